#pragma once

// Small system services with one fixed policy each: error texts, the user's
// name, the program's path, help topics and settings stored where the
// registry used to be.

#include <cstdint>
#include <functional>
#include <string>

// "\r\n\r\n" followed by the system's text for the error number (errno by
// default); only "\r\n\r\n" when the system has no text. Meant to be
// appended to a message.
std::string GetLastErrorText(int errorNumber);
std::string GetLastErrorText();

// The running program's file path; empty when it cannot be read.
std::string GetModuleFileNameText();

// The logged-on user's login name; empty when it cannot be read.
std::string GetWindowsUserName();

// Case-blind Swedish comparison of two optional texts: 0 when either is missing.
int CompareCollated(const std::string* a, const std::string* b);

// Help topics. The window layer installs the handler that shows a help
// context number; without one, help cannot be shown.
constexpr int kHelpContextOffset = 0x20000;
void SetHelpHandler(std::function<bool(int context)> handler);
// Shows help context `context`; false when no handler is installed or it failed.
bool ShowHelpContext(int context);
// The markup text's help links: the topic is a number as text; a valid one
// shows help context topic + 0x20000 and answers true. The help file name is
// the application's own help (kept for callers that name it).
bool OpenHelpTopic(const std::string& helpFile, const std::string& topicText);

// ---- Settings where the registry used to be -------------------------------
// The keys live in the ini file "registry.ini" of the settings folder: one
// section per key, named "<root>\<key path>" (for example
// "HKEY_CURRENT_USER\Software\Tamrell"), one entry per value; the entry "@"
// is a key's default value.

enum class ERegistryRoot
{
    ClassesRoot,
    CurrentUser,
    LocalMachine,
};

enum class ERegistryStatus
{
    Ok,
    Missing,      // no such key or value
    AccessDenied, // the store exists but may not be read
};

struct CRegistryValue
{
    ERegistryStatus status = ERegistryStatus::Missing;
    std::string text; // the value when status is Ok, else empty
};

// The store's file name (relative: in the settings folder); tests change it.
void SetRegistryFileName(const std::string& fileName);

// A text value. A refused read is its own status, never a text.
CRegistryValue ReadRegistryString(ERegistryRoot root, const std::string& keyPath, const std::string& valueName);
// A number value (decimal, or hexadecimal with "0x"); 0 when missing or not a number.
uint32_t ReadClassesRootDword(const std::string& keyPath, const std::string& valueName);
// The key's default value into `value` (cleared first); 0 on success, 2 when
// the key or value is missing, 5 when the store may not be read.
int ReadClassesRootDefault(const std::string& keyPath, std::string& value);
// The text to show for a value: the value, or "Åtkomst nekad" when refused.
std::string RegistryValueDisplayText(const CRegistryValue& value);

// A locale text by its classic item code, from the program's locale settings
// (never the process locale): 0x0E decimal sign, 0x0F grouping sign, 0x51
// negative sign, 0x2A-0x30 day names (Monday first), 0x31-0x37 short day
// names, 0x38-0x43 month names, 0x44-0x4F short month names. Empty for
// other codes.
std::string GetUserLocaleInfo(int item);
