/*
 * Edits the sideways and vertical shift stored for one printer. The constructor fixes the printer,
 * CreateControls builds the edits and buttons, and OnInitDialog fills them from the settings file.
 * Each change of an edit rechecks both texts and switches the OK button, whose state StoreAndClose
 * then relies on. The dialog closes through StoreAndClose only once the write has succeeded.
 */
#include "report/view/print_margins_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "report/print/print_adjustment.h"
#include "ui/dialog/edit_ctrl.h"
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
// The edits take text, and the user may type in them.
constexpr unsigned kShiftEditStyle = 0x401;

wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }
} // namespace

// An empty device is replaced by the current printer's name here, once, so reading and storing use
// the same entry while the dialog is open. The driver and port are not needed.
CPrintMargins::CPrintMargins(std::string iniFile, std::string section, std::string device)
    : CBaseDialog(kTemplateId), m_iniFile(std::move(iniFile)), m_section(std::move(section)),
      m_device(std::move(device))
{
    if (m_device.empty())
    {
        std::string driver, port;
        GetPrinterNames(driver, m_device, port);
    }
}

int CPrintMargins::Run(wxWindow* parent, const std::string& iniFile, const std::string& section)
{
    // No device is passed, so the constructor picks the current printer.
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* { return new CPrintMargins(iniFile, section); });
}

wxTextCtrl* CPrintMargins::GetSideways() const { return m_sideways; }
wxTextCtrl* CPrintMargins::GetVertical() const { return m_vertical; }

void CPrintMargins::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, Res(kTextFrame));
    // Three columns filled row by row: label, edit, unit. The order of the Add calls below
    // therefore decides the layout.
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    // The edits are the dialog's own children, so that the dialog hears of
    // their changes and reaches them by id.
    m_sideways = new CPEdit();
    m_sideways->CreateEdit(this, kIdSideways, kShiftEditStyle);
    m_vertical = new CPEdit();
    m_vertical->CreateEdit(this, kIdVertical, kShiftEditStyle);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kTextSideways)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_sideways);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kTextMm)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kTextVertical)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_vertical);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kTextMm)), 0, wxALIGN_CENTER_VERTICAL);
    frame->Add(grid, 0, wxALL, 6);
    auto* explanation = new wxStaticText(this, wxID_ANY, Res(kTextExplanation));
    // Wrapped before SetSizerAndFit, so the fitted height includes the extra lines.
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
    // The window title when the dialog runs on its own.
    auto* title = new wxStaticText(this, CModalContainerDlg::kTitleTextId, Res(kTextCaption));
    // Hidden and outside the sizers, so it takes no room in the layout.
    title->Hide();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StoreAndClose(); }, kIdOk);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, kIdTestPage);
    // The dialog's topic through the program's help, which says when it cannot show it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kIdHelp);
}

// Needs the edits made by CreateControls. If the base class fails, nothing is read and the edits
// are left alone.
bool CPrintMargins::OnInitDialog()
{
    if (!CBaseDialog::OnInitDialog())
        return false;
    const CPrintAdjustment stored = ReadPrintAdjustment(m_iniFile, m_section, m_device);
    // The dialog has no control for the flag; it is kept so that StoreAndClose can write it back
    // unchanged.
    m_flag = stored.flag;
    m_sideways->SetText(FormatArgs("%d", stored.sidewaysMm));
    m_vertical->SetText(FormatArgs("%d", stored.verticalMm));
    // Sets the button's first state from the stored values, without relying on SetText to report a
    // change.
    UpdateOkButton();
    return true;
}

void CPrintMargins::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog::OnCtrlChanged(ctrlId, code);
    if (ctrlId == kIdSideways || ctrlId == kIdVertical)
        UpdateOkButton();
}

void CPrintMargins::UpdateOkButton()
{
    // CreateControls makes the edits before the OK button, so a change reported in between would
    // meet a null m_ok.
    if (!m_ok || !m_sideways || !m_vertical)
        return;
    // Both texts must pass: "3" and "-2" enable OK, while "3" and "abc" disable it.
    const bool ok = IsWholeNumberText(m_sideways->GetValue().utf8_string()) &&
                    IsWholeNumberText(m_vertical->GetValue().utf8_string());
    m_ok->Enable(ok);
    // The button becomes the default for Enter only while it can be used.
    if (ok)
        m_ok->SetDefault();
}

bool CPrintMargins::StoreAndClose()
{
    // The method is public and can be called without a click, so the button's state is checked
    // again. It stands for the validity of both texts. The controls must exist by now, as m_ok is
    // not tested for null.
    if (!m_ok->IsEnabled())
        return false;
    // The texts go out unconverted, which is why the check above has to come first.
    if (!WritePrintAdjustment(m_iniFile, m_section, m_device, m_sideways->GetValue().utf8_string(),
                              m_vertical->GetValue().utf8_string(), m_flag))
    {
        // The message names the resolved path of the settings file. The dialog stays open with the
        // typed texts, so the user can try again or cancel.
        ShowWarningBox(FormatResArgs(kTextCannotStore, ResolveIniPath(m_iniFile)));
        return false;
    }
    EndDialog(wxID_OK);
    return true;
}
