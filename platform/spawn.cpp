/*
 * Finds a program, starts it as a child process and collects its end. SpawnProgram resolves
 * argv[0] through FindProgramOnPath and hands back a pid, which goes to WaitForProgram, or to
 * ReapInBackground when nobody will wait for it. A child's end can be collected only once, so a
 * pid that was reported as Exited must not be passed on again.
 */
#include "platform/spawn.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
bool IsExecutableFile(const std::string& path)
{
    // Folders usually pass the X_OK test too, hence the check for a regular file.
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

int StatusToExitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A program killed by signal 9 gives 137, the same as one that exits with 137 itself.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}
}

std::string FindProgramOnPath(const std::string& name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    // The default list serves only an unset PATH; one set to nothing finds no bare name.
    const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size())
    {
        const size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty PATH entry would mean the current folder: never searched.
        if (!folder.empty() && folder[0] == '/')
        {
            const std::string candidate = folder + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

bool SpawnProgram(const std::vector<std::string>& argv, const std::string& directory, pid_t& pid, int* error)
{
    pid = -1;
    if (argv.empty())
    {
        if (error)
            *error = EINVAL;
        return false;
    }
    const std::string program = FindProgramOnPath(argv[0]);
    if (program.empty())
    {
        if (error)
            *error = ENOENT;
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawn finds the end of the arguments by this null. The pointers borrow argv's strings,
    // which outlive the call.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // The error number comes back as the result, not through errno.
    const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        // After a failure the pid's content is unspecified, so it is set back to a value
        // WaitForProgram and ReapInBackground turn down.
        pid = -1;
        if (error)
            *error = result;
        return false;
    }
    return true;
}

EWaitResult WaitForProgram(pid_t pid, unsigned timeoutMs, int* exitStatus)
{
    // waitpid reads 0 and negative numbers as groups of children, which could collect another
    // program's end.
    if (pid <= 0)
        return EWaitResult::Failed;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::milliseconds(1);
    while (true)
    {
        int status = 0;
        // Looking before the time check lets a timeout of 0 still notice a program that has ended.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
        {
            if (exitStatus)
                *exitStatus = StatusToExitCode(status);
            return EWaitResult::Exited;
        }
        if (done < 0 && errno != EINTR)
            return EWaitResult::Failed;
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return EWaitResult::TimedOut;
        // Pauses run 1, 2, 4, 8, 16, then 20 ms, cut to the time left so that the deadline is not
        // overslept by a full pause.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

void ReapInBackground(pid_t pid)
{
    if (pid <= 0)
        return;
    // The blocking wait holds only its copy of the pid, so the caller may go on at once.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}
