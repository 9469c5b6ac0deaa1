#include "ui/sys/file_dialogs.h"


#include <gtest/gtest.h>
#include <wx/filedlg.h>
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
}
