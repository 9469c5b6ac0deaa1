/*
 * Turns the open invoices of an accounting program into marked invoice appendices that replace
 * those of the previous run. ImportLedgers reads through ReadOpenInvoices, notes the appendices
 * already marked, builds the new ones ledger by ledger and deletes the noted ones last. The
 * customer and supplier paths have the same shape: choose one standard account or group by account
 * text, create a block below the account's main appendix, sort, fill the rows, mark. The marker
 * set on each block is what lets the next run find it again.
 */
#include "sie/ledger/ledger_import.h"

#include <algorithm>
#include <cctype>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk000/blk000.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk031.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_work.h"
#include "closing/appendix_delete.h"
#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/file/progress.h"
#include "util/value/char_case.h"
#include "util/value/collate.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
enum ELedgerImportTextId : int
{
    kStrLedgerFetchBoth = 28203,
    kStrLedgerFetchCustomers = 28204,
    kStrLedgerFetchSuppliers = 28205,
    kStrLedgerFetchFrom = 28206,
    kStrLedgerFailed = 28200,
    kStrLedgerNoMainAppendix = 28201,
    kStrLedgerDone = 28207,
    kStrLedgerCustomerHeading = 28208,
    kStrLedgerSupplierHeading = 28209,
};

// The progress dialog's template and its two status lines.
constexpr int kProgressTemplate = 107;
constexpr int kStatusFirstLine = 1487;
constexpr int kStatusSecondLine = 1488;

constexpr int kCustomerBaseAccount = 1510;
constexpr int kSupplierBaseAccount = 2440;

// The account number of a ledger-account text: its leading digits.
int AccountOfText(const std::string& text)
{
    int account = 0;
    for (char c : text)
    {
        // The bound is tested before the multiplication, so the result never exceeds 999999999 and
        // fits a 32-bit int. "1510 Kund" builds 1, 15, 151, 1510 and stops at the space; an empty
        // text or one that starts with a non-digit gives 0. The cast matters because isdigit is
        // undefined for negative char values, which the bytes of Swedish letters can be.
        if (!std::isdigit(static_cast<unsigned char>(c)) || account > 99999999)
            break;
        account = account * 10 + (c - '0');
    }
    return account;
}

// The base number serves as both search key and fallback: a lookup result of zero or less means no
// mapping, and the appendix then goes to account 1510 or 2440 itself.
int StandardAccount(CAppendixWork& work, int base)
{
    const int mapped = work.Accounts().FindKontoByBaskonto(base);
    return mapped > 0 ? mapped : base;
}

// The records grouped by ledger-account text (exact), in the order the
// texts first occur.
template <typename Invoice>
std::vector<std::pair<std::string, std::vector<Invoice>>> GroupByAccount(const std::vector<Invoice>& invoices)
{
    std::vector<std::pair<std::string, std::vector<Invoice>>> groups;
    for (const Invoice& invoice : invoices)
    {
        // A linear search over a vector keeps the groups in first-seen order, which a map would
        // lose. The whole text is compared, so "1510" and "1510 Kund" form two groups although
        // both later yield account 1510.
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& group) { return group.first == invoice.ledgerAccount; });
        if (found == groups.end())
        {
            groups.emplace_back(invoice.ledgerAccount, std::vector<Invoice>{});
            // The insertion may have moved the vector's storage and left the old iterator invalid,
            // so it is set anew before the push below.
            found = groups.end() - 1;
        }
        found->second.push_back(invoice);
    }
    return groups;
}

// Orders by the collated text that `key` returns, then by invoice number. Invoices equal in both
// keep the order in which they were read.
template <typename Invoice, typename Key>
void SortInvoices(std::vector<Invoice>& invoices, Key key)
{
    std::stable_sort(invoices.begin(), invoices.end(), [&](const Invoice& a, const Invoice& b) {
        const int order = CompareCollated(key(a), key(b));
        if (order != 0)
            return order < 0;
        return a.invoiceNumber < b.invoiceNumber;
    });
}

