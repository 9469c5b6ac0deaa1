// The statement by function against the year's result: costs booked by kind
// reach the functions only through a key that spreads all of them.
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "company/fordelnings_nyckel.h"
#include "report/values/funk_result_gap.h"
#include "report/values/values_state.h"
#include "tests/report/values/values_test_support.h"
#include "util/value/num_text.h"

namespace
{
class CWageKey : public IFunkAllocationKeys
{
public:
    CWageKey() { key.SetIntervall("7000..7699"); }
    bool UseAllocationKeys() const override { return on; }
    const CFordelningsNyckel* FindKeyForBase(int base) const override { return key.HasKonto(base) ? &key : nullptr; }
    bool on = true;
    CFordelningsNyckel key{"Personal", "", 1};
};

class FunkResultGap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetClosing().m_functionTemplateVersion = 0;
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // Sales 30 000, wages 20 000 (last year 48 000), rent 10 150.
        FillStore(m_store, {{3001, 3001, 0, "-30000.00", "-90000.00"},
                            {5010, 5010, 0, "10150.00", "21800.00"},
                            {7010, 7010, 0, "20000.00", "48000.00"},
                            {8999, 8999, 0, "150.00", "-20200.00"}});
    }
    void TearDown() override
    {
        SetFunkAllocationKeys(nullptr);
        GetClosing().m_functionTemplateVersion = -1;
        SetDecimalSign(U'?');
        SetThousandSep(U'?');
    }

    CFunctionStatementTable m_table;
    CRRFunkSettings m_settings{&m_table};
    CKontoHanterare m_store;
};
} // namespace

TEST_F(FunkResultGap, WagesWithoutAKeyReachNoFunction)
{
    const SFunkResultGap gap = FindFunkResultGap(&m_settings, &m_store);
    ASSERT_TRUE(gap.Differs());
    EXPECT_EQ(Plain(gap.statement[0]), "19850.00");
    EXPECT_EQ(Plain(gap.books[0]), "-150.00");
    EXPECT_EQ(Plain(gap.books[1]), "20200.00");
    ASSERT_EQ(gap.accounts.size(), 1u);
    EXPECT_EQ(gap.accounts[0].number, 7010);
    EXPECT_EQ(FunkUnreachedAccountLines(gap), "7010: -20 000 kr (föregående år -48 000 kr)");
    const std::string text = FunkResultGapText(gap);
    EXPECT_EQ(text.rfind("Den funktionsindelade resultaträkningen slutar inte på årets resultat: den ger 19 850 kr "
                         "(föregående år 68 200 kr), bokföringen -150 kr (föregående år 20 200 kr).",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("fördelningsnycklar"), std::string::npos);
    EXPECT_FALSE(ReportPrintMode()) << "the print sign is the gap's own";
}

// A key that spreads all of this year's wages leaves only last year's,
// which keys never spread; a key that spreads half leaves the other half.
TEST_F(FunkResultGap, AKeyReachesOnlyWhatItSpreads)
{
    CWageKey keys;
    SetFunkAllocationKeys(&keys);
    keys.key.Procent(1) = CNum2(50);
    keys.key.Procent(2) = CNum2(50);
    SFunkResultGap gap = FindFunkResultGap(&m_settings, &m_store);
    EXPECT_FALSE(gap.differs[0]);
    EXPECT_TRUE(gap.differs[1]);
    EXPECT_EQ(FunkUnreachedAccountLines(gap), "7010: 0 kr (föregående år -48 000 kr)");
    // Last year's wages spread by hand on the administration row.
    m_settings.PreviousAllocation(4) = CNum2(48000);
    gap = FindFunkResultGap(&m_settings, &m_store);
    EXPECT_FALSE(gap.Differs()) << FunkResultGapText(gap);
    EXPECT_EQ(FunkResultGapText(gap), "");

    keys.key.Procent(2) = CNum2(0);
    gap = FindFunkResultGap(&m_settings, &m_store);
    EXPECT_TRUE(gap.differs[0]);
    EXPECT_EQ(FunkUnreachedAccountLines(gap), "7010: -10 000 kr (föregående år 0 kr)");
}
