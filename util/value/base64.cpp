/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time. The pointer
 * functions do the work on buffers the caller has sized with the matching length function; the
 * string functions do that sizing themselves and then trim the result to the count returned.
 * Decoding looks up each character in a table built at compile time.
 */
#include "util/value/base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kPad = 64;
constexpr unsigned char kBad = 255;

// Digits take the values 0 to 63, so 64 for '=' and 255 for a character outside the alphabet
// cannot be mistaken for one. Indexes are cast to unsigned char because plain char may be
// negative.
constexpr std::array<unsigned char, 256> MakeDecodeTable()
{
    std::array<unsigned char, 256> table{};
    for (auto& v : table)
        v = kBad;
    for (unsigned char i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table[static_cast<unsigned char>('=')] = kPad;
    return table;
}

constexpr std::array<unsigned char, 256> kDecode = MakeDecodeTable();

} // namespace

int Base64EncodedLength(unsigned n)
{
    // Widened before the addition so that n + 2 cannot wrap; 4 bytes give 6 / 3 * 4 = 8
    // characters.
    return static_cast<int>((static_cast<unsigned long long>(n) + 2) / 3 * 4);
}

int Base64Encode(char* out, const unsigned char* in, unsigned n)
{
    if (out == nullptr || in == nullptr)
        return -1;
    int written = 0;
    for (unsigned i = 0; i < n; i += 3)
    {
        const unsigned remaining = n - i;
        const unsigned b0 = in[i];
        // Missing bytes count as zero bits, and '=' stands where a character would hold nothing
        // else: the single byte 0x4D gives 19 and 16, "TQ==".
        const unsigned b1 = remaining > 1 ? in[i + 1] : 0;
        const unsigned b2 = remaining > 2 ? in[i + 2] : 0;
        out[written++] = kAlphabet[b0 >> 2];
        out[written++] = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        out[written++] = remaining > 1 ? kAlphabet[((b1 & 15) << 2) | (b2 >> 6)] : '=';
        out[written++] = remaining > 2 ? kAlphabet[b2 & 63] : '=';
    }
    return written;
}

int Base64DecodedLength(unsigned n)
{
    if (n % 4 != 0)
        return -1;
    return static_cast<int>(static_cast<unsigned long long>(n) / 4 * 3);
}

int Base64Decode(const char* in, unsigned char* out, unsigned n)
{
    if (in == nullptr || out == nullptr || n % 4 != 0)
        return -1;
    int count = 0;
    for (unsigned i = 0; i < n; i += 4)
    {
        const bool lastGroup = i + 4 == n;
        unsigned char v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = kDecode[static_cast<unsigned char>(in[i + k])];
        for (int k = 0; k < 4; ++k)
            if (v[k] == kBad)
                return -1;
        // Padding only at the end of the last group: "xx==" or "xxx=".
        const bool pad3 = v[3] == kPad;
        const bool pad2 = v[2] == kPad;
        // The first two characters carry the first byte, so neither may be padding.
        if (v[0] == kPad || v[1] == kPad || (pad2 && !pad3) || ((pad2 || pad3) && !lastGroup))
            return -1;
        out[count++] = static_cast<unsigned char>((v[0] << 2) | ((v[1] >> 4) & 3));
        // The cast drops the bits that already went into the byte before: in "TWE=" the second
        // byte is 352 + 1 = 353, kept as 97, 'a'.
        if (!pad2)
            out[count++] = static_cast<unsigned char>((v[1] << 4) | ((v[2] >> 2) & 15));
        if (!pad3)
            out[count++] = static_cast<unsigned char>((v[2] << 6) | (v[3] & 63));
    }
    return count;
}

std::string Base64EncodeString(std::string_view bytes)
{
    std::string text(static_cast<std::size_t>(Base64EncodedLength(static_cast<unsigned>(bytes.size()))), '\0');
    const int n = Base64Encode(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<unsigned>(bytes.size()));
    // Covers both 0 and the -1 that an empty view with a null data pointer gives.
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

bool Base64DecodeString(std::string_view text, std::string& bytes)
{
    // Cleared before `text` is read, so `text` must not be a view of `bytes`.
    bytes.clear();
    if (text.empty())
        return true;
    const int room = Base64DecodedLength(static_cast<unsigned>(text.size()));
    if (room < 0)
        return false;
    // Base64Decode may have written some groups before it meets a bad one, so it fills a local
    // string that is moved out only on success.
    std::string decoded(static_cast<std::size_t>(room), '\0');
    const int n = Base64Decode(text.data(), reinterpret_cast<unsigned char*>(decoded.data()),
                               static_cast<unsigned>(text.size()));
    if (n < 0)
        return false;
    decoded.resize(static_cast<std::size_t>(n));
    bytes = std::move(decoded);
    return true;
}
