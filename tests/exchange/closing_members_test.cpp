#include <unistd.h>

#include "backup/archive_format.h"
#include "closing/set_manifest.h"
#include "exchange/member_digests.h"
#include "tests/exchange/exchange_test_support.h"
#include "util/file/md5.h"

using namespace exchange_test;

// What a received closing file may hold and where it lands: every member in
// the closing its module names, nothing through a link, and the questions
// and the end of the receive saying what happens.

namespace {

constexpr char kModule[] = "Firma AB\t556677-8899\tBokslut 2025";

class ClosingMembersTest : public ExchangeTest
{
protected:
    // A closing file whose members have the given stored names (relative,
    // '/'), with every digest as a sender makes them.
    std::string WriteClosingFile(const std::map<std::string, std::string>& members, bool digests = true)
    {
        const std::string source = Folder("src" + std::to_string(++m_files));
        WriteTree(source, members);
        const std::string file = "556677-8899_Bokslut 2025_" + std::to_string(m_files) + ".KTB";
        CForeignWriter writer(Folder("out"), file, 0x426E);
        if (digests) {
            int number = 0;
            for (const auto& [name, bytes] : members)
                writer.SetInfo(member_digests::kMemberKeyPrefix + std::to_string(++number),
                               member_digests::HexDigestOf(bytes) + " " + archive_format::ToArchivePath(name));
            writer.SetInfo(member_digests::kDescriptionKey,
                           member_digests::HexDigestOf(member_digests::DescriptionText(kModule, "")));
        }
        EXPECT_TRUE(writer.Write(source, kModule, "TR"));
        return Folder("out") + file;
    }

    bool ReceiveFile(const std::string& file, const std::string& receiver, bool standAlone, std::deque<int> answers)
    {
        dialogs.log.clear();
        dialogs.answers = std::move(answers);
        SClosingReceived received;
        return Receive(true, file, receiver, standAlone, received);
    }

    // The file received into `receiver`, which holds `before`: with a
    // reason, refused as damaged for it before any question, and `receiver`
    // as it was; without one, received.
    void ExpectReceivedOrRefused(const std::string& file, const std::string& receiver,
                                 const std::map<std::string, std::string>& before, const std::string& reason)
    {
        const bool ok = ReceiveFile(file, receiver, true, {1, 1});
        EXPECT_EQ(ok, reason.empty());
        if (reason.empty()) {
            EXPECT_TRUE(dialogs.Saw("Filen är nu mottagen."));
            return;
        }
        EXPECT_EQ(ReadTree(receiver), before);
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: " + reason +
                                ". Ingenting har tagits emot."))
            << (dialogs.log.empty() ? "" : dialogs.log.back().text);
        EXPECT_TRUE(dialogs.Texts("question").empty());
        EXPECT_FALSE(dialogs.Saw("Filen är nu mottagen."));
    }

    int m_files = 0;
};

} // namespace

