#include "sie/import_sie_konto.h"

#include <algorithm>
#include <functional>
#include <bit>
#include <climits>
#include <iterator>
#include <array>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/kopplings_tabell_data.h"
#include "sie/sie_texts.h"
#include "transactions/vouchers/packed_vouchers.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
enum ERecord : int
{
    kNone = -1,
    kKonto,
    kSru,
    kUb,
    kRes,
    kIb,
    kFormat,
    kKptyp,
    kRar,
    kPbudget,
    kPsaldo,
    kSietyp,
    kProgram,
    kVer,
    kDim,
    kUnderdim,
    kObjekt,
    kOrgnr,
    // Records of the format that are read and ignored (they make a file an
    // SIE file).
    kOtherSie,
    kTrans,
    kRtrans,
    kBtrans,
    kOpenBrace,
    kCloseBrace,
};

// The kind of an upper-case keyword.
ERecord RecordKind(std::string_view k)
{
    struct CEntry
    {
        std::string_view keyword;
        ERecord kind;
    };
    static constexpr CEntry kEntries[] = {
        {"TRANS", kTrans},     {"VER", kVer},         {"KONTO", kKonto},     {"SRU", kSru},
        {"UB", kUb},           {"RES", kRes},         {"IB", kIb},           {"RTRANS", kRtrans},
        {"BTRANS", kBtrans},   {"PSALDO", kPsaldo},   {"PBUDGET", kPbudget}, {"OBJEKT", kObjekt},
        {"DIM", kDim},         {"UNDERDIM", kUnderdim}, {"FORMAT", kFormat}, {"KPTYP", kKptyp},
        {"RAR", kRar},         {"SIETYP", kSietyp},   {"PROGRAM", kProgram}, {"ORGNR", kOrgnr},
        {"FLAGGA", kOtherSie}, {"GEN", kOtherSie},    {"FNAMN", kOtherSie},  {"FNR", kOtherSie},
        {"ADRESS", kOtherSie}, {"KTYP", kOtherSie},   {"ENHET", kOtherSie},  {"PROSA", kOtherSie},
        {"FTYP", kOtherSie},   {"TAXAR", kOtherSie},  {"OMFATTN", kOtherSie}, {"VALUTA", kOtherSie},
        {"BKOD", kOtherSie},   {"OIB", kOtherSie},    {"OUB", kOtherSie},    {"KSUMMA", kOtherSie},
    };
    // Voucher rows are most of a file: they are told before the table.
    if (k == "TRANS")
        return kTrans;
    for (const CEntry& entry : kEntries)
        if (k == entry.keyword)
            return entry.kind;
    return kNone;
}

// The kind of a normalised line; `keywordLength` gets the length of the
// keyword (without '#').
ERecord LineKind(std::string_view line, size_t& keywordLength)
{
    keywordLength = 0;
    const size_t size = line.size();
    if (size == 1 && line[0] == '{')
        return kOpenBrace;
    if (size == 1 && line[0] == '}')
        return kCloseBrace;
    if (size < 2 || line[0] != '#')
        return kNone;
    // Voucher rows are most lines of a file, and vouchers the most of the
    // rest: "#TRANS " and "#VER " as they mostly stand.
    if (size > 7 && std::memcmp(line.data(), "#TRANS ", 7) == 0)
    {
        keywordLength = 5;
        return kTrans;
    }
    if (size > 5 && std::memcmp(line.data(), "#VER ", 5) == 0)
    {
        keywordLength = 3;
        return kVer;
    }
    char keyword[12];
    size_t n = 0;
    for (size_t i = 1; i < size && line[i] != ' '; ++i)
    {
        if (n == sizeof keyword)
            return kNone;
        char c = line[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        keyword[n++] = c;
    }
    keywordLength = n;
    return RecordKind(std::string_view(keyword, n));
}

bool IsRowKind(ERecord kind)
{
    return kind == kTrans || kind == kRtrans || kind == kBtrans;
}

// Strict decimal whole number; false for an empty or any other text.
bool ParseWhole(std::string_view text, int& value)
{
    // Four digits, the form of every account number, without a loop.
    if (text.size() == 4)
    {
        const unsigned d0 = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        const unsigned d1 = static_cast<unsigned char>(text[1]) - unsigned{'0'};
        const unsigned d2 = static_cast<unsigned char>(text[2]) - unsigned{'0'};
        const unsigned d3 = static_cast<unsigned char>(text[3]) - unsigned{'0'};
        if ((d0 < 10) & (d1 < 10) & (d2 < 10) & (d3 < 10))
        {
            value = static_cast<int>(d0 * 1000 + d1 * 100 + d2 * 10 + d3);
            return true;
        }
    }
    if (text.empty() || text.size() > 10)
        return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-')
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Whether an amount's text has a digit other than 0 past the öre: the
// amount kept is rounded.
bool HasDigitsPastOre(std::string_view text)
{
    // Asked of every amount: a loop over its few bytes costs less than a
    // library search.
    size_t dot = 0;
    while (dot < text.size() && text[dot] != '.')
        ++dot;
    if (dot == text.size())
        return false;
    for (size_t i = dot + 3; i < text.size(); ++i)
        if (text[i] >= '1' && text[i] <= '9')
            return true;
    return false;
}

// A period of the format: YYYYMM with a month of 01-12.
bool IsPeriodText(std::string_view text)
{
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int month = (text[4] - '0') * 10 + (text[5] - '0');
    return month >= 1 && month <= 12;
}

// A name as kept: control characters (a CR or tab inside quotes) become
// one blank, and blanks at either end go.
std::string CleanName(std::string_view text)
{
    std::string name;
    name.reserve(text.size());
    for (const char c : text)
    {
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        if (!control)
            name += c;
        else if (!name.empty() && name.back() != ' ')
            name += ' ';
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

// Whether a line that is no record holds a '#' with something before it (a
// byte-order mark where two files were joined, a stray character): a record
// lost, unless it is the mark that starts a UTF-8 file.
bool HasTextBeforeHash(std::string_view line)
{
    return !line.empty() && line[0] != '#' && line.find('#') != std::string_view::npos;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// An amount with '.' as decimal sign; an empty text gives an empty amount.
bool ParseAmount(std::string_view text, CNum& amount)
{
    if (text.empty())
    {
        amount.SetEmpty();
        return true;
    }
    // The common form, [-]digits[.digits] with up to six decimals, directly.
    {
        const size_t size = text.size();
        size_t i = text[0] == '-' ? 1 : 0;
        const size_t digitsStart = i;
        long long whole = 0;
        while (i < size && i - digitsStart < 12 && text[i] >= '0' && text[i] <= '9')
            whole = whole * 10 + (text[i++] - '0');
        bool plain = i > digitsStart;
        long long fraction = 0;
        int decimals = 0;
        if (plain && i < size && text[i] == '.')
        {
            ++i;
            while (i < size && decimals < 6 && text[i] >= '0' && text[i] <= '9')
            {
                fraction = fraction * 10 + (text[i++] - '0');
                ++decimals;
            }
            plain = decimals > 0;
        }
        if (plain && i == size)
        {
            for (int d = decimals; d < 6; ++d)
                fraction *= 10;
            long long raw = whole * CNum::kMillion + fraction;
            if (text[0] == '-')
                raw = -raw;
            // No more decimals than the amount keeps: nothing to round.
            const int kept = amount.GetDecimals();
            return amount.SetRaw(raw, false, decimals <= kept ? 6 : kept);
        }
    }
    if (!amount.Parse(text, U'.', kNumSepNone) || !amount.IsValue())
    {
        amount.SetInvalid();
        return false;
    }
    return true;
}

// A date of the format; an empty text gives an empty date.
bool ParseDate(std::string_view text, CPDateEx& date)
{
    if (text.empty())
    {
        date.SetEmpty();
        return true;
    }
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        int value = 0;
        for (const char c : text)
            value = value * 10 + (c - '0');
        const int year = value / 10000;
        const int month = value / 100 % 100;
        const int day = value % 100;
        if (!CPDate::IsValidDate(year, month, day, kDateRangeFull))
            return false;
        // Set in place, as a date made of the three numbers would be.
        date.SetDate(year, month, day, kDateRangeCurrent);
        return true;
    }
    CPDate parsed;
    if (!parsed.Parse(text.data(), static_cast<int>(text.size()), kDateRangeFull))
        return false;
    date = parsed;
    return true;
}

// Dates of the format into the packed vouchers' date table, by index. The
// vouchers of a file use a few hundred dates over and over, most rows have
// none: the texts of the 8-digit dates seen are kept in a small table by
// their bytes, whose slot is all a repeated date costs, and the empty date
// keeps one entry. Two dates of one slot take turns; the map by value
// behind it keeps each day one entry of the packed vouchers' table.
class CDateCache
{
public:
    explicit CDateCache(CPackedVouchers& packed) : m_packed(packed), m_slots(kSlots) {}

    bool Parse(std::string_view text, std::uint32_t& index)
    {
        std::uint64_t key = 0;
        if (text.size() == 8)
        {
            std::memcpy(&key, text.data(), 8);
            const CSlot& slot = m_slots[SlotOf(key)];
            if (slot.key == key && slot.filled)
            {
                index = slot.index;
                return true;
            }
        }
        if (text.empty() && m_emptyIndex != CPackedVouchers::kNoDate)
        {
            index = m_emptyIndex;
            return true;
        }
        // An 8-digit date seen before, by its value.
        int value = -1;
        if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        {
            value = 0;
            for (const char c : text)
                value = value * 10 + (c - '0');
            if (const auto it = m_byValue.find(value); it != m_byValue.end())
            {
                m_slots[SlotOf(key)] = {key, it->second, true};
                index = it->second;
                return true;
            }
        }
        CPDateEx date;
        if (!ParseDate(text, date))
            return false;
        index = m_packed.AddDate(date);
        if (text.empty())
            m_emptyIndex = index;
        else if (value >= 0 && date.HasValue())
        {
            m_byValue.emplace(value, index);
            m_slots[SlotOf(key)] = {key, index, true};
        }
        return true;
    }

private:
    static constexpr size_t kSlots = 4096;
    struct CSlot
    {
        std::uint64_t key = 0; // the date's eight bytes
        std::uint32_t index = 0;
        bool filled = false;
    };
    static size_t SlotOf(std::uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 52); }

    CPackedVouchers& m_packed;
    std::unordered_map<int, std::uint32_t> m_byValue;
    std::vector<CSlot> m_slots;
    std::uint32_t m_emptyIndex = CPackedVouchers::kNoDate;
};

// Whether a balance record contradicts the one read before it: both values,
// and different.
bool Contradicts(const CNum2E& before, const CNum2E& amount)
{
    return before.IsValue() && amount.IsValue() && before != amount;
}

// Result accounts (3000 and up, by the main account) have #RES, the others
// #UB, as the writer has it.
bool IsResultAccount(int number)
{
    return GetMainAccountNumber(number) > 2999;
}

std::string Yyyymm(const CPDate& date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d", date.GetYear(), date.GetMonth());
    return buffer;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

std::string TrimLeft(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return text.substr(i);
}

// The legacy form of an empty object list: ä and å (Windows-1252 E4 E5),
// also as the two PC8 bytes read as such.
bool IsEmptyObjectList(const std::string& field)
{
    const std::string trimmed = TrimLeft(field);
    return trimmed.empty() || trimmed == "\xC3\xA4\xC3\xA5" || trimmed == "\xCE\xA3\xCF\x83";
}

std::string UpperSeries(std::string_view series)
{
    // A series is mostly a letter or two of ASCII with nothing to trim: the
    // same upper case without the general character mapping.
    const bool plain = !series.empty() && series.front() > ' ' && series.back() > ' ' &&
                       std::all_of(series.begin(), series.end(), [](char c) {
                           return static_cast<unsigned char>(c) < 0x80;
                       });
    if (!plain)
        return UpperText(TrimWhite(series));
    std::string upper(series);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The text of a warning list: its heading, its numbers and "\n\n".
void AppendList(std::string& text, int headingId, const std::vector<int>& list)
{
    if (list.empty())
        return;
    text += LoadResString(headingId);
    text += FormatNumberList(list);
    text += "\n\n";
}

std::string FormatFileError(int id, const std::string& path, long line, const std::string& value)
{
    return FormatResArgs(static_cast<unsigned>(id), path, static_cast<int>(line), value);
}

// An amount of millionths as Swedish kronor ("1 000,10").
std::string FormatKronor(__int128 raw)
{
    CNum2E amount;
    const __int128 limit = static_cast<__int128>(INT64_MAX);
    if (raw > limit || raw < -limit || !amount.SetRaw(static_cast<std::int64_t>(raw), false, 6))
        return "#";
    return amount.FormatText(1, U',', U' ');
}

std::string FormatIsoDate(const CPDate& date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return buffer;
}

// Vouchers of the file without a number get the next free numbers of their
// series, in file order, after the numbers the file gave.
void NumberVouchers(CPackedVouchers& packed, const std::vector<size_t>& unnumbered)
{
    if (unnumbered.empty())
        return;
    std::unordered_map<std::uint32_t, int> highest;
    size_t next = 0;
    for (size_t i = 0; i < packed.Count(); ++i)
    {
        if (next < unnumbered.size() && unnumbered[next] == i)
        {
            ++next;
            continue;
        }
        const CPackedVouchers::CVoucher& voucher = packed.Voucher(i);
        int& top = highest[voucher.series];
        top = std::max(top, voucher.number);
    }
    for (const size_t i : unnumbered)
        packed.SetNumber(i, ++highest[packed.Voucher(i).series]);
}

// The vouchers the file gave no number, with the numbers they got and the
// line of their #VER: the first ten, then " ... m fl.".
std::string NumberedVoucherIds(const CPackedVouchers& packed, const std::vector<size_t>& unnumbered,
                               const std::vector<long>& lines)
{
    std::string text;
    for (size_t i = 0; i < unnumbered.size() && i < 10; ++i)
        text += (text.empty() ? "" : ", ") + FormatResArgs(kStrSieNumberedItem, packed.Series(unnumbered[i]),
                                                           packed.Voucher(unnumbered[i]).number,
                                                           static_cast<int>(lines[i]));
    if (unnumbered.size() > 10)
        text += LoadResString(kStrSieAndMore);
    return text;
}

// The ids ("A 1") that more than one voucher of the store has; "" for none.
// Numbers mostly rise within a series, so the set of ids is only built
// when one does not.
std::string RepeatedVoucherIds(const CPackedVouchers& packed)
{
    std::unordered_map<std::uint32_t, int> highest;
    std::unordered_map<std::uint64_t, int> seen;
    bool built = false;
    auto key = [&](size_t i) {
        const CPackedVouchers::CVoucher& v = packed.Voucher(i);
        return (static_cast<std::uint64_t>(v.series) << 32) | static_cast<std::uint32_t>(v.number);
    };
    std::vector<std::string> ids;
    int count = 0;
    for (size_t i = 0; i < packed.Count(); ++i)
    {
        const CPackedVouchers::CVoucher& v = packed.Voucher(i);
        auto [top, fresh] = highest.try_emplace(v.series, v.number);
        if (fresh || v.number > top->second)
        {
            top->second = v.number;
            if (built)
                ++seen[key(i)];
            continue;
        }
        if (!built)
        {
            for (size_t j = 0; j < i; ++j)
                ++seen[key(j)];
            built = true;
        }
        if (++seen[key(i)] == 2)
        {
            if (ids.size() < 10)
                ids.push_back(packed.Series(i) + " " + std::to_string(v.number));
            ++count;
        }
    }
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : ", ") + id;
    if (count > static_cast<int>(ids.size()))
        text += LoadResString(kStrSieAndMore);
    return text;
}
} // namespace

// ---- Helpers ------------------------------------------------------------------

int ChartTypeFromKptyp(const std::string& field)
{
    const std::string text = UpperText(TrimWhite(field));
    auto yearAfter = [&](const char* prefix, int& year) {
        const size_t n = std::strlen(prefix);
        if (text.size() != n + 4 || text.compare(0, n, prefix) != 0)
            return false;
        return ParseWhole(text.substr(n), year);
    };
    if (text == "BAS95" || text == "BAS96")
        return 1;
    if (text == "EUBAS97" || text == "EUBAS99")
        return 2;
    int year = 0;
    if ((yearAfter("BAS", year) || yearAfter("EUBAS", year)) && year >= 2000 && year <= 2099)
        return 2;
    if (yearAfter("NE", year) && year >= 2007 && year <= 2099)
        return 3;
    return 0;
}

std::string KptypFromChartType(int code)
{
    switch (code)
    {
    case 1:
        return "BAS96";
    case 2:
        return "EUBAS97";
    case 3:
        return "NE2007";
    default:
        return std::string();
    }
}

std::string FormatPeriodBound(const CPDate& date, const CPDate& fallback)
{
    if (date.HasValue())
        return Yyyymm(date);
    if (fallback.HasValue())
        return Yyyymm(fallback);
    return std::string();
}

bool IsDateInPeriod(const CPDate& date, const std::string& start, const std::string& end)
{
    // Asked for every voucher of a file: the month is written in place
    // rather than through a formatted string.
    const int year = date.GetYear();
    const int monthOfYear = date.GetMonth();
    if (year < 0 || year > 9999 || monthOfYear < 0 || monthOfYear > 99)
    {
        const std::string month = Yyyymm(date);
        return (start.empty() || start <= month) && (end.empty() || month <= end);
    }
    const char text[6] = {static_cast<char>('0' + year / 1000),        static_cast<char>('0' + year / 100 % 10),
                          static_cast<char>('0' + year / 10 % 10),     static_cast<char>('0' + year % 10),
                          static_cast<char>('0' + monthOfYear / 10),   static_cast<char>('0' + monthOfYear % 10)};
    const std::string_view month(text, sizeof text);
    // Compared byte by byte as the texts' order has it: a library compare
    // of six bytes costs more than the bytes.
    const auto notAfter = [](std::string_view a, std::string_view b) {
        const size_t common = std::min(a.size(), b.size());
        for (size_t i = 0; i < common; ++i)
            if (a[i] != b[i])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        return a.size() <= b.size();
    };
    return (start.empty() || notAfter(start, month)) && (end.empty() || notAfter(month, end));
}

std::string FormatNumberList(const std::vector<int>& numbers)
{
    std::string text;
    const size_t shown = numbers.size() >= 10 ? 9 : numbers.size();
    for (size_t i = 0; i < shown; ++i)
    {
        if (i > 0)
            text += ", ";
        text += std::to_string(numbers[i]);
    }
    if (shown < numbers.size())
        text += LoadResString(kStrSieAndMore);
    return text;
}

bool HasExportedClosingTransactions(const CTransHanterare& closingTransactions)
{
    for (const auto& trans : closingTransactions.Vouchers())
        if (trans && trans->state == CTrans::kExported)
            return true;
    return false;
}

bool IsValidObjectList(std::string_view text)
{
    bool inside = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inside && c == '\\' && i + 1 < text.size())
            ++i;
        else if (c == '"')
            inside = !inside;
        else if (!inside && (c == '{' || c == '}'))
            return false;
    }
    return !inside;
}

namespace
{
// An object list of a balance record: pairs of a dimension number and an
// object code. One field alone, or a dimension that is no number, is what
// another field left in the list's place.
bool IsObjectListOfPairs(const std::string& text)
{
    std::vector<std::string> parts;
    size_t count = 0;
    SplitSieFields(text, parts, count);
    int dimension = 0;
    for (size_t i = 0; i < count; i += 2)
        if (!ParseWhole(parts[i], dimension))
            return false;
    return count % 2 == 0;
}
} // namespace

void AddNumberToList(std::vector<int>& list, int number)
{
    if (std::find(list.begin(), list.end(), number) == list.end())
        list.push_back(number);
}

namespace
{
// The position of the first `a` or `b` in data[pos, size), or `size`. Fields
// are a few bytes long: sixteen bytes are looked at together where the line
// has them, the rest one by one, and no library call is made.
size_t FindEither(const char* data, size_t pos, size_t size, char a, char b)
{
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    for (; pos + 16 <= size; pos += 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const unsigned found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second))));
        if (found)
            return pos + static_cast<size_t>(std::countr_zero(found));
    }
