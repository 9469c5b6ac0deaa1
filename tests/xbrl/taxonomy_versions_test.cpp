/*
 * Checks how the regime, template version and two digital flags decide the taxonomy name, the
 * template version text and the elements that count as note tables, and how an item type name
 * decides support, text rows and column kind. The table tests hand in their facts as
 * CTaxonomyFacts, so they need no closing. The last test calls the forms without facts, which
 * answer from the global closing and its report hook. It therefore saves the framework and the
 * hook first and puts them back as its last step.
 */
#include "xbrl/taxonomy_versions.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "xbrl/item_types.h"

namespace {

using xbrl::CTaxonomyFacts;

TEST(TaxonomyVersions, NamesOfEveryTemplateVersion)
{
    // The numbers next to named versions (22, 30, 32) and the values 0 and -1 give an empty name,
    // so the lookup has to match exact versions and not ranges.
    const std::pair<int, const char*> cases[] = {
        {20, "K2(2017-09-30)"}, {21, "K2(2021-10-31)"}, {31, "K3(2018-12-17)"}, {33, "K3(2021-10-31)"},
        {32, ""}, {30, ""}, {22, ""}, {-1, ""}, {0, ""},
    };
    for (const auto& [version, name] : cases)
        EXPECT_EQ(xbrl::GetTaxonomyVersionName(version), name) << version;
}

// Regime, version, digital report, digital filing and what the closing's
// taxonomy name and template version text are.
TEST(TaxonomyVersions, CurrentNameAndTemplateVersionText)
{
    struct SCase
    {
        // Filled by position: regime, template version, digital report, digital filing. The last
        // two are both bool, so swapping them in CTaxonomyFacts would still compile and silently
        // change what these rows test.
        CTaxonomyFacts facts;
        const char* taxonomy;
        const char* templateText;
    };
    // The name follows the version once the regime is 2 or 3 and the report is digital: {2, 33} is
    // still named K3. The text "2.0" also needs regime 3, so the same row gives "1.0". Digital
    // filing plays no part here, as {2, 21, true, false} keeps its name.
    const SCase cases[] = {
        {{2, 20, true, true}, "K2(2017-09-30)", "1.0"},
        {{2, 21, true, false}, "K2(2021-10-31)", "1.0"},
        {{3, 31, true, true}, "K3(2018-12-17)", "1.0"},
        {{3, 33, true, true}, "K3(2021-10-31)", "2.0"},
        {{3, 33, false, true}, "", "1.0"}, // paper report: no taxonomy, old template text
        {{2, 33, true, true}, "K3(2021-10-31)", "1.0"},
        {{0, 33, true, true}, "", "1.0"},
        {{-1, 21, true, true}, "", "1.0"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(xbrl::GetTaxonomyVersionName(c.facts), c.taxonomy) << c.facts.regime << " " << c.facts.templateVersion;
        EXPECT_EQ(xbrl::GetTemplateVersionText(c.facts), c.templateText) << c.facts.regime << " " << c.facts.templateVersion;
    }
    // The bool form takes the decision ready-made, where the form above works it out from the
    // facts.
    EXPECT_EQ(xbrl::GetTemplateVersionText(true), "2.0");
    EXPECT_EQ(xbrl::GetTemplateVersionText(false), "1.0");
}

// List A with K3 or the latest digital template, list B only with the
// digital K2 template of 2021, and the "Tuple" ending always, all only
// while the closing is filed digitally (but for the ending).
TEST(TaxonomyVersions, NoteTableElements)
{
    struct SCase
    {
        const char* name;
        CTaxonomyFacts facts; // regime, version, digital report, digital filing
        bool noteTable;
    };
    // For list A, regime 3 is enough whatever the version or report flag, even version -1, while
    // regime 2 needs version 21 and a digital report. {0, 33} fails although 33 is the latest K3
    // version, because the regime is checked too. The ending is matched without case and needs at
    // least one character before it: "xTUPLE" passes with no regime and no filing, but "Tuple"
    // alone and "TupleX" do not.
    const SCase cases[] = {
        // list A, every template version of both regimes
        {"NotRattelseFel", {3, 31, false, true}, true},
        {"NotRattelseFel", {3, 33, true, true}, true},
        {"NotRattelseFel", {3, -1, false, true}, true},
        {"NotRattelseFel", {2, 21, true, true}, true},
        {"NotRattelseFel", {2, 21, false, true}, false},
        {"NotRattelseFel", {2, 20, true, true}, false},
        {"NotRattelseFel", {3, 33, true, false}, false}, // no digital filing
        {"noterSATTNINGrevisorer", {3, 33, true, true}, true},
        {"NotOvrigaRorelsekostnader", {2, 21, true, true}, true},
        {"NotDerivatinstrument", {3, 31, true, true}, true},
        {"NotLangfristigaSkulder", {3, 31, true, true}, true},
        {"NotEventualforpliktelser", {3, 31, true, true}, true},
        {"NotTillgangarAvsattningarSkulderAvserFleraPoster", {3, 31, true, true}, true},
        {"NotErsattningRevisorer", {0, 33, true, true}, false}, // no regime: not the latest template
        // list B
        {"NotOvrigaRorelseintakter", {2, 21, true, true}, true},
        {"NotOvrigaRorelseintakter", {2, 21, true, false}, false},
        {"NotOvrigaRorelseintakter", {2, 21, false, true}, false},
        {"NotOvrigaRorelseintakter", {2, 20, true, true}, false},
        {"NotOvrigaRorelseintakter", {3, 33, true, true}, false},
        // the ending, whatever the closing
        {"LanderfordelningMedelantaletAnstalldaTuple", {2, 20, false, false}, true},
        {"xTUPLE", {0, -1, false, false}, true},
        {"Tuple", {3, 33, true, true}, false},
        {"TupleX", {3, 33, true, true}, false},
        {"Redovisningsprinciper", {3, 33, true, true}, false},
        {"", {3, 33, true, true}, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(xbrl::IsNoteTableElement(c.name, c.facts), c.noteTable)
            << c.name << " regime " << c.facts.regime << " version " << c.facts.templateVersion << " digital "
            << c.facts.digitalReport << " filing " << c.facts.digitalFiling;
}

TEST(ItemTypes, SupportTextRowsAndColumnKinds)
{
    struct SCase
    {
        const char* type;
        bool noteTable;
        bool supported;
        bool textRow;
        const char* kind;
    };
    // The note table flag makes an empty type supported, but not a date type. It also turns a row
    // of another type into a text row, as the monetary and date rows show. The column kind ignores
    // the flag: a monetary type stays "BELOPP" in a note table. A decimal type is supported yet
    // gets "TEXT", not "TAL" like shares and pure numbers.
    const SCase cases[] = {
        {"xbrli:stringItemType", false, true, true, "TEXT"},
        {"xbrli:monetaryItemType", false, true, false, "BELOPP"},
        {"XBRLI:MONETARYITEMTYPE", false, true, false, "BELOPP"},
        {"xbrli:monetaryItemType", true, true, true, "BELOPP"},
        {"xbrli:sharesItemType", false, true, false, "TAL"},
        {"xbrli:pureItemType", false, true, false, "TAL"},
        {"xbrli:decimalItemType", false, true, false, "TEXT"},
        {"se-gen-base:ErsattningRevisorerUppdragType", false, true, false, "TEXT"},
        {"", false, false, false, "TEXT"},
        {"", true, true, true, "TEXT"},
        {"xbrli:dateItemType", false, false, false, "TEXT"},
        {"xbrli:dateItemType", true, false, true, "TEXT"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(xbrl::IsSupportedItemType(c.type, c.noteTable), c.supported) << c.type << c.noteTable;
        EXPECT_EQ(xbrl::IsTextRow(c.type, c.noteTable), c.textRow) << c.type << c.noteTable;
        EXPECT_EQ(xbrl::GetColumnKind(c.type), c.kind) << c.type;
    }
    // The type name is compared without case here as well.
    EXPECT_TRUE(xbrl::IsStringItemType("xbrli:STRINGitemtype"));
    EXPECT_FALSE(xbrl::IsStringItemType("xbrli:monetaryItemType"));
}

// Stands in for the report so that the closing gets a template version without a loaded document.
// Just the version varies; the other answers are fixed.
class CVersionHook : public IReportDocumentHook
{
public:
    explicit CVersionHook(int version) : m_version(version) {}
    void Reset() override {}
    bool HasReportData() const override { return true; }
    std::string GetAmountUnitText(int, bool) const override { return {}; }
    int GetTemplateVersion() const override { return m_version; }

private:
    int m_version;
};

// The open closing's answers: its framework, report flag, filing choice
// and the report's template version.
TEST(TaxonomyVersions, OpenClosing)
{
    CBokfData& closing = GetClosing();
    CVersionHook hook(33);
    // The hook is a local object whose address goes into the global closing, so the old pointer
    // has to be back before this function ends or the closing would keep a dangling one. The
    // checks below are EXPECT and not ASSERT, since a failing ASSERT would return before the
    // restore.
    IReportDocumentHook* saved = closing.Hooks().report;
    closing.Hooks().report = &hook;
    const int savedFramework = closing.m_framework;

    // Framework 3 with version 33 from the hook and a digital report is the one combination in the
    // table above that gives "2.0".
    closing.m_framework = 3;
    closing.m_digitalReport = true;
    closing.m_kFrameworkReport = true;
    EXPECT_EQ(xbrl::GetCurrentTaxonomyVersionName(), "K3(2021-10-31)");
    EXPECT_EQ(xbrl::GetCurrentTemplateVersionText(), "2.0");
    EXPECT_TRUE(xbrl::IsNoteTableElement("NotRattelseFel"));
    // This flag is the filing choice: with it off, a list A element is no note table even under
    // K3.
    closing.m_kFrameworkReport = false;
    EXPECT_FALSE(xbrl::IsNoteTableElement("NotRattelseFel"));

    // A digital flag without a regime is cleared on asking.
    closing.m_framework = 0;
    // The query itself writes to the closing. The flag was set to true above and is false only
    // after this call, so the two checks cannot change places.
    EXPECT_EQ(xbrl::GetCurrentTaxonomyVersionName(), "");
    EXPECT_FALSE(closing.m_digitalReport);

    closing.m_framework = savedFramework;
    closing.Hooks().report = saved;
}

} // namespace
