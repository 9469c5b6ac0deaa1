/*
 * Decides, without any window or stored state, how an edit field of a given kind treats keys,
 * pasted text, validity, stepping and colours. The kind and options arrive packed in the style
 * flags, the text as UTF-8, and the decimal and grouping signs are read from the locale settings
 * on each call. Typing is filtered one character at a time, which lets half-finished input such as
 * a lone minus through; the whole text is judged separately. Number checks and stepping first
 * strip the grouping, then share one splitter for sign, whole part and fraction.
 */
#include "ui/dialog/edit_model.h"

#include <climits>
#include <cstdint>

#include "util/value/date.h"
#include "util/value/locale_settings.h"
#include "util/value/orgno.h"
#include "util/value/time.h"
#include "util/value/utf8.h"

namespace
{
bool IsDigit(char32_t ch)
{
    return ch >= '0' && ch <= '9';
}

char32_t DecimalSign()
{
    const std::string& sign = GetLocaleSettings().decimalSign;
    return sign.empty() ? U',' : utf8::DecodeAt(sign, 0);
}

// The three space characters count as grouping whatever the locale says, so "1 234" reads as 1234
// even where the grouping sign is a dot.
bool IsGroupingChar(char32_t ch)
{
    const std::string& grouping = GetLocaleSettings().groupingSign;
    if (!grouping.empty() && ch == utf8::DecodeAt(grouping, 0))
        return true;
    return ch == U' ' || ch == U'\u00A0' || ch == U'\u202F';
}

bool ContainsChar(std::string_view text, char32_t wanted)
{
    std::size_t pos = 0;
    char32_t ch = 0;
    while (utf8::DecodeNext(text, pos, ch))
        if (ch == wanted)
            return true;
    return false;
}

// The parts of a number text (without grouping).
struct SNumberText
{
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool hasDecimalSign = false;
};

// Sign, digits and (when allowed) a decimal sign with digits; nothing else.
std::optional<SNumberText> SplitNumber(std::string_view text, unsigned flags, bool allowDecimals)
{
    SNumberText number;
    std::size_t pos = 0;
    char32_t ch = 0;
    std::size_t start = 0;
    if (utf8::DecodeNext(text, pos, ch) && (ch == '-' || ch == '+'))
    {
        if (ch == '-' && (flags & EDITSTYLE_NO_MINUS))
            return std::nullopt;
        if (ch == '+' && !(flags & EDITSTYLE_PLUS))
            return std::nullopt;
        number.negative = ch == '-';
        start = pos;
    }
    // The test for a sign has already consumed the first character; going back to start lets an
    // unsigned number keep its first digit.
    pos = start;
    const char32_t decimalSign = DecimalSign();
    while (utf8::DecodeNext(text, pos, ch))
    {
        if (IsDigit(ch))
            (number.hasDecimalSign ? number.fraction : number.whole) += static_cast<char>(ch);
        else if (allowDecimals && ch == decimalSign && !number.hasDecimalSign)
            number.hasDecimalSign = true;
        else
            return std::nullopt;
    }
    // One side of the decimal sign may be empty, so "5," and ",5" pass, but a lone sign or decimal
    // sign is no number.
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    return number;
}

// Stricter than SplitNumber: no plus, no grouping and no decimals, so that StepEditText leaves
// free text alone unless it is a bare integer.
bool IsIntegerText(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::size_t CharCount(std::string_view text)
{
    return utf8::CharCount(text);
}

// value / 10^decimals written with the decimal sign.
std::string FormatScaled(std::int64_t value, int decimals)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (decimals > 0)
    {
        // Pads with zeros so that a digit remains before the decimal sign: value 5 with 2 decimals
        // becomes "005", then "0,05".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, GetLocaleSettings().decimalSign);
    }
    return negative ? "-" + digits : digits;
}
} // namespace

bool IsNumberKind(int kind)
{
    return (kind >= 2 && kind <= 4) || (kind >= 8 && kind <= 14) || kind == 19;
}

