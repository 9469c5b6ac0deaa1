#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <csignal>

#include <sys/resource.h>

#include "closing/closing_save.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/closing_texts.h"
#include "platform/posix_file.h"
#include "util/file/cache_file.h"
#include "util/value/res_string.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
class ClosingSaveTest : public CTempFolderTest
{
protected:
    std::string Folder() { return Path("Bokslut") + "/"; }
    std::string Record() { return Folder() + "bin/" + kRecordFileName; }
    void Prepare(CBokfData& closing)
    {
        fs::create_directories(Folder() + "bin");
        closing.Environment().closingFolder = Folder();
        closing.Environment().automationServer = true;
        closing.SetOpen(true);
        closing.m_closingName = "Bokslut";
        closing.SetModified(true);
    }
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};
} // namespace

// Only a closing whose folder lock this program holds and that the user may
// write is written; the others are refused with a message and no file.
TEST_F(ClosingSaveTest, OnlyALockedWritableClosingIsWritten)
{
    {
        CBokfData closing;
        Prepare(closing);
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Refused); // no lock held
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_EQ(m_presenter.boxes.size(), 1u);
        ASSERT_TRUE(closing.LockFolder());
        m_presenter.boxes.clear();
        EXPECT_EQ(SaveIfModified(closing, false), ESaveOutcome::Refused); // read-only
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_TRUE(closing.IsModified());
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
        EXPECT_TRUE(fs::exists(Record()));
        EXPECT_FALSE(closing.IsModified());
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::NotNeeded);
        closing.Clear();
        closing.UnlockFolder();
    }
}

// A save that cannot write its files says so in Swedish and keeps the
// closing as it was in memory: still changed, nothing lost, the earlier
// record file untouched; once the folder takes files again the next save
// writes the work that was kept.
TEST_F(ClosingSaveTest, AFailedSaveKeepsTheWorkForALaterSave)
{
    CBokfData closing;
    Prepare(closing);
    ASSERT_TRUE(closing.LockFolder());
    ASSERT_EQ(SaveClosing(closing, true), ESaveOutcome::Saved);
    const auto firstSave = fs::file_size(Record());

    closing.m_shareText = "2500 aktier";
    closing.SetModified(true);
    m_presenter.boxes.clear();
    // The disk takes no more bytes (a file-size limit stands in for a full
    // or read-only disk, which the super-user's tests cannot make).
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Failed);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_NE(m_presenter.boxes[0].text.find("Spara"), std::string::npos)
        << m_presenter.boxes[0].text;
    EXPECT_TRUE(closing.IsOpen());
    EXPECT_TRUE(closing.IsModified());
    EXPECT_EQ(closing.m_shareText, "2500 aktier");
    EXPECT_EQ(fs::file_size(Record()), firstSave);

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
    EXPECT_FALSE(closing.IsModified());
    closing.Clear();
    closing.UnlockFolder();

    CBokfData reread;
    CClosingOpenRequest request;
    request.closingFolder = Folder();
    request.companyFolder = Path("");
    request.silent = true;
    ASSERT_EQ(OpenClosingFolder(reread, request), kReadOk);
    EXPECT_EQ(reread.m_shareText, "2500 aktier");
    reread.Clear();
    reread.UnlockFolder();
}

// A disk that takes the bytes but cannot put them on disk (a failed sync)
// fails the save with the message that it was not completed, not with one
// about renaming folders, and keeps the earlier set and the work in memory.
TEST_F(ClosingSaveTest, AFailedSyncSaysTheSaveWasNotCompleted)
{
    CBokfData closing;
    Prepare(closing);
    ASSERT_TRUE(closing.LockFolder());
    ASSERT_EQ(SaveClosing(closing, true), ESaveOutcome::Saved);
    const auto firstSave = fs::file_size(Record());

    closing.m_shareText = "2500 aktier";
    closing.SetModified(true);
    m_presenter.boxes.clear();
    {
        posix::CScopedFileFault fault(posix::EFileOp::Fsync, EIO, 0, true);
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Failed);
    }
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, LoadResString(kStrSaveNotCompleted));
    EXPECT_TRUE(closing.IsModified());
    EXPECT_EQ(fs::file_size(Record()), firstSave);
    EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
    closing.Clear();
    closing.UnlockFolder();
}

// The text still in an appendix cell's editor, or in the annual-report
// page's boxes, is taken over before the save decides: an unchanged closing
// whose editor holds typed text is written with it. Nothing is committed
// for a closing that is not open.
TEST_F(ClosingSaveTest, TheCellBeingEditedIsTakenOverBeforeTheSave)
{
    using HookSetter = void (*)(std::function<void()>);
    for (HookSetter setHook : {&SetAppendixCommitHook, &SetReportEditCommitHook})
    {
        CBokfData closing;
        Prepare(closing);
        ASSERT_TRUE(closing.LockFolder());
        ASSERT_EQ(SaveClosing(closing, true), ESaveOutcome::Saved);
        int commits = 0;
        setHook([&] {
            ++commits;
            closing.m_shareText = "typed";
            closing.SetModified(true);
        });
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
        EXPECT_GE(commits, 1);
        EXPECT_FALSE(closing.IsModified());
        setHook({});
        closing.m_shareText.clear();
        ASSERT_EQ(closing.ReloadSaved(CStandardGetBin(Folder())), kReadOk);
        EXPECT_EQ(closing.m_shareText, "typed");
        setHook([&] { ++commits; });

        closing.Clear();
        closing.UnlockFolder();
        commits = 0;
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::NotNeeded);
        EXPECT_EQ(commits, 0);
        setHook({});
    }
}

