// The ledger import into the appendices of an open closing, with a reader of
// the test's own in place of an accounting program: which invoices become
// rows and how, where the appendices go, and that an earlier import's
// appendices are replaced only by a run that succeeds.
#include "sie/ledger/ledger_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk031.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/progress.h"

namespace
{
CNum2E Kr(int kronor)
{
    CNum2E n;
    n = CNum2(kronor);
    return n;
}

CNum0E Number(int n)
{
    CNum0E number;
    number = CNum0(n);
    return number;
}

// Splits the total into net and VAT at 25 percent of the net: 250 gives 200 and 50. The division
// is in whole numbers, so the total should be a multiple of 5; otherwise the parts do not add up
// and the import leaves them out. The date lies before the closing date that Run uses, so the
// invoice counts as open until payments are added.
CCustomerInvoice Customer(const std::string& key, const std::string& name, int number, int total)
{
    CCustomerInvoice invoice;
    invoice.invoiceNumber = Number(number);
    invoice.gateNumber = Number(number);
    invoice.gateFlag = true;
    invoice.customerKey = key;
    invoice.customer = name;
    invoice.invoiceDate = CPDateEx(2024, 12, 1);
    invoice.totalAmount = Kr(total);
    invoice.netAmount = Kr(total * 4 / 5);
    invoice.vatAmount = Kr(total / 5);
    invoice.roundingAmount = Kr(0);
    return invoice;
}

// Has no net or VAT of its own: for suppliers the import works out the split from the invoice
// rows, which a test adds where it needs them.
CSupplierInvoice Supplier(const std::string& name, int number, int total)
{
    CSupplierInvoice invoice;
    invoice.invoiceNumber = Number(number);
    invoice.gateNumber = Number(number);
    invoice.gateFlag = true;
    invoice.supplier = name;
    invoice.invoiceDate = CPDateEx(2024, 12, 10);
    invoice.totalAmount = Kr(total);
    return invoice;
}

// The type steers where the amount goes: 'S' is the debt row and is skipped, 'M' counts as VAT,
// and a blank is net unless the text marks it as rounding.
CSupplierInvoiceRow Row(char type, const std::string& text, int amount)
{
    CSupplierInvoiceRow row;
    row.rowType = type;
    row.rowText = text;
    row.amount = Kr(amount);
    return row;
}

// Hands the importer whatever lists the test has set. The inherited constructor takes two flags,
// customers first and suppliers second, for the ledgers the run is to fetch.
class CFakeLedgers : public CGetInvoicesFromAccounting
{
public:
    using CGetInvoicesFromAccounting::CGetInvoicesFromAccounting;
    bool ReadCustomerInvoices(std::vector<CCustomerInvoice>& invoices) override
    {
        // The list is filled even when the read is reported as failed, so the importer has to go
        // by the return value and not by whether invoices arrived.
        invoices = customers;
        return customersWork;
    }
    bool ReadSupplierInvoices(std::vector<CSupplierInvoice>& invoices) override
    {
        invoices = suppliers;
        return suppliersWork;
    }
    bool Prepare(std::string&) override { return true; }
    bool UsesStandardAccounts() const override { return standard; }
    std::string GetProgramName() const override { return "Testprogrammet"; }

    std::vector<CCustomerInvoice> customers;
    std::vector<CSupplierInvoice> suppliers;
    bool customersWork = true;
    bool suppliersWork = true;
    // When true, the invoices land on the standard accounts, 1510 and 2440 in these tests. When
    // false, the ledger account on the invoice decides.
    bool standard = true;
};

// A progress window whose cancel button is pressed at its n-th pump.
class CCancellingView : public IProgressView
{
public:
    // The pump count is a reference to the factory's counter, so it goes on across views if a run
    // opens more than one.
    CCancellingView(CAbortDlg& owner, int& pumps, int cancelAt) : m_owner(owner), m_pumps(pumps), m_cancelAt(cancelAt) {}
    void Pump() override
    {
        // Counted before the comparison, so the first pump is number 1 and a cancelAt of 0 never
        // presses the button. Testing for equality presses it once and not at every later pump.
        if (++m_pumps == m_cancelAt)
            m_owner.OnCancel();
    }
    void SetStatusText(int, const std::string&) override {}
    void RemoveCancelButton() override {}
    bool IsCancelUsable() const override { return true; }

private:
    CAbortDlg& m_owner;
    int& m_pumps;
    int m_cancelAt;
};

class CCancellingFactory : public IProgressViewFactory
{
public:
    std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg& owner, int, int) override
    {
        return std::make_unique<CCancellingView>(owner, pumps, cancelAt);
    }
    std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2&, int, int, bool, int) override { return nullptr; }
    int pumps = 0;
    int cancelAt = 0;
};

