/*
 * Moves the program settings between their stores and the dialog's plain values, and holds the
 * rules that need no window. MakeSetupValues, LoadESigningValues and LoadOnlineAddresses each fill
 * their own part of one SSetupValues; ApplySetupValues and the two matching Save functions take
 * those parts back. The address checks store nothing and answer with a message, so they can run
 * before anything is written. The auto-save interval travels in minutes, from setting to list item
 * and back, and becomes milliseconds only for the timer.
 */
#include "app/app_setup_model.h"

#include <algorithm>
#include <climits>

#include "closing/settings/app_settings.h"
#include "online/login/service_settings.h"
#include "report/print/esigning.h"
#include "ui/dialog/edit_model.h"
#include "util/file/ini_file.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextOff = 20550;
constexpr int kTextEvery = 20551;

std::string EveryText(int minutes)
{
    // Only the first %d is replaced; a text without one is used unchanged.
    std::string text = LoadResString(kTextEvery);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(minutes));
    return text;
}
} // namespace

namespace appsetup
{
std::vector<SAutoSaveItem> AutoSaveItems(int interval)
{
    interval = std::max(interval, 0);
    std::vector<SAutoSaveItem> items{{LoadResString(kTextOff), 0}};
    for (int minutes : {5, 10, 15})
        items.push_back({EveryText(minutes), minutes});
    // An interval of 7 is appended after 15, at index 4, so the list isn't sorted by minutes; 10
    // adds nothing because it is already there.
    if (interval > 0 && interval != 5 && interval != 10 && interval != 15)
        items.push_back({EveryText(interval), interval});
    return items;
}

int FindAutoSaveItem(const std::vector<SAutoSaveItem>& items, int interval)
{
    // The same floor as in AutoSaveItems: -3 finds the item for 0, so a list built for an interval
    // always has an item for it.
    interval = std::max(interval, 0);
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (items[i].minutes == interval)
            return static_cast<int>(i);
    }
    return -1;
}

int ChosenAutoSave(const std::vector<SAutoSaveItem>& items, int selected)
{
    // A combo without a selection ends up here with a negative index and gets 10 minutes, not 0,
    // so a missing choice doesn't turn saving off.
    if (selected < 0 || static_cast<size_t>(selected) >= items.size())
        return kDefaultAutoSave;
    return items[static_cast<size_t>(selected)].minutes;
}

int ClampMargin(int millimetres)
{
    // 95 becomes 80, while -5 stays -5.
    return std::min(millimetres, kMaxMargin);
}

SSetupValues MakeSetupValues(const CReportSettings& report, bool statusBarShown, int autoSave,
                             const std::string& email, bool kFrameworkReport)
{
    SSetupValues values;
    values.statusBar = statusBarShown;
    values.checkBeforePrint = report.checkBeforePrint;
    values.checkBeforeLockExport = report.checkBeforeLockExport;
    values.askBeforeStartModify = report.askBeforeStartModify;
    // The stored order is left, top, right, bottom.
    values.marginLeft = report.margins[0];
    values.marginTop = report.margins[1];
    values.marginRight = report.margins[2];
    values.marginBottom = report.margins[3];
    // Any stored text other than "0" shows as the dash.
    values.zeroAsDigit = kFrameworkReport || report.zeroText == "0";
    values.autoSave = autoSave;
    values.email = email;
    values.hideNavigateBarInAR = report.hideNavigateBarInAR;
    return values;
}

SSetupChanges ApplySetupValues(const SSetupValues& values, bool kFrameworkReport, CReportSettings& report,
                               CAppSettings& settings)
{
    SSetupChanges changes;
    report.checkBeforePrint = values.checkBeforePrint;
    report.checkBeforeLockExport = values.checkBeforeLockExport;
    report.askBeforeStartModify = values.askBeforeStartModify;
    // Must keep the order that MakeSetupValues reads, or the margins would change places each time
    // the dialog is confirmed.
    report.margins = {values.marginLeft, values.marginTop, values.marginRight, values.marginBottom};
    // For a K-framework report the digit in the values was forced by MakeSetupValues; writing it
    // back would replace a stored "-" that the user never changed.
    if (!kFrameworkReport)
        report.zeroText = values.zeroAsDigit ? "0" : "-";

    // Letter case alone makes no other address. A collating compare is not
    // used: it takes V and W (and accented letters) as one letter, which
    // would keep the old address's company link for a new address.
    if (!TextEqualsNoCase(values.email, settings.GetKvittraEmail()))
    {
        changes.emailChanged = true;
        settings.SaveMyPageCompanyGuid(std::string());
    }
    // Stored after the comparison, which needs the old address, and also when only letter case
    // differs, so the new spelling is kept.
    settings.SetKvittraEmail(values.email);

    // Compared before the next line overwrites the old choice; afterwards the two would always be
    // equal.
    changes.hideNavigateChanged = report.hideNavigateBarInAR != values.hideNavigateBarInAR;
    report.hideNavigateBarInAR = values.hideNavigateBarInAR;
    return changes;
}

SReportSetupTexts MakeReportSetupTexts(const CReportSettings& report)
{
    return {report.tableFont, std::to_string(report.bodySize)};
}

