/*
 * Tests the delete dialog in its two modes: the closings of one company, and the companies of a
 * data folder. Each test builds a company on disk, shows the dialog in a container and reads its
 * list, label and button. The deleting test also installs a scripted presenter that answers in the
 * user's place, so no message box waits for a click.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "app/delete_dlg.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

TEST(DeleteDlg, DeletingAClosingEmptiesTheListAndKeepsTheDialogOpen)
{
    CTestCompanyFolder company(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(company.Written());
    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first.
    CScopedMessagePresenter scoped(&presenter);
    // The closing slash matters: the closing's folder name is appended straight to this path
    // below.
    const std::string companyFolder = company.DataFolder() + "/556677-8899/";

    auto* page = new CDeleteDlg(companyFolder, std::string());
    auto* container = windowtest::ShowInContainer(page);
    CDeleteDlg& dialog = *page;
    windowtest::ProcessEvents();
    // No company name given: the company file names it.
    EXPECT_EQ(dialog.FindWindow(CDeleteDlg::kIdLabel)->GetLabel().utf8_string(), "&Tamrell tillhörande Testab");
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 1);
    EXPECT_EQ(dialog.GetList()->GetItemText(0).utf8_string(), "Bokslut 2025");
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());

    dialog.GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    windowtest::ProcessEvents();
    // The button follows the selection: off with no row chosen, on with row 0 chosen, off again
    // once the list is empty.
    EXPECT_TRUE(dialog.GetDeleteButton()->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "delete_dialog").empty());

    // Must be set before DeleteSelected, which runs to its end within the call.
    presenter.answers = {1, 1};
    dialog.DeleteSelected();
    // The folder must be gone from disk, not just the row from the list.
    EXPECT_FALSE(fs::exists(companyFolder + "Bokslut 2025"));
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(container->IsShown());
    container->Destroy();
    windowtest::ProcessEvents();
}

TEST(DeleteDlg, CompaniesModeShowsNameAndOrganisationNumber)
{
    CTestCompanyFolder company(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(company.Written());
    auto* page = new CDeleteDlg(company.DataFolder(), "Testab", false);
    auto* container = windowtest::ShowInContainer(page);
    CDeleteDlg& dialog = *page;
    EXPECT_EQ(dialog.FindWindow(CDeleteDlg::kIdLabel)->GetLabel().utf8_string(), "&Företag:");
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 1);
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 0).utf8_string(), "Testab");
    // The second column shows the same number that names the company's folder.
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 1).utf8_string(), "556677-8899");
    container->Destroy();
    windowtest::ProcessEvents();
}
