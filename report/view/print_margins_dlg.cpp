#include "report/view/print_margins_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/print/print_adjustment.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 21520;
constexpr int kTextFrame = 21521;
constexpr int kTextSideways = 21522;
constexpr int kTextVertical = 21523;
constexpr int kTextMm = 21524;
constexpr int kTextOk = 21525;
constexpr int kTextCancel = 21526;
constexpr int kTextTestPage = 21527;
constexpr int kTextHelp = 21528;
constexpr int kTextExplanation = 21529;
constexpr int kTextCannotStore = 21530;

wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }
} // namespace

CPrintMargins::CPrintMargins(wxWindow* parent, std::string iniFile, std::string section, std::string device)
    : wxDialog(parent, wxID_ANY, Res(kTextCaption)), m_iniFile(std::move(iniFile)), m_section(std::move(section)),
      m_device(std::move(device))
{
    if (m_device.empty())
    {
        std::string driver, port;
        GetPrinterNames(driver, m_device, port);
    }
    const CPrintAdjustment stored = ReadPrintAdjustment(m_iniFile, m_section, m_device);
    m_flag = stored.flag;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, Res(kTextFrame));
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    m_sideways = new wxTextCtrl(frame->GetStaticBox(), kIdSideways, wxString::Format("%d", stored.sidewaysMm));
    m_vertical = new wxTextCtrl(frame->GetStaticBox(), kIdVertical, wxString::Format("%d", stored.verticalMm));
    grid->Add(new wxStaticText(frame->GetStaticBox(), wxID_ANY, Res(kTextSideways)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_sideways);
    grid->Add(new wxStaticText(frame->GetStaticBox(), wxID_ANY, Res(kTextMm)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(frame->GetStaticBox(), wxID_ANY, Res(kTextVertical)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_vertical);
    grid->Add(new wxStaticText(frame->GetStaticBox(), wxID_ANY, Res(kTextMm)), 0, wxALIGN_CENTER_VERTICAL);
    frame->Add(grid, 0, wxALL, 6);
    auto* explanation = new wxStaticText(frame->GetStaticBox(), wxID_ANY, Res(kTextExplanation));
    explanation->Wrap(320);
    frame->Add(explanation, 0, wxALL, 6);
    sizer->Add(frame, 0, wxEXPAND | wxALL, 12);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_ok = new wxButton(this, kIdOk, Res(kTextOk));
    auto* testPage = new wxButton(this, kIdTestPage, Res(kTextTestPage));
    testPage->Enable(false);
    testPage->Hide();
    buttons->AddStretchSpacer();
    buttons->Add(m_ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Res(kTextCancel)), 0, wxRIGHT, 6);
    buttons->Add(testPage, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdHelp, Res(kTextHelp)));
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(sizer);
    CentreOnParent();

    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateOkButton(); }, kIdSideways);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateOkButton(); }, kIdVertical);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StoreAndClose(); }, kIdOk);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, kIdTestPage);
    // The dialog's topic through the program's help, which says when it cannot show it.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { ShowHelpContext(kHelpContextOffset + kTemplateId); },
         kIdHelp);
    UpdateOkButton();
}

void CPrintMargins::UpdateOkButton()
{
    const bool ok = IsWholeNumberText(m_sideways->GetValue().utf8_string()) &&
                    IsWholeNumberText(m_vertical->GetValue().utf8_string());
    m_ok->Enable(ok);
    if (ok)
        m_ok->SetDefault();
}

bool CPrintMargins::StoreAndClose()
{
    if (!m_ok->IsEnabled())
        return false;
    if (!WritePrintAdjustment(m_iniFile, m_section, m_device, m_sideways->GetValue().utf8_string(),
                              m_vertical->GetValue().utf8_string(), m_flag))
    {
        ShowWarningBox(FormatResArgs(kTextCannotStore, ResolveIniPath(m_iniFile)));
        return false;
    }
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    return true;
}