void TakeReportSetupTexts(const SReportSetupTexts& texts, CReportSettings& report)
{
    // The whole face name: a cut name names no installed font.
    report.tableFont = texts.fontName;
    // The same rule as when the setting is read: no size of 0 or out of range.
    report.bodySize = NormaliseBodySize(StrToIntNoSep(texts.bodySize));
}

int ReadAutoSaveSetting(const char* file, const char* section)
{
    // The fallback here is 5 minutes, separate from the 10 that ChosenAutoSave gives for a missing
    // selection.
    return GetIniInt(section, kAutoSaveKey, kAutoSaveSettingDefault, file);
}

bool WriteAutoSaveSetting(int minutes, const char* file, const char* section)
{
    return IniWriteInt(section, kAutoSaveKey, minutes, file);
}

int AutoSaveMilliseconds(int minutes)
{
    constexpr int kMinuteMs = 60000;
    if (minutes <= 0)
        return 0;
    // The limit is tested by division because the product itself could overflow an int: 35791
    // minutes gives 2147460000 ms, and 35792 would pass INT_MAX, so it gets the period of 35791.
    return minutes > INT_MAX / kMinuteMs ? INT_MAX / kMinuteMs * kMinuteMs : minutes * kMinuteMs;
}

bool CAutoSaveReporter::OnSaveResult(bool saved)
{
    if (saved)
    {
        m_failing = false;
        return false;
    }
    // Read before the flag is set, so only the first failure of a run answers true: fail, fail,
    // save, fail gives true, false, false, true.
    const bool show = !m_failing;
    m_failing = true;
    return show;
}
namespace
{
constexpr int kTextBadESignAddress = 28605;
constexpr const char* kESignAddressKey = "ESignAddress";
constexpr const char* kESignAffiliateKey = "ESignAffiliate";

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    // A text of only spaces and tabs has no first position; substr would throw on npos, so it
    // becomes an empty string here.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}
} // namespace

void LoadESigningValues(SSetupValues& values, const char* file, const char* section)
{
    CESigningSettings settings;
    settings.Load(file, section);
    values.esignAddress = settings.serviceAddress;
    values.esignAffiliate = settings.affiliateCode;
}

bool SaveESigningValues(const SSetupValues& values, const char* file, const char* section)
{
    // Both writes run before their results are combined; joined directly with &&, a failed address
    // would skip the affiliate code.
    const bool address = IniWriteString(section, kESignAddressKey, Trimmed(values.esignAddress).c_str(), file);
    const bool affiliate = IniWriteString(section, kESignAffiliateKey, Trimmed(values.esignAffiliate).c_str(), file);
    return address && affiliate;
}

std::string CheckESignAddress(const std::string& address)
{
    const std::string text = Trimmed(address);
    if (text.empty())
        return std::string();
    // The address is judged by trying to build the login page from it: an empty result means it
    // can't be used.
    CESigningSettings settings;
    settings.serviceAddress = text;
    return ESigningLoginPage(settings).empty() ? LoadResString(kTextBadESignAddress) : std::string();
}
namespace
{
constexpr int kTextHomeAddress = 28848;
constexpr int kTextDirectoryAddress = 28849;
constexpr int kTextMinSidaAddress = 28850;

// The label without its mnemonic and colon, as a message names it.
std::string LabelName(int id)
{
    std::string label = LoadResString(id);
    // Every & goes, wherever it stands, but a colon only at the end: "We&b:" becomes "Web".
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    if (!label.empty() && label.back() == ':')
        label.pop_back();
    return label;
}
} // namespace

void LoadOnlineAddresses(SSetupValues& values, const char* file, const char* section)
{
    values.homeAddress = GetIniString(section, online::kHomeAddressKey, "", file);
    values.serviceDirectoryAddress = GetIniString(section, online::kServiceDirectoryKey, "", file);
    values.minSidaAddress = GetIniString(section, online::kMinSidaAddressKey, "", file);
}

bool SaveOnlineAddresses(const SSetupValues& values, const char* file, const char* section)
{
    // As with the signing values, one failed write doesn't keep the other addresses from being
    // written.
    const bool home = IniWriteString(section, online::kHomeAddressKey, Trimmed(values.homeAddress).c_str(), file);
    const bool directory =
        IniWriteString(section, online::kServiceDirectoryKey, Trimmed(values.serviceDirectoryAddress).c_str(), file);
    const bool minSida =
        IniWriteString(section, online::kMinSidaAddressKey, Trimmed(values.minSidaAddress).c_str(), file);
    return home && directory && minSida;
}

int CheckOnlineAddresses(const SSetupValues& values, std::string& message)
{
    // The order here is the returned index, and CAppSetup keeps its address edits in the same
    // order, so both must change together.
    const std::pair<const std::string*, int> addresses[] = {{&values.homeAddress, kTextHomeAddress},
                                                            {&values.serviceDirectoryAddress, kTextDirectoryAddress},
                                                            {&values.minSidaAddress, kTextMinSidaAddress}};
    for (int i = 0; i < 3; ++i)
    {
        // The message is overwritten on each turn, so it is empty when -1 is returned. With a good
        // home address and a refused directory address the result is 1, and the third is not
        // looked at.
        message = online::CheckOnlineAddress(*addresses[i].first, LabelName(addresses[i].second));
        if (!message.empty())
            return i;
    }
    return -1;
}
} // namespace appsetup
