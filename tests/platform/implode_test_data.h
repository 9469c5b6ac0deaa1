#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Inputs of the kinds a compressor meets: noise, runs, and text-like data.
namespace implode_test_data {

inline std::vector<uint8_t> RandomBytes(std::size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(size);
    for (auto& b : out)
        b = static_cast<uint8_t>(rng());
    return out;
}

inline std::vector<uint8_t> RepeatedBytes(std::size_t size)
{
    std::vector<uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = "ab"[(i / 700) % 2];
    return out;
}

// Words from a small vocabulary with numbers, like report files.
inline std::vector<uint8_t> TextBytes(std::size_t size, uint32_t seed)
{
    static const char* words[] = {"Balansräkning", "konto", "1930", "Summa", "tillgångar", "\r\n", "\t",
                                  "Eget kapital", "2099", "resultat", "0,00", " ", "Årets"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size) {
        text += words[rng() % (sizeof words / sizeof words[0])];
        if (rng() % 5 == 0)
            text += std::to_string(rng() % 100000);
    }
    text.resize(size);
    return {text.begin(), text.end()};
}

} // namespace implode_test_data
