/*
 * Sorts a link by its prefix and refuses what matches none, including a bare prefix.
 */
#include "ui/ctrl/link_policy.h"

#include "util/value/str_search.h"

namespace
{
bool HasControlCharacters(const std::string& text)
{
    // Unsigned, so the bytes of UTF-8 letters count as 0x80 and up and are not refused.
    for (unsigned char ch : text)
        if (ch < 0x20 || ch == 0x7F)
            return true;
    return false;
}
} // namespace

ELinkKind ClassifyLink(const std::string& link)
{
    // Comes first, so a line break refuses even a web address.
    if (HasControlCharacters(link))
        return LINK_REFUSED;
    auto rest = [&](const char* prefix) { return link.size() > std::string(prefix).size(); };
    if (TextStartsWith(link, "http://", false) && rest("http://"))
        return LINK_WEB;
    if (TextStartsWith(link, "https://", false) && rest("https://"))
        return LINK_WEB;
    if (TextStartsWith(link, "mailto:", false) && rest("mailto:"))
        return LINK_MAIL;
    if (TextStartsWith(link, "help:", false) && rest("help:"))
        return LINK_HELP;
    return LINK_REFUSED;
}

std::string HelpLinkTopic(const std::string& link)
{
    return ClassifyLink(link) == LINK_HELP ? link.substr(5) : std::string();
}
