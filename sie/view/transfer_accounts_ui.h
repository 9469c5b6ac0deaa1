#pragma once

#include <memory>
#include <string>

#include "sie/import_sie_konto.h"

class CAbortDlg;
class CKontoHanterare;
class wxWindow;

// The transfer's questions for a copied closing in windows: the
// create-account dialog prefilled with the imported number and name (with
// "&Godkänn alla"), and a progress window without a cancel button for the
// accounts that go straight in.
class CTransferAccountsDialogUi : public ITransferAccountsUi
{
public:
    CTransferAccountsDialogUi(wxWindow* parent, CKontoHanterare& store, int companyType);
    ~CTransferAccountsDialogUi() override;
    int CreateKonto(int& number, const std::string& name) override;
    void Status(const std::string& text) override;

private:
    wxWindow* m_parent;
    CKontoHanterare& m_store;
    int m_companyType;
    std::unique_ptr<CAbortDlg> m_progress;
};
