#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/export_folder.h"
#include "export/tax_blocks.h"
#include "util/value/num_types.h"

class CKontoHanterare;

// One collected SRU item (the SRU listing reads them instead of a file).
struct CSruHuvudInfo
{
    std::string blockTitle;
    std::string appendixNumber;
    std::string code;
    CNum2 amount;
    // The delivering block, for telling the items of one block from the
    // next (valid while the collect runs; compared, never followed).
    const void* block = nullptr;
};

// Everything the tax transfer file is written from.
struct CTaxTransferInput
{
    CExportHeaderFacts header;
    // 1 aktiebolag/ekonomisk förening, 2 ideell förening/stiftelse,
    // 3 handels-/kommanditbolag, 4 enskild firma; other none chosen.
    int companyForm = 0;
    // The export folder with a trailing '/' (GetExportFolder).
    std::string exportFolder;
    const ITaxBlockSource* blocks = nullptr;
    const CKontoHanterare* accounts = nullptr;
    // Writes the accompanying SIE file of the accounts (kind 0 balances, 1
    // with the vouchers); false, with the reason, when it was not written.
    std::function<bool(const std::string& path, int kind, std::string& error)> writeSieFile;
    // The status line while the file is written; may be empty.
    std::function<void(const std::string& text)> status;
};

struct CTaxTransferResult
{
    bool ok = false;
    // The transfer file and the SIE file beside it (written or not).
    std::string path;
    std::string siePath;
    // Why nothing was written, in Swedish; empty on success.
    std::string error;
    // Collect mode: the items.
    std::vector<CSruHuvudInfo> items;
};

// Writes export folder + GetTaxTransferTitle + ".xse" for the tax program:
// the header, a section per block with tax-return figures, the SRU sums of
// the chart of accounts and the section naming the SIE file written beside
// it. The file replaces an older one only when every record and the SIE file
// were written. An invalid amount refuses the export, naming the appendix
// and its cell or the accounts. `write` false only collects the items (no
// file). `sieVariant` is the SIE kind of the accompanying file.
CTaxTransferResult WriteTaxTransferFile(const CTaxTransferInput& input, bool write, bool restrictByForm,
                                        int sieVariant);
