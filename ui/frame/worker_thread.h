#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The base of the program's worker threads. A derived class does its work
// in Run and keeps its results in its own fields; after Run the worker stays
// parked until the owner releases it with Stop, so the owner may read the
// results without a race (IsWorkDone tells when they are complete). The
// object is shared between owner and worker: it lives until both let go, so
// an owner that stops waiting (a time-out) never leaves the worker with a
// dangling object.
class CPThread : public std::enable_shared_from_this<CPThread>
{
public:
    virtual ~CPThread() = default;

    // Starts the worker; false when no thread could be started.
    bool Start();
    // Releases the parked worker; the owner no longer needs the results.
    void Stop();
    // Stop, then waits until the worker has ended.
    void StopAndWait();
    // Waits until Stop is called (as the worker does after Run).
    void WaitForStop();

    // Run has returned; the results are complete.
    bool IsWorkDone() const { return m_done.load(std::memory_order_acquire); }
    bool IsEnded() const;
    // The owner gave up waiting; a long-running Run may look at it and end early.
    void MarkTimedOut() { m_timedOut.store(true, std::memory_order_release); }
    bool IsTimedOut() const { return m_timedOut.load(std::memory_order_acquire); }

protected:
    virtual void Run() = 0;

private:
    static void ThreadProc(std::shared_ptr<CPThread> self);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_ended = false;
    bool m_started = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_timedOut{false};
};

// Waits for the worker's work the way the connection test is waited for:
// two short sleeps, then a check every `poll` until the work is done or
// `timeout` has passed since the start; on a time-out the worker is marked.
// True when the work was done in time.
bool WaitForWork(CPThread& worker, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                 std::chrono::milliseconds poll = std::chrono::milliseconds(200));

// Runs a connection test on a worker and answers its result, false when it
// takes longer than the time-out. The worker is released either way.
bool IsInternetAvailable(std::function<bool()> connectionTest,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
