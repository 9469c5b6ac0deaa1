/*
 * Exercises OpenClosingFolder from request to result: the lock, the backup before a conversion,
 * the set manifest, the side files and links that lead out of the folder. Tests save a closing
 * with one object, alter files on disk, and open the folder with another. Each failure is checked
 * by its result code, by the messages recorded and by whether the closing ended up open or locked.
 * In these tests kReadStopped goes with an open halted by a lock, a missing backup, a "Nej" or an
 * unreachable folder, and kReadFailed with files that are missing, damaged or refused.
 */
#include "closing/closing_open.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "closing/closing_folder.h"
#include "closing/set_manifest.h"
#include "tests/closing/closing_test_support.h"
#include "tests/closing/old_file_builder.h"
#include "util/file/path.h"

namespace
{
// True when another process could take the folder's lock now.
bool OtherProcessCanLock(const std::string& folder)
{
    // The probe runs in a child process and takes the lock through an object of its own, so the
    // caller's closing is left untouched.
    const pid_t pid = fork();
    if (pid == 0)
    {
        CBokfData other;
        other.Environment().closingFolder = folder;
        other.Environment().automationServer = true;
        _exit(other.LockFolder() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that ended by a signal gives false, the same as a refused lock.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CCheckingBackup : public IConversionBackup
{
public:
    bool BackupBeforeConvert(const std::string& folder, int version) override
    {
        calledFor = version;
        // Probed during the call itself, since the lock's state after the open would not show
        // whether it was held while the backup ran.
        lockedDuringBackup = !OtherProcessCanLock(folder);
        return succeed;
    }
    // -1 means that no backup was asked for; otherwise the version passed in.
    int calledFor = -1;
    bool lockedDuringBackup = false;
    bool succeed = true;
};

class ClosingOpenTest : public ::testing::Test
{
protected:
    ClosingOpenTest()
    {
        m_closingFolder = MakeFolderPath(MakeFolderPath(m_tmp.Create(), "5566778899"), "Bokslut 2024");
        CreateFolderTree(m_closingFolder + "bin/");
        m_request.closingFolder = m_closingFolder;
        // Opens put no question unless a test turns this on, as the manifest tests do.
        m_request.interactive = false;
        m_request.allowOtherMode = true;
        m_request.backup = &m_backup;
    }
    void PutRecordFile(const std::string& bytes) { WriteFileAtomically(m_closingFolder + "bin/BlkData.bin", bytes); }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_closingFolder;
    CCheckingBackup m_backup;
    CClosingOpenRequest m_request;
    CBokfData m_closing;
};

TEST_F(ClosingOpenTest, ASavedClosingOpensUnderItsFoldersNameAndStaysLocked)
{
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.SetOpen(true);
    // Differs from the folder's name on purpose: after the open the name must be "Bokslut 2024",
    // taken from the folder, while the share text comes from the file.
    saved.m_closingName = "Annat namn";
    saved.m_shareText = "2000 aktier";
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));

    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_TRUE(m_closing.IsOpen());
    EXPECT_EQ(m_closing.m_closingName.Text(), "Bokslut 2024");
    EXPECT_EQ(m_closing.m_shareText, "2000 aktier");
    EXPECT_EQ(m_backup.calledFor, -1); // a current closing needs no backup
    EXPECT_TRUE(m_closing.IsLockHeld());
    EXPECT_FALSE(OtherProcessCanLock(m_closingFolder));
}

TEST_F(ClosingOpenTest, SideFilesAreReadWithTheRecordFile)
{
    CTestSideFile savedKeys("fn.bin");
    savedKeys.content = "fördelningsnycklar";
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.Hooks().sideFiles[0] = &savedKeys;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));

    // A second object with the same file name, so its content can have come from nowhere but the
    // disk.
    CTestSideFile keys("fn.bin");
    m_closing.Hooks().sideFiles[0] = &keys;
    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_EQ(keys.loaded, "fördelningsnycklar");

    // A side file that cannot be read fails the open.
    CTestSideFile missing("Kb.bin");
    // Kb.bin was not part of the save, and this side file is told to treat a missing file as a
    // failure.
    missing.failMissing = true;
    m_closing.Hooks().sideFiles[1] = &missing;
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    // The closing was open from the call before, so a failed second open must also take that state
    // away.
    EXPECT_FALSE(m_closing.IsOpen());
}

