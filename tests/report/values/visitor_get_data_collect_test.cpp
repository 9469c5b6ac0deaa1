// The records of the digital submission as the collecting walk gathers them:
// documents, values by document, key and year, the screening of years, the
// conflicts and the values of signatures and the adoption certificate.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "closing/bokf_data.h"
#include "company/styrelse_kontakt.h"
#include "report/fields/ar_field_man.h"
#include "report/elements/note_sums.h"
#include "report/model/equity_carry.h"
#include "report/print/heading_markers.h"
#include "report/values/visitor_get_data.h"
#include "report/values/visitor_get_data_facts.h"
#include "report/values/values_state.h"
#include "tests/report/report_test_support.h"
#include "tests/report/values/values_test_support.h"

namespace
{
// Index 0 is this year and index 1 last year. Index 2 stays empty, so a value for the year two
// back has no fiscal period unless a test fills it in. Tests of a first fiscal year clear index 1.
SSubmissionFacts TwoYears()
{
    SSubmissionFacts facts;
    facts.periodStart[0] = "2024-01-01";
    facts.periodEnd[0] = "2024-12-31";
    facts.periodStart[1] = "2023-01-01";
    facts.periodEnd[1] = "2023-12-31";
    facts.today = "2025-03-01";
    return facts;
}

// A small report built by hand for one regime and template version. `closing` refers into `scope`,
// so `scope` must be declared before it; being first, it is also destroyed last, after the
// document.
struct CCollectFixture
{
    explicit CCollectFixture(int regime, int version, bool digital = true)
    {
        // The regime is set before any heading exists, and the same number later marks each
        // alternative that AddHeading creates.
        closing.SetRegime(regime, digital, version);
        m_regime = regime;
        doc = std::make_unique<CReportDoc>("Data");
    }
    CReportRub& AddHeading(const std::string& docId, int level = 1, CReportRub* parent = nullptr,
                           const std::string& altName = "A")
    {
        auto heading = std::make_unique<CReportRub>("Rubrik " + docId);
        heading->m_docId = docId;
        heading->m_level = level;
        auto alt = std::make_unique<CReportAlt>(altName);
        alt->m_regimeMarker = m_regime;
        heading->AddAlternative(std::move(alt));
        // The plain pointer is taken before the heading is moved into its parent or the document,
        // which owns it from then on. The returned reference is valid as long as the fixture's
        // document is.
        CReportRub* added = heading.get();
        if (parent)
            parent->AddSubHeading(std::move(heading));
        else
            doc->AppendHeading(std::move(heading));
        added->GetActiveAlt();
        return *added;
    }
    // The heading must already have an active alternative, since the pointer is used unchecked; a
    // heading from AddHeading has one.
    static void AddText(CReportRub& heading, const std::string& element, const std::string& text)
    {
        auto part = std::make_unique<CRepText>();
        part->SetElementName(element);
        part->SetSwedishText(text);
        heading.GetActiveAlt()->AddText(std::move(part));
    }
    CReportTestScope scope;
    CFakeReportClosing& closing = scope.closing;
    std::unique_ptr<CReportDoc> doc;
    int m_regime = 0;
};

// The switches for building the submission. Tests of the findings of the closing check set
// checkMode instead, because some findings arise only there.
SGetDataSwitches DataPass()
{
    SGetDataSwitches s;
    s.buildMode = true;
    return s;
}

std::string Find(const CVisitorGetData& data, const std::string& doc, const std::string& key, int year)
{
    std::string value;
    return data.GetDocumentValueForYear(doc, key, year, value) ? value : "<none>";
}

TEST(VisitorGetDataCollect, K3LevelThreeHeadingsBelongToTheirDocumentAndOpeningBalancesShift)
{
    CCollectFixture f(3, 33);
    CReportRub& note = f.AddHeading("NotMaskiner", 1);
    CReportRub& sub = f.AddHeading("NotMaskinerDetalj", 3, &note);
    CCollectFixture::AddText(sub, "Kommentar", "Text \"citat\"");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 10, "");
    // The two value columns are this year and last year. Row 0 has an amount only in the first of
    // them and row 1 only in the second, so the two amounts meet only through the year shift of
    // the opening balance.
    table->AddColumn("Aktuellt", 63043, 10, "Aktuellt");
    table->AddColumn("Föregående", 63043, 10, "Föregående");
    table->AddRow();
    table->AddRow();
    table->GetRow(0)->m_elementName = "Maskiner_Ingaende";
    table->GetRow(0)->GetCell(0)->text = "Ingående anskaffningsvärden";
    table->GetRow(0)->GetCell(1)->text = "1 000";
    table->GetRow(1)->m_elementName = "Maskiner_Utgaende";
    table->GetRow(1)->GetCell(0)->text = "Utgående anskaffningsvärden";
    table->GetRow(1)->GetCell(2)->text = "900";
    note.GetActiveAlt()->AddTable(std::move(table));

    CVisitorGetData data(DataPass(), TwoYears());
    data.VisitDoc(*f.doc);
    // Two headings give one document: the level-3 heading counts as visited, but its values go to
    // the level-1 heading above it.
    ASSERT_EQ(data.Documents().size(), 1u);
    EXPECT_EQ(data.Documents()[0].ElementName, "NotMaskiner");
    EXPECT_EQ(data.Documents()[0].AlternativeName, "A");
    EXPECT_TRUE(data.WasDocumentVisited("NotMaskinerDetalj"));
    // The text of the level-3 heading is a value of the enclosing document,
    // kept as written: the JSON writer escapes it.
    EXPECT_EQ(Find(data, "NotMaskiner", "Kommentar", 0), "Text \"citat\"");
    // An opening balance of this year is the closing balance of last year:
    // it is stored for year 0 and compared with last year's 900.
    EXPECT_EQ(Find(data, "NotMaskiner", "Maskiner_Ingaende", 0), "1000");
    EXPECT_EQ(Find(data, "NotMaskiner", "Maskiner_Utgaende", 1), "900");
    // The only finding is the opening balance 1000 against last year's closing balance 900. Note
    // that "1 000" was stored without its space.
    ASSERT_EQ(data.ValueErrors().size(), 1u);
    EXPECT_NE(data.ValueErrors()[0].find("har felaktigt värde"), std::string::npos);
}

TEST(VisitorGetDataCollect, K2Version20KeepsEveryLevelAndScreensYears)
{
    CCollectFixture f(2, 20);
    CReportRub& top = f.AddHeading("NotA", 1);
    f.AddHeading("NotB", 3, &top);
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", 63040, 10, "");
    table->AddColumn("", 63043, 10, "Aktuellt");
    // The extra F moves the column one year further back than "Föregående", so the 7 belongs to
    // year 2, for which TwoYears gives no period.
    table->AddColumn("", 63043, 10, "FFöregående");
    table->AddRow();
    table->GetRow(0)->m_elementName = "Lan";
    table->GetRow(0)->GetCell(0)->text = "Lån";
    table->GetRow(0)->GetCell(1)->text = "5";
    table->GetRow(0)->GetCell(2)->text = "7";
    top.GetActiveAlt()->AddTable(std::move(table));

    CVisitorGetData data(DataPass(), TwoYears());
    data.VisitDoc(*f.doc);
    // The same level-3 nesting as in the K3 test gives two documents here, so "NotB" is a record
    // of its own.
    ASSERT_EQ(data.Documents().size(), 2u);
    EXPECT_EQ(data.Documents()[1].ElementName, "NotB");
    EXPECT_EQ(Find(data, "NotA", "Lan", 0), "5");
    // The year two back has no fiscal period: dropped and reported.
    EXPECT_EQ(Find(data, "NotA", "Lan", 2), "<none>");
    // Only the 7 is reported; the 5 of this year is stored without a finding. The message names
    // the row by the text of its first cell.
    ASSERT_EQ(data.ValueErrors().size(), 1u);
    EXPECT_NE(data.ValueErrors()[0].find("felaktigt värde/år"), std::string::npos);
    EXPECT_NE(data.ValueErrors()[0].find("Raden 'Lån'"), std::string::npos);
}

