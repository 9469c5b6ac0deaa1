// The template pages of the running program on the test company ("Testab",
// K2): "Exportera mall…" proposes a file name with the company, and the
// setting "CheckDuplicateIDs" of the settings file has the closing's open
// tell which row ids of its templates occur more than once.
#include <gtest/gtest.h>

#include <wx/button.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/templates/view/brrr_val_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/button_press.h"
#include "tests/support/window_test.h"
#include "util/file/file_dialog.h"
#include "util/file/path.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kBalanceSheetPage = 11005;

// Answers every file chooser with `answer` and keeps what it was asked.
class CRecordingFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        asked.push_back(request);
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::string answer;
    std::vector<CFileDialogRequest> asked;
};

class TemplatePageRoadTest : public CTestCompanySession
{
protected:
    TemplatePageRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    CBrRrMallDlg* ShowBalanceSheetPage(CMainFrame& frame)
    {
        if (!frame.ShowPage(kBalanceSheetPage))
            return nullptr;
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<CBrRrMallDlg*>(view->GetDialog()) : nullptr;
    }
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
} // namespace

// "Exportera", "Fortsätt...", "Balansräkningsmall" ticked and OK: the save
// dialog proposes "K2BR_mall_Testab.mal" in the common files, and the file
// chosen there holds the balance sheet.
TEST_F(TemplatePageRoadTest, ExportProposesAFileNameWithTheCompany)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CRecordingFiles files;
    files.answer = (m_company.Root() / "exporterad.mal").string();
    SetFileDialogPresenter(&files);
    CBrRrMallDlg* page = ShowBalanceSheetPage(*frame);
    ASSERT_NE(page, nullptr);

    bool chosen = false;
    WhenShown<CBrRrValDlg>([&](CBrRrValDlg& dialog) {
        windowtest::ClickCheckBox(dialog, CBrRrValDlg::kBalanceSheetId);
        windowtest::PressButton(dialog, wxID_OK);
        chosen = true;
    });
    m_presenter.boxes.clear();
    m_presenter.answers = {1}; // "Fortsätt..."
    // "Exportera mall..." clicked.
    wxButton* exportButton = page->GetButton(CBrRrMallDlg::kExportId);
    ASSERT_NE(exportButton, nullptr);
    EXPECT_EQ(exportButton->GetLabel().utf8_string(), "Exportera mall...");
    wxCommandEvent click(wxEVT_BUTTON, exportButton->GetId());
    click.SetEventObject(exportButton);
    exportButton->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(files.asked.size(), 1u);
    const CFileDialogRequest& asked = files.asked[0];
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.fileName, "K2BR_mall_Testab.mal");
    EXPECT_EQ(asked.caption, "Export av Balans-/Resultaträkningsmall");
    EXPECT_EQ(WithTrailingSlash(asked.initialFolder), WithTrailingSlash(CAppSettings::Get().GetCommonFilesFolder()));
    const std::string written = ReadBytes(files.answer);
    EXPECT_NE(written.find("#BR"), std::string::npos) << written.substr(0, 200);
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_EQ(m_presenter.boxes.back().text, "Export av datafil klar.");
    SetFileDialogPresenter(&m_files);
    frame->Destroy();
    windowtest::ProcessEvents();
}

// With "CheckDuplicateIDs=1" in the program's section of the settings file,
// opening a closing whose balance sheet has the row id 100 three times
// tells the user; the ids stay as they are.
TEST_F(TemplatePageRoadTest, TheDuplicateIdSettingTellsOfRowIdsUsedTwice)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path br = fs::path(m_company.ClosingFolder()) / "bin" / "Br.bin";
    std::string bytes = ReadBytes(br);
    for (const char* id : {"#ID 101\r\n", "#ID 103\r\n"})
    {
        const size_t at = bytes.find(id);
        ASSERT_NE(at, std::string::npos) << id;
        bytes.replace(at, std::string(id).size(), "#ID 100\r\n");
    }
    WriteBytes(br, bytes);
    // As an older closing, without the list of its files.
    fs::remove(fs::path(m_company.ClosingFolder()) / "Filset.txt");
    fs::remove(fs::path(m_company.ClosingFolder()) / "bin" / "Filset.txt");
    ASSERT_TRUE(m_settings->WriteSettingInt("CheckDuplicateIDs", 1));

    m_presenter.boxes.clear();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    std::string boxes;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        boxes += box.text + "\n";
    ASSERT_TRUE(GetClosing().IsOpen()) << boxes;
    std::vector<std::string> told;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        if (box.text.find("Följande id är inte unika") != std::string::npos)
            told.push_back(box.text);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Kontrollera ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("Br.bin.\r\n\r\nFöljande id är inte unika: 100, 100"), std::string::npos) << told[0];
    frame->Destroy();
    windowtest::ProcessEvents();
}
