// The header buttons of the template view on its real pages in the running
// program: the income statement by function's "Avrundning" opens the
// rounding-difference dialog and its OK moves the difference, "Översätt"
// opens the translation dialog over the current row and stores the English
// text beside the Swedish one, and every other shown button opens its window.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/guide/mall_dialog_view.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "closing/bokf_data.h"
#include "report/editor/view/translate_dlg.h"
#include "report/templates/page/rounding_rows.h"
#include "report/templates/view/avr_diff_mall_dlg.h"
#include "report/values/funk_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/window_test.h"
#include "transactions/view/rr_funk_dlg.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/grid/grid_window.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"

namespace
{
constexpr int kRRFunkPage = 11007;
constexpr int kRoundingButton = mallview::kCmdRounding;
constexpr int kPrintCentreButton = 33056;
constexpr int kTranslateButton = mallview::kCmdTranslate;

template <class T>
T* FindOfType(wxWindow* root)
{
    if (auto* found = dynamic_cast<T*>(root))
        return found;
    for (wxWindow* child : root->GetChildren())
        if (T* found = FindOfType<T>(child))
            return found;
    return nullptr;
}

template <class T>
T* FindOpen()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (top->IsShown())
            if (T* found = FindOfType<T>(top))
                return found;
    return nullptr;
}

wxDialog* OpenModal()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsShown() && dialog->IsModal())
            return dialog;
    return nullptr;
}

class RoadHeaderButtonsTest : public CRoadProgramTest
{
protected:
    CMallDialogView* ShowByFunction()
    {
        // The closing's income statement is divided by function, as the
        // company data page sets it; the navigation tree then offers the page.
        GetClosing().m_incomeStatementForm.SetValue(1);
        m_frame->RefreshNavigation();
        if (!m_frame->ShowPage(kRRFunkPage))
            return nullptr;
        windowtest::ProcessEvents();
        return dynamic_cast<CMallDialogView*>(m_frame->GetActiveView());
    }
    // A click on a header button, as the mouse gives it; `inside` runs in
    // the modal loop of the window the click opens.
    static void Click(CMallDialogView& view, int command, std::function<void()> inside)
    {
        wxWindow* button = view.GetViewButton(command);
        ASSERT_NE(button, nullptr) << command;
        ASSERT_TRUE(button->IsShown()) << command;
        view.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ASSERT_TRUE(button->IsEnabled()) << command;
        wxTheApp->CallAfter(std::move(inside));
        wxCommandEvent click(wxEVT_BUTTON, WxCommandId(command));
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
    }
    // Whether the click opens a modal window (left at once by its Avbryt).
    static bool ClickOpensAWindow(CMallDialogView& view, int command)
    {
        bool opened = false;
        Click(view, command, [&] {
            if (wxDialog* dialog = OpenModal())
            {
                opened = true;
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return opened && OpenModal() == nullptr;
    }
};
} // namespace

// "Avrundning" on the income statement by function: the rounding-difference
// dialog of the templates; OK with another row for this year's difference of
// the income statement moves it there and marks the closing changed.
TEST_F(RoadHeaderButtonsTest, RoundingOnTheStatementByFunctionOpensTheDialogAndOkMovesTheDifference)
{
    ASSERT_NE(Start(), nullptr);
    CMallDialogView* view = ShowByFunction();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<CRRFunkDlg*>(view->GetDialog()), nullptr) << "the real page";
    GetClosing().SetModified(false);
    // The previous year's row of the cost-type form is no row of this
    // statement: OK asks before it moves, and "OK" lets it.
    m_presenter.answers = {1};
    const int before = GetRoundingSlot(kSlotRrCur);
    int chosenRow = 0;
    bool shown = false;
    Click(*view, kRoundingButton, [&] {
        CAvrDiffMallDlg* dialog = FindOpen<CAvrDiffMallDlg>();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        wxChoice* choice = dialog->GetChoice(kSlotRrCur);
        ASSERT_NE(choice, nullptr);
        // The statement's own rows, as the form was switched a moment ago,
        // after the empty choice; none of the cost-type template's.
        std::vector<std::pair<std::string, int>> rows{{std::string(), -1}};
        for (const auto& row : FunkRoundingRowChoices(false).rows)
            rows.push_back(row);
        ASSERT_GT(rows.size(), 1u);
        ASSERT_EQ(static_cast<size_t>(choice->GetCount()), rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(choice->GetString(static_cast<unsigned>(i)).utf8_string(), rows[i].first) << i;
        for (const char* costType : {"Handelsvaror", "Övriga externa kostnader", "Personalkostnader"})
            EXPECT_EQ(choice->FindString(wxString::FromUTF8(costType)), wxNOT_FOUND) << costType;
        for (size_t i = 1; i < rows.size() && chosenRow == 0; ++i)
            if (rows[i].second != before)
            {
                chosenRow = rows[i].second;
                choice->SetSelection(static_cast<int>(i));
            }
        dialog->OnOK();
    });
    EXPECT_TRUE(shown) << "the header button opened nothing";
    ASSERT_GT(chosenRow, 0);
    EXPECT_EQ(GetRoundingSlot(kSlotRrCur), chosenRow);
    EXPECT_TRUE(GetClosing().IsModified());
    EXPECT_EQ(OpenModal(), nullptr);
}

// "Översätt" on the income statement by function, with the English report
// on: the translation dialog opens over the current row's Swedish text; the
// English text saved there is the row's, and its Swedish text stays.
TEST_F(RoadHeaderButtonsTest, TranslateOnTheStatementByFunctionStoresTheRowsEnglishText)
{
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_englishReport.SetValue(1);
    CMallDialogView* view = ShowByFunction();
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CRRFunkDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    IRRFunkStatement& statement = page->GetModel().Statement();
    int row = -1;
    for (int r = 0; r < statement.GetRowCount() && row < 0; ++r)
    {
        std::string swedish, english;
        statement.GetRowTexts(r, swedish, english);
        if (!swedish.empty() && !page->GetModel().IsReadOnly(r, 0))
            row = r;
    }
    ASSERT_GE(row, 0);
    std::string swedish, english;
    statement.GetRowTexts(row, swedish, english);
    page->GetGrid()->SetCurCell(row, 0, 0);
    windowtest::ProcessEvents();
    bool shown = false;
    Click(*view, kTranslateButton, [&] {
        CTranslateDlg* dialog = FindOpen<CTranslateDlg>();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(dialog));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetTitle().utf8_string(), "Översätt") << "the title bar names the dialog";
        ASSERT_NE(dialog->GetSwedishPlain(), nullptr);
        EXPECT_EQ(dialog->GetSwedishPlain()->GetValue().utf8_string(), swedish);
        // A plain text: the area of the format buttons is folded away.
        CPArea* formats = dialog_texts::GetArea(*dialog, CTranslateDlg::kIdFormatArea);
        ASSERT_NE(formats, nullptr) << "no format area";
        EXPECT_FALSE(formats->IsExpanded());
        EXPECT_TRUE(formats->ContainsId(CTranslateDlg::kIdBold));
        EXPECT_FALSE(dialog->GetFormatButton(CTranslateDlg::kIdBold)->IsShown());
        EXPECT_TRUE(dialog->OnCtrlMayInput(CTranslateDlg::kIdEnglishPlain, 0));
        dialog->GetEnglishPlain()->SetValue("Net sales (translated)");
        dialog->Save();
    });
    EXPECT_TRUE(shown) << "the header button opened nothing";
    std::string swedishAfter, englishAfter;
    statement.GetRowTexts(row, swedishAfter, englishAfter);
    EXPECT_EQ(swedishAfter, swedish);
    EXPECT_EQ(englishAfter, "Net sales (translated)");
    EXPECT_EQ(statement.GetRowText(row, 0), swedish);
    EXPECT_EQ(OpenModal(), nullptr);
}

