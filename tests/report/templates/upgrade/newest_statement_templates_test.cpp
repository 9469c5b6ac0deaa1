// The newest digital statement templates the program ships hold the current
// rows: bringing them up to the newest version, as the program brings an
// older closing's rows, changes no row.

#include "report/templates/upgrade/statement_rows_upgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/report/templates/template_test_support.h"

namespace
{
const std::string kShippedTemplates = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

// A row as the template file holds it: its text with a line break (and the
// space beside it) as one space.
struct SRowFacts
{
    int id;
    std::string text, element, intervals;
    bool operator==(const SRowFacts&) const = default;
};

std::string Spaced(std::string text)
{
    std::string out;
    for (char c : text)
    {
        const char shown = c == '\r' || c == '\n' ? ' ' : c;
        if (shown != ' ' || out.empty() || out.back() != ' ')
            out += shown;
    }
    return out;
}

std::vector<SRowFacts> Facts(const CBrRrTreeNodePtrList& rows)
{
    std::vector<SRowFacts> facts;
    for (int i = 0; i < rows.GetCount(); ++i)
        if (const CBrRrMallNodeInfo* row = rows.Row(i); row && row->m_kind != kNodeEnd)
            facts.push_back({row->m_id, Spaced(row->m_text), row->m_elementName, row->m_intervals});
    return facts;
}
} // namespace

TEST(NewestStatementTemplates, HoldTheCurrentRows)
{
    struct SCase
    {
        const char* file;
        bool balanceSheet;
        int regime;
    };
    for (const SCase& c : {SCase{"brk2digital21.mal", true, 2}, SCase{"rrk2digital21.mal", false, 2},
                           SCase{"brk3digital21.mal", true, 3}, SCase{"rrk3digital21.mal", false, 3}})
    {
        SCOPED_TRACE(c.file);
        tpl_test::StateGuard guard;
        CBrRrTreeNodePtrList rows;
        ASSERT_TRUE(rows.ReadTemplate(kShippedTemplates + c.file, c.balanceSheet, false));
        const std::vector<SRowFacts> shipped = Facts(rows);
        ASSERT_GT(shipped.size(), 10u);
        UpgradeStatementTemplateRows(rows, c.balanceSheet, true, c.regime);
        const std::vector<SRowFacts> upgraded = Facts(rows);
        ASSERT_EQ(upgraded.size(), shipped.size()) << "no row is added";
        for (size_t i = 0; i < shipped.size(); ++i)
            EXPECT_EQ(upgraded[i], shipped[i]) << "row " << shipped[i].id << " " << shipped[i].element;
    }
}
