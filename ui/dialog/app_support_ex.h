#pragma once

#include <string>
#include <vector>

#include "util/value/app_support.h"

// The application support of programs that use the dialog library: the
// program's folders, the settings file and section, the registration
// switches and the profile operations that the library's settings go through.
// The application object derives from it and calls InitAppSupport first in
// its initialisation; the constructor installs the object (SetAppSupport).
class CAppSupportEx : public CAppSupport
{
public:
    CAppSupportEx();
    ~CAppSupportEx() override;
    CAppSupportEx(const CAppSupportEx&) = delete;
    CAppSupportEx& operator=(const CAppSupportEx&) = delete;

    // Splits the program path, fixes the settings file and section and
    // recognises the registration switches; returns isRegisterRun.
    virtual bool InitAppSupport(const std::string& modulePath, const std::string& commandLine);
    // After a settings file was copied over from the old folder.
    virtual void OnIniFileMoved() {}
    // <common data root>/CommonData/, created; empty when it cannot be had.
    virtual std::string GetCommonDataFolder();
    // Folder of the settings file; empty: the ini layer's own settings folder.
    virtual std::string GetIniFolder() const { return {}; }
    // Where older versions kept the settings file; empty: nothing to migrate.
    virtual std::string GetOldIniFolder() const { return {}; }
    virtual std::string GetDocumentsFolder() const { return {}; }
    // Name of the settings file; empty: keep the ini layer's default.
    virtual std::string GetIniFileName() const { return {}; }
    // The application name (the settings section); empty: the title is used.
    virtual std::string GetAppName() const;
    virtual std::string GetCommonDataRoot() const { return {}; }

    virtual int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    virtual bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    virtual std::string GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& defaultValue) const;
    virtual bool WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& value);
    int GetSettingInt(const std::string& entry, int defaultValue) const
    {
        return GetProfileInt(appName, entry, defaultValue);
    }
    bool WriteSettingInt(const std::string& entry, int value) { return WriteProfileInt(appName, entry, value); }
    std::string GetSettingString(const std::string& entry, const std::string& defaultValue) const
    {
        return GetProfileString(appName, entry, defaultValue);
    }
    bool WriteSettingString(const std::string& entry, const std::string& value)
    {
        return WriteProfileString(appName, entry, value);
    }

    // Control ids of the information texts (empty: none), their check box and resource.
    virtual std::vector<int> GetInfoTextCtrlIds() const { return {}; }
    virtual int GetInfoTextCheckCtrlId() const { return -1; }
    virtual void GetInfoTextResource(int& id, int& type) const
    {
        id = -1;
        type = -1;
    }
    virtual bool GetLoginAreaFlag() const { return false; }
    virtual bool GetLoginCheckDefault() const { return true; }
    virtual bool GetExtraFlag() const { return false; }
    virtual bool GetExtraFlagFor(int, int) const { return false; }

    bool remoteDesktop = false;
    std::string programFolder;   // with a trailing '/'
    std::string programFileName;
    std::string appName;
    std::string iniPath;
    bool isRegisterRun = false;

    // Height of the default dialog font in pixels; read by the window layer.
    static inline int s_defaultFontHeight = 14;

private:
    void MigrateIniFile();
};

// The program path split at its last '/': folder (with '/') and file name;
// without a '/', the current folder and the whole text.
void SplitModulePath(const std::string& modulePath, std::string& folder, std::string& fileName);
// "/RegServer", "/Register", "-RegServer", "-Register", case-blind, blanks around ignored.
bool IsRegisterSwitch(const std::string& commandLine);

// ---- the library's settings ----------------------------------------------------------
// Under the application's section of its settings file; without an installed
// application support reads give the default and writes fail.
std::string GetLibProfileString(const std::string& entry, const std::string& defaultValue);
bool WriteLibProfileString(const std::string& entry, const std::string& value);
int GetLibProfileInt(const std::string& entry, int defaultValue);
bool WriteLibProfileInt(const std::string& entry, int value);
