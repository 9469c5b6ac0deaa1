/*
 * Edits the regime, filing form, report type and units of an annual report as working copies. The
 * Choose methods ask the questions and change the copies, ApplyRules forces the values that depend
 * on each other, and Leave stores the result and decides whether the report is built again. For
 * that it compares with the regime and filing form kept since the constructor or the last Leave.
 * The size class is an exception: ResetSizeClass acts on the closing at once.
 */
#include "company/ar_settings_page.h"

#include <tuple>

#include "closing/bokf_data.h"
#include "company/company_texts.h"
#include "company/foretags_uppg_ar.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kUnitKr = 0;
constexpr int kUnitEuro = 4;
constexpr int kUnitTEuro = 6;

bool IsEuroUnit(int unit)
{
    return GetAmountUnitText(unit).find("Euro") != std::string::npos;
}
} // namespace

// Framework 1 and unknown values become -1, and -1 goes back as 1. A stored 5 is not overwritten
// by a mere visit, since Leave writes the framework only when the regime changed or digital filing
// was switched on.
int RegimeFromFramework(int framework)
{
    switch (framework)
    {
    case 0:
        return 0;
    case 2:
    case 3:
        return framework;
    default:
        return -1;
    }
}

int FrameworkFromRegime(int regime)
{
    return regime < 0 ? 1 : regime;
}

CArSettingsPage::CArSettingsPage(CBokfData& closing, int companyType, bool hasReport)
    : m_closing(closing), m_companyType(companyType), m_hasReport(hasReport),
      m_regime(RegimeFromFramework(closing.m_framework)), m_oldRegime(m_regime),
      m_digital(closing.m_kFrameworkReport), m_oldDigital(m_digital)
{
    for (int i = 0; i < 3; ++i)
        m_units[i] = closing.m_units[i];
    m_placement = closing.m_overviewPlacement;
    // m_oldDigital keeps the closing's own value, so a flag cleared here counts as a change in
    // Leave.
    if (m_companyType != 1)
        m_digital = false;
    m_reportType = closing.m_reportKind;
    if (m_reportType < 0 || m_reportType > 2)
        m_reportType = DefaultReportType(closing.m_closingType, companyType, m_regime);
}

void CArSettingsPage::TEuroToEuro()
{
    for (int& unit : m_units)
    {
        if (unit == kUnitTEuro)
            unit = kUnitEuro;
    }
}

bool CArSettingsPage::ChooseRegime(int regime)
{
    if (regime == m_regime)
        return true;
    const std::string backup = LoadResString(kStrRegimeBackupNote);
    if (m_regime == -1 && regime == 0)
    {
        const std::string text = LoadResString(m_hasReport ? kStrRegimeCheckWithReport : kStrRegimeCheck) + backup;
        if (PMessageBoxQuestion(text, LoadResString(kStrContinueCancel)) == 2)
            return false;
        m_regime = regime;
        return true;
    }
    std::string text = LoadResString(m_hasReport ? kStrRegimeRebuildWithReport : kStrRegimeRebuild);
    if (m_closing.m_baseChartOfAccounts == 1)
        text += "\r\n\r\n" + LoadResString(kStrRegimeCheckMainAppendices);
    text += backup;
    if (PMessageBoxQuestion(text, LoadResString(kStrContinueAnywayCancel)) == 2)
        return false;
    // Needed for -1 to 2 to 0 on one visit: Leave then sees only -1 to 0, which by itself would
    // not build the report again.
    if (regime == 0)
        m_recreate = true;
    if (regime == 2)
        m_closing.ResetSizeClass();
    // m_regime still holds the old regime here, so the test catches both leaving and entering 3;
    // it has to stay before the assignment below.
    if (m_regime == 3 || regime == 3)
        TEuroToEuro();
    m_regime = regime;
    ApplyRules();
    return true;
}

// A text of another length, such as an empty one, is not refused. "2021-12-30" is refused,
// "2021-12-31" is not.
bool DigitalFilingRefusesYearEnd(const std::string& yearEnd)
{
    // Dates as "YYYY-MM-DD" order as their texts do.
    return yearEnd.size() == 10 && yearEnd < "2021-12-31";
}

void TellIfDigitalFilingRefusesYearEnd(const std::string& yearEnd)
{
    if (DigitalFilingRefusesYearEnd(yearEnd))
        ShowInfoBox("Denna version stödjer inte slutdatum äldre än 2021-12-31. Räkenskapsåret slutar " + yearEnd +
                    ": årsredovisningen kan inte lämnas in digitalt.");
}

bool CArSettingsPage::ChooseFilingForm(bool digital, const std::string& orgNo,
                                       const std::function<bool(int, bool)>& templateAccepted)
{
    if (digital == m_digital)
        return true;
    if (!digital)
    {
        // Answer 1 goes to paper without a rebuild, 2 also has Leave build the report again, and
        // another answer stays digital.
        const int answer = PMessageBoxQuestion(LoadResString(kStrToPaperQuestion), LoadResString(kStrToPaperButtons));
        if (answer != 1 && answer != 2)
            return false;
        m_recreate = answer == 2;
        m_digital = false;
        return true;
    }
    // An empty number passes without the question.
    if (!orgNo.empty() && orgNo[0] != '5')
    {
        if (PMessageBoxQuestion(FormatResArgs(kStrNotLimitedCompany, orgNo), LoadResString(kStrJaNej)) != 1)
            return false;
    }
    // A year that digital filing does not take is told first, and the
    // service's note that the services are not set up is left out after it.
    const std::string yearEnd = m_closing.m_yearEnd[0].ToText(2, '-');
    const bool yearRefused = DigitalFilingRefusesYearEnd(yearEnd);
    if (yearRefused)
        TellIfDigitalFilingRefusesYearEnd(yearEnd);
    // A refused year does not end the choice by itself: the template question still decides.
    // Without a callback the answer is no.
    if (!templateAccepted || !templateAccepted(m_regime == 2 ? 21 : 33, !yearRefused))
    {
        if (!templateAccepted && !yearRefused)
            ShowWarningBoxRes(kStrNoSubmissionService);
        return false;
    }
    if (PMessageBoxQuestion(LoadResString(kStrToDigitalQuestion), "OK;Avbryt") != 1)
        return false;
    m_digital = true;
    ApplyRules();
    return true;
}