#endif
    while (pos < size && data[pos] != a && data[pos] != b)
        ++pos;
    return pos;
}

// Where the blanks, and the quotes and backslashes, of a line stand: found
// sixteen bytes at a time as the fields end (FindEither).
class CByteFinder
{
public:
    explicit CByteFinder(std::string_view line) : m_data(line.data()), m_size(line.size()) {}
    size_t NextBlank(size_t pos) const { return FindEither(m_data, pos, m_size, ' ', ' '); }
    size_t NextQuoteOrBackslash(size_t pos) const { return FindEither(m_data, pos, m_size, '"', '\\'); }

private:
    const char* m_data;
    size_t m_size;
};

// The same for a line of up to 64 bytes (most record lines): bit masks of
// the whole line made once, so that a field's end is a bit search.
class CMaskFinder
{
public:
    static constexpr size_t kMaxSize = 64;

    explicit CMaskFinder(std::string_view line) : m_size(line.size())
    {
        const char* const data = line.data();
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i blank = _mm_set1_epi8(' ');
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        auto take = [&](const char* at, unsigned shiftOut, size_t to) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, blank)));
            const auto quotes = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash))));
            m_blanks |= std::uint64_t{blanks >> shiftOut} << to;
            m_quotes |= std::uint64_t{quotes >> shiftOut} << to;
        };
        for (; i + 16 <= m_size; i += 16)
            take(data + i, 0, i);
        // The rest as the last sixteen bytes of the line, without those taken.
        if (i < m_size && m_size >= 16)
        {
            take(data + m_size - 16, static_cast<unsigned>(i + 16 - m_size), i);
            i = m_size;
        }
#endif
        for (; i < m_size; ++i)
        {
            m_blanks |= std::uint64_t{data[i] == ' '} << i;
            m_quotes |= std::uint64_t{data[i] == '"' || data[i] == '\\'} << i;
        }
    }
    size_t NextBlank(size_t pos) const { return Next(m_blanks, pos); }
    size_t NextQuoteOrBackslash(size_t pos) const { return Next(m_quotes, pos); }

private:
    size_t Next(std::uint64_t mask, size_t pos) const
    {
        const std::uint64_t from = pos >= kMaxSize ? 0 : mask & (~std::uint64_t{0} << pos);
        return from ? static_cast<size_t>(std::countr_zero(from)) : m_size;
    }

    size_t m_size;
    std::uint64_t m_blanks = 0;
    std::uint64_t m_quotes = 0;
};

// The fields of the line, with `find` telling where the next blank, and
// the next quote or backslash, stands at or after a position (asked with
// the position rising), or the line's size.
template <typename CFind>
void SplitFields(std::string_view line, std::vector<std::string_view>& fields, size_t& count, std::string& scratch,
                 const CFind& find)
{
    // Counted in a local: through the reference every field would store
    // and load it again, as a view written might be the count.
    size_t n = 0;
    const char* const data = line.data();
    const size_t size = line.size();
    // What is copied never outgrows the line: the views into it stay put.
    scratch.clear();
    if (scratch.capacity() < size)
        scratch.reserve(size);
    // Room for every field the line can hold (each takes a byte and a
    // blank), so that none is added one at a time.
    if (fields.size() < size / 2 + 1)
        fields.resize(size / 2 + 1);
    std::string_view* const out = fields.data();
    size_t pos = 0;
    while (pos < size)
    {
        while (pos < size && data[pos] == ' ')
            ++pos;
        if (pos >= size)
            break;
        std::string_view& field = out[n++];
        const char first = data[pos];
        if (first == '"')
        {
            ++pos;
            // Most quoted texts hold no backslash and end at a blank: a view.
            const size_t end = find.NextQuoteOrBackslash(pos);
            if ((end == size || data[end] == '"') && (end + 1 >= size || data[end + 1] == ' '))
            {
                field = std::string_view(data + pos, end - pos);
                pos = end + 1;
                continue;
            }
            const size_t begin = scratch.size();
            while (pos < size && data[pos] != '"')
            {
                if (data[pos] == '\\' && pos + 1 < size && (data[pos + 1] == '"' || data[pos + 1] == '\\'))
                    ++pos;
                scratch += data[pos++];
            }
            ++pos; // the closing quote
            while (pos < size && data[pos] != ' ')
                scratch += data[pos++];
            field = std::string_view(scratch.data() + begin, scratch.size() - begin);
        }
        else if (first == '{')
        {
            ++pos;
            const size_t start = pos;
            bool inside = false;
            while (pos < size && (inside || data[pos] != '}'))
            {
                const char c = data[pos];
                if (c == '\\' && inside && pos + 1 < size)
                {
                    pos += 2;
                    continue;
                }
                if (c == '"')
                    inside = !inside;
                ++pos;
            }
            field = std::string_view(data + start, std::min(pos, size) - start);
            ++pos; // the closing brace
        }
        else
        {
            const size_t start = pos;
            pos = find.NextBlank(pos);
            field = std::string_view(data + start, pos - start);
        }
    }
    count = n;
}
} // namespace

