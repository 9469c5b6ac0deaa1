#include "blocks/routines/blk_routines.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_accounts.h"
#include "closing/constants/constant_handler.h"

namespace
{
CNum2 Amount(const char* text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

CNum2 Invalid()
{
    CNum2 n;
    n.SetInvalidWithoutHook();
    return n;
}

// A small chart: number, base account, credit base account, balance.
struct AccountRow
{
    int number;
    int base;
    int creditBase;
    const char* balance;
};

void Fill(CKontoHanterare& store, std::initializer_list<AccountRow> specs)
{
    for (const AccountRow& s : specs)
    {
        CKonto* k = store.GetOrCreateKonto(s.number);
        k->m_baskonto = s.base;
        k->m_baskontoKredit = s.creditBase;
        k->m_bokfSaldo = Amount(s.balance);
    }
}

std::string Text(const CNum& n)
{
    if (n.IsInvalid())
        return "#";
    if (n.IsEmpty())
        return "";
    return n.FormatText(0, '.', kNumSepNone);
}
} // namespace

TEST(BlkRounding, TruncateToHundredsCutsTowardZero)
{
    const struct
    {
        const char* in;
        int hundreds;
    } cases[] = {{"12399", 12300}, {"-12399", -12300}, {"99.99", 0}, {"100", 100}, {"-199.5", -100}, {"0", 0}};
    for (const auto& c : cases)
    {
        CNum2 value = Amount(c.in);
        TruncateToHundreds(value);
        EXPECT_EQ(value.ToInt(), c.hundreds) << c.in;
    }
    CNum2 invalid = Invalid();
    TruncateToHundreds(invalid);
    EXPECT_TRUE(invalid.IsInvalid());
}

TEST(BlkRounding, SumRoundedToCentsRoundsEachPartialSum)
{
    CNum4 cells[3] = {CNum4(0.004), CNum4(0.004), CNum4(0.004)};
    CNum2 target(7);
    SumRoundedToCents(std::span<CNum4>(cells), target);
    EXPECT_EQ(Text(target), "0.00");

    CNum2 mixed[3] = {Amount("1.50"), CNum2E(), Amount("2.25")};
    SumNumberCells(target, std::span<CNum2>(mixed));
    EXPECT_EQ(Text(target), "3.75"); // an empty cell counts as 0
    mixed[1] = Invalid();
    SumNumberCells(target, std::span<CNum2>(mixed));
    EXPECT_TRUE(target.IsInvalid());
}

TEST(BlkAccountSign, ClassesAndCreditClass)
{
    CKontoHanterare store;
    Fill(store, {{1219, 1219, 0, "0"},
                 {1220, 1220, 0, "0"},
                 {1869, 1869, 0, "0"},
                 {2650, 0, 0, "0"},
                 {2440, 2440, 0, "0"},
                 {500, 0, 0, "0"},
                 {19301, 0, 0, "0"},
                 {1630, 1630, 2650, "-10.00"},
                 {1631, 1630, 2650, "10.00"}});
    struct Case
    {
        int account;
        const char* sign;
    } cases[] = {
        {1219, "-100.00"}, {1220, "100.00"}, {1869, "-100.00"},
        {2440, "-100.00"}, {500, "100.00"},  {19301, "100.00"}, // class 0
        {2650, "100.00"},  // not mapped, four digits: class 0
        {1630, "-100.00"}, // credit class 2650 with a negative balance
        {1631, "100.00"},  // positive balance: the ordinary class
        {4711, "100.00"},  // no such account: class 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(ApplyAccountSign(store, c.account, Amount("100.00"))), c.sign) << c.account;
}

TEST(BlkProposals, AdjustProposals)
{
    CKontoHanterare store;
    Fill(store, {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "500.00"}});
    struct Case
    {
        int account;
        const char* target;
        const char* amount; // nullptr: no entry
        int side;
    } cases[] = {
        {2440, "1200.00", "-200.00", kSideCredit},
        {2440, "1000.00", nullptr, 0},
        {2440, "900.00", "100.00", kSideDebit},
        {1930, "600.00", "100.00", kSideDebit},
        {0, "600.00", nullptr, 0},
        {4711, "600.00", nullptr, 0},
    };
    for (const Case& c : cases)
    {
        BookingProposals out;
        const int n = MakeAdjustProposal(store, c.account, Amount(c.target), out);
        ASSERT_EQ(n, c.amount ? 1 : 0) << c.account << " " << c.target;
        ASSERT_EQ(out.size(), static_cast<size_t>(n));
        if (!c.amount)
            continue;
        EXPECT_EQ(out[0].account, c.account);
        EXPECT_EQ(Text(out[0].amount), c.amount);
        EXPECT_EQ(out[0].side, c.side);
    }
    // An invalid target gives no entry.
    BookingProposals out;
    EXPECT_EQ(MakeAdjustProposal(store, 2440, Invalid(), out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(BlkProposals, Transfer)
{
    CKontoHanterare store;
    Fill(store, {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "300.00"}});
    BookingProposals out;
    ASSERT_EQ(MakeTransferProposal(store, 2440, 1930, Amount("1200.00"), out), 2);
    EXPECT_EQ(out[0].account, 2440);
    EXPECT_EQ(Text(out[0].amount), "200.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 1930);
    EXPECT_EQ(Text(out[1].amount), "200.00");
    EXPECT_EQ(out[1].side, kSideDebit);
    out.clear();
    EXPECT_EQ(MakeTransferProposal(store, 2440, 1930, Amount("1000.00"), out), 0);
    EXPECT_EQ(MakeTransferProposal(store, 2440, 1930, Invalid(), out), 0);
    EXPECT_EQ(MakeTransferProposal(store, 4711, 1930, Amount("1.00"), out), 0);
}

TEST(BlkVat, RowFromTheRateOfTheConstantsStore)
{
    CConstantHandler constants(0);
    constants.SetReportFunc([](const std::string&) {});
    constants.SetConstant(kVatRateConstantId, 2024, 0.25);
    constants.SetConstant(kVatRateConstantId, 2025, 0.12);
    const std::optional<double> rate = GetVatRate(constants, 2024);
    ASSERT_TRUE(rate.has_value());

    CNum2E net[35], vat[35], gross[35];
    CNum2 netSum, vatSum, grossSum;
    CVatTable table{{100, 200, 300}, 35, net, vat, gross, &netSum, &vatSum, &grossSum};

    struct Case
    {
        int cell;
        const char* typed;
        double rate;
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {100, "100.00", 0.25, "100.00", "25.00", "125.00"},
        {301, "125.00", 0.25, "100.00", "25.00", "125.00"},
        {302, "99.99", 0.25, "79.99", "20.00", "99.99"},
        {103, "100.00", 0.12, "100.00", "12.00", "112.00"},
        {304, "112.00", 0.12, "100.00", "12.00", "112.00"},
    };
    for (const Case& c : cases)
    {
        const int row = c.cell % 100;
        CNum& typed = c.cell < 200 ? static_cast<CNum&>(net[row]) : static_cast<CNum&>(gross[row]);
        typed = Amount(c.typed);
        ASSERT_TRUE(ComputeVatRow(table, c.cell, c.rate)) << c.cell;
        EXPECT_EQ(Text(net[row]), c.net) << c.cell;
        EXPECT_EQ(Text(vat[row]), c.vat) << c.cell;
        EXPECT_EQ(Text(gross[row]), c.gross) << c.cell;
    }
    EXPECT_EQ(Text(netSum), "479.99");
    EXPECT_EQ(Text(vatSum), "94.00");
    EXPECT_EQ(Text(grossSum), "573.99");

    // A typed VAT completes the gross from the net.
    vat[0] = Amount("30.00");
    ASSERT_TRUE(ComputeVatRow(table, 200, *rate));
    EXPECT_EQ(Text(gross[0]), "130.00");

    // Outside the table, or without a rate: nothing changes.
    EXPECT_FALSE(ComputeVatRow(table, 335, *rate));
    EXPECT_FALSE(ComputeVatRow(table, 99, *rate));
    EXPECT_FALSE(ComputeVatRow(table, 100, std::nullopt));
    EXPECT_FALSE(GetVatRate(constants, 2019).has_value());
}

namespace
{
// The blocks' accounts over a plain balance list; an account listed with no
// balance answers an empty one.
class CBalanceAccounts : public IBlkAccounts
{
public:
    bool KontoExists(int account) const override { return balances.count(account) != 0; }
    CNum2 GetSaldo(int account) const override
    {
        const auto it = balances.find(account);
        return it == balances.end() || !*it->second ? CNum2() : Amount(it->second);
    }
    CNum2 GetFgSaldo(int) const override { return CNum2(0); }
    CNum2 GetBokfSaldo(int account) const override { return GetSaldo(account); }
    void RegisterKontoField(int, int, int, int) override {}
    int IsAssetSideRow(int) const override { return -1; }
    bool ChooseAccount(const std::string&, std::string&) override { return false; }
    bool CreateAccount(const std::string&, std::string&) override { return false; }
    std::map<int, const char*> balances;
};

std::string Entries(const BookingProposals& out)
{
    std::string text;
    for (const BookingProposalEntry& e : out)
        text += std::to_string(e.account) + (e.side == kSideDebit ? " D " : " K ") + Text(e.amount) + ";";
    return text;
}
} // namespace

// The transfer gives the same entries over the blocks' accounts interface as
// over the account store; an empty balance of the interface counts as 0.
TEST(BlkProposals, TheAccountsInterfaceGivesTheStoresEntries)
{
    CKontoHanterare store;
    Fill(store,
         {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "300.00"}, {3010, 3010, 0, "0"}, {1510, 1510, 0, "100.00"}});
    CBalanceAccounts accounts;
    accounts.balances = {{2440, "-1000.00"}, {1930, "300.00"}, {3010, ""}, {1510, "100.00"}};
    using Maker = std::function<int(bool viaInterface, BookingProposals&)>;
    auto both = [&](auto make) -> Maker {
        return [&, make](bool viaInterface, BookingProposals& out) {
            return viaInterface ? make(static_cast<const IBlkAccounts&>(accounts), out)
                                : make(static_cast<const CKontoHanterare&>(store), out);
        };
    };
    const std::vector<std::pair<const char*, Maker>> makers = {
        {"transfer", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 2440, 1930, Amount("1200.00"), out);
         })},
        {"transfer to an empty balance", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 3010, 1930, Amount("-75.00"), out);
         })},
        {"transfer of an invalid amount", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 2440, 1930, Invalid(), out);
         })},
        {"transfer from a missing account", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 4711, 1930, Amount("1.00"), out);
         })},
    };
    for (const auto& [name, make] : makers)
    {
        BookingProposals fromStore, fromInterface;
        const int n = make(false, fromStore);
        EXPECT_EQ(make(true, fromInterface), n) << name;
        EXPECT_EQ(Entries(fromInterface), Entries(fromStore)) << name;
    }
}
