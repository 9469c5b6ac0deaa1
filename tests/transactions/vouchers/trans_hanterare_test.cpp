/*
 * Checks a voucher store: numbering per series, display order, lookups, deletion, sums, running
 * balances, export marks and copying. Vouchers lie in array order (GetTransByPosition) and are
 * shown through a sorted index (GetTransAt), and the finders answer with index positions. The
 * closing store takes series and start numbers from the context and continues the numbers of the
 * imported store, so the contents of the imported store change what the closing store gives out.
 */
#include "transactions/vouchers/trans_hanterare.h"

#include <gtest/gtest.h>

#include "tests/transactions/vouchers/trans_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// A closing-transaction store continuing an imported store, with a closing
// whose series are A and BE.
class VoucherStoreTest : public ::testing::Test
{
protected:
    VoucherStoreTest() : imported(true), closing(false)
    {
        // The imported store continues no other store, hence the null; the closing store is handed
        // the imported one as its predecessor.
        imported.SetContext(&context, &accounts, nullptr);
        closing.SetContext(&context, &accounts, &imported);
    }

    CTrans* Imported(const std::string& series, int number)
    {
        // The id is set by hand after creation, so a caller can choose gaps or equal keys, but
        // must call SortIndex before relying on the order.
        CTrans* trans = imported.NewTrans(nullptr);
        trans->series = series;
        trans->number = number;
        return trans;
    }

    static CTransRad& Row(CTrans* trans, int account, double debit, double credit, int kind = 0)
    {
        // The reference points into the transaction's rows and may not survive the next AddRow, so
        // callers should not keep it.
        CTransRad& row = trans->AddRow();
        row.account = account;
        // A zero leaves the side empty instead of storing 0.
        if (debit != 0)
            row.debit = debit;
        if (credit != 0)
            row.credit = credit;
        row.kind = kind;
        return row;
    }

    std::vector<std::string> DisplayIds(const CTransHanterare& store) const
    {
        std::vector<std::string> ids;
        for (int i = 0; i < store.GetCount(); ++i)
            ids.push_back(store.GetTransAt(i)->FormatVerNr());
        return ids;
    }

    // Declared before the stores that are given their addresses; members are destroyed in reverse
    // order, so the stores go first.
    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransHanterare imported;
    CTransHanterare closing;
};

TEST_F(VoucherStoreTest, NextNumberOfASeries)
{
    struct Case
    {
        const char* what;
        int importedInA; // imported vouchers A1..An
        int startA;      // 0: no start number
        int expected;
    };
    // A start number counts only while the series has no imported voucher: 57 imported and start
    // 100 give 58, not 100.
    const Case cases[] = {
        {"nothing anywhere", 0, 0, 1},
        {"start number only", 0, 100, 100},
        {"after imported A1..A57", 57, 0, 58},
        {"imported win over the start number", 57, 100, 58},
    };
    for (const Case& c : cases)
    {
        // The cases share both stores, and leftover vouchers in A would raise the next number.
        imported.RemoveAll();
        closing.RemoveAll();
        for (int n = 1; n <= c.importedInA; ++n)
            Imported("A", n);
        if (c.startA)
            context.bookedStart.SetValue(c.startA);
        else
            context.bookedStart.SetEmpty();
        // -1 says that the closing store itself holds nothing in the series; the next number then
        // comes from the imported store or the start number.
        EXPECT_EQ(closing.GetHighestVerNr("A"), -1) << c.what;
        EXPECT_EQ(closing.GetNextVerNr("A"), c.expected) << c.what;
        CTrans* trans = closing.NewTrans("A");
        EXPECT_EQ(trans->number, c.expected) << c.what;
        EXPECT_EQ(trans->state, CTrans::kNotExported) << c.what;
        EXPECT_EQ(closing.GetNextVerNr("a"), c.expected + 1) << c.what << " (series without case)";
    }
    // An imported store with nothing in a series answers 0.
    EXPECT_EQ(imported.GetNextVerNr("Q"), 0);
    // A new transaction in the other series is not to be booked.
    EXPECT_EQ(closing.NewTrans("BE")->state, CTrans::kNotBooked);
}

