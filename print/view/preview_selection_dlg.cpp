/*
 * Builds the panel where the user picks pages, copies and odd or even pages, and shows it modally.
 * Create makes the controls, and the methods that read or write the fields need it to have run.
 * RunSelection fills in the current page and copies and returns the code of the button pressed;
 * GetSelection then reads the controls and leaves their meaning to page_range. It must therefore
 * be called before Destroy.
 */
#include "print/view/preview_selection_dlg.h"

#include "ui/dialog/modal_container_dlg.h"
#include "util/value/res_string.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <cstdlib>
#include <sstream>

namespace
{
// The labels are UTF-8 literals with Swedish letters, which must not be converted by the current
// locale.
wxString U(const char* text) { return wxString::FromUTF8(text); }
}

CPreviewSelBaseDlg::CPreviewSelBaseDlg() : CPDialog2(kTemplateId) {}

// `dialog` is filled in by the call and stays null if no page was made. release() gives up
// ownership of the container so that it outlives this function; the holder of the dialog ends both
// with Destroy.
CPreviewSelBaseDlg* CPreviewSelBaseDlg::Open(wxWindow* parent)
{
    CPreviewSelBaseDlg* dialog = nullptr;
    // The dialog destroys its container when it goes (Destroy).
    CreatePageInModalContainer(parent, [] { return new CPreviewSelBaseDlg(); }, dialog).release();
    return dialog;
}

// Destroying the container takes the dialog along as its child. Without a container the dialog
// destroys itself as usual.
bool CPreviewSelBaseDlg::Destroy()
{
    if (auto* container = dynamic_cast<CModalContainerDlg*>(GetParent()))
        return container->Destroy();
    return CPDialog2::Destroy();
}