void SplitSieFieldViews(std::string_view line, std::vector<std::string_view>& fields, size_t& count,
                        std::string& scratch)
{
    if (line.size() <= CMaskFinder::kMaxSize)
        SplitFields(line, fields, count, scratch, CMaskFinder(line));
    else
        SplitFields(line, fields, count, scratch, CByteFinder(line));
}

void SplitSieFields(std::string_view line, std::vector<std::string>& fields, size_t& count)
{
    thread_local std::vector<std::string_view> views;
    thread_local std::string scratch;
    SplitSieFieldViews(line, views, count, scratch);
    if (fields.size() < count)
        fields.resize(count);
    for (size_t i = 0; i < count; ++i)
        fields[i].assign(views[i]);
}

// ---- The reader -------------------------------------------------------------

CImportSIEKonto::CImportSIEKonto() : m_store(true)
{
    m_konton.reserve(200);
}

CImportSIEKonto::~CImportSIEKonto()
{
    // The accounts are freed in the order they lie in memory, which is the
    // order the file listed them in: freed by number, a chart listed out of
    // order would be walked at random.
    std::vector<CImpKonto*> accounts;
    accounts.reserve(m_konton.size() + m_unsorted.size());
    for (CImpKontoList* list : {&m_konton, &m_unsorted})
    {
        for (std::unique_ptr<CImpKonto>& konto : *list)
            accounts.push_back(konto.release());
        list->clear();
    }
    std::sort(accounts.begin(), accounts.end(), std::less<CImpKonto*>());
    for (CImpKonto* konto : accounts)
        delete konto;
}

bool CImportSIEKonto::Fail(const std::string& text)
{
    m_errorText = text;
    m_complete = false;
    ShowWarningBox(text);
    return false;
}

void CImportSIEKonto::AddWarning(const std::string& text)
{
    if (!m_warningText.empty())
        m_warningText += "\n\n";
    m_warningText += text;
}

CImpKonto* CImportSIEKonto::FindImpKonto(int number) const
{
    const auto it = std::lower_bound(m_konton.begin(), m_konton.end(), number,
                                     [](const std::unique_ptr<CImpKonto>& k, int n) { return k->number < n; });
    if (it != m_konton.end() && (*it)->number == number)
        return it->get();
    if (m_unsorted.empty() || number < 0 || number > kMaxImpKonto)
        return nullptr;
    return m_unsortedIndex[static_cast<size_t>(number)];
}

bool CImportSIEKonto::InsertImpKonto(std::unique_ptr<CImpKonto> konto)
{
    if (!konto || konto->number > kMaxImpKonto)
        return false;
    if (m_unsorted.empty() && (m_konton.empty() || m_konton.back()->number < konto->number))
    {
        m_konton.push_back(std::move(konto));
        return true;
    }
    // Out of order: kept aside and merged in at the next look at the whole
    // list, since inserting each into the sorted list costs a move of all
    // that stand after it. Numbers below zero have no place in the index
    // and go into the sorted list itself.
    if (FindImpKonto(konto->number))
        return false;
    if (konto->number < 0)
    {
        const auto it = std::lower_bound(m_konton.begin(), m_konton.end(), konto->number,
                                         [](const std::unique_ptr<CImpKonto>& k, int n) { return k->number < n; });
        m_konton.insert(it, std::move(konto));
        return true;
    }
    if (m_unsortedIndex.empty())
        m_unsortedIndex.resize(kMaxImpKonto + 1);
    m_unsortedIndex[static_cast<size_t>(konto->number)] = konto.get();
    m_unsorted.push_back(std::move(konto));
    return true;
}

void CImportSIEKonto::MergeUnsorted() const
{
    if (m_unsorted.empty())
        return;
    CImpKontoList merged;
    merged.reserve(m_konton.size() + m_unsorted.size());
    size_t sorted = 0;
    const auto takeUpTo = [&](int number) {
        while (sorted < m_konton.size() && m_konton[sorted]->number < number)
            merged.push_back(std::move(m_konton[sorted++]));
    };
    if (m_unsorted.size() > m_unsortedIndex.size() / 64)
    {
        // Many: the index is walked in number order, which is cheaper than
        // sorting them. The index holds them while they move.
        for (std::unique_ptr<CImpKonto>& konto : m_unsorted)
            (void)konto.release();
        m_unsorted.clear();
        for (size_t number = 0; number < m_unsortedIndex.size(); ++number)
        {
            if (CImpKonto* konto = m_unsortedIndex[number])
            {
                takeUpTo(static_cast<int>(number));
                merged.emplace_back(konto);
                m_unsortedIndex[number] = nullptr;
            }
        }
    }
    else
    {
        // Sorted by number beside their places, so that sorting reads no
        // account.
        std::vector<std::pair<int, size_t>> order;
        order.reserve(m_unsorted.size());
        for (size_t i = 0; i < m_unsorted.size(); ++i)
        {
            order.emplace_back(m_unsorted[i]->number, i);
            m_unsortedIndex[static_cast<size_t>(m_unsorted[i]->number)] = nullptr;
        }
        std::sort(order.begin(), order.end());
        for (const auto& [number, place] : order)
        {
            takeUpTo(number);
            merged.push_back(std::move(m_unsorted[place]));
        }
        m_unsorted.clear();
    }
    takeUpTo(INT_MAX);
    while (sorted < m_konton.size())
        merged.push_back(std::move(m_konton[sorted++]));
    m_konton.swap(merged);
}

CImportSIEKonto::CImpKontoList& CImportSIEKonto::Konton() const
{
    MergeUnsorted();
    return m_konton;
}

bool CImportSIEKonto::AddImpKonto(std::unique_ptr<CImpKonto> konto)
{
    if (!konto)
        return false;
    const int number = konto->number;
    if (number < 1000000)
    {
        if (InsertImpKonto(std::move(konto)))
            return true;
        AddNumberToList(m_refused, number);
        return false;
    }
    if (std::find(m_refused.begin(), m_refused.end(), number) == m_refused.end())
    {
        if (IsCollectingMessages())
            CollectMessageText(TooLongText(number));
        else
            ShowWarningBox(TooLongText(number));
        m_refused.push_back(number);
    }
    return false;
}

CImpKonto* CImportSIEKonto::FindOrCreate(int number)
{
    if (CImpKonto* konto = FindImpKonto(number))
        return konto;
    auto konto = std::make_unique<CImpKonto>();
    konto->number = number;
    CImpKonto* raw = konto.get();
    return AddImpKonto(std::move(konto)) ? raw : nullptr;
}

// What one read of a file keeps while it runs: the file and its lines, the
// fields of the record at hand, the period bounds, and the lists that the
// closing steps turn into messages.
struct CImportSIEKonto::CReadState
{
    CReadState(const std::string& path, const CSieImportOptions& options, int* chartType,
               std::string* fiscalYearOut, CPackedVouchers& packed)
        : path(path), options(options), chartType(chartType), fiscalYearOut(fiscalYearOut), packed(packed),
          dates(packed)
    {
    }

    // The next line: the one put back, else the file's.
    bool Next(std::string_view& out)
    {
        if (hasPending)
        {
            out = pending;
            hasPending = false;
            return true;
        }
        if (!file.ReadLine(out))
            return false;
        lastIsCloseBrace = out.size() == 1 && out[0] == '}';
        return true;
    }
    // Puts the line back for the next Next().
    void PutBack(std::string_view text)
    {
        pending.assign(text);
        hasPending = true;
    }
    const std::string& Field(size_t i) const
    {
        static const std::string empty;
        return i < n ? f[i] : empty;
    }
    // Whether the date of the table's entry `index` lies in the fiscal year:
    // asked of every voucher, of a few hundred days.
    bool InYear(std::uint32_t index)
    {
        if (index >= inYearByDate.size())
            inYearByDate.resize(index + 1, -1);
        signed char& known = inYearByDate[index];
        if (known < 0)
            known = IsDateInPeriod(packed.Date(index), yearStart, yearEndBound) ? 1 : 0;
        return known == 1;
    }
    std::string_view VerField(size_t i) const { return i < vn ? vf[i] : std::string_view(); }
    std::string_view RowField(size_t i) const { return i < rn ? rf[i] : std::string_view(); }
    void ValueError(const std::string& text)
    {
        if (valueErrors.size() < 10)
            valueErrors.push_back(text);
        else if (valueErrors.size() == 10)
            valueErrors.push_back("...");
    }
    void VoucherError(int& count, const std::string& text)
    {
        if (count < 10)
            voucherErrors += text + "\r\n";
        ++count;
    }
    // A record left out for a value that does not parse.
    void BadRecord(int id, const std::string& value)
    {
        ValueError(FormatFileError(id, path, file.GetLineNumber(), value) + " " + LoadResString(kStrSieRecordLeftOut));
    }
    // An amount kept rounded to öre is named with what it became.
    void NoteRounding(std::string_view text, const CNum2E& amount, long line)
    {
        if (HasDigitsPastOre(text))
            ValueError(FormatResArgs(kStrSieAmountRounded, path, static_cast<int>(line), std::string(text),
                                     FormatKronor(amount.GetRaw())));
    }

    const std::string& path;
    const CSieImportOptions& options;
    int* chartType;
    std::string* fiscalYearOut;
    CPackedVouchers& packed;
    CSieFile file;
    // YYYYMM bounds of the two years; a file's own #RAR fills an empty one.
    std::string yearStart;
    std::string yearEndBound;
    // InYear's answers by date index: -1 not asked yet.
    std::vector<signed char> inYearByDate;
    std::string previousStart;
    std::string previousEnd;
    // YYYYMM bounds of the file's own #RAR 0 (open until it is read): the
    // #PSALDO 0 periods that make up the file's #UB 0.
    std::string fileYearStart;
    std::string fileYearEnd;
    // The same of the file's #RAR -1.
    std::string previousFileStart;
    std::string previousFileEnd;
    // Whether the last line read from the file is a block's "}": a file
    // that ends in it without a line end has lost nothing of a line.
    bool lastIsCloseBrace = false;

    // The line read, a view into the reader's buffer (or into `pending`, a
    // line read ahead and put back): valid until the next read.
    std::string_view line;
    std::string pending;
    bool hasPending = false;
    // A record line joined with the lines its open quote ran on to.
    std::string joined;
    ERecord kind = kNone;
    size_t keywordLength = 0;
    bool sawRecord = false;
    // The fields of a record other than #VER.
    std::vector<std::string> f;
    size_t n = 0;
    // A #VER line's fields as views: used before the voucher's rows are read.
    std::vector<std::string_view> vf;
    std::string verScratch;
    size_t vn = 0;
    // Whether the #VER line opens its block itself ("#VER A 1 20240105 {").
    bool blockOnVerLine = false;
    // A voucher row's fields as views.
    std::vector<std::string_view> rf;
    std::string rowScratch;
    size_t rn = 0;
    std::string previousRtrans; // account, objects and amount of the last #RTRANS taken
    // The last signatures and object list, shared by the rows that repeat them.
    std::uint32_t lastVoucherSignature = 0;
    std::uint32_t lastRowSignature = 0;
    std::uint32_t lastObjectList = 0;
    CDateCache dates;