// The main appendix's node of the account, or null after the warning.
CBilageNodeInfo* MainAppendixNode(CAppendixWork& work, int account)
{
    if (CBlk000* main = FindMainAppendixForAccount(work, account))
    {
        CTreeNodePtrList& nodes = work.Tree().Nodes();
        // Block type and id are matched together, since the tree also holds nodes of other
        // appendix types. AsAppendixNode may give null, hence the test before the members are
        // read.
        for (int i = 0; i < nodes.GetCount(); ++i)
            if (CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
                node && node->m_blockType == kMainAppendixType && node->m_blockId == main->GetId())
                return node;
    }
    // Reached when no main appendix has the account, and also when its block has no node in the
    // tree. In a grouped import the message therefore comes once for each group that fails.
    PMessageBoxWarning(FormatResArgs(kStrLedgerNoMainAppendix, account), std::string("OK"));
    return nullptr;
}

// A new invoice appendix of the type below the account's main appendix,
// its account cell set and checked; null when it could not be made.
template <typename Block>
Block* CreateInvoiceBlock(CAppendixWork& work, int account, int type, int heading)
{
    CBilageNodeInfo* parent = MainAppendixNode(work, account);
    if (!parent)
        return nullptr;
    CAppendixCreateRequest request;
    request.kind = kCreateSub;
    request.heading = LoadResString(heading);
    request.parent = parent;
    request.subBlockType = type;
    const std::vector<CBilageNodeInfo*> made = ApplyAppendixRequest(work, request, std::string());
    if (made.empty())
        return nullptr;
    auto* block = dynamic_cast<Block*>(made.front()->GetBlock(&work.Blocks()));
    if (!block)
        return nullptr;
    // The two calls below are not given the account, so it has to be in its cell before they run.
    block->Account().SetValue(account);
    block->CheckAccountCell(kCellAccount);
    block->RefreshBalanceCells();
    return block;
}

// The marker is set even when no row was added, so that the next import can find and remove an
// empty appendix too. Both the block and the closing are flagged as modified.
void FinishInvoiceBlock(CImportedInvoiceBlock& block, CAppendixWork& work, bool rowsAdded)
{
    block.SetImportMarker(true);
    if (rowsAdded)
        block.FinishImportedRows();
    block.SetModified();
    work.Closing().SetModified(true);
}
} // namespace

bool IsRoundingRowText(const std::string& rowText)
{
    return FindNoCase(rowText, "Öresutjämning") != std::string::npos;
}

bool CreateCustomerInvoiceAppendix(CAppendixWork& work, int account, std::vector<CCustomerInvoice> invoices,
                                   bool standardAccounts)
{
    auto* block = CreateInvoiceBlock<CBlk006>(work, account, kBlk006Type, kStrLedgerCustomerHeading);
    if (!block)
        return false;
    // `invoices` is a by-value copy, so sorting here leaves the caller's list in its own order.
    SortInvoices(invoices, [](const CCustomerInvoice& invoice) -> const std::string& { return invoice.customerKey; });
    int row = 0;
    bool added = false;
    for (const CCustomerInvoice& invoice : invoices)
    {
        if (!invoice.open)
            continue;
        CNum2E net, vat, rounding;
        // The stored split describes the whole invoice and is used only while nothing has been
        // paid. With a total of 1250 and 500 remaining, the three cells stay unset and the row
        // carries just the 500.
        if (invoice.remainingAmount == invoice.totalAmount)
        {
            net = invoice.netAmount;
            vat = invoice.vatAmount;
            rounding = invoice.roundingAmount;
        }
        // Outside the standard accounts the split must add up to the remaining amount, or all
        // three cells are emptied. Net 1000, VAT 250 and rounding 0 stand against 1250 but are
        // dropped against 1251. With standard accounts the split is taken unchecked.
        if (!standardAccounts)
        {
            CNum2 sum;
            sum += net;
            sum += vat;
            sum += rounding;
            if (sum != invoice.remainingAmount)
            {
                net.SetEmpty();
                vat.SetEmpty();
                rounding.SetEmpty();
            }
        }
        // A true result means the invoice took two rows. Results true, false, true place the
        // invoices at rows 0, 2 and 3, and the next one would start at 5.
        row += block->SetImportedRow(row, invoice.customer, invoice.invoiceNumber, invoice.invoiceDate,
                                     invoice.paymentDay, net, vat, rounding, invoice.remainingAmount)
                   ? 2
                   : 1;
        added = true;
    }
    FinishInvoiceBlock(*block, work, added);
    return true;
}