TEST(VisitorGetDataCollect, StoreRulesOfTheCentralValueStore)
{
    CCollectFixture f(2, 20);
    SSubmissionFacts facts = TwoYears();
    // With an empty period start, year 1 does not exist, which the first two calls below rely on.
    facts.periodStart[1].clear(); // no previous year
    CVisitorGetData data(DataPass(), facts);
    data.AddValue("D", "Summa", "0", 1);         // zero without period: neither stored nor compared
    data.AddValue("D", "Summa", "5", 1);         // dropped for its year
    data.AddValue("D", "EttAbstract", "x", 0);   // abstracts never carry values
    data.AddValue("D", "UndertecknandeDatum:0", "2025-02-03", 0);
    data.AddValue("D", "Text", "a", 0);
    data.AddValue("D", "Text", "A", 0);          // equal ignoring case: no second record
    SValueOutcome outcome;
    // A different text for the same document, key and year is a conflict: the outcome carries the
    // value stored first, "a". The new value is stored as well, not dropped.
    data.AddDocumentValue("D", "Text", "b", 0, outcome, false);
    EXPECT_TRUE(outcome.conflict);
    EXPECT_EQ(outcome.oldValue, "a");
    // A negative year makes the store skip the value, and the outcome says so.
    data.AddDocumentValue("D", "Ny", "1", -1, outcome, false);
    EXPECT_TRUE(outcome.skip);

    // Of the calls above, three leave a record: the date, "a" and "b". Records keep the order of
    // the calls, and a plain date gets a midnight time added.
    ASSERT_EQ(data.DocumentValues().size(), 3u);
    EXPECT_EQ(data.DocumentValues()[0].Key, "UndertecknandeDatum:0");
    EXPECT_EQ(data.DocumentValues()[0].Value, "2025-02-03T00:00:00");
    EXPECT_EQ(data.DocumentValues()[1].Value, "a");
    EXPECT_EQ(data.DocumentValues()[2].Value, "b");
}

TEST(VisitorGetDataCollect, WithoutDigitalReportOnlyTheSignaturesAreWalked)
{
    // The last argument turns the digital report off, so an ordinary heading such as "NotA" is
    // passed by while the signatures heading is still collected.
    CCollectFixture f(2, 20, false);
    CReportRub& plain = f.AddHeading("NotA", 1);
    CCollectFixture::AddText(plain, "Text", "x");
    f.AddHeading("S1880", 1);
    SSubmissionFacts facts = TwoYears();
    // The blanks around the first name are there to be trimmed: the stored value is "Anna". The
    // ":0" at the end of the keys is the signer's position in this list.
    facts.representatives.push_back({"  Anna ", "Berg", "Styrelseledamot", "2025-02-03"});
    CVisitorGetData data(DataPass(), facts);
    data.VisitDoc(*f.doc);
    EXPECT_FALSE(data.WasDocumentVisited("NotA"));
    ASSERT_EQ(data.Documents().size(), 1u);
    EXPECT_EQ(data.Documents()[0].ElementName, "S1880");
    EXPECT_EQ(Find(data, "S1880", "UnderskriftArsredovisningForetradareTilltalsnamn:0", 0), "Anna");
    EXPECT_EQ(Find(data, "S1880", "UndertecknandeDatum:0", 0), "2025-02-03T00:00:00");
}

TEST(VisitorGetDataCollect, SignaturesAndAuditorOfTheLatestTemplate)
{
    // In this version the signers' keys have a tuple name and "#" before the element, unlike the
    // plain keys of version 20 in the test above.
    CCollectFixture f(2, 21);
    f.AddHeading("UndertecknandeForetradareRevisionspateckningAbstract", 1, nullptr,
                 "Underskrifter, årsredovisning vid avvikelse revisorspåteckning");
    SSubmissionFacts facts = TwoYears();
    // The signer has no date and the heading has no table to take one from, so the date key below
    // is expected to be absent, not stored as empty.
    facts.representatives.push_back({"Anna", "Berg", "Verkställande direktör", ""});
    facts.hasAuditor = true;
    facts.auditFirmSetting = 1;
    facts.auditFirmName = "Revision AB";
    facts.auditReportDate = "2025-02-10";
    // One sentence that rejects both the income statement and the balance sheet is filed whole
    // under the element that covers the two together.
    facts.auditRemark = "Jag avstyrker att resultaträkningen fastställs och balansräkningen.";
    facts.auditors.push_back({"Per", "Ek", "Auktoriserad revisor", "", true});
    CVisitorGetData data(DataPass(), facts);
    data.VisitDoc(*f.doc);
    const std::string doc = "UndertecknandeForetradareRevisionspateckningAbstract";
    const std::pair<const char*, const char*> cases[] = {
        {"UnderskriftArsredovisningForetradareTuple#UnderskriftHandlingRoll:0", "Verkställande direktör"},
        {"UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum:0", "<none>"},
        {"ValtRevisionsbolagsnamn", "Revision AB"},
        {"_RevisorspateckningRevisionsberattelseAvvikerStandardutformningText", "Min revisionsberättelse har lämnats"},
        {"RevisorspateckningRevisionsberattelseAvvikerStandardutformning", "2025-02-10T00:00:00"},
        {"_RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningenList",
         "Jag avstyrker att resultaträkningen fastställs och balansräkningen."},
        {"UnderskriftRevisorspateckningTuple#UnderskriftHandlingTitel:0", "Auktoriserad revisor"},
        {"UnderskriftRevisorspateckningTuple#UnderskriftRevisorspateckningRevisorHuvudansvarig:0", "true"},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(Find(data, doc, key, 0), expected) << key;
    std::string value;
    // The lookup without a year finds the same value that the loop found for year 0.
    EXPECT_TRUE(data.GetDocumentValue(doc, "_RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningenList", value));
}

// A signatures table with one date beside the place dates every signer
// without a date of their own, before July 2024 (when the date is no value
// of its own) and after.
TEST(VisitorGetDataCollect, TheTablesDateDatesEverySignerWithoutOne)
{
    for (const bool from20240701 : {false, true})
    {
        CCollectFixture f(2, 21);
        const std::string doc = "UndertecknandeForetradareRevisionspateckningAbstract";
        CReportRub& signatures = f.AddHeading(doc, 1);
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("Ort", 63040, 10, "");
        table->AddColumn("Datum", 63040, 10, "");
        table->AddRow();
        // GetCell of the table takes the column first and the row second: (0, 0) is the place and
        // (1, 0) the date, both in the only row.
        table->GetCell(0, 0)->elementName = "UndertecknandeArsredovisningOrt";
        table->GetCell(0, 0)->text = "Umeå";
        table->GetCell(1, 0)->elementName = "UndertecknandeArsredovisningDatum";
        table->GetCell(1, 0)->text = "2025-03-04";
        signatures.GetActiveAlt()->AddTable(std::move(table));
        SSubmissionFacts facts = TwoYears();
        facts.closingFrom20240701 = from20240701;
        // The first signer has no date and must get the table's 4 March; the second has 6 March
        // and must keep it.
        facts.representatives.push_back({"Anna", "Berg", "Styrelseledamot", ""});
        facts.representatives.push_back({"Per", "Ek", "Styrelseledamot", "2025-03-06"});
        CVisitorGetData data(DataPass(), facts);
        data.VisitDoc(*f.doc);
        const std::string key = "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum:";
        EXPECT_EQ(Find(data, doc, key + "0", 0), "2025-03-04T00:00:00") << from20240701;
        EXPECT_EQ(Find(data, doc, key + "1", 0), "2025-03-06T00:00:00") << from20240701;
        // The walk also hands out the table's date itself, in both cases as written in the cell,
        // without the midnight time that the stored values get.
        EXPECT_EQ(data.TableSignDate(), "2025-03-04");
    }
}

TEST(VisitorGetDataCollect, AdoptionCertificateTexts)
{
    SCertificateFacts facts;
    // Without an income statement the sentence names the balance sheet alone.
    facts.hasIncomeStatement = false;
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "FaststallelseResultatBalansrakning", true),
              "Jag intygar att balansräkningen har fastställts på årsstämma");
    // With the sign of the result left at its default there is no sentence to give; at -1 the same
    // element speaks of an accumulated loss instead.
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "ArsstammaResultatDispositionGodkannaStyrelsensForslag", true), "");
    facts.profitSign = -1;
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "ArsstammaResultatDispositionGodkannaStyrelsensForslag", true),
              "Årsstämman beslöt att godkänna styrelsens förslag till behandling av ansamlad förlust.");
    // An element the builder does not know yields "####" rather than an empty text, so it can be
    // told from a known element without text.
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "Okand", true), "####");
    facts.hasSigner = true;
    facts.signerRole = 1;
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "UnderskriftFaststallelseintygForetradareForetradarroll", true), "");
    facts.signerRole = 9;
    EXPECT_EQ(BuildAdoptionCertificateText(facts, "UnderskriftFaststallelseintygForetradareForetradarroll", false),
              "Liquidator");
}

