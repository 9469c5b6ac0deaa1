/*
 * Drives a separate accounting program over DDE so that it writes or reads one SIE file.
 * RunAccountingProgramDdeCommand makes the whole round: it checks the texts, finds or starts the
 * program, chooses company and year on the System topic, sends the file command on the Bokf topic
 * and reopens the earlier company. FetchSieFilesThroughDde makes that round for type 2 and then
 * for type 4. Starting, stopping, sleeping and probing go through the channel passed in, so a
 * replaced channel controls them.
 */
#include "sie/link/accounting_program_link.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/dde_transport.h"
#include "platform/spawn.h"
#include "util/file/dde.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
enum ELinkTextId : int
{
    kStrLinkBadProgramPath = 24050,
    kStrLinkDidNotOpen = 24051,
    kStrLinkDdeError = 24052,
    kStrLinkCompanyNotOpened = 24053,
    kStrLinkYearNotChosen = 24054,
    kStrLinkUnsafeText = 24055,
};

constexpr char kProgramName[] = "Larnex Fendral";
constexpr int kExecuteTimeoutMs = 120000;
constexpr int kWindowPolls = 50;
constexpr int kPollPauseMs = 100;

class CDesktopChannel : public IAccountingProgramChannel
{
public:
    bool Start(const std::string& program, const std::string& folder, pid_t& pid) override
    {
        return SpawnProgram({program, "/F"}, folder, pid);
    }
    void Stop(pid_t pid) override
    {
        // kill with 0 would signal this process's own group and with -1 every process it may
        // signal, so only a real process id gets through.
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        // The program gets five seconds to end by itself after SIGTERM; only then is it killed,
        // with a short second wait for its end.
        if (WaitForProgram(pid, 5000) == EWaitResult::TimedOut)
        {
            ::kill(pid, SIGKILL);
            WaitForProgram(pid, 1000);
        }
    }
    void Sleep(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

void Warn(const std::string& text)
{
    ShowWarningBox(text);
}

std::string WithoutTrailingSeparator(std::string path)
{
    // The size test keeps a lone "/" from becoming an empty path.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

bool IsStartableProgram(const std::string& program)
{
    // The path must be absolute, so neither the search path nor the current folder decides which
    // program runs.
    return !program.empty() && program[0] == '/' && ::access(program.c_str(), X_OK) == 0;
}
} // namespace

bool IAccountingProgramChannel::ServiceAnswers()
{
    // The probe is a conversation of its own, closed before the answer is returned, so it leaves
    // nothing open for the caller to end.
    CDdeConnection probe;
    int error = 0;
    const bool answers = probe.Connect(CPDDE::kService, "System", 1000, error);
    probe.Disconnect();
    return answers;
}

IAccountingProgramChannel& DefaultAccountingProgramChannel()
{
    // Built at the first call and kept until the process ends, so the reference can serve as a
    // default argument.
    static CDesktopChannel channel;
    return channel;
}

bool IsSafeForBracketCommand(const std::string& text)
{
    // Read as unsigned char: where char is signed, the bytes of a letter such as 'Ö' would be
    // negative, fall below 0x20 and be refused.
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7F || c == '\'' || c == '"' || c == '[' || c == ']' || c == '(' || c == ')' ||
            c == ';')
            return false;
    return true;
}

bool RunAccountingProgramDdeCommand(const std::string& sieFile, const std::string& companyFolder,
                                    const std::string& fiscalYear, int sieType, bool exportFile,
                                    const std::string& program, IAccountingProgramChannel& channel)
{
    // These three texts are placed between quotes in the commands below. They are tested before
    // any file is made or program started, so a refusal leaves nothing to undo.
    for (const std::string* text : {&sieFile, &companyFolder, &fiscalYear})
        if (!IsSafeForBracketCommand(*text))
        {
            Warn(FormatResArgs(kStrLinkUnsafeText, *text));
            return false;
        }
    // 1. An export's file exists (empty) before the program writes it.
    if (exportFile)
    {
        // A file already at this path is emptied. A failed open is not reported here; the round
        // goes on, and the export command's own result decides.
        const int fd = ::open(sieFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    // 2. The program: the running one, or the configured one started here.
    pid_t started = 0;
    // While a running program answers, the configured path is not tested at all and started stays
    // 0.
    if (!channel.ServiceAnswers())
    {
        if (!IsStartableProgram(program) || !channel.Start(program, companyFolder, started))
        {
            Warn(FormatResArgs(kStrLinkBadProgramPath, program, std::string(kProgramName)));
            return false;
        }
        bool answers = false;
        // The pauses add up to 5 seconds (50 times 100 ms), and the time of each probe comes on
        // top. The pause comes first because the service has just failed to answer.
        for (int poll = 0; poll < kWindowPolls && !answers; ++poll)
        {
            channel.Sleep(kPollPauseMs);
            answers = channel.ServiceAnswers();
        }
        if (!answers)
        {
            Warn(LoadResString(kStrLinkDidNotOpen));
            channel.Stop(started);
            return false;
        }
    }
    // Only the file command sets this; whether the earlier company could be reopened does not
    // change the answer.
    bool result = false;
    CPDDE system;
    // The lambda holds the channel by reference, which is sound because system and books both end
    // with this call.
    system.m_sleep = [&channel](int ms) { channel.Sleep(ms); };
    if (!system.Init("System"))
        Warn(FormatResArgs(kStrLinkDdeError, system.GetLastError()));
    else
    {
        // 4. The company the user has open, to give back afterwards.
        const std::string company = WithoutTrailingSeparator(companyFolder);
        std::string previous;
        // The result is not tested: without an earlier path the round still goes on, and step 7 is
        // skipped.
        system.Request("[SökvägFöretag]", previous);
        // A successful open command is not enough. The program must also name an open company
        // afterwards, and an empty answer counts as not opened.
        std::string opened;
        // 5. The company, 6. the year and the file.
        if (!system.Execute("[ÖppnaFöretag('" + company + "')]", kExecuteTimeoutMs) ||
            !system.Request("[SökvägFöretag]", opened) || opened.empty())
            Warn(LoadResString(kStrLinkCompanyNotOpened));
        else if (!system.Execute("[VäljÅr('" + fiscalYear + "')]", kExecuteTimeoutMs))
            Warn(FormatResArgs(kStrLinkYearNotChosen, system.GetLastError()));
        else
        {
            // One conversation at a time: the books topic gets its own.
            system.Disconnect();
            CPDDE books;
            books.m_sleep = system.m_sleep;
            const std::string command = exportFile
                                            ? "[SieExport('" + sieFile + "';" + std::to_string(sieType) + ")]"
                                            : "[SieImport('" + sieFile + "')]";
            // Execute runs only after a successful Init, and the error text for either failure is
            // read from the same object before it disconnects.
            result = books.Init("Bokf") && books.Execute(command, kExecuteTimeoutMs);
            if (!result)
                Warn(FormatResArgs(kStrLinkDdeError, books.GetLastError()));
            books.Disconnect();
            // The System conversation was closed for the books topic and is needed again for step
            // 7. If it cannot be reopened, clearing previous keeps the command from being sent
            // without a conversation.
            if (!system.Init("System"))
                previous.clear();
        }
        // 7. The company that was open, when its path can be sent back.
        if (!previous.empty() && IsSafeForBracketCommand(previous))
            system.Execute("[ÖppnaFöretag('" + previous + "')]", kExecuteTimeoutMs);
    }
    // 8. Only a program started here is ended.
    system.Disconnect();
    if (started > 0)
        channel.Stop(started);
    return result;
}

bool FetchSieFilesThroughDde(const std::string& companyFolder, const std::string& program,
                             const std::string& fiscalYear, const std::string& folder, std::string& sie2Path,
                             std::string& sie4Path, IAccountingProgramChannel& channel)
{
    std::string base = folder;
    AddTrailingSlash(base);
    // Counts up from 1 to the first name not in use: with sie2_1.se and sie2_2.se present it gives
    // sie2_3.se. The numbers of the two types are found separately and may differ. The test
    // creates nothing; the export itself makes the file.
    auto freePath = [&](const char* prefix) {
        for (int n = 1;; ++n)
        {
            const std::string path = base + prefix + std::to_string(n) + ".se";
            if (::access(path.c_str(), F_OK) != 0)
                return path;
        }
    };
    sie2Path = freePath("sie2_");
    // Each call is a full round, so a program started for the type 2 file is ended and started
    // again for type 4.
    bool ok = RunAccountingProgramDdeCommand(sie2Path, companyFolder, fiscalYear, 2, true, program, channel);
    sie4Path.clear();
    if (ok)
    {
        sie4Path = freePath("sie4_");
        ok = RunAccountingProgramDdeCommand(sie4Path, companyFolder, fiscalYear, 4, true, program, channel);
    }
    if (!ok)
    {
        // The path is still empty when the type 2 export failed. Otherwise the file may exist
        // although its export failed, since it is created before the command is sent.
        if (!sie4Path.empty())
            ::unlink(sie4Path.c_str());
        ::unlink(sie2Path.c_str());
        sie2Path.clear();
        sie4Path.clear();
    }
    return ok;
}
