#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small symmetric byte scrambler keyed by a text or a number, with a
// hexadecimal text form so a scrambled value fits in a text field.
//
// This hides text from a casual look and nothing more: it is no cipher and
// must never protect passwords or other secrets.

// One generator of the key stream: a multiplicative congruential step.
class GeneratorCell
{
public:
    std::uint32_t Step();
    void Reset() { m_current = m_start; }
    void Set(std::uint32_t value) { m_current = m_start = value; }
    void Clear() { m_current = 0; }
    std::uint32_t Current() const { return m_current; }

private:
    std::uint32_t m_current = 1;
    std::uint32_t m_start = 1;
};

class TextScrambler
{
public:
    // Builds the key cells from the text (its first 217 bytes); false for an
    // empty key, which keeps the old cells.
    bool SetKey(std::string_view key);
    // The key from the number's decimal text.
    bool SetKey(int key);
    // Back to the state right after the key was set.
    void Reset();

    // In place; false (buffer untouched) while no key is set.
    bool Scramble(unsigned char* buffer, std::size_t length);
    bool Unscramble(unsigned char* buffer, std::size_t length);

    // Two upper-case hexadecimal digits per scrambled byte (plain bytes
    // while no key is set).
    std::string ToHexadecimal(std::string_view text);
    // The unscrambled bytes of a hexadecimal text (an odd last digit is
    // ignored); empty when the text holds a character that is no digit.
    std::string FromHexadecimal(std::string_view hex);

    std::size_t GetCellCount() const { return m_cells.size(); }

private:
    unsigned char m_feedback = 0;
    std::vector<GeneratorCell> m_cells;
};