// Every header button the page shows opens its window on the real page.
TEST_F(RoadHeaderButtonsTest, EveryShownHeaderButtonOfTheStatementByFunctionOpensItsWindow)
{
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_englishReport.SetValue(1);
    CMallDialogView* view = ShowByFunction();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<CRRFunkDlg*>(view->GetDialog()), nullptr);
    auto* page = dynamic_cast<CRRFunkDlg*>(view->GetDialog());
    page->GetGrid()->SetCurCell(0, 0, 0);
    for (const int command : {kRoundingButton, kPrintCentreButton, kTranslateButton})
    {
        SCOPED_TRACE(command);
        EXPECT_TRUE(ClickOpensAWindow(*view, command)) << "nothing opened";
    }
}

// On the balance-sheet and income-statement templates too, every header
// button the page shows opens its window, with a template row chosen.
TEST_F(RoadHeaderButtonsTest, EveryShownHeaderButtonOfTheTemplatePagesOpensItsWindow)
{
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_englishReport.SetValue(1);
    for (const int pageId : {mallview::kPageBalanceSheet, mallview::kPageIncomeStatement})
    {
        SCOPED_TRACE(pageId);
        ASSERT_TRUE(m_frame->ShowPage(pageId));
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CMallDialogView*>(m_frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        CBrRrMallDlg* page = view->GetTemplatePage();
        ASSERT_NE(page, nullptr) << "the real page";
        for (const int command : {int{mallview::kCmdCreate}, int{mallview::kCmdChange}, kRoundingButton,
                                  kPrintCentreButton, kTranslateButton})
        {
            SCOPED_TRACE(command);
            wxWindow* button = view->GetViewButton(command);
            if (!button || !button->IsShown())
                continue;
            // A heading row is chosen, as the user clicks one first.
            CBrRrTreeList& tree = page->Editor().Tree();
            for (int line = 0; line < tree.GetLineCount(); ++line)
                if (auto* row = static_cast<CBrRrMallNodeInfo*>(tree.GetNodeAtLine(line)); row && row->IsHeading())
                {
                    tree.SelectNode(row);
                    break;
                }
            windowtest::ProcessEvents();
            EXPECT_TRUE(ClickOpensAWindow(*view, command)) << "nothing opened";
        }
    }
}
