/*
 * Saves a closing to a temporary folder and checks that the record file appears only when the
 * folder is locked by this program and the user may write. One closing is taken through refusal,
 * lock, read-only refusal, save and a save with nothing to do, each step resting on the state left
 * by the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lifecycle/closing_save.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
class ClosingSaveTest : public CTempFolderTest
{
protected:
    // Ends in a slash because Record appends "bin/" to it directly.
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
    // Declared after the presenter whose address it takes, so it is built after it and destroyed
    // before it.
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
        // Emptied so that the next count covers the read-only refusal alone.
        m_presenter.boxes.clear();
        EXPECT_EQ(SaveIfModified(closing, false), ESaveOutcome::Refused); // read-only
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_EQ(m_presenter.boxes.size(), 1u);
        // A refusal must keep the modified mark; otherwise the next call would return NotNeeded
        // and the changes would stay unwritten.
        EXPECT_TRUE(closing.IsModified());
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::Saved);
        EXPECT_TRUE(fs::exists(Record()));
        EXPECT_FALSE(closing.IsModified());
        EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::NotNeeded);
        closing.Clear();
        closing.UnlockFolder();
    }
}