// Each kind listed here is also in IsNumberKind. A new one must go into both, because
// IsCharAllowed and IsEditTextValid test for a number kind before they ask about decimals.
bool HasDecimalsKind(int kind)
{
    return kind == 3 || (kind >= 9 && kind <= 14) || kind == 19;
}

bool IsOrgNoKind(int kind)
{
    return kind == EDITKIND_ORGNO || kind == EDITKIND_PERSONALNO;
}

// Alignment -1 leaves the choice to the kind, 2 forces right, and other values are never
// right-aligned, even for numbers.
bool IsRightAligned(int alignment, int kind)
{
    if (alignment == 2)
        return true;
    return alignment == -1 && IsNumberKind(kind);
}

// Kind and the editable/read-only pair survive from the old flags when the new ones leave them
// out, with kind 1 and editable as last resort. Other options are not inherited: a caller must
// pass them again or they are cleared.
unsigned MergeEditStyle(unsigned oldFlags, unsigned newFlags)
{
    unsigned kind = newFlags & EDITSTYLE_KIND_MASK;
    if (kind == 0)
        kind = oldFlags & EDITSTYLE_KIND_MASK;
    if (kind == 0)
        kind = 1;
    constexpr unsigned pairMask = EDITSTYLE_EDITABLE | EDITSTYLE_READONLY;
    unsigned pair = newFlags & pairMask;
    if (pair == 0)
        pair = oldFlags & pairMask;
    if (pair == 0)
        pair = EDITSTYLE_EDITABLE;
    return (newFlags & ~(EDITSTYLE_KIND_MASK | pairMask)) | kind | pair;
}

int ClassifyKeyDown(EEditKey key, bool /*ctrlDown*/, bool shiftDown, bool /*canUndo*/, bool comboEdit)
{
    switch (key)
    {
    case EEditKey::Delete:
        return KEYCLASS_ASK;
    case EEditKey::Insert:
        return shiftDown ? KEYCLASS_ASK : KEYCLASS_NONE;
    case EEditKey::Up:
    case EEditKey::Down:
    case EEditKey::F4:
        return comboEdit ? KEYCLASS_ASK : KEYCLASS_NONE;
    case EEditKey::Other:
        break;
    }
    return KEYCLASS_NONE;
}

// A Ctrl combination may arrive as a control code or as the letter, so both are tested: 3, 22, 24
// and 26 are Ctrl+C, V, X and Z. Tab (9) and Escape (27) fall through to no class.
int ClassifyChar(char32_t ch, bool ctrlDown, bool canUndo)
{
    if (ctrlDown)
    {
        if (ch == 3 || ch == 'C' || ch == 'c')
            return KEYCLASS_COPY;
        if (ch == 22 || ch == 24 || ch == 'V' || ch == 'v' || ch == 'X' || ch == 'x')
            return KEYCLASS_CHANGE;
        if (ch == 26 || ch == 'Z' || ch == 'z')
            return canUndo ? KEYCLASS_CHANGE : KEYCLASS_NONE;
    }
    if (ch == 8 || ch == 10 || ch == 13 || ch >= 32)
        return KEYCLASS_CHANGE;
    return KEYCLASS_NONE;
}

bool IsCharAllowed(bool canUndo, unsigned flags, std::string_view text, char32_t ch, bool ctrlDown)
{
    // Tab and copy are tested before the read-only check, so a read-only field can still be left
    // and copied from.
    if (ch == 9 || (ctrlDown && (ch == 3 || ch == 'C' || ch == 'c')))
        return true;
    if (IsReadOnlyStyle(flags))
        return false;
    if (ctrlDown)
    {
        if (ch == 22 || ch == 24 || ch == 'V' || ch == 'v' || ch == 'X' || ch == 'x')
            return true;
        if (ch == 26 || ch == 'Z' || ch == 'z')
            return canUndo;
    }
    if (ch == 8)
        return true;
    const int kind = EditKindOf(flags);
    switch (kind)
    {
    case EDITKIND_TEXT:
        return true;
    case EDITKIND_DATE:
        return IsDigit(ch) || ch == '-' || ch == '/';
    case EDITKIND_TIME:
        return IsDigit(ch) || ch == '-' || ch == '.' || ch == '/' || ch == ':' || ch == ',';
    case EDITKIND_ORGNO:
    case EDITKIND_PERSONALNO:
        if (IsDigit(ch))
            return true;
        // A second copy of the same sign is refused; where the sign stands is left to the parser
        // in IsEditTextValid.
        if (ch == '-' || ch == '+')
            return !ContainsChar(text, ch);
        return false;
    default:
        break;
    }
    if (!IsNumberKind(kind))
        return false;
    if (HasDecimalsKind(kind) && ch == DecimalSign())
        return true;
    if (kind == EDITKIND_DECIMAL_COLON && ch == ':')
        return true;
    if (IsDigit(ch))
        return true;
    // The position of the sign is not checked while typing: "5-" can be typed, but SplitNumber
    // rejects it afterwards.
    if (ch == '-')
        return !(flags & EDITSTYLE_NO_MINUS);
    if (ch == '+')
        return (flags & EDITSTYLE_PLUS) != 0;
    return false;
}

