/*
 * Ranks characters for sorting by turning the class table into a weight per Windows-1252 byte,
 * then compares two UTF-8 texts character by character on those weights. CompareCollated decodes
 * one code point from each text and asks CollationWeight for its rank, which converts the code
 * point back to a byte and looks it up. Characters the code page lacks get weights above the
 * table's, so the two groups cannot mix. A class's position in the table is its weight, so moving
 * or inserting a row shifts everything after it.
 */
#include "util/value/collate.h"

#include <array>
#include <initializer_list>

#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace
{
using Class = std::initializer_list<unsigned char>;

// Windows-1252 bytes in sort order, lowest first; the bytes of one class
// share a weight.
const std::initializer_list<Class> kClasses = {
    {0x00, ' '},
    // Control codes and the unassigned bytes, each on its own.
    {0x01}, {0x02}, {0x03}, {0x04}, {0x05}, {0x06}, {0x07}, {0x08},
    {0x0E}, {0x0F}, {0x10}, {0x11}, {0x12}, {0x13}, {0x14}, {0x15}, {0x16}, {0x17},
    {0x18}, {0x19}, {0x1A}, {0x1B}, {0x1C}, {0x1D}, {0x1E}, {0x1F},
    {0x7F}, {0x81}, {0x8D}, {0x8F}, {0x90}, {0x9D},
    // Apostrophe, hyphens and dashes, no-break space, white-space controls.
    {'\''}, {'-'}, {0xAD}, {0x96}, {0x97}, {0xA0}, {0x09}, {0x0A}, {0x0B}, {0x0C}, {0x0D},
    // Punctuation.
    {'!'}, {'"'}, {'#'}, {'$'}, {'%'}, {'&'}, {'('}, {')'}, {'*'}, {','}, {'.'}, {'/'},
    {':'}, {';'}, {'?'}, {'@'}, {'['}, {'\\'}, {']'}, {'^', 0x88},
    {'_'}, {'`'}, {'{'}, {'|'}, {'}'}, {'~'}, {0xA1}, {0xA6}, {0xA8}, {0xAF}, {0xB4}, {0xB8}, {0xBF},
    // Typographic quotes and tilde.
    {0x98}, {0x91}, {0x92}, {0x82}, {0x93}, {0x94}, {0x84}, {0x8B}, {0x9B},
    // Mathematical and other signs.
    {'+'}, {'<'}, {'='}, {'>'}, {0xB1}, {0xAB}, {0xBB}, {0xD7}, {0xF7}, {0xA2}, {0xA3},
    {0xA4}, {0xA5}, {0xA7}, {0xA9}, {0xAC}, {0xAE}, {0xB0}, {0xB5}, {0xB6}, {0xB7},
    {0x86}, {0x87}, {0x95}, {0x85}, {0x89}, {0x80},
    // Digits and fractions.
    {'0'}, {0xBC}, {0xBD}, {0xBE}, {'1', 0xB9}, {'2', 0xB2}, {'3', 0xB3},
    {'4'}, {'5'}, {'6'}, {'7'}, {'8'}, {'9'},
    // Letters, both cases in one class.
    {'A', 'a', 0xAA, 0xC0, 0xC1, 0xC2, 0xC3, 0xE0, 0xE1, 0xE2, 0xE3},
    {0xC6, 0xE6},
    {'B', 'b'},
    {'C', 'c', 0xC7, 0xE7},
    {'D', 'd', 0xD0, 0xF0},
    {'E', 'e', 0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB},
    {'F', 'f', 0x83},
    {'G', 'g'},
    {'H', 'h'},
    {'I', 'i', 0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF},
    {'J', 'j'},
    {'K', 'k'},
    {'L', 'l'},
    {'M', 'm'},
    {'N', 'n', 0xD1, 0xF1},
    {'O', 'o', 0xBA, 0xD2, 0xD3, 0xD4, 0xD5, 0xF2, 0xF3, 0xF4, 0xF5},
    {0x8C, 0x9C},
    {'P', 'p'},
    {'Q', 'q'},
    {'R', 'r'},
    {'S', 's', 0x8A, 0x9A},
    {0xDF},
    {'T', 't'},
    {0xDE, 0xFE},
    {0x99},
    {'U', 'u', 0xD9, 0xDA, 0xDB, 0xF9, 0xFA, 0xFB},
    {'V', 'W', 'v', 'w'},
    {'X', 'x'},
    {'Y', 'y', 0x9F, 0xDC, 0xDD, 0xFC, 0xFD, 0xFF},
    {'Z', 'z', 0x8E, 0x9E},
    {0xC5, 0xE5},
    {0xC4, 0xE4},
    {0xD6, 0xD8, 0xF6, 0xF8},
};

// One more than the highest table weight, which makes it the first weight free for characters
// outside the code page.
const int kClassCount = static_cast<int>(kClasses.size());

std::array<int, 256> BuildWeights()
{
    std::array<int, 256> weights{};
    // Minus one marks a byte that no class lists; it would sort before the class with weight 0. A
    // byte listed twice would keep the later weight.
    weights.fill(-1);
    int weight = 0;
    for (const Class& c : kClasses)
    {
        for (const unsigned char b : c)
            weights[b] = weight;
        ++weight;
    }
    return weights;
}

const std::array<int, 256>& ByteWeights()
{
    // Built on the first call and then shared; the language makes this initialisation safe when
    // several threads arrive at once.
    static const std::array<int, 256> weights = BuildWeights();
    return weights;
}
} // namespace

int CollationWeight(char32_t cp)
{
    unsigned char byte = 0;
    if (EncodeChar(cp, ECodePage::Windows1252, byte))
        return ByteWeights()[byte];
    // Adding the class count puts even the lowest code point above the table, and upper-casing
    // first gives both cases of a letter one weight.
    return kClassCount + static_cast<int>(UpperChar(cp));
}

int CompareCollated(std::string_view a, std::string_view b)
{
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size())
    {
        if (pb >= b.size())
            return 1;
        char32_t ca = 0;
        char32_t cb = 0;
        utf8::DecodeNext(a, pa, ca);
        utf8::DecodeNext(b, pb, cb);
        // Equal code points have equal weights, so the two lookups can be skipped.
        if (ca == cb)
            continue;
        const int wa = CollationWeight(ca);
        const int wb = CollationWeight(cb);
        if (wa != wb)
            return wa - wb;
    }
    // Here `a` is used up without a difference. "Vik" against "WIK" ends with both used up and
    // gives 0; "Vi" against "Vik" leaves a character in `b` and gives -1.
    return pb >= b.size() ? 0 : -1;
}

int CompareCollated(const char* a, const char* b)
{
    // Null counts as 0 and a text as 1, so null against "" gives -1, the reverse 1, and two nulls
    // 0.
    if (a == nullptr || b == nullptr)
        return (a == nullptr ? 0 : 1) - (b == nullptr ? 0 : 1);
    return CompareCollated(std::string_view(a), std::string_view(b));
}
