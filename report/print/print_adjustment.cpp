/*
 * Reads and writes the per-printer print offset, two millimetre values and a flag, as one line of
 * an ini file. Reader and writer share PrintAdjustmentKey and the form "x,y, f", so a change to
 * either must be made on both sides.
 */
#include "report/print/print_adjustment.h"

#include "print/printer_system.h"
#include "util/file/ini_file.h"
#include "util/value/num.h"

#include <cstdlib>

namespace
{
// Reads one "%d": blanks, a sign and digits; false when there are none.
bool ReadInt(const std::string& text, std::size_t& pos, int& value)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    const std::size_t digits = pos;
    // At most nine digits are taken, so the largest value, 999999999, fits an int. A tenth digit
    // stays unread, and ReadPrintAdjustment stops there for want of a comma.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 9)
        ++pos;
    if (pos == digits)
    {
        pos = start;
        return false;
    }
    value = std::atoi(text.substr(start, pos - start).c_str());
    return true;
}
} // namespace

bool GetPrinterNames(std::string& driver, std::string& device, std::string& port)
{
    return GetPrinterSystem().GetCurrentPrinterNames(driver, device, port);
}

std::string PrintAdjustmentKey(const std::string& device)
{
    // Keeps a usable ini key when no printer name is known.
    return device.empty() ? std::string("Standardskrivare") : device;
}

CPrintAdjustment ReadPrintAdjustment(const std::string& iniFile, const std::string& section,
                                     const std::string& device)
{
    CPrintAdjustment adjustment;
    const std::string text = ReadIniValue(iniFile, section, PrintAdjustmentKey(device)).value_or(std::string());
    // "%d,%d, %d": what is read stays, the rest is 0.
    std::size_t pos = 0;
    int values[3] = {0, 0, 0};
    // "5,-3, 1" gives 5, -3 and a set flag; "5;2" stops at the semicolon and gives 5, 0 and no
    // flag. A missing entry is an empty text and gives zeros throughout.
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0)
        {
            if (pos >= text.size() || text[pos] != ',')
                break;
            ++pos;
        }
        if (!ReadInt(text, pos, values[i]))
            break;
    }
    adjustment.sidewaysMm = values[0];
    adjustment.verticalMm = values[1];
    adjustment.flag = values[2] != 0;
    return adjustment;
}

CPrintAdjustment ReadPrintAdjustment(const std::string& iniFile, const std::string& section)
{
    std::string driver, device, port;
    // The result is not checked: with an empty device name the read uses the fallback key.
    GetPrinterNames(driver, device, port);
    return ReadPrintAdjustment(iniFile, section, device);
}

bool WritePrintAdjustment(const std::string& iniFile, const std::string& section, const std::string& device,
                          const std::string& sideways, const std::string& vertical, bool flag)
{
    // Both texts are stored as given; one that ReadInt cannot read comes back as 0 and ends the
    // reading there.
    const std::string value = sideways + "," + vertical + ", " + (flag ? "1" : "0");
    return IniWriteString(section.c_str(), PrintAdjustmentKey(device).c_str(), value.c_str(), iniFile.c_str());
}

bool IsWholeNumberText(const std::string& text)
{
    if (text.empty())
        return false;
    CNum value;
    // The raw value counts millionths, so a whole number leaves no remainder: 2.5 is 2500000 and
    // leaves 500000. IsValue is asked as well because a successful parse alone does not settle
    // that there is a number.
    return value.Parse(text, kNumSepNone, kNumSepNone) && value.IsValue() && value.GetRaw() % CNum::kMillion == 0;
}
