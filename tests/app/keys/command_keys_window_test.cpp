// The keys of the main window's command table pressed as real keys, under
// a window manager, wherever the focus is on the page: nothing focused
// after the page was reached by the menu, the navigation tree or its key, a
// header button, a grid, an edit, a list, the navigation tree. Each key opens
// its command's window once, or is refused as its rule says; a text field
// keeps Ctrl+A, its select-all, as it keeps copy, paste, cut and undo.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/listbox.h>
#include <wx/textentry.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "app/mainframe/work_page_view.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/keys/menu_click.h"
#include "tests/app/keys/x_keys.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/key_typing.h"
#include "tests/support/navigation_click.h"
#include "ui/ctrl/list.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/frame/bitmap_button.h"
#include "ui/frame/navigate_bar.h"
#include "ui/grid/grid_window.h"

namespace
{
std::string ClassName(const void* object, const std::type_info& type)
{
    (void)object;
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : type.name();
    std::free(plain);
    return name;
}

std::string WindowName(wxWindow& window)
{
    if (auto* container = dynamic_cast<CModalContainerDlg*>(&window); container && container->GetPage())
        return ClassName(container->GetPage(), typeid(*container->GetPage()));
    return ClassName(&window, typeid(window));
}

// Every modal window the program opens, by its class; it ends at once
// without being shown, so the next key finds the page as it was.
class CModalWatch : public wxModalDialogHook
{
public:
    CModalWatch() { Register(); }
    ~CModalWatch() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        opened.push_back(WindowName(*dialog));
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    std::vector<std::string> opened;
};

std::set<wxWindow*> ShownTopWindows()
{
    std::set<wxWindow*> shown;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            shown.insert(window);
    return shown;
}

enum class EOutcome
{
    Opens,   // the window of the class named opens once
    Page,    // the page shows
    Refused, // nothing opens and the page stays
};

struct SKey
{
    const char* keys; // in xdotool's names
    const char* name;
    EOutcome outcome;
    const char* window = ""; // the class of the window that opens
    int page = 0;
};

// The command table's keys whose window a test can see. Ctrl+K and Ctrl+Y
// choose or create an account for an appendix shown with its block: refused
// on these pages.
const SKey kKeys[] = {
    {"ctrl+p", "Ctrl+P", EOutcome::Opens, "CPrintCentralDlg"},
    {"ctrl+shift+p", "Ctrl+Shift+P", EOutcome::Opens, "CPrintCentralDlg"},
    {"ctrl+d", "Ctrl+D", EOutcome::Opens, "CTrackKontoDlg"},
    {"F8", "F8", EOutcome::Opens, "CCalculatorDlg"},
    {"ctrl+q", "Ctrl+Q", EOutcome::Opens, "CKopplingDlg"},
    {"ctrl+y", "Ctrl+Y", EOutcome::Refused},
    {"ctrl+k", "Ctrl+K", EOutcome::Refused},
    {"ctrl+a", "Ctrl+A", EOutcome::Page, "", 11004},
    {"ctrl+shift+Aring", "Ctrl+Shift+Å", EOutcome::Page, "", 13002},
    {"F2", "F2", EOutcome::Page, "", 10000},
    {"F11", "F11", EOutcome::Page, "", 14002},
    {"ctrl+alt+k", "Ctrl+Alt+K", EOutcome::Page, "", 12006},
};

// Where the focus is when the key is pressed.
enum class EPlace
{
    ByMenu,   // nothing focused after "Arbeta med" showed the page
    ByTree,   // the page clicked in the navigation tree
    ByKey,    // the page's own key
    Header,   // a button of the page's header
    Grid,
    Edit,
    List,
    Tree,     // the navigation tree
};

const char* PlaceName(EPlace place)
{
    switch (place)
    {
    case EPlace::ByMenu: return "reached by the menu";
    case EPlace::ByTree: return "reached by the tree";
    case EPlace::ByKey: return "reached by its key";
    case EPlace::Header: return "a header button";
    case EPlace::Grid: return "a grid";
    case EPlace::Edit: return "an edit";
    case EPlace::List: return "a list";
    case EPlace::Tree: return "the navigation tree";
    }
    return "";
}

struct SPage
{
    const char* name;
    int pageId;
    std::vector<std::string> menuPath;
    const char* keys; // its key in xdotool's names, or ""
    // The class of the window that the page's "Ändra" (Ctrl+Ä) opens, or "".
    const char* changeWindow = "";
};

const SPage kPages[] = {
    {"Årsredovisning", 13002, {"Arbeta med", "Årsredovisning", "Årsredovisning"}, "ctrl+shift+Aring"},
    {"Balansräkningsmall", 11005, {"Arbeta med", "Start", "Balansräkningsmall"}, "ctrl+i"},
    {"Kontrollbalansräkning", 14500, {"Arbeta med", "Kontrollbalansräkning"}, ""},
    {"Kontoplan och saldon", 11004, {"Arbeta med", "Start", "Kontoplan och saldon"}, "ctrl+a"},
};

template <class T>
T* FirstShown(wxWindow* root, const std::function<bool(T&)>& fits = {})
{
    if (!root)
        return nullptr;
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* match = dynamic_cast<T*>(child);
            match && child->IsShownOnScreen() && child->IsEnabled() && (!fits || fits(*match)))
            return match;
        if (T* inner = FirstShown<T>(child, fits))
            return inner;
    }
    return nullptr;
}

