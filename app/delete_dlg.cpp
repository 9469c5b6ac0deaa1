/*
 * Builds the window of the delete dialog and leaves listing and deleting to the functions of the
 * deletion namespace. FillList reads the folder into m_entries and adds one list row per entry in
 * the same order, so a row number is also an index into m_entries. DeleteSelected relies on that
 * to find the folder, then fills the list again, while the selection events switch the delete
 * button on and off.
 */
#include "app/delete_dlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 20528;
constexpr int kTextClosingsOf = 20529;
constexpr int kTextCompanies = 20530;
constexpr int kTextDelete = 20531;
constexpr int kTextClose = 20532;
constexpr int kListWidth = 360;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CDeleteDlg::CDeleteDlg(std::string folder, std::string companyName, bool closingsMode)
    : CBaseDialog(kTemplateId), m_folder(std::move(folder)), m_companyName(std::move(companyName)),
      m_closingsMode(closingsMode)
{
}

int CDeleteDlg::Run(wxWindow* parent, const std::string& folder, const std::string& companyName, bool closingsMode)
{
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* { return new CDeleteDlg(folder, companyName, closingsMode); });
}

void CDeleteDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, FromUtf8(LoadResString(kTextCaption)));
    std::string label = LoadResString(kTextCompanies);
    if (m_closingsMode)
    {
        const std::string name = m_companyName.empty() ? ReadCompanyName(m_folder) : m_companyName;
        label = LoadResString(kTextClosingsOf);
        // Only the first "%s" is replaced; a text without one is shown as it is.
        if (const size_t at = label.find("%s"); at != std::string::npos)
            label.replace(at, 2, name);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_label = new wxStaticText(this, kIdLabel, FromUtf8(label));
    sizer->Add(m_label, 0, wxLEFT | wxRIGHT | wxTOP, 12);

    long style = wxLC_REPORT | wxLC_SINGLE_SEL;
    if (m_closingsMode)
        style |= wxLC_NO_HEADER;
    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, wxSize(kListWidth, 200), style);
    if (m_closingsMode)
    {
        // The columns together stay 8 below the list's width in both modes: 360 - 8 = 352 here,
        // 180 + 172 = 352 for companies.
        m_list->AppendColumn(wxString(), wxLIST_FORMAT_LEFT, kListWidth - 8);
    }
    else
    {
        m_list->AppendColumn(FromUtf8("Företagsnamn"), wxLIST_FORMAT_LEFT, kListWidth / 2);
        m_list->AppendColumn(FromUtf8("Org nr"), wxLIST_FORMAT_LEFT, kListWidth / 2 - 8);
    }
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 12);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_delete = new wxButton(this, kIdDelete, FromUtf8(LoadResString(kTextDelete)));
    m_delete->SetDefault();
    buttons->AddStretchSpacer();
    buttons->Add(m_delete, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, FromUtf8(LoadResString(kTextClose))));
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(sizer);

    // Has to come after the list and the button are made, since FillList uses both.
    FillList();
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CDeleteDlg::OnSelectionChanged, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &CDeleteDlg::OnSelectionChanged, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); }, kIdDelete);
}

void CDeleteDlg::FillList()
{
    m_list->DeleteAllItems();
    m_entries = deletion::ListEntries(m_folder, m_closingsMode);
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const std::string& shown = m_entries[i].shown;
        const size_t tab = shown.find('\t');
        // Without a tab, substr(0, npos) gives the whole text, as for a closing. "Name\tA1" puts
        // "Name" in the first column and "A1" in the second.
        const long row = m_list->InsertItem(static_cast<long>(i), FromUtf8(shown.substr(0, tab)));
        if (tab != std::string::npos)
            m_list->SetItem(row, 1, FromUtf8(shown.substr(tab + 1)));
    }
    // The rows are new and none is selected, so there is nothing to delete yet.
    m_delete->Enable(false);
}

void CDeleteDlg::OnSelectionChanged(wxListEvent&)
{
    m_delete->Enable(m_list->GetSelectedItemCount() > 0);
}

void CDeleteDlg::DeleteSelected()
{
    const CAppSettings& settings = CAppSettings::Get();
    // Tested here and not by disabling the button, so it also holds for a direct call of this
    // public method.
    if (!deletion::MayDelete(settings.IsStandAlone(), settings.GetStartData().m_readWrite))
        return;
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // GetNextItem answers -1 when no row is selected.
    if (row < 0 || static_cast<size_t>(row) >= m_entries.size())
        return;
    deletion::DeleteEntry(deletion::EntryPath(m_folder, m_entries[static_cast<size_t>(row)].key), m_closingsMode,
                          GetClosing());
    // Done whatever DeleteEntry answered, so the list shows what the folder holds now, also after
    // a refusal.
    FillList();
}
