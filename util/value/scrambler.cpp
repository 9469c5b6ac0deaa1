#include "util/value/scrambler.h"

#include "util/value/format.h"
#include "util/value/hex.h"

namespace {

// Any value below the modulus times the multiplier fits in 32 bits.
constexpr std::uint32_t kMultiplier = 65479;
constexpr std::uint32_t kModulus = 65521;
constexpr std::uint32_t kPairAddend = 0x3A5;
constexpr std::uint32_t kLastAddend = 0x1F3;
constexpr std::size_t kMaxKeyLength = 217;

std::uint32_t SignedByte(char c)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
}

} // namespace

std::uint32_t GeneratorCell::Step()
{
    m_current = (m_current * kMultiplier) % kModulus;
    return m_current;
}

bool TextScrambler::SetKey(std::string_view key)
{
    m_feedback = 0;
    if (key.size() > kMaxKeyLength)
        key = key.substr(0, kMaxKeyLength);
    if (key.empty())
        return false;

    const std::size_t pairs = key.size() / 2;
    std::vector<GeneratorCell> cells(pairs + key.size() % 2);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < pairs; ++i)
    {
        sum += SignedByte(key[2 * i + 1]) * 256u + SignedByte(key[2 * i]) + kPairAddend;
        cells[i].Set(sum);
    }
    if (key.size() % 2 != 0)
    {
        sum += SignedByte(key.back()) + kLastAddend;
        cells[pairs].Set(sum);
    }
    m_cells = std::move(cells);
    return true;
}

bool TextScrambler::SetKey(int key)
{
    return SetKey(FormatArgs("%d", key));
}

void TextScrambler::Reset()
{
    m_feedback = 0;
    for (GeneratorCell& cell : m_cells)
        cell.Reset();
}

bool TextScrambler::Scramble(unsigned char* buffer, std::size_t length)
{
    if (m_cells.empty())
        return false;
    for (std::size_t i = 0; i < length; ++i)
    {
        const unsigned char p = buffer[i];
        const auto k0 = static_cast<unsigned char>(m_cells[0].Step());
        auto b = static_cast<unsigned char>((p ^ k0 ^ m_feedback) + k0);
        for (std::size_t j = 1; j < m_cells.size(); ++j)
        {
            const auto k = static_cast<unsigned char>(m_cells[j].Step());
            b = static_cast<unsigned char>((b ^ k) + k);
        }
        m_feedback = p;
        buffer[i] = b;
    }
    return true;
}

bool TextScrambler::Unscramble(unsigned char* buffer, std::size_t length)
{
    if (m_cells.empty())
        return false;
    for (std::size_t i = 0; i < length; ++i)
    {
        auto b = buffer[i];
        for (std::size_t j = m_cells.size() - 1; j >= 1; --j)
        {
            const auto k = static_cast<unsigned char>(m_cells[j].Step());
            b = static_cast<unsigned char>(static_cast<unsigned char>(b - k) ^ k);
        }
        const auto k0 = static_cast<unsigned char>(m_cells[0].Step());
        const auto p = static_cast<unsigned char>(static_cast<unsigned char>(b - k0) ^ m_feedback ^ k0);
        m_feedback = p;
        buffer[i] = p;
    }
    return true;
}

std::string TextScrambler::ToHexadecimal(std::string_view text)
{
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        text = text.substr(0, zero);
    std::string bytes(text);
    Scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return BytesToHex(bytes);
}

std::string TextScrambler::FromHexadecimal(std::string_view hex)
{
    std::string bytes;
    if (!HexToBytes(hex, bytes))
        return {};
    Unscramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}
