/*
 * Exports the SRU-coded amounts of a closing, either into a transfer file or, with writing off,
 * only into a list in the result. Both ways run the same block code, told apart by whether the
 * writer has a file. When writing, the order is header, block sections, account section, the
 * separate SIE file, and last the section naming it. The first failure leaves its message in the
 * result and ends the run.
 */
#include "export/tax_transfer.h"

#include <algorithm>

#include "accounts/konto_hanterare.h"
#include "export/export_texts.h"
#include "export/sru_tables.h"
#include "util/file/sie_file.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace {

constexpr int kTaxCostBlock = 28;
constexpr int kDepreciationPlanBlock = 90;
constexpr int kUnusedDeficitCell = 2141;
constexpr const char* kTaxCostTitle = "#EgenBilagaText:Tidigare års outnyttjade underskott";

// Codes whose amounts keep their sign; all others are written positive.
bool KeepsSign(const std::string& code, bool cellSum)
{
    // 48 counts only as a cell sum; a block's own item with the code text 48 is written positive.
    // WriteAccountSection has its own sign rules, where 7754 is treated differently.
    return code == "7652" || code == "7653" || code == "7754" || (cellSum && code == "48");
}

// A block section's amount: '.' decimals, no grouping, trailing zeros cut.
std::string BlockAmountText(const CNum& amount) { return amount.FormatText(2, '.', kNumSepNone); }

// A null file means collecting: items go to the result instead. WriteAccountSection uses the file
// untested and may be called only on a writer that has one. Input and result are held by reference
// and must outlive the writer.
class CTaxWriter
{
public:
    CTaxWriter(const CTaxTransferInput& input, CSieFile* file, CTaxTransferResult& result)
        : m_in(input), m_file(file), m_result(result)
    {
    }

    // False (with the result's error) on an invalid amount or a write error.
    bool WriteBlockType(const CTaxBlockEntry& entry);
    bool WriteAccountSection();

private:
    bool WriteItem(const ITaxBlock& block, const std::string& code, CNum amount, bool cellSum);
    bool CellSum(const ITaxBlock& block, const CSruGroup& group, CNum& sum);
    bool Failed(const std::string& error)
    {
        m_result.error = error;
        return false;
    }
    bool WriteFailed() { return Failed(FormatResArgs(export_texts::kWriteFailed, m_result.path)); }

    const CTaxTransferInput& m_in;
    CSieFile* m_file;
    CTaxTransferResult& m_result;
};

// The sum stays empty when no cell has a value, and WriteItem then drops it, whereas cells of 100
// and -100 give 0, which is written.
bool CTaxWriter::CellSum(const ITaxBlock& block, const CSruGroup& group, CNum& sum)
{
    sum.SetEmpty();
    for (int cell : group.cells)
    {
        std::string text = block.GetCellValueText(cell);
        if (text.size() > 50)
            text.resize(50);
        CNum value;
        if (!value.Parse(text, kNumSepLocale, kNumSepLocale) || value.IsInvalid())
            return Failed(FormatResArgs(export_texts::kInvalidCell, block.GetAppendixNumber(), block.GetTitle(), cell));
        if (value.IsEmpty())
            continue;
        // The result goes to a separate variable, so that an invalid total is caught before it
        // replaces the sum.
        CNum total;
        (sum.IsEmpty() ? CNum(0) : sum).Add(value, total);
        if (total.IsInvalid())
            return Failed(FormatResArgs(export_texts::kInvalidCell, block.GetAppendixNumber(), block.GetTitle(), cell));
        sum = total;
    }
    return true;
}

