/*
 * Runs the page where a closing is checked against the registration office, signed and submitted.
 * Clicks go to Press, which makes sure that the service has an address and passes on to
 * RunChecked, to SendForSigning or straight to the submission service. Those two gather facts from
 * the closing, have them judged, and call the service only when the result allows it. The closing
 * is the shared state: edits are written to it at once, and RefreshPage reads it back into the
 * controls, with m_showing keeping that reading from being taken as an edit.
 */
#include "online/view/digital_inl_dlg.h"

#include "ui/ctrl/toolkit_id.h"

#include "online/statement_filing_check.h"

#include <optional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "ui/frame/app_base_settings.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "check/reduced_rules.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "ui/grid/grid_window.h"
#include "ui/text/text_ctrl.h"
#include "online/finish_texts.h"
#include "online/meeting_minutes.h"
#include "online/signing_service.h"
#include "online/service_login.h"
#include "online/view/digital_submission_install.h"
#include "online/view/finish_work.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNotice = 28532;
constexpr int kTextNoReportToPreview = 28541;
constexpr int kTextNoMinutesToPreview = 28542;
constexpr int kTextNoReportToSign = 28543;
constexpr int kTextNoMinutesToSign = 28544;
constexpr int kTextSignIntro = 28545;
constexpr int kTextRegisterLead = 28563;
constexpr int kTextPriceLead = 28564;
constexpr int kTextNoClosing = 23074;
// The maker's page about the signing service and its prices; a setting.
constexpr const char* kPricePageKey = "ESignPricePage";
constexpr const char* kPricePageDefault = "https://www.larnex.se/e-signering/";
// Goes together with kValidityTexts by index: entry 1 is 14 days in both. ValidityDays and
// ValiditySelection translate between the index and the days and have the count 3 written out, so
// another period needs a change in all four places.
constexpr int kDays[3] = {7, 14, 30};
constexpr int kCmdProgramSettings = 33057;
constexpr int kPageReportBasicData = 11003;
const char* const kValidityTexts[3] = {"7 dagar (Påminnelse dag 3, 5, 7)", "14 dagar (Påminnelse dag 3, 7, 14)",
                                       "30 dagar (Påminnelse dag 7, 14, 21, 28, 30)"};

// The page a question on this page leads to, shown once the click that
// asked it is done: the new page replaces this one and its buttons.
void ShowPageAfterTheClick(int pageId)
{
    // The frame and the page id are captured by value, since this function has returned when the
    // queued call runs. Without a main frame nothing happens.
    if (CAppMainFrame* frame = GetAppMainFrame())
        frame->CallAfter([frame, pageId] { frame->ShowPage(pageId); });
}

wxFont Bold(wxWindow* window)
{
    wxFont font = window->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

// The online service a button of the page calls; the previews the program
// makes itself call none.
bool ServiceOfButton(int ctrlId, EOnlineService& service)
{
    // The three preview buttons fall to the default, which leaves `service` untouched; its value
    // may be used only after true.
    switch (ctrlId)
    {
    case CDigitalInlDlg::kValidate:
    case CDigitalInlDlg::kSubmit:
    case CDigitalInlDlg::kSubmitStatus:
        service = EOnlineService::Submission;
        return true;
    case CDigitalInlDlg::kSignReport:
    case CDigitalInlDlg::kSignMinutes:
    case CDigitalInlDlg::kSigningStatus:
        service = EOnlineService::Signing;
        return true;
    default:
        return false;
    }
}

// A service without an address is said before anything else is asked of
// the user: nothing could be sent however the closing stood.
bool TellIfServiceNotSet(EOnlineService service)
{
    const SServiceLogin login = GetSubmissionLogin().Prepare(service, true);
    if (!login.baseUrl.empty())
        return false;
    // The login's own message goes first, and the general text fills in when there is none. True
    // means that the user has been told and the caller must stop.
    ShowInfoBox(login.message.empty() ? ServicesNotSetUpText() : login.message);
    return true;
}

wxStaticText* Paragraph(wxWindow* parent, int textId)
{
    auto* text = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(LoadResString(textId)));
    // Wrap puts line breaks into the label for a width of 560 pixels once; the text does not
    // follow a later change of the width.
    text->Wrap(560);
    return text;
}