// A member of another closing or the company's own file, stored in either
// sender's form and received by either layout, is refused before any
// question, and whatever was there stays as it was.
TEST_F(ClosingMembersTest, AMemberOutsideTheNamedClosingRefusesTheFile)
{
    struct SCase
    {
        const char* what;
        const char* member;     // stored beside a member of the right closing
        const char* refusedAs;  // the member as the refusal names it, for stand-alone and client-manager
        const char* refusedAsManager;
    };
    const SCase cases[] = {
        {"another closing", "Bokslut 2024/bin/fn.bin", "Bokslut 2024/bin/fn.bin", "Tamrell/Bokslut 2024/bin/fn.bin"},
        {"another closing, client-manager form", "Tamrell/Bokslut 2024/bin/fn.bin", "Bokslut 2024/bin/fn.bin",
         "Tamrell/Bokslut 2024/bin/fn.bin"},
        {"the company file", "BOLAG.BIN", "BOLAG.BIN", "Tamrell/BOLAG.BIN"},
        {"the closing spelt otherwise", "bokslut 2025/bin/fn.bin", "bokslut 2025/bin/fn.bin",
         "Tamrell/bokslut 2025/bin/fn.bin"},
    };
    for (const auto& c : cases) {
        for (const bool digests : {true, false}) {
            const std::string file =
                WriteClosingFile({{"Bokslut 2025/bin/fn.bin", "new fn"}, {c.member, "hostile bytes"}}, digests);
            for (const bool standAlone : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (digests ? ", digests" : ", older file") +
                             (standAlone ? ", stand-alone" : ", client-manager"));
                const std::string receiver = Folder("recv" + std::to_string(m_files) + (standAlone ? "a" : "m"));
                const std::string company = standAlone ? "556677-8899/" : "";
                const std::map<std::string, std::string> before = {
                    {company + "BOLAG.BIN", "company"},
                    {standAlone ? "556677-8899/Bokslut 2024/bin/fn.bin" : "Tamrell/Bokslut 2024/bin/fn.bin", "old"},
                    {standAlone ? "556677-8899/Bokslut 2025/bin/BlkData.bin" : "Tamrell/Bokslut 2025/bin/BlkData.bin",
                     "rec"},
                    {"Tamrell/BOLAG.BIN", "company"}};
                WriteTree(receiver, before);
                const std::string empty = receiver + (standAlone ? "556677-8899/" : "Tamrell/") + "Bokslut 2023";
                fs::create_directories(empty);
                EXPECT_FALSE(ReceiveFile(file, receiver, standAlone, {1, 1, 1}));
                EXPECT_EQ(ReadTree(receiver), before);
                EXPECT_TRUE(fs::is_directory(empty));
                EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: filen '" +
                                        (standAlone ? c.refusedAs : c.refusedAsManager) +
                                        "' i den ligger utanför tamrellet 'Bokslut 2025'. Ingenting har tagits emot."))
                    << (dialogs.log.empty() ? "" : dialogs.log.back().text);
                EXPECT_TRUE(dialogs.Texts("question").empty());
            }
        }
    }
}

// The members of the named closing are received in both layouts.
TEST_F(ClosingMembersTest, MembersOfTheNamedClosingAreReceivedInEitherForm)
{
    for (const char* top : {"", "Tamrell/", "TAMRELL/"}) {
        const std::string file = WriteClosingFile({{std::string(top) + "Bokslut 2025/bin/fn.bin", "new fn"},
                                                   {std::string(top) + "Bokslut 2025/bin/BlkData.bin", "record"}});
        for (const bool standAlone : {true, false}) {
            SCOPED_TRACE(std::string(top) + (standAlone ? ", stand-alone" : ", client-manager"));
            const std::string receiver = Folder("recv" + std::to_string(m_files) + (standAlone ? "a" : "m"));
            EXPECT_TRUE(ReceiveFile(file, receiver, standAlone, {1}));
            const std::string where =
                standAlone ? "556677-8899/" : (*top == 'T' ? std::string(top) : std::string("Tamrell/"));
            EXPECT_EQ(ReadTree(receiver), (std::map<std::string, std::string>{
                                              {where + "Bokslut 2025/bin/fn.bin", "new fn"},
                                              {where + "Bokslut 2025/bin/BlkData.bin", "record"}}));
            EXPECT_TRUE(dialogs.Saw("Filen är nu mottagen."));
        }
    }
}

// A folder of the closing that is a link is written through by nothing: the
// refusal names it, before any question, and the folder it leads to stays
// as it was.
TEST_F(ClosingMembersTest, AFolderOfTheTargetThatIsALinkIsNamed)
{
    const std::string file = WriteClosingFile({{"Bokslut 2025/bin/fn.bin", "new fn"}, {"Bokslut 2025/a.dat", "a"}});
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older);
        const std::string outside = Folder(older ? "outside_old" : "outside");
        WriteBytes(outside + "fn.bin", "outside");
        const std::string receiver = Folder(older ? "recv_old" : "recv");
        fs::create_directories(receiver + "556677-8899/Bokslut 2025");
        ASSERT_EQ(::symlink(outside.c_str(), (receiver + "556677-8899/Bokslut 2025/bin").c_str()), 0);
        const std::string received = older ? WriteClosingFile({{"Bokslut 2025/bin/fn.bin", "new fn"}}, false) : file;
        EXPECT_FALSE(ReceiveFile(received, receiver, true, {1, 1}));
        EXPECT_TRUE(dialogs.Saw("Filen '" + received + "' kan inte tas emot eftersom katalogen '" + receiver +
                                "556677-8899/Bokslut 2025/bin' är en länk. Ingenting har tagits emot."))
            << (dialogs.log.empty() ? "" : dialogs.log.back().text);
        EXPECT_FALSE(dialogs.Saw("skadad"));
        EXPECT_TRUE(dialogs.Texts("question").empty());
        EXPECT_EQ(ReadTree(outside), (std::map<std::string, std::string>{{"fn.bin", "outside"}}));
        EXPECT_FALSE(fs::exists(receiver + "556677-8899/Bokslut 2025/a.dat"));
    }
}

