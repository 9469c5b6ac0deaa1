/*
 * Pads with zeros, so 5 March 987 becomes "0987-03-05".
 */
#include "transactions/date_field.h"

#include <cstdio>

std::string DateFieldText(const CPDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}
