#include "check/view/check_dekl_dlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include "ui/frame/modal_container_dlg.h"
#include "check/ready_marks.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Records the calls the tests look at and ignores the others. A test that needs one of the empty
// methods must first give it something to record.
class CRecordingNavigator : public ICheckNavigator
{
public:
    void ShowPage(int pageId) override { pages.push_back(pageId); }
    void PostCommand(int commandId) override { commands.push_back(commandId); }
    bool OpenBlockView(int, int) override { return false; }
    void FocusBlockCell(int, int, int) override {}
    void ShowAnnualReportElement(const std::string&) override {}
    void ShowAnnualReportDocument(const std::string&) override {}
    void OpenMappingForAccount(int) override {}
    void SelectTransaction(int key) override { transactions.push_back(key); }
    int GetIncomeStatementLayout() const override { return 0; }
    std::vector<int> pages, commands, transactions;
};

// One run of the check: an error and two warnings in two sections.
void RunCheck(CCheckList& list)
{
    // A header applies to the findings added after it, so the order of these calls decides which
    // section a row belongs to. The two headers get no rows of their own: the dialog shows three
    // rows, numbered 0 to 2.
    list.AddCheck(std::make_unique<CHeaderCheck>("Balans- och resultaträkningen"));
    list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 25, "\tBalansräkningen innevarande år balanserar inte",
                                                   "", 61159, -1));
    list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 27, "\tAvrundningsdifferens", "2081", 61154, 3, -1));
    list.AddCheck(std::make_unique<CHeaderCheck>("Tamrellstransaktion"));
    // The last argument, 3, is the voucher key that comes back through SelectTransaction when the
    // user goes to the finding.
    list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckWarning, 34, "\tTransaktionen balanserar inte",
                                                   "Vernr: A3, Differens: 50,00 kr", 61557, 8, -1, 3));
}

class CheckDeklDlgTest : public ::testing::Test
{
protected:
    // The members below are initialized before this body runs, so the setup can safely hold the
    // address of marks and capture this. The dialog becomes a child of the frame, which destroys
    // it; the fixture must not delete it.
    CheckDeklDlgTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 560));
        CCheckDeklDlg::CSetup setup;
        setup.run = RunCheck;
        setup.navigator = navigator;
        setup.marks = &marks;
        setup.signature = [] { return std::string("EB"); };
        setup.changed = [this] { ++changes; };
        dialog = new CCheckDeklDlg(std::move(setup));
        EXPECT_TRUE(dialog->Create(frame));
        windowtest::ShowAlone(dialog, frame);
    }
    ~CheckDeklDlgTest() override
    {
        // wxWidgets deletes a frame later, from the event loop. Processing events here lets that
        // happen while the marks and the change counter the dialog refers to still exist.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    std::string Cell(int row, int column) const
    {
        return dialog->GetListCtrl()->GetItemText(row, column).utf8_string();
    }

    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first.
    CScopedMessagePresenter scope{&presenter};
    std::shared_ptr<CRecordingNavigator> navigator = std::make_shared<CRecordingNavigator>();
    CReadyMarks marks;
    int changes = 0;
    wxFrame* frame = nullptr;
    CCheckDeklDlg* dialog = nullptr;
};
} // namespace

