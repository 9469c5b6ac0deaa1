#pragma once

#include <functional>
#include <string>

#include <wx/stattext.h>

// A static text that is a link: blue and underlined, a hand cursor, and a
// click opens it (web and mail addresses in the desktop's programs, help
// topics through the program's help); after a successful open it turns
// purple. Other links are refused with a beep.
class CStaticLink : public wxStaticText
{
public:
    // An empty link: the label is the link.
    CStaticLink(wxWindow* parent, wxWindowID id, const wxString& label, const std::string& link = {},
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // How help topics are shown; without a handler help links beep.
    static void SetHelpHandler(std::function<bool(const std::string& topic)> handler);
    // How web and mail links are opened; the desktop's browser by default.
    static void SetOpener(std::function<bool(const std::string& link)> opener);

    // True when the link was opened.
    bool OpenLink();
    const std::string& GetLink() const { return m_link; }
    bool IsVisited() const { return m_visited; }

private:
    void OnClick(wxMouseEvent& event);

    std::string m_link;
    bool m_visited = false;
};