    std::vector<std::string> valueErrors;
    std::string voucherErrors;
    std::vector<std::string> outOfYear;
    // Vouchers whose number field is empty, by position in the store: they
    // get the next free numbers of their series once the file is read.
    std::vector<size_t> unnumbered;
    std::vector<long> unnumberedLines;
    // Vouchers whose rows do not sum to zero: position, difference, line.
    struct CUnbalanced
    {
        size_t voucher;
        __int128 difference;
        long line;
    };
    std::vector<CUnbalanced> unbalanced;
    // Vouchers whose block does not close, as messages naming their line.
    std::vector<std::string> unclosed;
    int unclosedCount = 0;
    int vouchersSeen = 0;
    // The rows on result accounts of the vouchers taken (removed rows left
    // out), and whether any voucher was taken.
    __int128 resultTransactions = 0;
    bool vouchersTaken = false;
    // Accounts with a #PSALDO 0 outside the closing's periods and the
    // file's own year: left out, and named.
    std::vector<int> periodsOutside;
};

// One #VER being read: its id, whether it is taken, and the first value of
// it that does not parse.
struct CImportSIEKonto::CVoucherRead
{
    std::string series;
    std::string numberText;
    int number = 0;
    bool numberEmpty = false;
    long line = 0;
    // Whether the voucher is taken (begun in the packed store).
    bool taken = false;
    int errorId = 0;
    long errorLine = 0;
    std::string errorValue;
};

std::string CImportSIEKonto::TooLongText(int number) const
{
    if (m_reading)
        return FormatResArgs(kStrSieAccountTooLongAt, number, m_reading->path,
                             static_cast<int>(m_reading->file.GetLineNumber()));
    return FormatResArgs(kStrSieAccountTooLong, number);
}

bool CImportSIEKonto::ImportFile(const std::string& path, int* chartType, const CSieImportOptions& options,
                                 std::string* fiscalYearOut)
{
    m_complete = false;
    m_errorText.clear();
    m_warningText.clear();
    m_fiscalYear.clear();
    m_orgNo = CPOrgNo();
    m_refused.clear();
    m_repeated.clear();
    m_nameless.clear();
    m_differing.clear();
    m_badVoucherCount = 0;
    m_outOfYearCount = 0;
    m_voucherErrorCount = 0;
    m_balancesRead = false;

    // The vouchers go into the store packed.
    CReadState r(path, options, chartType, fiscalYearOut, m_store.Packed());
    const CPDateEx& periodEnd = options.periodEnd.IsEmpty() ? options.yearEnd : options.periodEnd;
    const CPDateEx& previousPeriodEnd =
        options.previousPeriodEnd.IsEmpty() ? options.previousYearEnd : options.previousPeriodEnd;
    r.yearStart = FormatPeriodBound(options.yearStart, CPDateEx());
    r.yearEndBound = FormatPeriodBound(periodEnd, CPDateEx());
    r.previousStart = FormatPeriodBound(options.previousYearStart, CPDateEx());
    r.previousEnd = FormatPeriodBound(previousPeriodEnd, CPDateEx());

    // The encoding from a look at the bytes; binary junk (a NUL byte) stops
    // the line reader below at its line.
    const CSieEncodingScan scan = ScanSieEncoding(path);
    if (!scan.opened)
        return Fail(FormatResArgs(kStrSieCannotRead, path));
    m_encoding = scan.encoding;
    if (m_encoding == ESieEncoding::Utf8)
        r.file.SetUtf8Source();
    else if (m_encoding == ESieEncoding::Latin1)
        r.file.SetCodePage(ECodePage::Windows1252);
    if (!r.file.OpenRead(path))
        return Fail(FormatResArgs(kStrSieCannotRead, path));
    {
        std::error_code sizeError;
        const auto bytes = std::filesystem::file_size(path, sizeError);
        if (!sizeError)
            r.packed.ReserveForFile(bytes);
    }

    // Messages of the account list name the file and line while it reads.
    struct CReading
    {
        CReadState*& target;
        CReading(CReadState*& t, CReadState& r) : target(t) { target = &r; }
        ~CReading() { target = nullptr; }
    } reading(m_reading, r);
    while (r.Next(r.line))
        if (!ReadRecord(r))
            return false;
    if (!r.file.IsOk())
    {
        // A damaged file: nothing of it may reach the closing.
        const int at = static_cast<int>(r.file.GetLineNumber());
        if (r.file.GetReadError() == CSieFile::EReadError::Nul)
            return Fail(IsUtf16SieFile(path) ? FormatResArgs(kStrSieUtf16, path) : FormatResArgs(kStrSieBinary, path, at));
        if (r.file.GetReadError() == CSieFile::EReadError::LineTooLong)
            return Fail(FormatResArgs(kStrSieLineTooLong, path, at));
        return Fail(FormatResArgs(kStrSieReadFailed, path, r.file.GetErrorText()));
    }
    r.file.CloseFile();
    if (!r.sawRecord)
        return Fail(FormatResArgs(kStrSieNoRecords, path));
    return FinishRead(r);
}

bool CImportSIEKonto::ReadRecord(CReadState& r)
{
    // The mark of a UTF-8 file before its first record.
    if (r.file.GetLineNumber() == 1 && r.line.starts_with(kUtf8Bom))
        r.line.remove_prefix(kUtf8Bom.size());
    r.kind = LineKind(r.line, r.keywordLength);
    if (r.kind == kNone && HasTextBeforeHash(r.line))
        r.ValueError(FormatResArgs(kStrSieTextBeforeHash, r.path, static_cast<int>(r.file.GetLineNumber())));
    // A lone "}" outside a voucher closes nothing and loses nothing.
    if (r.kind == kNone || r.kind == kCloseBrace)
        return true;
    if (r.kind == kOpenBrace || IsRowKind(r.kind))
    {
        ReadRowsOutside(r);
        return true;
    }
    r.sawRecord = true;
    if (r.kind == kOtherSie || r.kind == kFormat || r.kind == kProgram)
        return true;
    JoinQuotedLines(r);
    if (r.kind == kVer)
    {
        SplitSieFieldViews(r.line, r.vf, r.vn, r.verScratch);
        const std::string_view line = r.line;
        r.blockOnVerLine = r.vn > 1 && line.size() > 2 && line.back() == '{' && line[line.size() - 2] == ' ' &&
                           r.vf[r.vn - 1].empty() && IsValidObjectList(line.substr(0, line.size() - 1));
        if (r.blockOnVerLine)
            --r.vn;
        ReadVoucher(r);
        return true;
    }
    SplitSieFields(r.line, r.f, r.n);
    switch (r.kind)
    {
    case kKonto:
        ReadKonto(r);
        break;
    case kSru:
        ReadSru(r);
        break;
    case kUb:
    case kRes:
    case kIb:
        ReadBalance(r);
        break;
    case kKptyp:
        if (r.chartType)
            if (const int code = ChartTypeFromKptyp(r.Field(1)))
                *r.chartType = code;
        break;
    case kRar:
        return ReadRar(r);
    case kPbudget:
    case kPsaldo:
        ReadPeriodAmount(r);
        break;
    case kSietyp:
    {
        int type = 0;
        if (ParseWhole(r.Field(1), type))
        {
            m_sieType = type;
            m_periodMode = type == 2 || type == 3;
        }
        break;
    }
    case kOrgnr:
        m_orgNo.Parse(r.Field(1), true);
        break;
    case kDim:
    case kUnderdim:
    {
        int first = 0;
        int second = -1;
        const bool ok = r.kind == kDim ? ParseWhole(r.Field(1), first)
                                       : ParseWhole(r.Field(3), first) && ParseWhole(r.Field(1), second);
        if (ok)
            m_store.AddDim(first, second, std::string(r.line));
        break;
    }
    case kObjekt:
    {
        int dimension = 0;
        if (ParseWhole(r.Field(1), dimension))
            m_store.AddObjekt(dimension, r.Field(2), CleanName(r.Field(3)));
        break;
    }
    default:
        break;
    }
    return true;
}

CImpKonto* CImportSIEKonto::AccountOf(CReadState& r, size_t i)
{
    int number = 0;
    if (!ParseWhole(r.Field(i), number) || number < 0)
    {
        r.BadRecord(kStrSieBadAccount, r.Field(i));
        return nullptr;
    }
    return FindOrCreate(number);
}

bool CImportSIEKonto::AmountOf(CReadState& r, size_t i, CNum2E& amount)
{
    if (ParseAmount(r.Field(i), amount) && !amount.IsEmpty())
    {
        r.NoteRounding(r.Field(i), amount, r.file.GetLineNumber());
        return true;
    }
    r.BadRecord(kStrSieBadAmount, r.Field(i));
    return false;
}

bool CImportSIEKonto::YearIndexOf(CReadState& r, int& index)
{
    // 0 is the file's year and a negative index an earlier one; anything
    // else is a record whose fields are out of place (the index left out or
    // swapped with the account) and would lose its balance unnamed.
    if (ParseWhole(r.Field(1), index) && index <= 0)
        return true;
    r.BadRecord(kStrSieBadYearIndex, r.Field(1));
    return false;
}

void CImportSIEKonto::ReadKonto(CReadState& r)
{
    int number = 0;
    if (!ParseWhole(r.Field(1), number) || number < 0)
    {
        r.BadRecord(kStrSieBadAccount, r.Field(1));
        return;
    }
    if (CImpKonto* konto = FindImpKonto(number))
    {
        if (!konto->name.empty())
            AddNumberToList(m_repeated, number);
        else
            konto->name = CleanName(r.Field(2));
        return;
    }
    auto konto = std::make_unique<CImpKonto>();
    konto->number = number;
    konto->name = CleanName(r.Field(2));
    AddImpKonto(std::move(konto));
}

void CImportSIEKonto::ReadSru(CReadState& r)
{
    int code = 0;
    if (!ParseWhole(r.Field(2), code))
    {
        r.BadRecord(kStrSieBadAccount, r.Field(2));
        return;
    }
    if (CImpKonto* konto = AccountOf(r, 1))
        konto->sru1 = code;
}

void CImportSIEKonto::ReadBalance(CReadState& r)
{
    int index = 0;
    if (!YearIndexOf(r, index) || index < -1)
        return;
    CNum2E amount;
    if (!AmountOf(r, 3, amount))
        return;
    CImpKonto* konto = AccountOf(r, 2);
    if (!konto)
        return;
    m_balancesRead = true;
    const bool ib = r.kind == kIb;
    // #RES is the record of a result account and #UB that of a balance
    // account (by the main account, as the writer chooses): the other kind
    // is kept aside, whichever order they come in.
    if (!ib && IsResultAccount(konto->number) != (r.kind == kRes))
    {
        CNum2E& other = index == 0 ? konto->otherKindClosing : konto->otherKindPrevious;
        if (Contradicts(other, amount))
            AddNumberToList(index == 0 ? m_closingRepeated : m_differing, konto->number);
        else
            other = amount;
        return;
    }
    if (!ib && index == 0)
    {
        // Two closing balances that disagree are damage: the first stays.
        if (Contradicts(konto->closingBalance, amount))
            AddNumberToList(m_closingRepeated, konto->number);
        else
            konto->closingBalance = amount;
    }
    else if (!ib || index == 0)
    {
        if (konto->pairSet && !konto->pairValue.IsInvalid() && !amount.IsInvalid() && konto->pairValue != amount)
        {
            AddNumberToList(m_differing, konto->number);
            return;
        }
        konto->pairValue = amount;
        konto->pairSet = true;
        if (ib)
        {
            konto->openingBased.Add(amount, konto->openingBased);
            konto->openingIb.Add(amount, konto->openingIb);
            konto->fileYearBased.Add(amount, konto->fileYearBased);
        }
    }
    else
    {
        konto->previousOpeningBased.Add(amount, konto->previousOpeningBased);
        konto->previousFileYearBased.Add(amount, konto->previousFileYearBased);
        m_previousOpeningData = true;
    }
}

