// The program started as the user starts it, on the road that once left its
// main window dead: an empty start (Esc on the welcome dialog), many letters
// the keyboard map lacks typed through a tool that maps a spare key for each
// (a new keyboard map per letter, as input tools and remote desktops do),
// a click in the page half a second later, Alt+B three seconds after that.
// The desktop's manager, which takes its key bindings anew at every change
// of the map, holds the pointer for seconds, so the first menus cannot open;
// the window answers all the same: Alt+B opens "Arbeta med" once the pointer
// is free, Esc closes it, a click opens a menu, and Alt+F4 ends the program.
// Everything is done from outside the program, by keys and clicks of the
// display and by looking at its windows.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[1024];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

bool Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

template <class F>
bool WaitUntil(F condition, int ms)
{
    for (int waited = 0; waited < ms; waited += 100)
    {
        if (condition())
            return true;
        Sleep(100);
    }
    return condition();
}

// The program's shown windows, by their X ids.
std::vector<std::string> ShownWindows()
{
    std::istringstream ids(Output("xdotool search --onlyvisible --class Tamrell2025 2>/dev/null"));
    std::vector<std::string> windows;
    for (std::string id; ids >> id;)
        windows.push_back(id);
    return windows;
}

bool WindowHas(const std::string& id, const std::string& text)
{
    return Output("xprop -id " + id + " _NET_WM_WINDOW_TYPE 2>/dev/null; xdotool getwindowname " + id +
                  " 2>/dev/null")
               .find(text) != std::string::npos;
}

