#pragma once

#include <string>

// The addresses of the online services. Each is a setting of the program's
// settings file, empty until the user names it; only https addresses are
// taken, so the program never reaches a host the user did not name, nor
// sends a login over plain http.
namespace online
{
inline constexpr const char* kHomeAddressKey = "WebBaseAddress";
inline constexpr const char* kMinSidaAddressKey = "MinSidaAddress";
inline constexpr const char* kESignAddressKey = "ESignAddress";
inline constexpr const char* kServiceDirectoryKey = "ServiceDirectoryBaseUrl";

// "Onlinetjänsterna är inte inställda. ..." shown by every online feature
// while its address is empty.
inline constexpr int kTextNotConfigured = 28840;
// Why an address typed in the settings cannot be taken (its label).
inline constexpr int kTextNotHttps = 28841;

// An "https://" address (the scheme in any letter case) with a host, and
// without blanks or control characters.
bool IsHttpsAddress(const std::string& address);
// The address with blanks around it removed.
std::string TrimmedAddress(const std::string& address);
// Why `address` cannot be an online address: empty when it can, or when it
// is empty (the feature is then off).
std::string CheckOnlineAddress(const std::string& address, const std::string& label);
// The stored address of `key`; empty when it is unset or not https.
std::string ReadOnlineAddress(const char* key, const char* file, const char* section);
// The address ending with "/".
std::string WithTrailingSlash(std::string address);
// The host part of an https address ("www.example.se"); empty otherwise.
std::string AddressHost(const std::string& address);
std::string NotConfiguredText();
} // namespace online