// The existing-files question names what it would replace: the first five,
// then how many more.
TEST_F(ClosingMembersTest, TheReplaceQuestionNamesTheFilesItReplaces)
{
    std::map<std::string, std::string> members;
    for (char c = 'a'; c <= 'h'; ++c)
        members[std::string("Bokslut 2025/") + c + ".dat"] = "new";
    members["Bokslut 2025/bin/BlkData.bin"] = "record";
    const std::string file = WriteClosingFile(members);
    const std::string receiver = Folder("recv");
    std::map<std::string, std::string> before;
    for (char c = 'a'; c <= 'g'; ++c)
        before[std::string("556677-8899/Bokslut 2025/") + c + ".dat"] = "old";
    WriteTree(receiver, before);
    EXPECT_FALSE(ReceiveFile(file, receiver, true, {1, 2}));
    EXPECT_EQ(ReadTree(receiver), before);
    const auto questions = dialogs.Texts("question");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1], "En eller flera av filerna som ingår i den mottagna filen finns redan.\n"
                            "Vill du ersätta befintliga filer?\n\n"
                            "Bokslut 2025/a.dat\nBokslut 2025/b.dat\nBokslut 2025/c.dat\nBokslut 2025/d.dat\n"
                            "Bokslut 2025/e.dat\noch 2 till");
}

// A file written before files carried digests is received, and the end of
// the receive says that it could not be checked; a file with digests says
// nothing of the kind.
TEST_F(ClosingMembersTest, AnOlderFileIsReceivedWithALineThatItWasNotChecked)
{
    for (const bool digests : {true, false}) {
        SCOPED_TRACE(digests);
        const std::string file =
            WriteClosingFile({{"Bokslut 2025/a.dat", "a"}, {"Bokslut 2025/bin/BlkData.bin", "record"}}, digests);
        const std::string receiver = Folder(digests ? "recv_new" : "recv_old");
        EXPECT_TRUE(ReceiveFile(file, receiver, true, {1}));
        const auto messages = dialogs.Texts("message");
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), digests ? std::string("Filen är nu mottagen.")
                                           : std::string("Filen är nu mottagen.\n\nFilen saknar kontrollsummor (den "
                                                         "är skriven av en äldre version), så dess innehåll kunde "
                                                         "inte kontrolleras."));
    }
}

