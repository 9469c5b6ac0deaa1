/*
 * Checks the grid in which accounts are mapped to base accounts, from loading the store's accounts
 * into rows, through edits, proposals and common tables, to saving the rows back. Edits stay in
 * the rows until SaveToKontoHanterare, which either writes the whole set or refuses it and leaves
 * the store alone. An account with a credit base account takes two rows, which have to agree. Cell
 * texts are read by visible index, which can differ from the index in Rows() when accounts are
 * hidden. The save date and the mark for a saved common table are globals shared by the tests, so
 * they are reset where a test depends on them.
 */
#include "accounts/kopplings_grid_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "tests/accounts/accounts_test_support.h"

namespace
{
// Small enough to foresee each code: 1930 gives 7281, 2330 gives 7351, and 3001 is the only one
// with a second code.
const char* const kBaseChart =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting><Accounts>"
    "<Account><BaseId>1930</BaseId><Name>Bank</Name><SRU corporation='7281'/></Account>"
    "<Account><BaseId>2330</BaseId><Name>Checkräkningskredit</Name><SRU corporation='7351'/></Account>"
    "<Account><BaseId>3001</BaseId><Name>Försäljning</Name><SRU corporation='7410'/>"
    "<SRU2 corporation='7650'/></Account>"
    "</Accounts></Accounting>";

// The three accounts differ on purpose: 1930 has a balance but no base account, 3001 is fully
// mapped, and 4010 has neither balance nor base account. Loaded in full they become rows 0, 1 and
// 2.
class KopplingsGridTest : public ::testing::Test
{
protected:
    KopplingsGridTest() : m_table(true), m_grid(m_store, &m_table)
    {
        m_table.ParseBaseAccounts(kBaseChart);
        CKonto* bank = m_store.GetOrCreateKonto(1930);
        bank->m_namn = "Bank";
        bank->m_bokfSaldo = CNum2(100);
        bank->m_bilaga = "Bilaga 7";
        bank->m_status = kStatusReady;
        CKonto* sales = m_store.GetOrCreateKonto(3001);
        sales->m_namn = "Försäljning";
        sales->m_baskonto = 3001;
        sales->m_faltkod1 = 7410;
        m_store.GetOrCreateKonto(4010)->m_namn = "Inköp";
        g_commonTableSaved = false;
    }

    // Finds the debit or only row of an account, never its credit row. The reference points into
    // the grid's vector, so it must not be used after rows have been added or removed. A missing
    // account throws, which makes the test fail.
    CKontoplanKontoInfo& Row(int account)
    {
        for (CKontoplanKontoInfo& row : m_grid.Rows())
            if (row.m_konto == account && !row.m_kreditRad)
                return row;
        throw std::runtime_error("no row");
    }

    CRecordingPresenter m_presenter;
    // Declared after the presenter it points to, so it is destroyed first and never refers to one
    // that is gone.
    CScopedMessagePresenter m_scoped{&m_presenter};
    CKontoHanterare m_store;
    CKopplingsTabellData m_table;
    CKopplingsGridData m_grid;
};
} // namespace

TEST_F(KopplingsGridTest, SavingWritesTheMappingAndKeepsTheAppendixText)
{
    m_grid.Load(-1, true);
    // Only the base account is entered; the field code follows from the base chart, where 1930 has
    // 7281, shown as 2.26.
    ASSERT_TRUE(m_grid.StoreCellText(0, 2, "1930 Bank"));
    EXPECT_EQ(m_grid.GetCellText(0, 2), "1930 Bank");
    EXPECT_EQ(m_grid.GetCellText(0, 3), "2.26");
    m_grid.Rows().erase(m_grid.Rows().begin() + 2); // 4010 removed in the grid
    CKontoplanKontoInfo added;
    added.m_konto = 3002;
    added.m_namn = "Försäljning export";
    added.m_baskonto = 3001;
    added.m_faltkod1 = 7410;
    m_grid.Rows().push_back(added);

    ASSERT_TRUE(m_grid.SaveToKontoHanterare(false));
    const CKonto* bank = m_store.FindKonto(1930);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->m_baskonto, 1930);
    EXPECT_EQ(bank->m_faltkod1, 7281);
    EXPECT_EQ(bank->m_bilaga, "Bilaga 7") << "the appendix text stays";
    // The raw value counts millionths: 100 is held as 100 * 1000000.
    EXPECT_EQ(bank->m_bokfSaldo.GetRaw(), 100000000);
    EXPECT_EQ(bank->m_status, kStatusChanged);
    EXPECT_TRUE(bank->m_ingarBrRr);
    EXPECT_FALSE(m_store.KontoExists(4010));
    ASSERT_TRUE(m_store.KontoExists(3002));
    EXPECT_TRUE(m_store.FindKonto(3002)->m_bokfSaldo.IsEmpty());
    EXPECT_FALSE(m_store.FindKonto(3001)->m_ingarBrRr) << "an unchanged account is not touched";
    EXPECT_TRUE(g_kopplingSaveDate.HasValue());
}

