#pragma once

// Keys pressed as real key events of the display, through xdotool: a key
// the keyboard map lacks (Å, Ä on a US map) gets a spare key code mapped for
// it, as input tools do. The program's events run while the tool types.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/window_test.h"

namespace keystest
{
// `keys` in xdotool's names ("ctrl+p", "ctrl+adiaeresis", "alt+b Down").
inline bool XdoKeys(const std::string& keys, const std::string& command = "key", int delayMs = 40)
{
    std::atomic<bool> done{false};
    int result = -1;
    std::thread tool([&] {
        result = std::system(("xdotool " + command + " --delay " + std::to_string(delayMs) + " " + keys + " >/dev/null 2>&1").c_str());
        done = true;
    });
    windowtest::WaitFor([&] { return done.load(); }, std::chrono::milliseconds(20000));
    tool.join();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    return result == 0;
}

// Typed at the tool's own pace, 12 ms a character.
inline bool XdoType(const std::string& text)
{
    return XdoKeys("'" + text + "'", "type", 12);
}
} // namespace keystest
