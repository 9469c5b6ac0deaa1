#pragma once

#include "print/view/preview_dialog.h"
#include "ui/frame/base_dialog.h"

#include <memory>

class CModalContainerDlg;

// Asks before a printout of more than 100 pages goes to the printer; true
// to print.
bool ConfirmLongPrintout(int pageCount);

// "Förhandsgranskning", the modal preview of a printout, run in the modal
// container: sized to the screen, and a printout of more than 100 pages is
// printed only after the user agreed. "Stäng" and Escape end it.
class CModalPreviewDlg : public CBaseDialog, public CPreviewDlgBase
{
public:
    static constexpr int kTemplateId = 703;
    static constexpr int kAskAbovePages = 100;
    static constexpr int kHeight = 1500;

    explicit CModalPreviewDlg(std::unique_ptr<CPrintHandler> job, int copies = 1);

    // Makes the preview of `job` as the page of a new modal container over
    // `parent`, sized to the screen and centred, not yet shown; `dialog` is
    // null when it could not be made.
    static std::unique_ptr<CModalContainerDlg> MakeInContainer(wxWindow* parent, std::unique_ptr<CPrintHandler> job,
                                                               CModalPreviewDlg*& dialog, int scale = 100,
                                                               int copies = 1);
    // Shows the preview of `job` modally; answers the end code.
    static int Run(wxWindow* parent, std::unique_ptr<CPrintHandler> job, int scale = 100, int copies = 1);

    // The width for a screen: 800 up to 1024 pixels wide, 900 up to 1152,
    // else 1200.
    static int WidthForScreen(int screenWidth);

    // A printout of more than 100 pages is printed only after the user agreed.
    bool ConfirmPrint(int pageCount) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void OnButton(int id);
    // The container's size on the screen it shows on, within its work area.
    static void PlaceOnScreen(CModalContainerDlg& container);
};
