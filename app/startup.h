#pragma once

#include <string>
#include <vector>

#include "closing/settings/command_line.h"
#include "closing/settings/start_data.h"
#include "closing/settings/start_parameters.h"

class CAppSettings;
class CBokfData;
class IConversionBackup;

// How the program was started.
enum class EStartMode
{
    StandAlone,    // closings under the user's data-files folder
    ClientManager, // started by the client-manager program with "-k"
    Test,          // "-sim <data folder>" without readable start data
};

// What the start decided before any window exists.
struct CProgramStart
{
    CCommandLine commandLine;
    EStartMode mode = EStartMode::StandAlone;
    // Every start-up message is suppressed (automation start, or the start
    // data refused the start with a message of their own).
    bool automation = false;
    CStartParameterFlags flags;
    // The record the start-data reader fills, and the start data the program
    // runs with (taken from it field by field).
    CKHAppData parameterRecord;
    CKHAppData startData;
    std::string dataFolder; // with a final '/'
    // The closing to open; empty: the welcome dialog.
    std::string closingPath;
};

namespace startup
{
// The test company of test mode.
constexpr int kTextTestCompanyName = 20505;
constexpr int kTextTestFiscalYear = 20506;
constexpr int kTextTestCompanyOrgNo = 20507;

// Decides the run mode from the program's arguments (without the program
// name): reads the start data, makes the data folder current and fills
// `start`. False when the start ends here (a registration request, or start
// data that cannot be read outside test mode; the user has been told).
bool DecideStart(const std::vector<std::string>& args, const CAppSettings& settings, CProgramStart& start);

// Hands the decided run mode to the settings (stand-alone flag, start data,
// data folder). `start` must outlive the settings' use of it.
void ApplyRunMode(const CProgramStart& start, CAppSettings& settings);

// The program-wide switches of the libraries below: two-digit years, the
// cache file, the rates file's location and the log for failed checks.
// The program's folder is that of the running program; the rates file
// shipped with it lies at ShippedRatesFile of that folder.
void ApplyLibrarySwitches(CAppSettings& settings);
void ApplyLibrarySwitches(CAppSettings& settings, const std::string& programFolder);
// <programFolder>/../share/tamrell2025/procent.mal, in the build tree as
// after an install.
std::string ShippedRatesFile(const std::string& programFolder);

// Whether a screen of this size is large enough without the warning.
bool IsScreenLargeEnough(int width, int height);

// Opens the closing of `closingPath` (a folder) as the start asks; the
// company folder is its parent. Returns OpenClosingFolder's result.
int OpenStartClosing(CBokfData& closing, const CProgramStart& start, const std::string& closingPath,
                     IConversionBackup* backup);

// "<company> <year>" of the open closing (the year of its fiscal year end,
// or the closing folder's name when that has no date); empty when nothing
// is open.
std::string GetOpenClosingCaption(const CBokfData& closing);
} // namespace startup
