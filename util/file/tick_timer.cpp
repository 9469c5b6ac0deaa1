/*
 * Reads the steady clock, which changes to the system time do not move.
 */
#include "util/file/tick_timer.h"

#include <chrono>

uint32_t GetTickCount32()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
