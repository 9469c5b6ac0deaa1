// The default templates shipped in resources/mall.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "report/templates/template_file.h"
#include "template_test_support.h"

using namespace tpl_test;

namespace
{
const std::string kResources = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/";
// The first letter of a name matters: the test reads the file as a balance sheet when it is 'b'
// and as an income statement otherwise. Upper and lower case must match the files on disk where
// the file system tells them apart.
const char* const kFiles[] = {"brg.mal",           "rrg.mal",        "br.Mal",           "rr.Mal",
                              "brk2.mal",          "rrk2.mal",       "brk2digital.mal",  "rrk2digital.mal",
                              "brk2digital21.mal", "rrk2digital21.mal", "brk2hb.mal",    "rrk2hb.mal",
                              "brk2arstamrell.mal", "rrk2arstamrell.mal", "brk3digital.mal", "rrk3digital.mal",
                              "brk3digital21.mal", "rrk3digital21.mal"};
// The standard combined files, with the regime line each one carries.
const std::pair<const char*, int> kCombined[] = {{"k2br_rr_ori.mal", 2},        {"k2br_rr_oridigital.mal", 2},
                                                 {"k2br_rr_oridigital21.mal", 2}, {"k2hbbr_rr_ori.mal", 2},
                                                 {"k2br_rr_oriarstamrell.mal", 0}, {"br_rr_ori.mal", 3}};

// Returns the first tab-separated column of a table, or the whole line if it has no tab. A file
// that cannot be opened gives an empty set and no error, which is why the caller asserts on the
// size first.
std::set<std::string> TaxonomyNames(const char* file = "taxonomy-names.tsv")
{
    std::ifstream in(kResources + "tables/" + file);
    std::set<std::string> names;
    std::string line;
    std::getline(in, line); // the column names
    while (std::getline(in, line))
        names.insert(line.substr(0, line.find('\t')));
    return names;
}
} // namespace

TEST(DefaultTemplates, EveryFileReadsAndWritesBackByteForByte)
{
    for (const char* name : kFiles)
    {
        // Made anew for each file, since the reading goes into the shared BrRr() lists.
        StateGuard guard;
        const bool br = name[0] == 'b';
        CBrRrTreeNodePtrList& list = br ? BrRr().balanceSheet : BrRr().incomeStatement;
        CTemplateReadInfo info;
        ASSERT_TRUE(list.ReadTemplate(kResources + "mall/" + name, br, false, &info)) << name;
        EXPECT_TRUE(info.sawFileEnd) << name;
        EXPECT_GT(list.GetCount(), 30) << name;
        // Compares raw bytes, so line ends, encoding, quoting and row order must all survive
        // reading and formatting.
        EXPECT_EQ(list.FormatTemplate(), ReadBytes(kResources + "mall/" + name)) << name;
    }
}

TEST(DefaultTemplates, ElementNamesArePublishedTaxonomyNames)
{
    const std::set<std::string> k2 = TaxonomyNames();
    const std::set<std::string> k3 = TaxonomyNames("taxonomy-names-k3.tsv");
    // Without these bounds an unreadable table would show up as a failure for row after row
    // instead of one clear cause.
    ASSERT_GT(k2.size(), 1000u);
    ASSERT_GT(k3.size(), 1000u);
    for (const auto& [name, names] : {std::pair<const char*, const std::set<std::string>*>{"brk2.mal", &k2},
                                      {"rrk2.mal", &k2},
                                      {"brk3digital.mal", &k3},
                                      {"rrk3digital.mal", &k3}})
    {
        StateGuard guard;
        CBrRrTreeNodePtrList list;
        ASSERT_TRUE(list.ReadTemplate(kResources + "mall/" + name, name[0] == 'b', false));
        for (int i = 0; i < list.GetCount(); ++i)
        {
            const CBrRrMallNodeInfo& row = *list.Row(i);
            // End rows are skipped; rows of the other kinds need an element name.
            if (row.m_kind == kNodeEnd)
                continue;
            EXPECT_FALSE(row.m_elementName.empty()) << row.m_text;
            EXPECT_TRUE(names->count(row.m_elementName)) << name << ": " << row.m_elementName;
        }
    }
}

