#pragma once

#include <set>
#include <string>
#include <vector>

class CKonto;
class CKontoHanterare;

// What the account grid asks of the page that shows it: its check boxes, its
// questions and the refreshes after an account change. The defaults answer
// as a page without check boxes whose questions are answered yes.
class IKontoGridOwner
{
public:
    virtual ~IKontoGridOwner() = default;
    // "Föreslå kontonamn" ticked; the proposal for a number (empty: none).
    virtual bool ProposeNames() const { return false; }
    virtual std::string ProposeName(int /*number*/) const { return {}; }
    // "Enter hoppar över": the column is skipped when moving on with Enter.
    virtual bool SkipsColumn(int /*column*/) const { return false; }
    // The short-number question (numbers below 1000); false stops.
    virtual bool ConfirmShortKontoNumber(int /*number*/) { return true; }
    virtual void ShowWarning(const std::string& /*text*/) {}
    // The change-account command (double-click).
    virtual void ChangeKontoCommand() {}
    // After the store's own notifications of an edit: the result window, the
    // pages and (book balance) the control balance page refresh.
    virtual void AfterKontoEdited(int /*number*/, int /*column*/) {}
};

// The rows of the chart-of-accounts page over the account store: account
// number, name, book balance, budget and previous year's balance; all or only
// the used accounts; sorted by any column; edits stored back into the
// accounts with their notifications. In guide mode an entry row at the
// bottom takes the number of a new account.
class CKontoGridData
{
public:
    enum EColumn
    {
        kColNummer = 0,
        kColNamn = 1,
        kColBokfSaldo = 2,
        kColBudget = 3,
        kColFgSaldo = 4,
        kColumnCount = 5
    };

    CKontoGridData(CKontoHanterare& store, IKontoGridOwner* owner = nullptr);

    // Guide mode: entry row on, rows in store order (sort column -1).
    void SetGuideMode(bool guide);
    bool IsGuideMode() const { return m_entryRow; }

    // Refills the rows; answers the row whose number text equals
    // `currentNumberText` (case-insensitively), else 0.
    int RebuildIndex(bool showAll, const std::string& currentNumberText = {});
    bool GetShowAll() const { return m_showAll; }

    int GetRowCount() const;
    static int GetColCount() { return kColumnCount; }
    static std::string GetColumnTitle(int column);
    // Percent of the grid's width; column 1 (-1) takes the rest.
    static int GetColumnPercent(int column);
    std::string GetCellText(int row, int column) const;
    bool IsCellReadOnly(int row, int column) const;
    // Grey text: the account has a base account for a credit balance.
    bool IsGreyRow(int row) const;
    bool IsEntryRow(int row) const;
    // May Enter stop in the column.
    bool CanStopInColumn(int column) const;

    // Stores typed text; false when the row has no account and no entry row.
    bool StoreCellText(int row, int column, const std::string& text);
    // A header click: sorts (the same column again toggles the direction) and
    // answers the row of the account that was current; false in guide mode.
    bool OnHeaderClick(int column, int currentRow, int& rowToSelect);
    // The row of an account, or -1.
    int FindRowOfKonto(int number) const;
    CKonto* GetKontoAtRow(int row) const;
    // Accounts created on the page stay visible among the used ones.
    void KeepKonto(int number) { m_kept.insert(number); }
    bool OnDoubleClick();

    int GetSortColumn() const { return m_sortColumn; }
    bool IsDescending() const { return m_descending; }
    void SetSort(int column, bool descending)
    {
        m_sortColumn = column;
        m_descending = descending;
    }

    // A total order of two store positions under the current sort: the
    // column's key, then the main account number, the full number and the
    // position; a position without an account comes first.
    bool CompareKontoRows(int left, int right) const;

private:
    int CompareKeys(int left, int right) const;
    void AfterEdit(int number, int column);
    std::string ProposeNameIfAsked(int number) const;

    CKontoHanterare& m_store;
    IKontoGridOwner* m_owner;
    bool m_descending = false;
    int m_sortColumn = 0;
    bool m_showAll = false;
    bool m_indexed = false;
    std::vector<int> m_index;
    std::set<int> m_kept;
    bool m_entryRow = false;
};

// The amount text of lists and printouts: "#" invalid, nothing empty, else
// the amount with the locale's decimal sign and digit grouping.
class CNum;
std::string KontoAmountText(const CNum& amount);

// Deletes an account with everything that hangs on it: the blocks linked to
// it are told first, its field links are removed, and the report check and
// the result totals follow. False when there is no such account.
bool DeleteKontoAndUnlink(CKontoHanterare& store, int number);
