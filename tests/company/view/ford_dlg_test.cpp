/*
 * Drives the allocation key dialogs inside a real frame: first the key list with its percentage
 * grid, then the dialog that edits a single key. The fixture supplies three accounts with balances
 * and a default key list. The list dialog edits a table of its own, and the key list it was given
 * changes only when Confirm succeeds. Questions get their answers in advance through
 * presenter.answers, where 1 accepts and 2 declines. In the list tests a runner function takes the
 * place of the edit dialog, so no second window opens.
 */
#include "company/view/ford_dlg.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "accounts/konto.h"
#include "tests/company/view/company_view_fixture.h"
#include "ui/grid/grid_window.h"

namespace
{
// The point is the decimal sign and no thousands separator is expected, so "3500.50" is read as
// written, unlike the grid texts with their comma.
CNum2E Amount(const char* text)
{
    CNum2E amount;
    amount.Parse(text, '.', kNumSepNone);
    return amount;
}

class KeyDialogTest : public CCompanyViewTest
{
protected:
    void SetUp() override
    {
        CCompanyViewTest::SetUp();
        konton[0].m_nummer = 4010;
        konton[1].m_nummer = 5010;
        konton[2].m_nummer = 6110;
        // Each balance points into konton, so the array has to outlive this list; as members
        // declared in that order, they are destroyed balances first.
        balances = {{&konton[0], 4010, Amount("12000")},
                    {&konton[1], 5010, Amount("24000")},
                    {&konton[2], 6110, Amount("3500.50")}};
    }
    // The dialog becomes a child window of the frame, which deletes it, so tests keep a plain
    // pointer and never delete it themselves.
    template <class Dialog>
    Dialog* Show(Dialog* dialog)
    {
        EXPECT_TRUE(dialog->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(dialog, 1, wxEXPAND);
        frame->SetSizer(sizer);
        ShowFrame();
        return dialog;
    }
    CFordDlg* MakeDialog(bool useKeysOn = true)
    {
        useKeys = useKeysOn;
        return Show(new CFordDlg(keys, useKeys, balances, true));
    }

    CKonto konton[3];
    std::vector<CKeyBalance> balances;
    // Left as constructed: the tests count on its ten default keys.
    CFordelningsNyckelLista keys;
    bool useKeys = true;
};
} // namespace

TEST_F(KeyDialogTest, PercentagesEditTheTableAndGoBackOnlyOnOk)
{
    CFordDlg* dialog = MakeDialog();
    CFordData& table = dialog->Table();
    ASSERT_EQ(table.GetRowCount(), 10);
    // The rent key of the defaults covers 5010.
    CFordRad* rent = table.FindRowForKonto(5010);
    ASSERT_NE(rent, nullptr);
    EXPECT_EQ(rent->GetHeading(), "Hyreskostnader");
    // The grid is addressed by row number while FindRowForKonto gives a pointer, so the number is
    // found by comparing pointers.
    const int row = [&] {
        for (int i = 0; i < table.GetRowCount(); ++i)
            if (table.GetRow(i) == rent)
                return i;
        return -1;
    }();
    CPGridData& data = *dialog->GetGrid()->GetData();
    // Column 3 takes a percentage and column 2 shows the amount worked out from it, so only the
    // former can be edited. The row numbered GetRowCount() lies one past the last key and holds
    // the totals.
    EXPECT_FALSE(data.IsCellReadOnly(row, 3));
    EXPECT_TRUE(data.IsCellReadOnly(row, 2));
    EXPECT_TRUE(data.IsCellReadOnly(table.GetRowCount(), 3));
    EXPECT_EQ(StoreThroughData(data, dialog->GetGrid(), row, 3, "50"), EStoreResult::Stored);
    EXPECT_EQ(StoreThroughData(data, dialog->GetGrid(), row, 7, "40"), EStoreResult::Stored);
    // 24000 split 50/40: the amounts follow at once, the totals row too.
    EXPECT_EQ(table.GetCellText(row, 2), "12\u00a0000,00");
    EXPECT_EQ(table.GetCellText(row, 6), "9\u00a0600,00");
    EXPECT_EQ(table.GetCellText(table.GetRowCount(), 6), "9\u00a0600,00");
    dialog->GetGrid()->SetCurCell(row, 3, 0);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    windowtest::SaveScreenshot(frame, "company_allocation_keys");

    // The closing's keys are untouched until confirmed; 90 % asks first.
    EXPECT_FALSE(keys.GetKeys()[2].Procent(0).IsValue());
    // The shares 50 and 40 add up to 90, so Confirm asks. Declining makes it return false and copy
    // nothing. "Rad 3" counts from one and is index 2 in the key list.
    presenter.answers = {2};
    EXPECT_FALSE(dialog->Confirm());
    EXPECT_TRUE(presenter.Saw("Summan av procenten på rad 3 är felaktig (90%)"));
    EXPECT_FALSE(keys.GetKeys()[2].Procent(0).IsValue());
    presenter.answers = {1};
    EXPECT_TRUE(dialog->Confirm());
    EXPECT_EQ(keys.GetKeys()[2].Procent(0).FormatText(0, '.', kNumSepNone), "50.00");
}

TEST_F(KeyDialogTest, WithTheBoxClearedNothingChanges)
{
    CFordDlg* dialog = MakeDialog(false);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(presenter.Saw("Kryssa i 'Använd fördelningsnycklar'"));
    CPGridData& data = *dialog->GetGrid()->GetData();
    EXPECT_TRUE(data.IsCellReadOnly(0, 3));
    // The runner would answer OK if it were called, so a command that slipped through would both
    // raise the count and change the table.
    int runs = 0;
    dialog->SetKeyEditRunner([&](SKeyEditRequest&) { return ++runs, wxID_OK; });
    dialog->NewKey();
    dialog->GetGrid()->SetCurCell(0, 0, 0);
    dialog->RemoveKey();
    dialog->MoveKey(true);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(dialog->Table().GetRowCount(), 10);
    EXPECT_EQ(dialog->Table().GetRow(0)->GetId(), keys.GetKeys()[0].GetId());

    // Ticking asks nothing; clearing warns and can be refused.
    presenter.texts.clear();
    dialog->SetUseKeys(true);
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_FALSE(data.IsCellReadOnly(0, 3));
    // Declining the warning has to put the tick back in the real check box too, which is why the
    // control is read below.
    presenter.answers = {2};
    dialog->SetUseKeys(false);
    EXPECT_TRUE(presenter.Saw("skrivas över"));
    EXPECT_TRUE(static_cast<wxCheckBox*>(dialog->FindWindow(CFordDlg::kIdUseKeys))->GetValue());
    EXPECT_TRUE(dialog->Confirm());
    EXPECT_TRUE(useKeys);
}

TEST_F(KeyDialogTest, NewChangedAndMovedKeysAndTheKeyFile)
{
    CFordDlg* dialog = MakeDialog();
    CFordData& table = dialog->Table();
    // A new key over 5000..5099 takes those accounts from the rent key when
    // the edit dialog had the user agree (the rows it hands back).
    dialog->SetKeyEditRunner([](SKeyEditRequest& request) {
        request.heading = "Lokal";
        request.intervals = "5000..5099";
        // The request carries copies of the table's rows. Narrowing the rent key to 5100..5199
        // here leaves 5000..5099 to the new key, so 5010 belongs to one key only.
        for (CFordRad& row : request.rows)
            if (row.GetHeading() == "Hyreskostnader")
                row.SetIntervall("5100..5199");
        return static_cast<int>(wxID_OK);
    });
    dialog->NewKey();
    ASSERT_EQ(table.GetRowCount(), 11);
    EXPECT_EQ(table.GetRow(10)->GetHeading(), "Lokal");
    EXPECT_EQ(table.FindRowForKonto(5010), table.GetRow(10));
    EXPECT_EQ(table.GetRow(10)->GetCellText(1), "24\u00a0000,00");

    // Moving the new key to the top keeps the balance with it.
    dialog->GetGrid()->SetCurCell(10, 0, 0);
    // With false the current row goes one step up, from 10 to 9, and the grid's current cell
    // follows it.
    dialog->MoveKey(false);
    EXPECT_EQ(table.GetRow(9)->GetHeading(), "Lokal");
    int r = -1, c = -1;
    ASSERT_TRUE(dialog->GetGrid()->GetCurCell(r, c));
    EXPECT_EQ(r, 9);

    // Changing the current key takes the edited heading and accounts.
    dialog->SetKeyEditRunner([](SKeyEditRequest& request) {
        EXPECT_EQ(request.heading, "Lokal");
        EXPECT_FALSE(request.viewOnly);
        request.heading = "Lokaler";
        // The narrower range still holds 5010 but no longer 5060, which shows that the new limits
        // replaced the old ones.
        request.intervals = "5000..5049";
        return static_cast<int>(wxID_OK);
    });
    dialog->ChangeKey();
    EXPECT_EQ(table.GetRow(9)->GetHeading(), "Lokaler");
    EXPECT_EQ(table.FindRowForKonto(5010), table.GetRow(9));
    EXPECT_FALSE(table.GetRow(9)->HasKonto(5060));

    // The table goes to a key file and comes back from it.
    const std::string file = Path("keys.mal");
    ASSERT_TRUE(dialog->SaveAsFile(file));
    EXPECT_TRUE(presenter.Saw("Export av mallfil klar."));
    presenter.answers = {1};
    dialog->RemoveKey(); // the current row, "Lokal"
    EXPECT_EQ(table.GetRowCount(), 10);
    ASSERT_TRUE(dialog->LoadFromFile(file));
    EXPECT_EQ(table.GetRowCount(), 11);
    EXPECT_EQ(table.GetRow(9)->GetHeading(), "Lokaler");
    // The closing's list changes only through Confirm.
    EXPECT_EQ(keys.GetKeys().size(), 10u);
    EXPECT_TRUE(dialog->Confirm());
    EXPECT_EQ(keys.GetKeys().size(), 11u);
}

TEST_F(KeyDialogTest, EditDialogNormalisesAndOffersToTakeDuplicates)
{
    SKeyEditRequest request;
    CFordData table;
    table.SetKeys(keys);
    request.rows = table.CopyRows();
    request.editedId = table.NextId();
    // The empty row carrying editedId stands for the key being created, among copies of the
    // existing ones.
    request.rows.emplace_back(std::string(), std::string(), request.editedId);
    auto* dialog = Show(new CFordelningsNyckelDlg(request));
    dialog->SetTexts("Lokal", "5000-5099");
    windowtest::SaveScreenshot(frame, "company_allocation_key_edit");

    // Declining leaves the request untouched, although the interval in the text field has already
    // been rewritten from "5000-5099" to "5000..5099".
    presenter.answers = {2};
    dialog->OnOK();
    EXPECT_EQ(static_cast<wxTextCtrl*>(dialog->FindWindow(1691))->GetValue().utf8_string(), "5000..5099");
    EXPECT_TRUE(presenter.Saw("Hyreskostnader"));
    EXPECT_TRUE(request.heading.empty());

    presenter.answers = {1};
    dialog->OnOK();
    EXPECT_EQ(request.heading, "Lokal");
    EXPECT_EQ(request.intervals, "5000..5099");
    // Starts false so that a missing rent key fails the test as well. After the take-over that key
    // must have lost 5050 and kept 5150.
    bool found = false;
    for (const CFordRad& row : request.rows)
        if (row.GetHeading() == "Hyreskostnader")
            found = !row.HasKonto(5050) && row.HasKonto(5150);
    EXPECT_TRUE(found);
}
