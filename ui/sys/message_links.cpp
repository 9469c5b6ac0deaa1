/*
 * Cuts the link parts out of a message text in one pass from left to right. SplitMessageLinks
 * finds each part and puts its label into the plain text, while UnescapeAddress restores the
 * address.
 */
#include "ui/sys/message_links.h"

namespace
{
std::string UnescapeAddress(const std::string& written)
{
    std::string address;
    for (size_t i = 0; i < written.size(); ++i)
    {
        if (written[i] == '\x01')
            address += ':';
        else if (written[i] == '&' && i + 1 < written.size() && written[i + 1] == '&')
        {
            address += '&';
            ++i;
        }
        else
            address += written[i];
    }
    return address;
}
} // namespace

SMessageText SplitMessageLinks(const std::string& text)
{
    SMessageText result;
    size_t from = 0;
    while (true)
    {
        // A missing delimiter turns the later searches into npos too, so an unclosed part stays in
        // the text as written.
        const size_t open = text.find("{PL", from);
        const size_t colon = open == std::string::npos ? open : text.find(':', open + 3);
        const size_t close = colon == std::string::npos ? colon : text.find('}', colon + 1);
        if (close == std::string::npos)
            break;
        // "Se {PLa&&b:hit} nu" has open 3, colon 10 and close 14: label "hit", address "a&b", text
        // "Se hit nu".
        SMessageLink link{text.substr(colon + 1, close - colon - 1), UnescapeAddress(text.substr(open + 3, colon - open - 3))};
        result.text += text.substr(from, open - from) + link.label;
        result.links.push_back(std::move(link));
        from = close + 1;
    }
    result.text += text.substr(from);
    return result;
}
