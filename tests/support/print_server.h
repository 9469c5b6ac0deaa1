#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A print server of the test's own: a CUPS daemon on a local socket in a
// fresh folder, with queues that hold every job they get, so a test can ask
// which queue a print went to. The process's print clients are pointed at
// it (CUPS_SERVER) while it runs; the daemon ends with the object.
class CPrivatePrintServer
{
public:
    CPrivatePrintServer();
    ~CPrivatePrintServer();
    CPrivatePrintServer(const CPrivatePrintServer&) = delete;
    CPrivatePrintServer& operator=(const CPrivatePrintServer&) = delete;

    bool Started() const { return m_pid > 0; }
    const std::string& Error() const { return m_error; }
    // Adds an enabled queue that holds its jobs; the first one added is the default.
    bool AddQueue(const std::string& name);
    // The queue of every job the server holds, in the order of the jobs.
    std::vector<std::string> JobQueues() const;

private:
    std::filesystem::path m_folder;
    std::string m_socket;
    std::string m_previousServer;
    bool m_hadServer = false;
    pid_t m_pid = -1;
    std::string m_error;
    int m_queues = 0;
};