// A drop-down menu of the program is on the screen.
bool MenuShown()
{
    for (const std::string& id : ShownWindows())
        if (WindowHas(id, "_NET_WM_WINDOW_TYPE_POPUP_MENU") || WindowHas(id, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"))
            return true;
    return false;
}

// The shown window whose title holds `title`, or an empty id.
std::string WindowTitled(const std::string& title)
{
    for (const std::string& id : ShownWindows())
        if (!WindowHas(id, "_MENU") && WindowHas(id, title))
            return id;
    return {};
}

struct CGeometry
{
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the window's inside lies on the screen, as the server tells it.
CGeometry Geometry(const std::string& id)
{
    CGeometry g;
    std::istringstream lines(Output("xwininfo -id " + id + " 2>/dev/null"));
    for (std::string line; std::getline(lines, line);)
    {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = line.substr(0, colon);
        const int value = std::atoi(line.c_str() + colon + 1);
        if (name.find("Absolute upper-left X") != std::string::npos) g.x = value;
        if (name.find("Absolute upper-left Y") != std::string::npos) g.y = value;
        if (name.find("Width") != std::string::npos) g.width = value;
        if (name.find("Height") != std::string::npos) g.height = value;
    }
    return g;
}

// The program in a home of its own, started with no arguments as from the
// desktop's menu.
class CStartedProgram
{
public:
    explicit CStartedProgram(bool withCompany)
        : m_home(fs::temp_directory_path() / ("keymap_road_" + std::to_string(::getpid())))
    {
        fs::remove_all(m_home);
        fs::create_directories(m_home / "run");
        fs::permissions(m_home / "run", fs::perms::owner_all);
        const std::string h = m_home.string();
        const std::string env = "HOME='" + h + "' XDG_DATA_HOME='" + h + "/share' XDG_CONFIG_HOME='" + h +
                                "/config' XDG_STATE_HOME='" + h + "/state' XDG_CACHE_HOME='" + h +
                                "/cache' XDG_RUNTIME_DIR='" + h + "/run' ";
        if (withCompany)
        {
            const std::string data = h + "/share/tamrell2025/Tamrell";
            fs::create_directories(data);
            m_ready = Shell("'" + std::string(TAMRELL_MAKE_TEST_COMPANY) + "' '" + data + "' --client --no-report");
        }
        // A child of the test's own, so that its end can be waited for.
        const std::string command =
            "exec env " + env + "'" + std::string(TAMRELL_PROGRAM) + "' >'" + h + "/program.log' 2>&1 </dev/null";
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        m_ready = m_ready && m_pid > 0;
    }
    ~CStartedProgram()
    {
        if (Alive())
            ::kill(m_pid, SIGKILL);
        Ended(5000);
        fs::remove_all(m_home);
    }
    bool Ready() const { return m_ready; }
    bool Alive() const { return m_pid > 0 && ::kill(m_pid, 0) == 0 && !m_reaped; }
    // Whether the program ended within `ms`.
    bool Ended(int ms)
    {
        return WaitUntil(
            [&] {
                if (m_reaped)
                    return true;
                int status = 0;
                if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                    m_reaped = true;
                return m_reaped;
            },
            ms);
    }

private:
    fs::path m_home;
    int m_pid = 0;
    bool m_ready = true;
    bool m_reaped = false;
};

struct CKeyboardCase
{
    const char* map;     // the keyboard map of the desktop
    const char* letter;  // a letter it lacks
    bool withCompany;    // a company in the program's data folder
};

void PrintTo(const CKeyboardCase& c, std::ostream* out)
{
    *out << c.map << (c.withCompany ? " with a company" : " empty");
}

class KeyboardMapChangeRoadTest : public ::testing::TestWithParam<CKeyboardCase>
{
};
} // namespace

TEST_P(KeyboardMapChangeRoadTest, TheWindowAnswersAfterManyRemappedKeysAClickAndAltB)
{
    const CKeyboardCase& c = GetParam();
    ASSERT_TRUE(Shell(std::string("setxkbmap ") + c.map));
    // The desktop's manager with its shipped key bindings, which it grabs
    // anew at every change of the keyboard map.
    ASSERT_EQ(std::system("openbox --replace --sm-disable --config-file /etc/xdg/openbox/rc.xml "
                          ">/dev/null 2>&1 </dev/null &"),
              0);
    Sleep(1500);
    ASSERT_TRUE(WaitUntil([] { return Shell("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"); }, 5000));

    CStartedProgram program(c.withCompany);
    ASSERT_TRUE(program.Ready());
    // The empty start: the welcome dialog, left by Esc.
    ASSERT_TRUE(WaitUntil([] { return !WindowTitled("Välkommen").empty(); }, 60000)) << "no welcome dialog";
    Sleep(1000);
    Shell("xdotool key Escape");
    ASSERT_TRUE(WaitUntil([] { return WindowTitled("Välkommen").empty(); }, 10000)) << "the welcome dialog stayed";
    const std::string mainWindow = WindowTitled("Tamrell2025");
    ASSERT_FALSE(mainWindow.empty());
    Sleep(1000);

    // 120 letters the map lacks, each through a spare key of its own.
    std::string typed;
    for (int i = 0; i < 120; ++i)
        typed += c.letter;
    ASSERT_TRUE(Shell("xdotool type --delay 12 '" + typed + "'"));
    Sleep(500);
    // A click in the page's empty lower part.
    const CGeometry window = Geometry(mainWindow);
    ASSERT_GT(window.width, 0);
    Shell("xdotool mousemove " + std::to_string(window.x + window.width * 2 / 3) + " " +
        std::to_string(window.y + window.height - 60) + " click 1");
    Sleep(3000);
    Shell("xdotool key alt+b");
    Sleep(1000);

    // Alt+B opens "Arbeta med", at once or once the manager lets go of the
    // pointer; Esc before each new try, as the user would press it.
    bool opened = WaitUntil(MenuShown, 1000);
    for (int tries = 0; tries < 30 && !opened; ++tries)
    {
        Shell("xdotool key Escape");
        Sleep(500);
        Shell("xdotool key alt+b");
        opened = WaitUntil(MenuShown, 1000);
    }
    EXPECT_TRUE(opened) << "Alt+B opened no menu";
    EXPECT_TRUE(program.Alive());

    // Esc closes it.
    Shell("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([] { return !MenuShown(); }, 3000)) << "Esc left the menu open";
    // A click on the first menu title ("Arkiv") opens its menu, and Esc closes it.
    Shell("xdotool mousemove " + std::to_string(window.x + 20) + " " + std::to_string(window.y + 12) +
        " click 1");
    EXPECT_TRUE(WaitUntil(MenuShown, 3000)) << "the click on the menu bar opened no menu";
    Shell("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([] { return !MenuShown(); }, 3000));
    Sleep(500);
    // F10 opens the menu bar's first menu, and Esc closes it.
    Shell("xdotool key F10");
    EXPECT_TRUE(WaitUntil(MenuShown, 3000)) << "F10 opened no menu";
    Shell("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([] { return !MenuShown(); }, 3000));
    Sleep(500);

    // Alt+F4 ends the program.
    Shell("xdotool windowactivate --sync " + mainWindow);
    Shell("xdotool key alt+F4");
    EXPECT_TRUE(program.Ended(20000)) << "Alt+F4 did not end the program";
    Shell("setxkbmap us");
}

INSTANTIATE_TEST_SUITE_P(Maps, KeyboardMapChangeRoadTest,
                         ::testing::Values(CKeyboardCase{"us", "ä", false}, CKeyboardCase{"us", "ä", true},
                                           CKeyboardCase{"se", "ü", false}, CKeyboardCase{"se", "ü", true}),
                         [](const ::testing::TestParamInfo<CKeyboardCase>& info) {
                             return std::string(info.param.map) + (info.param.withCompany ? "_company" : "_empty");
                         });