TEST_F(KopplingsGridTest, AFailedSaveLeavesTheStoreAsItWas)
{
    m_grid.Load(-1, true);
    Row(1930).m_baskonto = 1930;
    // This has to be a copy. Through a reference, the new name would change the row itself and
    // there would be no second row to collide with.
    CKontoplanKontoInfo twice = Row(3001);
    twice.m_namn = "Dubblett";
    m_grid.Rows().push_back(twice);
    EXPECT_FALSE(m_grid.SaveToKontoHanterare(false));
    EXPECT_TRUE(m_presenter.Saw("3001"));
    // The edit of 1930 was valid in itself, yet it is not written, because the duplicate of 3001
    // refuses the save as a whole.
    EXPECT_EQ(m_store.FindKonto(1930)->m_baskonto, 0);
    EXPECT_EQ(m_store.FindKonto(1930)->m_status, kStatusReady);
    EXPECT_EQ(m_store.FindKonto(3001)->m_namn, "Försäljning");
    EXPECT_EQ(m_store.GetKontoCount(), 3);
}

TEST_F(KopplingsGridTest, EditsOfEitherRowOfACreditMappingChangeBoth)
{
    CKonto* bank = m_store.FindKonto(1930);
    bank->m_baskonto = 1930;
    bank->m_baskontoKredit = 2330;
    m_grid.Load(-1, true);
    // 1930 takes a debit and a credit row, and 3001 and 4010 take one each.
    ASSERT_EQ(m_grid.Rows().size(), 4u);
    EXPECT_EQ(m_grid.GetCellText(0, 1), "D");
    EXPECT_EQ(m_grid.GetCellText(1, 1), "K");
    EXPECT_EQ(m_grid.GetCellText(1, 2), "2330 Checkräkningskredit");
    // On a credit row this column stands for the credit side, so 2.30 becomes 7322 in the credit
    // code. Both rows carry that code, and saving either must not bring back the old one.
    ASSERT_TRUE(m_grid.StoreCellText(1, 3, "2.30"));
    EXPECT_EQ(m_grid.Rows()[0].m_faltkod1Kredit, 7322);
    EXPECT_EQ(m_grid.Rows()[1].m_faltkod1Kredit, 7322);
    EXPECT_TRUE(m_grid.Rows()[0].m_harKreditRad);
    EXPECT_TRUE(m_grid.Rows()[1].m_kreditRad);
    // A base account the chart lacks leaves the cell as it was.
    ASSERT_TRUE(m_grid.StoreCellText(0, 2, "1999"));
    EXPECT_EQ(m_grid.Rows()[0].m_baskonto, 1930);
    // The callback is asked at the time of the edit, so setting it after loading is enough to lock
    // the grid.
    m_grid.SetMayEdit([] { return false; });
    EXPECT_FALSE(m_grid.StoreCellText(0, 3, "2.1"));
}

