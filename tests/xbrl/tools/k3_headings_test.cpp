/*
 * Checks how column, row, note and part headings of the K3 template are composed. Period names
 * become year placeholders with a width suffix and an \ARINFO mark, fixed texts get @NyRad line
 * breaks from lookup tables, and parts without a heading receive a default one. Functions that
 * return a bool report whether they supplied a heading, and their output string counts only when
 * they return true. Template mode and the state's balance date flag steer some of the answers.
 */
#include "xbrl/tools/k3_headings.h"

#include <gtest/gtest.h>

namespace xbrl::tools {
namespace {

// The closing space is part of the suffix: it separates the width from the \ARINFO keyword
// appended after it.
const std::string kSuffix = "\\KKOLUMNBREDD \"12\" ";

struct PeriodCase
{
    const char* period;
    const char* partId;
    // Copied into the state's balanceDatePeriod. It turns "#AKTÅRRR#" into "#AktÅrBR#" for
    // YearZero.
    bool balanceFlag;
    const char* expected;
};

TEST(K3Headings, PeriodColumnHeadings)
{
    // The mark follows the year: A for YearZero, then F, FF and FFF for one to three years back. A
    // balance date heading can come from the part id alone, as with NotByggnadskreditiv where the
    // flag is false, and with the flag set it also wins over the multi-year overview. An unknown
    // period such as YearFour gives an empty string without even the suffix.
    const PeriodCase cases[] = {
        {"NoPeriod", "NotX", false, "\"\"\\KKOLUMNBREDD \"12\" "},
        {"", "NotX", false, "\"\"\\KKOLUMNBREDD \"12\" "},
        {"YearMinusOne", "NotByggnadskreditiv", false, "\"#FgÅrBR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"F\""},
        {"YearMinusOne", "Flerarsoversikt2", false, "\"#FgRäkår#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"F\""},
        // Only the exact name counts as the multi-year overview.
        {"YearMinusOne", "flerarsoversikt2", false, "\"#FGÅRRR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"F\""},
        {"YearZero", "NotX", false, "\"#AKTÅRRR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"A\""},
        {"YearZero", "NotX", true, "\"#AktÅrBR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"A\""},
        {"YearMinusThree", "Flerarsoversikt2", true, "\"#FFFgÅrBR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"FFF\""},
        {"YearMinusTwo", "NotX", false, "\"#FFGÅRRR#\" \\KKOLUMNBREDD \"12\" \\ARINFO \"FF\""},
        // Period-only tables: no year text; the period-only list ignores case,
        // the balance-date list does not.
        {"YearZero", "table_summastalldasakerheter", false, "\"\" \\KKOLUMNBREDD \"12\" \\ARINFO \"A\""},
        {"YearMinusThree", "MedelDisponeraAbstract", false, "\\KKOLUMNBREDD \"12\" \\ARINFO \"FFF\""},
        {"YearFour", "NotX", false, ""},
        {"YearFour", "MedelDisponeraAbstract", false, ""},
    };
    for (const auto& c : cases) {
        // A new state for each case, so a balance date flag set by one cannot reach the next.
        K3GenerationState state;
        state.balanceDatePeriod = c.balanceFlag;
        EXPECT_EQ(GetPeriodColumnHeading(state, c.period, kSuffix, c.partId), c.expected)
            << c.period << " " << c.partId;
    }
    K3GenerationState state;
    EXPECT_TRUE(IsBalanceDateTable(state, "Table_SummaStalldaSakerheter"));
    EXPECT_FALSE(IsBalanceDateTable(state, "table_summastalldasakerheter"));
}

TEST(K3Headings, SpecialColumnHeadings)
{
    CTemplateRunContext k3;
    CTemplateRunContext k2;
    k2.k2Template2021 = true;
    CK3DokumentPart cash;
    // The part id selects the rule: this table has fixed headings for its first columns, while the
    // equity table further down takes them from its own header row.
    cash.id = "Table_Kassaflodesanalys";
    std::string heading;
    ASSERT_TRUE(GetSpecialColumnHeading(k3, cash, "S", 0, heading));
    EXPECT_EQ(heading, "\"Belopp i #ENHETKR#\" S");
    ASSERT_TRUE(GetSpecialColumnHeading(k3, cash, "S", 1, heading));
    EXPECT_EQ(heading, "\"Not\" S");
    // K2 has no note column in the cash flow table, so the column that is "Not" in K3 gets no
    // special heading here.
    EXPECT_FALSE(GetSpecialColumnHeading(k2, cash, "S", 1, heading));
    EXPECT_FALSE(GetSpecialColumnHeading(k3, cash, "S", 2, heading));

    CK3DokumentPart equity;
    equity.id = "ForandringEgetKapital";
    K3PartRow header;
    // Only the row type marks this as the source of the headings; the cell index is the column
    // number.
    header.rowType = "Header";
    header.cells.resize(3);
    header.cells[0].text = "Aktiekapital";
    // A text with a year placeholder is refused in this column, so the function returns false for
    // it.
    header.cells[1].text = "Belopp #AKTÅRRR#";
    header.cells[2].text = "Aktiekapital?";
    equity.rows.push_back(header);
    ASSERT_TRUE(GetSpecialColumnHeading(k3, equity, "S", 0, heading));
    // The heading passes through the line break table and comes back in quotes. The suffix "S" is
    // not added, unlike in the cash flow table.
    EXPECT_EQ(heading, "\"Aktie-@NyRadkapital\"");
    EXPECT_FALSE(GetSpecialColumnHeading(k3, equity, "S", 1, heading));
    // Question marks are part of the heading: it no longer matches the table.
    ASSERT_TRUE(GetSpecialColumnHeading(k3, equity, "S", 2, heading));
    EXPECT_EQ(heading, "\"Aktiekapital?\"");
    // The header row has three cells; a column beyond them must return false, not read past the
    // end.
    EXPECT_FALSE(GetSpecialColumnHeading(k3, equity, "S", 7, heading));
}

TEST(K3Headings, TupleColumnHeadings)
{
    const std::string depreciation = "AvskrivningsprincipMateriellaAnlaggningstillgangarInventarierVerktygInstallationerTuple";
    // With no text given and the flag clear, the element and column choose a default: "Procent" in
    // column 1 and "År" in column 2, but nothing in column 3.
    EXPECT_EQ(GetTupleColumnHeading(depreciation, 2, false, ""), "År");
    EXPECT_EQ(GetTupleColumnHeading(depreciation, 1, false, ""), "Procent");
    // A text supplied by the caller takes precedence over the default.
    EXPECT_EQ(GetTupleColumnHeading(depreciation, 2, false, "Antal år"), "Antal år");
    // With the flag set the default is withheld, so an empty text stays empty.
    EXPECT_EQ(GetTupleColumnHeading(depreciation, 2, true, ""), "");
    EXPECT_EQ(GetTupleColumnHeading(depreciation, 3, false, ""), "");
    EXPECT_EQ(GetTupleColumnHeading("LangfristigaSkulderForfallerTuple", 0, false, ""),
              "Skulder som förfaller senare än 5 år från balansdagen");
    // Period placeholders are translated wherever they stand in the text and in any letter case.
    // YEAR_PERIOD gives the year range form and YEAR_LONG_END the balance date form, with "-1"
    // selecting the previous year.
    EXPECT_EQ(GetTupleColumnHeading("X", 1, true, "#YEAR_PERIOD-1#"), "#FGÅRRR#");
    EXPECT_EQ(GetTupleColumnHeading("X", 1, true, "#year_long_end#"), "#AktÅrBR#");
    EXPECT_EQ(GetTupleColumnHeading("X", 1, true, "#YEAR_LONG_END-1# och #YEAR_PERIOD#"), "#FgÅrBR# och #AKTÅRRR#");
    EXPECT_EQ(GetTupleColumnHeading("X", 1, true, "Tidpunkt för betalning av utdelning"),
              "Tidpunkt för@NyRadbetalning av@NyRadutdelning");
}

TEST(K3Headings, LineBreakTables)
{
    // An entry may reword as well as break: here " eller " becomes a slash before the line break.
    EXPECT_EQ(WrapTupleColumnHeading("X", "Intresseföretag eller Gemensamt styrt företag"),
              "Intresseföretag/@NyRadGemensamt styrt företag");
    EXPECT_EQ(WrapTupleColumnHeading("X", "Temporär skillnad"), "Temporär@NyRadskillnad");
    // The bytes C2 AD are a soft hyphen in UTF-8. It becomes the line break itself.
    EXPECT_EQ(WrapTupleColumnHeading("X", "Nytt\xC2\xADvärde"), "Nytt@NyRadvärde");
    // The bytes C2 A0 are a no-break space. It is turned into an ordinary space, and the rest of
    // the heading still gets its break.
    EXPECT_EQ(WrapEquityColumnHeading("X", "Fri\xC2\xA0överkursfond"), "Fri överkurs-@NyRadfond");
    // The match ignores case and the result takes the spelling of the table, so capitals are lost.
    EXPECT_EQ(WrapEquityColumnHeading("X", "BALANSERAT RESULTAT"), "Balanserat@NyRadresultat");
    EXPECT_EQ(WrapRowLabel("X", "Uppskrivning av anläggningstillgång"), "Uppskrivning av@NyRadanläggningstillgång");
    // One trailing space is enough to miss the entry, and the label is then returned unchanged
    // with its space.
    EXPECT_EQ(WrapRowLabel("X", "Uppskrivning av anläggningstillgång "), "Uppskrivning av anläggningstillgång ");
    EXPECT_EQ(WrapNoteHeading("Not Pågående nyanläggningar och förskott avseende materiella anläggningstillgångar"),
              "Not Pågående nyanläggningar och förskott avseende materiella@NyRadanläggningstillgångar");
}

TEST(K3Headings, TupleColumnWidths)
{
    CTemplateRunContext y2021;
    y2021.k3Template2021 = true;
    CTemplateRunContext older;
    struct Case
    {
        const char* element;
        bool in2021;
        int column;
        // Widths depend on template year and column: column 12 of the holdings table is 8 in 2021
        // and 10 before. The parent company table has a width only in 2021, and an unknown element
        // leaves the heading as it was.
        const char* expected;
    } cases[] = {
        {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple", true, 12, "H \\KKOLUMNBREDD \"8\""},
        {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple", true, 9, "H \\KKOLUMNBREDD \"6\""},
        {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple", true, 2, "H \\KKOLUMNBREDD \"14\""},
        {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple", false, 12, "H \\KKOLUMNBREDD \"10\""},
        {"UppgiftModerforetagTuple", false, 0, "H"},
        {"UppgiftModerforetagTuple", true, 0, "H \\KKOLUMNBREDD \"47\""},
        {"ErsattningRevisorerTuple", false, 5, "H \\KKOLUMNBREDD \"15\""},
        {"OkandTuple", true, 0, "H"},
    };
    for (const auto& c : cases) {
        std::string heading = "H";
        AppendTupleColumnWidth(c.in2021 ? y2021 : older, c.element, c.column, heading);
        EXPECT_EQ(heading, c.expected) << c.element << " " << c.column;
    }
}

TEST(K3Headings, DefaultPartHeadings)
{
    CK3Dokument note;
    note.id = "NotSkattPeriodensResultat";
    // With neither id nor header, the part takes both from the id of its note.
    CK3DokumentPart empty;
    SetDefaultPartHeading(note, empty);
    EXPECT_EQ(empty.id, "RedovisadEffektivSkattAbstract");
    EXPECT_EQ(empty.header, "Redovisad effektiv skatt i procent");

    CK3DokumentPart byHeader;
    // With a header but no id, the header text is the key, and both fields are replaced: the
    // original header does not survive.
    byHeader.header = "Övriga rörelseintäkter";
    SetDefaultPartHeading(note, byHeader);
    EXPECT_EQ(byHeader.id, "OvrigaRorelseintakterOffentligaBidrag");
    EXPECT_EQ(byHeader.header, "Offentliga bidrag");

    CK3DokumentPart kept;
    kept.id = "Table_VD";
    // A header that is already there beside an id is kept, although this id has a default of its
    // own, shown by the next part.
    kept.header = "Egen rubrik";
    SetDefaultPartHeading(note, kept);
    EXPECT_EQ(kept.header, "Egen rubrik");

    CK3DokumentPart byId;
    byId.id = "Table_VD";
    SetDefaultPartHeading(note, byId);
    EXPECT_EQ(byId.header, "VD och övriga ledande befattningshavare");

    CK3DokumentPart accrual;
    accrual.id = "_upplupnaKostnaderForutbetaldaIntakter_Table"; // the "Summa" rule is exact
    SetDefaultPartHeading(note, accrual);
    EXPECT_EQ(accrual.header, "");

    CK3DokumentPart disposition;
    disposition.id = "ForslagDispositionAbstract";
    EXPECT_TRUE(GetDispositionHeading(disposition));
    EXPECT_EQ(disposition.header, "Styrelsen föreslår att medlen disponeras enligt följande");
    // Both placeholders are removed but the spaces around them stay, hence the two trailing
    // blanks. Other part ids keep their placeholders.
    EXPECT_EQ(ReplaceAccrualPeriodPlaceholders("_ForutbetaldaKostnaderUpplupnaIntakter_Table", "A #AKTÅRRR# #FGÅRRR#"),
              "A  ");
    EXPECT_EQ(ReplaceAccrualPeriodPlaceholders("NotX", "#AKTÅRRR#"), "#AKTÅRRR#");
}

TEST(K3Headings, SmallHelpers)
{
    // Three spaces for each level, so level 2 gives six.
    EXPECT_EQ(MakeIndent(2), "      ");
    EXPECT_EQ(MakeIndent(0), "");
    EXPECT_EQ(StripHeaderSuffix("Not_Header"), "Not");
    // The suffix is cut only at the very end of the name.
    EXPECT_EQ(StripHeaderSuffix("Not_HeaderX"), "Not_HeaderX");
    EXPECT_EQ(GetPageBreakKeyword("NoterAbstract"), "\\FF ");
    EXPECT_EQ(GetPageNumberStartKeyword("ForvaltningsberattelseAbstract"), "\\PÅBÖRJASIDNUM \"Ja\" ");
    // The number is an index into the period list: entry 2 is YearMinusOne. An index past the end,
    // as in the next check, must answer false.
    EXPECT_TRUE(IsPreviousYearColumn({"NoPeriod", "YearZero", "YearMinusOne"}, 2));
    EXPECT_FALSE(IsCurrentYearColumn({"NoPeriod"}, 3));
}

} // namespace
} // namespace xbrl::tools