bool CTaxWriter::WriteItem(const ITaxBlock& block, const std::string& code, CNum amount, bool cellSum)
{
    if (amount.IsEmpty())
        return true;
    if (amount.IsInvalid())
        return Failed(FormatResArgs(export_texts::kInvalidItem, block.GetAppendixNumber(), block.GetTitle(), code));
    // -500 becomes 500 under 7655 but stays -500 under 7652. The operand is copied because the
    // result goes into the same variable.
    if (amount < CNum(0) && !KeepsSign(code, cellSum))
        CNum::Negate(CNum(amount), amount);
    if (m_file && !m_file->WriteItem("SRUSALDO", {"0", code, BlockAmountText(amount)}))
        return WriteFailed();
    // The collected item points to its block, so the pointer must not be followed once the block
    // is gone. Cell sums with a negative code are left out of the list.
    if (!m_file && !(cellSum && !code.empty() && code[0] == '-'))
        m_result.items.push_back({block.GetTitle(), block.GetAppendixNumber(), code, CNum2(amount), &block});
    return true;
}

bool CTaxWriter::WriteBlockType(const CTaxBlockEntry& entry)
{
    if (!m_in.blocks)
        return true;
    std::vector<const ITaxBlock*> blocks = m_in.blocks->GetBlocks(entry.blockType);
    if (entry.blockType == kTaxCostBlock)
    {
        // Only the first tax-cost block, and only when it carries a deficit
        // of earlier years.
        if (blocks.size() > 1)
            blocks.erase(blocks.begin() + 1, blocks.end());
        if (!blocks.empty())
        {
            CNum deficit;
            // Only a test, so the code is 0; the amount itself is exported through the entry's
            // table below. An invalid cell ends the export already here.
            if (!CellSum(*blocks[0], {0, {kUnusedDeficitCell}}, deficit))
                return false;
            if (deficit.IsEmpty() || deficit == CNum(0))
                blocks.clear();
        }
    }
    for (const ITaxBlock* block : blocks)
    {
        if (entry.blockType == kDepreciationPlanBlock && !block->PassesExportTest())
            continue;
        const std::string title = entry.blockType == kTaxCostBlock ? kTaxCostTitle : block->GetTitle();
        if (m_file && !m_file->WriteItem("SEKTION", {"BILAGA", title, block->GetAppendixNumber()}))
            return WriteFailed();
        for (const CSruGroup& group : entry.table)
        {
            if (group.cells.empty())
            {
                for (const CSruItem& item : block->GetOwnSruItems(group.code, m_in.companyForm))
                    if (!WriteItem(*block, item.code, item.amount, false))
                        return false;
                continue;
            }
            CNum sum;
            if (!CellSum(*block, group, sum) || !WriteItem(*block, std::to_string(group.code), sum, true))
                return false;
        }
        if (m_file && !m_file->WriteItem("SLUT", "SEKTION"))
            return WriteFailed();
    }
    return true;
}

bool CTaxWriter::WriteAccountSection()
{
    if (!m_in.accounts)
        return true;
    std::string list;
    if (m_in.accounts->ListSru2Codes(list) == 0)
        return true;
    if (!m_file->WriteItem("SEKTION", {"SRUHBLK", "SRU/Hblk-kodade uppgifter"}))
        return WriteFailed();
    size_t start = 0;
    // The last code may have no tab after it: find then gives npos, which min cuts to the length,
    // and start lands one past it and ends the loop. With two four-digit codes the length is 9,
    // and start runs 0, 5, 10.
    while (start <= list.size())
    {
        const size_t tab = std::min(list.find('\t', start), list.size());
        const int code = std::atoi(list.substr(start, tab - start).c_str());
        start = tab + 1;
        // VAT return codes go with the VAT block; six digits and more are
        // pairs of codes.
        if (code <= 0 || IsVatSruCode(code) || code >= 100000)
            continue;
        std::string accounts;
        CNum2 sum;
        m_in.accounts->ListKontonForSru(code, accounts, sum);
        if (sum.IsInvalid())
        {
            std::replace(accounts.begin(), accounts.end(), '\t', ' ');
            return Failed(FormatResArgs(export_texts::kInvalidAccountSum, code, accounts));
        }
        // Unlike an empty block amount, which is dropped, a code without a sum is written as 0.
        if (sum.IsEmpty())
            sum = CNum2(0);
        // 7754 is flipped whatever its sign: 300 becomes -300 and -300 becomes 300. 7652 and 7653
        // are never flipped, and the rest only when negative.
        if (code == 7754 || (sum < CNum2(0) && code != 7652 && code != 7653))
            CNum::Negate(CNum2(sum), sum);
        if (!m_file->WriteItem("SRUSALDO", {"0", std::to_string(code), sum.FormatText(0, '.', kNumSepNone)}))
            return WriteFailed();
    }
    if (!m_file->WriteItem("SLUT", "SEKTION"))
        return WriteFailed();
    return true;
}

} // namespace

