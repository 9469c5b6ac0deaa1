#pragma once

// brrr: the balance-sheet (br) and income-statement (rr) templates, their rows in tree order and the amounts of the rows.

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "closing/tree/tree_node_list.h"
#include "report/templates/brrr_mall_node_info.h"

// Flag bits of CBrRrTreeNodePtrList::CalculateRowAmounts.
inline constexpr int kCalcIncomeStatement = 1;
inline constexpr int kCalcReportUnit = 4;
inline constexpr int kCalcAbridged = 8;

// What ReadTemplate found beyond the rows.
struct CTemplateReadInfo
{
    bool opened = false;
    bool sawFileEnd = false; // a "FILSLUT" line was read
    bool readError = false;  // the file could not be read to its end
    long errorLine = 0;
    std::string errorText;
};

// A balance-sheet or income-statement template: rows in tree order.
class CBrRrTreeNodePtrList : public CTreeNodePtrList
{
public:
    CBrRrTreeNodePtrList() = default;

    // One above the highest id of both global lists, at least 3 once a list
    // holds rows: ids are unique across the balance sheet and the income
    // statement.
    int GetNextFreeId() const override;
    int NewId() const { return GetNextFreeId(); }

    CBrRrMallNodeInfo* Row(int index) const { return static_cast<CBrRrMallNodeInfo*>(GetAt(index)); }
    // Asks for the row some places after `index` ahead of its use in a walk
    // over the list: the rows lie scattered in memory, and a pass would
    // otherwise wait for each row in turn. Past the end it asks for nothing.
    void PrefetchRowAfter(int index) const
    {
        if (const CNodeInfo* row = GetAt(index + kRowsAhead))
        {
            __builtin_prefetch(row);
            __builtin_prefetch(reinterpret_cast<const char*>(row) + 128);
        }
    }
    static constexpr int kRowsAhead = 8;
    void CopyFrom(const CBrRrTreeNodePtrList& other);

    // ---- files ---------------------------------------------------------------
    // Appends the rows of a template file (a combined file: the section of
    // the balance sheet or the income statement). False only when the file
    // cannot be opened; `info` tells whether it was read whole.
    bool ReadTemplate(const std::string& path, bool balanceSheet, bool combined, CTemplateReadInfo* info = nullptr);
    // The template file's bytes (Windows-1252, CR LF).
    std::string FormatTemplate() const;
    // Writes the file under a temporary name and renames it over the path.
    bool SaveTemplate(const std::string& path) const;

    // ---- asset side and rounding rows ------------------------------------------
    CBrRrMallNodeInfo* FindAssetSideRow() const;
    bool IsUnderAssetSide(const CNodeInfo* row) const;
    CBrRrMallNodeInfo* FindAssetTotalRow() const;
    bool IsOnAssetSide(const CNodeInfo* row) const;
    CBrRrMallNodeInfo* FindEquityAndLiabilitiesTotalRow() const;
    void CheckBalanceSheetRoundingRows();
    void CollectIncomeStatementRoundingRows();
    void CopyCurrentRoundingToPrevious();
    void ClearRoundingFlags(bool currentYear);
    // Clears this year's or last year's flag of the asset side, or of the
    // other side, in every row.
    void ClearRoundingFlagsOfSide(bool currentYear, bool assetSide);
    // True while no asset-side row is set (outside a computation), else
    // unless the row lies under that row or is the asset total row.
    bool IsOutsideAssetSide(const CNodeInfo* row) const;

    // ---- lookups --------------------------------------------------------------------
    bool ContainsId(int id) const;
    CBrRrMallNodeInfo* FindRowByText(const std::string& text) const;
    CBrRrMallNodeInfo* FindRowByElementName(const std::string& name) const;
    CBrRrMallNodeInfo* FindRowById(int id) const;
    // Among rows whose intervals begin with a number other than 0.
    CBrRrMallNodeInfo* FindRowByTextWithIntervals(const std::string& text) const;
    CBrRrMallNodeInfo* FindRowByNoteRef(const std::string& noteRef) const;
    std::string GetNoteRefForId(int id) const;

