/*
 * Tests the program settings dialog on its own and through the main frame. The fixture tests put a
 * CAppSetup page in a modal container that is only shown, act on its fields, and call OnOK, which
 * writes accepted values to the fixture's result. Message boxes go to a scripted presenter, so
 * refusals can be counted and read. The two main window tests run the real command with its modal
 * loop, and point XDG_CONFIG_HOME at a temporary folder before the frame is made. Hooks,
 * application mode, closing data and report settings are process-wide, so a test that changes them
 * affects later ones unless they are put back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>

#include "app/app_setup_dlg.h"
#include "app/app_setup_hooks.h"
#include "app/auto_save.h"
#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "closing/bokf_data.h"
#include "ui/frame/modal_container_dlg.h"
#include "closing/settings/app_settings.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/ctrl/combo.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "print/print_content_data.h"
#include "print/print_handler.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"


namespace
{
// The dialog in the modal container, shown without a modal loop so the test
// can work in it.
class AppSetupWindowTest : public ::testing::Test
{
protected:
    // Builds the page and shows it without waiting for an answer. Globals and hooks that decide
    // which controls are enabled are set by the tests before this call. The page gets its values,
    // the report settings and the result target before it is handed to the container.
    void Open(const appsetup::SSetupValues& values)
    {
        // The call fills dialog with the page that the lambda made. release() gives up the
        // returned owner, so the container lives until TearDown destroys it.
        container = CreatePageInModalContainer(nullptr, [&] {
                        auto* made = new CAppSetup();
                        made->SetValues(values);
                        made->SetReportSettings(&report);
                        made->SetResultTarget(&result);
                        return made;
                    }, dialog).release();
        ASSERT_NE(container, nullptr);
        container->Show();
        windowtest::ProcessEvents();
    }
    // Runs after the test body, when its locals are gone. The window is destroyed first, while
    // report and result, which the page points to, still exist.
    void TearDown() override
    {
        if (container)
            container->Destroy();
        // Destroying a top-level window is deferred in wxWidgets; handling the pending events lets
        // the deletion happen here and not in the next test.
        windowtest::ProcessEvents();
        // Hooks installed by the tests capture locals by reference. Left in place, they would
        // refer to variables that no longer exist when the next test calls them.
        GetAppSetupHooks() = SAppSetupHooks();
        // The client manager test changes both of these globals; the other fixture tests expect
        // stand-alone mode and no such report.
        CAppSettings::Get().SetStandAlone(true);
        GetClosing().m_kFrameworkReport = false;
    }
    // The id must belong to a control the dialog has created, since FindWindow gives null for an
    // unknown id and the result is used directly.
    bool Enabled(int id) const { return dialog->FindWindow(id)->IsEnabled(); }

    CModalContainerDlg* container = nullptr;
    CAppSetup* dialog = nullptr;
    // The dialog works on this object through a pointer. Font and size from the report dialog land
    // here at once, without OnOK.
    CReportSettings report;
    // Written by OnOK when the fields are accepted. After a refusal it still holds what it held
    // before, which the tests use to show that nothing was stored.
    appsetup::SSetupValues result;
};

// Gives a valid starting point: margins in millimetres, left and right different so that a mix-up
// shows, and autoSave in minutes. Addresses stay at their defaults, so a test sets only those it
// needs.
appsetup::SSetupValues Values(int autoSave)
{
    appsetup::SSetupValues values;
    values.marginTop = 25;
    values.marginLeft = 30;
    values.marginRight = 20;
    values.marginBottom = 25;
    values.autoSave = autoSave;
    values.email = "anna@example.se";
    return values;
}
} // namespace

// Follows a margin from typing to the stored result. The limit is applied when the focus leaves
// the field, not at each keystroke: 95 is first seen in the member and becomes 80 once the left
// margin takes the focus.
TEST_F(AppSetupWindowTest, ShowsStoredIntervalAndKeepsMarginsWithinEightyMillimetres)
{
    Open(Values(20));
    EXPECT_EQ(container->GetTitle().utf8_string(), "Programinställningar");

    CPCombo* list = dialog->GetAutoSaveList();
    ASSERT_EQ(list->CPComboModel::GetCount(), 5);
    // 20 minutes selects index 4, the last of the five choices.
    EXPECT_EQ(list->GetCurSel(), 4);
    EXPECT_EQ(list->GetStringSelection().utf8_string(), "var 20:e minut");
    EXPECT_FALSE(dialog->FindWindow(CAppSetup::kIdToolBar)->IsShown());
    EXPECT_FALSE(Enabled(CAppSetup::kIdToolBar));
    // No other part has registered its dialogs: their buttons do nothing, so they are off.
    EXPECT_FALSE(Enabled(CAppSetup::kIdAnnualReport));
    EXPECT_FALSE(Enabled(CAppSetup::kIdReportSetup));
    EXPECT_FALSE(Enabled(CAppSetup::kIdRates));

    CPEdit* top = dialog->GetMarginEdit(CAppSetup::kIdMarginTop);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetValue().utf8_string(), "25");
    ASSERT_NE(top->GetSpinButton(), nullptr);
    CScriptedPresenter presenter;
    // Routes message boxes to the presenter for the rest of the test. It is declared after the
    // presenter, so it goes away first and never points at a dead object.
    CScopedMessagePresenter scoped(&presenter);
    top->SetFocus();
    // Focus changes arrive through the event loop, so the test waits for them. Without the focus
    // on this field, moving to the left margin would not count as leaving it.
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == top; }));
    top->SelectAll();
    top->WriteText("95");
    windowtest::ProcessEvents();
    // The member follows the text while typing, still above the limit.
    EXPECT_EQ(dialog->m_marginTop.GetValue(), 95);
    CPEdit* left = dialog->GetMarginEdit(CAppSetup::kIdMarginLeft);
    left->SetFocus();
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == left; }));
    windowtest::ProcessEvents();
    EXPECT_EQ(top->GetValue().utf8_string(), "80");
    EXPECT_EQ(dialog->m_marginTop.GetValue(), 80);
    // The cut is told, with the limit.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("högst 80 mm"), std::string::npos) << presenter.boxes[0].text;

    // OK takes the chosen item's interval; typed values come back as they stand.
    list->SetCurSel(2);
    dialog->OnOK();
    // Index 2 stands for 10 minutes. The result holds the minutes, not the index.
    EXPECT_EQ(result.autoSave, 10);
    EXPECT_EQ(result.marginTop, 80);
    EXPECT_EQ(result.marginLeft, 30);
    EXPECT_EQ(result.email, "anna@example.se");
}

// Both modes are set before Open. The stored zero text is a dash, yet the digit button ends up
// chosen and the pair is greyed, so the report mode wins over the stored choice.
TEST_F(AppSetupWindowTest, ClientManagerModeAndKFrameworkReportGreyTheirControls)
{
    CAppSettings::Get().SetStandAlone(false);
    GetClosing().m_kFrameworkReport = true;
    CReportSettings stored;
    stored.zeroText = "-";
    Open(appsetup::MakeSetupValues(stored, true, 5, "byra@example.se", true));

    EXPECT_FALSE(Enabled(CAppSetup::kIdEmail));
    EXPECT_FALSE(Enabled(CAppSetup::kIdSignupLink));
    EXPECT_FALSE(Enabled(CAppSetup::kIdZeroDigit));
    EXPECT_FALSE(Enabled(CAppSetup::kIdZeroDash));
    auto* digit = dynamic_cast<wxRadioButton*>(dialog->FindWindow(CAppSetup::kIdZeroDigit));
    ASSERT_NE(digit, nullptr);
    EXPECT_TRUE(digit->GetValue());
    // The margins belong to neither mode and stay editable, which shows that the dialog is not
    // disabled as a whole.
    EXPECT_TRUE(Enabled(CAppSetup::kIdMarginTop));
    // An empty return value means that no screenshot was made.
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "app_setup_dialog").empty());
}

// The signing service's fields show the stored values; OK with an address
// that gives no login page names the problem and keeps the dialog open.
TEST_F(AppSetupWindowTest, TheSigningServiceFieldsRefuseAnAddressWithoutLoginPage)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    appsetup::SSetupValues values = Values(5);
    values.esignAddress = "https://sign.example.se";
    values.esignAffiliate = "AB12";
    Open(values);
    auto* address = dynamic_cast<CPEdit*>(dialog->FindWindow(CAppSetup::kIdESignAddress));
    auto* affiliate = dynamic_cast<CPEdit*>(dialog->FindWindow(CAppSetup::kIdESignAffiliate));
    ASSERT_NE(address, nullptr);
    ASSERT_NE(affiliate, nullptr);
    EXPECT_EQ(address->GetValue().utf8_string(), "https://sign.example.se");
    EXPECT_EQ(affiliate->GetValue().utf8_string(), "AB12");

    dialog->m_esignAddress = "sign.example.se";
    dialog->OnOK();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("https://"), std::string::npos) << presenter.boxes[0].text;
    // Still the default of the untouched result, so the refusal came before anything was written.
    EXPECT_EQ(result.esignAddress, "");
    EXPECT_TRUE(container->IsShown());

    dialog->m_esignAddress = "https://annan.example.se";
    dialog->OnOK();
    // The count is still 1: the second OnOK raised no new message.
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(result.esignAddress, "https://annan.example.se");
    EXPECT_EQ(result.esignAffiliate, "AB12");
}

// Traces the texts through the hook and back: the size 11 goes out as "11", returns as "12" and is
// stored as the number 12. The hook's return value decides whether the texts are taken.
TEST_F(AppSetupWindowTest, ReportSettingsButtonTakesBackFontAndSize)
{
    report.tableFont = "Arial";
    report.bodySize = 11;
    SReportSetupTexts seen;
    // Installed before Open. With a hook in place the button is enabled, whereas it is off in the
    // first test, where none is registered.
    GetAppSetupHooks().runReportSetup = [&](wxWindow*, SReportSetupTexts& texts) {
        // Copied before the texts are changed, so the checks below see what the dialog sent and
        // not what the hook returned.
        seen = texts;
        texts.fontName = "Ett mycket långt typsnittsnamn på över trettioett tecken";
        texts.bodySize = "12";
        return true;
    };
    int taken = 0;
    Open(Values(5));
    // Counts how often changed settings are reported: once for the accepted dialog, and not again
    // for the cancelled one.
    dialog->SetOnReportSetupTaken([&] { ++taken; });
    ASSERT_TRUE(Enabled(CAppSetup::kIdReportSetup));

    // Sends the click through the button's own handler, from where a command event travels up to
    // its parents, so the wiring of the button is tested too. The cancelled run below calls
    // RunReportSetup directly.
    wxCommandEvent click(wxEVT_BUTTON, CAppSetup::kIdReportSetup);
    click.SetEventObject(dialog->FindWindow(CAppSetup::kIdReportSetup));
    dialog->FindWindow(CAppSetup::kIdReportSetup)->GetEventHandler()->ProcessEvent(click);

    EXPECT_EQ(seen.fontName, "Arial");
    EXPECT_EQ(seen.bodySize, "11");
    EXPECT_EQ(report.tableFont, "Ett mycket långt typsnittsnamn på över trettioett tecken") << "kept whole";
    EXPECT_EQ(report.bodySize, 12);
    EXPECT_EQ(taken, 1);

    // A cancelled report dialog leaves everything as it was.
    GetAppSetupHooks().runReportSetup = [](wxWindow*, SReportSetupTexts& texts) {
        texts.fontName = "Courier";
        return false;
    };
    dialog->RunReportSetup();
    EXPECT_EQ(report.tableFont, "Ett mycket långt typsnittsnamn på över trettioett tecken");
    EXPECT_EQ(taken, 1);
}

TEST_F(AppSetupWindowTest, SignupLinkOpensTheMyPageRegistrationOnlyOnceTheSiteIsSet)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    std::string opened;
    GetAppSetupHooks().openUrl = [&](const std::string& url) {
        opened = url;
        return true;
    };
    IniWriteString(kAppIniSection, "WebBaseAddress", "", kAppIniFile);
    Open(Values(5));
    // The e-mail field's id is not a link, so the call must open nothing.
    dialog->OnLinkClicked(CAppSetup::kIdEmail);
    EXPECT_TRUE(opened.empty());
    // No built-in site: the link says so and opens nothing.
    dialog->OnLinkClicked(CAppSetup::kIdSignupLink);
    EXPECT_TRUE(opened.empty()) << opened;
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.");

    IniWriteString(kAppIniSection, "WebBaseAddress", "http://www.example.se", kAppIniFile);
    dialog->OnLinkClicked(CAppSetup::kIdSignupLink);
    EXPECT_TRUE(opened.empty()) << "plain http is never opened";
    IniWriteString(kAppIniSection, "WebBaseAddress", "https://www.example.se", kAppIniFile);
    dialog->OnLinkClicked(CAppSetup::kIdSignupLink);
    EXPECT_EQ(opened, "https://www.example.se/User/Signup");
    // Leaves the setting empty again, so the address does not stay behind for other tests.
    IniWriteString(kAppIniSection, "WebBaseAddress", "", kAppIniFile);
}

TEST_F(AppSetupWindowTest, OnlineAddressesAreHttpsOnly)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    appsetup::SSetupValues values = Values(5);
    values.serviceDirectoryAddress = "https://katalog.example.se/";
    Open(values);
    auto* directory = dynamic_cast<CPEdit*>(dialog->FindWindow(CAppSetup::kIdDirectoryAddress));
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(directory->GetValue().utf8_string(), "https://katalog.example.se/");
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "app_setup_online_addresses").empty());

    // Pairs each member with the label its message must begin with. The pointers let the loop set
    // and blank the dialog's own members.
    const struct
    {
        CDString* value;
        const char* label;
    } cases[] = {{&dialog->m_homeAddress, "Adress till webbplatsen"},
                 {&dialog->m_directoryAddress, "Adress till tjänstekatalogen"},
                 {&dialog->m_minSidaAddress, "Adress till Min sida"}};
    for (const auto& c : cases)
    {
        // Cleared for each case, so a count of 1 belongs to this address alone. Blanking the
        // address at the end of the round keeps it from being refused in the next one.
        presenter.boxes.clear();
        *c.value = "http://example.se/";
        dialog->OnOK();
        ASSERT_EQ(presenter.boxes.size(), 1u) << c.label;
        EXPECT_EQ(presenter.boxes[0].text, std::string(c.label) + " ska vara en adress som börjar med https://.");
        EXPECT_TRUE(container->IsShown());
        *c.value = "";
    }
    presenter.boxes.clear();
    // Set again because the loop blanked it. The trailing slash must survive into the result.
    dialog->m_directoryAddress = "https://katalog.example.se/";
    dialog->m_minSidaAddress = "https://minsida.example.se/";
    dialog->OnOK();
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(result.minSidaAddress, "https://minsida.example.se/");
    EXPECT_EQ(result.serviceDirectoryAddress, "https://katalog.example.se/");
    EXPECT_EQ(result.homeAddress, "");
}

// Runs the settings through the real frame: first with values applied directly, then through the
// menu command's dialog. Each step is checked both in the running window and in what was stored.
TEST(MainWindowSettings, MenuCommandAndConfirmedValuesReachTheFrame)
{
    // The settings go to a folder of the test's own.
    namespace fs = std::filesystem;
    // mkdtemp replaces the X characters in the string itself, so it needs a writable buffer, and
    // pattern holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "tamrell-setup-window-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable. Later on, previous serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    // Must come before the frame is made, so that the settings it reads and writes are those in
    // the test folder.
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);

    auto* window = new CMainFrame();
    window->Show();
    windowtest::ProcessEvents();
    wxMenuBar* bar = window->GetMenuBar();
    wxMenu* file = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Arkiv")));
    wxMenuItem* item = file->FindItem(WxCommandId(CMainFrame::kCmdSettings));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "&Programinställningar...");

    window->StartAutoSave();
    EXPECT_EQ(window->GetAutoSave().GetMinutes(), 5); // the default of "AutoSave"
    EXPECT_TRUE(window->GetAutoSave().IsRunning());

    appsetup::SSetupValues values =
        appsetup::MakeSetupValues(GetReportSettings(), true, 5, std::string(), false);
    // Differs from the current state in three ways: status bar off, auto save off (0 minutes) and
    // a bottom margin of 12, which is index 3 of the margins array.
    values.statusBar = false;
    values.autoSave = 0;
    values.marginBottom = 12;
    window->ApplySettingsDialog(values);
    windowtest::ProcessEvents();
    EXPECT_FALSE(window->GetStatusBar()->IsShown());
    EXPECT_FALSE(window->GetAutoSave().IsRunning());
    EXPECT_EQ(appsetup::ReadAutoSaveSetting(), 0);
    EXPECT_EQ(GetReportSettings().margins[3], 12);
    // A fresh object loaded from storage shows that the margin was saved and not only changed in
    // the shared settings.
    CReportSettings stored;
    stored.Load();
    EXPECT_EQ(stored.margins[3], 12);

    // The command itself: the dialog shows the stored values, Cancel keeps
    // them and OK stores the confirmed ones.
    const auto answer = [&](bool confirm) {
        bool seen = false;
        // Queued before the dialog opens, because ShowSettingsDialog returns only when the dialog
        // is closed; the queued call runs inside its modal loop. seen can be captured by reference
        // since this function is still waiting in that call.
        window->CallAfter([&seen, confirm] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                    if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                    {
                        seen = true;
                        // Holds in both rounds: the first is cancelled, so the second must again
                        // start from the status bar off and auto save off.
                        EXPECT_EQ(setup->m_statusBar.GetValue(), 0);
                        EXPECT_EQ(setup->GetAutoSaveList()->GetCurSel(), 0); // "Stäng av"
                        setup->m_statusBar = 1;
                        setup->GetAutoSaveList()->SetCurSel(3);
                        if (confirm)
                            setup->OnOK();
                        else
                            setup->OnCancel();
                    }
        });
        window->ShowSettingsDialog();
        return seen;
    };
    EXPECT_TRUE(answer(false));
    EXPECT_FALSE(window->GetStatusBar()->IsShown());
    EXPECT_EQ(appsetup::ReadAutoSaveSetting(), 0);
    EXPECT_TRUE(answer(true));
    EXPECT_TRUE(window->GetStatusBar()->IsShown());
    // Index 3 stands for 15 minutes. The stored value and the running timer must both have taken
    // it.
    EXPECT_EQ(appsetup::ReadAutoSaveSetting(), 15);
    EXPECT_EQ(window->GetAutoSave().GetMinutes(), 15);
    EXPECT_TRUE(window->GetAutoSave().IsRunning());

    // The frame is gone before the variable is restored and the folder removed, so nothing it does
    // while closing reaches the user's own settings.
    window->Destroy();
    windowtest::ProcessEvents();
    // An unset variable is not the same as an empty one, so it is removed again if it was not
    // there before.
    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
}

// The margin fields are retyped, not appended to: focus and Ctrl+A select
// the whole number, so the typed digits replace it.
TEST_F(AppSetupWindowTest, TypingInAMarginFieldReplacesItsNumber)
{
    Open(Values(5));
    CPEdit* left = dialog->GetMarginEdit(CAppSetup::kIdMarginLeft);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetValue().utf8_string(), "30");
    left->SetFocus();
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == left; }));
    windowtest::ProcessEvents();

    // True when the selection runs from the first character to the last, for example 0 to 2 for
    // "30". The check on to keeps an empty field from counting as selected.
    const auto selectsAll = [&] {
        long from = -1, to = -1;
        left->GetSelection(&from, &to);
        return from == 0 && to == static_cast<long>(left->GetValue().length()) && to > 0;
    };
    // Waits, since the selection may be made only after the focus event has been handled.
    EXPECT_TRUE(windowtest::WaitFor(selectsAll)) << "the focus selects the number";
    // What is typed replaces the selection.
    left->WriteText("40");
    windowtest::ProcessEvents();
    EXPECT_EQ(left->GetValue().utf8_string(), "40");

    // Ctrl+A, as the keyboard sends it, selects the number again.
    left->SetInsertionPointEnd();
    wxKeyEvent key(wxEVT_CHAR);
    key.SetEventObject(left);
    // Control and a letter arrive in a char event as the control character, and 1 is the one for
    // A.
    key.m_keyCode = 1;
    key.m_uniChar = 1;
    key.m_controlDown = true;
    left->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(selectsAll()) << "Ctrl+A selects the number";
    left->WriteText("12");
    windowtest::ProcessEvents();
    EXPECT_EQ(left->GetValue().utf8_string(), "12");
    dialog->OnOK();
    EXPECT_EQ(result.marginLeft, 12);
}

// Letters in a margin field are refused at OK with the field's message and
// the focus back on it; nothing is stored until the field holds a number.
TEST_F(AppSetupWindowTest, LettersInAMarginFieldAreRefusedNotStoredAsZero)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    Open(Values(5));
    CPEdit* left = dialog->GetMarginEdit(CAppSetup::kIdMarginLeft);
    ASSERT_NE(left, nullptr);
    left->SetFocus();
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == left; }));
    left->SelectAll();
    left->WriteText("ab");
    windowtest::ProcessEvents();
    // A marker that tells an untouched result from one where the letters were stored as 0.
    result.marginLeft = -1;
    // Moves the focus away first, so that finding it on the left field afterwards proves that OnOK
    // put it there.
    dialog->FindWindow(CAppSetup::kIdMarginTop)->SetFocus();
    windowtest::ProcessEvents();
    dialog->OnOK();
    windowtest::ProcessEvents();
    // One message in all, counting both the loss of focus and the OnOK.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ange marginalen \"Vänster\" som ett heltal i millimeter.");
    EXPECT_EQ(result.marginLeft, -1) << "nothing stored";
    EXPECT_TRUE(container->IsShown());
    EXPECT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == left; }));

    left->SelectAll();
    left->WriteText("15");
    windowtest::ProcessEvents();
    dialog->OnOK();
    // No further message: the corrected number is accepted by the same open dialog.
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(result.marginLeft, 15);
}

// The margins typed in the program settings are those of the printout.
TEST(MainWindowSettings, ThePrintoutUsesTheMarginsTypedInTheSettings)
{
    // Checked before the folder and the environment are touched, so a skipped run has nothing to
    // restore.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tamrell-setup-margins-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    // A copy of the shared settings' margins, which outlive this test and are put back at the end.
    const std::array<int, 4> before = GetReportSettings().margins;

    // The left edge (points) of the printed word.
    const auto printedLeft = [&](const std::string& name) {
        struct CLetter : CPrintContent
        {
            int PrintContent() override
            {
                PrintTextBlock("Hyresavtal", "Arial", 12, 0, 100);
                return 1;
            }
        } letter;
        // The print objects refer to the letter and the data, so these are declared first and
        // outlive the job.
        CPrintContentData data(letter);
        CPrintHandler job;
        job.AddPrintData(&data, 0);
        EXPECT_TRUE(job.PreparePrinterPages(0, 0));
        std::string path = (root / name).string();
        EXPECT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""));
        // With -bbox, pdftotext writes one element per word with its coordinates in points. The
        // dash sends them to standard output and the error output is dropped.
        const std::string boxes = testsupport::CommandOutput("pdftotext -bbox '" + path + "' - 2>/dev/null");
        const size_t word = boxes.find(">Hyresavtal</word>");
        // Searches backwards from the word's text to the nearest xMin, which is the one in its own
        // element. The 6 added below skips the characters xMin=" to reach the number.
        const size_t at = word == std::string::npos ? word : boxes.rfind("xMin=\"", word);
        return at == std::string::npos ? -1.0 : std::atof(boxes.c_str() + at + 6);
    };

    auto* window = new CMainFrame();
    window->Show();
    windowtest::ProcessEvents();
    bool seen = false;
    window->CallAfter([&seen] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                {
                    seen = true;
                    CPEdit* left = setup->GetMarginEdit(CAppSetup::kIdMarginLeft);
                    // Sets the text in the edit control and not the member, so OnOK must pick the
                    // number up from the field.
                    left->SetValue("50");
                    setup->OnOK();
                }
    });
    window->ShowSettingsDialog();
    ASSERT_TRUE(seen);
    EXPECT_EQ(GetReportSettings().margins[0], 50);
    // Points per millimetre: 72 points to an inch of 25.4 mm. 50 mm is about 141.7 points and 15
    // mm about 42.5; the tolerance of 2 points is roughly 0.7 mm.
    const double mm = 72.0 / 25.4;
    EXPECT_NEAR(printedLeft("fifty.pdf"), 50 * mm, 2.0);

    // The same round with 15 in the same frame, showing that a later change reaches the next
    // printout without a restart.
    window->CallAfter([] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                {
                    setup->GetMarginEdit(CAppSetup::kIdMarginLeft)->SetValue("15");
                    setup->OnOK();
                }
    });
    window->ShowSettingsDialog();
    EXPECT_NEAR(printedLeft("fifteen.pdf"), 15 * mm, 2.0);

    // Put back and saved while XDG_CONFIG_HOME still names the test folder, so the save goes there
    // and not to the user's settings.
    GetReportSettings().margins = before;
    SaveReportSettings();
    window->Destroy();
    windowtest::ProcessEvents();
    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
}