TEST_F(KopplingsGridTest, CommonTableIsAppliedAndATextThatIsNoTableIsRefused)
{
    m_grid.Load(-1, true);
    // The table names no field codes, so the 7281 and 7351 expected below must come from the base
    // chart. It also leaves out 3001, whose row stays: 1930 debit and credit, 3001 and 4010 make
    // four.
    const std::string common =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting><Accounts>"
        "<Account><Id>1930</Id><Name>Företagskonto</Name><BaseId>1930</BaseId><BaseIdK>2330</BaseIdK></Account>"
        "<Account><Id>4010</Id><Name>Inköp</Name></Account>"
        "</Accounts></Accounting>";
    ASSERT_TRUE(m_grid.ApplyCommonTable(common));
    ASSERT_EQ(m_grid.Rows().size(), 4u);
    EXPECT_EQ(m_grid.Rows()[0].m_namn, "Företagskonto");
    EXPECT_EQ(m_grid.Rows()[0].m_faltkod1, 7281);
    EXPECT_EQ(m_grid.Rows()[1].m_faltkod1Kredit, 7351);
    EXPECT_TRUE(m_grid.Rows()[1].m_kreditRad);
    EXPECT_EQ(m_grid.Rows()[3].m_baskonto, 0) << "no base account in the table: row kept";

    const auto before = m_grid.Rows().size();
    // A file name in place of a document: the refusal must show a message and leave the number of
    // rows as it was.
    EXPECT_FALSE(m_grid.ApplyCommonTable("Kopplingstabell_x.IKT"));
    EXPECT_EQ(m_grid.Rows().size(), before);
    EXPECT_FALSE(m_presenter.texts.empty());
}

TEST_F(KopplingsGridTest, CommonTableIsMarkedSavedOnlyWhenSaved)
{
    CTmpDirectory tmp;
    const std::string folder = tmp.Create();
    // The service stores tables in the folder it is given here, which is why the save to a
    // subfolder further down is refused.
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, folder);
    std::string error;
    ASSERT_TRUE(service.LoadData(error));
    CIktCompany company;
    company.orgNo = "556036-0793";
    company.yearStart.Parse("2025-01-01");
    company.yearEnd.Parse("2025-12-31");
    m_grid.SetCompany(company);
    m_grid.Load(-1, true);
    // The name is put together from the organisation number and the two dates without their
    // hyphens, so the company must be set first.
    EXPECT_EQ(m_grid.GetIktFileName(), "Kopplingstabell_556036-0793_20250101-20251231.IKT");
    ASSERT_TRUE(m_grid.SaveCommonTable(&service, folder));
    EXPECT_TRUE(g_commonTableSaved);
    EXPECT_TRUE(FileExists(folder + m_grid.GetIktFileName()));

    // The save above set this global, so it is cleared to show that the refused saves do not set
    // it again.
    g_commonTableSaved = false;
    // An organisation number that would lead the file name out of the folder is refused, and the
    // message quotes it.
    company.orgNo = "../../tmp/x";
    m_grid.SetCompany(company);
    EXPECT_FALSE(m_grid.SaveCommonTable(&service, folder));
    EXPECT_FALSE(g_commonTableSaved);
    EXPECT_TRUE(m_presenter.Saw("../../tmp/x"));
    company.orgNo = "556036-0793";
    m_grid.SetCompany(company);
    EXPECT_FALSE(m_grid.SaveCommonTable(&service, folder + "annan/"));
    EXPECT_FALSE(g_commonTableSaved);
}

