#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sie/import_sie_konto.h"

class CBokfData;
class CKontoHanterare;
class CTransHanterare;

// Where an import of SIE files goes: the closing's facts (dates, chart type,
// the series not to be booked, the record of files read), its account
// register and its two voucher stores.
struct CSieImportTarget
{
    CBokfData* closing = nullptr;
    CKontoHanterare* accounts = nullptr;
    CTransHanterare* importedVouchers = nullptr;
    CTransHanterare* closingTransactions = nullptr;
};

// What the user is shown after an import: what was read from which file in
// which encoding, and every warning and refused line of the reads.
struct CSieImportFileResult
{
    std::string path;
    std::string encoding;
    int sieType = -1;
    int accountCount = 0;
    int voucherCount = 0;
    int badVoucherCount = 0;
    int outOfYearCount = 0;
    int voucherErrorCount = 0;
    std::string warnings;
};
struct CSieImportResult
{
    bool applied = false;
    bool balancesApplied = false;
    bool vouchersApplied = false;
    std::vector<CSieImportFileResult> files;
    // Why nothing was applied (empty when the user stopped it).
    std::string error;
};

// What the run asks of the window layer.
struct CSieImportUi
{
    // The changed accounts of a balance update (CUpdateChangedKontoDlg);
    // empty: every change is written.
    CImportSIEKonto::CChangedAccountsDialog changedAccounts;
    // The step now running ("Läser in <file> ..."); may be empty.
    std::function<void(const std::string&)> status;
    // The accounting program the files came from; empty for chosen files.
    // A voucher file whose fiscal year does not hold the closing's start is
    // refused naming the program; of chosen files the user is asked.
    std::string programName;
};

// Reads a balance file (SIE 1-3, or 4) and a voucher file (SIE 4), either
// may be empty and both may name the same file, checks them against the
// closing and each other, asks where the result is doubtful and applies
// balances and vouchers. Nothing reaches the closing unless every file was
// read whole and every check passed. A closing whose register is empty takes
// the file's chart of accounts (a new closing), also from a file without
// balances; otherwise the balances are updated through the changed-accounts
// step. The vouchers of a balance file alone are taken when it is no SIE 4
// file (which could not be chosen for them), else named as left out.
bool ImportSieFiles(const CSieImportTarget& target, const std::string& balanceFile, const std::string& voucherFile,
                    const CSieImportUi& ui, CSieImportResult& result);

// What one file's read gave: its encoding, type, counts and warnings.
CSieImportFileResult DescribeSieFileRead(const std::string& path, const CImportSIEKonto& reader);

// The result window's text: per file its encoding, counts and warnings.
std::string FormatSieImportResult(const CSieImportResult& result);

// The reader's options from the closing's fiscal years.
CSieImportOptions MakeSieImportOptions(const CBokfData& closing);
