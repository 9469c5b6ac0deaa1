/*
 * Sends and receives audit files in temporary folders and checks the resulting trees, the returned
 * location and the dialogs shown. Pack makes a file with the program's own sender, while Foreign
 * writes one directly, so it can hold members that a send would leave out. A receive reads the
 * file, checks its member names, asks before replacing files, and then offers transfer files to a
 * data component made by a replaceable factory. The dialog log and the queued answers are shared
 * state: tests clear the log between steps so that a check sees only the latest one.
 */
#include <sys/stat.h>

#include "exchange/data_component.h"
#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

namespace {

// The export's working folder, spelt as its writer spells it.
std::map<std::string, std::string> AuditSet()
{
    // Received trees are compared with this map as a whole, so an extra file, a missing one or a
    // changed spelling fails the test.
    return {{"SIE-Lager/TRL2REV01.xse", "transfer one"},
            {"SIE-Lager/trl2rev02.emf", std::string(3000, 'e')},
            {"SIE-Lager/LinkedDoc/avtal.pdf", "%PDF avtal"},
            {"SIE-Lager/TRL_ATG.xml", "<atg/>"}};
}

// Stands in for the data component: it writes down each call in order and lets the test decide
// whether the import succeeds.
class FakeDataComponent : public IDataComponent
{
public:
    // Only a reference to the list is held, so the test's vector must outlive every component the
    // factory makes.
    explicit FakeDataComponent(std::vector<std::string>& calls, bool import = true) : m_calls(calls), m_import(import)
    {
    }
    bool SetProgramId(const std::string& id) override
    {
        m_calls.push_back("program " + id);
        return true;
    }
    bool SetDataPath(const std::string& folder, bool flag) override
    {
        m_calls.push_back("path " + folder + (flag ? " true" : " false"));
        return true;
    }
    bool ImportTransferredData() override
    {
        // Logged before the result is returned, so a failed import still shows as attempted.
        m_calls.push_back("import");
        return m_import;
    }

private:
    std::vector<std::string>& m_calls;
    bool m_import;
};

class AuditTest : public ExchangeTest
{
protected:
    // The factory outlives a single test and its lambdas refer to that test's locals, so it is
    // reset here before another test can call it.
    ~AuditTest() override { SetDataComponentFactory(nullptr); }

    // An audit file that also brings the data component's transfer files.
    std::string Foreign(const std::map<std::string, std::string>& extra)
    {
        // The same folder on every call within a test: files from an earlier call stay and are
        // packed again unless the caller removes the folder first.
        const std::string path = Folder("foreign");
        WriteTree(path, AuditSet());
        WriteTree(path, extra);
        CForeignWriter writer(Folder("foreign_out"), "K17_1.KTR", 0x4250);
        // The description is tab-separated: company name, organisation number, financial year.
        EXPECT_TRUE(writer.Write(path, "Firma AB\t556677-8899\t20250101-20251231", "RE"));
        return Folder("foreign_out") + "K17_1.KTR";
    }

    // Packs the audit set of a company folder; the file's path.
    std::string Pack(const std::map<std::string, std::string>& extra = {})
    {
        const std::string path = Folder("company");
        WriteTree(path, AuditSet());
        WriteTree(path, extra);
        // A decoy in the work folder. The receiving tests expect exactly AuditSet back, so packing
        // this file would fail them.
        WriteBytes(path + "SIE-Lager/other.txt", "not audit data");
        std::string location;
        EXPECT_TRUE(SendRevisionFile(ui, "K17", "Firma AB", "5566778899", "20250101-20251231", path, false, location,
                                     false, false));
        // An empty location is filled in by the send with the work folder, trailing slash
        // included, so a file name can be appended directly.
        EXPECT_EQ(location, path + "SIE-Lager/");
        return location + "K17_1.KTR";
    }
};

} // namespace

