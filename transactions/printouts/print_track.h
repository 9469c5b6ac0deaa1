#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/print_data.h"
#include "transactions/analysis/konto_analys.h"

// The printout of the account analysis: the account with its balances, then
// every voucher of the list with its rows under the titles of their columns.
class CPrintTrack : public CPrintData
{
public:
    struct CAccount
    {
        int number = 0;
        std::string name;
        std::string balance;         // as the window shows it
        std::string previousBalance;
        // Names of the accounts on the rows.
        std::function<std::string(int account)> nameOf;
    };

    CPrintTrack(CAccount account, std::vector<CKontoTransItem> items, char decimalSign)
        : m_account(std::move(account)), m_items(std::move(items)), m_decimalSign(decimalSign)
    {
    }

    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContents(unsigned flags) override;

private:
    // "Konto", "Transaktionsinfo", "Debet" and "Kredit" over the rows.
    void PrintColumnHeads();

    CAccount m_account;
    std::vector<CKontoTransItem> m_items;
    char m_decimalSign;
    // While the vouchers print, each page they go on to heads the columns again.
    bool m_inVouchers = false;
};