TEST_F(VoucherStoreTest, RenumberGivesDenseNumbersPerSeriesInArrayOrder)
{
    context.bookedStart.SetValue(1);
    context.notBookedStart.SetValue(1);
    CTrans* first = closing.NewTrans(nullptr);
    CTrans* internal = closing.NewTrans(nullptr);
    // The state decides the series at renumbering, so this one becomes BE1 although it lies
    // between two booked ones.
    internal->state = CTrans::kNotBooked;
    CTrans* second = closing.NewTrans(nullptr);
    // Old numbers do not steer the renumbering: 40 and 7 become 1 and 2 because first lies before
    // second in the array.
    first->number = 40;
    second->number = 7;
    closing.RenumberTrans();
    EXPECT_EQ(first->FormatVerNr(), "A1");
    EXPECT_EQ(internal->FormatVerNr(), "BE1");
    EXPECT_EQ(second->FormatVerNr(), "A2");
    EXPECT_EQ(DisplayIds(closing), (std::vector<std::string>{"A1", "A2", "BE1"}));
    // A negative number looks among those not to be booked, a positive one among the booked; BE1
    // is at index 2, after A1 and A2.
    EXPECT_EQ(closing.FindBySignedNumber(-1), 2);
    EXPECT_EQ(closing.FindBySignedNumber(2), 1);
    EXPECT_EQ(closing.FindBySignedNumber(3), -1);
}

TEST_F(VoucherStoreTest, RenumberContinuesAfterImportedAndKeepsExportedNumbers)
{
    for (int n = 1; n <= 3; ++n)
        Imported("A", n);
    // Overruled by the imported A1 to A3 for now; it takes effect when the series is renamed
    // below.
    context.bookedStart.SetValue(100);
    CTrans* a = closing.NewTrans(nullptr);
    CTrans* exported = closing.NewTrans(nullptr);
    exported->series = "A";
    // The very number b would get after A4, so the renumbering has to step over it.
    exported->number = 5;
    exported->state = CTrans::kExported;
    CTrans* b = closing.NewTrans(nullptr);
    CTrans* c = closing.NewTrans(nullptr);
    closing.RenumberTrans();
    EXPECT_EQ(a->FormatVerNr(), "A4");
    EXPECT_EQ(exported->FormatVerNr(), "A5");
    EXPECT_EQ(b->FormatVerNr(), "A6") << "the exported voucher's number is not given out again";
    EXPECT_EQ(c->FormatVerNr(), "A7");
    // Renaming the series keeps the exported voucher's id.
    context.booked = "V";
    // Nothing is imported under V, so the start number 100 applies there.
    closing.RenumberTrans();
    EXPECT_EQ(exported->FormatVerNr(), "A5");
    EXPECT_EQ(a->FormatVerNr(), "V100");
}

TEST_F(VoucherStoreTest, DeleteRenumbersUnlessTheLastWasRemoved)
{
    for (int i = 0; i < 3; ++i)
        closing.NewTrans("A");
    EXPECT_EQ(DisplayIds(closing), (std::vector<std::string>{"A1", "A2", "A3"}));
    ASSERT_TRUE(closing.DeleteTrans(2, false));
    closing.NewTrans("A");
    // A number out of sequence reveals a renumbering: once the first voucher is deleted, this 9
    // has become 2.
    closing.GetTransByPosition(2)->number = 9;
    ASSERT_TRUE(closing.DeleteTrans(0, false));
    EXPECT_EQ(DisplayIds(closing), (std::vector<std::string>{"A1", "A2"}));
    // Deleting the last one leaves the others' numbers as they are.
    closing.GetTransByPosition(1)->number = 9;
    closing.NewTrans("A");
    // The voucher removed is the last one, so no renumbering follows and the 9 survives as A9.
    ASSERT_TRUE(closing.DeleteTrans(2, false));
    EXPECT_EQ(DisplayIds(closing), (std::vector<std::string>{"A1", "A9"}));
    EXPECT_FALSE(closing.DeleteTrans(5, false));
    EXPECT_FALSE(closing.DeleteTrans(-1, false));
}