bool CreateSupplierInvoiceAppendix(CAppendixWork& work, int account, std::vector<CSupplierInvoice> invoices,
                                   bool standardAccounts)
{
    auto* block = CreateInvoiceBlock<CBlk031>(work, account, kBlk031Type, kStrLedgerSupplierHeading);
    if (!block)
        return false;
    SortInvoices(invoices, [](const CSupplierInvoice& invoice) -> const std::string& { return invoice.supplierKey; });
    int row = 0;
    bool added = false;
    for (const CSupplierInvoice& invoice : invoices)
    {
        if (!invoice.open)
            continue;
        CNum2E net, vat, rounding;
        // An invoice without rows is kept out here, as its sums would otherwise give zeros instead
        // of unset cells.
        if (invoice.remainingAmount == invoice.totalAmount && !invoice.rows.empty())
        {
            CNum2 netSum, vatSum, roundingSum;
            for (const CSupplierInvoiceRow& line : invoice.rows)
            {
                // The order of the tests decides: an 'M' row counts as VAT whatever its text, a
                // rounding text wins over type 'S', and other 'S' rows are left out. Rows of 800
                // plain, 200 'M', 0.40 with the rounding text and 1000.40 'S' give net 800, VAT
                // 200 and rounding 0.40.
                if (line.rowType == 'M')
                    vatSum += line.amount;
                else if (IsRoundingRowText(line.rowText))
                    roundingSum += line.amount;
                else if (line.rowType != 'S')
                    netSum += line.amount;
            }
            net = netSum;
            vat = vatSum;
            rounding = roundingSum;
        }
        if (!standardAccounts)
        {
            CNum2 sum;
            sum += net;
            sum += vat;
            sum += rounding;
            if (sum != invoice.remainingAmount)
            {
                net.SetEmpty();
                vat.SetEmpty();
                rounding.SetEmpty();
            }
        }
        row += block->ImportInvoiceRow(row, invoice.supplier, invoice.invoiceNumber.FormatText(4), invoice.invoiceDate,
                                       invoice.paymentDay, net, vat, rounding, invoice.remainingAmount)
                   ? 2
                   : 1;
        added = true;
    }
    FinishInvoiceBlock(*block, work, added);
    return true;
}

int CreateCustomerAppendices(CAppendixWork& work, const std::vector<CCustomerInvoice>& invoices,
                             bool standardAccounts)
{
    // All invoices go into one appendix here, whatever ledger account text they carry, so the
    // count is 1 or 0.
    if (standardAccounts)
        return CreateCustomerInvoiceAppendix(work, StandardAccount(work, kCustomerBaseAccount), invoices, true) ? 1 : 0;
    int made = 0;
    // A group whose appendix can't be made adds 0 to the count and doesn't stop the groups after
    // it.
    for (auto& [text, group] : GroupByAccount(invoices))
        made += CreateCustomerInvoiceAppendix(work, AccountOfText(text), group, false) ? 1 : 0;
    return made;
}

int CreateSupplierAppendices(CAppendixWork& work, const std::vector<CSupplierInvoice>& invoices,
                             bool standardAccounts)
{
    if (standardAccounts)
        return CreateSupplierInvoiceAppendix(work, StandardAccount(work, kSupplierBaseAccount), invoices, true) ? 1 : 0;
    int made = 0;
    for (auto& [text, group] : GroupByAccount(invoices))
        made += CreateSupplierInvoiceAppendix(work, AccountOfText(text), group, false) ? 1 : 0;
    return made;
}

