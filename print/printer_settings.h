#pragma once

#include <memory>
#include <string>

// A printer as a print job carries it: its names and its mode (paper,
// duplex, orientation, copies and the rest of what the driver is told).
// Pages and objects refer to them by non-owning pointers; null means "the
// job's printer".

struct CPrinterNames
{
    std::string driver;
    std::string device; // the printer's name
    std::string output; // port or queue
    bool isDefault = false;
};

// Duplex values: 1 simplex, 2 long edge, 3 short edge. Orientation: 1
// portrait, 2 landscape.
struct CPrinterMode
{
    std::string deviceName;
    std::string formName = "A4";
    int paperSize = 9;        // 9 = A4
    int paperWidth = 2100;    // tenths of a millimetre
    int paperLength = 2970;
    int orientation = 1;
    int duplex = 1;
    int copies = 1;
    int collate = 0;
    int color = 1;
    int scale = 100;
    int printQuality = 600;
    int yResolution = 600;
    int defaultSource = 0;
    int mediaType = 0;
    int driverVersion = 0;
    std::string driverPrivate; // what the driver keeps for itself; never compared
};

// True when both are the same object or both are present and name the same
// printer (device and output name); the driver name is not compared.
bool SameDeviceNames(const CPrinterNames* a, const CPrinterNames* b);

// True when both are the same object (also both null), or both are present
// and agree on every setting except the driver's private data.
bool SamePrinterMode(const CPrinterMode* a, const CPrinterMode* b);

// Independent copies the caller owns; false when a source is missing.
bool CopyPrinterHandles(const CPrinterNames* names, const CPrinterMode* mode, std::unique_ptr<CPrinterMode>& modeCopy,
                        std::unique_ptr<CPrinterNames>& namesCopy);
