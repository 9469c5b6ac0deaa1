/*
 * Checks how a help request turns into one action: open an address, open or search the local help,
 * show a message, or do nothing. DecideHelpAction gets the id, the command, the search text and
 * the connection state, and asks an IHelpAddresses for addresses and topics. The fake answers from
 * fixed rules, so the tests need neither a network nor help files.
 */
#include "ui/frame/help_request.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for the address lookup. Switching online off withholds the three addresses but leaves
// the topic mapping working, as local help must not depend on the service.
struct FakeAddresses : IHelpAddresses
{
    bool online = true; // whether the service directory answers addresses
    std::string GetF1HelpUrl(unsigned long id) override
    {
        return online ? "https://help/f1?cshid=" + std::to_string(id) : "";
    }
    std::string GetSearchUrl(const std::string& text) override { return online ? "https://help/s?q=" + text : ""; }
    std::string GetSupportUrl() override { return online ? "https://help/support" : ""; }
    bool MapHelpTopic(unsigned long id, std::string& topic) override
    {
        // Only id 500 has a topic, and the output text is left untouched for other ids.
        if (id != 500)
            return false;
        topic = "bokslut.htm";
        return true;
    }
};

using K = SHelpAction;
}

TEST(HelpRequest, ActionsByCommandAndConnection)
{
    // The fields connected and online are separate conditions: the first is passed to the
    // decision, the second only controls whether the fake has addresses to give.
    struct Case
    {
        const char* name;
        unsigned long id;
        unsigned command;
        bool connected;
        bool online;
        K::EKind kind;
        const char* text;
    };
    // A missing address is reported before a missing connection: with both absent, the message
    // names the setting to fill in. The id reaches the address unchanged, 0x20000 + 1234 = 132306.
    // Id 500 opens the support address when connected and local help when not, while 106362 stays
    // local even with a connection.
    const Case cases[] = {
        {"context online", 0x20000 + 1234, 1, true, true, K::kOpenUrl, "https://help/f1?cshid=132306"},
        {"context offline", 1234, 1, false, true, K::kShowMessage,
         "Hjälpen kan inte visas. Det kan bero på att du inte har någon internetuppkoppling."},
        {"context without an address", 1234, 1, true, false, K::kShowMessage,
         "Hjälpen kan inte visas eftersom ingen adress till den är inställd. Ange adressen i inställningen "
         "\"HelpF1Url\" i programmets inställningsfil."},
        {"context offline without an address", 1234, 1, false, false, K::kShowMessage,
         "Hjälpen kan inte visas eftersom ingen adress till den är inställd. Ange adressen i inställningen "
         "\"HelpF1Url\" i programmets inställningsfil."},
        {"contents without an address", 0, 3, false, false, K::kShowMessage,
         "Larnex Trvx Support kan inte visas eftersom ingen adress till den är inställd. Ange adressen i "
         "inställningen \"SupportUrl\" i programmets inställningsfil."},
        {"search without an address", 0, 261, true, false, K::kShowMessage,
         "Sökningen i hjälpen kan inte göras eftersom ingen adress till den är inställd. Ange adressen i "
         "inställningen \"HelpSearchUrl\" i programmets inställningsfil."},
        {"mapped id online", 500, 1, true, true, K::kOpenUrl, "https://help/support"},
        {"mapped id offline", 500, 8, false, true, K::kOpenLocal, ""},
        {"always the local help", 106362, 1, true, true, K::kOpenLocal, ""},
        {"contents online", 0, 3, true, true, K::kOpenUrl, "https://help/support"},
        {"contents offline", 0, 3, false, true, K::kShowMessage,
         "Larnex Trvx Support kan inte visas. Det kan bero på att du inte har någon internetuppkoppling."},
        {"contents ids", 0x30002, 1, true, true, K::kOpenUrl, "https://help/support"},
        {"help on help offline", 0, 4, false, true, K::kOpenLocal, ""},
        {"search online", 0, 261, true, true, K::kOpenUrl, "https://help/s?q=moms"},
        {"search offline", 0, 261, false, true, K::kSearchLocal, "moms"},
        {"force file", 0, 9, true, true, K::kNothing, ""},
    };
    // The search text goes into each call, also for commands that do not search, so the expected
    // texts show as well that it does not leak into other actions.
    for (const Case& c : cases)
    {
        FakeAddresses addresses;
        addresses.online = c.online;
        const SHelpAction action = DecideHelpAction(c.id, c.command, "moms", c.connected, addresses);
        EXPECT_EQ(action.kind, c.kind) << c.name;
        EXPECT_EQ(action.text, c.text) << c.name;
    }
    // The topic and the context id are not columns of the table and are checked here: a mapped id
    // opens local help by topic name, the fixed one by its number.
    FakeAddresses addresses;
    const SHelpAction mapped = DecideHelpAction(500, 1, "", false, addresses);
    EXPECT_EQ(mapped.topic, "bokslut.htm");
    const SHelpAction fixed = DecideHelpAction(106362, 1, "", true, addresses);
    EXPECT_EQ(fixed.contextId, 106362u);
}