// Returns the row so that a caller can set further fields. The reference is taken before the move,
// because the pointer is null afterwards; the row itself stays at the same address while its owner
// changes.
CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
                          const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

class LedgerImportTest : public ::testing::Test
{
protected:
    // Builds a small balance sheet tree with one main appendix for customers and one for
    // suppliers. The interval on a folder row tells which accounts belong to it. The block classes
    // are registered first, before anything creates appendices.
    LedgerImportTest()
    {
        RegisterBlk000Class();
        RegisterLedgerBlockClasses();
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510-1519");
        AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
        AddRow(br, 0, kNodeRoot, 2, "Eget kapital och skulder", "0");
        AddRow(br, 1, kNodeFolder, 30, "Leverantörsskulder", "2440-2449");
        AddRow(br, 2, kNodeDocument, 31, "2440 Leverantörsskulder");
        // Account 1511 gets 1510 as its base account, so its invoices end up below the same main
        // appendix as those of 1510. The other two are their own base accounts.
        for (int account : {1510, 1511, 2440})
            store.GetOrCreateKonto(account)->m_baskonto = account == 1511 ? 1510 : account;
        store.SortKonton(false);
        // The closing gets a plain pointer to a member of this fixture, so the destructor has to
        // take it back.
        closing.Hooks().blockCollection = &blocks;
        work = std::make_unique<CAppendixWork>(closing, blocks, store, &br, &rr);
        // Must be set before Fill, which builds the appendices. The income statement tree is empty
        // here, so only the balance sheet side is wanted.
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
    }
    // The appendix work holds on to the closing, the blocks and the accounts, so it goes first,
    // while the hook is still in place. The view factory is global and may point to a test's local
    // object; clearing it here covers a test that ends early.
    ~LedgerImportTest() override
    {
        work.reset();
        closing.Hooks().blockCollection = nullptr;
        SetProgressViewFactory(nullptr);
    }

    // The appendix headings in tree order, sub-appendices indented.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < work->GetEntryCount(); ++i)
        {
            const CAppendixEntry entry = work->GetEntry(i);
            lines.push_back(std::string(static_cast<std::size_t>(entry.level), ' ') +
                            entry.text.substr(0, entry.text.find('\t')));
        }
        return lines;
    }
    // The line is the same index as in Lines(), with the root at 0. A block of another type gives
    // null through the cast, so tests check the pointer before reading pages where the type is in
    // question.
    template <typename Block>
    Block* BlockAt(int line)
    {
        const CAppendixEntry entry = work->GetEntry(line);
        return dynamic_cast<Block*>(work->FindBlock(entry.blockType, entry.blockId));
    }
    // The closing date is fixed at 31 December 2024. The payments and invoice dates in the tests
    // are chosen to fall on either side of it.
    bool Run(CFakeLedgers& reader, std::string& error)
    {
        return ImportLedgers(reader, *work, CPDate(2024, 12, 31), error);
    }

    CScriptedPresenter presenter;
    // Takes the address of the presenter, which is therefore declared above it.
    CScopedMessagePresenter scoped{&presenter};
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
    // Made by the constructor once the members it refers to have been filled, and declared last
    // for the same reason.
    std::unique_ptr<CAppendixWork> work;
};

