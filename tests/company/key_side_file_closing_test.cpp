// The key list saved and opened with a closing as its side file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "company/company_parts.h"
#include "company/fordelnings_nyckel.h"
#include "tests/closing/closing_test_support.h"
#include "util/file/path.h"

namespace
{
// A closing in a company folder on disk, with a key list hooked in and a presenter that records
// the messages shown. Reading mostly goes into a second closing, so that the values compared have
// passed through the files.
class KeySideFileClosingTest : public ::testing::Test
{
protected:
    KeySideFileClosingTest()
    {
        m_companyFolder = MakeFolderPath(m_tmp.Create(), "5566778899");
        m_closingFolder = MakeFolderPath(m_companyFolder, "2024");
        CreateFolderTree(m_closingFolder);
        Prepare(closing, side);
    }
    // A closing needs its folders and side file from here before it is saved or reopened. The hook
    // holds only the address of keys, which must live as long as the closing uses it.
    void Prepare(CBokfData& c, CKeySideFile& keys)
    {
        c.Environment().closingFolder = m_closingFolder;
        c.Environment().companyFolder = m_companyFolder;
        c.Hooks().sideFiles[0] = &keys;
        c.SetOpen(true);
    }
    // Returns the result code of Open, or -100 when the main data file itself cannot be opened.
    // The side files are not named here: c finds them through the hooks and folders that Prepare
    // sets.
    int Reopen(CBokfData& c)
    {
        CPReadFile file;
        if (!file.Open(m_closingFolder + "bin/BlkData.bin", CPCacheFile::modeRead))
            return -100;
        return c.Open(file, false, true, true, nullptr, nullptr, false, "", "", false);
    }

    // The order of these members matters, as they are destroyed bottom up. scopedPresenter takes
    // the address of presenter, side refers to keys, and closing comes last so that it goes away
    // before the side file its hooks point to.
    CRecordingPresenter presenter;
    CScopedMessagePresenter scopedPresenter{&presenter};
    CTmpDirectory m_tmp;
    std::string m_companyFolder;
    std::string m_closingFolder;
    CFordelningsNyckelLista keys;
    CKeySideFile side{keys};
    CBokfData closing;
};
} // namespace

TEST_F(KeySideFileClosingTest, KeysComeBackAndADamagedFileFailsTheOpen)
{
    CNum2E forty;
    forty.Parse("40", U'.', kNumSepNone);
    // One share is set, the second of the third key, so a shift of keys or shares on reading would
    // show.
    keys.GetKeys()[2].Procent(1) = forty;
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    const std::string path = m_closingFolder + "bin/fn.bin";
    ASSERT_TRUE(FileExists(path));

    {
        // A separate list: the 40 can come only from what was saved, not from the keys in memory.
        CFordelningsNyckelLista readKeys;
        CKeySideFile readSide(readKeys);
        CBokfData read;
        Prepare(read, readSide);
        ASSERT_EQ(Reopen(read), kReadOk);
        EXPECT_EQ(readKeys.GetKeys()[2].Procent(1).FormatText(2, U'.', kNumSepNone), "40");
    }

    // The temporary stream is closed at the end of this statement, so the lines are on disk before
    // Reopen. The third, #AdminProc 250 after #SLUT, is the one the message must name as "rad 3".
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "#Rubrik A\r\n#SLUT\r\n#AdminProc 250\r\n";
    CFordelningsNyckelLista readKeys;
    CKeySideFile readSide(readKeys);
    CBokfData read;
    Prepare(read, readSide);
    EXPECT_EQ(Reopen(read), kReadFailed);
    EXPECT_TRUE(presenter.Saw(path));
    EXPECT_TRUE(presenter.Saw("rad 3"));
}

TEST(CompanyParts, AttachTakesOneSideFilePlaceOnce)
{
    CBokfData closing;
    CCompanyParts parts;
    CKeySideFile other(parts.keys);
    closing.Hooks().sideFiles[0] = &other;
    ASSERT_TRUE(AttachCompanyParts(closing, parts));
    // The first call passed over place 0, which is taken, and used place 1. Attaching the same
    // parts again succeeds without using place 2.
    ASSERT_TRUE(AttachCompanyParts(closing, parts));
    EXPECT_EQ(closing.Hooks().sideFiles[0], &other);
    EXPECT_EQ(closing.Hooks().sideFiles[1], &parts.keyFile);
    EXPECT_EQ(closing.Hooks().sideFiles[2], nullptr);
    EXPECT_EQ(closing.Hooks().oldBoardList, &parts.oldBoardList);
    EXPECT_EQ(closing.Hooks().startData, &parts.startData);
    // The reference lets the loop write to the array itself. With no null place left, second must
    // be refused.
    for (IClosingSideFile*& slot : closing.Hooks().sideFiles)
        slot = &other;
    CCompanyParts second;
    EXPECT_FALSE(AttachCompanyParts(closing, second));
}

