#pragma once

#include "print/view/preview_dialog.h"

// Asks before a printout of more than 100 pages goes to the printer; true
// to print.
bool ConfirmLongPrintout(int pageCount);

// The modal preview of a printout: sized to the screen, and a printout of
// more than 100 pages is printed only after the user agreed.
class CModalPreviewDlg : public CPreviewDlg
{
public:
    static constexpr int kAskAbovePages = 100;

    CModalPreviewDlg(wxWindow* parent, std::unique_ptr<CPrintHandler> job);

    bool ConfirmPrint(int pageCount) override;

    // The width for a screen: 800 up to 1024 pixels wide, 900 up to 1152,
    // else 1200.
    static int WidthForScreen(int screenWidth);
};
