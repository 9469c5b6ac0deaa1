/*
 * Shows the notes of a converted closing in a list and prints them through the preview.
 * ShowConversionNotes opens the dialog, whose list must exist before OnInitDialog fills it.
 * PrintLines hands the same lines to a print job, and CloseList lets MayCloseConversionList
 * decide, from the printed flag, whether the dialog may end. Dialog and print object both refer to
 * the caller's vector without copying it, so it must outlive both.
 */
#include "closing/view/konvert_dlg.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>

#include "closing/closing_conversion.h"
#include "print/print_data.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "report/values/statement_headings.h"
#include "ui/ctrl/list.h"
#include "ui/frame/app_main_frame.h"

namespace
{
constexpr char kTitle[] = "Konverteringsinformation";
constexpr int kBodySizePt = 10;

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The notes on paper: the closing's page header and a rule on every page,
// then each note on a line of its own.
class CConversionNotesPrint : public CPrintData
{
public:
    explicit CConversionNotesPrint(const std::vector<std::string>& lines) : m_lines(lines) {}
    int OnPageTop(int, int) override
    {
        PrintClosingPageHeader(*this, false, kTitle);
        NewLine(100);
        DrawHorizontalLine(0, 100, 1);
        return 1;
    }
    int PrintContents(unsigned) override
    {
        // An empty default face goes on as null, not as an empty name.
        const std::string& face = GetDefaultFontFace();
        for (const std::string& line : m_lines)
            if (!line.empty())
                PrintWrappedText(line, face.empty() ? nullptr : face.c_str(), kBodySizePt, 0, 100);
        return 1;
    }

private:
    const std::vector<std::string>& m_lines;
};
} // namespace

CKonvertDlg::CKonvertDlg(const std::vector<std::string>& lines) : CBaseDialog2(kTemplateId), m_lines(lines)
{
}

void CKonvertDlg::CreateControls()
{
    // wxWidgets owns what is made here: the dialog deletes its child windows and the sizer given
    // to SetSizer.
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_list = new CPList(this, kIdList, wxDefaultPosition, FromDIP(wxSize(620, 300)));
    top->Add(m_list, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* close = new wxButton(this, kIdClose, W("&Stäng"));
    auto* print = new wxButton(this, kIdPrint, W("S&kriv ut ..."));
    auto* help = new wxButton(this, wxID_HELP, W("&Hjälp"));
    buttons->Add(close, 0, wxRIGHT, 8);
    buttons->Add(print, 0, wxRIGHT, 8);
    buttons->Add(help);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizer(top);
    close->SetDefault();
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseList(); });
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PrintLines(); });
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowHelp(GetHelpId(), 1);
    });
}

bool CKonvertDlg::OnInitDialog()
{
    if (!CBaseDialog2::OnInitDialog())
        return false;
    SetTitle(kTitle);
    for (const std::string& line : m_lines)
        if (!line.empty())
            m_list->AddString(line);
    return true;
}

void CKonvertDlg::PrintLines()
{
    auto job = std::make_unique<CPrintHandler>();
    auto print = std::make_unique<CConversionNotesPrint>(m_lines);
    // The hook takes the raw pointer, so it is registered before std::move empties `print`.
    job->AddHeaderHookA(print.get(), 0);
    job->AddOwnedPrintData(std::move(print), 0);
    ShowPrintPreview(this, std::move(job));
    // Set once the preview call returns, with no result looked at.
    m_printed = true;
}

void CKonvertDlg::CloseList()
{
    if (MayCloseConversionList(m_printed))
        CloseDialog(wxID_OK);
}

bool ShowConversionNotes(wxWindow* parent, const std::vector<std::string>& lines)
{
    // Only an empty vector skips the dialog; one that holds just "" opens it with an empty list,
    // since OnInitDialog leaves blank lines out.
    if (lines.empty())
        return false;
    CBaseDialog::RunModal(parent, [&lines] { return new CKonvertDlg(lines); });
    return true;
}
