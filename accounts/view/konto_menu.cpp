/*
 * Ties the chart page and the mapping dialog to the program's open closing and its account store.
 * Callers open the chart page through a single remembered window, or run the chart and mapping
 * dialogs modally, also as steps of a guide. Each dialog gets a setup struct of values and
 * callbacks, so it reaches the closing's lock, its modified flag and the refreshes without knowing
 * the closing itself. After a mapping change the dependent parts follow in order: statement rows,
 * main appendices, blocks, then the open chart page.
 */
#include "accounts/view/konto_menu.h"

#include "report/templates/template_closing_state.h"
#include "report/templates/template_loading.h"

#include <wx/frame.h>

#include "accounts/account_hooks.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/mapping_service.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/print/konto_print.h"
#include "accounts/view/print_run_parts.h"
#include "accounts/view/koppling_dlg.h"
#include "accounts/view/resultat_dlg.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/work_registry.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/work/appendix_work.h"
#include "transactions/vouchers/trans_section.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"

namespace
{
// The one chart window, null while none is open. The window's destroy handler clears it, so a
// non-null value can be used without a further check.
CKontoWindow* g_page = nullptr;
}

CKontoDlg* OpenKontoplanPage(wxFrame& frame)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
    {
        PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                        std::string("OK"));
        return nullptr;
    }
    // A second call reuses the open window with the setup it was made with; values copied into
    // that setup, such as the company name, are not read again.
    if (g_page)
    {
        g_page->Raise();
        return g_page->GetPage();
    }
    g_page = new CKontoWindow(&frame, GetKontoHanterare(), MakeKontoPageSetup(&frame));
    // Destroy events of child windows climb to their parents in wxWidgets, so the handler compares
    // the event's object with the window. Without that test, the end of a child control would
    // clear g_page while the window still stands, and the next call would open a second one.
    g_page->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == g_page)
            g_page = nullptr;
        event.Skip();
    });
    g_page->Show();
    return g_page->GetPage();
}

// A registered handler runs at once, before this returns. Without one the command is queued as a
// menu event for the main frame and runs later from the event loop, so a caller can't count on its
// effect yet. wxQueueEvent takes over the event object, which is why it isn't deleted here.
void RunWorkCommand(int command, wxWindow* parent)
{
    if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(command))
    {
        (*handler)(SWorkContext{&GetClosing(), parent});
        return;
    }
    if (CAppMainFrame* frame = GetAppMainFrame())
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, WxCommandId(command)));
}

bool AskBalanceUpdate(wxWindow* parent)
{
    const int answer = PMessageBoxQuestion(
        "Hur ska importen ske? Från en SIE-fil eller direkt ifrån Larnex Fendral/Pyldra?",
        std::string("SIE-fil ...;Larnex Fendral/Pyldra ...;Avbryt"), 1, 3);
    // Answers count from 1 in the order of the button texts: 1 gives the SIE command, 2 the
    // program command, and anything else becomes 0, which ends as cancelled. True therefore means
    // that a source was chosen, not that balances have been updated.
    const int command = answer == 1 ? kCmdSaldoFromSie : answer == 2 ? kCmdSaldoFromProgram : 0;
    if (command == 0)
        return false;
    RunWorkCommand(command, parent);
    return true;
}

CKontoDlgSetup MakeKontoPageSetup(wxWindow* parent)
{
    CBokfData& closing = GetClosing();
    CKontoHanterare& store = GetKontoHanterare();
    CKontoDlgSetup setup;
    // The lock is read anew at each call, while the company type, company name and voucher flag
    // below are fixed when the setup is made. The closing is captured by reference and must
    // outlive the page.
    setup.isLocked = [&closing] { return closing.m_closingLocked.GetValue() != 0; };
    // A typed book balance no longer agrees with imported ledger vouchers.
    if (auto* vouchers = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions))
    {
        setup.hasLedgerVouchers = !vouchers->ImportedVouchers().Vouchers().empty();
        // The account summary's opening balances and ledger columns.
        setup.ledger = &vouchers->ImportedVouchers();
    }
    setup.companyType = store.GetEnvironment().GetCompanyType();
    setup.mapping = store.GetEnvironment().GetMappingTable();
    setup.afterChange = [&closing] { closing.SetModified(true); };
    setup.afterLeave = [] { RefreshKontostellningDlg(); };
    setup.openMapping = [parent] { RunKopplingDlg(parent); };
    setup.updateBalances = [parent] { AskBalanceUpdate(parent); };
    setup.companyName = closing.GetCompanyName();
    return setup;
}

// No lock test and no change callbacks are set here, unlike in MakeKontoPageSetup, so account
// edits in this step don't mark the closing as modified through the setup. The company type comes
// from the caller, not from the store.
int RunKontoGuideStep(wxWindow* parent, int companyType)
{
    CKontoHanterare& store = GetKontoHanterare();
    return CBaseDialog::RunModal(parent, [&store, companyType]() -> CBaseDialog* {
        CKontoDlgSetup setup;
        setup.guideMode = true;
        setup.companyType = companyType;
        setup.mapping = store.GetEnvironment().GetMappingTable();
        return new CKontoDlg(store, setup);
    });
}

