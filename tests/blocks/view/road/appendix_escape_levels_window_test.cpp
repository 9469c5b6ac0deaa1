// Esc in an appendix window of the running program, pressed as the user
// presses it on the keyboard: it leaves one level at a time (the question
// about a refused number, the typed text of the cell, the window's menu,
// then the window), and the page behind the window stays.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_descr.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "tests/ui/sys/shown_message_box.h"
#include "ui/sys/window_presenter.h"

namespace
{
class AppendixEscapeLevelsTest : public CTestCompanySession
{
protected:
    AppendixEscapeLevelsTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The first main appendix with a text row, opened from "Bilagor" in its
    // window; null when it did not open.
    static CBlkFrame* OpenMainAppendix(CMainFrame& frame, CBlk000*& block)
    {
        block = appendixroad::ChooseMainAppendix(frame);
        if (!block)
            return nullptr;
        GetAppendixDialog()->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = FindBlockWindow(*block);
        if (window)
        {
            window->Raise();
            window->SetFocus();
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
        }
        return window;
    }
};

// `closed` turns true when the window goes.
void NoteClosing(CBlkFrame& window, bool& closed)
{
    window.Bind(wxEVT_DESTROY, [&closed, &window](wxWindowDestroyEvent& event) {
        closed |= event.GetEventObject() == &window;
        event.Skip();
    });
}

// The page the main window's work view shows, -1 for none.
int ShownPage(CMainFrame& frame)
{
    auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    return view ? view->GetShownPageId() : -1;
}

// The amount cell ("Belopp") of the first account's first text row.
int FirstAmountCell(const CBlk000& block)
{
    const int pageRow = block.GetAccountRows().front()->textRows.front()->pageRow;
    return (pageRow / 100) * 100000 + kBlk000AmountCol + pageRow % 100;
}

// Notes every message box that comes up while it lives: its text and its
// buttons. A box is left to the test's keys for a moment, then ended by its
// last button so that nothing hangs.
class CBoxWatch
{
public:
    struct SSeen
    {
        std::string text;
        std::vector<std::string> buttons;
    };
    CBoxWatch()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        m_timer.Start(50);
    }
    std::vector<SSeen> seen;
    // A box this ended by its button, as Esc did not.
    bool endedByButton = false;
    bool Open() const { return boxtest::ShownMessageBox(true) != nullptr; }
    // From now on a box that comes up is ended by its last button at once.
    void EndEveryBox() { m_endAtOnce = true; }
    // The next box that comes up gets Esc from the keyboard once it shows.
    void EscapeNextBox() { m_escapeNext = true; }

private:
    void Poll()
    {
        CPMessageBox* box = boxtest::ShownMessageBox(true);
        if (!box)
        {
            m_current = nullptr;
            return;
        }
        if (box != m_current)
        {
            m_current = box;
            m_ticks = 0;
            SSeen entry;
            entry.text = box->GetTextCtrl()->GetLabelText().utf8_string();
            for (wxButton* button : box->GetButtons())
                entry.buttons.push_back(button->GetLabel().utf8_string());
            seen.push_back(entry);
            // As the desktop does when a box goes: the window the box
            // stands over gets the keyboard back, at once.
            wxWindow* container = wxGetTopLevelParent(box);
            container->Bind(wxEVT_SHOW, [container](wxShowEvent& event) {
                event.Skip();
                if (!event.IsShown() && container->GetParent())
                    if (auto* over = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(container->GetParent())))
                        over->Raise();
            });
        }
        // The box runs its own loop: the key is pressed from inside it.
        ++m_ticks;
        if (m_escapeNext && m_ticks == 5)
        {
            m_escapeNext = false;
            wxUIActionSimulator().Char(WXK_ESCAPE);
            return;
        }
        if (m_endAtOnce || m_ticks > 60)
            if (!box->GetButtons().empty())
            {
                endedByButton = true;
                wxButton* button = box->GetButtons().back();
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
    }
    wxTimer m_timer;
    CPMessageBox* m_current = nullptr;
    int m_ticks = 0;
    bool m_endAtOnce = false;
    bool m_escapeNext = false;
};

// Esc pressed on the keyboard, and time for it to arrive.
void PressEscape()
{
    wxUIActionSimulator().Char(WXK_ESCAPE);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
}

// The toolkit's menu bar inside the widget, null for none.
GtkWidget* FindMenuBar(GtkWidget* widget)
{
    if (!widget)
        return nullptr;
    if (GTK_IS_MENU_BAR(widget))
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at && !found; at = at->next)
        found = FindMenuBar(GTK_WIDGET(at->data));
    g_list_free(children);
    return found;
}

// The window's menu bar's title, in screen pixels; (-1, -1) when not found.
wxPoint MenuTitlePoint(CBlkFrame& window, const std::string& title)
{
    wxPoint point(-1, -1);
    GtkWidget* bar = FindMenuBar(GTK_WIDGET(window.GetHandle()));
    if (!bar)
        return point;
    GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* at = items; at; at = at->next)
    {
        GtkWidget* item = GTK_WIDGET(at->data);
        const char* label = GTK_IS_MENU_ITEM(item) ? gtk_menu_item_get_label(GTK_MENU_ITEM(item)) : nullptr;
        std::string text;
        for (const char* c = label ? label : ""; *c; ++c)
            if (*c != '_')
                text += *c;
        if (text != title || !gtk_widget_get_window(item))
            continue;
        GtkAllocation box;
        gtk_widget_get_allocation(item, &box);
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gtk_widget_get_window(item), &x, &y);
        point = wxPoint(x + box.x + box.width / 2, y + box.y + box.height / 2);
    }
    g_list_free(items);
    return point;
}
} // namespace