    // ---- amounts --------------------------------------------------------------------
    bool CalculateRowAmounts(int flags);
    bool GetAccountRowAmounts(const CBrRrMallNodeInfo& row, CNum2& current, CNum2& previous) const;
    bool CalculateHeadingAmounts(CBrRrMallNodeInfo& heading, CNum2& current, CNum2& previous, int& hasValues,
                                 bool round) const;
    bool CalculateSumRow(const CBrRrMallNodeInfo& sumRow, CBrRrMallNodeInfo* parent, CNum2& current,
                         CNum2& previous, bool abridged = false);
    bool CalculateBalanceSheetRoundingDifferences();
    bool AccountMatchesSign(const CBrRrMallNodeInfo& row, int account, bool currentYear) const;
    // The account of an account row: its text's leading number.
    int AccountOf(const CBrRrMallNodeInfo& row) const;
    // Whether the account (that of the row or another) has a year-result
    // base account.
    bool IsYearResultRow(const CBrRrMallNodeInfo& row, int account) const;
    // The same for the account row's own account; while the rows are
    // prepared, as they hold it.
    bool IsYearResultAccountRow(const CBrRrMallNodeInfo& row) const
    {
        return m_prepared ? row.m_yearResult : IsYearResultRow(row, AccountOf(row));
    }
    // The account read from the row text's leading digits.
    bool AccountRowMatchesSign(const CBrRrMallNodeInfo& row, bool currentYear) const;
    // True without `apply` or without a sign condition; else the first
    // amount (when `useFirst`) or the second, in the report unit while
    // scaling, must be above 0 (condition 1) or below 0 (condition 2).
    bool AmountMatchesSign(const CBrRrMallNodeInfo& row, bool apply, bool useFirst, const CNum& first,
                           const CNum& second) const;
    // The current and previous sums of the account rows directly under the
    // row; true when either is not 0.
    bool SumChildAccountRows(const CBrRrMallNodeInfo& row, CNum2& current, CNum2& previous) const;
    // CalculateRowAmounts(6), then the twelve totals in their order: asset
    // total in the unit (current, previous), exact (current, previous), the
    // asset-side differences, then the same six of the equity-and-
    // liabilities side.
    void GetBalanceSheetTotals(CNum2 (&totals)[12]);
    // The sums of the control balance sheet: every heading without
    // intervals takes the roll-up of the headings one level below it, and
    // its sum rows the running sum; the equity sum rows also take the
    // result row's current amount.
    void RollUpSums(const CBrRrMallNodeInfo* resultRow);
    CNum2 RollUpHeading(CBrRrMallNodeInfo& heading, const CBrRrMallNodeInfo* resultRow);