TEST_F(LedgerImportTest, OpenCustomerInvoicesBecomeSortedRowsBelowTheAccountsMainAppendix)
{
    CFakeLedgers reader(true, false);
    CCustomerInvoice partly = Customer("b", "Bageriet", 7, 1000);
    partly.AddPayment(CPDateEx(2024, 12, 20), Kr(400));
    // The payment falls after the closing date, so the invoice is still open at its full 500 on
    // that day.
    CCustomerInvoice settledLater = Customer("", "Utan nyckel", 9, 500);
    settledLater.AddPayment(CPDateEx(2025, 1, 10), Kr(500));
    // Paid in full the day before the closing date: nothing is left and no row is made.
    CCustomerInvoice paid = Customer("c", "Betald", 3, 300);
    paid.AddPayment(CPDateEx(2024, 12, 30), Kr(300));
    // Dated after the closing date, so it does not belong to this year's open invoices, although
    // nothing has been paid.
    CCustomerInvoice late = Customer("a", "Efter bokslutet", 4, 200);
    late.invoiceDate = CPDateEx(2025, 1, 2);
    reader.customers = {partly, Customer("Å", "Åkeriet", 2, 250), Customer("a", "Anna", 5, 100),
                        Customer("A", "Anna igen", 1, 150), settledLater, paid, late};
    std::string error;
    ASSERT_TRUE(Run(reader, error)) << error;

    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Kundfordringar",
                                                 "  Kundfordringar m momsspec", " Leverantörsskulder"}));
    auto* block = BlockAt<CBlk006>(2);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->IsImported());
    EXPECT_EQ(block->Account().GetValue(), 1510);
    // Keys in Swedish order without case ("" first, Å after the other
    // letters); equal keys by invoice number.
    const CInvoicePage& page = block->PageAt(0);
    // Of the seven invoices five become rows. The empty text at the end checks that no sixth row
    // was written.
    const std::vector<std::string> expected = {"Utan nyckel", "Anna igen", "Anna", "Bageriet", "Åkeriet", ""};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(page.party[i].GetText(), expected[i]) << i;
    EXPECT_EQ(page.number[0].GetText(), "9");
    // Paid in full after the closing date: the payment day is the payment's.
    EXPECT_TRUE(page.paymentDay[0] == CPDate(2025, 1, 10));
    // Partly paid before the closing date: the rest as gross, no VAT split.
    EXPECT_EQ(page.gross[3], CNum2(600));
    EXPECT_TRUE(page.net[3].IsEmpty());
    EXPECT_TRUE(page.vat[3].IsEmpty());
    EXPECT_EQ(page.net[4], CNum2(200));
    EXPECT_EQ(page.vat[4], CNum2(50));
    EXPECT_EQ(block->GetLastGrossTotal(), CNum2(500 + 150 + 100 + 600 + 250));
    EXPECT_EQ(page.note.GetText(), "Bilagan är uppdaterad från Larnex Fendral/Pyldra");
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Import från Testprogrammet klar");
}

TEST_F(LedgerImportTest, SupplierRowsSplitIntoNetVatAndRounding)
{
    // The accepted texts all begin with the whole word "öresutjämning", whatever the case, Ö and Ä
    // included, and whatever follows it. A shorter text is not enough, and an asterisk is an
    // ordinary character, not a wildcard.
    const struct
    {
        const char* text;
        bool rounding;
    } cases[] = {{"Öresutjämning", true},  {"öresutjämning dec", true}, {"ÖRESUTJÄMNING", true},
                 {"", false},              {"e", false},                {"Öresutj*", false},
                 {"Öresutjämning2024", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsRoundingRowText(c.text), c.rounding) << c.text;

    CFakeLedgers reader(false, true);
    CSupplierInvoice invoice = Supplier("Grossisten", 88, 1250);
    // The net is 800 + 200 = 1000; with VAT 249 and rounding 1 that makes 1250, the invoice total.
    // Because the parts add up to the total, the split is shown.
    invoice.rows = {Row('S', "Leverantörsskuld", -1250), Row(' ', "Varor", 800), Row(' ', "", 200),
                    Row('M', "Ingående moms", 249), Row(' ', "Öresutjämning", 1)};
    CSupplierInvoice partly = Supplier("Annan", 12, 500);
    partly.rows = {Row(' ', "Varor", 400), Row('M', "Moms", 100)};
    // Leaves 500 - 100 = 400. Although the rows add up to 500, they no longer match what is left
    // to pay, so this invoice appears as gross only and its 100 in VAT stays out of the VAT total.
    partly.AddPayment(CPDateEx(2024, 12, 15), Kr(100));
    // Given in the opposite order to the result: the rows are sorted by supplier name, so "Annan"
    // becomes row 0 and "Grossisten" row 1.
    reader.suppliers = {invoice, partly};
    std::string error;
    ASSERT_TRUE(Run(reader, error)) << error;
    // No customer appendix is made in this run, so the lines are the root, the two main appendices
    // and then the new one at 3.
    auto* block = BlockAt<CBlk031>(3);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Account().GetValue(), 2440);
    const CInvoicePage& page = block->PageAt(0);
    EXPECT_EQ(page.party[1].GetText(), "Grossisten");
    EXPECT_EQ(page.number[1].GetText(), "88");
    EXPECT_EQ(page.net[1], CNum2(1000)) << "the empty text is no rounding row, the debt row is left out";
    EXPECT_EQ(page.vat[1], CNum2(249));
    EXPECT_EQ(page.rounding[1], CNum2(1));
    EXPECT_EQ(page.gross[1], CNum2(1250));
    EXPECT_TRUE(page.net[0].IsEmpty()) << "partly paid";
    EXPECT_EQ(page.gross[0], CNum2(400));
    EXPECT_EQ(page.vatTotal, CNum2(249));
    EXPECT_EQ(page.grossTotal, CNum2(1650));
}

