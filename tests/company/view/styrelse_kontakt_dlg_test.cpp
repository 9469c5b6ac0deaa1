/*
 * Drives the board member dialog inside a shown frame, addressing its controls by numeric id. The
 * fixture seeds a shared list with one managing director, and each test edits a separate person
 * through the dialog. Questions are answered from a queue on the presenter, which also keeps the
 * texts shown. Edits stay in the controls until OnOK, so the tests compare person and list before
 * and after that call.
 */
#include "company/view/styrelse_kontakt_dlg.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "tests/company/view/company_view_fixture.h"

namespace
{
class BoardMemberDialogTest : public CCompanyViewTest
{
protected:
    void SetUp() override
    {
        CCompanyViewTest::SetUp();
        auto director = std::make_unique<CStyrelseKontakt>();
        director->SetFirstName("Vera");
        director->SetLastName("Ek");
        director->SetRoll(kRollManagingDirector, 1);
        director->SetSignsAnnualReport(1);
        // The list takes ownership of Vera here, so the tests reach her again only through
        // GetAt(0).
        list.Add(std::move(director), false);
    }
    CStyrelseKontaktDlg* MakeDialog(CStyrelseKontakt& person, bool digital = false)
    {
        CStyrelseKontaktEdit::CSettings settings;
        settings.digitalFiling = digital;
        // Not deleted here: once Create gives it the frame as parent, wxWidgets destroys it with
        // the frame.
        auto* dialog = new CStyrelseKontaktDlg(list, person, settings, digital);
        EXPECT_TRUE(dialog->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(dialog, 1, wxEXPAND);
        frame->SetSizer(sizer);
        ShowFrame();
        return dialog;
    }
    void Type(wxWindow* dialog, int id, const std::string& text)
    {
        static_cast<wxTextCtrl*>(dialog->FindWindow(id))->ChangeValue(wxString::FromUTF8(text));
    }
    void Tick(CStyrelseKontaktDlg* dialog, int id, bool on)
    {
        // SetValue sends no wxWidgets event, so the dialog has to be told of the change by hand.
        static_cast<wxCheckBox*>(dialog->FindWindow(id))->SetValue(on);
        dialog->ControlChanged(id);
    }
    bool Ticked(CStyrelseKontaktDlg* dialog, int id)
    {
        return static_cast<wxCheckBox*>(dialog->FindWindow(id))->GetValue();
    }
    CStyrelseKontaktLista list;
};
} // namespace

TEST_F(BoardMemberDialogTest, TakingTheDirectorReachesTheOtherPersonOnlyOnOk)
{
    CStyrelseKontakt person;
    CStyrelseKontaktDlg* dialog = MakeDialog(person);
    Type(dialog, 8134, "Nils");
    Type(dialog, 8135, "Berg");
    static_cast<wxChoice*>(dialog->FindWindow(2502))->SetSelection(2);
    dialog->ControlChanged(2502);
    // A board member (role 2) signs the report.
    EXPECT_TRUE(Ticked(dialog, 2033));

    // Answer 2 declines the change of director and the box goes back to unticked; answer 1 below
    // lets the tick stand.
    presenter.answers = {2};
    Tick(dialog, 2029, true);
    EXPECT_TRUE(presenter.Saw("Nuvarande VD är Vera Ek. Vill du byta VD?"));
    EXPECT_FALSE(Ticked(dialog, 2029));
    presenter.answers = {1};
    Tick(dialog, 2029, true);
    EXPECT_TRUE(Ticked(dialog, 2029));
    // Even after the yes, Vera still holds the role; only OnOK moves it.
    EXPECT_TRUE(list.GetAt(0)->HasRoll(kRollManagingDirector));
    windowtest::SaveScreenshot(frame, "company_board_member_dialog");

    dialog->OnOK();
    EXPECT_EQ(person.GetFullName(), "Nils Berg");
    EXPECT_TRUE(person.HasRoll(kRollManagingDirector));
    EXPECT_FALSE(list.GetAt(0)->HasRoll(kRollManagingDirector));
    // Vera, without a board role, no longer signs.
    EXPECT_EQ(list.GetAt(0)->GetSignsAnnualReport(), 0);
}

TEST_F(BoardMemberDialogTest, MissingNamesKeepTheDialogAndDigitalFilingNeedsMore)
{
    CStyrelseKontakt person;
    person.SetArRoll(2);
    CStyrelseKontaktDlg* dialog = MakeDialog(person, true);
    EXPECT_TRUE(dialog->FindWindow(2032)->IsShown());
    EXPECT_FALSE(dialog->FindWindow(8138)->IsShown());
    Tick(dialog, 2032, true);
    EXPECT_TRUE(dialog->FindWindow(8181)->IsShown());
    dialog->OnOK();
    EXPECT_TRUE(presenter.Saw("- Förnamn"));
    EXPECT_TRUE(presenter.Saw("- Personnummer"));
    EXPECT_TRUE(presenter.Saw("- E-postadress"));
    // A refused OnOK writes nothing back, so the tick in 2032 has not become a role either.
    EXPECT_TRUE(person.GetFirstName().empty());
    EXPECT_FALSE(person.HasRoll(kRollSignsCertificate));
}
