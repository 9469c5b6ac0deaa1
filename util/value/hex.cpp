/*
 * Turns bytes into upper-case hexadecimal text and back, two digits to a byte.
 */
#include "util/value/hex.h"

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string BytesToHex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes)
    {
        // Made unsigned first, since a negative char would give a negative index after the shift.
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

bool HexToBytes(std::string_view hex, std::string& bytes)
{
    // Cleared before `hex` is read, so `hex` must not be a view of this string.
    bytes.clear();
    std::string out;
    out.reserve(hex.size() / 2);
    // Testing i + 1 skips an odd last digit: "4F3" gives one byte, 79.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(out);
    return true;
}