TEST_F(LedgerImportTest, SmallProgramInvoicesGoByTheirLedgerAccounts)
{
    CFakeLedgers reader(true, false);
    reader.standard = false;
    CCustomerInvoice a = Customer("", "Ett", 1, 100);
    a.ledgerAccount = "1510";
    CCustomerInvoice b = Customer("", "Två", 2, 200);
    // The account may be followed by text; the number in front is what counts.
    b.ledgerAccount = "1511 Osäkra";
    CCustomerInvoice c = Customer("", "Tre", 3, 300);
    c.ledgerAccount = "1510";
    c.netAmount = Kr(1); // parts that do not add up to the rest are left out
    reader.customers = {a, b, c};
    std::string error;
    ASSERT_TRUE(Run(reader, error)) << error;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Kundfordringar", "  Kundfordringar m momsspec",
                                                 "  Kundfordringar m momsspec", " Leverantörsskulder"}));
    auto* first = BlockAt<CBlk006>(2);
    // One appendix per ledger account, in account order: 1510 holds "Ett" and "Tre", 1511 holds
    // "Två". Both stand below the customers' main appendix because of the base account set in the
    // fixture.
    auto* second = BlockAt<CBlk006>(3);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Account().GetValue(), 1510);
    EXPECT_EQ(first->PageAt(0).party[0].GetText(), "Ett");
    EXPECT_EQ(first->PageAt(0).party[1].GetText(), "Tre");
    EXPECT_EQ(first->PageAt(0).net[0], CNum2(80));
    EXPECT_TRUE(first->PageAt(0).net[1].IsEmpty());
    EXPECT_EQ(first->PageAt(0).gross[1], CNum2(300));
    EXPECT_EQ(second->Account().GetValue(), 1511);
    EXPECT_EQ(second->PageAt(0).party[0].GetText(), "Två");
}

TEST_F(LedgerImportTest, ARunReplacesOnlyItsOwnLedgersImportedAppendices)
{
    // An appendix of the same kind made by hand.
    CAppendixCreateRequest byHand;
    byHand.kind = kCreateSub;
    byHand.heading = "Egna kundfakturor";
    byHand.subBlockType = kBlk006Type;
    // Node 1 is the customers' main appendix, so the hand-made one gets the same parent and block
    // type as an imported one. What sets it apart is that it is not marked as imported.
    byHand.parent = work->Tree().Nodes().GetAt(1);
    ASSERT_EQ(ApplyAppendixRequest(*work, byHand, std::string()).size(), 1u);

    CFakeLedgers both(true, true);
    both.customers = {Customer("", "Första", 1, 100)};
    both.suppliers = {Supplier("Lev", 5, 50)};
    std::string error;
    ASSERT_TRUE(Run(both, error)) << error;
    // The root, two main appendices, the hand-made one and the two imported.
    ASSERT_EQ(Lines().size(), 6u);

    // A new customer run: the earlier imported customer appendix goes, the
    // new one stands in its place; the hand-made one and the suppliers' stay.
    CFakeLedgers customers(true, false);
    customers.customers = {Customer("", "Andra", 2, 200)};
    ASSERT_TRUE(Run(customers, error)) << error;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Kundfordringar", "  Egna kundfakturor",
                                                 "  Kundfordringar m momsspec", " Leverantörsskulder",
                                                 "  Leverantörsskuld m momsspec"}));
    EXPECT_EQ(BlockAt<CBlk006>(3)->PageAt(0).party[0].GetText(), "Andra");
    EXPECT_FALSE(BlockAt<CBlk006>(2)->IsImported());
    // The hand-made block and the new import. The replaced block must be gone from the collection
    // too, not just from the tree, or the count would be 3.
    EXPECT_EQ(blocks.GetBlockCount(kBlk006Type), 2);

    // A run in which nothing is open still removes the earlier appendix.
    CFakeLedgers nothingOpen(true, false);
    ASSERT_TRUE(Run(nothingOpen, error)) << error;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Kundfordringar", "  Egna kundfakturor",
                                                 " Leverantörsskulder", "  Leverantörsskuld m momsspec"}));
}

