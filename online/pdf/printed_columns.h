#pragma once

#include <vector>

#include "report/values/visitor_get_data_facts.h"

class CRepTabell;

// The columns of a report table that the printed report shows, as the
// collection of the digital submission asks for them: it sends what the
// printout shows (SetTableColumnRule).
std::vector<bool> PrintedColumnsOf(const CRepTabell& table, const STableColumnQuestion& question);