// Copies the original bytes of the characters it keeps, so "1 234,5" becomes "1234,5". If decoding
// fails, the rest of the text is dropped.
std::string RemoveGrouping(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t ch = 0;
    while (pos < text.size())
    {
        const std::size_t start = pos;
        if (!utf8::DecodeNext(text, pos, ch))
            break;
        if (!IsGroupingChar(ch))
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::string GetEditForm(int kind, std::string_view text)
{
    if (kind >= EDITKIND_NUM0 && kind <= EDITKIND_NUM6)
        return RemoveGrouping(text);
    return std::string(text);
}

bool IsEditTextValid(unsigned flags, std::string_view text)
{
    const int kind = EditKindOf(flags);
    if (IsNumberKind(kind))
    {
        // Text made up only of grouping characters is empty after this step and so counts as
        // valid, like an empty field.
        const std::string plain = RemoveGrouping(text);
        return plain.empty() || SplitNumber(plain, flags, HasDecimalsKind(kind)).has_value();
    }
    if (IsOrgNoKind(kind))
    {
        CPOrgNo number;
        return number.Parse(std::string(text), false);
    }
    if (kind == EDITKIND_DATE)
    {
        if (text.empty())
            return true;
        CPDateEx date;
        // A string_view need not end in a null character, which the c_str() argument relies on.
        const std::string copy(text);
        return date.Parse(copy.c_str(), -1, kDateRangeCurrent) && date.HasValue();
    }
    if (kind == EDITKIND_TIME)
    {
        if (text.empty())
            return true;
        CPTime time(ETimeInit::Unset);
        return time.Parse(std::string(text)) && time.IsValid();
    }
    return true;
}

// Reads the leading integer and ignores what follows: "12,7" gives 12, and text without leading
// digits gives 0. Values out of range are clamped to the limits of int.
int StrToIntNoSep(std::string_view text)
{
    const std::string plain = RemoveGrouping(text);
    std::size_t i = 0;
    while (i < plain.size() && (plain[i] == ' ' || plain[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+'))
        negative = plain[i++] == '-';
    std::int64_t value = 0;
    for (; i < plain.size() && IsDigit(static_cast<unsigned char>(plain[i])); ++i)
    {
        value = value * 10 + (plain[i] - '0');
        // Clamping after each digit keeps long input from overflowing 64 bits. The cap is one
        // above INT_MAX so that, once negated, it is exactly INT_MIN.
        if (value > static_cast<std::int64_t>(INT_MAX) + 1)
            value = static_cast<std::int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

// A step changes the whole part and keeps the number of decimals: "1,50" is held as 150 with 2
// decimals, the unit is 100, and one step up gives 250, shown as "2,50". No value means that the
// text should stay as it is.
std::optional<std::string> StepEditText(unsigned flags, std::string_view text, int step, int textLimit)
{
    const int kind = EditKindOf(flags);
    std::optional<std::string> result;
    if (kind == EDITKIND_TEXT || IsNumberKind(kind))
    {
        if (kind == EDITKIND_TEXT && !text.empty() && !IsIntegerText(text))
            return std::nullopt;
        if (step == 0)
            return std::nullopt;
        const std::string plain = RemoveGrouping(text);
        std::int64_t scaled = 0;
        int decimals = 0;
        // The minus ban is lifted for parsing only, so a negative text in such a field can be
        // stepped up: -1 by 2 gives 1. A result still below zero is refused further down.
        const std::optional<SNumberText> number =
            plain.empty() ? std::nullopt : SplitNumber(plain, flags & ~EDITSTYLE_NO_MINUS, HasDecimalsKind(kind));
        // 17 digits fit the 64-bit conversion. Empty, longer or unsplittable text takes the
        // integer path instead, where empty counts as 0.
        if (number && number->whole.size() + number->fraction.size() <= 17)
        {
            decimals = static_cast<int>(number->fraction.size());
            const std::string digits = number->whole + number->fraction;
            scaled = digits.empty() ? 0 : std::stoll(digits);
            if (number->negative)
                scaled = -scaled;
        }
        else
            scaled = StrToIntNoSep(plain);
        std::int64_t unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        const std::int64_t stepped = scaled + static_cast<std::int64_t>(step) * unit;
        if (stepped < 0 && (flags & EDITSTYLE_NO_MINUS))
            return std::nullopt;
        // Numbers without decimals must stay within int, the range StrToIntNoSep can read back.
        if (decimals == 0 && (stepped > INT_MAX || stepped < INT_MIN))
            return std::nullopt;
        result = FormatScaled(stepped, decimals);
    }
    else if (kind == EDITKIND_DATE)
    {
        if (step == 0)
            return std::nullopt;
        CPDateEx date;
        const std::string copy(text);
        // Text without a readable date becomes today's date itself; the step is not added to it.
        if (!text.empty() && date.Parse(copy.c_str(), -1, kDateRangeCurrent) && date.HasValue())
            date += step;
        else
            date = CPDate(); // today
        result = date.ToText(2, '-');
    }
    // The limit counts characters, not bytes, and a result that is too long is refused rather than
    // cut, since cutting would change the value.
    if (result && textLimit > 0 && CharCount(*result) > static_cast<std::size_t>(textLimit))
        return std::nullopt;
    return result;
}

// Applies only with the caret behind exactly six characters and nothing selected: "556012" gets
// its dash. A start of 18, 19 or 20 may be a four-digit year with more digits to come before the
// dash, so "199001" gets none.
bool NeedsAutomaticDash(int kind, std::string_view text, int selStart, int selEnd)
{
    if (!IsOrgNoKind(kind) || text.size() != 6 || selStart != 6 || selEnd != 6)
        return false;
    if (text.find('-') != std::string_view::npos || text.find('+') != std::string_view::npos)
        return false;
    const std::string_view century = text.substr(0, 2);
    return century != "18" && century != "19" && century != "20";
}

std::string CleanPastedText(std::string_view text, bool multiLine, int kind)
{
    const bool dropBreaks = kind >= EDITKIND_NUM0 && kind <= EDITKIND_NUM6;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '\t')
            out += "    ";
        else if (!multiLine && (c == '\r' || c == '\n'))
        {
            // Each break character becomes its own space, so "a\r\nb" gets two; the kinds from
            // EDITKIND_NUM0 to EDITKIND_NUM6 lose breaks altogether.
            if (!dropBreaks)
                out += ' ';
        }
        else
            out += c;
    }
    return out;
}

// A negative target applies whatever the text, so -5 always answers 5; a positive one applies only
// while the field is empty. 0 means no target.
int EnterTargetAnswer(int enterTarget, bool textEmpty)
{
    if (enterTarget < 0)
        return -enterTarget;
    if (enterTarget > 0 && textEmpty)
        return enterTarget;
    return 0;
}

int EditColorKind(bool enabled, int colourKind, unsigned flags)
{
    if (!enabled)
        return 2;
    // Only an edit without a colour kind of its own falls back to 2 when read-only; a non-zero
    // kind is kept. Being disabled overrides both.
    if (colourKind == 0 && (IsReadOnlyStyle(flags) || (flags & EDITSTYLE_DIALOG_COLORS)))
        return 2;
    return colourKind;
}
