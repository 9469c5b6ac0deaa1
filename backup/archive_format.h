#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/value/clock.h"

// The byte layout of backup archives: volume headers, tagged records, counted
// names and time stamps. All numbers are little-endian. Names are stored in
// the Windows-1252 code page with backslashes between folders; inside the
// program they are UTF-8 with '/'.
namespace archive_format {

constexpr uint16_t kSignature = 0x4265;
constexpr uint32_t kWriteVersion = 200;
constexpr uint32_t kOldestVersion = 100;
// From this version on sizes, chunk lengths and offsets are 64 bits wide.
constexpr uint32_t kWideVersion = 200;

constexpr int kStampSize = 15;                    // 14 digits and a NUL
constexpr int kHeaderSize = 2 + 4 + 8 + kStampSize; // 29
constexpr int kOldHeaderSize = 2 + 4 + 4 + kStampSize;

// A tag as its two characters; as a number the second one is the high byte.
constexpr uint16_t Tag(char a, char b) { return static_cast<uint16_t>(uint8_t(a) | (uint8_t(b) << 8)); }
constexpr uint16_t kTagModule = Tag('H', 'M');
constexpr uint16_t kTagSubmodule = Tag('H', 'S');
constexpr uint16_t kTagFile = Tag('H', 'F');
constexpr uint16_t kTagContinuation = Tag('C', 'F');
constexpr uint16_t kTagIndex = Tag('H', 'I');

// Counted names longer than this are taken for damage, not read.
constexpr uint32_t kMaxCountedName = 32768;

// Info entries: modules that carry one key/value pair of the archive owner.
constexpr std::string_view kInfoPrefix = "^~iNfO~^";
bool IsInfoModuleName(const std::string& name);
std::string MakeInfoModuleName(const std::string& key, const std::string& value);

// Little-endian appenders.
void PutU16(std::string& out, uint16_t value);
void PutU32(std::string& out, uint32_t value);
void PutU64(std::string& out, uint64_t value);
uint16_t GetU16(const uint8_t* p);
uint32_t GetU32(const uint8_t* p);
uint64_t GetU64(const uint8_t* p);

// A counted name: 32-bit count n, then n bytes (the text and a NUL).
void PutCountedName(std::string& out, const std::string& storedBytes);
// Bytes stored for a UTF-8 text (Windows-1252; characters it lacks become '_').
std::string ToStoredText(const std::string& utf8);
std::string FromStoredText(std::string_view stored);

// "YYYYMMDDhhmmss" and a NUL. A year outside 1000-9999 is written as the
// start of 1970, so the field always has its 15 bytes.
std::string FormatTimeStamp(const CClockReading& time);
// Reads a stamp; an unreadable date (a year before 1900) becomes today's
// date, an unreadable time midnight.
CClockReading ParseTimeStamp(std::string_view stamp);

// The relative path of a file inside its module, as stored: no leading
// backslash, backslashes between folders.
std::string ToArchivePath(const std::string& relativePath);
// The stored name back as a relative path with '/', or nothing when it could
// leave the module's folder or cannot be a file name here: absolute or drive
// paths, "." or ".." parts, empty parts, NUL or '/' inside a part. Leading
// backslashes are dropped first.
std::optional<std::string> ToSafeRelativePath(const std::string& archivePath);

} // namespace archive_format
