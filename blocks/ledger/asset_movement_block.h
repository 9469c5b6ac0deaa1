#pragma once

#include <string>
#include <vector>

#include "blocks/ledger/column_page.h"
#include "blocks/routines/blk_routines.h"

inline constexpr int kBlk017Type = 30;
inline constexpr int kBlk018Type = 31;
inline constexpr int kProjectBlockType = 10;
inline constexpr int kAssetImportMarkCell = 16000;
inline constexpr int kAssetImportNoteCell = 16010;
inline constexpr int kAssetSumLabelCell = 15000;

inline constexpr char kAssetImportedNote[] = "Bilagan är uppdaterad från Larnex Ormaro";
inline constexpr char kAssetImportedEditQuestion[] =
    "Innehållet på bilagan är importerad från Larnex Ormaro. Om du ändrar i något fält på bilagan kommer denna "
    "inte längre att stämma överens med Larnex Ormaro. Vill du fortsätta?";

// One asset of the fixed-asset register as the import hands it to the
// purchase and sale appendices. Amounts are the register's text with "."
// as the decimal sign; dates "YYYY-MM-DD" or empty.
struct CAssetMovementRecord
{
    int kind = 0;     // the block type the record belongs in: 30 bought, 31 sold or scrapped
    int account = 0;  // the asset account
    std::string number, name, voucher;
    std::string acquisitionDate, disposalDate;
    std::string acquisitionPrice, openingDepreciation, yearDepreciation, salePrice;
    int gainAccount = 0, lossAccount = 0;
};

// What is common to the year's purchases "017" and sales "018" of one
// fixed-asset account: pages of rows under a block "016", the import mark
// of the register import (cell 16000 of every page, the note 16010), the
// question before an imported block is changed, and rows taken over by an
// attached project appendix "009".
class CAssetMovementBlock : public CColumnListBlock
{
public:
    CAssetMovementBlock(int type, const CColumnPageDef& def, int textColumn, int amountColumn);
    std::unique_ptr<CBlkVariabler> CreatePage() override;

    bool IsImported() const;
    // The mark of the first page, copied to every page.
    void SetImported(bool imported);
    bool IsFilledByImport(EImportSource source) const override
    {
        return source == EImportSource::AssetRegister && IsImported();
    }
    // Refused while the closing may not be changed; the page button adds a
    // page.
    int OnCellCommand(int cellId) override;
    // An imported block asks before its first change; "OK" drops the mark.
    bool MayEdit(int cellId, int flag) override;

    // Only project appendices, each into the first free row.
    bool MayLinkChild(int childType, int childIndex, int childId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    void ClearChildRow(int childType, int childIndex, int row) override;
    void OnRowsShifted(int row, bool deleted) override;
    void OnLoaded() override;
    void Clear() override;

    // Writes the register's records of this block's kind and `account` from
    // `position` on into free rows, adding pages without a question. Answers
    // the position of the first record that did not fit (61 pages), else -1.
    // A record whose amount or date the cells cannot hold is not written: it
    // is named in `refused` and the import goes on with the next.
    int ImportAssetRows(int account, const std::vector<CAssetMovementRecord>& records, int position,
                        std::vector<std::string>& refused);

    // The full id of a cell of a page by its page-relative id.
    static int CellId(int page, int local) { return page * kPageIdStep + local; }

protected:
    // Row list bookkeeping before each recalculation: one entry a row of
    // every page, carried rows taken, a typed row reserved.
    void PrepareRowList(int cellId);
    // The note of every page as its own mark says.
    void ShowImportNotes();
    // The copy of page 1's mark on every page.
    void CopyImportMark();
    // A typed date outside the closing's fiscal year is reported (it stays).
    void WarnDateOutsidePeriod(int cellId, std::initializer_list<int> dateColumns);
    // Findings for each dated row outside the fiscal year (017).
    void AddDateChecks(CCheckList& list, const IAppendixRuleContext& context, std::initializer_list<int> dateColumns);
    // Writes one record into the first free row; false when none is free.
    virtual bool WriteRecord(const CAssetMovementRecord& record, std::string& refusal) = 0;
    // The first free row (page, row), taking rows only after the carried row.
    bool FindFreeRow(int& page, int& row);
    int RowsPerPage() const { return m_def.rows; }

private:
    int m_textColumn, m_amountColumn;
};

// The fiscal year's start and the closing period's end of the open closing,
// as the date checks use them (unset without an open closing).
CClosingDates ClosingPeriodDates();
