/*
 * Tests the dialog that adds a base account to a row of the balance sheet or the income statement.
 * The fixture builds one row list per statement, and Open hands the dialog a reference to one of
 * them, so an accepted choice can be read back from the row's m_intervals. Message boxes land in
 * the scripted presenter, where the tests read their texts. The tests cover which rows are
 * offered, the refusal when no row matches, and the text written on OK.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "accounts/view/template_placement.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
std::unique_ptr<CBrRrMallNodeInfo> Row(int id, int kind, const char* text, const char* intervals)
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_id = id;
    row->m_kind = kind;
    row->m_level = kind == kNodeRoot ? 0 : 1;
    row->m_text = text;
    row->m_intervals = intervals;
    return row;
}

class PlaceraBasKontoDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        balance.Append(Row(1, kNodeRoot, "Tillgångar", ""));
        // The line break must come out as one space in the combo: "Kassa och bank".
        balance.Append(Row(2, kNodeFolder, "Kassa\r\noch bank", "1910..1919"));
        balance.Append(Row(3, kNodeDocument, "Kassa", "1910"));
        balance.Append(Row(4, kNodeSum, "Summa tillgångar", ""));
        balance.Append(Row(5, kNodeEnd, "", ""));
        // A folder by kind, but placed after the end row, so filtering on kind alone would wrongly
        // offer it.
        balance.Append(Row(6, kNodeFolder, "Efter slutet", ""));
        income.Append(Row(7, kNodeRoot, "Nettoomsättning", "3000..3799"));
    }

    // The dialog made as the program makes it, in its container.
    CPlaceraBasKontoDlg& Open(const std::string& baseText, CBrRrTreeNodePtrList& list)
    {
        CPlaceraBasKontoDlg* dialog = nullptr;
        containers.push_back(
            CreatePageInModalContainer(nullptr, [&] { return new CPlaceraBasKontoDlg(baseText, list); }, dialog));
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void TearDown() override
    {
        // The lists are declared after containers and so are destroyed before it; clearing here
        // takes the dialogs down while their rows still exist.
        containers.clear();
        windowtest::ProcessEvents();
    }
    static wxString Title(CPlaceraBasKontoDlg& dialog) { return dialog.GetDialogWindow()->GetLabel(); }

    std::vector<std::unique_ptr<CModalContainerDlg>> containers;
    CBrRrTreeNodePtrList balance;
    CBrRrTreeNodePtrList income;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(PlaceraBasKontoDlgTest, OffersHeadingsAndFoldersUpToTheEndRow)
{
    CPlaceraBasKontoDlg& dialog = Open("1930 Företagskonto", balance);
    EXPECT_TRUE(dialog.IsBalanceSheet());
    EXPECT_EQ(Title(dialog).utf8_string(), "Bestäm var baskontot ska ligga i Balansräkningen");
    EXPECT_EQ(dialog.BaseEdit()->GetValue().utf8_string(), "1930 Företagskonto");
    EXPECT_FALSE(dialog.BaseEdit()->IsEditable());
    ASSERT_EQ(dialog.RowCombo()->GetCount(), 2u);
    EXPECT_EQ(dialog.RowCombo()->GetString(0).utf8_string(), "Tillgångar");
    EXPECT_EQ(dialog.RowCombo()->GetString(1).utf8_string(), "Kassa och bank");
    // These are positions in the list, not ids: 0 and 1 are the rows with ids 1 and 2.
    EXPECT_EQ(dialog.OfferedRows(), (std::vector<int>{0, 1}));
    EXPECT_NE(dialog.FindWindow(wxID_HELP), nullptr);
    bool rowLabel = false;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == wxString::FromUTF8("&Rad i Br"))
            rowLabel = true;
    EXPECT_TRUE(rowLabel);

    CPlaceraBasKontoDlg& incomeDialog = Open("3850 Fakturerade kostnader", income);
    EXPECT_FALSE(incomeDialog.IsBalanceSheet());
    EXPECT_EQ(Title(incomeDialog).utf8_string(), "Bestäm var baskontot ska ligga i Resultaträkningen");
    bool incomeLabel = false;
    for (wxWindow* child : incomeDialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == wxString::FromUTF8("&Rad i Rr"))
            incomeLabel = true;
    EXPECT_TRUE(incomeLabel);
}

TEST_F(PlaceraBasKontoDlgTest, OkWithoutARowWarnsAndStaysOpen)
{
    CPlaceraBasKontoDlg& dialog = Open("1930 Företagskonto", balance);
    dialog.GetDialogWindow()->Show();
    windowtest::ProcessEvents();
    // Nothing chosen, then a typed text that is none of the rows.
    for (const char* typed : {"", "Kassa"})
    {
        dialog.RowCombo()->SetValue(wxString::FromUTF8(typed));
        dialog.OnOK();
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes.back().text, "Ange var baskonto '1930 Företagskonto' ska ligga i Balansräkningen");
        EXPECT_TRUE(dialog.GetDialogWindow()->IsShown()) << typed;
    }
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(balance.Row(0)->m_intervals, "");
    EXPECT_EQ(balance.Row(1)->m_intervals, "1910..1919");
    EXPECT_FALSE(windowtest::SaveScreenshot(dialog.GetDialogWindow(), "placera_bas_konto").empty());
}

TEST_F(PlaceraBasKontoDlgTest, OkAppendsTheBaseAccountToTheChosenRow)
{
    struct Case
    {
        // Serves as both combo index and list position, which agree here because the offered rows
        // come first in the list.
        int item;
        bool typed;
        // An empty row gets "1930" alone; a filled one gets ", 1930" after its old text. The
        // account's name is left out.
        const char* expected;
    } cases[] = {{1, false, "1910..1919, 1930"}, {0, false, "1930"}, {1, true, "1910..1919, 1930"}};
    for (const Case& c : cases)
    {
        // OnOK changes the shared rows, so without this reset the third case would start from the
        // first one's result.
        balance.Row(0)->m_intervals = "";
        balance.Row(1)->m_intervals = "1910..1919";
        CPlaceraBasKontoDlg& dialog = Open("1930 Företagskonto", balance);
        // Shown modally, as the program shows it.
        dialog.CallAfter([&] {
            if (c.typed)
                dialog.RowCombo()->SetValue(dialog.RowCombo()->GetString(static_cast<unsigned>(c.item)));
            else
                dialog.RowCombo()->SetSelection(c.item);
            dialog.OnOK();
            // Still modal means OK was refused; ending with another code makes the check below
            // fail instead of leaving the test hanging.
            if (dialog.IsModal())
                dialog.EndDialog(wxID_ABORT);
        });
        dialog.ShowModal();
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_FALSE(dialog.GetDialogWindow()->IsShown());
        EXPECT_EQ(balance.Row(c.item)->m_intervals, c.expected) << c.item;
    }
}
}
