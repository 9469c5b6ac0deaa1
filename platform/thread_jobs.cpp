/*
 * Keeps a thread for each started job until Wait joins it; the destructor waits too, since
 * destroying a joinable std::thread ends the program.
 */
#include "platform/thread_jobs.h"

#include <exception>
#include <utility>

CThreadJobs::~CThreadJobs()
{
    Wait();
}

bool CThreadJobs::Start(std::function<void()> job)
{
    try
    {
        m_threads.emplace_back(std::move(job));
        return true;
    }
    catch (const std::exception&)
    {
        return false; // no thread, or no room to keep one
    }
}

void CThreadJobs::Wait()
{
    for (std::thread& thread : m_threads)
    {
        if (thread.joinable())
            thread.join();
    }
    // A repeated Wait then finds nothing to join.
    m_threads.clear();
}
