/*
 * Settles what the dialog for creating a report starts with, what it enables and what it answers,
 * as plain values without touching a control. The constructor fixes the report kind once from the
 * setup, and InitialState turns that kind into a preselected radio button. The enabling tests and
 * Choice then read the state passed in; the model keeps no copy of it, so the caller must hand
 * over the current one at every call.
 */
#include "report/editor/create_report_choice.h"

#include "company/foretags_uppg_ar.h"
#include "util/value/res_string.h"

namespace create_report
{
int DefaultReportKind(int reportKind, int closingKind, int companyForm, int regime)
{
    if (reportKind != -1)
        return reportKind;
    // Under K3 (regime 3) a closing of kind 0 gives 0 for company form 1, but 1 for company form
    // 4.
    if (closingKind == 0 || closingKind == 1)
        return companyForm == 4 || regime == 0 ? 1 : 0;
    if (closingKind == 2)
        return 2;
    return -1;
}

std::vector<std::string> AmountUnitTexts(int regime, bool digitalFiling)
{
    std::vector<std::string> texts;
    for (int unit : OfferedAmountUnits(regime, digitalFiling))
        texts.push_back(AmountUnitText(unit));
    return texts;
}

std::string AmountUnitText(int kind)
{
    // A kind outside 0-7 is read as kind 0, so a unit value of 9 still yields a text.
    return GetAmountUnitText(kind >= 0 && kind <= 7 ? kind : 0);
}

std::string OwnTemplateFileFilter()
{
    return LoadResString(28340);
}
} // namespace create_report

using namespace create_report;

CCreateReportModel::CCreateReportModel(int dialogId, const CCreateReportSetup& setup)
    : m_dialogId(dialogId), m_setup(setup),
      m_reportKind(DefaultReportKind(setup.reportKind, setup.closingKind, setup.companyForm, setup.regime))
{
}

CCreateReportState CCreateReportModel::InitialState() const
{
    CCreateReportState state;
    // A kind that stayed at -1 also lands on the annual report radio.
    state.way = m_reportKind == 1 ? kIdAnnualAccounts : m_reportKind == 2 ? kIdInterimReport : kIdAnnualReport;
    // A K2 report's size is not preset.
    if (m_setup.regime != 2)
        state.size = m_setup.sizeValue == 1 ? kIdLarger : kIdSmaller;
    for (int i = 0; i < 3; ++i)
        state.unitTexts[i] = AmountUnitText(m_setup.units[i]);
    return state;
}

std::vector<std::string> CCreateReportModel::UnitTexts() const
{
    return AmountUnitTexts(m_setup.regime, m_setup.digitalFiling);
}

bool CCreateReportModel::ShowsOverview() const
{
    return m_setup.regime == 2 || m_setup.regime == 3;
}

std::string CCreateReportModel::OverviewLabel() const
{
    if (m_setup.regime != 3)
        return std::string();
    return LoadResString(m_setup.digitalSubmission ? 28341 : 28342);
}

bool CCreateReportModel::SizeEnabled(const CCreateReportState& state) const
{
    // Without ways there is no radio to follow, so the size stays open.
    return m_setup.regime == 2 || !HasWays() || state.way == kIdAnnualReport;
}

bool CCreateReportModel::FileEnabled(const CCreateReportState& state) const
{
    return HasWays() && state.way == kIdOwnTemplate;
}

CReportDocumentChoice CCreateReportModel::Choice(const CCreateReportState& state) const
{
    CReportDocumentChoice choice;
    // No size chosen (0) counts as not larger.
    choice.largerCompany = state.size == kIdLarger;
    if (HasWays())
    {
        switch (state.way)
        {
        case kIdOwnTemplate:
            choice.way = CReportDocumentChoice::kOwnTemplate;
            // The path is passed on for this way alone; a file left in the state under another
            // radio is dropped.
            choice.ownTemplatePath = state.file;
            break;
        case kIdAnnualAccounts:
            choice.way = CReportDocumentChoice::kAnnualAccounts;
            break;
        case kIdInterimReport:
            choice.way = CReportDocumentChoice::kInterimReport;
            break;
        default:
            choice.way = CReportDocumentChoice::kAnnualReport;
            break;
        }
    }
    for (int i = 0; i < 3; ++i)
        choice.unitTexts[i] = state.unitTexts[i];
    return choice;
}
