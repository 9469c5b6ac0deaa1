#pragma once

#include <string>

class CPDate;

// "YYYY-MM-DD", or the empty text for an empty or invalid date.
std::string IsoDateText(const CPDate& date);
