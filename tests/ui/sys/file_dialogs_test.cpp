#include "ui/sys/file_dialogs.h"
#include "util/file/message_box.h"


#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
TEST(FileDialogs, SaveDialogStartsWithTheRightNameFolderAndType)
{
    const fs::path folder = fs::temp_directory_path() / ("file_dialogs_test_" + std::to_string(getpid())) / "ut";
    fs::remove_all(folder.parent_path());
    CPFileDialog dialog(false, "*.pdf", "a:b.pdf", "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*||", nullptr,
                        folder.string());
    EXPECT_TRUE(fs::is_directory(folder)); // created before the dialog opens
    wxFileDialog* window = dialog.GetWindow();
    EXPECT_EQ(window->GetFilename(), "a_b.pdf");
    EXPECT_EQ(window->GetFilterIndex(), 0);
    EXPECT_EQ(window->GetWildcard(), "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*");
    EXPECT_TRUE(window->HasFlag(wxFD_OVERWRITE_PROMPT));
    fs::remove_all(folder.parent_path());
}

// A chooser without a folder of its own opens in the documents folder,
// never where the program was started.
TEST(FileDialogs, WithoutAFolderTheChooserOpensInTheDocumentsFolder)
{
    CPFileDialog dialog(false, "*.pdf", "Utskrift.pdf", "PDF-filer (*.pdf)|*.pdf||", nullptr, std::string());
    const wxString folder = dialog.GetWindow()->GetDirectory();
    EXPECT_EQ(folder, wxStandardPaths::Get().GetDocumentsDir());
    EXPECT_NE(folder, wxGetCwd());
}

// The folder choosers the program asks through open the desktop's folder
// dialog with the caller's title, "Välj mapp" without one; a cancelled
// choice chooses nothing.
class CFolderDialogWatch : public wxModalDialogHook
{
public:
    CFolderDialogWatch() { Register(); }
    ~CFolderDialogWatch() override { Unregister(); }
    std::vector<std::string> titles;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* folders = dynamic_cast<wxDirDialog*>(dialog);
        if (!folders)
            return wxID_NONE;
        titles.push_back(folders->GetMessage().utf8_string());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

TEST(FileDialogs, TheFolderChooserShowsTheFolderDialogWithItsTitle)
{
    const fs::path folder = fs::temp_directory_path() / ("folder_dialog_test_" + std::to_string(getpid()));
    fs::create_directories(folder);
    CFolderDialogWatch watch;
    CWindowFileDialogPresenter presenter;
    std::string chosen = "orörd";
    EXPECT_FALSE(presenter.ChooseFolder(folder.string(), "Välj SIE-fil", chosen));
    EXPECT_FALSE(presenter.ChooseFolder(folder.string(), "", chosen));
    EXPECT_EQ(chosen, "orörd");
    EXPECT_EQ(watch.titles, (std::vector<std::string>{"Välj SIE-fil", "Välj mapp"}));

    CFolderDialog browser(folder.string(), "Välj katalog", nullptr);
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    EXPECT_EQ(browser.GetSelectedFolder(), folder.string()) << "a cancelled browser keeps the initial folder";
    fs::remove_all(folder);
}
}
