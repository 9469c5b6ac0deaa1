/*
 * Carries the choices of the basic-data page into a closing. ConfirmRegimeChange only asks and
 * returns flags, without touching a closing; ApplyBasicData does the writing, and
 * ApplyNewClosingSettings adjusts what depends on the framework stored in the closing, so that
 * must be final before it runs. Regimes 2 and 3 are treated alike in most choices, with all other
 * values as the group that cannot file digitally.
 */
#include "app/guide/model/basic_data_apply.h"

#include "app/guide/model/guide_texts.h"
#include "closing/bokf_data.h"
#include "closing/closing_rules.h"
#include "report/model/report_closing.h"
#include "util/value/res_string.h"

#include <algorithm>
#include <iterator>

namespace basic_data {

namespace {

bool IsK2OrK3(int regime)
{
    return regime == 2 || regime == 3;
}

// Empty or unreadable text clears the field, so a date from the earlier closing cannot linger
// there.
void SetDate(CDDate& field, const std::string& text)
{
    CPDateEx date;
    if (text.empty() || !date.Parse(text, kDateRangeFull))
        date.SetEmpty();
    field.SetDate(date);
}

} // namespace

SRegimeChange ConfirmRegimeChange(int earlierRegime, int newRegime, bool earlierDigital, bool newDigital,
                                  bool reportExists, const AskFunction& ask)
{
    SRegimeChange result;
    // Without an `ask` function the answer counts as 1. Any other answer refuses the change and
    // leaves the three flags false; a yes sets them all.
    const auto askOk = [&](int textId) {
        const int answer = ask ? ask(LoadResString(textId), LoadResString(guide_texts::kOkCancelButtons)) : 1;
        if (answer != 1)
        {
            result.accepted = false;
            return;
        }
        result.removeReport = result.recreateStatements = result.recreateReport = true;
    };
    // Turning digital on is tested first, so a change from regime 2 to 3 that also goes digital
    // asks one question, not two.
    if (newDigital && newDigital != earlierDigital)
    {
        askOk(reportExists ? guide_texts::kToDigitalWithReport : guide_texts::kToDigitalStatements);
        return result;
    }
    // Going from digital to paper within the same regime ends here, accepted without a question.
    if (earlierRegime == newRegime)
        return result;
    // One side being K2 or K3 is enough. Past this test both regimes lie outside the pair, and
    // there the report may be kept.
    if (IsK2OrK3(earlierRegime) || IsK2OrK3(newRegime))
    {
        askOk(reportExists ? guide_texts::kOtherRegimeWithReport : guide_texts::kOtherRegimeStatements);
        return result;
    }
    if (reportExists)
    {
        // Button 1 keeps the report and 2 removes it; both recreate the statements. Anything else,
        // such as a closed dialog, cancels.
        const int answer = ask ? ask(LoadResString(guide_texts::kOtherRegimeKeepReport),
                                     LoadResString(guide_texts::kKeepRemoveCancelButtons))
                               : 1;
        if (answer != 1 && answer != 2)
        {
            result.accepted = false;
            return result;
        }
        result.removeReport = answer == 2;
        result.recreateStatements = true;
    }
    return result;
}

void ApplyBasicData(CBokfData& closing, ArTemplateVersion& version, const SBasicDataValues& values)
{
    const bool digital = values.digital == 1;
    version.SetRegime(values.regime);
    // A closing based on an earlier one keeps its function statement, and further down its
    // digital-report flag when paper is chosen.
    if (!values.basedOnEarlier)
        closing.m_functionStatement.Clear();
    closing.m_kFrameworkReport = digital;
    if (digital)
    {
        version.SetLatestVersion();
        closing.m_digitalReport = true;
    }
    else if (!values.basedOnEarlier)
        closing.m_digitalReport = false;
    // Runs after the digital branch and overrides it: regime 0 with digital 1 still ends with both
    // flags false.
    if (!IsK2OrK3(values.regime))
    {
        closing.m_kFrameworkReport = false;
        closing.m_digitalReport = false;
    }
    closing.m_appendixListFlags[0] = values.appendicesForIncomeStatement;
    closing.m_appendixListFlags[1] = values.dropExternalAppendices;
    closing.m_appendixListFlags[3] = values.incomeAfterBalanceAppendices;
    closing.m_englishReport = values.english ? 1 : 0;
    // The old electronic filing is never chosen for a new closing.
    closing.m_eFiling = 0;
    // The markers are only set here, never cleared. DeleteAnnualReport looks for the value 1 in
    // them before it writes the copy.
    if (values.basedOnEarlier)
    {
        if (values.oldElectronicFilingWasOn)
            closing.m_startGuideA = 1;
        if (values.earlierRegimeWasK2Small && values.regime != 2)
            closing.m_startGuideB = 1;
    }

    closing.m_closingName = values.name;
    closing.m_closingType = values.interim ? 2 : 1;
    SetDate(closing.m_yearStart[0], values.start);
    SetDate(closing.m_yearEnd[0], values.fiscalEnd);
    SetDate(closing.m_periodEnd[0], values.periodEnd.empty() ? values.fiscalEnd : values.periodEnd);
    // Slot 0 holds the closing's own year, so previous year k goes to slot k + 1.
    for (int k = 0; k < 3; ++k)
    {
        SetDate(closing.m_yearStart[k + 1], values.previousStart[k]);
        SetDate(closing.m_yearEnd[k + 1], values.previousEnd[k]);
        const std::string& periodEnd = values.previousPeriodEnd[k].empty() ? values.previousEnd[k]
                                                                            : values.previousPeriodEnd[k];
        SetDate(closing.m_periodEnd[k + 1], periodEnd);
    }
    SelectAccountTablesForClosingDate(closing);
    closing.SetModified(true);
}

void ApplyNewClosingSettings(CBokfData& closing)
{
    // The old values are kept for the comparison at the end, so the closing is marked changed only
    // when something really differs.
    const int sizeClass = closing.m_classification.size;
    const int generation = closing.m_templateGeneration;
    const int units[3] = {closing.m_units[0], closing.m_units[1], closing.m_units[2]};
    closing.m_templateGeneration = kCurrentTemplateGeneration;
    if (IsK2OrK3(closing.m_framework))
        closing.ResetSizeClass();
    // Units {6, 4, 6} become {4, 4, 4} under regime 2 and stay as they are under regime 3.
    if (closing.m_framework != 3)
        for (int& unit : closing.m_units)
            if (unit == 6)
                unit = 4;
    if (sizeClass != closing.m_classification.size || generation != closing.m_templateGeneration ||
        !std::equal(std::begin(units), std::end(units), std::begin(closing.m_units)))
        closing.SetModified(true);
}

bool DigitalTemplateNeedsUpgrade(ArTemplateVersion& version)
{
    const int digitalVersion = version.GetDigitalTemplateVersion();
    return (version.GetRegime() == 2 && digitalVersion == 20) || (version.GetRegime() == 3 && digitalVersion == 31);
}

} // namespace basic_data
