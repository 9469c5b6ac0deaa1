// The library's edits in the running program select their whole text when
// they get the focus, by Tab or by a click, so that what is typed next
// replaces it; the program's start sets the library up that way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/dialog/edit_ctrl.h"

namespace
{
constexpr int kCmdProgramSettings = 33057;

// The window the Tab key leaves for `target`: the focusable sibling before it.
wxWindow* BeforeInTabOrder(wxWindow* target)
{
    wxWindow* before = nullptr;
    for (wxWindow* sibling : target->GetParent()->GetChildren())
    {
        if (sibling == target)
            return before;
        if (sibling->IsShownOnScreen() && sibling->IsEnabled() && sibling->AcceptsFocusFromKeyboard())
            before = sibling;
    }
    return nullptr;
}

class EditFocusRoadTest : public CTestCompanySession
{
protected:
    EditFocusRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(EditFocusRoadTest, ALibraryEditSelectsItsTextWhenItGetsTheFocus)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    bool ran = false;
    WhenShown<CAppSetup>([&](CAppSetup& setup) {
        ran = true;
        // A text edit of the dialog that the user can reach.
        CPEdit* email = nullptr;
        for (wxWindow* child : setup.GetChildren())
            if (auto* edit = dynamic_cast<CPEdit*>(child);
                !email && edit && edit->IsShownOnScreen() && edit->IsEnabled() && !edit->selectAllOnFocus &&
                edit->GetKind() == EDITKIND_TEXT && !edit->IsMultiLine())
                email = edit;
        if (!email)
        {
            ADD_FAILURE() << "Programinställningar has no text edit to reach";
            setup.EndModal(wxID_CANCEL);
            return;
        }
        // Typed into the field: the value holds it when the field is left.
        email->SetValue("anna@exempel.se");
        const long length = static_cast<long>(email->GetValue().length());
        wxWindow* before = BeforeInTabOrder(email);
        EXPECT_NE(before, nullptr);
        if (!before)
            before = &setup;
        wxUIActionSimulator user;
        const struct
        {
            const char* how;
            std::function<void()> focus;
        } cases[] = {
            {"Tab",
             [&] {
                 before->SetFocus();
                 windowtest::ProcessEvents();
                 user.Char(WXK_TAB);
             }},
            {"a click",
             [&] {
                 before->SetFocus();
                 windowtest::ProcessEvents();
                 const wxRect rect = email->GetScreenRect();
                 user.MouseMove(rect.GetPosition() + wxPoint(rect.width / 3, rect.height / 2));
                 windowtest::ProcessEvents();
                 user.MouseClick();
             }},
        };
        for (const auto& c : cases)
        {
            c.focus();
            EXPECT_TRUE(windowtest::WaitFor([&] { return email->HasFocus(); })) << c.how;
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            long from = -1, to = -1;
            email->GetSelection(&from, &to);
            EXPECT_EQ(email->GetValue().length(), static_cast<size_t>(length)) << c.how;
            EXPECT_EQ(from, 0) << c.how;
            EXPECT_EQ(to, length) << c.how << ": the caret was put in the text instead of selecting it";
        }
        setup.EndModal(wxID_CANCEL);
    });
    ChooseFromMenu(*frame, kCmdProgramSettings);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "Programinställningar did not open";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