TEST_F(ClosingOpenTest, AnOlderClosingIsBackedUpUnderTheLock)
{
    PutRecordFile(COldFileBuilder(200).Text(29, "A").Text(32, "BE").Build());
    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_EQ(m_backup.calledFor, 200);
    EXPECT_TRUE(m_backup.lockedDuringBackup);

    // Without its backup the closing is not converted, and the folder is free.
    m_backup.succeed = false;
    // The first open converted in memory and left the record file at version 200, which is why the
    // backup is asked for again and can stop this open.
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadStopped);
    EXPECT_FALSE(m_closing.IsOpen());
    EXPECT_FALSE(m_closing.IsLockHeld());
    // Checked from another process as well, since IsLockHeld tells just what the closing itself
    // believes.
    EXPECT_TRUE(OtherProcessCanLock(m_closingFolder));
}

TEST_F(ClosingOpenTest, FailuresOpenNothingAndReleaseTheFolder)
{
    // No record file.
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("Kan inte öppna '" + m_closingFolder + "bin/BlkData.bin'."));
    EXPECT_FALSE(m_closing.IsLockHeld());

    // A damaged one.
    m_presenter.texts.clear();
    const std::string bytes = COldFileBuilder(280).Text(29, "A").Text(32, "BE").Build();
    // Three bytes short: the start of the file is intact, and the damage shows at the end.
    PutRecordFile(bytes.substr(0, bytes.size() - 3));
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    // Told once, by the reader, with the file named.
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_TRUE(m_presenter.Saw("är skadad eller ofullständig"));
    EXPECT_TRUE(m_presenter.Saw(m_closingFolder + "bin/BlkData.bin"));
    EXPECT_FALSE(m_closing.IsOpen());
    EXPECT_FALSE(m_closing.IsLockHeld());

    // One locked by another holder.
    CBokfData holder;
    holder.Environment().closingFolder = m_closingFolder;
    // The holder lives in this same process, so the lock must also keep out a second closing
    // within one program.
    ASSERT_TRUE(holder.LockFolder());
    m_presenter.texts.clear();
    // The whole file is put back, so that nothing but the lock can stop the open.
    PutRecordFile(bytes);
    CBokfData second;
    EXPECT_EQ(OpenClosingFolder(second, m_request), kReadStopped);
    EXPECT_TRUE(m_presenter.Saw("Eventuellt används filerna redan av en annan användare."));
}

