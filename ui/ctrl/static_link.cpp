/*
 * Opens a link through one of two replaceable functions, chosen by what ClassifyLink returns. Both
 * functions are shared by all links, so setting one also affects existing controls.
 */
#include "ui/ctrl/static_link.h"

#include <wx/utils.h>

#include "ui/ctrl/link_policy.h"

namespace
{
std::function<bool(const std::string&)>& HelpHandler()
{
    static std::function<bool(const std::string&)> handler;
    return handler;
}

std::function<bool(const std::string&)>& Opener()
{
    // Created on first use; an empty function set later makes web and mail links beep.
    static std::function<bool(const std::string&)> opener = [](const std::string& link) {
        return wxLaunchDefaultBrowser(wxString::FromUTF8(link));
    };
    return opener;
}
} // namespace

CStaticLink::CStaticLink(wxWindow* parent, wxWindowID id, const wxString& label, const std::string& link,
                         const wxPoint& pos, const wxSize& size)
    : wxStaticText(parent, id, label, pos, size), m_link(link)
{
    SetForegroundColour(wxColour(0, 0, 255));
    wxFont font = GetFont();
    font.SetUnderlined(true);
    SetFont(font);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_LEFT_DOWN, &CStaticLink::OnClick, this);
}

void CStaticLink::SetHelpHandler(std::function<bool(const std::string&)> handler)
{
    HelpHandler() = std::move(handler);
}

void CStaticLink::SetOpener(std::function<bool(const std::string&)> opener)
{
    Opener() = std::move(opener);
}

bool CStaticLink::OpenLink()
{
    // The label is stored as the link on the first attempt, so later label changes no longer alter
    // the target.
    if (m_link.empty())
        m_link = GetLabel().utf8_string();
    if (m_link.empty())
        return false;
    bool opened = false;
    switch (ClassifyLink(m_link))
    {
    case LINK_WEB:
    case LINK_MAIL:
        opened = Opener() && Opener()(m_link);
        break;
    case LINK_HELP:
        opened = HelpHandler() && HelpHandler()(HelpLinkTopic(m_link));
        break;
    // opened stays false, which leads to the beep below.
    case LINK_REFUSED:
        break;
    }
    if (!opened)
    {
        wxBell();
        return false;
    }
    // Nothing resets this: a later failed attempt leaves the link marked as visited and purple.
    m_visited = true;
    SetForegroundColour(wxColour(128, 0, 128));
    Refresh();
    return true;
}

void CStaticLink::OnClick(wxMouseEvent&)
{
    OpenLink();
}
