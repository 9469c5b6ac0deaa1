#include "exchange/member_digests.h"

#include <cstdlib>

#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

namespace {

// SHA-256 of "abc" and of "abd" (the first from FIPS 180-2, appendix B.1).
constexpr char kAbc[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr char kAbd[] = "a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9";
constexpr char kModule[] = "Firma AB\t556677-8899\tc";

class DigestTest : public ExchangeTest
{
protected:
    // A closing "c" holding "bin/BlkData.bin" ("abc"), written with the given info
    // entries, as a writer of any version could have written it.
    std::string WriteWithInfo(const std::vector<std::pair<std::string, std::string>>& info, int timesEach = 1,
                              bool withoutPart = false)
    {
        const std::string source = Folder("src" + std::to_string(++m_files));
        WriteBytes(source + "c/bin/BlkData.bin", "abc");
        const std::string file = "556677-8899_c" + std::to_string(m_files) + ".KTB";
        CForeignWriter writer(Folder("out"), file, 0x426E);
        writer.timesEach = timesEach;
        writer.withoutPart = withoutPart;
        for (const auto& [key, value] : info)
            writer.SetInfo(key, value);
        EXPECT_TRUE(writer.Write(source, kModule, "TR"));
        return Folder("out") + file;
    }

    // Receives into a fresh stand-alone data folder; the folder.
    std::string ReceiveInto(const std::string& file, bool& ok)
    {
        const std::string receiver = Folder("recv" + std::to_string(++m_receivers));
        dialogs.log.clear();
        dialogs.answers = {1, 1, 1, 1};
        SClosingReceived received;
        ok = Receive(true, file, receiver, true, received);
        return receiver;
    }

    int m_files = 0;
    int m_receivers = 0;
};

} // namespace

TEST(MemberDigests, DigestIsSha256InLowerCaseHex)
{
    EXPECT_EQ(kAbc, member_digests::HexDigestOf("abc"));
    EXPECT_EQ("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", member_digests::HexDigestOf(""));
}

// Digests as another writer puts them into its info entries decide what is
// received; a file without any is an older one and is received as it is.
TEST_F(DigestTest, InfoEntriesDecideWhetherTheFileIsReceived)
{
    const std::string description = member_digests::HexDigestOf(std::string(kModule) + "\n");
    struct SCase
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> info;
        const char* refusal; // null: received
    };
    const SCase cases[] = {
        {"older file without digests", {}, nullptr},
        {"all digests right",
         {{"SHA256", description}, {"SHA256-1", std::string(kAbc) + " c\\bin\\BlkData.bin"}},
         nullptr},
        {"member changed",
         {{"SHA256", description}, {"SHA256-1", std::string(kAbd) + " c\\bin\\BlkData.bin"}},
         "innehållet i filen 'c/bin/BlkData.bin' stämmer inte med sin kontrollsumma"},
        {"member without digest", {{"SHA256", description}}, "filen 'c/bin/BlkData.bin' i den saknar kontrollsumma"},
        {"member gone",
         {{"SHA256", description},
          {"SHA256-1", std::string(kAbc) + " c\\bin\\BlkData.bin"},
          {"SHA256-2", std::string(kAbc) + " c\\gone.dat"}},
         "filen 'c/gone.dat' saknas i den"},
        {"description changed",
         {{"SHA256", std::string(kAbd)}, {"SHA256-1", std::string(kAbc) + " c\\bin\\BlkData.bin"}},
         "uppgifterna om företaget i den stämmer inte med sin kontrollsumma"},
        {"digest not hex",
         {{"SHA256", description}, {"SHA256-1", "xyz c\\bin\\BlkData.bin"}},
         "kontrollsummorna i den går inte att läsa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = WriteWithInfo(c.info);
        bool ok = false;
        const std::string receiver = ReceiveInto(file, ok);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(ok);
            EXPECT_EQ((std::map<std::string, std::string>{{"556677-8899/c/bin/BlkData.bin", "abc"}}),
                      ReadTree(receiver));
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(fs::is_empty(receiver));
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: " + c.refusal +
                                ". Ingenting har tagits emot."));
        // Refused before the receive was asked about.
        EXPECT_FALSE(dialogs.Saw("Vill du ta emot"));
    }
}

