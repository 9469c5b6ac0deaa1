#pragma once

#include <string>

// Where a help request leads: the online help, search and support pages
// when there is a connection, the program's own HTML help otherwise.
// No window code: the caller carries the action out.

// Help commands.
enum EHelpCommand : unsigned
{
    kHelpContext = 1,
    kHelpContents = 3,
    kHelpOnHelp = 4,
    kHelpContextPopup = 8,
    kHelpForceFile = 9,
    kHelpPartialKey = 261, // search for a text
};

// The addresses and topics the application supplies; an address not set is
// empty, and a request that needs it says which setting gives it.
class IHelpAddresses
{
public:
    virtual ~IHelpAddresses() = default;
    virtual std::string GetF1HelpUrl(unsigned long helpId) = 0;
    virtual std::string GetSearchUrl(const std::string& text) = 0;
    virtual std::string GetSupportUrl() = 0;
    // A topic of the local help for the id; false when the id has none.
    virtual bool MapHelpTopic(unsigned long helpId, std::string& topic) = 0;
};

struct SHelpAction
{
    enum EKind
    {
        kNothing,
        kOpenUrl,        // text: the web address
        kOpenLocal,      // the local help at its contents, then `topic` (or the context id) when given
        kSearchLocal,    // the local help's full-text search for text
        kShowMessage,    // text: the message, OK only
    };
    EKind kind = kNothing;
    std::string text;
    std::string topic;
    unsigned long contextId = 0;
};

SHelpAction DecideHelpAction(unsigned long helpId, unsigned command, const std::string& searchText,
                             bool connected, IHelpAddresses& addresses);
