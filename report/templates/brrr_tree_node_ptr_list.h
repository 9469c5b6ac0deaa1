#pragma once

#include <string>

#include "closing/tree/tree_node_list.h"
#include "report/templates/brrr_mall_node_info.h"

class CKontoHanterare;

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

    // ---- lookups --------------------------------------------------------------------
    bool ContainsId(int id) const;
    CBrRrMallNodeInfo* FindRowByText(const std::string& text) const;
    CBrRrMallNodeInfo* FindRowByElementName(const std::string& name) const;
    CBrRrMallNodeInfo* FindRowById(int id) const;

    // ---- amounts --------------------------------------------------------------------
    bool CalculateRowAmounts(int flags);
    bool GetAccountRowAmounts(const CBrRrMallNodeInfo& row, CNum2& current, CNum2& previous) const;
    bool CalculateHeadingAmounts(CBrRrMallNodeInfo& heading, CNum2& current, CNum2& previous, int& hasValues,
                                 bool round) const;
    bool CalculateSumRow(const CBrRrMallNodeInfo& sumRow, CBrRrMallNodeInfo* parent, CNum2& current,
                         CNum2& previous);
    bool CalculateBalanceSheetRoundingDifferences();
    bool AccountMatchesSign(const CBrRrMallNodeInfo& row, int account, bool currentYear) const;

    std::string m_title;
    CBrRrMallNodeInfo* m_assetSideRow = nullptr;
    CBrRrMallNodeInfo* m_assetTotalRow = nullptr;
    CNum2 m_totals[12];
    int m_version = 0;

private:
    // While CalculateRowAmounts runs: the rows' asset-side marks are set and
    // the amounts of account rows already passed are this computation's.
    bool m_computing = false;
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
// The balance sheet's imbalance after rounding, from heading amounts.
bool CalculateBalanceDifference(CNum2& current, CNum2& previous, CBrRrTreeNodePtrList& list);
// The income statement's rounding difference up to its year-result row;
// true when the statement's first section has such an account row.
bool CalculateIncomeStatementRoundingDifference(CNum2& current, CNum2& previous, bool& currentFlagged,
                                                bool& previousFlagged, bool noRowGivesEmpty);
