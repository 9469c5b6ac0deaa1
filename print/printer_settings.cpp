/*
 * Compares and copies printer descriptions passed as pointers that may be null.
 */
#include "print/printer_settings.h"

#include <tuple>

bool SameDeviceNames(const CPrinterNames* a, const CPrinterNames* b)
{
    // Also settles the case of two nulls, so the next test only meets one missing side.
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->device == b->device && a->output == b->output && a->isDefault == b->isDefault;
}

bool SamePrinterMode(const CPrinterMode* a, const CPrinterMode* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    auto fields = [](const CPrinterMode& m) {
        // std::tie builds tuples of references, so no strings are copied; a setting left out of
        // this list would go unnoticed when two modes differ.
        return std::tie(m.deviceName, m.formName, m.paperSize, m.paperWidth, m.paperLength, m.orientation, m.duplex,
                        m.copies, m.collate, m.color, m.scale, m.printQuality, m.yResolution, m.defaultSource,
                        m.mediaType, m.driverVersion);
    };
    return fields(*a) == fields(*b);
}

bool CopyPrinterHandles(const CPrinterNames* names, const CPrinterMode* mode, std::unique_ptr<CPrinterMode>& modeCopy,
                        std::unique_ptr<CPrinterNames>& namesCopy)
{
    // On failure neither output is touched.
    if (!names || !mode)
        return false;
    modeCopy = std::make_unique<CPrinterMode>(*mode);
    namesCopy = std::make_unique<CPrinterNames>(*names);
    return true;
}
