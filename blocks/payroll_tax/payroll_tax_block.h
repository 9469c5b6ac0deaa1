#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"

class CCheckList;
class ICheckedBlock;

// The common ground of the payroll-tax forms: their cells kept by id and
// kind (whole kronor, two- and three-decimal percentages, counts, texts,
// account numbers, dates, check boxes), the rates the rates file lacked at
// the last fetch, and the version of the closing file the block was read
// from.
class CPayrollTaxBlock : public CBlkData2
{
public:
    CNum& Num(int id);
    const CNum& Num(int id) const;
    CBlkString& Text(int id);
    CBlkLongE& Long(int id);
    CBlkIntE& Int(int id);
    CBlkDate& Date(int id);
    bool Flag(int id) const;
    void SetFlag(int id, bool on);
    // The rates the rates file lacked at the last fetch: (kind, year).
    const std::vector<std::pair<int, int>>& MissingRates() const { return m_missing; }
    bool UsesRates() const override { return true; }
    std::vector<std::pair<int, int>> LackedRates() const override { return m_missing; }

    bool ReadExtraData(CBlkReader& in, int version) override;
    // The later pages copy the page-1 header: a change of one of its cells
    // or of the appendix number reaches the copies at once, one of the
    // status when the form says so.
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void SetAppendixNumber(const std::string& text) override;
    void ShowStatus() override;

protected:
    // The page-1 header cells whose copies the later pages show; none here.
    virtual std::span<const int> HeaderSourceCells() const { return {}; }
    // Writes the header copies of the later pages (none here).
    virtual void RefreshPageHeaders() {}
    // Whether the copies follow a status change at once, or only at the
    // next header refresh.
    virtual bool StatusCopiedAtOnce() const { return true; }
    // The header copy of a later page: the cells that show the company, the
    // closing date, the appendix number, the heading, the page (one after
    // page 1), the unused header account, the balance labels of the closing
    // and of the previous closing, and the status.
    struct SPageHeaderCopy
    {
        int company, closingDate, appendixNumber, heading, page, account, closingBalance, previousBalance, status;
    };
    void CopyPageHeader(const SPageHeaderCopy& copy);
    // The page-2 header of the calendar-year forms from 2010 on.
    static constexpr SPageHeaderCopy kCalendarYearPage2Header{.company = 2000,
                                                              .closingDate = 2020,
                                                              .appendixNumber = 2040,
                                                              .heading = 2050,
                                                              .page = 2030,
                                                              .account = 2100,
                                                              .closingBalance = 2080,
                                                              .previousBalance = 2060,
                                                              .status = 2010};
    // The page-1 cells those forms and the broken-year yield forms copy to
    // their later pages.
    static constexpr int kYieldFormHeaderSources[] = {10, 20, 30, 40, 50, 60, 70, 80, 110, 30000, 30010};

    enum class EKind
    {
        Kronor,
        Percent2,
        Percent3,
        Percent4,
        Count,
        Text,
        LongText,
        Account,
        Date,
        Flag
    };
    // Registers the cells of `ids` with their kind; `typed` are open for
    // input, every other cell is closed (the block fills it).
    void BindCells(EKind kind, std::initializer_list<int> ids);
    void OpenCells(std::initializer_list<int> ids);
    bool HasCells() const { return !m_numbers.empty(); }
    // A rate from the rates file into a cell, closed; a missing one keeps a
    // typed value (else shows invalid), opens the cell for typing and is
    // listed for the closing check.
    void FetchRate2(int cell, int kind, int year);
    void FetchRate3(int cell, int kind, int year);
    void ClearMissing() { m_missing.clear(); }
    // Lists a rate that the block could not find anywhere (a built-in
    // table, a scaled rate) for the closing check.
    void NoteMissingRate(int kind, int year) { NoteMissing(kind, year); }
    // One warning for each rate the rates file lacked at the last fetch.
    void AddMissingRateChecks(CCheckList& list, const ICheckedBlock& self);
    // A cell of number kind set from a value, keeping the value's state.
    void Set(int id, const CNum& value) { Num(id) = value; }
    void SetCellStatus(int id, int status);
    // The number of blocks of a type in the block's closing.
    int BlockCount(int type) const;
    // The version of the closing file being read, -1 for a new block.
    int ReadVersion() const { return m_readVersion; }
    CPDate FiscalStart() const;
    bool ClosingLocked() const;
    // The sum of the `plus` cells less the `minus` cells, in whole kronor:
    // an empty cell counts as 0, an invalid one makes the sum invalid.
    CNum0 CellSum(std::initializer_list<int> plus, std::initializer_list<int> minus = {});
    // Employees x months x the premium per employee and month (group life
    // insurance), cut toward zero to whole kronor; an empty count counts as
    // 0, and a missing premium on a count that is not 0 is invalid.
    CNum0 GroupLifePremium(int employeesCell, int monthsCell, const CNum& premium);
    // Empties every cell of the form (ids `firstCell` to 29999) but `kept`,
    // as the new year begins.
    void EmptyFormCells(std::initializer_list<int> kept)
    {
        EmptyFormCells(1000, std::span<const int>(kept.begin(), kept.size()));
    }
    void EmptyFormCells(int firstCell, std::span<const int> kept);
    // A warning for each of the `cells` whose tax base is invalid (it stays
    // out of the tax return).
    void AddInvalidBaseChecks(CCheckList& list, const ICheckedBlock& self, std::initializer_list<int> cells);

private:
    void NoteMissing(int kind, int year);
    std::map<int, std::unique_ptr<CNum>> m_numbers;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkLongE>> m_longs;
    std::map<int, std::unique_ptr<CBlkIntE>> m_ints;
    std::map<int, std::unique_ptr<CBlkDate>> m_dates;
    std::map<int, std::unique_ptr<CBlkBoolF>> m_flags;
    std::vector<std::pair<int, int>> m_missing;
    int m_readVersion = -1;
};

// A number cell of another block by id (nullptr when it has none).
const CNum* CellNumberOf(CBlkData& block, int cellId);
bool CellFlagOf(CBlkData& block, int cellId);