// An unframed info text that names its section of the info-text resource;
// the page fills it when it opens.
CPText* InfoParagraph(wxWindow* parent, int id, const std::string& key)
{
    // The key goes into the marker text: "DigitalInlKontroll" gives "#NCINFO[DigitalInlKontroll]".
    auto* text = new CPText;
    text->CreateFromTemplate(parent, id, "#NCINFO[" + key + "]", wxSize(560, 20));
    return text;
}
} // namespace

CDigitalInlDlg::CDigitalInlDlg(CBokfData& closing) : CBaseDialog2(kTemplateId), m_closing(closing) {}

bool CDigitalInlDlg::IsStatusTimerRunning() const
{
    // The timer is made at the end of CreateControls; before that the answer is false.
    return m_statusTimer && m_statusTimer->IsRunning();
}

// Brings a waiting status refresh forward. The timer is stopped first, so that the same refresh
// does not come a second time; false means that none was waiting.
bool CDigitalInlDlg::RunPendingStatusRefresh()
{
    if (!IsStatusTimerRunning())
        return false;
    m_statusTimer->Stop();
    OnStatusTimer();
    return true;
}

void CDigitalInlDlg::OnStatusTimer()
{
    // The update comes first, so that the page is filled with the state it left behind.
    GetDigitalSubmission().UpdateSigningStatus();
    RefreshPage();
}

CDigitalInlDlg::~CDigitalInlDlg()
{
    // Stopped before anything else is taken down, so that no tick starts a refresh on a page that
    // is going away.
    if (m_statusTimer)
        m_statusTimer->Stop();
    // The grids outlive the page's members: they let go of their data first.
    for (CPGrid* grid : m_signerGrids)
        if (grid)
            grid->AttachData(nullptr);
}

void CDigitalInlDlg::RefreshPage()
{
    if (m_submissionState)
    {
        // Entry 2 is the id of the submission. While it is empty the page says that nothing has
        // been sent in, and the status text is left out.
        const std::string& id = m_closing.m_digitalIds[2];
        m_submissionState->SetLabel(wxString::FromUTF8(
            id.empty() ? std::string("Årsredovisningen har inte skickats in.")
                       : "Inlämningens id: " + id + "    Status för filen: " + m_closing.m_digitalText.Text()));
        // The state was laid out for the text it had; a longer one gets its
        // room (the area scrolls when it needs more than it has).
        if (m_area != nullptr)
        {
            m_area->Layout();
            m_area->FitInside();
        }
    }
    FillSigners();
    FillAdoptionSigner();
    ShowSigningSettings();
    UpdateEnabling();
}

void CDigitalInlDlg::FillAdoptionSigner()
{
    // Without such a person all three texts are empty, and writing them clears what a former
    // signer left in the fields.
    const CStyrelseKontakt* signer = GetCompanyParts().board.FindSignsCertificate();
    const std::string values[3] = {signer ? signer->GetFullName() : std::string(),
                                   signer ? signer->GetPersonalIdNumberText() : std::string(),
                                   signer ? signer->GetEmail() : std::string()};
    for (int i = 0; i < 3; ++i)
        if (m_adoption[i])
            m_adoption[i]->ChangeValue(wxString::FromUTF8(values[i]));
}

std::string CDigitalInlDlg::GetFieldText(int ctrlId) const
{
    // An unknown id gives no window, and a window that is not a text box fails the cast; both come
    // out as an empty text.
    const auto* field = dynamic_cast<const wxTextCtrl*>(FindWindow(ctrlId));
    return field ? field->GetValue().utf8_string() : std::string();
}

void CDigitalInlDlg::FillSigners()
{
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    const bool auditorIsFirm = !m_closing.m_auditFirm.Text().empty();
    // Index 0 is the annual report and 1 the meeting minutes. The same index picks the sent
    // record, the signer model, the grid and the signing settings, so the arrays must keep the
    // same order.
    const bool reportSent = m_closing.m_signingSubmissions[0].HasBeenSent();
    m_signers[0].Model().SetLists(BoardSigners(board, reportSent), AuditorSigners(board, auditorIsFirm, reportSent));
    m_signers[1].Model().SetLists(MeetingSigners(board, m_closing.m_signingSubmissions[1].HasBeenSent()));
    // Bound anew: the column count and widths change with the persons.
    for (int doc = 0; doc < 2; ++doc)
        if (m_signerGrids[doc])
        {
            m_signerGrids[doc]->AttachData(nullptr);
            m_signerGrids[doc]->AttachData(&m_signers[doc]);
        }
}

