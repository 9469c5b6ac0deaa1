/*
 * Pins down the formula texts, placeholders, cell types, default note texts and row tests that the
 * K3 cell formula functions give. Most tests walk a table of element names, columns or modes and
 * compare the answer with a literal. The cash flow and sum functions write into a string passed by
 * reference, so their tables start it at a visible value to tell an untouched cell from a cleared
 * one. Letter case matters in some lookups and not in others, and the cases fix which is which.
 */
#include "xbrl/tools/k3_cell_formulas.h"

#include <gtest/gtest.h>

namespace xbrl::tools {
namespace {

// Characters, not bytes: the published lengths of the default texts.
std::size_t CharCount(const std::string& text)
{
    std::size_t n = 0;
    // Counts each byte that does not have the form 10xxxxxx, the mark of a UTF-8 continuation
    // byte. For "å" (C3 A5), C3 masks to C0 and counts, A5 masks to 80 and does not, so two bytes
    // give one character.
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// A context that differs from the default one in a single flag, so a different answer between the
// two modes can only come from k2Template2021.
CTemplateRunContext K2Mode()
{
    CTemplateRunContext run;
    run.k2Template2021 = true;
    return run;
}

TEST(K3CellFormulas, CashFlowByColumnAndMode)
{
    const CTemplateRunContext k3;
    const CTemplateRunContext k2 = K2Mode();
    // K3 cash flow tables have a note column at index 1 that K2 tables lack, so the amounts sit
    // one column further left in K2: the "#BF-3960,7960#" text is expected in column 3 for K3 but
    // in column 2 for K2. The all-lower-case receivables name shows that this lookup ignores case.
    struct Case
    {
        bool k2;
        const char* element;
        int column;
        const char* expected; // the cell starts as "x"
    } cases[] = {
        {false, "LikvidaMedelKursdifferens", 1, "x"},
        {false, "LikvidaMedelKursdifferens", 2, "#B-3960,7960#"},
        {false, "LikvidaMedelKursdifferens", 3, "#BF-3960,7960#"},
        {true, "LikvidaMedelKursdifferens", 1, "x"},
        {true, "LikvidaMedelKursdifferens", 2, "#BF-3960,7960#"},
        {false, "ForandringKassaflodeKundfordringar", 0, "x"},
        {false, "ForandringKassaflodeKundfordringar", 1, " "},
        {false, "forandringkassaflodekundfordringar", 2, "#BF1510..1580#-#B1510..1580#"},
        {false, "ForandringKassaflodeKundfordringar", 3, " "},
        {false, "BetaldSkatt", 1, "NotTotalaSkattebetalningar"},
        {false, "BetaldSkatt", 2, "#BF1640,2510..2518# - #B1640,2510..2518,8910#"},
        {false, "BetaldSkatt", 3, "x"},
        {true, "ResultatEfterFinansiellaPoster", 1, "x"},
        {true, "ResultatEfterFinansiellaPoster", 2, "x"},
        {false, "ResultatEfterFinansiellaPoster", 2, "#Resultat efter finansiella poster#"},
        {false, "ResultatEfterFinansiellaPoster", 3, "#Resultat efter finansiella poster fg år#"},
        {true, "Rorelseresultat", 1, "#Rörelseresultat#"},
        {true, "Rorelseresultat", 2, "#Rörelseresultat fg år#"},
        {false, "Rorelseresultat", 2, "x"},
        {false, "JusteringPosterSomInteIngarIKassaflodet", 1, "NotJusteringPosterInteIngarKassaflode"},
        {false, "JusteringPosterSomInteIngarIKassaflodet", 3, " "},
        {false, "LikvidaMedel_Utgaende", 1, "NotSammansattningLikvidaMedel"},
        {false, "LikvidaMedel_Utgaende", 2, "x"},
    };
    for (const auto& c : cases) {
        // A fresh "x" for each case: an expected "x" means the function must leave the cell alone,
        // while " " means it must overwrite it with a blank.
        std::string cell = "x";
        // c.k2 is the flag of the case; the plain k2 after the question mark is the context built
        // above.
        GetCashFlowFormula(c.k2 ? k2 : k3, c.element, c.column, cell);
        EXPECT_EQ(cell, c.expected) << c.element << " column " << c.column << (c.k2 ? " K2" : " K3");
    }
    std::string cell;
    GetCashFlowFormula(k3, "JusteringPosterSomInteIngarIKassaflodet", 2, cell);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The formula is long, and only its beginning and one later fragment are held fixed.
    EXPECT_EQ(cell.rfind("#B!3794,3960..3973,", 0), 0u);
    EXPECT_NE(cell.find("+#BF1760#-#B1760#-#BF2960#+#B2960#"), std::string::npos);
}

// Unlike the cash flow lookup, this one needs the exact spelling: the lower-case twin of a known
// name leaves "x" in the cell. The appropriation element is known too, but its entry empties the
// cell, which differs from not being found.
TEST(K3CellFormulas, SumFormulasAreCaseSensitive)
{
    struct Case
    {
        const char* element;
        const char* expected;
    } cases[] = {
        {"LikvidaMedel_Utgaende", "#SUM#"},
        {"likvidamedel_utgaende", "x"},
        {"Rantekostnader", "#DELSUM#"},
        {"ForslagDispositionBalanserasINyRakning", ""},
        {"Nettoomsattning", "x"},
    };
    for (const auto& c : cases) {
        std::string cell = "x";
        GetSumFormula(c.element, cell);
        EXPECT_EQ(cell, c.expected) << c.element;
    }
}

TEST(K3CellFormulas, PlaceholdersAndCellTypes)
{
    // The share is built as men divided by all employees times 100, and the name is found in any
    // letter case. Column 2 selects the previous-year placeholder, as the next check shows.
    EXPECT_EQ(GetEmployeeCountFormula("medelantaletanstalldaandelman", 1), "#Antal män#/#Antal anst#*100");
    EXPECT_EQ(GetEmployeeCountFormula("MedelantaletAnstallda", 2), "#Antal anst fg år#");
    // An unknown element gives an empty string, not a default placeholder.
    EXPECT_EQ(GetEmployeeCountFormula("Nettoomsattning", 1), "");
    // Two element names share one placeholder: total assets and the balance sheet total both lead
    // to "#Balansomslutning#", with " fg år" added in column 2.
    EXPECT_EQ(GetKeyRatioPlaceholder("Tillgangar", 1), "#Balansomslutning#");
    EXPECT_EQ(GetKeyRatioPlaceholder("Balansomslutning", 2), "#Balansomslutning fg år#");
    EXPECT_EQ(GetKeyRatioPlaceholder("AvkastningEgetKapital", 1), "#Avkastning på eget kapital#");
    EXPECT_EQ(GetKeyRatioPlaceholder("Okand", 1), "");
    // The third argument is the type the cell would otherwise have. Column 0 of the equity table
    // keeps it, column 1 is forced to an amount, and an element without a rule gets its own type
    // back, here "DATE".
    EXPECT_EQ(GetTableColumnCellType(0, "ForandringEgetKapital", "TEXT"), "TEXT");
    EXPECT_EQ(GetTableColumnCellType(1, "ForandringEgetKapital", "TEXT"), "BELOPP");
    EXPECT_EQ(GetTableColumnCellType(2, "UpplysningAktiekapitalTuple", "BELOPP"), "TAL");
    EXPECT_EQ(GetTableColumnCellType(2, "NotX", "DATE"), "DATE");
}

TEST(K3CellFormulas, DefaultNoteTextLengths)
{
    const CTemplateRunContext k3;
    struct Case
    {
        bool k2;
        const char* element;
        std::size_t chars;
        // Whether the text closes with CR LF. Some defaults do and others do not, so a caller
        // cannot assume either.
        bool endsWithLineEnd;
    } cases[] = {
        {true, "Nyckeltalsdefinitioner", 330, true},
        {false, "Nyckeltalsdefinitioner", 575, true},
        {false, "_NotRapportOmArsredovisningen", 148, false},
        {false, "StyrelsensYttrandeVinstutdelning", 497, false},
        {false, "RedovisningsVarderingsprinciper", 160, false},
        {false, "RedovisningsprinciperLeasing", 615, true},
        {false, "RedovisningsprinciperAvskrivningImmateriellaAnlaggningstillgangar", 261, false},
        {false, "RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar", 292, false},
        {false, "redovisningsprincipervarulager", 651, false},
    };
    for (const auto& c : cases) {
        const std::string text = GetDefaultNoteText(c.k2 ? K2Mode() : k3, c.element);
        EXPECT_EQ(CharCount(text), c.chars) << c.element;
        // The size test must come first: for a text shorter than two bytes, size() - 2 would wrap
        // to a huge position and substr would throw.
        EXPECT_EQ(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n", c.endsWithLineEnd) << c.element;
    }
    EXPECT_EQ(GetDefaultNoteText(k3, "NotX"), "");
}

TEST(K3CellFormulas, RowTests)
{
    // The id contains "Varav", yet a row without cells is not such a row, so the function must
    // cope with an empty cell list.
    K3PartRow empty;
    empty.id = "LonerAndraErsattningarStyrelseledamoterVerkstallandeDirektorMotsvarandeBefattningshavareVaravTantiemLiknande";
    EXPECT_FALSE(IsVaravRow(empty));

    K3PartRow varav;
    varav.cells.resize(1);
    varav.cells[0].text = "(varav till styrelsen)";
    EXPECT_TRUE(IsVaravRow(varav));
    // This label holds no "varav" at all and still counts, so the test is wider than a search for
    // that word.
    varav.cells[0].text = "Andel kvinnor (%)";
    EXPECT_TRUE(IsVaravRow(varav));
    varav.cells[0].text = "Löner";
    EXPECT_FALSE(IsVaravRow(varav));

    K3PartRow personnel;
    personnel.cells.resize(1);
    personnel.id = "pensionskostnaderovrigaanstallda";
    EXPECT_TRUE(IsPersonnelCostRow(personnel));
    // Mixed ids overrule a matching id: the row was accepted just before with nothing else
    // changed.
    personnel.mixedIds = true;
    EXPECT_FALSE(IsPersonnelCostRow(personnel));

    K3PartRow depreciation;
    depreciation.id = "NedskrivningarFordeladTillgangAbstract";
    EXPECT_TRUE(IsDepreciationBreakdownRow(depreciation));
    depreciation.id = "nedskrivningarFordeladTillgangAbstract";
    EXPECT_FALSE(IsDepreciationBreakdownRow(depreciation));

    // The flag in the middle decides which columns qualify for the deferred tax element: column 1
    // is accepted with it set, column 3 only with it clear.
    EXPECT_TRUE(IsDeferredTaxOrCountryColumn(1, true, "UppskjutenSkattSkillnaderSkatteskuldTemporarSkillnad"));
    EXPECT_TRUE(IsDeferredTaxOrCountryColumn(3, false, "UppskjutenSkattSkillnaderSkatteskuldTemporarSkillnad"));
    EXPECT_FALSE(IsDeferredTaxOrCountryColumn(3, true, "UppskjutenSkattSkillnaderSkatteskuldTemporarSkillnad"));
    EXPECT_TRUE(IsDeferredTaxOrCountryColumn(4, false, "LanderfordelningMedelantaletAnstalldaMan"));
    EXPECT_FALSE(IsDeferredTaxOrCountryColumn(1, true, "Okand"));

    // Output flags. A miss must leave both false, and the result before tax element sets both at
    // once.
    bool a = false, b = false;
    EXPECT_FALSE(IsFinancialOrAppropriationElement("Nettoomsattning", a, b));
    EXPECT_FALSE(a || b);
    EXPECT_TRUE(IsFinancialOrAppropriationElement("resultatforeskatt", a, b));
    EXPECT_TRUE(a && b);
    EXPECT_TRUE(IsRevaluationOrWipElement("UpparbetadEjFaktureradIntakt"));
    EXPECT_FALSE(IsRevaluationOrWipElement("upparbetadEjFaktureradIntakt"));
}

} // namespace
} // namespace xbrl::tools
