#pragma once

#include "print/print_handler.h"

#include <functional>
#include <memory>

class wxWindow;

// The print job of one printout, with the output it goes to.
class CPrintDocument : public CPrintHandler
{
public:
    enum EOutput
    {
        kAsk = 0,
        kPrinter = 1,
        kPreview = 2,
        kPdfFile = 3,
        kPdfMail = 4,
    };

    CPrintDocument(int output, int copies);

    int GetOutput() const { return m_output; }
    void SetOutput(int output);
    bool IsModalPreview() const { return m_modalPreview; }
    void SetModalPreview(bool modal) { m_modalPreview = modal; }
    bool IsPreview() const { return m_preview; }
    int GetCopies() const { return m_copies; }

private:
    int m_output;
    bool m_modalPreview = true;
    bool m_preview;
    int m_copies;
};

// A new document with the output and copies (-1 gives 0); modal preview.
std::unique_ptr<CPrintDocument> CreatePrintDocument(int output, int copies);

// Opens a preview beside the work pages and takes the document; the main
// frame installs it. Without one every preview is modal.
using PreviewPageOpener = std::function<bool(std::unique_ptr<CPrintDocument> document, int scale, int copies)>;
void SetPreviewPageOpener(PreviewPageOpener opener);

// Lays the document's printables out (pages first to last) and sends them
// to its output; for kAsk the user chooses printer or preview first. False
// when the user cancelled or nothing could be laid out. The document ends
// here, or in the preview that shows it.
bool RunPrintDocument(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int firstPage, int lastPage,
                      int scale, int copies);

// The print centre's outputs of one job: 1 printer (a printout of more than
// 100 pages only after the user agreed), 2 modal preview, 3 PDF file asked
// for, 4 PDF for e-mail. False when nothing was output.
bool FinishPrintJob(std::unique_ptr<CPrintDocument> document, wxWindow* parent, int kind, int firstPage,
                    int lastPage, int copies);
