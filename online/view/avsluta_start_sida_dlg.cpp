/*
 * Builds the first page of the finishing group. The base class gets three links, each with a
 * control id, a caption and the page it leads to; this class adds a row with a check button and a
 * result text. Refresh counts the findings through the function held by GetFinishSources and
 * writes them beside the button.
 */
#include "online/view/avsluta_start_sida_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "closing/bokf_data.h"
#include "online/finish_texts.h"
#include "online/view/finish_work.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextGroup = 28509;
} // namespace

CAvslutaStartSidaDlg::CAvslutaStartSidaDlg(CBokfData* closing)
    : CFirstPageDlg(kTemplateId, closing, LoadResString(kTextGroup),
                    {{1842, "Tamrellskontroll", finish::kPageClosingCheck},
                     {1843, "Digital signering och inlämning", finish::kPageDigital},
                     {8096, "Lås && Exportera", finish::kPageLock}},
                    {28514, 28515, 28516})
{
}

void CAvslutaStartSidaDlg::CreateStatusControls(wxWindow* parent, wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* check = new wxButton(parent, kCheckButton, wxString::FromUTF8("Tamrellskontroll"));
    check->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FollowLink(kCheckButton); });
    row->Add(check, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    m_result = new wxStaticText(parent, kCheckResult, "");
    row->Add(m_result, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxALL, 12);
}

std::string CAvslutaStartSidaDlg::GetCheckText() const
{
    return m_result ? m_result->GetLabel().utf8_string() : std::string();
}

void CAvslutaStartSidaDlg::Refresh()
{
    // The text control exists only after CreateStatusControls has run.
    if (!m_result)
        return;
    // Stays empty when no closing is open or no counter is set, which then clears a count shown
    // earlier.
    std::string text;
    const SFinishSources& sources = GetFinishSources();
    if (Closing() && Closing()->IsOpen() && sources.countFindings)
    {
        wxBusyCursor wait;
        int errors = 0;
        int warnings = 0;
        sources.countFindings(*Closing(), errors, warnings);
        text = finish::StartPageCheckText(errors, warnings);
    }
    m_result->SetLabel(wxString::FromUTF8(text));
    // The new text may need another width than the old one, so the row is laid out again.
    Layout();
}
