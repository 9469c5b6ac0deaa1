#pragma once

#include <vector>

// The code tables of the tax transfer file: which cells of a block make up
// which SRU code, and which block types are exported for a company form.

// One code: the sum of the cells, or (no cells) the block's own items with
// the code handed to the block.
struct CSruGroup
{
    int code = 0;
    std::vector<int> cells;
};
using CSruTable = std::vector<CSruGroup>;

// One entry of a company form's block list.
struct CTaxBlockEntry
{
    int blockType = 0;
    CSruTable table;
};

// The period code of a closing date: year * 10 + 1 (months 1-4), 2 (5-6),
// 3 (7-8) or 4 (9-12).
int TaxPeriodCode(int year, int month);

// The VAT return's codes of the yearly VAT block.
const CSruTable& VatSruTable();
// The INK2S codes of the tax-adjustment block by period code.
const CSruTable& Ink2sSruTable(int periodCode);

// The blocks exported for `companyForm` (1-4; other values none chosen) in
// the file's order. `restrictByForm` leaves out the forms 0 and 4 and any
// other value entirely.
std::vector<CTaxBlockEntry> TaxBlockList(int companyForm, bool restrictByForm, int periodCode);

// Whether the account section leaves out a code as belonging to the VAT
// return (its codes only).
bool IsVatSruCode(int code);
