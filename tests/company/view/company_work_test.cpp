#include "company/view/company_work.h"

#include <gtest/gtest.h>

#include "app/frame/work_registry.h"
#include "company/view/company_work_commands.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "tests/company/view/company_view_fixture.h"

class CompanyWorkTest : public CCompanyViewTest
{
protected:
    void SetUp() override
    {
        CCompanyViewTest::SetUp();
        CWorkRegistry::Get().Clear();
        RegisterCompanyWork();
    }
    void TearDown() override
    {
        CWorkRegistry::Get().Clear();
        CCompanyViewTest::TearDown();
    }
};

TEST_F(CompanyWorkTest, PagesAndTheKeyCommandAreRegistered)
{
    const CWorkRegistry& registry = CWorkRegistry::Get();
    const PageDialogFactory* basic = registry.FindPage(11002);
    const PageDialogFactory* annual = registry.FindPage(11003);
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(annual, nullptr);
    EXPECT_NE(registry.FindCommand(kCmdAllocationKeys), nullptr);

    // Without a closing the pages say so and give nothing.
    EXPECT_EQ((*basic)(SWorkContext{nullptr, frame}), nullptr);
    EXPECT_TRUE(presenter.Saw("Inget tamrell är öppet."));

    std::unique_ptr<CBaseDialog2> page((*basic)(SWorkContext{&closing, frame}));
    EXPECT_NE(dynamic_cast<CForetagsUppgDlg*>(page.get()), nullptr);
    std::unique_ptr<CBaseDialog2> arPage((*annual)(SWorkContext{&closing, frame}));
    EXPECT_NE(dynamic_cast<CForetagsUppgARDlg*>(arPage.get()), nullptr);
}
