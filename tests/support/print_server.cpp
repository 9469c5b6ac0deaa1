/*
 * Starts a cupsd of its own in a temporary folder and drives it with the CUPS command-line tools.
 * The constructor makes the folder, writes both configuration files, spawns the daemon, points
 * CUPS_SERVER at its socket and polls lpstat until it reports the scheduler running. AddQueue and
 * JobQueues then go through Run, which spawns a tool and collects its standard output. The
 * destructor stops the daemon before it deletes the folder.
 */
#include "tests/support/print_server.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace
{
// Runs a program with its arguments; its exit code, or -1. Its output
// goes to `output` when given.
int Run(const std::vector<std::string>& args, std::string* output = nullptr)
{
    // The pointers lead into the strings of `args`, which outlive the child's start. posix_spawn
    // does not search PATH, so the first argument has to be a full path.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output && ::pipe(pipeFds) == 0)
    {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the read loop below would never see the end
    // of the output.
    if (pipeFds[1] >= 0)
        ::close(pipeFds[1]);
    if (spawned != 0)
    {
        if (pipeFds[0] >= 0)
            ::close(pipeFds[0]);
        return -1;
    }
    // The output is drained before waitpid: a child that fills the pipe would otherwise block and
    // never exit.
    if (output && pipeFds[0] >= 0)
    {
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, static_cast<size_t>(got));
        ::close(pipeFds[0]);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // daemon starts.
    std::ofstream(path) << text;
}
} // namespace

CPrivatePrintServer::CPrivatePrintServer()
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tamrell-cups-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
    {
        m_error = "no folder for the print server";
        return;
    }
    m_folder = pattern;
    for (const char* sub : {"conf", "spool", "cache", "state", "log"})
        fs::create_directories(m_folder / sub);
    m_socket = (m_folder / "cups.sock").string();
    const std::string root = m_folder.string();
    Write(m_folder / "conf" / "cupsd.conf", "Listen " + m_socket +
                                                "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                                "    Allow all\n  </Limit>\n</Policy>\n");
    // FileDevice lets the queues of AddQueue print to a file: URI, which cupsd otherwise refuses.
    Write(m_folder / "conf" / "cups-files.conf",
          "FileDevice Yes\nServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nCacheDir " + root +
              "/cache\nStateDir " + root + "/state\nTempDir " + root + "/spool\nAccessLog " + root +
              "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root + "/log/page_log\n");
    const std::string conf = root + "/conf/cupsd.conf";
    const std::string files = root + "/conf/cups-files.conf";
    // With -f the daemon stays in the foreground, so the spawned process id is the daemon's own
    // and can be signalled and waited for.
    char* argv[] = {const_cast<char*>("/usr/sbin/cupsd"), const_cast<char*>("-f"), const_cast<char*>("-c"),
                    const_cast<char*>(conf.c_str()), const_cast<char*>("-s"), const_cast<char*>(files.c_str()),
                    nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
    {
        m_error = "the print server (cupsd) could not be started";
        return;
    }
    m_pid = pid;
    // The flag tells an empty earlier value from no value.
    if (const char* previous = ::getenv("CUPS_SERVER"))
    {
        m_hadServer = true;
        m_previousServer = previous;
    }
    ::setenv("CUPS_SERVER", m_socket.c_str(), 1);
    // Up to 100 tries with 100 ms between them, about ten seconds plus the time lpstat takes. The
    // text is checked as well as the exit code, because lpstat -r can succeed while it reports the
    // scheduler as not running.
    for (int i = 0; i < 100; ++i)
    {
        std::string out;
        if (fs::exists(m_socket) && Run({"/usr/bin/lpstat", "-h", m_socket, "-r"}, &out) == 0 &&
            out.find("not running") == std::string::npos)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_error = "the print server did not answer on " + m_socket;
}

CPrivatePrintServer::~CPrivatePrintServer()
{
    if (m_pid > 0)
    {
        ::kill(m_pid, SIGTERM);
        // Waiting reaps the child and makes sure it writes nothing more into the folder removed
        // below.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (m_hadServer)
        ::setenv("CUPS_SERVER", m_previousServer.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

bool CPrivatePrintServer::AddQueue(const std::string& name)
{
    if (!Started())
        return false;
    std::string out;
    if (Run({"/usr/sbin/lpadmin", "-h", m_socket, "-p", name, "-E", "-v", "file:///dev/null", "-m", "raw", "-o",
             "job-hold-until-default=indefinite"},
            &out) != 0)
        return false;
    // The count is still 0 for the first queue created, so that one alone is made the default.
    if (m_queues++ == 0 && Run({"/usr/sbin/lpadmin", "-h", m_socket, "-d", name}, &out) != 0)
        return false;
    return true;
}

std::vector<std::string> CPrivatePrintServer::JobQueues() const
{
    std::vector<std::string> queues;
    std::string out;
    if (!Started() || Run({"/usr/bin/lpstat", "-h", m_socket, "-W", "all", "-o"}, &out) != 0)
        return queues;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line))
    {
        // "<queue>-<job> <user> <size> <date>"
        const std::string id = line.substr(0, line.find(' '));
        // The last dash parts queue and job, since a queue's name may hold dashes: "front-desk-12"
        // gives "front-desk".
        const size_t dash = id.rfind('-');
        if (dash != std::string::npos && dash > 0)
            queues.push_back(id.substr(0, dash));
    }
    return queues;
}
