// Start-up of the program to its first painted window, as `make run` starts
// it: the real program on the build's test company in test mode ("-sim ...
// -k"), with the first-paint probe on (ui/frame/first_paint_probe.h), which
// ends the program right after that paint.
//
// Each repetition is one start on a fresh copy of the test company, in a
// home folder of the bench's own that every start shares (the user's
// settings are neither read nor changed). The time is the wall time from the spawn to the probe's line:
// process creation, the loading of the shared libraries, the start itself
// and the first paint. The counter "probe_ms" is the probe's own figure
// (from the kernel's record of the process start, in 10 ms steps). One start
// before the repetitions fills the file cache and the home folder as a first
// start does, and is not counted.
//
// It runs on the display of DISPLAY, or on an Xvfb server of its own when
// there is none. The machine's other load shows in wall time: compare the
// medians of runs taken at the same time, and count instructions with
// callgrind for a figure that load does not move. BM_StartupAgainstBareFrame
// compares the start with that of a bare toolkit frame.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kProbeLine = "first-paint-ms: ";
constexpr int kStartTimeoutMs = 120000;

// Starts `argv` with `env`; the child's standard error goes to `errFd` (-1:
// left as it is) and its other output nowhere.
// Descriptors without FD_CLOEXEC pass to the child as they are.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int errFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> vars;
    for (const std::string& var : env)
        vars.push_back(const_cast<char*>(var.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Ends a child: TERM, then KILL when it does not go within two seconds.
void EndChild(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Lines read from a pipe until one starts with `prefix`, the pipe ends or
// the time runs out; the rest of that line when found.
std::optional<std::string> ReadUntilLine(int fd, const char* prefix, int timeoutMs, std::string& output)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
            if (output.compare(start, std::strlen(prefix), prefix) == 0)
                return output.substr(start + std::strlen(prefix), end - start - std::strlen(prefix));
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        output.append(buffer, static_cast<size_t>(n));
    }
}

// The display the program runs on: DISPLAY, or an Xvfb server started here
// (ended when the bench ends).
class CDisplay
{
public:
    CDisplay()
    {
        if (const char* display = std::getenv("DISPLAY"); display && *display)
        {
            m_name = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // The server gets the writing end only.
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> env;
        for (char** var = environ; *var; ++var)
            env.emplace_back(*var);
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1200x24", "-nolisten",
                          "tcp", "-noreset"},
                         env, quiet);
        close(quiet);
        close(fds[1]);
        std::string output;
        // The server writes its display number when it takes clients.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (m_server > 0 && output.find('\n') == std::string::npos && Clock::now() < deadline)
        {
            pollfd wait{fds[0], POLLIN, 0};
            if (poll(&wait, 1, 200) <= 0)
                continue;
            char buffer[64];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            output.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (output.find('\n') != std::string::npos)
            m_name = ":" + output.substr(0, output.find('\n'));
    }
    ~CDisplay() { EndChild(m_server); }
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    pid_t m_server = -1;
};

struct SStart
{
    bool ok = false;
    std::string error;
    double wallMs = 0;
    double probeMs = 0;
};

// The bench's own folder: a copy of the test company and the home folder.
class CStartFolder
{
public:
    CStartFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tamrell-startup-bench.XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_root = pattern;
    }
    ~CStartFolder()
    {
        std::error_code ignored;
        if (!m_root.empty())
            fs::remove_all(m_root, ignored);
    }
    CStartFolder(const CStartFolder&) = delete;
    CStartFolder& operator=(const CStartFolder&) = delete;

    // A fresh copy of the test company; false when it cannot be made.
    bool Prepare(std::string& error)
    {
        if (m_root.empty())
            return error = "no temporary folder", false;
        std::error_code failed;
        fs::remove_all(m_root / "testdata", failed);
        fs::create_directories(m_root / "testdata", failed);
        fs::copy(fs::path(TAMRELL_TEST_DATA_FOLDER) / "556677-8899", m_root / "testdata" / "556677-8899",
                 fs::copy_options::recursive, failed);
        if (failed)
            return error = "cannot copy the test company: " + failed.message(), false;
        for (const char* folder : {"home", "home/.config", "home/.local/share", "home/.cache", "runtime"})
            fs::create_directories(m_root / folder, failed);
        fs::permissions(m_root / "runtime", fs::perms::owner_all, failed);
        return true;
    }
    std::string Closings() const { return (m_root / "testdata" / "556677-8899" / "Tamrell").string(); }
    std::string Path(const char* name) const { return (m_root / name).string(); }

private:
    fs::path m_root;
};

