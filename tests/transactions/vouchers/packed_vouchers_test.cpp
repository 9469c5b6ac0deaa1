/*
 * Checks the path a voucher takes through CPackedVouchers and back out as CTrans objects. Dates
 * and shared texts are registered first, BeginVoucher opens the voucher, and AddRow adds rows that
 * refer to those dates and texts by the returned values. The packed vouchers belong to a
 * CTransHanterare, which is then read in array order through Vouchers() or in display order
 * through GetTransAt(). The tests cover conversion of amounts to debit and credit, aborted
 * vouchers, renamed series, later appends, and texts shared between rows.
 */
#include "transactions/vouchers/packed_vouchers.h"

#include <gtest/gtest.h>

#include <iterator>

#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/value_type.h"

namespace
{
struct CRowIn
{
    int account;
    // The digit separator in the literals marks the decimal point: 150'250000 is 150.25. The sign
    // picks the side, so -150'250000 becomes a credit of 150.25.
    std::int64_t amount; // millionths; 0 with `empty` for no amount
    bool empty;
    const char* text;
    const char* objectList;
    int kind = CTransRad::kOrdinary;
    std::int64_t quantity = 0; // millionths; 0 for none
};

// Packs one voucher of series and number dated 2024-03-`day`, with its rows.
void Pack(CPackedVouchers& packed, const char* series, int number, int day, const char* text,
          std::initializer_list<CRowIn> rows, std::uint32_t& lastList)
{
    const std::uint32_t date = packed.AddDate(CPDateEx(2024, 3, day));
    // Starts over for each voucher, whereas lastList belongs to the caller and carries on from one
    // voucher to the next, also past an aborted one.
    std::uint32_t lastSignature = 0;
    packed.BeginVoucher(series, number, date, CPackedVouchers::kNoDate, text,
                        packed.ShareText("AB", lastSignature));
    for (const CRowIn& in : rows)
    {
        CPackedVouchers::CRowIn row;
        row.account = in.account;
        row.kind = in.kind;
        row.amount = {in.amount, in.empty ? VALUESTATE_EMPTY : VALUESTATE_VALUE};
        // A quantity of 0 is packed as empty, so this helper cannot express a real zero quantity.
        // Amounts can be a real zero, because they have their own flag.
        row.quantity = in.quantity ? CPackedVouchers::CNumber{in.quantity, VALUESTATE_VALUE}
                                   : CPackedVouchers::CNumber{0, VALUESTATE_EMPTY};
        row.date = date;
        row.objectList = packed.ShareText(in.objectList, lastList);
        packed.AddRow(row, in.text);
    }
}

TEST(PackedVouchers, BuiltVouchersHoldWhatWasPackedAndAnAbortedOneLeavesNothing)
{
    CTransHanterare reader(true);
    CPackedVouchers& packed = reader.Packed();
    std::uint32_t lastList = 0;
    Pack(packed, "B", 7, 5, "Hyra mars",
         {{1910, 150'000000, false, "", "1 \"10\""},
          {5010, -150'250000, false, "Lokal", "1 \"10\"", CTransRad::kRemoved, 2'500000},
          {2640, 0, true, "", "", CTransRad::kAdded}},
         lastList);
    // Dropped after its rows were packed (a bad value in a later row).
    Pack(packed, "B", 8, 6, "Trasig verifikation", {{1910, 1'000000, false, "Bort", "", 0, 7'000000}}, lastList);
    // Pack has already added the voucher's row, so the abort must take back the voucher, its row
    // and its texts together. B8 is gone, and the count below is 2: B7 and A3.
    packed.AbortVoucher();
    Pack(packed, "A", 3, 9, "Kvitto", {{1930, -99'000000, false, "Kaffe", ""}}, lastList);
    EXPECT_EQ(reader.GetCount(), 2);

    CTransHanterare store(true);
    store.MoveFrom(reader);
    EXPECT_EQ(reader.GetCount(), 0);
    ASSERT_EQ(store.GetCount(), 2);
    // Display order sorts the packed vouchers by series; array order stays.
    EXPECT_EQ(store.GetTransAt(0)->FormatVerNr(), "A3");
    // Array order is packing order, so B7 is at index 0 here although A3 comes first in the
    // display.
    const auto& vouchers = store.Vouchers();
    ASSERT_EQ(vouchers.size(), 2u);

    const CTrans& rent = *vouchers[0];
    EXPECT_EQ(rent.GetOwner(), &store);
    EXPECT_EQ(rent.FormatVerNr(), "B7");
    EXPECT_EQ(rent.text, "Hyra mars");
    EXPECT_EQ(rent.date, CPDateEx(2024, 3, 5));
    EXPECT_EQ(rent.signature.str(), "AB");
    // The voucher was packed with kNoDate, so its registration date must look like that of a newly
    // made CTrans, whichever state that is.
    EXPECT_EQ(rent.registrationDate.IsEmpty(), CTrans(nullptr).registrationDate.IsEmpty());
    ASSERT_EQ(rent.GetRowCount(), 3);
    // Rows: a positive amount is a debit, a negative one a credit of its
    // size, no amount leaves both empty.
    const auto& rows = rent.Rows();
    EXPECT_EQ(rows[0].debit.GetRaw(), 150'000000);
    EXPECT_TRUE(rows[0].credit.IsEmpty());
    EXPECT_TRUE(rows[1].debit.IsEmpty());
    EXPECT_EQ(rows[1].credit.GetRaw(), 150'250000);
    EXPECT_TRUE(rows[2].debit.IsEmpty());
    EXPECT_TRUE(rows[2].credit.IsEmpty());
    EXPECT_EQ(rows[1].transText, "Lokal");
    EXPECT_EQ(rows[1].objectList.str(), "1 \"10\"");
    EXPECT_TRUE(rows[2].objectList.empty());
    // The number was given to BeginVoucher only, so the row must have received it from its
    // voucher.
    EXPECT_EQ(rows[1].voucherNumber, 7);
    EXPECT_EQ(rows[1].account, 5010);
    EXPECT_EQ(rows[1].transDate, CPDateEx(2024, 3, 5));
    EXPECT_EQ(rows[1].quantity.GetRaw(), 2'500000);
    EXPECT_TRUE(rows[0].quantity.IsEmpty());
    EXPECT_EQ(rows[0].kind, CTransRad::kOrdinary);
    EXPECT_EQ(rows[1].kind, CTransRad::kRemoved);
    EXPECT_EQ(rows[2].kind, CTransRad::kAdded);

    // The dropped voucher's texts and rows are gone from the next one.
    const CTrans& receipt = *vouchers[1];
    EXPECT_EQ(receipt.FormatVerNr(), "A3");
    EXPECT_EQ(receipt.text, "Kvitto");
    ASSERT_EQ(receipt.GetRowCount(), 1);
    EXPECT_EQ(receipt.Rows()[0].transText, "Kaffe");
    EXPECT_EQ(receipt.Rows()[0].credit.GetRaw(), 99'000000);
    EXPECT_TRUE(receipt.Rows()[0].quantity.IsEmpty());
    EXPECT_EQ(receipt.Rows()[0].transDate, CPDateEx(2024, 3, 9));
}

TEST(PackedVouchers, NumbersSeriesAndAppendedVouchersWorkBeforeAndAfterBuilding)
{
    CTransHanterare store(true);
    std::uint32_t lastList = 0;
    Pack(store.Packed(), "", 4, 1, "", {}, lastList);
    Pack(store.Packed(), "B", 9, 2, "", {}, lastList);
    Pack(store.Packed(), "B", 11, 3, "", {}, lastList);
    CPackedVouchers& packed = store.Packed();
    EXPECT_TRUE(packed.UsesSeries(""));
    EXPECT_FALSE(packed.UsesSeries("A"));
    // The voucher packed without a series, number 4, becomes A4. The highest number in A and the
    // display order below depend on this.
    packed.RenameSeries("", "A");
    EXPECT_TRUE(packed.UsesSeries("A"));
    EXPECT_EQ(store.GetHighestVerNr("B"), 11);
    EXPECT_EQ(store.GetHighestVerNr("A"), 4);
    // A series without vouchers gives -1.
    EXPECT_EQ(store.GetHighestVerNr("C"), -1);

    const auto display = [&store] {
        std::vector<std::string> ids;
        for (int i = 0; i < store.GetCount(); ++i)
            ids.push_back(store.GetTransAt(i)->FormatVerNr());
        return ids;
    };
    // In order already: the display order is the array order.
    store.SortIndex(false);
    // Numbers within a series sort by value: compared as text, B11 would come before B9.
    EXPECT_EQ(display(), (std::vector<std::string>{"A4", "B9", "B11"}));

    // A voucher appended later follows the packed ones in array order.
    auto late = std::make_unique<CTrans>(nullptr);
    // A1 sorts ahead of everything packed, so display position 0 and array position 3 must give
    // the same voucher, which keeps the two orders apart.
    late->series = "A";
    late->number = 1;
    store.AppendTrans(std::move(late));
    store.SortIndex(false);
    EXPECT_EQ(display(), (std::vector<std::string>{"A1", "A4", "B9", "B11"}));
    EXPECT_EQ(store.GetTransByPosition(0)->FormatVerNr(), "A4");
    EXPECT_EQ(store.GetTransByPosition(3)->FormatVerNr(), "A1");
    // The highest number is the maximum and not the latest: A1 was appended last, yet the answer
    // stays 4.
    EXPECT_EQ(store.GetHighestVerNr("A"), 4);
}
} // namespace

// Object lists and signatures that repeat, alternate, stop and come back,
// also after an aborted voucher whose row brought a pair of its own: each
// row gets its own texts back.
TEST(PackedVouchers, EachRowKeepsItsObjectListAndSignatureAsTheyRepeatAndAlternate)
{
    struct CPair
    {
        const char* objectList;
        const char* signature;
    };
    const CPair first[] = {{"1 \"10\"", ""}, {"1 \"10\"", ""}, {"1 \"20\"", "KL"}, {"1 \"10\"", ""}};
    const CPair aborted[] = {{"2 \"7\"", "XY"}};
    // Starts with empty texts right after the abort, then brings back a pair from the first
    // voucher and the pair that only the aborted voucher had used. The last two rows repeat that
    // pair.
    const CPair last[] = {{"", ""}, {"", "KL"}, {"1 \"20\"", "KL"}, {"2 \"7\"", "XY"}, {"2 \"7\"", "XY"}};

    CTransHanterare reader(true);
    CPackedVouchers& packed = reader.Packed();
    const std::uint32_t date = packed.AddDate(CPDateEx(2024, 5, 2));
    // Both values live across all three vouchers and are not reset after the abort, so ShareText
    // meets them as the dropped voucher left them.
    std::uint32_t lastList = 0;
    std::uint32_t lastSignature = 0;
    // Taking the pairs by reference to the array keeps its length in the type, which the loop
    // needs.
    const auto pack = [&](int number, const auto& pairs) {
        packed.BeginVoucher("A", number, date, CPackedVouchers::kNoDate, "Verifikation", 0);
        for (const CPair& pair : pairs)
        {
            CPackedVouchers::CRowIn row;
            row.account = 1910;
            row.kind = CTransRad::kOrdinary;
            row.amount = {1'000000, VALUESTATE_VALUE};
            row.quantity = {0, VALUESTATE_EMPTY};
            row.date = date;
            row.objectList = packed.ShareText(pair.objectList, lastList);
            row.signature = packed.ShareText(pair.signature, lastSignature);
            packed.AddRow(row, "");
        }
    };
    pack(1, first);
    pack(2, aborted);
    packed.AbortVoucher();
    pack(3, last);

    const auto& vouchers = reader.Vouchers();
    ASSERT_EQ(vouchers.size(), 2u);
    const auto expect = [](const CTrans& trans, const auto& pairs) {
        // A failed ASSERT returns from this lambda only. That is enough to keep the loop from
        // indexing rows that do not exist, but the test itself goes on to the next voucher.
        ASSERT_EQ(static_cast<size_t>(trans.GetRowCount()), std::size(pairs));
        for (size_t i = 0; i < std::size(pairs); ++i)
        {
            EXPECT_EQ(trans.Rows()[i].objectList.str(), pairs[i].objectList) << trans.FormatVerNr() << " row " << i;
            EXPECT_EQ(trans.Rows()[i].signature.str(), pairs[i].signature) << trans.FormatVerNr() << " row " << i;
            EXPECT_EQ(trans.Rows()[i].transText, "");
        }
    };
    expect(*vouchers[0], first);
    // Index 1 holds voucher number 3, since number 2 was aborted.
    expect(*vouchers[1], last);
}
