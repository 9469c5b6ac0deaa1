// Feeds arbitrary bytes to the RTF-to-markup conversion (it must not crash on
// any RTF), and checks the markup -> RTF -> markup round trip: every character
// of a markup text comes back with the same bold, italic, underline and
// superscript styles (a tab code comes back as five blanks).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "print/rtf/markup_rtf.h"
#include "util/value/utf8.h"

namespace
{
using StyledText = std::vector<std::pair<char32_t, unsigned>>;

// What a markup text shows: its characters with their styles, read by the
// markup's rules alone.
StyledText Styled(std::string_view markup)
{
    StyledText out;
    unsigned styles = 0;
    std::size_t pos = 0;
    while (pos < markup.size())
    {
        if (markup[pos] == '@' && pos + 1 < markup.size())
        {
            const char code = markup[pos + 1];
            const std::string_view codes = "fkUu";
            if (code == '@')
            {
                out.emplace_back(U'@', styles);
                pos += 2;
                continue;
            }
            if (codes.find(code) != std::string_view::npos)
            {
                styles |= 1u << codes.find(code);
                pos += 2;
                continue;
            }
            if (code == 'n')
            {
                styles = 0;
                pos += 2;
                continue;
            }
            if (code == 'v')
            {
                pos += 2;
                for (int i = 0; i < 2 && pos < markup.size(); ++i)
                    pos += utf8::CharLengthAt(markup, pos);
                for (int i = 0; i < 5; ++i)
                    out.emplace_back(U' ', styles);
                continue;
            }
        }
        char32_t cp = 0;
        utf8::DecodeNext(markup, pos, cp);
        out.emplace_back(cp, styles);
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    (void)markup::RtfToMarkup(input);
    (void)markup::StripMarkup(input);

    if (!utf8::IsValid(input))
        return 0;
    const std::string rtf = markup::MarkupToRtfDocument(input);
    const std::string back = markup::RtfToMarkup(rtf);
    if (Styled(back) != Styled(input))
    {
        std::fprintf(stderr, "round trip changed the text\nmarkup: %s\nrtf: %s\nback: %s\n", input.c_str(),
                     rtf.c_str(), back.c_str());
        std::abort();
    }
    return 0;
}
