#pragma once

#include "print/print_dc.h"
#include "print/printer_settings.h"

#include <cairo.h>

#include <memory>
#include <string>

// What the print core needs of the system's printers. The window layer
// installs the real one (the GTK print dialog and print context); without
// one a built-in A4 printer is used, which lays out and records pages (for
// preview and PDF) but cannot print paper.

// An open printer: its paper description and its documents and pages.
class IPrinterContext
{
public:
    virtual ~IPrinterContext() = default;
    virtual CDeviceCaps GetDeviceCaps() const = 0;
    // Applies a changed mode (duplex, orientation) to the open printer.
    virtual bool ResetMode(const CPrinterMode& mode) = 0;
    virtual bool StartDoc(const std::string& name) = 0;
    // The page's drawing context in points from the paper's top-left corner;
    // null when the page cannot be started.
    virtual cairo_t* StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
};

class IPrinterSystem
{
public:
    virtual ~IPrinterSystem() = default;
    // The application's current printer; false when there is none.
    virtual bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) = 0;
    // Lets the user choose the printer and its settings; false on cancel.
    virtual bool ShowPrintDialog(CPrinterNames& names, CPrinterMode& mode) = 0;
    // Makes the printer the application's current one, which later jobs use.
    virtual void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode) = 0;
    // Null when the printer cannot be opened.
    virtual std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames& names, const CPrinterMode& mode) = 0;
    // The "ONEPAGEPERDOC" setting: every page as a document of its own.
    virtual bool OnePagePerDocument() = 0;

    // The current printer's driver, device and port names; false (outputs
    // unchanged) when there is no current printer.
    bool GetCurrentPrinterNames(std::string& driver, std::string& device, std::string& port);
};

// The installed printer system (not owned), or the built-in one.
IPrinterSystem& GetPrinterSystem();
void SetPrinterSystem(IPrinterSystem* system);

// The print-setup dialog on the current printer: on OK the choice becomes
// the current printer and `names` holds it; false on cancel.
bool ChooseCurrentPrinter(CPrinterNames& names);

// The paper a printer mode describes, as a device would report it.
CDeviceCaps CapsFromMode(const CPrinterMode& mode);

// The print dialog of one job as printable objects see it: the printer in
// use and its open context.
class CPrintDialogInfo
{
public:
    CPrinterNames names;
    CPrinterMode mode;
    std::unique_ptr<IPrinterContext> context;
};
