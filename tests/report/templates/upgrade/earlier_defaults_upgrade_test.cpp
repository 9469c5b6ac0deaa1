// An earlier closing's statement rows moved to the newest digital template
// and then carried into the templates of other rules: the defaults they are
// compared with take the same upgrade, so only the user's own rows carry.

#include "report/templates/upgrade/statement_rows_upgrade.h"

#include <gtest/gtest.h>

#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"

namespace
{
const std::string kShippedTemplates = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

// The shipped K2 templates of the retired digital version as an earlier
// closing left them: one heading worded by the user, then the rows brought
// up to the newest template as the report's upgrade brings them.
class EarlierDefaultsUpgrade : public testing::Test
{
protected:
    void SetUp() override
    {
        CBrRrState& s = BrRr();
        s.templateFolder = kShippedTemplates;
        s.closingKind = 2;
        s.defaultBrName = "brk2digital.mal";
        s.defaultRrName = "rrk2digital.mal";
        ASSERT_TRUE(s.balanceSheet.ReadTemplate(DefaultTemplatePath(true), true, false));
        ASSERT_TRUE(s.incomeStatement.ReadTemplate(DefaultTemplatePath(false), false, false));
        CBrRrMallNodeInfo* stock = s.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        stock->m_text = "Lager och pågående arbeten";
        UpgradeStatementTemplateRows(s.balanceSheet, true, true, 2);
        UpgradeStatementTemplateRows(s.incomeStatement, false, true, 2);
        ASSERT_EQ(s.incomeStatement.FindRowByElementName("OvrigaSkatter")->m_text, "Övriga skattekostnader")
            << "a row the upgrade rewrites";
        TakeEarlierTemplates(earlier);
        ASSERT_TRUE(k3[0].ReadTemplate(kShippedTemplates + "brk3digital21.mal", true, false));
        ASSERT_TRUE(k3[1].ReadTemplate(kShippedTemplates + "rrk3digital21.mal", false, false));
    }

    tpl_test::StateGuard guard;
    CEarlierTemplates earlier;
    CBrRrTreeNodePtrList k3[2];
};

TEST_F(EarlierDefaultsUpgrade, OnlyTheUsersOwnRowCarriesIntoTheOtherRules)
{
    // Compared with the defaults as read, the upgrade's wording would pass
    // for the user's.
    CBrRrTreeNodePtrList control;
    control.CopyFrom(k3[1]);
    ASSERT_GT(CarryOwnTemplateRows(control, earlier.rows[1], earlier.defaults[1]), 0);

    UpgradeEarlierTemplateDefaults(earlier, 2);
    EXPECT_EQ(CarryOwnTemplateRows(k3[0], earlier.rows[0], earlier.defaults[0]), 1);
    EXPECT_EQ(k3[0].FindRowByElementName("VarulagerMmAbstract")->m_text, "Lager och pågående arbeten");
    EXPECT_EQ(k3[0].FindRowByElementName("Overkursfond")->m_text, "Överkursfond") << "K3 wording kept";
    EXPECT_EQ(CarryOwnTemplateRows(k3[1], earlier.rows[1], earlier.defaults[1]), 0);
    EXPECT_EQ(k3[1].FindRowByElementName("OvrigaSkatter")->m_text, "Övriga skatter");
}
} // namespace
