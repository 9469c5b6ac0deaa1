#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "ui/frame/modal_container_dlg.h"
#include "report/editor/view/trace_account_dlg.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class TraceAccountDlgTest : public ::testing::Test
{
protected:
    TraceAccountDlgTest() { frame->Show(); }
    ~TraceAccountDlgTest() override
    {
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    // Runs the modal dialog over `formula`; `work` acts in it while it is open.
    bool Run(std::string& formula, std::function<void(CARSparaKontoDlg&)> work)
    {
        seen = false;
        frame->CallAfter([this, work] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* host = dynamic_cast<CModalContainerDlg*>(top))
                    if (auto* page = dynamic_cast<CARSparaKontoDlg*>(host->GetPage()))
                    {
                        seen = true;
                        work(*page);
                    }
        });
        return RunTraceAccountDialog(frame, formula);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(600, 500));
    bool seen = false;
};

std::string Label(CARSparaKontoDlg& page)
{
    return page.GetAddButton()->GetLabel().utf8_string();
}
} // namespace

// On an empty cell the user's choices make the new term; the buttons follow
// the selection; an overlapping interval is asked about; Avbryt after a
// change asks whether to keep it.
TEST_F(TraceAccountDlgTest, AnEmptyCellTakesTheChosenFlagsAndCancelAsksToKeepTheChange)
{
    std::string formula;
    const bool confirmed = Run(formula, [this](CARSparaKontoDlg& page) {
        EXPECT_TRUE(presenter.boxes.empty()); // no question for an empty cell
        EXPECT_TRUE(page.GetFormulaBox()->GetValue().empty());
        EXPECT_EQ(Label(page), "Lägg till intervall");
        const auto checked = [&page](int id) { return static_cast<wxRadioButton*>(page.FindWindow(id))->GetValue(); };
        EXPECT_TRUE(checked(8051)); // BAS-konton
        EXPECT_TRUE(checked(8053)); // Innevarande års
        page.ChooseBaseAccounts(false);
        page.ChoosePreviousYear(true);
        page.SetReverseSign(true);
        ASSERT_TRUE(page.AddInterval("3000", "3999"));
        EXPECT_EQ(page.GetFormula(), "#KF-3000..3999#");
        // Accounts and year are two choices of their own.
        EXPECT_FALSE(checked(8051));
        EXPECT_TRUE(checked(8052));
        EXPECT_FALSE(checked(8053));
        EXPECT_TRUE(checked(8054));

        // An interval that meets the formula's own: "Avbryt" changes nothing,
        // "OK" adds it all the same.
        presenter.answers = {2};
        EXPECT_FALSE(page.AddInterval("3900", "4100"));
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text,
                  "Något konto i det nya intervallet finns redan i befintligt kontointervall.\r\n\r\nFortsätt ändå?");
        EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
        EXPECT_EQ(page.GetFormula(), "#KF-3000..3999#");
        presenter.answers = {1};
        EXPECT_TRUE(page.AddInterval("3900", "4100"));
        EXPECT_EQ(page.GetFormula(), "#KF-3000..3999,3900..4100#");

        // A selected interval is changed, not added; changing it within its
        // own range asks nothing.
        page.SelectInterval(1);
        EXPECT_EQ(Label(page), "Ändra intervall");
        EXPECT_TRUE(page.FindWindow(1667)->IsEnabled());
        presenter.boxes.clear();
        EXPECT_TRUE(page.AddInterval("4000", "4100"));
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(page.GetFormula(), "#KF-3000..3999,4000..4100#");
        EXPECT_EQ(Label(page), "Lägg till intervall");
        EXPECT_FALSE(page.FindWindow(1667)->IsEnabled());

        // Avbryt: "Avbryt" at the question keeps the dialog open, "Ja" keeps the formula.
        presenter.answers = {3, 1};
        page.OnCancel();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Ska de ändringar du gjort sparas?");
        EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"Ja", "Nej", "Avbryt"}));
        EXPECT_TRUE(page.IsShownOnScreen());
        page.OnCancel();
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(formula, "#KF-3000..3999,4000..4100#");
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

// A cell holding some other formula is overwritten only after the question;
// an unchanged trace formula cancels without one.
TEST_F(TraceAccountDlgTest, ACellWithAnotherFormulaIsOverwrittenOnlyAfterTheQuestion)
{
    std::string formula = "#Årets resultat#";
    presenter.answers = {2};
    EXPECT_FALSE(Run(formula, [](CARSparaKontoDlg&) {}));
    EXPECT_FALSE(seen);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Du har valt \"Spåra konto\" till en cell som innehåller referensen '#Årets resultat#'.\r\n"
              "Det gamla innehållet i cellen kommer att skrivas över.\r\n\r\nVill du fortsätt ändå?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_EQ(formula, "#Årets resultat#");

    // "OK": the dialog starts empty; "Nej" at the cancel question leaves the cell.
    presenter.boxes.clear();
    presenter.answers = {1, 2};
    EXPECT_FALSE(Run(formula, [](CARSparaKontoDlg& page) {
        EXPECT_TRUE(page.GetFormulaBox()->GetValue().empty());
        page.OnCancel();
    }));
    EXPECT_TRUE(seen);
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(formula, "#Årets resultat#");

    // A trace formula opens without a question and, unchanged, cancels without one.
    formula = "#b3000..3999#";
    presenter.boxes.clear();
    EXPECT_FALSE(Run(formula, [](CARSparaKontoDlg& page) {
        page.SetFormula("#B3000..3999#"); // only the case differs
        page.OnCancel();
    }));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(presenter.boxes.empty());
}
