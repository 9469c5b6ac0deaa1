/*
 * Records the pages of a document as cairo surfaces and sends them to the printer as one job when
 * the document ends. The calls run StartDoc, then StartPage and EndPage for each page, then
 * EndDoc, which turns names and mode into a wxPrintData and passes it with the pages to the submit
 * function. That function replays the recordings through a wxPrinter. The printer dialog works on
 * the same two structures, converting them to GTK settings and back, and leaves the stored current
 * printer to SetCurrentPrinter.
 */
#include "print/view/gtk_printer.h"

#include "ui/ctrl/flat_look.h"

#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <wx/dc.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/window.h>
#include <wx/gtk/print.h>

#include <utility>

namespace
{
// Paper numbers as the stored printer modes carry them, and wx's.
const struct
{
    int number;
    wxPaperSize paper;
} kPapers[] = {{9, wxPAPER_A4}, {8, wxPAPER_A3}, {11, wxPAPER_A5}, {1, wxPAPER_LETTER}, {5, wxPAPER_LEGAL},
               {13, wxPAPER_B5}};

// Gives 0 for a paper that is not in the table; PrinterFromPrintData then still recognises A4 by
// its measurements.
int PaperNumber(wxPaperSize paper)
{
    for (const auto& p : kPapers)
        if (p.paper == paper)
            return p.number;
    return 0;
}

wxPaperSize PaperId(int number)
{
    for (const auto& p : kPapers)
        if (p.number == number)
            return p.paper;
    return wxPAPER_NONE;
}

// The page's drawing in the printer's cairo context, in points from the top-left.
class CRecordedPrintout : public wxPrintout
{
public:
    CRecordedPrintout(const std::string& name, const std::vector<cairo_surface_t*>& pages)
        : wxPrintout(wxString::FromUTF8(name)), m_pages(pages)
    {
    }
    // Pages count from 1 here, while the vector starts at 0, hence the page - 1 when drawing.
    bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(m_pages.size()); }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override
    {
        *minPage = *from = 1;
        *maxPage = *to = static_cast<int>(m_pages.size());
    }
    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc || !HasPage(page))
            return false;
        auto* cr = static_cast<cairo_t*>(dc->GetImpl()->GetCairoContext());
        if (!cr)
            return false;
        // The context counts in printer dots; the recording in points.
        const double dpi = dc->GetPPI().x > 0 ? dc->GetPPI().x : 72.0;
        // At 600 dpi the factor is 600 / 72, so one point of the recording covers about 8.33 dots.
        // Save and restore keep this scale out of whatever is drawn on the context afterwards.
        cairo_save(cr);
        cairo_scale(cr, dpi / 72.0, dpi / 72.0);
        cairo_set_source_surface(cr, m_pages[page - 1], 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // A cairo error stays in the context, so this one check covers the calls above. Returning
        // false makes wxPrinter abandon the job.
        return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }

private:
    // A reference, not a copy: the surfaces must live until Print returns. EndDoc drops them only
    // after the submit function is done.
    const std::vector<cairo_surface_t*>& m_pages;
};

// The two page measurements go unused here, because the paper is already in the print data; they
// are part of the CSubmit signature for other submit functions.
bool SubmitToGtk(const wxPrintData& data, const std::string& name, const std::vector<cairo_surface_t*>& pages,
                 double, double, std::string& error)
{
    wxPrintDialogData dialogData(data);
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(static_cast<int>(pages.size()));
    dialogData.SetFromPage(1);
    dialogData.SetToPage(static_cast<int>(pages.size()));
    wxPrinter printer(&dialogData);
    CRecordedPrintout printout(name, pages);
    // The last argument suppresses the print dialog, as the settings in dialogData are final by
    // now.
    if (printer.Print(nullptr, &printout, false))
        return true;
    // EndDoc compares the error with the exact word "cancelled" to stay silent when the user
    // stopped the job, so the two must change together.
    error = wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? "cancelled" : "the printer refused the job";
    return false;
}

// One submit function shared by all contexts. It is returned by reference so that SetSubmitter can
// assign through it.
CGtkPrinterContext::CSubmit& Submitter()
{
    static CGtkPrinterContext::CSubmit submit = &SubmitToGtk;
    return submit;
}
}

