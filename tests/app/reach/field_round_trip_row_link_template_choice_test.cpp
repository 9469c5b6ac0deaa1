// The field round trip over the two small dialogs of the template pages:
// "Koppla rad" (the row an account row's base account belongs to), opened
// by the page's button and by the right-click menu of the account row's
// line, and the choice of templates of the export and the import, opened by
// the page's buttons. The account row is chosen by a click on its line.
// Every field is changed as the user changes it, the dialog is left by its
// OK, opened again, and again after the program is saved, closed and
// started anew.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "app/guide/mall_dialog_view.h"
#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/templates/view/brrr_val_dlg.h"
#include "report/templates/view/konto_koppla_rad_dlg.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/navigation_click.h"
#include "tests/support/tree_line_click.h"
#include "tests/support/window_test.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kBalanceTemplatePage = 11005;
constexpr int kLinkRowMenuTextId = 29117; // "Koppla rad" of an account row's right-click menu

enum class EDialog
{
    RowLink,      // "Koppla rad"
    ExportChoice, // the templates an export writes
    ImportChoice, // the templates an import reads
};

enum class EOpen
{
    PageButton, // the page's button, clicked by the mouse
    LineMenu,   // the right-click menu of the chosen line
    PageLink,   // a link of the template view's header ("Exportera mall...", "Importera mall..."), clicked
    Menu,       // a command of the main window's menu (Arkiv: export, import)
};

struct STemplateDialogCase
{
    const char* name;
    EDialog dialog;
    EOpen open;
    // The page's command whose button opens the dialog, the number of the
    // view's link or the main window's menu command.
    int command;
    // The answers to the questions asked before the dialog opens (and by
    // its OK), as a user who goes on answers them.
    std::vector<int> answers;
    // The name the tables of rules know the dialog by.
    const char* rulesName;
};

void PrintTo(const STemplateDialogCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<STemplateDialogCase>& info)
{
    return info.param.name;
}

// The fields the walk leaves as they are, with the reason.
const std::vector<roundtrip::SFieldRule> kRules = {
    {"ImportChoice", "wxCheckBox:1752", nullptr,
     "one template stays chosen, so that the import goes on (OK is offered while one is)"},
};

// The fields whose value is by design not shown again as it was left.
const std::vector<roundtrip::SDerived> kNotKept = {
    {"ExportChoice", "wxCheckBox:1752", "an export starts with no template chosen"},
    {"ExportChoice", "wxCheckBox:1735", "an export starts with no template chosen"},
    {"ImportChoice", "wxCheckBox:1752", "an import starts with both templates of the file chosen"},
    {"ImportChoice", "wxCheckBox:1735", "an import starts with both templates of the file chosen"},
};

// What the choice dialogs show whenever they open, by their rule.
std::map<std::string, std::string> StartValues(EDialog dialog)
{
    const std::string tick = dialog == EDialog::ExportChoice ? "0" : "1";
    if (dialog == EDialog::RowLink)
        return {};
    return {{"wxCheckBox:1752", tick}, {"wxCheckBox:1735", tick}};
}

// The questions and notes the way to the dialog and its OK bring by their
// rule (the export's question, the import's question and its closing
// note); any other box is a refusal or a fault the user meets.
bool IsExpectedBox(EDialog dialog, const std::string& text)
{
    static const std::map<EDialog, std::vector<std::string>> kBoxes = {
        {EDialog::RowLink, {}},
        {EDialog::ExportChoice, {"Export av Balans-/Resultaträkningsmall till fil."}},
        {EDialog::ImportChoice, {"Du har möjlighet att antingen importera", "Import av datafil är klar."}},
    };
    for (const std::string& start : kBoxes.at(dialog))
        if (text.rfind(start, 0) == 0)
            return true;
    return false;
}

// While it lives, the toolkit's file choosers are answered Cancel (they
// are no windows of the program's own): the export asks for its file once
// the templates are chosen.
class CCancelFileChoosers : public wxTimer
{
public:
    CCancelFileChoosers() { Start(60); }
    ~CCancelFileChoosers() override { Stop(); }
    void Notify() override
    {
        GList* windows = gtk_window_list_toplevels();
        for (GList* at = windows; at; at = at->next)
        {
            GtkWidget* widget = GTK_WIDGET(at->data);
            if (GTK_IS_FILE_CHOOSER_DIALOG(widget) && gtk_widget_get_visible(widget))
            {
                ++cancelled;
                gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
                break;
            }
        }
        g_list_free(windows);
    }
    int cancelled = 0;
};

