#pragma once

#include <string>

#include "ui/dialog/lib_rect.h"
#include "ui/dialog/lib_settings.h"

class wxBitmap;
class wxDC;
class wxWindow;

// Keeps a window's picture still while long or flickering work rebuilds it;
// the window repaints once when the object goes. The setting
// "DisableNoRedraw" (not 0) switches it off for the whole run.
class CNoRedraw
{
public:
    explicit CNoRedraw(wxWindow* target = nullptr);
    ~CNoRedraw();
    CNoRedraw(const CNoRedraw&) = delete;
    CNoRedraw& operator=(const CNoRedraw&) = delete;

    // The same for an object constructed without target.
    void Cover(wxWindow* target);
    // No immediate repaint of the target at the end.
    void ClearTarget() { m_target = nullptr; }
    bool IsCovering() const { return m_frozen != nullptr; }

    // Forgets the cached setting (tests).
    static void ResetSettingCache();

private:
    wxWindow* m_frozen = nullptr; // not owned
    wxWindow* m_target = nullptr; // not owned
};

// Draws the bitmap with one colour left transparent; colour 0 draws it opaque.
void DrawTransparentBitmap(wxDC& dc, int x, int y, const wxBitmap& bitmap, ColorRef transparent);
// A bitmap the program carries (resources/embedded/BITMAP/<name>.png); an
// invalid bitmap when there is none.
wxBitmap LoadResourceBitmap(const std::string& name);
// Fills the rectangle with the button face and draws the bitmap aligned in it
// (bits 0-1: left, centre, right, 0; bits 2-3: top, centre, bottom, 0);
// returns the bitmap's width, 0 when it cannot be loaded.
int DrawResourceBitmapAligned(wxDC& dc, const SRect& rect, const std::string& name, int alignment,
                              ColorRef transparent);

// The status bar of the main window: text (and width) of a pane; an empty
// text keeps the width. Nothing happens without a main window with a status bar.
void SetStatusPaneText(const std::string& text, int pane);
void HideStatusPane(int pane);
