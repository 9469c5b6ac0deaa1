#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

// A closing file whose one stored name is replaced by a hostile one: the
// closing "c" is sent with a file whose stored name "c\zz..." has the same
// length, and the name's bytes are then overwritten, in the file's record
// and in its digest alike.

class HostileReceiveTest : public ExchangeTest, public ::testing::WithParamInterface<std::string>
{
protected:
    std::string MakeFile(const std::string& hostile)
    {
        const std::string sender = Folder("send");
        const std::string placeholder = "c\\" + std::string(hostile.size() - 2, 'z');
        WriteBytes(sender + "c/" + placeholder.substr(2), "hostile bytes");
        WriteBytes(sender + "c/ok.dat", "a harmless file first");
        std::string where;
        EXPECT_TRUE(Send(true, sender, true, "c", Folder("out"), where));
        const std::string file = Folder("out") + "556677-8899_c.KTB";
        std::string bytes = ReadBytes(file);
        int replaced = 0;
        for (auto at = bytes.find(placeholder); at != std::string::npos; at = bytes.find(placeholder, at + 1)) {
            bytes.replace(at, hostile.size(), hostile);
            ++replaced;
        }
        EXPECT_EQ(2, replaced);
        WriteBytes(file, bytes);
        dialogs.log.clear();
        return file;
    }
};

// A name that would land outside the receiving folder refuses the whole
// file: nothing is written, no folder is left, and the message names it.
TEST_P(HostileReceiveTest, NameLeavingTheTargetRefusesTheFile)
{
    const std::string file = MakeFile(GetParam());
    for (const bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone);
        const std::string receiver = Folder(standAlone ? "recv_alone" : "recv_manager");
        dialogs.log.clear();
        dialogs.answers = {1};
        SClosingReceived received;
        EXPECT_FALSE(Receive(true, file, receiver, standAlone, received));
        EXPECT_TRUE(fs::is_empty(receiver));
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' innehåller filnamnet")) << dialogs.log.back().text;
        EXPECT_FALSE(fs::exists(dir.Path() / "x"));
    }
}

// A leading backslash is no way out of the closing either: the company's
// own file stays as it was, in both layouts.
TEST_F(HostileReceiveTest, ALeadingBackslashStaysAMemberOutsideTheClosing)
{
    const std::string file = MakeFile("\\BOLAG.BIN");
    for (const bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone);
        const std::string receiver = Folder(standAlone ? "recv_alone" : "recv_manager");
        const std::string company = receiver + (standAlone ? "556677-8899/" : "Tamrell/") + "BOLAG.BIN";
        WriteBytes(company, "company");
        dialogs.log.clear();
        dialogs.answers = {1, 1};
        SClosingReceived received;
        EXPECT_FALSE(Receive(true, file, receiver, standAlone, received));
        EXPECT_EQ(ReadBytes(company), "company");
        EXPECT_EQ(ReadTree(receiver).size(), 1u);
        EXPECT_TRUE(dialogs.Saw("ligger utanför tamrellet 'c'")) << dialogs.log.back().text;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, HostileReceiveTest,
                         ::testing::Values("..\\x", "\\..\\x", "/etc/x", "tamrell\\..\\..\\x", "tamrell/../../x",
                                           "c\\.\\x"));

TEST_F(ExchangeTest, MissingOrInvalidNumberRefusesTheFile)
{
    struct SCase
    {
        const char* orgNo;
        const char* told;
    };
    const SCase cases[] = {{"../..", "organisationsnumret '../..' i den är ogiltigt"},
                           {"556677-8898", "organisationsnumret '556677-8898' i den är ogiltigt"},
                           {"", "Filen kan inte tas emot eftersom den saknar organisationsnummer."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orgNo);
        const std::string sender = dir.Folder(std::string("send") + std::to_string(&c - cases));
        WriteTree(sender + "Tamrell/2025/", SampleClosing());
        std::string where;
        const std::string out = dir.Folder(std::string("out") + std::to_string(&c - cases));
        ASSERT_TRUE(Send(true, sender, false, "2025", out, where, c.orgNo));
        const std::string receiver = dir.Folder(std::string("recv") + std::to_string(&c - cases));
        dialogs.log.clear();
        dialogs.answers = {1};
        SClosingReceived received;
        EXPECT_FALSE(Receive(true, out + "K17_2025.KTB", receiver, true, received));
        EXPECT_TRUE(dialogs.Saw(c.told));
        EXPECT_TRUE(fs::is_empty(receiver));
        EXPECT_TRUE(dialogs.Texts("question").empty());
    }
}

TEST_F(ExchangeTest, TruncatedOrForeignFilesAreNamedAndRestoreNothing)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "2025", Folder("out"), where));
    const std::string bytes = ReadBytes(Folder("out") + "556677-8899_2025.KTB");
    const std::string bad = Folder("bad");
    const std::map<std::string, std::string> files = {
        {"cut_index.KTB", bytes.substr(0, bytes.size() - 9)},
        {"cut_body.KTB", bytes.substr(0, bytes.size() / 2)},
        {"header_only.KTB", bytes.substr(0, 7)},
        {"empty.KTB", ""},
        {"text.KTB", "this is no exchange file at all"}};
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        WriteBytes(bad + name, content);
        const std::string receiver = dir.Folder("recv_" + name);
        dialogs.log.clear();
        dialogs.answers = {1, 1};
        SClosingReceived received;
        EXPECT_FALSE(Receive(true, bad + name, receiver, true, received));
        EXPECT_TRUE(fs::is_empty(receiver));
        EXPECT_TRUE(dialogs.Saw(bad + name));
    }
}

// A part this component never writes is refused before anything lands.
TEST_F(ExchangeTest, UnknownPartIsRefused)
{
    const std::string source = Folder("foreign");
    WriteBytes(source + "2025/bin/BlkData.bin", "record");
    CForeignWriter writer(Folder("out"), "556677-8899_2025.KTB", 0x426E);
    ASSERT_TRUE(writer.Write(source, "Firma AB\t556677-8899\t2025", "XY"));
    const std::string receiver = Folder("recv");
    dialogs.answers = {1};
    SClosingReceived received;
    EXPECT_FALSE(Receive(true, Folder("out") + "556677-8899_2025.KTB", receiver, true, received));
    EXPECT_TRUE(dialogs.Saw("innehåller delen 'XY'"));
    EXPECT_TRUE(fs::is_empty(receiver));
}