// A received closing holds its own set: its record file, and every file its
// manifest lists as the manifest lists it. A file renamed in both places
// that name it (its record and its digest), a manifest that lists a file
// the closing file lacks or holds otherwise, or one that does not read, is
// damage: nothing is asked, and the older copy of the closing stays whole.
TEST_F(ClosingMembersTest, AReceivedClosingHoldsItsRecordFileAndItsSet)
{
    const auto manifestOf = [](const std::map<std::string, std::string>& files, const std::string& extraLine = "") {
        CSetManifest manifest;
        manifest.closingId = "0123456789abcdef0123456789abcdef";
        manifest.generation = 4;
        for (const auto& [name, bytes] : files)
            manifest.files.push_back({name, bytes.size(), CPMd5::HexDigestOf(bytes)});
        return FormatSetManifest(manifest) + extraLine;
    };
    const std::map<std::string, std::string> set = {{"BlkData.bin", "record 2025"}, {"fn.bin", "keys 2025"}};
    const std::string whole = manifestOf(set);
    const std::string twice = manifestOf(set, "Fil fn.bin 9 " + CPMd5::HexDigestOf("keys 2025") + "\n");
    const std::string otherKeys = manifestOf({{"BlkData.bin", "record 2025"}, {"fn.bin", "keys 2024"}});
    const std::string c = "Bokslut 2025/";
    struct SCase
    {
        const char* what;
        std::map<std::string, std::string> members;
        std::string reason; // empty: received
    };
    const SCase cases[] = {
        {"the whole set",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/Filset.txt", whole},
          {c + "Bilagor/001.blk", "block"}},
         ""},
        {"an older closing without a manifest", {{c + "bin/BlkData.bin", "record 2025"}}, ""},
        {"the record file renamed",
         {{c + "bin/BlkData.bim", "record 2025"}, {c + "Bilagor/001.blk", "block"}},
         "tamrellet 'Bokslut 2025' i den saknar sin datafil 'bin/BlkData.bin'"},
        {"a listed file renamed",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bim", "keys 2025"}, {c + "bin/Filset.txt", whole}},
         "filen 'Bokslut 2025/bin/fn.bin' som filförteckningen 'Bokslut 2025/bin/Filset.txt' tar upp saknas i den"},
        {"a listed file of another save",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/Filset.txt", otherKeys}},
         "filen 'Bokslut 2025/bin/fn.bin' i den stämmer inte med filförteckningen 'Bokslut 2025/bin/Filset.txt'"},
        {"a manifest listing a file twice",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/Filset.txt", twice}},
         "tamrellets filförteckning 'Bokslut 2025/bin/Filset.txt' i den går inte att läsa"},
        {"the manifest renamed",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/Filset.txx", whole}},
         "tamrellets filförteckning ligger i den under namnet 'Bokslut 2025/bin/Filset.txx'"},
    };
    for (const SCase& k : cases) {
        for (const bool digests : {true, false}) {
            SCOPED_TRACE(std::string(k.what) + (digests ? ", digests" : ", older file"));
            const std::string file = WriteClosingFile(k.members, digests);
            const std::string receiver = Folder("recv" + std::to_string(m_files));
            // An older copy of the closing, which a refused file leaves whole.
            const std::map<std::string, std::string> before = {
                {"556677-8899/Bokslut 2025/bin/BlkData.bin", "record 2024"},
                {"556677-8899/Bokslut 2025/bin/fn.bin", "keys 2024"}};
            WriteTree(receiver, before);
            ExpectReceivedOrRefused(file, receiver, before, k.reason);
        }
    }
}

// A set without its manifest (renamed away, or sent by an older version)
// received into a copy of the closing that has one would leave the copy's
// manifest beside the new files, listing the older set: refused, and the
// copy stays whole. Into a copy without one, it is received as it stands.
TEST_F(ClosingMembersTest, ASetWithoutItsManifestIsNotMixedWithTheCopysManifest)
{
    const std::string c = "Bokslut 2025/";
    const std::map<std::string, std::string> members = {{c + "bin/BlkData.bin", "record 2025"},
                                                        {c + "bin/Br.bin", "rows 2025"}};
    for (const bool copyHasManifest : {true, false}) {
        SCOPED_TRACE(copyHasManifest ? "the copy has a manifest" : "the copy has none");
        const std::string file = WriteClosingFile(members);
        const std::string receiver = Folder("recv" + std::to_string(m_files));
        std::map<std::string, std::string> before = {{"556677-8899/Bokslut 2025/bin/BlkData.bin", "record 2024"},
                                                     {"556677-8899/Bokslut 2025/bin/Br.bin", "rows 2024"}};
        if (copyHasManifest)
            before["556677-8899/Bokslut 2025/bin/Filset.txt"] = "the older set's manifest";
        WriteTree(receiver, before);
        const bool ok = ReceiveFile(file, receiver, true, {1, 1});
        EXPECT_EQ(ok, !copyHasManifest);
        if (copyHasManifest) {
            EXPECT_EQ(ReadTree(receiver), before);
            EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: tamrellet 'Bokslut 2025' i "
                                    "den saknar sin filförteckning 'bin/Filset.txt', som tamrellets kopia här har. "
                                    "Ingenting har tagits emot."))
                << (dialogs.log.empty() ? "" : dialogs.log.back().text);
            EXPECT_FALSE(dialogs.Saw("Filen är nu mottagen."));
        } else {
            EXPECT_TRUE(dialogs.Saw("Filen är nu mottagen."));
        }
    }
}

