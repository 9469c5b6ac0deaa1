// A new-closing guide whose program was killed leaves its temporary folder
// "~tmp #<n>" in the company folder, a copy of the earlier closing in it. The
// user then meets the company's closings in the open dialog, in the guide's
// "based on an earlier closing" list and in the delete dialog: the
// temporary folder is in none of them, and the guide makes its new closing
// in the next free temporary folder beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app/delete_dlg.h"
#include "app/guide/new_closing_guide.h"
#include "app/guide/start_guide_pages.h"
#include "closing/bokf_data.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"

namespace
{
namespace fs = std::filesystem;

constexpr int kCmdOpenClosing = 33061;
constexpr int kCmdNewClosing = 33062;
constexpr char kLeftover[] = "~tmp #1";

std::vector<std::string> Lines(const wxListBox& list)
{
    std::vector<std::string> lines;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetString(i).utf8_string());
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += "[" + line + "] ";
    return all;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class RoadGuideLeftoverTest : public CTestCompanySession
{
protected:
    RoadGuideLeftoverTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The open dialog's list of closings, the dialog then cancelled;
    // `opened` counts the dialogs met.
    void ReadOpenDialogs(std::vector<std::string>& lines, int& opened)
    {
        SetSieDialogRunner([&lines, &opened](wxDialog& dialog) {
            dialog.SetReturnCode(wxID_CANCEL);
            if (auto* open = windowtest::PageIn<COpenDlg>(dialog))
            {
                dialog.Show();
                windowtest::ProcessEvents();
                ++opened;
                lines = Lines(*open->GetList());
            }
            return dialog.GetReturnCode();
        });
    }
};

} // namespace

TEST_F(RoadGuideLeftoverTest, AKilledGuidesTemporaryFolderIsNoClosingInTheLists)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    std::string closingFolder = GetClosing().Environment().closingFolder;
    while (!closingFolder.empty() && closingFolder.back() == '/')
        closingFolder.pop_back();
    const fs::path company = fs::path(closingFolder).parent_path();
    const std::string closingName = fs::path(closingFolder).filename().string();

    // What the killed guide left: the earlier closing copied into its
    // temporary folder, lock file and all.
    const fs::path leftover = company / kLeftover;
    fs::copy(closingFolder, leftover, fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(leftover / "bin" / "BlkData.bin"));

    // Arkiv › Öppna tamrell.
    std::vector<std::string> openLines;
    int opened = 0;
    ReadOpenDialogs(openLines, opened);
    ChooseFromMenu(*frame, kCmdOpenClosing);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Holds(openLines, closingName)) << Joined(openLines);
    EXPECT_FALSE(Holds(openLines, kLeftover)) << "the open dialog lists " << Joined(openLines);

    // Arkiv › Nytt tamrell: the earlier closings of the source page; the
    // guide cancelled there, after which the open dialog comes again.
    std::vector<std::string> sourceLines;
    std::string tempFolder;
    SetGuidePageRunner([&](wxWindow* parent, CStartGuidePage* page, const std::function<void(CStartGuidePage&)>& read) {
        wxDialog host(parent, wxID_ANY, "Nytt tamrell", wxDefaultPosition, wxSize(760, 620));
        EXPECT_TRUE(page->Create(&host));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        host.SetSizer(sizer);
        host.Layout();
        host.Show();
        windowtest::ProcessEvents();
        if (page->GetTemplateId() == 120)
        {
            if (auto* list = dynamic_cast<wxListBox*>(page->FindWindow(1965)))
                sourceLines = Lines(*list);
            tempFolder = GetClosing().Environment().closingFolder;
        }
        read(*page);
        host.SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
        return static_cast<int>(wxID_CANCEL);
    });
    openLines.clear();
    m_presenter.answers = {1}; // "Vill du avbryta skapandet av Tamrellet?" "&Ja"
    ChooseFromMenu(*frame, kCmdNewClosing);
    SetGuidePageRunner({});
    EXPECT_TRUE(std::any_of(m_presenter.boxes.begin(), m_presenter.boxes.end(), [](const CMessageBoxRequest& box) {
        return box.text == "Vill du avbryta skapandet av Tamrellet?";
    })) << "the guide was not cancelled by its question";
    EXPECT_TRUE(Holds(sourceLines, closingName)) << Joined(sourceLines);
    EXPECT_FALSE(Holds(sourceLines, kLeftover)) << "the guide offers " << Joined(sourceLines);
    EXPECT_EQ(tempFolder, (company / "~tmp #2").string() + "/") << "the guide works beside the leftover";
    EXPECT_EQ(opened, 2) << "the cancelled guide opens the open dialog";
    EXPECT_FALSE(Holds(openLines, kLeftover)) << "the open dialog lists " << Joined(openLines);
    EXPECT_FALSE(fs::exists(company / "~tmp #2")) << "the cancelled guide removes its own folder";
    SetSieDialogRunner({});

    // Arkiv › Ta bort › Ta bort tamrell.
    std::vector<std::string> deleteLines;
    bool deleteShown = false;
    WhenShown<CDeleteDlg>([&](CDeleteDlg& dialog) {
        deleteShown = true;
        for (const deletion::SEntry& entry : dialog.GetEntries())
            deleteLines.push_back(entry.shown);
        dialog.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, CMainFrame::kCmdDeleteClosing);
    if (deleteShown)
        EXPECT_FALSE(Holds(deleteLines, kLeftover)) << "the delete dialog lists " << Joined(deleteLines);
    else
        ADD_FAILURE() << "Ta bort tamrell showed no dialog";
    // The folder is left as it lies: another program's guide may be at work in it.
    EXPECT_TRUE(fs::exists(leftover / "bin" / "BlkData.bin"));
}