TEST_F(VoucherStoreTest, DeleteAsksAndCancelKeepsEverything)
{
    CScriptedPresenter presenter;
    // Answers are button numbers counted from 1: the first question gets 2, Avbryt, and the second
    // 1, OK.
    presenter.answers = {2, 1};
    // Declared after the presenter it points to, so it is destroyed before it.
    CScopedMessagePresenter scope(&presenter);
    closing.NewTrans("A")->state = CTrans::kExported;
    EXPECT_FALSE(closing.DeleteTrans(0, true));
    EXPECT_EQ(closing.GetCount(), 1);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("exporterad"), std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("tamrellstransaktion A1 "), std::string::npos);
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_TRUE(closing.DeleteTrans(0, true));
    EXPECT_EQ(closing.GetCount(), 0);
}

TEST_F(VoucherStoreTest, LookupsOutsideTheStoreFindNothing)
{
    Imported("A", 1);
    Imported("A", 2);
    // The ids were set after NewTrans, so the index is sorted before any lookup.
    imported.SortIndex(false);
    EXPECT_EQ(imported.GetTransAt(2), nullptr);
    EXPECT_EQ(imported.GetTransAt(-1), nullptr);
    EXPECT_EQ(imported.FindBySeriesAndNumber("A", 3), -1);
    EXPECT_EQ(imported.FindBySeriesAndNumber("a", 2), 1);
    // A1 exists, but signed numbers are for closing transactions: an imported store finds none,
    // and its vouchers have none to give.
    EXPECT_EQ(imported.FindBySignedNumber(1), -1);
    EXPECT_FALSE(imported.GetTransAt(0)->GetSignedNumber().HasValue());
}

