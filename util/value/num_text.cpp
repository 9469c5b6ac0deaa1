#include "util/value/num_text.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "util/value/locale_settings.h"
#include "util/value/num.h"
#include "util/value/utf8.h"

namespace
{
using u64 = std::uint64_t;

constexpr char32_t kNotSet = '?';
constexpr char32_t kAcuteAccent = 0xB4;

char32_t g_decimalOverride = kNotSet;
char32_t g_groupingOverride = kNotSet;
// Counts the changes of the two overrides, as the settings count theirs.
std::atomic<unsigned> g_overrideGeneration{1};
int g_defaultStyle = 0;

constexpr u64 kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// One separator in its UTF-8 form; length 0 means none.
struct Sep
{
    char bytes[4] = {};
    int length = 0;

    Sep() = default;
    explicit Sep(char32_t cp)
    {
        if (cp == 0)
            return;
        if (cp < 0x80)
        {
            bytes[0] = static_cast<char>(cp);
            length = 1;
        }
        else if (cp < 0x800)
        {
            bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            length = 2;
        }
        else
        {
            // Rare: let the UTF-8 helper deal with three and four bytes
            // (and with code points that have no encoding).
            const std::string encoded = utf8::Encode(cp);
            length = static_cast<int>(encoded.size());
            std::memcpy(bytes, encoded.data(), encoded.size());
        }
    }

    bool At(std::string_view text, std::size_t pos) const
    {
        // One and two bytes (, . space and the no-break space) without a loop.
        const std::size_t left = text.size() - pos;
        switch (length)
        {
        case 0:
            return false;
        case 1:
            return left >= 1 && text[pos] == bytes[0];
        case 2:
            return left >= 2 && text[pos] == bytes[0] && text[pos + 1] == bytes[1];
        default:
            return left >= static_cast<std::size_t>(length) &&
                   std::memcmp(text.data() + pos, bytes, static_cast<std::size_t>(length)) == 0;
        }
    }

    // A byte loop: a memcpy of a variable one to four bytes becomes a call.
    char* Put(char* p) const
    {
        for (int k = 0; k < length; ++k)
            *p++ = bytes[k];
        return p;
    }