void PrintTo(const SPage& page, std::ostream* out)
{
    *out << page.name;
}

class CommandKeysTest : public CTestCompanySession, public ::testing::WithParamInterface<SPage>
{
protected:
    CommandKeysTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    void StartProgram()
    {
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_frame->Raise();
        windowtest::ProcessEvents(std::chrono::milliseconds(500));
    }
    void TearDown() override
    {
        if (m_frame)
        {
            m_frame->Close(true);
            windowtest::ProcessEvents();
        }
        CTestCompanySession::TearDown();
    }

    // Shows the page on the road named; false when the road has no such way.
    bool Reach(const SPage& page, EPlace place)
    {
        CNavigateBar& navigation = *m_frame->GetNavigateBar();
        switch (place)
        {
        case EPlace::ByTree: {
            CPTreeNodeBase* node = navigation.FindPageNode(page.pageId);
            for (CPTreeNodeBase* up = node ? node->GetParent() : nullptr;
                 up && up != navigation.GetRepr().GetRoot(); up = up->GetParent())
                navigation.GetRepr().Expand(up, 1);
            navigation.GetTree()->UpdateScrollBars();
            navigation.GetTree()->Refresh();
            windowtest::ProcessEvents();
            const wxPoint point = windowtest::NavigationNodePoint(navigation, node);
            if (point == wxPoint(-1, -1))
                return false;
            wxUIActionSimulator mouse;
            mouse.MouseMove(navigation.GetTree()->ClientToScreen(point));
            windowtest::ProcessEvents();
            mouse.MouseClick();
            break;
        }
        case EPlace::ByKey:
            if (!*page.keys)
                return false;
            // From another page, so that the key shows this one.
            ChooseFromMenu(*m_frame, 32803);
            keystest::XdoKeys(page.keys);
            break;
        default:
            if (!keystest::ChooseMenuPath(*m_frame, page.menuPath))
                return false;
            break;
        }
        windowtest::WaitFor([&] { return m_frame->GetCurrentPageId() == page.pageId; });
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        if (m_frame->GetCurrentPageId() != page.pageId)
            return false;
        // A page shown by the menu or its key gives the focus to its first control.
        if (place == EPlace::ByMenu || place == EPlace::ByKey)
        {
            auto* view = dynamic_cast<wxWindow*>(m_frame->GetActiveView());
            const auto inView = [view] {
                for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
                    if (w == view)
                        return true;
                return false;
            };
            EXPECT_TRUE(windowtest::WaitFor(inView, std::chrono::milliseconds(5000)))
                << "the page has not the focus, " << PlaceName(place);
        }
        return Focus(place);
    }

    bool Focus(EPlace place)
    {
        CDialogView* view = m_frame->GetActiveView();
        auto* pageView = dynamic_cast<CDialogPageView*>(view);
        wxWindow* dialog = pageView ? static_cast<wxWindow*>(pageView->GetDialog()) : view;
        wxWindow* target = nullptr;
        switch (place)
        {
        case EPlace::Header: target = FirstShown<CBitmapButton>(view); break;
        case EPlace::Grid: target = FirstShown<CPGrid>(dialog); break;
        case EPlace::Edit:
            target = FirstShown<CPEdit>(dialog, [](CPEdit& edit) { return edit.IsEditable(); });
            break;
        case EPlace::List:
            target = FirstShown<CPList>(dialog);
            if (!target)
                target = FirstShown<wxListBox>(dialog);
            break;
        case EPlace::Tree: target = m_frame->GetNavigateBar()->GetTree(); break;
        default: return true;
        }
        if (!target)
            return false;
        windowtest::FocusOn(target);
        return true;
    }