void PaperSizePt(const CPrinterMode& mode, double& widthPt, double& heightPt)
{
    // Sizes are in tenths of a millimetre, 254 to the inch. A missing side falls back to A4 on its
    // own: 2100 gives 595.28 points and 2970 gives 841.89. Orientation 2 swaps them, so the mode's
    // width and length are those of the upright sheet.
    const int width = mode.paperWidth > 0 ? mode.paperWidth : 2100;
    const int length = mode.paperLength > 0 ? mode.paperLength : 2970;
    widthPt = width * 72.0 / 254.0;
    heightPt = length * 72.0 / 254.0;
    if (mode.orientation == 2)
        std::swap(widthPt, heightPt);
}

void PrinterFromPrintData(const wxPrintData& data, CPrinterNames& names, CPrinterMode& mode)
{
    names = CPrinterNames();
    names.device = data.GetPrinterName().utf8_string();
    names.driver = "gtk";
    names.output = data.GetFilename().utf8_string();
    // An empty printer name in the print data stands for the default printer.
    names.isDefault = names.device.empty();
    mode = CPrinterMode();
    mode.deviceName = names.device;
    const wxPaperSize paper = data.GetPaperId();
    mode.paperSize = PaperNumber(paper);
    wxSize mm = data.GetPaperSize();
    // The print data may hold only a paper id. The paper database then supplies the size in tenths
    // of a millimetre, so A4's 2100 x 2970 becomes 210 x 297 here and goes back to tenths below.
    if ((mm.x <= 0 || mm.y <= 0) && wxThePrintPaperDatabase)
    {
        if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(paper))
            mm = wxSize(type->GetWidth() / 10, type->GetHeight() / 10);
    }
    if (mm.x > 0 && mm.y > 0)
    {
        mode.paperWidth = mm.x * 10;
        mode.paperLength = mm.y * 10;
    }
    // Catches an A4 sheet whose id is not in kPapers, so that it still gets the number 9.
    if (mode.paperSize == 0 && mm.x == 210 && mm.y == 297)
        mode.paperSize = 9;
    const wxString form = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->ConvertIdToName(paper) : wxString();
    mode.formName = form.empty() ? std::string("A4") : form.utf8_string();
    mode.orientation = data.GetOrientation() == wxLANDSCAPE ? 2 : 1;
    // PrintDataFromPrinter reads these numbers back with the same meaning; 1 is one-sided and also
    // stands for a value not listed here.
    switch (data.GetDuplex())
    {
    case wxDUPLEX_VERTICAL:
        mode.duplex = 2;
        break;
    case wxDUPLEX_HORIZONTAL:
        mode.duplex = 3;
        break;
    default:
        mode.duplex = 1;
        break;
    }
    mode.copies = data.GetNoCopies() > 0 ? data.GetNoCopies() : 1;
    mode.collate = data.GetCollate() ? 1 : 0;
    mode.color = data.GetColour() ? 2 : 1;
    // wxWidgets uses negative values for named levels such as wxPRINT_QUALITY_HIGH and positive
    // ones for dpi. A named level therefore becomes 600, and converting back sets 600 rather than
    // the name.
    const int quality = data.GetQuality();
    mode.printQuality = quality > 0 ? quality : 600;
    mode.yResolution = mode.printQuality;
}

// Updates `data` in place without resetting it: an empty output, a missing paper size or a quality
// of 0 leaves the value that was there.
void PrintDataFromPrinter(const CPrinterNames& names, const CPrinterMode& mode, wxPrintData& data)
{
    data.SetPrinterName(wxString::FromUTF8(names.device));
    // A queue or file name the printer writes to ("Print to File").
    if (!names.output.empty())
        data.SetFilename(wxString::FromUTF8(names.output));
    const wxPaperSize paper = PaperId(mode.paperSize);
    data.SetPaperId(paper);
    if (mode.paperWidth > 0 && mode.paperLength > 0)
        data.SetPaperSize(wxSize(mode.paperWidth / 10, mode.paperLength / 10));
    data.SetOrientation(mode.orientation == 2 ? wxLANDSCAPE : wxPORTRAIT);
    data.SetDuplex(mode.duplex == 2 ? wxDUPLEX_VERTICAL : mode.duplex == 3 ? wxDUPLEX_HORIZONTAL : wxDUPLEX_SIMPLEX);
    data.SetNoCopies(mode.copies > 0 ? mode.copies : 1);
    data.SetCollate(mode.collate != 0);
    // Only 1 means monochrome; a 0 in the mode counts as colour.
    data.SetColour(mode.color != 1);
    if (mode.printQuality > 0)
        data.SetQuality(mode.printQuality);
}