// The save writes the set's manifest; an open that finds a file of another
// closing or save among the set names it and asks, "Nej" stops the open. A
// set without a manifest opens as it did.
TEST_F(ClosingOpenTest, FilesThatDoNotBelongToTheSetAreNamedBeforeTheOpen)
{
    // Each call saves through a new closing. The generation checked below can therefore not be
    // counted in an object; it has to be carried on from the manifest on disk.
    const auto saveWith = [](const std::string& folder, const std::string& keys, const std::string& share) {
        CTestSideFile side("fn.bin");
        side.content = keys;
        CBokfData closing;
        closing.Environment().closingFolder = folder;
        closing.Hooks().sideFiles[0] = &side;
        closing.SetOpen(true);
        closing.m_shareText = share;
        return closing.Save(CStandardGetBin(folder));
    };
    ASSERT_TRUE(saveWith(m_closingFolder, "nycklar 2025", "2025"));
    // The second save of the same content makes the generation 2.
    ASSERT_TRUE(saveWith(m_closingFolder, "nycklar 2025", "2025"));
    CSetManifest manifest;
    std::string text;
    ASSERT_TRUE(ReadWholeFile(m_closingFolder + "bin/Filset.txt", text));
    ASSERT_TRUE(ParseSetManifest(text, manifest));
    EXPECT_EQ(manifest.generation, 2u);
    ASSERT_EQ(manifest.files.size(), 2u);
    EXPECT_EQ(manifest.files[0].name, "BlkData.bin");
    EXPECT_EQ(manifest.files[1].name, "fn.bin");
    // The manifest must give the size of the file as it lies on disk, not that of the text handed
    // to the side file.
    EXPECT_EQ(manifest.files[1].size, std::filesystem::file_size(m_closingFolder + "bin/fn.bin"));

    // Cuts the closing slash before adding to the name: ".../Bokslut 2024/" becomes ".../Bokslut
    // 2024 annan/", a sibling folder.
    const std::string other = m_closingFolder.substr(0, m_closingFolder.size() - 1) + " annan/";
    CreateFolderTree(other + "bin/");
    ASSERT_TRUE(saveWith(other, "nycklar 2024", "2024"));

    CTestSideFile keys("fn.bin");
    m_closing.Hooks().sideFiles[0] = &keys;
    // Needed for the question to be put at all; the answers come from the presenter.
    m_request.interactive = true;
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_TRUE(m_presenter.texts.empty()) << "a whole set opens without a word";

    struct SCase
    {
        const char* what;
        std::vector<std::string> moved; // files of the 2024 closing put in
        int answer;                     // 1 "Ja", 2 "Nej"
    };
    const SCase cases[] = {
        {"the record file, Nej", {"BlkData.bin"}, 2},
        {"every file, Ja", {"BlkData.bin", "fn.bin"}, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Saving anew makes the set whole again, so the files moved in one case do not reach the
        // next.
        ASSERT_TRUE(saveWith(m_closingFolder, "nycklar 2025", "2025"));
        for (const std::string& name : c.moved)
        {
            ASSERT_TRUE(ReadWholeFile(other + "bin/" + name, text));
            // "nycklar 2024" and "nycklar 2025" are equally long, so the mix-up cannot be counted
            // on to show in a file's size.
            ASSERT_TRUE(WriteFileAtomically(m_closingFolder + "bin/" + name, text));
        }
        m_presenter.texts.clear();
        m_presenter.answers = {c.answer};
        const int result = OpenClosingFolder(m_closing, m_request);
        ASSERT_EQ(m_presenter.texts.size(), 1u);
        const std::string& asked = m_presenter.texts[0];
        EXPECT_NE(asked.find(m_closingFolder + "bin"), std::string::npos) << asked;
        EXPECT_NE(asked.find("BlkData.bin"), std::string::npos) << asked;
        // Compares two truths: fn.bin is named exactly when it was moved too. With the record file
        // alone moved, size() is 1 and the name must be absent.
        EXPECT_EQ(asked.find("fn.bin") != std::string::npos, c.moved.size() == 2) << asked;
        EXPECT_NE(asked.find("Vill du ändå öppna bokslutet?"), std::string::npos) << asked;
        EXPECT_EQ(result, c.answer == 1 ? kReadOk : kReadStopped);
        EXPECT_EQ(m_closing.IsOpen(), c.answer == 1);
        if (c.answer == 1)
        {
            // "Ja" opens what lies in the folder, so the text is that of the other closing and not
            // the 2025 one saved there.
            EXPECT_EQ(m_closing.m_shareText, "2024");
        }
    }

    // Without the manifest (an older version's save) nothing is asked.
    ASSERT_TRUE(saveWith(m_closingFolder, "nycklar 2025", "2025"));
    ASSERT_TRUE(ReadWholeFile(other + "bin/BlkData.bin", text));
    // The same mix as in the first case, which did lead to a question, so the silence below is due
    // to the missing manifest.
    ASSERT_TRUE(WriteFileAtomically(m_closingFolder + "bin/BlkData.bin", text));
    ASSERT_EQ(std::remove((m_closingFolder + "bin/Filset.txt").c_str()), 0);
    m_presenter.texts.clear();
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_TRUE(m_presenter.texts.empty());
}

// A file saved on its own brings its line of the manifest up to date.
TEST_F(ClosingOpenTest, AFileSavedOnItsOwnStaysPartOfTheSet)
{
    CTestSideFile side("ArDok.bin");
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.Hooks().sideFiles[0] = &side;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));
    // Written past Save, so the manifest still describes the earlier content and the file counts
    // as foreign until its line is refreshed.
    ASSERT_TRUE(WriteFileAtomically(m_closingFolder + "bin/ArDok.bin", "ny rapport"));
    EXPECT_EQ(FindForeignSetFiles(m_closingFolder + "bin"), std::vector<std::string>{"ArDok.bin"});
    EXPECT_TRUE(RefreshSetManifestFile(m_closingFolder + "bin", "ArDok.bin"));
    EXPECT_TRUE(FindForeignSetFiles(m_closingFolder + "bin").empty());
    // A name the manifest does not list is no failure: a caller may refresh after saving any file
    // without first asking if it belongs to the set.
    EXPECT_TRUE(RefreshSetManifestFile(m_closingFolder + "bin", "TrBMall.bin")) << "not a file of the set";
    ASSERT_TRUE(WriteFileAtomically(m_closingFolder + "bin/Filset.txt", "skadad"));
    // When the manifest cannot be parsed, it is itself the file reported.
    EXPECT_EQ(FindForeignSetFiles(m_closingFolder + "bin"), std::vector<std::string>{"Filset.txt"});
}

