// The dialogs of the chart of accounts, the mapping table, the appendices
// and the SIE files, reached the user's way on the test company: each runs
// on the program's dialog base inside the modal container, which takes the
// dialog's caption, and ends the way the dialog's buttons say.
#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "accounts/view/resultat_dlg.h"
#include "accounts/view/template_placement.h"
#include "closing/bokf_data.h"
#include "accounts/view/konto_select_dlg.h"
#include "accounts/view/koppling_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/dialog_keys.h"
#include "ui/grid/grid_window.h"
#include "util/file/sys_helpers.h"

namespace
{
class AccountDialogsRoadTest : public CTestCompanySession
{
protected:
    AccountDialogsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static void Quit(CMainFrame* frame)
    {
        GetClosing().SetModified(false);
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};

// The help the program was asked for, through its help route: the dialog
// base's help goes there as the frame wiring sets it up.
int g_helpAsked = 0;
void NoteHelpRequests()
{
    g_helpAsked = 0;
    SetHelpHandler([](int context) {
        g_helpAsked = context;
        return true;
    });
}
} // namespace

// "Kopplingstabell" from the menu: the container carries the dialog's
// caption, can be made larger (the grid grows with it) but never smaller
// than the dialog was made, its help asks the program's help route (the
// route of every dialog of the base) for its own topic, and "Avbryt" on an
// unchanged table closes it.
TEST_F(AccountDialogsRoadTest, TheMappingTableRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    NoteHelpRequests();
    CRefusePlainDialogs plain;
    bool ran = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* mapping = dynamic_cast<CKopplingDlg*>(container.GetPage());
        ASSERT_NE(mapping, nullptr);
        ran = true;
        EXPECT_EQ(container.GetTitle().utf8_string().rfind("Kopplingstabell: ", 0), 0u)
            << container.GetTitle().utf8_string();
        EXPECT_FALSE(mapping->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        const wxSize designed = container.GetSize();
        const int gridWidth = mapping->GetGrid()->GetSize().x;
        container.SetSize(designed.x + 120, designed.y + 80);
        windowtest::ProcessEvents();
        EXPECT_EQ(mapping->GetGrid()->GetSize().x, gridWidth + 120);
        container.SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container.GetSize().x, designed.x);
        EXPECT_GE(container.GetSize().y, designed.y);
        // The help request the toolkit sends for the help key.
        wxHelpEvent help(wxEVT_HELP, mapping->GetId());
        help.SetEventObject(mapping);
        mapping->ProcessWindowEvent(help);
        windowtest::ProcessEvents();
        EXPECT_EQ(g_helpAsked, static_cast<int>(GetDialogHelpId(CKopplingDlg::kTemplateId, false, 0)));
        EXPECT_TRUE(container.IsModal()) << "help leaves the table open";
        wxWindow* cancel = mapping->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
        press.SetEventObject(cancel);
        cancel->ProcessWindowEvent(press);
        windowtest::ProcessEvents();
        EXPECT_FALSE(container.IsModal());
        if (container.IsModal())
            container.EndModal(wxID_ABORT);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    SetHelpHandler({});
    EXPECT_TRUE(ran) << "the mapping table did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    Quit(frame);
}

// "Sök..." in the mapping table opens "Välj konto" in a container of its
// own above the table's: the number typed there picks the account's line,
// and "&OK" makes that account's row the table's current one.
TEST_F(AccountDialogsRoadTest, TheMappingTablesSearchChoosesInTheSelectDialog)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    bool ran = false, chosen = false;
    std::string wanted, current;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* mapping = dynamic_cast<CKopplingDlg*>(container.GetPage());
        ASSERT_NE(mapping, nullptr);
        ran = true;
        CPGrid* grid = mapping->GetGrid();
        ASSERT_GT(grid->GetNumberRows(), 1);
        // The first row's account is looked for from the last row.
        mapping->GetGridData()->GetCellText(wanted, 0, 0);
        wanted = wanted.substr(0, wanted.find(' '));
        grid->SetCurCell(grid->GetNumberRows() - 1, 0, kCurCellShow);
        WhenShown<CKontoSelectDlg>([&](CKontoSelectDlg& select) {
            auto* host = dynamic_cast<CModalContainerDlg*>(select.GetParent());
            ASSERT_NE(host, nullptr);
            EXPECT_NE(host, &container);
            EXPECT_EQ(host->GetTitle().utf8_string(), "Välj konto");
            EXPECT_EQ(select.FindWindow(CKontoSelectDlg::kIdCreate), nullptr) << "the table creates no account";
            auto* number = dynamic_cast<wxTextCtrl*>(select.FindWindow(CKontoSelectDlg::kIdNumber));
            ASSERT_NE(number, nullptr);
            number->SetValue(wxString::FromUTF8(wanted));
            windowtest::ProcessEvents();
            wxWindow* ok = select.GetConfirmButton();
            ASSERT_TRUE(ok->IsEnabled());
            wxCommandEvent press(wxEVT_BUTTON, ok->GetId());
            press.SetEventObject(ok);
            ok->ProcessWindowEvent(press);
            chosen = !host->IsModal();
            if (host->IsModal())
                host->EndModal(wxID_CANCEL);
        });
        wxWindow* search = mapping->FindWindow(CKopplingDlg::kIdSearch);
        ASSERT_NE(search, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, search->GetId());
        press.SetEventObject(search);
        search->ProcessWindowEvent(press);
        windowtest::ProcessEvents();
        int r = -1, c = -1;
        if (grid->GetCurCell(r, c))
            mapping->GetGridData()->GetCellText(current, r, 0);
        container.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the mapping table did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_TRUE(chosen) << "OK did not end the select dialog";
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(current.rfind(wanted + " ", 0), 0u) << current;
    Quit(frame);
}