TEST_F(AuditTest, PacksTheThreePatternsAndReceivesThemAgain)
{
    const std::string file = Pack();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(dialogs.Saw("Filen 'K17_1.KTR' innehållande revisionsunderlaget för räkenskapsåret "
                            "'20250101-20251231' är nu klar för att skickas iväg."));
    ASSERT_FALSE(dialogs.log.empty());
    EXPECT_EQ(dialogs.log.front().kind, "progress");
    EXPECT_EQ(dialogs.log.front().extra, ""); // packing cannot be cancelled

    const std::string save = Folder("save");
    // Clears what the send showed, so that the two checks for no questions and no messages concern
    // the receive alone.
    dialogs.log.clear();
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    EXPECT_EQ(ReadTree(save), AuditSet());
    EXPECT_TRUE(dialogs.Texts("question").empty());
    EXPECT_TRUE(dialogs.Texts("message").empty());
}

// What a receive kept of the data component's transfer files is neither
// sent nor removed by a send.
TEST_F(AuditTest, SendingLeavesTheKeptTransferFolderAsItWas)
{
    const std::string file = Pack({{"QMZData/Transfer/RAKAR.DBF", "kept"}});
    // Read back after the send, this shows the kept file was not removed; the tree comparison
    // below shows it was not packed.
    EXPECT_EQ(ReadBytes(Folder("company") + "QMZData/Transfer/RAKAR.DBF"), "kept");
    const std::string save = Folder("save");
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    EXPECT_EQ(ReadTree(save), AuditSet());
}

TEST_F(AuditTest, EmbeddedSendWritesIntoTheGivenFolderWithoutAMessage)
{
    const std::string path = Folder("company");
    WriteTree(path, AuditSet());
    std::string location = Folder("export");
    ASSERT_TRUE(SendRevisionFile(ui, "K17", "Firma AB", "5566778899", "20250101-20251231", path, false, location,
                                 true, true));
    // A location given by the caller is kept instead of being replaced by the work folder. The
    // file is then named after the organisation number, 5566778899_1.KTR, not after customer K17.
    EXPECT_EQ(location, Folder("export"));
    EXPECT_TRUE(fs::exists(location + "5566778899_1.KTR"));
    EXPECT_TRUE(dialogs.Texts("message").empty());
}

TEST_F(AuditTest, EmailSendWritesIntoTheLocationWithoutAMessage)
{
    const std::string path = Folder("company");
    WriteTree(path, AuditSet());
    std::string location;
    // With the flag after the path set, the location is still filled in with the work folder, but
    // the message that the file is ready is left out.
    ASSERT_TRUE(SendRevisionFile(ui, "K17", "Firma AB", "5566778899", "20250101-20251231", path, true, location,
                                 false, false));
    EXPECT_EQ(location, path + "SIE-Lager/");
    EXPECT_TRUE(fs::exists(location + "K17_1.KTR"));
    EXPECT_TRUE(dialogs.Texts("message").empty());
}

TEST_F(AuditTest, AnEmptyWorkFolderIsAnError)
{
    const std::string path = Folder("company");
    // The folder exists and holds a file, but none that matches an audit pattern; that counts as
    // nothing to send.
    WriteBytes(path + "SIE-Lager/other.txt", "not audit data");
    std::string location;
    EXPECT_FALSE(SendRevisionFile(ui, "K17", "Firma AB", "5566778899", "20250101-20251231", path, false, location,
                                  false, false));
    EXPECT_TRUE(dialogs.Saw("Det finns inga filer att skicka i"));
    EXPECT_FALSE(fs::exists(path + "SIE-Lager/K17_1.KTR"));
}

