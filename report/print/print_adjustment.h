#pragma once

#include <string>

// The shift of the appendix printout per printer: millimetres to the right
// or down (positive) or to the left or up (negative), and a flag kept with
// them. Stored in the program's settings section under the printer's name
// as "sideways,vertical, flag".
struct CPrintAdjustment
{
    int sidewaysMm = 0;
    int verticalMm = 0;
    bool flag = false;
};

// The three names of the application's current printer; false (outputs
// unchanged) when there is none.
bool GetPrinterNames(std::string& driver, std::string& device, std::string& port);

// The settings key of a printer's value: its device name; the default
// printer of a system whose printers have no names has "Standardskrivare"
// (an empty key cannot be stored).
std::string PrintAdjustmentKey(const std::string& device);
// The stored value of a printer (0, 0, false when nothing is stored).
CPrintAdjustment ReadPrintAdjustment(const std::string& iniFile, const std::string& section,
                                     const std::string& device);
// The current printer's stored value.
CPrintAdjustment ReadPrintAdjustment(const std::string& iniFile, const std::string& section);
// Stores the two texts as typed and the flag; false when the settings file
// could not be written.
bool WritePrintAdjustment(const std::string& iniFile, const std::string& section, const std::string& device,
                          const std::string& sideways, const std::string& vertical, bool flag);
// Whether the text of an edit is a whole number (what OK needs in both).
bool IsWholeNumberText(const std::string& text);