// The period gives the base year: "Aktuellt" or nothing is 0, "Föregående" is 1 and each extra F
// adds one, so "FFFöregående" is 3. An opening balance adds one more. Regime 2 recognises it by
// the row's first cell, so "Föregående" with "Ingående värde" is 2. Regime 3 goes by the key's
// "_Ingaende", even before ":2", and ignores the cell text.
TEST(VisitorGetDataCollect, YearOfATableCell)
{
    // column period, regime, key, first cell text, expected
    const std::tuple<const char*, int, const char*, const char*, int> cases[] = {
        {"Aktuellt", 2, "X", "Lån", 0},
        {"Föregående", 2, "X", "Lån", 1},
        {"FFFöregående", 2, "X", "Lån", 3},
        {"Föregående", 2, "X", "Ingående värde", 2},
        {"Aktuellt", 2, "X", "Belopp vid årets ingång", 1},
        {"Aktuellt", 3, "X_Ingaende", "", 1},
        {"Aktuellt", 3, "X_Ingaende:2", "", 1},
        {"Aktuellt", 3, "X", "Ingående värde", 0},
        {"", 2, "X", "", 0},
    };
    for (const auto& [period, regime, key, first, expected] : cases)
        EXPECT_EQ(GetColumnYearId(period, regime, key, first), expected) << period << " " << key << " " << first;
}

TEST(VisitorGetDataCollect, HeadersAndAmountsOfTheFindings)
{
    // Field codes for the fiscal year become the same words as the plain period names, whatever
    // their case. A code that is not known leaves nothing, and line breaks, real or written as
    // "\n", become one space.
    const std::pair<const char*, const char*> headers[] = {
        {"Aktuellt", "aktuellt år"},          {"Föregående", "föregående år"}, {"#AKTÅRRR#", "aktuellt år"},
        {"Belopp #Räkår#", "aktuellt år"},    {"#FgRäkår#", "föregående år"},  {"#OKÄND#", ""},
        {"Ack.\r\nvärde", "Ack. värde"},      {"Årets\\nresultat", "Årets resultat"}, {"", ""},
    };
    for (const auto& [header, expected] : headers)
        EXPECT_EQ(NormaliseColumnHeader(header), expected) << header;
    // Digits are grouped in threes and zeros at the end of the decimals are dropped: "-1234.50"
    // gives "-1 234.5" and "0.00" gives "0". Text that is not a number comes back unchanged.
    const std::pair<const char*, const char*> amounts[] = {
        {"1234567", "1 234 567"}, {"-1234.50", "-1 234.5"}, {"0.00", "0"}, {"999", "999"}, {"", ""}, {"abc", "abc"},
    };
    for (const auto& [amount, expected] : amounts)
        EXPECT_EQ(FormatGroupedAmountText(amount), expected) << amount;
    // The second name replaces only the heading "Summa", and only when it is not empty; any other
    // heading keeps its own name.
    EXPECT_EQ(GetHeadingLabel("Summa", "Materiella anläggningstillgångar"), "Materiella anläggningstillgångar");
    EXPECT_EQ(GetHeadingLabel("Summa", ""), "Summa");
    EXPECT_EQ(GetHeadingLabel("Noter", "Annat"), "Noter");
}

