// The right-click menu of the text fields of the running program, clicked
// with the mouse as the user does (and once opened with the menu key): a plain text field of the company page,
// its date field, a library edit of "Programinställningar" and the cell
// editor of the mapping table all open the program's menu with its Swedish
// edit commands, never the toolkit's English one, and a chosen entry is
// carried out on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/combo.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/koppling_dlg.h"
#include "accounts/view/konto_menu.h"
#include "app/app_setup_dlg.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "company/view/foretags_uppg_dlg.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "ui/ctrl/date_combo.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr int kCompanyPage = 11002;
constexpr int kCmdProgramSettings = 33057;

const std::vector<std::string> kEditEntries = {"Klipp ut ...", "Kopiera ...", "Klistra in ...", "Radera ...",
                                               "Ångra ..."};
// What the toolkit's own menu of a text field holds.
const std::vector<std::string> kToolkitEntries = {"Cut",    "Copy",       "Paste",        "Delete",
                                                  "Undo",   "Select All", "Insert Emoji", "Redo"};

// The menu of one field: the edit commands first, enabled by what the field
// allows, and nothing of the toolkit's.
void ExpectProgramMenu(const CShownPopupMenu& menu, const std::string& where, bool selection)
{
    ASSERT_TRUE(menu.seen) << where << ": no menu opened";
    const std::vector<std::string> texts = menu.Texts();
    ASSERT_GE(texts.size(), kEditEntries.size()) << where << ": " << testing::PrintToString(texts);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + kEditEntries.size()), kEditEntries)
        << where << ": " << testing::PrintToString(texts);
    for (const std::string& english : kToolkitEntries)
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), english) == texts.end()) << where << " shows " << english;
    EXPECT_EQ(menu.IsEnabled("Kopiera ..."), selection) << where;
    EXPECT_EQ(menu.IsEnabled("Klipp ut ..."), selection) << where;
    EXPECT_EQ(menu.IsEnabled("Radera ..."), selection) << where;
}

// Right-clicks the middle of the field with the mouse and notes the menu
// that opens; `choose` names an entry to pick from it.
void RightClick(wxWindow* field, CShownPopupMenu& menu)
{
    const wxRect rect = field->GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return menu.seen; });
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
}

// The menu a right-click on the field opens, closed again.
void ExpectProgramMenuOf(wxWindow* field, const std::string& where)
{
    CShownPopupMenu menu;
    RightClick(field, menu);
    ExpectProgramMenu(menu, where, false);
}

// Selects all of the field's text, then right-clicks it and picks "Radera ...":
// the field is empty afterwards.
void ExpectDeleteEmpties(wxWindow* field, wxTextEntryBase& text, const std::string& where)
{
    // A library edit takes the text into its value as typed text is.
    if (dynamic_cast<CPEdit*>(field))
        text.SetValue("4711");
    else
        text.ChangeValue("4711");
    field->SetFocus();
    windowtest::ProcessEvents();
    text.SelectAll();
    CShownPopupMenu menu("Radera ...");
    RightClick(field, menu);
    ExpectProgramMenu(menu, where, true);
    EXPECT_TRUE(menu.chosen) << where;
    windowtest::ProcessEvents();
    EXPECT_EQ(text.GetValue(), wxString()) << where << ": the chosen entry did not reach the field";
}

// The first plain text field shown under `page` that takes typing: no
// library edit, no date field, no multi-line one. The organisation number
// is none of them either: it refuses a text that is no number as soon as it
// loses the focus, to the menu too.
wxTextCtrl* FirstPlainField(wxWindow* page)
{
    constexpr int kOrgNo = 1264;
    for (wxWindow* child : page->GetChildren())
    {
        auto* text = dynamic_cast<wxTextCtrl*>(child);
        if (text && !dynamic_cast<CPEdit*>(text) && text->IsShownOnScreen() && text->IsEditable() &&
            !text->IsMultiLine() && !dynamic_cast<wxComboCtrl*>(text->GetParent()) && text->GetId() != kOrgNo)
            return text;
        if (wxTextCtrl* found = FirstPlainField(child))
            return found;
    }
    return nullptr;
}

// Opens the editor of the grid's cell as the user does, the grid focused;
// its text field, or nullptr when no editor opened.
wxTextCtrl* OpenCellEditor(CPGrid& grid, int row, int col)
{
    grid.SetGridCursor(row, col);
    grid.SetFocus();
    windowtest::ProcessEvents();
    grid.EnableCellEditControl();
    windowtest::ProcessEvents();
    if (!grid.IsCellEditControlShown())
        return nullptr;
    wxGridCellEditor* editor = grid.GetCellEditor(row, col);
    auto* text = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
    editor->DecRef();
    return text;
}

