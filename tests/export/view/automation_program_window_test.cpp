// The program as automation server: registered by -RegServer, started by a
// private session bus for a caller, answering the three methods called from
// other processes (gdbus), ending when its callers have gone, and
// unregistered by -UnregServer.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "sections/closing_sections.h"
#include "util/value/num.h"

namespace fs = std::filesystem;

namespace {

std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

using CSnapshot = std::map<std::string, std::pair<uintmax_t, fs::file_time_type>>;

// Every file and folder below `folder` with its size and time of change.
CSnapshot Snapshot(const fs::path& folder)
{
    CSnapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return files;
}

// The paths made, removed or changed between two snapshots, one a line.
std::string Changes(const CSnapshot& before, const CSnapshot& after)
{
    std::string changes;
    for (const auto& [path, state] : after)
        if (!before.count(path) || before.at(path) != state)
            changes += path + "\n";
    for (const auto& [path, state] : before)
        if (!after.count(path))
            changes += path + " (removed)\n";
    return changes;
}

// A home of its own for the program, the server registered in it, and the
// environment that points the program there.
struct CProgramHome
{
    explicit CProgramHome(const std::string& name)
        : home(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(home);
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all);
        // A runtime folder of its own too: the automation lock lies there,
        // and another test's server must not hold it.
        env = "HOME='" + home.string() + "' XDG_DATA_HOME='" + home.string() + "/share' XDG_CONFIG_HOME='" +
              home.string() + "/config' XDG_STATE_HOME='" + home.string() + "/state' XDG_RUNTIME_DIR='" +
              home.string() + "/run' ";
        RunCommand(env + "'" + program + "' -RegServer 2>/dev/null");
    }
    ~CProgramHome() { fs::remove_all(home); }
    // The test company in the program's data folder.
    bool MakeTestCompany() const { return MakeTestCompanyAt(data); }
    // GetTamrellInfo with the Info attributes `attributes`, called in a
    // session bus of its own that starts the program; the answer, or an
    // empty text when the call failed. The answer goes through a file: what
    // the bus starts for the program may outlive the session, and must not
    // hold up the test.
    std::string GetTamrellInfo(const std::string& attributes) const
    {
        const fs::path answer = home / "answer.txt";
        const int status = std::system(
            (env + "NO_AT_BRIDGE=1 dbus-run-session -- gdbus call --session --dest TRVXTamrell.Application "
                   "--object-path /TRVXTamrell/Application --method TRVXTamrell.Application.GetTamrellInfo "
                   "\"<TRVXTamrellCOM><Info " +
             attributes + "/></TRVXTamrellCOM>\" </dev/null >'" + answer.string() + "' 2>&1")
                .c_str());
        EXPECT_EQ(status, 0);
        std::ifstream in(answer);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool MakeTestCompanyAt(const std::string& data)
    {
        fs::create_directories(data);
        return std::system(("\"" + std::string(TAMRELL_MAKE_TEST_COMPANY) + "\" \"" + data +
                            "\" --client --no-report >/dev/null")
                               .c_str()) == 0;
    }

    const fs::path home;
    const std::string program = TAMRELL_PROGRAM;
    const std::string data = home.string() + "/share/tamrell2025/Tamrell";
    std::string env;
};

} // namespace

