// The conversation with the fixed-asset register's export object, against a
// scripted object: the commands sent, the waiting for a result, the
// company list and the choice of the open closing's company.
#include "blocks/assets/import/register_link.h"

#include <gtest/gtest.h>

#include <deque>

#include "tests/util/file/scripted_presenter.h"

namespace
{
// Stands in for the register behind the link interface. It records each command it gets and plays
// back queued replies, so a test can check both what was asked and how an answer is handled.
class CScriptedRegister : public IAssetRegisterLink
{
public:
    bool available() const override { return installed; }
    std::string Call(const std::string& command) override
    {
        commands.push_back(command);
        // A queued reply is spent only on a command containing HÄMTA; other commands get KLAR
        // without touching the queue. Once the queue is empty a fetch gets KLAR as well, which the
        // caller does not take for a result. That is how a register that keeps silent is played.
        if (command.find("HÄMTA") == std::string::npos || replies.empty())
            return "<ROOT><STATUS>KLAR</STATUS></ROOT>";
        const std::string reply = replies.front();
        replies.pop_front();
        return reply;
    }
    bool installed = true;
    std::deque<std::string> replies;
    std::vector<std::string> commands;
};

// Three companies: 7 and 8 share an organisation number, written with and without the hyphen, and
// 8 also has its element name in lower case. 7 and 9 lie under the same folder, but 9 has another
// number, so the number and the folder each rule out a different company.
const char kList[] =
    "<?xml version=\"1.0\"?><ROOT><STATUS>OK</STATUS><RETURTYP>FÖRETAGSLISTA</RETURTYP>"
    "<FÖRETAG FÖRETAGSID=\"7\" NAMN=\"Provbolaget AB\" ORGNR=\"556000-0001\" SÖKVÄG=\"/data/kund/prov\"/>"
    "<företag FÖRETAGSID=\"8\" NAMN=\"Provbolaget AB (gammal)\" ORGNR=\"5560000001\" SÖKVÄG=\"/annan/prov\"/>"
    "<FÖRETAG FÖRETAGSID=\"9\" NAMN=\"Annat AB\" ORGNR=\"556677-8899\" SÖKVÄG=\"/data/kund/annat\"/></ROOT>";

class RegisterLinkTest : public ::testing::Test
{
protected:
    std::optional<std::string> Fetch(const CRegisterCompanyContext& context)
    {
        CRegisterPolling polling;
        // Pauses are noted instead of slept, so the growing intervals can be compared exactly.
        polling.sleep = [this](int ms) { pauses.push_back(ms); };
        // Counts the queries down: 2 cancels at the second one, while a start at -1 moves away
        // from zero and does not cancel.
        polling.cancelled = [this] { return --cancelAfter == 0; };
        polling.timeoutMs = 5000;
        companies.clear();
        return FetchFromRegister(link, companies, context, CPDate(2024, 8, 31),
                                 [this](const std::vector<CForetagsInfo>& shown, int& id) {
                                     // Plays the user's choice: it keeps what was offered, picks
                                     // the first company, and declines when the list is empty.
                                     listed = shown;
                                     if (listed.empty())
                                         return false;
                                     id = listed.front().id;
                                     return true;
                                 },
                                 polling);
    }
    std::vector<int> ListedIds() const
    {
        std::vector<int> ids;
        for (const auto& company : listed)
            ids.push_back(company.id);
        return ids;
    }