    std::string m_title;
    CBrRrMallNodeInfo* m_assetSideRow = nullptr;
    CBrRrMallNodeInfo* m_assetTotalRow = nullptr;
    CNum2 m_totals[12];
    int m_version = 0;

private:
    // While CalculateRowAmounts runs: the rows' asset-side marks are set and
    // the amounts of account rows already passed are this computation's.
    bool m_computing = false;
    // While set, account rows hold their amounts and sign matches of this
    // computation (PrepareAccountRows) and are not asked again.
    bool m_prepared = false;
    void PrepareAccountRows();
    // Reads every account row's account and balances once for the
    // computation that begins (nested computations reuse them).
    void FetchAccountBalances();
    // The row's balance of the account from the fetched ones when it has
    // them, else from the chart; with `inUnit` divided into the report unit.
    CNum2 AccountBalance(const CBrRrMallNodeInfo& row, int account, bool currentYear, bool inUnit) const;
    // An account row's account and balances read for the computation that
    // runs, the balances in the report unit worked out at their first use.
    struct SFetchedBalance
    {
        const CBrRrMallNodeInfo* row;
        int account;
        bool yearResult;
        bool inUnit;
        CNum2 current, previous, unitCurrent, unitPrevious;
        // Where the account was found the last time the slot was fetched.
        CKontoLookupHint lookup;
    };
    // The row's fetched balances while a computation runs, else null.
    const SFetchedBalance* Fetched(const CBrRrMallNodeInfo& row) const
    {
        if (!m_balancesFetched || row.m_fetchSlot < 0 || row.m_fetchSlot >= static_cast<int>(m_fetched.size()))
            return nullptr;
        const SFetchedBalance& fetched = m_fetched[static_cast<size_t>(row.m_fetchSlot)];
        return fetched.row == &row ? &fetched : nullptr;
    }
    // AccountMatchesSign for an account row of this list and its own
    // account: while the rows are prepared, the match they hold.
    bool RowMatchesSign(const CBrRrMallNodeInfo& row, bool currentYear) const
    {
        if (m_prepared)
            return currentYear ? row.m_signCur : row.m_signPrev;
        return AccountMatchesSign(row, AccountOf(row), currentYear);
    }
    // The row's index: where the fetch found it when it is still there,
    // else searched.
    int IndexOfRow(const CBrRrMallNodeInfo& row) const
    {
        const int at = row.m_listIndex;
        return at >= 0 && at < GetCount() && GetAt(at) == &row ? at : IndexOf(&row);
    }
    // GetParent of the row at `index`: while the balances are fetched the
    // rows stay as they are and the parents are those worked out with them.
    CBrRrMallNodeInfo* ParentAt(int index) const;
    // Whether the first account row after the heading (at `start`) lies in
    // its sub-tree, as FindDocument and HasAncestor tell.
    bool HasOwnAccountRows(const CBrRrMallNodeInfo& heading, int start) const;
    bool m_balancesFetched = false;
    mutable std::vector<SFetchedBalance> m_fetched;
    std::vector<int> m_parents; // by index, -1 none; while the balances are fetched
    // While a computation's pass runs over prepared rows: the sums sum rows
    // take from the account rows before each index, and the next heading at
    // or after each index (CollectAccountRuns).
    void CollectAccountRuns();
    bool m_runsReady = false;
    std::vector<std::int64_t> m_runCur, m_runPrev;
    std::vector<int> m_nextHeading;
    // What the account rows were last prepared with while the balances are
    // fetched: a computation nested in another, or the pass after the
    // rounding differences, finds them as it would make them and keeps them.
    struct SPreparedFor
    {
        bool valid = false;
        bool inUnit = false;
        int unitDivisor = 1;
        const CBrRrMallNodeInfo* assetSide = nullptr;
        const CBrRrMallNodeInfo* assetTotal = nullptr;
    };
    SPreparedFor m_preparedFor;
    // The sums CalculateHeadingAmounts adds from the prepared account rows
    // directly under each row, by index, worked out for all rows in one pass
    // over the list (its first use after the rows were prepared) instead of
    // one walk over each heading's sub-tree. They hold while the rows'
    // amounts stay as prepared: m_amountsVersion changes with every fetch,
    // preparation and change of an account row's amounts.
    struct SHeadingSum
    {
        std::int64_t sums[2];
        bool added[2], invalid[2];
        bool hasValues;
    };
    // The sums of the rows as prepared, or (`plain`) as they would be
    // prepared without an asset side: the rows that kept their balance's
    // sign reversed, as outside a computation with no asset side set.
    const SHeadingSum* HeadingSumAt(int index, bool plain) const;
    mutable std::vector<SHeadingSum> m_headingSums[2];
    mutable unsigned m_headingSumsVersion[2] = {0, 0};
    unsigned m_amountsVersion = 1;
    int m_roundingCountCur = 0, m_roundingCountPrev = 0;
    std::vector<CBrRrMallNodeInfo*> m_abridgedRows;
};

