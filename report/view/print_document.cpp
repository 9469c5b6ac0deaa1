/*
 * Takes a laid-out print job to its destination: printer, preview or PDF. RunPrintDocument and
 * FinishPrintJob both end in the local RunOutput, which settles the output, lays the pages out and
 * then dispatches on the output. Ownership travels with the unique_ptr, so a return before the
 * preview takes over destroys the document. The preview opener is process-wide state that has to
 * be installed before a non-modal preview can use it.
 */
#include "report/view/print_document.h"

#include "print/page_store.h"
#include "print/print_state.h"
#include "print/printer_system.h"
#include "report/print/print_adjustment.h"
#include "print/view/modal_preview_dlg.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <wx/utils.h>

namespace
{
constexpr int kTextAskOutput = 21540;
constexpr int kButtonsAskOutput = 21541;

// The function-local static is built at the first call, so the opener can be installed or read at
// any point of start-up. The reference lets SetPreviewPageOpener assign through it.
PreviewPageOpener& Opener()
{
    static PreviewPageOpener opener;
    return opener;
}
} // namespace

// A copies value of -1 becomes 0, while 2 stays 2.
CPrintDocument::CPrintDocument(int output, int copies)
    : m_output(output), m_preview(output == kPreview), m_copies(copies == -1 ? 0 : copies)
{
}

// Keeps m_preview in step with m_output; RunOutput reads both.
void CPrintDocument::SetOutput(int output)
{
    m_output = output;
    m_preview = output == kPreview;
}

std::unique_ptr<CPrintDocument> CreatePrintDocument(int output, int copies)
{
    auto document = std::make_unique<CPrintDocument>(output, copies);
    // The shift of appendix printouts the user set for the printer in
    // "Justering av bilageutskrift".
    document->GetPageStore().SetPrinterShiftSource([](const CPrinterNames& printer, int& rightMm, int& downMm) {
        // The settings are read when the page store asks, not when the document is created. The
        // file and section are the ones the appendix tab hands to CPrintMargins, with the device
        // name as the key.
        const CPrintAdjustment adjustment = ReadPrintAdjustment(kAppIniFile, kAppIniSection, printer.device);
        rightMm = adjustment.sidewaysMm;
        downMm = adjustment.verticalMm;
    });
    return document;
}

void SetPreviewPageOpener(PreviewPageOpener opener) { Opener() = std::move(opener); }

namespace
{
// Declared ahead because both public functions call it before its definition.
bool RunOutput(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int firstPage, int lastPage, int scale,
               int copies, bool confirmLongPrintout);
}

bool RunPrintDocument(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int firstPage, int lastPage,
                      int scale, int copies)
{
    return RunOutput(std::move(document), parent, firstPage, lastPage, scale, copies, false);
}

bool FinishPrintJob(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int kind, int firstPage,
                    int lastPage, int copies)
{
    // Indexed directly by kind. Entry 0 is there to make kind 1 land on kPrinter, and the range
    // check below keeps it from being reached.
    static const int kOutputs[] = {CPrintDocument::kAsk, CPrintDocument::kPrinter, CPrintDocument::kPreview,
                                   CPrintDocument::kPdfFile, CPrintDocument::kPdfMail};
    if (!document || kind < 1 || kind > 4)
        return false;
    document->SetOutput(kOutputs[kind]);
    document->SetModalPreview(true);
    return RunOutput(std::move(document), parent, firstPage, lastPage, 100, copies, true);
}

namespace
{
bool RunOutput(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int firstPage, int lastPage, int scale,
               int copies, bool confirmLongPrintout)
{
    if (!document)
        return false;
    // Choosing a printer (answer 3) leaves the output at kAsk, so the question comes up again
    // afterwards. Answers 1 and 2 end the loop; other answers cancel the job.
    while (document->GetOutput() == CPrintDocument::kAsk)
    {
        const int answer = PMessageBoxQuestion(LoadResString(kTextAskOutput), LoadResString(kButtonsAskOutput));
        if (answer == 1)
            document->SetOutput(CPrintDocument::kPrinter);
        else if (answer == 2)
            document->SetOutput(CPrintDocument::kPreview);
        else if (answer == 3)
        {
            CPrinterNames names;
            ChooseCurrentPrinter(names);
        }
        else
            return false;
    }
    // Has to follow the loop, since the answer may have turned the job into a preview, and precede
    // the layout.
    document->SetPreview(document->IsPreview() ? 1 : 0);
    // "NoOrientChange": 0 lets the printer decide, 1 never turns the paper,
    // 2 always turns it for a page laid out the other way.
    print_state::SetOrientationChangeMode(GetIniInt(kAppIniSection, "NoOrientChange", 0, kAppIniFile));
    {
        // The block ends the busy cursor before a preview or question opens.
        wxBusyCursor wait;
        if (!document->PreparePrinterPages(firstPage, lastPage))
            return false;
    }
    switch (document->GetOutput())
    {
    case CPrintDocument::kPreview:
        // m_modalPreview starts as true, so the opener gets the document only after a caller has
        // cleared that flag.
        if (!document->IsModalPreview() && Opener())
            return Opener()(std::move(document), scale, copies);
        CModalPreviewDlg::Run(parent, std::move(document), scale, copies);
        return true;
    case CPrintDocument::kPdfFile:
    case CPrintDocument::kPdfMail:
    {
        std::string path;
        document->SaveAsPdf(document->GetOutput() == CPrintDocument::kPdfMail, false, &path, nullptr, false, 0, 0,
                            "");
        return true;
    }
    default:
    {
        // The page count is known only after PreparePrinterPages, so this question cannot come
        // earlier.
        if (confirmLongPrintout && !ConfirmLongPrintout(document->GetPageStore().GetPageCount()))
            return false;
        CPageSelection selection;
        // A count of 0 or -1 still prints one copy.
        selection.copies = copies > 0 ? copies : 1;
        document->Print(&selection);
        return true;
    }
    }
}
} // namespace