// An installer registers the server where no display is: the program then
// starts no windows and its exit status tells whether it was done.
TEST(AutomationProgram, RegistersWithoutADisplay)
{
    const fs::path home = fs::temp_directory_path() / ("automation_register_" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    std::ofstream(home / "plain-file") << "x";
    const std::string program = TAMRELL_PROGRAM;
    const fs::path service = home / "share" / "dbus-1" / "services" / "TRVXTamrell.Application.service";
    struct CCase
    {
        const char* switchText;
        std::string dataHome;
        const char* status;
        bool fileAfter;
    };
    const CCase cases[] = {
        {"-RegServer", (home / "share").string(), "rc=0", true},
        {"/Register", (home / "share").string(), "rc=0", true},
        {"-UnregServer", (home / "share").string(), "rc=0", false},
        {"-UnregServer", (home / "share").string(), "rc=0", false}, // nothing left to remove
        // A data folder that cannot be made (a file stands in its way).
        {"-RegServer", (home / "plain-file" / "share").string(), "rc=1", false},
    };
    for (const CCase& c : cases)
    {
        const std::string output = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home.string() +
                                              "' XDG_DATA_HOME='" + c.dataHome + "' '" + program + "' " +
                                              c.switchText + " 2>&1; echo rc=$?");
        EXPECT_NE(output.find(c.status), std::string::npos) << c.switchText << " " << c.dataHome << ": " << output;
        EXPECT_EQ(output.find("Gtk"), std::string::npos) << output;
        EXPECT_EQ(fs::exists(service), c.fileAfter) << c.switchText;
        if (std::string(c.status) == "rc=1")
        {
            EXPECT_NE(output.find("Kan ej skapa"), std::string::npos) << "the reason is told: " << output;
        }
    }
    fs::remove_all(home);
}