int CDigitalInlDlg::ValidityDays(int selection)
{
    // Selection 0 gives 7 days, 1 gives 14 and 2 gives 30. Anything else, such as the -1 of an
    // empty choice, gives 14.
    return selection >= 0 && selection < 3 ? kDays[selection] : 14;
}

// The reverse of ValidityDays: 30 days give selection 2. A stored number that is not offered, say
// 10, gives -1, which leaves the choice box without a selection.
int CDigitalInlDlg::ValiditySelection(int days)
{
    for (int i = 0; i < 3; ++i)
        if (kDays[i] == days)
            return i;
    return -1;
}

void CDigitalInlDlg::CreateControls()
{
    SetTitle("Digital signering och inlämning");
    // The page scrolls where the view is lower than its groups.
    auto* area = new wxScrolledWindow(this, wxID_ANY);
    // A scrolled window shows no scrollbars until it has a scroll rate; here one step is 12 pixels
    // either way.
    area->SetScrollRate(12, 12);
    m_area = area;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The header band above the page carries its heading.
    sizer->AddSpacer(8);
    if (!GetDigitalSubmission().IsAvailable())
    {
        // Made only while the submission is not available. Otherwise m_notice stays null and
        // GetNotice gives an empty text.
        m_notice = new wxStaticText(area, kNoticeId, wxString::FromUTF8(LoadResString(kTextNotice)));
        m_notice->Wrap(640);
        sizer->Add(m_notice, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    }
    // Each button made here sends its own id to Press, so a new button also needs a case there,
    // and one in ServiceOfButton if it calls an online service.
    const auto button = [this](wxWindow* parent, int id, const char* text) {
        auto* b = new wxButton(parent, id, wxString::FromUTF8(text));
        b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Press(id); });
        return b;
    };

    auto* submitter = new wxStaticBoxSizer(wxVERTICAL, area, wxString::FromUTF8("Inlämnare"));
    submitter->Add(new wxStaticText(submitter->GetStaticBox(), wxID_ANY, wxString::FromUTF8("Ange ditt personnummer:")),
                   0, wxALL, 6);
    // The number typed is the closing's submitter for the rest of the run:
    // the editor's copy of the submission names it too.
    m_personalNumber = new wxTextCtrl(submitter->GetStaticBox(), kPersonalNumber,
                                      wxString::FromUTF8(m_closing.m_digitalWorkText.Text()), wxDefaultPosition,
                                      wxSize(160, -1));
    // The closing follows each keystroke, but unlike the signing settings this does not mark it as
    // modified. Skip lets other handlers of the text event have it too.
    m_personalNumber->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        m_closing.m_digitalWorkText = m_personalNumber->GetValue().utf8_string();
        event.Skip();
    });
    submitter->Add(m_personalNumber, 0, wxALL, 6);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(submitter, 0, wxEXPAND | wxRIGHT, 12);

    auto* check = new wxStaticBoxSizer(wxVERTICAL, area, wxString::FromUTF8("1. Kontrollera uppgifter"));
    check->Add(InfoParagraph(check->GetStaticBox(), kCheckInfo, "DigitalInlKontroll"), 0, wxALL, 6);
    check->Add(button(check->GetStaticBox(), kValidate, "&Kontroll mot Bolagsverket ..."), 0, wxALL, 6);
    top->Add(check, 1, wxEXPAND);
    sizer->Add(top, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);

    auto* sign = new wxStaticBoxSizer(wxVERTICAL, area, wxString::FromUTF8("2. Signera årsredovisning/årsstämmoprotokoll"));
    wxWindow* signBox = sign->GetStaticBox();
    sign->Add(Paragraph(signBox, kTextSignIntro), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    // The explanation ends with its two links.
    auto* links = new wxBoxSizer(wxHORIZONTAL);
    // The control gets no address of its own: the number decides in OnLinkClicked what is opened.
    // Since the handler does not skip the event, the toolkit does not try to open the empty
    // address.
    const auto link = [this, signBox, links](int id, int number, const char* label) {
        auto* control = new wxHyperlinkCtrl(signBox, id, wxString::FromUTF8(label), wxEmptyString);
        control->Bind(wxEVT_HYPERLINK, [this, number](wxHyperlinkEvent&) { OnLinkClicked(number); });
        links->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto lead = [signBox, links](const std::string& text) {
        links->Add(new wxStaticText(signBox, wxID_ANY, wxString::FromUTF8(text)), 0, wxALIGN_CENTER_VERTICAL);
    };
    lead(LoadResString(kTextRegisterLead) + " ");
    link(kRegisterLink, 1, "skapa ett konto");
    lead(". " + LoadResString(kTextPriceLead) + " ");
    link(kPriceLink, 2, "här");
    lead(".");
    sign->Add(links, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    const char* documents[2] = {"Årsredovisning", "Årsstämmoprotokoll"};
    // The two documents side by side.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int doc = 0; doc < 2; ++doc)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* title = new wxStaticText(signBox, wxID_ANY, wxString::FromUTF8(documents[doc]));
        title->SetFont(Bold(title));
        column->Add(title, 0, wxLEFT | wxTOP, 6);
        m_signerGrids[doc] = new CPGrid(signBox, kSignerGrid[doc], wxDefaultPosition, wxSize(360, 80));
        column->Add(m_signerGrids[doc], 0, wxEXPAND | wxALL, 6);
        auto* settings = new wxFlexGridSizer(2, 4, 8);
        settings->AddGrowableCol(1);
        settings->Add(new wxStaticText(signBox, wxID_ANY, wxString::FromUTF8("Signeras inom:")), 0,
                      wxALIGN_CENTER_VERTICAL);
        m_validity[doc] = new wxChoice(signBox, kValidity[doc]);
        for (const char* text : kValidityTexts)
            m_validity[doc]->Append(wxString::FromUTF8(text));
        settings->Add(m_validity[doc], 0);
        // The check boxes carry their own labels, so an empty cell fills the first of the two
        // columns. Without it the box would land under the captions and everything after it would
        // shift by one cell.
        settings->AddSpacer(0);
        m_readFirst[doc] = new wxCheckBox(signBox, kReadFirst[doc],
                                          wxString::FromUTF8("Mottagaren måste läsa dokumentet före signering"));
        settings->Add(m_readFirst[doc], 0);
        settings->AddSpacer(0);
        m_sendAfter[doc] = new wxCheckBox(signBox, kSendAfter[doc],
                                          wxString::FromUTF8("Dokumentet skickas till undertecknare efter signering"));
        settings->Add(m_sendAfter[doc], 0);
        settings->Add(new wxStaticText(signBox, wxID_ANY, wxString::FromUTF8("Personligt\nmeddelande:")), 0);
        m_message[doc] = new wxTextCtrl(signBox, kMessage[doc], "", wxDefaultPosition, wxSize(-1, 40),
                                        wxTE_MULTILINE);
        settings->Add(m_message[doc], 1, wxEXPAND);
        // The settings fold away under their caption.
        column->Add(new wxStaticText(signBox, kSettingsArea[doc], wxString::FromUTF8(kSettingsAreaTexts[doc])), 0,
                    wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        column->Add(settings, 0, wxEXPAND | wxALL, 6);
        // The handlers capture doc by value: a reference would point at a loop variable that is
        // gone when the user makes a change. They are bound to the four controls that
        // StoreSigningSettings reads together, so a change in one of them stores them all.
        m_validity[doc]->Bind(wxEVT_CHOICE, [this, doc](wxCommandEvent&) { StoreSigningSettings(doc); });
        m_readFirst[doc]->Bind(wxEVT_CHECKBOX, [this, doc](wxCommandEvent&) { StoreSigningSettings(doc); });
        m_sendAfter[doc]->Bind(wxEVT_CHECKBOX, [this, doc](wxCommandEvent&) { StoreSigningSettings(doc); });
        m_message[doc]->Bind(wxEVT_TEXT, [this, doc](wxCommandEvent&) { StoreSigningSettings(doc); });
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(button(signBox, doc == 0 ? kPreviewReport : kPreviewMinutes, "Förhandsgranska"), 0, wxRIGHT, 6);
        buttons->Add(button(signBox, doc == 0 ? kSignReport : kSignMinutes,
                            doc == 0 ? "Signera årsredovisningen" : "Signera årsstämmoprotokoll"),
                     0, wxRIGHT, 6);
        // The status update takes no document and serves both, so only the first column has the
        // button.
        if (doc == 0)
            buttons->Add(button(signBox, kSigningStatus, "Uppdatera status"), 0);
        column->Add(buttons, 0, wxALL, 6);
        columns->Add(column, 1, wxEXPAND);
    }
    sign->Add(columns, 0, wxEXPAND);
    sizer->Add(sign, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);

    auto* submit = new wxStaticBoxSizer(wxVERTICAL, area, wxString::FromUTF8("3. Lämna in årsredovisningen"));
    submit->Add(InfoParagraph(submit->GetStaticBox(), kSubmitInfo, "DigitalInlInlamning"), 0, wxALL, 6);
    auto* adoptionTitle = new wxStaticText(submit->GetStaticBox(), wxID_ANY,
                                           wxString::FromUTF8("Undertecknare av fastställelseintyg:"));
    submit->Add(adoptionTitle, 0, wxLEFT | wxRIGHT, 6);
    auto* adoption = new wxFlexGridSizer(6, 4, 8);
    const char* adoptionLabels[3] = {"Namn:", "Personnummer:", "E-postadress:"};
    const int adoptionIds[3] = {kAdoptionName, kAdoptionNumber, kAdoptionEmail};
    for (int i = 0; i < 3; ++i)
    {
        adoption->Add(new wxStaticText(submit->GetStaticBox(), wxID_ANY, wxString::FromUTF8(adoptionLabels[i])), 0,
                      wxALIGN_CENTER_VERTICAL);
        // Filled from the board list, not edited here.
        m_adoption[i] = new wxTextCtrl(submit->GetStaticBox(), adoptionIds[i], "", wxDefaultPosition,
                                       wxSize(i == 1 ? 130 : 180, -1), wxTE_READONLY);
        adoption->Add(m_adoption[i], 0);
    }
    submit->Add(adoption, 0, wxALL, 6);
    auto* submitButtons = new wxBoxSizer(wxHORIZONTAL);
    submitButtons->Add(button(submit->GetStaticBox(), kPreviewFile, "&Granska digital fil ..."), 0, wxRIGHT, 6);
    submitButtons->Add(button(submit->GetStaticBox(), kSubmit, "&Lämna in"), 0, wxRIGHT, 6);
    submitButtons->Add(button(submit->GetStaticBox(), kSubmitStatus, "Uppdatera status"), 0);
    submit->Add(submitButtons, 0, wxALL, 6);
    m_submissionState = new wxStaticText(submit->GetStaticBox(), kSubmissionState, wxEmptyString);
    submit->Add(m_submissionState, 0, wxALL, 6);
    sizer->Add(submit, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);

    area->SetSizer(sizer);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(area, 1, wxEXPAND);
    SetSizer(outer);
    // Filled only now that the controls exist: ShowSigningSettings and UpdateEnabling use the
    // choice boxes, check boxes and message boxes without testing them for null, so neither may be
    // called earlier.
    FillSigners();
    FillAdoptionSigner();
    ShowSigningSettings();
    UpdateEnabling();

    // The page owns the timer and gets its events. Binding to the timer's id keeps the handler
    // from answering other timers, and SendForSigning starts it for a single tick after something
    // has been sent.
    m_statusTimer = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnStatusTimer(); }, m_statusTimer->GetId());
    // The statuses of documents sent earlier, once the page shows.
    CallAfter([this] {
        // Runs from the event loop and not while the controls are being made. The page is filled a
        // second time, since the first filling in CreateControls showed the state from before this
        // call.
        GetDigitalSubmission().RefreshSigningStatusOnOpen();
        RefreshPage();
    });
}

