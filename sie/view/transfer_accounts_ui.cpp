/*
 * Creates accounts through the shared import dialog and shows the transfer's progress in a window
 * that appears with the first status text.
 */
#include "sie/view/transfer_accounts_ui.h"

#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "util/file/progress.h"

CTransferAccountsDialogUi::CTransferAccountsDialogUi(wxWindow* parent, CKontoHanterare& store, int companyType)
    : m_parent(parent), m_store(store), m_companyType(companyType)
{
}

CTransferAccountsDialogUi::~CTransferAccountsDialogUi()
{
    // Without any status text there is no window to take down. The window goes here, before the
    // member's own destructor frees the dialog object.
    if (m_progress)
        m_progress->DestroyWindow();
}

int CTransferAccountsDialogUi::CreateKonto(int& number, const std::string& name)
{
    // The mapping table's proposal for the number fills the base account and
    // field codes.
    return CreateImportedKonto(m_parent, m_store, m_companyType, m_store.GetEnvironment().GetMappingTable(), number,
                               name, RunSieDialog);
}

void CTransferAccountsDialogUi::Status(const std::string& text)
{
    // Later texts reuse the window made for the first one.
    if (!m_progress)
    {
        m_progress = std::make_unique<CAbortDlg>();
        m_progress->Start(107);
        m_progress->RemoveCancelButton();
    }
    m_progress->SetStatusText(1487, text);
    m_progress->PumpAndCheckAborted();
}