// The record file renamed in the sent file itself, in its record and its
// digest entry alike (all that names it): refused as damaged.
TEST_F(ClosingMembersTest, ARecordFileRenamedInTheSentFileIsDamage)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "c/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "c", Folder("out"), where));
    const std::string file = Folder("out") + "556677-8899_c.KTB";
    std::string bytes = ReadBytes(file);
    int renamed = 0;
    for (auto at = bytes.find("bin\\BlkData.bin"); at != std::string::npos; at = bytes.find("bin\\BlkData.bin", at)) {
        bytes[at + 14] = 'm';
        ++renamed;
    }
    ASSERT_EQ(renamed, 2);
    WriteBytes(file, bytes);
    const std::string receiver = Folder("recv");
    const std::map<std::string, std::string> before = {{"556677-8899/c/bin/BlkData.bin", "older record"}};
    WriteTree(receiver, before);
    EXPECT_FALSE(ReceiveFile(file, receiver, true, {1, 1}));
    EXPECT_EQ(ReadTree(receiver), before);
    EXPECT_TRUE(dialogs.Saw("tamrellet 'c' i den saknar sin datafil 'bin/BlkData.bin'"))
        << (dialogs.log.empty() ? "" : dialogs.log.back().text);
}

// Names equal but for case are one name. A member spelt otherwise than a
// file of its set, than the set's manifest, than another member, or than a
// folder or file the receiving copy holds, would lie beside it, and the copy
// would then be read as either: refused as damage, nothing is asked, and
// the copy stays as it was, byte for byte. A closing whose set folder or
// record file is spelt otherwise is received where no other spelling
// stands: the open finds them whatever their case.
TEST_F(ClosingMembersTest, ANameEqualButForCaseIsTheSameName)
{
    const std::map<std::string, std::string> set = {{"BlkData.bin", "record 2025"}, {"fn.bin", "keys 2025"}};
    CSetManifest manifest;
    manifest.closingId = "0123456789abcdef0123456789abcdef";
    manifest.generation = 5;
    for (const auto& [name, bytes] : set)
        manifest.files.push_back({name, bytes.size(), CPMd5::HexDigestOf(bytes)});
    const std::string whole = FormatSetManifest(manifest);
    const std::string c = "Bokslut 2025/";
    const std::string copy = "556677-8899/Bokslut 2025/";
    const std::map<std::string, std::string> copyWithSet = {{copy + "bin/BlkData.bin", "record 2024"},
                                                            {copy + "bin/fn.bin", "keys 2024"},
                                                            {copy + "bin/Filset.txt", "the older set's manifest"},
                                                            {copy + "Bilagor/001.blk", "block 2024"}};
    struct SCase
    {
        const char* what;
        std::map<std::string, std::string> members;
        std::map<std::string, std::string> before; // the receiving folder
        std::string reason;                        // empty: received
    };
    const SCase cases[] = {
        {"the manifest renamed in case",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/FILSET.TXT", whole}},
         copyWithSet,
         "namnet 'Bokslut 2025/bin/FILSET.TXT' i den skiljer sig bara i stora och små bokstäver från tamrellets "
         "filförteckning 'Bokslut 2025/bin/Filset.txt'"},
        {"the manifest renamed in case, received where nothing stands",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "bin/fn.bin", "keys 2025"}, {c + "bin/FILSET.TXT", whole}},
         {},
         "namnet 'Bokslut 2025/bin/FILSET.TXT' i den skiljer sig bara i stora och små bokstäver från tamrellets "
         "filförteckning 'Bokslut 2025/bin/Filset.txt'"},
        {"a second copy of a listed file",
         {{c + "bin/BlkData.bin", "record 2025"},
          {c + "bin/fn.bin", "keys 2025"},
          {c + "bin/FN.BIN", "keys 2025"},
          {c + "bin/Filset.txt", whole}},
         copyWithSet,
         "namnet 'Bokslut 2025/bin/FN.BIN' i den skiljer sig bara i stora och små bokstäver från "
         "'Bokslut 2025/bin/fn.bin' i filförteckningen 'Bokslut 2025/bin/Filset.txt'"},
        {"the set's folder renamed in case",
         {{c + "BIN/BlkData.bin", "record 2025"}, {c + "BIN/fn.bin", "keys 2025"}, {c + "BIN/Filset.txt", whole}},
         copyWithSet,
         "namnet 'Bokslut 2025/BIN/BlkData.bin' i den skiljer sig bara i stora och små bokstäver från "
         "'Bokslut 2025/bin', som redan finns här"},
        {"a folder of the copy renamed in case",
         {{c + "bin/BlkData.bin", "record 2025"},
          {c + "bin/fn.bin", "keys 2025"},
          {c + "bin/Filset.txt", whole},
          {c + "BILAGOR/001.blk", "block 2025"}},
         copyWithSet,
         "namnet 'Bokslut 2025/BILAGOR/001.blk' i den skiljer sig bara i stora och små bokstäver från "
         "'Bokslut 2025/Bilagor', som redan finns här"},
        {"an older closing spelt otherwise than its copy",
         {{c + "BIN/BLKDATA.BIN", "record 2025"}},
         {{copy + "bin/BlkData.bin", "record 2024"}},
         "namnet 'Bokslut 2025/BIN/BLKDATA.BIN' i den skiljer sig bara i stora och små bokstäver från "
         "'Bokslut 2025/bin', som redan finns här"},
        {"two members spelt alike but for case",
         {{c + "bin/BlkData.bin", "record 2025"}, {c + "Bilagor/001.blk", "one"}, {c + "BILAGOR/002.blk", "two"}},
         {},
         "namnen 'Bokslut 2025/BILAGOR' och 'Bokslut 2025/Bilagor' i den skiljer sig bara i stora och små "
         "bokstäver"},
        // The open finds the set folder and the record file whatever their
        // case: a closing spelt so is received where nothing stands in its
        // way, and over a copy spelt alike.
        {"an older closing received where nothing stands", {{c + "BIN/BLKDATA.BIN", "record 2025"}}, {}, ""},
        {"the set's folder spelt otherwise, received where nothing stands",
         {{c + "BIN/BlkData.bin", "record 2025"}, {c + "BIN/fn.bin", "keys 2025"}, {c + "BIN/Filset.txt", whole}},
         {},
         ""},
        {"an older closing spelt as its copy",
         {{c + "BIN/BLKDATA.BIN", "record 2025"}},
         {{copy + "BIN/BLKDATA.BIN", "record 2024"}},
         ""},
    };
    for (const SCase& k : cases) {
        for (const bool digests : {true, false}) {
            SCOPED_TRACE(std::string(k.what) + (digests ? ", digests" : ", older file"));
            const std::string file = WriteClosingFile(k.members, digests);
            const std::string receiver = Folder("recv" + std::to_string(m_files));
            WriteTree(receiver, k.before);
            ExpectReceivedOrRefused(file, receiver, k.before, k.reason);
        }
    }
}

