// A closing transaction booked on its page of the program's closing: the
// account balances and the statements' amounts follow it, and the saved
// closing brings it back.

#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/closing/closing_test_support.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/path.h"

namespace
{
// Sets up a closing folder on disk, a chart of six accounts and the loaded statement templates,
// and gives the tests the means to open the transaction page, read a statement row and read the
// saved file back.
class ClosingBookingRoadTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        // Emptied first, so that the page registered on the next line is the one OpenPage finds.
        CWorkRegistry::Get().Clear();
        RegisterTransactionsWork();
        m_companyFolder = MakeFolderPath(m_tmp.Create(), "5566778899");
        m_closingFolder = MakeFolderPath(m_companyFolder, "2024");
        CreateFolderTree(m_closingFolder);
        closing.Environment().closingFolder = m_closingFolder;
        closing.Environment().companyFolder = m_companyFolder;
        closing.SetOpen(true);
        closing.m_numberSeries = "A";
        closing.m_startNumber = 1;
        closing.m_yearEnd[0].Parse("2024-12-31");
        // Sales 100 000, rent 40 000, the bank 60 000 and equity: a profit
        // of 60 000 before closing transactions.
        CKontoHanterare& store = GetKontoHanterare();
        // The book balances sum to zero. 2125 and 8811 start at 0, so whatever they show later
        // comes from the booking.
        const std::tuple<int, const char*, int> konton[] = {
            {1930, "Företagskonto", 60000}, {2081, "Aktiekapital", -60000},
            {2125, "Periodiseringsfond 2025", 0}, {3010, "Försäljning", -100000},
            {5010, "Lokalhyra", 40000}, {8811, "Avsättning till periodiseringsfond", 0}};
        for (const auto& [number, name, balance] : konton)
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            konto->m_baskonto = number;
            konto->m_bokfSaldo = CNum2(balance);
        }
        // The program's sections gave the statements the program's accounts.
        ASSERT_EQ(BrRr().accounts, &store);
        BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
        // The row ids used by the test are those of the loaded templates, so nothing can be
        // calculated before this succeeds.
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        ASSERT_FALSE(BrRr().incomeStatement.IsEmpty());
    }
    void TearDown() override
    {
        // The base takes its part down first. The accounts, vouchers and statements are shared by
        // the program and are emptied for the next test.
        frametest::CFrameTest<>::TearDown();
        CWorkRegistry::Get().Clear();
        GetKontoHanterare().DeleteAllKonton();
        GetTransactionsSection().Clear();
        ResetBrRrState();
    }

    // The statements' current-year amount of a row, whole kronor.
    std::string Amount(bool balanceSheet, int rowId)
    {
        CBrRrTreeNodePtrList& list = balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
        // Recalculated at each call, so the amount reflects the store as it is now and no earlier
        // result is read.
        EXPECT_TRUE(list.CalculateRowAmounts(balanceSheet ? 0 : kCalcIncomeStatement));
        const CBrRrMallNodeInfo* row = list.FindRowById(rowId);
        // An unknown row id gives a text that matches no amount, so the check fails readably and
        // no null pointer is followed.
        return row ? row->m_current.FormatText(0, U'.', kNumSepNone) : "no row";
    }

    // Registers the transaction page on the frame, shows it and returns its panel. Null comes back
    // when the page cannot be shown, no factory is registered for it, or the dialog or its panel
    // is of another type.
    CTransPage* OpenPage()
    {
        frame->RegisterPage(kViewTrans, [this](wxWindow* parent) {
            auto* host = new CDialogPageView(parent, kViewTrans, "Tamrell");
            const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(kTransPageId);
            // Kept in the member since the frame runs this function itself; OpenPage has no other
            // hold on the dialog. The context ties the page to the fixture's closing.
            dialog = factory ? (*factory)(SWorkContext{&closing, frame}) : nullptr;
            host->AttachDialog(dialog);
            return host;
        });
        // Id, title and parent id of each page: the transaction page hangs under 12000, which like
        // the start page has no parent.
        ShowFrame({{10000, "Startsida", 0}, {12000, "Tamrell", 0}, {12003, "Tamrellstransaktioner", 12000}}, 1200,
                  720);
        if (!frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        // A null dialog is allowed here, as dynamic_cast of null gives null.
        auto* panel = dynamic_cast<CPanelPageDialog*>(dialog);
        return panel ? dynamic_cast<CTransPage*>(panel->GetPanel()) : nullptr;
    }

    // Reads the saved closing into the given object and returns its read result, or -100 when the
    // file cannot be opened.
    int Reopen(CBokfData& c)
    {
        CPReadFile file;
        if (!file.Open(m_closingFolder + "bin/BlkData.bin", CPCacheFile::modeRead))
            return -100;
        return c.Open(file, false, true, true, nullptr, nullptr, false, "", "", false);
    }

    CRecordingPresenter presenter;
    CScopedMessagePresenter scopedPresenter{&presenter};
    CTmpDirectory m_tmp;
    std::string m_companyFolder;
    std::string m_closingFolder;
    // Declared before sections, which is built on it, and therefore destroyed after it.
    CBokfData closing;
    // Every section as the program registers them on its closing.
    CClosingSections sections{closing, std::string(), CClosingSections::EAccountStore::Program};
    CBaseDialog2* dialog = nullptr;
};

