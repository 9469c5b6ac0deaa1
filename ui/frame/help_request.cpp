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

SHelpAction Message(const char* text)
{
    return {SHelpAction::kShowMessage, text, {}, 0};
}
}

SHelpAction DecideHelpAction(unsigned long helpId, unsigned command, const std::string& searchText,
                             bool connected, IHelpAddresses& addresses)
{
    if (helpId == 0x30002 || helpId == 0x20384)
        command = kHelpContents;

    if (command == kHelpPartialKey)
    {
        if (connected)
            if (std::string url = addresses.GetSearchUrl(searchText); !url.empty())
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
        if (!connected)
            return Message("Hjälpen kan inte visas. Det kan bero på att du inte har någon internetuppkoppling.");
        if (std::string url = helpId == 0 ? std::string() : addresses.GetF1HelpUrl(helpId); !url.empty())
            return Url(url);
        return Local({}, helpId);
    }
    if (command == kHelpContents)
    {
        if (!connected)
            return Message("Larnex Trvx Support kan inte visas. Det kan bero på att du inte har någon "
                           "internetuppkoppling.");
        if (std::string url = addresses.GetSupportUrl(); !url.empty())
            return Url(url);
        return Local();
    }
    return {};
}
