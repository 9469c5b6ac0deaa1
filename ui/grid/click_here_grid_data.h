#pragma once

#include "ui/grid/grid_data.h"

// What grid data must offer to be wrapped by CPClickHereGridData: starting,
// cancelling and committing a new entry shown in its first row.
class CPEntryGridData : public CPGridData
{
public:
    virtual bool BeginEntry() = 0;
    virtual void CancelEntry() = 0;
    // Row offset of the committed entry.
    virtual int CommitEntry() = 0;
    virtual void GetActionText(std::string& out) = 0;
    virtual void EndEntry() {}
    virtual void RefreshEntries() {}
    virtual int ForwardEntryQuery() { return 0; }
    virtual int GetFirstEntryColumn() { return 0; }
};

// Puts an action row and a thin separator row above the wrapped data's rows.
// A click on the action row starts a new entry in the wrapped data, shown in
// the first row until it is committed or cancelled.
class CPClickHereGridData : public CPGridData
{
public:
    CPClickHereGridData() = default;
    explicit CPClickHereGridData(CPEntryGridData* wrapped) { SetWrapped(wrapped); }
    ~CPClickHereGridData() override;

    void SetWrapped(CPEntryGridData* wrapped);
    CPEntryGridData* GetWrapped() const { return m_wrapped; }

    int GetRowCount() override;
    int GetColCount() override;
    void GetCellText(std::string& out, int r, int c) override;
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int r, int c) override;
    int GetCellValueKind(int r, int c) override;
    bool HasRowTitles() override;
    void GetRowTitle(std::string& out, int r) override;
    int GetColumnPercent(int c) override;
    int GetColumnWidthMode() override;
    int GetFillColumn() override;
    void OnColumnResized(int c, int width) override;
    GridColor GetGridLineColor() override;
    GridColor GetTitleBackColor() override;
    int SkipReadOnlyCells() override;
    int GetDefaultRowHeightPercent() override;
    void AddCellMenuItems(CGridMenu& menu, int r, int c) override;
    int WantsTitleTip(int r, int c) override;
    void GetTitleTipText(std::string& out, int r, int c, bool& suppress, bool& force) override;
    void GetChoiceList(std::string& out, int r, int c) override;
    int GetFrozenRowCount() override { return 2; }
    GridColor GetEditableCellBackColor(int r, int c) override;
    GridColor GetReadOnlyCellBackColor(int r, int c) override;
    int GetRowHeight(int r) override;
    int GetRowFitFirstCol() override;
    int GetCellControl(int r, int c) override;
    void SetMarkList(CGridMarkList* list) override;
    int AnswerRangeQuery(int flag, int newR, int newC, int oldR, int oldC) override;
    bool ClearPending() override;
    CGridRange GetCoveredCells(int kitRow, int kitCol) override;
    void StyleHook(CGridCellStyle& style, int r, int c) override;
    bool OnCellClicked(int r, int c, int x, int y) override;
    bool OnCellLeft(int r, int c, int newR, int newC) override;
    bool OnCellModified(int r, int c) override;
    bool OnCellDoubleClicked(int r, int c) override;
    bool SortsOnTitleClick() override { return !m_expanded; }
    virtual void GetActionText(std::string& out);

    // false when the owner refused the expansion.
    bool SetExpanded(bool on);
    bool IsExpanded() const { return m_expanded; }
    int GetSpecialRowCount() const { return m_expanded ? 1 : 2; }
    // The wrapped row behind wrapper row r; -1 for the action and separator rows.
    int MapRowToWrapped(int r) const;
    bool IsPending() const { return m_pending; }

private:
    void Collapse();

    bool m_expanded = false;
    CPEntryGridData* m_wrapped = nullptr;
};