TEST_F(CheckDeklDlgTest, ListsFindingsMarksAWarningReadyAndKeepsTheMarkForTheNextRun)
{
    wxListCtrl* list = dialog->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Cell(0, 0), "Balans- och resultaträkningen");
    EXPECT_EQ(Cell(0, 1), "1.Fel:");
    EXPECT_EQ(Cell(1, 0), "") << "the section title only on its first row";
    EXPECT_EQ(Cell(2, 0), "Tamrellstransaktion");
    EXPECT_EQ(Cell(2, 3), "Vernr: A3, Differens: 50,00 kr");

    // An error cannot be marked ready.
    dialog->SelectRow(0);
    EXPECT_EQ(dialog->GetAdviceText().rfind("Kontrollera de inlästa saldona", 0), 0u);
    dialog->ToggleReady();
    // The refusal is shown as one message box, and the change counter stays at 0: it is 1 only
    // after the warning is marked below.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det går inte att klarmarkera fel.");

    dialog->SelectRow(1);
    dialog->ToggleReady();
    // "(K)" shows that the finding is marked ready. The number runs on within the section, 2 after
    // the error's 1.
    EXPECT_EQ(Cell(1, 1), "2.Varning: (K)");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "closing_check_page").empty());

    // Leaving stores the mark; the next run shows the same finding ready.
    EXPECT_TRUE(dialog->CanLeave());
    // The mark is looked for in the store only after CanLeave, which is the step that saves it,
    // with the signature from the setup's callback.
    ASSERT_EQ(marks.GetMarks().size(), 1u);
    EXPECT_EQ(marks.GetMarks()[0].signature, "EB");
    // RunCheck creates new finding objects on each run, so the "(K)" must come from the stored
    // mark and not from the object marked earlier.
    dialog->Refresh();
    EXPECT_EQ(Cell(1, 1), "2.Varning: (K)");

    // "Endast aktiva" hides it.
    dialog->Model().m_filter = CCheckListModel::kShowActive;
    dialog->BuildListBox();
    EXPECT_EQ(list->GetItemCount(), 2);

    // Choosing what the list shows changes nothing in the closing.
    wxChoice* filter = dialog->GetFilterChoice();
    ASSERT_NE(filter, nullptr);
    const int changesBefore = changes;
    // SetSelection sends no event in wxWidgets, so the choice event is built and sent by hand, as
    // if the user had picked the first entry.
    filter->SetSelection(0);
    wxCommandEvent chosen(wxEVT_CHOICE, filter->GetId());
    chosen.SetEventObject(filter);
    chosen.SetInt(0);
    filter->ProcessWindowEvent(chosen);
    EXPECT_EQ(dialog->Model().m_filter, 0);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(changes, changesBefore);
}

TEST_F(CheckDeklDlgTest, GoToLeadsToTheVoucher)
{
    // Row 2 is the voucher finding. Going to it both shows a page and selects the voucher, key 3.
    dialog->SelectRow(2);
    dialog->GoToFix();
    EXPECT_EQ(navigator->pages, std::vector<int>{12003});
    EXPECT_EQ(navigator->transactions, std::vector<int>{3});
}

TEST(CheckDeklTemplateCheck, TheTemplateCheckHasNoGoToAndShowsOkAndCancel)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(700, 400));
    auto navigator = std::make_shared<CRecordingNavigator>();
    CCheckDeklDlg::CSetup setup;
    setup.run = RunCheck;
    // A navigator is supplied on purpose: the empty page list at the end then shows that the
    // dialog held back the go-to, not that it had nowhere to send it.
    setup.navigator = navigator;
    setup.templateCheck = true;
    auto* dialog = new CCheckDeklDlg(std::move(setup));
    ASSERT_TRUE(dialog->Create(frame));
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetTemplateId(), 188);
    EXPECT_FALSE(dialog->FindWindow(CCheckDeklDlg::kIdGoTo)->IsShown());
    EXPECT_TRUE(dialog->FindWindow(CCheckDeklDlg::kIdOk)->IsShown());
    // The same row leads to page 12003 in the closing check.
    dialog->SelectRow(2);
    dialog->GoToFix();
    EXPECT_TRUE(navigator->pages.empty()) << "no go-to in the template check";
    frame->Destroy();
    windowtest::ProcessEvents();
}

// Run modally, the template check's window is titled "Kontroll av mallen",
// the closing check's own dialog "Tamrellskontroll".
TEST(CheckDeklTemplateCheck, TheModalTemplateCheckIsTitledKontrollAvMallen)
{
    for (const bool templateCheck : {true, false})
    {
        std::string title = "not shown";
        // Queued before RunModal, which blocks until the dialog closes; the modal event loop then
        // runs this callback. It reads the title and ends the dialog, without which RunModal would
        // wait for a user. The initial "not shown" remains if no modal container is found, and the
        // comparison fails.
        wxTheApp->CallAfter([&title] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
                {
                    title = container->GetTitle().utf8_string();
                    container->EndModal(wxID_CANCEL);
                }
        });
        // RunModal takes a function that creates the dialog, so templateCheck is captured by value
        // for it.
        CBaseDialog::RunModal(nullptr, [templateCheck] {
            CCheckDeklDlg::CSetup setup;
            setup.run = RunCheck;
            setup.navigator = std::make_shared<CRecordingNavigator>();
            setup.templateCheck = templateCheck;
            setup.modal = true;
            return new CCheckDeklDlg(std::move(setup));
        });
        // The callback holds a reference to this round's title, so any events still pending are
        // run before the string goes out of scope.
        windowtest::ProcessEvents();
        EXPECT_EQ(title, templateCheck ? "Kontroll av mallen" : "Tamrellskontroll") << templateCheck;
    }
}
