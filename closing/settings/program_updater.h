#pragma once

#include <string>

// The updater the program hands its identity to. It checks for a newer
// version and may prepare an installation; the program starts a prepared
// installer and ends, so that the installer can replace it.
class IProgramUpdater
{
public:
    virtual ~IProgramUpdater() = default;

    // productNumber identifies the program to the update site; versionText
    // is the running program's version. False when the updater cannot work.
    virtual bool Init(const std::string& productNumber, const std::string& versionText, bool atStartup) = 0;
    // The automatic check: true only when downloading is allowed and an
    // installation has been prepared; its installer is then in installerPath.
    virtual bool CheckAutomatically(std::string& installerPath) = 0;
    // Starts the prepared installer; false when it could not be started.
    virtual bool StartInstaller(const std::string& installerPath) = 0;
    // What the last check found, in words for the user; empty when nothing
    // was checked.
    virtual std::string GetCheckReport() const = 0;
};
