#pragma once

#include <optional>

#include <wx/bitmap.h>
#include <wx/control.h>

#include "ui/frame/bitmap_button_desc.h"

// A parent that knows its default button answers its id here.
class IDefaultButtonOwner
{
public:
    virtual ~IDefaultButtonOwner() = default;
    virtual int GetDefaultButtonId() const = 0; // wxID_NONE: none known
};

// A push button that paints itself from the description in its label
// (see SBitmapButtonDesc): picture, optional label, flat or 3-D, and the
// default-button frame that follows the keyboard focus among the parent's
// controls. A click sends wxEVT_BUTTON with the button's id.
class CBitmapButton : public wxControl
{
public:
    CBitmapButton(wxWindow* parent, wxWindowID id, const std::string& description,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(75, 24));

    const std::optional<SBitmapButtonDesc>& GetDesc() const { return m_desc; }
    // Whether the button paints its default frame now.
    bool IsDrawnAsDefault() const;
    // False when the named picture does not exist (the button shows its frame only).
    bool HasPicture() const { return m_picture.IsOk(); }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void Click();

    std::optional<SBitmapButtonDesc> m_desc;
    wxBitmap m_picture;
    bool m_pressed = false;
};

// The 3-D frame of an owner-drawn button, filled with the face colour.
void DrawButtonFrame(wxDC& dc, const wxRect& rect, bool pressed, bool isDefault);
