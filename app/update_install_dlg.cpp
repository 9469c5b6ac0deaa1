/*
 * Builds the dialog that offers a newer version and carries out the user's answer. MakeUpdateOffer
 * turns a check result into the offer, RunUpdateOffer shows it and returns the id of the button
 * that ended it, and TakeUpdateOffer is the step for a yes. The caller connects the last two,
 * since the dialog itself only reports the choice. A runner set beforehand takes the dialog's
 * place.
 */
#include "app/update_install_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/update_check.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 28860;
constexpr int kTextHeading = 28861;
constexpr int kTextOwnVersion = 28862;
constexpr int kTextNewVersion = 28863;
constexpr int kTextNewsHeading = 28864;
constexpr int kTextLink = 28865;
constexpr int kTextLater = 28866;
constexpr int kTextUpdateNow = 28867;
constexpr int kTextInstalledByAdministrator = 20596;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// Holds the replacement runner for the whole program; it stays empty, meaning the real dialog,
// until SetUpdateOfferRunner fills it.
UpdateOfferRunner& OfferRunner()
{
    static UpdateOfferRunner runner;
    return runner;
}
} // namespace

CLarnexUpdateInstallDlg::CLarnexUpdateInstallDlg(SUpdateOffer offer) : CBaseDialog(kTemplateId), m_offer(std::move(offer))
{
}

void CLarnexUpdateInstallDlg::CreateControls()
{
    // Stays out of the sizer: it carries the container's title id and takes no room in the layout
    // below.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, Text(kTextCaption));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, kIdHeading, wxString::FromUTF8(FormatResArgs(kTextHeading, m_offer.productName)));
    wxFont big = heading->GetFont();
    big.SetWeight(wxFONTWEIGHT_BOLD);
    big.SetPointSize(big.GetPointSize() + 2);
    heading->SetFont(big);
    // The best size may be cached from the smaller font, so it is dropped before the size is set
    // anew.
    heading->InvalidateBestSize();
    heading->SetInitialSize(); // the larger font needs more room
    sizer->Add(heading, 0, wxALL, 8);
    sizer->Add(new wxStaticText(this, kIdOwnVersion, wxString::FromUTF8(FormatResArgs(kTextOwnVersion, m_offer.ownVersion))),
               0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(this, kIdNewVersion, wxString::FromUTF8(FormatResArgs(kTextNewVersion, m_offer.latest))),
               0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    auto* newsHeading = new wxStaticText(this, wxID_ANY, Text(kTextNewsHeading));
    wxFont bold = newsHeading->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    newsHeading->SetFont(bold);
    sizer->Add(newsHeading, 0, wxLEFT | wxRIGHT, 8);
    // The news box alone has proportion 1, so extra height goes to it while the other rows keep
    // theirs.
    sizer->Add(new wxTextCtrl(this, kIdNews, wxString::FromUTF8(m_offer.news), wxDefaultPosition, wxSize(420, 140),
                              wxTE_MULTILINE | wxTE_READONLY),
               1, wxEXPAND | wxALL, 8);
    auto* link = new wxStaticText(this, kIdLink, Text(kTextLink));
    link->SetForegroundColour(wxColour(0, 0, 255));
    wxFont underlined = link->GetFont();
    underlined.SetUnderlined(true);
    link->SetFont(underlined);
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    // A static text sends no button event, so the click is taken from the mouse release.
    link->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { OnLinkClicked(); });
    sizer->Add(link, 0, wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* later = new wxButton(this, kIdLater, Text(kTextLater));
    // Enter postpones the update; installing takes a deliberate choice.
    later->SetDefault();
    buttons->Add(later, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdUpdateNow, Text(kTextUpdateNow)));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kIdLater); }, kIdLater);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kIdUpdateNow); }, kIdUpdateNow);
}

bool CLarnexUpdateInstallDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    // The link window is hidden rather than left out, so its id can still be looked up;
    // CreateControls must have run before these lookups.
    if (m_offer.link.empty())
        FindWindow(kIdLink)->Hide();
    FindWindow(kIdLater)->SetFocus();
    return done;
}

void CLarnexUpdateInstallDlg::OnLinkClicked()
{
    // Tested here too because the method is public and can be called while the link is hidden.
    if (!m_offer.link.empty())
        OpenUrlInBrowser(m_offer.link);
}

SUpdateOffer MakeUpdateOffer(const SUpdateCheck& check, const std::string& productName, const std::string& ownVersion)
{
    // The result field of the check is not looked at, so the caller makes an offer only when a
    // version is available.
    SUpdateOffer offer;
    offer.productName = productName;
    // "2.5.1 Beta" becomes "2.5.1"; without a space find gives npos and the whole text is kept.
    offer.ownVersion = ownVersion.substr(0, ownVersion.find(' '));
    offer.latest = check.latest;
    offer.news = check.news;
    offer.link = check.link;
    return offer;
}

void SetUpdateOfferRunner(UpdateOfferRunner runner)
{
    OfferRunner() = std::move(runner);
}

int RunUpdateOffer(const SUpdateOffer& offer)
{
    if (OfferRunner())
        return OfferRunner()(offer);
    // The dialog takes its own copy of the offer and has no parent window.
    return CBaseDialog::RunModal(nullptr, [&]() -> CBaseDialog* { return new CLarnexUpdateInstallDlg(offer); });
}

void TakeUpdateOffer(const SUpdateOffer& offer, const std::function<bool(const std::string&)>& openUrl)
{
    // Without a link there is no page to open, so the message is the whole answer and openUrl is
    // not called.
    if (offer.link.empty())
    {
        ShowInfoBox(LoadResString(kTextInstalledByAdministrator));
        return;
    }
    if (openUrl)
        openUrl(offer.link);
    else
        OpenUrlInBrowser(offer.link);
}
