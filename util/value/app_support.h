#pragma once

#include <string>

// What the class library needs to know about the application it runs in. The
// application object derives from this and installs itself with
// SetAppSupport(); library code asks GetAppSupport(), which is null when the
// program provides none (tests, tools), and then uses the base answers.
class CAppSupport
{
public:
    virtual ~CAppSupport() = default;

    // True when the program runs without a user (no progress dialogs).
    virtual bool IsSilentMode() const { return false; }
    // String-table id of the settings section name (6: "TRVX Tamrell").
    virtual int GetSettingsSectionId() const { return kSettingsSectionId; }
    // String-table id of the application title (57344: "Larnex Tamrell").
    virtual int GetAppTitleId() const { return kAppTitleId; }
    // The log file's name: the application title with every '/' made '_'.
    virtual std::string GetLogName() const;
    // The application's default data folder; empty in the base.
    virtual std::string GetDefaultDataFolder() const { return {}; }

    static constexpr int kSettingsSectionId = 6;
    static constexpr int kAppTitleId = 57344;

    // The settings section name and the path of the settings file.
    std::string m_settingsSectionName;
    std::string m_settingsFilePath;

    // Logical pixels per inch of the screen, process-wide; 96 until the
    // window layer reads the real values at start-up.
    static inline int s_logPixelsX = 96;
    static inline int s_logPixelsY = 96;
};

// The installed application support, or null. Not owned.
CAppSupport* GetAppSupport();
// Installs (or with null removes) the application support. Not owned.
void SetAppSupport(CAppSupport* support);
