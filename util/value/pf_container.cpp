#include "util/value/pf_container.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include "util/value/codepage.h"
#include "util/value/format_report.h"
#include "util/value/xml_escape.h"

namespace {

constexpr const char* kFunctionName = "CPFContainer::GetFormattedLength";
constexpr const char* kMsgBadDirective = "Felaktig formatangivelse.";
constexpr const char* kMsgI64 = "Typprefixet I64 stöds ej.";
constexpr const char* kMsgCharAsNumber =
    "Tecken kommer att skrivas ut som tal! För att slippa varning gör en explicit cast till int.";
constexpr const char* kMsgIntModifier = "Felktigt typprefix vid datatyperna int/long.";
constexpr const char* kMsgShortWithoutH = "Typprefixet 'h' saknas vid datatypen short.";

// The longest directive the formatter hands on.
constexpr std::size_t kMaxDirectiveLength = 28;
// Width and precision beyond this are refused: no directive may make the
// formatter produce megabytes of padding.
constexpr int kMaxWidthOrPrecision = 1000;

void Report(int line, const char* message)
{
    ReportAssertFailure(__FILE__, line, message, kFunctionName);
}

bool IsIntegerConversion(char c)
{
    return c != '\0' && std::strchr("diouXx", c) != nullptr;
}

bool IsUnsignedConversion(char c)
{
    return c == 'o' || c == 'u' || c == 'x' || c == 'X';
}

// Checks the flags, width and precision between the '%' and the modifier or
// conversion letter. Only what printf reads without extra arguments is
// accepted: flags "-+ #0", a width, a precision. Everything else ('*', '$',
// length prefixes, stray letters) makes the directive unusable.
bool IsPlainPrintfBody(std::string_view body)
{
    std::size_t i = 0;
    while (i < body.size() && body[i] != '\0' && std::strchr("-+ #0", body[i]) != nullptr)
        ++i;
    auto readNumber = [&]() {
        int value = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9')
        {
            value = value * 10 + (body[i] - '0');
            if (value > kMaxWidthOrPrecision)
                return false;
            ++i;
        }
        return true;
    };
    if (!readNumber())
        return false;
    if (i < body.size() && body[i] == '.')
    {
        ++i;
        if (!readNumber())
            return false;
    }
    return i == body.size();
}

// The flags, width and precision of a directive.
std::string_view PrintfBody(std::string_view directive, char modifier)
{
    const std::size_t tail = modifier == ' ' ? 1 : 2;
    return directive.size() > tail ? directive.substr(1, directive.size() - 1 - tail) : std::string_view();
}

// printf into a string, always in the C locale so the output never depends
// on the process locale. False when the C library refuses the format.
bool PrintC(std::string& out, const char* format, ...)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = cLocale ? uselocale(cLocale) : static_cast<locale_t>(nullptr);

    char buffer[128];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    bool ok = n >= 0;
    if (ok && static_cast<std::size_t>(n) < sizeof buffer)
    {
        out.assign(buffer, static_cast<std::size_t>(n));
    }
    else if (ok)
    {
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        ok = std::vsnprintf(big.data(), big.size(), format, again) == n;
        big.resize(static_cast<std::size_t>(n));
        out = std::move(big);
    }
    va_end(again);

    if (cLocale)
        uselocale(previous);
    return ok;
}

// The UTF-8 text of one char argument: ASCII as it is, a byte from 0x80 on
// as its Windows-1252 character; NUL is the empty text.
std::string CharText(unsigned char byte)
{
    if (byte == 0)
        return {};
    if (byte < 0x80)
        return std::string(1, static_cast<char>(byte));
    return DecodeToUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1), ECodePage::Windows1252);
}