// A file that puts no member in place is not received, nor one whose
// members are not those its digests count; before anything is asked.
TEST_F(DigestTest, AFileWithoutItsMembersIsNotReceived)
{
    const std::string description = member_digests::HexDigestOf(std::string(kModule) + "\n");
    const std::string member = std::string(kAbc) + " c\\bin\\BlkData.bin";
    struct SCase
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> info;
        int timesEach;
        bool withoutPart;
        const char* refusal;
    };
    const SCase cases[] = {
        {"description digest only, no members", {{"SHA256", description}}, 1, true,
         "den saknar kontrollsummor för sina filer"},
        {"older file without members", {}, 1, true, "den innehåller inga filer"},
        {"a member stored twice", {{"SHA256", description}, {"SHA256-1", member}}, 2, false,
         "antalet filer i den (2) stämmer inte med antalet kontrollsummor (1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = WriteWithInfo(c.info, c.timesEach, c.withoutPart);
        bool ok = true;
        const std::string receiver = ReceiveInto(file, ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(fs::is_empty(receiver));
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: " + c.refusal +
                                ". Ingenting har tagits emot."))
            << (dialogs.log.empty() ? "" : dialogs.log.back().text);
        EXPECT_FALSE(dialogs.Saw("Filen är nu mottagen."));
        EXPECT_TRUE(dialogs.Texts("question").empty());
    }
}

// Without a private folder to read the members into, the file is not
// checked and therefore not received, and the message says so.
TEST_F(DigestTest, AFileThatCannotBeCheckedIsNotReceived)
{
    const std::string description = member_digests::HexDigestOf(std::string(kModule) + "\n");
    const std::string file =
        WriteWithInfo({{"SHA256", description}, {"SHA256-1", std::string(kAbc) + " c\\bin\\BlkData.bin"}});
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    ::setenv("TMPDIR", (dir.Path() / "saknas" / "inte").c_str(), 1);
    bool ok = true;
    const std::string receiver = ReceiveInto(file, ok);
    if (before)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(fs::is_empty(receiver));
    EXPECT_TRUE(dialogs.Saw("Filen '" + file +
                            "' kunde inte kontrolleras och har inte tagits emot: det gick inte att skapa en "
                            "tillfällig katalog för kontrollen."));
}

// Every single bit of a sent file flipped in turn: the file is refused and
// nothing lands in the receiving folder, or every member arrives as sent.
TEST_F(DigestTest, NoFlippedBitChangesAMemberUnnoticed)
{
    const std::map<std::string, std::string> closing = {{"bin/BlkData.bin", std::string("record\0file", 11)},
                                                        {"Bilagor/001.blk", "block one"}};
    const std::string sender = Folder("send");
    WriteTree(sender + "c/", closing);
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "c", Folder("sent"), where));
    const std::string sent = ReadBytes(Folder("sent") + "556677-8899_c.KTB");
    std::map<std::string, std::string> expected;
    for (const auto& [name, bytes] : closing)
        expected["556677-8899/c/" + name] = bytes;

    const std::string file = Folder("flip") + "556677-8899_c.KTB";
    int refused = 0;
    for (std::size_t at = 0; at < sent.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = sent;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            WriteBytes(file, bytes);
            bool ok = false;
            const std::string receiver = ReceiveInto(file, ok);
            if (ok) {
                ASSERT_EQ(expected, ReadTree(receiver)) << "byte " << at << " bit " << bit;
            } else {
                ASSERT_TRUE(fs::is_empty(receiver)) << "byte " << at << " bit " << bit;
                ASSERT_FALSE(dialogs.Saw("Filen är nu mottagen.")) << "byte " << at << " bit " << bit;
                ++refused;
            }
            fs::remove_all(receiver);
        }
    }
    // The members' data alone make up a good part of the file.
    EXPECT_GT(refused, static_cast<int>(sent.size()));
}
