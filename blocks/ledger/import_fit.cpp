/*
 * Decides whether an imported text, amount or date can be kept whole in its cell, and answers with
 * the reason when it can't. The text and number checks look up the limit the block holds for the
 * cell, so the cell must be registered first; the date check needs no cell. An amount that arrives
 * as text is parsed and then goes through the number check. Output parameters are written only
 * when the value is accepted, so a refusal leaves the caller's value as it was.
 */
#include "blocks/ledger/import_fit.h"

#include <cstdio>
#include <cstdlib>

#include "blocks/blk_data.h"

namespace
{
const CBlkCellDesc* Desc(const CBlkData& block, int cellId) { return block.Cells().Lookup(cellId); }

std::int64_t Power10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

int Utf8Length(const std::string& text)
{
    int n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so "Malmö" counts 5 although it takes 6 bytes.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string TextFitsCell(const CBlkData& block, int cellId, const std::string& text)
{
    const CBlkCellDesc* desc = Desc(block, cellId);
    if (!desc)
        return "fältet finns inte på bilagan";
    if (desc->max > 0 && Utf8Length(text) > desc->max)
        return "texten \"" + text + "\" är längre än " + std::to_string(desc->max) + " tecken";
    return {};
}

std::string NumberFitsCell(const CBlkData& block, int cellId, const CNum& value)
{
    const CBlkCellDesc* desc = Desc(block, cellId);
    if (!desc)
        return "fältet finns inte på bilagan";
    if (value.IsEmpty())
        return {};
    if (!value.IsValue())
        return "beloppet är ogiltigt";
    const auto* cell = dynamic_cast<const CNum*>(desc->value);
    const int decimals = cell ? cell->GetDecimals() : 6;
    // Raw values count millionths. With 2 decimals the divisor is 10000: 12.34 leaves 0, while
    // 12.345 (raw 12345000) leaves 5000 and is refused.
    const std::int64_t raw = value.GetRaw();
    const std::string shown = value.FormatText(0, ',', kNumSepNone);
    if (raw % Power10(6 - decimals) != 0)
        return "beloppet " + shown + " har fler än " + std::to_string(decimals) + " decimaler";
    // The fraction is dropped before the comparison, so 99.50 fits a limit of 99. A limit of 0
    // means none.
    const std::int64_t whole = std::llabs(raw) / CNum::kMillion;
    if (desc->max > 0 && whole > desc->max)
        return "beloppet " + shown + " är större än " + std::to_string(desc->max);
    return {};
}

std::string AmountTextFitsCell(const CBlkData& block, int cellId, const std::string& text, CNum& value)
{
    if (text.empty())
    {
        value.SetEmpty();
        return {};
    }
    CNum parsed;
    if (!parsed.Parse(text, '.', kNumSepNone) || !parsed.IsValue())
        return "beloppet \"" + text + "\" är inget tal";
    std::string reason = NumberFitsCell(block, cellId, parsed);
    if (reason.empty())
        value = parsed;
    return reason;
}

std::string DateTextFits(const std::string& text, CPDate& date)
{
    if (text.empty())
    {
        date = CPDate(EDateInit::Unset);
        return {};
    }
    int year = 0, month = 0, day = 0;
    char rest = 0;
    CPDate parsed(EDateInit::Unset);
    // The final %c must stay unread: "2024-1-15x" is also 10 characters long, but it fills four
    // fields and is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3
        || !parsed.SetDate(year, month, day) || !parsed.HasValue())
        return "datumet \"" + text + "\" är inget giltigt datum";
    date = parsed;
    return {};
}