bool IsTrimmedSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimmedText(std::string_view text)
{
    while (!text.empty() && IsTrimmedSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmedSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The rows for integers: `value` holds the argument at its own width
// (`is64` tells which) and signedness.
std::string FormatIntegerValue(std::string_view directive, char conversion, char modifier, std::int64_t value,
                               bool isUnsigned, bool is64)
{
    if (conversion == 'd' && modifier == 'm')
    {
        // The machine form: plain decimal, whatever flags or width stand before.
        return isUnsigned ? std::to_string(static_cast<std::uint64_t>(value)) : std::to_string(value);
    }
    if (!IsIntegerConversion(conversion))
        return kUnservedFormatText;
    if (modifier == 'h' || modifier == 'm')
    {
        Report(__LINE__, kMsgIntModifier);
        return kUnservedFormatText;
    }
    // Modifiers l and L do not widen: the value is printed at its own width.
    const std::string_view body = PrintfBody(directive, modifier);
    if (!IsPlainPrintfBody(body))
        return kUnservedFormatText;
    std::string format = "%";
    format.append(body);
    if (is64)
        format += "ll";
    format += conversion;

    std::string out;
    bool ok = false;
    const bool asUnsigned = IsUnsignedConversion(conversion);
    if (is64)
        ok = asUnsigned ? PrintC(out, format.c_str(), static_cast<unsigned long long>(value))
                        : PrintC(out, format.c_str(), static_cast<long long>(value));
    else
        ok = asUnsigned ? PrintC(out, format.c_str(), static_cast<unsigned>(value))
                        : PrintC(out, format.c_str(), static_cast<int>(static_cast<std::uint32_t>(value)));
    return ok ? out : std::string(kUnservedFormatText);
}

} // namespace

int CPFContainer::GetFormattedLength(std::string_view directive)
{
    const std::size_t length = directive.size();
    const char conversion = length > 0 ? directive[length - 1] : '\0';
    const char modifier = length > 2 && IsFormatModifier(directive[length - 2]) ? directive[length - 2] : ' ';

    std::string text;
    if (length < 2 || length > kMaxDirectiveLength)
    {
        text = kUnservedFormatText;
    }
    else if (conversion == '%')
    {
        Report(__LINE__, kMsgBadDirective);
        text = kUnservedFormatText;
    }
    else if (modifier == ' ' && length > 4 && directive.substr(0, 4) == "%I64")
    {
        Report(__LINE__, kMsgI64);
        text = kUnservedFormatText;
    }
    else if (directive.find('q') != std::string_view::npos)
    {
        // The SQL forms come only from the value types' own operations.
        text = kUnservedFormatText;
    }
    else
    {
        switch (m_tag)
        {
        case TAG_INT: text = FormatIntegerValue(directive, conversion, modifier, m_value.i, false, false); break;
        case TAG_UINT: text = FormatIntegerValue(directive, conversion, modifier, m_value.u, true, false); break;
        case TAG_INT64: text = FormatIntegerValue(directive, conversion, modifier, m_value.i64, false, true); break;
        case TAG_UINT64:
            text = FormatIntegerValue(directive, conversion, modifier, static_cast<std::int64_t>(m_value.u64), true, true);
            break;
        case TAG_SHORT:
        case TAG_USHORT: FormatShort(directive, conversion, modifier); text = std::move(m_text); break;
        case TAG_DOUBLE: FormatDouble(directive, conversion, modifier); text = std::move(m_text); break;
        case TAG_CHAR:
        case TAG_UCHAR: FormatChar(directive, conversion, modifier); text = std::move(m_text); break;
        case TAG_TEXT: FormatText(directive, conversion, modifier); text = std::move(m_text); break;
        case TAG_OBJECT:
        {
            // The value types expect a zero-terminated directive.
            char buffer[kMaxDirectiveLength + 1];
            std::memcpy(buffer, directive.data(), length);
            buffer[length] = '\0';
            m_value.object->Format(text, buffer, static_cast<int>(length), conversion, modifier);
            break;
        }
        }
    }
    m_text = std::move(text);
    m_tag = TAG_TEXT;
    m_value = {};
    return static_cast<int>(m_text.size());
}

void CPFContainer::FormatShort(std::string_view directive, char conversion, char modifier)
{
    if (!IsIntegerConversion(conversion))
    {
        m_text = kUnservedFormatText;
        return;
    }
    if (modifier != 'h')
        Report(__LINE__, kMsgShortWithoutH);
    // An unsigned short is widened without its sign, a short with it.
    const int widened = m_tag == TAG_USHORT ? static_cast<int>(m_value.us) : static_cast<int>(m_value.s);
    if (modifier != 'h')
    {
        // Printed as an int; 'l' and 'L' do not widen, 'm' is the int's machine form.
        m_text = FormatIntegerValue(directive, conversion, modifier, widened, false, false);
        return;
    }
    const std::string_view body = PrintfBody(directive, modifier);
    if (!IsPlainPrintfBody(body))
    {
        m_text = kUnservedFormatText;
        return;
    }
    std::string format = "%";
    format.append(body);
    format += 'h';
    format += conversion;
    if (!PrintC(m_text, format.c_str(), widened))
        m_text = kUnservedFormatText;
}

void CPFContainer::FormatDouble(std::string_view directive, char conversion, char modifier)
{
    const bool served = conversion != '\0' && std::strchr("EefgG", conversion) != nullptr;
    // 'h', 'l' and 'L' are ignored (the value is a double); 'm' has no meaning here.
    const std::string_view body = PrintfBody(directive, modifier);
    if (!served || modifier == 'm' || !IsPlainPrintfBody(body))
    {
        m_text = kUnservedFormatText;
        return;
    }
    std::string format = "%";
    format.append(body);
    format += conversion;
    if (!PrintC(m_text, format.c_str(), m_value.d))
        m_text = kUnservedFormatText;
}

void CPFContainer::FormatChar(std::string_view directive, char conversion, char modifier)
{
    const unsigned char byte = m_tag == TAG_UCHAR ? m_value.uc : static_cast<unsigned char>(m_value.c);
    if (conversion == 's' || conversion == 'S')
    {
        m_text = kUnservedFormatText;
        return;
    }
    if (conversion == 'c' || conversion == 'C')
    {
        if ((modifier == ' ' && directive.size() == 2) || modifier == 'h' || modifier == 'l' || modifier == 'L')
            m_text = CharText(byte);
        else if (modifier == 'm' && directive.size() == 3)
            EncodeXmlEntities(m_text, CharText(byte), true, false);
        else
            m_text = kUnservedFormatText;
        return;
    }
    Report(__LINE__, kMsgCharAsNumber);
    const int widened = m_tag == TAG_UCHAR ? static_cast<int>(m_value.uc) : static_cast<int>(m_value.c);
    m_text = FormatIntegerValue(directive, conversion, modifier, widened, false, false);
}

void CPFContainer::FormatText(std::string_view directive, char conversion, char modifier)
{
    if (conversion != 's' && conversion != 'S')
    {
        m_text = kUnservedFormatText;
        return;
    }
    if ((modifier == ' ' && directive.size() == 2) || modifier == 'h' || modifier == 'l' || modifier == 'L')
        return; // the text unchanged; flags, width and precision have no effect
    if (modifier == 'm' && directive.size() == 3)
    {
        const std::string trimmed(TrimmedText(m_text));
        EncodeXmlEntities(m_text, trimmed, true, false);
        return;
    }
    m_text = kUnservedFormatText;
}
