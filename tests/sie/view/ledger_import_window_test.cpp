// The ledger import from the menu command: a closing filled from an SIE
// file, its appendix tree, the ledger choice dialog, and the invoice
// appendices the command leaves below the main appendices.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <stdlib.h>

#include <wx/checklst.h>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/work_registry.h"
#include "blocks/blk_collection.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk031.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sie/ledger/ledger_reader.h"
#include "sie/sie_import_run.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_small_dlgs.h"
#include "sie/view/sie_work.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans_section.h"

namespace
{
CNum2E Kr(int kronor)
{
    CNum2E n;
    n = CNum2(kronor);
    return n;
}

// Hands out one fixed customer invoice and one fixed supplier invoice from memory, so the command
// can run without a linked accounting program. The inherited constructor takes the two ledger
// choices that the factory passes on.
class CTwoLedgers : public CGetInvoicesFromAccounting
{
public:
    using CGetInvoicesFromAccounting::CGetInvoicesFromAccounting;
    bool ReadCustomerInvoices(std::vector<CCustomerInvoice>& invoices) override
    {
        CCustomerInvoice invoice;
        invoice.invoiceNumber = CNum0(501);
        invoice.gateNumber = CNum0(501);
        invoice.gateFlag = true;
        invoice.customer = "Konditoriet";
        invoice.invoiceDate = CPDateEx(2017, 12, 12);
        // The amounts belong together: 1000 net and 250 VAT make the 1250 that the first test
        // reads back as the gross total of the customer block.
        invoice.totalAmount = Kr(1250);
        invoice.netAmount = Kr(1000);
        invoice.vatAmount = Kr(250);
        invoice.ledgerAccount = "1510";
        // The whole list is assigned, so whatever the caller had in it is replaced rather than
        // added to.
        invoices = {invoice};
        return true;
    }
    bool ReadSupplierInvoices(std::vector<CSupplierInvoice>& invoices) override
    {
        CSupplierInvoice invoice;
        invoice.invoiceNumber = CNum0(77);
        invoice.gateNumber = CNum0(77);
        invoice.gateFlag = true;
        invoice.supplier = "Mjölnaren";
        invoice.invoiceDate = CPDateEx(2017, 12, 20);
        invoice.totalAmount = Kr(500);
        invoice.ledgerAccount = "2440";
        invoices = {invoice};
        return true;
    }
    bool Prepare(std::string&) override { return true; }
    bool UsesStandardAccounts() const override { return false; }
    std::string GetProgramName() const override { return "Larnex Pyldra"; }
};

// Appends one template row. The tree comes from the order of the calls together with the level: a
// row belongs under the nearest earlier row of a lower level, so a parent must be added before its
// children. The list takes over the row through the moved pointer.
void AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // Among the rows added here just the first root has id 1, so that root alone is marked as the
    // asset side. The root with id 2 keeps the default.
    if (id == 1)
        row->m_assetSide = 1;
    list.Append(std::move(row));
}