TEST_F(AuditTest, DescriptionOfAFileAndItsNameRules)
{
    const std::string file = Pack();
    std::string orgNo, name, year;
    ASSERT_TRUE(ReadAuditFileInfo(ui, file, CustomerNoOfFileName(file), orgNo, name, year));
    EXPECT_EQ(CustomerNoOfFileName(file), "K17");
    // The number was sent as 5566778899 and comes back with its hyphen.
    EXPECT_EQ(orgNo, "556677-8899");
    EXPECT_EQ(name, "Firma AB");
    EXPECT_EQ(year, "20250101-20251231");
    // The folder is dropped and the name ends at the first underscore, so 12_34_1.KTR gives 12 and
    // not 12_34.
    EXPECT_EQ(CustomerNoOfFileName("/x/12_34_1.KTR"), "12");

    const std::string renamed = Folder("other") + "revision.KTR";
    fs::copy_file(file, renamed);
    // The content is an intact copy, so only the name, which has no underscore, can be the reason
    // for the refusal.
    EXPECT_FALSE(ReadAuditFileInfo(ui, renamed, "", orgNo, name, year));
    EXPECT_TRUE(dialogs.Saw("Filen '" + renamed + "' kan ej användas för att ta emot uppgifter. Filnamnet måste"));

    // An index that cannot be read is no description.
    std::string bytes = ReadBytes(file);
    const std::string damaged = Folder("other") + "K17_2.KTR";
    // Cuts the last 12 bytes. The name still follows the rule and the customer number is given, so
    // the failure comes from the content.
    WriteBytes(damaged, bytes.substr(0, bytes.size() - 12));
    dialogs.log.clear();
    EXPECT_FALSE(ReadAuditFileInfo(ui, damaged, "K17", orgNo, name, year));
    EXPECT_TRUE(dialogs.Saw(damaged));
}

TEST_F(AuditTest, TheDataComponentGetsOnlyATransferWithItsTable)
{
    std::vector<std::string> calls;
    SetDataComponentFactory([&](std::string&) { return std::make_unique<FakeDataComponent>(calls); });
    // Without the table the component is never made, and the folder stays.
    const std::string plain = Foreign({{"QMZData/Transfer/OTHER.DBF", "x"}});
    const std::string save = Folder("save");
    ASSERT_TRUE(ReceiveAuditFile(ui, plain, save));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(fs::exists(save + "QMZData/Transfer/OTHER.DBF"));
    EXPECT_TRUE(dialogs.Saw("ligger kvar"));
}

TEST_F(AuditTest, TheTransferFolderGoesOnlyWhenTheComponentTookIt)
{
    std::vector<std::string> calls;
    bool import = true;
    // Captures import by reference: each receive makes a new component that takes the value of
    // that moment, so changing the variable later steers the next receive.
    SetDataComponentFactory([&](std::string&) { return std::make_unique<FakeDataComponent>(calls, import); });
    const std::string file = Foreign({{"QMZData/Transfer/RAKAR.DBF", "rakar"}});
    const std::string save = Folder("save");
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    // The order matters: program id first, then the path, then the import. The path is the
    // receiving folder itself, not its transfer folder.
    EXPECT_EQ(calls, (std::vector<std::string>{"program QMZX", "path " + save + " true", "import"}));
    // After a successful import only the transfer folder is removed; the audit files beside it
    // stay.
    EXPECT_FALSE(fs::exists(save + "QMZData/Transfer"));
    EXPECT_TRUE(fs::exists(save + "SIE-Lager/TRL2REV01.xse"));

    import = false;
    calls.clear();
    dialogs.answers = {1}; // replace the files received before
    // A failed import does not fail the receive: the audit files are in place, and the user is
    // told that the transfer data remains.
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    EXPECT_TRUE(fs::exists(save + "QMZData/Transfer/RAKAR.DBF"));
    EXPECT_TRUE(dialogs.Saw("ligger kvar"));

    // No component on this system: said so, and the data stays.
    SetDataComponentFactory(nullptr);
    dialogs.log.clear();
    dialogs.answers = {1};
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    EXPECT_TRUE(dialogs.Saw("inte installerad"));
    EXPECT_TRUE(fs::exists(save + "QMZData/Transfer/RAKAR.DBF"));
}