bool CDigitalInlDlg::OnInitDialog()
{
    const bool ok = CBaseDialog2::OnInitDialog();
    // The refresh command fills only the signer of the certificate anew from the board list; the
    // grids and the signing settings stay as they are.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { FillAdoptionSigner(); }, WxCommandId(kCmdRefreshPage));
    CInfoTextSupport::Attach(this, false);
    // The groups take the heights of their filled info texts.
    if (m_area != nullptr)
    {
        m_area->Layout();
        m_area->FitInside();
    }
    dialog_texts::CreateTextAreas(*this);
    return ok;
}

void CDigitalInlDlg::OnLinkClicked(int link)
{
    if (!m_closing.IsOpen())
    {
        PMessageBoxInfo(LoadResString(kTextNoClosing), std::string("OK"));
        return;
    }
    // The numbers are those given to the links in CreateControls: 1 for the account page, 2 for
    // the price page. Other numbers do nothing.
    if (link == 1)
        CSigningService::OpenWebPage(CSigningService::RegisterUrl(SigningWebHostSetting()));
    else if (link == 2)
    {
        // An address in the program's ini file takes the place of the built-in one; a missing or
        // empty entry falls back to kPricePageDefault.
        const std::string page = GetIniString(kAppIniSection, kPricePageKey, "", kAppIniFile);
        OpenUrlInBrowser(page.empty() ? std::string(kPricePageDefault) : page);
    }
}

