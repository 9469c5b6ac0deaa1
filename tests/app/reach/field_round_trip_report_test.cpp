// The field round trip over the dialogs of the report pages: the template
// pages' row dialog ("Skapa..." and "Ändra uppgifter..."), the abridged
// statement's and the rounding difference's dialogs, and the annual
// report's document dialog ("Ny not/dokument" and "Ändra"), each opened as
// the user opens it (the Kommando menu, the page's buttons, the header
// buttons). Every text field is typed into by keys one character at a time,
// every check box and radio button clicked and every list moved; the dialog
// is left by its OK and opened again (a dialog that creates a thing: by
// "Ändra uppgifter..." on the thing it created), and again after the
// program is saved, closed and started anew. Every value is there.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/guide/mall_dialog_view.h"
#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/templates/view/brrr_skapa_rad.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/tree_line_click.h"
#include "tests/support/window_test.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdCreate = 40800; // "Skapa..." of the Kommando menu
constexpr int kCmdChange = 40801; // "Ändra uppgifter..."
constexpr int kPageCompany = 11002;        // "Grunduppgifter"
constexpr int kAbridgedIncomeRadio = 8028; // its "Förkortad resultaträkning"
constexpr int kPageCompanyReport = 11003;  // "Grunduppgifter årsredovisning"
constexpr int kEnglishReportCheck = 9610;  // its English report

// How the walked dialog is reached from its page.
enum class EOpen
{
    Menu,         // a command of the Kommando menu
    PageButton,   // a button of the page, clicked by the mouse
    HeaderButton, // a header button of the template view, clicked by the mouse
    CtrlKey,      // the command's key with Ctrl (`command` the key)
};

// What the dialog works on, so that it is found again after a restart.
enum class EThing
{
    None,         // a dialog of settings
    TemplateRow,  // a row of the shown template, by its text
    ReportHeading // a document of the annual report, by its heading
};

struct SReportCase
{
    const char* name;
    int page;
    EOpen open;
    int command;
    // The choice of the dialog before the walked one (the new document's
    // kind), 0 for none.
    int firstChoice;
    // How the walked dialog is opened again: the same way, or by "Ändra
    // uppgifter..." on what it created.
    bool creates;
    EThing thing;
    // The radio button of "Grunduppgifter" the user clicks first (the
    // income statement's form), 0 for none.
    int formRadio = 0;
    // The thing chosen on the page before the dialog opens (its text),
    // null for the first document or a creation.
    const char* thingText = nullptr;
    // A button of the opened dialog that opens the walked one, 0 for none:
    // the dialog it is on is then left by its Avbryt.
    int innerButton = 0;
    // The name the tables of rules know the dialog by, when another case
    // opens the same dialog another way; null: the case's name.
    const char* rulesName = nullptr;
    // The dialog the inner button is on is left by its OK (what the inner
    // one set is kept only then), else by its Avbryt.
    bool outerOk = false;
    // The page of `formRadio` (a radio button or a check box).
    int formPage = kPageCompany;
};

const char* RulesName(const SReportCase& c)
{
    return c.rulesName ? c.rulesName : c.name;
}

void PrintTo(const SReportCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<SReportCase>& info)
{
    return info.param.name;
}

// The fields of these dialogs that take a value of their own or are left as
// they are, by window and field, with the reason.
const std::vector<roundtrip::SFieldRule> kReportFieldRules = {
    // The new row stays a heading: an account row is made from the account
    // register (OK is greyed for it), and the other kinds are walked by the
    // change of an existing row.
    {"BalanceTemplateRow", "wxRadioButton:1691", nullptr, "an account row comes from the account register"},
    {"BalanceTemplateRow", "wxRadioButton:1696", nullptr, "the new row is walked as a heading"},
    {"BalanceTemplateRow", "wxRadioButton:9605", nullptr, "the new row is walked as a heading"},
    {"BalanceTemplateRow", "wxRadioButton:1703", nullptr, "the new row is walked as a heading"},
    {"BalanceTemplateRow", "wxRadioButton:2864", nullptr, "the new row is walked as a heading"},
    {"BalanceTemplateRow", "wxTextCtrl:1950", "1%d90..1199", "a heading's base accounts are an account range"},
    {"IncomeTemplateRow", "wxRadioButton:1691", nullptr, "an account row comes from the account register"},
    {"IncomeTemplateRow", "wxRadioButton:1696", nullptr, "the new row is walked as a heading"},
    {"IncomeTemplateRow", "wxRadioButton:9605", nullptr, "the new row is walked as a heading"},
    {"IncomeTemplateRow", "wxRadioButton:1703", nullptr, "the new row is walked as a heading"},
    {"IncomeTemplateRow", "wxRadioButton:2864", nullptr, "the new row is walked as a heading"},
    {"IncomeTemplateRow", "wxTextCtrl:1950", "3%d90..3199", "a heading's base accounts are an account range"},
    {"AbridgedIncomeStatement", "wxTextCtrl:2867", "3000-3%d99,4000-6999",
     "the abridged row's base accounts are account ranges"},
    // The page settings belong to a document directly under the report: one
    // moved below another heading has none of its own. The place is walked
    // by the new documents, the page settings by the change of this one.
    {"ReportChangeDocument", "wxChoice:9712", nullptr,
     "a document moved below another heading has no page settings of its own"},
};