// A closing for 2017 joined to accounts, transactions and blocks in memory, with a real folder
// lock and a small balance sheet template. A test calls FillFromSie first, then sets the
// integration choice and the dialog answer, and runs the command last.
class LedgerImportCommand : public ::testing::Test
{
protected:
    LedgerImportCommand() : scope(&presenter)
    {
        closing.Hooks().accounts = &accounts;
        closing.Hooks().transactions = &transactions;
        closing.Hooks().blockCollection = &blocks;
        closing.m_closingType = 1;
        closing.m_yearStart[0].SetDate(2017, 1, 1);
        closing.m_periodEnd[0].SetDate(2017, 12, 31);
        closing.m_yearEnd[0].SetDate(2017, 12, 31);
        closing.SetOpen(true);
        // The command changes the closing: this program holds its folder lock.
        char pattern[] = "/tmp/ledger_import_XXXXXX";
        // mkdtemp writes a unique ending over the X characters and creates the folder, so the lock
        // of one test cannot meet that of another.
        folder = mkdtemp(pattern);
        closing.Environment().closingFolder = folder + "/";
        EXPECT_TRUE(closing.LockFolder());
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0");
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510-1519");
        AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
        AddRow(br, 0, kNodeRoot, 2, "Eget kapital och skulder", "0");
        AddRow(br, 1, kNodeFolder, 30, "Leverantörsskulder", "2440-2449");
        AddRow(br, 2, kNodeDocument, 31, "2440 Leverantörsskulder");
        RegisterBlk000Class();
        // The registry is shared by the whole program. Clearing it first leaves just the SIE
        // commands to be found.
        CWorkRegistry::Get().Clear();
        RegisterSieWork();
    }
    ~LedgerImportCommand() override
    {
        // The dialog runner and the reader factory are global. They are emptied here because a
        // runner can hold references to the locals of a test that has ended.
        SetSieDialogRunner({});
        SetLedgerReaderFactory({});
        CWorkRegistry::Get().Clear();
        // The appendix work was built over the closing, the blocks and the accounts, so it goes
        // first, while they are still whole.
        work.reset();
        closing.UnlockFolder();
        std::filesystem::remove_all(folder);
        closing.SetOpen(false);
        // The closing is declared before the accounts, transactions and blocks and is therefore
        // destroyed after them. Without this its hooks would point at dead objects for that time.
        closing.Hooks().accounts = nullptr;
        closing.Hooks().transactions = nullptr;
        closing.Hooks().blockCollection = nullptr;
    }
    // The closing's books from the public SIE file, then its appendix tree.
    void FillFromSie()
    {
        CSieImportResult result;
        // The two file arguments name the same SIE 4 file, so the accounts and the vouchers come
        // from one source.
        ASSERT_TRUE(ImportSieFiles(CSieImportTarget{&closing, &accounts, &transactions.ImportedVouchers(),
                                                    &transactions.ClosingTransactions()},
                                   TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE", TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE",
                                   CSieImportUi{}, result));
        for (int account : {1510, 2440})
        {
            ASSERT_TRUE(accounts.KontoExists(account));
            // A value of 0 or less counts as no base account. One that the import has already set
            // is kept.
            if (accounts.FindKonto(account)->m_baskonto <= 0)
                accounts.FindKonto(account)->m_baskonto = account;
        }
        work = std::make_unique<CAppendixWork>(closing, blocks, accounts, &br, &rr);
        // This must be set before Fill. The income statement list rr has no rows here, so the
        // entries checked later come from the balance sheet template.
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
        // Messages from the import are dropped, so the tests count just those of the ledger
        // command.
        presenter.boxes.clear();
    }
    SWorkContext Context() { return SWorkContext{&closing, nullptr}; }
    void RunCommand()
    {
        // Goes through the registry as a menu choice would: the command must be registered and
        // also enabled for this closing before it is run.
        const WorkCommandHandler* command = CWorkRegistry::Get().FindCommand(33153);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(CWorkRegistry::Get().IsCommandEnabled(33153, Context()));
        (*command)(Context());
    }
    // Installs a runner in place of the modal loop. It shows the dialog, ticks the ledgers as told
    // and presses Return. The values are captured by copy because the runner is called after this
    // function has returned.
    void AnswerLedgerDialog(bool customers, bool suppliers, const std::string& screenshot = "")
    {
        SetSieDialogRunner([=](wxDialog& dialog) {
            // Cancel stands until the dialog itself sets another code. A Return that did nothing
            // would therefore show up in the check for wxID_OK below.
            dialog.SetReturnCode(wxID_CANCEL);
            dialog.Show();
            windowtest::ProcessEvents();
            if (auto* ledgers = windowtest::PageIn<CImportFendralDlg>(dialog))
            {
                // On the dialog base in the modal container, which takes its caption.
                EXPECT_EQ(ledgers->GetParent(), &dialog);
                EXPECT_EQ(dialog.GetTitle().utf8_string(), "Import från Larnex Fendral/Pyldra");
                EXPECT_FALSE(ledgers->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown());
                if (!screenshot.empty())
                {
                    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, screenshot).empty());
                }
                // Row 0 of the list is the customer ledger and row 1 the supplier ledger.
                ledgers->GetList()->Check(0, customers);
                ledgers->GetList()->Check(1, suppliers);
                // Return in the list is OK: the checks are read as they stand.
                ledgers->GetList()->SetFocus();
                // The key event is handed straight to the list's handler and climbs to the parent
                // windows from there, so the test does not depend on the window system delivering
                // a key.
                wxKeyEvent enter(wxEVT_CHAR_HOOK);
                enter.m_keyCode = WXK_RETURN;
                enter.SetEventObject(ledgers->GetList());
                ledgers->GetEventHandler()->ProcessEvent(enter);
                windowtest::ProcessEvents();
                EXPECT_EQ(dialog.GetReturnCode(), wxID_OK) << "Return did not end the dialog";
            }
            return dialog.GetReturnCode();
        });
    }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < work->GetEntryCount(); ++i)
        {
            const CAppendixEntry entry = work->GetEntry(i);
            // Gives the level as leading blanks and the text up to its first tab. A level 2 entry
            // "Kundfordringar m momsspec" followed by a tab and more becomes two blanks and that
            // name. Without a tab, find gives npos and substr keeps the whole text.
            lines.push_back(std::string(static_cast<std::size_t>(entry.level), ' ') +
                            entry.text.substr(0, entry.text.find('\t')));
        }
        return lines;
    }

    // The presenter stands before the scope, which takes its address and so must be destroyed
    // first.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    std::string folder;
    CBokfData closing;
    CKontoHanterare accounts;
    CTransactionsSection transactions;
    CBlkCollection blocks;
    CBrRrTreeNodePtrList br, rr;
    std::unique_ptr<CAppendixWork> work;
};
} // namespace

