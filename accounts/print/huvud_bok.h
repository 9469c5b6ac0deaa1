#pragma once

#include "accounts/print/konto_print.h"

// "Huvudbok": per account in a range the opening balance, the voucher rows
// on it (imported vouchers and closing transactions, or the closing
// transactions alone), their sums and the closing balance.
class CHuvudBok : public CKontoPrintBase
{
public:
    struct CSettings
    {
        bool onlyClosingTrans = false;
        bool endastBok = false; // leave out the rows of vouchers not to be booked
        int fromKonto = 0;
        int toKonto = 0;
    };
    CHuvudBok(CKontoPrintSources sources, CSettings settings)
        : CKontoPrintBase(std::move(sources), "Huvudbok", 90), m_settings(settings)
    {
    }
    int PrintContents(unsigned flags) override;
    int OnPageTop(int argument, int pageInGroup) override;

    // The bounds of the account range (main account numbers, inclusive).
    static void GetBounds(const CSettings& settings, int& low, int& high);

protected:
    void PrintHeadingLines() override {}

private:
    CSettings m_settings;
    // The account whose rows are being printed, so that a page that
    // continues it starts with its number and name; 0 between accounts.
    int m_continuedNumber = 0;
    std::string m_continuedName;
};