// Listing the closings with their years reads each one and writes nothing
// into it: no last-opened copy, no save, no file changed.
TEST(AutomationProgram, ListsTheYearsWithoutWritingIntoTheClosings)
{
    const CProgramHome program("automation_readonly");
    const std::string& data = program.data;
    ASSERT_TRUE(program.MakeTestCompany());
    const fs::path company = data + "/556677-8899";
    const auto before = Snapshot(company);
    const std::string output = program.GetTamrellInfo("Path='" + data + "' KundNr='556677-8899' RakenskapsAr='ja'");
    EXPECT_NE(output.find("RakenskapsArStart='2025-01-01' RakenskapsArSlut='2025-12-31'"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Status='OK'"), std::string::npos) << output;
    EXPECT_EQ(Changes(before, Snapshot(company)), "");
    EXPECT_FALSE(fs::exists(company / "Tamrell" / "Bokslut 2025" / "LastFileOpened"));
}

// A closing the client-manager program saved, lying where a stand-alone
// listing finds it, is listed without its years and with a warning that
// says why, not one that says it is in use.
TEST(AutomationProgram, ListsAClosingSavedInTheOtherModeWithItsOwnWarning)
{
    const CProgramHome program("automation_other_mode");
    ASSERT_TRUE(program.MakeTestCompany());
    const fs::path company = program.data + "/556677-8899";
    fs::rename(company / "Tamrell" / "Bokslut 2025", company / "Bokslut 2025");
    const std::string output =
        program.GetTamrellInfo("Path='" + program.data + "' OrgNr='556677-8899' RakenskapsAr='ja'");
    EXPECT_NE(output.find("<Tamrell  Directory='Bokslut 2025'/>"), std::string::npos) << output;
    EXPECT_NE(output.find("Status='VARNING' ErrorText='R&#228;kenskaps&#229;ren i 1 tamrell l&#228;ses inte: de "
                          "&#228;r inte sparade i frist&#229;ende version.'"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("andra anv&#228;ndare"), std::string::npos) << output;
}

// Every file below `folder` whose name ends in ".log", read whole.
std::string LogTexts(const fs::path& folder)
{
    std::string texts;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".log")
        {
            std::ifstream in(entry.path(), std::ios::binary);
            texts.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return texts;
}

// The previous year of the test company's closing held a tax allocation
// reserve and its start date is not filled in: that year's tax rate is
// unknown and the ratios built on it show "#". Nobody sees a box in an
// automation server: the closing is still listed with its years (it is not
// one in use), and the notice goes into the program's log.
TEST(AutomationProgram, AYearWithoutATaxRateIsLoggedAndTheClosingListedWithItsYears)
{
    const CProgramHome program("automation_tax_rate");
    ASSERT_TRUE(program.MakeTestCompany());
    const std::string company = program.data + "/556677-8899/";
    const std::string closingFolder = company + "Tamrell/Bokslut 2025/";
    {
        CBokfData closing;
        closing.Environment().standAlone = false; // the company is a client's
        CClosingSections sections(closing, std::string());
        CClosingOpenRequest request;
        request.closingFolder = closingFolder;
        request.companyFolder = company + "Tamrell/";
        request.interactive = false;
        ASSERT_EQ(OpenClosingFolder(closing, request), 0);
        closing.m_yearStart[1].SetEmpty();
        CKonto* reserve = sections.Accounts().GetOrCreateKonto(2110);
        ASSERT_NE(reserve, nullptr);
        reserve->m_namn = "Periodiseringsfond";
        reserve->m_baskonto = 2110;
        reserve->m_ingarBrRr = true;
        reserve->m_fgSaldo = CNum2(-10000);
        CKonto* retained = sections.Accounts().FindKonto(2091);
        ASSERT_NE(retained, nullptr);
        retained->m_fgSaldo += CNum2(10000);
        sections.Accounts().SortKonton();
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(closingFolder)));
        closing.UnlockFolder();
    }
    const std::string output =
        program.GetTamrellInfo("Path='" + program.data + "' KundNr='556677-8899' RakenskapsAr='ja'");
    EXPECT_NE(output.find("<Tamrell  Directory='Bokslut 2025' RakenskapsArStart='2025-01-01' RakenskapsArSlut='2025-12-31'"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Status='OK'"), std::string::npos) << output;
    EXPECT_NE(LogTexts(program.home).find("Bolagsskattesatsen för räkenskapsåret 2024 saknas eftersom "
                                          "räkenskapsårets startdatum inte är ifyllt."),
              std::string::npos);
}

TEST(AutomationProgram, AnswersCallersOverTheSessionBusAndEnds)
{
    const CProgramHome programHome("automation_program");
    const fs::path& home = programHome.home;
    const std::string& env = programHome.env;
    const std::string& program = programHome.program;
    const fs::path service = home / "share" / "dbus-1" / "services" / "TRVXTamrell.Application.service";
    std::ifstream in(service);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "[D-BUS Service]\nName=TRVXTamrell.Application\nExec=\"" + program + "\" -Automation\n");

    const std::string& data = programHome.data;
    ASSERT_TRUE(programHome.MakeTestCompany());
    const std::string closing = data + "/556677-8899/Tamrell/Bokslut 2025";
    const fs::path script = home / "calls.sh";
    {
        std::ofstream out(script);
        const std::string call = "gdbus call --session --dest TRVXTamrell.Application --object-path "
                                 "/TRVXTamrell/Application --method TRVXTamrell.Application.";
        out << call << "GetTamrellVersion\n"
            << call << "GetTamrellInfo \"<TRVXTamrellCOM><Info Path='" << data
            << "' KundNr='556677-8899' RakenskapsAr='ja'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='/etc' Export='SIE'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='XML' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='TransSIE' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='KTR' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='BrRrMall' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='ArsRedoText' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            << call << "DoTamrellExport \"<TRVXTamrellCOM><Info Path='" << closing
            << "' Export='arsredodata' KundNr='556677-8899'/></TRVXTamrellCOM>\"\n"
            // This server's own process (other programs of the machine may
            // run too): gone within ten seconds of its last caller.
            << "pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
               "--method org.freedesktop.DBus.GetConnectionUnixProcessID TRVXTamrell.Application | sed -E 's|.*uint32 ([0-9]+).*|\\1|')\n"
            << "echo \"server-pid=$pid\"\n"
            << "for i in $(seq 1 100); do kill -0 \"$pid\" 2>/dev/null || break; sleep 0.1; done\n"
            << "kill -0 \"$pid\" 2>/dev/null && echo still-running || echo ended\n";
    }
    const std::string output = RunCommand(env + "dbus-run-session -- sh '" + script.string() + "' 2>/dev/null");
    EXPECT_NE(output.find("Version='"), std::string::npos) << output;
    EXPECT_NE(output.find("<Companies Path='" + data + "/556677-8899/Tamrell/'><Company Directory='556677-8899'>"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("<Tamrell  Directory='Bokslut 2025' RakenskapsArStart='2025-01-01' "
                          "RakenskapsArSlut='2025-12-31'"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Path='' Status='FEL' ErrorText='Mappen &#39;/etc&#39; ligger utanf&#246;r programmets datamapp.'"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("/TRLCOMXMLExport.xml' Status='OK' ErrorText=''"), std::string::npos) << output;
    EXPECT_NE(output.find("/TRLCOMSieExport.se' Status='OK' ErrorText=''"), std::string::npos) << output;
    // The audit file as the exchange component named it, in the caller's folder.
    EXPECT_NE(output.find("/556677-8899_1.KTR' Status='OK' ErrorText=''"), std::string::npos) << output;
    EXPECT_NE(output.find("/TRLCOMBrRrMallExport.mal' Status='OK' ErrorText=''"), std::string::npos) << output;
    // The test company has no annual report: both report kinds say so.
    const std::string noReport = "<Info Path='' Status='FEL' ErrorText='&#197;rsredovisningshandlingarna har inte "
                                 "skapats i detta f&#246;retag &#228;nnu.'>";
    const size_t first = output.find(noReport);
    EXPECT_NE(first, std::string::npos) << output;
    EXPECT_NE(output.find(noReport, first + 1), std::string::npos) << output;
    const size_t pid = output.find("server-pid=");
    ASSERT_NE(pid, std::string::npos) << output;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(output[pid + 11]))) << output;
    EXPECT_NE(output.find("ended"), std::string::npos) << output;

    RunCommand(env + "'" + program + "' -UnregServer 2>/dev/null");
    EXPECT_FALSE(fs::exists(service));
    fs::remove_all(home);
}

namespace {

// Runs `test` again inside a session bus of its own, with a home of its own
// for the program (see CProgramHome) as its environment; true when this run
// is the one inside.
bool InPrivateBus(const char* name, const char* test)
{
    if (std::getenv("TAMRELL_PRIVATE_BUS"))
        return true;
    const CProgramHome home(name);
    char self[4096] = {};
    EXPECT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string output = RunCommand(home.env + "TAMRELL_PRIVATE_BUS=1 TAMRELL_PROGRAM_HOME='" +
                                          home.home.string() + "' dbus-run-session -- '" + self +
                                          "' --gtest_filter=" + test + " 2>&1; echo rc=$?");
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_NE(output.find("rc=0"), std::string::npos) << output;
    return false;
}

// The home the outer run made, seen from the run inside the bus.
fs::path InnerHome()
{
    const char* home = std::getenv("TAMRELL_PROGRAM_HOME");
    return home ? fs::path(home) : fs::path();
}

// The export folders the server made for its callers.
std::vector<fs::path> ExportFolders(const fs::path& home)
{
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator it(home / "run", error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind("TRVXTamrellComTemp.", 0) == 0)
            folders.push_back(it->path());
    return folders;
}

// Waits (up to a minute) until the server has made an export folder: the
// export it belongs to runs from then on.
bool WaitForExportFolder(const fs::path& home)
{
    for (int i = 0; i < 12000; ++i)
    {
        if (!ExportFolders(home).empty())
            return true;
        ::usleep(5000);
    }
    return false;
}

// A caller of its own on the session bus: it stays there until it closes.
struct CCaller
{
    CCaller()
    {
        connection = g_dbus_connection_new_for_address_sync(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }
    ~CCaller() { Leave(); }
    void Leave()
    {
        if (!connection)
            return;
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
        connection = nullptr;
    }
    // The method's answer, or the bus's error.
    std::string Call(const char* method, const std::string& request = std::string()) const
    {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "TRVXTamrell.Application", "/TRVXTamrell/Application", "TRVXTamrell.Application", method,
            request.empty() ? nullptr : g_variant_new("(s)", request.c_str()), G_VARIANT_TYPE("(s)"),
            G_DBUS_CALL_FLAGS_NONE, 120000, nullptr, &error);
        if (!reply)
        {
            std::string text = std::string("bus error: ") + (error ? error->message : "");
            g_clear_error(&error);
            return text;
        }
        const char* text = nullptr;
        g_variant_get(reply, "(&s)", &text);
        std::string answer = text;
        g_variant_unref(reply);
        return answer;
    }
    GDBusConnection* connection = nullptr;
};

std::string KtrRequest(const std::string& data)
{
    return "<TRVXTamrellCOM><Info Path='" + data + "/556677-8899/Tamrell/Bokslut 2025' Export='KTR' "
           "KundNr='556677-8899'/></TRVXTamrellCOM>";
}

// The path an export answer names.
std::string AnsweredPath(const std::string& answer)
{
    const size_t at = answer.find("<Info Path='");
    return at == std::string::npos ? std::string() : answer.substr(at + 12, answer.find('\'', at + 12) - at - 12);
}

const char kLockRefusal[] = "Status='FEL' ErrorText='Larnex Tamrell kan bara anropas av ett program i taget.'";

} // namespace

// A second caller that comes while the first one's audit export runs (its
// progress window lets the main loop run) is refused, and the first one's
// export ends with its file in its own folder.
TEST(AutomationProgram, RefusesASecondCallerWhileTheFirstExports)
{
    if (!InPrivateBus("automation_two_callers", "AutomationProgram.RefusesASecondCallerWhileTheFirstExports"))
        return;
    const fs::path home = InnerHome();
    const std::string data = home.string() + "/share/tamrell2025/Tamrell";
    ASSERT_TRUE(CProgramHome::MakeTestCompanyAt(data));
    CCaller first;
    CCaller second;
    ASSERT_NE(first.connection, nullptr);
    std::string exported;
    std::thread exporting([&] { exported = first.Call("DoTamrellExport", KtrRequest(data)); });
    ASSERT_TRUE(WaitForExportFolder(home));
    const std::string refused = second.Call("GetTamrellVersion");
    exporting.join();
    EXPECT_NE(refused.find(kLockRefusal), std::string::npos) << refused;
    EXPECT_NE(exported.find(".KTR' Status='OK' ErrorText=''"), std::string::npos) << exported;
    // The second caller's leaving takes nothing of the first one's.
    second.Leave();
    ::usleep(300000);
    EXPECT_TRUE(fs::exists(AnsweredPath(exported))) << exported;
    EXPECT_NE(first.Call("GetTamrellVersion").find("Status='OK'"), std::string::npos);
}

// Two audit exports of the same closing in one server are the same file:
// the second closing the server opens gets what the first one, that of a
// fresh process, got (its income-statement appendices among the rest).
TEST(AutomationProgram, ASecondExportOfTheSameClosingIsTheFirstOnesFile)
{
    if (!InPrivateBus("automation_two_exports", "AutomationProgram.ASecondExportOfTheSameClosingIsTheFirstOnesFile"))
        return;
    const fs::path home = InnerHome();
    const std::string data = home.string() + "/share/tamrell2025/Tamrell";
    ASSERT_TRUE(CProgramHome::MakeTestCompanyAt(data));
    CCaller caller;
    ASSERT_NE(caller.connection, nullptr);
    std::vector<std::string> files;
    for (int i = 0; i < 2; ++i)
    {
        const std::string exported = caller.Call("DoTamrellExport", KtrRequest(data));
        ASSERT_NE(exported.find(".KTR' Status='OK' ErrorText=''"), std::string::npos) << exported;
        std::ifstream in(AnsweredPath(exported), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(files.back().empty()) << exported;
    }
    EXPECT_EQ(files[1].size(), files[0].size());
    size_t differing = 0;
    for (size_t i = 0; i < std::min(files[0].size(), files[1].size()); ++i)
        differing += files[0][i] != files[1][i];
    // Only the stamps of the export may differ.
    EXPECT_LT(differing, 64u);
}

// A caller that is killed while its export runs frees the lock as soon as
// the export is over: the next caller is served at once and from then on,
// and the dead one's export folder is gone.
TEST(AutomationProgram, ServesTheNextCallerAtOnceWhenACallerDiesMidExport)
{
    if (!InPrivateBus("automation_killed_caller",
                      "AutomationProgram.ServesTheNextCallerAtOnceWhenACallerDiesMidExport"))
        return;
    const fs::path home = InnerHome();
    const std::string data = home.string() + "/share/tamrell2025/Tamrell";
    ASSERT_TRUE(CProgramHome::MakeTestCompanyAt(data));
    const pid_t caller = ::fork();
    ASSERT_GE(caller, 0);
    if (caller == 0)
    {
        ::execlp("gdbus", "gdbus", "call", "--session", "--timeout", "120", "--dest", "TRVXTamrell.Application",
                 "--object-path", "/TRVXTamrell/Application", "--method",
                 "TRVXTamrell.Application.DoTamrellExport", KtrRequest(data).c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_TRUE(WaitForExportFolder(home));
    const std::vector<fs::path> deadOnes = ExportFolders(home);
    ::kill(caller, SIGKILL);
    ::waitpid(caller, nullptr, 0);
    // The next caller calls at once (its call waits for the export's end)
    // and goes on calling while and after the export ends.
    CCaller next;
    for (int i = 0; i < 15; ++i)
    {
        const std::string answer = next.Call("GetTamrellVersion");
        EXPECT_NE(answer.find("Status='OK'"), std::string::npos) << "call " << i + 1 << ": " << answer;
        ::usleep(100000);
    }
    for (const fs::path& folder : deadOnes)
        EXPECT_FALSE(fs::exists(folder)) << folder;
}

// An automation run leaves the user's settings file as it was, byte for
// byte (the hidden window's placement, bars and colours are not the
// user's), and makes no folder of the user's.
TEST(AutomationProgram, LeavesTheUsersSettingsAndFoldersAsTheyWere)
{
    const CProgramHome program("automation_settings");
    ASSERT_TRUE(program.MakeTestCompany());
    const fs::path ini = program.home / "config" / "tamrell2025" / "TAMRELL.INI";
    fs::create_directories(ini.parent_path());
    const std::string userSettings = "[TRVX Tamrell]\nLastAppWindowPos=Max 40 30 1240 930\n"
                                     "TamrellBarState=layout2|name=Navigate;state=2044;dir=4;layer=0;row=0;pos=0\n"
                                     "ColorUsage=2\nColorScheme=3\n";
    std::ofstream(ini, std::ios::binary) << userSettings;
    // Every file and folder of the user's home, the session's runtime folder
    // (the lock lies there) and the program's own data of its year (the
    // templates every start installs once, which the exports read) aside.
    const auto listing = [&] {
        const fs::path runtime = program.home / "run";
        const fs::path programData = program.home / "share" / "tamrell2025" / "2025";
        std::string names;
        for (const auto& entry : fs::recursive_directory_iterator(program.home))
        {
            const std::string path = entry.path().string();
            if (path.rfind(runtime.string(), 0) != 0 && path.rfind(programData.string(), 0) != 0)
                names += path + "\n";
        }
        return names;
    };
    const fs::path script = program.home / "calls.sh";
    {
        std::ofstream out(script);
        const std::string call = "gdbus call --session --dest TRVXTamrell.Application --object-path "
                                 "/TRVXTamrell/Application --method TRVXTamrell.Application.";
        out << call << "GetTamrellVersion\n"
            << call << "GetTamrellInfo \"<TRVXTamrellCOM><Info Path='" << program.data
            << "' KundNr='556677-8899' RakenskapsAr='ja'/></TRVXTamrellCOM>\"\n"
            << "pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
               "--method org.freedesktop.DBus.GetConnectionUnixProcessID TRVXTamrell.Application | sed -E "
               "'s|.*uint32 ([0-9]+).*|\\1|')\n"
            << "for i in $(seq 1 100); do kill -0 \"$pid\" 2>/dev/null || break; sleep 0.1; done\n"
            << "kill -0 \"$pid\" 2>/dev/null && echo still-running || echo ended\n";
    }
    const std::string before = listing();
    const std::string output = RunCommand(program.env + "dbus-run-session -- sh '" + script.string() + "' 2>/dev/null");
    EXPECT_NE(output.find("RakenskapsArSlut='2025-12-31'"), std::string::npos) << output;
    EXPECT_NE(output.find("ended"), std::string::npos) << output;
    std::ifstream in(ini, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(after, userSettings);
    EXPECT_EQ(listing(), before);
}
