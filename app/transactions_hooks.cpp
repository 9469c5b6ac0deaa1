#include "app/transactions_hooks.h"

#include <wx/window.h>

#include "app/app_setup_hooks.h"
#include "ui/frame/update_check.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "transactions/analysis/proc_table.h"
#include "transactions/view/proc_dlg.h"
#include "transactions/view/report_setup_dlg.h"

namespace
{
void RunRates(wxWindow* parent)
{
    CAppSettings& settings = CAppSettings::Get();
    CBokfData& closing = GetClosing();
    CProcDlgSetup setup = MakeRatesDialogSetup();
    setup.downloadAddress = settings.GetSettingString(kRatesAddressKey);
    if (closing.IsOpen())
    {
        std::string bin = settings.GetBinFilePath(std::string());
        setup.binFolder = bin;
    }
    setup.fetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher;
        return fetcher.Get(url, body, error);
    };
    setup.editable = MayChangeRates(settings.IsStandAlone(), settings.GetStartData().m_readWrite, closing.IsOpen(),
                                    closing.m_closingLocked.GetValue() != 0);
    CProcDlg::Run(parent, std::move(setup));
}

bool RunReportSetup(wxWindow* parent, SReportSetupTexts& texts)
{
    std::string face = texts.fontName;
    std::string size = texts.bodySize;
    if (!CReportSetupDlg::Run(parent, face, size))
        return false;
    texts.fontName = face;
    texts.bodySize = size;
    return true;
}
} // namespace

CProcDlgSetup MakeRatesDialogSetup()
{
    // The dialog shows the rates the program's store reads (the shipped file
    // until one is downloaded or saved) and saves into the program's own
    // file, so a saved rate is the rate the program uses from then on.
    CProcDlgSetup setup;
    setup.readPath = CConstantHandler::GetProgramStore().GetReadPath(1);
    setup.writePath = [] { return CConstantHandler::GetProgramStore().GetPath(1); };
    setup.afterWrite = [] { CConstantHandler::GetProgramStore().ReadRatesFile(); };
    return setup;
}

void RegisterTransactionsHooks()
{
    GetAppSetupHooks().runRates = RunRates;
    GetAppSetupHooks().runReportSetup = RunReportSetup;
}