TEST_F(KopplingsGridTest, ProposalsFillOnlyUnmappedRows)
{
    CTmpDirectory tmp;
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, tmp.Create());
    std::string error;
    ASSERT_TRUE(service.LoadData(error));
    // The fixture's table knows only three base accounts, so this test takes a table filled by the
    // service and a grid of its own.
    CKopplingsTabellData table(false, CMappingContext(), &service);
    CKopplingsGridData grid(m_store, &table);
    grid.Load(-1, true);
    // Two rows are filled, 1930 and 4010; 3001 already has a base account and is passed over.
    EXPECT_EQ(grid.ProposeMapping(), 2);
    EXPECT_EQ(grid.Rows()[0].m_baskonto, 1930);
    EXPECT_EQ(grid.Rows()[0].m_faltkod1, 7281);
    EXPECT_EQ(grid.Rows()[2].m_baskonto, 4000) << "4010 is no BAS account";
    EXPECT_EQ(grid.Rows()[2].m_faltkod1, 7511);

    // Both accounts start again without a base account, so that what is found afterwards was
    // written to the store by the call below.
    m_store.FindKonto(4010)->m_baskonto = 0;
    m_store.FindKonto(1930)->m_baskonto = 0;
    // No base account is proposed below 1000, and such an account must not make the whole mapping
    // count as failed.
    m_store.GetOrCreateKonto(999);
    EXPECT_TRUE(MapNewKontonFromComponent(m_store, table, 2));
    EXPECT_EQ(m_store.FindKonto(1930)->m_baskonto, 1930);
    EXPECT_EQ(m_store.FindKonto(1930)->m_faltkod1, 7281);
    m_store.GetOrCreateKonto(8765)->m_namn = "Okänt";
    EXPECT_FALSE(MapNewKontonFromComponent(m_store, table, 0));
}

TEST(ChartKind, KassaOrBankInClass10MarksTheOldChart)
{
    // The kind goes in as already assumed and comes out as settled. A cash or bank name on 10101
    // settles it as 1: from 0 or 1 the answer is true, while 2 and 3 contradict it and give false
    // with the kind set to 0. Without such a name, 2 stands and 0 stays undecided.
    struct Case
    {
        const char* name;
        int kind;
        bool result;
        int kindAfter;
    };
    const Case cases[] = {{"Kassa", 0, true, 1},     {"Bank", 2, false, 0}, {"Bank", 3, false, 0},
                          {"Inventarier", 0, false, 0}, {"Inventarier", 2, true, 2}, {"kassa", 1, true, 1}};
    for (const Case& c : cases)
    {
        CKontoHanterare store;
        store.GetOrCreateKonto(10101)->m_namn = c.name;
        int kind = c.kind;
        EXPECT_EQ(CheckChartKind(store, kind), c.result) << c.name << c.kind;
        EXPECT_EQ(kind, c.kindAfter) << c.name << c.kind;
    }
}

TEST_F(KopplingsGridTest, UnchangedGridChangesNoAccountAndStampsTheSaveDate)
{
    EXPECT_EQ(m_grid.GetVisibleRowCount(), 0) << "no rows before the visible rows are built";
    m_grid.Load(-1, true);
    EXPECT_EQ(m_grid.GetCellText(1, 3), "3.1");
    EXPECT_EQ(m_grid.GetCellText(0, 3), "") << "field code 0";
    m_grid.Rows()[0].m_faltkod2 = 1234;
    EXPECT_EQ(m_grid.GetCellText(0, 4), "1234") << "a code the tables lack";
    // Put back to 0 so that the row equals its account again; otherwise the save below would find
    // a change.
    m_grid.Rows()[0].m_faltkod2 = 0;
    // Another test may have left a date in this global, and the check after the save would then
    // prove nothing.
    g_kopplingSaveDate.SetEmpty();
    ASSERT_TRUE(m_grid.SaveToKontoHanterare(false));
    EXPECT_TRUE(g_kopplingSaveDate.HasValue());
    EXPECT_EQ(m_store.FindKonto(1930)->m_status, kStatusReady) << "not told of a change";
    EXPECT_FALSE(m_store.FindKonto(3001)->m_ingarBrRr);

    // Only accounts with a balance this or last year are shown when asked.
    m_grid.Load(-1, false);
    ASSERT_EQ(m_grid.GetVisibleRowCount(), 1);
    EXPECT_EQ(m_grid.GetCellText(0, 0), "1930 Bank");
    // Row 2 is 4010, which has no balance. It has no visible index and gives -1, which must not be
    // used to read a cell.
    EXPECT_EQ(m_grid.RowToVisible(2), -1);
}

