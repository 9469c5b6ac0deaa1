#pragma once

#include <functional>
#include <string>

#include <wx/font.h>
#include <wx/popupwin.h>

#include "ui/dialog/lib_rect.h"

// The small popup that shows the whole text of a cut-off cell or row right
// over it. It never takes the focus; a click on it goes to the window
// underneath, and moving out of the cell or leaving hides it.
class CPTitleTip : public wxPopupWindow
{
public:
    explicit CPTitleTip(wxWindow* owner);
    ~CPTitleTip() override;
    CPTitleTip(const CPTitleTip&) = delete;
    CPTitleTip& operator=(const CPTitleTip&) = delete;

    // cell: in the owner's client coordinates; offset as for PlaceTitleTip.
    bool ShowTip(const std::string& text, int offset, bool force, const SRect& cell, const wxFont& font);
    // Hides the tip, then forgets it.
    void HideTip();
    // No longer the current tip.
    virtual void Forget();
    // Called after the tip hid itself (the tree forgets its tip node then).
    void SetOnHidden(std::function<void()> onHidden) { m_onHidden = std::move(onHidden); }
    const std::string& GetText() const { return m_text; }
    // The font the text is shown in.
    const wxFont& GetTextFont() const { return m_font; }

    // The tip shown last in the process, if any.
    static CPTitleTip* GetCurrent();

protected:
    // The font the text is measured and drawn in; the owner's by default.
    virtual wxFont SelectFont(const wxFont& ownerFont) const { return ownerFont; }
    // A wheel turn on the tip hides it and goes on to the owner.
    virtual void OnMouseWheel(wxMouseEvent& event);
    void ForwardToOwner(wxMouseEvent& event);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxWindow* m_owner;
    std::string m_text;
    wxFont m_font;
    SRect m_cellArea;
    int m_textX = 1;
    std::function<void()> m_onHidden;
};