CTaxTransferResult WriteTaxTransferFile(const CTaxTransferInput& input, bool write, bool restrictByForm,
                                        int sieVariant)
{
    CTaxTransferResult result;
    if (input.status)
        input.status(LoadResString(export_texts::kStatusTaxExport));
    const CPDate& end = input.header.yearEnd;
    const std::vector<CTaxBlockEntry> list =
        TaxBlockList(input.companyForm, restrictByForm, TaxPeriodCode(end.GetYear(), end.GetMonth()));
    // Collecting needs no export folder, and the account section is not part of it. After a
    // failure the items gathered before it stay in the result.
    if (!write)
    {
        CTaxWriter collector(input, nullptr, result);
        for (const CTaxBlockEntry& entry : list)
            if (!collector.WriteBlockType(entry))
                return result;
        result.ok = true;
        return result;
    }
    if (!end.HasValue() || input.exportFolder.empty())
    {
        result.error = LoadResString(export_texts::kNoFiscalYear);
        return result;
    }
    const std::string title = GetTaxTransferTitle(end);
    // The folder is joined without a separator, so exportFolder has to end in one.
    result.path = input.exportFolder + title + ".xse";
    result.siePath = input.exportFolder + title + ".se";
    CSieFile file(true);
    if (!file.OpenWrite(result.path))
    {
        result.error = FormatResArgs(export_texts::kCannotCreate, result.path);
        return result;
    }
    CTaxWriter writer(input, &file, result);
    if (!WriteExportHeader(file, input.header, "TRL2SKT", "Överföring från Larnex Tamrell till Larnex Fjolm"))
    {
        result.error = FormatResArgs(export_texts::kWriteFailed, result.path);
        return result;
    }
    for (const CTaxBlockEntry& entry : list)
        if (!writer.WriteBlockType(entry))
            return result;
    const int form = input.companyForm;
    // With restrictByForm, forms other than these have an empty block list and get no account
    // section either.
    if ((!restrictByForm || form == 1 || form == 2 || form == 3) && !writer.WriteAccountSection())
        return result;
    // The SIE file the section names comes first: without it the transfer
    // file is not put in place.
    std::string sieError;
    // An unset function counts as a failure. Only the low eight bits of the variant are passed on,
    // so 0x102 arrives as 2.
    if (!input.writeSieFile || !input.writeSieFile(result.siePath, sieVariant & 0xFF, sieError))
    {
        result.error = sieError.empty() ? FormatResArgs(export_texts::kCannotCreate, result.siePath) : sieError;
        return result;
    }
    const std::string sieName = title + ".se";
    // The terms run left to right and stop at the first failure, so CloseFile is reached only when
    // the whole content has been written, and its own failure is reported the same way.
    if (!file.WriteItem("SEKTION", {"RSCHEMA", "Räkenskapsschema"}) || !file.WriteItem("SIEFIL", {sieName}) ||
        !file.WriteItem("SLUT", "SEKTION") || !file.WriteItem("SLUT", std::vector<std::string>{}) ||
        !file.CloseFile())
    {
        result.error = FormatResArgs(export_texts::kWriteFailed, result.path);
        return result;
    }
    result.ok = true;
    return result;
}