class FieldRoundTripTemplateDialogTest : public CFieldRoundTripSession,
                                         public testing::WithParamInterface<STemplateDialogCase>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    CBrRrMallDlg* ShowTemplatePage(CMainFrame& frame)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kBalanceTemplatePage);
        windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == kBalanceTemplatePage && view->GetDialog() != nullptr;
        });
        CWorkPageView* view = ActiveView(frame);
        return view ? dynamic_cast<CBrRrMallDlg*>(view->GetDialog()) : nullptr;
    }

    // The account row of the text (the first account row for an empty one)
    // chosen by a click on its line.
    bool ChooseAccountRow(CBrRrMallDlg& page)
    {
        CBrRrTreeList& tree = page.Editor().Tree();
        for (CNodeInfo* node = tree.GetFirstNode(); node && node->m_kind != kNodeEnd; node = tree.GetNextNode(node))
            if (node->m_kind == kNodeDocument && (m_rowText.empty() || node->m_text == m_rowText))
            {
                m_rowText = node->m_text;
                return windowtest::ClickTreeLine(*page.GetTreeBox(), node) && page.Editor().Selected() == node;
            }
        return false;
    }

    // Starts the way to the dialog as the case opens it.
    void Open(CBrRrMallDlg& page)
    {
        const STemplateDialogCase& c = GetParam();
        if (c.open == EOpen::LineMenu)
        {
            CBrRrTreeListBox* box = page.GetTreeBox();
            const int line = box->GetSelection();
            ASSERT_NE(line, wxNOT_FOUND);
            const wxRect rect = windowtest::ShowTreeLine(*box, line);
            CShownPopupMenu menu(LoadResString(kLinkRowMenuTextId));
            wxUIActionSimulator mouse;
            mouse.MouseMove(box->ClientToScreen(wxPoint(rect.x + 60, rect.y + rect.height / 2)));
            windowtest::ProcessEvents(std::chrono::milliseconds(20));
            mouse.MouseClick(wxMOUSE_BTN_RIGHT);
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            EXPECT_TRUE(menu.seen) << "no menu on the line";
            EXPECT_TRUE(menu.chosen) << "no \"" << LoadResString(kLinkRowMenuTextId) << "\" in the line's menu";
            return;
        }
        if (c.open == EOpen::Menu)
        {
            ChooseFromMenu(*m_frame, c.command);
            return;
        }
        if (c.open == EOpen::PageLink)
        {
            auto* view = dynamic_cast<CMallDialogView*>(ActiveView(*m_frame));
            ASSERT_NE(view, nullptr) << "no template view";
            wxStaticText* link = view->GetLink(c.command);
            ASSERT_NE(link, nullptr) << "no link " << c.command;
            ASSERT_TRUE(link->IsShownOnScreen()) << "link \"" << link->GetLabel() << "\" not shown";
            roundtrip::ClickOn(link);
            return;
        }
        page.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        windowtest::ProcessEvents();
        wxButton* button = page.GetButton(c.command);
        ASSERT_NE(button, nullptr) << "no button " << c.command;
        ASSERT_TRUE(button->IsShownOnScreen() && button->IsEnabled()) << "button " << c.command << " not to click";
        roundtrip::ClickOn(button);
    }

    // Opens the dialog on `frame` (its page shown, its row chosen) and runs `work` on it.
    void OnDialog(CMainFrame& frame, const std::string& when, const std::function<void(wxDialog&)>& work)
    {
        m_frame = &frame;
        CBrRrMallDlg* page = ShowTemplatePage(frame);
        ASSERT_NE(page, nullptr) << "the balance-sheet template page not shown " << when;
        if (GetParam().dialog == EDialog::RowLink)
        {
            ASSERT_TRUE(ChooseAccountRow(*page)) << "the account row \"" << m_rowText << "\" not chosen " << when;
        }
        m_presenter.answers.assign(GetParam().answers.begin(), GetParam().answers.end());
        const size_t boxes = m_presenter.boxes.size();
        const int filesAsked = m_files.asked;
        CCancelFileChoosers choosers;
        const bool opened = InModalOpenedByInput([&] { Open(*page); }, work);
        windowtest::ProcessEvents();
        m_presenter.answers.clear();
        for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
            if (!IsExpectedBox(GetParam().dialog, m_presenter.boxes[at].text))
                ADD_FAILURE() << GetParam().name << " " << when << " asked: " << m_presenter.boxes[at].text;
        // The export asks through the program's file chooser, which the
        // session answers with no file (Cancel).
        m_choosersCancelled += choosers.cancelled + (m_files.asked - filesAsked);
        ASSERT_TRUE(opened) << GetParam().name << " did not open " << when;
    }

    // The dialog opened again shows what it was left with (or, for what it
    // does not keep, what it starts with by its rule).
    void Reopen(CMainFrame& frame, const std::string& when)
    {
        const STemplateDialogCase& c = GetParam();
        OnDialog(frame, when, [&](wxDialog& dialog) {
            std::vector<std::string> lost =
                roundtrip::CompareValues(&dialog, m_kept, c.rulesName, Joined(roundtrip::kDerived, kNotKept));
            std::map<std::string, roundtrip::SField> shown;
            for (const roundtrip::SField& field : roundtrip::CollectFields(&dialog))
                shown[field.key] = field;
            for (const auto& [key, value] : StartValues(c.dialog))
                if (!shown.count(key) || roundtrip::ValueOf(shown[key]) != value)
                    lost.push_back(key + ": starts as \"" +
                                   (shown.count(key) ? roundtrip::ValueOf(shown[key]) : std::string("not shown")) +
                                   "\", by its rule \"" + value + "\"");
            for (const std::string& ruled : roundtrip::ControlsRuledFromOutside(&dialog, &dialog))
                lost.push_back(ruled);
            EXPECT_TRUE(lost.empty()) << c.name << " " << when << ":" << roundtrip::Lines(lost);
            windowtest::SaveScreenshot(&dialog, std::string("roundtrip_template_") + c.name + "_" + when);
        });
    }

    template <class T>
    static std::vector<T> Joined(const std::vector<T>& shared, const std::vector<T>& own)
    {
        std::vector<T> all = shared;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    }

    std::map<std::string, std::string> m_kept;
    std::string m_rowText; // the account row the dialog works on
    int m_choosersCancelled = 0;
    CMainFrame* m_frame = nullptr;
};