// One K3 note checked against the balance sheet: its sum row disagrees with
// the statement row, an ordinary row with another document.
TEST(VisitorGetDataCollect, ConflictsOfSumAndValueCells)
{
    CCollectFixture f(3, 33);
    SSubmissionFacts facts = TwoYears();
    // The statement row carries the same element name as the note's sum row below, which is what
    // brings the two amounts together: 1 234 567 here against 1 200 000 there.
    facts.balanceSheetRows.push_back({"Maskiner", "1234567", "", {}, "Maskiner och inventarier"});
    CReportRub& note = f.AddHeading("NotMaskiner", 1);
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 10, "");
    table->AddColumn("Aktuellt", 63043, 10, "Aktuellt");
    table->AddRow();
    table->AddRow();
    table->GetRow(0)->m_elementName = "Maskiner";
    table->GetRow(0)->GetCell(0)->text = "Summa maskiner";
    // These facts hold no report fields, so the sum code is not computed here; the amount compared
    // is the one already in the cell's `value`.
    table->GetRow(0)->GetCell(1)->text = "#SUM#";
    table->GetRow(0)->GetCell(1)->value = "1 200 000";
    table->GetRow(1)->m_elementName = "Inventarier";
    table->GetRow(1)->GetCell(0)->text = "Inventarier";
    table->GetRow(1)->GetCell(1)->text = "5 000";
    note.GetActiveAlt()->AddTable(std::move(table));
    CReportRub& other = f.AddHeading("NotInventarier", 1);
    auto second = std::make_unique<CRepTabell>(0);
    second->AddColumn("Post", 63040, 10, "");
    // A column without a period counts as this year, so its 6 000 meets the 5 000 that the first
    // note stored for "Inventarier".
    second->AddColumn("", 63043, 10, "");
    second->AddRow();
    second->GetRow(0)->m_elementName = "Inventarier";
    second->GetRow(0)->GetCell(0)->text = "Inventarier";
    second->GetRow(0)->GetCell(1)->text = "6 000";
    other.GetActiveAlt()->AddTable(std::move(second));

    SGetDataSwitches check;
    check.checkMode = true;
    CVisitorGetData data(check, facts);
    data.VisitDoc(*f.doc);
    // The disagreement with the statement row is kept in a list of its own, apart from conflicts
    // between documents. A finding is the document id, the heading and the message, separated by
    // tabs, with the amounts grouped for reading.
    ASSERT_EQ(data.RowAgreementErrors().size(), 1u);
    EXPECT_EQ(data.RowAgreementErrors()[0],
              "NotMaskiner\tRubrik NotMaskiner\tDokumentet 'Rubrik NotMaskiner' har felaktigt värde i kolumnen "
              "'aktuellt år'. Raden 'Summa maskiner' (1 200 000). 'Maskiner och inventarier' i balansräkningen "
              "(1 234 567).");
    // The conflict is reported on the document walked later, which then points to the one that
    // stored its value first. The column has no heading, so the message names none.
    ASSERT_EQ(data.ValueErrors().size(), 1u);
    EXPECT_EQ(data.ValueErrors()[0],
              "NotInventarier\tRubrik NotInventarier\tDokumentet 'Rubrik NotInventarier' har felaktigt värde. "
              "Raden 'Inventarier' har ett värde som är felaktigt. Se följande dokument: Rubrik NotMaskiner.");
}

// Tables of particular documents: the multi-year overview's empty years, the
// parent company's second column, the sum line of a tuple table.
TEST(VisitorGetDataCollect, DocumentsWithTableRulesOfTheirOwn)
{
    struct CCase
    {
        const char* document;
        std::vector<std::vector<std::string>> rows; // cell texts, first column first
        bool named;                                 // rows carry element names
        const char* missing;                        // expected finding, or empty
        int stored;                                 // values stored
        size_t valueErrors;
    };
    // In the second row 100 and 900 are stored, and the empty cell between them is one conflict
    // with the 900. In the first row 100 is missing too, so only 900 is stored and nothing is
    // reported. In the tuple tables an empty cell is a finding, except for the empty first cell
    // beside "Summa lån".
    const CCase cases[] = {
        // Both first year columns empty: neither is compared with the third.
        {"Flerarsoversikt2", {{"Nettoomsättning", "", "", "900"}}, true, "", 1, 0},
        {"Flerarsoversikt2", {{"Nettoomsättning", "100", "", "900"}}, true, "", 2, 1},
        {"UppgiftModerforetagTuple", {{"Moder AB", ""}}, false, "andra kolumnen", 1, 0},
        {"UppgiftModerforetagTuple", {{"Moder AB", "Stockholm"}}, false, "", 2, 0},
        {"NotTuple", {{"", "Summa lån"}}, false, "", 1, 0},
        {"NotTuple", {{"", "Lån 1"}}, false, "första kolumnen", 1, 0},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.document) + " " + c.rows[0][1]);
        CCollectFixture f(3, 33);
        CReportRub& heading = f.AddHeading(c.document, 1);
        auto table = std::make_unique<CRepTabell>(0);
        const size_t columns = c.rows[0].size();
        for (size_t k = 0; k < columns; ++k)
        {
            // From the third column on, the period is "Föregående" for each, so the overview's
            // last two columns carry the same label.
            const char* period = k == 0 ? "" : k == 1 ? "Aktuellt" : "Föregående";
            table->AddColumn("", k == 0 ? 63040 : 63043, 10, period);
            // A value takes its element name from the row or from the column. Cases without named
            // rows name the columns instead, as Kol0, Kol1 and so on.
            if (!c.named)
                table->GetColumn(static_cast<int>(k))->m_xbrlElement = "Kol" + std::to_string(k);
        }
        for (size_t r = 0; r < c.rows.size(); ++r)
        {
            table->AddRow();
            CRepTabellRad* row = table->GetRow(static_cast<int>(r));
            if (c.named)
                row->m_elementName = "Nettoomsattning";
            for (size_t k = 0; k < columns; ++k)
                row->GetCell(static_cast<int>(k))->text = c.rows[r][k];
        }
        heading.GetActiveAlt()->AddTable(std::move(table));
        SGetDataSwitches check;
        check.checkMode = true;
        SSubmissionFacts facts = TwoYears();
        // A third fiscal year is added, so no value of these cases is dropped for want of a period
        // two years back.
        facts.periodStart[2] = "2022-01-01";
        facts.periodEnd[2] = "2022-12-31";
        CVisitorGetData data(check, facts);
        data.VisitDoc(*f.doc);
        EXPECT_EQ(data.GetValueCount(), c.stored);
        EXPECT_EQ(data.ValueErrors().size(), c.valueErrors);
        // The index may lie beyond the list: with no finding the call returns an empty text, which
        // the last branch relies on.
        const std::string finding = data.GetMissingValueError(0);
        if (*c.missing)
            EXPECT_NE(finding.find(c.missing), std::string::npos) << finding;
        else
            EXPECT_EQ(finding, "");
    }
}

// The closing check builds its facts with SubmissionFactsOf: the statement
// rows come from the installed source, so its notes meet the statements too.
TEST(VisitorGetDataCollect, CheckFactsCarryTheStatementRowsOfTheSource)
{
    CBokfData closing;
    CStyrelseKontaktLista board;
    // Before a source is installed the facts simply have no statement rows.
    EXPECT_TRUE(SubmissionFactsOf(closing, board).balanceSheetRows.empty());
    SetStatementRowFactsSource([](SSubmissionFacts& facts) {
        facts.balanceSheetRows.push_back({"Maskiner", "1000", "900", {}, "Maskiner och inventarier"});
        facts.incomeStatementRows.push_back({"Nettoomsattning", "5000", "", {}, "Nettoomsättning"});
    });
    const SSubmissionFacts facts = SubmissionFactsOf(closing, board);
    // The source is global, so it is removed before the first ASSERT: a failed ASSERT returns at
    // once and would leave it installed for later tests. The facts already hold their own rows.
    SetStatementRowFactsSource(nullptr);
    ASSERT_EQ(facts.balanceSheetRows.size(), 1u);
    EXPECT_EQ(facts.balanceSheetRows[0].elementName, "Maskiner");
    ASSERT_EQ(facts.incomeStatementRows.size(), 1u);
}

