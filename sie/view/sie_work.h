#pragma once

#include <functional>
#include <memory>
#include <string>

struct SWorkContext;
class CBokfData;
class CTransHanterare;
class CGetInvoicesFromAccounting;

// Registers the pages and commands of the SIE import and export with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterSieWork();

// The commands (also for tests): 33061 open a closing, 33040 update balances
// from SIE files (the chosen folder becomes "SiePath"; the pages are told
// afterwards), 32886/32888/33042 the SIE exports.
void RunOpenClosingCommand(const SWorkContext& context);
void RunSieImportCommand(const SWorkContext& context);
void RunSieExportCommand(const SWorkContext& context, int command);

// The checks before an export of closing transactions: the closing may be
// saved (start data and the folder lock); every transaction balances; a
// transaction being edited on its page stops the export (the user is told);
// unbalanced transactions are exported only when the user goes on (the third
// answer opens the closing check).
bool IsClosingWritable(const CBokfData& closing);
bool ClosingTransactionsBalance(const CTransHanterare& transactions);
bool ExportTransactionEditPending();
bool ConfirmUnbalancedExport(const CTransHanterare& transactions);
// The import of the balance and voucher files (either may be empty) into the
// context's closing, with its result window; `programName` names the
// accounting program the files came from (empty: files the user chose).
// True when something was applied.
bool RunSieFilesImport(const SWorkContext& context, const std::string& balanceFile, const std::string& voucherFile,
                       const std::string& programName);
// The folder of SIE files, created when missing and with a trailing
// separator: on its own the setting "SiePath" (when `useSetting`), else the
// data folder's "SIE"; started by the client-manager program, the closing's
// company folder's "SIE-Lager". Empty when there is no such folder to name.
std::string GetSieFolder(const CBokfData& closing, bool useSetting);
// Runs on the closing after 33042 wrote its booking-order file (the
// finishing group records the export); not after a failed or cancelled one.
void SetSieOrdersExportedHook(std::function<void(CBokfData&)> hook);
// 33153: the customer and supplier ledgers of the accounting program into
// the appendices "Kundfordringar m momsspec" and "Leverantörsskuld m momsspec".
void RunLedgerImportCommand(const SWorkContext& context);

// The reader of the ledger import for the chosen accounting program (1 the
// program linked through its development kit, 2 the small program). Neither
// can be linked on this desktop: the default reader says the program is not
// installed. Tests install readers of their own; an empty function restores
// the default.
using LedgerReaderFactory =
    std::function<std::unique_ptr<CGetInvoicesFromAccounting>(int program, bool customers, bool suppliers)>;
void SetLedgerReaderFactory(LedgerReaderFactory factory);

// How a closing chosen in the open dialog is opened. The main frame installs
// its own (it closes the open closing and shows the new one); the default
// opens it into the context's closing object.
using SieOpenClosingHandler =
    std::function<bool(const SWorkContext&, const std::string& closingFolder, const std::string& companyFolder)>;
void SetSieOpenClosingHandler(SieOpenClosingHandler handler);

// What "Skapa nytt ..." of the open dialog leads to: the new-closing command
// with the company chosen in the dialog ("<folder name>\t<company name>";
// empty under the client-manager program). Without one the button only
// closes the dialog.
using SieNewClosingHandler = std::function<void(const SWorkContext&, const std::string& preset)>;
void SetSieNewClosingHandler(SieNewClosingHandler handler);