// The allocation-key setting is a field of the closing: set, it marks the
// closing changed and comes back from the saved closing.
TEST_F(KeySideFileClosingTest, TheAllocationKeySettingIsSavedWithTheClosing)
{
    closing.SetModified(false);
    EXPECT_FALSE(UsesAllocationKeys(closing));
    EXPECT_FALSE(SetUsesAllocationKeys(closing, false)) << "no change";
    EXPECT_FALSE(closing.IsModified());
    // The return value tells whether the setting changed: false to true marks the closing
    // modified, false to false above did not.
    EXPECT_TRUE(SetUsesAllocationKeys(closing, true));
    EXPECT_TRUE(closing.IsModified());
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));

    CFordelningsNyckelLista readKeys;
    CKeySideFile readSide(readKeys);
    CBokfData read;
    Prepare(read, readSide);
    ASSERT_EQ(Reopen(read), kReadOk);
    EXPECT_TRUE(UsesAllocationKeys(read));
    EXPECT_TRUE(SetUsesAllocationKeys(read, false));
    EXPECT_FALSE(UsesAllocationKeys(read));
}

// The company record and the board list are the closing's start data: they
// are saved with it and come back on reading.
TEST_F(KeySideFileClosingTest, TheCompanyRecordAndTheBoardAreSavedWithTheClosing)
{
    CCompanyParts parts;
    // Frees the place the fixture filled. Otherwise parts.keyFile would go to place 1 and two key
    // side files would serve the same closing.
    closing.Hooks().sideFiles[0] = nullptr;
    ASSERT_TRUE(AttachCompanyParts(closing, parts));
    parts.Record().m_companyName = "Styrelsebolaget AB";
    auto person = std::make_unique<CStyrelseKontakt>();
    person->SetFirstName("Eva");
    person->SetLastName("Ek");
    parts.board.Add(std::move(person), false);
    EXPECT_EQ(closing.GetCompanyName(), "Styrelsebolaget AB");
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));

    // Emptied in memory, so that what is found after Reopen came from disk. The same closing is
    // reopened, with parts still hooked in.
    parts.board.Clear();
    parts.Record().m_companyName.clear();
    ASSERT_EQ(Reopen(closing), kReadOk);
    EXPECT_EQ(parts.Record().m_companyName, "Styrelsebolaget AB");
    ASSERT_EQ(parts.board.GetCount(), 1);
    EXPECT_EQ(parts.board.GetAt(0)->GetFullName(), "Eva Ek");
}

// A closing made anew (the new-closing guide clears the open one first)
// starts from the start data the client-manager program handed over: its
// board becomes the board list, in its order, with its roles.
TEST_F(KeySideFileClosingTest, ANewClosingTakesTheClientManagersBoard)
{
    CCompanyParts parts;
    closing.Hooks().sideFiles[0] = nullptr;
    ASSERT_TRUE(AttachCompanyParts(closing, parts));
    CKHAppData current;
    CKHAppData parameter;
    parameter.m_companyName = "Klientbolaget AB";
    CStartBoardMember chair;
    chair.firstName = "Anna";
    chair.lastName = "Berg";
    chair.email = "anna@example.se";
    chair.personalNumber = "19800101-1231";
    chair.role = 1;
    // Role number and flags are kept apart: GetArRoll answers 1 and HasRoll finds the flag. The
    // auditor has role 5 but no flag, so HasAnyRoll is false.
    chair.SetFlag(kRollManagingDirector, true);
    CStartBoardMember auditor;
    auditor.firstName = "Bo";
    auditor.lastName = "Ek";
    auditor.role = 5;
    parameter.m_board = {chair, auditor};
    parts.SetStartRecords(&current, &parameter);
    // This person must be gone after Clear: the board is replaced, not added to, which gives 2
    // persons and not 3.
    auto stale = std::make_unique<CStyrelseKontakt>();
    stale->SetFirstName("Gammal");
    parts.board.Add(std::move(stale), false);

    closing.Clear();
    EXPECT_EQ(closing.GetCompanyName(), "Klientbolaget AB");
    ASSERT_EQ(parts.board.GetCount(), 2);
    const CStyrelseKontakt& first = *parts.board.GetAt(0);
    EXPECT_EQ(first.GetFullName(), "Anna Berg");
    EXPECT_EQ(first.GetEmail(), "anna@example.se");
    EXPECT_EQ(first.GetPersonalIdNumberText(), "19800101-1231");
    EXPECT_EQ(first.GetArRoll(), 1);
    EXPECT_TRUE(first.HasRoll(kRollManagingDirector));
    EXPECT_EQ(parts.board.GetAt(1)->GetFullName(), "Bo Ek");
    EXPECT_EQ(parts.board.GetAt(1)->GetArRoll(), 5);
    EXPECT_FALSE(parts.board.GetAt(1)->HasAnyRoll());
    // parts uses the two records after SetStartRecords has returned, as Clear shows. They are
    // destroyed before parts, so they are detached here.
    parts.SetStartRecords(nullptr, nullptr);
}
