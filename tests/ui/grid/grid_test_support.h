/*
 * Gives the grid tests a window and a table that live in memory. CRecordingLink answers the data's
 * questions from public fields which a test sets beforehand, and notes requests such as repaints
 * and messages for checking afterwards. CTableData serves texts from vectors and lets a test
 * adjust its behaviour through further public fields, or through a subclass when a field is not
 * enough.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/grid/grid_data.h"

// A grid window stand-in that records what the data asks of it.
class CRecordingLink : public CPGridLink
{
public:
    int GetControlId() const override { return controlId; }
    // Writes both values even when it returns false, so a caller sees -1 while no cell is current.
    bool GetCurCell(int& r, int& c) const override
    {
        r = curRow;
        c = curCol;
        return curRow >= 0 && curCol >= 0;
    }
    // Accepts any cell without a range check, so the tests see exactly what the data asked for. No
    // row-moved notification goes back to the data.
    bool SetCurCell(int r, int c, unsigned flags) override
    {
        curRow = r;
        curCol = c;
        lastFlags = flags;
        return true;
    }
    bool HasFocusWithin() const override { return focused; }
    bool IsCurrentCellEditing() const override { return editing; }
    bool CommitCurrentCell() override
    {
        ++commits;
        return true;
    }
    int GetClientWidth() const override { return clientWidth; }
    int GetKitColumnWidth(int kitCol) const override
    {
        // Columns count from 1 here, so kitCol 1 reads kitWidths[0]. A column beyond the list has
        // width 0, but kitCol must be at least 1.
        return kitCol - 1 < static_cast<int>(kitWidths.size()) ? kitWidths[kitCol - 1] : 0;
    }
    void LayoutColumns() override { ++layouts; }
    void FitRowHeights() override {}
    void InvalidateGrid() override { ++repaints; }
    void InvalidateRow(int r) override { invalidatedRows.push_back(r); }
    void InvalidateCell(int, int) override {}
    bool HasOwner() const override { return true; }
    // Keeps the message and its first parameter, drops the second, and answers with whatever the
    // test put in ownerAnswer.
    long SendToOwner(int message, long wparam, long) override
    {
        sent.emplace_back(message, wparam);
        return ownerAnswer;
    }
    // Posted messages go into their own list, so a test can tell them from sent ones.
    void PostToOwner(int message, long wparam, long) override { posted.emplace_back(message, wparam); }
    void DataDestroyed() override { dataGone = true; }

    int controlId = 1164;
    int curRow = -1, curCol = -1;
    unsigned lastFlags = 0;
    bool focused = false;
    bool editing = false;
    int commits = 0;
    int clientWidth = 400;
    std::vector<int> kitWidths;
    int layouts = 0;
    int repaints = 0;
    std::vector<int> invalidatedRows;
    std::vector<std::pair<int, long>> sent;
    std::vector<std::pair<int, long>> posted;
    long ownerAnswer = 1;
    bool dataGone = false;
};

// Grid data over a table of texts; every cell editable unless listed.
class CTableData : public CPGridData
{
public:
    // Each row needs at least as many texts as there are titles, because the column count comes
    // from the titles and GetCellText indexes without a check.
    CTableData(std::vector<std::string> titles, std::vector<std::vector<std::string>> rows)
        : titles(std::move(titles)), rows(std::move(rows))
    {
    }
    int GetRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return static_cast<int>(titles.size()); }
    void GetCellText(std::string& out, int r, int c) override { out = rows[r][c]; }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = titles[c]; }
    // The per-column lists may be shorter than the table. A missing entry means editable here, and
    // kind 1 and 0 percent in the functions below.
    bool IsCellReadOnly(int, int c) override { return c < static_cast<int>(readOnlyCols.size()) && readOnlyCols[c]; }
    int GetCellValueKind(int, int c) override { return c < static_cast<int>(kinds.size()) ? kinds[c] : 1; }
    int GetColumnWidthMode() override { return widthMode; }
    int GetColumnPercent(int c) override { return c < static_cast<int>(percents.size()) ? percents[c] : 0; }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // A refusal leaves the row as it was, which lets a test tell a refused store from a
        // completed one.
        if (refuseStores)
            return false;
        rows[r][c] = text;
        return true;
    }

    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> readOnlyCols;
    std::vector<int> kinds;
    std::vector<int> percents;
    int widthMode = 0;
    bool refuseStores = false;
};
