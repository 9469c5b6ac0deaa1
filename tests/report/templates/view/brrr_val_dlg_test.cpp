// The choice of templates an export writes or an import reads.

#include "report/templates/view/brrr_val_dlg.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include "tests/support/window_test.h"

namespace
{
// Hosts the template choice dialog in a real frame and checks it in its export and import forms.
// The dialog is given the addresses of chosenBr and chosenRr, and the tests read its result from
// these two flags. Each test opens it with its starting ticks, changes them through Toggle, calls
// OnOK and then compares the flags.
class TemplateChoiceWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(420, 260));
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override
    {
        // Destroy on a frame defers the deletion, so events are processed afterwards, while the
        // fixture's flags that the dialog points to still exist.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    CBrRrValDlg* Open(bool exporting, bool br, bool rr)
    {
        auto* dialog = new CBrRrValDlg(exporting, br, rr, &chosenBr, &chosenRr);
        // ASSERT_TRUE needs a void function, so a failed Create is recorded here and the test runs
        // on.
        EXPECT_TRUE(dialog->Create(frame));
        frame->GetSizer()->Add(dialog, 1, wxEXPAND);
        frame->Show();
        frame->Layout();
        windowtest::ProcessEvents();
        return dialog;
    }
    // SetValue sends no wxEVT_CHECKBOX, so the event a click would cause is built and sent by
    // hand; without it the OK button would not follow the box.
    static void Toggle(wxCheckBox* box, bool value)
    {
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(value ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    bool chosenBr = false;
    bool chosenRr = false;
};
} // namespace

TEST_F(TemplateChoiceWindow, ExportStartsEmptyAndOkFollowsTheBoxes)
{
    CBrRrValDlg* dialog = Open(true, false, false);
    EXPECT_EQ(static_cast<wxStaticText*>(dialog->GetPrompt())->GetLabel().utf8_string(),
              "Välj vad som ska exporteras");
    EXPECT_EQ(dialog->GetBalanceSheetBox()->GetLabel().utf8_string(), "Balansräkningsmall");
    EXPECT_EQ(dialog->GetIncomeStatementBox()->GetLabel().utf8_string(), "Resultaträkningsmall");
    EXPECT_FALSE(dialog->GetBalanceSheetBox()->GetValue());
    EXPECT_FALSE(dialog->GetIncomeStatementBox()->GetValue());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_choice_export").empty());

    // OK without a choice ends nothing.
    dialog->OnOK();
    EXPECT_FALSE(chosenBr || chosenRr);

    Toggle(dialog->GetIncomeStatementBox(), true);
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    Toggle(dialog->GetBalanceSheetBox(), true);
    // The balance sheet is now the sole ticked box, which shows that either one is enough for OK.
    Toggle(dialog->GetIncomeStatementBox(), false);
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    Toggle(dialog->GetBalanceSheetBox(), false);
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());

    Toggle(dialog->GetBalanceSheetBox(), true);
    dialog->OnOK();
    EXPECT_TRUE(chosenBr);
    EXPECT_FALSE(chosenRr);
}

TEST_F(TemplateChoiceWindow, ImportOpensWithBothChosen)
{
    CBrRrValDlg* dialog = Open(false, true, true);
    EXPECT_EQ(static_cast<wxStaticText*>(dialog->GetPrompt())->GetLabel().utf8_string(),
              "Välj vad som ska importeras");
    EXPECT_TRUE(dialog->GetBalanceSheetBox()->GetValue());
    EXPECT_TRUE(dialog->GetIncomeStatementBox()->GetValue());
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_choice_import").empty());
    Toggle(dialog->GetBalanceSheetBox(), false);
    dialog->OnOK();
    // Both flags began as false, so the true chosenRr was written by the dialog.
    EXPECT_FALSE(chosenBr);
    EXPECT_TRUE(chosenRr);
}
