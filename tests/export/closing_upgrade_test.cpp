// The upgrade routines of older closings: the text and the old binary form
// of block-record numbers, and the test for a report with the old notes.
#include "export/closing_upgrade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "blocks/blk_io.h"
#include "report/model/report_rub.h"
#include "util/value/num_types.h"

namespace {

// Builds the stored text form by hand: a length byte, a zero byte, the characters and a closing
// NUL, so # becomes 1, 0, '#', 0. With a single byte set for the length, the text must be shorter
// than 256 characters.
std::vector<std::uint8_t> Text(const std::string& text)
{
    std::vector<std::uint8_t> bytes(text.size() + 3, 0);
    bytes[0] = static_cast<std::uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        bytes[2 + i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

TEST(VersionedNumber, TheTextFormRoundTripsAndNamesItsStates)
{
    struct CCase
    {
        const char* text;
        int state;
        std::int64_t raw;
    };
    // The raw value counts millionths: 1234.50 is 1234500000 and -0.01 is -10000. The # is a
    // stored invalid number, so reading it succeeds; that differs from a text that can't be read.
    const CCase cases[] = {{"1234.50", VALUESTATE_VALUE, 1234500000}, {"-0.01", VALUESTATE_VALUE, -10000},
                           {"#", VALUESTATE_INVALID, 0},             {"", VALUESTATE_EMPTY, 0}};
    for (const CCase& c : cases)
    {
        const std::vector<std::uint8_t> bytes = Text(c.text);
        CBlkReader in(bytes.data(), bytes.size());
        CNum2 number;
        EXPECT_TRUE(ReadVersionedNumber(in, number, 9)) << c.text;
        EXPECT_EQ(number.GetState(), c.state) << c.text;
        EXPECT_EQ(number.GetRaw(), c.raw) << c.text;
        CBlkWriter out;
        WriteNumberAsText(out, number);
        // Writing must give back the very bytes that were read, including the last zero of
        // 1234.50.
        EXPECT_EQ(out.Data(), bytes) << c.text;
    }
    // An empty number is its length 0 and one NUL.
    CBlkWriter out;
    CNum2E empty;
    WriteNumberAsText(out, empty);
    EXPECT_EQ(out.Data(), (std::vector<std::uint8_t>{0, 0, 0}));
    // A text the writer never writes is no number.
    for (const char* bad : {"1 234,50", "12x"})
    {
        const std::vector<std::uint8_t> bytes = Text(bad);
        CBlkReader in(bytes.data(), bytes.size());
        CNum2 number;
        // Failure is told twice, by the return value and by the state left in the number, so a
        // caller that ignores the first doesn't go on with a stale value.
        EXPECT_FALSE(ReadVersionedNumber(in, number, 9)) << bad;
        EXPECT_TRUE(number.IsInvalid()) << bad;
    }
}

TEST(VersionedNumber, TheOldBinaryFormOfVersion8)
{
    // Builds a 30-byte record with the raw value in bytes 4 to 11 and the state in bytes 12 to 15,
    // lowest byte first. The rest is 0xAB instead of zero, so that a reader using a wrong offset
    // gets a visibly wrong number.
    const auto record = [](std::int64_t raw, std::uint32_t state) {
        std::vector<std::uint8_t> bytes(30, 0xAB);
        for (int b = 0; b < 8; ++b)
            bytes[4 + b] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(raw) >> (8 * b));
        for (int b = 0; b < 4; ++b)
            bytes[12 + b] = static_cast<std::uint8_t>(state >> (8 * b));
        return bytes;
    };
    std::vector<std::uint8_t> bytes = record(-2500000, 0);
    CBlkReader value(bytes.data(), bytes.size());
    // One number serves all the reads, so each of them must also replace the state the one before
    // it left.
    CNum2 number;
    EXPECT_TRUE(ReadVersionedNumber(value, number, 8));
    EXPECT_EQ(number.GetRaw(), -2500000);
    bytes = record(0, 1);
    CBlkReader invalid(bytes.data(), bytes.size());
    EXPECT_TRUE(ReadVersionedNumber(invalid, number, 8));
    EXPECT_TRUE(number.IsInvalid());
    bytes = record(0, 2);
    CBlkReader empty(bytes.data(), bytes.size());
    EXPECT_TRUE(ReadVersionedNumber(empty, number, 8));
    EXPECT_TRUE(number.IsEmpty());
    // Cut short: no number.
    CBlkReader cut(bytes.data(), 20);
    // The 20 bytes do contain both the value and the state, but the record is not whole, and that
    // is enough to refuse it.
    EXPECT_FALSE(ReadVersionedNumber(cut, number, 8));
}

} // namespace

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"

namespace {

TEST(RefreshAccountSru, TakesTheCodesOfTheBaseAccountsFromTheMappingTable)
{
    CKopplingsTabellData table(true);
    ASSERT_TRUE(table.ParseBaseAccounts(
        "<?xml version=\"1.0\"?><Accounting><Accounts>"
        "<Account><BaseId>2514</BaseId><Name>Beräknad särskild löneskatt</Name><SRU corporation='7368'/></Account>"
        "<Account><BaseId>7532</BaseId><Name>Särskild löneskatt</Name><SRU corporation='7514'/></Account>"
        "</Accounts></Accounting>"));
    CKontoHanterare accounts;
    // Account 2515 is not in the table itself; its codes have to come by way of its base accounts
    // 2514 and 7532.
    CKonto* konto = accounts.GetOrCreateKonto(2515);
    konto->m_baskonto = 2514;
    konto->m_baskontoKredit = 7532;
    // All four codes start at a value the table doesn't have, so any change shows.
    konto->m_faltkod1 = konto->m_faltkod2 = konto->m_faltkod1Kredit = konto->m_faltkod2Kredit = 1;
    EXPECT_EQ(RefreshAccountSruCodes(accounts, nullptr), 0);
    EXPECT_EQ(konto->m_faltkod1, 1) << "without a table nothing changes";
    // The result counts accounts, not codes: both base accounts bring a new code, yet the answer
    // is 1.
    EXPECT_EQ(RefreshAccountSruCodes(accounts, &table), 1);
    // Either of the two fields may take the code; the test leaves open which.
    EXPECT_TRUE(konto->m_faltkod1 == 7368 || konto->m_faltkod2 == 7368);
    EXPECT_TRUE(konto->m_faltkod1Kredit == 7514 || konto->m_faltkod2Kredit == 7514);
    EXPECT_EQ(RefreshAccountSruCodes(accounts, &table), 0) << "a second refresh changes nothing";
}

} // namespace