TEST_F(ClosingBookingRoadTest, ATaxAllocationReserveBookedOnThePageReachesBalancesStatementsAndTheSavedClosing)
{
    // CClosingSections cleared the closing; the facts the page numbers by.
    closing.Environment().closingFolder = m_closingFolder;
    closing.Environment().companyFolder = m_companyFolder;
    closing.SetOpen(true);
    closing.m_numberSeries = "A";
    closing.m_startNumber = 1;
    closing.m_yearEnd[0].Parse("2024-12-31");
    ASSERT_EQ(FindTransactionsSection(&closing), &GetTransactionsSection());
    // Row 229 "Förändring av periodiseringsfonder" (8810-8819), 234 "Resultat
    // före skatt", 175 "Periodiseringsfonder" (2110-2139).
    EXPECT_EQ(Amount(false, 234), "60000.00");
    // Without the booking, row 234 is 100 000 - 40 000. The statements show income as plus, the
    // reverse of the accounts' debit-positive sign.
    EXPECT_EQ(Amount(false, 229), "0.00");
    EXPECT_EQ(Amount(true, 175), "0.00");

    MakeFrame("closing_booking_road_test");
    CTransPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->NewTrans();
    windowtest::ProcessEvents();
    // The text field is looked up by its window id; null would mean that the page has no such
    // field or that it is of another kind.
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    // ChangeValue sends no text event, so the page has to read the field itself; the voucher text
    // checked after reopening shows that it did.
    text->ChangeValue(wxString::FromUTF8("Avsättning till periodiseringsfond"));
    CTransGridData& rows = page->GetGridData();
    // The cells below are addressed by column number, so the kinds of columns 3 and 4 are settled
    // first.
    ASSERT_EQ(rows.KindOf(3), CTransGridData::kDebit);
    ASSERT_EQ(rows.KindOf(4), CTransGridData::kCredit);
    // Two rows that balance: 8811 debit 15 000 and 2125 credit 15 000.
    ASSERT_TRUE(rows.StoreCellText(0, 0, "8811"));
    ASSERT_TRUE(rows.StoreCellText(0, 3, "15000"));
    ASSERT_TRUE(rows.StoreCellText(1, 0, "2125"));
    ASSERT_TRUE(rows.StoreCellText(1, 4, "15000"));
    // Cleared after the typing, so the mark checked below must come from Save.
    closing.SetModified(false);
    ASSERT_TRUE(page->Save());
    EXPECT_TRUE(closing.IsModified());

    // The balances take the booking in; the book balances stay as read.
    CKontoHanterare& store = GetKontoHanterare();
    EXPECT_EQ(store.GetSaldo(8811, false), CNum2(15000));
    EXPECT_EQ(store.GetSaldo(2125, false), CNum2(-15000));
    EXPECT_EQ(store.FindKonto(8811)->m_bokfSaldo, CNum2(0));
    // Income statement: the reserve's change is a cost, the result before tax
    // drops by it; balance sheet: the reserve is an untaxed reserve.
    EXPECT_EQ(Amount(false, 229), "-15000.00");
    EXPECT_EQ(Amount(false, 234), "45000.00");
    EXPECT_EQ(Amount(true, 175), "15000.00");
    // Debit positive: -100 000 + 40 000 + 15 000 = -45 000, a profit of 45 000.
    EXPECT_EQ(MakeYearResultFacts(store).result, CNum2(-45000));

    // Saved and read again with the program's sections: the voucher and its
    // effect come back.
    ASSERT_TRUE(closing.Save(CStandardGetBin(m_closingFolder)));
    // The voucher is removed from memory first. The zero balance proves it gone, so the 15 000
    // seen after reopening can only come from the file.
    GetTransactionsSection().Clear();
    // The store is told to work its balances out anew; without this the earlier 15 000 could still
    // be given.
    store.InvalidateResultat();
    EXPECT_EQ(store.GetSaldo(8811, false), CNum2(0));
    // Read into the same closing, on which the sections are registered, so the voucher returns to
    // the section just emptied.
    ASSERT_EQ(Reopen(closing), kReadOk);
    CTransHanterare& vouchers = GetTransactionsSection().ClosingTransactions();
    ASSERT_EQ(vouchers.GetCount(), 1);
    EXPECT_EQ(vouchers.GetTransAt(0)->text, "Avsättning till periodiseringsfond");
    store.InvalidateResultat();
    EXPECT_EQ(store.GetSaldo(8811, false), CNum2(15000));
    // The statement follows too, without loading the templates again.
    EXPECT_EQ(Amount(false, 234), "45000.00");
}
} // namespace