std::vector<std::pair<int, int>> FindImportedLedgerAppendices(CAppendixWork& work, bool customers, bool suppliers)
{
    std::vector<std::pair<int, int>> found;
    for (int line = 0; line < work.GetEntryCount(); ++line)
    {
        const CAppendixEntry entry = work.GetEntry(line);
        if (entry.entryKind != kAppendixEntryBlock || entry.blockType <= 0)
            continue;
        if (!((entry.blockType == kBlk006Type && customers) || (entry.blockType == kBlk031Type && suppliers)))
            continue;
        auto* block = dynamic_cast<CImportedInvoiceBlock*>(work.FindBlock(entry.blockType, entry.blockId));
        // Type and id are kept rather than the line, because lines shift when appendices are added
        // or deleted.
        if (block && block->HasImportMarker())
            found.emplace_back(entry.blockType, entry.blockId);
    }
    return found;
}

bool ImportLedgers(CGetInvoicesFromAccounting& reader, CAppendixWork& work, const CPDate& closingDate,
                   std::string& error)
{
    error.clear();
    const bool customers = reader.WantsCustomers();
    const bool suppliers = reader.WantsSuppliers();
    CAbortDlg progress;
    progress.Start(kProgressTemplate);
    progress.SetStatusText(kStatusFirstLine, LoadResString(customers && suppliers ? kStrLedgerFetchBoth
                                                           : customers           ? kStrLedgerFetchCustomers
                                                                                 : kStrLedgerFetchSuppliers));
    progress.SetStatusText(kStatusSecondLine, FormatResArgs(kStrLedgerFetchFrom, reader.GetProgramName()));

    std::vector<CCustomerInvoice> customerInvoices;
    std::vector<CSupplierInvoice> supplierInvoices;
    // The callback's sense is inverted: the dialog reports an abort, while the reader asks whether
    // to go on. Cancel is honoured only during this call, before any appendix is touched.
    bool ok = ReadOpenInvoices(reader, closingDate, customerInvoices, supplierInvoices, error,
                               [&] { return !progress.PumpAndCheckAborted(); });
    if (ok)
    {
        // The appendices of an earlier import are noted first and removed
        // once the new ones stand.
        const std::vector<std::pair<int, int>> earlier = FindImportedLedgerAppendices(work, customers, suppliers);
        bool changed = false;
        if (!customerInvoices.empty())
            changed |= CreateCustomerAppendices(work, customerInvoices, reader.UsesStandardAccounts()) > 0;
        if (!supplierInvoices.empty())
            changed |= CreateSupplierAppendices(work, supplierInvoices, reader.UsesStandardAccounts()) > 0;
        for (const auto& [type, id] : earlier)
        {
            // The lines are searched from the start for each id, since every deletion moves them,
            // and the loop ends at once after a deletion. Earlier appendices go even if their
            // ledger now has no open invoices.
            for (int line = 0; line < work.GetEntryCount(); ++line)
            {
                const CAppendixEntry entry = work.GetEntry(line);
                if (entry.entryKind == kAppendixEntryBlock && entry.blockType == type && entry.blockId == id)
                {
                    changed |= DeleteAppendixEntry(work.Closing(), work, line) > 0;
                    break;
                }
            }
        }
        if (changed)
            work.Renumber();
    }
    else if (error.empty())
    {
        // Only a fallback for a reader whose Prepare failed without giving a reason.
        error = FormatResArgs(kStrLedgerFailed, reader.GetProgramName());
    }
    progress.DestroyWindow();
    if (ok)
        PMessageBoxInfo(FormatResArgs(kStrLedgerDone, reader.GetProgramName()), std::string("OK"));
    return ok;
}