bool CPreviewSelBaseDlg::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts the group and the next two buttons join it, so setting one clears the
    // others. A new radio button placed between them would join too.
    m_all = new wxRadioButton(this, kAllId, U("&Alla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_current = new wxRadioButton(this, kCurrentId, U("Aktuell si&da"));
    m_pages = new wxRadioButton(this, kPagesId, U("Sido&r:"));
    fields->Add(m_all, 0, wxALL, 4);
    fields->Add(m_current, 0, wxALL, 4);
    auto* range = new wxBoxSizer(wxHORIZONTAL);
    range->Add(m_pages, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_from = AddNumberField(this, kFromId, range, false);
    range->Add(new wxStaticText(this, wxID_ANY, U("till")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_to = AddNumberField(this, kToId, range, true);
    fields->Add(range);
    auto* copies = new wxBoxSizer(wxHORIZONTAL);
    copies->Add(new wxStaticText(this, wxID_ANY, U("Antal &kopior:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_copies = new wxTextCtrl(this, kCopiesId, "1", wxDefaultPosition, wxSize(50, -1), 0,
                              wxTextValidator(wxFILTER_DIGITS));
    copies->Add(m_copies, 0, wxALL, 4);
    fields->Add(copies);
    auto* parity = new wxBoxSizer(wxHORIZONTAL);
    parity->Add(new wxStaticText(this, wxID_ANY, U("Skriv &ut:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_parity = new wxChoice(this, kParityId);
    // The resource holds the choices separated by tabs. Their order matters, because GetFields
    // passes on only the index.
    std::stringstream items(LoadResString(7500));
    for (std::string item; std::getline(items, item, '\t');)
        m_parity->Append(wxString::FromUTF8(item));
    m_parity->SetSelection(0);
    parity->Add(m_parity, 0, wxALL, 4);
    fields->Add(parity);
    top->Add(fields, 1, wxALL, 6);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const struct
    {
        int id;
        const char* label;
    } labels[] = {{kPrintId, "&Skriv ut"}, {kPdfId, "PDF-fil ..."}, {kMailId, "E-post ..."}, {2, "Avbryt"},
                  {kHelpId, "&Hjälp"}};
    for (const auto& b : labels)
    {
        auto* button = new wxButton(this, b.id, U(b.label));
        buttons->Add(button, 0, wxEXPAND | wxALL, 3);
        // Help stays disabled and gets no handler. The print button, id 1000, ends the dialog with
        // 1; the others end it with their own id, so cancel gives 2. The handler copies the id,
        // since it runs long after the loop.
        if (b.id == kHelpId)
            button->Disable();
        else
            button->Bind(wxEVT_BUTTON,
                         [this, id = b.id](wxCommandEvent&) { EndDialog(id == kPrintId ? 1 : id); });
    }
    top->Add(buttons, 0, wxALL, 6);
    SetSizerAndFit(top);
    // The window title of the container.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, U("Skriv ut - urval"));

    m_all->SetValue(true);
    // The handlers are bound once all controls exist, because each of them reads or sets controls
    // other than its own.
    m_copies->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCopiesChanged(); });
    m_from->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPageFieldChanged(); });
    m_to->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPageFieldChanged(); });
    OnCopiesChanged();
    return RunInitDialog();
}

wxTextCtrl* CPreviewSelBaseDlg::AddNumberField(wxWindow* parent, int id, wxSizer* sizer, bool stepTo)
{
    auto* edit = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxSize(50, -1), 0, wxTextValidator(wxFILTER_DIGITS));
    auto* spin = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // Only the direction of a click is used, never the button's position. The range reaches far to
    // both sides of the starting 0 so that neither arrow stops at an end.
    spin->SetRange(-100000, 100000);
    spin->Bind(wxEVT_SPIN_UP, [this, stepTo](wxSpinEvent&) { Step(stepTo, 1); });
    spin->Bind(wxEVT_SPIN_DOWN, [this, stepTo](wxSpinEvent&) { Step(stepTo, -1); });
    sizer->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 4);
    sizer->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    return edit;
}

// SetValue sends a text event, unlike ChangeValue, so a number set here passes through
// OnCopiesChanged as typed input does.
void CPreviewSelBaseDlg::SetCopiesText(const std::string& text) { m_copies->SetValue(wxString::FromUTF8(text)); }

void CPreviewSelBaseDlg::OnCopiesChanged()
{
    if (m_updating)
        return;
    const std::string text = m_copies->GetValue().utf8_string();
    const int clamped = page_range::ClampCopies(std::atoi(text.c_str()));
    // An empty field is left alone so the user can clear it and type anew. The comparison is on
    // text, so leading zeros also count as a difference and are rewritten.
    if (text.empty() || std::to_string(clamped) == text)
        return;
    // The flag turns away a nested call while the text is replaced.
    m_updating = true;
    m_copies->ChangeValue(std::to_string(clamped));
    // With the text selected, the next digit typed replaces the corrected number.
    if (m_copies->HasFocus())
        m_copies->SelectAll();
    m_updating = false;
}

// Keeps the radio buttons in step with the page fields. Any result but kPages selects all pages,
// so editing a field also leaves the current-page choice.
void CPreviewSelBaseDlg::OnPageFieldChanged()
{
    const int range = page_range::RangeForPageFields(m_from->GetValue().utf8_string(), m_to->GetValue().utf8_string());
    (range == page_range::kPages ? m_pages : m_all)->SetValue(true);
}

void CPreviewSelBaseDlg::Step(bool stepTo, int delta)
{
    std::string from = m_from->GetValue().utf8_string();
    std::string to = m_to->GetValue().utf8_string();
    // Both texts go in by reference and both are written back, since a step on one may alter the
    // other.
    page_range::StepPageRange(stepTo, from, to, delta);
    m_from->ChangeValue(wxString::FromUTF8(from));
    m_to->ChangeValue(wxString::FromUTF8(to));
    // ChangeValue sends no event, so the radio buttons are updated by hand, once, when both fields
    // hold their new values.
    OnPageFieldChanged();
}

// The texts are passed on as typed, without parsing. currentPage is -1 until SetCurrentPage or
// RunSelection has set it.
page_range::CSelectionFields CPreviewSelBaseDlg::GetFields() const
{
    page_range::CSelectionFields fields;
    fields.range = m_pages->GetValue() ? page_range::kPages
                   : m_current->GetValue() ? page_range::kCurrentPage
                                           : page_range::kAll;
    fields.from = m_from->GetValue().utf8_string();
    fields.to = m_to->GetValue().utf8_string();
    fields.copies = m_copies->GetValue().utf8_string();
    fields.parityItem = m_parity->GetSelection();
    fields.currentPage = m_currentPage;
    return fields;
}

CPageSelection CPreviewSelBaseDlg::GetSelection() { return page_range::GetSelection(GetFields()); }

// Only the page and the copies are set here; range, page fields and parity keep what they held
// from an earlier run of the same dialog.
int CPreviewSelBaseDlg::RunSelection(int currentPage, int defaultCopies)
{
    SetCurrentPage(currentPage);
    SetCopiesText(std::to_string(defaultCopies));
    GetDialogWindow()->CentreOnParent();
    return ShowModal();
}