TEST_F(KopplingsGridTest, ANewAccountTwiceInTheRowsIsRefused)
{
    m_grid.Load(-1, true);
    CKontoplanKontoInfo added;
    added.m_konto = 3002;
    added.m_namn = "Export";
    m_grid.Rows().push_back(added);
    // Neither copy is in the store, so the duplicate can only be found by comparing the rows with
    // each other, and it must be found before the first copy is created.
    m_grid.Rows().push_back(added);
    EXPECT_FALSE(m_grid.SaveToKontoHanterare(false));
    EXPECT_TRUE(m_presenter.Saw("3002"));
    EXPECT_FALSE(m_store.KontoExists(3002));
    EXPECT_EQ(m_store.GetKontoCount(), 3);
}

// A row holds a short name in place and a longer one apart: names on both
// sides of that edge, with letters of two bytes across it, come into the
// rows, the grid's text and the mapping-table document as they are, and a
// name changed in the rows to one of the other kind is saved as it is, as is
// a new account's beside all of the store's.
TEST_F(KopplingsGridTest, NamesOfEveryLengthComeThroughTheRowsAndTheSave)
{
    const std::string ring = "\xc3\xa5"; // å, two bytes
    // The lengths count bytes, not letters. The two names with å near the edge are both 32 bytes
    // long: in the first å takes bytes 31 and 32, in the second bytes 30 and 31.
    const std::vector<std::string> names{"",
                                         "Kassa",
                                         std::string(30, 'x'),
                                         std::string(31, 'x'),
                                         std::string(32, 'x'),
                                         std::string(30, 'x') + ring,
                                         std::string(29, 'x') + ring + "y",
                                         "Förutbetalda kostnader och upplupna intäkter för hyra"};
    int number = 5000;
    for (const std::string& name : names)
        m_store.GetOrCreateKonto(++number)->m_namn = name;
    m_store.SortKonton(false);
    m_grid.Load(-1, true);
    // Written before the loop changes the names, so the document holds the original ones that the
    // loop looks for.
    const std::string document = m_grid.WriteIktXml(nullptr);
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int account = 5001 + static_cast<int>(i);
        SCOPED_TRACE(account);
        // The reference stays valid through the loop body because no rows are added until the loop
        // is done.
        CKontoplanKontoInfo& row = Row(account);
        EXPECT_EQ(row.m_namn, names[i]);
        EXPECT_EQ(static_cast<std::string>(row.m_namn), names[i]);
        // The distance from the first element gives the row's index, which is then turned into the
        // visible index that GetCellText takes.
        const int visible = m_grid.RowToVisible(static_cast<int>(&row - m_grid.Rows().data()));
        // The blank is there for an empty name too: account 5001 reads as its number followed by
        // one blank.
        EXPECT_EQ(m_grid.GetCellText(visible, 0), std::to_string(account) + " " + names[i]);
        EXPECT_NE(document.find("<Name>" + names[i] + "</Name>"), std::string::npos);
        // Each name swapped for the next one (the last for the first), and
        // one held in place and one held apart assigned to themselves.
        row.m_namn = names[(i + 1) % names.size()];
        // By now these rows hold the next names, of 31 and 32 bytes. The view points into the name
        // being assigned to, so the assignment must not discard or overwrite its text before it
        // has been copied.
        if (i == 2 || i == 3)
            row.m_namn = row.m_namn.View();
    }
    // A new account beside every one of the store's.
    CKontoplanKontoInfo added;
    added.m_konto = 6001;
    added.m_namn = names.back();
    added.m_baskonto = 3001;
    m_grid.Rows().push_back(added);
    const int before = m_store.GetKontoCount();
    ASSERT_TRUE(m_grid.SaveToKontoHanterare(false));
    // The remainder matches the swap above: 5001 has the name first given to 5002, and 5008, the
    // last, has the empty name of 5001.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(m_store.FindKonto(5001 + static_cast<int>(i))->m_namn, names[(i + 1) % names.size()]) << i;
    EXPECT_EQ(m_store.GetKontoCount(), before + 1);
    const CKonto* created = m_store.FindKonto(6001);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_namn, names.back());
    EXPECT_EQ(created->m_baskonto, 3001);
    EXPECT_TRUE(created->m_bokfSaldo.IsEmpty());
    EXPECT_EQ(m_store.FindKonto(1930)->m_bilaga, "Bilaga 7") << "the accounts kept keep their other values";
}
