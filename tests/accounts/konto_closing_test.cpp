/*
 * Sends the account store through a whole closing file and checks what comes back, and how the
 * program's own store is tied to a closing. Save and Open each make a closing of their own and
 * meet only in the file at m_path, so nothing is carried over in memory except the store passed
 * in. The later tests use RegisterKontoHanterare, which connects the program-wide store to a local
 * closing. They must disconnect it before that closing goes out of scope.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "accounts/account_hooks.h"
#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "tests/closing/closing_test_support.h"

namespace
{
// The account store as the accounts section of a whole closing.
class KontoClosingTest : public ::testing::Test
{
protected:
    // m_tmp is declared before m_path and so is ready when this runs; the order of the members
    // must stay that way.
    KontoClosingTest() : m_path(m_tmp.Create() + "BlkData.bin") {}

    std::string Save(CKontoHanterare& store)
    {
        CBokfData closing;
        closing.Hooks().accounts = &store;
        closing.SetOpen(true);
        CPWriteFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        EXPECT_TRUE(closing.WriteBlkData(file));
        // Closed before the bytes are read back, so that nothing written is still held in a
        // buffer.
        EXPECT_TRUE(file.Close());
        return FileBytes(m_path);
    }

    int Open(const std::string& bytes, CKontoHanterare& store)
    {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is opened for reading.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        CBokfData closing;
        closing.Hooks().accounts = &store;
        CPReadFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
        closing.Clear();
        return closing.Open(file, false, true, false, nullptr, nullptr, false, "", "", false);
    }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_path;
};
} // namespace

TEST_F(KontoClosingTest, AccountsComeBackSortedThroughTheClosingFile)
{
    CKontoHanterare saved;
    for (int number : {3001, 1930, 19301})
        saved.GetOrCreateKonto(number)->m_namn = "Konto " + std::to_string(number);
    saved.GetOrCreateKonto(1930)->m_bokfSaldo = CNum2(1500);
    saved.SetKontoKommentar(1930, "Avstämt\n1500,00");
    const std::string bytes = Save(saved);

    CKontoHanterare read;
    read.GetOrCreateKonto(4711); // what an earlier closing left
    ASSERT_EQ(Open(bytes, read), kReadOk);
    ASSERT_EQ(read.GetKontoCount(), 3);
    // The order is that of the digits as text, not of the values: 19301 comes before 3001 because
    // 1 sorts before 3.
    EXPECT_EQ(read.GetKontoAt(0)->m_nummer, 1930);
    EXPECT_EQ(read.GetKontoAt(1)->m_nummer, 19301);
    EXPECT_EQ(read.GetKontoAt(2)->m_nummer, 3001);
    // The raw value counts millionths: 1500 x 1000000 = 1500000000.
    EXPECT_EQ(read.GetBokfSaldo(1930).GetRaw(), 1500000000);
    EXPECT_EQ(read.GetKontoKommentar(1930), "Avstämt\n1500,00");
    EXPECT_FALSE(read.KontoExists(4711));
}

TEST_F(KontoClosingTest, ADamagedAccountsSectionFailsTheOpenWithAMessage)
{
    CKontoHanterare saved;
    saved.GetOrCreateKonto(1930)->m_namn = "Bank";
    std::string bytes = Save(saved);
    // The account count becomes far larger than the file.
    const std::string name = std::string("\x04\x00", 2) + "Bank";
    // The search includes the two length bytes, so the hit is the start of the name field and the
    // record's number and the count lie just before it.
    const size_t at = bytes.find(name);
    ASSERT_NE(at, std::string::npos);
    bytes[at - 8] = '\x7f'; // the count sits before the record's number
    CKontoHanterare read;
    EXPECT_EQ(Open(bytes, read), kReadFailed);
    EXPECT_FALSE(m_presenter.texts.empty());
}

TEST_F(KontoClosingTest, TheStoreReadsTheClosingsFieldsThroughItsRegistration)
{
    CBokfData closing;
    closing.m_baseChartOfAccounts = 3;
    closing.m_yearEnd[0].Parse("2017-09-30");
    closing.m_yearStart[1].Parse("2016-01-01");
    RegisterKontoHanterare(closing);
    EXPECT_EQ(closing.Hooks().accounts, &GetKontoHanterare());
    const IKontoEnvironment& env = GetKontoHanterare().GetEnvironment();
    EXPECT_EQ(env.GetChartType(), 3);
    // The last digit is not the calendar quarter: a year that ends in September 2017 gives 4.
    EXPECT_EQ(env.GetPeriodCode(), 20174);
    EXPECT_TRUE(env.HasNoPreviousYearDates()) << "the previous year has no end";
    // The environment reads the closing at each call, so a date set after the registration counts
    // at once.
    closing.m_yearEnd[1].Parse("2016-12-31");
    EXPECT_FALSE(env.HasNoPreviousYearDates());
    EXPECT_EQ(env.GetCompanyType(), 0) << "no start data";
    // The program's store outlives this closing and would otherwise keep an environment that reads
    // from it.
    GetKontoHanterare().SetEnvironment(nullptr);
}

TEST_F(KontoClosingTest, OpeningAClosingChoosesTheFieldCodesOfItsDate)
{
    // The closing's date, not its accounts, chooses: the tables follow the
    // closing read even when the accounts section holds no account.
    CKontoHanterare none;
    CBokfData saved;
    saved.Hooks().accounts = &none;
    saved.SetOpen(true);
    // A date old enough for the earlier version of section 4, where 4.14.b is 7664 and not 7671.
    saved.m_periodEnd[0].Parse("2018-08-31");
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        ASSERT_TRUE(saved.WriteBlkData(file));
        ASSERT_TRUE(file.Close());
    }
    CBokfData opened;
    // Registered before the file is opened, so that the store and its environment are in place
    // while the closing is read.
    RegisterKontoHanterare(opened);
    CPReadFile file;
    ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
    opened.Clear();
    ASSERT_EQ(opened.Open(file, false, true, false, nullptr, nullptr, false, "", "", false), kReadOk);
    EXPECT_EQ(GetSruFromFieldCode("4.14.b", 1), 7664);
    opened.m_periodEnd[0].Parse("2025-12-31");
    // A date changed in an open closing reaches the tables through this call. The same label then
    // goes from 7664 to 7671.
    opened.RefreshBlockHeaders();
    EXPECT_EQ(GetSruFromFieldCode("4.14.b", 1), 7671);
    GetKontoHanterare().SetEnvironment(nullptr);
}