// "Belopp" abc, Return: the question "Felaktigt tal." comes. Esc answers it
// and the typed text waits in the cell; the next Esc gives up the typed
// text and asks nothing; the next closes the window. "Bilagor" stays shown
// behind it.
TEST_F(AppendixEscapeLevelsTest, EscLeavesTheRefusedNumberTheCellThenTheWindowAndThePageStays)
{
    ASSERT_TRUE(m_company.Written());
    CWindowMessagePresenter boxes;
    CScopedMessagePresenter real(&boxes);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = nullptr;
    CBlkFrame* window = OpenMainAppendix(*frame, block);
    ASSERT_NE(window, nullptr);
    const int cell = FirstAmountCell(*block);
    const std::string before = block->GetCellText(cell);
    bool closed = false;
    NoteClosing(*window, closed);

    CBoxWatch watch;
    MouseClickCell(*window, cell);
    ASSERT_EQ(window->GetView()->CellEdit().GetCell(), cell) << "the click opened no cell";
    wxUIActionSimulator keys;
    keys.Text("abc");
    windowtest::ProcessEvents();
    // The box: Esc is its "Avbryt".
    watch.EscapeNextBox();
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(windowtest::WaitFor([&] { return !watch.seen.empty() && !watch.Open(); },
                                    std::chrono::milliseconds(5000)));
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0].text, "Felaktigt tal.");
    EXPECT_EQ(watch.seen[0].buttons, (std::vector<std::string>{"Fortsätt ändå", "Avbryt"}));
    EXPECT_FALSE(watch.endedByButton) << "Esc left the question open";
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    ASSERT_FALSE(closed);
    EXPECT_EQ(window->GetView()->CellEdit().GetText(), "abc") << "the typed text waits in the cell";

    // The cell: its typed text goes, nothing is asked.
    PressEscape();
    EXPECT_EQ(watch.seen.size(), 1u) << (watch.seen.size() > 1 ? watch.seen.back().text : std::string());
    ASSERT_FALSE(closed) << "the window went with the cell's text";
    EXPECT_NE(window->GetView()->CellEdit().GetText(), "abc") << "Esc left the typed text";
    EXPECT_FALSE(window->GetView()->CellEdit().IsModified());
    EXPECT_EQ(block->GetCellText(cell), before);
    EXPECT_EQ(ShownPage(*frame), kAppendixPageId);

    // The window.
    watch.EndEveryBox();
    PressEscape();
    EXPECT_TRUE(windowtest::WaitFor([&] { return closed; }, std::chrono::milliseconds(2000)));
    EXPECT_EQ(watch.seen.size(), 1u) << (watch.seen.size() > 1 ? watch.seen.back().text : std::string());
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(ShownPage(*frame), kAppendixPageId) << "the page behind went with the window";
    EXPECT_NE(GetAppendixDialog(), nullptr);
    EXPECT_EQ(block->GetCellText(cell), before);
    QuitProgram(frame);
}

// The window's "Kommando" menu opened with the mouse: Esc closes the menu
// only; the next Esc closes the window, and "Bilagor" stays.
TEST_F(AppendixEscapeLevelsTest, EscOnTheMenuOpenedByTheMouseClosesTheMenuOnly)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = nullptr;
    CBlkFrame* window = OpenMainAppendix(*frame, block);
    ASSERT_NE(window, nullptr);
    bool closed = false;
    NoteClosing(*window, closed);
    int open = 0;
    window->Bind(wxEVT_MENU_OPEN, [&open](wxMenuEvent& event) {
        ++open;
        event.Skip();
    });
    window->Bind(wxEVT_MENU_CLOSE, [&open](wxMenuEvent& event) {
        --open;
        event.Skip();
    });

    const wxPoint title = MenuTitlePoint(*window, "Kommando");
    ASSERT_NE(title, wxPoint(-1, -1)) << "no Kommando on the window's menu bar";
    wxUIActionSimulator mouse;
    mouse.MouseMove(title);
    windowtest::ProcessEvents();
    mouse.MouseClick();
    ASSERT_TRUE(windowtest::WaitFor([&] { return open > 0; }, std::chrono::milliseconds(3000)))
        << "the click opened no menu";
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    PressEscape();
    EXPECT_TRUE(windowtest::WaitFor([&] { return open <= 0 || closed; }, std::chrono::milliseconds(2000)));
    ASSERT_FALSE(closed) << "Esc on the menu closed the window";
    EXPECT_LE(open, 0) << "the menu stays open";

    PressEscape();
    EXPECT_TRUE(windowtest::WaitFor([&] { return closed; }, std::chrono::milliseconds(2000)));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(ShownPage(*frame), kAppendixPageId) << "the page behind went with the window";
    QuitProgram(frame);
}
