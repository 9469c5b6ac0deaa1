/*
 * Saves a closing with its voucher and action sections to a record file and reads it back into a
 * fresh one. The closing reaches the sections through its hooks, so WriteBlkData() and Open() on
 * the closing carry the sections along. One test checks that vouchers, numbering and action posts
 * return to the stores they came from; the other damages the written bytes and checks that the
 * open fails and leaves no vouchers behind. Both run in a temporary folder with a scripted
 * presenter in place of message boxes.
 */
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "transactions/actions/actions_section.h"
#include "transactions/closing_trans_context.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/cache_file.h"

namespace
{
// A closing whose voucher and action sections are ours.
struct CClosingWithSections
{
    // The context is built on closing, which therefore has to be declared before it: members are
    // constructed in the order of declaration. The hooks hold the addresses of this object's own
    // sections, so a copy of the struct would point back into the original.
    CClosingWithSections() : context(closing)
    {
        vouchers.SetContext(&context, nullptr);
        closing.Hooks().transactions = &vouchers;
        closing.Hooks().actions = &actions;
        closing.Clear();
    }
    CBokfData closing;
    CClosingTransContext context;
    CTransactionsSection vouchers;
    CActionsSection actions;
};

class ClosingSectionsTest : public CTempFolderTest
{
protected:
    CScriptedPresenter presenter;
    // Declared after the presenter so that it is destroyed first and the presenter outlives the
    // scope that refers to it.
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(ClosingSectionsTest, StoresAndListsTravelThroughTheRecordFile)
{
    CClosingWithSections saved;
    saved.closing.SetOpen(true);
    // The series, start numbers and year end have to be in place before NewTrans(), which takes
    // the number and date of a new voucher from them.
    saved.closing.m_numberSeries = "A";
    saved.closing.m_notPostedSeries = "BE";
    saved.closing.m_startNumber = 1;
    saved.closing.m_notPostedStartNumber = 1;
    saved.closing.m_yearEnd[0].Parse("2024-12-31");
    // An imported A41 is put in before the closing vouchers are created, because numbering in a
    // series carries on after the imported ones: the next in A is 42 although the start number is
    // 1. BE has no imported voucher and begins at 1.
    CTrans* imported = saved.vouchers.ImportedVouchers().NewTrans(nullptr);
    imported->series = "A";
    imported->number = 41;
    CTrans* first = saved.vouchers.ClosingTransactions().NewTrans("A");
    first->text = "Periodisering";
    first->AddRow().account = 1790;
    CTrans* internal = saved.vouchers.ClosingTransactions().NewTrans("BE");
    internal->text = "Intern";
    // The first voucher is read after a second one was added to the same store, so the store has
    // to keep its vouchers in place when it grows.
    EXPECT_EQ(first->FormatVerNr(), "A42");
    EXPECT_EQ(internal->FormatVerNr(), "BE1");
    // No date was given; the voucher has taken the last day of the financial year.
    EXPECT_EQ(first->date.ToText(2, '-'), "2024-12-31");
    auto post = std::make_unique<CAtgardPost>();
    post->number = 3;
    post->text = "Stäm av kassan";
    saved.actions.General().AddPost(std::move(post));

    // The file is written and closed within the block, so it is complete before it is opened for
    // reading.
    const std::string path = Path("BlkData.bin");
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        ASSERT_TRUE(saved.closing.WriteBlkData(file));
        ASSERT_TRUE(file.Close());
    }
    CClosingWithSections read;
    CPReadFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeRead));
    ASSERT_EQ(read.closing.Open(file, false, true, true, nullptr, nullptr, false, "", "", false), kReadOk);
    // The closing transactions come back as closing transactions, the
    // imported vouchers as imported ones.
    CTransHanterare& closingStore = read.vouchers.ClosingTransactions();
    ASSERT_EQ(closingStore.GetCount(), 2);
    EXPECT_EQ(closingStore.GetTransByPosition(0)->text, "Periodisering");
    EXPECT_EQ(closingStore.GetTransByPosition(0)->FormatVerNr(), "A42");
    EXPECT_EQ(closingStore.GetTransByPosition(1)->FormatVerNr(), "BE1");
    // The flag is set on a voucher that has come from the file.
    EXPECT_TRUE(closingStore.GetTransByPosition(0)->stored);
    ASSERT_EQ(read.vouchers.ImportedVouchers().GetCount(), 1);
    EXPECT_EQ(read.vouchers.ImportedVouchers().GetTransByPosition(0)->number, 41);
    ASSERT_EQ(read.actions.General().GetCount(), 1);
    EXPECT_EQ(read.actions.General().GetPost(0)->text, "Stäm av kassan");
    // The post was put in the general list and must not turn up in the annual report list.
    EXPECT_EQ(read.actions.AnnualReport().GetCount(), 0);
    // A good file is read without a message to the user.
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(ClosingSectionsTest, ADamagedVoucherSectionFailsTheOpen)
{
    CClosingWithSections saved;
    saved.closing.SetOpen(true);
    saved.closing.m_numberSeries = "A";
    saved.closing.m_notPostedSeries = "BE";
    for (int i = 0; i < 3; ++i)
        saved.vouchers.ClosingTransactions().NewTrans("A")->AddRow().account = 1930;
    const std::string path = Path("BlkData.bin");
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        ASSERT_TRUE(saved.closing.WriteBlkData(file));
        ASSERT_TRUE(file.Close());
    }
    // The voucher count of the closing transactions, made huge.
    std::string bytes = ReadFile(path);
    // The length is given because the pattern contains zero bytes; without it the string would end
    // after the first byte. The leading 3 is the count of the three vouchers above, and the bytes
    // after it keep the search from stopping at some other 3.
    const std::string count("\x03\x00\x00\x00\x01\x00\x41\x00", 8);
    const size_t at = bytes.find(count);
    ASSERT_NE(at, std::string::npos);
    // The count is stored with its lowest byte first, so this sets the highest one and turns 3
    // into 0x40000003, over a thousand million vouchers in a file that holds three.
    bytes[at + 3] = '\x40';
    WriteFile("BlkData.bin", bytes);
    CClosingWithSections read;
    CPReadFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeRead));
    // The reader has to give up on such a count, and the failure must reach the caller of Open()
    // on the closing, not stay within the section. The load error names the file so that the user
    // can tell what is damaged.
    EXPECT_NE(read.closing.Open(file, false, true, true, nullptr, nullptr, false, "", "", false), kReadOk);
    EXPECT_FALSE(read.closing.IsOpen());
    EXPECT_EQ(read.vouchers.ClosingTransactions().GetCount(), 0);
    EXPECT_NE(read.vouchers.GetLoadError().find("BlkData.bin"), std::string::npos);
}
}
