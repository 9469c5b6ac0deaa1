/*
 * Formats dates as zero-padded text that sorts chronologically, so 5 March 2024 gives 2024-03-05.
 */
#include "check/check_dates.h"

#include "util/value/date.h"
#include "util/value/format.h"

std::string IsoDateText(const CPDate& date)
{
    if (date.IsEmpty() || !date.IsValid())
        return std::string();
    return FormatArgs("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}
