/*
 * Builds a version record and a one-line system description from the os-release text and uname.
 * Data runs one way: ReadOsFacts gathers raw strings, FillVersionInfo parses them into the record,
 * and DescribeWindowsVersion turns the record into text. Nothing here reports an error; a source
 * that can't be read becomes an empty string, which the parsing steps turn into zeros, empty text
 * or the name "Linux". No state is kept between calls, so a query reads the system again.
 */
#include "platform/os_version.h"

#include <sys/utsname.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

namespace
{
// Cuts a text to at most `maxBytes` without splitting a UTF-8 character.
std::string Bounded(std::string text, size_t maxBytes)
{
    // The loop below steps back while the first byte to be dropped is a UTF-8 continuation byte
    // (10xxxxxx). With "a\xC3\xA9" and maxBytes 2, text[2] is 0xA9, so cut goes to 1; text[1] is
    // 0xC3, a lead byte, and the result is "a".
    if (text.size() <= maxBytes)
        return text;
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text;
}

// A file that can't be opened and an empty file both give "", and ReadOsFacts treats the two
// alike.
std::string ReadWholeFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value of an os-release line: shell-like, optionally in single or
// double quotes; inside double quotes a backslash escapes $ " \ and `.
std::string UnquoteValue(std::string_view value)
{
    // Trailing blanks and a carriage return must go first, or the closing quote would not be the
    // last character and the quotes would stay in the value.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
        value.remove_suffix(1);
    // The size test keeps a value that is a single quote character from counting as both opening
    // and closing quote. Nothing is unescaped between single quotes.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return std::string(value.substr(1, value.size() - 2));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    {
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (size_t i = 0; i < value.size(); ++i)
        {
            if (value[i] == '\\' && i + 1 < value.size())
            {
                const char next = value[i + 1];
                // A backslash before another character is kept, so \n stays two characters, while
                // \" becomes one quote.
                if (next == '$' || next == '"' || next == '\\' || next == '`')
                {
                    out += next;
                    ++i;
                    continue;
                }
            }
            out += value[i];
        }
        return out;
    }
    return std::string(value);
}

// Returns the value of the first line that has the key. A missing key and an empty value both give
// "", which is what lets OsReleaseName fall through to its next choice.
std::string OsReleaseValue(std::string_view text, std::string_view key)
{
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // For a last line without a newline this is one past text.size(), which ends the loop.
        pos = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Asking for '=' straight after the key keeps VERSION from matching VERSION_ID=12. The
        // size test comes first because it makes line[key.size()] a valid index.
        if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=')
            return UnquoteValue(line.substr(key.size() + 1));
    }
    return {};
}

// The first three numbers of a kernel release such as "6.1.0-18-amd64".
void ParseKernelNumbers(std::string_view release, uint32_t numbers[3])
{
    size_t pos = 0;
    for (int i = 0; i < 3; ++i)
    {
        uint64_t n = 0;
        bool any = false;
        while (pos < release.size() && release[pos] >= '0' && release[pos] <= '9')
        {
            // Saturates at UINT32_MAX. From there n * 10 + 9 is still far below the 64-bit limit,
            // so a digit run of whatever length can't wrap.
            n = std::min<uint64_t>(n * 10 + static_cast<uint64_t>(release[pos] - '0'), UINT32_MAX);
            any = true;
            ++pos;
        }
        // Entries that are not reached keep the caller's values, so the caller must set them
        // beforehand. "5.15-rc1" sets 5 and 15 and leaves the third alone.
        if (!any)
            return;
        numbers[i] = static_cast<uint32_t>(n);
        if (pos >= release.size() || release[pos] != '.')
            return;
        ++pos;
    }
}

bool IsMachine64Bit(std::string_view machine)
{
    return machine.find("64") != std::string_view::npos;
}

bool IsMachine32BitX86(std::string_view machine)
{
    return machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686" ||
           machine == "x86";
}
}

// A test by exclusion: a record from FillVersionInfo has no family flag set, so both this and
// IsVistaOrLater return true for it.
bool WindowsVersionInfo::IsWindows2000OrLater() const
{
    return !(IsWin32s || IsWindows95 || IsWindows98 || IsWindowsMe || IsWindowsNt);
}

bool WindowsVersionInfo::IsVistaOrLater() const
{
    return IsWindows2000OrLater() && !(IsWindows2000 || IsWindowsXp || IsWindowsServer2003);
}

std::string OsReleaseName(std::string_view osReleaseText)
{
    std::string name = OsReleaseValue(osReleaseText, "PRETTY_NAME");
    if (!name.empty())
        return name;
    name = OsReleaseValue(osReleaseText, "NAME");
    const std::string version = OsReleaseValue(osReleaseText, "VERSION");
    // VERSION is used only together with NAME; on its own it is ignored and the result is "Linux".
    if (!name.empty() && !version.empty())
        return name + " " + version;
    return name.empty() ? "Linux" : name;
}