TEST_F(AuditTest, ReceiveFailsOnNejAndOnAWrongSignature)
{
    const std::string file = Pack();
    const std::string save = Folder("save");
    WriteBytes(save + "SIE-Lager/TRL2REV01.xse", "old");
    // Answer 2 is Nej to replacing the existing file.
    dialogs.answers = {2};
    EXPECT_FALSE(ReceiveAuditFile(ui, file, save));
    EXPECT_EQ(ReadBytes(save + "SIE-Lager/TRL2REV01.xse"), "old");
    // This file was in nobody's way, yet it is missing too: the question comes before the first
    // write, and a no stops the whole receive.
    EXPECT_FALSE(fs::exists(save + "SIE-Lager/TRL_ATG.xml"));

    // A closing file named as an audit file.
    const std::string closingDir = Folder("send");
    WriteTree(closingDir + "2025/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, closingDir, true, "2025", Folder("out"), where));
    const std::string renamed = Folder("out") + "K17_1.KTR";
    // The new name passes the name rule, so the file gets as far as the check of its type.
    fs::rename(Folder("out") + "556677-8899_2025.KTB", renamed);
    const std::string other = Folder("save2");
    EXPECT_FALSE(ReceiveAuditFile(ui, renamed, other));
    EXPECT_TRUE(dialogs.Saw("Filen är av fel typ"));
    EXPECT_TRUE(fs::is_empty(other));
}

// Audit data is the work folder's transfer, report and linked files and the
// data component's transfer files: a member outside them (the company file,
// a closing's record file, another file of the work folder) refuses the
// whole file before any question, and nothing of it is written.
TEST_F(AuditTest, AMemberOutsideTheAuditDataRefusesTheFile)
{
    const std::map<std::string, std::string> before = {{"BOLAG.BIN", "company"},
                                                       {"2025/bin/BlkData.bin", "record"},
                                                       {"SIE-Lager/other.txt", "own"}};
    // The first three members also exist in the receiving folder, so an overwrite would show as
    // changed bytes. The last is a file with the very name of the transfer folder: only files
    // inside that folder belong to the audit data.
    for (const char* member : {"BOLAG.BIN", "2025/bin/BlkData.bin", "SIE-Lager/other.txt",
                               "QMZData/RR.DBF", "QMZData/Transfer"}) {
        SCOPED_TRACE(member);
        // Without this the previous round's member would still be packed, and the refusal could
        // name that one instead.
        fs::remove_all(Folder("foreign"));
        const std::string file = Foreign({{member, "hostile"}});
        // The member names contain slashes, so a hash of the name gives each round its own flat
        // folder name.
        const std::string save = Folder(std::string("save_") + std::to_string(std::hash<std::string>()(member)));
        WriteTree(save, before);
        dialogs.log.clear();
        // Yes-answers are queued although no question is expected: if one were asked, the receive
        // could go on and the checks below would show it.
        dialogs.answers = {1, 1};
        EXPECT_FALSE(ReceiveAuditFile(ui, file, save));
        EXPECT_EQ(ReadTree(save), before);
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: filen '" + member +
                                "' i den hör inte till revisionsunderlaget för räkenskapsåret '20250101-20251231'. "
                                "Ingenting har tagits emot."))
            << (dialogs.log.empty() ? "" : dialogs.log.back().text);
        EXPECT_TRUE(dialogs.Texts("question").empty());
    }
    // The data component's transfer files are audit data.
    fs::remove_all(Folder("foreign"));
    // The name RR.DBF was refused directly under QMZData above; inside Transfer it is accepted.
    const std::string file = Foreign({{"QMZData/Transfer/RR.DBF", "rr"}});
    const std::string save = Folder("save_transfer");
    ASSERT_TRUE(ReceiveAuditFile(ui, file, save));
    EXPECT_EQ(ReadBytes(save + "QMZData/Transfer/RR.DBF"), "rr");
}