TEST_P(FieldRoundTripTemplateDialogTest, EveryFieldKeepsItsValue)
{
    const STemplateDialogCase c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    int changed = 0;
    OnDialog(*frame, "first", [&](wxDialog& dialog) {
        windowtest::SaveScreenshot(&dialog, std::string("roundtrip_template_") + c.name);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, 1, roundtrip::EEdit::Keys, m_presenter.boxes, c.rulesName,
            Joined(roundtrip::kFieldRules, kRules), Joined(roundtrip::kDerived, kNotKept));
        changed = walked.changed;
        std::cout << c.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << c.name << ":" << roundtrip::Lines(walked.problems);
        m_kept = walked.values;
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr) << "no OK";
        ASSERT_TRUE(ok->IsEnabled()) << "OK is greyed";
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK did not close the dialog";
    });
    EXPECT_GT(changed, 0);
    if (c.dialog == EDialog::ExportChoice)
    {
        EXPECT_EQ(m_choosersCancelled, 1) << "the chosen templates were not asked a file for";
    }
    Reopen(*frame, "opened again");

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    Reopen(*frame, "after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    , FieldRoundTripTemplateDialogTest,
    testing::Values(
        STemplateDialogCase{"RowLink", EDialog::RowLink, EOpen::PageButton, CBrRrMallDlg::kLinkRowId, {}, "RowLink"},
        STemplateDialogCase{"RowLinkByLineMenu", EDialog::RowLink, EOpen::LineMenu, 0, {}, "RowLink"},
        // The export's question is answered "Fortsätt...".
        STemplateDialogCase{"ExportChoice", EDialog::ExportChoice, EOpen::PageButton, CBrRrMallDlg::kExportId, {1},
                            "ExportChoice"},
        // The import's question is answered "Import av standardmall" (a file
        // of both templates), and its closing information by OK.
        STemplateDialogCase{"ImportChoice", EDialog::ImportChoice, EOpen::PageButton, CBrRrMallDlg::kImportId,
                            {2, 1}, "ImportChoice"},
        STemplateDialogCase{"ExportChoiceByLink", EDialog::ExportChoice, EOpen::PageLink, 1, {1}, "ExportChoice"},
        STemplateDialogCase{"ImportChoiceByLink", EDialog::ImportChoice, EOpen::PageLink, 2, {2, 1}, "ImportChoice"},
        // Arkiv's "Balans-/Resultaträkningsmall till fil..." and "... från fil...".
        STemplateDialogCase{"ExportChoiceByMenu", EDialog::ExportChoice, EOpen::Menu, 33092, {1}, "ExportChoice"},
        STemplateDialogCase{"ImportChoiceByMenu", EDialog::ImportChoice, EOpen::Menu, 33093, {2, 1}, "ImportChoice"}),
    CaseName);
} // namespace