TEST_F(LedgerImportCommand, BothLedgersBecomeAppendicesOfTheImportedClosing)
{
    FillFromSie();
    closing.m_integrationChoice = 2;
    SetLedgerReaderFactory([](int program, bool customers, bool suppliers) {
        EXPECT_EQ(program, 2);
        return std::make_unique<CTwoLedgers>(customers, suppliers);
    });
    AnswerLedgerDialog(true, true, "sie_ledger_import_choice");
    RunCommand();
    // The heading is at level 0, the two template folders at level 1 and the imported appendices
    // at level 2. The template's own document rows do not show.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Kundfordringar", "  Kundfordringar m momsspec",
                                                 " Leverantörsskulder", "  Leverantörsskuld m momsspec"}));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Import från Larnex Pyldra klar");
    auto* customers = dynamic_cast<CBlk006*>(blocks.GetBlockData(kBlk006Type, 0));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(customers->PageAt(0).party[0].GetText(), "Konditoriet");
    EXPECT_EQ(customers->GetLastGrossTotal(), CNum2(1250));

    // Again, suppliers only: the earlier supplier appendix is named first
    // and replaced once the user goes on; the customers' stays.
    presenter.boxes.clear();
    // One answer for each of the two boxes expected: the removal list and the message after it.
    presenter.answers = {1, 1};
    AnswerLedgerDialog(false, true);
    RunCommand();
    ASSERT_EQ(presenter.boxes.size(), 2u);
    // The program's removal list: its heading, then the appendices that go.
    EXPECT_EQ(presenter.boxes[0].text.rfind("Bilagor som kommer att tas bort vid import från Larnex Fendral/Pyldra\r\n", 0),
              0u)
        << presenter.boxes[0].text;
    EXPECT_NE(presenter.boxes[0].text.find("Leverantörsskuld m momsspec"), std::string::npos);
    // Still one supplier block after a second import, so the earlier one was replaced and not
    // joined by another.
    EXPECT_EQ(blocks.GetBlockCount(kBlk031Type), 1);
    EXPECT_EQ(blocks.GetBlockCount(kBlk006Type), 1);
    EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(LedgerImportCommand, WithoutALinkedProgramTheCommandSaysSo)
{
    FillFromSie();
    // No reader factory is set in this test, so the command finds no program behind the choice and
    // makes no appendix.
    closing.m_integrationChoice = 1;
    AnswerLedgerDialog(true, false);
    RunCommand();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Larnex Fendral är inte installerat på den här datorn.");
    EXPECT_EQ(blocks.GetBlockCount(kBlk006Type), 0);

    // Nothing ticked: nothing happens.
    presenter.boxes.clear();
    // The missing program is not reported this time, which shows that the command ends on the
    // empty choice before it looks for a program.
    AnswerLedgerDialog(false, false);
    RunCommand();
    EXPECT_TRUE(presenter.boxes.empty());
}

// The imported appendices change the closing: one whose lock this program
// does not hold is refused before the ledger dialog, a locked one is asked
// to be unlocked first.
TEST_F(LedgerImportCommand, OnlyAChangeableClosingGetsTheLedgers)
{
    FillFromSie();
    closing.m_integrationChoice = 2;
    int dialogs = 0;
    // Counts the dialogs and cancels them, so even the case that gets through leaves no appendix
    // behind.
    SetSieDialogRunner([&](wxDialog&) {
        ++dialogs;
        return wxID_CANCEL;
    });
    const std::string name = std::filesystem::path(folder).filename().string();
    // An answer of 0 means that no question is expected, and a null text stands for the read-only
    // message, which is put together below from the folder's name. Answer 2 leaves the closing
    // locked and 1 unlocks it.
    const struct
    {
        const char* name;
        bool lockHeld;
        bool locked;
        int answer;
        const char* text;
        int dialogs;
    } cases[] = {
        {"lock not held", false, false, 0, nullptr, 0},
        {"locked, left locked", true, true, 2, "Tamrellet är låst. Vill du låsa upp och börja ändra?", 0},
        {"locked, unlocked", true, true, 1, "Tamrellet är låst. Vill du låsa upp och börja ändra?", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The third case asks for the lock while that of the second is still held, so LockFolder
        // must also succeed for the program that already has it.
        if (c.lockHeld)
            ASSERT_TRUE(closing.LockFolder());
        else
            closing.UnlockFolder();
        closing.m_closingLocked = c.locked ? 1 : 0;
        presenter.boxes.clear();
        presenter.answers.clear();
        if (c.answer)
            presenter.answers = {c.answer};
        dialogs = 0;
        RunCommand();
        // One box in each case: the refusal or the question. The cancelled ledger dialog adds no
        // message of its own.
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text,
                  c.text ? std::string(c.text)
                         : "Tamrellet \"" + name + "\" är skrivskyddat eller låst av någon annan och kan inte ändras.");
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(blocks.GetBlockCount(kBlk006Type), 0);
    }
}