bool CImportSIEKonto::ReadRar(CReadState& r)
{
    int index = 0;
    if (!ParseWhole(r.Field(1), index))
        return true;
    CPDateEx start;
    CPDateEx end;
    const bool datesOk = ParseDate(r.Field(2), start) && ParseDate(r.Field(3), end);
    if (index == 0)
    {
        m_fiscalYear = r.Field(2) + "-" + r.Field(3);
        if (r.fiscalYearOut)
            *r.fiscalYearOut = m_fiscalYear;
        if (datesOk && r.yearStart.empty())
            r.yearStart = FormatPeriodBound(start, CPDateEx());
        if (datesOk && r.yearEndBound.empty())
            r.yearEndBound = FormatPeriodBound(end, CPDateEx());
        r.inYearByDate.clear(); // the bounds may have changed
        if (datesOk)
        {
            r.fileYearStart = FormatPeriodBound(start, CPDateEx());
            r.fileYearEnd = FormatPeriodBound(end, CPDateEx());
        }
    }
    else if (index == -1)
    {
        if (datesOk && r.previousStart.empty())
            r.previousStart = FormatPeriodBound(start, CPDateEx());
        if (datesOk && r.previousEnd.empty())
            r.previousEnd = FormatPeriodBound(end, CPDateEx());
        if (datesOk)
        {
            r.previousFileStart = FormatPeriodBound(start, CPDateEx());
            r.previousFileEnd = FormatPeriodBound(end, CPDateEx());
        }
    }
    const CSieImportOptions& options = r.options;
    if (options.silent || !(index == 0 || (index == -1 && options.checkPreviousYear)))
        return true;
    const CPDateEx& wantStart = index == 0 ? options.yearStart : options.previousYearStart;
    const CPDateEx& wantEnd = index == 0 ? options.yearEnd : options.previousYearEnd;
    if (wantStart.IsEmpty() || wantEnd.IsEmpty())
        return true;
    const bool same = datesOk && start.GetJulianDay() == wantStart.GetJulianDay() &&
                      end.GetJulianDay() == wantEnd.GetJulianDay();
    if (same)
        return true;
    const std::string which = LoadResString(index == 0 ? kStrSieCurrentYear : kStrSiePreviousYear);
    if (AskQuestionBox(FormatResArgs(kStrSieFiscalYearDiffers, r.Field(2), r.Field(3), which),
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        return true;
    // The user stopped the import.
    m_errorText.clear();
    return false;
}

void CImportSIEKonto::ReadPeriodAmount(CReadState& r)
{
    int index = 0;
    if (!YearIndexOf(r, index))
        return;
    const bool budget = r.kind == kPbudget;
    const std::string& period = r.Field(2);
    if (budget)
    {
        if (index != 0 || !TrimLeft(r.Field(4)).empty())
            return;
    }
    else if (index != 0 && index != -1)
        return;
    else if (!IsEmptyObjectList(r.Field(4)))
    {
        // A balance of objects is not the account's; a list that is none
        // means fields out of place (the list left out, the account or the
        // amount in its place), and the balance would go unnamed.
        if (!IsObjectListOfPairs(r.Field(4)))
            r.BadRecord(kStrSieBadObjectList, r.Field(4));
        return;
    }
    // A month outside 01-12 would compare as text into a broken year's periods.
    if (!IsPeriodText(period))
    {
        r.BadRecord(kStrSieBadPeriod, period);
        return;
    }
    const std::string& start = index == 0 ? r.yearStart : r.previousStart;
    const std::string& end = index == 0 ? r.yearEndBound : r.previousEnd;
    const bool inPeriods = (start.empty() || period >= start) && (end.empty() || period <= end);
    // A #PSALDO of the file's own year counts towards its #UB of that year
    // also when the closing takes fewer periods.
    const std::string& fileStart = index == 0 ? r.fileYearStart : r.previousFileStart;
    const std::string& fileEnd = index == 0 ? r.fileYearEnd : r.previousFileEnd;
    const bool inFileYear = !budget && (fileStart.empty() || period >= fileStart) &&
                            (fileEnd.empty() || period <= fileEnd);
    if (!inPeriods && !inFileYear)
    {
        int number = 0;
        if (!budget && index == 0 && ParseWhole(r.Field(3), number))
            AddNumberToList(r.periodsOutside, number);
        return;
    }
    CNum2E amount;
    if (!AmountOf(r, 5, amount))
        return;
    CImpKonto* konto = AccountOf(r, 3);
    if (!konto)
        return;
    if (budget)
        konto->budget.Add(amount, konto->budget);
    else if (index == 0)
    {
        if (inPeriods)
            konto->openingBased.Add(amount, konto->openingBased);
        if (inFileYear)
        {
            konto->fileYearBased.Add(amount, konto->fileYearBased);
            konto->periodMovements = true;
        }
        m_balancesRead = true;
    }
    else
    {
        if (inPeriods)
            konto->previousOpeningBased.Add(amount, konto->previousOpeningBased);
        if (inFileYear)
        {
            konto->previousFileYearBased.Add(amount, konto->previousFileYearBased);
            konto->previousPeriodMovements = true;
        }
        m_previousOpeningData = true;
    }
}

void CImportSIEKonto::ReadVoucher(CReadState& r)
{
    CPackedVouchers& packed = r.packed;
    CVoucherRead v;
    v.series = UpperSeries(r.VerField(1));
    // The fields are views into the line: kept for the messages after the
    // block. An empty number is the usual form of an import file: the
    // receiving program numbers the voucher.
    v.numberText = std::string(r.VerField(2));
    v.numberEmpty = std::all_of(v.numberText.begin(), v.numberText.end(), [](char c) { return c == ' ' || c == '\t'; });
    const bool hasNumber = v.numberEmpty || ParseWhole(r.VerField(2), v.number);
    v.line = r.file.GetLineNumber();
    ++r.vouchersSeen;
    // A voucher in the empty series is taken: an SIE 4 file's series checks
    // give it the series A.
    if (!hasNumber)
        r.VoucherError(m_voucherErrorCount, FormatFileError(kStrSieBadVoucherNumber, r.path, v.line, v.numberText));
    else
    {
        std::uint32_t dateIndex = 0;
        if (!r.dates.Parse(r.VerField(3), dateIndex) || packed.Date(dateIndex).IsEmpty())
            LeaveVoucherOut(r, v, kStrSieBadDate, v.line, std::string(r.VerField(3)));
        else if (!r.InYear(dateIndex))
        {
            ++m_outOfYearCount;
            if (r.outOfYear.size() < 10)
                r.outOfYear.push_back(FormatResArgs(kStrSieOutOfYearItem, v.series, v.numberText,
                                                    std::string(r.VerField(3)), static_cast<int>(v.line)));
        }
        else
        {
            std::uint32_t registered = CPackedVouchers::kNoDate;
            if (!r.dates.Parse(r.VerField(5), registered))
                registered = CPackedVouchers::kNoDate;
            const std::uint32_t signature = packed.ShareText(r.VerField(6), r.lastVoucherSignature);
            packed.BeginVoucher(v.series, v.number, dateIndex, registered, r.VerField(4), signature);
            v.taken = true;
            if (v.numberEmpty)
            {
                r.unnumbered.push_back(packed.Count() - 1);
                r.unnumberedLines.push_back(v.line);
            }
        }
    }
    // The block: up to the closing brace; a line other than "{" right after
    // the #VER means the voucher has none.
    bool hasBlock = r.blockOnVerLine;
    if (!hasBlock && r.Next(r.line))
    {
        size_t keywordLength = 0;
        ERecord next = LineKind(r.line, keywordLength);
        if (next == kOpenBrace)
            hasBlock = true;
        else
        {
            // Rows right after it are this voucher's, named with it.
            bool more = true;
            while (IsRowKind(next) && (more = r.Next(r.line)))
                next = LineKind(r.line, keywordLength);
            if (more)
                r.PutBack(r.line);
        }
    }
    if (hasBlock)
        ReadVoucherBlock(r, v);
    else
        LeaveUnclosedOut(r, v, kStrSieVoucherWithoutBlock);
    if (v.errorId != 0)
    {
        r.ValueError(FormatFileError(v.errorId, r.path, v.errorLine, v.errorValue) + " " +
                     FormatResArgs(kStrSieVoucherLeftOut,
                                   v.series + " " + (v.numberEmpty ? std::string() : std::to_string(v.number))));
        ++m_badVoucherCount;
    }
}

namespace
{
// Whether a record line ends inside a quoted text (a backslash inside
// quotes escapes the next character).
bool EndsInsideQuotes(std::string_view line)
{
    // Asked of every record line: one without a backslash ends inside quotes
    // when it holds an odd number of them, counted sixteen bytes at a time.
    {
        const char* const data = line.data();
        const size_t size = line.size();
        size_t i = 0;
        unsigned quotes = 0; // the parity of their count in bit 0
        bool backslash = false;
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i escape = _mm_set1_epi8('\\');
        for (; i + 16 <= size; i += 16)
        {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            // The parity of the marks, folded to bit 0 without a bit count
            // (which the target may lack as one instruction).
            auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)));
            marks ^= marks >> 8;
            marks ^= marks >> 4;
            marks ^= marks >> 2;
            marks ^= marks >> 1;
            quotes ^= marks & 1;
            backslash |= _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, escape)) != 0;
        }
#endif
        for (; i < size; ++i)
        {
            quotes ^= data[i] == '"';
            backslash |= data[i] == '\\';
        }
        if (!backslash)
            return (quotes & 1) != 0;
    }
    bool inside = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (inside && line[i] == '\\' && i + 1 < line.size())
            ++i;
        else if (line[i] == '"')
            inside = !inside;
    }
    return inside;
}
} // namespace

void CImportSIEKonto::JoinQuotedLines(CReadState& r)
{
    if (!EndsInsideQuotes(r.line))
        return;
    const long at = r.file.GetLineNumber();
    r.joined.assign(r.line);
    // A few lines at most: a quote left open by damage must not swallow
    // the records after it.
    std::string_view next;
    for (int lines = 0; lines < 4 && EndsInsideQuotes(r.joined) && r.Next(next); ++lines)
    {
        if (!next.empty() && (next[0] == '#' || next[0] == '{' || next[0] == '}'))
        {
            r.PutBack(next);
            break;
        }
        r.joined += ' ';
        r.joined.append(next);
    }
    // The reader's buffer may have moved on: the line is the copy now.
    const bool grew = r.joined.size() != r.line.size();
    r.line = r.joined;
    // A quote still open was cut off: its text runs to the line's end.
    if (EndsInsideQuotes(r.joined))
        r.ValueError(FormatResArgs(kStrSieQuoteNotClosed, r.path, static_cast<int>(at)));
    else if (grew)
        r.ValueError(FormatResArgs(kStrSieQuoteJoined, r.path, static_cast<int>(at)));
}

void CImportSIEKonto::ReadRowsOutside(CReadState& r)
{
    // Named as a voucher cut off: its #VER line is lost.
    r.sawRecord = true;
    const long at = r.file.GetLineNumber();
    const bool block = r.kind == kOpenBrace;
    std::string_view& line = r.line;
    while (r.Next(line))
    {
        size_t keywordLength = 0;
        const ERecord kind = LineKind(line, keywordLength);
        if (block && kind == kCloseBrace)
            break;
        if (IsRowKind(kind) || (block && kind != kVer && kind != kOpenBrace))
            continue;
        r.PutBack(line);
        break;
    }
    if (r.unclosed.size() < 10)
        r.unclosed.push_back(FormatResArgs(kStrSieRowOutsideVoucher, r.path, static_cast<int>(at)));
    ++r.unclosedCount;
}

void CImportSIEKonto::LeaveVoucherOut(CReadState& r, CVoucherRead& v, int id, long at, const std::string& value)
{
    v.errorId = id;
    v.errorLine = at;
    v.errorValue = value;
    if (v.taken)
    {
        r.packed.AbortVoucher();
        if (v.numberEmpty)
        {
            r.unnumbered.pop_back();
            r.unnumberedLines.pop_back();
        }
    }
    v.taken = false;
}

void CImportSIEKonto::LeaveUnclosedOut(CReadState& r, CVoucherRead& v, int id)
{
    // Named once, as cut off, whatever else was wrong with it.
    LeaveVoucherOut(r, v, 0, 0, std::string());
    if (r.unclosed.size() < 10)
        r.unclosed.push_back(FormatFileError(id, r.path, v.line, v.series + " " + v.numberText));
    ++r.unclosedCount;
}