// A manifest that names a file with a NUL in its name (which would open the
// file the name is cut to) or lists a file twice is damaged: the open names
// the manifest and asks, and "Nej" opens nothing.
TEST_F(ClosingOpenTest, AManifestWithANulOrATwiceListedNameIsNamedAsDamaged)
{
    CTestSideFile side("fn.bin");
    side.content = "nycklar";
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.Hooks().sideFiles[0] = &side;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(m_closingFolder + "bin/Filset.txt", text));
    // The space after the name ties the match to the whole name as listed.
    const auto line = text.find("Fil BlkData.bin ");
    ASSERT_NE(line, std::string::npos);
    // The + 1 takes the newline along, so the copy is a complete line.
    const std::string record = text.substr(line, text.find('\n', line) + 1 - line);
    struct SCase
    {
        const char* what;
        std::string manifest;
    };
    std::string withNul = text;
    // The length 2 is needed: built from a plain C string, the text would end at the NUL and
    // nothing would be inserted. The listed name becomes BlkData.bin, NUL, x, which a C call would
    // cut to the name of a file that does exist.
    withNul.insert(line + std::string("Fil BlkData.bin").size(), std::string("\0x", 2));
    const SCase cases[] = {{"a NUL in a name", withNul}, {"a name listed twice", text + record}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileAtomically(m_closingFolder + "bin/Filset.txt", c.manifest));
        CTestSideFile keys("fn.bin");
        CBokfData closing;
        closing.Hooks().sideFiles[0] = &keys;
        m_request.interactive = true;
        m_presenter.texts.clear();
        m_presenter.answers = {2};
        // Neither case touches the files of the set, so the manifest alone causes the question.
        EXPECT_EQ(OpenClosingFolder(closing, m_request), kReadStopped);
        ASSERT_EQ(m_presenter.texts.size(), 1u);
        EXPECT_NE(m_presenter.texts[0].find("Filerna i '" + m_closingFolder + "bin' hör inte ihop."),
                  std::string::npos)
            << m_presenter.texts[0];
        EXPECT_NE(m_presenter.texts[0].find("    Filset.txt\n"), std::string::npos) << m_presenter.texts[0];
        EXPECT_FALSE(closing.IsOpen());
    }
}

// A side file that is a link out of the closing's folder is named and not
// read (nothing of its target is shown); a link inside the folder is read.
TEST_F(ClosingOpenTest, ASideFileLinkingOutOfTheFolderIsRefused)
{
    CTestSideFile copy("Rapport.bin");
    copy.content = "rapport";
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.Hooks().sideFiles[0] = &copy;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));
    // One level up from the closing's folder, which puts it in the company folder.
    const std::string outside = m_closingFolder + "../hemlig.txt";
    ASSERT_TRUE(WriteFileAtomically(outside, "root:x:0:0"));
    const std::string arDok = m_closingFolder + "bin/ArDok.bin";
    ASSERT_EQ(symlink(outside.c_str(), arDok.c_str()), 0);
    CTestSideFile report("ArDok.bin");
    m_closing.Hooks().sideFiles[0] = &report;
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_NE(m_presenter.texts[0].find(arDok), std::string::npos) << m_presenter.texts[0];
    // The file's content starts with this word; its absence shows that the message does not quote
    // what the link leads to.
    EXPECT_EQ(m_presenter.texts[0].find("root"), std::string::npos);
    EXPECT_TRUE(report.loaded.empty());

    ASSERT_EQ(std::remove(arDok.c_str()), 0);
    // A relative target is resolved from the folder the link lies in, so this points to
    // bin/Rapport.bin.
    ASSERT_EQ(symlink("Rapport.bin", arDok.c_str()), 0);
    m_presenter.texts.clear();
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_TRUE(m_presenter.texts.empty());
    // The content saved under the other name arrives through the link.
    EXPECT_EQ(report.loaded, "rapport");
}

