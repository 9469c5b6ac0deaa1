#include "online/login/connection_check.h"

#include <system_error>

#include "util/file/log_file.h"

namespace online
{
namespace
{
constexpr std::chrono::milliseconds kPoll(200);
constexpr std::chrono::milliseconds kFirstPause(50);
} // namespace

CConnectionCheck::CConnectionCheck(Query query) : m_query(std::move(query)) {}

CConnectionCheck::~CConnectionCheck()
{
    Finish();
}

std::chrono::milliseconds CConnectionCheck::TimeoutOfSetting(int seconds)
{
    return std::chrono::milliseconds(seconds < 0 ? 0 : static_cast<long long>(seconds) * 1000);
}

bool CConnectionCheck::Start()
{
    if (m_thread.joinable())
        return true;
    m_lastResult = false;
    m_timedOut = false;
    if (!m_query)
        return false;
    m_state = std::make_shared<SState>();
    try
    {
        // The worker owns a share of the flags and a copy of the query, so
        // nothing it touches goes away under it.
        m_thread = std::thread([state = m_state, query = m_query] {
            const bool connected = !query(state->cancel).empty();
            state->connected.store(connected, std::memory_order_release);
            state->done.store(true, std::memory_order_release);
        });
    }
    catch (const std::system_error&)
    {
        WriteAppLog("Connection check: the worker thread could not be started");
        m_state.reset();
        return false;
    }
    return true;
}

bool CConnectionCheck::IsConnected(std::chrono::milliseconds timeout, const std::function<void()>& pump)
{
    if (!m_thread.joinable())
        return m_lastResult;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kFirstPause);
    while (!m_state->done.load(std::memory_order_acquire))
    {
        if (std::chrono::steady_clock::now() - start >= timeout)
        {
            m_timedOut = true;
            break;
        }
        if (pump)
            pump();
        std::this_thread::sleep_for(kPoll);
    }
    m_lastResult = !m_timedOut && m_state->connected.load(std::memory_order_acquire);
    Finish();
    return m_lastResult;
}

void CConnectionCheck::Finish()
{
    if (!m_thread.joinable())
        return;
    m_state->cancel.store(true, std::memory_order_release);
    m_thread.join();
    m_state.reset();
}
} // namespace online
