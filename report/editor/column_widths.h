#pragma once

#include <vector>

// Whether a column type is numeric (the amount and number kinds).
bool IsNumericColumnType(int type);

// Completes missing widths (0 or less) of a table's columns so that they add
// up to 100 per cent. `regime` 0 means none; digital submission counts only
// with a regime. Widths already all set are left as they are.
void NormaliseColumnWidths(std::vector<int>& widths, const std::vector<int>& types, int regime, bool digital);