class TextMenusRoadTest : public CTestCompanySession
{
protected:
    TextMenusRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(TextMenusRoadTest, EveryTextFieldOpensTheProgramsEditMenu)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    // The company page: its plain text fields and its date field.
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kCompanyPage));
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CForetagsUppgDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    wxTextCtrl* plain = FirstPlainField(page);
    ASSERT_NE(plain, nullptr) << "the company page has no plain text field";
    plain->SetFocus();
    plain->SetInsertionPointEnd();
    windowtest::ProcessEvents();
    ExpectProgramMenuOf(plain, "company page field");
    auto* yearEnd = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
    ASSERT_NE(yearEnd, nullptr);
    ASSERT_NE(yearEnd->GetTextCtrl(), nullptr);
    yearEnd->GetTextCtrl()->SetFocus();
    yearEnd->GetTextCtrl()->SetInsertionPointEnd();
    windowtest::ProcessEvents();
    ExpectProgramMenuOf(yearEnd->GetTextCtrl(), "company page date");
    {
        // The context-menu key opens the same menu.
        plain->SetFocus();
        windowtest::ProcessEvents();
        plain->SetInsertionPointEnd();
        CShownPopupMenu menu;
        wxUIActionSimulator keys;
        keys.Char(WXK_MENU);
        windowtest::WaitFor([&] { return menu.seen; });
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        ExpectProgramMenu(menu, "company page field, menu key", false);
    }
    const wxString name = plain->GetValue();
    ExpectDeleteEmpties(plain, *plain, "company page field");
    plain->ChangeValue(name);

    // A library edit of a modal dialog.
    bool settingsRan = false;
    WhenShown<CAppSetup>([&](CAppSetup& setup) {
        settingsRan = true;
        auto* margin = dynamic_cast<CPEdit*>(setup.FindWindow(CAppSetup::kIdMarginTop));
        ASSERT_NE(margin, nullptr);
        margin->SetFocus();
        windowtest::ProcessEvents();
        margin->SetInsertionPointEnd();
        ExpectProgramMenuOf(margin, "Programinställningar marginal");
        ExpectDeleteEmpties(margin, *margin, "Programinställningar marginal");
        setup.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdProgramSettings);
    windowtest::ProcessEvents();
    EXPECT_TRUE(settingsRan) << "Programinställningar did not open";

    // The cell editor of a grid.
    const CKonto* konto = GetKontoHanterare().GetKonton().empty() ? nullptr : GetKontoHanterare().GetKonton().front().get();
    ASSERT_NE(konto, nullptr);
    bool mappingRan = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        mappingRan = true;
        ASSERT_TRUE(mapping.GoToKonto(konto->m_nummer));
        CPGrid* grid = mapping.GetGrid();
        const int row = grid->GetGridCursorRow();
        grid->SetGridCursor(row, 3);
        grid->EnableCellEditControl();
        windowtest::ProcessEvents();
        ASSERT_TRUE(grid->IsCellEditControlShown());
        wxGridCellEditor* editor = grid->GetCellEditor(row, 3);
        auto* text = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
        editor->DecRef();
        ASSERT_NE(text, nullptr);
        text->SetInsertionPointEnd();
        ExpectProgramMenuOf(text, "mapping table cell");
        grid->DropCellEdit();
        windowtest::ProcessEvents();
        mapping.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(mappingRan) << "the mapping table did not open";

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// "Kopplingstabell": 2.5 typed into a cell's editor, its right-click menu
// opened and closed, leaves the edit open with the text and stores nothing;
// Esc gives up only the cell's edit, and the next Esc closes the table
// without a question, nothing changed.
TEST_F(TextMenusRoadTest, TheCellEditorsMenuLeavesTheEditOpenAndEscGivesItUp)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const CKonto* konto = GetKontoHanterare().GetKonton().empty() ? nullptr : GetKontoHanterare().GetKonton().front().get();
    ASSERT_NE(konto, nullptr);
    const int number = konto->m_nummer;
    const auto fieldCode = konto->m_faltkod1;
    bool mappingRan = false, editOpenAfterMenu = false, textKept = false, storedUnderMenu = true;
    bool editGivenUp = false, cellKept = false, closed = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        mappingRan = true;
        ASSERT_TRUE(mapping.GoToKonto(number));
        CPGrid* grid = mapping.GetGrid();
        const int row = grid->GetGridCursorRow();
        const wxString before = grid->GetCellValue(row, 3);
        wxTextCtrl* text = OpenCellEditor(*grid, row, 3);
        ASSERT_NE(text, nullptr);
        text->SetFocus();
        text->SelectAll();
        windowtest::ProcessEvents();
        wxUIActionSimulator keys;
        keys.Text("2.5");
        windowtest::ProcessEvents();
        ASSERT_EQ(grid->GetActiveControlText(), "2.5");
        // The menu opens and is closed with Escape.
        CShownPopupMenu menu;
        RightClick(text, menu);
        EXPECT_TRUE(menu.seen);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        editOpenAfterMenu = grid->IsCellEditControlEnabled();
        textKept = grid->GetActiveControlText() == "2.5";
        storedUnderMenu = mapping.IsModified();
        keys.Char(WXK_ESCAPE);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        editGivenUp = !grid->IsCellEditControlEnabled() && wxGetTopLevelParent(&mapping)->IsShown();
        cellKept = grid->GetCellValue(row, 3) == before && !mapping.IsModified();
        keys.Char(WXK_ESCAPE);
        closed = windowtest::WaitFor([&] { return !wxGetTopLevelParent(&mapping)->IsShown(); });
        if (!closed)
            mapping.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(mappingRan) << "the mapping table did not open";
    EXPECT_TRUE(editOpenAfterMenu) << "the menu closed the cell's edit";
    EXPECT_TRUE(textKept);
    EXPECT_FALSE(storedUnderMenu) << "the typed text was stored under the menu";
    EXPECT_TRUE(editGivenUp) << "Esc did not give up the cell's edit alone";
    EXPECT_TRUE(cellKept);
    EXPECT_TRUE(closed) << "the second Esc did not close the table";
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_NE(box.text, "Ska gjorda ändringar sparas?");
    ASSERT_NE(GetKontoHanterare().FindKonto(number), nullptr);
    EXPECT_EQ(GetKontoHanterare().FindKonto(number)->m_faltkod1, fieldCode);

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// Text typed by keys into a field is taken back by the menu's "Ångra ...",
// and Ctrl+Z brings it back again: in a plain text field of the company
// page, a library edit of "Programinställningar" and the mapping table's cell
// editor. The toolkit's own fields keep no undo at all.
TEST_F(TextMenusRoadTest, TypedTextIsTakenBackByAngraAndBroughtBackByCtrlZ)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    wxUIActionSimulator keys;
    // Clicks the field, types at its end, undoes by the menu, then redoes by
    // the key; the field shows each step.
    const auto undoAndRedo = [&](wxWindow* field, wxTextEntryBase& text, const std::string& where) {
        SCOPED_TRACE(where);
        const wxString before = text.GetValue();
        CShownPopupMenu nothingYet;
        RightClick(field, nothingYet);
        EXPECT_FALSE(nothingYet.IsEnabled("Ångra ...")) << "nothing typed yet";
        text.SetInsertionPointEnd();
        keys.Text("47");
        windowtest::ProcessEvents();
        ASSERT_EQ(text.GetValue(), before + "47");
        CShownPopupMenu undo("Ångra ...");
        RightClick(field, undo);
        EXPECT_TRUE(undo.chosen) << "Ångra was not offered";
        windowtest::ProcessEvents();
        EXPECT_EQ(text.GetValue(), before);
        keys.Char('z', wxMOD_CONTROL);
        windowtest::ProcessEvents();
        EXPECT_EQ(text.GetValue(), before + "47") << "Ctrl+Z did not bring the typed text back";
    };

    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kCompanyPage));
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CForetagsUppgDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    wxTextCtrl* plain = FirstPlainField(page);
    ASSERT_NE(plain, nullptr);
    undoAndRedo(plain, *plain, "company page field");

    bool settingsRan = false;
    WhenShown<CAppSetup>([&](CAppSetup& setup) {
        settingsRan = true;
        auto* margin = dynamic_cast<CPEdit*>(setup.FindWindow(CAppSetup::kIdMarginTop));
        ASSERT_NE(margin, nullptr);
        undoAndRedo(margin, *margin, "Programinställningar marginal");
        setup.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdProgramSettings);
    windowtest::ProcessEvents();
    EXPECT_TRUE(settingsRan) << "Programinställningar did not open";

    const CKonto* konto = GetKontoHanterare().GetKonton().empty() ? nullptr : GetKontoHanterare().GetKonton().front().get();
    ASSERT_NE(konto, nullptr);
    bool mappingRan = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        mappingRan = true;
        ASSERT_TRUE(mapping.GoToKonto(konto->m_nummer));
        CPGrid* grid = mapping.GetGrid();
        const int row = grid->GetGridCursorRow();
        wxTextCtrl* text = OpenCellEditor(*grid, row, 3);
        ASSERT_NE(text, nullptr);
        undoAndRedo(text, *text, "mapping table cell");
        grid->DropCellEdit();
        windowtest::ProcessEvents();
        mapping.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(mappingRan) << "the mapping table did not open";

    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