TEST(VisitorGetDataCollect, HeadingsTheTemplateDoesNotKnowAreFindingsOfTheCheck)
{
    CCollectFixture f(3, 33);
    f.AddHeading("NotMaskiner", 1);
    f.AddHeading("NotOkand", 1);
    SSubmissionFacts facts = TwoYears();
    // The question is asked with both id and heading text. The fixture titles each heading "Rubrik
    // " plus its id, so "NotMaskiner" is known to this template and "NotOkand" is not.
    facts.isTemplateHeading = [](const std::string& id, const std::string& text) {
        return id == "NotMaskiner" && text == "Rubrik NotMaskiner";
    };
    SGetDataSwitches check;
    check.checkMode = true;
    CVisitorGetData checked(check, facts);
    checked.VisitDoc(*f.doc);
    ASSERT_EQ(checked.DocumentIdErrors().size(), 1u);
    EXPECT_EQ(checked.GetDocumentIdError(0), "NotOkand\tDokumentet 'Rubrik NotOkand' har ett felaktigt Id.");
    // The submission's own build does not ask.
    CVisitorGetData built(DataPass(), facts);
    // The same facts and the same document give no finding here; only the switches differ between
    // the two walks.
    built.VisitDoc(*f.doc);
    EXPECT_TRUE(built.DocumentIdErrors().empty());
}

TEST(VisitorGetDataCollect, K3AppropriationNoteTakesTheDirectorsReportsProposal)
{
    for (const int regime : {3, 2})
    {
        SCOPED_TRACE(regime);
        // The two regimes run on the same headings with their own template version, so the
        // difference in the result comes from the regime's rules and not from the report's
        // content.
        CCollectFixture f(regime, regime == 3 ? 33 : 21);
        CReportRub& report = f.AddHeading("ForvaltningsberattelseAbstract", 1);
        // The proposal lies under the directors' report, well apart from the note. Finding its
        // text under the note's id therefore shows that it was fetched, not that it was walked in
        // place.
        CReportRub& proposal = f.AddHeading("Resultatdisposition_Forvaltningsberattelse", 2, &report);
        CCollectFixture::AddText(proposal, "ForslagDispositionText", "Balanseras i ny räkning");
        CReportRub& note = f.AddHeading("Resultatdisposition_Not", 1);
        CCollectFixture::AddText(note, "NotText", "Egen text");
        CVisitorGetData data(DataPass(), TwoYears());
        data.VisitDoc(*f.doc);
        // K3: the note's own text is not walked, the proposal is, under the note.
        EXPECT_EQ(Find(data, "Resultatdisposition_Not", "ForslagDispositionText", 0),
                  regime == 3 ? "Balanseras i ny räkning" : "<none>");
        EXPECT_EQ(Find(data, "Resultatdisposition_Not", "NotText", 0), regime == 3 ? "<none>" : "Egen text");
    }
}

// With the report's fields the tables compute their cells as the printout
// does: a sum row is a value of its own.
TEST(VisitorGetDataCollect, TablesComputeTheirCellsWithTheReportsFields)
{
    for (const bool withFields : {false, true})
    {
        SCOPED_TRACE(withFields);
        CCollectFixture f(2, 20);
        CReportRub& note = f.AddHeading("NotLan", 1);
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("Post", 63040, 10, "");
        table->AddColumn("Aktuellt", 63043, 10, "Aktuellt");
        // The first two rows are plain amounts, which are filed with or without fields; only the
        // sum row depends on them.
        const char* rows[][3] = {{"LanA", "Lån A", "10"}, {"LanB", "Lån B", "20"}, {"LanSumma", "Summa", "#SUM#"}};
        for (int r = 0; r < 3; ++r)
        {
            table->AddRow();
            table->GetRow(r)->m_elementName = rows[r][0];
            table->GetRow(r)->GetCell(0)->text = rows[r][1];
            table->GetRow(r)->GetCell(1)->text = rows[r][2];
        }
        note.GetActiveAlt()->AddTable(std::move(table));
        CArFieldMan fields;
        SSubmissionFacts facts = TwoYears();
        // The facts hold a plain pointer, so `fields` must live until the walk is over. Null means
        // that codes in the cells are not computed.
        facts.fields = withFields ? &fields : nullptr;
        CVisitorGetData data(DataPass(), facts);
        data.VisitDoc(*f.doc);
        EXPECT_EQ(Find(data, "NotLan", "LanA", 0), "10");
        // With fields the sum is 10 + 20 = 30. Without them the row has no value at all; the code
        // text itself is never filed.
        EXPECT_EQ(Find(data, "NotLan", "LanSumma", 0), withFields ? "30" : "<none>");
    }
}
// An account term over accounts without balances is no value, not an
// unknown code; a code nothing knows is a finding.
TEST(VisitorGetDataCollect, AnAccountTermWithoutBalancesIsNoValue)
{
    CCollectFixture f(2, 21);
    CReportRub& note = f.AddHeading("NotLangfristigaSkulder", 1);
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 10, "");
    table->AddColumn("Aktuellt", 63043, 10, "Aktuellt");
    // The first code is a range of accounts, none with a balance in this test; the second names a
    // field that does not exist. Both end without an amount, but only the second is a mistake in
    // the report.
    const char* rows[][3] = {{"SkulderKreditinstitut", "Skulder till kreditinstitut", "#K2340..2359#"},
                             {"OvrigaSkulder", "Övriga skulder", "#Okänt fält#"}};
    for (int r = 0; r < 2; ++r)
    {
        table->AddRow();
        table->GetRow(r)->m_elementName = rows[r][0];
        table->GetRow(r)->GetCell(0)->text = rows[r][1];
        table->GetRow(r)->GetCell(1)->text = rows[r][2];
    }
    note.GetActiveAlt()->AddTable(std::move(table));
    CArFieldMan fields;
    SSubmissionFacts facts = TwoYears();
    facts.fields = &fields;
    CVisitorGetData data(DataPass(), facts);
    data.VisitDoc(*f.doc);
    EXPECT_EQ(Find(data, "NotLangfristigaSkulder", "SkulderKreditinstitut", 0), "<none>");
    // One finding for two rows: the account range has caused none. The message tests for an empty
    // list because it is also built when the count is 0, where reading element 0 would be out of
    // range.
    ASSERT_EQ(data.CodeErrors().size(), 1u) << (data.CodeErrors().empty() ? "" : data.CodeErrors()[0]);
    EXPECT_NE(data.CodeErrors()[0].find("Koden '#Okänt fält#' är felaktig."), std::string::npos) << data.CodeErrors()[0];
}

// A table of a label column and value columns: each row an element name, a
// label and one text per value column.
std::unique_ptr<CRepTabell> ValueTable(const std::vector<std::pair<std::string, std::string>>& columns,
                                       const std::vector<std::vector<std::string>>& rows)
{
    // A row is written as element name, label, then amounts, so text k goes to cell k - 1: {"Lan",
    // "Lån", "5", "7"} puts "Lån" in cell 0, "5" in cell 1 and "7" in cell 2. A row may have fewer
    // amounts than there are value columns, but not more.
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 10, "");
    for (const auto& [heading, period] : columns)
        table->AddColumn(heading, 63043, 10, period);
    for (size_t r = 0; r < rows.size(); ++r)
    {
        table->AddRow();
        CRepTabellRad* row = table->GetRow(static_cast<int>(r));
        row->m_elementName = rows[r][0];
        for (size_t k = 1; k < rows[r].size(); ++k)
            row->GetCell(static_cast<int>(k) - 1)->text = rows[r][k];
    }
    return table;
}

