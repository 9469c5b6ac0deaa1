#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "blocks/blk_data2_multi.h"

class CContributionBlock;

// The page engine of the older employer-contribution layouts: the cells of
// one page kept by their page-relative id, registered from the version's
// cell tables, with the states, rates and clearing that every layout does
// alike. The version's page class adds its captions and its computation.
class CContributionPage : public CBlkVariabler
{
public:
    explicit CContributionPage(CContributionBlock& block);

    CNum& Num(int local);
    CBlkString& Text(int local);
    CBlkDate& Date(int local);
    bool IsRegistered(int page, int local) const;
    // Sets the state word of the page's cell and redraws it when it changed.
    void SetState(int page, int local, int state);
    // A rate of the rates file as a percentage (two decimals) into `local`,
    // read-only. A rate the file lacks is shown invalid and opened for
    // typing; a value the user typed stays. `baseLocal` is the base the
    // rate applies to (for the closing check).
    void FillRate(int page, int local, int constant, int year, int baseLocal);

protected:
    void BindNum0(int page, int local);
    void BindNum2(int page, int local);
    void BindText(int page, int local, int max);
    void BindDate(int page, int local);
    // The whole-krona cells the user types (a page holding any of them
    // asks before it is removed).
    virtual std::vector<int> EnteredCells() const = 0;

public:
    bool HasEntries() const;

protected:
    CContributionBlock& m_owner;

private:
    std::map<int, std::unique_ptr<CBlkNum0E>> m_whole;
    std::map<int, std::unique_ptr<CBlkNum2E>> m_rates;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkDate>> m_dates;
};

// The block side of the engine: the closing's dates and lock, the column
// calendar, two or three pages by the fiscal year, the rates the rates file
// lacked and the version of the file a block was read from.
class CContributionBlock : public CBlkData2Multi
{
public:
    explicit CContributionBlock(int type) : CBlkData2Multi(type) {}

    bool MayChangePages() const override { return false; }
    bool UsesAccountCell() const override { return false; }
    void EnsurePages(int n) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void RefreshHeaderCells() override;
    void OnRefresh() override { FetchValues(); }
    bool UsesRates() const override { return true; }
    std::vector<std::pair<int, int>> LackedRates() const override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    // A rate typed into the version's rate table outside 0-100 % is refused
    // with the range.
    bool ValidateCellText(int cellId, const std::string& text, bool store, std::string& message,
                          bool& mayContinue) override;

    // Captions, rates and page count again from the closing.
    virtual void FetchValues() = 0;
    virtual void SetupPeriods(int page) = 0;

    CContributionPage& PageAt(int n) const { return *static_cast<CContributionPage*>(GetPage(n)); }
    static bool IsClosingLocked();
    CPDate FiscalStart() const;
    CPDate FiscalEnd() const;
    // Months from the fiscal year's first to its last month, plus one; 0
    // when a date is missing.
    int FiscalMonths() const;
    // Two pages, three for a fiscal year of more than twelve months.
    int PagesForFiscalYear() const;
    // Adds the third page for a long fiscal year and removes it for a short
    // one; a third page that holds entries goes only when the user says so.
    void FitPagesToFiscalYear();
    // Calendar year and month of column `column` (0-5) of `page`, counted
    // from the fiscal year's first month (January of this year without one).
    void ColumnMonth(int page, int column, int& year, int& month) const;
    // The version of the file the block was read from; -1 for a new block.
    int ReadVersion() const { return m_readVersion; }

    struct SMissingRate
    {
        int constant, year, page, rateCell, baseCell;
    };
    void ClearMissing() { m_missing.clear(); }
    // Notes a rate the rates file lacks; a cell noted before takes the new
    // entry, so refreshes do not pile them up.
    void NoteMissing(const SMissingRate& missing);
    // (constant, year) of each missing rate whose base holds an amount.
    std::vector<std::pair<int, int>> NeededMissingRates() const;

protected:
    void AddInitialPages() { SetInitialPages(PagesForFiscalYear()); }
    // Whether a page-relative id is a cell of the version's rate table.
    virtual bool IsRateCell(int /*local*/) const { return false; }

private:
    std::vector<SMissingRate> m_missing;
    int m_readVersion = -1;
};

// rate x base / 100 in whole kronor, cut toward zero (`cut`) or rounded half
// away from zero. An empty rate or base gives 0; a rate the rates file
// lacked gives invalid as soon as there is a base.
CNum0 ContributionOf(const CNum& rate, const CNum& base, bool cut);
// sum + term and sum - term in whole kronor (an invalid operand gives
// invalid, an empty one counts as 0).
void AddTo(CNum& sum, const CNum& term);
void SubtractFrom(CNum& sum, const CNum& term);