// "OK" in "Skapa konto" with a base account that no heading of the balance
// sheet collects asks where it goes in the library's placement dialog, in
// a dialog container modal over the account dialog: the base account shows
// in the library's read-only edit, Return with no row chosen presses OK,
// which warns and keeps the question open, and Escape cancels it, which
// keeps the account dialog open and stores no account.
TEST_F(AccountDialogsRoadTest, AnUnplacedBaseAccountIsAskedForInTheLibrarysPlacementDialog)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CKontoDlg* accounts = OpenKontoplanPage(*frame);
    ASSERT_NE(accounts, nullptr);
    IBaskontoPlacement* placement = GetBaskontoPlacement();
    ASSERT_NE(placement, nullptr);
    CKontoHanterare& store = GetKontoHanterare();
    // A free balance-sheet number that is a base account of the base chart
    // which no heading collects.
    CKopplingsTabellData* mapping = store.GetEnvironment().GetMappingTable();
    ASSERT_NE(mapping, nullptr);
    int number = 0;
    std::string row, intervals;
    CKopplingsKontoInfo info;
    for (int n = 1000; n < 3000 && number == 0; ++n)
        if (!store.KontoExists(n) && mapping->FindBaskonto(n, &info) && !placement->FindPlacement(n, row, intervals))
            number = n;
    ASSERT_GT(number, 0);
    const std::string text = std::to_string(number);

    bool created = false;
    bool asked = false;
    WhenShown<CKontoSkapaDlg>([&](CKontoSkapaDlg& create) {
        created = true;
        static_cast<wxTextCtrl*>(create.FindWindow(kCtrlKontoNummer))->SetValue(wxString::FromUTF8(text));
        static_cast<wxTextCtrl*>(create.FindWindow(kCtrlKontoNamn))->SetValue("Placeringskonto");
        static_cast<wxComboBox*>(create.FindWindow(kCtrlBaskonto))->SetValue(wxString::FromUTF8(text));
        create.SetChanged();
        WhenShown<CPlaceraBasKontoDlg>([&](CPlaceraBasKontoDlg& place) {
            asked = true;
            auto* container = dynamic_cast<CModalContainerDlg*>(place.GetParent());
            ASSERT_NE(container, nullptr);
            EXPECT_TRUE(container->IsModal());
            EXPECT_EQ(container->GetParent(), wxGetTopLevelParent(&create));
            EXPECT_EQ(container->GetTitle().utf8_string(), "Bestäm var baskontot ska ligga i Balansräkningen");
            auto* edit = dynamic_cast<CPEdit*>(place.GetCtrl(CPlaceraBasKontoDlg::kIdBaseEdit));
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->IsReadOnlyEdit());
            EXPECT_EQ(edit->GetText(), text);
            EXPECT_EQ(place.GetCtrl(CPlaceraBasKontoDlg::kIdRowCombo), place.RowCombo());
            EXPECT_GT(place.RowCombo()->GetCount(), 0u);
            const size_t boxes = m_presenter.boxes.size();
            wxKeyEvent enter(wxEVT_CHAR_HOOK);
            enter.m_keyCode = WXK_RETURN;
            enter.SetEventObject(place.RowCombo());
            place.GetEventHandler()->ProcessEvent(enter);
            windowtest::ProcessEvents();
            ASSERT_EQ(m_presenter.boxes.size(), boxes + 1);
            EXPECT_EQ(m_presenter.boxes.back().text,
                      "Ange var baskonto '" + text + "' ska ligga i Balansräkningen");
            EXPECT_TRUE(container->IsModal()) << "the question stays open";
            EXPECT_FALSE(windowtest::SaveScreenshot(container, "road_placera_bas_konto").empty());
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(container);
            container->GetEventHandler()->ProcessEvent(escape);
            windowtest::ProcessEvents();
            EXPECT_FALSE(container->IsModal());
        });
        EXPECT_FALSE(create.RunOk());
        auto* shown = dynamic_cast<CModalContainerDlg*>(wxGetTopLevelParent(&create));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsModal()) << "the account dialog stays open";
        shown->EndModal(wxID_CANCEL);
    });
    accounts->CreateKonto();
    windowtest::ProcessEvents();
    EXPECT_TRUE(created);
    std::string told;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        told += box.text + "\n";
    EXPECT_TRUE(asked) << number << "\n" << told;
    EXPECT_FALSE(store.KontoExists(number));
    Quit(frame);
}