void CImportSIEKonto::ReadVoucherBlock(CReadState& r, CVoucherRead& v)
{
    // The lines of a voucher not taken are read and dropped. A block that the
    // end of the file or the next #VER cuts off leaves its voucher out.
    CPackedVouchers& packed = r.packed;
    bool afterRtrans = false;
    bool closed = false;
    __int128 sum = 0;
    __int128 resultSum = 0;
    int rows = 0;
    std::string_view& line = r.line;
    // What an added row and its copy share: the account, the object list
    // and the amount (as a value: "1000" and "1000.00" are one amount).
    const auto addedRowKey = [&r] {
        std::string key(r.RowField(1));
        key += '\t';
        key += r.RowField(2);
        key += '\t';
        CNum2E amount;
        if (ParseAmount(r.RowField(3), amount))
            key += std::to_string(static_cast<long long>(amount.GetRaw()));
        else
            key += r.RowField(3);
        return key;
    };
    while (r.Next(line))
    {
        const ERecord rowKind = LineKind(line, r.keywordLength);
        if (rowKind == kCloseBrace)
        {
            closed = true;
            break;
        }
        if (rowKind == kVer)
        {
            r.PutBack(line);
            break;
        }
        if (!v.taken)
            continue;
        if (rowKind != kTrans && rowKind != kRtrans && rowKind != kBtrans)
        {
            // A row behind a stray character would leave the voucher short.
            if (rowKind == kNone && HasTextBeforeHash(line))
                LeaveVoucherOut(r, v, kStrSieTextBeforeHash, r.file.GetLineNumber(), std::string());
            afterRtrans = false;
            continue;
        }
        SplitSieFieldViews(line, r.rf, r.rn, r.rowScratch);
        // The copy of an added row that follows it is not a row. Writers
        // copy what an older reader needs (account, objects, amount) and may
        // give the copy the voucher's date and no signature.
        if (rowKind == kTrans && afterRtrans && addedRowKey() == r.previousRtrans)
        {
            afterRtrans = false;
            continue;
        }
        afterRtrans = rowKind == kRtrans;
        if (afterRtrans)
            r.previousRtrans = addedRowKey();
        const long at = r.file.GetLineNumber();
        int account = 0;
        if (!ParseWhole(r.RowField(1), account) || account <= 0)
        {
            LeaveVoucherOut(r, v, kStrSieBadRowAccount, at, std::string(r.RowField(1)));
            continue;
        }
        if (!IsValidObjectList(r.RowField(2)))
        {
            LeaveVoucherOut(r, v, kStrSieBadObjectList, at, std::string(r.RowField(2)));
            continue;
        }
        CNum2E amount;
        if (r.RowField(3).empty())
        {
            LeaveVoucherOut(r, v, kStrSieRowAmountMissing, at, std::string());
            continue;
        }
        if (!ParseAmount(r.RowField(3), amount))
        {
            LeaveVoucherOut(r, v, kStrSieBadAmount, at, std::string(r.RowField(3)));
            continue;
        }
        r.NoteRounding(r.RowField(3), amount, at);
        std::uint32_t rowDate = 0;
        if (!r.dates.Parse(r.RowField(4), rowDate))
        {
            LeaveVoucherOut(r, v, kStrSieBadDate, at, std::string(r.RowField(4)));
            continue;
        }
        CNum6E quantity;
        if (!ParseAmount(r.RowField(6), quantity))
        {
            LeaveVoucherOut(r, v, kStrSieBadQuantity, at, std::string(r.RowField(6)));
            continue;
        }
        // Debit or credit by the sign, as the store builds the row.
        CPackedVouchers::CRowIn row;
        row.kind = rowKind == kTrans ? CTransRad::kOrdinary : rowKind == kRtrans ? CTransRad::kAdded : CTransRad::kRemoved;
        row.account = account;
        row.objectList = packed.ShareText(r.RowField(2), r.lastObjectList);
        row.amount = {amount.GetRaw(), amount.GetState()};
        row.signature = packed.ShareText(r.RowField(7), r.lastRowSignature);
        row.date = rowDate;
        row.quantity = {quantity.GetRaw(), quantity.GetState()};
        packed.AddRow(row, r.RowField(5));
        ++rows;
        if (rowKind != kBtrans)
        {
            sum += amount.GetRaw();
            if (IsResultAccount(account))
                resultSum += amount.GetRaw();
        }
    }
    if (!closed)
        LeaveUnclosedOut(r, v, kStrSieVoucherNotClosed);
    else if (v.taken && rows == 0)
    {
        // "{ }": a voucher of no rows would stand in the books as one.
        LeaveVoucherOut(r, v, 0, 0, std::string());
        r.ValueError(FormatFileError(kStrSieEmptyVoucher, r.path, v.line, v.series + " " + v.numberText));
        ++m_badVoucherCount;
    }
    else if (v.taken)
    {
        r.vouchersTaken = true;
        r.resultTransactions += resultSum;
        if (sum != 0)
            r.unbalanced.push_back({packed.Count() - 1, sum, v.line});
    }
}

bool CImportSIEKonto::FinishRead(CReadState& r)
{
    CPackedVouchers& packed = r.packed;
    const CSieImportOptions& options = r.options;
    if (!TakeTheRest(r))
        return false;

    // Series of an SIE 4 file.
    if (m_sieType == 4)
    {
        const bool hasEmpty = packed.UsesSeries(std::string());
        const bool hasA = packed.UsesSeries("A");
        if (hasEmpty && hasA)
            return Fail("'" + r.path + "': " + LoadResString(kStrSieSeriesConflict));
        if (hasEmpty)
            packed.RenameSeries(std::string(), "A");
    }
    NumberVouchers(packed, r.unnumbered);
    if (m_sieType == 4 && !TrimWhite(options.notBookedSeries).empty() &&
        m_store.GetHighestVerNr(options.notBookedSeries) > 0)
        return Fail("'" + r.path + "': " + FormatResArgs(kStrSieNotBookedSeriesUsed, options.notBookedSeries));

    std::string voucherText = VoucherWarnings(r);
    if (const long unended = r.file.GetUnendedLine(); unended > 0 && !r.lastIsCloseBrace)
        voucherText = FormatResArgs(kStrSieLastLineUnended, r.path, static_cast<int>(unended)) +
                      (voucherText.empty() ? "" : "\n\n") + voucherText;
    // A file that gave nothing would empty the closing's books.
    if (Konton().empty() && m_store.GetCount() == 0)
    {
        if (r.vouchersSeen == 0)
            return Fail(FormatResArgs(kStrSieNoRecords, r.path));
        return Fail(FormatResArgs(kStrSieNothingRead, r.path) + (voucherText.empty() ? "" : "\n\n" + voucherText));
    }
    if (const std::string numbered = NumberedVoucherIds(packed, r.unnumbered, r.unnumberedLines); !numbered.empty())
        voucherText += (voucherText.empty() ? "" : "\n\n") + LoadResString(kStrSieNumberedHead) + numbered;
    if (const std::string repeated = RepeatedVoucherIds(packed); !repeated.empty())
        voucherText += (voucherText.empty() ? "" : "\n\n") + LoadResString(kStrSieRepeatedVouchersHead) + repeated;
    if (!r.unbalanced.empty())
    {
        voucherText += (voucherText.empty() ? "" : "\n\n") + LoadResString(kStrSieUnbalancedHead);
        // A hundred are named; a file with more is broken throughout.
        size_t listed = 0;
        for (const CReadState::CUnbalanced& voucher : r.unbalanced)
        {
            if (listed++ == 100)
            {
                voucherText += LoadResString(kStrSieAndMore) + "\n";
                break;
            }
            const CPackedVouchers::CVoucher& v = packed.Voucher(voucher.voucher);
            voucherText += FormatResArgs(kStrSieUnbalancedItem, packed.Series(voucher.voucher), v.number,
                                         FormatIsoDate(packed.Date(v.date)), FormatKronor(voucher.difference),
                                         static_cast<int>(voucher.line)) +
                           "\n";
        }
        voucherText.pop_back();
    }

    // Chart type, asked only of a file with a chart.
    if (r.chartType && *r.chartType == 0 && !Konton().empty())
    {
        const int answer = PMessageBox(LoadResString(kStrSieWhichChart), LoadResString(kStrSieWhichChartButtons),
                                       kIconQuestion, 2);
        if (answer >= 1 && answer <= 3)
            *r.chartType = answer;
    }
    for (const auto& konto : Konton())
        if (konto->name.empty())
            AddNumberToList(m_nameless, konto->number);
    const std::string kindsDiffer = ResolveOtherKinds();
    std::vector<int> fromUb;
    std::vector<int> previousFromUb;
    std::vector<int> previousAtZero;
    const std::string closingDiffers = m_periodMode ? CheckClosingBalances(false, fromUb, previousAtZero) : std::string();
    const std::string previousDiffers =
        m_periodMode ? CheckClosingBalances(true, previousFromUb, previousAtZero) : std::string();
    std::string resultFromOther;
    if (!ResolveResultFromOther(r, resultFromOther))
        return false;

    // Warnings.
    if (!m_refused.empty() || !m_repeated.empty() || !m_nameless.empty() || !m_differing.empty() ||
        !m_closingRepeated.empty() || !closingDiffers.empty() || !previousDiffers.empty() || !kindsDiffer.empty() ||
        !fromUb.empty() || !previousFromUb.empty() || !previousAtZero.empty() || !r.periodsOutside.empty() ||
        !resultFromOther.empty())
    {
        std::string text = LoadResString(kStrSieWarningHead);
        AppendList(text, kStrSieRefusedHead, m_refused);
        AppendList(text, kStrSieRepeatedHead, m_repeated);
        AppendList(text, kStrSieNamelessHead, m_nameless);
        AppendList(text, kStrSieDifferingHead, m_differing);
        AppendList(text, kStrSieClosingRepeatedHead, m_closingRepeated);
        if (!kindsDiffer.empty())
            text += LoadResString(kStrSieUbResDifferHead) + kindsDiffer + "\n\n";
        if (!resultFromOther.empty())
            text += resultFromOther + "\n\n";
        if (!closingDiffers.empty())
            text += LoadResString(kStrSieClosingDiffersHead) + closingDiffers + "\n\n";
        AppendList(text, kStrSieClosingFromUbHead, fromUb);
        if (!previousDiffers.empty())
            text += LoadResString(kStrSiePreviousDiffersHead) + previousDiffers + "\n\n";
        AppendList(text, kStrSiePreviousFromUbHead, previousFromUb);
        AppendList(text, kStrSiePreviousClosedAtZeroHead, previousAtZero);
        AppendList(text, kStrSiePeriodsOutsideHead, r.periodsOutside);
        text += LoadResString(kStrSieCheckChart);
        AddWarning(text);
        PMessageBoxWarning(text, std::string("OK"));
    }
    if (!voucherText.empty())
    {
        AddWarning(voucherText);
        if (!options.silent)
            PMessageBoxWarning(voucherText, std::string("OK"));
    }
    m_complete = true;
    return true;
}

bool CImportSIEKonto::TakeTheRest(CReadState& r)
{
    // Vouchers cut off: nothing of the file is taken unless the user takes
    // the rest without them.
    if (r.unclosedCount == 0)
        return true;
    std::string text;
    for (const std::string& message : r.unclosed)
        text += (text.empty() ? "" : "\n") + message;
    if (r.unclosedCount > static_cast<int>(r.unclosed.size()))
        text += "\n" + FormatResArgs(kStrSieVoucherErrorsTotal, r.unclosedCount);
    if (PMessageBox(FormatResArgs(kStrSieTakeTheRest, text), LoadResString(kStrSieTakeTheRestButtons),
                    MB_ICONWARNING, 2, 2) != 1)
    {
        m_errorText = text;
        return false;
    }
    m_badVoucherCount += r.unclosedCount;
    for (const std::string& message : r.unclosed)
        r.ValueError(message);
    return true;
}

std::string CImportSIEKonto::VoucherWarnings(const CReadState& r) const
{
    std::string text;
    if (!r.voucherErrors.empty())
    {
        text = LoadResString(kStrSieVoucherErrorsHead) + r.voucherErrors;
        if (m_voucherErrorCount > 10)
            text += "...\n\n";
        text += FormatResArgs(kStrSieVoucherErrorsTotal, m_voucherErrorCount);
    }
    for (const std::string& error : r.valueErrors)
        text += (text.empty() ? "" : "\n") + error;
    if (m_outOfYearCount > 0)
    {
        std::string list;
        for (const std::string& id : r.outOfYear)
            list += (list.empty() ? "" : ", ") + id;
        if (m_outOfYearCount > static_cast<int>(r.outOfYear.size()))
            list += LoadResString(kStrSieAndMore);
        text += (text.empty() ? "" : "\n\n") + FormatResArgs(kStrSieOutOfYear, m_outOfYearCount) + list;
    }
    return text;
}