// ---- CGtkPrinterContext -------------------------------------------------------------

CGtkPrinterContext::CGtkPrinterContext(const CPrinterNames& names, const CPrinterMode& mode)
    : m_names(names), m_mode(mode)
{
}

// Releases a page that was never ended and pages that were never submitted; a document without
// EndDoc is not printed.
CGtkPrinterContext::~CGtkPrinterContext()
{
    if (m_pageCr)
        cairo_destroy(m_pageCr);
    if (m_pageSurface)
        cairo_surface_destroy(m_pageSurface);
    DropPages();
}

// A null argument restores the normal GTK print run.
void CGtkPrinterContext::SetSubmitter(CSubmit submit) { Submitter() = submit ? submit : &SubmitToGtk; }

// The vector holds one reference to each surface, which is given up here.
void CGtkPrinterContext::DropPages()
{
    for (cairo_surface_t* page : m_pages)
        cairo_surface_destroy(page);
    m_pages.clear();
}

bool CGtkPrinterContext::ResetMode(const CPrinterMode& mode)
{
    // Takes effect with the next document; an open one keeps its settings.
    m_mode = mode;
    return true;
}

bool CGtkPrinterContext::StartDoc(const std::string& name)
{
    // A second document cannot start inside an open one, so its pages cannot mix with the first
    // one's.
    if (m_docOpen)
        return false;
    DropPages();
    m_docName = name;
    m_docOpen = true;
    m_lastError.clear();
    return true;
}

// Returns null when no document is open or the last page has not been ended. The context stays
// owned by this object: the caller draws on it and calls EndPage, which destroys it.
cairo_t* CGtkPrinterContext::StartPage()
{
    if (!m_docOpen || m_pageCr)
        return nullptr;
    double w = 0, h = 0;
    PaperSizePt(m_mode, w, h);
    cairo_rectangle_t extents{0, 0, w, h};
    m_pageSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    m_pageCr = cairo_create(m_pageSurface);
    // cairo_create reports failure through the status of the object it returns, not with a null
    // pointer. Clearing both members lets a later StartPage try again.
    if (cairo_status(m_pageCr) != CAIRO_STATUS_SUCCESS)
    {
        cairo_destroy(m_pageCr);
        cairo_surface_destroy(m_pageSurface);
        m_pageCr = nullptr;
        m_pageSurface = nullptr;
    }
    return m_pageCr;
}

bool CGtkPrinterContext::EndPage()
{
    if (!m_pageCr)
        return false;
    // Must be read before the context is destroyed. A drawing error anywhere on the page shows
    // here, and the page is then left out of the document.
    const bool ok = cairo_status(m_pageCr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(m_pageCr);
    m_pageCr = nullptr;
    if (ok)
        m_pages.push_back(m_pageSurface);
    else
        cairo_surface_destroy(m_pageSurface);
    // The surface now belongs to m_pages or is gone, so the destructor must not release it through
    // this member.
    m_pageSurface = nullptr;
    return ok;
}

bool CGtkPrinterContext::EndDoc()
{
    if (!m_docOpen)
        return false;
    m_docOpen = false;
    // A page the caller left open is still ended and printed.
    if (m_pageCr)
        EndPage();
    // A document without pages succeeds without starting a print job.
    if (m_pages.empty())
        return true;
    wxPrintData data;
    PrintDataFromPrinter(m_names, m_mode, data);
    double w = 0, h = 0;
    PaperSizePt(m_mode, w, h);
    const bool ok = Submitter()(data, m_docName, m_pages, w, h, m_lastError);
    // The pages go after a failure too, so a retry has to record the document again.
    DropPages();
    // The print core does not look at the end of a document, where this
    // printer does its work, so the user is told here.
    if (!ok && m_lastError != "cancelled")
    {
        std::string text = LoadResString(7622);
        // Each pass fills the first "%s" still left: the device name takes the first place, the
        // error the second. A text with fewer places simply omits the rest.
        for (const std::string& part : {m_names.device, m_lastError})
        {
            const std::size_t at = text.find("%s");
            if (at != std::string::npos)
                text.replace(at, 2, part);
        }
        ShowWarningBox(text);
    }
    return ok;
}

// ---- CGtkPrinterSystem ---------------------------------------------------------------

bool CGtkPrinterSystem::GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode)
{
    PrinterFromPrintData(m_current, names, mode);
    return true;
}

