/*
 * Chooses the printer system the program talks to and turns a printer mode into page measurements.
 * GetPrinterSystem hands out the installed system, or a built-in one when none is set. The
 * built-in system describes an A4 default printer, shows no dialog and opens a context whose
 * geometry comes from CapsFromMode, so layout can be measured without a real printer.
 */
#include "print/printer_system.h"

#include <utility>

namespace
{
// Lays out for A4 at 600 dpi and accepts pages without printing them.
class CLayoutOnlyPrinter : public IPrinterContext
{
public:
    explicit CLayoutOnlyPrinter(const CPrinterMode& mode) : m_caps(CapsFromMode(mode)) {}
    CDeviceCaps GetDeviceCaps() const override { return m_caps; }
    bool ResetMode(const CPrinterMode& mode) override
    {
        m_caps = CapsFromMode(mode);
        return true;
    }
    bool StartDoc(const std::string&) override { return false; }
    cairo_t* StartPage() override { return nullptr; }
    bool EndPage() override { return false; }
    bool EndDoc() override { return false; }

private:
    CDeviceCaps m_caps;
};

class CBuiltInPrinterSystem : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = CPrinterNames{"", "A4", "", true};
        mode = CPrinterMode();
        mode.deviceName = "A4";
        return true;
    }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override { return false; }
    // The built-in printer is the only one.
    void SetCurrentPrinter(const CPrinterNames&, const CPrinterMode&) override {}
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode& mode) override
    {
        return std::make_unique<CLayoutOnlyPrinter>(mode);
    }
    bool OnePagePerDocument() override { return false; }
};

IPrinterSystem*& Installed()
{
    // Not owned: an installed system must stay alive until it is replaced or null is set, which
    // brings the built-in one back.
    static IPrinterSystem* system = nullptr;
    return system;
}
}

bool IPrinterSystem::GetCurrentPrinterNames(std::string& driver, std::string& device, std::string& port)
{
    CPrinterNames names;
    CPrinterMode mode;
    if (!GetCurrentPrinter(names, mode))
        return false;
    driver = names.driver;
    device = names.device;
    port = names.output;
    return true;
}

IPrinterSystem& GetPrinterSystem()
{
    static CBuiltInPrinterSystem builtIn;
    return Installed() ? *Installed() : builtIn;
}

void SetPrinterSystem(IPrinterSystem* system) { Installed() = system; }

bool ChooseCurrentPrinter(CPrinterNames& names)
{
    IPrinterSystem& system = GetPrinterSystem();
    CPrinterMode mode;
    system.GetCurrentPrinter(names, mode);
    // The current printer has already been read into names, so after a false return it may no
    // longer hold the caller's values.
    if (!system.ShowPrintDialog(names, mode))
        return false;
    system.SetCurrentPrinter(names, mode);
    return true;
}

CDeviceCaps CapsFromMode(const CPrinterMode& mode)
{
    CDeviceCaps caps;
    caps.dpiX = mode.printQuality > 0 ? mode.printQuality : 600;
    caps.dpiY = mode.yResolution > 0 ? mode.yResolution : caps.dpiX;
    int width = mode.paperWidth > 0 ? mode.paperWidth : 2100; // tenths of a mm
    int length = mode.paperLength > 0 ? mode.paperLength : 2970;
    // Swapped before the conversion so that dpiX applies to the side that ends up horizontal.
    if (mode.orientation == 2)
        std::swap(width, length);
    // Rounded to the nearest dot, as drivers report the paper.
    caps.physWidth = static_cast<int>((static_cast<long long>(width) * caps.dpiX + 127) / 254);
    // 254 tenths of a millimetre make an inch, and adding 127 rounds to nearest: portrait A4 at
    // 600 dpi gives 1260127 / 254 = 4961 wide and 7016 high. The 64-bit product keeps large sheets
    // from overflowing.
    caps.physHeight = static_cast<int>((static_cast<long long>(length) * caps.dpiY + 127) / 254);
    caps.printableWidthMm = width / 10;
    caps.printableHeightMm = length / 10;
    return caps;
}
