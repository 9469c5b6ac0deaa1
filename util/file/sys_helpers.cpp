/*
 * Wraps Linux system calls and an ini file behind small functions that report failure through an
 * empty text, a zero or a status. Help requests go from a topic text to a context number and on to
 * a handler kept in a function-local static. Settings reads share one route: ReadRegistryString
 * builds the section name and looks the value up, and the number, default-value and display
 * functions interpret the status it returns. The handler and the store's file name are
 * process-wide state, changed only through their setters.
 */
#include "util/file/sys_helpers.h"

#include "util/file/ini_file.h"
#include "util/value/collate.h"
#include "util/value/int_value.h"
#include "util/value/locale_settings.h"
#include "util/value/res_string.h"

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{
// Being local to the function, the handler is built on first use, so it can be installed even
// while other files' globals are still being initialised.
std::function<bool(int)>& HelpHandler()
{
    static std::function<bool(int)> handler;
    return handler;
}

// strerror_r comes in two flavours; both are handled without caring which.
[[maybe_unused]] const char* ErrorText(int result, const char* buffer)
{
    // The int flavour writes its text into the buffer, and non-zero means failure; null then makes
    // the caller add nothing.
    return result == 0 ? buffer : nullptr;
}
[[maybe_unused]] const char* ErrorText(const char* result, const char*)
{
    // The pointer flavour may return a fixed text outside the buffer, so the returned pointer is
    // what counts.
    return result;
}
}

std::string GetLastErrorText(int errorNumber)
{
    std::string text = "\r\n\r\n";
    if (errorNumber == 0)
        return text;
    char buffer[512] = {};
    const char* message = ErrorText(strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    if (message)
        text += message;
    return text;
}

// Reads errno at the moment of the call, so call it before anything else that may change errno.
std::string GetLastErrorText()
{
    return GetLastErrorText(errno);
}

std::string GetModuleFileNameText()
{
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminator and cuts a long path silently. A result that fills the buffer
    // may be cut, so it counts as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return {};
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// Looks up the effective user, not the real one. The entry's strings lie in the local buffer, so
// the name is copied into the returned string before the buffer goes.
std::string GetWindowsUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (true)
    {
        const int result = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small. It doubles until it has reached 1 MiB: from 16384
        // that is at most six doublings, after which the error gives an empty name.
        if (result == ERANGE && buffer.size() < (1u << 20))
        {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // An unknown user is no error to getpwuid_r: it returns 0 and leaves the found pointer
        // null.
        if (result != 0 || !found || !found->pw_name)
            return {};
        return found->pw_name;
    }
}

// A result of 0 means equal or missing, so callers that must tell these apart have to test the
// pointers themselves.
int CompareCollated(const std::string* a, const std::string* b)
{
    if (!a || !b)
        return 0;
    return CompareCollated(std::string_view(*a), std::string_view(*b));
}

void SetHelpHandler(std::function<bool(int context)> handler)
{
    HelpHandler() = std::move(handler);
}

bool ShowHelpContext(int context)
{
    const auto& handler = HelpHandler();
    // The test comes first because calling an empty std::function throws.
    return handler && handler(context);
}

bool OpenHelpTopic(const std::string& /*helpFile*/, const std::string& topicText)
{
    CInt topic;
    if (!topic.ParseText(std::string_view(topicText)) || !topic.HasValue())
        return false;
    // Topic "12" becomes context 131084 (0x20000 + 12). The answer true tells that the topic was a
    // number, not that help was shown.
    ShowHelpContext(topic.GetValue() + kHelpContextOffset);
    return true;
}

// ---- Settings where the registry used to be -------------------------------

namespace
{
std::string& RegistryFileName()
{
    static std::string name = "registry.ini";
    return name;
}

// These names are part of the section names in the store; changing one would cut off the values
// already saved under it.
const char* RootName(ERegistryRoot root)
{
    switch (root)
    {
    case ERegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case ERegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    default:
        return "HKEY_LOCAL_MACHINE";
    }
}
}

void SetRegistryFileName(const std::string& fileName)
{
    RegistryFileName() = fileName.empty() ? std::string("registry.ini") : fileName;
}

CRegistryValue ReadRegistryString(ERegistryRoot root, const std::string& keyPath, const std::string& valueName)
{
    // Resolved on each read, so a new file name takes effect at the next call.
    const std::string file = ResolveIniPath(RegistryFileName());
    // Only a file that exists but cannot be read is refused; an absent one goes on to the lookup.
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK) != 0)
        return {ERegistryStatus::AccessDenied, {}};
    const std::string section = std::string(RootName(root)) + "\\" + keyPath;
    const std::optional<std::string> value =
        ReadIniValue(file, section, valueName.empty() ? std::string("@") : valueName);
    if (!value)
        return {ERegistryStatus::Missing, {}};
    return {ERegistryStatus::Ok, *value};
}

uint32_t ReadClassesRootDword(const std::string& keyPath, const std::string& valueName)
{
    const CRegistryValue value = ReadRegistryString(ERegistryRoot::ClassesRoot, keyPath, valueName);
    if (value.status != ERegistryStatus::Ok || value.text.empty())
        return 0;
    const bool hex = value.text.size() > 2 && value.text[0] == '0' && (value.text[1] == 'x' || value.text[1] == 'X');
    const std::string digits = hex ? value.text.substr(2) : value.text;
    // The length limit keeps the sum far inside 64 bits: ten decimal digits give at most
    // 9999999999. The 32-bit limit is tested after the loop, so "4294967296" gives 0. "0x1F" runs
    // 1, then 1 * 16 + 15 = 31. A sign or blank is no digit and also gives 0.
    if (digits.empty() || digits.size() > (hex ? 8u : 10u))
        return 0;
    uint64_t number = 0;
    for (char c : digits)
    {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        number = number * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    }
    return number > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(number);
}

int ReadClassesRootDefault(const std::string& keyPath, std::string& value)
{
    value.clear();
    const CRegistryValue read = ReadRegistryString(ERegistryRoot::ClassesRoot, keyPath, {});
    switch (read.status)
    {
    case ERegistryStatus::Ok:
        value = read.text;
        return 0;
    case ERegistryStatus::AccessDenied:
        return 5;
    default:
        return 2;
    }
}

std::string RegistryValueDisplayText(const CRegistryValue& value)
{
    constexpr int kTextAccessDenied = 828;
    return value.status == ERegistryStatus::AccessDenied ? LoadResString(kTextAccessDenied) : value.text;
}

std::string GetUserLocaleInfo(int item)
{
    const CLocaleSettings& locale = GetLocaleSettings();
    if (item == 0x0E)
        return locale.decimalSign;
    if (item == 0x0F)
        return locale.groupingSign;
    if (item == 0x51)
        return locale.negativeSign;
    // Each range is turned into an index by subtracting its first code: 0x2B gives dayNames[1],
    // the second day.
    if (item >= 0x2A && item <= 0x30)
        return locale.dayNames[static_cast<size_t>(item - 0x2A)];
    if (item >= 0x31 && item <= 0x37)
        return locale.shortDayNames[static_cast<size_t>(item - 0x31)];
    if (item >= 0x38 && item <= 0x43)
        return locale.monthNames[static_cast<size_t>(item - 0x38)];
    if (item >= 0x44 && item <= 0x4F)
        return locale.shortMonthNames[static_cast<size_t>(item - 0x44)];
    return {};
}