bool CGtkPrinterSystem::ShowPrintDialog(CPrinterNames& names, CPrinterMode& mode)
{
    // The system's print dialog itself: the toolkit's stand-alone print
    // dialog starts a print run of its own and never reports "Print" as a
    // choice, so the printer chosen there would be lost.
    wxPrintData data;
    PrintDataFromPrinter(names, mode, data);
    // Fills the native GTK settings from `data`; GetPrintConfig below reads them, so this has to
    // come first.
    data.ConvertToNative();
    auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    const CFlatLookPause standardLook;
    wxWindow* top = m_parent ? wxGetTopLevelParent(m_parent) : nullptr;
    GtkWindow* owner = top && top->GetHandle() ? GTK_WINDOW(top->GetHandle()) : nullptr;
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, owner);
    auto* unix = GTK_PRINT_UNIX_DIALOG(dialog);
    if (GtkPrintSettings* current = native ? native->GetPrintConfig() : nullptr)
    {
        gtk_print_unix_dialog_set_settings(unix, current);
        // The paper and its orientation as the current printer has them.
        GtkPageSetup* page = gtk_page_setup_new();
        // The paper size returned is a copy that must be freed; the page setup takes its own copy.
        if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(current))
        {
            gtk_page_setup_set_paper_size(page, paper);
            gtk_paper_size_free(paper);
        }
        gtk_page_setup_set_orientation(page, gtk_print_settings_get_orientation(current));
        gtk_print_unix_dialog_set_page_setup(unix, page);
        g_object_unref(page);
    }
    // Declares copies and collation as handled by the program, so the dialog can offer them
    // whatever the chosen printer supports.
    gtk_print_unix_dialog_set_manual_capabilities(
        unix, static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE));
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    bool chosen = false;
    // After any other response the caller's names and mode stay untouched and the result is false.
    if (response == GTK_RESPONSE_OK)
    {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(unix);
        if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(unix))
            gtk_print_settings_set_printer(settings, gtk_printer_get_name(printer));
        // The dialog keeps paper and orientation in its page setup, so they are copied into the
        // settings before conversion. The printer and page setup are only borrowed from the
        // dialog, whereas `settings` is a new object released below.
        if (GtkPageSetup* page = gtk_print_unix_dialog_get_page_setup(unix))
        {
            gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(page));
            gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(page));
        }
        if (native)
        {
            // The order matters: the chosen settings enter the native data, ConvertFromNative
            // carries them into `data`, and only then can names and mode be read from it.
            native->SetPrintConfig(settings);
            data.ConvertFromNative();
            PrinterFromPrintData(data, names, mode);
            chosen = true;
        }
        g_object_unref(settings);
    }
    // gtk_dialog_run leaves the dialog alive, and the objects borrowed from it were needed until
    // now.
    gtk_widget_destroy(dialog);
    return chosen;
}

std::unique_ptr<IPrinterContext> CGtkPrinterSystem::OpenPrinter(const CPrinterNames& names, const CPrinterMode& mode)
{
    return std::make_unique<CGtkPrinterContext>(names, mode);
}

void CGtkPrinterSystem::SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode)
{
    PrintDataFromPrinter(names, mode, m_current);
}