// "Nytt konto" on the chart of accounts opens "Skapa konto" on the dialog
// base in the modal container: the container carries the caption, the
// name field has room at the designed size and grows when the container is
// made larger, the container never gets smaller than designed, and Return
// in the name field is OK: the account is stored and the dialog closed.
TEST_F(AccountDialogsRoadTest, TheCreateAccountDialogRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CKontoDlg* accounts = OpenKontoplanPage(*frame);
    ASSERT_NE(accounts, nullptr);
    CKontoHanterare& store = GetKontoHanterare();
    IBaskontoPlacement* placement = GetBaskontoPlacement();
    ASSERT_NE(placement, nullptr);
    CKopplingsTabellData* mapping = store.GetEnvironment().GetMappingTable();
    ASSERT_NE(mapping, nullptr);
    // A free number that is a base account some heading of the balance
    // sheet collects: OK asks nothing about its place.
    int number = 0;
    std::string row, intervals;
    CKopplingsKontoInfo info;
    for (int n = 1000; n < 3000 && number == 0; ++n)
        if (!store.KontoExists(n) && mapping->FindBaskonto(n, &info) && placement->FindPlacement(n, row, intervals))
            number = n;
    ASSERT_GT(number, 0);
    CRefusePlainDialogs plain;
    bool ran = false, closed = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* create = dynamic_cast<CKontoSkapaDlg*>(container.GetPage());
        ASSERT_NE(create, nullptr);
        ran = true;
        EXPECT_EQ(container.GetTitle().utf8_string(), "Skapa konto");
        EXPECT_FALSE(create->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        auto* numberField = dynamic_cast<wxTextCtrl*>(create->FindWindow(kCtrlKontoNummer));
        auto* nameField = dynamic_cast<wxTextCtrl*>(create->FindWindow(kCtrlKontoNamn));
        ASSERT_NE(numberField, nullptr);
        ASSERT_NE(nameField, nullptr);
        const wxSize designed = container.GetSize();
        const int nameWidth = nameField->GetSize().x;
        EXPECT_GT(nameWidth, 100) << "the long base-account lines leave the name its room";
        container.SetSize(designed.x + 150, designed.y + 60);
        windowtest::ProcessEvents();
        EXPECT_GT(nameField->GetSize().x, nameWidth) << "the name field grows with the window";
        container.SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container.GetSize().x, designed.x);
        EXPECT_GE(container.GetSize().y, designed.y);

        numberField->SetValue(wxString::FromUTF8(std::to_string(number)));
        nameField->SetValue(wxString::FromUTF8("Vägkonto"));
        static_cast<wxComboBox*>(create->FindWindow(kCtrlBaskonto))
            ->SetValue(wxString::FromUTF8(std::to_string(number)));
        windowtest::ProcessEvents();
        nameField->SetFocus();
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(nameField);
        create->GetEventHandler()->ProcessEvent(enter);
        windowtest::ProcessEvents();
        closed = !container.IsModal();
        if (container.IsModal())
            container.EndModal(wxID_CANCEL);
    });
    wxWindow* button = accounts->FindWindow(kCtrlNyKonto);
    ASSERT_NE(button, nullptr);
    wxCommandEvent press(wxEVT_BUTTON, button->GetId());
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "\"Skapa konto\" did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_TRUE(closed) << "Return did not end the dialog";
    const CKonto* made = store.FindKonto(number);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_namn, "Vägkonto");
    Quit(frame);
}

