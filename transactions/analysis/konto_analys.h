#pragma once

#include <string>
#include <vector>

#include "accounts/konto.h"
#include "transactions/vouchers/trans_hanterare.h"

// The account analysis apart from its window: the vouchers that touch one
// account and the order of their list.

// Accounts of more than four digits are analysed by their main account,
// the first four digits (GetMainAccountNumber of the account store).

struct CKontoTransItem
{
    CTrans* trans = nullptr;
    bool imported = false;  // an imported ledger voucher (cannot be opened)
    std::string id;         // the voucher id
    std::string date;       // YYYY-MM-DD, empty without date
    std::string text;
    CNum2E debit;           // the voucher's rows on the account, removed
    CNum2E credit;          // rows left out
    // The column texts as the list shows them: id, date, text, debit, credit.
    std::string ColumnText(int column, char decimalSign) const;
};

// First the closing transactions, then the imported vouchers, each voucher
// that has a row on the account (a removed row counts too).
std::vector<CKontoTransItem> BuildKontoTransList(const CTransHanterare& closing, const CTransHanterare& imported,
                                                 int account);

// Compares two column texts of the list: voucher ids by series (an empty
// series first) and then number, amounts by value (empty as 0), other
// columns by Swedish collation. Negative, 0 or positive.
int CompareKontoTransTexts(int column, const std::string& a, const std::string& b, char decimalSign);

// Sorts the list by a column; ties keep their order.
void SortKontoTransList(std::vector<CKontoTransItem>& items, int column, bool descending, char decimalSign);

// The account analysis as seen from a window that wants an account shown:
// the open window, or the account it shows when it opens.
class IKontoAnalysisSink
{
public:
    virtual ~IKontoAnalysisSink() = default;
    virtual bool IsOpen() const = 0;
    virtual int GetShownKonto() const = 0;
    // Selects the account in the open window and fills its lists.
    virtual void SelectKonto(int account) = 0;
    // Fills the open window's lists again.
    virtual void RefreshKonto() = 0;
    // The account the window shows when it opens next.
    virtual void SetPendingKonto(int account) = 0;
};

enum class EKontoRoute
{
    Ignored,    // no account, or a main account outside 1000-9999
    Shown,      // selected (or, when already shown, refreshed) in the open window
    Remembered, // kept for the next opening
};

// An account focused in an appendix: shown in the open analysis window,
// else remembered for it. Sub-accounts go as they are; the window analyses
// their main account.
EKontoRoute ShowKontoInAnalysis(IKontoAnalysisSink& sink, int account);