TEST_F(VoucherStoreTest, VoucherIdsBothWays)
{
    struct Case
    {
        const char* series;
        int number;
        const char* id;
    };
    // A series of digits is set apart by a space, as 2 and 15 would otherwise read as 215; the
    // eleven-digit series is joined without one.
    const Case cases[] = {{"2", 15, "2 15"}, {"A", 15, "A15"}, {"", 15, "15"}, {"BE", 3, "BE3"},
                          {"99999999999", 1, "999999999991"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatVerNr(c.series, c.number), c.id) << c.series;
    struct Parse
    {
        const char* id;
        const char* series;
        int number;
    };
    // The trailing digits are the number and the rest is the series, less a separating space: "BE
    // 7" gives BE and 7, "15" an empty series.
    const Parse parses[] = {{"A15", "A", 15}, {"2 15", "2", 15}, {"15", "", 15}, {"BE 7", "BE", 7}, {"Å12", "Å", 12}};
    for (const Parse& p : parses)
    {
        std::string series;
        int number = 0;
        EXPECT_TRUE(ParseVerNr(p.id, series, number)) << p.id;
        EXPECT_EQ(series, p.series) << p.id;
        EXPECT_EQ(number, p.number) << p.id;
    }
    std::string series;
    int number = 0;
    // No trailing digits means no number, so the parsing fails.
    EXPECT_FALSE(ParseVerNr("ABC", series, number));
}

TEST_F(VoucherStoreTest, SortOrders)
{
    // Imported: series by Swedish weights (V and W one letter, Å after Z),
    // then number; equal keys keep their array order.
    const std::pair<const char*, int> vouchers[] = {{"Å", 1}, {"W", 12}, {"B", 2}, {"V", 12}, {"B", 1}, {"Z", 5}};
    for (const auto& [series, number] : vouchers)
        Imported(series, number);
    imported.SortIndex(false);
    EXPECT_EQ(DisplayIds(imported), (std::vector<std::string>{"B1", "B2", "W12", "V12", "Z5", "Å1"}));
    // The answer is the index position; in the array the W voucher is at 1.
    EXPECT_EQ(imported.FindBySeriesAndNumber("w", 12), 2);

    // By date: date, then series, then number.
    imported.RemoveAll();
    Imported("B", 1)->date = CPDateEx(2024, 5, 1);
    Imported("A", 9)->date = CPDateEx(2024, 5, 1);
    Imported("A", 2)->date = CPDateEx(2024, 2, 1);
    imported.SortIndex(true);
    // A2 leads by its date; on 1 May A9 precedes B1 because the series is compared before the
    // number.
    EXPECT_EQ(DisplayIds(imported), (std::vector<std::string>{"A2", "A9", "B1"}));

    // Closing transactions: the ones not to be booked last.
    imported.RemoveAll();
    // The imported store had to be emptied first, as its A9 would make the closing numbers go on
    // at A10.
    CTrans* internal = closing.NewTrans("BE");
    closing.NewTrans("A");
    closing.NewTrans("A");
    // Neither its first place in the array nor the number 0 brings it ahead of A1 and A2.
    internal->number = 0;
    closing.SortIndex(false);
    EXPECT_EQ(DisplayIds(closing), (std::vector<std::string>{"A1", "A2", "BE0"}));
}

TEST_F(VoucherStoreTest, SumsPerAccountSkipRemovedRows)
{
    // Both kinds of store must sum alike, so the same vouchers are built in each.
    for (CTransHanterare* store : {&imported, &closing})
    {
        CTrans* t1 = store->NewTrans(store == &closing ? "A" : nullptr);
        Row(t1, 1930, 100, 0);
        Row(t1, 3010, 0, 100);
        Row(t1, 1930, 55.5, 0, CTransRad::kRemoved);
        CTrans* t2 = store->NewTrans(store == &closing ? "A" : nullptr);
        Row(t2, 1930, 0, 100);
        Row(t2, 2440, 0, 20.25);
        // An added row counts like an ordinary one: 20.25 + 0.75 gives 21.00.
        Row(t2, 2440, 0, 0.75, CTransRad::kAdded);
        CNum2E debit, credit;
        store->SumKontoTrans(1930, debit, credit);
        EXPECT_EQ(debit.FormatText(0, '.'), "100.00");
        EXPECT_EQ(credit.FormatText(0, '.'), "100.00");
        store->SumKontoTrans(2440, debit, credit);
        EXPECT_TRUE(debit.IsEmpty()) << "a sum of 0 is empty";
        EXPECT_EQ(credit.FormatText(0, '.'), "21.00");
        // The variables still hold the 21.00 of account 2440; an account without rows must empty
        // them.
        store->SumKontoTrans(9999, debit, credit);
        EXPECT_TRUE(debit.IsEmpty());
        EXPECT_TRUE(credit.IsEmpty());

        CNum2E rowDebit, rowCredit, balance;
        // Within one transaction the return value tells whether the account has rows there; 2440
        // is found in t2 but not in t1.
        EXPECT_TRUE(t1->SumKontoRows(1930, rowDebit, rowCredit, balance));
        EXPECT_EQ(rowDebit.FormatText(0, '.'), "100.00");
        EXPECT_FALSE(t1->SumKontoRows(2440, rowDebit, rowCredit, balance));
    }
}

TEST_F(VoucherStoreTest, RowBalancesLeaveRemovedRowsOut)
{
    // Starting balances count debit as positive, so a credit balance of 5000 is given as -5000.
    accounts.Add(1930, "Bank", 1000);
    accounts.Add(3010, "Försäljning", -5000);
    CTrans* first = closing.NewTrans("A");
    Row(first, 1930, 200, 0);
    CTrans* second = closing.NewTrans("A");
    Row(second, 1930, 0, 50);
    Row(second, 1930, 999, 0, CTransRad::kRemoved);
    Row(second, 1930, 10, 0);
    Row(second, 3010, 0, 160);
    Row(second, 4010, 1, 0); // unknown account: no balance
    // Each account's balance runs on from one transaction to the next: 1000 + 200 = 1200, less 50
    // is 1150, plus 10 is 1160.
    closing.RecalcAllBalances();
    const auto& rows = second->Rows();
    EXPECT_EQ(first->Rows()[0].balanceAfter.FormatText(0, '.'), "1200.00");
    EXPECT_EQ(rows[0].balanceAfter.FormatText(0, '.'), "1150.00");
    EXPECT_EQ(rows[2].balanceAfter.FormatText(0, '.'), "1160.00");
    EXPECT_EQ(rows[3].balanceAfter.FormatText(0, '.'), "-5160.00");
    EXPECT_TRUE(rows[4].balanceAfter.IsEmpty());
    // 10 + 1 debit against 50 + 160 credit; the removed 999 does not count.
    EXPECT_EQ(second->difference.FormatText(0, '.'), "-199.00");
}

TEST_F(VoucherStoreTest, ExportMarks)
{
    CTrans* empty = closing.NewTrans("A");
    CTrans* withRow = closing.NewTrans("A");
    Row(withRow, 1930, 1, 0);
    CTrans* internal = closing.NewTrans("BE");
    Row(internal, 1930, 1, 0);
    EXPECT_TRUE(closing.HasTransToExport());
    closing.MarkExported();
    EXPECT_EQ(withRow->state, CTrans::kExported);
    EXPECT_EQ(withRow->exportDate.ToText(2, '-'), "2025-03-14");
    EXPECT_EQ(empty->state, CTrans::kNotExported);
    EXPECT_EQ(internal->state, CTrans::kNotBooked);
    // The voucher without rows is still kNotExported, but it does not count as waiting for export.
    EXPECT_FALSE(closing.HasTransToExport());
}

TEST_F(VoucherStoreTest, DimensionsObjectsAndCopies)
{
    // Added out of order: the list is kept sorted by number, with the plain dimension (-1) before
    // its sub-dimension 21.
    imported.AddDim(6, -1, "#DIM 6 Projekt");
    imported.AddDim(1, -1, "#DIM 1 Resultatenhet");
    imported.AddDim(1, 21, "#UNDERDIM 21 Avdelning 1");
    // The pair 1 and -1 exists already, so this text is dropped and the count stays at 3.
    imported.AddDim(1, -1, "#DIM 1 Annat");
    ASSERT_EQ(imported.Dims().size(), 3u);
    EXPECT_EQ(imported.Dims()[0]->text, "#DIM 1 Resultatenhet");
    EXPECT_EQ(imported.Dims()[1]->second, 21);
    imported.AddObjekt(6, "P2", "Två");
    imported.AddObjekt(1, "Ö1", "Norr");
    imported.AddObjekt(1, "A1", "Syd");
    // Differs from A1 in case alone, so it is taken as the same object and the first name stays.
    imported.AddObjekt(1, "a1", "Annan");
    imported.AddObjekt(1, "A", "Kort");
    EXPECT_EQ(imported.FormatObjektLines(), "#OBJEKT 1 \"A\" \"Kort\"\r\n#OBJEKT 1 \"A1\" \"Syd\"\r\n"
                                            "#OBJEKT 1 \"Ö1\" \"Norr\"\r\n#OBJEKT 6 \"P2\" \"Två\"");
    // B2 goes in first, so A1 is at array position 1 in the source but at index 0 in the copy.
    Imported("B", 2);
    Row(Imported("A", 1), 1930, 5, 0);
    CTransHanterare copy(true);
    copy.CopyFrom(imported);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetTransAt(0)->FormatVerNr(), "A1");
    EXPECT_EQ(copy.GetTransAt(0)->GetOwner(), &copy);
    EXPECT_TRUE(copy.GetTransAt(0)->IsEqual(*imported.GetTransByPosition(1)));
    EXPECT_EQ(copy.FormatObjektLines(), imported.FormatObjektLines());
    // A quote, a backslash or a line break in a name keeps the line one
    // field of the SIE reader's.
    CTransHanterare quoted(true);
    quoted.AddObjekt(6, "P\\1", "Bygg \"Norr\"\r\netapp");
    // Quote and backslash each get a backslash in front, while CR and LF turn into one space each,
    // hence two spaces before etapp.
    EXPECT_EQ(quoted.FormatObjektLines(), "#OBJEKT 6 \"P\\\\1\" \"Bygg \\\"Norr\\\"  etapp\"");
    imported.RemoveAll();
    EXPECT_EQ(imported.Dims().size(), 3u) << "dimensions outlive RemoveAll";
}
}
