#pragma once

#include <wx/spinctrl.h>

// The program's number box with arrows: a wxSpinCtrl that is never made or
// laid out narrower than its text and both of its buttons need. The toolkit
// lays a spin box out as [text][-][+]; given less width than that, the "+"
// falls off its right edge and the mouse can only lower the value. A width
// asked for is kept where it is wider.
class CSpinCtrl : public wxSpinCtrl
{
public:
    CSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
              long style, int min, int max, int initial);

    // The size the text and both buttons need.
    wxSize GetNeededSize() const;

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
};
