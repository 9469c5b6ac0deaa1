#pragma once

#include <string>

// Which links a click may open. Links come from texts that may have come
// from outside the program, so only web and mail addresses and topics of
// the program's own help are opened; anything else (files, programs,
// other schemes) is refused.
enum ELinkKind : int
{
    LINK_REFUSED = 0,
    LINK_WEB,  // http:// and https://
    LINK_MAIL, // mailto:
    LINK_HELP, // help:<topic> of the program's own help
};

ELinkKind ClassifyLink(const std::string& link);
// The topic of a help link ("help:Bokslut" gives "Bokslut").
std::string HelpLinkTopic(const std::string& link);
