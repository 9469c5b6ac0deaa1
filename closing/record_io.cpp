/*
 * Translates dates, numbers and flags to and from the strings and integers of the record file, and
 * holds two version globals that start at -1.
 */
#include "closing/record_io.h"

#include "util/file/cache_file.h"
#include "util/value/date.h"
#include "util/value/int_value.h"

int ReadingFileVersion = -1;
int OpenedFileVersion = -1;

namespace record_io
{
void WriteDate(CPCacheFile& file, const CPDate& date)
{
    file.WriteString(date.HasValue() ? date.ToText(2, '-') : std::string());
}

void ReadDate(CPCacheFile& file, CPDateEx& date)
{
    const std::string text = file.ReadString();
    // Empty text means no date; unreadable text is marked invalid, so callers can tell the two
    // apart.
    if (text.empty())
        date.SetEmpty();
    else if (!date.Parse(text, kDateRangeFull))
        date.SetInvalid();
}

void WriteValue(CPCacheFile& file, const CInt& value)
{
    file.WriteInt(value.GetValue());
}

void ReadValue(CPCacheFile& file, CInt& value)
{
    value.SetValue(file.ReadInt());
}

void WriteFlag(CPCacheFile& file, bool flag)
{
    file.WriteInt(flag ? 1 : 0);
}

bool ReadFlag(CPCacheFile& file)
{
    return file.ReadInt() == 1;
}

CPDateEx YearBefore(const CPDateEx& date)
{
    if (!date.HasValue())
        return date;
    CPDateEx result;
    // Clamping matters for 29 February, which the year before lacks.
    result.SetFromDate(CPDate::MakeClamped(date.GetYear() - 1, date.GetMonth(), date.GetDay()));
    return result;
}
}