std::string CImportSIEKonto::CheckClosingBalances(bool previous, std::vector<int>& fromUb,
                                                  std::vector<int>& closedAtZero)
{
    std::string list;
    int listed = 0;
    // Whether the file closes the previous year for some account (#UB/#RES
    // -1 or #IB 0): writers leave out the closing records of zero.
    bool previousClosed = false;
    if (previous)
        for (const auto& konto : Konton())
            previousClosed = previousClosed || konto->pairValue.IsValue();
    for (const auto& konto : Konton())
    {
        // The year's closing record, the balance the closing takes and the
        // file's whole year of opening plus periods.
        const CNum2E& closing = previous ? konto->pairValue : konto->closingBalance;
        CNum2E& taken = previous ? konto->previousOpeningBased : konto->openingBased;
        const CNum2E& fileYear = previous ? konto->previousFileYearBased : konto->fileYearBased;
        const bool movements = previous ? konto->previousPeriodMovements : konto->periodMovements;
        if (!closing.IsValue())
        {
            // An #IB -1 without periods, in a file that closes the year for
            // other accounts but not for this one: it closed at zero, and
            // its #IB -1 is no figure of the year's end.
            if (previous && previousClosed && !movements && taken.IsValue() && taken.GetRaw() != 0)
            {
                taken.SetRaw(0, false, 2);
                AddNumberToList(closedAtZero, konto->number);
            }
            continue;
        }
        // A file without any opening or period record of the previous year
        // has its closing record as that year's only figure.
        if (previous && !m_previousOpeningData)
        {
            taken = closing;
            continue;
        }
        const std::int64_t fromPeriods = fileYear.IsValue() ? fileYear.GetRaw() : 0;
        if (fromPeriods == closing.GetRaw())
        {
            // Opening plus periods agree with the file; an account of only a
            // closing record of zero still has that balance.
            if (previous && taken.IsEmpty())
                taken = closing;
            continue;
        }
        // Without period movements the file's own closing balance is the
        // year's balance; the user is told it was taken so.
        if (!movements)
        {
            taken = closing;
            AddNumberToList(fromUb, konto->number);
            continue;
        }
        if (listed++ == 50)
            list += LoadResString(kStrSieAndMore) + "\n";
        if (listed > 50)
            continue;
        // In a closing of some months the months' figure is the one used.
        const std::int64_t used = taken.IsValue() ? taken.GetRaw() : 0;
        list += used != fromPeriods
                    ? FormatResArgs(kStrSieClosingDiffersMonthsItem, konto->number, FormatKronor(closing.GetRaw()),
                                    FormatKronor(fromPeriods), FormatKronor(used))
                    : FormatResArgs(kStrSieClosingDiffersItem, konto->number, FormatKronor(closing.GetRaw()),
                                    FormatKronor(fromPeriods));
        list += "\n";
    }
    if (!list.empty())
        list.pop_back();
    return list;
}

std::string CImportSIEKonto::ResolveOtherKinds()
{
    std::string list;
    int listed = 0;
    for (const auto& konto : Konton())
        for (const bool previous : {false, true})
        {
            const CNum2E& other = previous ? konto->otherKindPrevious : konto->otherKindClosing;
            if (other.IsEmpty())
                continue;
            CNum2E& own = previous ? konto->pairValue : konto->closingBalance;
            const bool ownSet = previous ? konto->pairSet : !own.IsEmpty();
            if (!ownSet)
            {
                // The only record of its year: it is the balance (of a
                // result account the user is asked, ResolveResultFromOther).
                own = other;
                konto->pairSet = konto->pairSet || previous;
                konto->closingFromOther = konto->closingFromOther || !previous;
                continue;
            }
            if (!own.IsValue() || own.GetRaw() == other.GetRaw())
                continue;
            if (listed++ == 50)
                list += LoadResString(kStrSieAndMore) + "\n";
            if (listed > 50)
                continue;
            const bool result = IsResultAccount(konto->number);
            const CNum2E& res = result ? own : other;
            const CNum2E& ub = result ? other : own;
            list += FormatResArgs(kStrSieUbResDifferItem, konto->number, FormatKronor(res.GetRaw()),
                                  FormatKronor(ub.GetRaw()),
                                  LoadResString(previous ? kStrSiePreviousYear : kStrSieCurrentYear)) +
                    "\n";
        }
    if (!list.empty())
        list.pop_back();
    return list;
}

bool CImportSIEKonto::ResolveResultFromOther(const CReadState& r, std::string& text)
{
    // Per result account: the figure of this year, the part of it that came
    // from #UB or #IB, and the figure without that part.
    struct CTaken
    {
        CImpKonto* konto;
        std::int64_t part;
        bool fromUb;
    };
    std::vector<CTaken> taken;
    __int128 withAll = 0;
    __int128 byRes = 0;
    for (const auto& konto : Konton())
    {
        if (!IsResultAccount(konto->number))
            continue;
        const CNum2E& figure = konto->GetCurrentBalance(m_periodMode);
        if (figure.IsValue())
            withAll += figure.GetRaw();
        if (!konto->closingFromOther && konto->closingBalance.IsValue())
            byRes += konto->closingBalance.GetRaw();
        if (!figure.IsValue())
            continue;
        // Without a #RES of its own and without periods, a figure equal to
        // the #UB is the #UB; else the #IB in it (period-balance files).
        if (konto->closingFromOther && (!m_periodMode || !konto->periodMovements) &&
            konto->closingBalance.IsValue() && figure.GetRaw() == konto->closingBalance.GetRaw() && figure.GetRaw() != 0)
            taken.push_back({konto.get(), figure.GetRaw(), true});
        else if (m_periodMode && konto->openingIb.IsValue() && konto->openingIb.GetRaw() != 0)
            taken.push_back({konto.get(), konto->openingIb.GetRaw(), false});
    }
    if (taken.empty())
        return true;
    // The year's result is the result accounts' sum turned round.
    text = LoadResString(kStrSieResultFromOtherHead);
    for (size_t i = 0; i < taken.size(); ++i)
    {
        if (i == 50)
        {
            text += LoadResString(kStrSieAndMore) + "\n";
            break;
        }
        text += FormatResArgs(kStrSieResultFromOtherItem, taken[i].konto->number, FormatKronor(taken[i].part),
                              std::string(taken[i].fromUb ? "#UB" : "#IB")) +
                "\n";
    }
    text += "\n" + FormatResArgs(kStrSieResultWith, FormatKronor(-withAll));
    if (byRes != withAll)
        text += "\n" + FormatResArgs(kStrSieResultByRes, FormatKronor(-byRes), FormatKronor(withAll - byRes));
    if (r.vouchersTaken && r.resultTransactions != withAll)
        text += "\n" + FormatResArgs(kStrSieResultByTrans, FormatKronor(-r.resultTransactions),
                                     FormatKronor(withAll - r.resultTransactions));
    const int answer =
        PMessageBox(FormatResArgs(kStrSieResultQuestion, text), LoadResString(kStrSieResultButtons), MB_ICONQUESTION, 1, 3);
    if (answer != 1 && answer != 2)
    {
        m_errorText = text;
        return false;
    }
    if (answer == 2)
        for (const CTaken& t : taken)
        {
            CNum2E& figure = m_periodMode ? t.konto->openingBased : t.konto->closingBalance;
            CNum2E rest;
            if (figure.GetRaw() != t.part)
                rest.SetRaw(figure.GetRaw() - t.part, false, 6);
            figure = rest;
        }
    text += "\n" + LoadResString(answer == 1 ? kStrSieResultTaken : kStrSieResultFromOtherLeft);
    return true;
}

// ---- Other fillers -------------------------------------------------------------

void CImportSIEKonto::FillFromBaseChart(const CKopplingsTabellData& table)
{
    m_warningText.clear();
    std::vector<int> refused;
    std::vector<int> repeated;
    std::vector<int> nameless;
    CKopplingsKontoInfo info;
    for (int i = 0; table.GetBaskontoAt(i, &info); ++i)
    {
        if (CImpKonto* konto = FindImpKonto(info.m_nummer))
        {
            if (!konto->name.empty())
                AddNumberToList(repeated, info.m_nummer);
            else
                konto->name = TrimRight(info.m_namn);
            continue;
        }
        auto konto = std::make_unique<CImpKonto>();
        konto->number = info.m_nummer;
        konto->name = TrimRight(info.m_namn);
        if (!InsertImpKonto(std::move(konto)))
            AddNumberToList(refused, info.m_nummer);
    }
    for (const auto& konto : Konton())
        if (konto->name.empty())
            AddNumberToList(nameless, konto->number);
    if (refused.empty() && repeated.empty() && nameless.empty())
        return;
    std::string text = LoadResString(kStrSieWarningHead);
    AppendList(text, kStrSieRefusedHead, refused);
    AppendList(text, kStrSieRepeatedHead, repeated);
    AppendList(text, kStrSieNamelessHead, nameless);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    AddWarning(text);
    PMessageBoxWarning(text, std::string("OK"));
}

namespace
{
// The lines of an account text: separated by CR, ending at the first empty
// line; a line feed after a CR is dropped.
std::vector<std::string> AccountTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size())
    {
        if (text[pos] == '\n')
            ++pos;
        const size_t end = std::min(text.find('\r', pos), text.size());
        if (end == pos)
            break;
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

std::vector<std::string> TabFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;)
    {
        const size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos)
            break;
        pos = tab + 1;
    }
    return fields;
}

int WholeOrZero(const std::vector<std::string>& fields, size_t i)
{
    int value = 0;
    return i < fields.size() && ParseWhole(TrimWhite(fields[i]), value) ? value : 0;
}

void AmountOrEmpty(const std::vector<std::string>& fields, size_t i, CNum2E& amount)
{
    if (i >= fields.size())
        amount.SetEmpty();
    else
        ParseAmount(TrimWhite(fields[i]), amount);
}
} // namespace

void CImportSIEKonto::ReadAccountText(const std::string& text, const CKopplingsTabellData* table,
                                      bool* inBaseChart)
{
    Konton().clear();
    m_warningText.clear();
    std::vector<int> repeated;
    std::vector<int> refused;
    std::vector<std::string> bad;
    const std::vector<std::string> lines = AccountTextLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::vector<std::string> fields = TabFields(lines[i]);
        int number = 0;
        const bool numberOk = ParseWhole(TrimWhite(fields[0]), number) && number > 0;
        const bool continued = fields.size() > 9 && TextEqualsNoCase(TrimWhite(fields[9]), "D");
        std::vector<std::string> second;
        if (continued && i + 1 < lines.size())
            second = TabFields(lines[++i]);
        if (!numberOk)
        {
            bad.push_back(FormatFileError(kStrSieBadAccount, "kontotext", static_cast<long>(i + 1), fields[0]));
            continue;
        }
        if (FindImpKonto(number))
        {
            AddNumberToList(repeated, number);
            continue;
        }
        auto konto = std::make_unique<CImpKonto>();
        konto->number = number;
        konto->name = fields.size() > 1 ? fields[1] : std::string();
        konto->baseAccount = WholeOrZero(fields, 2);
        konto->sru1 = WholeOrZero(fields, 3);
        konto->sru2 = WholeOrZero(fields, 4);
        AmountOrEmpty(fields, 5, konto->closingBalance);
        AmountOrEmpty(fields, 6, konto->pairValue);
        konto->pairSet = !konto->pairValue.IsEmpty();
        AmountOrEmpty(fields, 7, konto->openingBased);
        AmountOrEmpty(fields, 8, konto->previousOpeningBased);
        if (!second.empty())
        {
            konto->baseAccountCredit = WholeOrZero(second, 2);
            konto->sru1Credit = WholeOrZero(second, 3);
            konto->sru2Credit = WholeOrZero(second, 4);
        }
        if (inBaseChart && !*inBaseChart && table)
        {
            CKopplingsKontoInfo info;
            const int base = konto->baseAccount ? konto->baseAccount : konto->baseAccountCredit;
            *inBaseChart = base != 0 && table->FindBaskonto(base, &info);
        }
        if (!InsertImpKonto(std::move(konto)))
            AddNumberToList(refused, number);
    }
    std::string warning;
    AppendList(warning, kStrSieTextRefusedHead, refused);
    AppendList(warning, kStrSieTextRepeatedHead, repeated);
    for (const std::string& line : bad)
        warning += line + "\n";
    while (!warning.empty() && warning.back() == '\n')
        warning.pop_back();
    if (!warning.empty())
    {
        AddWarning(LoadResString(kStrSieWarningHead) + warning);
        PMessageBoxWarning(m_warningText, std::string("OK"));
    }
}