// `bare`: the bare toolkit frame (bench/view/bare_frame.cpp) instead of
// the program, in the same environment.
SStart StartOnce(const CDisplay& display, CStartFolder& folder, bool bare = false)
{
    SStart start;
    if (display.Name().empty())
        return start.error = "no display (DISPLAY unset and Xvfb did not start)", start;
    if (!folder.Prepare(start.error))
        return start;
    // The user's environment, but the bench's own home and the probe on.
    std::vector<std::string> env;
    constexpr const char* kReplaced[] = {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                                         "XDG_RUNTIME_DIR=", "DISPLAY=", "TAMRELL_FIRST_PAINT_PROBE="};
    for (char** var = environ; *var; ++var)
        if (std::none_of(std::begin(kReplaced), std::end(kReplaced),
                         [var](const char* name) { return std::strncmp(*var, name, std::strlen(name)) == 0; }))
            env.emplace_back(*var);
    env.push_back("HOME=" + folder.Path("home"));
    env.push_back("XDG_CONFIG_HOME=" + folder.Path("home/.config"));
    env.push_back("XDG_DATA_HOME=" + folder.Path("home/.local/share"));
    env.push_back("XDG_CACHE_HOME=" + folder.Path("home/.cache"));
    env.push_back("XDG_RUNTIME_DIR=" + folder.Path("runtime"));
    env.push_back("DISPLAY=" + display.Name());
    env.push_back("TAMRELL_FIRST_PAINT_PROBE=1");

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return start.error = "no pipe", start;
    const auto began = Clock::now();
    const pid_t pid =
        bare ? Spawn({TAMRELL_BARE_FRAME}, env, fds[1])
             : Spawn({TAMRELL_PROGRAM, "-sim", folder.Closings(), folder.Closings() + "/Bokslut 2025", "-k"}, env,
                     fds[1]);
    close(fds[1]);
    std::string output;
    const std::optional<std::string> probe =
        pid > 0 ? ReadUntilLine(fds[0], kProbeLine, kStartTimeoutMs, output) : std::nullopt;
    const auto painted = Clock::now();
    close(fds[0]);
    int status = 0;
    if (probe)
    {
        // The probe ends the program right after the paint.
        for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
            usleep(50000);
    }
    EndChild(pid);
    if (!probe)
        return start.error = "the program ended or hung before its first paint: " + output, start;
    start.ok = true;
    start.wallMs = std::chrono::duration<double, std::milli>(painted - began).count();
    start.probeMs = std::strtod(probe->c_str(), nullptr);
    return start;
}

CDisplay& Display()
{
    static CDisplay display;
    return display;
}

// One home folder for every start, as a user has: the warm-up start makes
// what a program's first start on it makes (the installed templates).
CStartFolder& Folder()
{
    static CStartFolder folder;
    static const bool warmed = StartOnce(Display(), folder).ok;
    (void)warmed;
    return folder;
}

void BM_StartupToFirstPaint(benchmark::State& state)
{
    CStartFolder& folder = Folder();
    for (auto _ : state)
    {
        const SStart start = StartOnce(Display(), folder);
        if (!start.ok)
        {
            state.SkipWithError(start.error.c_str());
            break;
        }
        state.SetIterationTime(start.wallMs / 1000.0);
        state.counters["probe_ms"] = start.probeMs;
    }
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program's start and the bare frame's, one after the other in every
// iteration, so that both meet the same load: "x_bare_frame" the median of
// the program's wall times over the frame's (goal at most 1.5).
void BM_StartupAgainstBareFrame(benchmark::State& state)
{
    CStartFolder& folder = Folder();
    if (!StartOnce(Display(), folder, true).ok)
    {
        state.SkipWithError("the bare frame did not paint");
        return;
    }
    std::vector<double> program;
    std::vector<double> bare;
    for (auto _ : state)
    {
        const SStart start = StartOnce(Display(), folder);
        const SStart frame = StartOnce(Display(), folder, true);
        if (!start.ok || !frame.ok)
        {
            state.SkipWithError((start.ok ? frame.error : start.error).c_str());
            break;
        }
        program.push_back(start.wallMs);
        bare.push_back(frame.wallMs);
    }
    state.counters["program_ms"] = Median(program);
    state.counters["bare_frame_ms"] = Median(bare);
    state.counters["x_bare_frame"] = Median(bare) > 0 ? Median(program) / Median(bare) : 0;
}

double Smallest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
} // namespace

BENCHMARK(BM_StartupToFirstPaint)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupAgainstBareFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