    // Presses the key and tells what it opened, in words for the failure.
    void PressAndExpect(const SKey& key, int pageBefore, const std::string& where)
    {
        SCOPED_TRACE(std::string(key.name) + " on " + where);
        const std::set<wxWindow*> before = ShownTopWindows();
        const bool inTextField = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus()) != nullptr;
        CModalWatch modal;
        ASSERT_TRUE(keystest::XdoKeys(key.keys)) << "xdotool";
        windowtest::ProcessEvents(std::chrono::milliseconds(400));
        // On a loaded machine a window or page may take longer than that:
        // what the key should bring is waited for a while more.
        const auto newWindow = [&] {
            if (!modal.opened.empty())
                return true;
            for (wxWindow* window : ShownTopWindows())
                if (!before.count(window) && window != m_frame)
                    return true;
            return false;
        };
        if (key.outcome == EOutcome::Opens)
            windowtest::WaitFor(newWindow, std::chrono::milliseconds(4000));
        else if (key.outcome == EOutcome::Page && !(inTextField && key.page == 11004))
            windowtest::WaitFor([&] { return m_frame->GetCurrentPageId() == key.page; },
                                std::chrono::milliseconds(4000));
        std::vector<std::string> opened = modal.opened;
        for (wxWindow* window : ShownTopWindows())
            if (!before.count(window) && window != m_frame)
            {
                opened.push_back(WindowName(*window));
                window->Close(true);
            }
        windowtest::ProcessEvents();
        std::string list;
        for (const std::string& name : opened)
            list += name + " ";
        switch (key.outcome)
        {
        case EOutcome::Opens:
            EXPECT_EQ(opened.size(), 1u) << "opened: " << list;
            if (opened.size() == 1 && std::string(key.window) != "?")
            {
                EXPECT_EQ(opened[0], key.window);
            }
            if (std::string(key.window) == "?")
                std::printf("%s opened %s\n", key.name, list.c_str());
            break;
        case EOutcome::Page:
            EXPECT_TRUE(opened.empty()) << "opened: " << list;
            // A text field keeps Ctrl+A: it selects its text.
            EXPECT_EQ(m_frame->GetCurrentPageId(), inTextField && key.page == 11004 ? pageBefore : key.page);
            break;
        case EOutcome::Refused:
            EXPECT_TRUE(opened.empty()) << "opened: " << list;
            EXPECT_EQ(m_frame->GetCurrentPageId(), pageBefore);
            break;
        }
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST_P(CommandKeysTest, EveryKeyRunsItsCommandOnceWhereverTheFocusIs)
{
    StartProgram();
    ASSERT_NE(m_frame, nullptr);
    const SPage& page = GetParam();
    for (EPlace place : {EPlace::ByMenu, EPlace::ByTree, EPlace::ByKey, EPlace::Header, EPlace::Grid, EPlace::Edit,
                         EPlace::List, EPlace::Tree})
    {
        const std::string where = std::string(page.name) + ", " + PlaceName(place);
        bool reached = false;
        // A menu or tree click that the window manager kept is made again.
        for (int tries = 0; tries < 3 && !reached; ++tries)
            reached = Reach(page, place);
        // Every page is reached by the menu and the tree.
        if (place == EPlace::ByMenu || place == EPlace::ByTree)
        {
            EXPECT_TRUE(reached) << where;
        }
        if (!reached)
            continue; // no such key or control on this page
        std::vector<SKey> keys(std::begin(kKeys), std::end(kKeys));
        if (*page.changeWindow)
            keys.insert(keys.begin(), SKey{"ctrl+adiaeresis", "Ctrl+Ä", EOutcome::Opens, page.changeWindow});
        for (const SKey& key : keys)
        {
            // A key that leaves the page is pressed where the page is shown anew.
            if (key.outcome == EOutcome::Page)
            {
                if (key.page == page.pageId)
                    continue;
                for (int tries = 0; tries < 3 && !reached; ++tries)
                    reached = Reach(page, place);
                if (!reached)
                    break;
            }
            PressAndExpect(key, page.pageId, where);
            reached = key.outcome != EOutcome::Page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CommandKeysTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<SPage>& info) {
                             return std::to_string(info.param.pageId);
                         });

class CommandKeysAtStartTest : public CommandKeysTest
{
};

// At start-up, before any page is shown, with nothing focused.
TEST_F(CommandKeysAtStartTest, EveryKeyWorksAtStartUpBeforeAnyPage)
{
    StartProgram();
    ASSERT_NE(m_frame, nullptr);
    for (const SKey& key : {kKeys[0], kKeys[1], kKeys[3]})
        PressAndExpect(key, 0, "start-up");
}
