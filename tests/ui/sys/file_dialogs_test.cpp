#include "ui/sys/file_dialogs.h"
#include "tests/support/file_chooser_rows.h"
#include "util/file/message_box.h"


#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

#include <filesystem>
#include <fstream>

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

// What a file chooser lists under its first filter in a folder of files
// written by other programs, whatever the case of their names: the
// program's own choosers (through the window presenter) and a chooser a
// window makes itself alike.
TEST(FileDialogs, FiltersListTheirFilesWhateverTheCaseOfTheNames)
{
    const fs::path folder = fs::temp_directory_path() / ("case_blind_filter_test_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"Annan.se", "Test4.SE", "Blandad.Se", "Order.si", "ORDER2.SI", "Rapport.PDF",
                             "utskrift.pdf", "Test.sie"})
        std::ofstream(folder / name) << "#FLAGGA 0\r\n";
    InstallWindowFileDialogPresenter();
    const struct
    {
        const char* filter;
        const char* awaited; // a name listed either way
        std::vector<std::string> listed;
        bool direct;         // made by the window itself
    } cases[] = {
        {"SIE-filer (*.se)|*.se|Alla filer (*.*)|*.*||", "Annan.se", {"Annan.se", "Blandad.Se", "Test4.SE"}, false},
        {"SIE-filer (*.si)|*.si|Alla filer (*.*)|*.*||", "Order.si", {"ORDER2.SI", "Order.si"}, false},
        {"PDF-filer (*.pdf)|*.pdf", "utskrift.pdf", {"Rapport.PDF", "utskrift.pdf"}, true},
        {"Alla filer (*.*)|*.*||", "Annan.se",
         {"Annan.se", "Blandad.Se", "ORDER2.SI", "Order.si", "Rapport.PDF", "Test.sie", "Test4.SE", "utskrift.pdf"},
         false},
    };
    for (const auto& c : cases)
    {
        CFileChooserReader reader(c.awaited);
        if (c.direct)
        {
            wxFileDialog dialog(nullptr, "Öppna", folder.string(), wxEmptyString, ToWxWildcard(c.filter),
                                wxFD_OPEN | wxFD_FILE_MUST_EXIST);
            EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
            EXPECT_EQ(dialog.GetWildcard(), ToWxWildcard(c.filter)) << "the filter the window gave stays";
        }
        else
        {
            CFileDialogRequest request;
            request.caption = "Öppna";
            request.filter = c.filter;
            request.initialFolder = folder.string();
            EXPECT_FALSE(GetFileDialogPresenter()->ChooseFile(request));
        }
        ASSERT_TRUE(reader.SawChooser()) << c.filter;
        EXPECT_EQ(reader.Filter(), SplitFilter(c.filter).front().first);
        EXPECT_EQ(reader.Names(), c.listed) << c.filter;
    }
    SetFileDialogPresenter(nullptr);
    fs::remove_all(folder);
}
}