// A column rule as the printout's in a first fiscal year: a column headed
// "Föregående..." is left out.
struct CFirstYearRule
{
    CFirstYearRule()
    {
        // The rule is global and holds `this`, so the object must not be moved while installed;
        // the destructor removes the rule again. Each question is kept so that a test can see what
        // was asked and how often.
        SetTableColumnRule([this](const CRepTabell& table, const STableColumnQuestion& q) {
            questions.push_back(q);
            std::vector<bool> used;
            // The answer needs one flag for each column, the label column included. A heading is
            // matched by its beginning, so "Föregående underskrift" is left out as well as
            // "Föregående".
            for (int k = 0; k < table.GetColumnCount(); ++k)
                used.push_back(q.hasPreviousYear || table.GetColumnHeading(k, true).find("Föregående") != 0);
            return used;
        });
    }
    ~CFirstYearRule() { SetTableColumnRule(nullptr); }
    std::vector<STableColumnQuestion> questions;
};

// Both ends of last year are cleared, leaving this year as the only one with a period.
SSubmissionFacts OneYear()
{
    SSubmissionFacts facts = TwoYears();
    facts.periodStart[1].clear();
    facts.periodEnd[1].clear();
    return facts;
}

// Only the columns that carry values are collected: a column the rule leaves
// out is neither stored nor compared nor reported.
TEST(VisitorGetDataCollect, OnlyTheColumnsThatCarryValuesAreCollected)
{
    CFirstYearRule rule;
    CCollectFixture f(3, 33);
    CReportRub& note = f.AddHeading("NotLan", 1);
    // The table sits under a level-3 heading on purpose: its values are filed under "NotLan",
    // while the rule is asked about "NotLanDetalj".
    CReportRub& detail = f.AddHeading("NotLanDetalj", 3, &note);
    detail.GetActiveAlt()->AddTable(
        ValueTable({{"Aktuellt", "Aktuellt"}, {"Föregående", "Föregående"}}, {{"Lan", "Lån", "5", "7"}}));
    CVisitorGetData oneYear(DataPass(), OneYear());
    oneYear.VisitDoc(*f.doc);
    EXPECT_EQ(Find(oneYear, "NotLan", "Lan", 0), "5");
    EXPECT_EQ(Find(oneYear, "NotLan", "Lan", 1), "<none>");
    EXPECT_TRUE(oneYear.ValueErrors().empty()) << "a column not shown has no year to complain about";
    // The rule is asked about the table's own heading, in the report's regime.
    ASSERT_EQ(rule.questions.size(), 1u);
    EXPECT_EQ(rule.questions[0].headingName, "NotLanDetalj");
    EXPECT_EQ(rule.questions[0].regime, 3);
    EXPECT_EQ(rule.questions[0].version, 33);
    EXPECT_FALSE(rule.questions[0].hasPreviousYear);

    CVisitorGetData twoYears(DataPass(), TwoYears());
    twoYears.VisitDoc(*f.doc);
    // Once a previous year exists the same rule keeps the column, so the 7 that was left out above
    // is now filed for year 1.
    EXPECT_EQ(Find(twoYears, "NotLan", "Lan", 1), "7");

    // A template upgrade carries every value: it asks no rule.
    SGetDataSwitches upgrade = DataPass();
    upgrade.upgradeMode = true;
    // Counted after the two walks above, so that any question asked by the upgrade walk would
    // change the number.
    const size_t asked = rule.questions.size();
    CVisitorGetData upgraded(upgrade, TwoYears());
    upgraded.VisitDoc(*f.doc);
    EXPECT_EQ(rule.questions.size(), asked);
}

// While the report is validated, a two-column signatures table keeps its
// second column even where the printout would leave it out; only the
// signatures document by its exact id.
TEST(VisitorGetDataCollect, ValidationKeepsTheSecondColumnOfTheSignatures)
{
    // Each case after the first changes one condition and loses the value: no validation in
    // progress, a third column in the table, or an id that differs only in case.
    const struct
    {
        const char* docId;
        bool validation;
        int extraColumns;
        bool kept;
    } cases[] = {
        {"UndertecknandeForetradareRevisionspateckningAbstract", true, 0, true},
        {"UndertecknandeForetradareRevisionspateckningAbstract", false, 0, false},
        {"UndertecknandeForetradareRevisionspateckningAbstract", true, 1, false},
        {"undertecknandeforetradarerevisionspateckningabstract", true, 0, false},
    };
    CFirstYearRule rule;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.docId) + (c.validation ? " validating" : "") + " +" +
                     std::to_string(c.extraColumns));
        CCollectFixture f(3, 33);
        CReportRub& signatures = f.AddHeading(c.docId, 1);
        // A first fiscal year: the rule leaves out the "Föregående" column.
        std::vector<std::pair<std::string, std::string>> columns = {{"Föregående underskrift", ""}};
        std::vector<std::string> row = {"Ort", "Ort", "Malmö"};
        // The label column and the "Föregående underskrift" column make two. An extra column makes
        // three, which ends the exception and lets the rule leave the signature column out.
        for (int k = 0; k < c.extraColumns; ++k)
        {
            columns.push_back({"Övrigt", ""});
            row.push_back("");
        }
        signatures.GetActiveAlt()->AddTable(ValueTable(columns, {row}));
        SSubmissionFacts oneYear = OneYear();
        oneYear.validationInProgress = c.validation;
        CVisitorGetData data(DataPass(), oneYear);
        data.VisitDoc(*f.doc);
        // The place is the only text of the column in question, so finding it shows that the
        // column was kept. It is looked up for year 0, since the column has no period.
        EXPECT_EQ(Find(data, c.docId, "Ort", 0), c.kept ? "Malmö" : "<none>");
    }
}

// The statement of changes in equity carries its last column's total into
// "#Balanseras i ny räkning#" while its cells are computed, and only there.
TEST(VisitorGetDataCollect, ChangesInEquityCarryTheirTotalForward)
{
    CScopedKeyRatioSources sources;
    sources.inputs.regime = 2;
    sources.inputs.digital = true;
    // The source is what gives the code "#Balanseras i ny räkning#" its text. It is read at the
    // moment a cell is computed, so the total must already have been carried forward by then.
    SetCarriedForwardTextSource([] { return equity::CarriedForwardText(); });
    for (const char* docId : {"ForandringEgetKapital", "NotAnnat"})
    {
        SCOPED_TRACE(docId);
        CCollectFixture f(2, 21);
        CReportRub& equityDoc = f.AddHeading(docId, 1);
        // The carried total is 100 - 30 = 70, and the third row picks it up through its code.
        // Under "NotAnnat" the same table carries nothing, so the row has no value.
        equityDoc.GetActiveAlt()->AddTable(
            ValueTable({{"Balanserat", "Aktuellt"}},
                       {{"AretsResultatEgetKapital_Ingaende", "Årets resultat", "100"},
                        {"ForandringEgetKapitalAretsResultatUtdelning", "Utdelning", "-30"},
                        {"BalanseratResultatBalanserasINyRakning", "Balanseras i ny räkning",
                         "#Balanseras i ny räkning#"}}));
        // The sum takes the cells' own element names.
        auto* table = dynamic_cast<CRepTabell*>(equityDoc.GetActiveAlt()->GetPart(0));
        ASSERT_NE(table, nullptr);
        // ValueTable names only the rows, so the names are copied to the cells of the value
        // column, which is cell 1.
        for (int r = 0; r < table->GetRowCount(); ++r)
            table->GetRow(r)->GetCell(1)->elementName = table->GetRow(r)->m_elementName;
        CArFieldMan fields;
        SSubmissionFacts facts = TwoYears();
        facts.fields = &fields;
        CVisitorGetData data(DataPass(), facts);
        data.VisitDoc(*f.doc);
        EXPECT_EQ(Find(data, docId, "BalanseratResultatBalanserasINyRakning", 0),
                  std::string(docId) == "ForandringEgetKapital" ? "70" : "<none>");
        // The text is shared state. Were it left behind, a later table with the same code would
        // show this table's total.
        EXPECT_EQ(equity::CarriedForwardText(), "") << "cleared after the table";
    }
    // The key-ratio scope does not remove this source, so the test does it itself.
    SetCarriedForwardTextSource(nullptr);
}
} // namespace

