#pragma once

#include <memory>
#include <string>

#include "ui/frame/update_check.h"
#include "closing/settings/program_updater.h"

// The program's updater: it asks the update site's version file whether a
// newer version exists and tells the user. It never prepares an
// installation, because nothing fetched from the site is ever run: new
// versions are installed by the administrator or the package manager.
class CVersionCheckUpdater : public IProgramUpdater
{
public:
    // updateAddress ends with "/"; without a fetcher the HTTPS one is used.
    explicit CVersionCheckUpdater(std::string updateAddress, std::unique_ptr<IHttpClient> fetcher = nullptr);

    // False without an update address.
    bool Init(const std::string& productNumber, const std::string& versionText, bool atStartup) override;
    // From the menu: fetches the version file; an update address that is
    // not https fails the check with the reason and fetches nothing. At start-up nothing is
    // fetched, so the start never waits for the network; nothing could
    // come of it there anyway. Always false: no installation is prepared.
    bool CheckAutomatically(std::string& installerPath) override;
    bool StartInstaller(const std::string& installerPath) override;
    std::string GetCheckReport() const override;

    bool HasChecked() const { return m_checked; }
    const SUpdateCheck& GetLastCheck() const { return m_check; }
    const std::string& GetProductNumber() const { return m_productNumber; }
    const std::string& GetVersion() const { return m_version; }

private:
    std::string m_address;
    std::unique_ptr<IHttpClient> m_fetcher;
    std::string m_productNumber;
    std::string m_version;
    bool m_atStartup = true;
    bool m_checked = false;
    SUpdateCheck m_check;
};

// The updater for an update address.
std::unique_ptr<IProgramUpdater> MakeVersionCheckUpdater(const std::string& updateAddress);
