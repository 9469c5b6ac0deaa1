#pragma once

// Drives a grid window as the user does: a click on a cell, a typed text
// and Enter, which the grid's data refuses, and then one of the ways out of
// the window that holds the grid. Shared by the window tests of every
// dialog and page with a grid.

#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "tests/support/window_test.h"
#include "ui/grid/grid_window.h"

namespace gridtest
{
// The ways out of a window after a refused cell.
enum class EWayOut
{
    CancelButton, // "Avbryt"
    Escape,       // the Esc key, pressed until the window closes
    CloseBox,     // the title bar's close box
    SaveButton,   // "Spara" / "OK": refused while the text is pending
};

inline const char* WayOutName(EWayOut way)
{
    switch (way)
    {
    case EWayOut::CancelButton: return "Avbryt";
    case EWayOut::Escape: return "Esc";
    case EWayOut::CloseBox: return "close box";
    case EWayOut::SaveButton: return "Spara";
    }
    return "";
}

inline wxButton* FindButton(wxWindow* root, const wxString& label)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxButton* inner = FindButton(child, label))
            return inner;
    }
    return nullptr;
}

inline void ClickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    windowtest::ProcessEvents();
    sim.MouseClick();
    windowtest::ProcessEvents();
}

inline void ClickWindow(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
}

inline void ClickCell(CPGrid* grid, int row, int col)
{
    grid->MakeCellVisible(row, col);
    windowtest::ProcessEvents();
    const wxRect rect = grid->CellToRect(row, col);
    const wxPoint centre = grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    ClickAt(grid->GetGridWindow()->ClientToScreen(centre));
}

// Clicks the cell, types `text` and presses Enter. True when the grid refused
// the text and opened the cell's editor again with it, as it does for the user.
// `told` says whether the user was told (the window's message): the editor
// holds the text before Enter too, so only the word tells a refusal.
inline bool TypeRefusedText(CPGrid* grid, int row, int col, const std::string& text,
                            const std::function<bool()>& told = nullptr)
{
    ClickCell(grid, row, col);
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    return windowtest::WaitFor([&] {
        return (!told || told()) && grid->IsCellEditControlEnabled() && grid->GetActiveControlText() == text;
    });
}

// Esc in the cell's open editor, as the user gives a refused text up: true
// when the editor closed.
inline bool GiveUpCellEdit(CPGrid* grid)
{
    wxGridCellEditor* editor = grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    wxWindow* control = editor && editor->IsCreated() ? editor->GetWindow() : nullptr;
    if (editor)
        editor->DecRef();
    if (!control)
        return false;
    control->SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator().Char(WXK_ESCAPE);
    return windowtest::WaitFor([&] { return !grid->IsCellEditControlEnabled(); });
}

// Leaves the window by `way`: true when it closed (for SaveButton: when it
// stayed open, the refused text still in its cell).
inline bool LeaveBy(wxTopLevelWindow* window, CPGrid* grid, EWayOut way, const wxString& cancelLabel,
                    const wxString& saveLabel, const std::function<bool()>& closed)
{
    wxUIActionSimulator sim;
    switch (way)
    {
    case EWayOut::CancelButton:
        if (wxButton* button = FindButton(window, cancelLabel))
            ClickWindow(button);
        break;
    case EWayOut::Escape:
        // The first Esc cancels the cell's edit, the next one the window.
        for (int i = 0; i < 3 && !closed(); ++i)
        {
            sim.Char(WXK_ESCAPE);
            windowtest::ProcessEvents();
        }
        break;
    case EWayOut::CloseBox:
        window->Close();
        break;
    case EWayOut::SaveButton:
        if (wxButton* button = FindButton(window, saveLabel))
            ClickWindow(button);
        windowtest::ProcessEvents();
        return !closed() && grid->IsCellEditControlEnabled();
    }
    return windowtest::WaitFor(closed);
}
} // namespace gridtest
