// The shared arithmetic of the accrued social-fee forms: premiums rounded
// half away from zero, rates from the rates file, booking entries; the
// forms in the standard appendix list.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/social_fees/fee_block.h"
#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/standard_list.h"
#include "blocks/social_fees/premium_kit.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
CNum Amount(const char* text)
{
    CNum4 n;
    if (*text == 0)
        n.SetEmpty();
    else if (std::string(text) == "#")
        n.SetInvalidWithoutHook();
    else
        n.Parse(text, '.', kNumSepNone);
    return n;
}
} // namespace

TEST(PremiumKit, PremiumsRoundHalfAwayFromZero)
{
    struct Case
    {
        const char* wage;
        const char* percent;
        const char* premium;
    } cases[] = {
        {"100000", "0.1", "100"},
        {"100", "0.5", "1"},      // 0.5
        {"333", "1.5", "5"},      // 4.995
        {"-100", "0.5", "-1"},    // -0.5, away from zero
        {"1001", "0.0499", "0"},  // 0.4995
        {"", "4.5", "0"},         // an empty operand counts as 0
        {"", "", "0"},
        {"0", "#", "0"},          // a missing rate without a wage sum
        {"1000", "#", "#"},       // a missing rate with a wage sum
    };
    for (const Case& c : cases)
    {
        const CNum0 p = PremiumOf(Amount(c.wage), Amount(c.percent));
        EXPECT_EQ(p.IsInvalid() ? std::string("#") : T(p), c.premium) << c.wage << " x " << c.percent;
    }
    // Two periods are one premium, rounded once: 0.4 + 0.4 = 0.8 -> 1.
    EXPECT_EQ(T(TwoPeriodPremium(Amount("80"), Amount("0.5"), Amount("80"), Amount("0.5"))), "1");
}

TEST(PremiumKit, BookingEntryBringsTheAccountToTheDebt)
{
    CLedgerFake ledger;
    ledger.balances[2951] = Kr("-1000");
    ledger.balances[7571] = Kr("0");
    BookingProposals out;
    // Debt 1500, 1000 already booked on the credit side: 500 more.
    ASSERT_EQ(2, AddBookingEntry(2951, 7571, CNum0(1500), out));
    EXPECT_EQ(out[0].account, 2951);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(T(out[0].amount), "500.00");
    EXPECT_EQ(out[1].account, 7571);
    EXPECT_EQ(out[1].side, kSideDebit);
    // Already booked, account 0, a missing account, an invalid amount: none.
    EXPECT_EQ(0, AddBookingEntry(2951, 7571, CNum0(1000), out));
    EXPECT_EQ(0, AddBookingEntry(0, 7571, CNum0(1500), out));
    EXPECT_EQ(0, AddBookingEntry(2952, 7571, CNum0(1500), out));
    CNum0 invalid;
    invalid.SetInvalidWithoutHook();
    EXPECT_EQ(0, AddBookingEntry(2951, 7571, invalid, out));
    EXPECT_EQ(out.size(), 2u);
}

TEST(PremiumKit, MonthNamesAndK2Note)
{
    EXPECT_EQ(GetShortMonthName(1), "jan");
    EXPECT_EQ(GetShortMonthName(12), "dec");
    EXPECT_EQ(GetShortMonthName(13), "13");
    EXPECT_EQ(GetK2VacationPayNote(2), "För K2-tamrell ska inte upplupen semesterlöneskuld vara med i beräkningen.");
    EXPECT_EQ(GetK2VacationPayNote(3), "");
    EXPECT_EQ(GetK2VacationPayNote(0), "");
}

TEST(SocialFeeBlocks, StandardListOffersTheFormsWithTheirClasses)
{
    RegisterSocialFeeBlockClasses();
    CStandardList list;
    ASSERT_TRUE(list.Load(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/bilagor.mal",
                          CPDate(2024, 1, 1), CPDate(2024, 12, 31)));
    // The calendar-year line makes the current form (138), which the
    // calendar-year payroll tax takes its premiums from.
    for (const char* code : {"138", "125"})
    {
        const auto& entries = list.Entries();
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const CStandardListObject& e) { return e.code == code; });
        ASSERT_NE(it, entries.end()) << code;
        // The block the dialog creates is the family's own class.
        CBlkCollection blocks;
        const int type = FindBlockTypeByCode(code);
        const int index = blocks.CreateBlock(type, false, true);
        EXPECT_NE(dynamic_cast<CFeeBlock*>(blocks.GetBlockData(type, index)), nullptr) << code;
    }
}

TEST(SocialFeeBlocks, SectionListsHaveOneRunPerLayout)
{
    RegisterSocialFeeBlockClasses();
    CBlkCollection blocks;
    // Header, the block's pages, footer.
    for (const auto& [type, runs] : {std::pair{138, 5}, std::pair{124, 4}, std::pair{125, 5}, std::pair{116, 4},
                                     std::pair{118, 5}, std::pair{100, 3}, std::pair{111, 3}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        ASSERT_NE(block, nullptr) << type;
        EXPECT_EQ(block->GetBlockHiddenSections(false), std::vector<std::uint8_t>(runs, 255)) << type;
        EXPECT_EQ(block->GetBlockHiddenSections(true), std::vector<std::uint8_t>(runs, 255)) << type;
        PrintCentreRunning = true;
        EXPECT_EQ(block->GetBlockHiddenSections(true), (std::vector<std::uint8_t>{101, 127, 255})) << type;
        EXPECT_EQ(block->GetBlockHiddenSections(false), std::vector<std::uint8_t>(runs, 255)) << type;
        PrintCentreRunning = false;
    }
}