TEST(DefaultTemplates, RowsOtherPartsNameAreWhereTheyAreLookedFor)
{
    StateGuard guard;
    CBrRrState& s = BrRr();
    ASSERT_TRUE(s.balanceSheet.ReadTemplate(kResources + "mall/brk2.mal", true, false));
    ASSERT_TRUE(s.incomeStatement.ReadTemplate(kResources + "mall/rrk2.mal", false, false));
    // The public labels and the taxonomy's element names of the fixed ids.
    const std::tuple<int, const char*, const char*> fixed[] = {
        {113, "SUMMA EGET KAPITAL OCH SKULDER", "EgetKapitalSkulder"},
        {214, "Rörelseintäkter, lagerförändringar m.m.", "RorelsensIntakterLagerforandringarMmAbstract"},
        {224, "Rörelsekostnader", "RorelsekostnaderAbstract"},
        {232, "Finansiella poster", "FinansiellaPosterAbstract"},
        {236, "Bokslutsdispositioner", "BokslutsdispositionerAbstract"},
        {217, "Resultat från andelar i intresseföretag och gemensamt styrda företag",
         "ResultatAndelarIntresseforetagGemensamtStyrda"},
    };
    for (const auto& [id, text, element] : fixed)
    {
        // An id is looked up in the balance sheet first and then in the income statement, so the
        // table needs no column for the section. This works as long as an id names one row across
        // both lists.
        const CBrRrMallNodeInfo* row = s.balanceSheet.FindRowById(id);
        if (!row)
            row = s.incomeStatement.FindRowById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->m_text, text);
        EXPECT_EQ(row->m_elementName, element);
    }
    EXPECT_EQ(s.balanceSheet.FindAssetSideRow()->m_text, "TILLGÅNGAR");
    EXPECT_EQ(s.balanceSheet.FindAssetTotalRow()->m_text, "SUMMA TILLGÅNGAR");
    EXPECT_EQ(s.balanceSheet.FindEquityAndLiabilitiesTotalRow()->m_id, 113);
    // The rounding rows: one on each side of the balance sheet, the year's
    // result in the income statement.
    EXPECT_EQ(s.balanceSheet.FindRowById(s.brRoundCur)->m_text, "Kassa och bank");
    EXPECT_EQ(s.balanceSheet.FindRowById(s.brRoundCurOther)->m_text, "Upplupna kostnader och förutbetalda intäkter");
    EXPECT_EQ(s.incomeStatement.FindRowById(s.rrRoundCur)->m_text, "Övriga externa kostnader");
}

TEST(DefaultTemplates, StandardCombinedFilesReadBothSectionsAndWriteBackByteForByte)
{
    for (const auto& [name, regime] : kCombined)
    {
        StateGuard guard;
        // Regime and partnership are set before reading and writing, as the formatter is given
        // just the two lists and the file carries a regime line that has to come out the same.
        BrRr().regime = regime;
        // rfind with position 0 tests the start of the name; among these files it is true only for
        // "k2hbbr_rr_ori.mal".
        BrRr().partnership = std::string(name).rfind("k2hb", 0) == 0;
        CBrRrTreeNodePtrList br, rr;
        CTemplateReadInfo info;
        ASSERT_TRUE(br.ReadTemplate(kResources + "mall/" + name, true, true, &info)) << name;
        EXPECT_TRUE(info.sawFileEnd) << name;
        ASSERT_TRUE(rr.ReadTemplate(kResources + "mall/" + name, false, true, &info)) << name;
        EXPECT_TRUE(info.sawFileEnd) << name;
        EXPECT_GT(br.GetCount(), 60) << name;
        EXPECT_GT(rr.GetCount(), 30) << name;
        // Both lists are needed to rebuild the file, so this also shows that neither section lost
        // rows or took over rows of the other.
        EXPECT_EQ(FormatCombinedTemplateFile(br, rr), ReadBytes(kResources + "mall/" + name)) << name;
    }
}

TEST(DefaultTemplates, TheFullBalanceSheetHasTheRowsOfTheActThatK2Leaves)
{
    StateGuard guard;
    // Local lists let the two templates be compared side by side; the shared state has one balance
    // sheet list.
    CBrRrTreeNodePtrList k2, k3;
    ASSERT_TRUE(k2.ReadTemplate(kResources + "mall/brk2.mal", true, false));
    ASSERT_TRUE(k3.ReadTemplate(kResources + "mall/br.Mal", true, false));
    // Development expenses, the fair-value and development funds, deferred taxes.
    for (const char* element : {"BalanseradeUtgifterUtvecklingsarbetenLiknandeArbeten", "FondVerkligtVarde",
                                "FondUtvecklingsutgifter", "Kapitalandelsfond", "UppskjutenSkatteskuld"})
    {
        // Absence in the first and presence in the second are both checked, so a misspelt element
        // name cannot pass unnoticed.
        EXPECT_EQ(k2.FindRowByElementName(element), nullptr) << element;
        EXPECT_NE(k3.FindRowByElementName(element), nullptr) << element;
    }
    EXPECT_EQ(k3.FindRowByElementName("FondUtvecklingsutgifter")->m_intervals, "2089");
    EXPECT_EQ(k3.FindEquityAndLiabilitiesTotalRow()->m_id, 113);
}
