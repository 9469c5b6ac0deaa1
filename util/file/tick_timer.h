#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, cut to 32 bits: it wraps after about
// 49.7 days, which differences of unsigned values survive.
uint32_t GetTickCount32();

// Measures elapsed milliseconds. The tick source can be replaced in tests.
class CTickTimer
{
public:
    using TickSource = uint32_t (*)();

    explicit CTickTimer(TickSource ticks = &GetTickCount32) : m_ticks(ticks) {}

    void Start() { m_start = m_ticks(); }
    // Milliseconds since Start (unsigned difference, so a wrap in between is
    // harmless); restarts the timer when asked.
    uint32_t Elapsed(bool restart = false)
    {
        const uint32_t now = m_ticks();
        const uint32_t elapsed = now - m_start;
        if (restart)
            m_start = now;
        return elapsed;
    }

private:
    TickSource m_ticks;
    uint32_t m_start = 0;
};
