/*
 * Drives two dialogs without a modal loop: a factory builds the dialog inside a modal container,
 * and the tests then call its methods directly. A confirmed OK writes its result through pointers
 * given to SetResultTarget(), so a target that keeps its starting value reveals a refused OK. The
 * company dialog also asks before it ends, and a scripted presenter supplies that answer. Matching
 * typed text to a row is checked without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "online/view/login_dlg.h"
#include "online/view/select_company_dlg.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/frame/modal_container_dlg.h"

namespace
{
// A dialog in the modal container, shown without a modal loop.
template <class TDialog>
class CShownDialog
{
public:
    template <class Make>
    explicit CShownDialog(Make make)
    {
        // release() takes the container out of its smart pointer, because the destructor ends it
        // with Destroy(). The call also fills the dialog member, which OkEnabled() reads.
        container = CreatePageInModalContainer(nullptr, make, dialog).release();
        EXPECT_NE(container, nullptr);
        container->Show();
        windowtest::ProcessEvents();
    }
    ~CShownDialog()
    {
        // wxWidgets can put off deleting a top-level window until events are handled, so they are
        // run before the test goes on.
        container->Destroy();
        windowtest::ProcessEvents();
    }
    bool OkEnabled() const { return dialog->FindWindow(1000)->IsEnabled(); }

    CModalContainerDlg* container = nullptr;
    TDialog* dialog = nullptr;
};

TEST(LoginDialogTest, OkNeedsAPasswordAndTheTypedValuesAreHandedBack)
{
    // Declared before shown, so the targets outlive the dialog that points to them.
    std::string password = "unchanged";
    bool remember = false;
    CShownDialog<CLarnexTrvxLoginDlg> shown([&] {
        auto* dialog = new CLarnexTrvxLoginDlg("anna@example.se", "https://www.example.se/", "www.example.se");
        dialog->SetResultTarget(&password, &remember);
        return dialog;
    });
    CLarnexTrvxLoginDlg* dialog = shown.dialog;
    auto* user = dynamic_cast<wxStaticText*>(dialog->FindWindow(CLarnexTrvxLoginDlg::kIdUserName));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetLabel().utf8_string(), "anna@example.se");
    EXPECT_TRUE(dialog->GetRemember()); // checked from the start
    EXPECT_FALSE(shown.OkEnabled());
    // Called directly, past the disabled button: OnOK() must itself refuse an empty password.
    dialog->OnOK();
    EXPECT_EQ(password, "unchanged") << "an empty password cannot be confirmed";

    CPEdit* edit = dialog->GetPasswordEdit();
    edit->SetValue("hemligt");
    windowtest::ProcessEvents();
    EXPECT_TRUE(shown.OkEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(shown.container, "login_dialog_1410").empty());
    edit->SetValue("");
    windowtest::ProcessEvents();
    EXPECT_FALSE(shown.OkEnabled());

    // Typed one character after the other, the 51st does not go in.
    for (int i = 0; i < 51; ++i)
        edit->WriteText("x");
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetPassword().size(), 50u);

    edit->SetValue("hemligt");
    dynamic_cast<wxCheckBox*>(dialog->FindWindow(CLarnexTrvxLoginDlg::kIdRemember))->SetValue(false);
    dialog->OnOK();
    EXPECT_EQ(password, "hemligt");
    EXPECT_FALSE(remember);
}

// Tab-separated number, name and key; here the key equals the row's index.
const std::vector<std::string> kRows = {"556000-0001\tEtt AB\t0", "556000-0002\tTvå Bygg AB\t1",
                                        "556000-0003\tTre AB\t2"};

TEST(SelectCompanyDialogTest, TypedTextFindsARow)
{
    const struct
    {
        // A star stands for other text and case is ignored: "*bygg*" finds "Två Bygg AB". Without
        // a star, the whole number or the whole shown text finds its row. -1 means no match, as
        // for empty text.
        const char* typed;
        int row;
    } cases[] = {{"Två*", 1}, {"*bygg*", 1}, {"556000-0003", 2}, {"556000-0002 - två bygg ab", 1},
                 {"Fyra", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(selectcompany::FindTypedRow(kRows, c.typed), c.row) << c.typed;
    EXPECT_EQ(selectcompany::ShownText(kRows[1]), "556000-0002 - Två Bygg AB");
}

TEST(SelectCompanyDialogTest, OkNeedsAChoiceAndAsksBeforeItEnds)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // Neither a row index nor the -1 for no match, so an untouched target is recognisable.
    int chosen = -5;
    CShownDialog<FelnetSelectCompanyDlg> shown([&] {
        auto* dialog = new FelnetSelectCompanyDlg(
            kRows, "Välj vilket företag som anna@example.se ska knytas till för uppgifterna på Min sida:",
            "www.example.se");
        dialog->SetResultTarget(&chosen);
        return dialog;
    });
    FelnetSelectCompanyDlg* dialog = shown.dialog;
    EXPECT_EQ(dialog->GetCombo()->GetText(), "<Företag ej valt>");
    EXPECT_FALSE(shown.OkEnabled());
    EXPECT_EQ(dialog->GetComboColumnTitles(FelnetSelectCompanyDlg::kIdCompany), "Orgnr.\tNamn");
    EXPECT_FALSE(windowtest::SaveScreenshot(shown.container, "select_company_dialog_1411").empty());

    // Stands in for the user's pick: key, text, then the change notice, after which OK is expected
    // to be enabled.
    dialog->GetCombo()->SetItemKey(1);
    dialog->GetCombo()->SetText(dialog->FormatComboItemText(FelnetSelectCompanyDlg::kIdCompany, kRows[1]));
    dialog->OnCtrlChanged(FelnetSelectCompanyDlg::kIdCompany, 0);
    EXPECT_TRUE(shown.OkEnabled());

    presenter.answers = {2}; // "Nej": the dialog stays with its choice
    dialog->OnOK();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("Det går inte att ändra detta val senare."), std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("www.example.se?"), std::string::npos);
    // After "Nej" the caller's variable is untouched while the dialog keeps row 1, so the next OK
    // needs no new pick.
    EXPECT_EQ(chosen, -5);
    EXPECT_EQ(dialog->GetChosenRow(), 1);

    presenter.answers = {1};
    dialog->OnOK();
    EXPECT_EQ(chosen, 1);
}
} // namespace
