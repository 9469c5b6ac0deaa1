#pragma once

#include <functional>
#include <thread>
#include <vector>

// Jobs that each run on a thread of their own while the caller goes on;
// Wait joins them all. A job whose thread cannot be started is not run:
// Start says so, and the caller does the work itself or without it.
class CThreadJobs
{
public:
    CThreadJobs() = default;
    // Waits for the jobs.
    ~CThreadJobs();
    CThreadJobs(const CThreadJobs&) = delete;
    CThreadJobs& operator=(const CThreadJobs&) = delete;

    // False when no thread could be started; the job then never runs.
    bool Start(std::function<void()> job);
    // Waits for every job started so far.
    void Wait();

private:
    std::vector<std::thread> m_threads;
};
