/*
 * Splits and measures text by walking its bytes, taking well-formed UTF-8 for granted.
 */
#include "ui/ctrl/item_text.h"

namespace item_text
{
// Empty pieces vanish, so "a", two tabs and "b" give two pieces and positions shift.
std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t tab = text.find('\t', start);
        const size_t end = tab == std::string::npos ? text.size() : tab;
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return pieces;
}

std::string FirstChars(const std::string& text, size_t count)
{
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < text.size(); ++n)
    {
        ++pos;
        // Continuation bytes have the form 10xxxxxx; passing them keeps the cut between
        // characters.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return text.substr(0, pos);
}

size_t CharCount(const std::string& text)
{
    size_t count = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace item_text