// A member of an audit file spelt otherwise than the work folder, or a file
// in it, that the receiving folder holds, equal but for case, is the same
// name: refused as damage before any question, and the receiving folder
// stays as it was, byte for byte.
TEST_F(AuditTest, ANameEqualButForCaseToTheReceivingFolderIsRefused)
{
    const std::map<std::string, std::string> before = {{"SIE-lager/TRL2REV01.xse", "older transfer"},
                                                       {"SIE-lager/LinkedDoc/avtal.pdf", "older avtal"}};
    // The stored member, and the existing path that the refusal must name.
    struct SCase
    {
        const char* member;
        const char* existing;
    };
    // The refusal names the existing path down to the first part whose case differs. The first
    // member already differs in the top folder, so SIE-lager is named; the second differs only in
    // the file name, so the whole path is; the third differs at LinkedDoc, and the equal avtal.pdf
    // below it is not mentioned.
    const SCase cases[] = {{"sie-LAGER/TRL2REV07.xse", "SIE-lager"},
                           {"SIE-lager/trl2rev01.XSE", "SIE-lager/TRL2REV01.xse"},
                           {"SIE-lager/LINKEDDOC/avtal.pdf", "SIE-lager/LinkedDoc"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.member);
        // The distance from the start of the array is the case number, which works only because c
        // is a reference into it. It keeps the folders and files of the cases apart.
        const std::string path = Folder(std::string("case_") + std::to_string(&c - cases));
        WriteTree(path, {{c.member, "hostile"}});
        CForeignWriter writer(Folder("case_out"), "K17_" + std::to_string(&c - cases) + ".KTR", 0x4250);
        ASSERT_TRUE(writer.Write(path, "Firma AB\t556677-8899\t20250101-20251231", "RE"));
        const std::string file = Folder("case_out") + "K17_" + std::to_string(&c - cases) + ".KTR";
        const std::string save = Folder(std::string("case_save_") + std::to_string(&c - cases));
        WriteTree(save, before);
        dialogs.log.clear();
        dialogs.answers = {1, 1};
        EXPECT_FALSE(ReceiveAuditFile(ui, file, save));
        EXPECT_EQ(ReadTree(save), before);
        EXPECT_TRUE(dialogs.Saw("Filen '" + file + "' är skadad och kan inte tas emot: namnet '" + c.member +
                                "' i den skiljer sig bara i stora och små bokstäver från '" + c.existing +
                                "', som redan finns här. Ingenting har tagits emot."))
            << (dialogs.log.empty() ? "" : dialogs.log.back().text);
        EXPECT_TRUE(dialogs.Texts("question").empty());
    }
}

TEST(DeleteFolderTree, StopsAtAProtectedFileAndKeepsTheFolder)
{
    CTempDir dir;
    const std::string root = dir.Folder("tree");
    WriteBytes(root + "a/one.txt", "1");
    WriteBytes(root + "b/locked.txt", "2");
    ::chmod((root + "b/locked.txt").c_str(), 0444);
    // On POSIX, removing a file needs write permission on its folder, not on the file, so a plain
    // unlink would succeed here. The deletion therefore has to respect the file's own read-only
    // mode. Nothing is claimed about a/one.txt, which may already be gone.
    EXPECT_FALSE(DeleteFolderTree(root));
    EXPECT_TRUE(fs::exists(root + "b/locked.txt"));
    EXPECT_TRUE(fs::exists(root));
    ::chmod((root + "b/locked.txt").c_str(), 0644);
    EXPECT_TRUE(DeleteFolderTree(root));
    EXPECT_FALSE(fs::exists(root));
    // A folder that no longer exists counts as deleted, so repeating the call succeeds.
    EXPECT_TRUE(DeleteFolderTree(root));
}
