#include "report/view/preview_mdi.h"

#include "print/view/preview_ctrl.h"
#include "print/view/preview_selection_dlg.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
wxString U(const char* text) { return wxString::FromUTF8(text); }
} // namespace

CPreviewMDI::CPreviewMDI(wxWindow* parent, std::unique_ptr<CPrintDocument> document, int scale, int copies)
    : wxPanel(parent, wxID_ANY), CPreviewDlgBase(std::move(document), 0, 10000, copies > 0 ? copies : 1)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(new wxStaticText(this, kPageLabelId, U("S&ida ")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    bar->Add(new wxTextCtrl(this, kPageEditId, "1", wxDefaultPosition, wxSize(70, -1)), 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    spin->SetRange(-100000, 100000);
    bar->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    bar->Add(new wxStaticText(this, kPageCountId, " av 0"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    bar->Add(new wxComboBox(this, kZoomId, "", wxDefaultPosition, wxSize(130, -1), 0, nullptr, wxTE_PROCESS_ENTER), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    const struct
    {
        int id;
        const char* label;
    } buttons[] = {{kPrintId, "Skriv &ut"}, {kPdfId, "&PDF-fil ..."}, {kMailId, "&E-post ..."},
                   {kSelectionId, "Ur&val ..."}, {kCloseId, "&Stäng"}};
    for (const auto& b : buttons)
    {
        auto* button = new wxButton(this, b.id, U(b.label));
        bar->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        button->Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) { OnButton(id); });
    }
    top->Add(bar, 0, wxEXPAND | wxALL, 4);
    top->Add(new wxWindow(this, kPreviewId), 1, wxEXPAND | wxALL, 4);
    SetSizer(top);
    SetPrintScale(scale > 0 ? scale : 100);
    Layout();
    InitPreview(this);
    spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { GetPreview()->GoToPage(GetPreview()->GetCurrentPage() - 1); });
    spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { GetPreview()->GoToPage(GetPreview()->GetCurrentPage() + 1); });
}

void CPreviewMDI::OnButton(int id)
{
    switch (id)
    {
    case kPrintId:
        if (PrintPages(nullptr))
            ClosePage();
        break;
    case kSelectionId:
    {
        CPreviewSelBaseDlg* selection = CPreviewSelBaseDlg::Open(this);
        const bool done = selection && OnSelection(*selection);
        if (selection)
            selection->Destroy();
        if (done)
            ClosePage();
        break;
    }
    case kPdfId:
    case kMailId:
        SaveSelectionAsPdf(id == kMailId, nullptr);
        break;
    default:
        ClosePage();
        break;
    }
}

void CPreviewMDI::ClosePage()
{
    if (auto* notebook = dynamic_cast<wxAuiNotebook*>(GetParent()))
    {
        const int index = notebook->GetPageIndex(this);
        if (index != wxNOT_FOUND)
        {
            notebook->DeletePage(static_cast<std::size_t>(index));
            return;
        }
    }
    Destroy();
}

PreviewPageOpener MakeNotebookPreviewOpener(wxAuiNotebook* notebook)
{
    return [notebook](std::unique_ptr<CPrintDocument> document, int scale, int copies) {
        if (!notebook || !document)
            return false;
        auto* page = new CPreviewMDI(notebook, std::move(document), scale, copies);
        return notebook->AddPage(page, U("Förhandsgranskning"), true);
    };
}
