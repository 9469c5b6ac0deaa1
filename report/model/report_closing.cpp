/*
 * Keeps the one installed closing and the rules that tie regime, template version and digital flag
 * together. GetReportClosing looks the pointer up at each call, so a newly installed closing
 * answers from then on. In ArTemplateVersion a new regime picks a version and a new version picks
 * the regime, while GetVersion reports a version only with the digital flag on.
 */
#include "report/model/report_closing.h"

namespace
{
// Borrowed, not owned: a closing must stay alive for as long as it is installed.
IReportClosing* g_installed = nullptr;

IReportClosing& NeutralClosing()
{
    static CNeutralReportClosing neutral;
    return neutral;
}
} // namespace

IReportClosing& GetReportClosing()
{
    return g_installed ? *g_installed : NeutralClosing();
}

IReportClosing* SetReportClosing(IReportClosing* closing)
{
    IReportClosing* previous = g_installed;
    g_installed = closing;
    return previous;
}

void ArTemplateVersion::SetDigital(bool on)
{
    if (m_digital)
        *m_digital = on;
}

void ArTemplateVersion::ClearDigitalWithoutRegime()
{
    // IsDigital also rules out a null flag pointer before the write.
    if (*m_regime == 0 && IsDigital())
        *m_digital = false;
}

void ArTemplateVersion::Reset()
{
    *m_regime = -1;
    m_version = -1;
}

int ArTemplateVersion::LatestVersionOf(int regime)
{
    if (regime == 2)
        return 21;
    if (regime == 3)
        return 33;
    return -1;
}

ArTemplateVersion::CPair ArTemplateVersion::SetRegime(int regime)
{
    // Setting the same regime again keeps the version: regime 2 with version 20 stays at 20, but a
    // change from 3 to 2 with the flag on gives 21.
    if (regime != *m_regime)
    {
        *m_regime = regime;
        ClearDigitalWithoutRegime();
        m_version = IsDigital() ? LatestVersionOf(regime) : -1;
    }
    return {*m_regime, m_version};
}

ArTemplateVersion::CPair ArTemplateVersion::SetVersion(int version)
{
    if (version == 20 || version == 21)
        SetRegime(2);
    else if (version == 31 || version == 33)
        SetRegime(3);
    else if (*m_regime != -1)
        *m_regime = -1;
    // Must follow SetRegime, which may store the latest version: setting 20 under regime 3 can
    // pass through 21 and still ends as 20.
    m_version = version;
    return {*m_regime, m_version};
}

void ArTemplateVersion::SetLatestVersion()
{
    m_version = LatestVersionOf(*m_regime);
}

int ArTemplateVersion::GetVersion()
{
    if (*m_regime == 0)
    {
        ClearDigitalWithoutRegime();
        return -1;
    }
    return IsDigital() ? m_version : -1;
}

std::string ArTemplateVersion::GetDigitalTemplateVersionTag()
{
    // Asked first because it may clear the flag tested next.
    const int version = GetVersion();
    if (!IsDigital())
        return std::string();
    const int regime = *m_regime;
    if (regime == 2 && version == 20)
        return "K2_2017_09_30";
    if (regime == 2 && version == 21)
        return "K2_2021_10_31";
    if (regime == 3 && version == 31)
        return "K3_2018_12_17";
    if (regime == 3 && version == 33)
        return "K3_2021_10_31";
    return std::string();
}
