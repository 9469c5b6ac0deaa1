/*
 * Runs the drop-down combos, push buttons, spin button, flat look, work view, grid cell combo and
 * menu helpers in real wxWidgets windows and checks what they show and report. Most tests share a
 * page of controls that is also the controls' host: it fills the account list, records each report
 * and can refuse input to one id. Keys and clicks are built by hand and given straight to a
 * window's event handler, while queued work runs when a test calls ProcessEvents, so many checks
 * come after that call. One open drop-down is tracked in the static
 * CPDialogComboEdit::s_pDropDown, which tests must leave closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "tests/support/drop_down_rows.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/app_view.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/date_control_data.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/flat_look.h"
#include "ui/ctrl/grid_dialog_combo.h"
#include "ui/ctrl/kalender_dialog.h"
#include "ui/ctrl/menu_utils.h"
#include "ui/ctrl/push_button.h"
#include "ui/ctrl/spin_button.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/bound_num.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"
#include "ui/text/text_ctrl.h"
#include "util/value/clock.h"
#include "util/value/res_text.h"

namespace
{
// The COLALIGN_END row ends the table, so GetComboColumns can hand out a bare pointer without a
// count.
const CPColumnDef kAccountColumns[] = {
    {COLALIGN_LEFT, 30, 1, 1, 0, "Kontonr", nullptr, 0},
    {COLALIGN_LEFT, 70, 1, 1, 0, "Kontonamn", nullptr, 0},
    {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0},
};

// A tab parts number from name. Three of the five numbers begin with 19, which gives the counts of
// 3 and 5 that the tests expect. Each number must stay four characters long, since FillComboList
// cuts the row's key at that length.
const char* const kAccounts[] = {"1910\tKassa", "1920\tPlusgiro", "1930\tFöretagskonto", "2440\tLeverantörsskulder",
                                 "3010\tFörsäljning"};

// Calls the window's handler directly, so the key is handled before the function returns and the
// window needs no real keyboard focus. Only a key-down is made, with no character event after it;
// text goes in through Type instead.
void SendKey(wxWindow* window, int key, bool alt = false)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.SetEventObject(window);
    down.m_keyCode = key;
    down.m_altDown = alt;
    window->GetEventHandler()->ProcessEvent(down);
}

// The point is in the window's client coordinates. Press and release are both needed for a click,
// and the window must survive the press because the release goes through the same pointer.
void Click(wxWindow* window, const wxPoint& at)
{
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(window);
    down.m_x = at.x;
    down.m_y = at.y;
    down.m_leftDown = true;
    window->GetEventHandler()->ProcessEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(window);
    up.m_x = at.x;
    up.m_y = at.y;
    window->GetEventHandler()->ProcessEvent(up);
}

// One report from a control to its host. inputDone tells a finished input (OnCtrlInputDone) from a
// mere change (OnCtrlChanged), which may carry the same id and code.
struct SNote
{
    int id;
    int code;
    bool inputDone;
};

// A page holding the combos, as the program's dialogs do: it fills the
// account list for the typed filter and records what the controls report.
class ComboPage : public wxPanel, public IControlHost, public IComboHooks
{
public:
    // The controls are made as children of the panel, so the window tree deletes them and the raw
    // pointers below own nothing.
    explicit ComboPage(wxWindow* parent) : wxPanel(parent, wxID_ANY)
    {
        SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
        new wxStaticText(this, wxID_ANY, "Konto", wxPoint(10, 14));
        accountCombo = new CPDialogCombo();
        accountCombo->CreateCombo(this, 1501, wxPoint(90, 10), wxSize(200, 26), nullptr);
        accountCombo->showNewButton = true;
        accountCombo->showInfoText = true;
        accountCombo->infoText = "Välj konto i listan eller skriv början av numret.";
        // The combo gets the address of the setting, not its value, so a test can flip
        // autoDropDown later and the combo follows without another call.
        accountCombo->SetAutoDropDownSetting(&autoDropDown);

        new wxStaticText(this, wxID_ANY, "Datum", wxPoint(10, 54));
        // The page owns the calendar model and the combo only points to it. Its default date is
        // the same day as the fixture's fixed clock.
        calendar = std::make_unique<CPDateControlData>();
        calendar->SetDefaultDate(CPDate(2024, 3, 14));
        dateCombo = new CPDialogCombo();
        dateCombo->CreateCombo(this, 1503, wxPoint(90, 50), wxSize(130, 26), nullptr, calendar.get());

        new wxStaticText(this, wxID_ANY, "Placerad", wxPoint(330, 14));
        // A plain text control as placeholder: CreateAtCtrl puts the combo where it stands and
        // under its id, 1502.
        new wxTextCtrl(this, 1502, "", wxPoint(420, 10), wxSize(150, 26));
        placedCombo = new CPDialogCombo();
        placedCombo->CreateAtCtrl(this, 1502, nullptr);

        new wxStaticText(this, wxID_ANY, "Flat", wxPoint(330, 54));
        flatEdit = new CPEdit();
        // Having no border is what keeps this edit out of the flat look. It also serves as a
        // neutral place to move the focus to.
        flatEdit->CreateEdit(this, 1504, kDefaultEditStyle, wxPoint(420, 52), wxSize(150, 22), wxBORDER_NONE);
        flatEdit->SetText("platt ram");

        amountEdit = new CPEdit();
        amountEdit->CreateEdit(this, 1505, 10 | 0x400, wxPoint(420, 90), wxSize(120, -1));
        // Ties the number to the edit, so the spin test can read a step both as text and as a
        // value.
        amount.Connect(amountEdit);
        spin = new CPMScroll(amountEdit, true);

        wxBitmap glyph(16, 16);
        {
            // The inner scope ends the memory DC before the bitmap is used, because a bitmap must
            // not be selected into a DC while others read it.
            wxMemoryDC dc(glyph);
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawLine(3, 8, 7, 12);
            dc.DrawLine(7, 12, 13, 4);
        }
        // Registered before the button is made, under the name that the button's caption string
        // refers to.
        CPButton::RegisterBitmap("BTNSAVE", wxBitmapBundle(glyph));
        saveButton = new CPButton(this, 1506, "b_LC_BTNSAVE|BTNSAVEDISABLED:&Spara\nSparar ändringarna",
                                  wxPoint(10, 150), wxSize(110, 30));
        saveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++saveClicks; });
        // The last argument makes this a button that does not keep the focus. It counts in the
        // same saveClicks as the save button, so one click on each gives 2.
        headerButton = new CPButton(this, 1507, "&Hämta", wxPoint(130, 150), wxSize(90, 30), true);
        headerButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++saveClicks; });
        // Comes last, when all the controls of the page exist.
        CCoolControlsManager::Get().AddDialog(this);
    }

    // IComboHooks
    void FillComboList(int, CPComboDialogList* list, const std::string& filter, bool) override
    {
        // The list is filled anew for each filter text, so the rows of the previous filter have to
        // go first.
        list->ResetContent();
        // The first four characters become the row's key: "1920\tPlusgiro" is stored under "1920".
        // An empty filter lets all five accounts through.
        for (const char* account : kAccounts)
            if (CPComboDialog::MatchesFilter(account, filter))
                list->AddItem(account, std::string(account, 4));
    }
    const CPColumnDef* GetComboColumns(int) override { return kAccountColumns; }
    void OnComboNewButton(int id) override { newButtonFor = id; }

    // IControlHost
    void OnCtrlChanged(int id, int code) override { notes.push_back({id, code, false}); }
    void OnCtrlInputDone(int id, int code) override { notes.push_back({id, code, true}); }
    // The initial lockedId of -1 matches none of the page's controls, so nothing is refused until
    // a test names an id.
    bool OnCtrlMayInput(int id, int) override { return id != lockedId; }
    void OnCtrlRefused(int id) override { refusedId = id; }

    // Looks through everything recorded since notes was last cleared. It tells that a report came,
    // not how often or in what order.
    bool Noted(int id, int code, bool inputDone) const
    {
        for (const SNote& n : notes)
            if (n.id == id && n.code == code && n.inputDone == inputDone)
                return true;
        return false;
    }

    CPDialogCombo* accountCombo = nullptr;
    CPDialogCombo* dateCombo = nullptr;
    CPDialogCombo* placedCombo = nullptr;
    CPEdit* flatEdit = nullptr;
    CPEdit* amountEdit = nullptr;
    CPMScroll* spin = nullptr;
    CPButton* saveButton = nullptr;
    CPButton* headerButton = nullptr;
    // Members go before the panel base class deletes its child windows, so when the page is
    // destroyed the model disappears while the date combo still exists.
    std::unique_ptr<CPDateControlData> calendar;
    CDNum2 amount;
    bool autoDropDown = true;
    std::vector<SNote> notes;
    int lockedId = -1;
    int refusedId = -1;
    int newButtonFor = -1;
    int saveClicks = 0;
};

// Each test gets a new frame and page, but the open drop-down, the flat look manager and the info
// text source are static and carry over, so tests must put them back.
class DialogComboWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Kombinationsrutor", wxDefaultPosition, wxSize(640, 420));
        page = new ComboPage(frame);
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // Closes a list that a test left open, also after a failed assertion, while the combo it
        // belongs to is still alive.
        CPDialogComboEdit::CancelOpenDropDown();
        // A top-level window is deleted later from the event loop, so events must run before the
        // next test builds its own frame.
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    CPDialogComboEdit* AccountEdit() const { return page->accountCombo->GetEditPart(); }
    // Null both when nothing is open and when the open drop-down is of another kind, such as the
    // calendar.
    CPComboDialog* OpenList() const { return dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown); }
    // Inserts the text in one go, so "19" is a single change and not two key presses. The text is
    // UTF-8 in the tests and is converted for the control.
    void Type(CPDialogComboEdit* edit, const std::string& text)
    {
        edit->SetFocus();
        edit->WriteText(wxString::FromUTF8(text));
        windowtest::ProcessEvents();
    }

    // Set when the fixture is constructed, before SetUp builds the page, and kept until after
    // TearDown, so the current day stays 14 March 2024 throughout a test.
    CScopedFixedClock clock{CClockReading{2024, 3, 14, 12, 0, 0, 0}};
    wxFrame* frame = nullptr;
    ComboPage* page = nullptr;
};
} // namespace

// Follows one choice from typing to Enter. The arrow keys go to the edit, not to the list, since
// the edit part steers the open drop-down.
TEST_F(DialogComboWindowTest, TypingOpensTheFilteredListAndEnterChooses)
{
    Type(AccountEdit(), "19");
    CPComboDialog* list = OpenList();
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->GetList());
    EXPECT_EQ(3, list->GetList()->GetCount()); // 1910, 1920, 1930
    ASSERT_NE(nullptr, list->GetNewButton());
    EXPECT_GT(list->GetNewButton()->GetSize().x, 40);
    EXPECT_NE(nullptr, list->GetAutoDropBox());
    // The list opens under the combo, at least as wide.
    const wxRect combo = page->accountCombo->GetScreenRect();
    // GetBottom is the last pixel row inside a rectangle: with y 100 and height 26 it is 125, so a
    // list right below starts at 126.
    EXPECT_EQ(combo.GetBottom() + 1, list->GetScreenRect().y);
    EXPECT_GE(list->GetSize().x, combo.width);

    // The first Down chooses 1910 and the second 1920. Each choice is written to the edit while
    // the list is still open, so text and key are checked before Enter is sent.
    SendKey(AccountEdit(), WXK_DOWN);
    SendKey(AccountEdit(), WXK_DOWN);
    EXPECT_EQ("1920", page->accountCombo->GetText());
    EXPECT_EQ("1920", page->accountCombo->GetItemKey());
    EXPECT_TRUE(page->Noted(1501, CTRLCODE_EDIT_CHANGE, true));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    // The popup first: a shot of the frame raises the frame above it.
    EXPECT_FALSE(windowtest::SaveScreenshot(list, "ui_ctrl_dialog_combo_list_popup").empty());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ui_ctrl_dialog_combo_list").empty());

    // The value is already in place, so Enter only has to close the list; the key must be the same
    // afterwards.
    SendKey(AccountEdit(), WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("1920", page->accountCombo->GetItemKey());
    EXPECT_TRUE(page->Noted(1501, CTRLCODE_DROPDOWN_CLOSED, true));
}

// Covers both ways of opening the list, typing and the button, each with and without a chosen row,
// since choosing a row could scroll the list and shift the first one.
TEST_F(DialogComboWindowTest, TheListsRowsStartRightUnderItsHeader)
{
    const struct
    {
        const char* typed; // empty: dropped down by the button
        int downs;
        int count;
        const char* selected; // empty: nothing chosen
    } cases[] = {
        {"19", 2, 3, "1920"},
        {"19", 0, 3, ""},
        {"", 0, 5, ""},
        {"", 5, 5, "3010"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("typed '") + c.typed + "', " + std::to_string(c.downs) + " down");
        if (*c.typed)
            Type(AccountEdit(), c.typed);
        else
            page->accountCombo->OnButtonClick(wxPoint(page->accountCombo->GetClientSize().x - 5, 5));
        // The first Down takes the first row, so five of them in the unfiltered list end on the
        // fifth account, 3010.
        for (int i = 0; i < c.downs; ++i)
            SendKey(AccountEdit(), WXK_DOWN);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        CPComboDialog* dropDown = OpenList();
        ASSERT_NE(nullptr, dropDown);
        CPComboDialogList* list = dropDown->GetList();
        ASSERT_EQ(c.count, list->GetCount());
        ASSERT_NE(nullptr, list->GetHeaderWnd());
        // An empty key means that no row is chosen; opening or filtering the list alone must not
        // choose one.
        EXPECT_EQ(c.selected, list->GetCurSelKey());

        // Nothing scrolled: every row fits, the first one right under the header.
        windowtest::ExpectRowsUnderHeader(*dropDown);
        // Two cancels are needed. This one closes the list of the case, but clearing the edit is a
        // change of its text and can open a new list, which the second cancel closes before the
        // next case starts.
        CPDialogComboEdit::CancelOpenDropDown();
        AccountEdit()->Clear();
        windowtest::ProcessEvents();
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();
    }
}

namespace
{
// An info-text resource with a section for the account combo's text.
class CComboInfoResources : public IResourceSource
{
public:
    // Answers only for the numeric pair 1000 and 257, the same pair that CComboInfoSupport names.
    // Both ends must agree, or the lookup ends in Missing.
    EFind Find(const CResName& name, const CResName& type, std::string& bytes) const override
    {
        if (!name.IsId() || name.GetId() != 1000 || !type.IsId() || type.GetId() != 257)
            return EFind::Missing;
        // The section is named by the combo's own info text, so the short text is the key to the
        // longer one. It has to match infoText in ComboPage.
        bytes = "Info texts\r\n[CSText Välj konto i listan eller skriv början av numret.]\r\n"
                "Kontona visas med nummer och namn.\r\nSkriv början av numret för att korta listan.";
        return EFind::Found;
    }
};

// The program's answer about its info-text resource: 1000 of type 257.
class CComboInfoSupport : public CAppSupportEx
{
public:
    void GetInfoTextResource(int& id, int& type) const override
    {
        id = 1000;
        type = 257;
    }
};
} // namespace

// The same short text gives two results: with a section of that name the section's body is shown,
// and without one the short text itself.
TEST_F(DialogComboWindowTest, TheListShowsTheCombosInfoTextFromItsSectionOrAsItStands)
{
    CComboInfoSupport support;
    const CComboInfoResources withSection;
    const struct
    {
        const IResourceSource* resources; // null: the program's own
        const char* shown;
    } cases[] = {
        // The shipped resource has no section for it: the combo's text stands.
        {nullptr, "Välj konto i listan eller skriv början av numret."},
        {&withSection, "Kontona visas med nummer och namn.\r\nSkriv början av numret för att korta listan."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Set before the list is opened, since the text is looked up for the drop-down that Type
        // brings up.
        CInfoTextSupport::s_resources = c.resources;
        Type(AccountEdit(), "1");
        CPComboDialog* list = OpenList();
        ASSERT_NE(nullptr, list);
        CPText* info = list->GetInfo();
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(info->GetText(), c.shown);
        EXPECT_TRUE(info->IsInfoBox());
        // Higher than one line of characters, so the box has grown to hold its text.
        EXPECT_GT(info->GetSize().y, info->GetCharHeight());
        // The controls below the box stand below its text.
        ASSERT_NE(nullptr, list->GetNewButton());
        EXPECT_GE(list->GetNewButton()->GetPosition().y, info->GetRect().GetBottom());
        // Emptying the edit drops the list down again: that one goes too.
        AccountEdit()->Clear();
        windowtest::ProcessEvents();
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();
    }
    // The static pointer must not outlive the local withSection, so it goes back to null, the
    // program's own resources.
    CInfoTextSupport::s_resources = nullptr;
}

TEST_F(DialogComboWindowTest, AClickOnAnItemChoosesIt)
{
    // Five pixels in from the right edge lies on the combo's drop-down button.
    page->accountCombo->OnButtonClick(wxPoint(page->accountCombo->GetClientSize().x - 5, 5));
    CPComboDialog* list = OpenList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(5, list->GetList()->GetCount()); // no filter
    // The header sorts the open list by account name, descending.
    list->GetList()->SortByColumn(1, true);
    EXPECT_EQ("1920", list->GetList()->GetItemKey(0)); // Plusgiro
    const int rowHeight = list->GetList()->GetItemRect(0).height;
    // The middle of the second row: with rows 20 high, y is 30 and the row covers 20 to 39. By
    // name descending, Plusgiro comes first and Leverantörsskulder second, so the click must give
    // key 2440 and not the second account of the unsorted list.
    Click(list->GetList(), wxPoint(20, rowHeight + rowHeight / 2));
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("2440", page->accountCombo->GetText()); // Leverantörsskulder
    EXPECT_EQ("2440", page->accountCombo->GetItemKey());
}

TEST_F(DialogComboWindowTest, EscapeKeepsTheTypedTextWithoutAKey)
{
    // Gives the combo a key first, so that the empty key at the end shows that typing dropped it.
    page->accountCombo->SetItemKey("1910");
    Type(AccountEdit(), "99");
    ASSERT_NE(nullptr, OpenList());
    // No account begins with 99. The list still opens, with no rows.
    EXPECT_EQ(0, OpenList()->GetList()->GetCount());
    SendKey(AccountEdit(), WXK_ESCAPE);
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("99", page->accountCombo->GetText());
    EXPECT_EQ("", page->accountCombo->GetItemKey());
    EXPECT_TRUE(page->Noted(1501, CTRLCODE_DROPDOWN_CLOSED, true));
}

// The automatic setting governs typing only: Down and the button open the list regardless. A
// refusal by the host stops the button too.
TEST_F(DialogComboWindowTest, AutoDropDownFlagAndRefusedInput)
{
    page->autoDropDown = false;
    Type(AccountEdit(), "1");
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    SendKey(AccountEdit(), WXK_DOWN); // Down still opens it
    EXPECT_NE(nullptr, OpenList());
    page->accountCombo->OnButtonClick(wxPoint(page->accountCombo->GetClientSize().x - 5, 5));
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown); // the button closes an open list

    // From here the host answers no for the combo. The button then opens nothing, and the host is
    // told which control was refused.
    page->lockedId = 1501;
    page->accountCombo->OnButtonClick(wxPoint(page->accountCombo->GetClientSize().x - 5, 5));
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ(1501, page->refusedId);
}

// The list's "Ny ..." button, information text and "Fäll ut automatiskt"
// box each lie in an area of the drop-down's dialog that is open when the
// combo wants that control and folded away (the control hidden, what
// follows pulled up) when it does not.
TEST_F(DialogComboWindowTest, TheListsAreasOpenForWhatTheComboWants)
{
    // Besides all and none, the cases leave out single areas, so a folded area is tried both above
    // and between shown ones.
    const struct
    {
        bool newButton;
        bool info;
        bool autoDrop;
    } cases[] = {
        {true, true, true},
        {false, true, false},
        {true, false, true},
        {false, false, true},
        {false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "new " << c.newButton << ", info " << c.info << ", auto " << c.autoDrop);
        page->accountCombo->showNewButton = c.newButton;
        page->accountCombo->showInfoText = c.info;
        // A null setting pointer means that the combo has no such setting, and the list then shows
        // no box for it.
        page->accountCombo->SetAutoDropDownSetting(c.autoDrop ? &page->autoDropDown : nullptr);
        SendKey(AccountEdit(), WXK_DOWN);
        CPComboDialog* list = OpenList();
        ASSERT_NE(nullptr, list);
        CPComboDialogPage* dialog = list->GetPage();
        ASSERT_NE(nullptr, dialog);
        const struct
        {
            int areaId;
            int insideId;
            bool wanted;
        } areas[] = {
            {IDC_COMBODLG_INFO_AREA, IDC_COMBODLG_INFO, c.info},
            {IDC_COMBODLG_NEW_AREA, IDC_COMBODLG_NEW, c.newButton},
            {IDC_COMBODLG_AUTODROP_AREA, IDC_COMBODLG_AUTODROP, c.autoDrop},
        };
        // The lower edge of what is visible so far, starting at the rows. Areas are walked from
        // top to bottom and only a shown control moves the mark, so a control after a folded area
        // is compared with the last one in sight.
        int lowest = list->GetList()->GetRect().GetBottom();
        for (const auto& a : areas)
        {
            SCOPED_TRACE(a.areaId);
            CPArea* area = dialog_texts::GetArea(*dialog, a.areaId);
            ASSERT_NE(nullptr, area);
            EXPECT_TRUE(area->ContainsId(a.insideId));
            EXPECT_EQ(area->IsExpanded(), a.wanted);
            wxWindow* inside = dialog->GetCtrl(a.insideId);
            ASSERT_NE(nullptr, inside);
            EXPECT_EQ(inside->IsShownOnScreen(), a.wanted);
            if (a.wanted)
            {
                // Below what is shown above it, inside the drop-down.
                EXPECT_GT(inside->GetRect().y, lowest);
                lowest = inside->GetRect().GetBottom();
                EXPECT_LE(inside->GetRect().GetBottom(), list->GetClientSize().y);
            }
        }
        EXPECT_EQ(list->GetInfo() != nullptr, c.info);
        // With every area folded the drop-down ends 2 pixels below the list: a list bottom of 99
        // gives a height of 102. Otherwise at most 12 pixels may follow the last control, so a
        // folded area cannot leave a gap at the end.
        if (!c.info && !c.newButton && !c.autoDrop)
            EXPECT_EQ(list->GetClientSize().y, list->GetList()->GetRect().GetBottom() + 1 + 2);
        else
            EXPECT_LE(list->GetClientSize().y, lowest + 1 + 12);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(list, "ui_ctrl_dialog_combo_areas_" + std::to_string(c.newButton) +
                                                          std::to_string(c.info) + std::to_string(c.autoDrop))
                         .empty());
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();
    }
}

TEST_F(DialogComboWindowTest, NewButtonClosesTheListAndAsksTheHolder)
{
    SendKey(AccountEdit(), WXK_DOWN);
    CPComboDialog* list = OpenList();
    ASSERT_NE(nullptr, list);
    // Sent as the finished command and not as a mouse click, so the test does not depend on where
    // the button lies.
    wxCommandEvent press(wxEVT_BUTTON, IDC_COMBODLG_NEW);
    press.SetEventObject(list->GetNewButton());
    list->GetNewButton()->GetEventHandler()->ProcessEvent(press);
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    // The holder is told the id of the combo, not that of the button in the list.
    EXPECT_EQ(1501, page->newButtonFor);
}

// Leaving the combo could be reported from more than one place, so the reports are counted; Noted
// would not see a duplicate.
TEST_F(DialogComboWindowTest, LeavingTheEditFinishesTheInputOnce)
{
    AccountEdit()->SetFocus();
    windowtest::ProcessEvents();
    // Drops what was recorded while the combo took the focus, so only the reports of leaving it
    // are counted.
    page->notes.clear();
    page->flatEdit->SetFocus();
    windowtest::ProcessEvents();
    int done = 0;
    for (const SNote& n : page->notes)
        done += n.id == 1501 && n.inputDone && n.code == CTRLCODE_EDIT_KILLFOCUS ? 1 : 0;
    EXPECT_EQ(1, done);
}

TEST_F(DialogComboWindowTest, PlacedComboTakesThePlaceholdersPlace)
{
    // Looking up the placeholder's id now finds the combo, so code that goes by id reaches the new
    // control.
    EXPECT_EQ(page->placedCombo, page->FindWindow(1502));
    EXPECT_EQ(wxRect(420, 10, 150, 26), page->placedCombo->GetRect());
}

TEST_F(DialogComboWindowTest, CalendarDropDownFollowsTheTypedDateAndTakesThePick)
{
    CPDialogCombo* combo = page->dateCombo;
    combo->SetText("2024-05-17");
    combo->GetEditPart()->SetFocus();
    SendKey(combo->GetEditPart(), WXK_DOWN, true); // Alt+Down
    auto* drop = dynamic_cast<CPKalenderDialog*>(CPDialogComboEdit::s_pDropDown);
    ASSERT_NE(nullptr, drop);
    // The model starts at its default date in March; opening the drop-down moves it to May, the
    // month of the typed date.
    EXPECT_EQ(5, page->calendar->GetFirstOfMonth().GetMonth());
    EXPECT_TRUE(page->calendar->IsSelected(CPDate(2024, 5, 17)));
    EXPECT_EQ("2024-05-17", combo->GetText()); // opening writes nothing
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(drop, "ui_ctrl_dialog_combo_calendar").empty());

    // Keys in the edit drive the calendar; Enter picks the focus day.
    SendKey(combo->GetEditPart(), WXK_RIGHT);
    // Right has moved the focus day from 17 to 18 May, and Enter writes that day to the edit.
    SendKey(combo->GetEditPart(), WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("2024-05-18", combo->GetText());
    EXPECT_TRUE(page->Noted(1503, CTRLCODE_EDIT_CHANGE, true));

    // Escape closes without writing anything.
    page->notes.clear();
    SendKey(combo->GetEditPart(), WXK_DOWN, true);
    ASSERT_NE(nullptr, CPDialogComboEdit::s_pDropDown);
    // Moves the focus day on to 19 May. Escape then drops the move, so the text stays at the 18th
    // and no change is reported.
    SendKey(combo->GetEditPart(), WXK_RIGHT);
    SendKey(combo->GetEditPart(), WXK_ESCAPE);
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("2024-05-18", combo->GetText());
    EXPECT_FALSE(page->Noted(1503, CTRLCODE_EDIT_CHANGE, true));
}

TEST_F(DialogComboWindowTest, PushButtonClicksAndHandsTheFocusBack)
{
    // The button's one string holds all its parts: the bitmap names stand before the colon, the
    // caption follows up to the line break, and the rest is the tool tip.
    EXPECT_EQ("&Spara", page->saveButton->GetCaption().text);
    EXPECT_EQ("Sparar ändringarna", page->saveButton->GetToolTipText().utf8_string());
    Click(page->saveButton, wxPoint(10, 10));
    EXPECT_EQ(1, page->saveClicks);
    EXPECT_TRUE(page->saveButton->HasFocus());

    // A no-focus button gives the focus back to the edit that had it.
    page->flatEdit->SetFocus();
    // Lets the edit really receive the focus before the click, since that is the window the button
    // has to give it back to.
    windowtest::ProcessEvents();
    Click(page->headerButton, wxPoint(10, 10));
    windowtest::ProcessEvents();
    EXPECT_EQ(2, page->saveClicks);
    EXPECT_TRUE(page->flatEdit->HasFocus());
    EXPECT_FALSE(page->headerButton->AcceptsFocusFromKeyboard());
    page->saveButton->PostClick(); // runs later, from the event queue
    // Still 2, because PostClick only queues the click; the count rises once events have run.
    EXPECT_EQ(2, page->saveClicks);
    windowtest::ProcessEvents();
    EXPECT_EQ(3, page->saveClicks);
    // The false result is no failure: the next check shows that the button has taken the pressed
    // look.
    EXPECT_FALSE(page->saveButton->SetLatched(true));
    EXPECT_TRUE(page->saveButton->IsPressedLook());
}

TEST_F(DialogComboWindowTest, SpinStepKeepsTheDecimalsInTheBoundValue)
{
    page->amountEdit->SetValue("12,75");
    // One pixel below the top edge hits the upper half, which steps up. The step adds 1 and keeps
    // the decimals: 12,75 becomes 13,75 with the decimal comma, and the bound number follows.
    Click(page->spin, wxPoint(page->spin->GetClientSize().x / 2, 1));
    EXPECT_EQ("13,75", page->amountEdit->GetValue().utf8_string());
    EXPECT_DOUBLE_EQ(13.75, page->amount.ToDouble());
}

TEST_F(DialogComboWindowTest, FlatLookTakesOverEditsAndFollowsTheMouse)
{
    CCoolControlsManager& manager = CCoolControlsManager::Get();
    EXPECT_TRUE(manager.IsManaged(page->amountEdit));
    EXPECT_TRUE(manager.IsManaged(page->accountCombo));
    EXPECT_FALSE(manager.IsManaged(page->flatEdit));   // an edit without a border of its own stays as it is
    EXPECT_FALSE(manager.IsManaged(page->saveButton)); // buttons draw their own look
    // A point inside the amount edit in screen coordinates, as ManagedControlAt expects.
    const wxPoint centre = page->amountEdit->GetScreenRect().GetPosition() + wxPoint(20, 8);
    EXPECT_EQ(page->amountEdit, manager.ManagedControlAt(centre));
    page->amountEdit->Disable();
    EXPECT_EQ(nullptr, manager.ManagedControlAt(centre)); // a disabled control never becomes hot
    // Enabled again because a disabled edit could not take the focus that the screenshot needs.
    page->amountEdit->Enable();

    page->amountEdit->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ui_ctrl_dialog_combo_page").empty());
}

TEST_F(DialogComboWindowTest, ControlsLeaveTheFlatLookWhenDestroyed)
{
    CCoolControlsManager& manager = CCoolControlsManager::Get();
    // Compared with the count before, as the manager is shared and the total depends on what else
    // is registered.
    const int before = manager.ManagedControlCount();
    page->accountCombo->Destroy();
    // A child window is deleted at once by Destroy, so the count must be right without running
    // events.
    EXPECT_EQ(before - 1, manager.ManagedControlCount());
}

// ---- work view ---------------------------------------------------------------------------------

namespace
{
// A button whose control absorbs its own command.
class AbsorbingButton : public CPButton
{
public:
    using CPButton::CPButton;
    // The answer -1 ends the command at the button itself, so it never travels up to the view.
    int OnCtrlNotify(int) override { return -1; }
};

class TestView : public CAppView
{
public:
    explicit TestView(wxWindow* parent) : CAppView(parent)
    {
        edit = new CPEdit();
        edit->CreateEdit(this, 10, 10 | 0x400, wxPoint(10, 10), wxSize(100, -1));
        amount.Connect(edit);
        plain = new CPButton(this, 11, "OK", wxPoint(10, 50), wxSize(80, 28));
        absorbing = new AbsorbingButton(this, 12, "Stopp", wxPoint(100, 50), wxSize(80, 28));
        // Bound without an id, so it records each button command that gets as far as the view.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { reached.push_back(e.GetId()); });
    }
    void OnViewReady() override { ready = true; }

    CPEdit* edit;
    CPButton* plain;
    AbsorbingButton* absorbing;
    CDNum2 amount;
    std::vector<int> reached;
    bool ready = false;
};
} // namespace

// Checks that a control sees its own command before the view does, and reads single pixels of the
// painted header.
TEST(AppViewWindowTest, CommandsPassTheControlFirstAndHeaderIsPainted)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Vy", wxDefaultPosition, wxSize(500, 300));
    auto* view = new TestView(frame);
    frame->Show();
    // The header's gradient is laid out on the main window's width.
    windowtest::WaitFramed(*frame);
    EXPECT_TRUE(view->ready);
    // Each tab between the columns of an item becomes " - " in the text shown.
    EXPECT_EQ("1930 - Bank - x", view->FormatComboItemText(1, "1930\tBank\tx"));

    Click(view->plain, wxPoint(5, 5));
    Click(view->absorbing, wxPoint(5, 5));
    // Only the button that does not absorb its command reaches the view's routing.
    ASSERT_EQ(1u, view->reached.size());
    EXPECT_EQ(11, view->reached[0]);

    SetDefaultHeaderGradient();
    wxBitmap band(600, 40);
    {
        // The DC must be gone before the bitmap is turned into an image, hence the scope.
        wxMemoryDC dc(band);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CAppView::DrawHeaderGradient(dc, 0, 0, 600, 40);
        CAppView::DrawHeaderTitle(dc, "Bilagor", wxRect(0, 0, 600, 40), wxRect(0, 0, 0, 0), nullptr, -1);
    }
    const wxImage image = band.ConvertToImage();
    // The title box takes the rightmost 160 of the 600 pixels, from x 440, so x 590 lies well
    // inside it.
    EXPECT_EQ(4, image.GetRed(590, 20)); // the title box
    EXPECT_EQ(37, image.GetGreen(590, 20));
    // x is 430, ten pixels left of the title box. The next sample, at x 415, lies beyond the
    // stripe and may have a red value from 214 to 222.
    EXPECT_EQ(226, image.GetGreen(600 - 160 - 10, 20)); // the green stripe left of it
    // Left of the stripe the gradient is near its end colour (215..222 red).
    EXPECT_NEAR(218, image.GetRed(600 - 160 - 23 - 2, 20), 4);
    frame->Destroy();
    windowtest::ProcessEvents();
}

// ---- grid cell -------------------------------------------------------------------------------

namespace
{
// Stands in for the grid behind a cell combo: it names the current cell, fills the list and counts
// what the combo asks of it.
class FakeGrid : public IGridComboHost
{
public:
    SGridComboCell GetComboCell() const override { return {700, 2, 3}; }
    bool FillCellComboList(const SGridComboCell& cell, CPComboDialogList* list, const std::string&, bool) override
    {
        // Keeps the cell it was asked about, so the test can see that the combo passed on the
        // answer of GetComboCell, column 3.
        filledFor = cell;
        list->ResetContent();
        list->AddItem("A\tEtt", 1);
        return true;
    }
    // Returning true tells the combo that the grid has dealt with the key.
    bool ProcessComboKey(int key, bool) override
    {
        keys.push_back(key);
        return true;
    }
    void StoreComboCell() override { ++stores; }
    void OnComboCellModified() override { ++modifications; }
    bool IsComboCellReadOnly() override { return readOnly; }

    SGridComboCell filledFor;
    std::vector<int> keys;
    int stores = 0;
    int modifications = 0;
    bool readOnly = false;
};
} // namespace

TEST(GridDialogComboWindowTest, CellComboAsksTheGridAndMarksTypedText)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Rutnät"), wxDefaultPosition, wxSize(400, 300));
    auto* grid = new wxPanel(frame, 700);
    // The combo keeps a pointer to this local, so the frame is destroyed and events are run before
    // the function returns.
    FakeGrid host;
    auto* combo = new CGridDialogCombo(grid, &host, 612);
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_TRUE(combo->IsFlat());
    EXPECT_EQ(CGridDialogCombo::kCellButtonWidth, combo->buttonWidth);

    // Fills the edit from the cell's value before the combo is placed; the checks below want the
    // text there and the modified flag still 0.
    combo->InitForCell("B", 10, nullptr, true);
    combo->PlaceOverCell(wxRect(20, 20, 120, 22));
    windowtest::ProcessEvents();
    EXPECT_EQ("B", combo->GetText());
    EXPECT_EQ(0, combo->GetModifiedFlag()); // text set by the grid is no change

    combo->GetEditPart()->SetFocus();
    combo->GetEditPart()->WriteText("x");
    windowtest::ProcessEvents();
    EXPECT_EQ(1, combo->GetModifiedFlag());
    EXPECT_EQ(1, host.modifications);
    ASSERT_NE(nullptr, CPDialogComboEdit::s_pDropDown); // typing opens the list
    EXPECT_EQ(3, host.filledFor.column);

    SendKey(combo->GetEditPart(), WXK_DOWN);
    // Tab does three things here: it closes the list, leaves the chosen "A" in the edit and hands
    // the key to the grid.
    SendKey(combo->GetEditPart(), WXK_TAB); // the grid moves its cell
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, CPDialogComboEdit::s_pDropDown);
    EXPECT_EQ("A", combo->GetText());
    EXPECT_EQ(1, host.stores); // the chosen value reaches the cell at once
    ASSERT_FALSE(host.keys.empty());
    EXPECT_EQ(WXK_TAB, host.keys.back());
    // The cell can be written, so storing succeeds. The same call below fails once the cell is
    // read-only, and the edit goes from "A" back to the "B" passed in.
    EXPECT_TRUE(combo->StoreCell("B"));

    host.readOnly = true;
    EXPECT_FALSE(combo->StoreCell("B")); // a read-only cell drops the typed text
    EXPECT_EQ("B", combo->GetText());
    frame->Destroy();
    windowtest::ProcessEvents();
}

// ---- menus -----------------------------------------------------------------------------------

TEST(MenuUtilsWindowTest, FindDeleteAndCleanEntries)
{
    wxMenu top;
    top.Append(100, "Ett");
    // Submenus are made with new because the menu they are appended to takes them over and deletes
    // them; only the top menu is a local.
    auto* file = new wxMenu();
    file->Append(200, wxString::FromUTF8("Öppna"));
    auto* recent = new wxMenu();
    recent->Append(300, "Senaste");
    recent->Append(301, wxString::FromUTF8("Äldre"));
    file->AppendSubMenu(recent, "Senaste filer");
    top.AppendSubMenu(file, "Arkiv");

    wxMenu* owner = nullptr;
    // The result is the position within the menu that holds the entry, and owner is that menu: 301
    // is the second entry of recent, so 1. When nothing is found the result is -1 and owner is set
    // to null.
    EXPECT_EQ(1, FindMenuItem(&top, 301, &owner));
    EXPECT_EQ(recent, owner);
    EXPECT_EQ(-1, FindMenuItem(&top, 999, &owner));
    EXPECT_EQ(nullptr, owner);
    // Finds a submenu by the id of its first entry and gives its place in the parent: 200 opens
    // file, entry 1 of top, and 300 opens recent, entry 1 of file.
    EXPECT_EQ(1, FindPopupByFirstId(&top, 200, &owner));
    EXPECT_EQ(&top, owner);
    EXPECT_EQ(1, FindPopupByFirstId(&top, 300, &owner));
    EXPECT_EQ(file, owner);
    // Searched from the top, 200 gives 1, the place of the submenu that holds it and not its own
    // place 0 in there.
    EXPECT_EQ(1, FindMenuPosition(&top, 200));
    EXPECT_TRUE(IsDirectSubmenu(&top, file));
    // recent hangs under file, one level too deep to count as a direct submenu of top.
    EXPECT_FALSE(IsDirectSubmenu(&top, recent));

    DeleteMenuItemById(&top, 301);
    EXPECT_EQ(1u, recent->GetMenuItemCount());
    EnableMenuItemById(&top, 300, false);
    EXPECT_FALSE(recent->FindItem(300)->IsEnabled());

    wxMenu seps;
    seps.AppendSeparator();
    seps.Append(1, "A");
    seps.AppendSeparator();
    seps.AppendSeparator();
    seps.Append(2, "B");
    seps.AppendSeparator();
    // Of six entries three remain: the separators at the start and the end go, and the two in a
    // row become one.
    CleanMenuSeparators(&seps);
    ASSERT_EQ(3u, seps.GetMenuItemCount());
    EXPECT_EQ(1, seps.FindItemByPosition(0)->GetId());
    EXPECT_TRUE(seps.FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(2, seps.FindItemByPosition(2)->GetId());

    wxMenu copy;
    CopyMenuTree(&top, &copy);
    EXPECT_EQ(2u, copy.GetMenuItemCount());
    // Entry 200 is first in its copied submenu, position 0, and the added 1 makes that 1; an entry
    // not found would give 0.
    EXPECT_EQ(1, FindMenuItem(&copy, 200, &owner) + 1);

    wxMenu context;
    AppendMenuItem(&context, 5, "&Klipp ut ...\tCtrl+X");
    // The label text comes without the mnemonic mark and the shortcut after the tab, while the
    // trailing dots stay.
    EXPECT_EQ("Klipp ut ...", context.FindItem(5)->GetItemLabelText().utf8_string());
    ReplaceMenuItemById(&context, 5, 6, "");
    EXPECT_EQ(nullptr, context.FindItem(5));
    EXPECT_NE(nullptr, context.FindItem(6));
    DeleteAllMenuItems(&context);
    EXPECT_EQ(0u, context.GetMenuItemCount());
}

// Siblings go in the order they were made, so an edit is destroyed before
// its spin button: the button lets go of it and steps nothing after.
TEST_F(DialogComboWindowTest, SpinButtonOutlivesItsEdit)
{
    CPMScroll* spin = page->spin;
    ASSERT_EQ(spin->GetEdit(), page->amountEdit);
    // Deletes the edit at once, so the spin button must have let go of it before the next check,
    // with no events run in between.
    page->amountEdit->Destroy();
    // The page's pointer would otherwise point to a deleted window.
    page->amountEdit = nullptr;
    EXPECT_EQ(spin->GetEdit(), nullptr);
    // The same click that steps the value elsewhere; without an edit it must do nothing.
    Click(spin, wxPoint(spin->GetClientSize().x / 2, 1));
    windowtest::ProcessEvents();
    EXPECT_EQ(spin->GetEdit(), nullptr);
}

// The calendar model of a page may go before the combo that shows it: the
// combo forgets it and still types and closes.
TEST_F(DialogComboWindowTest, ComboOutlivesItsCalendarModel)
{
    ASSERT_EQ(page->dateCombo->GetCalendar(), page->calendar.get());
    // Deletes the model while the combo still shows it; the combo's own pointer must be null right
    // after.
    page->calendar.reset();
    EXPECT_EQ(page->dateCombo->GetCalendar(), nullptr);
    Type(page->dateCombo->GetEditPart(), "2024-05-17");
    // Moving the focus away makes the combo finish its input, here without a model to turn to, and
    // the typed date must stay.
    page->saveButton->SetFocus();
    windowtest::ProcessEvents();
    EXPECT_EQ(page->dateCombo->GetText(), "2024-05-17");
}