    // Writes the character so that it ends at p; returns its start.
    char* PutBefore(char* p) const
    {
        if (length == 1) // the usual case: , . or space
        {
            *--p = bytes[0];
            return p;
        }
        if (length == 2) // the no-break space
        {
            p -= 2;
            p[0] = bytes[0];
            p[1] = bytes[1];
            return p;
        }
        p -= length;
        Put(p);
        return p;
    }
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int ClampDecimals(int d)
{
    return d < 0 ? 0 : (d > 6 ? 6 : d);
}

// The character that starts at `pos`; one- and two-byte forms decoded here.
char32_t CharAt(std::string_view text, std::size_t pos)
{
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return lead;
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < text.size() &&
        (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80)
        return static_cast<char32_t>(((lead & 0x1F) << 6) | (text[pos + 1] & 0x3F));
    return utf8::DecodeAt(text, pos);
}

// The single character of `text`, or 0 when it has none, several or a
// malformed one.
char32_t SingleChar(std::string_view text)
{
    if (text.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : (lead < 0xE0 ? 2 : utf8::CharLengthAt(text, 0));
    if (length != text.size())
        return 0;
    const char32_t c = CharAt(text, 0);
    return c == utf8::kReplacementChar ? 0 : c;
}

// The character that ends just before `end`; `start` receives its offset.
char32_t CharBefore(std::string_view text, std::size_t end, std::size_t& start)
{
    const unsigned char last = static_cast<unsigned char>(text[end - 1]);
    if (last < 0x80)
    {
        start = end - 1;
        return last;
    }
    start = utf8::PrevCharStart(text, end);
    return utf8::DecodeAt(text, start);
}

// "00" "01" ... "99": two digits per step halves the divisions.
struct DigitPairs
{
    char text[200];
    constexpr DigitPairs() : text()
    {
        for (int i = 0; i < 100; ++i)
        {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// Writes v (below 100) as two digits ending at p; returns the new start.
char* PutPair(char* p, u64 v)
{
    p -= 2;
    std::memcpy(p, kDigitPairs.text + 2 * v, 2);
    return p;
}

// Writes v (below 1000) without leading zeros, ending at p.
char* PutSmall(char* p, u64 v)
{
    if (v >= 100)
    {
        p = PutPair(p, v % 100);
        *--p = static_cast<char>('0' + v / 100);
    }
    else if (v >= 10)
        p = PutPair(p, v);
    else
        *--p = static_cast<char>('0' + v);
    return p;
}

// Writes the millionths below one unit cut to `decimals` digits, ending at
// p; returns the new start and the digits' value in `fraction`. One case per
// count: constant divisors compile to multiplications.
char* PutFraction(char* p, std::uint32_t millionths, int decimals, std::uint32_t& fraction)
{
    switch (decimals)
    {
    case 0:
        fraction = 0;
        return p;
    case 1:
        fraction = millionths / 100000;
        *--p = static_cast<char>('0' + fraction);
        return p;
    case 2:
        fraction = millionths / 10000;
        return PutPair(p, fraction);
    case 3:
        fraction = millionths / 1000;
        p = PutPair(p, fraction % 100);
        *--p = static_cast<char>('0' + fraction / 100);
        return p;
    case 4:
        fraction = millionths / 100;
        p = PutPair(p, fraction % 100);
        return PutPair(p, fraction / 100);
    case 5:
        fraction = millionths / 10;
        p = PutPair(p, fraction % 100);
        p = PutPair(p, fraction / 100 % 100);
        *--p = static_cast<char>('0' + fraction / 10000);
        return p;
    default:
        fraction = millionths;
        p = PutPair(p, fraction % 100);
        p = PutPair(p, fraction / 100 % 100);
        return PutPair(p, fraction / 10000);
    }
}

// Writes the digits of `value` (millionths) cut to `decimals`, with the
// decimal sign and grouping, right to left so that the text ends at `end`;
// returns its start. A decimal sign of none gives the bare digits in units
// of the last decimal, never grouped. No minus is written when every
// written digit is zero. At most kNumDigitTextCapacity - 1 chars.
char* WriteDigitsBefore(char* end, std::int64_t value, int decimals, const Sep& decimal,
                        const Sep& grouping)
{
    const u64 mag = value < 0 ? 0 - static_cast<u64>(value) : static_cast<u64>(value);
    u64 whole = mag / CNum::kMillion;
    std::uint32_t fraction = 0;
    char* p = PutFraction(end, static_cast<std::uint32_t>(mag % CNum::kMillion), decimals, fraction);
    const bool negative = value < 0 && (whole != 0 || fraction != 0);

    const bool separated = decimal.length != 0;
    if (separated && decimals > 0)
        p = decimal.PutBefore(p);
    if (separated && grouping.length != 0)
    {
        const auto putGroup = [&](std::uint32_t group) {
            p = PutPair(p, group % 100);
            *--p = static_cast<char>('0' + group / 100);
            p = grouping.PutBefore(p);
        };
        for (; whole > UINT32_MAX; whole /= 1000)
            putGroup(static_cast<std::uint32_t>(whole % 1000));
        auto small = static_cast<std::uint32_t>(whole);
        for (; small >= 1000; small /= 1000)
            putGroup(small % 1000);
        whole = small;
    }
    else
    {
        for (; whole > UINT32_MAX; whole /= 100)
            p = PutPair(p, whole % 100);
        // 32-bit steps are cheaper; most amounts get here at once.
        auto small = static_cast<std::uint32_t>(whole);
        for (; small >= 1000; small /= 100)
            p = PutPair(p, small % 100);
        whole = small;
    }
    p = PutSmall(p, whole);
    if (negative)
        *--p = '-';
    return p;
}

// Whole part, decimals and sign read from a text, before they are checked
// against the range.
struct ParsedDigits
{
    u64 whole = 0;
    u64 fraction = 0; // `fractionDigits` digits
    int fractionDigits = 0;
    bool roundUp = false;
    bool negative = false;
};

// millionths from parsed digits; false when out of range.
bool ToMillionths(const ParsedDigits& p, int decimals, std::int64_t& out)
{
    if (p.whole > static_cast<u64>(CNum::kMaxWholePart))
        return false;
    u64 m = p.whole * CNum::kMillion + p.fraction * kPow10[6 - p.fractionDigits];
    if (p.roundUp)
        m += kPow10[6 - decimals];
    if (m > static_cast<u64>(INT64_MAX))
        return false;
    out = p.negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m);
    return true;
}

// Accumulates one digit into the whole part; false once it exceeds the
// largest whole part (leading zeros do not count).
bool AddWholeDigit(u64& whole, char c)
{
    whole = whole * 10 + static_cast<u64>(c - '0');
    return whole <= static_cast<u64>(CNum::kMaxWholePart);
}

// Reads the run of digits that starts at `i` into the whole part; returns
// the position after it, or npos once the whole part leaves the range.
std::size_t ReadDigitRun(std::string_view text, std::size_t i, u64& whole)
{
    const std::size_t n = text.size();
    u64 value = whole;
    // `value` stays at most kMaxWholePart (13 digits) between checks, so six
    // digits more cannot leave 64 bits: check once per six digits.
    static_assert(static_cast<u64>(CNum::kMaxWholePart) < UINT64_MAX / 1000000 - 1);
    while (i < n)
    {
        const std::size_t stop = std::min(n, i + 6);
        for (; i < stop; ++i)
        {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        if (value > static_cast<u64>(CNum::kMaxWholePart))
            return std::string_view::npos;
        if (i != stop)
            break;
    }
    whole = value;
    return i;
}

// Reads on in the whole part from `i`, the first character after the
// ungrouped digits that `whole` and `digits` hold: `grouping` (or its twin)
// between proper groups of three digits. Returns the position of the first
// character after the whole part, or npos for a misplaced grouping character
// or a whole part out of range.
std::size_t ScanGroupedWhole(std::string_view text, std::size_t i, const Sep& grouping, const Sep& twin,
                             u64& whole, int& digits)
{
    const std::size_t n = text.size();
    bool first = true;
    while (true)
    {
        const int sepLength = grouping.At(text, i) ? grouping.length
                                                   : (twin.At(text, i) ? twin.length : 0);
        if (sepLength == 0)
            return i;
        // One to three digits before the first separator, exactly three
        // after each.
        if (first && (digits == 0 || digits > 3))
            return std::string_view::npos;
        first = false;
        i += static_cast<std::size_t>(sepLength);
        if (n - i < 3)
            return std::string_view::npos;
        const unsigned d0 = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        const unsigned d1 = static_cast<unsigned char>(text[i + 1]) - unsigned{'0'};
        const unsigned d2 = static_cast<unsigned char>(text[i + 2]) - unsigned{'0'};
        if (d0 > 9 || d1 > 9 || d2 > 9 || (n - i > 3 && IsDigit(text[i + 3])))
            return std::string_view::npos;
        whole = whole * 1000 + d0 * 100 + d1 * 10 + d2;
        if (whole > static_cast<u64>(CNum::kMaxWholePart))
            return std::string_view::npos;
        digits += 3;
        i += 3;
    }
}

// True when `c` may group the digits of a text being parsed: one of the
// usual candidates, the caller's extra character or the locale's.
bool IsAcceptedGrouping(char32_t c, char32_t extra)
{
    return IsNumGroupingCandidate(c) || (extra > kNumSepLocale && c == extra) ||
           (c != 0 && c == GetThousandSep());
}

// The user-text grammar: [-] whole [decimal [digits]], where the whole part
// may be grouped by one grouping character G (or its blank twin: space and
// no-break space stand for each other) only between proper groups of three
// digits. G is the first non-digit of the whole part: any other character
// before the decimal sign makes the text invalid anyway.
bool ParseDigits(std::string_view text, int decimals, char32_t decimalSign, char32_t groupingArg,
                 ParsedDigits& p)
{
    const Sep decimal(decimalSign);
    const std::size_t n = text.size();
    std::size_t wholeStart = 0;
    if (n > 0 && text[0] == '-')
    {
        p.negative = true;
        wholeStart = 1;
    }
    // Plain digits need no grouping character: try that first.
    std::size_t i = ReadDigitRun(text, wholeStart, p.whole);
    if (i == std::string_view::npos)
        return false;
    int digits = static_cast<int>(i - wholeStart);
    if (i != n && !decimal.At(text, i) && groupingArg != kNumSepNone)
    {
        const char32_t g = CharAt(text, i);
        if (g == decimalSign || !IsAcceptedGrouping(g, groupingArg))
            return false;
        const Sep twin(g == ' ' ? kNoBreakSpace : (g == kNoBreakSpace ? U' ' : 0));
        i = ScanGroupedWhole(text, i, Sep(g), twin, p.whole, digits);
        if (i == std::string_view::npos)
            return false;
    }

    if (i == n)
        return digits != 0; // "-" alone is no number
    if (!decimal.At(text, i))
        return false;
    i += static_cast<std::size_t>(decimal.length);
    if (digits == 0 && i == n)
        return false; // a lone decimal sign
    // The kept decimals; the first one after them decides the rounding.
    const std::size_t fractionStart = i;
    const std::size_t fractionEnd = i + std::min(static_cast<std::size_t>(decimals), n - i);
    u64 fraction = 0;
    for (; i < fractionEnd && IsDigit(text[i]); ++i)
        fraction = fraction * 10 + static_cast<u64>(text[i] - '0');
    p.fraction = fraction;
    p.fractionDigits = static_cast<int>(i - fractionStart);
    p.roundUp = i < n && text[i] >= '5' && text[i] <= '9';
    for (; i < n; ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

bool IsSign(char32_t c)
{
    return c == '-' || c == '+';
}

// A whole part as style 1 writes it: digits, grouped from the right in
// threes when the character before the last three digits is not a digit.
bool ReadGroupedWhole(std::string_view whole, char32_t decimal, u64& value)
{
    const std::size_t n = whole.size();
    if (n <= 3 || IsDigit(whole[n - 4]))
    {
        if (!AllDigits(whole))
            return false;
    }
    else
    {
        std::size_t gStart = 0;
        const char32_t g = CharBefore(whole, n - 3, gStart);
        if (g == decimal || IsSign(g))
            return false;
        const std::size_t gLength = n - 3 - gStart;
        // Walk the groups from the right: three digits, G, three digits, ...
        std::size_t end = n;
        while (true)
        {
            if (end < 3 || !AllDigits(whole.substr(end - 3, 3)))
            {
                // The leading group: one to three digits.
                if (end == 0 || end > 3 || !AllDigits(whole.substr(0, end)))
                    return false;
                break;
            }
            end -= 3;
            if (end == 0)
                break;
            if (end < gLength || whole.substr(end - gLength, gLength) != whole.substr(gStart, gLength))
                return false;
            end -= gLength;
            if (end == 0)
                return false;
        }
    }
    value = 0;
    for (char c : whole)
        if (IsDigit(c) && !AddWholeDigit(value, c))
            return false;
    return true;
}

bool ParseCanonicalDigits(std::string_view text, int decimals, int layout, ParsedDigits& p)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    {
        p.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t n = text.size();
    if (layout == 9)
    {
        if (n < static_cast<std::size_t>(decimals) + 1 || !AllDigits(text))
            return false;
        for (char c : text.substr(0, n - decimals))
            if (!AddWholeDigit(p.whole, c))
                return false;
        for (char c : text.substr(n - decimals))
            p.fraction = p.fraction * 10 + static_cast<u64>(c - '0');
        p.fractionDigits = decimals;
        return true;
    }
    if (layout != 0 && layout != 1)
        return false;

    std::string_view whole = text;
    char32_t decimal = 0;
    if (decimals > 0)
    {
        if (n < static_cast<std::size_t>(decimals) + 2)
            return false;
        const std::string_view fraction = text.substr(n - decimals);
        if (!AllDigits(fraction))
            return false;
        std::size_t decimalStart = 0;
        decimal = CharBefore(text, n - decimals, decimalStart);
        if ((decimal >= '0' && decimal <= '9') || IsSign(decimal))
            return false;
        whole = text.substr(0, decimalStart);
        for (char c : fraction)
            p.fraction = p.fraction * 10 + static_cast<u64>(c - '0');
        p.fractionDigits = decimals;
    }
    if (whole.empty())
        return false;
    if (layout == 0)
    {
        if (!AllDigits(whole))
            return false;
        for (char c : whole)
            if (!AddWholeDigit(p.whole, c))
                return false;
        return true;
    }
    return ReadGroupedWhole(whole, decimal, p.whole);
}

// Replaces the text, reusing the capacity it already has.
std::string& SetText(std::string& out, const char* begin, const char* end)
{
    out.assign(begin, static_cast<std::size_t>(end - begin));
    return out;
}

std::string& SetText(std::string& out, const char* text)
{
    return SetText(out, text, text + std::strlen(text));
}

bool IsGroupingStyle(int style)
{
    return style == 1 || style == 3 || style == 5;
}
} // namespace

bool InitLocaleSeparators()
{
    return true;
}

namespace
{
char32_t DeriveDecimal(const std::string& text)
{
    if (text.size() == 1 && (text[0] == '.' || text[0] == ','))
        return static_cast<unsigned char>(text[0]);
    return ',';
}

char32_t DeriveGrouping(const std::string& text, char32_t decimal)
{
    if (text.empty())
        return 0;
    const char32_t c = SingleChar(text);
    if (!IsNumGroupingCandidate(c) || c == ' ' || c == decimal)
        return kNoBreakSpace;
    return c;
}

// The two separators as the settings and the overrides give them, kept
// until either changes: every text of a number needs them, and deriving the
// grouping character from its UTF-8 text costs more than writing the digits.
// Atomics, as a worker thread that formats numbers may refresh them while
// the user-interface thread reads them.
std::atomic<std::uint64_t> g_derivedKey{0};
std::atomic<char32_t> g_derivedDecimal{0};
std::atomic<char32_t> g_derivedGrouping{0};

std::uint64_t CurrentDerivationKey()
{
    return static_cast<std::uint64_t>(GetLocaleSettingsGeneration()) << 32 |
           g_overrideGeneration.load(std::memory_order_relaxed);
}

struct CSeparators
{
    char32_t decimal;
    char32_t grouping;
};

// Out of line: the common path below stays a few loads.
[[gnu::noinline]] CSeparators RederiveSeparators(std::uint64_t key)
{
    const CLocaleSettings& settings = GetLocaleSettings();
    CSeparators separators{};
    separators.decimal = g_decimalOverride != kNotSet ? g_decimalOverride : DeriveDecimal(settings.decimalSign);
    separators.grouping = g_groupingOverride != kNotSet ? g_groupingOverride
                                                         : DeriveGrouping(settings.groupingSign, separators.decimal);
    g_derivedDecimal.store(separators.decimal, std::memory_order_relaxed);
    g_derivedGrouping.store(separators.grouping, std::memory_order_relaxed);
    g_derivedKey.store(key, std::memory_order_release);
    return separators;
}

inline CSeparators DeriveSeparators()
{
    const std::uint64_t key = CurrentDerivationKey();
    if (g_derivedKey.load(std::memory_order_acquire) != key) [[unlikely]]
        return RederiveSeparators(key);
    return {g_derivedDecimal.load(std::memory_order_relaxed), g_derivedGrouping.load(std::memory_order_relaxed)};
}

void SetOverride(char32_t& override, char32_t c)
{
    override = c;
    unsigned next = g_overrideGeneration.load(std::memory_order_relaxed) + 1;
    if (next == 0)
        next = 1; // a key of 0 stands for "nothing derived yet"
    g_overrideGeneration.store(next, std::memory_order_relaxed);
}
} // namespace

char32_t GetDecimalSign()
{
    return DeriveSeparators().decimal;
}

char32_t GetThousandSep()
{
    return DeriveSeparators().grouping;
}

void SetDecimalSign(char32_t c)
{
    SetOverride(g_decimalOverride, c);
}

void SetThousandSep(char32_t c)
{
    SetOverride(g_groupingOverride, c);
}

void SetDefaultNumFormatMode(int style)
{
    if (style != 4)
        g_defaultStyle = style;
}

int GetDefaultNumFormatMode()
{
    return g_defaultStyle;
}

bool IsNumGroupingCandidate(char32_t c)
{
    switch (c)
    {
    case ' ':
    case '.':
    case ',':
    case '\'':
    case kAcuteAccent:
    case '`':
    case kNoBreakSpace:
        return true;
    default:
        return false;
    }
}

int Int64ToText(char* buffer, std::int64_t value)
{
    char tmp[kInt64TextCapacity];
    char* p = tmp + sizeof tmp;
    u64 mag = value < 0 ? 0 - static_cast<u64>(value) : static_cast<u64>(value);
    do
    {
        *--p = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    if (value < 0)
        *--p = '-';
    const int length = static_cast<int>(tmp + sizeof tmp - p);
    std::memcpy(buffer, p, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

bool CNum::Parse(const char* text, char32_t decimalSign, char32_t grouping)
{
    if (text == nullptr)
    {
        SetInvalidWithoutHook();
        OnValueChanged();
        return false;
    }
    return Parse(std::string_view(text), decimalSign, grouping);
}

bool CNum::Parse(std::string_view text, char32_t decimalSign, char32_t grouping)
{
    bool ok = true;
    if (text.empty())
    {
        SetStateWithoutHook(VALUESTATE_EMPTY);
    }
    else
    {
        if (decimalSign == kNumSepLocale)
            decimalSign = DeriveSeparators().decimal;
        const int decimals = ClampDecimals(GetDecimals());
        ParsedDigits digits;
        std::int64_t value = 0;
        ok = ParseDigits(text, decimals, decimalSign, grouping, digits) &&
             ToMillionths(digits, decimals, value);
        if (ok)
            SetValueState(value, VALUESTATE_VALUE);
        else
            SetInvalidWithoutHook();
    }
    OnValueChanged();
    return ok;
}

bool CNum::ParseCanonical(std::string_view text, int layout)
{
    const int decimals = ClampDecimals(GetDecimals());
    ParsedDigits digits;
    std::int64_t value = 0;
    const bool ok = ParseCanonicalDigits(text, decimals, layout, digits) &&
                    ToMillionths(digits, decimals, value);
    if (ok)
        SetValueState(value, VALUESTATE_VALUE);
    else
        SetInvalidWithoutHook();
    OnValueChanged();
    return ok;
}

int CNum::ToDigitText(char* buffer, char32_t decimalSign, char32_t grouping) const
{
    if (decimalSign == kNumSepLocale)
        decimalSign = GetDecimalSign();
    if (grouping == kNumSepLocale)
        grouping = GetThousandSep();
    char scratch[kNumDigitTextCapacity];
    char* const end = scratch + sizeof scratch;
    const char* start = WriteDigitsBefore(end, GetRaw(), ClampDecimals(GetDecimals()),
                                          Sep(decimalSign), Sep(grouping));
    const int length = static_cast<int>(end - start);
    std::memcpy(buffer, start, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

std::string& CNum::FormatText(std::string& out, int style, char32_t decimalSign,
                              char32_t grouping) const
{
    if (IsInvalid())
        return SetText(out, kInvalidValueText);
    if (IsEmpty())
    {
        out.clear();
        return out;
    }
    if (style == 4)
        style = g_defaultStyle;
    const int decimals = ClampDecimals(GetDecimals());
    // The digits end at `digitsEnd`; style 5 may append a decimal sign and
    // two zeros after them.
    char buffer[kNumDigitTextCapacity + 8];
    char* const digitsEnd = buffer + kNumDigitTextCapacity;
    if (style == 9)
        return SetText(out, WriteDigitsBefore(digitsEnd, GetRaw(), decimals, Sep(), Sep()),
                       digitsEnd);

    const bool localeGrouping = grouping == kNumSepLocale || (grouping == kNumSepNone && IsGroupingStyle(style));
    if (decimalSign == kNumSepLocale || localeGrouping)
    {
        const CSeparators derived = DeriveSeparators();
        if (decimalSign == kNumSepLocale)
            decimalSign = derived.decimal;
        if (localeGrouping)
            grouping = derived.grouping;
    }
    const Sep decimal(decimalSign);
    const char* start = WriteDigitsBefore(digitsEnd, GetRaw(), decimals, decimal, Sep(grouping));
    char* end = digitsEnd;

    if ((style == 2 || style == 3 || style == 5) && decimal.length != 0)
    {
        int kept = decimals;
        if (kept > 0)
        {
            while (kept > 0 && end[-1] == '0')
            {
                --end;
                --kept;
            }
            if (kept == 0)
                end -= decimal.length;
        }
        if (style == 5)
        {
            if (kept == 0)
                end = decimal.Put(end);
            for (; kept < 2; ++kept)
                *end++ = '0';
        }
    }
    return SetText(out, start, end);
}

std::string CNum::FormatText(int style, char32_t decimalSign, char32_t grouping) const
{
    std::string out;
    FormatText(out, style, decimalSign, grouping);
    return out;
}

std::string& CNum::Format(std::string& out, const char* directive, int directiveLength, char conversion,
                          char modifier) const
{
    if (modifier == 'q' || modifier == 'm')
    {
        if (conversion != 'N')
            return SetText(out, kUnservedFormatText);
        if (!IsValue())
            return SetText(out, modifier == 'q' ? "NULL" : "0");
        return FormatText(out, 2, '.', kNumSepNone);
    }
    if (IsInvalid())
        return SetText(out, kUnservedFormatText);
    const int length = directive != nullptr ? directiveLength : 0;
    auto specChar = [&](int i) { return i < length ? directive[i] : '\0'; };

    if (conversion == 'N')
    {
        char32_t decimal = kNumSepLocale;
        const char first = specChar(1);
        if ((first == '.' || first == ',') &&
            ((length == 4 && modifier == 'h') || (length == 3 && modifier == ' ')))
            decimal = static_cast<char32_t>(first);
        return FormatText(out, modifier == 'h' ? 2 : 0, decimal, kNumSepNone);
    }
    if (conversion == 'E')
    {
        if (modifier != 'h')
            return FormatText(out, 1, kNumSepLocale, kNumSepLocale);
        const int style = length > 3 && specChar(length - 3) == '2' ? 5 : 3;
        char32_t decimal = kNumSepLocale;
        char32_t grouping = kNumSepLocale;
        if ((style == 3 && length == 5) || (style == 5 && length == 6))
        {
            // Single bytes only: the directive is ASCII, a UTF-8 character would
            // change its length.
            const char d = specChar(1);
            const char g = specChar(2);
            if (d == '.' || d == ',')
                decimal = static_cast<char32_t>(d);
            if (g > 0 && IsNumGroupingCandidate(static_cast<char32_t>(g)))
                grouping = static_cast<char32_t>(g);
        }
        return FormatText(out, style, decimal, grouping);
    }
    return SetText(out, kUnservedFormatText);
}