TEST_F(LedgerImportTest, AFailedOrCancelledRunLeavesTheEarlierAppendices)
{
    CFakeLedgers first(true, true);
    first.customers = {Customer("", "Första", 1, 100)};
    first.suppliers = {Supplier("Lev", 5, 50)};
    std::string error;
    ASSERT_TRUE(Run(first, error)) << error;
    // The headings alone cannot tell an old import from a new one, as both use the same text. That
    // is why the customer name is checked as well at the end.
    const std::vector<std::string> before = Lines();

    // The supplier ledger cannot be read: the message names it.
    CFakeLedgers failing(true, true);
    // The customer ledger reads without trouble here, yet its new invoice must not replace the old
    // appendix when the supplier ledger fails: the run takes effect as a whole or not at all.
    failing.customers = {Customer("", "Andra", 2, 200)};
    failing.suppliersWork = false;
    EXPECT_FALSE(Run(failing, error));
    EXPECT_EQ(error, "Leverantörsreskontran kunde inte läsas från Testprogrammet.");
    EXPECT_EQ(Lines(), before);
    failing.suppliersWork = true;
    failing.customersWork = false;
    EXPECT_FALSE(Run(failing, error));
    EXPECT_EQ(error, "Kundreskontran kunde inte läsas från Testprogrammet.");

    // Cancelled at the last check, after both ledgers were read and tested.
    for (int cancelAt = 1; cancelAt <= 5; ++cancelAt)
    {
        // New for each pass, so that the pump count starts from 0 again.
        CCancellingFactory factory;
        factory.cancelAt = cancelAt;
        SetProgressViewFactory(&factory);
        CFakeLedgers cancelled(true, true);
        cancelled.customers = {Customer("", "Andra", 2, 200)};
        EXPECT_FALSE(Run(cancelled, error)) << cancelAt;
        EXPECT_EQ(error, "Hämtningen avbröts.");
        EXPECT_EQ(Lines(), before) << cancelAt;
        // The factory is a local object of this pass and must be unregistered before it is
        // destroyed, since the global pointer would otherwise be left dangling.
        SetProgressViewFactory(nullptr);
    }
    auto* kept = BlockAt<CBlk006>(2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->PageAt(0).party[0].GetText(), "Första");
}

TEST_F(LedgerImportTest, AnAccountWithoutAMainAppendixIsNamed)
{
    // The number 1512 lies within the customers' interval 1510-1519, but the base account decides,
    // and 1690 is in neither interval of the tree. The invoice therefore has no main appendix to
    // go to.
    store.GetOrCreateKonto(1512)->m_baskonto = 1690;
    store.SortKonton(false);
    CFakeLedgers reader(true, false);
    reader.standard = false;
    CCustomerInvoice lost = Customer("", "Borta", 1, 100);
    lost.ledgerAccount = "1512";
    CCustomerInvoice kept = Customer("", "Kvar", 2, 100);
    kept.ledgerAccount = "1510";
    reader.customers = {lost, kept};
    std::string error;
    // An account without a place does not fail the run: its invoices are left out, while the one
    // on 1510 is still imported.
    ASSERT_TRUE(Run(reader, error)) << error;
    // The box about the account comes first and the closing message of the run after it, hence at
    // least two.
    ASSERT_GE(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Konto 1512 fanns inte på någon huvudbilaga.");
    EXPECT_EQ(blocks.GetBlockCount(kBlk006Type), 1);
}
} // namespace
