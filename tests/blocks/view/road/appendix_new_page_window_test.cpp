// List appendices made with "&Ny bilaga" in the running program on the test
// company: a row inserted while the last row of the last page is in use
// asks for a new page and moves on into it, and command cell 11 of the list
// family shows "Ny bilaga/sida", whose answer changes nothing. "&Ny
// bilaga" itself opens its dialog on the program's dialog base.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "app/guide/small_dialogs.h"
#include "app/main_window.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_create_road.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kRows = 35;        // rows of a page of "Specifikation belopp"
constexpr int kTextColumn = 1000; // its description column, one cell a row

// The first shown window of type T inside the top-level windows (a dialog
// panel sits in its modal container); null when none shows.
template <class T>
T* FindShownInside(wxWindow* root)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* found = dynamic_cast<T*>(child); found && found->IsShownOnScreen())
            return found;
        if (T* inner = FindShownInside<T>(child))
            return inner;
    }
    return nullptr;
}

// Runs `work` on the shown panel of type T once the program opens it;
// looking ends when `stop` is set.
template <class T>
void WhenShownInside(std::function<void(T&)> work, std::shared_ptr<bool> stop, int triesLeft = 400)
{
    wxTheApp->CallAfter([work = std::move(work), stop, triesLeft] {
        if (*stop)
            return;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown())
                if (T* panel = FindShownInside<T>(window))
                {
                    windowtest::ProcessEvents();
                    work(*panel);
                    return;
                }
        if (triesLeft > 0)
            WhenShownInside<T>(work, stop, triesLeft - 1);
    });
}

class AppendixNewPageTest : public CTestCompanySession
{
protected:
    AppendixNewPageTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// Ctrl+Ins in the cell: "&Skjut in rad".
bool InsertRowAt(CBlkFrame& window, int cell)
{
    if (!ClickIntoCell(window, cell))
        return false;
    wxUIActionSimulator sim;
    sim.Char(WXK_INSERT, wxMOD_CONTROL);
    windowtest::ProcessEvents();
    return true;
}

// "Lägg till sida" pressed: what a click on the button sends (the button
// lies below the rows the window shows). False without the button.
bool PressAddPage(CBlkFrame& window)
{
    wxButton* add = gridtest::FindButton(&window, wxString::FromUTF8("Lägg till sida"));
    if (!add)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, add->GetId());
    click.SetEventObject(add);
    add->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    return true;
}

std::vector<std::string> Texts(CBlkData& block, int first, int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(block.GetCellText(first + i));
    return texts;
}
} // namespace

// "Specifikation belopp" made new, its last row filled in, and a row
// inserted at the top with Ctrl+Ins: the question of a new page comes.
// "OK" adds the page, the rows move down and the last row goes on to the
// new page's first row; "Avbryt" beeps and leaves every row as it was.
TEST_F(AppendixNewPageTest, ARowInsertedWithTheLastRowInUseAsksForANewPage)
{
    ASSERT_TRUE(m_company.Written());
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Avbryt");
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        CBlkFrame* window = appendixroad::CreateAppendix(*frame, "Specifikation belopp");
        ASSERT_NE(window, nullptr) << "the new appendix did not open";
        auto* block = dynamic_cast<CBlkData2Multi*>(&window->GetBlock());
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetPageCount(), 1);
        const int last = kTextColumn + kRows - 1;
        ASSERT_TRUE(TypeIntoCell(*window, kTextColumn, "Forsta raden"));
        ASSERT_TRUE(TypeIntoCell(*window, last, "Sista raden"));
        const std::vector<std::string> before = Texts(*block, kTextColumn, kRows);

        m_presenter.boxes.clear();
        m_presenter.answers = {ok ? 1 : 2};
        const int beeps = m_presenter.beeps;
        ASSERT_TRUE(InsertRowAt(*window, kTextColumn));
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Sista raden innehåller information. Ska en ny sida skapas?");
        if (!ok)
        {
            EXPECT_EQ(block->GetPageCount(), 1);
            EXPECT_EQ(Texts(*block, kTextColumn, kRows), before) << "the rows stay as they were";
            EXPECT_EQ(m_presenter.beeps, beeps + 1);
        }
        else
        {
            ASSERT_EQ(block->GetPageCount(), 2);
            EXPECT_EQ(block->GetCellText(kTextColumn), "") << "the inserted row";
            EXPECT_EQ(block->GetCellText(kTextColumn + 1), "Forsta raden");
            EXPECT_EQ(block->GetCellText(last), "");
            // Row 0 of a later page carries the sum; its rows begin at 1.
            EXPECT_EQ(block->GetCellText(kPageIdStep + kTextColumn + 1), "Sista raden");
            EXPECT_EQ(m_presenter.beeps, beeps);
            EXPECT_NE(window->GetBlock().GetDescr()->GetItemByCell(kPageIdStep + kTextColumn + 1), nullptr)
                << "the window shows the new page";
        }
        QuitProgram(frame);
    }
}

