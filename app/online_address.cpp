/*
 * Asks the settings for the stored address on each call, normalises it and builds the sign-up
 * address from the result.
 */
#include "app/online_address.h"

#include "online/login/service_settings.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

std::string MakeOnlineBaseAddress(const std::string& stored)
{
    const std::string address = online::TrimmedAddress(stored);
    return online::IsHttpsAddress(address) ? online::WithTrailingSlash(address) : std::string();
}

std::string GetOnlineBaseAddress()
{
    return MakeOnlineBaseAddress(GetIniString(kAppIniSection, online::kHomeAddressKey, "", kAppIniFile));
}

std::string GetSignupUrl()
{
    const std::string base = GetOnlineBaseAddress();
    // The base already ends with "/", so the path starts without one.
    return base.empty() ? std::string() : base + "User/Signup";
}