std::string CDigitalInlDlg::GetNotice() const
{
    if (!m_notice)
        return std::string();
    // Wrapping put line breaks where blanks were.
    wxString text = m_notice->GetLabel();
    // Done on a copy, so the notice on the page keeps its line breaks.
    text.Replace("\n", " ");
    return text.utf8_string();
}

void CDigitalInlDlg::ShowSigningSettings()
{
    // While this is set StoreSigningSettings returns at once. An event raised halfway through the
    // filling would otherwise store a mix of new and old control values in the closing and mark it
    // as modified.
    m_showing = true;
    for (int doc = 0; doc < 2; ++doc)
    {
        const CSigningSettings& settings = m_closing.m_signingSettings[doc];
        m_validity[doc]->SetSelection(ValiditySelection(settings.daysValid));
        m_readFirst[doc]->SetValue(settings.option1.GetValue() != 0);
        m_sendAfter[doc]->SetValue(settings.option2.GetValue() != 0);
        // ChangeValue sends no text event, which SetValue would do.
        m_message[doc]->ChangeValue(wxString::FromUTF8(settings.text.Text()));
    }
    m_showing = false;
}

void CDigitalInlDlg::StoreSigningSettings(int document)
{
    // Turns away events from the page's own filling as well as an index outside the two documents,
    // which would reach past the arrays.
    if (m_showing || document < 0 || document > 1)
        return;
    CSigningSettings& settings = m_closing.m_signingSettings[document];
    // Without a selection the stored days are kept. A closing with 10 days shows an empty choice,
    // and editing its message must not turn the 10 into the 14 that ValidityDays gives for -1.
    if (m_validity[document]->GetSelection() >= 0)
        settings.daysValid = ValidityDays(m_validity[document]->GetSelection());
    settings.option1 = m_readFirst[document]->GetValue() ? 1 : 0;
    settings.option2 = m_sendAfter[document]->GetValue() ? 1 : 0;
    // The toolkit has no length limit for a multi-line box: the text is cut here.
    wxString message = m_message[document]->GetValue();
    // The length is counted in the wxString's characters and not in the UTF-8 bytes stored below,
    // where a letter such as "å" takes two. The stored text can therefore be longer in bytes than
    // kMessageLimit.
    if (message.length() > static_cast<size_t>(kMessageLimit))
    {
        message.Truncate(kMessageLimit);
        // The cut text goes back into the box under m_showing, so that it is not taken as a new
        // edit. The caret is then set at the end, where the user was most likely typing, since
        // replacing the text does not keep its place.
        m_showing = true;
        m_message[document]->ChangeValue(message);
        m_message[document]->SetInsertionPointEnd();
        m_showing = false;
    }
    settings.text = message.utf8_string();
    m_closing.SetModified(true);
}

