#include "closing/closing_rules.h"

#include "closing/bokf_data.h"
#include "util/value/date.h"

namespace
{
constexpr int kFrameworkNone = 0;
constexpr int kFrameworkK2 = 2;
constexpr int kFrameworkK3 = 3;

// Both files of one row of the template table, without the "br"/"rr".
CDefaultTemplate DefaultTemplate(CBokfData& closing, int companyForm, const char* prefix)
{
    const std::string p = prefix;
    const bool digital = closing.IsDigitalAnnualReport();
    const int version = closing.GetTemplateVersion();
    switch (closing.m_framework)
    {
    case kFrameworkK2:
        if (companyForm == kCompanyFormPartnership)
            return {p + "k2hb.mal", false};
        if (digital)
            return {p + (version == 21 ? "k2digital21.mal" : "k2digital.mal"), true};
        return {p + "k2.mal", true};
    case kFrameworkK3:
        if (digital)
            return {p + (version == 31 ? "k3digital.mal" : "k3digital21.mal"), true};
        break;
    case kFrameworkNone:
        return {p + "k2arstamrell.mal", false};
    default:
        break;
    }
    return {p + ".Mal", false};
}
} // namespace

int PeriodCode(const CPDate& date)
{
    if (!date.HasValue())
        return 0;
    const int month = date.GetMonth();
    const int period = month <= 4 ? 1 : month <= 6 ? 2 : month <= 8 ? 3 : 4;
    return date.GetYear() * 10 + period;
}

int ClosingPeriodCode(const CBokfData& closing)
{
    return PeriodCode(closing.m_periodEnd[0]);
}

bool IsClosingBefore2018P4(const CBokfData& closing)
{
    return ClosingPeriodCode(closing) < 20184;
}

bool IsClosingBefore2019P4(const CBokfData& closing)
{
    return ClosingPeriodCode(closing) < 20194;
}

CAccountTableGenerations AccountTablesForPeriodCode(int periodCode)
{
    CAccountTableGenerations generations;
    generations.first = generations.second = periodCode > 20173 ? 1 : 0;
    generations.third = periodCode < 20184 ? 0 : periodCode < 20194 ? 1 : 2;
    return generations;
}

CAccountTableGenerations SelectAccountTablesForClosingDate(CBokfData& closing)
{
    const CAccountTableGenerations generations = AccountTablesForPeriodCode(ClosingPeriodCode(closing));
    if (closing.Hooks().accountTables)
        closing.Hooks().accountTables->SelectGenerations(generations);
    return generations;
}

CDefaultTemplate GetDefaultBrTemplateName(CBokfData& closing, int companyForm)
{
    return DefaultTemplate(closing, companyForm, "br");
}

CDefaultTemplate GetDefaultRrTemplateName(CBokfData& closing, int companyForm)
{
    return DefaultTemplate(closing, companyForm, "rr");
}

bool IsPartnershipReport(const CBokfData& closing, int companyForm)
{
    return closing.m_framework == kFrameworkK2 && companyForm == kCompanyFormPartnership;
}

bool IsReportVariantOne(const CBokfData& closing, int reportVariant)
{
    if (closing.m_framework == kFrameworkK3 && closing.m_digitalReport)
        return false;
    return reportVariant == 1;
}
