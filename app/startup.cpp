#include "app/startup.h"
#include "app/startup_automation.h"

#include <filesystem>
#include <system_error>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/company_file.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/sys_helpers.h"
#include "util/value/date.h"
#include "util/value/format_report.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCannotSelectDataFolder = 20500;
constexpr int kTextMustStartFromClientManager = 20501;

constexpr char kRatesFileName[] = "procent.mal";

bool MakeCurrentFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return !error;
}

// The fields the program takes over from the reader's record; the rest of
// the record (board, addresses, ...) is read from it where needed.
void TakeStartFields(const CKHAppData& record, bool standAlone, const CAppSettings& settings, CKHAppData& data)
{
    data = record;
    data.m_filling = false;
    if (standAlone)
    {
        data.m_readWrite = 1;
        data.m_signature = settings.GetSignature();
    }
}
} // namespace

namespace startup
{
bool DecideStart(const std::vector<std::string>& args, const CAppSettings& settings, CProgramStart& start)
{
    start.commandLine = ParseCommandLine(args);
    start.automation = start.commandLine.automation;
    // A registration request writes or removes the service file and ends.
    if (start.commandLine.registrationOnly)
    {
        HandleRegistration(start.commandLine);
        return false;
    }

    std::vector<std::string> rest = args;
    start.parameterRecord.m_filling = true;
    const bool read = ReadStartParameters(start.parameterRecord, rest, start.flags, settings);
    start.parameterRecord.m_filling = false;
    if (start.flags.automation)
        start.automation = true;

    if (read)
    {
        start.mode = start.flags.standAlone ? EStartMode::StandAlone : EStartMode::ClientManager;
        start.dataFolder = start.parameterRecord.m_dataFolder;
        if (!MakeCurrentFolder(start.dataFolder))
        {
            CreateFolderTree(start.dataFolder);
            if (!MakeCurrentFolder(start.dataFolder) && !start.automation)
                PMessageBoxWarning(LoadResString(kTextCannotSelectDataFolder), std::string("OK"));
        }
    }
    else if (start.commandLine.testModeRequested && !start.commandLine.testDataFolder.empty())
    {
        // Test mode runs as a start from the client-manager program does,
        // on a fixed company in the given folder.
        start.mode = EStartMode::Test;
        start.flags.standAlone = false;
        start.dataFolder = start.commandLine.testDataFolder;
        AddTrailingSlash(start.dataFolder);
        start.parameterRecord.m_companyName = LoadResString(kTextTestCompanyName);
        start.parameterRecord.m_reportCompanyName = start.parameterRecord.m_companyName;
        start.parameterRecord.m_fiscalYear = LoadResString(kTextTestFiscalYear);
        // The test company's number, as the client-manager program hands it
        // over: sending and receiving check the closing's company by it.
        start.parameterRecord.m_orgNo.Parse(LoadResString(kTextTestCompanyOrgNo), false);
        start.parameterRecord.m_dataFolder = start.dataFolder;
    }
    else
    {
        if (!start.automation)
            PMessageBoxInfo(LoadResString(kTextMustStartFromClientManager), std::string("OK"));
        return false;
    }
    AddTrailingSlash(start.dataFolder);
    TakeStartFields(start.parameterRecord, start.flags.standAlone, settings, start.startData);
    start.closingPath = start.commandLine.closingPath;
    return true;
}

void ApplyRunMode(const CProgramStart& start, CAppSettings& settings)
{
    settings.SetStandAlone(start.flags.standAlone);
    settings.SetTestMode(start.mode == EStartMode::Test);
    settings.SetStartData(&start.startData);
    settings.SetDataFolder(start.dataFolder);
}

std::string ShippedRatesFile(const std::string& programFolder)
{
    std::string folder = programFolder;
    AddTrailingSlash(folder);
    return folder + "../share/tamrell2025/" + kRatesFileName;
}

void ApplyLibrarySwitches(CAppSettings& settings)
{
    ApplyLibrarySwitches(settings, GetFolderPart(GetModuleFileNameText()));
}

void ApplyLibrarySwitches(CAppSettings& settings, const std::string& programFolder)
{
    // Two-digit years read as this century until the pivot year.
    CPDate::CenturyMode = 2;
    CPDate::PivotYear = 2051;
    CPCacheFile::SetCachingEnabled(settings.GetSettingInt("CacheFile", 1) != 0);
    SetAssertReportSink([](const std::string& report) { WriteAppLog(report); });
    // Source 1 is the shared rates file, source 0 the copy kept with the
    // open closing. Until a rates file is downloaded or saved into the
    // program data folder, the one shipped beside the program is read.
    CConstantHandler& rates = CConstantHandler::GetProgramStore();
    rates.SetPathFunc([&settings](int source) -> std::string {
        if (source == 0)
            return settings.GetBinFilePath(kRatesFileName);
        const std::string folder = settings.GetProgramDataFolder();
        return folder.empty() ? std::string() : folder + kRatesFileName;
    });
    rates.SetShippedFile(ShippedRatesFile(programFolder));
    rates.Clear();
}

bool IsScreenLargeEnough(int width, int height)
{
    return width >= 800 && height >= 600;
}

int OpenStartClosing(CBokfData& closing, const CProgramStart& start, const std::string& closingPath,
                     IConversionBackup* backup)
{
    std::string folder = closingPath;
    AddTrailingSlash(folder);
    CClosingEnvironment& environment = closing.Environment();
    environment.standAlone = start.flags.standAlone;
    environment.automationServer = start.automation;
    environment.startReadWrite = start.startData.m_readWrite != 0;

    CClosingOpenRequest request;
    request.closingFolder = folder;
    request.companyFolder = GetParentFolder(folder);
    request.interactive = !start.automation;
    request.silent = start.automation;
    request.backup = backup;
    // What an interrupted save left is offered in a message box; an
    // automation start keeps the saved set without asking.
    CMessageBoxOpenPrompt prompt;
    request.prompt = start.automation ? nullptr : &prompt;
    return OpenClosingFolder(closing, request);
}

std::string GetOpenClosingCaption(const CBokfData& closing)
{
    if (!closing.IsOpen())
        return std::string();
    // The company data of the closing answer first; until they hold a
    // name, the company file of the company folder does.
    std::string caption = closing.GetCompanyName();
    if (caption.empty() && !closing.Environment().companyFolder.empty())
        caption = ReadCompanyName(closing.Environment().companyFolder);
    std::string year;
    const CDDate& end = closing.m_yearEnd[0];
    if (!end.IsEmpty() && end.IsValid())
        year = CBaseBokfData::PeriodText(closing.m_yearStart[0], end, true, true);
    else
    {
        std::string folder = closing.Environment().closingFolder;
        RemoveTrailingSlash(folder);
        year = GetFileNamePart(folder);
    }
    if (!year.empty())
        caption += caption.empty() ? year : " " + year;
    return caption;
}
} // namespace startup
