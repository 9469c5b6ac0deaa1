#pragma once

#include <wx/grid.h>

class CPGrid;

// The text cell: characters filtered by the cell's value kind, the maximum
// length of the cell, and a paste that fits the clipboard text to the cell
// (tabs as blanks, line breaks dropped or made blanks) without touching the
// clipboard itself.
class CPGridEdit : public wxGridCellTextEditor
{
public:
    explicit CPGridEdit(CPGrid& grid) : m_grid(grid) {}
    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    wxGridCellEditor* Clone() const override { return new CPGridEdit(m_grid); }
    // The text last offered was refused: it counts as a change again, so
    // that closing the editor offers it once more instead of dropping it.
    void TakeBackOffer(const wxString& stored) { m_offered = stored; }
    // The paste text for a cell of the value kind.
    static wxString FitPasteText(const wxString& text, int valueKind, bool allowEnter);

private:
    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

    CPGrid& m_grid;
    int m_row = -1, m_col = -1;
    // The text the cell held when the edit began, or the one last offered
    // for storing: the editor closes without a store while it holds it.
    wxString m_offered;
};

// The choice cell: editable (609) or a fixed list (610); its choices are read
// from the data every time it opens on a cell.
class CPGridCombo : public wxGridCellChoiceEditor
{
public:
    CPGridCombo(CPGrid& grid, bool editable) : wxGridCellChoiceEditor(wxArrayString(), editable), m_grid(grid) {}
    // As wide as its cell, however long its choices.
    void SetSize(const wxRect& rect) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    // The key that opened an editable list's editor is its first character,
    // as in a text cell.
    void StartingKey(wxKeyEvent& event) override;
    wxGridCellEditor* Clone() const override { return new CPGridCombo(m_grid, m_allowOthers); }

private:
    CPGrid& m_grid;
};

// The date cell (634): the date is typed, or picked from the drop-down
// month calendar; a picked day is stored into the cell at once. The calendar
// opens on the cell's date, else on the default date of the data's calendar.
class CPGridDateEdit : public wxGridCellEditor
{
public:
    explicit CPGridDateEdit(CPGrid& grid) : m_grid(grid) {}
    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    void ApplyEdit(int, int, wxGrid*) override {}
    void Reset() override;
    wxString GetValue() const override;
    wxGridCellEditor* Clone() const override { return new CPGridDateEdit(m_grid); }

private:
    CPGrid& m_grid;
    wxString m_start;
};

// The check-box cell, drawn by the program: a white box with a dark green
// mark when the value is the data's checked text.
class CPGridCheckButton : public wxGridCellRenderer
{
public:
    explicit CPGridCheckButton(CPGrid& grid) : m_grid(grid) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CPGridCheckButton(m_grid); }
    // The box inside a cell (alignment as the cell's).
    static wxRect BoxRect(const wxRect& cell, int horzAlignment);

private:
    CPGrid& m_grid;
};

// A static text with a small button at its right end (or plain, for 749).
class CPGridBtnStatic : public wxGridCellStringRenderer
{
public:
    CPGridBtnStatic(bool plain) : m_plain(plain) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CPGridBtnStatic(m_plain); }
    static constexpr int kButtonWidth = 18;

private:
    bool m_plain;
};
