/*
 * Checks which companies the backup dialog lists, which it preselects and which keys it hands back
 * on OK. The fixture writes three company folders and marks 222 as last opened, and the tests
 * build the dialog on that data folder. One test shows it in a container and reads its controls;
 * the other runs it modally and drives it with hand-made events.
 */
#include "app/backup/backup_dlg.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listbox.h>

#include "app/backup/backup_paths.h"
#include "closing/company_file.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace {

class BackupDlgTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        for (const auto& [key, name] : {std::pair{"111", "Örn AB"}, {"222", "Alfa AB"}, {"333", "Bygg & Bo HB"}}) {
            // The folder name is the company's key; the company file written into it carries the
            // name that the list shows.
            std::filesystem::create_directories(Path(std::string("data/") + key));
            ASSERT_TRUE(WriteCompanyFile(Path(std::string("data/") + key), name, 1));
        }
        SetLastOpenedCompanyAndClosing("222", "2025");
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the remembered paths first, then the base fixture.
        ResetLastPaths();
        CTempFolderTest::TearDown();
    }
};

TEST_F(BackupDlgTest, OpensWithTheCurrentCompanySelected)
{
    auto* dialog = new CBackupDlg(Path("data/"), Path("data/"));
    auto* container = windowtest::ShowInContainer(dialog);
    windowtest::ProcessEvents();

    wxListBox* list = dialog->List();
    ASSERT_EQ(list->GetCount(), 3u);
    // Rows are ordered by name, not by key: 222 comes first although 111 is the lowest key.
    EXPECT_EQ(list->GetString(0).utf8_string(), "Alfa AB");
    wxArrayInt selected;
    EXPECT_EQ(list->GetSelections(selected), 1);
    EXPECT_EQ(selected[0], 0);
    EXPECT_TRUE(dialog->OkButton()->IsEnabled());
    EXPECT_FALSE(dialog->FindWindow(CBackupDlg::kIdCurrent)->IsShown());

    dialog->SelectNone();
    EXPECT_FALSE(dialog->OkButton()->IsEnabled());
    dialog->SelectAll();
    EXPECT_TRUE(dialog->OkButton()->IsEnabled());
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "backup_company_dialog").empty());
    container->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(BackupDlgTest, OkAnswersTheSelectedKeysInListOrder)
{
    std::string keys;
    // The user picks "Bygg & Bo HB" and "Örn AB" (not the current company)
    // and presses OK; the list reports each click.
    auto* page = new CBackupDlg(Path("data/"), Path("data/"), &keys);
    CBackupDlg& dialog = *page;
    const int code = CBaseDialog::RunModal(nullptr, [&]() -> CBaseDialog* {
        // Queued rather than run here, so the clicks happen once the modal loop handles events.
        dialog.CallAfter([&dialog] {
        wxListBox* list = dialog.List();
        list->Deselect(0);
        for (int row : {1, 2}) {
            list->SetSelection(row);
            // SetSelection sends no event in wxWidgets, so the selection has to be reported by
            // hand.
            wxCommandEvent changed(wxEVT_LISTBOX, list->GetId());
            changed.SetEventObject(list);
            changed.SetInt(row);
            list->GetEventHandler()->ProcessEvent(changed);
        }
        wxCommandEvent click(wxEVT_BUTTON, CBackupDlg::kIdOk);
        click.SetEventObject(dialog.OkButton());
        dialog.OkButton()->GetEventHandler()->ProcessEvent(click);
        });
        return page;
    });
    EXPECT_EQ(code, wxID_OK);
    // Row 0 (222) was deselected; rows 1 and 2 give 333 and 111, joined by a tab.
    EXPECT_EQ(keys, "333\t111");
}

} // namespace
