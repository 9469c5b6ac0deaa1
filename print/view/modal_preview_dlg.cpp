/*
 * Runs the print preview as a modal dialog inside a container window. Run has the container and
 * the dialog made, sized to the screen and given their print scale, then shows the container until
 * a button ends it. The preview itself comes from CPreviewDlgBase, which owns the job from
 * construction on; the code here adds the window frame, the button handling and the question
 * before long printouts.
 */
#include "print/view/modal_preview_dlg.h"

#include "ui/dialog/modal_container_dlg.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

#include <wx/display.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
constexpr int kTextManyPages = 21542;
constexpr int kButtonsOkCancel = 21543;
} // namespace

int CModalPreviewDlg::WidthForScreen(int screenWidth)
{
    if (screenWidth <= 1024)
        return 800;
    if (screenWidth <= 1152)
        return 900;
    return 1200;
}

bool ConfirmLongPrintout(int pageCount)
{
    // Exactly 100 pages pass without a question; 101 pages ask, and only the answer 1 lets the
    // printout go on.
    if (pageCount <= CModalPreviewDlg::kAskAbovePages)
        return true;
    return PMessageBoxQuestion(FormatResArgs(kTextManyPages, pageCount), LoadResString(kButtonsOkCancel), 2, 2) == 1;
}

CModalPreviewDlg::CModalPreviewDlg(std::unique_ptr<CPrintHandler> job, int copies)
    : CBaseDialog(kTemplateId), CPreviewDlgBase(std::move(job), 0, 10000, copies > 0 ? copies : 1)
{
    // The container gets a sizing border; it has no minimise box.
    SetSizable(true);
}

void CModalPreviewDlg::CreateControls()
{
    // The container takes its caption from the title control.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, wxString::FromUTF8("Förhandsgranskning"));
    CreatePreviewControls(this, "S&ida ", [this](int id) { OnButton(id); });
}

bool CModalPreviewDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    InitPreview(this);
    return done;
}

bool CModalPreviewDlg::ConfirmPrint(int pageCount)
{
    return ConfirmLongPrintout(pageCount);
}

void CModalPreviewDlg::OnButton(int id)
{
    // Help leaves the dialog open. Ids other than help and close go to RunAction, and the dialog
    // ends with that id when it returns true.
    if (id == kHelpId)
        OnCommandHelp();
    else if (id == kCloseId || RunAction(id, this))
        EndDialog(id);
}

void CModalPreviewDlg::PlaceOnScreen(CModalContainerDlg& container)
{
    // A container that lies on no display is placed by the first one.
    const int index = wxDisplay::GetFromWindow(&container);
    const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
    const wxRect work = display.GetClientArea();
    // The width is chosen from the whole screen but limited by the work area. A 1920 x 1080 screen
    // with 1040 usable rows gives 1200 x 1040.
    container.SetSize(std::min(WidthForScreen(display.GetGeometry().GetWidth()), work.GetWidth()),
                      std::min(kHeight, work.GetHeight()));
    container.CentreOnScreen();
}

std::unique_ptr<CModalContainerDlg> CModalPreviewDlg::MakeInContainer(wxWindow* parent,
                                                                      std::unique_ptr<CPrintHandler> job,
                                                                      CModalPreviewDlg*& dialog, int scale,
                                                                      int copies)
{
    // The job is captured by reference and moved out when the factory runs, so the factory must
    // not be kept beyond this call.
    std::unique_ptr<CModalContainerDlg> container = CreatePageInModalContainer(
        parent, [&] { return new CModalPreviewDlg(std::move(job), copies); }, dialog);
    if (dialog)
    {
        dialog->SetPrintScale(scale > 0 ? scale : 100);
        PlaceOnScreen(*container);
    }
    return container;
}

int CModalPreviewDlg::Run(wxWindow* parent, std::unique_ptr<CPrintHandler> job, int scale, int copies)
{
    CModalPreviewDlg* dialog = nullptr;
    // The container has to live until ShowModal returns. Without a dialog nothing is shown and the
    // answer is that of a cancel.
    const std::unique_ptr<CModalContainerDlg> container =
        MakeInContainer(parent, std::move(job), dialog, scale, copies);
    return dialog ? container->ShowModal() : wxID_CANCEL;
}