// The program-wide state of the templates: the two lists of the open
// closing, the rounding-row ids and the closing facts the rows depend on.
struct CBrRrState
{
    CBrRrTreeNodePtrList balanceSheet;
    CBrRrTreeNodePtrList incomeStatement;
    int brRoundCur = 0, brRoundPrev = 0, brRoundCurOther = 0, brRoundPrevOther = 0;
    int rrRoundCur = 0, rrRoundPrev = 0;
    CKontoHanterare* accounts = nullptr;
    bool showAllRows = false;
    int regime = 2;               // 0 own, 1 K1, 2 K2, 3 K3
    bool k2Alternatives = false;
    bool digitalReport = false;   // the digital templates are used
    bool digitalFiling = false;
    int fileVersion = -1;         // of the closing file being read; -1 none
    bool creatingFromPrevious = false;
    int previousFileVersion = 0;
    bool writeAccess = true;
    bool partnership = false;     // company form 3 (K2HB)
    bool functionDividedIncome = false; // the income statement is by function (form 1)
    bool abridgedIncome = false;  // the income statement in its abridged form (form 2)
    bool abridgedBalance = false; // the balance sheet in its abridged form (form 2)
    std::string taxonomyTag;      // "VERSION_TAXONOMI", written when set
    int unitDivisor = 1;          // the report unit: 1 whole kronor, 1000 thousands
    // Where the templates come from (filled by the closing).
    std::string binFolder;        // the closing's bin folder, with its '/'
    std::string templateFolder;   // the program's "mall" folder, with its '/'
    int closingKind = 2;          // 2 annual report, else annual closing
    std::string defaultBrName = "brk2.mal"; // by regime, company form, digital
    std::string defaultRrName = "rrk2.mal";
    bool checkDuplicateIds = false; // the "CheckDuplicateIDs" setting
    bool closingOpen = false;
    bool locked = false;
    // Computation state.
    bool scaling = false;
    CNum2 diffCur, diffPrev, assetDiffCur, assetDiffPrev, otherDiffCur, otherDiffPrev;
    bool applied[6] = {};
    bool totalsGuard = false;
    // Called when a row's text changed (marks the closing changed).
    void (*onChanged)() = nullptr;
    // Brings both lists' account rows up to the account register (an account
    // made since they were built) and has the open template pages show them.
    void (*refreshAccountRows)() = nullptr;
    // Refreshes the main appendix's links of a balance-sheet row id.
    void (*refreshAppendixLinks)(int rowId) = nullptr;
    // Gives the appendix linked to a row the row's new text as its name;
    // false when no appendix is linked to it.
    bool (*renameAppendixOfRow)(int rowId, const std::string& name) = nullptr;
    // Whether some account's base account lies on the other statement's
    // side; then both lists take every base account 1000..8999, so that
    // such accounts show under the heading that holds their base account.
    bool (*anyWronglyMappedAccount)() = nullptr;
    // The note numbers of a row id in short form ("3,5"), for the abridged
    // statement's gross-result row.
    std::string (*noteNumbersForId)(int rowId) = nullptr;
    // Called before a closing's "Br.bin" or "Rr.bin" is read (the file's
    // path and the record file's version): the state follows that closing.
    void (*beforeRead)(const std::string& path, int fileVersion) = nullptr;
    // The digital template version tag of the open closing, written as the
    // templates' "VERSION_TAXONOMI" when they are saved (none: no tag).
    std::string (*digitalTemplateTag)() = nullptr;
    // The abridged income statement's definition: profit and loss labels
    // joined by a tab, and the intervals the gross result replaces.
    CBrRrMallNodeInfo abridged;
};
CBrRrState& BrRr();
// Back to a fresh program state (the lists emptied).
void ResetBrRrState();

// Scaled to the templates' report unit (unchanged when the unit is whole
// kronor); the templates keep their own unit, apart from the report fields'.
CNum2 ScaleToTemplateUnit(const CNum& amount);
bool IsTemplateUnitWhole();
// An account of the register whose base account lies in 8990..8999.
bool IsYearResultAccount(int account);
// The year's result not yet booked to equity, in kronor: what the result
// accounts (3000-8999) leave over, 0 once "Boka resultat" has booked it and
// without a chart. Equity counts it whether or not it is booked.
CNum2 UnbookedYearResult();
// The income statement's heading of the year's result (by its text or by
// the result account 8999 among its intervals), whose amounts are the
// statement's result.
bool IsYearResultHeading(const CBrRrMallNodeInfo& row);
// The balance sheet's imbalance after rounding, from heading amounts.
bool CalculateBalanceDifference(CNum2& current, CNum2& previous, CBrRrTreeNodePtrList& list);
// The income statement's rounding difference up to its year-result row;
// true when the statement's first section has such an account row.
// The rows of a list with a current-year and with a previous-year rounding
// flag (either side); CountRoundingRows counts the global balance sheet.
void CountRoundingRowsOf(const CBrRrTreeNodePtrList& list, int* current, int* previous);
void CountRoundingRows(int* current, int* previous);
// An account row of the global income statement names a year-result account.
bool HasYearResultAccountRow();
// The income statement's rounding differences into the global single ones.
void CalculateIncomeStatementDifferences();
bool CalculateIncomeStatementRoundingDifference(CNum2& current, CNum2& previous, bool& currentFlagged,
                                                bool& previousFlagged, bool noRowGivesEmpty);
