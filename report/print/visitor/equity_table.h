#pragma once

#include <string>
#include <vector>

#include "report/model/equity_carry.h"

class CRepTabell;

namespace equity
{
// The cells of a report table's last column, one a row (a row without such
// a cell gives an entry that is not present): what the statement of changes
// in equity carries forward is summed from them.
std::vector<SEquityCell> LastColumnCells(const CRepTabell& table);
// Whether a document is the statement of changes in equity (letter case aside).
bool IsEquityChangeDocId(const std::string& docId);
} // namespace equity
