// The fields whose text is bound to a value of their dialog take what the
// user types, key by key, as a whole: each key's change reaches the value
// without the value writing itself back into the field, so the caret stays
// after the typed character and nothing gets selected. Typed into with the
// keyboard in "Programinställningar" (its text and number fields, all bound
// to the dialog's values), kept at OK and shown again when it reopens.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/edit_ctrl.h"

namespace
{
class BoundFieldsRoadTest : public CTestCompanySession
{
protected:
    BoundFieldsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// "&Programinställningar..." from the menu; `work` runs while it is shown.
bool InProgramSettings(CMainFrame& frame, const std::function<void(CAppSetup&)>& work)
{
    bool seen = false;
    WhenShown<CAppSetup>([&seen, work](CAppSetup& setup) {
        seen = true;
        work(setup);
    });
    ChooseFromMenu(frame, CMainFrame::kCmdSettings);
    windowtest::ProcessEvents();
    return seen;
}
} // namespace

TEST_F(BoundFieldsRoadTest, EveryBoundFieldOfTheProgramSettingsTakesAWholeTypedWord)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        int id;
        const char* name;
        const char* typed;
    } fields[] = {
        {CAppSetup::kIdEmail, "e-post", "anna@x.example"},
        {CAppSetup::kIdESignAddress, "signeringsadress", "https://sign.example"},
        {CAppSetup::kIdESignAffiliate, "Återförsäljarkod", "AB12"},
        {CAppSetup::kIdHomeAddress, "Adress till webbplatsen", "https://x.example"},
        {CAppSetup::kIdDirectoryAddress, "tjänstekatalog", "https://katalog.example"},
        {CAppSetup::kIdMinSidaAddress, "Min sida", "https://min.example"},
        {CAppSetup::kIdMarginTop, "marginal överst", "17"},
        {CAppSetup::kIdMarginLeft, "marginal vänster", "23"},
    };
    std::map<int, bool> typedInto;
    const bool opened = InProgramSettings(*frame, [&](CAppSetup& setup) {
        for (const auto& field : fields)
        {
            auto* edit = dynamic_cast<CPEdit*>(setup.FindWindow(field.id));
            ASSERT_NE(edit, nullptr) << field.name;
            ASSERT_NE(edit->GetConnector(), nullptr) << field.name << " is bound to no value";
            // A field the program keeps off here (e-mail outside the stand-alone start) is not typed into.
            if (!edit->IsEnabled())
                continue;
            typedInto[field.id] = true;
            gridtest::ClickWindow(edit);
            EXPECT_TRUE(windowtest::WaitFor([edit] { return wxWindow::FindFocus() == edit; })) << field.name;
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            wxUIActionSimulator keyboard;
            // The click selected the field's text (or put the caret in it): Ctrl+A, then type over it.
            keyboard.Char('a', wxMOD_CONTROL);
            windowtest::ProcessEvents();
            for (const char* ch = field.typed; *ch; ++ch)
            {
                keyboard.Text(std::string(1, *ch).c_str());
                windowtest::ProcessEvents();
            }
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            EXPECT_EQ(edit->GetValue().utf8_string(), field.typed) << field.name << ": the typed word";
            long from = -1, to = -1;
            edit->GetSelection(&from, &to);
            EXPECT_EQ(from, to) << field.name << ": the typing left a selection";
            EXPECT_EQ(edit->GetInsertionPoint(), edit->GetLastPosition()) << field.name << ": the caret moved";
            EXPECT_EQ(edit->GetConnector()->GetText(false), field.typed) << field.name << ": the value";
        }
        gridtest::ClickWindow(setup.FindWindow(CAppSetup::kIdOk));
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_FALSE(setup.IsShownOnScreen()) << "OK refused what was typed";
        if (setup.IsShownOnScreen())
            setup.EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(opened) << "Programinställningar did not open";
    EXPECT_GE(typedInto.size(), 7u);

    // Opened again: every typed value is there.
    EXPECT_TRUE(InProgramSettings(*frame, [&](CAppSetup& setup) {
        for (const auto& field : fields)
        {
            auto* edit = dynamic_cast<CPEdit*>(setup.FindWindow(field.id));
            if (typedInto.count(field.id) && edit)
            {
                EXPECT_EQ(edit->GetValue().utf8_string(), field.typed) << field.name << " after reopening";
            }
        }
        setup.EndModal(wxID_CANCEL);
    }));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