// The record file is held to the side files' rule: moved out of the folder
// and linked back, it is named and nothing of it is read; a link inside the
// folder opens.
TEST_F(ClosingOpenTest, ARecordFileLinkingOutOfTheFolderIsRefused)
{
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));
    const std::string record = m_closingFolder + "bin/BlkData.bin";
    const std::string outside = m_closingFolder + "../BlkData.bin";
    // The file keeps its good content and still opens under its old name through the link, so its
    // place outside the folder is the one reason to refuse it.
    ASSERT_EQ(std::rename(record.c_str(), outside.c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), record.c_str()), 0);
    // Refused before anything opens it, not after it was read to check the set.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Watches the file behind the link. It is added after the move and the linking, so what it
    // records comes from the open under test.
    ASSERT_GE(inotify_add_watch(watch, outside.c_str(), IN_OPEN), 0);
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the file behind the link was opened";
    close(watch);
    EXPECT_FALSE(m_closing.IsOpen());
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_NE(m_presenter.texts[0].find("'" + record + "' är en länk till en fil utanför bokslutets mapp"),
              std::string::npos)
        << m_presenter.texts[0];

    ASSERT_EQ(std::remove(record.c_str()), 0);
    ASSERT_EQ(std::rename(outside.c_str(), (m_closingFolder + "bin/Kopia.bin").c_str()), 0);
    ASSERT_EQ(symlink("Kopia.bin", record.c_str()), 0);
    m_presenter.texts.clear();
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    // The text after << is evaluated when the check fails, and then there is a first element to
    // show.
    EXPECT_TRUE(m_presenter.texts.empty()) << m_presenter.texts[0];
}

// A lock file that is a link, dangling or not, is not followed: nothing is
// created or locked where it points, and the link is named.
TEST_F(ClosingOpenTest, ALockFileThatIsALinkIsNamedAndNotFollowed)
{
    // Not a complete record file. The open must stop at the lock file before this matters, and the
    // one message must be about the link.
    PutRecordFile("SBD");
    const std::string lock = m_closingFolder + kLockFileName;
    const std::string outside = m_closingFolder + "../TrLock-utanfor.dat";
    ASSERT_EQ(symlink(outside.c_str(), lock.c_str()), 0);
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "dangling" : "to a file");
        m_presenter.texts.clear();
        EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadStopped);
        ASSERT_EQ(m_presenter.texts.size(), 1u);
        EXPECT_NE(m_presenter.texts[0].find("'" + lock + "' är en länk"), std::string::npos) << m_presenter.texts[0];
        struct stat st = {};
        if (run == 0)
        {
            // lstat fails when nothing exists at the path, which shows that no lock file was
            // created where the link points.
            EXPECT_NE(lstat(outside.c_str(), &st), 0) << "created through the link";
        }
        // Creates the link's target at the end of the first round, which turns the dangling link
        // into one to an existing file for the second.
        ASSERT_TRUE(WriteFileAtomically(outside, ""));
    }
}

// A folder that cannot be reached is named with the reason; only a lock
// another process holds speaks of another user.
TEST_F(ClosingOpenTest, AnUnreachableFolderIsNamedWithItsReason)
{
    const std::string closingFolder = m_closingFolder;
    m_request.closingFolder = closingFolder + "saknas/";
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadStopped);
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_EQ(m_presenter.texts[0],
              "Kan inte komma åt bokslutets mapp '" + closingFolder + "saknas/': mappen finns inte.");

    // Skipping ends the test here; the missing folder above has been checked by then.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    m_presenter.texts.clear();
    m_request.closingFolder = closingFolder;
    // The folder can be listed and entered, but no file can be created in it.
    ASSERT_EQ(chmod(closingFolder.c_str(), 0500), 0);
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadStopped);
    // Restored before the next assertion, since a failing ASSERT leaves the test and the temporary
    // folder could then not be emptied.
    ASSERT_EQ(chmod(closingFolder.c_str(), 0700), 0);
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_EQ(m_presenter.texts[0], "Kan inte komma åt bokslutets mapp '" + closingFolder + "': behörighet saknas.");
}
}
