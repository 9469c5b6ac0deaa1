#pragma once

#include <string>

#include "closing/settings/start_data.h"

// Where the program keeps its folders. The defaults follow the XDG base
// directories; tests point them elsewhere.
struct CAppFolderRoots
{
    std::string commonData;   // shared program data: $XDG_DATA_HOME/tamrell2025/
    std::string userSettings; // the user's settings: $XDG_CONFIG_HOME/tamrell2025/
    std::string documents;    // the user's documents folder

    static CAppFolderRoots FromXdg();
};

// The program's folders and the small per-user settings of the settings
// file. In stand-alone mode the settings are the user's own; in client-
// manager mode the user values come from the start data, and the user's
// settings are neither read nor written.
//
// Folder results end with '/' unless noted.
class CAppSettings
{
public:
    static constexpr int kProgramYear = 2025;

    // iniFile: the settings file (relative: in the settings folder of the
    // ini layer); section: the program's section.
    CAppSettings(CAppFolderRoots roots, std::string iniFile, std::string section);

    // The program-wide settings: the ones the program started with (see
    // SetProgramSettings), else the XDG folders with the application's
    // settings file and section.
    static CAppSettings& Get();
    // The settings the program runs on from now on (null: the XDG ones
    // again). Not owned; they must outlive their use by Get().
    static void SetProgramSettings(CAppSettings* settings);
    static bool HasProgramSettings();

    const CAppFolderRoots& GetFolderRoots() const { return m_roots; }

    // ---- run mode and the current start data ----------------------------
    void SetStandAlone(bool standAlone) { m_standAlone = standAlone; }
    bool IsStandAlone() const { return m_standAlone; }
    // Test mode ("-sim"): not stand-alone, yet no client-manager program
    // started the program.
    void SetTestMode(bool testMode) { m_testMode = testMode; }
    bool IsTestMode() const { return m_testMode; }
    // Started by the client-manager program itself.
    bool IsClientManagerStart() const { return !m_standAlone && !m_testMode; }
    // Not owned; null counts as empty start data.
    void SetStartData(const CKHAppData* startData) { m_startData = startData; }
    const CKHAppData& GetStartData() const;
    // The application's data folder: the open closing's folder while one is
    // open (folder path).
    void SetDataFolder(const std::string& folder) { m_dataFolder = folder; }
    const std::string& GetDataFolder() const { return m_dataFolder; }
    // Client-manager mode: the client's SIE folder (the mapping tables lie
    // there).
    void SetClientSieFolder(const std::string& folder) { m_clientSieFolder = folder; }

    // ---- settings ------------------------------------------------------
    void GetLastOpened(std::string& company, std::string& closing) const;
    void SetLastOpened(const std::string& company, const std::string& closing);
    std::string GetLastDiskPath() const;
    void SetLastDiskPath(const std::string& path);
    std::string GetSignature() const;
    void SetSignature(const std::string& signature);
    // "Reko" or empty: true; "Rex": false.
    bool IsRekoVariant() const;
    void SetRekoVariant(bool reko);
    std::string GetKvittraEmail() const;
    void SetKvittraEmail(const std::string& email);
    std::string GetMyPageCompanyGuid() const;
    void SaveMyPageCompanyGuid(const std::string& guid);
    // Whether the user chooses the company of "Min sida" and the program
    // keeps the choice: only in stand-alone mode. Otherwise the start data
    // name it, and a choice could not be kept, so none is asked.
    bool KeepsMyPageCompanyGuid() const { return m_standAlone; }
    // Plain values of the program's section ("DeklKollWarning", ...).
    int GetSettingInt(const char* key, int defaultValue) const;
    // A text of the program's section; empty when absent.
    std::string GetSettingString(const char* key) const { return GetString(key); }
    bool WriteSettingInt(const char* key, int value);
    bool WriteSettingString(const char* key, const std::string& value) { return WriteString(key, value); }
    // The settings file and the program's section, for records that read
    // and write their own keys there.
    const std::string& GetIniFile() const { return m_iniFile; }
    const std::string& GetSection() const { return m_section; }

    // ---- folders -------------------------------------------------------
    // Created when missing; empty (and a warning naming it) when it cannot
    // be created.
    std::string GetDefaultDataFilesFolder() const;
    // "DataFiler", or the default data-files folder.
    std::string GetDataFilesFolder() const;
    bool SetDataFilesFolder(const std::string& folder);
    // Stand-alone: "KopplingsTabellFiler", or "Kopplingstabell" beside a
    // data-files folder named "Tamrell" and inside any other. Created.
    std::string GetMappingTableFolder() const;
    // The same folder, not made: for those that only hand the path on.
    std::string MappingTableFolderPath() const;
    // The user's settings folder, without a trailing '/'; created.
    std::string GetSettingsFolder() const;
    // Shared program data of this program year; created.
    std::string GetProgramDataFolder() const;
    std::string GetUserDocumentsFolder() const;
    // The parent of the start data's data folder.
    std::string GetCompanyFolder() const;

    // ---- program paths -------------------------------------------------
    std::string GetTemplateFilePath(const std::string& fileName) const;
    std::string GetBinFilePath(const std::string& fileName) const;
    // The shared files ("Gemensamma filer") beside the company folder, or
    // for a client in its client-data folder; always absolute, created;
    // empty when no absolute folder can be had.
    std::string GetCommonFilesFolder() const;
    std::string GetCompanyNameForFileName() const;

    // ---- facts of the start data ---------------------------------------
    // 0 stand-alone; 1 "Fendral", 2 "Pyldra" by the accounting program's
    // last folder name; 0 otherwise.
    int GetAccountingProgramKind() const;
    std::string GetAccountingProgramFolderName(int kind) const;
    std::string GetCompanyFormName() const;
    bool IsPartnershipReport(int reportKind) const;
    bool HasClosingInDataFolder() const;

    static std::string GetCompanyFormName(int code);
    // Empty for a text that is not an integer.
    static std::string GetCompanyFormNameFromText(const std::string& codeText);
    // The own version text up to its last blank.
    static std::string GetProgramVersionText();

    // Whole files: folder + name. Failures show the Swedish warnings.
    static bool ReadWholeFile(const std::string& folder, const std::string& name, std::string& text,
                              bool report);
    static bool WriteWholeFile(const std::string& folder, const std::string& name, const std::string& text);

    // Takes the comment that older versions put in front of a shared ini
    // file off the program's own ini file; true when it was there.
    static bool UnmarkIniFile(const std::string& path);

private:
    // `folder` when it is absolute, else the shared program data folder
    // (empty when that is not absolute either).
    std::string Anchored(const std::string& folder) const;
    std::string GetString(const char* key) const;
    bool WriteString(const char* key, const std::string& value);

    CAppFolderRoots m_roots;
    std::string m_iniFile;
    std::string m_section;
    bool m_standAlone = true;
    bool m_testMode = false;
    const CKHAppData* m_startData = nullptr;
    std::string m_dataFolder;
    std::string m_clientSieFolder;
};
