#include "blocks/routines/proposal_text.h"

#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
// The Swedish words an appendix heading uses for the kind of document it
// is, the full word and its common abbreviation alike, left out of the
// proposal's text. In this order; each is looked for again after a removal,
// and given up at its first occurrence that is part of a longer word.
constexpr std::string_view kDocumentWords[] = {
    "specifikation", "spec", "efter anskaffningsdatum", "sammanställning", "spec, brutet år", "spec, kalenderår",
    "avstämning",
};

// Removes the first occurrence of `word` when it stands as a whole word;
// false when it is not there or is part of a longer word.
bool RemoveWholeWord(std::string& text, std::string_view word)
{
    const size_t at = text.find(word);
    if (at == std::string::npos)
        return false;
    const size_t end = at + word.size();
    if (at == 0 && end == text.size())
        text.clear();
    else if (at == 0 && text[end] == ' ')
        text.erase(0, end);
    else if (at > 0 && text[at - 1] == ' ' && (end == text.size() || text[end] == ' '))
        text.erase(at - 1, word.size() + 1);
    else
        return false;
    text = TrimWhite(text);
    return true;
}
} // namespace

std::string MakeProposalText(std::string_view heading)
{
    std::string text = LowerText(heading);
    for (std::string_view word : kDocumentWords)
        while (!text.empty() && RemoveWholeWord(text, word))
        {
        }
    if (text.empty())
        return text;
    // The first letter (one code point, which may be two bytes) upper-cased.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return UpperText(text.substr(0, length)) + text.substr(length);
}