// "Lägg till sida" of a locked closing's appendix asks to unlock the
// closing first: "Nej" leaves the closing locked and the appendix on its
// one page; "Ja" unlocks it and adds the page.
TEST_F(AppendixNewPageTest, ALockedClosingTakesANewPageOnlyOnceUnlocked)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlkFrame* window = appendixroad::CreateAppendix(*frame, "Specifikation belopp");
    ASSERT_NE(window, nullptr) << "the new appendix did not open";
    CBlkData& block = window->GetBlock();
    GetClosing().m_closingLocked.SetValue(1);
    for (const bool yes : {false, true})
    {
        SCOPED_TRACE(yes ? "Ja" : "Nej");
        m_presenter.boxes.clear();
        m_presenter.answers = {yes ? 1 : 2};
        ASSERT_TRUE(PressAddPage(*window));
        EXPECT_EQ(m_presenter.boxes.size(), 1u) << "the question to unlock the closing";
        EXPECT_EQ(block.GetPageCount(), yes ? 2 : 1);
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), yes ? 0 : 1);
    }
    QuitProgram(frame);
}

// Command cell 11 of list appendices made new ("Bankmedel", and on its
// second page "Upplupna räntekostnader") runs "Ny bilaga/sida" over the
// appendix window, as the window runs a command cell; whichever way it is
// answered, the appendix keeps its pages and values. An appendix outside
// the list family ("Saldospecifikation") shows nothing for it.
TEST_F(AppendixNewPageTest, CommandCellElevenShowsTheNewPageChoiceAndChangesNothing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        const char* name;
        int pages;   // pages made before the command (by "Lägg till sida")
        int command; // the command cell as the window passes it
        bool shown;
    } kCases[] = {{"Bankmedel", 1, 11, true},
                  {"Upplupna räntekostnader", 2, kPageIdStep + 11, true},
                  {"Saldospecifikation", 1, 11, false}};
    for (const auto& [name, pages, command, shown] : kCases)
        for (const int answer : {wxID_OK, wxID_CANCEL})
        {
            SCOPED_TRACE(std::string(name) + (answer == wxID_OK ? ", OK" : ", Avbryt"));
            CBlkFrame* window = appendixroad::CreateAppendix(*frame, name);
            ASSERT_NE(window, nullptr) << "the new appendix did not open";
            CBlkData& block = window->GetBlock();
            ASSERT_TRUE(TypeIntoCell(*window, kTextColumn, "Nordbanken"));
            if (pages > 1)
            {
                ASSERT_TRUE(PressAddPage(*window));
            }
            ASSERT_EQ(block.GetPageCount(), pages);
            const std::vector<std::string> before = Texts(block, kTextColumn, kRows);
            m_presenter.boxes.clear();

            bool seen = false;
            std::string title;
            const auto stop = std::make_shared<bool>(false);
            WhenShownInside<CValjNySidaDlg>([&](CValjNySidaDlg& dialog) {
                seen = true;
                if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&dialog)))
                    title = top->GetTitle().utf8_string();
                if (auto* other = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1689)))
                    gridtest::ClickWindow(other);
                gridtest::ClickWindow(dialog.FindWindow(answer));
            }, stop);
            EXPECT_EQ(block.OnCellCommand(command), 1);
            windowtest::ProcessEvents();
            *stop = true;
            EXPECT_EQ(seen, shown);
            if (shown)
            {
                EXPECT_EQ(title, "Ny bilaga/sida");
            }
            for (wxWindow* top : wxTopLevelWindows)
                EXPECT_EQ(FindShownInside<CValjNySidaDlg>(top), nullptr) << "the choice is closed";
            EXPECT_EQ(block.GetPageCount(), pages);
            EXPECT_EQ(Texts(block, kTextColumn, kRows), before);
            EXPECT_TRUE(m_presenter.boxes.empty());
            window->Close();
            windowtest::ProcessEvents();
        }
    QuitProgram(frame);
}

// "&Ny bilaga" on the appendix page opens "Skapa ny bilaga" on the program's
// dialog base in the modal container: the container carries the dialog's
// caption, can be made larger (the standard list grows with it) but never
// smaller than the dialog was made, and Escape ends it with nothing made.
TEST_F(AppendixNewPageTest, TheNewAppendixDialogRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    OpenNavigationPage(*frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    page->GetTreeList().SetSelectedLine(1);
    wxButton* button = gridtest::FindButton(page, "&Ny bilaga");
    ASSERT_NE(button, nullptr);
    const int lines = GetAppendixWork()->Tree().Nodes().GetCount();

    CRefusePlainDialogs plain;
    bool ran = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* create = dynamic_cast<CBilagaSkapa*>(container.GetPage());
        ASSERT_NE(create, nullptr);
        ran = true;
        EXPECT_TRUE(container.IsModal());
        EXPECT_EQ(container.GetTitle().utf8_string(), "Skapa ny bilaga");
        EXPECT_FALSE(create->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        const wxSize designed = container.GetSize();
        const int listWidth = create->StandardList()->GetSize().x;
        container.SetSize(designed.x + 120, designed.y + 80);
        windowtest::ProcessEvents();
        EXPECT_EQ(create->StandardList()->GetSize().x, listWidth + 120);
        container.SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container.GetSize().x, designed.x);
        EXPECT_GE(container.GetSize().y, designed.y);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&container);
        container.GetEventHandler()->ProcessEvent(escape);
        windowtest::ProcessEvents();
        EXPECT_FALSE(container.IsModal());
        if (container.IsModal())
            container.EndModal(wxID_ABORT);
    });
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the dialog did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_EQ(GetAppendixWork()->Tree().Nodes().GetCount(), lines) << "Escape made nothing";
    QuitProgram(frame);
}