// The fields whose value is by design not shown again as it was left.
const std::vector<roundtrip::SDerived> kReportDerived = {
    {"BalanceTemplateRow", "wxCheckBox:1728",
     "\"create a sum row\" is an act of the creation (the sum row is made), which a changed row does not offer"},
    {"IncomeTemplateRow", "wxCheckBox:1728",
     "\"create a sum row\" is an act of the creation (the sum row is made), which a changed row does not offer"},
    {"AbridgedIncomeStatement", "wxCheckBox:2868",
     "\"Visa konton\" shows the accounts in the list of rows; a new window shows them"},
    // A new document's page settings are greyed while it is created and it
    // takes the report's default ones (a page header and a page number).
    {"ReportOwnDocument", "wxCheckBox:9715", "a new document takes the default page settings"},
    {"ReportOwnDocument", "wxCheckBox:9717", "a new document takes the default page settings"},
    {"ReportOwnDocument", "wxCheckBox:9517", "a new document takes the default page settings"},
    {"ReportOwnNote", "wxCheckBox:9715", "a new document takes the default page settings"},
    {"ReportOwnNote", "wxCheckBox:9717", "a new document takes the default page settings"},
    {"ReportOwnNote", "wxCheckBox:9517", "a new document takes the default page settings"},
};

// The questions the OK of a dialog asks by its rule: the rounding
// dialog's before a previous year's difference is moved; the row dialog's
// before a heading goes under a heading with accounts and before the new
// heading's base accounts are taken from the rows that have them.
bool IsQuestionOfOk(const std::string& text)
{
    for (int id : {22741, 22742, 22743, 22775, 22784})
    {
        std::string question = LoadResString(id);
        question = question.substr(0, std::min(question.find('%'), question.find('\\')));
        if (text.rfind(question, 0) == 0)
            return true;
    }
    return false;
}

// The fields the closing's record does not keep, so that a restart shows
// them as the program starts them: the abridged row's accounts (the record
// holds the row's Swedish and English texts only).
const std::vector<roundtrip::SDerived> kReportNotKeptByRestart = {
    {"AbridgedIncomeStatement", "wxTextCtrl:2867",
     "the closing's record keeps the abridged row's texts, not its accounts: they start as the default ones"},
};

template <class T>
std::vector<T> Joined(const std::vector<T>& shared, const std::vector<T>& own)
{
    std::vector<T> all = shared;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

wxButton* FindButton(wxWindow* window, const std::string& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShown() && wxStripMenuCodes(button->GetLabel()).utf8_string() == label)
            return button;
        if (wxButton* found = FindButton(child, label))
            return found;
    }
    return nullptr;
}

