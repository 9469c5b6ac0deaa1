#pragma once

#include <string>

// The closing's own setting to report its status to the client-manager
// program when it is locked: key "Statusrapportering" of section
// "Klientstatus" in the settings file "Installningar.ini" of the closing's folder.
// A closing without the setting reports (the value 1); 0 turns it off.
namespace online
{
inline constexpr const char* kClosingSettingsFile = "Installningar.ini";
bool ReadClosingStatusReporting(const std::string& closingFolder);
bool WriteClosingStatusReporting(const std::string& closingFolder, bool report);
} // namespace online
