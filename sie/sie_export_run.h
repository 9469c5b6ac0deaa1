#pragma once

#include <string>

#include "sie/exp_sie.h"

class CBokfData;

// The three SIE exports of the menu: 32886 balances to SIE 1 (kind 0),
// 32888 balances and every voucher to SIE 4 (kind 1), 33042 the closing
// transactions to be booked as booking orders (kind 2).
struct CSieExportPlan
{
    int command = 0;
    int kind = 0;
    std::string title;        // the save dialog's title
    std::string proposedName; // file name proposed in the dialog
    std::string pattern;      // "*.se" or "*.si"
    std::string filter;
    bool leaveOutNotBooked = false;
};

// The export's facts from the closing (the stores may be null).
CSieExportSource MakeSieExportSource(CBokfData& closing, const CKontoHanterare* accounts,
                                     const CTransHanterare* importedVouchers,
                                     const CTransHanterare* closingTransactions);

// Checks and questions before the save dialog: false stops the export
// (after its message). `fileCompanyName` is the company name made fit for
// file names; `readOnly` a closing opened read-only.
bool PrepareSieExport(int command, const CSieExportSource& source, const std::string& fileCompanyName,
                      bool readOnly, CSieExportPlan& plan);

// Writes the file and tells the user the result; booking orders are marked
// exported when the user agrees (and the closing is writable). True when the
// file was written.
bool RunSieExport(const CSieExportPlan& plan, const CSieExportSource& source, const std::string& path,
                  CTransHanterare* closingTransactions, bool readOnly);
