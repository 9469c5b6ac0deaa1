/*
 * Drives RunClosingCheckDialog with made-up findings and checks both what the user is shown and
 * which number comes back. The handler for the dialog is queued with WhenTheCheckIsShown before
 * the call, because the call answers only once the dialog has been left. A scripted presenter
 * records the message boxes and a recording navigator takes the jumps, so neither needs the rest
 * of the program.
 */
#include "check/view/check_work.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include "ui/frame/modal_container_dlg.h"
#include "tests/check/view/modal_check_dialog.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
using checktest::Press;
using checktest::WhenTheCheckIsShown;

// Keeps only the page and transaction jumps, in call order. The other calls do nothing or give a
// neutral answer, so a jump that took one of those ways would leave both vectors empty and fail
// the go-to case.
class CGoToRecorder : public ICheckNavigator
{
public:
    void ShowPage(int pageId) override { pages.push_back(pageId); }
    void PostCommand(int) override {}
    bool OpenBlockView(int, int) override { return false; }
    void FocusBlockCell(int, int, int) override {}
    void ShowAnnualReportElement(const std::string&) override {}
    void ShowAnnualReportDocument(const std::string&) override {}
    void OpenMappingForAccount(int) override {}
    void SelectTransaction(int key) override { transactions.push_back(key); }
    int GetIncomeStatementLayout() const override { return 0; }
    std::vector<int> pages, transactions;
};

// Two sections: an error and a warning, then an unbalanced transaction.
void AddFindings(CCheckList& list)
{
    list.AddCheck(std::make_unique<CHeaderCheck>("Balans- och resultaträkningen"));
    list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 25, "\tBalansräkningen innevarande år balanserar inte",
                                                   "", 61159, -1));
    list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 27, "\tAvrundningsdifferens", "2081", 61154, 3, -1));
    list.AddCheck(std::make_unique<CHeaderCheck>("Tamrellstransaktion"));
    // The last argument, 3, is the transaction key that the go-to case expects back through
    // SelectTransaction.
    list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckWarning, 34, "\tTransaktionen balanserar inte",
                                                   "Vernr: A3, Differens: 50,00 kr", 61557, 8, -1, 3));
}

} // namespace

// A run that finds nothing, or only section headings, is told in the
// information box alone: no dialog, and the answer is 1.
TEST(RunClosingCheckDialog, NothingFoundIsToldWithoutTheDialog)
{
    // An empty list and one with headings alone must end the same way, since a heading is not a
    // finding.
    const std::vector<std::function<void(CCheckList&)>> runs = {
        [](CCheckList&) {},
        [](CCheckList& list) {
            list.AddCheck(std::make_unique<CHeaderCheck>("Kontoplan"));
            list.AddCheck(std::make_unique<CHeaderCheck>("Bilagor"));
        },
    };
    for (size_t i = 0; i < runs.size(); ++i)
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope{&presenter};
        int ran = 0;
        bool dialogShown = false;
        WhenTheCheckIsShown([&dialogShown](CCheckDeklDlg* dialog) {
            dialogShown = dialog != nullptr;
            // A dialog that comes up against expectation is closed here, so the test fails on
            // dialogShown instead of waiting in a modal loop.
            if (dialog)
                dialog->CloseDialog(wxID_CANCEL);
        });
        CCheckDeklDlg::CSetup setup;
        setup.run = [&ran, &runs, i](CCheckList& list) {
            ++ran;
            runs[i](list);
        };
        EXPECT_EQ(RunClosingCheckDialog(std::move(setup), nullptr), 1) << i;
        // Lets queued events run while the locals that the handler captured by reference still
        // exist, and before dialogShown is read.
        windowtest::ProcessEvents();
        EXPECT_EQ(ran, 1) << i;
        EXPECT_FALSE(dialogShown) << i;
        // Stops the test when no box came, as the lines below index boxes[0].
        ASSERT_EQ(presenter.boxes.size(), 1u) << i;
        EXPECT_EQ(presenter.boxes[0].text,
                  "Tamrellskontrollen har utförts utan att någon varning, påpekande etc har påträffats.");
        EXPECT_EQ(presenter.boxes[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(presenter.boxes[0].iconKind, kIconInformation);
    }
}

// With findings the dialog opens on the run's findings (the check is not
// run again for it) and the answer is how the user left it; going on to a
// finding shows its fix.
TEST(RunClosingCheckDialog, TheFindingsAreShownAndTheWayOutIsAnswered)
{
    struct SCase
    {
        const char* name;
        int button;
        int answer;
    };
    const SCase cases[] = {
        {"OK", CCheckDeklDlg::kIdOk, wxID_OK},
        {"Avbryt", CCheckDeklDlg::kIdCancel, 1842},
        {"Gå till", CCheckDeklDlg::kIdGoTo, 7905},
    };
    for (const SCase& c : cases)
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope{&presenter};
        // Shared with the setup, which is moved away in the call, so the recorded jumps can still
        // be read afterwards.
        auto navigator = std::make_shared<CGoToRecorder>();
        int ran = 0;
        // Stays -1 if the handler never gets a dialog, which tells that apart from an empty list.
        int listed = -1;
        WhenTheCheckIsShown([&listed, &c](CCheckDeklDlg* dialog) {
            if (!dialog)
                return;
            listed = dialog->GetListCtrl()->GetItemCount();
            // Rows count from 0 and headings take none: the five checks of AddFindings give three
            // rows, with the error at 0, the rounding warning at 1 and the transaction at 2. The
            // row is selected before the press because going on acts on the selection.
            dialog->SelectRow(2); // the unbalanced transaction
            Press(*dialog, c.button);
        });
        CCheckDeklDlg::CSetup setup;
        setup.run = [&ran](CCheckList& list) {
            ++ran;
            AddFindings(list);
        };
        setup.navigator = navigator;
        EXPECT_EQ(RunClosingCheckDialog(std::move(setup), nullptr), c.answer) << c.name;
        windowtest::ProcessEvents();
        EXPECT_EQ(ran, 1) << c.name;
        EXPECT_EQ(listed, 3) << c.name;
        EXPECT_TRUE(presenter.boxes.empty()) << c.name;
        if (c.button == CCheckDeklDlg::kIdGoTo)
        {
            EXPECT_EQ(navigator->pages, std::vector<int>{12003});
            EXPECT_EQ(navigator->transactions, std::vector<int>{3});
        }
        else
            EXPECT_TRUE(navigator->pages.empty()) << c.name;
    }
}
