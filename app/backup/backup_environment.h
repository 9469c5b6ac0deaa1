#pragma once

#include <functional>
#include <string>

class CAppSettings;

// What a backup or restore needs to know of the running program: the run
// mode, the folders, the client company of client-manager mode and the two
// places where the window layer takes part. Folder paths end with '/'.
struct CBackupEnvironment
{
    bool standAlone = true;
    // The folder whose sub-folders are the company folders.
    std::string dataFolder;
    // Client-manager mode: the one company the program works on.
    std::string clientCompanyKey;    // its folder's name below the data folder
    std::string clientCompanyFolder; // restored modules go here
    std::string clientOrgNo;
    std::string clientCompanyName;
    int clientCompanyForm = 0;
    // The shared program data folder; automatic backups are kept below it.
    // Empty: no automatic backups can be made.
    std::string autoBackupBase;
    // Settings ("DoBackupBeforeRestore"); null: the defaults.
    CAppSettings* settings = nullptr;

    // The choice of companies of a backup in stand-alone mode: false when the
    // user cancelled; keys are tab-separated folder names, empty for all.
    std::function<bool(const std::string& dataFolder, std::string& keys)> chooseCompanies;
    // Marks a restored closing with the current run mode before anyone opens
    // it (FromSettings puts in the program's marker); may be empty.
    std::function<void(const std::string& closingFolder)> markRunMode;

    // The environment of the running program.
    static CBackupEnvironment FromSettings(CAppSettings& settings);
};

// The company choice that FromSettings puts in (the window layer installs
// its dialog here); empty: every company.
void SetBackupCompanyChooser(std::function<bool(const std::string&, std::string&)> chooser);
