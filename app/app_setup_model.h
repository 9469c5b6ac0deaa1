#pragma once

#include <string>
#include <vector>

#include "app/app_setup_hooks.h"
#include "ui/frame/app_base_settings.h"

class CAppSettings;

// The choices of the program settings dialog, apart from the window.
namespace appsetup
{
constexpr int kMaxMargin = 80; // millimetres
constexpr int kDefaultAutoSave = 10;

struct SAutoSaveItem
{
    std::string text;
    int minutes = 0;
};

// "Stäng av" (0), then every 5, 10 and 15 minutes, and the current interval
// when it is another one. A negative interval counts as 0.
std::vector<SAutoSaveItem> AutoSaveItems(int interval);
// The item showing the interval; -1 when none does.
int FindAutoSaveItem(const std::vector<SAutoSaveItem>& items, int interval);
// The interval of the chosen item; the default when nothing is chosen.
int ChosenAutoSave(const std::vector<SAutoSaveItem>& items, int selected);

// A margin above the limit becomes the limit; lower values pass.
int ClampMargin(int millimetres);

// What the dialog shows and, after OK, gives back.
struct SSetupValues
{
    bool statusBar = true;
    bool checkBeforePrint = true;
    bool checkBeforeLockExport = true;
    bool askBeforeStartModify = true;
    int marginTop = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginBottom = 0;
    bool zeroAsDigit = false; // "0 (nolla)" rather than "- (streck)"
    int autoSave = kDefaultAutoSave;
    std::string email;
    bool hideNavigateBarInAR = false;
    // The digital signing service ("ESignAddress", "ESignAffiliate").
    std::string esignAddress;
    std::string esignAffiliate;
    // The online services: the customer web site ("WebBaseAddress"), the
    // service directory ("ServiceDirectoryBaseUrl") and "Min sida"
    // ("MinSidaAddress"); https only, empty while not set.
    std::string homeAddress;
    std::string serviceDirectoryAddress;
    std::string minSidaAddress;
    bool operator==(const SSetupValues&) const = default;
};

// The signing service's settings into the values, and back.
void LoadESigningValues(SSetupValues& values, const char* file = kAppIniFile, const char* section = kAppIniSection);
bool SaveESigningValues(const SSetupValues& values, const char* file = kAppIniFile,
                        const char* section = kAppIniSection);
// Why the signing service's address cannot be taken (it is used for the
// service's login page: an http or https address without a query or
// fragment); empty when it can, or when it is empty (no service).
std::string CheckESignAddress(const std::string& address);

// The online services' addresses into the values, and back (trimmed).
void LoadOnlineAddresses(SSetupValues& values, const char* file = kAppIniFile, const char* section = kAppIniSection);
bool SaveOnlineAddresses(const SSetupValues& values, const char* file = kAppIniFile,
                         const char* section = kAppIniSection);
// The first online address that is not https: its message and which of the
// three it is (0 home, 1 service directory, 2 "Min sida"); -1 when all can
// be taken (empty ones included).
int CheckOnlineAddresses(const SSetupValues& values, std::string& message);

// The values of the stored settings. While the closing is a K-framework
// report the zero text shows as "0 (nolla)", whatever is stored.
SSetupValues MakeSetupValues(const CReportSettings& report, bool statusBarShown, int autoSave,
                             const std::string& email, bool kFrameworkReport);

struct SSetupChanges
{
    bool emailChanged = false;
    bool hideNavigateChanged = false;
};

// Takes the values of a confirmed dialog into the report settings and the
// "Min sida" e-mail. The zero text stays while the closing is a K-framework
// report. An e-mail that differs other than in letter case clears the stored
// "Min sida" company link, which belongs to the old address. The caller
// saves the report settings and sees to the frame (status bar, timer).
SSetupChanges ApplySetupValues(const SSetupValues& values, bool kFrameworkReport, CReportSettings& report,
                               CAppSettings& settings);

// The report settings dialog opened from the settings dialog: the texts it
// starts with, and what a confirmed one leaves in the settings (the font
// name cut to 31 characters; a size out of range gives the default size).
SReportSetupTexts MakeReportSetupTexts(const CReportSettings& report);
void TakeReportSetupTexts(const SReportSetupTexts& texts, CReportSettings& report);

// ---- automatic saving ----
constexpr int kAutoSaveTimerId = 888;
constexpr const char* kAutoSaveKey = "AutoSave";
constexpr int kAutoSaveSettingDefault = 5;

// The interval of the setting "AutoSave", and writing it back.
int ReadAutoSaveSetting(const char* file = kAppIniFile, const char* section = kAppIniSection);
bool WriteAutoSaveSetting(int minutes, const char* file = kAppIniFile, const char* section = kAppIniSection);

// The timer period of an interval in minutes; 0 (off) for 0 and below.
// Very long intervals stop at the longest period a timer takes.
int AutoSaveMilliseconds(int minutes);

// Failed automatic saves are shown once; later failures are only logged
// until a save succeeds again, so a timer cannot pile up message boxes.
class CAutoSaveReporter
{
public:
    // True when this failure is to be shown.
    bool OnSaveResult(bool saved);
    bool IsFailing() const { return m_failing; }

private:
    bool m_failing = false;
};
} // namespace appsetup
