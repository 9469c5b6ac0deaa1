/*
 * Tests the crash copy in two ways. The first tests run the restore, its finish and the copy made
 * at an open against folders held in memory, where one chosen copy or move can be made to fail,
 * and then look at which folder holds which content. The link tests run the same functions on a
 * real temporary folder, because symbolic links need a disk, and read the refusal from a scripted
 * message box. A restore has two calls in order: OfferCrashCopy parks the damaged BIN and puts the
 * copy in its place, then FinishCrashCopy files the parked folder under Kraschad.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/lifecycle/crash_copy.h"

#include <unistd.h>

#include <filesystem>

#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace
{
using Files = std::map<std::string, std::string>; // name -> content

// Folders in memory; the n-th copy or move (counted from 1) fails and
// leaves its target as it was.
class CFakeFolders : public ICrashCopyFolders
{
public:
    // Keyed by the full path without a closing separator; a key with an empty map is a folder that
    // exists but holds nothing.
    std::map<std::string, Files> folders;
    // 0 means that nothing fails, since the first step already compares as 1.
    int failAt = 0;
    int steps = 0;

    bool Exists(const std::string& f) override { return folders.count(f) > 0; }
    // A missing folder counts as empty. Exists is asked first because operator[] would create the
    // folder.
    bool IsEmpty(const std::string& f) override { return !Exists(f) || folders[f].empty(); }
    bool Create(const std::string& f) override
    {
        // The lookup alone creates the folder when it is missing and leaves the files of an
        // existing one.
        folders[f];
        return true;
    }
    bool Copy(const std::string& source, const std::string& target) override
    {
        // The step is counted before the source is looked up, so a copy from a missing folder uses
        // up a number too. Only the one step equal to failAt fails; steps after it work again,
        // which lets code under test undo what it began.
        if (++steps == failAt || !Exists(source))
            return false;
        // Files are merged into the target: equal names are overwritten and others stay. An empty
        // source does not create the target.
        for (const auto& [name, content] : folders[source])
            folders[target][name] = content;
        return true;
    }
    bool Move(const std::string& source, const std::string& target) override
    {
        // The counting is done in Copy, so a move is one step and not two.
        if (!Copy(source, target))
            return false;
        folders[source].clear(); // the files go, the folder stays
        return true;
    }
    bool Remove(const std::string& f) override
    {
        folders.erase(f);
        return true;
    }
    std::time_t NewestFileTime(const std::string&) override { return 0; }
    // A fixed clock gives the same time stamp in each run.
    std::time_t Now() override { return 1767225600; } // 2026-01-01 00:00 UTC
};

class CAnswer : public ICrashCopyQuestion
{
public:
    explicit CAnswer(bool yes) : m_yes(yes) {}
    bool AskRestore(const std::string&) override
    {
        ++asked;
        return m_yes;
    }
    // Lets a test tell a declined question from one that was never put.
    int asked = 0;

private:
    bool m_yes;
};

const std::string kFolder = "/c/Bokslut/";
const std::string kBin = kFolder + "bin";
const std::string kCopy = kFolder + "LastFileOpened";
const std::string kParked = kFolder + "KraschadTemp";

// The starting point of a restore: BIN holds "trasig" and the last opened copy holds "hel", so the
// content alone tells where a file came from.
CFakeFolders Damaged()
{
    CFakeFolders f;
    f.folders[kBin] = {{"BlkData.bin", "trasig"}};
    f.folders[kCopy] = {{"BlkData.bin", "hel"}};
    return f;
}

std::vector<std::string> CrashedFolders(const CFakeFolders& f)
{
    std::vector<std::string> found;
    for (const auto& [name, files] : f.folders)
        if (name.rfind(kFolder + "Kraschad/", 0) == 0)
            found.push_back(name);
    return found;
}
} // namespace

TEST(CrashCopy, RestoreAndFinishKeepTheDamagedFolder)
{
    CFakeFolders f = Damaged();
    CAnswer yes(true);
    ASSERT_TRUE(crashcopy::OfferCrashCopy(kFolder, f, yes));
    EXPECT_EQ(f.folders[kBin].at("BlkData.bin"), "hel");
    // Between the two calls the damaged data lies in KraschadTemp, its only place until the finish
    // has run.
    EXPECT_EQ(f.folders[kParked].at("BlkData.bin"), "trasig");
    ASSERT_TRUE(crashcopy::FinishCrashCopy(kFolder, true, f));
    EXPECT_FALSE(f.Exists(kParked));
    const auto crashed = CrashedFolders(f);
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_EQ(f.folders[crashed[0]].at("BlkData.bin"), "trasig");
}

// Each copy and move of the restore failing in turn: the offer answers
// false and BIN holds what it held before the question.
TEST(CrashCopy, AFailingStepLeavesBinUnchanged)
{
    // Nothing is parked beforehand, so the restore needs just two steps here: BIN has to be put
    // aside and the copy brought in.
    for (int failAt = 1; failAt <= 2; ++failAt)
    {
        SCOPED_TRACE(failAt);
        CFakeFolders f = Damaged();
        f.failAt = failAt;
        CAnswer yes(true);
        EXPECT_FALSE(crashcopy::OfferCrashCopy(kFolder, f, yes));
        // Asked before the lookup below, which would otherwise create a missing BIN.
        ASSERT_TRUE(f.Exists(kBin));
        EXPECT_EQ(f.folders[kBin], (Files{{"BlkData.bin", "trasig"}}));
    }
}

TEST(CrashCopy, NoCopyOrADeclineAsksOrDoesNothing)
{
    CFakeFolders none;
    none.folders[kBin] = {{"BlkData.bin", "trasig"}};
    CAnswer yes(true);
    EXPECT_FALSE(crashcopy::OfferCrashCopy(kFolder, none, yes));
    EXPECT_EQ(yes.asked, 0);
    CFakeFolders f = Damaged();
    CAnswer no(false);
    EXPECT_FALSE(crashcopy::OfferCrashCopy(kFolder, f, no));
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(f.folders[kBin].at("BlkData.bin"), "trasig");
}

// A restore whose finish failed left the only copy of that data in
// KraschadTemp; the next offer moves it under Kraschad instead of deleting it.
TEST(CrashCopy, AParkedFolderOfAnEarlierRestoreIsKept)
{
    CFakeFolders f = Damaged();
    f.folders[kParked] = {{"BlkData.bin", "enda kopian"}};
    CAnswer yes(true);
    ASSERT_TRUE(crashcopy::OfferCrashCopy(kFolder, f, yes));
    const auto crashed = CrashedFolders(f);
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_EQ(f.folders[crashed[0]].at("BlkData.bin"), "enda kopian");
    EXPECT_EQ(f.folders[kParked].at("BlkData.bin"), "trasig");
    // When that move fails nothing is deleted and BIN stays.
    CFakeFolders g = Damaged();
    g.folders[kParked] = {{"BlkData.bin", "enda kopian"}};
    // The first step is now moving the older parked folder away. It has to come before BIN is
    // parked, or the two sets of files would be merged in KraschadTemp and "enda kopian"
    // overwritten.
    g.failAt = 1;
    ECrashCopyStop stop = ECrashCopyStop::None;
    EXPECT_FALSE(crashcopy::OfferCrashCopy(kFolder, g, yes, &stop));
    EXPECT_EQ(stop, ECrashCopyStop::ParkedNotKept);
    EXPECT_EQ(g.folders[kParked].at("BlkData.bin"), "enda kopian");
    EXPECT_EQ(g.folders[kBin].at("BlkData.bin"), "trasig");
}

TEST(CrashCopy, LastOpenedCopyComesBackWhenTheNewCopyFails)
{
    CFakeFolders f;
    f.folders[kBin] = {{"BlkData.bin", "ny"}};
    f.folders[kCopy] = {{"BlkData.bin", "gammal"}};
    ASSERT_TRUE(crashcopy::SaveLastOpenedCopy(kFolder, f));
    EXPECT_EQ(f.folders[kCopy].at("BlkData.bin"), "ny");
    // The old copy is kept under this name only while the new one is made.
    EXPECT_FALSE(f.Exists(kFolder + "LastFileOpenedOld"));
    CFakeFolders g;
    g.folders[kBin] = {{"BlkData.bin", "ny"}};
    g.folders[kCopy] = {{"BlkData.bin", "gammal"}};
    g.failAt = 2; // the move of the old copy passes, the new copy fails
    EXPECT_FALSE(crashcopy::SaveLastOpenedCopy(kFolder, g));
    EXPECT_EQ(g.folders[kCopy].at("BlkData.bin"), "gammal");
}

// The crash copy's folders on disk, each in turn a link to a folder outside
// the closing: the copy, move or restore through it is refused with the link
// named, and nothing where it points changes.
class CrashCopyLinkTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, since Path and WriteFile build on its folder. m_folder ends
        // with a separator, so a name can be added to it directly.
        CTempFolderTest::SetUp();
        m_folder = Path("Bokslut 2025/");
        WriteFile("Bokslut 2025/bin/BlkData.bin", "data");
        WriteFile("utanfor/egen.txt", "egen");
    }
    void Plant(const std::string& name)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(symlink(Path("utanfor").c_str(), (m_folder + name).c_str()), 0);
    }
    std::vector<std::string> Outside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path("utanfor")))
            names.push_back(entry.path().filename().string());
        return names;
    }
    void ExpectRefusalNaming(const std::string& name)
    {
        // Exactly one box is expected, so callers clear the list before each refusal. The ASSERT
        // also returns before boxes[0] is read from an empty list.
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_NE(m_presenter.boxes[0].text.find("'" + m_folder + name + "' är en länk"), std::string::npos)
            << m_presenter.boxes[0].text;
        EXPECT_EQ(Outside(), std::vector<std::string>{"egen.txt"});
        EXPECT_EQ(ReadFile(Path("utanfor/egen.txt")), "egen");
        EXPECT_EQ(ReadFile(m_folder + "bin/BlkData.bin"), "data");
    }

    std::string m_folder;
    CScriptedPresenter m_presenter;
    // Declared after m_presenter, which it points to: members are destroyed in reverse order, so
    // the presenter outlives it.
    CScopedMessagePresenter m_scoped{&m_presenter};
    ICrashCopyFolders& m_disk = GetFileSystemCrashCopyFolders();
};

TEST_F(CrashCopyLinkTest, TheCopyAtAnOpenIsNotMadeThroughALink)
{
    // A save without links has to work first; otherwise the refusals below could have some other
    // cause. Its folder is then removed to free the name for a link.
    ASSERT_TRUE(crashcopy::SaveLastOpenedCopy(m_folder, m_disk));
    EXPECT_EQ(ReadFile(m_folder + "LastFileOpened/BlkData.bin"), "data");
    std::filesystem::remove_all(m_folder + "LastFileOpened");
    for (const char* name : {crashcopy::kLastOpened, crashcopy::kLastOpenedOld})
    {
        SCOPED_TRACE(name);
        m_presenter.boxes.clear();
        Plant(name);
        EXPECT_FALSE(crashcopy::SaveLastOpenedCopy(m_folder, m_disk));
        ExpectRefusalNaming(name);
        EXPECT_TRUE(std::filesystem::is_symlink(m_folder + name));
        // Removes the link itself, not the folder it points to, so the next name starts from the
        // same disk.
        std::filesystem::remove(m_folder + name);
    }
}

TEST_F(CrashCopyLinkTest, ARestoreIsNotMadeThroughALink)
{
    // With a copy in place the offer would normally ask, so the count of 0 at the end shows that a
    // link is refused before the question.
    WriteFile("Bokslut 2025/LastFileOpened/BlkData.bin", "kopia");
    CAnswer yes(true);
    for (const char* name : {crashcopy::kParked, crashcopy::kCrashed})
    {
        SCOPED_TRACE(name);
        m_presenter.boxes.clear();
        Plant(name);
        ECrashCopyStop stop = ECrashCopyStop::None;
        EXPECT_FALSE(crashcopy::OfferCrashCopy(m_folder, m_disk, yes, &stop));
        EXPECT_EQ(stop, ECrashCopyStop::LinkRefused);
        ExpectRefusalNaming(name);
        m_presenter.boxes.clear();
        EXPECT_FALSE(crashcopy::FinishCrashCopy(m_folder, true, m_disk));
        ExpectRefusalNaming(name);
        std::filesystem::remove(m_folder + name);
    }
    EXPECT_EQ(yes.asked, 0);
}

TEST(CrashCopy, TimeTexts)
{
    std::tm t{};
    // Years count from 1900 and months from 0, so 2 is March.
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    // Leaves it to mktime to find out whether summer time applies in the local zone.
    t.tm_isdst = -1;
    const std::time_t time = std::mktime(&t);
    EXPECT_EQ(crashcopy::StampName(time), "2025-03-04-090507");
    // The hour loses its leading zero here but keeps it in the stamp: 9.05 against 090507.
    EXPECT_EQ(crashcopy::CopyTimeText(time), "2025-03-04 kl. 9.05");
}
