#pragma once

#include <wx/stattext.h>

// A static text in the look of a link the page handles itself: underlined,
// dark blue, with a hand cursor. The caller binds the click; unlike
// CStaticLink it opens nothing on its own.
wxStaticText* MakeLinkText(wxWindow* parent, const wxString& text, wxWindowID id = wxID_ANY);
