#pragma once

// kb: the control balance sheet; these are its grids.

#include <string>
#include <vector>

#include "check/kontroll_balans_data.h"

class CKBBRHandler;
class CKontoHanterare;

// The balance-sheet grid of the control balance sheet: one grid row per
// shown template row, columns text, balance, adjustment, note and control.
class CKbBalanceGrid
{
public:
    static constexpr int kColumns = 5;
    enum EColumn
    {
        kColText,
        kColBalance,
        kColAdjustment,
        kColNote,
        kColControl,
    };

    CKbBalanceGrid(CKBBRHandler& handler, CKontrollBalansData& data, const CKontoHanterare* accounts)
        : m_handler(handler), m_data(data), m_accounts(accounts)
    {
    }

    // Chooses the rows to show: every used heading and sum row ("A&lla":
    // every one), those with a note reference too.
    void RebuildRows(bool showAll);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The row's index in the three columns of the handler.
    int GetListIndex(int row) const { return m_rows[static_cast<size_t>(row)]; }

    std::string GetCellText(int row, int column) const;
    bool IsCellReadOnly(int row, int column) const;
    bool IsCellBold(int row, int column) const;
    // Takes an adjustment or a note reference; false for any other cell. An
    // adjustment recomputes the sums; `equityIndex` gets the index of
    // "Summa eget kapital" (or -1).
    bool StoreCellText(int row, int column, const std::string& text, int* equityIndex = nullptr);

    static std::string ColumnTitle(int column);
    static int ColumnPercent(int column);

private:
    bool IsUsed(const class CBrRrTreeNodePtrList& list, int index, bool showAll, bool adjustmentSide) const;
    bool IsAdjustable(int row) const;

    CKBBRHandler& m_handler;
    CKontrollBalansData& m_data;
    const CKontoHanterare* m_accounts;
    std::vector<int> m_rows;
};

// The notes grid: two rows per note (the number with the heading, then the text).
class CKbNotesGrid
{
public:
    explicit CKbNotesGrid(CKontrollBalansData& data) : m_data(data) {}
    int GetRowCount() const { return static_cast<int>(m_data.m_notes.size()) * 2; }
    std::string GetCellText(int row, int column) const;
    bool IsCellReadOnly(int row, int column) const { return column == 0 || row >= GetRowCount(); }
    bool StoreCellText(int row, int column, const std::string& text);

private:
    CKontrollBalansData& m_data;
};

// A signer grid: name and role per signer and one empty row for a new one.
class CKbSignerGrid
{
public:
    explicit CKbSignerGrid(std::vector<CKontrollBalansStyrelseKontakt>& signers) : m_signers(signers) {}
    int GetRowCount() const { return static_cast<int>(m_signers.size()) + 1; }
    std::string GetCellText(int row, int column) const;
    // A row whose name and role both become empty is removed.
    bool StoreCellText(int row, int column, const std::string& text);

private:
    std::vector<CKontrollBalansStyrelseKontakt>& m_signers;
};

// A board member as the signer import sees it.
struct SBoardMemberForSigning
{
    std::string firstName, lastName;
    bool signsAnnualReport = false;
    int arRole = 0;           // 5 authorised auditor, 6 approved auditor, 7, 8 …
    std::string arRoleText;   // the role's Swedish text
    bool managingDirector = false;
};

// Fills both signer lists from the board: members who sign the annual
// report or are auditors; auditor roles (5-8) to the auditor list.
void ImportKontrollBalansSigners(CKontrollBalansData& data, const std::vector<SBoardMemberForSigning>& board);
