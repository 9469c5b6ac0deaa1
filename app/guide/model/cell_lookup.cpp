/*
 * Turns typed text into a cell id and asks the appendix's callback for that cell's value, with 0
 * standing for no id.
 */
#include "app/guide/model/cell_lookup.h"

#include <climits>

int CellIdFromText(const std::string& text)
{
    size_t pos = text.find_first_not_of(" \t\r\n");
    if (pos == std::string::npos)
        return 0;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-')
        negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
    {
        value = value * 10 + (text[pos] - '0');
        // Checked after each digit, so the long long can't overflow: 2147483647 passes, 2147483648
        // gives 0, with either sign.
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string LookUpCellValue(const SCellLookup& lookup, const std::string& idText)
{
    const int id = CellIdFromText(idText);
    std::string value;
    if (id == 0 || !lookup.cellValue || !lookup.cellValue(id, value))
        return {};
    return value;
}