void CDigitalInlDlg::UpdateEnabling()
{
    const bool digital = m_closing.IsDigitalFilingChosen();
    // An id whose window is not found is passed over. These controls follow the choice of digital
    // filing alone; the signing button, the status button and the settings have rules of their own
    // below.
    for (int id : {kPersonalNumber, kConfirmationEmail, kPreviewFile, kValidate, kSubmit})
        if (wxWindow* window = FindWindow(id))
            window->Enable(digital);
    // The signing button follows its command's rule (finish_work.cpp), now
    // and whenever the window's controls are brought up to date.
    if (wxWindow* sign = FindWindow(kSignReport))
    {
        // Set at once, so that the button is right before the next update event arrives.
        sign->Enable(CWorkRegistry::Get().IsCommandEnabledNow(kSignReport));
        // This method runs at every refresh, and each Bind would add one more handler. The flag
        // keeps it to a single one for the life of the page.
        if (!m_signRuleBound)
        {
            m_signRuleBound = true;
            sign->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
                event.Enable(CWorkRegistry::Get().IsCommandEnabledNow(kSignReport));
            });
        }
    }
    // Nothing has been sent for signing while the service is not there.
    if (wxWindow* status = FindWindow(kSigningStatus))
        status->Enable(GetDigitalSubmission().IsAvailable());
    // Without write access the signing settings can be seen but not changed, so
    // StoreSigningSettings gets no edits from the user.
    const bool writable = m_closing.m_writeAccess;
    for (int doc = 0; doc < 2; ++doc)
        for (wxWindow* window : {static_cast<wxWindow*>(m_validity[doc]), static_cast<wxWindow*>(m_readFirst[doc]),
                                 static_cast<wxWindow*>(m_sendAfter[doc]), static_cast<wxWindow*>(m_message[doc])})
            window->Enable(writable);
}

