#pragma once

#include <string>

// The note that the pages on accrued wages and vacation-pay debt show under
// the K2 regime of the annual report (regime 2), empty under any other.
std::string GetK2VacationPayNote(int regime);
// The same for the regime of the open closing, read anew at every call.
std::string GetK2VacationPayNote();