void CImportSIEKonto::AddBalancesFromText(const std::string& text, bool previous)
{
    for (const std::string& line : AccountTextLines(text))
    {
        const std::vector<std::string> fields = TabFields(line);
        int number = 0;
        if (!ParseWhole(TrimWhite(fields[0]), number))
            continue;
        CImpKonto* konto = FindImpKonto(number);
        if (!konto)
            continue;
        CNum2E amount;
        AmountOrEmpty(fields, 1, amount);
        if (previous)
        {
            konto->previousOpeningBased.Add(amount, konto->previousOpeningBased);
            continue;
        }
        konto->openingBased.Add(amount, konto->openingBased);
        CNum2E budget;
        AmountOrEmpty(fields, 2, budget);
        konto->budget.Add(budget, konto->budget);
    }
}

// ---- Into the closing -----------------------------------------------------------

void CImportSIEKonto::CompleteBaseAccounts(bool overwrite, CKopplingsTabellData* table)
{
    if (!table)
        table = g_pKopplingsTabellData;
    if (!table)
        return;
    std::vector<int> numbers;
    for (const auto& konto : Konton())
        if (overwrite || konto->baseAccount == 0)
            AddNumberToList(numbers, GetMainAccountNumber(konto->number));
    if (numbers.empty())
        return;
    table->LoadKopplaKonto(numbers);
    for (const auto& konto : Konton())
    {
        if (!overwrite && konto->baseAccount != 0)
            continue;
        const int main = GetMainAccountNumber(konto->number);
        int sru1 = 0;
        int sru2 = 0;
        std::string text;
        const int proposed = table->GetKoppladBaskontoInfo(main, sru1, sru2, text);
        if (proposed <= 0)
        {
            if (overwrite)
                konto->baseAccount = 0;
            continue;
        }
        int debitBase = 0;
        int creditBase = 0;
        int creditSru1 = 0;
        int creditSru2 = 0;
        if (table->GetKoppladeBaskonton(main, debitBase, creditBase))
        {
            konto->baseAccount = debitBase;
            konto->baseAccountCredit = creditBase;
            table->GetBaskontoSru(debitBase, sru1, sru2);
            table->GetBaskontoSru(creditBase, creditSru1, creditSru2);
        }
        else
            konto->baseAccount = proposed;
        auto take = [overwrite](int& target, int value) {
            if (overwrite || target == 0)
                target = value;
        };
        take(konto->sru1, sru1);
        take(konto->sru2, sru2);
        take(konto->sru1Credit, creditSru1);
        take(konto->sru2Credit, creditSru2);
    }
}

bool CImportSIEKonto::TransferToAccounts(CKontoHanterare& accounts, int closingChartType, bool copyMode,
                                         int sourceChartType, ITransferAccountsUi* ui)
{
    if (!m_complete)
        return false;
    if (copyMode && sourceChartType != closingChartType)
    {
        PMessageBoxWarning(LoadResString(kStrSieChartTypeDiffers), std::string("OK"));
        return false;
    }
    CKontoList before;
    accounts.CopyKontonTo(before);
    // Copy mode with a window layer: the new accounts are checked one by one
    // until the user accepts all; `ask` while the question is still open.
    bool acceptAll = !copyMode || !ui;
    bool ask = true;
    bool showedNote = false;
    // The file's account numbers, ascending as the list is: the accounts of
    // the register are looked up here afterwards, without reading the file's
    // accounts again.
    std::vector<int> inFile;
    inFile.reserve(Konton().size());
    for (const auto& imp : Konton())
    {
        inFile.push_back(imp->number);
        const CNum2E& current = imp->GetCurrentBalance(m_periodMode);
        // The copy's year roll has emptied every balance: the file gives
        // this year's, the previous year's and the budget, also in copy mode.
        const auto takeBalances = [&](CKonto& konto) {
            konto.m_bokfSaldo = current;
            konto.m_fgSaldo = imp->GetPreviousBalance(m_periodMode);
            konto.m_budget = imp->budget;
        };
        if (copyMode)
            if (CKonto* konto = accounts.FindKonto(imp->number))
            {
                takeBalances(*konto);
                continue;
            }
        if (!acceptAll && ask)
        {
            const int answer = PMessageBox(LoadResString(kStrSieCopyNewAccounts),
                                           LoadResString(kStrSieCopyNewAccountsButtons), MB_ICONQUESTION, 1);
            if (answer == 2)
                acceptAll = true;
            else if (answer == 1)
                ask = false;
        }
        while (!acceptAll)
        {
            int number = imp->number;
            const int answer = ui->CreateKonto(number, imp->name);
            if (answer == 1)
            {
                if (CKonto* konto = accounts.FindKonto(imp->number))
                    takeBalances(*konto);
                else
                    PMessageBoxWarning(LoadResString(kStrSieCannotSaveAccount) + std::to_string(number),
                                       std::string("OK"));
                break;
            }
            if (answer == kCtrlGodkannAlla)
            {
                acceptAll = true;
                break;
            }
            const int stop = PMessageBox(LoadResString(kStrSieAbortChartQuestion),
                                         LoadResString(kStrSieAbortChartButtons), MB_ICONQUESTION, 2);
            if (stop == 1)
            {
                ui->Status(LoadResString(kStrSieRestoringChart));
                accounts.ReplaceKonton(before);
                return false;
            }
            if (stop != 2)
                break;
        }
        if (!acceptAll)
            continue;
        if (copyMode && ui)
        {
            showedNote = true;
            ui->Status(FormatResArgs(kStrSieImportingAccount, imp->number, imp->name));
        }
        CKonto* konto = accounts.GetOrCreateKonto(imp->number);
        if (!konto)
            continue;
        konto->m_namn = imp->name;
        konto->m_baskonto = imp->baseAccount;
        konto->m_faltkod1 = imp->sru1;
        konto->m_faltkod2 = imp->sru2;
        takeBalances(*konto);
        konto->m_bilaga.clear();
        konto->m_ingarBrRr = true;
        if (imp->baseAccountCredit != 0)
        {
            konto->m_baskontoKredit = imp->baseAccountCredit;
            konto->m_faltkod1Kredit = imp->sru1Credit;
            konto->m_faltkod2Kredit = imp->sru2Credit;
        }
    }
    if (closingChartType != 1)
        for (int base : {1688, 1689, 2253, 2514, 2741, 2749, 2943, 2944, 2951, 2959, 7532, 7550, 7570, 7571, 7572})
            accounts.CreateKontoFromBaskonto(base);
    if (copyMode && ui && (showedNote || Konton().empty()))
        PMessageBox(LoadResString(kStrSieUnlinkedAccountsNote), std::string("OK"), MB_ICONWARNING);
    for (const auto& konto : accounts.GetKonton())
    {
        if (!std::binary_search(inFile.begin(), inFile.end(), konto->m_nummer))
        {
            konto->m_bokfSaldo.SetEmpty();
            konto->m_budget.SetEmpty();
            if (!copyMode)
                konto->m_fgSaldo.SetEmpty();
        }
        if (konto->m_fgSaldo.IsValue() && konto->m_fgSaldo.GetRaw() == 0)
            konto->m_fgSaldo.SetEmpty();
    }
    accounts.SortKonton(false);
    return true;
}

bool CImportSIEKonto::CompareWithAccount(const CKontoHanterare& accounts, const CImpKonto& imp, int& flags,
                                         bool withPrevious) const
{
    flags = 0;
    const CKonto* konto = accounts.FindKonto(imp.number);
    if (!konto)
    {
        flags = 1;
        return true;
    }
    auto differ = [](const CNum& a, const CNum& b) {
        if (a.IsInvalid() || b.IsInvalid())
            return false;
        return a != b;
    };
    if (konto->m_namn != imp.name)
        flags |= 2;
    if (differ(konto->m_bokfSaldo, imp.GetCurrentBalance(m_periodMode)))
        flags |= 4;
    if (withPrevious && differ(konto->m_fgSaldo, imp.GetPreviousBalance(m_periodMode)))
        flags |= 8;
    if (differ(konto->m_budget, imp.budget))
        flags |= 16;
    return flags != 0;
}

void CImportSIEKonto::ApplyChange(CKontoHanterare& accounts, const CImpKonto& imp, int flags,
                                  bool withPrevious) const
{
    CKonto* konto = accounts.GetOrCreateKonto(imp.number);
    if (!konto)
        return;
    if (flags & 1)
    {
        konto->m_baskonto = imp.baseAccount;
        konto->m_faltkod1 = imp.sru1;
        konto->m_faltkod2 = imp.sru2;
        konto->m_ingarBrRr = true;
    }
    if (flags & 3)
        konto->m_namn = imp.name;
    if (flags & 5)
        konto->m_bokfSaldo = imp.GetCurrentBalance(m_periodMode);
    if (withPrevious && (flags & 9))
        konto->m_fgSaldo = imp.GetPreviousBalance(m_periodMode);
    if (flags & 17)
        konto->m_budget = imp.budget;
}

bool CImportSIEKonto::UpdateBalances(CKontoHanterare& accounts, bool withPrevious,
                                     const CChangedAccountsDialog& dialog)
{
    if (!m_complete)
        return false;
    for (const auto& konto : accounts.GetKonton())
    {
        if (FindImpKonto(konto->m_nummer))
            continue;
        auto imp = std::make_unique<CImpKonto>();
        imp->number = konto->m_nummer;
        imp->name = konto->m_namn;
        imp->sru1 = konto->m_faltkod1;
        imp->sru2 = konto->m_faltkod2;
        imp->budget = konto->m_budget;
        imp->baseAccount = konto->m_baskonto;
        imp->baseAccountCredit = konto->m_baskontoKredit;
        imp->sru1Credit = konto->m_faltkod1Kredit;
        imp->sru2Credit = konto->m_faltkod2Kredit;
        imp->pairSet = true;
        if (!withPrevious)
            imp->pairValue = konto->m_fgSaldo;
        imp->openingBased = CNum2(0);
        imp->previousOpeningBased = CNum2(0);
        InsertImpKonto(std::move(imp));
    }
    const CImpKontoList& konton = Konton();
    if (konton.empty())
        return false;
    std::vector<std::pair<int, int>> changed;
    for (size_t i = 0; i < konton.size(); ++i)
    {
        int flags = 0;
        if (CompareWithAccount(accounts, *konton[i], flags, withPrevious))
            changed.emplace_back(static_cast<int>(i), flags);
    }
    bool result = true;
    if (changed.empty())
        PMessageBox(LoadResString(kStrSieNoChange), "OK", kIconInformation);
    else if (dialog)
        result = dialog(*this, changed, withPrevious);
    else
        for (const auto& [position, flags] : changed)
            ApplyChange(accounts, *konton[static_cast<size_t>(position)], flags, withPrevious);
    accounts.InvalidateResultat();
    accounts.SortKonton(false);
    return result;
}

bool CImportSIEKonto::MoveVouchersToStore(CTransHanterare& imported, CTransHanterare* closingTransactions)
{
    if (!m_complete)
        return false;
    // Vouchers, dimensions and objects in one step; the reader keeps none.
    const int count = m_store.GetCount();
    imported.MoveFrom(m_store);
    if (closingTransactions)
        closingTransactions->RenumberTrans();
    // "Saldon och ..." only where the file held balances.
    std::string text = m_balancesRead ? (count == 1 ? LoadResString(kStrSieOneVoucherRead)
                                                    : FormatResArgs(kStrSieVouchersRead, count))
                                      : (count == 1 ? LoadResString(kStrSieOnlyOneVoucherRead)
                                                    : FormatResArgs(kStrSieOnlyVouchersRead, count));
    text += "\n\n" + FormatResArgs(kStrSieEncodingUsed, SieEncodingName(m_encoding));
    PMessageBoxInfo(text, std::string("OK"));
    return true;
}
