#pragma once

#include "print/print_state.h"
#include "print/printer_system.h"

#include <wx/cmndata.h>

#include <memory>
#include <string>
#include <vector>

class wxWindow;
class CRecordedPage;

// The printer settings as the system's print dialog keeps them, and back.
void PrinterFromPrintData(const wxPrintData& data, CPrinterNames& names, CPrinterMode& mode);
void PrintDataFromPrinter(const CPrinterNames& names, const CPrinterMode& mode, wxPrintData& data);
// The paper of a mode in points, turned for landscape.
void PaperSizePt(const CPrinterMode& mode, double& widthPt, double& heightPt);

// One document on a system printer. Pages are drawn into recordings while
// the print core plays them; ending the document hands them to the GTK
// print system in one job, each page replayed onto the printer's cairo
// context, so paper shows what the preview and the PDF show.
class CGtkPrinterContext : public IPrinterContext
{
public:
    CGtkPrinterContext(const CPrinterNames& names, const CPrinterMode& mode);
    ~CGtkPrinterContext() override;

    CDeviceCaps GetDeviceCaps() const override { return CapsFromMode(m_mode); }
    bool ResetMode(const CPrinterMode& mode) override;
    bool StartDoc(const std::string& name) override;
    cairo_t* StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;

    // The pages of the open document (tests look at them).
    int GetPendingPageCount() const { return static_cast<int>(m_pages.size()); }
    // What the last ended document reported; empty after success.
    const std::string& GetLastError() const { return m_lastError; }

    // Where an ended document goes; tests replace the GTK print run. Gets the
    // settings, the document name and the pages; returns success.
    using CSubmit = bool (*)(const wxPrintData& data, const std::string& name,
                             const std::vector<cairo_surface_t*>& pages, double widthPt, double heightPt,
                             std::string& error);
    static void SetSubmitter(CSubmit submit);

private:
    void DropPages();

    CPrinterNames m_names;
    CPrinterMode m_mode;
    std::string m_docName;
    bool m_docOpen = false;
    std::vector<cairo_surface_t*> m_pages;
    cairo_t* m_pageCr = nullptr;
    cairo_surface_t* m_pageSurface = nullptr;
    std::string m_lastError;
};

// The system's printers through the GTK print dialog. It keeps the
// application's current printer; a job works on copies of it.
class CGtkPrinterSystem : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override;
    bool ShowPrintDialog(CPrinterNames& names, CPrinterMode& mode) override;
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode) override;
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames& names, const CPrinterMode& mode) override;
    bool OnePagePerDocument() override { return print_state::IsOnePagePerDocument(); }

    void SetParentWindow(wxWindow* parent) { m_parent = parent; }
    wxPrintData& GetCurrentPrintData() { return m_current; }

private:
    wxPrintData m_current;
    wxWindow* m_parent = nullptr;
};
