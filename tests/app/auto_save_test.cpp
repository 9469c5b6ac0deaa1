#include <gtest/gtest.h>

#include <string>

#include "app/auto_save.h"
#include "app/file_open_steps.h"
#include "closing/closing_save.h"
#include "closing/bokf_data.h"
#include "closing/bin_folder_set.h"
#include "tests/closing/closing_test_support.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"

TEST(AutoSaveTimer, RepeatedFailuresShowOneMessageUntilASaveWorks)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CAutoSaveTimer timer;
    bool changed = true;
    bool saveWorks = false;
    int saves = 0;
    timer.SetNeedsSave([&] { return changed; });
    timer.SetSaver([&] {
        ++saves;
        if (!saveWorks)
            ShowWarningBox("Kan inte skapa filen.");
        return saveWorks;
    });

    EXPECT_FALSE(timer.SaveNow());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The save's own message comes with the box, after the automatic-save line.
    EXPECT_EQ(presenter.boxes[0].text, "Tamrellet kunde inte sparas automatiskt.\n\nKan inte skapa filen.");
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(saves, 3);

    saveWorks = true;
    EXPECT_TRUE(timer.SaveNow());
    saveWorks = false;
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_FALSE(IsCollectingMessages());

    // Nothing changed: nothing is saved.
    changed = false;
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_EQ(saves, 5);
}

// A tick first lets the report page store what is still being typed: an
// unchanged closing whose page holds typed text is saved with it.
TEST(AutoSaveTimer, TheReportPageStoresWhatIsTypedBeforeTheTickDecides)
{
    CBokfData& closing = GetClosing();
    const bool wasOpen = closing.IsOpen();
    closing.SetOpen(true);
    closing.SetModified(false);
    SetReportEditCommitHook([&closing] { closing.SetModified(true); });
    CAutoSaveTimer timer;
    int saves = 0;
    timer.SetNeedsSave([&closing] { return closing.IsModified(); });
    timer.SetSaver([&saves] {
        ++saves;
        return true;
    });
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_EQ(saves, 1);
    SetReportEditCommitHook({});
    closing.SetModified(false);
    closing.SetOpen(wasOpen);
}

TEST(AutoSaveTimer, IntervalStartsAndStopsTheTimer)
{
    CAutoSaveTimer timer;
    EXPECT_TRUE(timer.Restart(5));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 5 * 60000);
    EXPECT_EQ(timer.GetId(), 888);
    EXPECT_TRUE(timer.Restart(0));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(timer.Restart(-4));
    EXPECT_EQ(timer.GetMinutes(), 0);
    EXPECT_FALSE(timer.IsRunning());
}

// A complete set that an interrupted save left beside the bin folder is
// offered at the next tick: taking it reads the closing from it (nothing is
// saved over it), keeping the saved set drops it and the tick saves.
TEST(AutoSaveTimer, TheNextTickOffersAnInterruptedSavesCompleteSet)
{
    // The question's buttons: 1 "Använd den nyare", 2 "Behåll den sparade".
    for (const int answer : {1, 2})
    {
        SCOPED_TRACE(answer);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scoped(&presenter);
        CTmpDirectory tmp;
        const std::string folder = tmp.Create() + "/Bokslut/";
        ASSERT_TRUE(CreateFolderTree(folder));
        CBokfData closing;
        CScopedClosing program(closing);
        closing.Environment().closingFolder = folder;
        ASSERT_TRUE(closing.LockFolder());
        closing.SetOpen(true);
        closing.m_closingName = "Bokslut";
        closing.m_shareText = "sparad";
        ASSERT_TRUE(closing.Save(CStandardGetBin(folder)));
        closing.m_shareText = "avbruten";
        ASSERT_TRUE(LeaveCompleteStagedSet(folder, closing));
        closing.m_shareText = "i minnet";
        closing.SetModified(true);

        presenter.answers = {answer};
        CAutoSaveTimer timer;
        // Taking the newer set reads the closing again: the windows are told.
        // The windows go before the read (what they store is read over) and come after it.
        std::string before;
        int reloaded = 0;
        timer.SetReloadListeners([&] { before = closing.m_shareText; closing.m_shareText = "från fönstret"; },
                                 [&] { ++reloaded; });
        EXPECT_TRUE(timer.SaveNow());
        EXPECT_EQ(reloaded, answer == 1 ? 1 : 0);
        EXPECT_EQ(before, answer == 1 ? "i minnet" : "");
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find("Ett avbrutet sparande har lämnat en fullständig datafil"),
                  std::string::npos);
        const std::string expected = answer == 1 ? "avbruten" : "i minnet";
        EXPECT_EQ(closing.m_shareText, expected);
        EXPECT_EQ(closing.m_closingName.Text(), "Bokslut");
        EXPECT_FALSE(closing.IsModified());
        EXPECT_TRUE(closing.IsLockHeld());
        CBokfData saved;
        CPReadFile file;
        ASSERT_TRUE(file.Open(folder + "bin/BlkData.bin", CPCacheFile::modeRead));
        ASSERT_EQ(saved.Open(file, false, true, true, nullptr, nullptr, false, "", "", false), kReadOk);
        EXPECT_EQ(saved.m_shareText, expected);
        EXPECT_FALSE(FolderExists(CBinFolderSet(folder + "bin").StagingFolder()));
        closing.Clear();
    }
}


// While a closing is being opened the timer saves nothing: the closing is
// half read.
TEST(AutoSaveTimer, AnOpenUnderWayIsNotSaved)
{
    CAutoSaveTimer timer;
    int saves = 0;
    timer.SetNeedsSave([] { return true; });
    timer.SetSaver([&] {
        ++saves;
        return true;
    });
    CBokfData closing;
    CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, true);
    steps.SetBusy(true);
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_EQ(saves, 0);
    steps.SetBusy(false);
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_EQ(saves, 1);
}

// The timer writes only a closing whose folder lock this program holds and
// that the start data lets the user change.
TEST(AutoSaveTimer, OnlyALockedWritableClosingIsSaved)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CTmpDirectory tmp;
    const std::string folder = tmp.Create() + "/Bokslut/";
    ASSERT_TRUE(CreateFolderTree(folder + "bin"));
    CBokfData closing;
    CScopedClosing program(closing);
    closing.Environment().closingFolder = folder;
    closing.SetOpen(true);
    closing.m_closingName = "Bokslut";
    closing.SetModified(true);
    const std::string record = folder + "bin/BlkData.bin";

    CAutoSaveTimer timer;
    EXPECT_TRUE(timer.SaveNow()); // no lock held: nothing to do
    EXPECT_FALSE(FileExists(record));
    EXPECT_TRUE(closing.IsModified());

    ASSERT_TRUE(closing.LockFolder());
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_TRUE(FileExists(record));
    EXPECT_FALSE(closing.IsModified());
    EXPECT_TRUE(presenter.boxes.empty());
    closing.Clear();
}
