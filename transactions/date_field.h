#pragma once

#include <string>

#include "util/value/date.h"

// The date text of the record-file sections: "YYYY-MM-DD" with the year
// always four digits (years below 1000 too), so that every date reads back
// as it was written.
std::string DateFieldText(const CPDate& date);
