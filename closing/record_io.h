#pragma once

#include <string>

class CPCacheFile;
class CPDate;
class CPDateEx;
class CInt;

// Versions of the closing record file.
inline constexpr int kRecordFileVersion = 281;
// Files older than this one are converted after reading (backed up first,
// a locked one asked about); 280 and later need no conversion.
inline constexpr int kConvertBelowRecordFileVersion = 280;
inline constexpr int kOldestRecordFileVersion = 4;

// The version of the record file being read, for every section reader; -1
// whenever no record file is being read.
extern int ReadingFileVersion;
// The version the open closing was read from; -1 before a read and after a
// new closing was made.
extern int OpenedFileVersion;

// Holds ReadingFileVersion for the life of a read and puts -1 back on every
// way out.
class CReadingVersionScope
{
public:
    CReadingVersionScope() = default;
    ~CReadingVersionScope() { ReadingFileVersion = -1; }
    CReadingVersionScope(const CReadingVersionScope&) = delete;
    CReadingVersionScope& operator=(const CReadingVersionScope&) = delete;
};

// The field encodings of the record file that CPCacheFile does not carry.
namespace record_io
{
// "YYYY-MM-DD", or the empty text for an empty or invalid date.
void WriteDate(CPCacheFile& file, const CPDate& date);
// The empty text gives an empty date; other text is parsed (and may leave the
// date invalid).
void ReadDate(CPCacheFile& file, CPDateEx& date);
// Bound integers are stored as their value.
void WriteValue(CPCacheFile& file, const CInt& value);
void ReadValue(CPCacheFile& file, CInt& value);
// Flags are ints 0/1, true exactly when 1.
void WriteFlag(CPCacheFile& file, bool flag);
bool ReadFlag(CPCacheFile& file);
// The date one year earlier (the last day of the month for 29 February);
// an empty or invalid date stays as it is.
CPDateEx YearBefore(const CPDateEx& date);
}