// Gathers what the precondition check judges. The count and the statement check are handed over as
// functions, so that their work is done only if the check asks for it.
SDigitalFacts CDigitalInlDlg::Facts() const
{
    SDigitalFacts facts;
    facts.digitalFiling = m_closing.IsDigitalFilingChosen();
    facts.hasAnnualReport = m_closing.HasReportData();
    facts.personalNumber = m_personalNumber ? m_personalNumber->GetValue().utf8_string() : std::string();
    // The functions hold a pointer to the closing and not to this page or to the facts. They may
    // be copied out of the facts, as SendForSigning does, but must not be called after the closing
    // is gone.
    CBokfData* closing = &m_closing;
    facts.countFindings = [closing](int& errors, int& warnings) {
        // Set to zero first, so that a missing counter reads as no findings and not as whatever
        // the caller's variables held.
        errors = warnings = 0;
        if (GetFinishSources().countFindings)
        {
            wxBusyCursor wait;
            GetFinishSources().countFindings(*closing, errors, warnings);
        }
    };
    facts.statementRefusal = [closing] { return FunctionStatementFilingRefusal(*closing); };
    return facts;
}

void CDigitalInlDlg::RunChecked(EDigitalAction action)
{
    // The validation checks a report that need not be signed or adopted
    // yet: the closing check leaves out the rules on those dates for the
    // whole command.
    std::optional<CScopedReducedClosingCheck> reduced;
    // The optional makes the object only for a validation, yet lets it live to the end of the
    // function, over both the precondition check and the service call. Declared inside the if it
    // would end there, and the full rules would be back before the check.
    if (action == EDigitalAction::Validate)
        reduced.emplace();
    const SPreconditionResult result = CheckDigitalPreconditions(action, Facts());
    if (result.focusPersonalNumber && m_personalNumber)
        m_personalNumber->SetFocus();
    // Ends the command even if mayGoOn is set as well, since the page is about to be replaced.
    if (result.openCheck)
    {
        ShowPageAfterTheClick(finish::kPageClosingCheck);
        return;
    }
    if (!result.mayGoOn)
        return;
    IDigitalSubmission& service = GetDigitalSubmission();
    // None of the three calls below takes the number as an argument, so the service has to be
    // given it first. It is read from the field again and is what the user sees there now.
    service.SetSubmitterNumber(Facts().personalNumber);
    // Whatever is neither Validate nor Preview ends in Submit, so a new EDigitalAction value needs
    // a branch of its own before the last else.
    if (action == EDigitalAction::Validate)
        service.Validate();
    else if (action == EDigitalAction::Preview)
        service.PreviewDigitalFile();
    else
        service.Submit();
}

