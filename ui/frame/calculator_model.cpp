/*
 * Turns button ids and typed characters into display text and calculates from left to right,
 * without operator precedence. The display text is the working value: OperatorStep reads the
 * operand from it, applies the pending operation to the accumulator, writes the result and reads
 * the accumulator back from that text. The entry state decides whether the next digit extends the
 * text or starts a new number, and whether an operator has a fresh operand to compute with. Beeps
 * and flashes pile up until the caller takes them.
 */
#include "ui/frame/calculator_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "util/value/locale_settings.h"
#include "util/value/num_types.h"

namespace
{
const std::string& DecimalSign()
{
    return GetLocaleSettings().decimalSign;
}

// Decodes the first UTF-8 character; empty text gives 0. For the bytes D9 AB, extra is 1 and the
// lead byte leaves 0x19, so the result is 0x19 << 6 | 0x2B = 0x66B.
char32_t FirstCodePoint(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra && i < static_cast<int>(text.size()); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return cp;
}

std::string EncodeUtf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void PopLastChar(std::string& text)
{
    // Continuation bytes go first, then the lead byte, so a multi-byte decimal sign disappears
    // with one backspace.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string FirstChars(const std::string& text, size_t count)
{
    return text.size() <= count ? text : text.substr(0, count);
}
}

void CCalculatorModel::Open(const std::string& display)
{
    m_accumulator = 0;
    m_pending = 0;
    // A start value counts as a finished operand: an operator takes it over, while a digit
    // replaces it.
    m_entry = EEntry::kOperatorEntered;
    m_display = display;
    m_defaultButton = calcid::kTransfer;
    m_beeps = 0;
    m_flashes.clear();
}

std::optional<double> CCalculatorModel::ReadNumber(const std::string& text)
{
    std::string copy = text;
    const std::string& sign = DecimalSign();
    if (!sign.empty())
        if (const size_t pos = copy.find(sign); pos != std::string::npos)
            copy.replace(pos, sign.size(), ".");
    double value = 0;
    // sscanf expects "." in the C locale and stops at the first character that does not fit. With
    // a decimal comma "1,5" gives 1.5, and "12x" gives 12; empty text and "#" give nullopt.
    if (std::sscanf(copy.c_str(), "%lf", &value) != 1)
        return std::nullopt;
    return value;
}

std::string CCalculatorModel::WriteNumber(double value)
{
    // Overflow and division by zero show "#", which is no number.
    if (!std::isfinite(value))
        return "#";
    char buffer[64];
    // Fourteen significant digits hide binary rounding, so 0.1 + 0.2 shows 0.3. From 1e14 on the
    // text has an exponent.
    std::snprintf(buffer, sizeof buffer, "%.14lg", value);
    std::string text = buffer;
    if (const size_t pos = text.find('.'); pos != std::string::npos)
        text.replace(pos, 1, DecimalSign());
    return text;
}

std::optional<std::string> CCalculatorModel::CleanStartValue(const std::string& fieldText)
{
    const std::string text = FirstChars(fieldText, 99);
    CNum6 number;
    if (!number.Parse(text, kNumSepLocale, kNumSepLocale) || !number.IsValue())
        return std::nullopt;
    const std::string& grouping = GetLocaleSettings().groupingSign;
    // The parse above only checks the text; the decimal sign stays as it is. With "." as grouping
    // sign "1.234,5" becomes "1234,5".
    std::string scanned = FirstChars(text, 50);
    std::string cleaned;
    for (size_t i = 0; i < scanned.size();)
    {
        // An empty grouping sign would match everywhere without advancing i, so it is excluded.
        if (!grouping.empty() && scanned.compare(i, grouping.size(), grouping) == 0)
        {
            i += grouping.size();
            continue;
        }
        if (scanned.compare(i, 2, "\xC2\xA0") == 0)
        {
            i += 2;
            continue;
        }
        if (scanned[i] == ' ' || scanned[i] == '\t')
        {
            ++i;
            continue;
        }
        cleaned += scanned[i++];
    }
    return cleaned;
}

int CCalculatorModel::TakeBeeps()
{
    const int beeps = m_beeps;
    m_beeps = 0;
    return beeps;
}

std::vector<int> CCalculatorModel::TakeFlashes()
{
    std::vector<int> flashes;
    flashes.swap(m_flashes);
    return flashes;
}

void CCalculatorModel::OperatorStep(int op)
{
    // Without a fresh operand nothing is computed, so a second operator just replaces the pending
    // one. For 2 + 3 =, "+" stores 2, the 3 goes on a cleared display, and "=" computes 5, which
    // becomes the new accumulator.
    if (m_entry == EEntry::kTyping || m_entry == EEntry::kMemoryRecalled)
    {
        const std::string shown = FirstChars(m_display, 39);
        const std::optional<double> b = shown.empty() ? std::nullopt : ReadNumber(shown);
        if (!b)
            Beep();
        else
        {
            const double a = m_accumulator;
            double result = *b;
            switch (m_pending)
            {
            case calcid::kPlus:
                // Sums from 1e308 up count as overflow, tested before adding: for a = 9e307 and b
                // = 2e307 the limit is 8e307, so the display shows "#".
                result = (*b >= 0 && a >= 1e308 - *b) ? INFINITY : a + *b;
                break;
            case calcid::kMinus: result = a - *b; break;
            case calcid::kMultiply: result = a * *b; break;
            case calcid::kDivide: result = *b == 0 ? INFINITY : a / *b; break;
            default: break;
            }
            m_display = WriteNumber(result);
        }
    }
    // The accumulator takes the rounded display text, so 1 / 3 * 3 gives 0.99999999999999. A "#"
    // cannot be read, which beeps and restarts from 0.
    if (const std::optional<double> value = ReadNumber(m_display))
        m_accumulator = *value;
    else
    {
        Beep();
        m_accumulator = 0;
    }
    m_pending = op;
    m_defaultButton = op == calcid::kEquals ? calcid::kTransfer : calcid::kEquals;
    m_entry = EEntry::kOperatorEntered;
}

bool CCalculatorModel::TypeChar(char32_t ch)
{
    switch (ch)
    {
    case 8:
        // The typing state makes a result editable: with 125 shown, backspace leaves 12 and a 3
        // then gives 123.
        m_entry = EEntry::kTyping;
        Flash(calcid::kBackspace);
        PopLastChar(m_display);
        return true;
    case '\t':
    case '\r':
    case '\n':
        return false;
    case '%':
        Percent();
        Flash(calcid::kPercent);
        return true;
    case '*': OperatorStep(calcid::kMultiply); Flash(calcid::kMultiply); return true;
    case '+': OperatorStep(calcid::kPlus); Flash(calcid::kPlus); return true;
    case '-': OperatorStep(calcid::kMinus); Flash(calcid::kMinus); return true;
    case '/': OperatorStep(calcid::kDivide); Flash(calcid::kDivide); return true;
    case '=': OperatorStep(calcid::kEquals); Flash(calcid::kEquals); return true;
    default: break;
    }

    if (m_entry != EEntry::kTyping)
        m_display.clear();
    const char32_t decimal = FirstCodePoint(DecimalSign());
    if (ch == '0')
    {
        // Only a repeated leading zero is refused; "100" passes.
        if (m_display == "0")
        {
            Beep();
            return false;
        }
    }
    else if (ch == decimal)
    {
        // A second decimal sign is dropped without a beep.
        if (m_display.find(DecimalSign()) != std::string::npos)
            return false;
    }
    else if (ch < '1' || ch > '9')
    {
        Beep();
        return false;
    }
    m_entry = EEntry::kTyping;
    if (ch >= '0' && ch <= '9')
        Flash(calcid::kDigit0 + static_cast<int>(ch - '0'));
    else
        Flash(calcid::kDecimal);
    m_display += EncodeUtf8(ch);
    return true;
}

void CCalculatorModel::Percent()
{
    const std::optional<double> value = m_display.empty() ? std::nullopt : ReadNumber(m_display);
    if (!value)
    {
        Beep();
        return;
    }
    // A plain division by 100, not a share of the accumulator: 200 + 10 % = gives 200.1.
    m_display = WriteNumber(*value / 100);
    m_entry = EEntry::kTyping;
}

void CCalculatorModel::ChangeSign()
{
    if (m_display.empty())
    {
        Beep();
        return;
    }
    // Works on the text, so a half-typed number such as "0," keeps its form.
    if (m_display[0] == '-')
        m_display.erase(0, 1);
    else
        m_display.insert(0, 1, '-');
    m_entry = EEntry::kTyping;
}

void CCalculatorModel::MemoryAdd()
{
    const std::optional<double> value = m_display.empty() ? std::nullopt : ReadNumber(m_display);
    if (!value)
    {
        Beep();
        return;
    }
    m_memory += *value;
    // The display stays, but the next digit starts a new number.
    m_entry = EEntry::kMemoryAdded;
}

void CCalculatorModel::PressButton(int id)
{
    if (id >= calcid::kDigit0 && id <= calcid::kDigit0 + 9)
    {
        // Digit ids are consecutive, so 1457 minus 1450 gives '7'.
        TypeChar(static_cast<char32_t>('0' + (id - calcid::kDigit0)));
        m_flashes.clear();
        return;
    }
    switch (id)
    {
    case calcid::kDecimal: TypeChar(FirstCodePoint(DecimalSign())); break;
    case calcid::kBackspace: TypeChar(8); break;
    case calcid::kEquals:
    case calcid::kDivide:
    case calcid::kMultiply:
    case calcid::kMinus:
    case calcid::kPlus: OperatorStep(id); break;
    case calcid::kClear:
        m_pending = 0;
        m_accumulator = 0;
        m_entry = EEntry::kOperatorEntered;
        m_display.clear();
        break;
    // The pending operation stays: 8 * 5 CE 6 = gives 48.
    case calcid::kClearEntry: m_display.clear(); break;
    case calcid::kSign: ChangeSign(); break;
    case calcid::kPercent: Percent(); break;
    case calcid::kMemoryAdd: MemoryAdd(); break;
    case calcid::kMemoryStore:
        m_memory = 0;
        MemoryAdd();
        break;
    case calcid::kMemoryClear: m_memory = 0; break;
    case calcid::kMemoryRecall:
        m_display = WriteNumber(m_memory);
        // The recalled value is an operand for the next operator, but a digit replaces it.
        m_entry = EEntry::kMemoryRecalled;
        break;
    default: break;
    }
    // Typed-key feedback belongs to the keyboard; buttons pressed with the mouse show themselves.
    m_flashes.clear();
}
