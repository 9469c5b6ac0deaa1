#include "online/login/service_settings.h"

#include "util/file/ini_file.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace online
{
namespace
{
constexpr char kScheme[] = "https://";
constexpr size_t kSchemeSize = sizeof kScheme - 1;

bool HasHttpsScheme(const std::string& address)
{
    if (address.size() < kSchemeSize)
        return false;
    for (size_t i = 0; i < kSchemeSize; ++i)
    {
        char c = address[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i])
            return false;
    }
    return true;
}
} // namespace

bool IsHttpsAddress(const std::string& address)
{
    if (!HasHttpsScheme(address))
        return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 127)
            return false;
    return !AddressHost(address).empty();
}

std::string TrimmedAddress(const std::string& address)
{
    const size_t first = address.find_first_not_of(" \t");
    const size_t last = address.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : address.substr(first, last - first + 1);
}

std::string CheckOnlineAddress(const std::string& address, const std::string& label)
{
    const std::string text = TrimmedAddress(address);
    if (text.empty() || IsHttpsAddress(text))
        return std::string();
    return FormatResArgs(kTextNotHttps, label);
}

std::string ReadOnlineAddress(const char* key, const char* file, const char* section)
{
    const std::string address = TrimmedAddress(GetIniString(section, key, "", file));
    return IsHttpsAddress(address) ? address : std::string();
}

std::string WithTrailingSlash(std::string address)
{
    AddTrailingSlash(address);
    return address;
}

std::string AddressHost(const std::string& address)
{
    if (!HasHttpsScheme(address))
        return std::string();
    const std::string rest = address.substr(kSchemeSize);
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in front of the host are no part of its name.
    if (const size_t at = host.rfind('@'); at != std::string::npos)
        host = host.substr(at + 1);
    return host;
}

std::string NotConfiguredText()
{
    return LoadResString(kTextNotConfigured);
}
} // namespace online