// Checks the signers and the closing, sends the document, and sets the timer for a status refresh
// if something really went out. The checks may lead to the program settings and then run a second
// time, or lead to another page, which ends the command.
void CDigitalInlDlg::SendForSigning(ESigningDocument document)
{
    SSigningFacts facts;
    CollectSigningPersons(GetCompanyParts().board, document, !m_closing.m_auditFirm.Text().empty(), facts);
    // Handed over as a function so that the address is read when the check asks for it. The second
    // CheckBeforeSigning below thus sees an address filled in meanwhile, with the same facts.
    facts.loginEmail = [] { return CAppSettings::Get().GetKvittraEmail(); };
    // Counted before signing: the dates that come with the signing and the
    // meeting are not asked for yet.
    facts.countFindings = [count = Facts().countFindings](int& errors, int& warnings) {
        // Lives only during the count, so the reduced rules hold for this count and nothing after
        // it. The counting function itself was moved out of a temporary Facts() into the lambda
        // and does not need those facts any more.
        CScopedReducedClosingCheck reduced;
        count(errors, warnings);
    };
    SSigningCheckResult result = CheckBeforeSigning(document, facts);
    if (result.openSettings)
    {
        RunFinishCommand(kCmdProgramSettings, &m_closing, this);
        // Filled in meanwhile: the checks run once more; still empty: nothing more.
        if (CAppSettings::Get().GetKvittraEmail().empty())
            return;
        result = CheckBeforeSigning(document, facts);
    }
    if (result.openBasicData || result.openCheck)
    {
        // If both pages are asked for, the one with the basic data wins.
        ShowPageAfterTheClick(result.openBasicData ? kPageReportBasicData : finish::kPageClosingCheck);
        return;
    }
    if (!result.mayGoOn)
        return;
    // A reference into the closing and not a copy, so that after the call it shows what the
    // sending wrote there.
    const CSigningSubmission& record = m_closing.m_signingSubmissions[document == ESigningDocument::AnnualReport ? 0 : 1];
    // The call below is not asked for a result, so a changed id or time is the sign that something
    // was sent. The line break keeps the two parts apart: "1" with "23" and "12" with "3" would
    // otherwise both read "123".
    const std::string before = record.GetDocumentId() + '\n' + record.GetSentAt();
    GetDigitalSubmission().SendForSigning(static_cast<int>(document));
    // A document sent earlier has a record already, so HasBeenSent alone would start the timer
    // after a failed attempt too; the comparison rules that out. If the timer is already waiting,
    // StartOnce starts its time over.
    if (record.HasBeenSent() && record.GetDocumentId() + '\n' + record.GetSentAt() != before && m_statusTimer)
        m_statusTimer->StartOnce(kStatusDelayMs);
}

// The one way in for all buttons of the page. Cases that can change what the page shows end with
// RefreshPage; the validation and the previews leave it as it is.
void CDigitalInlDlg::Press(int ctrlId)
{
    // A closing filed on paper hears that first from the submission's own
    // precondition.
    if (EOnlineService online{}; ServiceOfButton(ctrlId, online) &&
                                 (online == EOnlineService::Signing || m_closing.IsDigitalFilingChosen()) &&
                                 TellIfServiceNotSet(online))
        return;
    IDigitalSubmission& service = GetDigitalSubmission();
    switch (ctrlId)
    {
    case kValidate:
        RunChecked(EDigitalAction::Validate);
        break;
    case kPreviewFile:
        RunChecked(EDigitalAction::Preview);
        break;
    case kSubmit:
        RunChecked(EDigitalAction::Submit);
        // Done also when the submission was refused or failed, since this code gets no result from
        // RunChecked; the label then simply shows the state as it stands.
        RefreshPage();
        break;
    case kSubmitStatus:
        service.UpdateSubmissionStatus();
        RefreshPage();
        break;
    case kPreviewReport:
        if (!m_closing.HasReportData())
            PMessageBoxInfo(LoadResString(kTextNoReportToPreview), std::string("OK"));
        else
            service.PreviewSigningDocument(0);
        break;
    case kPreviewMinutes:
        // Report data is needed in either case. The minutes document is asked for only when
        // digital filing is chosen, so with filing on paper the preview goes on without that test.
        if (!m_closing.HasReportData() || (m_closing.IsDigitalFilingChosen() && !HasMeetingMinutesDocument(m_closing)))
            PMessageBoxInfo(LoadResString(kTextNoMinutesToPreview), std::string("OK"));
        else
            service.PreviewSigningDocument(1);
        break;
    case kSignReport:
        // The button may already be disabled by its command's rule; the test here also covers a
        // press that comes in another way.
        if (!m_closing.HasReportData())
            PMessageBoxInfo(LoadResString(kTextNoReportToSign), std::string("OK"));
        else
            SendForSigning(ESigningDocument::AnnualReport);
        RefreshPage();
        break;
    case kSignMinutes:
        if (m_closing.IsDigitalFilingChosen() && !HasMeetingMinutesDocument(m_closing))
            PMessageBoxInfo(LoadResString(kTextNoMinutesToSign), std::string("OK"));
        else
            SendForSigning(ESigningDocument::MeetingMinutes);
        RefreshPage();
        break;
    case kSigningStatus:
        // The same update as the timer makes, but at once. A waiting timer is not stopped and
        // still gives its own refresh later.
        service.UpdateSigningStatus();
        RefreshPage();
        break;
    default:
        break;
    }
}
