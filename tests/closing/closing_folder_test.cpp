/*
 * Exercises saving, recovery after an interrupted save, locking and moving of a closing folder.
 * The fixture gives a closing its folders and an account section, and the tests save it, then
 * compare the bytes on disk or read the record file back through Reopen. Failures are provoked
 * through side files and flags on the account section, and the messages are caught by a recording
 * presenter. Lock tests fork, so that the second party is another process, and get its answer as
 * an exit code.
 */
#include "closing/closing_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>
#include <unistd.h>

#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "tests/closing/closing_test_support.h"
#include "util/file/path.h"

namespace
{
class ClosingFolderTest : public ::testing::Test
{
protected:
    ClosingFolderTest()
    {
        m_companyFolder = MakeFolderPath(m_tmp.Create(), "5566778899");
        m_closingFolder = MakeFolderPath(m_companyFolder, "2024");
        CreateFolderTree(m_closingFolder);
        Prepare(closing);
        closing.Hooks().accounts = &accounts;
        accounts.items = {"1910"};
    }
    // Sets the folders and the open flag that a save depends on. It attaches no account section: a
    // test that needs one on a second closing hooks it up itself.
    void Prepare(CBokfData& c)
    {
        c.Environment().closingFolder = m_closingFolder;
        c.Environment().companyFolder = m_companyFolder;
        c.SetOpen(true);
    }
    std::string Bin(const std::string& name) const { return m_closingFolder + "bin/" + name; }
    // Reads the saved record file into a fresh closing, with the sections
    // the writer had.
    int Reopen(CBokfData& c)
    {
        // Lives for this call alone, which is why the hook is set back to null before the return;
        // the caller's closing would otherwise keep a pointer to a dead object.
        CTextListSection readAccounts;
        c.Hooks().accounts = &readAccounts;
        CPReadFile file;
        // -100 tells a record file that could not be opened apart from a result of the reader.
        if (!file.Open(Bin("BlkData.bin"), CPCacheFile::modeRead))
            return -100;
        const int result = c.Open(file, false, true, true, nullptr, nullptr, false, "", "", false);
        c.Hooks().accounts = nullptr;
        return result;
    }
    // Runs `body` in a child process; its exit code.
    static int InChild(const std::function<int()>& body)
    {
        const pid_t pid = fork();
        // _exit ends the child without running destructors or exit handlers, so the copy of the
        // fixture does not delete the temporary folder that the parent still uses, and the test
        // run does not go on twice.
        if (pid == 0)
            _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit code is 0 to 255, so -1 for a child that ended by a signal cannot be taken for
        // an answer of `body`.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    CRecordingPresenter presenter;
    CScopedMessagePresenter scopedPresenter{&presenter};
    CTmpDirectory m_tmp;
    std::string m_companyFolder;
    std::string m_closingFolder;
    CTextListSection accounts;
    // Declared after accounts and so destroyed before it: the hook set in the constructor points
    // to a live section for as long as the closing exists.
    CBokfData closing;
};

TEST_F(ClosingFolderTest, SaveCreatesTheBinFolderAndLeavesNoTemporaryFile)
{
    closing.m_shareText = "500 aktier";
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    EXPECT_TRUE(IsClosingFolder(m_closingFolder));
    EXPECT_FALSE(FileExists(Bin("~BlkData.tmp")));
    CBokfData read;
    ASSERT_EQ(Reopen(read), kReadOk);
    EXPECT_EQ(read.m_shareText, "500 aktier");
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(ClosingFolderTest, NothingIsSavedWithoutAnOpenClosing)
{
    CBokfData empty;
    Prepare(empty);
    // Undoes the flag that Prepare set; the folders stay valid, so the closed state is what
    // refuses the save.
    empty.SetOpen(false);
    EXPECT_FALSE(empty.Save(CStandardGetBin(m_closingFolder)));
    // With an empty name this is the path of the bin folder itself.
    EXPECT_FALSE(FileExists(Bin("")));
}

TEST_F(ClosingFolderTest, AReadOnlyRecordFileIsReplaced)
{
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    // Replacing a file by rename needs write permission on its folder, not on the file, so mode
    // 0444 must not stop the next save.
    chmod(Bin("BlkData.bin").c_str(), 0444);
    closing.m_shareText = "ny";
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    CBokfData read;
    ASSERT_EQ(Reopen(read), kReadOk);
    EXPECT_EQ(read.m_shareText, "ny");
}

TEST_F(ClosingFolderTest, AFailedSaveKeepsTheOldFilesAndTheModifiedFlag)
{
    CTestSideFile templates("Br.bin");
    CTestSideFile keys("fn.bin");
    closing.Hooks().sideFiles[0] = &templates;
    // The failing file sits in the second slot, after a good one. This checks that Br.bin is left
    // alone too when a later member of the set fails.
    closing.Hooks().sideFiles[1] = &keys;
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    // Taken after one good save; both cases below must leave exactly these bytes.
    const std::string oldRecord = FileBytes(Bin("BlkData.bin"));
    const std::string oldTemplates = FileBytes(Bin("Br.bin"));

    struct CCase
    {
        const char* name;
        bool failSection;
        bool failSideFile;
        const char* message;
    };
    const CCase cases[] = {
        {"a section writer fails", true, false, "Sparandet genomfördes ej korrekt."},
        {"a side file fails", false, true, "fn.bin"},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        presenter.texts.clear();
        closing.m_shareText = "ändrat";
        // Set again for each case, since the check is that a failed save does not clear it.
        closing.SetModified(true);
        templates.content = "ändrat";
        // Both switches are assigned in each round, so the section failure of the first case is
        // off again when the side file fails in the second.
        accounts.failSave = test.failSection;
        keys.fail = test.failSideFile;
        EXPECT_FALSE(closing.Save(CStandardGetBin(m_closingFolder)));
        EXPECT_TRUE(closing.IsModified());
        EXPECT_TRUE(presenter.Saw(test.message));
        // Nothing of the set was replaced and no temporary file stays.
        EXPECT_EQ(FileBytes(Bin("BlkData.bin")), oldRecord);
        EXPECT_EQ(FileBytes(Bin("Br.bin")), oldTemplates);
        EXPECT_FALSE(FileExists(Bin("~BlkData.tmp")));
        EXPECT_FALSE(FileExists(Bin("~Br.bin.tmp")));
        EXPECT_FALSE(FileExists(Bin("~fn.bin.tmp")));
    }
}

TEST_F(ClosingFolderTest, TooLongTextsAreRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    const std::string old = FileBytes(Bin("BlkData.bin"));
    // One byte above the largest length that fits, 65535. The message has to name both the field
    // and the length found.
    closing.m_auditFirm = std::string(65536, 'a');
    EXPECT_FALSE(closing.Save(CStandardGetBin(m_closingFolder)));
    EXPECT_TRUE(presenter.Saw("Byråns namn"));
    EXPECT_TRUE(presenter.Saw("65536"));
    EXPECT_EQ(FileBytes(Bin("BlkData.bin")), old);
    // 65535 bytes still fit; a character outside ASCII counts as its one stored byte.
    closing.m_auditFirm = std::string(65534, 'a') + "ö";
    // As UTF-8 in memory the text is 65534 + 2 = 65536 bytes, the length refused above; as stored
    // it is 65534 + 1 = 65535 and fits. The limit therefore has to be checked on the stored form.
    EXPECT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    CBokfData read;
    ASSERT_EQ(Reopen(read), kReadOk);
    EXPECT_EQ(read.m_auditFirm.Text(), closing.m_auditFirm.Text());
}

// A side file that tries to save again while it is being written, as a timer
// would while a message box of the first save is shown.
class CNestedSaveSideFile : public IClosingSideFile
{
public:
    explicit CNestedSaveSideFile(CBokfData& closing, std::string folder)
        : m_closing(closing), m_folder(std::move(folder))
    {
    }
    std::string GetFileName() const override { return "Kb.bin"; }
    void Clear() override {}
    bool Load(const std::string&, int) override { return true; }
    bool Write(CPCacheFile& file) override
    {
        // The outer save is still on the call stack here, so this call reaches the same closing in
        // the middle of its work.
        nestedResult = m_closing.Save(CStandardGetBin(m_folder));
        return file.WriteInt(1);
    }
    // Starts as true so that the test also fails if Write is never called.
    bool nestedResult = true;

private:
    CBokfData& m_closing;
    std::string m_folder;
};

TEST_F(ClosingFolderTest, ASaveDuringASaveGivesUpAtOnce)
{
    CNestedSaveSideFile nested(closing, m_closingFolder);
    closing.Hooks().sideFiles[0] = &nested;
    // The refused inner save must not spoil the outer one, which still has to write this file and
    // finish.
    EXPECT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    EXPECT_FALSE(nested.nestedResult);
}

// ---- Interrupted saves ------------------------------------------------------------

class CAnsweringPrompt : public IClosingOpenPrompt
{
public:
    explicit CAnsweringPrompt(bool answer) : m_answer(answer) {}
    bool UseInterruptedSave(const std::string& tempPath) override
    {
        asked = tempPath;
        return m_answer;
    }
    // Stays empty until the question is put, which lets a test see that it never was.
    std::string asked;

private:
    bool m_answer;
};

TEST_F(ClosingFolderTest, ACompleteTemporaryRecordFileIsOffered)
{
    closing.m_shareText = "sparad";
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    const std::string saved = FileBytes(Bin("BlkData.bin"));
    closing.m_shareText = "nyare";
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    const std::string newer = FileBytes(Bin("BlkData.bin"));

    // Both answers run from the same start: the loop rewrites the old record file and the newer
    // temporary one each time, because recovery removes the latter whatever the answer.
    for (bool use : {false, true})
    {
        SCOPED_TRACE(use);
        // As left by a save that ended before its rename.
        WriteFileAtomically(Bin("BlkData.bin"), saved);
        WriteFileAtomically(Bin("~BlkData.tmp"), newer);
        CBokfData opening;
        Prepare(opening);
        opening.Hooks().accounts = &accounts;
        ASSERT_TRUE(opening.LockFolder());
        CAnsweringPrompt prompt(use);
        EXPECT_TRUE(opening.RecoverInterruptedSave(CStandardGetBin(m_closingFolder), &prompt));
        EXPECT_EQ(prompt.asked, Bin("~BlkData.tmp"));
        EXPECT_TRUE(opening.IsLockHeld());
        EXPECT_FALSE(FileExists(Bin("~BlkData.tmp")));
        // A yes puts the newer bytes in place of the record file; a no keeps the saved ones.
        EXPECT_EQ(FileBytes(Bin("BlkData.bin")), use ? newer : saved);
    }
}

TEST_F(ClosingFolderTest, AnIncompleteTemporaryRecordFileIsDropped)
{
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    const std::string saved = FileBytes(Bin("BlkData.bin"));
    // Half of a good file stands for a save that was cut off while writing.
    WriteFileAtomically(Bin("~BlkData.tmp"), saved.substr(0, saved.size() / 2));
    CAnsweringPrompt prompt(true);
    CBokfData opening;
    Prepare(opening);
    opening.Hooks().accounts = &accounts;
    // Dropping the half file counts as success. The prompt would have said yes, but is not to be
    // asked about a file that cannot be used.
    EXPECT_TRUE(opening.RecoverInterruptedSave(CStandardGetBin(m_closingFolder), &prompt));
    EXPECT_EQ(prompt.asked, "");
    EXPECT_TRUE(presenter.Saw("ofullständiga"));
    EXPECT_FALSE(FileExists(Bin("~BlkData.tmp")));
    EXPECT_EQ(FileBytes(Bin("BlkData.bin")), saved);
}

// ---- Lock ------------------------------------------------------------------------

TEST_F(ClosingFolderTest, ASecondProcessIsRefusedWhileTheLockIsHeld)
{
    // Runs in the child, where a failed expectation would not reach the parent, so the outcome is
    // coded: 0 took the lock, 1 was refused with the expected text, 2 was refused without it.
    const auto tryLock = [this]() {
        CRecordingPresenter childPresenter;
        CScopedMessagePresenter scoped(&childPresenter);
        CBokfData other;
        other.Environment().closingFolder = m_closingFolder;
        if (other.LockFolder())
            return 0;
        return childPresenter.Saw("Kan inte komma åt filerna. Eventuellt används filerna redan av en annan användare.")
                   ? 1
                   : 2;
    };
    ASSERT_TRUE(closing.LockFolder());
    EXPECT_TRUE(closing.LockFolder()); // held already
    EXPECT_TRUE(FileExists(m_closingFolder + "TrLock.dat"));
    EXPECT_EQ(InChild(tryLock), 1);
    closing.Clear(); // closing the closing releases the lock
    EXPECT_FALSE(closing.IsLockHeld());
    EXPECT_EQ(InChild(tryLock), 0);
}

TEST_F(ClosingFolderTest, TheLockStaysWhileTheFolderIsRenamed)
{
    ASSERT_TRUE(closing.LockFolder());
    // The lock was taken under the old path, and has to go on holding when the folder gets this
    // one.
    const std::string renamed = MakeFolderPath(m_companyFolder, "2024 omdöpt");
    ASSERT_TRUE(closing.MoveClosingFolder(renamed, false));
    EXPECT_EQ(closing.Environment().closingFolder, renamed);
    EXPECT_TRUE(closing.IsLockHeld());
    const int child = InChild([&renamed]() {
        CBokfData other;
        other.Environment().closingFolder = renamed;
        other.Environment().automationServer = true; // no message box in the child
        return other.LockFolder() ? 0 : 1;
    });
    EXPECT_EQ(child, 1);
    // The company folder can move with it.
    const std::string company = GetParentFolder(m_companyFolder) + "1122334455/";
    // With true the company folder is what moves, and the closing's path must follow: its last
    // part, "2024 omdöpt/", is kept under the new parent.
    ASSERT_TRUE(closing.MoveClosingFolder(company, true));
    EXPECT_EQ(closing.Environment().closingFolder, company + "2024 omdöpt/");
    EXPECT_TRUE(closing.IsLockHeld());
}

TEST_F(ClosingFolderTest, FolderKindsAreFoundWhateverTheCaseOfTheirNames)
{
    EXPECT_FALSE(IsClosingFolder(m_closingFolder));
    CreateFolderTree(m_closingFolder + "BIN/");
    // A single byte is enough here, as the folder is recognised by the file's name and not by its
    // content.
    WriteFileAtomically(m_closingFolder + "BIN/BLKDATA.BIN", "x");
    EXPECT_TRUE(IsClosingFolder(m_closingFolder));
    EXPECT_FALSE(IsCompanyFolder(m_companyFolder));
    WriteFileAtomically(m_companyFolder + "bolag.bin", "#BOLAG x\r\n");
    EXPECT_TRUE(IsCompanyFolder(m_companyFolder));
    // The folder is given without a closing slash, and the path must come out with one before
    // bin/.
    EXPECT_EQ(CStandardGetBin("/data/ab/2024").GetBinFilePath(""), "/data/ab/2024/bin/");
    // The slash inside the name becomes an underscore; kept as it is, "2024/25" would mean a
    // folder 25 inside a folder 2024.
    EXPECT_EQ(MakeClosingFolderPath("/data/ab/", "2024/25"), "/data/ab/2024_25/");
}
}
