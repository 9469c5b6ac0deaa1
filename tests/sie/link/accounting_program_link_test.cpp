// The SIE exchange with the accounting program over its conversation
// service, against a fake program: what is sent, in which order, what is
// given back, what is started and ended, and what is refused.
#include "sie/link/accounting_program_link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/dde_transport.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/dde.h"

namespace
{
// The accounting program as its conversation service: it keeps which
// company is open and logs every command as "topic: command".
class CFakeProgram
{
public:
    // The company given here is the one open before the exchange, which a program that was already
    // running must have open again afterwards.
    explicit CFakeProgram(std::string openCompany) : m_company(std::move(openCompany)) {}
    bool Start()
    {
        CDdeServer::CHandlers handlers;
        // Only the two topics used by the exchange are accepted; a conversation on another topic
        // gets no connection.
        handlers.connect = [](const std::string& topic) { return topic == "System" || topic == "Bokf"; };
        handlers.execute = [this](const std::string& topic, const std::string& command) {
            // The lock covers the log and the company name, which the request handler and Log()
            // also use.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(topic + ": " + command);
            const std::string open = "[ÖppnaFöretag('";
            // Takes the path out of the command by cutting the prefix and the last three
            // characters ')] so that [ÖppnaFöretag('/data/Testab')] leaves /data/Testab. With
            // failOpen the company becomes empty but the reply is still Ack, so the failure can
            // only be seen by asking for the open company afterwards.
            if (command.rfind(open, 0) == 0)
                m_company = failOpen ? std::string() : command.substr(open.size(), command.size() - open.size() - 3);
            return EDdeReply::Ack;
        };
        handlers.request = [this](const std::string& topic, const std::string& item, std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(topic + ": " + item);
            // The answer is the open company whatever item is asked for: /data/Annat AB before the
            // company is changed, /data/Testab after.
            text = m_company;
            return EDdeReply::Ack;
        };
        return m_server.Start(CPDDE::kService, handlers);
    }
    // May run more than once in a test: the channel's Stop calls it, and TearDown calls it again.
    void Stop() { m_server.Stop(); }
    std::vector<std::string> Log()
    {
        // Returns a copy made under the lock, so the caller can go through it while the service is
        // still running.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    bool failOpen = false;

private:
    CDdeServer m_server;
    std::mutex m_mutex;
    std::string m_company;
    std::vector<std::string> m_log;
};

// Starting "the program" starts the fake's service.
class CFakeChannel : public IAccountingProgramChannel
{
public:
    explicit CFakeChannel(CFakeProgram& program) : m_program(program) {}
    // Records the start and hands out the fixed pid 4242 without creating a process; the same
    // number is later expected in stops.
    bool Start(const std::string& program, const std::string& folder, pid_t& pid) override
    {
        starts.push_back(program + " /F in " + folder);
        pid = 4242;
        // With startsService false the second operand is not evaluated, so the start is reported
        // as successful while no service exists.
        return !startsService || m_program.Start();
    }
    void Stop(pid_t pid) override
    {
        stops.push_back(pid);
        m_program.Stop();
    }
    // Returns at once, so waiting for a service that never answers costs the test no time.
    void Sleep(int) override {}
    std::vector<std::string> starts;
    std::vector<pid_t> stops;
    // false: the program starts but its service never answers.
    bool startsService = true;

private:
    CFakeProgram& m_program;
};

class AccountingProgramLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name into its argument, so this must be a writable array and
        // not a pointer to a literal. A socket folder for each test keeps the fake apart from
        // other services.
        char pattern[] = "/tmp/sie_link_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        SetDdeSocketFolder(folder);
        sieFile = folder + "/export.se";
    }
    void TearDown() override
    {
        // The service is stopped before its socket folder is reset and removed.
        program.Stop();
        SetDdeSocketFolder({});
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::string sieFile;
    // /bin/true stands for a configured, startable program.
    const std::string configured = "/bin/true";
    // The order of the members matters: channel keeps a reference to program, and scope a pointer
    // to presenter, so each must be built after the object it uses and destroyed before it.
    CFakeProgram program{"/data/Annat AB"};
    CFakeChannel channel{program};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};
} // namespace

