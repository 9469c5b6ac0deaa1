// The closing check as one service on the test company's closing, opened by
// the running program: what the real check finds decides between the
// information box and the check dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "app/program_wiring.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/check/view/modal_check_dialog.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
using checktest::Press;
using checktest::WhenTheCheckIsShown;

// The test company's balances leave the year's result outside equity: the
// real check reports this finding of the balance sheet.
const std::string kUnbalanced = "Balansräkningen innevarande år balanserar inte";


// The list's row whose text holds `text` in any column; -1 when none.
int RowWith(const wxListCtrl& list, const std::string& text)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 0; column < list.GetColumnCount(); ++column)
            if (list.GetItemText(row, column).utf8_string().find(text) != std::string::npos)
                return row;
    return -1;
}

// What the dialog showed: its section headings and whether the list held
// the unbalanced balance sheet, in the check list and among the rows.
struct SShown
{
    bool shown = false;
    std::vector<std::string> headings;
    int findings = 0;
    bool unbalancedFound = false;
    int unbalancedRow = -1;
    // What the dialog window's title bar said.
    std::string title;
};

SShown Look(CCheckDeklDlg& dialog)
{
    SShown seen;
    seen.shown = true;
    CCheckList& list = dialog.GetCheckList();
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const CCheck* item = list.GetAt(i);
        if (item->IsHeader())
            seen.headings.push_back(item->GetReferens());
        else
            ++seen.findings;
        for (const CCheck* link = item; link; link = link->GetNext())
            if (dynamic_cast<const CBrBalansCheck*>(link) &&
                link->GetReferens().find(kUnbalanced) != std::string::npos)
                seen.unbalancedFound = true;
    }
    seen.unbalancedRow = RowWith(*dialog.GetListCtrl(), kUnbalanced);
    if (const wxWindow* window = wxGetTopLevelParent(&dialog))
        seen.title = window->GetLabel().utf8_string();
    return seen;
}

class RunClosingCheckOnTheTestCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        // The program's own start wiring (work areas, sections, services).
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        ASSERT_NE(m_frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen()) << (m_presenter.boxes.empty() ? "" : m_presenter.boxes[0].text);
        m_presenter.boxes.clear();
    }
    void TearDown() override
    {
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        fs::current_path(m_savedFolder);
    }

    // Runs the check; the dialog, when it comes, is looked at and left by `button`.
    int Run(bool digitalFilingOnly, int button, SShown& seen)
    {
        WhenTheCheckIsShown([&seen, button](CCheckDeklDlg* dialog) {
            if (!dialog)
                return;
            seen = Look(*dialog);
            if (seen.unbalancedRow >= 0)
                dialog->SelectRow(seen.unbalancedRow);
            Press(*dialog, button);
        });
        const int answer = RunClosingCheck(GetClosing(), m_frame, digitalFilingOnly);
        windowtest::ProcessEvents();
        return answer;
    }

    // The year's result not booked: the balance sheet does not balance.
    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Unbooked};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

// The whole check finds the unbalanced balance sheet: the dialog lists it
// among the sections and answers how it was left; going on to it shows the
// balance sheet's template page in the frame.
TEST_F(RunClosingCheckOnTheTestCompany, TheRealFindingsAreShownAndTheWayOutIsAnswered)
{
    struct SCase
    {
        const char* name;
        int button;
        int answer;
    };
    const SCase cases[] = {
        {"OK", CCheckDeklDlg::kIdOk, wxID_OK},
        {"Avbryt", CCheckDeklDlg::kIdCancel, 1842},
        {"Gå till", CCheckDeklDlg::kIdGoTo, 7905},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_frame->ShowPage(11001));
        windowtest::ProcessEvents();
        m_presenter.boxes.clear();
        SShown seen;
        EXPECT_EQ(Run(false, c.button, seen), c.answer);
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.unbalancedFound);
        EXPECT_GE(seen.unbalancedRow, 0);
        EXPECT_GT(seen.headings.size(), 1u) << "the other sections ran too";
        EXPECT_EQ(seen.title, "Tamrellskontroll") << "the window has its title";
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes[0].text;
        EXPECT_EQ(m_frame->GetCurrentPageId(), c.button == CCheckDeklDlg::kIdGoTo ? 11004 : 11001);
    }
}

// The digital-filing section alone: without digital filing chosen it adds
// nothing, so the unbalanced balance sheet of the other sections does not
// count and only the information box is shown; with digital filing chosen
// the dialog holds that section alone.
TEST_F(RunClosingCheckOnTheTestCompany, TheDigitalFilingSectionAloneLeavesTheOtherFindingsOut)
{
    ASSERT_FALSE(GetClosing().IsDigitalFilingChosen()) << "the test company files on paper";
    SShown seen;
    EXPECT_EQ(Run(true, CCheckDeklDlg::kIdOk, seen), 1);
    EXPECT_FALSE(seen.shown);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, LoadResString(check_text::kNothingFound));
    EXPECT_EQ(m_presenter.boxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(m_presenter.boxes[0].iconKind, kIconInformation);

    GetClosing().m_kFrameworkReport = true;
    m_presenter.boxes.clear();
    seen = SShown();
    EXPECT_EQ(Run(true, CCheckDeklDlg::kIdOk, seen), wxID_OK);
    ASSERT_TRUE(seen.shown) << "the digital-filing section finds what the test company lacks for it";
    EXPECT_EQ(seen.headings, std::vector<std::string>{LoadResString(check_text::kSectionDigitalFiling)});
    EXPECT_GT(seen.findings, 0);
    EXPECT_FALSE(seen.unbalancedFound);
    EXPECT_TRUE(m_presenter.boxes.empty());
}
