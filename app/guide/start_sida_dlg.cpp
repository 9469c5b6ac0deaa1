/*
 * Builds the start page and fills it from the open closing. CreateControls lays out empty value
 * labels under fixed ids; RefreshStartPage gathers facts from the closing, lets MakeStartPageLines
 * turn them into texts and writes these back by id. The closing is a borrowed pointer that may be
 * null or not open, and both are tested before it is used. Edits in the note go the other way,
 * straight into the closing, while link clicks leave through the guide frame's hooks.
 */
#include "app/guide/start_sida_dlg.h"

#include "app/guide/guide_work.h"
#include "app/guide/model/guide_texts.h"
#include "app/guide/model/start_page_model.h"
#include "closing/bokf_data.h"
#include "closing/lock_stamps.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The texts hold letters such as Å and ä in UTF-8, so they are converted explicitly and not by the
// current locale. FromUTF8 returns an empty string for bytes that are not valid UTF-8.
wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Ids, texts and notes are matched by index: 1651 belongs to "Tamrell" and to the second note. The
// loop in CreateControls takes its count from this array, so the three must keep the same length
// and order.
constexpr int kLinkIds[] = {8023, 1651, 1784, 8026, 1005, 1004};
constexpr const char* kLinkTexts[] = {"Start", "Tamrell", "Årsredovisning", "Färdigställ och signering",
                                      "Kontrollbalansräkning", "Utskrifter"};
constexpr const char* kLinkNotes[] = {
    "Grunduppgifter, kontoplan och mallar", "Bilagor, tamrellstransaktioner och analyser",
    "Årsredovisningens dokument och noter", "Kontroll, låsning och signering av tamrellet",
    "Kontrollbalansräkning enligt aktiebolagslagen", "Utskriftscentralen"};

} // namespace

CStartSidaDlg::CStartSidaDlg(CBokfData* closing) : CBaseDialog2(kTemplateId), m_closing(closing)
{
}

void CStartSidaDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, kHeaderTextId, W(LoadResString(guide_texts::kStartPageTitle)));
    title->Hide();
    auto* heading = new wxStaticText(this, wxID_ANY, W(LoadResString(guide_texts::kWelcomeHeading)));
    heading->SetFont(heading->GetFont().Scaled(1.8f).Bold());
    sizer->Add(heading, 0, wxALL, 12);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, W(LoadResString(guide_texts::kInfoGroup)));
    auto* grid = new wxFlexGridSizer(2, 6, 16);
    grid->AddGrowableCol(1);
    const auto addLine = [&](wxWindow* label, int valueId) {
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxStaticText(box->GetStaticBox(), valueId, wxEmptyString), 1, wxEXPAND);
    };
    addLine(new wxStaticText(box->GetStaticBox(), 1140, W("Företag")), 1143);
    addLine(new wxStaticText(box->GetStaticBox(), 1141, W("Räkenskapsår")), 1673);
    addLine(new wxHyperlinkCtrl(box->GetStaticBox(), 1137, W("Tamrellsstatus"), wxEmptyString), 1138);
    addLine(new wxHyperlinkCtrl(box->GetStaticBox(), 1842, W("Tamrellskontrollen"), wxEmptyString), 1139);
    box->Add(grid, 0, wxEXPAND | wxALL, 8);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, W("&Anteckning:")), 0, wxLEFT | wxTOP, 8);
    box->Add(new wxTextCtrl(box->GetStaticBox(), kNoteId, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                            wxTE_MULTILINE),
             0, wxEXPAND | wxALL, 8);
    sizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);

    auto* links = new wxFlexGridSizer(2, 6, 16);
    for (size_t i = 0; i < std::size(kLinkIds); ++i)
    {
        auto* link = new wxHyperlinkCtrl(this, kLinkIds[i], W(kLinkTexts[i]), wxEmptyString);
        link->SetFont(link->GetFont().Scaled(1.3f).Bold());
        links->Add(link, 0, wxALIGN_CENTER_VERTICAL);
        links->Add(new wxStaticText(this, wxID_ANY, W(kLinkNotes[i])), 0, wxALIGN_CENTER_VERTICAL);
    }
    sizer->Add(links, 0, wxALL, 16);
    SetSizer(sizer);

    // Hyperlink events are command events and travel up to the dialog, so this one handler serves
    // the links inside the box as well as those below it. It does not skip the event; otherwise
    // the control would go on to open its empty URL.
    Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent& event) { OnLink(event.GetId()); });
    // The note is the closing's own: every change is kept in it and saved with it.
    FindWindow(kNoteId)->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (!m_closing || !m_closing->IsOpen())
            return;
        const std::string note = static_cast<wxTextCtrl*>(event.GetEventObject())->GetValue().utf8_string();
        // A text event without a real change must not mark the closing as modified.
        if (note == m_closing->StartPageNote().Text())
            return;
        m_closing->StartPageNote() = note;
        m_closing->SetModified(true);
    });
}

