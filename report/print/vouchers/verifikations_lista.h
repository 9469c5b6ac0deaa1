#pragma once

#include "print/print_data.h"
#include "report/print/print_option_set.h"
#include "report/print/print_run.h"

#include <functional>

#include <string>

class CKontoHanterare;
class CTransHanterare;

// What the voucher list prints from: the two voucher stores of the open
// closing, the account register for the account names, which dimensions
// are in use, the fonts and the page-header texts.
struct CVoucherListSource
{
    const CTransHanterare* ledger = nullptr;  // imported ledger vouchers
    const CTransHanterare* closing = nullptr; // the closing transactions
    const CKontoHanterare* accounts = nullptr;
    bool resultUnits = false;
    bool projects = false;
    bool subAccounts = false;
    std::string fontFace = "Arial";
    int bodySize = 10; // 6 to 32
    std::string companyName;
    std::string voucherDate; // "YYYY-MM-DD"
};

// The list of vouchers: the imported ledger vouchers ("Verifikationslista")
// or the closing transactions ("Bokföringsorder"), each voucher a block of
// a rule, its header line, its rows with account, name, dimensions, debit
// and credit, the rows' own texts in italic, and the voucher's long text.
//
// The selection by numbering: a closing transaction is numbered inside the
// program (internal), an imported voucher outside it (external).
class CVerifikationsLista : public CPrintData
{
public:
    explicit CVerifikationsLista(CVoucherListSource source) : m_source(std::move(source)) {}

    // `settings` is a CVerListPrintInfoStruct; any other record prints with
    // the defaults.
    int PrintContentsWithSettings(CPrintInfoStruct* settings) override;
    int PrintContents(unsigned flags) override;
    int OnPageTop(int headerMode, int pageInGroup) override;
    int OnPageBottom(int headerMode, int pageInGroup) override;

    int PrintWithOptions(const CVerListPrintInfoStruct& options);
    bool IsVoucherList() const { return m_voucherList != 0; }

private:
    void Font(bool italic = false);

    CVoucherListSource m_source;
    int m_voucherList = 0;
};

// The amount as the list prints it: "#" invalid, "" empty, else two
// decimals with the locale's decimal sign and thousands separator.
std::string VoucherListAmountText(const CNum& amount);

// The program installs the source over the open closing; false (or no
// source) while none is open.
using VoucherListSourceFn = std::function<bool(CVoucherListSource&)>;
void SetVoucherListSource(VoucherListSourceFn source);
bool GetVoucherListSource(CVoucherListSource& out);
// The print options of a run for the voucher list (1) or the closing
// transactions (0).
CVerListPrintInfoStruct VoucherListOptions(const PrintOptionSet& options, bool voucherList);
// Registers the voucher list and the closing transactions with the print run.
void RegisterVoucherListPrinting(CPrintRunRegistry& registry);
