// The program's closing check over the open closing's appendices: a main
// appendix that disagrees with the ledger is counted among the findings.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk000/blk000.h"
#include "blocks/work/appendix_work.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Appends one template row and hands its ownership to the list. The tree is given by order and
// level alone, so a parent must be added before its children: root at 0, folder at 1, document at
// 2. Only a root is marked as belonging to the asset side.
void AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    if (level == 0)
        row->m_assetSide = 1;
    list.Append(std::move(row));
}
} // namespace

TEST(ClosingCheckAppendices, AMainAppendixThatDisagreesWithTheLedgerIsCounted)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    RegisterBlk000Class();
    // This store is shared by the whole process, not owned by the test, hence the clean-up at the
    // end.
    CKontoHanterare& store = GetKontoHanterare();
    CKonto* customers = store.GetOrCreateKonto(1510);
    customers->m_baskonto = 1510;
    CNum2 balance;
    balance.Parse("730500", '.', kNumSepNone);
    customers->m_bokfSaldo = balance;
    store.SortKonton(false);

    CBrRrTreeNodePtrList br, rr;
    AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0");
    AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510");
    AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
    CBokfData closing;
    CBlkCollection blocks;
    {
        CAppendixWork work(closing, blocks, store, &br, &rr);
        // The income statement tree rr is left empty, so only the balance sheet rows take part.
        work.m_createIncomeStatementAppendices = false;
        work.Fill();
        auto* appendix = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 0));
        ASSERT_NE(appendix, nullptr);

        int errors = 0, warnings = 0;
        CountClosingCheckFindings(closing, false, errors, warnings);
        // The bare setup may give warnings of its own, so the test compares with this count rather
        // than with a fixed number.
        const int before = warnings;

        // The customers' ledger says 730 000,00: 500,00 less than the account.
        store.SetKontoKommentar(1510, "Kunder\n730000,00");
        // Brings the new ledger text into the appendix before the second count; the appendix was
        // filled while the account had no such text.
        appendix->RefreshLinkedRows();
        CountClosingCheckFindings(closing, false, errors, warnings);
        EXPECT_EQ(warnings, before + 1);
    }
    // Clears the text and removes the account, so that tests run later in the same process don't
    // meet 1510.
    store.SetKontoKommentar(1510, "");
    store.DeleteKonto(1510);
}