bool CStartSidaDlg::OnInitDialog()
{
    const bool ok = CBaseDialog2::OnInitDialog();
    // SetLine passes over ids it cannot find, so a refresh before the controls exist would leave
    // the page empty without any error.
    RefreshStartPage();
    return ok;
}

void CStartSidaDlg::SetLine(int id, const std::string& text)
{
    if (auto* window = FindWindow(id))
        window->SetLabel(W(text));
}

void CStartSidaDlg::RefreshStartPage()
{
    SStartPageFacts facts;
    if (m_closing && m_closing->IsOpen())
    {
        facts.loaded = true;
        facts.reportLocked = m_closing->m_reportLocked.GetInt() != 0;
        facts.closingLocked = m_closing->m_closingLocked.GetInt() != 0;
        // Who locked it and when, as the lock page stamped it (an old file's
        // single lock stamp is read into the same stamps).
        const int stamp = facts.reportLocked ? lockstamps::kStampReport : lockstamps::kStampClosing;
        // The stamps lie in pairs, two texts from the chosen index on. With both locks set, the
        // report's pair is the one taken.
        facts.lockTexts[0] = m_closing->m_stamps[stamp].Text();
        facts.lockTexts[1] = m_closing->m_stamps[stamp + 1].Text();
        facts.company = m_closing->GetCompanyNameText();
        facts.yearStart = m_closing->m_yearStart[0].ToText(2, '-');
        facts.yearEnd = m_closing->m_yearEnd[0].ToText(2, '-');
        const auto& count = GetGuideFrameHooks().countCheckFindings;
        if (count)
        {
            wxBusyCursor wait;
            facts.checkCounted = count(facts.errors, facts.warnings);
        }
    }
    // Without an open closing the facts keep their defaults and the lines are still rewritten, so
    // the texts of an earlier closing do not stay on the page.
    const SStartPageLines lines = MakeStartPageLines(facts);
    SetLine(1143, lines.company);
    SetLine(1673, lines.fiscalYear);
    SetLine(1138, lines.status);
    SetLine(1139, lines.check);
    if (auto* note = dynamic_cast<wxTextCtrl*>(FindWindow(kNoteId)))
    {
        const bool open = m_closing && m_closing->IsOpen();
        // ChangeValue sends no text event, unlike SetValue, so filling the field does not run the
        // note handler.
        note->ChangeValue(open ? W(m_closing->StartPageNote().Text()) : wxString());
        note->Enable(open);
    }
    Layout();
}

void CStartSidaDlg::OnLink(int linkId)
{
    if (!m_closing || !m_closing->IsOpen())
    {
        PMessageBoxInfo(LoadResString(guide_texts::kNoClosingLoaded), std::string("OK"));
        return;
    }
    const SStartLinkTarget target = StartLinkTarget(linkId);
    const SGuideFrameHooks& hooks = GetGuideFrameHooks();
    // A page is tried before a command; when the target or the frame offers neither, the click
    // does nothing.
    if (target.pageId && hooks.showPage)
        hooks.showPage(target.pageId);
    else if (target.command && hooks.runCommand)
        hooks.runCommand(target.command);
}
