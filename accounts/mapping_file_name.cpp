/*
 * Recognises the names of exported mapping-table files, letter case aside, and reads the two dates
 * of the fiscal year out of them. Both public functions compare the same prefix and extension at
 * the two ends of the name. The full parse then reads the dates at fixed offsets and builds an
 * error text when anything does not fit.
 */
#include "accounts/mapping_file_name.h"

#include <cctype>

#include "util/value/format.h"

namespace
{
constexpr char kPrefix[] = "Kopplingstabell";
constexpr char kSuffix[] = ".IKT";
// sizeof counts the terminating null as well, so the prefix gives 16 - 1 = 15.
constexpr size_t kPrefixLength = sizeof kPrefix - 1;
constexpr size_t kSuffixLength = sizeof kSuffix - 1;
// Prefix, separator, eight digits, separator, eight digits, suffix.
constexpr size_t kShortest = kPrefixLength + 1 + 8 + 1 + 8 + kSuffixLength;

// Indexes text without a bounds check, so a caller must first know that at + length lies within
// it.
bool SameLetters(const std::string& text, size_t at, const char* expected, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(expected[i])))
            return false;
    return true;
}

// Needs eight characters from `at` on. `date` is untouched unless they are all digits and form a
// real date: 20230229 is refused.
bool ParseDigits(const std::string& text, size_t at, CPDate& date)
{
    int value[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    size_t position = at;
    for (int part = 0; part < 3; ++part)
        for (int i = 0; i < widths[part]; ++i, ++position)
        {
            const unsigned char c = static_cast<unsigned char>(text[position]);
            if (!std::isdigit(c))
                return false;
            value[part] = value[part] * 10 + (c - '0');
        }
    if (!CPDate::IsValidDate(value[0], value[1], value[2]))
        return false;
    date.SetDate(value[0], value[1], value[2]);
    return true;
}
} // namespace

bool ParseMappingTableFileName(const std::string& name, CPDate& start, CPDate& end, std::string* error)
{
    // In a name of the shortest length, 37, the start date takes offsets 16 to 23 and the end date
    // 25 to 32.
    CPDate first;
    CPDate last;
    // The dates lie at fixed places; a shorter name would lend them the
    // characters of the extension.
    const bool whole = name.size() >= kShortest && SameLetters(name, 0, kPrefix, kPrefixLength) &&
                       SameLetters(name, name.size() - kSuffixLength, kSuffix, kSuffixLength) &&
                       ParseDigits(name, kPrefixLength + 1, first) && ParseDigits(name, kPrefixLength + 10, last);
    if (!whole)
    {
        if (error)
            *error = FormatResArgs(kTextBadMappingName, name);
        return false;
    }
    start = first;
    end = last;
    return true;
}

bool IsMappingTableFileName(const std::string& name)
{
    // The size test keeps the two comparisons in range and from overlapping.
    // "Kopplingstabell.IKT", 19 characters, passes here although the full parse refuses it.
    return name.size() >= kPrefixLength + kSuffixLength && SameLetters(name, 0, kPrefix, kPrefixLength) &&
           SameLetters(name, name.size() - kSuffixLength, kSuffix, kSuffixLength);
}