TEST_F(AccountingProgramLinkTest, RunningProgramGetsItsCompanyBackAndKeepsRunning)
{
    ASSERT_TRUE(program.Start());
    // The company folder is given with a trailing slash but is expected in the command without it.
    // The arguments 4 and true give a SieExport with type 4.
    ASSERT_TRUE(RunAccountingProgramDdeCommand(sieFile, "/data/Testab/", "2025-01-01", 4, true, configured, channel));
    // The open company is asked for first, so that it can be restored, and again after the open
    // command, to see that the change took effect. Only then are year and export sent, and the
    // last command reopens the former company.
    const std::vector<std::string> expected = {
        "System: [SökvägFöretag]",
        "System: [ÖppnaFöretag('/data/Testab')]",
        "System: [SökvägFöretag]",
        "System: [VäljÅr('2025-01-01')]",
        "Bokf: [SieExport('" + sieFile + "';4)]",
        "System: [ÖppnaFöretag('/data/Annat AB')]",
    };
    EXPECT_EQ(program.Log(), expected);
    EXPECT_TRUE(std::filesystem::exists(sieFile)); // created before the export
    EXPECT_TRUE(channel.starts.empty());
    EXPECT_TRUE(channel.stops.empty());
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(AccountingProgramLinkTest, ProgramStartedHereIsEndedAgain)
{
    // Nothing is listening here, so the program has to be started through the channel, and what
    // was started must also be stopped. The false argument chooses an import.
    ASSERT_TRUE(RunAccountingProgramDdeCommand(sieFile, "/data/Testab", "2025-01-01", 2, false, configured, channel));
    ASSERT_EQ(channel.starts.size(), 1u);
    EXPECT_EQ(channel.starts[0], "/bin/true /F in /data/Testab");
    EXPECT_EQ(channel.stops, std::vector<pid_t>{4242});
    const std::vector<std::string> log = program.Log();
    // Guards the index below. The import is the fifth command, after the same four steps as an
    // export, and it carries no type number.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[4], "Bokf: [SieImport('" + sieFile + "')]");
    EXPECT_FALSE(std::filesystem::exists(sieFile)); // an import creates nothing
}

TEST_F(AccountingProgramLinkTest, FailuresAreShownAndNothingUnsafeIsSent)
{
    // The program does not open the company: the company warning.
    program.failOpen = true;
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(RunAccountingProgramDdeCommand(sieFile, "/data/Testab", "2025-01-01", 4, true, configured, channel));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(presenter.boxes[0].text.rfind("Gick inte att öppna företaget.", 0), 0u);
    program.Stop();
    program.failOpen = false;

    // Texts that would change a bracket command are refused before anything is sent.
    const std::vector<std::string> unsafe = {"/data/a')][SieImport('x", "/data/\"x\"", "/data/[x]", "/data/a;b",
                                             "/data/a\nb"};
    for (const std::string& path : unsafe)
    {
        presenter.boxes.clear();
        EXPECT_FALSE(RunAccountingProgramDdeCommand(sieFile, path, "2025-01-01", 4, true, configured, channel)) << path;
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find("kan inte skickas till bokföringsprogrammet"), std::string::npos);
    }
    // The list is still empty after all the refused paths: the text is tested before the program
    // is started, not just before a command is sent.
    EXPECT_TRUE(channel.starts.empty());

    // Only a configured, executable program is started.
    for (const std::string& path : {std::string(), std::string("true"), folder + "/saknas"})
    {
        // The three paths are an empty one, a bare name without a folder and a file that does not
        // exist. Each gives one message quoting the path as it was given.
        presenter.boxes.clear();
        EXPECT_FALSE(RunAccountingProgramDdeCommand(sieFile, "/data/Testab", "2025-01-01", 4, true, path, channel));
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Sökvägen " + path + " till 'Larnex Fendral' är felaktig");
    }
    EXPECT_TRUE(channel.starts.empty());

    // A program whose service never answers is ended again.
    channel.startsService = false;
    presenter.boxes.clear();
    EXPECT_FALSE(RunAccountingProgramDdeCommand(sieFile, "/data/Testab", "2025-01-01", 4, true, configured, channel));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Larnex Fendral gick inte att öppna.");
    // The earlier cases started nothing, so this single stop belongs to the start whose service
    // never answered.
    EXPECT_EQ(channel.stops, std::vector<pid_t>{4242});
}

TEST_F(AccountingProgramLinkTest, AFailedFetchLeavesNoFiles)
{
    ASSERT_TRUE(program.Start());
    std::string sie2;
    std::string sie4;
    ASSERT_TRUE(FetchSieFilesThroughDde("/data/Testab", configured, "2025-01-01", folder, sie2, sie4, channel));
    EXPECT_EQ(sie2, folder + "/sie2_1.se");
    EXPECT_EQ(sie4, folder + "/sie4_1.se");
    EXPECT_TRUE(std::filesystem::exists(sie2));
    EXPECT_TRUE(std::filesystem::exists(sie4));
    program.Stop();
    // A program that never answers: nothing stays behind.
    channel.startsService = false;
    // The files numbered 1 are still there, so this attempt would use number 2; neither that file
    // nor a returned path may remain after the failure.
    ASSERT_FALSE(FetchSieFilesThroughDde("/data/Testab", configured, "2025-01-01", folder, sie2, sie4, channel));
    EXPECT_FALSE(std::filesystem::exists(folder + "/sie2_2.se"));
    EXPECT_TRUE(sie2.empty());
}
