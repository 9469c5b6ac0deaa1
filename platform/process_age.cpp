/*
 * Works out the process's age by subtracting its start, read from /proc/self/stat, from the time
 * since boot. Parsing takes only a string, apart from the file reading and the change from ticks
 * to milliseconds. An unreadable file gives an empty line, which the parser turns down, so a
 * failure yields an empty result and not a zero age.
 */
#include "platform/process_age.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <unistd.h>

std::optional<unsigned long long> ParseProcessStartTicks(const std::string& statLine)
{
    const size_t nameEnd = statLine.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    // After the name come the state (field 3) and so on; the start time is
    // field 22, the 20th field after the name.
    size_t pos = nameEnd + 1;
    // Each pass takes one field: in "7 (a) b) S 1" the last ')' makes S field 3 and 1 field 4.
    for (int field = 3; field <= 22; ++field)
    {
        while (pos < statLine.size() && statLine[pos] == ' ')
            ++pos;
        const size_t end = statLine.find(' ', pos);
        const std::string value = statLine.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (value.empty())
            return std::nullopt;
        if (field == 22)
        {
            // strtoull alone would take "-5" and wrap it to a huge count.
            if (value.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            // Overflow shows only in errno, so an older error must not linger here.
            errno = 0;
            const unsigned long long ticks = std::strtoull(value.c_str(), nullptr, 10);
            return errno == 0 ? std::optional<unsigned long long>(ticks) : std::nullopt;
        }
        if (end == std::string::npos)
            return std::nullopt;
        pos = end;
    }
    return std::nullopt;
}

std::optional<double> ProcessAgeMilliseconds()
{
    std::ifstream in("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<unsigned long long> ticks = ParseProcessStartTicks(line);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // The kernel counts the start from boot, suspended time included.
    timespec now{};
    if (!ticks || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // At 100 ticks a second, a start of 250 ticks is 2500 ms; with the clock at 4000 ms the age is
    // 1500.
    return nowMs - static_cast<double>(*ticks) * 1000.0 / static_cast<double>(ticksPerSecond);
}
