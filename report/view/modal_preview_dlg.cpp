/*
 * Sizes the modal preview to the screen it opens on and asks before a long printout is sent to the
 * printer.
 */
#include "report/view/modal_preview_dlg.h"

#include "util/file/message_box.h"
#include "util/value/format.h"

#include <wx/display.h>

#include <algorithm>

namespace
{
constexpr int kTextManyPages = 21542;
constexpr int kButtonsOkCancel = 21543;
constexpr int kHeight = 1500;
} // namespace

int CModalPreviewDlg::WidthForScreen(int screenWidth)
{
    // The limits belong to the lower step: 1024 gives 800, 1025 to 1152 give 900, and 1153 gives
    // 1200.
    if (screenWidth <= 1024)
        return 800;
    if (screenWidth <= 1152)
        return 900;
    return 1200;
}

CModalPreviewDlg::CModalPreviewDlg(wxWindow* parent, std::unique_ptr<CPrintHandler> job)
    : CPreviewDlg(parent, std::move(job))
{
    // Where no display is found for the window, the first one is used.
    const int index = wxDisplay::GetFromWindow(this);
    const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
    const wxRect work = display.GetClientArea();
    // The width step follows the whole screen, but the size is capped by the area left beside task
    // bars. On a 1920 by 1080 screen with 1040 free lines the window becomes 1200 by 1040.
    SetSize(std::min(WidthForScreen(display.GetGeometry().GetWidth()), work.GetWidth()),
            std::min(kHeight, work.GetHeight()));
    CentreOnScreen();
}

bool ConfirmLongPrintout(int pageCount)
{
    // 100 pages print without a question; 101 pages need the first button as answer.
    if (pageCount <= CModalPreviewDlg::kAskAbovePages)
        return true;
    return PMessageBoxQuestion(FormatResArgs(kTextManyPages, pageCount), LoadResString(kButtonsOkCancel), 2, 2) == 1;
}

bool CModalPreviewDlg::ConfirmPrint(int pageCount) { return ConfirmLongPrintout(pageCount); }