namespace
{
// The open closing's company and fiscal year, as its mapping table names them.
CIktCompany OpenClosingIktCompany(const CBokfData& closing, const CKontoHanterare& store)
{
    CIktCompany company;
    company.companyName = closing.GetCompanyName();
    // Outside the client manager the saved table is named by the number.
    if (closing.Hooks().startData)
        company.orgNo = closing.Hooks().startData->GetOrganisationNumber();
    company.yearStart = closing.m_yearStart[0];
    company.yearEnd = closing.m_yearEnd[0];
    company.chartType = store.GetEnvironment().GetChartType();
    company.companyType = store.GetEnvironment().GetCompanyType();
    return company;
}

// The accounts each main appendix lists, in the appendices' order.
std::vector<std::vector<int>> MainAppendixAccounts(CAppendixWork& work)
{
    std::vector<std::vector<int>> accounts;
    for (const CBlk000* block : work.GetMainAppendices())
    {
        // A block without account rows still gets its empty list, so position n stands for block
        // n. Two blocks, the first with 1910 and 1920, give {{1910, 1920}, {}}.
        accounts.emplace_back();
        for (const auto& row : block->GetAccountRows())
            accounts.back().push_back(row->account);
    }
    return accounts;
}

// The trailing slash lets callers append a file name directly.
std::string MappingTableFolder()
{
    std::string folder = CAppSettings::Get().GetMappingTableFolder();
    AddTrailingSlash(folder);
    return folder;
}
}

bool RunKopplingDlg(wxWindow* parent)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
    {
        PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                        std::string("OK"));
        return false;
    }
    CKontoHanterare& store = GetKontoHanterare();
    const CIktCompany company = OpenClosingIktCompany(closing, store);
    // Typing needs write access to the closing and no lock on it.
    const bool mayEdit = closing.m_writeAccess && closing.m_closingLocked.GetValue() == 0;
    CKopplingDlgSetup setup;
    // A change from a command asks to unlock a locked closing and is
    // refused in one that may not be written.
    setup.confirmUnlock = [&closing] { return closing.ConfirmUnlockForChange(CBaseBokfData::kPartClosing); };
    setup.mappingFolder = MappingTableFolder();
    setup.companyName = closing.GetCompanyName();
    setup.appendixItems = [&closing] { return ClosingSruAppendixItems(closing); };
    // Set by the dialog's callback through a reference to this local, which works because the
    // modal run ends before the function returns.
    bool written = false;
    setup.written = [&written] { written = true; };
    if (CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CKopplingDlg(store, store.GetEnvironment().GetMappingTable(), company, mayEdit, -1, setup);
        }) != wxID_OK)
        return false;
    // A save that changed nothing leaves the closing as it was.
    if (written)
        closing.SetModified(true);
    // The statements' account rows follow the new mapping.
    if (BrRr().accounts == &store)
    {
        RebuildAccountRows(BrRr().balanceSheet);
        RebuildAccountRows(BrRr().incomeStatement);
        NoteAccountRowsBuilt();
    }
    // The main appendices take the new mapping's accounts, and every block
    // computes again from them; an appendix whose accounts changed so is a
    // change of the closing.
    if (CAppendixWork* work = GetAppendixWork())
    {
        // Must be taken before the links are refreshed, or there is nothing to compare with. The
        // comparison covers order as well as numbers, so a mere reordering also counts as a
        // change.
        const std::vector<std::vector<int>> before = MainAppendixAccounts(*work);
        RefreshMainAppendixLinks(*work, -1);
        work->Blocks().RefreshAllBlocks();
        if (MainAppendixAccounts(*work) != before)
            closing.SetModified(true);
    }
    // The chart page may stand open behind the dialog; its rows are rebuilt last.
    if (g_page)
        g_page->GetPage()->RebuildRows();
    return true;
}

bool RunKopplingGuideStep(wxWindow* parent, const CIktCompany& company)
{
    CKontoHanterare& store = GetKontoHanterare();
    // The caller's company is const, so the guide flag is set on a copy. The dialog gets true for
    // mayEdit, as no closing's lock or write access is asked about in this step.
    CIktCompany guide = company;
    guide.startGuide = true;
    CKopplingDlgSetup setup;
    setup.guideMode = true;
    setup.mappingFolder = MappingTableFolder();
    setup.companyName = company.companyName;
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
               return new CKopplingDlg(store, store.GetEnvironment().GetMappingTable(), guide, true, -1, setup);
           }) == wxID_OK;
}

bool SaveMissingCommonMappingTable()
{
    CBokfData& closing = GetClosing();
    CKontoHanterare& store = GetKontoHanterare();
    CKopplingsGridData grid(store, store.GetEnvironment().GetMappingTable());
    // The company must be set before the file name is asked for, since the table belongs to a
    // company and year.
    grid.SetCompany(OpenClosingIktCompany(closing, store));
    const std::string folder = MappingTableFolder();
    const std::string name = grid.GetIktFileName();
    // An existing file ends the function here, so a common table already in the folder is not
    // overwritten. False can thus mean no folder, no name, a file already there, or a failed save.
    if (folder.empty() || name.empty() || FileExists(folder + name))
        return false;
    grid.Load(0, true);
    return grid.SaveCommonTable(GetMappingService(), folder);
}
