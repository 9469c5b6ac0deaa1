#include "app/online_address.h"

#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

namespace
{
constexpr const char* kDefaultBaseAddress = "https://www.larnex.se/";
}

std::string MakeOnlineBaseAddress(const std::string& stored)
{
    std::string address = stored.empty() ? std::string(kDefaultBaseAddress) : stored;
    if (address.back() != '/')
        address += '/';
    return address;
}

std::string GetOnlineBaseAddress()
{
    return MakeOnlineBaseAddress(GetIniString(kAppIniSection, "WebBaseAddress", kDefaultBaseAddress, kAppIniFile));
}

std::string GetSignupUrl()
{
    return GetOnlineBaseAddress() + "User/Signup";
}