namespace
{
// A conflict under a "Summa" heading names the last heading whose title the
// printout placed; without a placed heading it names "Summa" itself.
TEST(VisitorGetDataCollect, FindingsUnderASummaHeadingNameTheLastPlacedHeading)
{
    for (const bool placed : {false, true})
    {
        SCOPED_TRACE(placed);
        CCollectFixture f(3, 33);
        CReportRub& note = f.AddHeading("NotSkulder", 1);
        note.SetSwedishText("Långfristiga skulder");
        CReportRub& sum = f.AddHeading("NotSkulderSumma", 2, &note);
        sum.SetSwedishText("Summa");
        // Both tables name the same element for the same year, with 5 and then 6, so the walk
        // finds the conflict when it reaches the "Summa" heading.
        note.GetActiveAlt()->AddTable(ValueTable({{"Aktuellt", "Aktuellt"}}, {{"Skulder", "Skulder", "5"}}));
        sum.GetActiveAlt()->AddTable(ValueTable({{"Aktuellt", "Aktuellt"}}, {{"Skulder", "Skulder", "6"}}));
        // The list of placed headings is shared state, so it is emptied first; otherwise a heading
        // placed earlier would answer in the case that expects none.
        ForgetPlacedHeadings();
        if (placed)
            NoteHeadingPlaced(&note);
        SGetDataSwitches check;
        check.checkMode = true;
        CVisitorGetData data(check, TwoYears());
        data.VisitDoc(*f.doc);
        // Emptied again before the ASSERT, which returns on failure. The list was given a pointer
        // to a heading that ends with this round's fixture.
        ForgetPlacedHeadings();
        ASSERT_EQ(data.ValueErrors().size(), 1u);
        const std::string label = placed ? "Dokumentet 'Långfristiga skulder' har" : "Dokumentet 'Summa' har";
        EXPECT_NE(data.ValueErrors()[0].find(label), std::string::npos) << data.ValueErrors()[0];
    }
}

// A note of the digital templates whose total is the sum of its own rows:
// the note heading starts the sums, so a typed total gives way to the rows'.
TEST(VisitorGetDataCollect, TrackedNotesTotalTheirOwnRows)
{
    for (const char* docId : {"NotStalldaSakerheter", "NotAnnat"})
    {
        SCOPED_TRACE(docId);
        CCollectFixture f(3, 33);
        // The note lies at level 2 under the notes heading, and both ids get exactly the same
        // rows, so the document id alone decides which total is filed.
        CReportRub& notes = f.AddHeading("NoterAbstract", 1);
        CReportRub& note = f.AddHeading(docId, 2, &notes);
        note.GetActiveAlt()->AddTable(ValueTable({{"Aktuellt", "Aktuellt"}},
                                                 {{"StalldaSakerheterEgnaSkulderAvsattningarBelopp", "Egna", "10"},
                                                  {"StalldaSakerheterFormanAndraBelopp", "Andra", "20"},
                                                  {"StalldaSakerheter", "Summa", "5"}}));
        CArFieldMan fields;
        SSubmissionFacts facts = TwoYears();
        facts.fields = &fields;
        CVisitorGetData data(DataPass(), facts);
        data.VisitDoc(*f.doc);
        // The tracked note files 10 + 20 = 30 in place of the typed 5; the other note keeps its 5.
        EXPECT_EQ(Find(data, docId, "StalldaSakerheter", 0), std::string(docId) == "NotAnnat" ? "5" : "30");
        EXPECT_FALSE(IsNoteSumActive()) << "the walk leaves no note open";
    }
}
// The submitted texts read as the printed ones: report fields are filled in,
// an unknown name stays as written; the template upgrade carries the text
// as it stands.
TEST(VisitorGetDataCollect, TextsAreSubmittedWithTheirReportFieldsFilledIn)
{
    for (const bool upgrade : {false, true})
    {
        SCOPED_TRACE(upgrade);
        CCollectFixture f(2, 21);
        CReportRub& report = f.AddHeading("ForvaltningsberattelseAbstract", 1);
        // The text holds one field that the test defines and one that nothing defines, so one
        // sentence shows both the replacement and the name left as written.
        CCollectFixture::AddText(report, "AllmantVerksamheten", "Bolaget har sitt säte i #Styrelsens säte#. #Okänt#");
        CArFieldMan fields;
        fields.AddExtraField("Styrelsens säte", "Lindesberg");
        SSubmissionFacts facts = TwoYears();
        facts.fields = &fields;
        SGetDataSwitches switches = DataPass();
        switches.upgradeMode = upgrade;
        CVisitorGetData data(switches, facts);
        data.VisitDoc(*f.doc);
        // The fields are present in both rounds. That the upgrade still files the codes comes from
        // its switch, not from a lack of values.
        EXPECT_EQ(Find(data, "ForvaltningsberattelseAbstract", "AllmantVerksamheten", 0),
                  upgrade ? "Bolaget har sitt säte i #Styrelsens säte#. #Okänt#"
                          : "Bolaget har sitt säte i Lindesberg. #Okänt#");
    }
}

// The directors' report opens with those who give it: the board alone when
// the board list names no managing director.
TEST(VisitorGetDataCollect, TheDirectorsReportOpensWithTheBoardWithoutAManagingDirector)
{
    struct SCase
    {
        const char* alternative;
        bool managingDirector;
        bool liquidator;
        const char* sentence;
    };
    // The first two cases differ only in whether there is a managing director. In the third there
    // is one, but the alternative "- Styrelsen" still gives the sentence of the board alone. In
    // the last the liquidator takes the board's place.
    const SCase cases[] = {
        {"Förvaltningsberättelse", true, false, "Styrelsen och verkställande direktören avger följande årsredovisning"},
        {"Förvaltningsberättelse", false, false, "Styrelsen avger följande årsredovisning"},
        {"Förvaltningsberättelse - Styrelsen", true, false, "Styrelsen avger följande årsredovisning"},
        {"Förvaltningsberättelse", false, true, "Likvidatorn avger följande årsredovisning"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.alternative) + (c.managingDirector ? " VD" : "") + (c.liquidator ? " likvidator" : ""));
        CCollectFixture f(2, 21);
        f.AddHeading("ForvaltningsberattelseAbstract", 1, nullptr, c.alternative);
        SSubmissionFacts facts = TwoYears();
        facts.hasManagingDirector = c.managingDirector;
        facts.hasLiquidator = c.liquidator;
        CVisitorGetData data(DataPass(), facts);
        data.VisitDoc(*f.doc);
        // The sentence is filed under a document id of its own, not under the id of the heading
        // that was added.
        EXPECT_EQ(Find(data, "_ForvaltningsberattelseInledning", "FinansiellRapportList", 0), c.sentence);
    }
}

} // namespace

