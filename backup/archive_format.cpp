/*
 * Converts numbers, names, texts, time stamps and paths between the program's values and the bytes
 * of an archive. Appenders add to the caller's string, and the number readers expect the caller to
 * have fetched enough bytes. Damaged time stamps are replaced by usable values, while a doubtful
 * path yields nothing, so the caller has to handle that case.
 */
#include "backup/archive_format.h"

#include <cstdio>

#include "util/value/codepage.h"

namespace archive_format {

bool IsInfoModuleName(const std::string& name)
{
    const auto tab = name.find('\t');
    // Without a tab the whole name is compared, so the bare prefix counts as an info name too; the
    // prefix followed directly by other text does not.
    return std::string_view(name).substr(0, tab) == kInfoPrefix;
}

std::string MakeInfoModuleName(const std::string& key, const std::string& value)
{
    return std::string(kInfoPrefix) + "\t" + key + "\t" + value;
}

void PutU16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The bytes 0x65 0x42 give 0x4265.
uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t GetU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t GetU64(const uint8_t* p) { return GetU32(p) | (static_cast<uint64_t>(GetU32(p + 4)) << 32); }

void PutCountedName(std::string& out, const std::string& storedBytes)
{
    // The count includes the NUL: "abc" is stored as 4 and then four bytes.
    PutU32(out, static_cast<uint32_t>(storedBytes.size() + 1));
    out += storedBytes;
    out.push_back('\0');
}

std::string ToStoredText(const std::string& utf8) { return EncodeFromUtf8(utf8, ECodePage::Windows1252, '_'); }

std::string FromStoredText(std::string_view stored)
{
    // Text without a NUL is taken whole, since substr accepts npos as a length.
    return DecodeToUtf8(stored.substr(0, stored.find('\0')), ECodePage::Windows1252);
}

std::string FormatTimeStamp(const CClockReading& time)
{
    CClockReading t = time;
    if (t.year < 1000 || t.year > 9999)
        t = CClockReading{};
    char text[32];
    // The remainders hold an oversized value to two digits, 123 becoming 23, so that the 14
    // characters taken below keep their fields in place.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month % 100, t.day % 100,
                  t.hour % 100, t.minute % 100, t.second % 100);
    return std::string(text, 14) + '\0';
}

namespace {

bool ParseDigits(std::string_view text, int& value)
{
    // The value is changed even when the text is refused, so callers must look at the result
    // first. They pass at most four digits, which cannot overflow an int.
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return !text.empty();
}

} // namespace

CClockReading ParseTimeStamp(std::string_view stamp)
{
    CClockReading result;
    int year = 0, month = 0, day = 0;
    // Date and time are judged apart. "20240315" alone gives that date without a time, and a bad
    // hour, minute or second discards all three but keeps the date.
    const bool dateOk = stamp.size() >= 8 && ParseDigits(stamp.substr(0, 4), year) &&
                        ParseDigits(stamp.substr(4, 2), month) && ParseDigits(stamp.substr(6, 2), day) &&
                        year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (dateOk) {
        result.year = year;
        result.month = month;
        result.day = day;
    } else {
        const CClockReading now = GetClock().Now();
        result.year = now.year;
        result.month = now.month;
        result.day = now.day;
    }
    int hour = 0, minute = 0, second = 0;
    if (stamp.size() >= 14 && ParseDigits(stamp.substr(8, 2), hour) && ParseDigits(stamp.substr(10, 2), minute) &&
        ParseDigits(stamp.substr(12, 2), second) && hour < 24 && minute < 60 && second < 60) {
        result.hour = hour;
        result.minute = minute;
        result.second = second;
    }
    return result;
}

std::string ToArchivePath(const std::string& relativePath)
{
    std::string out;
    out.reserve(relativePath.size());
    for (char c : relativePath)
        out.push_back(c == '/' ? '\\' : c);
    // "/a/b" becomes "a\b"; a path of nothing but separators becomes empty.
    const auto first = out.find_first_not_of('\\');
    return first == std::string::npos ? std::string() : out.substr(first);
}

std::optional<std::string> ToSafeRelativePath(const std::string& archivePath)
{
    std::string_view rest(archivePath);
    while (!rest.empty() && rest.front() == '\\')
        rest.remove_prefix(1);
    if (rest.empty())
        return std::nullopt;
    std::string out;
    while (true) {
        const auto cut = rest.find('\\');
        const std::string_view part = rest.substr(0, cut);
        // The explicit length 2 makes the NUL part of the searched set. "a\b.txt" passes as
        // "a/b.txt", while "a\\b" and a trailing backslash as in "a\" each produce an empty part
        // and are refused.
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
            return std::nullopt;
        // A drive ("C:") in front would make the path absolute elsewhere.
        if (out.empty() && part.size() >= 2 && part[1] == ':')
            return std::nullopt;
        if (!out.empty())
            out.push_back('/');
        out.append(part);
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return out;
}

} // namespace archive_format