#include <filesystem>

#include <wx/listctrl.h>

#include "closing/settings/app_settings.h"
#include "sie/view/sie_file_choice.h"

namespace
{
void Press(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    ASSERT_TRUE(button->IsShown() && button->IsEnabled()) << "control " << id;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
}

void PressKey(wxWindow* dialog, wxWindow* focus, int key)
{
    focus->SetFocus();
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(focus);
    dialog->GetEventHandler()->ProcessEvent(event);
    windowtest::ProcessEvents();
}
} // namespace

// "Import från bokföringen (SIE-fil)" from the menu runs on the dialog base
// in the modal container: the container carries the caption, can be made
// larger (the list grows) but never smaller than at the start, "&Hjälp"
// asks for the dialog's own help, Escape ends it without an import, and
// Return on a file found through "&Bläddra ..." is OK: the program goes on
// with that file (its folder becomes the folder of the next choice).
TEST_F(AccountDialogsRoadTest, TheSieFileListRunsOnTheDialogBaseInTheContainer)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(GetClosing().m_closingType, 1) << "an annual closing chooses one file from the list";
    const fs::path empty = m_company.Root() / "sie_empty";
    const fs::path other = m_company.Root() / "sie_other";
    fs::create_directories(empty);
    fs::create_directories(other);
    fs::copy_file(TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE", other / "BLBLOV_SIE4.SE");
    m_settings->WriteSettingString("SiePath", empty.string() + "/");
    const std::string readBefore = GetClosing().m_sieFileRead;

    CRefusePlainDialogs plain;
    NoteHelpRequests();
    bool ran = false, cancelled = false;
    WhenShown<CSieImportFileListDlg2>([&](CSieImportFileListDlg2& list) {
        auto* container = dynamic_cast<CModalContainerDlg*>(list.GetParent());
        ASSERT_NE(container, nullptr);
        ran = true;
        EXPECT_TRUE(container->IsModal());
        EXPECT_EQ(container->GetTitle().utf8_string(), "Import från bokföringen (SIE-fil)");
        EXPECT_FALSE(list.FindWindow(CModalContainerDlg::kTitleTextId)->IsShown()) << "the caption shows once";
        EXPECT_EQ(list.GetList()->GetItemCount(), 0);
        EXPECT_FALSE(list.FindWindow(CSieImportFileListDlg2::kIdOk)->IsEnabled()) << "no row, no OK";
        EXPECT_TRUE(container->HasFlag(wxRESIZE_BORDER));
        const wxSize designed = container->GetSize();
        const int listWidth = list.GetList()->GetSize().x;
        container->SetSize(designed.x + 120, designed.y + 80);
        windowtest::ProcessEvents();
        EXPECT_EQ(list.GetList()->GetSize().x, listWidth + 120) << "the list grows with the window";
        container->SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container->GetSize().x, designed.x);
        EXPECT_GE(container->GetSize().y, designed.y);
        Press(&list, CSieImportFileListDlg2::kIdHelp);
        EXPECT_EQ(g_helpAsked, static_cast<int>(GetDialogHelpId(CSieImportFileListDlg2::kTemplateList, false, 0)));
        PressKey(&list, list.GetList(), WXK_ESCAPE);
        cancelled = !container->IsModal();
        if (container->IsModal())
            container->EndModal(wxID_ABORT);
    });
    frame->RunCommand(33040);
    windowtest::ProcessEvents();
    SetHelpHandler({});
    EXPECT_TRUE(ran) << "the SIE file list did not come up in the modal container";
    EXPECT_TRUE(cancelled) << "Escape did not end the list";
    EXPECT_EQ(GetClosing().m_sieFileRead, readBefore) << "nothing is read after Escape";
    EXPECT_EQ(m_settings->GetSettingString("SiePath"), empty.string() + "/");

    bool chosen = false;
    WhenShown<CSieImportFileListDlg2>([&](CSieImportFileListDlg2& list) {
        auto* container = dynamic_cast<CModalContainerDlg*>(list.GetParent());
        ASSERT_NE(container, nullptr);
        m_files.answer = (other / "BLBLOV_SIE4.SE").string();
        Press(&list, CSieImportFileListDlg2::kIdBrowse);
        windowtest::ProcessEvents();
        ASSERT_EQ(list.GetList()->GetItemCount(), 1);
        EXPECT_EQ(list.GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0)
            << "the browsed file comes selected";
        PressKey(&list, list.GetList(), WXK_RETURN);
        chosen = !container->IsModal();
        if (container->IsModal())
            container->EndModal(wxID_ABORT);
    });
    frame->RunCommand(33040);
    windowtest::ProcessEvents();
    m_files.answer.clear();
    EXPECT_TRUE(chosen) << "Return did not end the list with the file";
    EXPECT_EQ(m_settings->GetSettingString("SiePath"), other.string() + "/")
        << "the program went on with the file chosen";
    Quit(frame);
}