class FieldRoundTripReportTest : public CFieldRoundTripSession, public testing::WithParamInterface<SReportCase>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    bool ShowPage(CMainFrame& frame, int pageId)
    {
        // The report page offers to create the report at its first showing.
        m_presenter.answers = {1};
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        const bool shown = windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == pageId && view->GetDialog() != nullptr;
        });
        m_presenter.answers.clear();
        return shown;
    }

    // The thing the dialog works on chosen on the page, as the user chooses
    // it: a click on its line (the branches above it opened by their boxes).
    bool ChooseThing(CMainFrame& frame, const std::string& text)
    {
        CBaseDialog2* page = ActiveView(frame)->GetDialog();
        if (GetParam().thing == EThing::TemplateRow)
        {
            auto* mall = dynamic_cast<CBrRrMallDlg*>(page);
            if (!mall)
                return false;
            CBrRrTreeList& tree = mall->Editor().Tree();
            // The list ends in its end node, which has no next.
            for (CNodeInfo* node = tree.GetFirstNode(); node && node->m_kind != kNodeEnd;
                 node = tree.GetNextNode(node))
                if (static_cast<CBrRrMallNodeInfo*>(node)->m_text == text)
                    return windowtest::ClickTreeLine(*mall->GetTreeBox(), node) && mall->Editor().Selected() == node;
            return false;
        }
        if (GetParam().thing == EThing::ReportHeading)
        {
            auto* editor = dynamic_cast<CArDlg*>(page);
            if (!editor)
                return false;
            const auto& lines = editor->GetLines();
            for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                if (lines[static_cast<size_t>(line)].title.find(text) != std::string::npos)
                    return ClickDocument(*editor, line);
            return false;
        }
        return true;
    }

    // The document of `line` chosen by a click on its line in the page's list.
    static bool ClickDocument(CArDlg& editor, int line)
    {
        CArTreeListBox* tree = editor.GetTree();
        if (!tree || !windowtest::ClickTreeLine(*tree, tree->GetItems().FindItem(line)))
            return false;
        windowtest::ProcessEvents();
        return tree->GetSelectedDocumentLine() == line;
    }

    // Starts the way to the dialog: `command` from the menu or the mouse on its button.
    void OpenBy(CMainFrame& frame, EOpen open, int command)
    {
        CWorkPageView* view = ActiveView(frame);
        wxWindow* button = nullptr;
        if (open == EOpen::Menu)
        {
            ChooseFromMenu(frame, command);
            return;
        }
        if (open == EOpen::CtrlKey)
        {
            // The key goes to the page's window, as the user's key does.
            view->GetDialog()->SetFocus();
            windowtest::ProcessEvents(std::chrono::milliseconds(50));
            wxUIActionSimulator keys;
            keys.Char(command, wxMOD_CONTROL);
            windowtest::ProcessEvents();
            return;
        }
        if (open == EOpen::HeaderButton)
        {
            auto* mallView = dynamic_cast<CMallDialogView*>(view);
            button = mallView ? mallView->GetViewButton(command) : nullptr;
        }
        else
            button = view->GetDialog()->FindWindow(command);
        ASSERT_NE(button, nullptr) << "no button " << command;
        view->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        windowtest::ProcessEvents();
        ASSERT_TRUE(button->IsShownOnScreen() && button->IsEnabled()) << "button " << command << " not to click";
        roundtrip::ClickOn(button);
    }

    // The first dialog of a creation: its kind chosen by its radio button, then OK.
    static void ChooseKind(wxDialog& dialog, int radio)
    {
        wxWindow* choice = dialog.FindWindow(radio);
        ASSERT_NE(choice, nullptr) << "no choice " << radio;
        roundtrip::ClickOn(choice);
        wxButton* ok = FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
    }

    // Opens the dialog again to look at what was kept: a created thing by
    // "Ändra uppgifter..." on it, else the way it was opened.
    void Reopen(CMainFrame& frame, const std::string& when, bool restarted)
    {
        const SReportCase& c = GetParam();
        if (c.thing != EThing::None)
        {
            ASSERT_TRUE(ChooseThing(frame, m_thingText)) << "\"" << m_thingText << "\" not found " << when;
        }
        const size_t opened = InModalsOpenedByInput(
            [&] {
                if (c.creates)
                    ChooseFromMenu(frame, kCmdChange);
                else
                    OpenBy(frame, c.open, c.command);
            },
            {Through([&](wxDialog& dialog) {
                std::vector<roundtrip::SDerived> derived = Joined(roundtrip::kDerived, kReportDerived);
                if (restarted)
                    derived = Joined(derived, kReportNotKeptByRestart);
                const std::vector<std::string> lost = roundtrip::CompareValues(&dialog, m_kept, RulesName(c), derived);
                EXPECT_TRUE(lost.empty()) << c.name << " " << when << ":" << roundtrip::Lines(lost);
                windowtest::SaveScreenshot(&dialog, std::string("roundtrip_report_") + c.name + "_" + when);
            })});
        EXPECT_EQ(opened, 1u) << c.name << " did not open " << when;
    }

    // `work` on the walked dialog: the opened one, or the one its inner
    // button opens (the opened one is then left by its Avbryt).
    std::function<void(wxDialog&)> Through(std::function<void(wxDialog&)> work)
    {
        const int inner = GetParam().innerButton;
        if (!inner)
            return work;
        return [this, inner, work](wxDialog& outer) {
            // A created thing is found again by the text the dialog it is
            // made in gives it.
            if (m_thingText.empty())
                for (const roundtrip::SField& field : roundtrip::CollectFields(&outer))
                    if (field.kind == roundtrip::EKind::Text && field.window->IsEnabled())
                    {
                        m_thingText = roundtrip::ValueOf(field);
                        break;
                    }
            wxWindow* button = outer.FindWindow(inner);
            ASSERT_NE(button, nullptr) << "no button " << inner;
            ASSERT_TRUE(button->IsShownOnScreen() && button->IsEnabled()) << "button " << inner << " not to click";
            EXPECT_EQ(InModalsOpenedByInput([&] { roundtrip::ClickOn(button); }, {work}), 1u) << "button " << inner
                                                                                  << " opened nothing";
            wxButton* leave = FindButton(&outer, GetParam().outerOk ? "OK" : "Avbryt");
            ASSERT_NE(leave, nullptr);
            roundtrip::ClickOn(leave);
            windowtest::WaitFor([&] { return !outer.IsModal(); });
            EXPECT_FALSE(outer.IsModal()) << "the dialog of button " << inner << " stayed open";
        };
    }

    std::map<std::string, std::string> m_kept;
    std::string m_thingText; // the text of the thing the dialog created or changed
};

