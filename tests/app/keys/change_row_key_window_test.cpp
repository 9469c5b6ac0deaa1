// Ctrl+Ä on the balance-sheet template page, with a row of its list
// chosen, opens "Ändra rad" once: left by Esc, it does not come again for
// the same press from the frame's or the key filter's handling.
#include <gtest/gtest.h>

#include <functional>

#include <wx/modalhook.h>
#include <wx/timer.h>

#include "tests/app/keys/menu_click.h"
#include "tests/app/keys/x_keys.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/key_typing.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"

namespace
{
// Counts the dialogs shown and leaves each by Esc, as the user does.
class CEscapeEachDialog : public wxModalDialogHook
{
public:
    CEscapeEachDialog() { Register(); }
    ~CEscapeEachDialog() override { Unregister(); }
    int Enter(wxDialog*) override
    {
        ++shown;
        auto* timer = new wxTimer;
        timer->Bind(wxEVT_TIMER, [timer](wxTimerEvent&) {
            keystest::XdoKeys("Escape");
            wxTheApp->CallAfter([timer] { delete timer; });
        });
        timer->StartOnce(600);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    int shown = 0;
};

class ChangeRowKeyTest : public CTestCompanySession
{
protected:
    ChangeRowKeyTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(ChangeRowKeyTest, CtrlAdiaeresisOpensChangeRowOnceWhenLeftByEscape)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(800));
    bool chosen = false;
    for (int tries = 0; tries < 3 && !chosen; ++tries)
        chosen = keystest::ChooseMenuPath(*frame, {"Arbeta med", "Start", "Balansräkningsmall"});
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(windowtest::WaitFor([&] { return frame->GetCurrentPageId() == 11005; }));
    auto* view = dynamic_cast<CDialogPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    wxWindow* rows = nullptr;
    const std::function<void(wxWindow*)> find = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren())
        {
            if (auto* dialog = dynamic_cast<CBrRrMallDlg*>(parent); dialog && !rows)
                rows = dialog->GetTreeBox();
            find(child);
        }
    };
    find(view);
    ASSERT_NE(rows, nullptr);
    windowtest::FocusOn(rows);
    // The first row of the statement, chosen by a key.
    ASSERT_TRUE(keystest::XdoKeys("Down Down"));
    {
        CEscapeEachDialog dialogs;
        ASSERT_TRUE(keystest::XdoKeys("ctrl+adiaeresis"));
        windowtest::WaitFor([&] { return dialogs.shown > 1; }, std::chrono::milliseconds(4000));
        EXPECT_EQ(dialogs.shown, 1);
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(800));
    frame->Close(true);
    windowtest::ProcessEvents();
}
