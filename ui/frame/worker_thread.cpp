/*
 * Runs one job on a detached thread that shares ownership of its object with the caller. Start
 * launches ThreadProc, which calls Run, publishes the results through m_done and parks in
 * WaitForStop until Stop sets m_stop. One mutex guards the start, stop and end flags, and one
 * condition variable serves both the parked worker and an owner in StopAndWait, hence notify_all.
 */
#include "ui/frame/worker_thread.h"

#include <system_error>
#include <thread>

bool CPThread::Start()
{
    std::shared_ptr<CPThread> self;
    try
    {
        self = shared_from_this();
    }
    catch (const std::bad_weak_ptr&)
    {
        return false; // a worker must be owned by a shared_ptr
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started)
            return false;
        // Stays true after the worker has ended, so an object runs once; only a failed launch
        // takes it back.
        m_started = true;
    }
    try
    {
        std::thread(&CPThread::ThreadProc, std::move(self)).detach();
    }
    catch (const std::system_error&)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started = false;
        return false;
    }
    return true;
}

void CPThread::ThreadProc(std::shared_ptr<CPThread> self)
{
    self->Run();
    // Pairs with the acquire load in IsWorkDone: an owner that sees true also sees the fields Run
    // wrote.
    self->m_done.store(true, std::memory_order_release);
    self->WaitForStop();
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_ended = true;
    }
    self->m_changed.notify_all();
}

void CPThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
}

void CPThread::StopAndWait()
{
    Stop();
    std::unique_lock<std::mutex> lock(m_mutex);
    // Without a started thread nothing would set m_ended and the wait would not return.
    if (!m_started)
        return;
    m_changed.wait(lock, [this] { return m_ended; });
}

void CPThread::WaitForStop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop; });
}

bool CPThread::IsEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

bool WaitForWork(CPThread& worker, std::chrono::milliseconds timeout, std::chrono::milliseconds poll)
{
    // Taken before the two sleeps, so their 100 ms count towards the time-out.
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    while (!worker.IsWorkDone())
    {
        if (std::chrono::steady_clock::now() - start > timeout)
        {
            worker.MarkTimedOut();
            return false;
        }
        std::this_thread::sleep_for(poll);
    }
    return true;
}

namespace
{
class CConnectionTestThread : public CPThread
{
public:
    explicit CConnectionTestThread(std::function<bool()> test) : m_test(std::move(test)) {}
    bool connected = false; // read by the owner only after IsWorkDone

protected:
    void Run() override { connected = m_test && m_test(); }

private:
    std::function<bool()> m_test;
};
}

bool IsInternetAvailable(std::function<bool()> connectionTest, std::chrono::milliseconds timeout)
{
    auto worker = std::make_shared<CConnectionTestThread>(std::move(connectionTest));
    if (!worker->Start())
        return false;
    // A time-out of 5000 ms gives min(200, 1251) = 200, one of 400 ms gives 101; the + 1 keeps the
    // poll above zero for tiny time-outs.
    const bool done = WaitForWork(*worker, timeout, std::chrono::milliseconds(std::min<long>(200, timeout.count() / 4 + 1)));
    // After a time-out the worker may still be writing connected, so done is tested first.
    const bool connected = done && worker->connected;
    worker->Stop();
    return connected;
}
