#include <gtest/gtest.h>

#include <filesystem>

#include <csignal>

#include <sys/resource.h>

#include "closing/closing_save.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/closing_texts.h"
#include "platform/posix_file.h"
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