#include "sie/view/open_dlg.h"
#include "util/file/sys_helpers.h"

// "Öppna tamrell..." from the menu: the open dialog of the run mode stands
// on the dialog base in the modal container: the container carries its
// caption, "&Hjälp" asks for the dialog's own help, "&Arbetsgång" for the
// workflow topic of the program's help (the dialog stays open), and Escape
// ends it with the open closing left as it was.
TEST_F(AccountDialogsRoadTest, TheOpenDialogRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string openFolder = GetClosing().Environment().closingFolder;
    CRefusePlainDialogs plain;
    NoteHelpRequests();
    bool ran = false, cancelled = false;
    WhenShown<CBaseDialog>([&](CBaseDialog& open) {
        auto* container = dynamic_cast<CModalContainerDlg*>(open.GetParent());
        ASSERT_NE(container, nullptr);
        const bool clientManager = dynamic_cast<COpenDlg*>(&open) != nullptr;
        ran = clientManager || dynamic_cast<CFOpenDlg*>(&open) != nullptr;
        ASSERT_TRUE(ran) << "another dialog came up: " << container->GetTitle().utf8_string();
        EXPECT_EQ(open.GetTemplateId(), clientManager ? COpenDlg::kTemplateId : CFOpenDlg::kTemplateId);
        EXPECT_EQ(container->GetTitle().utf8_string(), "Larnex Tamrell - Öppna");
        EXPECT_FALSE(open.FindWindow(CModalContainerDlg::kTitleTextId)->IsShown()) << "the caption shows once";
        Press(&open, kOpenIdHelp);
        EXPECT_EQ(g_helpAsked, static_cast<int>(GetDialogHelpId(open.GetTemplateId(), false, 0)));
        EXPECT_TRUE(container->IsModal()) << "help leaves the dialog open";
        int topicAsked = 0;
        SetHelpHandler([&topicAsked](int context) {
            topicAsked = context;
            return true;
        });
        Press(&open, kOpenIdWorkflow);
        SetHelpHandler({});
        EXPECT_EQ(topicAsked, 98591 + kHelpContextOffset);
        EXPECT_TRUE(container->IsModal()) << "the workflow topic leaves the dialog open";
        PressKey(&open, open.GetCtrl(kOpenIdClosings), WXK_ESCAPE);
        cancelled = !container->IsModal();
        if (container->IsModal())
            container->EndModal(wxID_ABORT);
    });
    frame->RunCommand(33061);
    windowtest::ProcessEvents();
    SetHelpHandler({});
    EXPECT_TRUE(ran) << "the open dialog did not come up in the modal container";
    EXPECT_TRUE(cancelled) << "Escape did not end the open dialog";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(GetClosing().Environment().closingFolder, openFolder);
    Quit(frame);
}

