/*
 * Runs whole backups and restores on real folders and judges them by the files left on disk and
 * the boxes shown. Most tests start from two companies with three closings in all and back them up
 * into media. They then restore into an empty data folder, to see what the archive carries, or
 * over the changed source, to see what is replaced, kept or refused. Answers are scripted before a
 * run by a piece of the question's text. Further tests cover the client layout, odd names inside
 * an archive, and the automatic backups made before a restore or a conversion.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/backup/backup.h"
#include "app/backup/closing_lock.h"
#include "app/backup/conversion_backup.h"
#include "tests/app/backup/app_backup_test_support.h"
#include "util/value/clock.h"

using namespace app_backup_test;

namespace {

constexpr const char* kOrgA = "5566778899";
constexpr const char* kOrgB = "5500001111";

// Two companies: A with the closings 2024 and 2025 plus things that are no
// part of a backup, B with one closing.
class CBackupRunTest : public CBackupTest
{
protected:
    void SetUp() override
    {
        CBackupTest::SetUp();
        MakeCompany("data", kOrgA, "Firma AB");
        MakeClosing(std::string("data/") + kOrgA, "2024", "record 2024");
        MakeClosing(std::string("data/") + kOrgA, "2025", "record 2025");
        WriteFile(std::string("data/") + kOrgA + "/2025/Dokument/brev.txt", "letter");
        WriteFile(std::string("data/") + kOrgA + "/notes.txt", "not backed up");
        WriteFile(std::string("data/") + kOrgA + "/junk/file.txt", "no closing");
        MakeCompany("data", kOrgB, "Bolag B");
        MakeClosing(std::string("data/") + kOrgB, "2025", "record B");
    }

    // A("") gives the company folder itself with a slash at its end.
    std::string A(const std::string& rest) const { return std::string("data/") + kOrgA + "/" + rest; }
};

TEST_F(CBackupRunTest, BackupAndRestoreCarryCompaniesAndClosingsWithoutLocksOrStrayFiles)
{
    ASSERT_TRUE(Backup(StandAlone()));
    EXPECT_TRUE(boxes.Saw("Säkerhetskopieringen är klar."));

    // The target starts out empty, so what lies there afterwards came from the archive.
    ASSERT_TRUE(Restore(StandAlone("fresh"), true));
    // Three closings: 2024 and 2025 of company A and 2025 of company B.
    EXPECT_TRUE(boxes.Saw("Återställningen av säkerhetskopian är klar. 3 tamrell har återställts."));
    const auto tree = Tree("fresh");
    const std::map<std::string, std::string> expected = {
        {std::string(kOrgA) + "/BOLAG.BIN", ReadFile(Path(A("BOLAG.BIN")))},
        {std::string(kOrgA) + "/2024/bin/BlkData.bin", "record 2024"},
        {std::string(kOrgA) + "/2024/bin/Kb.bin", "kb of 2024"},
        {std::string(kOrgA) + "/2025/bin/BlkData.bin", "record 2025"},
        {std::string(kOrgA) + "/2025/bin/Kb.bin", "kb of 2025"},
        {std::string(kOrgA) + "/2025/Dokument/brev.txt", "letter"},
        {std::string(kOrgB) + "/BOLAG.BIN", ReadFile(Path(std::string("data/") + kOrgB + "/BOLAG.BIN"))},
        {std::string(kOrgB) + "/2025/bin/BlkData.bin", "record B"},
        {std::string(kOrgB) + "/2025/bin/Kb.bin", "kb of 2025"},
    };
    // Comparing the whole map also catches files that should not be there: a TrLock.dat, notes.txt
    // or junk/file.txt in the restored tree would fail the test.
    EXPECT_EQ(tree, expected);
}

TEST_F(CBackupRunTest, ChosenCompaniesOnlyAndEmptyChoiceMeansAll)
{
    // The choice reaches the backup through the environment's chooseCompanies callback, which
    // copies chosenKeys.
    chosenKeys = kOrgB;
    ASSERT_TRUE(Backup(StandAlone(), "B"));
    ASSERT_TRUE(Restore(StandAlone("onlyB"), true, "B"));
    EXPECT_FALSE(Exists(Path(std::string("onlyB/") + kOrgA)));
    EXPECT_TRUE(Exists(Path(std::string("onlyB/") + kOrgB + "/2025/bin/BlkData.bin")));

    // A company added after the choice is still in a backup of all.
    chosenKeys.clear();
    MakeCompany("data", "5511112222", "Ny AB");
    MakeClosing("data/5511112222", "2025", "new");
    ASSERT_TRUE(Backup(StandAlone(), "All"));
    ASSERT_TRUE(Restore(StandAlone("all"), true, "All"));
    EXPECT_EQ(ReadFile(Path("all/5511112222/2025/bin/BlkData.bin")), "new");
}

// The temporary folder a killed new-closing guide left holds a closing's
// files but is no closing: the backup leaves it out, and a restore never
// brings back a closing named "~tmp #1".
TEST_F(CBackupRunTest, AGuidesTemporaryFolderIsNotBackedUp)
{
    // A("") ends in a slash and MakeClosing adds another; the doubled separator still names the
    // same folder.
    MakeClosing(A(""), "~tmp #1", "left by a killed guide");
    ASSERT_TRUE(Backup(StandAlone()));
    ASSERT_TRUE(Restore(StandAlone("fresh"), true));
    EXPECT_TRUE(Exists(Path(std::string("fresh/") + kOrgA + "/2025/bin/BlkData.bin")));
    EXPECT_FALSE(Exists(Path(std::string("fresh/") + kOrgA + "/~tmp #1")));
    // Still three, so the temporary folder is not counted either.
    EXPECT_TRUE(boxes.Saw("3 tamrell har återställts."));
}

TEST_F(CBackupRunTest, ClosingInUseIsLeftOutAndNamed)
{
    // A second lock object plays the part of another program that has the closing open.
    CClosingFolderLock other;
    ASSERT_TRUE(other.Lock(Path(A("2025"))));
    // The backup is made here and not through Backup(), because the list of skipped closings is
    // read from the object after the run.
    CBackup backup(CPBackup::kModeBackup, StandAlone());
    files.paths.push_back(Path("media/Arkiv.PBU"));
    // Leaving out a closing in use does not make the backup fail; the user is told which one is
    // missing.
    ASSERT_TRUE(backup.DoBackupOrRestore(false));
    EXPECT_EQ(backup.GetSkippedClosings(), std::vector<std::string>{std::string(kOrgA) + "/2025"});
    EXPECT_TRUE(boxes.Saw("kom inte med i säkerhetskopian:\n5566778899/2025"));
    EXPECT_FALSE(boxes.Saw("Säkerhetskopieringen är klar.\n"));
    other.Unlock();

    ASSERT_TRUE(Restore(StandAlone("fresh"), true));
    EXPECT_TRUE(Exists(Path(std::string("fresh/") + kOrgA + "/2024/bin/BlkData.bin")));
    EXPECT_FALSE(Exists(Path(std::string("fresh/") + kOrgA + "/2025")));
}

TEST_F(CBackupRunTest, RestoreReplacesTheWholeClosingAndKeepsTheCompanyFile)
{
    ASSERT_TRUE(Backup(StandAlone()));
    WriteFile(A("2025/bin/BlkData.bin"), "changed since");
    WriteFile(A("2025/bin/Stale.bin"), "stale");
    WriteFile(A("BOLAG.BIN"), "#BOLAG Nytt\r\n");

    // The parts are tried in key order: "finns redan", then "för bolaget...", then "återställas?".
    // A question about company A is caught by the longer part and gets 1, while one about company
    // B falls through to the last part and gets 3.
    boxes.answers = {{"för bolaget '5566778899 Firma AB' återställas", 1},
                     {"finns redan", 1},
                     {"återställas?", 3}};
    ASSERT_TRUE(Restore(StandAlone(), false));
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "record 2025");
    // Stale.bin is not in the archive. That it is gone shows the folder was replaced as a whole
    // and not merged with the old one.
    EXPECT_FALSE(Exists(Path(A("2025/bin/Stale.bin"))));
    EXPECT_FALSE(Exists(Path(A("2025/TrLock.dat")))) << "the lock file is never restored";
    // A company file that already exists is left as it is; the archive's copy is put down only
    // where there is none, as in the restore into an empty folder.
    EXPECT_EQ(ReadFile(Path(A("BOLAG.BIN"))), "#BOLAG Nytt\r\n");
    EXPECT_TRUE(boxes.Saw("Tamrellet '2025' för bolaget '5566778899 Firma AB' finns redan."));
    // No staging folders are left, and the safety backup was made first.
    for (const auto& entry : std::filesystem::directory_iterator(Path(A(""))))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    bool safety = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(Path("shared/TRVX/TRVX Tamrell/SavedBeforeRestore")))
        safety = safety || entry.path().extension() == ".PBU";
    EXPECT_TRUE(safety);
}

TEST_F(CBackupRunTest, OpenClosingIsNotReplaced)
{
    ASSERT_TRUE(Backup(StandAlone()));
    WriteFile(A("2025/bin/BlkData.bin"), "open elsewhere");
    CClosingFolderLock other;
    ASSERT_TRUE(other.Lock(Path(A("2025"))));
    // A closing that is open elsewhere is passed over with a message and the restore still
    // succeeds. One that cannot be put in place makes it fail, as the next test shows.
    EXPECT_TRUE(Restore(StandAlone(), true));
    EXPECT_TRUE(boxes.Saw("Tamrellet '2025' för bolaget '5566778899' är öppet i ett annat program"));
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "open elsewhere");
    EXPECT_EQ(ReadFile(Path(A("2024/bin/BlkData.bin"))), "record 2024");
}

TEST_F(CBackupRunTest, ClosingThatCannotBePutInPlaceFailsTheRestoreAndChangesNothing)
{
    // With only company A in the archive, the restore deals with just 2024 and 2025.
    chosenKeys = kOrgA;
    ASSERT_TRUE(Backup(StandAlone()));
    // Where the closing 2025 belongs there is a file now: the restored folder
    // cannot take its place.
    std::filesystem::remove_all(Path(A("2025")));
    WriteFile(A("2025"), "in the way");

    EXPECT_FALSE(Restore(StandAlone(), true));
    EXPECT_EQ(ReadFile(Path(A("2025"))), "in the way");
    // The failure of one closing leaves the other one in place.
    EXPECT_EQ(ReadFile(Path(A("2024/bin/BlkData.bin"))), "record 2024");
    EXPECT_TRUE(boxes.Saw("Tamrellet '2025' för bolaget '5566778899' kunde inte läggas på plats."));
    EXPECT_TRUE(boxes.Saw("Dessa tamrell kunde inte återställas:\n5566778899/2025"));
    EXPECT_FALSE(boxes.Saw("Återställningen av säkerhetskopian är klar."));
    // Staging folders have names that begin with a dot, so this shows that a failed swap is
    // cleaned up as well.
    for (const auto& entry : std::filesystem::directory_iterator(Path(A(""))))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(CBackupRunTest, CancelInTheQuestionsKeepsWhatWasRestoredAndStops)
{
    ASSERT_TRUE(Backup(StandAlone()));
    // The marks x and y differ from the archived records, so the test can tell which closings were
    // written back.
    WriteFile(A("2024/bin/BlkData.bin"), "x");
    WriteFile(A("2025/bin/BlkData.bin"), "y");
    // Answer 1 restores 2024 and answer 5 cancels at 2025. The closings are asked about in name
    // order, so 2024 is already in place when the cancel comes, and it is not rolled back.
    boxes.answers = {{"'2024' för bolaget '5566778899 Firma AB' återställas", 1},
                     {"'2025' för bolaget '5566778899 Firma AB' återställas", 5},
                     {"finns redan", 1}};
    EXPECT_FALSE(Restore(StandAlone(), false));
    EXPECT_EQ(ReadFile(Path(A("2024/bin/BlkData.bin"))), "record 2024");
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "y");
    EXPECT_FALSE(boxes.Saw("Återställningen av säkerhetskopian är klar."));
}

// The restore's question for each closing of a company: "Ja, återställ
// resterande filer" restores this one and the rest without asking, "Gå till
// nästa bolag" passes over this closing and the company's further ones.
TEST_F(CBackupRunTest, RestoreQuestionRestoresTheRestOrPassesToTheNextCompany)
{
    ASSERT_TRUE(Backup(StandAlone()));
    WriteFile(A("2024/bin/BlkData.bin"), "x");
    WriteFile(A("2025/bin/BlkData.bin"), "y");
    // Only 2024 has a scripted answer. Should 2025 be asked about after all, the box text would be
    // recorded and the check below would fail.
    boxes.answers = {{"'2024' för bolaget '5566778899 Firma AB' återställas", 2}, {"finns redan", 1}};
    EXPECT_TRUE(Restore(StandAlone(), false));
    EXPECT_EQ(ReadFile(Path(A("2024/bin/BlkData.bin"))), "record 2024");
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "record 2025");
    EXPECT_FALSE(boxes.Saw("'2025' för bolaget '5566778899 Firma AB' återställas")) << "not asked again";

    // The first run restored both closings, so they are marked again for the second.
    WriteFile(A("2024/bin/BlkData.bin"), "x");
    WriteFile(A("2025/bin/BlkData.bin"), "y");
    // Saw searches all texts recorded so far, so those of the first run must go.
    boxes.texts.clear();
    boxes.answers = {{"'2024' för bolaget '5566778899 Firma AB' återställas", 4},
                     {"'2025' för bolaget '5566778899 Firma AB' återställas", 1},
                     {"finns redan", 1}};
    Restore(StandAlone(), false);
    EXPECT_EQ(ReadFile(Path(A("2024/bin/BlkData.bin"))), "x");
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "y");
    EXPECT_FALSE(boxes.Saw("'2025' för bolaget '5566778899 Firma AB' återställas")) << "the company is passed over";
}

TEST_F(CBackupRunTest, FailedSafetyBackupAsksBeforeTheRestore)
{
    ASSERT_TRUE(Backup(StandAlone()));
    WriteFile(A("2025/bin/BlkData.bin"), "keep me");
    CBackupEnvironment noRoot = StandAlone();
    // Without a base folder the safety backup has nowhere to go, which brings up the question
    // whether to restore anyway.
    noRoot.autoBackupBase.clear();
    // Answer 2 stops before anything is changed; answer 1 further down restores without a safety
    // backup.
    boxes.answers = {{"före återställningen kunde inte tas", 2}};
    EXPECT_FALSE(Restore(noRoot, true));
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "keep me");

    boxes.answers = {{"före återställningen kunde inte tas", 1}};
    EXPECT_TRUE(Restore(noRoot, true));
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "record 2025");
}

TEST_F(CBackupRunTest, RestoreKeepsTrackOfTheLastOpenedClosing)
{
    chosenKeys = kOrgA;
    ASSERT_TRUE(Backup(StandAlone(), "A"));
    chosenKeys = kOrgB;
    ASSERT_TRUE(Backup(StandAlone(), "B"));
    // Made-up values, so that the names read back below must have been set by the restore.
    SetLastOpenedCompanyAndClosing("x", "y");

    ASSERT_TRUE(Restore(StandAlone("one"), true, "B"));
    std::string company, closing;
    GetLastOpenedCompanyAndClosing(company, closing);
    EXPECT_EQ(company, kOrgB);
    // The archive of company B holds a single closing, and that one becomes the last opened.
    EXPECT_EQ(closing, "2025");

    ASSERT_TRUE(Restore(StandAlone("two"), true, "A"));
    GetLastOpenedCompanyAndClosing(company, closing);
    EXPECT_EQ(company, kOrgA);
    // Company A brings back two closings, so the company is remembered but no closing is picked.
    EXPECT_EQ(closing, "");
}

TEST_F(CBackupRunTest, ClientModeRestoresOnlyItsCompanyIntoItsLayout)
{
    ASSERT_TRUE(Backup(StandAlone()));
    CBackupEnvironment client;
    client.standAlone = false;
    client.dataFolder = Path("client/");
    client.clientCompanyKey = "K1";
    client.clientCompanyFolder = Path("client/K1/");
    // The archive holds both companies; the organisation number tells which of them belongs to
    // this client.
    client.clientOrgNo = kOrgA;
    client.clientCompanyName = "Firma AB";
    client.autoBackupBase = Path("shared/");
    std::filesystem::create_directories(Path("client/K1"));

    ASSERT_TRUE(Restore(client, true));
    const auto tree = Tree("client/K1");
    // In the client layout the closings lie in a Tamrell folder below the company folder, not
    // directly in it.
    EXPECT_EQ(tree.count("Tamrell/2025/bin/BlkData.bin"), 1u);
    EXPECT_EQ(tree.count("Tamrell/2024/bin/BlkData.bin"), 1u);
    // Two files each in 2024 and 2025 plus Dokument/brev.txt make five.
    EXPECT_EQ(tree.size(), 5u) << "neither company B nor a company file";

    // And back: a client-manager backup restores into the stand-alone layout.
    ASSERT_TRUE(Backup(client, "Client"));
    boxes.texts.clear();
    ASSERT_TRUE(Restore(StandAlone("alone"), true, "Client"));
    EXPECT_EQ(ReadFile(Path(std::string("alone/") + kOrgA + "/2025/bin/BlkData.bin")), "record 2025");
    // The client folder has no company file, yet the stand-alone restore writes one with the name
    // that the client environment gave.
    EXPECT_EQ(ReadCompanyName(Path(std::string("alone/") + kOrgA)), "Firma AB");
}

TEST_F(CBackupRunTest, ModuleNamesThatWouldLeaveTheDataFolderAreRefused)
{
    // An archive whose company field points outside the data folder.
    {
        // The archive is built with CPBackupEx directly, because a backup of real folders would
        // not yield such a module name. The text before the tab is the company key and the text
        // after it the name. The block ends the object's life before the archive is restored.
        CPBackupEx hostile(CPBackup::kModeBackup);
        ASSERT_TRUE(hostile.AddModule("..\tEvil", Path(A(""))));
        ASSERT_TRUE(hostile.AddSubmodule("2025"));
        ASSERT_TRUE(hostile.AddFiles("2025/*"));
        files.paths.push_back(Path("media/Hostile.PBU"));
        ASSERT_TRUE(hostile.SelectArchive());
        ASSERT_TRUE(hostile.Run(Path(A(""))));
    }
    // The data folder lies one level down, so a key of ".." would lead to inner, which is still
    // within the scratch folder and is checked below.
    std::filesystem::create_directories(Path("inner/data"));
    // The only module is refused, which leaves nothing to restore, and that counts as a failure.
    EXPECT_FALSE(Restore(StandAlone("inner/data"), true, "Hostile"));
    EXPECT_TRUE(Tree("inner").empty());
    EXPECT_TRUE(boxes.Saw("Det fanns ingen data"));
}

// A closing name that is no plain folder name would put the staging and the
// swap of the closing folder somewhere else (the company folder, the data
// folder, another company): such a closing restores nothing and removes
// nothing.
TEST_F(CBackupRunTest, HostileClosingNamesRestoreAndDeleteNothing)
{
    // Seen from company A's folder, ".." is the data folder, "." and "2025/.." are the company
    // folder itself, "../" with B's key is the other company, and the backslash form climbs two
    // levels. The last name has the shape of a staging folder.
    const std::string names[] = {"..", ".", std::string("../") + kOrgB, "2025/..", "..\\..", ".2025.restore~"};
    // Tree("data") cannot see what is put beside the data folder, so the top level of the scratch
    // folder is listed separately.
    auto TopEntries = [this] {
        std::set<std::string> top;
        for (const auto& entry : std::filesystem::directory_iterator(Path("")))
            top.insert(entry.path().filename().string());
        return top;
    };
    // Taken once before the loop, so harm done by one name is not hidden by a later snapshot.
    const auto before = Tree("data");
    int archive = 0;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const std::string archiveName = "Hostile" + std::to_string(++archive);
        {
            CPBackupEx hostile(CPBackup::kModeBackup);
            ASSERT_TRUE(hostile.AddModule(std::string(kOrgA) + "\tFirma AB", Path(A(""))));
            ASSERT_TRUE(hostile.AddSubmodule(name));
            // The archive carries real files under the odd name, so a restore that accepted the
            // name would have something to write.
            ASSERT_TRUE(hostile.AddFiles("2025/*"));
            files.paths.push_back(Path("media/" + archiveName + ".PBU"));
            ASSERT_TRUE(hostile.SelectArchive());
            ASSERT_TRUE(hostile.Run(Path(A(""))));
        }
        // The result is left unchecked; what counts is that the disk is unchanged.
        Restore(StandAlone(), true, archiveName);
        EXPECT_EQ(Tree("data"), before);
        for (const std::string& entry : TopEntries()) // no staging or swap beside the data folder
            EXPECT_EQ(entry.find("restore~"), std::string::npos) << entry;
    }
}

TEST_F(CBackupRunTest, ArchiveNamedLikeTheSafetyBackupIsRefused)
{
    // The name contains the time to the minute, so a fixed clock keeps it from changing during the
    // test. Here 14:07:45 gives "14 08".
    const CScopedFixedClock clock({2025, 1, 31, 14, 7, 45, 0});
    const std::string name = CBackup::MakeAutoBackupName("");
    ASSERT_TRUE(Backup(StandAlone(), name));
    // Only one path is queued. After the refusal the dialog finds the queue empty and answers with
    // a cancel, which ends the run.
    files.paths.push_back(Path("media/" + name + ".PBU"));
    CBackup restore(CPBackup::kModeRestore, StandAlone());
    EXPECT_FALSE(restore.DoBackupOrRestore(true)); // the second choice is cancelled
    EXPECT_TRUE(boxes.Saw("Säkerhetskopian måste kopieras och döpas om före återställning."));
    EXPECT_EQ(ReadFile(Path(A("2025/bin/BlkData.bin"))), "record 2025");
}

TEST(BackupNames, AutoBackupNameRoundsToTheMinute)
{
    struct Case
    {
        CClockReading now;
        std::string name;
        std::string expected;
    };
    // From 30 seconds on the minute goes up: 14:07:45 becomes 14 08, but 14:07:29 stays 14 07. The
    // carry reaches the hour, so 9:59:30 becomes 10 00. An empty name leaves two spaces in a row.
    const Case cases[] = {
        {{2025, 1, 31, 14, 7, 45, 0}, "ABC", "Larnex Tamrell ABC 2025-01-31 14 08"},
        {{2025, 1, 31, 14, 7, 29, 0}, "ABC", "Larnex Tamrell ABC 2025-01-31 14 07"},
        {{2025, 3, 2, 9, 59, 30, 0}, "", "Larnex Tamrell  2025-03-02 10 00"},
        {{2025, 3, 2, 23, 59, 30, 0}, "X", "Larnex Tamrell X 2025-03-02 0 00"},
    };
    for (const Case& c : cases) {
        const CScopedFixedClock clock(c.now);
        EXPECT_EQ(CBackup::MakeAutoBackupName(c.name), c.expected);
    }
}

// A medium that is always full: every write needs a new volume.
class CFullMediumBackup : public CBackup
{
public:
    using CBackup::CBackup;

protected:
    // Answering for the free space here lets the test run out of room without a medium that is
    // really full.
    uint64_t GetFreeSpace(const std::string&) override { return 40; }
};

TEST_F(CBackupRunTest, AutomaticBackupAnswersItsRealResult)
{
    CFullMediumBackup full(CPBackup::kModeBackup, StandAlone());
    EXPECT_FALSE(full.AutoBackup("SavedBeforeConvert", kOrgA));
    EXPECT_TRUE(boxes.texts.empty()) << "automatic backups show nothing";
    // The iterator throws when the folder is missing, so the loop also requires that the failed
    // run made the folder and left it empty.
    for (const auto& entry :
         std::filesystem::directory_iterator(Path("shared/TRVX/TRVX Tamrell/SavedBeforeConvert")))
        ADD_FAILURE() << "left behind: " << entry.path();

    CBackupEnvironment noRoot = StandAlone();
    noRoot.autoBackupBase.clear();
    CBackup nowhere(CPBackup::kModeBackup, noRoot);
    EXPECT_FALSE(nowhere.AutoBackup("SavedBeforeConvert", kOrgA)) << "never relative to the current folder";

    CBackup good(CPBackup::kModeBackup, StandAlone());
    EXPECT_TRUE(good.AutoBackup("SavedBeforeConvert", kOrgA));
    // An automatic run leaves the object in the mode it was made with.
    EXPECT_EQ(good.GetMode(), CPBackup::kModeBackup);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(CBackupRunTest, ConversionBackupCopiesTheClosingUnderTheOpenersLock)
{
    const std::string closing = Path(A("2025/"));
    CClosingFolderLock opener;
    // The lock stays held during the conversion backup. An ordinary backup leaves a locked closing
    // out, but this one must include it.
    ASSERT_TRUE(opener.Lock(closing));
    {
        // The opener may spell the folder another way; the data folder of
        // the environment plays no part.
        CConversionBackup conversion(StandAlone("elsewhere"));
        boxes.answers = {{"före konverteringen", 2}};
        EXPECT_TRUE(conversion.BackupBeforeConvert(Path(A("./2025")), 250));
    }
    opener.Unlock();
    // The archive's name depends on the time of the run, so it is found by listing the folder.
    std::string archive;
    for (const auto& entry :
         std::filesystem::directory_iterator(Path("shared/TRVX/TRVX Tamrell/SavedBeforeConvert")))
        archive = entry.path().stem().string();
    ASSERT_FALSE(archive.empty());
    // The environment points at another data folder, so the key in the name must come from the
    // path of the closing.
    EXPECT_NE(archive.find(kOrgA), std::string::npos);
    // A restore refuses an archive that carries an automatic backup's name, so the archive is
    // copied under another name first.
    std::filesystem::copy_file(Path("shared/TRVX/TRVX Tamrell/SavedBeforeConvert/" + archive + ".PBU"),
                               Path("media/Conv.PBU"));
    ASSERT_TRUE(Restore(StandAlone("fresh"), true, "Conv"));
    EXPECT_EQ(ReadFile(Path(std::string("fresh/") + kOrgA + "/2025/bin/BlkData.bin")), "record 2025");
    // Only the company that owns the closing is in the archive.
    EXPECT_FALSE(Exists(Path(std::string("fresh/") + kOrgB)));
}

// No backup, no conversion: nobody is asked to convert without one, the
// answer is no whatever a question would have been answered.
TEST_F(CBackupRunTest, NoConversionWithoutBackup)
{
    CBackupEnvironment noRoot = StandAlone();
    noRoot.autoBackupBase.clear();
    CConversionBackup conversion(noRoot);
    // A yes is scripted on purpose: had the question been asked, its text would be recorded and
    // the empty check below would fail.
    boxes.answers = {{"före konverteringen", 1}};
    EXPECT_FALSE(conversion.BackupBeforeConvert(Path(A("2025/")), 250));
    EXPECT_TRUE(boxes.texts.empty());
    // The answer must also be no when there is no presenter to show a box. TearDown installs the
    // earlier one again.
    SetMessagePresenter(nullptr);
    EXPECT_FALSE(conversion.BackupBeforeConvert(Path(A("2025/")), 250));
}

} // namespace
