#include "ui/frame/help_request.h"

namespace
{
constexpr unsigned long kAlwaysLocalTopic = 106362;

SHelpAction Url(const std::string& url)
{
    return {SHelpAction::kOpenUrl, url, {}, 0};
}

SHelpAction Local(const std::string& topic = {}, unsigned long contextId = 0)
{
    return {SHelpAction::kOpenLocal, {}, topic, contextId};
}

SHelpAction Message(const std::string& text)
{
    return {SHelpAction::kShowMessage, text, {}, 0};
}

// What cannot be shown, and the setting that would give its address.
SHelpAction NoAddress(const char* what, const char* setting)
{
    return Message(std::string(what) + " eftersom ingen adress till den är inställd. Ange adressen i inställningen \"" +
                   setting + "\" i programmets inställningsfil.");
}
}

SHelpAction DecideHelpAction(unsigned long helpId, unsigned command, const std::string& searchText,
                             bool connected, IHelpAddresses& addresses)
{
    if (helpId == 0x30002 || helpId == 0x20384)
        command = kHelpContents;

    if (command == kHelpPartialKey)
    {
        const std::string url = addresses.GetSearchUrl(searchText);
        if (url.empty())
            return NoAddress("Sökningen i hjälpen kan inte göras", "HelpSearchUrl");
        if (connected)
            return Url(url);
        return {SHelpAction::kSearchLocal, searchText, {}, 0};
    }
    if (command == kHelpOnHelp)
    {
        if (!connected)
            return Local();
        command = kHelpContext;
    }
    if (command == kHelpContext || command == kHelpContextPopup)
    {
        if (helpId == kAlwaysLocalTopic)
            return Local({}, helpId);
        std::string topic;
        if (addresses.MapHelpTopic(helpId, topic))
        {
            if (connected)
                if (std::string url = addresses.GetSupportUrl(); !url.empty())
                    return Url(url);
            return Local(topic);
        }
        const std::string url = helpId == 0 ? std::string() : addresses.GetF1HelpUrl(helpId);
        if (helpId != 0 && url.empty())
            return NoAddress("Hjälpen kan inte visas", "HelpF1Url");
        if (!connected)
            return Message("Hjälpen kan inte visas. Det kan bero på att du inte har någon internetuppkoppling.");
        if (!url.empty())
            return Url(url);
        return Local({}, helpId);
    }
    if (command == kHelpContents)
    {
        const std::string url = addresses.GetSupportUrl();
        if (url.empty())
            return NoAddress("Larnex Trvx Support kan inte visas", "SupportUrl");
        if (!connected)
            return Message("Larnex Trvx Support kan inte visas. Det kan bero på att du inte har någon "
                           "internetuppkoppling.");
        return Url(url);
    }
    return {};
}