bool CArSettingsPage::ChooseReportType(int type)
{
    if (type == m_reportType)
        return true;
    if (m_digital && type != 0)
    {
        ShowWarningBoxRes(kStrDigitalFixed);
        return false;
    }
    m_reportType = type;
    return true;
}

void CArSettingsPage::ApplyRules()
{
    // Paper is settled first, so units and report type are forced only where filing stays digital.
    // There a unit of -1, or one with a euro label, becomes 0. A second run gives the same working
    // values, so Leave can repeat the rules after ChooseRegime.
    if (!(m_regime == 2 || m_regime == 3) || m_companyType != 1)
        m_digital = false;
    if (m_digital)
    {
        for (int& unit : m_units)
        {
            if (unit < 0 || IsEuroUnit(unit))
                unit = kUnitKr;
        }
        m_reportType = 0;
    }
    if (m_regime == 2)
        m_closing.ResetSizeClass();
}

bool CArSettingsPage::EnglishEnabled() const
{
    // With regime 3 switched to paper, English stays off while the closing still holds a digital
    // report and a framework other than 0.
    return !(m_regime == 3 && (m_digital || (m_closing.m_framework != 0 && m_closing.m_digitalReport)));
}

std::string CArSettingsPage::MultiYearUnitLabel() const
{
    // Follows the report stored in the closing, not m_digital, so a click on the filing form alone
    // does not change the label.
    if (m_regime == 3)
        return m_closing.m_framework != 0 && m_closing.m_digitalReport ? "Rättv.övers.i:" : "Utv. ftg verk. i:";
    return "Flerårsöversikt i:";
}

std::string CArSettingsPage::MultiYearPlacementLabel() const
{
    if (m_regime == 3)
        return m_closing.m_framework != 0 && m_closing.m_digitalReport ? "Rättv.övers.plac.:"
                                                                        : "Utv. ftg verk. plac.:";
    return "Flerårsövers. plac.:";
}

bool CArSettingsPage::Leave(IReportRebuilder* report)
{
    ApplyRules();
    // What the page writes into the closing, as it stood before; a report
    // kind not yet set counts as the default the page shows for it.
    const auto written = [this] {
        const int kind = m_closing.m_reportKind < 0 || m_closing.m_reportKind > 2
                             ? DefaultReportType(m_closing.m_closingType, m_companyType, m_regime)
                             : m_closing.m_reportKind;
        return std::tuple(m_closing.IsDigitalFilingChosen(), m_closing.m_digitalReport,
                          m_closing.m_incomeStatementForm.GetValue(), m_closing.m_balanceSheetForm.GetValue(), kind,
                          m_closing.m_units[0], m_closing.m_units[1], m_closing.m_units[2],
                          m_closing.m_overviewPlacement, m_closing.m_framework);
    };
    // The tuple holds copies and must be taken before the first store below. With a stored kind of
    // -1 and a default of 0, both snapshots hold 0.
    const auto before = written();
    // Worked out now because m_recreate and the old values are overwritten further down.
    const bool settingsChanged = m_regime != m_oldRegime || m_digital != m_oldDigital || m_recreate;
    m_closing.SetKFrameworkReport(m_digital);
    m_closing.m_reportKind = m_reportType;
    for (int i = 0; i < 3; ++i)
        m_closing.m_units[i] = m_units[i];
    m_closing.m_overviewPlacement = m_placement;
    bool ok = true;
    const bool toPaper = m_oldDigital && !m_digital;
    const bool toDigital = !m_oldDigital && m_digital;
    if (toPaper && m_recreate)
    {
        m_closing.m_digitalReport = false;
        if (report)
            ok = RecreateReports(*report);
        m_recreate = false;
    }
    if (m_regime != m_oldRegime || toDigital)
    {
        m_closing.m_framework = FrameworkFromRegime(m_regime);
        // Going from -1 to 0 only closes and opens the report, unless m_recreate is set; a step
        // into or out of 2 or 3, or a switch to digital, builds it again.
        const bool rebuild = m_regime == 2 || m_regime == 3 || m_oldRegime == 2 || m_oldRegime == 3 || toDigital ||
                             m_recreate;
        if (report && rebuild)
            ok = RecreateReports(*report) && ok;
        else if (report)
        {
            if (report->HasReport())
                report->CloseReport();
            // The call stands before `&& ok` so that an earlier failure does not skip it.
            ok = report->OpenReport() && ok;
        }
        m_recreate = false;
    }
    // A second Leave compares with these, so the same change does not build the report again.
    m_oldRegime = m_regime;
    m_oldDigital = m_digital;
    // A page only looked at leaves the closing unchanged.
    if (settingsChanged || written() != before)
        m_closing.SetModified(true);
    return ok;
}
