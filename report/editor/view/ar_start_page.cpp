/*
 * Builds a start page with a title and four links, each followed by two lines of text, and carries
 * out the clicks on them. Every hyperlink event goes to ActivateLink, which either calls the page
 * switcher held in m_setup or hands its setting and browser callbacks to OpenAssociationSite. That
 * last method is static and works only on its arguments, so it can be called without a page
 * object.
 */
#include "report/editor/view/ar_start_page.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/ctrl/link_policy.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CArStartPage::CArStartPage(CSetup setup) : CBaseDialog2(kTemplateId), m_setup(std::move(setup)) {}

void CArStartPage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, Wx(LoadResString(26011)));
    wxFont big = title->GetFont();
    big.SetPointSize(20);
    big.SetWeight(wxFONTWEIGHT_BOLD);
    title->SetFont(big);
    sizer->Add(title, 0, wxALL, 10);
    auto addLink = [&](int id, int textId, std::initializer_list<int> lines) {
        auto* link = new wxHyperlinkCtrl(this, id, Wx(LoadResString(textId)), wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
        wxFont font = link->GetFont();
        font.SetPointSize(14);
        font.SetWeight(wxFONTWEIGHT_BOLD);
        link->SetFont(font);
        sizer->Add(link, 0, wxLEFT | wxRIGHT | wxTOP, 10);
        for (int line : lines)
            sizer->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(line))), 0, wxLEFT | wxRIGHT, 10);
    };
    addLink(kIdReport, 26011, {26023, 26024});
    addLink(kIdActions, 26025, {26026, 26027});
    addLink(kIdFar, 26028, {26029, 26030});
    addLink(kIdSrf, 26031, {26032, 26030});
    SetSizer(sizer);
    // One handler on the page serves all four links by id. It does not skip the event, which keeps
    // wxHyperlinkCtrl from trying to launch its own URL, empty here.
    Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent& event) { ActivateLink(event.GetId()); });
}

void CArStartPage::ActivateLink(int id)
{
    // This test comes before the switch, so without an open closing the two web links are refused
    // as well as the two page links.
    if (!m_setup.closingOpen)
    {
        PMessageBox(LoadResString(26022), "OK", MB_ICONINFORMATION);
        return;
    }
    switch (id)
    {
    case kIdReport:
        if (m_setup.showPage)
            m_setup.showPage(13002);
        return;
    case kIdActions:
        if (m_setup.showPage)
            m_setup.showPage(13003);
        return;
    case kIdFar:
    case kIdSrf:
        OpenAssociationSite(id, m_setup.setting, m_setup.openUrl);
        return;
    default:
        return;
    }
}

bool CArStartPage::OpenAssociationSite(int linkId, const std::function<std::string(const char* key)>& setting,
                                       const std::function<bool(const std::string& url)>& openUrl)
{
    // Any id other than kIdFar reads the second key; callers are expected to pass one of the two
    // link ids.
    const char* key = linkId == kIdFar ? kFarUrlKey : kSrfUrlKey;
    const std::string url = setting ? TrimWhite(setting(key)) : std::string();
    // A missing callback, a blank setting and text that is not classed as a web link all end here,
    // and the message names the key to correct.
    if (url.empty() || ClassifyLink(url) != LINK_WEB)
    {
        ShowInfoBox(FormatResArgs(26033, key));
        return false;
    }
    // The result is false without an openUrl callback, otherwise whatever the callback answers.
    return openUrl && openUrl(url);
}
