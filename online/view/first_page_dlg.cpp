/*
 * Builds a group's start page as a heading followed by underlined texts that act as links, each
 * optionally trailed by an explanatory paragraph. A click goes to FollowLink, which turns the
 * control id into a page id, requires an open closing and asks the main frame to show the page.
 * CreateControls ends with the virtual CreateStatusControls and then Refresh, so a derived page's
 * status controls exist before its texts are computed.
 */
#include "online/view/first_page_dlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "closing/bokf_data.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNoClosing = 23074;
constexpr int kPageClosingCheck = 14002;
} // namespace

SFirstPageSources& GetFirstPageSources()
{
    // One shared instance, made on the first call with both hooks unset; whoever fills them must
    // write through the returned reference.
    static SFirstPageSources sources;
    return sources;
}

CFirstPageDlg::CFirstPageDlg(int templateId, CBokfData* closing, std::string heading, std::vector<SLink> links,
                             std::vector<int> paragraphs)
    : CBaseDialog2(templateId), m_closing(closing), m_heading(std::move(heading)), m_links(std::move(links)),
      m_paragraphs(std::move(paragraphs))
{
    // The view sends its refresh command each time it comes forward.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Refresh(); }, WxCommandId(kCmdRefresh));
}

void CFirstPageDlg::CreateControls()
{
    SetTitle("Förstasida");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_heading));
    heading->SetFont(BoldFont(heading, 20));
    sizer->Add(heading, 0, wxALL, 12);
    for (size_t i = 0; i < m_links.size(); ++i)
    {
        const SLink& link = m_links[i];
        auto* text = new wxStaticText(this, link.control, wxString::FromUTF8(link.text));
        wxFont font = BoldFont(text, 14);
        font.SetUnderlined(true);
        text->SetFont(font);
        text->SetForegroundColour(wxColour(0, 0, 160));
        text->SetCursor(wxCursor(wxCURSOR_HAND));
        // The handler gets its own copy of the id, so it holds no reference into m_links.
        const int control = link.control;
        text->Bind(wxEVT_LEFT_UP, [this, control](wxMouseEvent&) { FollowLink(control); });
        sizer->Add(text, 0, wxLEFT | wxRIGHT | wxTOP, 12);
        // Paragraphs pair with links by index: with three links and two paragraphs the third link
        // stands alone, and paragraphs beyond the last link are not shown.
        if (i < m_paragraphs.size())
        {
            auto* paragraph = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(LoadResString(m_paragraphs[i])));
            paragraph->Wrap(640);
            sizer->Add(paragraph, 0, wxLEFT | wxRIGHT | wxTOP, 12);
        }
        m_linkWindows.emplace_back(link.control, text);
    }
    CreateStatusControls(this, sizer);
    SetSizer(sizer);
    Refresh();
}

wxWindow* CFirstPageDlg::GetLink(int control) const
{
    for (const auto& [id, window] : m_linkWindows)
        if (id == control)
            return window;
    return nullptr;
}

void CFirstPageDlg::FollowLink(int control)
{
    int pageId = 0;
    for (const SLink& link : m_links)
        if (link.control == control)
            pageId = link.pageId;
    // These two ids lead to the closing check even when no entry of m_links carries them.
    if (control == 2740 || control == 2741)
        pageId = kPageClosingCheck;
    // An unknown id is dropped before the closing is looked at, so it brings up no message.
    if (pageId == 0)
        return;
    if (!m_closing || !m_closing->IsOpen())
    {
        PMessageBoxInfo(LoadResString(kTextNoClosing), std::string("OK"));
        return;
    }
    if (CAppMainFrame* frame = GetAppMainFrame())
        frame->ShowPage(pageId);
}

wxFont CFirstPageDlg::BoldFont(wxWindow* window, int points)
{
    wxFont font = window->GetFont();
    font.SetPointSize(points);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}