// The sync a save starts on a thread for each file it has written is the
// first to hear of a lost write: when it fails, the save fails with the
// message that it was not completed, even though the commit's own sync of
// the file succeeds, and the last whole set stays.
TEST_F(ClosingSaveTest, AFailedEarlySyncFailsTheSaveAndKeepsTheLastSet)
{
    CBokfData closing;
    Prepare(closing);
    ASSERT_TRUE(closing.LockFolder());
    closing.m_shareText = "1000 aktier";
    ASSERT_EQ(SaveClosing(closing, true), ESaveOutcome::Saved);

    closing.m_shareText = "2500 aktier";
    closing.SetModified(true);
    m_presenter.boxes.clear();
    {
        posix::CScopedFileFault fault(posix::EFileOp::EarlySync, EIO);
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Failed);
    }
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, LoadResString(kStrSaveNotCompleted));
    EXPECT_TRUE(closing.IsModified());
    EXPECT_FALSE(fs::exists(Path("Bokslut/~bin.new")));
    {
        CBokfData reread;
        ASSERT_EQ(reread.ReloadSaved(CStandardGetBin(Folder())), kReadOk);
        EXPECT_EQ(reread.m_shareText, "1000 aktier");
    }
    EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
    closing.Clear();
    closing.UnlockFolder();
}

namespace
{
// A side file whose writing runs `during` first: what happens to the folders
// while a save writes.
class CSwappingSideFile : public IClosingSideFile
{
public:
    std::string GetFileName() const override { return "Br.bin"; }
    void Clear() override {}
    bool Write(CPCacheFile& file) override
    {
        if (during)
        {
            during();
            during = nullptr;
        }
        return file.WriteString("Br");
    }
    bool Load(const std::string&, int) override { return true; }
    std::function<void()> during;
};

// Every entry below `folder` with its bytes ("" for a folder).
std::map<std::string, std::string> Tree(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        std::string bytes;
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        entries[fs::relative(entry.path(), folder).string()] = bytes;
    }
    return entries;
}
} // namespace

// A closing's folder or its bin folder swapped for a link after the open
// (before the save or while it writes) is never saved through: the save is
// refused with the message that names the link, and the folder the link
// leads to keeps every file as it was.
TEST_F(ClosingSaveTest, AFolderSwappedForALinkIsNeverSavedThrough)
{
    struct CCase
    {
        const char* name;
        bool closingFolder; // the closing folder is swapped, else its bin folder
        bool duringSave;    // swapped while the save writes, else before it
    };
    const CCase cases[] = {
        {"bin before the save", false, false},
        {"bin during the save", false, true},
        {"closing folder before the save", true, false},
        {"closing folder during the save", true, true},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        fs::remove_all(Path("Bokslut"));
        fs::remove_all(Path("Flyttat"));
        fs::remove_all(Path("Annat"));
        // Another closing, which the link leads to.
        fs::create_directories(Path("Annat/bin"));
        {
            std::ofstream(Path("Annat/bin/BlkData.bin")) << "annat bokslut";
            std::ofstream(Path("Annat/TrLock.dat")) << "";
        }
        const auto before = Tree(Path("Annat"));

        CBokfData closing;
        CSwappingSideFile side;
        closing.Hooks().sideFiles[0] = &side;
        Prepare(closing);
        ASSERT_TRUE(closing.LockFolder());
        ASSERT_EQ(SaveClosing(closing, true), ESaveOutcome::Saved);
        const std::string link = test.closingFolder ? Path("Bokslut") : Path("Bokslut/bin");
        const std::string target = test.closingFolder ? Path("Annat") : Path("Annat/bin");
        const auto swap = [&] {
            fs::rename(link, Path("Flyttat"));
            fs::create_directory_symlink(target, link);
        };
        if (test.duringSave)
            side.during = swap;
        else
            swap();
        closing.m_shareText = "2500 aktier";
        closing.SetModified(true);
        m_presenter.boxes.clear();
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Failed);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_NE(m_presenter.boxes[0].text.find("'" + link + "' är en länk"), std::string::npos)
            << m_presenter.boxes[0].text;
        EXPECT_TRUE(closing.IsModified());
        EXPECT_EQ(Tree(Path("Annat")), before);
        EXPECT_TRUE(fs::is_symlink(link));
        closing.Clear();
        closing.UnlockFolder();
    }
}