    // The presenter is declared before the scope object that points to it, so it is destroyed
    // after it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScriptedRegister link;
    std::vector<CForetagsInfo> companies, listed;
    std::vector<int> pauses;
    int cancelAfter = -1;
};

TEST_F(RegisterLinkTest, TheCompanyIsChosenAndItsAssetDataFetchedUpToTheClosingDate)
{
    // Three empty answers mean "not ready" and cost one pause each. The list comes on the fourth
    // fetch and the asset data on its first, which is why just three pauses are expected below.
    link.replies = {"<ROOT/>", "<ROOT/>", "<ROOT/>", kList, "<ROOT><STATUS>OK</STATUS><TYP>TILLGÅNGSDATA</TYP></ROOT>"};
    CRegisterCompanyContext context;
    context.orgNo = "5560000001";
    context.customerNo = "K<1>&2";
    const auto reply = Fetch(context);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(*reply, "<ROOT><STATUS>OK</STATUS><TYP>TILLGÅNGSDATA</TYP></ROOT>");
    // Stand-alone: no customer number; a hyphen does not matter.
    EXPECT_EQ(link.commands.front(), "<ROOT><KOMMANDO>SKAPAFÖRETAGSLISTA</KOMMANDO><KUNDNR></KUNDNR></ROOT>");
    EXPECT_EQ(ListedIds(), (std::vector<int>{7, 8}));
    // All the companies read are kept in the list handed in; the narrowing to 7 and 8 concerns
    // what is offered for choice.
    EXPECT_EQ(companies.size(), 3u);
    // Index 5 follows from the script: one command to create the list (0) and four fetches (1 to
    // 4). The id is that of the company picked first.
    EXPECT_EQ(link.commands[5], "<ROOT><KOMMANDO>SKAPATILLGÅNGSDATA</KOMMANDO><FÖRETAGSID>7</FÖRETAGSID>"
                                "<TILLOCHMED>2024-08-31</TILLOCHMED></ROOT>");
    // The waiting grows between the asks.
    EXPECT_EQ(pauses, (std::vector<int>{50, 100, 200}));
    EXPECT_TRUE(presenter.boxes.empty());

    // Client-manager mode: the customer number escaped, only the folder's companies.
    link.commands.clear();
    link.replies = {kList, "<ROOT><STATUS>OK</STATUS></ROOT>"};
    context.standAlone = false;
    // The folder differs from the list's paths in case and still matches. Company 8 falls out by
    // its path and 9 by its organisation number, which leaves 7.
    context.dataFolder = "/DATA/kund";
    ASSERT_TRUE(Fetch(context).has_value());
    EXPECT_EQ(link.commands.front(),
              "<ROOT><KOMMANDO>SKAPAFÖRETAGSLISTA</KOMMANDO><KUNDNR>K&lt;1&gt;&amp;2</KUNDNR></ROOT>");
    EXPECT_EQ(ListedIds(), (std::vector<int>{7}));
}

TEST_F(RegisterLinkTest, FailuresAreToldAndNothingIsFetched)
{
    // Each row gives the replies, the query at which to cancel, whether the register is installed,
    // and the messages expected in order. An empty script with an installed register runs until
    // the waiting is given up.
    const struct
    {
        std::deque<std::string> replies;
        int cancelAfter;
        bool installed;
        std::vector<std::string> messages;
    } cases[] = {
        {{}, -1, false, {"Funktionen kräver att Larnex Ormaro 2003 eller senare är installerad."}},
        {{"<ROOT><STATUS>FEL</STATUS><FELTEXT>Databasen är låst</FELTEXT></ROOT>"}, -1, true,
         {"Hämtningen misslyckades.\n\nMeddelande från Larnex Ormaro:\nDatabasen är låst"}},
        {{"<STATUS>FEL</STATUS>"}, -1, true, {"Hämtningen misslyckades.", "Hämtningen misslyckades."}},
        {{"<ROOT/>", "<ROOT/>"}, 2, true, {"Hämtningen avbröts."}},
        {{}, -1, true, {"Hämtningen avbröts eftersom Larnex Ormaro inte svarade."}},
        {{"<ROOT><STATUS>OK</STATUS><RETURTYP>ok</RETURTYP><FÖRETAG FÖRETAGSID=\"1\" ORGNR=\"\"/></ROOT>"}, -1, true,
         {"Hämtningen misslyckades."}},
        {{"<ROOT><STATUS>OK</STATUS><RETURTYP>LISTA</RETURTYP></ROOT>"}, -1, true, {"Inget företag kunde hittas."}},
        // Listed companies that are none of the closing's: nothing to choose.
        {{"<ROOT><STATUS>OK</STATUS><FÖRETAG FÖRETAGSID=\"3\" ORGNR=\"556677-8899\"/></ROOT>"}, -1, true, {}},
    };
    for (const auto& c : cases)
    {
        // The link and the presenter are shared by all rows, so boxes, commands and replies are
        // set anew; otherwise one row's leftovers would count in the next.
        presenter.boxes.clear();
        link.commands.clear();
        link.replies = c.replies;
        link.installed = c.installed;
        cancelAfter = c.cancelAfter;
        CRegisterCompanyContext context;
        context.orgNo = "556000-0001";
        EXPECT_FALSE(Fetch(context).has_value());
        std::vector<std::string> shown;
        for (const auto& box : presenter.boxes)
            shown.push_back(box.text);
        // Whole lists are compared, so an extra box fails the row just as a missing one does.
        EXPECT_EQ(shown, c.messages);
        // After a failure not even the creation of asset data may have been asked for.
        for (const auto& command : link.commands)
            EXPECT_EQ(command.find("SKAPATILLGÅNGSDATA"), std::string::npos);
    }
}
} // namespace
