/*
 * Turns the program's settings into the environment of a backup run, together with the company
 * chooser registered beforehand. The environment takes a copy of the chooser, so one registered
 * later does not reach environments already made.
 */
#include "app/backup/backup_environment.h"

#include "app/lifecycle/file_open.h"
#include "closing/settings/app_settings.h"
#include "util/file/path.h"

namespace
{
std::function<bool(const std::string&, std::string&)>& Chooser()
{
    static std::function<bool(const std::string&, std::string&)> chooser;
    return chooser;
}
}

void SetBackupCompanyChooser(std::function<bool(const std::string&, std::string&)> chooser)
{
    Chooser() = std::move(chooser);
}

CBackupEnvironment CBackupEnvironment::FromSettings(CAppSettings& settings)
{
    CBackupEnvironment environment;
    environment.standAlone = settings.IsStandAlone();
    // Only the address is kept, so the settings must outlive the environment.
    environment.settings = &settings;
    environment.autoBackupBase = settings.GetFolderRoots().commonData;
    environment.chooseCompanies = Chooser();
    environment.markRunMode = [](const std::string& closingFolder) { MarkTakenInClosing(closingFolder); };
    if (environment.standAlone)
    {
        environment.dataFolder = settings.GetDataFilesFolder();
        return environment;
    }
    // The client company's folder lies in the client data folder.
    const CKHAppData& start = settings.GetStartData();
    std::string company = settings.GetCompanyFolder();
    environment.clientCompanyFolder = company;
    // The slash goes first so that the last part is the folder's name: "/data/acme/" gives the key
    // "acme" and "/data" as parent. clientCompanyFolder was copied before and keeps its slash.
    RemoveTrailingSlash(company);
    environment.clientCompanyKey = GetFileNamePart(company);
    environment.dataFolder = GetParentFolder(company);
    environment.clientOrgNo = start.m_orgNo.ToText(0);
    environment.clientCompanyName = start.m_companyName;
    environment.clientCompanyForm = start.m_companyForm;
    return environment;
}