namespace
{
// The shipped digital template as a report of its own: every heading of the
// template in the data document.
struct CShippedReport
{
    CShippedReport(const char* file, int regime, int version)
    {
        // The regime and version are set on the closing before the template is loaded and applied,
        // so that both steps run under them.
        scope.closing.SetRegime(regime, true, version);
        const std::string path = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/" + file;
        // A fatal ASSERT cannot be used in a constructor, so a failed load is only recorded and
        // the test goes on. Find therefore allows for a missing document.
        EXPECT_TRUE(report.LoadTemplate(path)) << path;
        report.ApplyTemplate();
    }
    // Goes through the document's own heading list and compares ids without regard to case.
    // Returns null when there is no data document or no such heading; the report keeps ownership.
    CReportRub* Find(const char* docId) const
    {
        CReportDoc* doc = report.GetDataDoc();
        for (int i = 0; doc && i < doc->GetHeadingCount(); ++i)
            if (TextEqualsNoCase(doc->GetHeading(i)->GetDocId(), docId))
                return doc->GetHeading(i);
        return nullptr;
    }
    CReportTestScope scope;
    // Mutable so that the const helpers can call methods of the report that are not const. It is
    // declared after `scope`, so it is destroyed while the test closing still exists.
    mutable CReportCtrl report;
};
} // namespace

// The events after the year's end that the printed report shows are filed:
// the shipped templates' standard sentence, and an event the user typed
// into the other alternative's text and table, under the taxonomy's
// element; an alternative left unwritten files nothing.
TEST(VisitorGetDataCollect, TheEventsAfterTheYearsEndAreFiledAsTheyPrint)
{
    for (const auto& [file, regime, version] :
         {std::tuple{"ardokk2digital21.mal", 2, 21}, std::tuple{"ardokk3digital21.mal", 3, 33}})
    {
        SCOPED_TRACE(file);
        CShippedReport shipped(file, regime, version);
        CReportRub* events = shipped.Find("S1910");
        ASSERT_NE(events, nullptr);
        {
            CVisitorGetData data(DataPass(), TwoYears());
            // The template is walked as it was loaded, before anything is chosen or typed, so the
            // sentence found comes from its default alternative.
            data.VisitDoc(*shipped.report.GetDataDoc());
            EXPECT_TRUE(data.HasDocument("S1910"));
            EXPECT_EQ(Find(data, "S1910", "NotVasentligaHandelserRakenskapsaretsSlut", 0),
                      "Inga väsentliga händelser har inträffat.");
        }
        // From here the other alternative is active. The standard sentence belongs to the first
        // one and must disappear from the filing, even though nothing has been written yet.
        ASSERT_TRUE(events->SelectAlternativeByName("Väsentliga händelser"));
        CReportAlt* alt = events->GetActiveAlt();
        ASSERT_NE(alt, nullptr);
        {
            CVisitorGetData data(DataPass(), TwoYears());
            data.VisitDoc(*shipped.report.GetDataDoc());
            EXPECT_EQ(Find(data, "S1910", "NotVasentligaHandelserRakenskapsaretsSlut", 0), "<none>");
        }
        // The alternative must have the text as part 0 and the table as part 1; the casts give
        // null for anything else, and the test stops there.
        auto* text = dynamic_cast<CRepText*>(alt->GetPart(0));
        auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(1));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(table, nullptr);
        text->SetSwedishText("Bolaget har efter årets slut köpt en fastighet.");
        // Column first, then row: both texts go into the first row, the kind of event in column 0
        // and its description in column 1.
        table->SetCellText(0, 0, "Förvärv");
        table->SetCellText(1, 0, "Fastigheten Norrby 1:2 för 2 000 000 kr");
        CVisitorGetData data(DataPass(), TwoYears());
        data.VisitDoc(*shipped.report.GetDataDoc());
        // The text comes first, then the table row on a new line with its two cells joined by ":
        // ". All of it is one value under one element.
        EXPECT_EQ(Find(data, "S1910", "NotVasentligaHandelserRakenskapsaretsSlut", 0),
                  "Bolaget har efter årets slut köpt en fastighet.\nFörvärv: Fastigheten Norrby 1:2 för 2 000 000 kr");
    }
}

namespace
{
// What one data pass over the shipped report files under an element of a
// document ("<none>": nothing), and whether it files the document at all.
std::pair<bool, std::string> Filed(const CShippedReport& shipped, const char* documentId, const char* element)
{
    // Every call walks with a new visitor, so values from an earlier state of the report can
    // neither remain nor be taken for conflicts.
    CVisitorGetData data(DataPass(), TwoYears());
    data.VisitDoc(*shipped.report.GetDataDoc());
    return {data.HasDocument(documentId), Find(data, documentId, element, 0)};
}
} // namespace

// The other information prints what the user writes and is filed as the
// taxonomy's other information, each written row a paragraph; as the
// shipped templates leave it, unwritten and left out of the print, it
// files no document.
TEST(VisitorGetDataCollect, TheOtherInformationIsFiledOnceWritten)
{
    constexpr const char* kElement = "NotAndraOvrigaUpplysningar";
    for (const char* file : {"ardokk2digital21.mal", "ardokk3digital21.mal"})
    {
        SCOPED_TRACE(file);
        // The regime and version follow from the file name: with "k2" in it they are 2 and 21,
        // otherwise 3 and 33.
        const bool k2 = std::string(file).find("k2") != std::string::npos;
        CShippedReport shipped(file, k2 ? 2 : 3, k2 ? 21 : 33);
        CReportRub* other = shipped.Find("S1900");
        ASSERT_NE(other, nullptr);
        // Checks the document as well as the value: an unwritten heading must not leave an empty
        // document in the submission.
        EXPECT_EQ(Filed(shipped, "S1900", kElement), std::make_pair(false, std::string("<none>")));

        CReportAlt* alt = other->GetActiveAlt();
        ASSERT_NE(alt, nullptr);
        auto* text = dynamic_cast<CRepText*>(alt->GetPart(0));
        auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(1));
        ASSERT_TRUE(text && table);
        // Only the table is filled in at first. One written row is enough to have the document
        // filed, and the text part, still unwritten, adds no empty line before it.
        table->SetCellText(0, 0, "Tvist");
        table->SetCellText(1, 0, "Bolaget är part i en tvist om 100 000 kr");
        EXPECT_EQ(Filed(shipped, "S1900", kElement),
                  std::make_pair(true, std::string("Tvist: Bolaget är part i en tvist om 100 000 kr")));
        text->SetSwedishText("Bolaget har inga anställda i Sverige.");
        // The text was written after the table but is filed before it: the order follows the parts
        // of the alternative, not the order of writing.
        EXPECT_EQ(Filed(shipped, "S1900", kElement).second,
                  "Bolaget har inga anställda i Sverige.\nTvist: Bolaget är part i en tvist om 100 000 kr");
    }
}