TEST_P(FieldRoundTripReportTest, EveryFieldKeepsItsValue)
{
    const SReportCase c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    if (c.formRadio)
    {
        ASSERT_TRUE(ShowPage(*frame, c.formPage));
        wxWindow* choice = ActiveView(*frame)->GetDialog()->FindWindow(c.formRadio);
        ASSERT_NE(choice, nullptr);
        m_presenter.answers.assign(10, 1);
        roundtrip::ClickOn(choice);
        m_presenter.answers.clear();
        auto* radio = dynamic_cast<wxRadioButton*>(choice);
        auto* check = dynamic_cast<wxCheckBox*>(choice);
        ASSERT_TRUE((radio && radio->GetValue()) || (check && check->GetValue()));
    }
    ASSERT_TRUE(ShowPage(*frame, c.page)) << "page " << c.page << " not shown";

    if (c.thingText)
    {
        m_thingText = c.thingText;
        ASSERT_TRUE(ChooseThing(*frame, m_thingText)) << "\"" << m_thingText << "\" not found";
    }
    else if (c.thing == EThing::ReportHeading && !c.creates)
    {
        // "Ändra" works on the document shown: the first one, clicked.
        auto* editor = dynamic_cast<CArDlg*>(ActiveView(*frame)->GetDialog());
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->GetLines().empty());
        ASSERT_TRUE(ClickDocument(*editor, 0)) << "the first document's line did not take the click";
    }

    std::vector<std::function<void(wxDialog&)>> works;
    if (c.firstChoice)
        works.push_back([&](wxDialog& dialog) { ChooseKind(dialog, c.firstChoice); });
    int changed = 0;
    works.push_back(Through([&](wxDialog& dialog) {
        windowtest::SaveScreenshot(&dialog, std::string("roundtrip_report_") + c.name);
        // The text field that shows the thing's text: the thing is found
        // again by the text the walk gives it.
        std::string thingKey;
        for (const roundtrip::SField& field : roundtrip::CollectFields(&dialog))
            if (field.kind == roundtrip::EKind::Text && (!c.thingText || roundtrip::ValueOf(field) == m_thingText))
            {
                thingKey = field.key;
                break;
            }
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, 1, roundtrip::EEdit::Keys, m_presenter.boxes, RulesName(c),
            Joined(roundtrip::kFieldRules, kReportFieldRules), Joined(roundtrip::kDerived, kReportDerived));
        m_presenter.answers.clear();
        changed = walked.changed;
        std::cout << c.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << c.name << ":" << roundtrip::Lines(walked.problems);
        m_kept = walked.values;
        if (!thingKey.empty() && !c.innerButton)
            m_thingText = m_kept[thingKey];
        wxWindow* ok = FindButton(&dialog, "OK");
        if (!ok)
            ok = dialog.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr) << "no OK";
        ASSERT_TRUE(ok->IsEnabled()) << "OK is greyed";
        // The questions OK brings by the window's rule are answered as a
        // user who wants the change answers them.
        m_presenter.answers.assign(10, 1);
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK did not close the dialog";
    }));
    const size_t boxes = m_presenter.boxes.size();
    const size_t opened = InModalsOpenedByInput([&] { OpenBy(*frame, c.open, c.command); }, works);
    m_presenter.answers.clear();
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        if (!IsQuestionOfOk(m_presenter.boxes[at].text))
            ADD_FAILURE() << "OK asked: " << m_presenter.boxes[at].text;
    ASSERT_EQ(opened, works.size()) << c.name << " did not open";
    EXPECT_GT(changed, 0);
    Reopen(*frame, "opened again", false);

    // Saved, closed and started again.
    // With the English report chosen the template page asks before it is
    // left while rows lack their English text: the user leaves it anyway.
    const size_t closeBoxes = m_presenter.boxes.size();
    ASSERT_TRUE(frame->SaveOpenClosing());
    m_presenter.answers.assign(5, 1);
    EXPECT_TRUE(frame->Close());
    m_presenter.answers.clear();
    // The question ends with the same words whatever the rows are.
    const std::string question = LoadResString(27403);
    const std::string leaveQuestion = question.substr(question.find("%s") + 2);
    for (size_t at = closeBoxes; at < m_presenter.boxes.size(); ++at)
    {
        const std::string& text = m_presenter.boxes[at].text;
        if (leaveQuestion.empty() || text.size() < leaveQuestion.size() ||
            text.compare(text.size() - leaveQuestion.size(), leaveQuestion.size(), leaveQuestion) != 0)
            ADD_FAILURE() << "closing asked: " << text;
    }
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    const size_t restartBoxes = m_presenter.boxes.size();
    CProgramStartup next(false);
    frame = StartAgain(next);
    ASSERT_NE(frame, nullptr);
    for (size_t at = restartBoxes; at < m_presenter.boxes.size(); ++at)
        ADD_FAILURE() << "the restart asked: " << m_presenter.boxes[at].text;
    frame->SetSize(wxGetClientDisplayRect());
    ASSERT_TRUE(ShowPage(*frame, c.page)) << "page " << c.page << " not shown after a restart";
    if (c.thing == EThing::ReportHeading && !c.creates)
    {
        auto* editor = dynamic_cast<CArDlg*>(ActiveView(*frame)->GetDialog());
        ASSERT_NE(editor, nullptr);
    }
    Reopen(*frame, "after a restart", true);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    , FieldRoundTripReportTest,
    testing::Values(
        SReportCase{"BalanceTemplateRow", 11005, EOpen::Menu, kCmdCreate, 0, true, EThing::TemplateRow},
        SReportCase{"IncomeTemplateRow", navigation::kPageIncomeTemplate, EOpen::Menu, kCmdCreate, 0, true,
                    EThing::TemplateRow},
        SReportCase{"AbridgedIncomeStatement", navigation::kPageIncomeTemplate, EOpen::PageButton,
                    CBrRrMallDlg::kAbridgedId, 0, false, EThing::None, kAbridgedIncomeRadio},
        SReportCase{"RoundingDifference", navigation::kPageIncomeTemplate, EOpen::HeaderButton,
                    mallview::kCmdRounding, 0, false, EThing::None},
        SReportCase{"ReportOwnDocument", CArDlg::kPageId, EOpen::Menu, kCmdCreate, CARNewDokumentDlg::kIdOwnDocument,
                    true, EThing::ReportHeading},
        SReportCase{"ReportOwnNote", CArDlg::kPageId, EOpen::Menu, kCmdCreate, CARNewDokumentDlg::kIdOwnNote, true,
                    EThing::ReportHeading},
        SReportCase{"ReportChangeDocument", CArDlg::kPageId, EOpen::Menu, kCmdChange, 0, false,
                    EThing::ReportHeading},
        SReportCase{"BalanceTemplateRowByCtrlN", 11005, EOpen::CtrlKey, 'N', 0, true, EThing::TemplateRow, 0,
                    nullptr, 0, "BalanceTemplateRow"},
        SReportCase{"ReportOwnDocumentByCtrlN", CArDlg::kPageId, EOpen::CtrlKey, 'N',
                    CARNewDokumentDlg::kIdOwnDocument, true, EThing::ReportHeading, 0, nullptr, 0,
                    "ReportOwnDocument"},
        SReportCase{"ReportNoteLink", CArDlg::kPageId, EOpen::Menu, kCmdCreate, CARNewDokumentDlg::kIdOwnNote, true,
                    EThing::ReportHeading, 0, nullptr, 1005, nullptr, true},
        SReportCase{"TemplateRowTranslation", 11005, EOpen::HeaderButton, mallview::kCmdTranslate, 0, false,
                    EThing::TemplateRow, kEnglishReportCheck, "Inventarier, verktyg och installationer", 0, nullptr,
                    false, kPageCompanyReport},
        SReportCase{"TemplateRowPrintFormat", 11005, EOpen::Menu, kCmdChange, 0, false, EThing::TemplateRow, 0,
                    "Inventarier, verktyg och installationer", CBrRrSkapaRad::kPrintPropertiesId}),
    CaseName);
} // namespace
