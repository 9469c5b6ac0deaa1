#include <unistd.h>

#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

// Names the exchange file or the receiver cannot take: the sender refuses a
// name the file cannot carry, the receiver names what it cannot take
// through the component's dialogs, and a NUL inside a name is damage.

namespace {

class MemberNamesTest : public ExchangeTest
{
protected:
    // Sends SampleClosing() and `extra` as the stand-alone closing "2025";
    // the sent file's path, empty when the send refused.
    std::string SendWith(const std::map<std::string, std::string>& extra, const std::string& sender)
    {
        WriteTree(sender + "2025/", SampleClosing());
        WriteTree(sender + "2025/", extra);
        std::string where;
        const std::string out = Folder("out_" + std::to_string(++m_sent));
        dialogs.log.clear();
        if (!Send(true, sender, true, "2025", out, where))
            return {};
        return out + "556677-8899_2025.KTB";
    }

    int m_sent = 0;
};

} // namespace

// A file name longer than a receiver takes, or with a character the file's
// code page lacks (it would arrive under another name), is named and
// nothing is written; the longest name a receiver takes goes through.
TEST_F(MemberNamesTest, TheSenderRefusesANameTheFileCannotCarry)
{
    const std::string longest(241, 'a');
    struct SCase
    {
        std::string name;
        std::string told; // empty: sent
    };
    const SCase cases[] = {
        {"Bilagor/" + longest + "b", "eftersom dess namn är för långt (242 byte, högst 241 byte kan tas emot)."},
        {"Bilagor/Ωmega.pdf", "eftersom dess namn innehåller tecken som inte kan föras över."},
        {"Bilagor/" + longest, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sender = Folder("send_" + std::to_string(m_sent));
        const std::string file = SendWith({{c.name, "x"}}, sender);
        if (!c.told.empty()) {
            EXPECT_TRUE(file.empty());
            EXPECT_TRUE(dialogs.Saw("Filen '" + sender + "2025/" + c.name + "' kan inte skickas " + c.told))
                << (dialogs.log.empty() ? "" : dialogs.log.back().text);
            EXPECT_FALSE(dialogs.Saw("är nu klar för att skickas iväg"));
            EXPECT_TRUE(fs::is_empty(Folder("out_" + std::to_string(m_sent))));
            continue;
        }
        ASSERT_FALSE(file.empty());
        const std::string receiver = Folder("recv_longest");
        dialogs.answers = {1};
        SClosingReceived received;
        EXPECT_TRUE(Receive(true, file, receiver, true, received));
        EXPECT_EQ(ReadBytes(receiver + "556677-8899/2025/" + c.name), "x");
    }
}

// Under a receiving folder whose path leaves no room for a member's
// temporary name the receive names the path, in the component's own
// dialogs, and writes nothing.
TEST_F(MemberNamesTest, AReceivingPathTooLongForAMemberIsNamed)
{
    const std::string file = SendWith({}, Folder("send"));
    ASSERT_FALSE(file.empty());
    std::string receiver = Folder("deep");
    while (receiver.size() < 4050)
        receiver += std::string(200, 'd') + "/";
    receiver.resize(4050);
    receiver += "/";
    std::error_code error;
    fs::create_directories(receiver, error);
    ASSERT_FALSE(error) << error.message();
    dialogs.answers = {1, 1};
    SClosingReceived received;
    EXPECT_FALSE(Receive(true, file, receiver, true, received));
    EXPECT_TRUE(
        dialogs.Saw("Filen '" + file + "' kan inte tas emot eftersom namnet '" + receiver + "556677-8899/2025/"))
        << (dialogs.log.empty() ? "" : dialogs.log.back().text);
    EXPECT_TRUE(dialogs.Saw("' blir för långt här. Ingenting har tagits emot."));
    EXPECT_TRUE(dialogs.Texts("question").empty());
    EXPECT_TRUE(fs::is_empty(receiver));
}

// A NUL inside a member's name (in its record and its digest entry alike)
// would cut it to another name: the file is damaged, nothing is received.
TEST_F(MemberNamesTest, ANulInsideAMemberNameIsDamage)
{
    const std::string file = SendWith({{"bin/fn.bin", "keys"}}, Folder("send"));
    ASSERT_FALSE(file.empty());
    std::string bytes = ReadBytes(file);
    int cut = 0;
    for (auto at = bytes.find("bin\\fn.bin"); at != std::string::npos; at = bytes.find("bin\\fn.bin", at)) {
        bytes[at + 6] = '\0';
        ++cut;
    }
    ASSERT_EQ(cut, 2);
    WriteBytes(file, bytes);
    const std::string receiver = Folder("recv");
    dialogs.log.clear();
    dialogs.answers = {1, 1};
    SClosingReceived received;
    EXPECT_FALSE(Receive(true, file, receiver, true, received));
    EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad eller ofullständig och kan inte tas emot."))
        << (dialogs.log.empty() ? "" : dialogs.log.back().text);
    EXPECT_FALSE(dialogs.Saw("Filen är nu mottagen."));
    EXPECT_TRUE(fs::is_empty(receiver));
}

// The company's folder that is a link is written through by nothing, as a
// closing's folder that is one.
TEST_F(MemberNamesTest, ACompanyFolderThatIsALinkIsNamed)
{
    const std::string file = SendWith({}, Folder("send"));
    ASSERT_FALSE(file.empty());
    const std::string outside = Folder("outside");
    const std::string receiver = Folder("recv");
    ASSERT_EQ(::symlink(outside.c_str(), (receiver + "556677-8899").c_str()), 0);
    dialogs.answers = {1, 1};
    SClosingReceived received;
    EXPECT_FALSE(Receive(true, file, receiver, true, received));
    EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' kan inte tas emot eftersom katalogen '" + receiver +
                            "556677-8899' är en länk. Ingenting har tagits emot."))
        << (dialogs.log.empty() ? "" : dialogs.log.back().text);
    EXPECT_TRUE(dialogs.Texts("question").empty());
    EXPECT_TRUE(fs::is_empty(outside));
}