COsFacts ReadOsFacts()
{
    COsFacts facts;
    facts.osRelease = ReadWholeFile("/etc/os-release");
    // The second path is also tried when the first file exists but is empty.
    if (facts.osRelease.empty())
        facts.osRelease = ReadWholeFile("/usr/lib/os-release");
    utsname names{};
    // If uname fails, the three strings stay empty, and FillVersionInfo then yields zero numbers,
    // no machine suffix and an empty ServicePack.
    if (uname(&names) == 0)
    {
        facts.kernelName = names.sysname;
        facts.kernelRelease = names.release;
        facts.machine = names.machine;
    }
    return facts;
}

void FillVersionInfo(WindowsVersionInfo& info, const COsFacts& facts)
{
    // Clears flags and texts left from earlier use of the same record; the code below doesn't
    // touch the family flags.
    info = WindowsVersionInfo{};
    info.Is64Bit = IsMachine64Bit(facts.machine);
    std::string suffix;
    // The suffix is nine bytes long, which leaves 63 - 9 = 54 bytes for the distribution name.
    if (info.Is64Bit)
        suffix = ", 64-bit ";
    else if (IsMachine32BitX86(facts.machine))
        suffix = ", 32-bit ";
    // The name gives way to the suffix when the field is too small for both.
    info.Edition = Bounded(OsReleaseName(facts.osRelease), WindowsVersionInfo::kMaxEditionLength - suffix.size()) +
                   suffix;

    uint32_t numbers[3] = {0, 0, 0};
    ParseKernelNumbers(facts.kernelRelease, numbers);
    info.MajorVersion = numbers[0];
    // The field is signed, so a parsed value above INT32_MAX is clamped instead of turning
    // negative.
    info.MinorVersion = static_cast<int32_t>(std::min<uint32_t>(numbers[1], INT32_MAX));
    info.BuildNumber = numbers[2] & 0xFFFFu;

    std::string kernel = facts.kernelName;
    if (!facts.kernelRelease.empty())
        kernel += (kernel.empty() ? "" : " ") + facts.kernelRelease;
    info.ServicePack = Bounded(std::move(kernel), WindowsVersionInfo::kMaxServicePackLength);
}

WindowsVersionInfo& QueryWindowsVersion(WindowsVersionInfo& info)
{
    FillVersionInfo(info, ReadOsFacts());
    return info;
}

std::string DescribeWindowsVersion(const WindowsVersionInfo& info)
{
    // Order matters, since the loop below stops at the first flag that is set and adds at most one
    // name.
    const std::pair<bool, const char*> releases[] = {
        {info.IsWindows95, "Windows 95 "},
        {info.IsWindows98, "Windows 98 "},
        {info.IsWindowsMe, "Windows ME "},
        {info.IsWindowsNt, "Windows NT "},
        {info.IsWindows2000, "Windows 2000 "},
        {info.IsWindowsXp, "Windows XP "},
        {info.IsWindowsServer2003, "Windows Server 2003 "},
        {info.IsWindowsVista, "Windows Vista "},
        {info.IsWindowsServer2008, "Windows Server 2008 "},
        {info.IsWindows7, "Windows 7 "},
        {info.IsWindowsServer2008R2, "Windows Server 2008 R2 "},
        {info.IsWindows8, "Windows 8 "},
        {info.IsWindowsServer2012, "Windows Server 2012 "},
        {info.IsWindows81, "Windows 8.1 "},
        {info.IsWindowsServer2012R2, "Windows Server 2012 R2 "},
        {info.IsWindows10, "Windows 10 "},
        {info.IsWindowsServer2016, "Windows Server 2016 "},
        {info.IsWindows11, "Windows 11 "},
        {info.IsWindowsServer2019, "Windows Server 2019 "},
        {info.IsWindowsServer2022, "Windows Server 2022 "},
    };
    std::string text;
    for (const auto& [set, name] : releases)
        if (set)
        {
            text = name;
            break;
        }
    text += info.Edition;
    text += "(Build: " + std::to_string(info.BuildNumber);
    if (!info.ServicePack.empty())
        text += ", " + info.ServicePack;
    text += ")";
    // A record from FillVersionInfo is never cut here: 63 bytes of edition, 13 for "(Build:
    // 65535", 2 for ", ", 127 of kernel text and 1 for ")" make 206.
    return Bounded(std::move(text), WindowsVersionInfo::kMaxDescriptionLength);
}
