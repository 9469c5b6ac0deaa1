/*
 * Checks for a newer version and keeps the outcome for a later report. Init comes first and clears
 * the previous outcome, CheckAutomatically fills it in, and GetCheckReport turns it into text for
 * the user.
 */
#include "app/version_check_updater.h"

#include "closing/settings/update_allowed.h"
#include "online/login/service_settings.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextInstalledByAdministrator = 20596;
constexpr int kTextCheckFailed = 20597;
constexpr int kTextNotHttps = 28868;
} // namespace

CVersionCheckUpdater::CVersionCheckUpdater(std::string updateAddress, std::unique_ptr<IHttpClient> fetcher)
    : m_address(std::move(updateAddress)), m_fetcher(std::move(fetcher))
{
    if (!m_fetcher)
        m_fetcher = std::make_unique<CCurlHttpClient>();
}

bool CVersionCheckUpdater::Init(const std::string& productNumber, const std::string& versionText, bool atStartup)
{
    m_productNumber = productNumber;
    m_version = versionText;
    m_atStartup = atStartup;
    m_checked = false;
    m_check = SUpdateCheck{};
    return !m_address.empty();
}

bool CVersionCheckUpdater::CheckAutomatically(std::string& installerPath)
{
    installerPath.clear();
    // m_atStartup is true until Init says otherwise, so a check without Init ends here.
    if (m_atStartup || m_address.empty())
        return false;
    // Set before the address test, so a refused address is reported as a failed check and not as
    // an empty text.
    m_checked = true;
    if (!online::IsHttpsAddress(m_address))
    {
        m_check = SUpdateCheck{};
        m_check.error = FormatResArgs(kTextNotHttps, std::string(kUpdateAddressKey));
        return false;
    }
    m_check = CheckForUpdate(*m_fetcher, m_address, m_version, nullptr);
    return false;
}

// CheckAutomatically leaves the installer path empty, so there is nothing to start.
bool CVersionCheckUpdater::StartInstaller(const std::string&)
{
    return false;
}

std::string CVersionCheckUpdater::GetCheckReport() const
{
    if (!m_checked)
        return {};
    switch (m_check.result)
    {
    case SUpdateCheck::kAvailable: return m_check.message + "\n\n" + LoadResString(kTextInstalledByAdministrator);
    case SUpdateCheck::kNoUpdate: return m_check.message;
    case SUpdateCheck::kFailed:
    // An unknown result is reported as a failure, too.
    default:
        return FormatResArgs(kTextCheckFailed, m_check.error);
    }
}

std::unique_ptr<IProgramUpdater> MakeVersionCheckUpdater(const std::string& updateAddress)
{
    return std::make_unique<CVersionCheckUpdater>(updateAddress);
}
