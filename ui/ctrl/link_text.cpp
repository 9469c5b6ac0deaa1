/*
 * Dresses an ordinary static text as a link; the parent window owns and deletes it.
 */
#include "ui/ctrl/link_text.h"

wxStaticText* MakeLinkText(wxWindow* parent, const wxString& text, wxWindowID id)
{
    auto* link = new wxStaticText(parent, id, text);
    wxFont font = link->GetFont();
    font.SetUnderlined(true);
    link->SetFont(font);
    link->SetForegroundColour(wxColour(0, 0, 192));
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    return link;
}