// The set's manifest renamed in case in a file the program sent, in its
// record and its digest entry alike: refused, and the receiving copy stays
// as it was, byte for byte.
TEST_F(ClosingMembersTest, AManifestRenamedInCaseInTheSentFileIsRefused)
{
    const std::string sender = Folder("send");
    std::map<std::string, std::string> closing = SampleClosing();
    closing["bin/Filset.txt"] = "manifest";
    WriteTree(sender + "c/", closing);
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "c", Folder("out"), where));
    const std::string file = Folder("out") + "556677-8899_c.KTB";
    std::string bytes = ReadBytes(file);
    int renamed = 0;
    for (auto at = bytes.find("bin\\Filset.txt"); at != std::string::npos; at = bytes.find("bin\\Filset.txt", at)) {
        bytes.replace(at, 14, "bin\\FILSET.TXT");
        ++renamed;
    }
    ASSERT_EQ(renamed, 2);
    WriteBytes(file, bytes);
    const std::string receiver = Folder("recv");
    const std::map<std::string, std::string> before = {{"556677-8899/c/bin/BlkData.bin", "older record"},
                                                       {"556677-8899/c/bin/Filset.txt", "older manifest"}};
    WriteTree(receiver, before);
    EXPECT_FALSE(ReceiveFile(file, receiver, true, {1, 1}));
    EXPECT_EQ(ReadTree(receiver), before);
    EXPECT_TRUE(dialogs.Saw("namnet 'c/bin/FILSET.TXT' i den skiljer sig bara i stora och små bokstäver från "
                            "tamrellets filförteckning 'c/bin/Filset.txt'"))
        << (dialogs.log.empty() ? "" : dialogs.log.back().text);
    EXPECT_FALSE(dialogs.Saw("Filen är nu mottagen."));
}
