#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Whether the online services answer, asked on a worker thread so that a
// missing network never holds the user interface longer than the time-out.
// The worker runs the query (the online services' version); the waiting
// side polls its flags every 200 ms. A check that times out is cancelled
// and its worker joined: no thread outlives the check.
namespace online
{
class CConnectionCheck
{
public:
    // The query gives a non-empty text when the services answered; it must
    // stop soon once its flag is set.
    using Query = std::function<std::string(const std::atomic<bool>& cancel)>;

    explicit CConnectionCheck(Query query);
    ~CConnectionCheck(); // cancels and joins a running worker
    CConnectionCheck(const CConnectionCheck&) = delete;
    CConnectionCheck& operator=(const CConnectionCheck&) = delete;

    // Starts the worker unless one runs already; false when it could not start.
    bool Start();
    bool IsRunning() const { return m_thread.joinable(); }
    // Waits for the worker's answer up to `timeout` (polling every 200 ms,
    // `pump` run between polls), then ends the check. Without a worker, the
    // last result.
    bool IsConnected(std::chrono::milliseconds timeout, const std::function<void()>& pump = {});
    bool TimedOut() const { return m_timedOut; }

    // The time-out of the setting "ConnectionTimeOut" (seconds; default 5,
    // negative values count as 0).
    static std::chrono::milliseconds TimeoutOfSetting(int seconds);

private:
    struct SState
    {
        std::atomic<bool> connected{false};
        std::atomic<bool> done{false};
        std::atomic<bool> cancel{false};
    };
    void Finish();

    Query m_query;
    std::shared_ptr<SState> m_state;
    std::thread m_thread;
    bool m_lastResult = false;
    bool m_timedOut = false;
};
} // namespace online
