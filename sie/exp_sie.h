#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"

class CKontoHanterare;
class CSieFile;
class CTrans;
class CTransHanterare;

// What an export writes: the company and closing facts, the account
// register and the two voucher stores (either store may be null).
struct CSieExportSource
{
    std::string companyName;
    std::string customerNumber;
    std::string closingName;
    std::string orgNo;
    std::string address;
    std::string postalAddress;
    CPDateEx yearStart;
    CPDateEx yearEnd;
    CPDateEx previousYearStart;
    CPDateEx previousYearEnd;
    int chartType = 0;
    const CKontoHanterare* accounts = nullptr;
    const CTransHanterare* importedVouchers = nullptr;
    const CTransHanterare* closingTransactions = nullptr;
    // The first word of the program's file version.
    std::string programVersion;
    // The #GEN date.
    CPDateEx today;
};

// Writes an SIE file of the closing: kind 0 (SIE 1: chart and balances),
// 1 (SIE 4: also dimensions, objects, the imported vouchers and the closing
// transactions) or 2 (SIE 4: chart and the closing transactions to be
// booked, no balances). The file is written beside the target under a
// temporary name and put in place only when every line was written; an
// invalid amount refuses the export, naming the account or voucher.
class CExpSIE
{
public:
    explicit CExpSIE(const CSieExportSource& source);
    virtual ~CExpSIE();
    CExpSIE(const CExpSIE&) = delete;
    CExpSIE& operator=(const CExpSIE&) = delete;

    // `count` gets the number of #VER records written. The message of a
    // failure is shown and kept in GetErrorText().
    bool Export(const std::string& path, int kind, int& count, bool leaveOutNotBooked);
    const std::string& GetErrorText() const { return m_errorText; }
    // After a written file: the accounts, vouchers and other texts (company
    // name, #FNR, address, objects) that had characters without a PC8 form
    // (written as '?'), and voucher ids written more than once; empty when
    // there are none.
    const std::string& GetNoticeText() const { return m_noticeText; }

private:
    bool WriteLine(const std::string& text);
    bool WriteHeader();
    bool WriteDimensions(CTransHanterare& store, bool leaveOut);
    bool WriteAccounts();
    bool WriteBalances();
    bool WriteVouchers(const CTransHanterare& store, int& count);
    bool Refuse(const std::string& text);
    // Notes a text of the header or an object, under `label`, when it has a
    // character without a PC8 form.
    void NoteText(const std::string& text, const std::string& label);

    const CSieExportSource& m_source;
    int m_kind = 0;
    CSieFile* m_file = nullptr;
    std::string m_path;
    std::string m_errorText;
    std::string m_noticeText;
    std::vector<std::string> m_changedAccounts;
    std::vector<std::string> m_changedVouchers;
    int m_changedAccountCount = 0;
    int m_changedVoucherCount = 0;
    std::vector<std::string> m_changedTexts;
    int m_changedTextCount = 0;
    std::string m_repeatedIds;
    bool m_refused = false;
};

// An amount with '.' and exactly two decimals.
std::string SieAmount(const class CNum& amount);
