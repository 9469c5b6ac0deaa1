#pragma once

#include <functional>
#include <string>

class ArTemplateVersion;
class CBokfData;

// What the basic-data page of the new-closing guide writes into the closing
// when Next is pressed, and the question a change of regime or submission
// asks when the closing is based on an earlier one.
namespace basic_data {

// Shows a question with its buttons ("A;B;C") and answers the chosen
// button's number from 1.
using AskFunction = std::function<int(const std::string& question, const std::string& buttons)>;

// What the guide does with the annual report and the statements after the
// page: the three flags are read by the new-closing command.
struct SRegimeChange
{
    bool accepted = true;
    bool removeReport = false;
    bool recreateStatements = false;
    bool recreateReport = false;
};

// The closing the new one is based on had `earlierRegime` and
// `earlierDigital`; the page chose `newRegime` and `newDigital`.
// `reportExists`: the earlier closing holds an annual-report document.
// Refused (accepted false) when the user chose Avbryt.
SRegimeChange ConfirmRegimeChange(int earlierRegime, int newRegime, bool earlierDigital, bool newDigital,
                                  bool reportExists, const AskFunction& ask);

// The page's values after a successful Next.
struct SBasicDataValues
{
    std::string name;
    std::string start, fiscalEnd, periodEnd; // YYYY-MM-DD
    std::string previousStart[3], previousEnd[3], previousPeriodEnd[3];
    bool interim = false;
    int regime = 2;       // 0, 2 or 3
    int digital = -1;     // 1 digital, 0 paper, -1 not chosen
    bool basedOnEarlier = false;
    bool appendicesForIncomeStatement = false; // 2937
    bool dropExternalAppendices = false;       // 2938
    bool incomeAfterBalanceAppendices = false; // 2941
    bool english = false;
    // Taken when the page was first shown, from the earlier closing.
    bool oldElectronicFilingWasOn = false;
    bool earlierRegimeWasK2Small = false;
};

// Writes the values into the closing: the regime and template version, the
// submission and digital-report flags, the appendix settings, the English
// setting, the re-creation markers of a closing based on an earlier one,
// the name and the fiscal years.
void ApplyBasicData(CBokfData& closing, ArTemplateVersion& version, const SBasicDataValues& values);

// The template generation of the current template files, with which the
// default templates are taken from the program's "mall".
inline constexpr int kCurrentTemplateGeneration = 2;

// When the new closing is stored: it is on the current template generation;
// under K2 or K3 the company-size class starts at the smaller company's;
// outside K3 the unit 6 ("T Euro") of the report's three amount units
// becomes 4 ("Euro").
void ApplyNewClosingSettings(CBokfData& closing);

// A digitally filed report on a template the submission no longer takes
// (K2 version 20, K3 version 31) is moved to the newest one when a new
// closing is made from it.
bool DigitalTemplateNeedsUpgrade(ArTemplateVersion& version);

} // namespace basic_data