// "V&isa resultat" from the command menu opens the result window on the
// dialog base in a container of its own that does not hold the program:
// the container carries the caption, the amounts are the library's
// read-only edits, the command again brings up the same window, and
// "&Stäng" ends the window, which the program then forgets.
TEST_F(AccountDialogsRoadTest, TheResultWindowIsAModelessDialogOfTheBase)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const auto openFromMenu = [frame] {
        wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdVisaResultat));
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        windowtest::ProcessEvents();
    };
    const auto containers = [] {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window);
                container && container->IsShown() && dynamic_cast<CKontostellningDlg*>(container->GetPage()))
                ++count;
        return count;
    };
    openFromMenu();
    ASSERT_TRUE(IsResultWindowOpen());
    auto* window = windowtest::ShownContainerPage<CKontostellningDlg>();
    ASSERT_NE(window, nullptr) << "\"Visa resultat\" is not a dialog of the base in its container";
    auto* container = dynamic_cast<CModalContainerDlg*>(window->GetParent());
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->IsModal()) << "the program goes on beside the window";
    EXPECT_TRUE(frame->IsEnabled());
    EXPECT_EQ(container->GetTitle().utf8_string(), "Visa resultat");
    EXPECT_EQ(window->GetTemplateId(), CKontostellningDlg::kTemplateId);
    EXPECT_FALSE(window->FindWindow(CModalContainerDlg::kTitleTextId)->IsShown()) << "the caption shows once";
    for (int id : {CKontostellningDlg::kIdObokat, CKontostellningDlg::kIdBokat, CKontostellningDlg::kIdKlass9,
                   CKontostellningDlg::kIdFg})
    {
        auto* field = dynamic_cast<CPEdit*>(window->GetCtrl(id));
        ASSERT_NE(field, nullptr) << id;
        EXPECT_TRUE(field->IsReadOnlyEdit()) << id;
        EXPECT_EQ(field, window->GetField(id));
    }
    EXPECT_FALSE(window->GetField(CKontostellningDlg::kIdObokat)->GetValue().empty());
    windowtest::ExpectNeverSmallerThanDesigned(*container);

    openFromMenu();
    EXPECT_EQ(windowtest::ShownContainerPage<CKontostellningDlg>(), window) << "opened again: the same window";
    EXPECT_EQ(containers(), 1);

    wxWindow* close = window->FindWindow(wxID_CANCEL);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetLabel().utf8_string(), "&Stäng");
    wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
    press.SetEventObject(close);
    close->ProcessWindowEvent(press);
    EXPECT_FALSE(IsResultWindowOpen());
    windowtest::ProcessEvents();
    EXPECT_EQ(containers(), 0);
    Quit(frame);
}

