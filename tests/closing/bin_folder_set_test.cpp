#include "closing/bin_folder_set.h"
#include "closing/set_manifest.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "platform/posix_file.h"
#include "tests/closing/closing_test_support.h"
#include "util/file/path.h"

namespace
{
using CFolderBytes = std::map<std::string, std::string>;

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
        {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every file of a folder with its bytes.
CFolderBytes ReadFolder(const std::string& folder)
{
    CFolderBytes files;
    for (const std::string& name : Entries(folder))
        files[name] = FileBytes(folder + "/" + name);
    return files;
}

class CAnswer : public IClosingOpenPrompt
{
public:
    explicit CAnswer(bool use) : m_use(use) {}
    bool UseInterruptedSave(const std::string& path) override
    {
        asked.push_back(path);
        return m_use;
    }
    std::vector<std::string> asked;

private:
    bool m_use;
};

// A closing with an accounts section and three side files; every file holds
// the text of its generation.
struct CSetClosing
{
    CSetClosing()
    {
        closing.Hooks().accounts = &accounts;
        closing.Hooks().sideFiles[0] = &templates;
        closing.Hooks().sideFiles[1] = &incomeTemplates;
        closing.Hooks().sideFiles[2] = &keys;
    }
    ~CSetClosing() { closing.Clear(); }
    void SetGeneration(const std::string& text)
    {
        closing.m_shareText = text;
        accounts.items = {"1910 " + text};
        templates.content = "Br " + text;
        incomeTemplates.content = "Rr " + text;
        keys.content = "fn " + text;
    }
    CTextListSection accounts;
    CTestSideFile templates{"Br.bin"};
    CTestSideFile incomeTemplates{"Rr.bin"};
    CTestSideFile keys{"fn.bin"};
    CBokfData closing;
};

class BinFolderSetTest : public ::testing::Test
{
protected:
    // A closing folder holding generation "gammal" and a file no save writes
    // (saved once, then copied).
    std::string MakeOldFolder(const std::string& name)
    {
        const std::string original = MakeFolderPath(m_root, "original");
        if (!FolderExists(original))
        {
            CreateFolderTree(original);
            CSetClosing saver;
            saver.closing.Environment().closingFolder = original;
            saver.closing.SetOpen(true);
            saver.SetGeneration("gammal");
            EXPECT_TRUE(saver.closing.Save(CStandardGetBin(original)));
            EXPECT_TRUE(WriteFileAtomically(original + "bin/procent.mal", "räntor"));
        }
        const std::string folder = MakeFolderPath(m_root, name.c_str());
        std::filesystem::copy(original, folder, std::filesystem::copy_options::recursive);
        return folder;
    }
    // Saves generation "ny" into `folder`; the save's result.
    static bool SaveNew(const std::string& folder)
    {
        CSetClosing saver;
        saver.closing.Environment().closingFolder = folder;
        saver.closing.SetOpen(true);
        saver.SetGeneration("ny");
        return saver.closing.Save(CStandardGetBin(folder));
    }
    // Opens the folder as the program does; the open's result.
    static int OpenFolder(const std::string& folder, IClosingOpenPrompt* prompt, std::string* generation = nullptr)
    {
        CSetClosing reader;
        CClosingOpenRequest request;
        request.closingFolder = folder;
        request.interactive = false;
        request.allowOtherMode = true;
        request.prompt = prompt;
        const int result = OpenClosingFolder(reader.closing, request);
        if (generation)
            *generation = reader.closing.m_shareText;
        return result;
    }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_root = m_tmp.Create();
};

// A save stopped at each of its file operations in turn, as a process killed
// there would leave the folder, and a save whose one operation fails: the
// open finds the whole old set or the whole new set, never a mix, and
// nothing temporary stays. A complete new set that was not put in place is
// offered; the answer decides which set the closing opens with.
TEST_F(BinFolderSetTest, ASaveStoppedAtAnyOperationLeavesTheOldOrTheNewSet)
{
    const std::string oldFolder = MakeOldFolder("gammal");
    CFolderBytes oldSet = ReadFolder(oldFolder + "bin");
    oldSet.erase(kSetManifestName);
    ASSERT_TRUE(SaveNew(oldFolder));
    CFolderBytes newSet = ReadFolder(oldFolder + "bin");
    ASSERT_EQ(newSet.size(), 6u); // the record file, three side files, the set's manifest, procent.mal
    // The manifest names the closing by an id of its own: it is compared by
    // what it says of the files.
    newSet.erase(kSetManifestName);
    ASSERT_NE(oldSet.at("BlkData.bin"), newSet.at("BlkData.bin"));
    ASSERT_EQ(newSet.at("procent.mal"), "räntor");

    struct CCase
    {
        const char* name;
        bool fallback;  // the file system cannot swap folders
        bool stopThere; // every later operation fails too (a killed process)
        bool use;       // the answer to the interrupted-save question
    };
    const CCase cases[] = {
        {"swap, killed, newer set used", false, true, true},
        {"swap, killed, saved set kept", false, true, false},
        {"swap, one operation fails", false, false, true},
        {"commit record, killed, newer set used", true, true, true},
        {"commit record, killed, saved set kept", true, true, false},
        {"commit record, one operation fails", true, false, false},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        int sawOld = 0;
        int sawNew = 0;
        int asked = 0;
        for (int stopAt = 1;; ++stopAt)
        {
            SCOPED_TRACE(stopAt);
            const std::string folder = MakeOldFolder(std::string("fall ") + test.name + " " + std::to_string(stopAt));
            bool saved = false;
            bool reached = false;
            {
                std::unique_ptr<posix::CScopedFileFault> noExchange;
                if (test.fallback)
                    noExchange = std::make_unique<posix::CScopedFileFault>(posix::EFileOp::Exchange, EINVAL, 0, true);
                posix::CScopedOperationStop stop(stopAt, test.stopThere);
                saved = SaveNew(folder);
                reached = stop.Reached();
            }
            CAnswer answer(test.use);
            std::string generation;
            ASSERT_EQ(OpenFolder(folder, &answer, &generation), kReadOk);
            asked += static_cast<int>(answer.asked.size());
            CFolderBytes found = ReadFolder(folder + "bin");
            const bool hasManifest = found.erase(kSetManifestName) == 1;
            const bool whole = !hasManifest || FindForeignSetFiles(folder + "bin").empty();
            const bool isOld = found == oldSet && whole;
            const bool isNew = found == newSet && whole;
            EXPECT_TRUE(isOld || isNew);
            EXPECT_EQ(generation, isNew ? "ny" : "gammal");
            sawOld += isOld;
            sawNew += isNew;
            // A save that answered true put the new set in place.
            if (saved)
            {
                EXPECT_TRUE(isNew);
            }
            EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
            RemoveFolderTree(folder);
            if (!reached)
            {
                EXPECT_TRUE(saved);
                EXPECT_GT(stopAt, 10);
                break;
            }
        }
        EXPECT_GT(sawOld, 0);
        EXPECT_GT(sawNew, 0);
        // Killed between the marker and the swap: the question was asked.
        if (test.stopThere)
        {
            EXPECT_GT(asked, 0);
        }
    }
}

// The order in which a save puts its set on disk, so that a crash that loses
// what was not yet synced (not only a killed process) leaves the old or the
// new set: every file the save wrote is synced after its last write, and
// the staging folder after its last entry, before the marker is created;
// the folders change places only after the marker, and the closing folder
// is synced once they did (with the commit record: the record is synced
// into place before the first file moves).
TEST_F(BinFolderSetTest, ASaveSyncsItsSetBeforeTheMarkerAndTheSwap)
{
    using posix::EFileOp;
    for (const bool fallback : {false, true})
    {
        SCOPED_TRACE(fallback ? "commit record" : "swap");
        const std::string folder = MakeOldFolder(fallback ? "ordning, record" : "ordning, swap");
        // Paths as the save names them, and descriptors' as the system does.
        const CBinFolderSet set(folder + "bin");
        const std::string real = std::filesystem::canonical(folder).string();
        const CBinFolderSet realSet(real + "/bin");
        std::vector<posix::COperation> ops;
        {
            std::unique_ptr<posix::CScopedFileFault> noExchange;
            if (fallback)
                noExchange = std::make_unique<posix::CScopedFileFault>(EFileOp::Exchange, EINVAL, 0, true);
            posix::CScopedOperationLog log;
            ASSERT_TRUE(SaveNew(folder));
            ops = log.Operations();
        }
        // The index of the first or last operation on `path` (or below it,
        // with `under`); -1 for none.
        const auto find = [&](EFileOp op, const std::string& path, bool lastOne, bool under = false) {
            long found = -1;
            for (size_t i = 0; i < ops.size(); ++i)
            {
                const bool named = under ? ops[i].path.rfind(path + "/", 0) == 0 : ops[i].path == path;
                if (ops[i].op == op && named)
                {
                    found = static_cast<long>(i);
                    if (!lastOne)
                        break;
                }
            }
            return found;
        };
        const long marker = find(EFileOp::Open, set.StagedPath(kSetMarkerName), false);
        ASSERT_GE(marker, 0);
        for (const char* name : {"BlkData.bin", "Br.bin", "Rr.bin", "fn.bin", kSetManifestName})
        {
            SCOPED_TRACE(name);
            const long written = find(EFileOp::Write, realSet.StagedPath(name), true);
            const long synced = find(EFileOp::Fsync, realSet.StagedPath(name), true);
            EXPECT_GE(written, 0);
            EXPECT_GT(synced, written);
            EXPECT_LT(synced, marker);
        }
        const long folderSynced = find(EFileOp::Fsync, realSet.StagingFolder(), true);
        EXPECT_GE(folderSynced, 0);
        EXPECT_LT(folderSynced, marker);
        // No entry of the staging folder but the marker is made after its sync.
        for (long i = folderSynced + 1; i < marker; ++i)
        {
            const bool entry = ops[i].op == EFileOp::Open || ops[i].op == EFileOp::Link ||
                               ops[i].op == EFileOp::MakeFolder || ops[i].op == EFileOp::Rename;
            EXPECT_FALSE(entry && ops[i].path.rfind(set.StagingFolder() + "/", 0) == 0) << ops[i].path;
        }
        const long swapped = find(EFileOp::Exchange, set.StagingFolder(), false);
        EXPECT_GT(swapped, marker);
        if (!fallback)
        {
            EXPECT_GT(find(EFileOp::Fsync, real, true), swapped);
            continue;
        }
        const long recorded = find(EFileOp::Rename, set.CommitRecord() + ".tmp", false);
        const long parentSynced = find(EFileOp::Fsync, real, false);
        EXPECT_GT(find(EFileOp::Fsync, realSet.CommitRecord() + ".tmp", false), marker);
        EXPECT_GT(recorded, marker);
        EXPECT_GT(parentSynced, recorded);
        EXPECT_LT(parentSynced, find(EFileOp::Rename, set.StagedPath("BlkData.bin"), false));
    }
}

// A save keeps the files it does not write (also in a sub-folder) and leaves
// the lock file, outside the bin folder, with its lock held.
TEST_F(BinFolderSetTest, FilesTheSaveDoesNotWriteAndTheLockStay)
{
    const std::string folder = MakeOldFolder("behåll");
    CreateFolderTree(folder + "bin/Bilagor/");
    ASSERT_EQ(chmod((folder + "bin").c_str(), 02750), 0);
    ASSERT_TRUE(WriteFileAtomically(folder + "bin/Bilagor/avtal.pdf", "%PDF"));
    CSetClosing saver;
    saver.closing.Environment().closingFolder = folder;
    saver.closing.Environment().automationServer = true;
    ASSERT_TRUE(saver.closing.LockFolder());
    saver.closing.SetOpen(true);
    saver.SetGeneration("ny");
    ASSERT_TRUE(saver.closing.Save(CStandardGetBin(folder)));
    EXPECT_EQ(FileBytes(folder + "bin/procent.mal"), "räntor");
    EXPECT_EQ(FileBytes(folder + "bin/Bilagor/avtal.pdf"), "%PDF");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
    struct stat st = {};
    ASSERT_EQ(stat((folder + "bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02750u);
    EXPECT_TRUE(saver.closing.IsLockHeld());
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
    EXPECT_EQ(WEXITSTATUS(status), 1); // still locked after the swap
}

// A bin folder that is a link to a folder elsewhere is never written
// through: the save and the open refuse it with the message that names the
// link, and the folder it leads to keeps its set and gains nothing beside.
TEST_F(BinFolderSetTest, ABinFolderThatIsALinkIsRefused)
{
    const std::string elsewhere = MakeOldFolder("annanstans");
    const CFolderBytes before = ReadFolder(elsewhere + "bin");
    const std::string folder = MakeFolderPath(m_root, "länkad");
    ASSERT_TRUE(CreateFolderTree(folder));
    ASSERT_EQ(symlink((elsewhere + "bin").c_str(), (folder + "bin").c_str()), 0);
    const std::string refusal = "'" + folder + "bin' är en länk";
    EXPECT_FALSE(SaveNew(folder));
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_NE(m_presenter.texts[0].find(refusal), std::string::npos) << m_presenter.texts[0];
    m_presenter.texts.clear();
    CAnswer answer(true);
    EXPECT_EQ(OpenFolder(folder, &answer), kReadFailed);
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_NE(m_presenter.texts[0].find(refusal), std::string::npos) << m_presenter.texts[0];
    struct stat st = {};
    ASSERT_EQ(lstat((folder + "bin").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFolder(elsewhere + "bin"), before);
    EXPECT_EQ(Entries(elsewhere), (std::vector<std::string>{"bin"}));
    EXPECT_TRUE(answer.asked.empty());
}

// What each interrupted step leaves, built by hand, and what the open makes
// of it without being asked.
TEST_F(BinFolderSetTest, TheOpenSettlesWhatAnInterruptedSaveLeft)
{
    struct CCase
    {
        const char* name;
        const char* staged;      // a file in the staging folder, or null for none
        bool marker;             // the staging folder's marker
        bool markerInBin;        // the marker moved into the bin folder with a swap
        const char* commit;      // the commit record's text, or null
        const char* expectedRecord;
    };
    const CCase cases[] = {
        {"incomplete staging folder", "Br.bin", false, false, nullptr, "gammal"},
        {"old set after the swap", "Br.bin", false, true, nullptr, "gammal"},
        {"marker left after the swap", nullptr, false, true, nullptr, "gammal"},
        {"committed moves half done", "Br.bin", true, false, "Br.bin\nRr.bin\n.\n", "gammal"},
        {"damaged commit record", "Br.bin", true, false, "Br.bin\n", "gammal"},
    };
    // The bytes of a newer Br.bin.
    const std::string reference = MakeOldFolder("jämförelse");
    ASSERT_TRUE(SaveNew(reference));
    const std::string newer = FileBytes(reference + "bin/Br.bin");
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string folder = MakeOldFolder(test.name);
        const CBinFolderSet set(folder + "bin");
        if (test.staged)
        {
            CreateFolderTree(set.StagingFolder() + "/");
            ASSERT_TRUE(WriteFileAtomically(set.StagedPath(test.staged), newer));
            if (test.marker)
            {
                ASSERT_TRUE(WriteFileAtomically(set.StagedPath(kSetMarkerName), ""));
            }
        }
        if (test.markerInBin)
        {
            ASSERT_TRUE(WriteFileAtomically(folder + "bin/" + kSetMarkerName, ""));
        }
        if (test.commit)
        {
            ASSERT_TRUE(WriteFileAtomically(set.CommitRecord(), test.commit));
        }
        WriteFileAtomically(folder + "bin/~Br.bin.tmp", "old side temporary");
        CAnswer answer(true);
        std::string generation;
        ASSERT_EQ(OpenFolder(folder, &answer, &generation), kReadOk);
        EXPECT_TRUE(answer.asked.empty());
        EXPECT_EQ(generation, test.expectedRecord);
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
        EXPECT_EQ(Entries(folder + "bin"),
                  (std::vector<std::string>{"BlkData.bin", "Br.bin", "Filset.txt", "Rr.bin", "fn.bin", "procent.mal"}));
        // A committed move is finished: the staged file took its place.
        const bool moved = test.commit && std::string(test.commit).find(".\n") != std::string::npos;
        EXPECT_EQ(FileBytes(folder + "bin/Br.bin") == newer, moved);
    }
}

// A staging "folder" that is a link to a folder elsewhere, with a finished
// commit record naming files that lie there: the open follows neither the
// record nor the link, leaves the other folder as it was and removes only
// the link.
TEST_F(BinFolderSetTest, AStagingLinkOutOfTheClosingIsNeverFollowed)
{
    const std::string elsewhere = MakeOldFolder("utanför");
    const CFolderBytes before = ReadFolder(elsewhere + "bin");
    const std::string folder = MakeOldFolder("stagingslänk");
    const CBinFolderSet set(folder + "bin");
    ASSERT_EQ(symlink((elsewhere + "bin").c_str(), set.StagingFolder().c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(elsewhere + "bin/" + kSetMarkerName, ""));
    ASSERT_TRUE(WriteFileAtomically(set.CommitRecord(), "BlkData.bin\nBr.bin\n.\n"));
    CAnswer answer(true);
    std::string generation;
    ASSERT_EQ(OpenFolder(folder, &answer, &generation), kReadOk);
    EXPECT_TRUE(answer.asked.empty());
    EXPECT_EQ(generation, "gammal");
    CFolderBytes after = ReadFolder(elsewhere + "bin");
    after.erase(kSetMarkerName);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
}

// A complete staging folder whose files are links to the files of another
// closing (and a folder holding one), alone and with a finished commit
// record naming them: the open takes none of the links (the bin folder keeps
// its own files and holds no link), asks nobody, and leaves the other
// closing as it was.
TEST_F(BinFolderSetTest, StagedLinksOutOfTheClosingAreNeverTaken)
{
    const std::string elsewhere = MakeOldFolder("annan");
    ASSERT_TRUE(SaveNew(elsewhere));
    const CFolderBytes before = ReadFolder(elsewhere + "bin");
    for (const char* commit : {static_cast<const char*>(nullptr), "BlkData.bin\nBr.bin\nBilagor\n.\n"})
    {
        SCOPED_TRACE(commit ? "with a commit record" : "without a commit record");
        const std::string folder = MakeOldFolder(commit ? "länkar_post" : "länkar");
        const CBinFolderSet set(folder + "bin");
        CreateFolderTree(set.StagingFolder() + "/");
        for (const char* name : {"BlkData.bin", "Br.bin", "Filset.txt"})
        {
            ASSERT_EQ(symlink((elsewhere + "bin/" + name).c_str(), set.StagedPath(name).c_str()), 0);
        }
        // A staged folder with a link in it.
        CreateFolderTree(set.StagedPath("Bilagor") + "/");
        ASSERT_EQ(symlink((elsewhere + "bin/Br.bin").c_str(), set.StagedPath("Bilagor/Br.bin").c_str()), 0);
        ASSERT_TRUE(WriteFileAtomically(set.StagedPath(kSetMarkerName), ""));
        if (commit)
        {
            ASSERT_TRUE(WriteFileAtomically(set.CommitRecord(), commit));
        }
        CAnswer answer(true);
        std::string generation;
        EXPECT_EQ(OpenFolder(folder, &answer, &generation), kReadOk);
        EXPECT_TRUE(answer.asked.empty());
        EXPECT_EQ(generation, "gammal");
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
        for (const std::string& name : Entries(folder + "bin"))
        {
            struct stat st = {};
            ASSERT_EQ(lstat((folder + "bin/" + name).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        }
        EXPECT_EQ(ReadFolder(elsewhere + "bin"), before);
    }
}

// A finished commit record with a name holding a zero byte (cut short there,
// the name would be the staging folder itself): the name is left out, the
// other moves are finished and the open goes on.
TEST_F(BinFolderSetTest, ACommitRecordNameWithAZeroByteIsLeftOut)
{
    const std::string reference = MakeOldFolder("jämförelse");
    ASSERT_TRUE(SaveNew(reference));
    const std::string newer = FileBytes(reference + "bin/Br.bin");
    const std::string folder = MakeOldFolder("nollbyte");
    const CBinFolderSet set(folder + "bin");
    CreateFolderTree(set.StagingFolder() + "/");
    ASSERT_TRUE(WriteFileAtomically(set.StagedPath("Br.bin"), newer));
    ASSERT_TRUE(WriteFileAtomically(set.StagedPath(kSetMarkerName), ""));
    ASSERT_TRUE(WriteFileAtomically(set.CommitRecord(), "Br.bin\n" + std::string("\0x", 2) + "\n.\n"));
    CAnswer answer(true);
    EXPECT_EQ(OpenFolder(folder, &answer), kReadOk);
    EXPECT_TRUE(answer.asked.empty());
    EXPECT_EQ(FileBytes(folder + "bin/Br.bin"), newer);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"TrLock.dat", "bin"}));
}
} // namespace
