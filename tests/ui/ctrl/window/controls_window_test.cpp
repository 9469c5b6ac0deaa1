/*
 * Runs the real controls together on one page in a shown frame. The page acts as host and tree
 * owner: it grants or refuses input, sorts the list when asked and records what the controls
 * report. Mouse and key events are built by hand and handed straight to a control's event handler,
 * so no real pointer or keyboard is needed, and pending events are processed wherever a result
 * comes later. A fixed clock keeps the dates the same on each run. Each test gets a new frame and
 * page.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/check_button.h"
#include "ui/ctrl/combo.h"
#include "ui/ctrl/context_menu.h"
#include "ui/ctrl/date_combo.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "ui/ctrl/date_control.h"
#include "ui/ctrl/link_text.h"
#include "ui/ctrl/list.h"
#include "ui/ctrl/spin_button.h"
#include "ui/dialog/bound_num.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/ctrl/static_link.h"
#include "ui/ctrl/tree_wnd.h"
#include "util/value/clock.h"
#include "util/value/date_bound.h"
#include "util/value/int_value.h"

namespace
{
// The titles are null because CreateHeader gets them as one text split by tabs.
const CPColumnDef kColumns[] = {
    {COLALIGN_LEFT, 60, 1, 1, 0, nullptr, nullptr, 0},
    {COLALIGN_RIGHT, 40, 1, 1, 0, nullptr, nullptr, 0},
    {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0},
};

// The date's text goes to an edit, as a date combo shows it.
class EditCombo : public ICalendarCombo
{
public:
    explicit EditCombo(wxTextCtrl* edit) : m_edit(edit) {}
    std::string GetCalendarComboText() const override { return m_edit->GetValue().utf8_string(); }
    bool SetCalendarConnectorText(const std::string& text) override
    {
        // ChangeValue sends no text event, unlike SetValue, so writing the date does not look like
        // typing.
        m_edit->ChangeValue(wxString::FromUTF8(text));
        return true;
    }
    int GetCalendarComboId() const override { return m_edit->GetId(); }

private:
    wxTextCtrl* m_edit;
};

// A page as the program's dialogs build them: it is the host of its
// controls, owns the tree's notifications and sorts the list on request.
class ControlsPage : public wxPanel, public IControlHost, public ITreeOwner
{
public:
    explicit ControlsPage(wxWindow* parent) : wxPanel(parent, wxID_ANY)
    {
        SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
        tree = new CPTreeWnd(this, CPTreeWnd::kTreeCtrlId, wxPoint(10, 10), wxSize(200, 300));
        tree->GetTree().SetOwner(this);
        CPTreeRepr& model = tree->GetTree();
        const CNodeProp prop = model.InitNodeProp();
        CPTreeNodeBase* start = model.AddNode(nullptr, "Bokslut", 1, prop);
        model.AddNode(start, "Företagsuppgifter", 11, prop);
        model.AddNode(start, "Kontoplan", 12, prop);
        CPTreeNodeBase* report = model.AddNode(nullptr, "Årsredovisning", 2, prop);
        model.AddNode(report, "Förvaltningsberättelse med en lång rubrik som inte får plats", 21, prop);
        model.AddNode(report, "Noter", 22, prop);
        // The nodes were added through the model, so the window is brought up to date once, when
        // the tree is complete.
        tree->UpdateScrollBars();

        list = new CPList(this, 1200, wxPoint(230, 10), wxSize(300, 180));
        list->CreateHeader(kColumns, "Namn\tKonto");
        list->CreateFooter(20);
        list->SetFooterColumnText(0, "Summa");
        list->SetFooterColumnText(1, "7");
        for (const char* item : {"Zorn\t1910", "Wallin\t1930", "Ärlig\t2440", "Vallin\t3010", "Öberg\t1510",
                                 "Åkesson\t2610", "abel\t8999"})
            list->AddString(item);
        // A click on a header title only asks for a sort. Without this handler the rows would keep
        // their order. The event's integer is the column, and a nonzero extra long means
        // descending.
        Bind(EVT_PLIST_SORT_REQUEST, [this](wxCommandEvent& event) {
            list->SortByColumn(event.GetInt(), event.GetExtraLong() != 0);
            ++sortRequests;
        });

        dateEdit = new wxTextCtrl(this, 1300, "", wxPoint(550, 10), wxSize(120, -1));
        dateCombo = std::make_unique<EditCombo>(dateEdit);
        dateData.SetCombo(dateCombo.get());
        dateData.SetMultiSelect(false);
        dateData.ShowMonthOf(CPDate(2024, 3, 1));
        calendar = new CPDateControl(this, &dateData, CPDateControl::kCtrlId, wxPoint(550, 45));

        check = new CPCheckButton(this, 1400, "Avrunda till hela kronor", false, wxPoint(230, 230));
        checkValue.Connect(check);
        combo = new CPCombo(this, 1401, true, wxPoint(230, 260), wxSize(200, -1));
        combo->SetAutoComplete(true);
        combo->AddItemsFromText("Aktiebolag\tEkonomisk förening\tHandelsbolag");
        link = new CStaticLink(this, 1402, "https://www.example.se/hjalp", {}, wxPoint(230, 300));
        dateCombo2 = new CPDateCombo(this, 1403, CPDate(2024, 6, 1), wxPoint(550, 260), wxSize(140, -1));
        closingDate.Connect(dateCombo2);
        amountEdit = new CPEdit();
        // The edit is built in two steps, so it has to be created as a window before the value and
        // the spin button are attached to it.
        amountEdit->CreateEdit(this, 1404, 10 | 0x400, wxPoint(550, 300), wxSize(120, -1));
        amount.Connect(amountEdit);
        spin = new CPMScroll(amountEdit, true);
    }

    bool OnCollectMenu() override
    {
        // The page is the entry's target and gets 4711 as the id of its wxEVT_MENU. The menu
        // routes by command numbers of its own, which differ from this id.
        GetContextMenu().AddItem("&Uppdatera", 4711, true, this);
        return true;
    }

    // IControlHost
    void OnCtrlChanged(int ctrlId, int) override { changed.push_back(ctrlId); }
    // Refuses one control at most. The starting value -1 matches no control on the page, so all
    // input is allowed until a test sets lockedId.
    bool OnCtrlMayInput(int ctrlId, int) override { return ctrlId != lockedId; }
    void OnCtrlRefused(int ctrlId) override { refused.push_back(ctrlId); }

    // ITreeOwner
    void OnTreeSelChanged(const TreeNotifyInfo& info) override
    {
        // Anything that came from neither mouse nor key counts as the program's own doing, such as
        // a direct call to SelectNode.
        selChanges.push_back(info.byMouse ? "mouse" : info.byKey ? "key" : "program");
    }

    // The controls made with the page as parent are destroyed by wxWidgets along with it, so these
    // pointers own nothing. A test that destroys a control early must not use its pointer
    // afterwards.
    CPTreeWnd* tree = nullptr;
    CPList* list = nullptr;
    wxTextCtrl* dateEdit = nullptr;
    std::unique_ptr<EditCombo> dateCombo;
    CPDateControlData dateData;
    CPDateControl* calendar = nullptr;
    CPCheckButton* check = nullptr;
    CDInt checkValue{0};
    CPCombo* combo = nullptr;
    CStaticLink* link = nullptr;
    CPDateCombo* dateCombo2 = nullptr;
    CDDate closingDate;
    CPEdit* amountEdit = nullptr;
    CDNum2 amount;
    CPMScroll* spin = nullptr;
    int lockedId = -1;
    int sortRequests = 0;
    std::vector<int> changed;
    std::vector<int> refused;
    std::vector<std::string> selChanges;
};

// Sends the event directly and returns when the handlers have run. A left press is followed by its
// release at the same point, since some controls act only on the release; any other type is sent
// alone. The position is relative to the window's client area.
void Click(wxWindow* window, const wxPoint& at, wxEventType type = wxEVT_LEFT_DOWN)
{
    wxMouseEvent down(type);
    down.SetEventObject(window);
    down.m_x = at.x;
    down.m_y = at.y;
    down.m_leftDown = type == wxEVT_LEFT_DOWN;
    window->GetEventHandler()->ProcessEvent(down);
    if (type == wxEVT_LEFT_DOWN)
    {
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(window);
        up.m_x = at.x;
        up.m_y = at.y;
        window->GetEventHandler()->ProcessEvent(up);
    }
}

// Without a separate character the key code doubles as one, which is enough for the arrow and
// function keys. For a typed letter the two differ: code 'V' with character 'v'.
void Key(wxWindow* window, int code, wxEventType type = wxEVT_KEY_DOWN, wxChar unicode = 0)
{
    wxKeyEvent key(type);
    key.SetEventObject(window);
    key.m_keyCode = code;
    key.m_uniChar = unicode ? unicode : static_cast<wxChar>(code);
    window->GetEventHandler()->ProcessEvent(key);
}

std::vector<std::string> ListColumn(const CPList& list, int column)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.push_back(list.GetItemColumnText(i, column));
    return texts;
}

class ControlsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Kontroller", wxDefaultPosition, wxSize(800, 480));
        page = new ControlsPage(frame);
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // Destroy only marks a top-level window for deletion; processing events afterwards lets it
        // really go, with the page and its controls, before the next test starts.
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    // As a member it is set before SetUp runs, so the controls already see 14 March 2024 while
    // they are created.
    CScopedFixedClock clock{CClockReading{2024, 3, 14, 12, 0, 0, 0}};
    wxFrame* frame = nullptr;
    ControlsPage* page = nullptr;
};
} // namespace

TEST_F(ControlsWindowTest, TreeSelectsByClickAndKeysAndCollapses)
{
    CPTreeRepr& tree = page->tree->GetTree();
    // A null start node makes the search cover the whole tree.
    const SRect row = tree.GetNodeRect(tree.FindNodeById(nullptr, 11));
    Click(page->tree, wxPoint(row.left + 3, row.top + 3));
    ASSERT_NE(nullptr, tree.GetCurrent());
    EXPECT_EQ(11, tree.GetCurrent()->GetId());
    Key(page->tree, WXK_DOWN);
    EXPECT_EQ(12, tree.GetCurrent()->GetId());
    EXPECT_EQ((std::vector<std::string>{"mouse", "key"}), page->selChanges);
    // End and Home: the last and the first row shown.
    Key(page->tree, WXK_END);
    EXPECT_EQ(22, tree.GetCurrent()->GetId());
    Key(page->tree, WXK_HOME);
    EXPECT_EQ(1, tree.GetCurrent()->GetId());
    // Left closes the current row's children, Right opens them again.
    Key(page->tree, WXK_LEFT);
    EXPECT_FALSE(tree.GetCurrent()->IsExpanded());
    // With row 1 closed, the rows shown are 1, 2, 21 and 22. End goes to 22 and two steps up lead
    // to 2, and Home then returns to the closed row so that Right can open it.
    Key(page->tree, WXK_END);
    Key(page->tree, WXK_UP);
    Key(page->tree, WXK_UP);
    EXPECT_EQ(2, tree.GetCurrent()->GetId()) << "the closed row's children are stepped over";
    Key(page->tree, WXK_HOME);
    Key(page->tree, WXK_RIGHT);
    EXPECT_TRUE(tree.GetCurrent()->IsExpanded());
    page->selChanges.clear();
    Key(page->tree, WXK_HOME);
    EXPECT_TRUE(page->selChanges.empty()) << "the current row again changes nothing";

    CPTreeNodeBase* report = tree.FindNodeById(nullptr, 2);
    const SRect reportRow = tree.GetNodeRect(report);
    // The box is worked out once and used for both clicks: closing the node hides the rows below
    // it but does not move its own row.
    const SRect box = tree.GetExpanderRect(tree.GetContentX(report), reportRow.top, reportRow.bottom, false);
    Click(page->tree, wxPoint(box.left + 2, box.top + 2));
    EXPECT_FALSE(report->IsExpanded());
    Click(page->tree, wxPoint(box.left + 2, box.top + 2));
    EXPECT_TRUE(report->IsExpanded());

    tree.SelectNode(tree.FindNodeById(nullptr, 21));
    windowtest::ProcessEvents();
    tree.DeleteNode(report); // the current node goes with it
    EXPECT_EQ(nullptr, tree.GetCurrent());
    // Selecting and repainting after the deletion makes the window walk its rows again, so a
    // pointer still kept to a deleted node would be followed here.
    tree.SelectNode(tree.FindNodeById(nullptr, 12));
    page->tree->Refresh();
    windowtest::ProcessEvents();
}

TEST_F(ControlsWindowTest, HeaderClicksSortTheList)
{
    CPListHeader* header = page->list->GetHeaderWnd();
    ASSERT_NE(nullptr, header);
    const SRect title = header->GetColumnRect(0);
    // The middle of the title keeps clear of the column's edges.
    Click(header, wxPoint((title.left + title.right) / 2, title.top + 4));
    EXPECT_EQ(1, page->sortRequests);
    // Wallin comes before Vallin here because V and W tie and Wallin was added first.
    EXPECT_EQ((std::vector<std::string>{"abel", "Wallin", "Vallin", "Zorn", "Åkesson", "Ärlig", "Öberg"}),
              ListColumn(*page->list, 0));
    Click(header, wxPoint((title.left + title.right) / 2, title.top + 4));
    EXPECT_EQ("Öberg", page->list->GetItemColumnText(0, 0));
    EXPECT_EQ(-1, header->GetColumn(0)->sortMark);

    const SRect number = header->GetColumnRect(1);
    // Another column starts over in ascending order, whatever the last one had, so the lowest
    // number, 1510, comes first.
    Click(header, wxPoint((number.left + number.right) / 2, number.top + 4));
    EXPECT_EQ("1510", page->list->GetItemColumnText(0, 1));
    EXPECT_EQ("2;1;1", page->list->GetLayoutText());
}

TEST_F(ControlsWindowTest, HeaderOutlivesItsList)
{
    CPListHeader* header = page->list->GetHeaderWnd();
    // The header is a window beside the list, not inside it, and survives it. It has to forget the
    // list, and the click below must send no sort request, as the page's handler would then sort
    // through the null pointer set here.
    page->list->Destroy();
    page->list = nullptr;
    windowtest::ProcessEvents();
    EXPECT_EQ(nullptr, header->GetOwnerList());
    const SRect title = header->GetColumnRect(0);
    Click(header, wxPoint((title.left + title.right) / 2, title.top + 4)); // no list to sort: nothing
    header->Refresh();
    windowtest::ProcessEvents();
}

TEST_F(ControlsWindowTest, TypingInTheListSearchesTheSortColumn)
{
    // After the sort abel is row 0 and Wallin row 1, so the typed v has to move the selection. Row
    // 0 is also the place to return to when the search is cancelled.
    page->list->SortByColumn(0, false);
    page->list->SetCurSel(0);
    page->list->SetFocus();
    Key(page->list, 'V', wxEVT_CHAR, 'v');
    windowtest::ProcessEvents();
    EXPECT_EQ("Wallin", page->list->GetItemColumnText(page->list->GetCurSel(), 0)); // V = W
    // The search page is reached through the control with id 9009 that sits on it, as the list
    // opened it by itself.
    auto* search = dynamic_cast<CListHeaderDlg*>(wxWindow::FindWindowById(9009)->GetParent());
    ASSERT_NE(nullptr, search);
    // A window of its own over the header, captioned with the column and
    // without a close box.
    auto* window = dynamic_cast<CModalContainerDlg*>(search->GetParent());
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window->GetPage(), search);
    EXPECT_EQ(window->GetParent(), page->list->GetHeaderWnd());
    EXPECT_EQ(window->GetTitle().utf8_string(), "Sök på kolumn: Namn");
    EXPECT_FALSE(window->HasFlag(wxCLOSE_BOX));
    EXPECT_TRUE(window->IsShown());
    // AppendText sends a text event, so each addition searches again with the whole text: "va"
    // still finds Wallin, since V equals W, and "vax" finds nothing and leaves the selection
    // alone.
    search->GetEdit()->AppendText("a");
    EXPECT_EQ("Wallin", page->list->GetItemColumnText(page->list->GetCurSel(), 0));
    search->GetEdit()->AppendText("x");
    EXPECT_EQ("Wallin", page->list->GetItemColumnText(page->list->GetCurSel(), 0)); // no match: stays
    Key(search, WXK_ESCAPE, wxEVT_CHAR_HOOK);
    windowtest::ProcessEvents();
    EXPECT_EQ(0, page->list->GetCurSel()); // cancelled: back where it began
}

TEST_F(ControlsWindowTest, CalendarClickSelectsAndWritesTheDate)
{
    CPDateControl* calendar = page->calendar;
    const SRect cell = calendar->GetCellRect(calendar->IndexOfDate(CPDate(2024, 3, 15)));
    Click(calendar, wxPoint(cell.left + 3, cell.top + 3));
    EXPECT_EQ("2024-03-15", page->dateEdit->GetValue());
    // The arrow goes on from the clicked day, 15 to 16, and Enter writes the date. Multiple
    // selection is off, so the new day replaces the old one and a single date stays selected.
    Key(calendar, WXK_RIGHT);
    Key(calendar, WXK_RETURN);
    EXPECT_EQ("2024-03-16", page->dateEdit->GetValue());
    ASSERT_EQ(1u, page->dateData.GetSelection().size());

    const SRect next = calendar->GetNextButtonRect();
    Click(calendar, wxPoint(next.left + 3, next.top + 3));
    EXPECT_EQ(4, page->dateData.GetShownMonth());
    // Both month buttons are clicked at the same height, so the top of the next button serves for
    // the previous one too.
    Click(calendar, wxPoint(calendar->GetPrevButtonRect().left + 3, next.top + 3));
    EXPECT_EQ(3, page->dateData.GetShownMonth());
}

TEST_F(ControlsWindowTest, CheckBoxAsksItsHost)
{
    // SetValue sends no event, so the step a user's click would cause is played in two parts: the
    // box changes first, then the event arrives. The event is left without a checked flag, so the
    // result cannot come from there.
    wxCommandEvent toggle(wxEVT_CHECKBOX, page->check->GetId());
    toggle.SetEventObject(page->check);
    page->check->SetValue(true); // the native box steps on its own
    page->check->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_EQ(1, page->checkValue.GetValue());
    EXPECT_TRUE(page->check->GetValue());

    // The page now refuses this control. The box has already stepped to off when the host is
    // asked, so it must be set back, while the bound value stays at 1 and the refusal is reported
    // once.
    page->lockedId = page->check->GetId();
    page->check->SetValue(false);
    page->check->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_EQ(1, page->checkValue.GetValue());
    EXPECT_TRUE(page->check->GetValue()); // refused: shown as it was
    EXPECT_EQ((std::vector<int>{page->check->GetId()}), page->refused);
}

TEST_F(ControlsWindowTest, ComboCompletesTypedText)
{
    page->combo->SetFocus();
    page->combo->ChangeValue("ek");
    // ChangeValue sent no event, so the text event that starts the completion is sent by hand. The
    // typed "ek" keeps its small e and only the rest is taken from the item "Ekonomisk förening".
    wxCommandEvent text(wxEVT_TEXT, page->combo->GetId());
    text.SetEventObject(page->combo);
    page->combo->GetEventHandler()->ProcessEvent(text);
    EXPECT_EQ("ekonomisk förening", page->combo->GetValue().utf8_string());
    EXPECT_EQ(1, page->combo->GetCurSel());
}

TEST_F(ControlsWindowTest, ContextMenuRoutesToLiveTargetsOnly)
{
    int received = 0;
    page->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { received = event.GetId(); }, 4711);
    // Begins a new menu and returns the same shared object that GetContextMenu gives later.
    CRButtonMenu& menu = BeginContextMenu(page->list, 5, 5);
    auto* doomed = new wxPanel(page, wxID_ANY);
    doomed->Bind(wxEVT_MENU, [](wxCommandEvent&) { FAIL() << "a destroyed target got a command"; });
    // AddItem returns the number to route by, which need not be the id 1 given here.
    const int doomedId = menu.AddItem("Försvinner", 1, true, doomed);
    menu.CollectItems(page->list); // the page adds its entry
    ASSERT_EQ(2, menu.GetItemCount());
    // The command of the page's entry. It reaches the page as 4711, the id given in OnCollectMenu.
    EXPECT_TRUE(menu.RouteCommand(35281));
    EXPECT_EQ(4711, received);
    // The menu still lists the entry when its target is gone. Routing must notice that and answer
    // false instead of calling into the destroyed panel.
    doomed->Destroy();
    windowtest::ProcessEvents();
    EXPECT_FALSE(menu.RouteCommand(doomedId));
    BeginContextMenu(page->list, 0, 0);
    EXPECT_FALSE(GetContextMenu().RouteCommand(35281)); // a new menu starts empty
}

TEST_F(ControlsWindowTest, LinkOpensOnlyAllowedAddresses)
{
    std::vector<std::string> opened;
    // The opener is shared by all links, and this one holds a reference to the local vector. It
    // therefore has to be replaced before the test returns, which the last line does by putting
    // the browser call back.
    CStaticLink::SetOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    EXPECT_TRUE(page->link->OpenLink());
    EXPECT_TRUE(page->link->IsVisited());
    // A path to a program is not a web address: OpenLink answers false and the opener is not even
    // called.
    auto* program = new CStaticLink(page, wxID_ANY, "/usr/bin/xterm");
    EXPECT_FALSE(program->OpenLink());
    EXPECT_EQ((std::vector<std::string>{"https://www.example.se/hjalp"}), opened);
    CStaticLink::SetOpener([](const std::string& link) { return wxLaunchDefaultBrowser(wxString::FromUTF8(link)); });
}

// A page's own link: the look of a link, the text and id as given, and a
// click that reaches only the handler the page binds (no address is opened).
TEST_F(ControlsWindowTest, LinkTextLooksLikeALinkAndLeavesTheClickToThePage)
{
    std::vector<std::string> opened;
    CStaticLink::SetOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    // The cases cover an automatic id, a given id with a text that looks like an address, and an
    // empty text, which must still give a link that can be clicked.
    const struct
    {
        const char* text;
        wxWindowID id;
    } cases[] = {{"Exportera mall...", wxID_ANY}, {"https://www.example.se/", 1406}, {"", wxID_ANY}};
    for (const auto& c : cases)
    {
        wxStaticText* link = MakeLinkText(page, wxString::FromUTF8(c.text), c.id);
        EXPECT_EQ(link->GetLabel().utf8_string(), c.text);
        if (c.id != wxID_ANY)
        {
            EXPECT_EQ(link->GetId(), c.id);
        }
        EXPECT_TRUE(link->GetFont().GetUnderlined()) << c.text;
        EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 0, 192)) << c.text;
        EXPECT_TRUE(link->GetCursor().IsOk()) << c.text;
        int clicks = 0;
        link->Bind(wxEVT_LEFT_UP, [&clicks](wxMouseEvent&) { ++clicks; });
        // Click sends a press and a release, and the handler counts releases, so one click gives
        // exactly 1. The opener set above would have recorded any attempt to open the text as an
        // address.
        Click(link, wxPoint(2, 2));
        EXPECT_EQ(clicks, 1) << c.text;
    }
    EXPECT_TRUE(opened.empty());
    CStaticLink::SetOpener([](const std::string& link) { return wxLaunchDefaultBrowser(wxString::FromUTF8(link)); });
}

TEST_F(ControlsWindowTest, DateComboPicksFromItsCalendar)
{
    CPDateCombo* combo = page->dateCombo2;
    combo->Popup();
    windowtest::ProcessEvents();
    // Empty edit: the default date's month, nothing selected.
    EXPECT_EQ(6, combo->GetCalendarData().GetShownMonth());
    // June comes from the default date given when the combo was made; the fixed clock stands in
    // March, so today's date would have shown month 3.
    EXPECT_TRUE(combo->GetCalendarData().IsSelectionEmpty());
    auto* calendar = DropDownCalendarOf(*combo);
    ASSERT_NE(nullptr, calendar);
    const SRect cell = calendar->GetCellRect(calendar->IndexOfDate(CPDate(2024, 6, 20)));
    // One click does three things: it writes the date to the edit, passes it on to the connected
    // value and closes the calendar.
    Click(calendar, wxPoint(cell.left + 3, cell.top + 3));
    windowtest::ProcessEvents();
    EXPECT_EQ("2024-06-20", combo->GetValue());
    EXPECT_EQ("2024-06-20", page->closingDate.ToText());
    EXPECT_FALSE(combo->IsPopupShown());

    // With a date in the edit, the calendar opens on that date's month with the date selected, and
    // the default date no longer counts.
    combo->SetValue("2024-02-10");
    combo->Popup();
    windowtest::ProcessEvents();
    EXPECT_EQ(2, combo->GetCalendarData().GetShownMonth());
    ASSERT_EQ(1u, combo->GetCalendarData().GetSelection().size());
    EXPECT_FALSE(windowtest::SaveScreenshot(calendar, "ui_ctrl_date_combo").empty());
    // Escape closes the calendar without writing, so the edit keeps the date it had.
    Key(calendar, WXK_ESCAPE);
    windowtest::ProcessEvents();
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ("2024-02-10", combo->GetValue());
}

TEST_F(ControlsWindowTest, SpinButtonStepsTheEditKeepingDecimals)
{
    page->amountEdit->SetValue("12,75"); // typed
    const wxSize size = page->spin->GetClientSize();
    // The upper half steps up and the lower half down, by whole units with the decimals kept:
    // 12,75 to 13,75, then two steps down to 11,75.
    Click(page->spin, wxPoint(size.GetWidth() / 2, 1));
    EXPECT_EQ("13,75", page->amountEdit->GetValue().utf8_string());
    Click(page->spin, wxPoint(size.GetWidth() / 2, size.GetHeight() - 1));
    Click(page->spin, wxPoint(size.GetWidth() / 2, size.GetHeight() - 1));
    EXPECT_EQ("11,75", page->amountEdit->GetValue().utf8_string());
    // The spin button asks on behalf of its edit, so it is the edit's id that has to be locked.
    // The step is then refused and the text stays.
    page->lockedId = page->amountEdit->GetId();
    Click(page->spin, wxPoint(size.GetWidth() / 2, 1));
    EXPECT_EQ("11,75", page->amountEdit->GetValue().utf8_string());
}

TEST_F(ControlsWindowTest, Screenshot)
{
    CPTreeRepr& tree = page->tree->GetTree();
    // Node 21 has the title that is too long for the tree, so the picture shows a selected row
    // whose text does not fit.
    tree.SelectNode(tree.FindNodeById(nullptr, 21));
    page->list->SortByColumn(0, false);
    page->list->SetCurSel(2);
    page->dateData.Select(CPDate(2024, 3, 15), false);
    // The date was selected in the data and not through the control, so the calendar is asked to
    // repaint before the picture is taken.
    page->calendar->Refresh();
    page->tree->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ui_ctrl_controls").empty());
}

// A date combo that goes while its calendar is open (its page closed by a
// key, say) takes the calendar with it and tells its page nothing more.
TEST_F(ControlsWindowTest, ADateComboThatGoesWithItsCalendarOpenTellsNothingMore)
{
    auto* combo = new CPDateCombo(page, 1499, CPDate(2024, 6, 1), wxPoint(550, 340), wxSize(140, -1));
    // Sets the date without a text event.
    combo->ChangeValue("2024-06-12");
    windowtest::ProcessEvents();
    ASSERT_TRUE(OpenDropDownCalendar(*combo));
    // Drops whatever was reported while the combo was created and opened, so an entry with id 1499
    // found below can only come from its destruction.
    page->changed.clear();
    combo->Destroy();
    windowtest::ProcessEvents();
    EXPECT_TRUE(std::find(page->changed.begin(), page->changed.end(), 1499) == page->changed.end())
        << "the combo's text handler ran while it went";
    EXPECT_TRUE(page->IsShown());
}