// "Skriv ut" in the mapping table opens its print choice on the dialog
// base in a container of its own above the table's: the container carries
// the caption, the output buttons wait for a ticked printout, and "Avbryt"
// ends the choice with the table still open.
TEST_F(AccountDialogsRoadTest, TheMappingPrintChoiceRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    bool chosen = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        auto* table = dynamic_cast<CModalContainerDlg*>(mapping.GetParent());
        ASSERT_NE(table, nullptr);
        WhenShown<CKopplingPrintDlg>([&](CKopplingPrintDlg& print) {
            chosen = true;
            auto* container = dynamic_cast<CModalContainerDlg*>(print.GetParent());
            ASSERT_NE(container, nullptr);
            EXPECT_NE(container, table);
            EXPECT_TRUE(container->IsModal());
            EXPECT_EQ(container->GetTitle().utf8_string(), "Skriv ut");
            EXPECT_EQ(print.GetTemplateId(), CKopplingPrintDlg::kTemplateId);
            EXPECT_FALSE(print.FindWindow(CModalContainerDlg::kTitleTextId)->IsShown()) << "the caption shows once";
            for (int id : {CKopplingPrintDlg::kIdPrint, CKopplingPrintDlg::kIdPreview})
                EXPECT_FALSE(print.FindWindow(id)->IsEnabled()) << id << ": nothing ticked";
            // A click on "Fältkod 1", as the user ticks it.
            auto* code1 = dynamic_cast<wxCheckBox*>(print.FindWindow(CKopplingPrintDlg::kIdCode1));
            ASSERT_NE(code1, nullptr);
            EXPECT_EQ(code1->GetLabel().utf8_string(), "Fältkod 1");
            code1->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, code1->GetId());
            tick.SetEventObject(code1);
            tick.SetInt(1);
            code1->ProcessWindowEvent(tick);
            for (int id : {CKopplingPrintDlg::kIdPrint, CKopplingPrintDlg::kIdPreview})
                EXPECT_TRUE(print.FindWindow(id)->IsEnabled()) << id;
            // "&Hjälp" asks the program's help for the dialog's topic, which
            // says why it cannot show it (no help address on the test company).
            wxWindow* help = print.FindWindow(CKopplingPrintDlg::kIdHelp);
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->GetLabel().utf8_string(), "&Hjälp");
            m_presenter.boxes.clear();
            wxCommandEvent ask(wxEVT_BUTTON, help->GetId());
            ask.SetEventObject(help);
            help->ProcessWindowEvent(ask);
            windowtest::ProcessEvents();
            std::string said;
            for (const CMessageBoxRequest& box : m_presenter.boxes)
                said += box.text + "\n";
            EXPECT_NE(said.find("Hjälpen kan inte visas "), std::string::npos) << said;
            wxWindow* cancel = print.FindWindow(wxID_CANCEL);
            ASSERT_NE(cancel, nullptr);
            wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
            press.SetEventObject(cancel);
            cancel->ProcessWindowEvent(press);
            EXPECT_FALSE(container->IsModal()) << "Avbryt did not end the print choice";
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        wxWindow* button = mapping.FindWindow(CKopplingDlg::kIdPrint);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
        EXPECT_TRUE(table->IsModal()) << "the mapping table stays open";
        if (table->IsModal())
            table->EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(chosen) << "the print choice did not come up in a container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    Quit(frame);
}
