// Settings of the program's settings file and its settings dialog reach
// what the running program does: its printouts and its questions.
#include <gtest/gtest.h>

#include <cairo-pdf.h>

#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_margins_dlg.h"
#include "report/print/print_adjustment.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/modal_container_dlg.h"
#include "print/print_data.h"
#include "print/print_handler.h"
#include "print/view/gtk_printer.h"
#include "print/view/pdf_save_ui.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/color_provider.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/lib_settings.h"
#include "ui/dialog/wx_colors.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/frame_commands.h"
#include "util/file/ini_file.h"

namespace
{
// The documents the printer got, by their page counts.
std::vector<int> g_documents;

bool CountingSubmitter(const wxPrintData&, const std::string&, const std::vector<cairo_surface_t*>& pages, double,
                       double, std::string&)
{
    g_documents.push_back(static_cast<int>(pages.size()));
    return true;
}

class CThreePages : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        for (int page = 1; page <= 3; ++page)
        {
            if (page > 1)
                RequestPageBreak();
            PrintAt(0, "Sidan " + std::to_string(page), 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class SettingsRoadTest : public CTestCompanySession
{
protected:
    SettingsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
    void TearDown() override
    {
        CGtkPrinterContext::SetSubmitter(nullptr);
        SetPrinterSystem(nullptr);
        CTestCompanySession::TearDown();
    }
};
} // namespace

// "ONEPAGEPERDOC" in the settings file, read at every print: 0 sends the
// three pages as one document, 1 each page as a document of its own.
TEST_F(SettingsRoadTest, OnePagePerDocumentSendsEveryPageAsADocumentOfItsOwn)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The program's printers, as its start installs them.
    InstallPrintWindows(frame);
    CGtkPrinterContext::SetSubmitter(&CountingSubmitter);

    const struct
    {
        const char* stored; // null: no such line
        std::vector<int> documents;
    } cases[] = {{nullptr, {3}}, {"1", {1, 1, 1}}, {"0", {3}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
        {
            ASSERT_TRUE(IniWriteString(kAppIniSection, "ONEPAGEPERDOC", c.stored, kAppIniFile));
        }
        CThreePages pages;
        CPrintHandler job;
        job.SetAskForPrinter(false);
        job.AddPrintData(&pages, 0);
        ASSERT_TRUE(job.PreparePrinterPages(0, 0));
        g_documents.clear();
        job.Print(nullptr);
        EXPECT_EQ(g_documents, c.documents);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The closing-transactions page of the running program, its first
// transaction shown.
CTransPage* ShowFirstTransaction(CMainFrame& frame)
{
    if (!frame.ShowPage(kTransPageId))
        return nullptr;
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CDialogPageView*>(frame.GetActiveView());
    auto* dialog = view ? dynamic_cast<CPanelPageDialog*>(view->GetDialog()) : nullptr;
    auto* page = dialog ? dynamic_cast<CTransPage*>(dialog->GetPanel()) : nullptr;
    if (!page)
        return nullptr;
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    return page;
}

// The open closing's transactions, with a stored one made when it has none.
CTransHanterare* EnsureOneStoredTransaction()
{
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    if (!section)
        return nullptr;
    CTransHanterare& store = section->ClosingTransactions();
    if (store.GetCount() == 0)
    {
        CTrans* trans = store.NewTrans("A");
        trans->text = "Periodisering av hyra";
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 1250;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 1250;
        trans->stored = true;
        store.RecalcAllBalances();
    }
    return &store;
}

// "&Programinställningar..." from the menu; `work` runs while it is shown
// and closes it. False when the dialog did not open.
bool InTheSettingsDialog(CMainFrame& frame, const std::function<void(CAppSetup&)>& work)
{
    bool seen = false;
    frame.CallAfter([&seen, work] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                {
                    seen = true;
                    work(*setup);
                }
    });
    wxCommandEvent command(wxEVT_MENU, WxCommandId(CMainFrame::kCmdSettings));
    frame.ProcessWindowEvent(command);
    windowtest::ProcessEvents();
    return seen;
}

// A click on the settings dialog's check box, then OK.
void ClickInSettingsAndConfirm(CMainFrame& frame, int checkId, bool& seen)
{
    seen = InTheSettingsDialog(frame, [checkId](CAppSetup& setup) {
        gridtest::ClickWindow(setup.FindWindow(checkId));
        setup.OnOK();
    });
}
} // namespace

// "Fråga innan ändring av tamrellstransaktion påbörjas" (on by default):
// the first change of a stored closing transaction asks "Starta
// redigering?"; "Nej" puts the text back, "Ja" lets the change go on and
// asks no more. Turned off in the settings dialog, nothing is asked.
TEST_F(SettingsRoadTest, TheStartEditQuestionFollowsItsSetting)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetReportSettings().askBeforeStartModify);
    CTransHanterare* store = EnsureOneStoredTransaction();
    ASSERT_NE(store, nullptr);
    const std::string stored = store->GetTransAt(0)->text;
    CTransPage* page = ShowFirstTransaction(*frame);
    ASSERT_NE(page, nullptr);
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetValue().utf8_string(), stored);
    const auto type = [&](const char* typed) {
        gridtest::ClickWindow(text);
        text->SetInsertionPointEnd();
        wxUIActionSimulator sim;
        sim.Text(typed);
        windowtest::ProcessEvents();
    };

    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    type("x");
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Starta redigering?");
    EXPECT_EQ(text->GetValue().utf8_string(), stored) << "Nej keeps the stored text";
    EXPECT_FALSE(page->Model().HasSomethingToSave());

    m_presenter.answers = {1};
    type("xy");
    EXPECT_EQ(m_presenter.boxes.size(), 2u) << "asked once for the change";
    EXPECT_EQ(text->GetValue().utf8_string(), stored + "xy");
    EXPECT_TRUE(page->Model().HasSomethingToSave());
    page->Model().Undo();
    page->ShowTrans(0);
    windowtest::ProcessEvents();

    // Turned off in the settings dialog: stored, and nothing is asked.
    bool seen = false;
    ClickInSettingsAndConfirm(*frame, CAppSetup::kIdAskBeforeModify, seen);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(GetReportSettings().askBeforeStartModify);
    EXPECT_EQ(GetIniInt(kAppIniSection, "AskBeforeStartModify", 1, kAppIniFile), 0);
    page = ShowFirstTransaction(*frame);
    ASSERT_NE(page, nullptr);
    text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(page->Model().HasSomethingToSave());
    m_presenter.boxes.clear();
    type("z");
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_EQ(text->GetValue().utf8_string(), stored + "z");
    page->Model().Undo();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// An account the chart lacks typed into a stored transaction's grid: the
// start question comes once for the edit, whatever the walk after it. "Ja",
// then "Avbryt" to creating the account, leaves the text in its cell, and
// moving the focus about asks nothing more; "Nej" ends the edit, the cell
// keeps its account and the walk asks nothing either.
TEST_F(SettingsRoadTest, TheStartEditQuestionComesOncePerEdit)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetReportSettings().askBeforeStartModify);
    CTransHanterare* store = EnsureOneStoredTransaction();
    ASSERT_NE(store, nullptr);
    ASSERT_GE(store->GetTransAt(0)->GetRowCount(), 2);
    const int account = store->GetTransAt(0)->Rows()[0].account;
    for (const bool yes : {true, false})
    {
        SCOPED_TRACE(yes ? "Ja" : "Nej");
        CTransPage* page = ShowFirstTransaction(*frame);
        ASSERT_NE(page, nullptr);
        auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
        ASSERT_NE(text, nullptr);
        CPGrid* grid = page->GetGrid();
        m_presenter.boxes.clear();
        m_presenter.answers = yes ? std::deque<int>{1, 2} : std::deque<int>{2};
        gridtest::ClickCell(grid, 0, 0);
        wxUIActionSimulator sim;
        sim.Text("1234");
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        if (yes)
        {
            ASSERT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlEnabled(); }));
            EXPECT_EQ(grid->GetActiveControlText(), "1234");
        }
        else
        {
            EXPECT_FALSE(grid->IsCellEditControlEnabled());
            EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string().rfind(std::to_string(account), 0), 0u);
        }
        // The walk: the text field, another cell, the text field again.
        gridtest::ClickWindow(text);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        gridtest::ClickCell(grid, 1, 0);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        gridtest::ClickWindow(text);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        int asked = 0;
        std::string said;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
        {
            asked += box.text == "Starta redigering?";
            said += box.text + "\n";
        }
        EXPECT_EQ(asked, 1) << said;
        EXPECT_FALSE(page->Model().HasSomethingToSave()) << said;
        if (yes)
        {
            // The refused account is asked about once more on the way out;
            // "Avbryt" keeps it in its cell, and Esc there gives it up.
            m_presenter.boxes.clear();
            m_presenter.answers = {2};
            gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_NE(m_presenter.boxes.front().text, "Starta redigering?");
            EXPECT_FALSE(page->Model().IsListMode());
            ASSERT_TRUE(grid->IsCellEditControlEnabled()) << "the refused text was dropped";
            EXPECT_EQ(grid->GetActiveControlText(), "1234");
            EXPECT_TRUE(gridtest::GiveUpCellEdit(grid));
        }
        gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
        ASSERT_TRUE(windowtest::WaitFor([page] { return page->Model().IsListMode(); }));
        EXPECT_EQ(store->GetTransAt(0)->Rows()[0].account, account);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "&Programinställningar..." from the menu of the started program: the field
// with the focus is drawn in the focus highlight and the field it left goes
// back to the window colour; under the client-manager program the e-mail
// field, which the start data fills, is disabled and takes the dialog's colours.
TEST_F(SettingsRoadTest, TheSettingsFieldsShowTheirColours)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const CPColor& provider = GetColorProvider();
    const wxColour highlight = ToWxColour(provider.GetColor(LIBCOLOR_FOCUS_HIGHLIGHT));
    const wxColour plain = ToWxColour(provider.GetColor(SYSCOLOR_WINDOW));
    const wxColour dialogColour = ToWxColour(LibSettings::DialogDefaultBkColor);
    ASSERT_NE(highlight, plain);
    ASSERT_NE(dialogColour, plain);

    const auto focus = [](wxWindow* window) {
        window->SetFocus();
        EXPECT_TRUE(windowtest::WaitFor([window] { return wxWindow::FindFocus() == window; }));
        windowtest::ProcessEvents();
    };

    EXPECT_TRUE(InTheSettingsDialog(*frame, [&](CAppSetup& setup) {
        CPEdit* upper = setup.GetMarginEdit(CAppSetup::kIdMarginTop);
        CPEdit* left = setup.GetMarginEdit(CAppSetup::kIdMarginLeft);
        focus(upper);
        EXPECT_EQ(upper->GetBackgroundColour(), highlight);
        EXPECT_EQ(left->GetBackgroundColour(), plain);
        focus(left);
        EXPECT_EQ(left->GetBackgroundColour(), highlight);
        EXPECT_EQ(upper->GetBackgroundColour(), plain);
        setup.OnCancel();
    }));

    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    for (const bool standAlone : {true, false})
    {
        settings.SetStandAlone(standAlone);
        EXPECT_TRUE(InTheSettingsDialog(*frame, [&](CAppSetup& setup) {
            auto* email = dynamic_cast<CPEdit*>(setup.FindWindow(CAppSetup::kIdEmail));
            EXPECT_NE(email, nullptr);
            if (email)
            {
                EXPECT_EQ(email->IsEnabled(), standAlone);
                EXPECT_EQ(email->GetBackgroundColour(), standAlone ? plain : dialogColour) << standAlone;
            }
            setup.OnCancel();
        }));
    }
    settings.SetStandAlone(wasStandAlone);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A change of the desktop's colours reaches the running program: its
// palette is made again from the stored colour settings, so a colour scheme
// chosen meanwhile ("ColorUsage" 2) gives the dialogs its colours, and
// "ColorUsage" 0 brings the program's own colours back.
TEST_F(SettingsRoadTest, ADesktopColourChangeAppliesTheStoredColourSettings)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const wxColour ownBackground = ToWxColour(LibSettings::DialogDefaultBkColor);
    const wxColour ownText = ToWxColour(LibSettings::DialogDefaultTextColor);
    const auto desktopColoursChange = [frame] {
        wxSysColourChangedEvent changed;
        changed.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(changed);
        windowtest::ProcessEvents();
    };

    ASSERT_TRUE(IniWriteString("ColorScheme 3", "DlgBkColor", "200,10,20", kAppIniFile));
    ASSERT_TRUE(IniWriteString("ColorScheme 3", "DlgTextColor", "0,0,128", kAppIniFile));
    ASSERT_TRUE(IniWriteInt(kAppIniSection, "ColorScheme", 3, kAppIniFile));
    ASSERT_TRUE(IniWriteInt(kAppIniSection, "ColorUsage", 2, kAppIniFile));
    EXPECT_EQ(ToWxColour(LibSettings::DialogDefaultBkColor), ownBackground) << "nothing changes before the event";
    desktopColoursChange();
    EXPECT_EQ(ToWxColour(LibSettings::DialogDefaultBkColor), wxColour(200, 10, 20));
    EXPECT_EQ(ToWxColour(LibSettings::DialogDefaultTextColor), wxColour(0, 0, 128));

    ASSERT_TRUE(IniWriteInt(kAppIniSection, "ColorUsage", 0, kAppIniFile));
    desktopColoursChange();
    EXPECT_EQ(ToWxColour(LibSettings::DialogDefaultBkColor), ownBackground);
    EXPECT_EQ(ToWxColour(LibSettings::DialogDefaultTextColor), ownText);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The fields of the settings dialog have the flat look: the theme's own
// frame gives way to a thin two-level frame at the field's edge, its
// inner line dark while the field has the focus or the mouse is over it.
// The mouse moving on takes the dark line along. A check box's box is
// flat the same way.
TEST_F(SettingsRoadTest, TheSettingsFieldsHaveAFlatFrameThatDarkensWithTheFocusAndUnderTheMouse)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    // Colours as "#RRGGBB", so that a failure says which.
    struct SLeftEdge
    {
        std::string outer, inner, inside;
    };
    const auto hex = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); };
    // The left edge of a field at half its height, read back from the screen.
    const auto leftEdge = [&hex](wxWindow* field) {
        const wxImage image = windowtest::ScreenImage(field->GetParent());
        const wxRect r = field->GetRect();
        const int y = r.y + r.height / 2;
        const auto at = [&](int x, int yy) {
            return hex(wxColour(image.GetRed(x, yy), image.GetGreen(x, yy), image.GetBlue(x, yy)));
        };
        return SLeftEdge{at(r.x, y), at(r.x + 1, y), at(r.x + 3, y)};
    };
    const auto settle = [] { windowtest::ProcessEvents(std::chrono::milliseconds(350)); };
    wxUIActionSimulator mouse;
    const std::string shadow = hex(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const std::string dark = hex(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
    ASSERT_NE(shadow, dark);

    EXPECT_TRUE(InTheSettingsDialog(*frame, [&](CAppSetup& setup) {
        CPEdit* upper = setup.GetMarginEdit(CAppSetup::kIdMarginTop);
        CPEdit* left = setup.GetMarginEdit(CAppSetup::kIdMarginLeft);
        ASSERT_NE(upper->GetParent(), nullptr);
        // The mouse away from every field, the focus in the upper margin.
        mouse.MouseMove(setup.GetScreenPosition() + wxPoint(2, 2));
        upper->SetFocus();
        EXPECT_TRUE(windowtest::WaitFor([upper] { return wxWindow::FindFocus() == upper; }));
        settle();

        SLeftEdge focused = leftEdge(upper);
        SLeftEdge plain = leftEdge(left);
        EXPECT_EQ(focused.outer, shadow);
        EXPECT_EQ(plain.outer, shadow);
        EXPECT_EQ(focused.inner, dark);
        EXPECT_NE(plain.inner, dark);
        // No frame of the theme inside ours: the field's background follows it.
        EXPECT_EQ(plain.inside, hex(left->GetBackgroundColour()));

        // The mouse over the left margin makes it hot as well.
        mouse.MouseMove(left->GetScreenRect().GetPosition() + wxPoint(left->GetSize().x / 2, left->GetSize().y / 2));
        settle();
        EXPECT_EQ(leftEdge(left).inner, dark);
        EXPECT_EQ(leftEdge(upper).inner, dark); // the focus holds it

        // Focus and mouse both elsewhere: the upper margin is plain again.
        left->SetFocus();
        EXPECT_TRUE(windowtest::WaitFor([left] { return wxWindow::FindFocus() == left; }));
        mouse.MouseMove(setup.GetScreenPosition() + wxPoint(2, 2));
        settle();
        EXPECT_NE(leftEdge(upper).inner, dark);
        EXPECT_EQ(leftEdge(left).inner, dark);

        // A check box's box has the flat frame too, dark under the mouse;
        // inside it is window-coloured.
        auto* hide = dynamic_cast<wxCheckBox*>(setup.FindWindow(CAppSetup::kIdHideNavigate));
        ASSERT_NE(hide, nullptr);
        hide->SetValue(false);
        // The box's left line: the first pixel of the middle row that is not the background.
        const auto boxEdge = [&hex](wxWindow* box) {
            const wxImage image = windowtest::ScreenImage(box);
            const int y = image.GetHeight() / 2;
            const auto at = [&](int x) {
                return hex(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
            };
            for (int x = 1; x < image.GetWidth() / 2; ++x)
                if (at(x) != at(0))
                    return SLeftEdge{at(x), at(x + 1), at(x + 3)};
            return SLeftEdge{};
        };
        const std::string window = hex(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        settle();
        SLeftEdge box = boxEdge(hide);
        EXPECT_EQ(box.outer, shadow);
        EXPECT_EQ(box.inside, window);
        mouse.MouseMove(hide->GetScreenRect().GetPosition() + wxPoint(hide->GetSize().x / 2, hide->GetSize().y / 2));
        settle();
        box = boxEdge(hide);
        EXPECT_EQ(box.outer, dark);
        EXPECT_EQ(box.inside, window);
        mouse.MouseMove(setup.GetScreenPosition() + wxPoint(2, 2));
        settle();
        EXPECT_EQ(boxEdge(hide).outer, shadow);
        EXPECT_FALSE(windowtest::SaveScreenshot(&setup, "app_settings_flat_look").empty());
        setup.OnCancel();
    }));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// "Spara PDF..." of the print centre with the one report of `tab` chosen;
// the file chooser answers the path.
bool SaveFromThePrintCentre(CMainFrame& frame, print_centre::EPrintTab tab)
{
    bool saved = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == tab);
        saved = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame.RunCommand(33056);
    windowtest::ProcessEvents();
    return saved;
}

// The file chooser's answers, noting the folder each request opens in.
class CFolderNotingFiles : public CAnswerFiles
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        folders.push_back(request.initialFolder);
        return CAnswerFiles::ChooseFile(request);
    }
    std::vector<std::string> folders;
};
} // namespace

// "Spara PDF..." of the print centre proposes the folder the last PDF was
// saved in: the program keeps it as "PDFPath" for its next start.
TEST_F(SettingsRoadTest, ThePrintCentreProposesTheFolderOfTheLastSavedPdf)
{
    ASSERT_TRUE(m_company.Written());
    CFolderNotingFiles files;
    SetFileDialogPresenter(&files);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    m_settings->SetStandAlone(true);
    ASSERT_EQ(GetReportSettings().pdfPath, "");
    const std::filesystem::path chosen = m_company.Root() / "sparade";
    std::filesystem::create_directories(chosen);

    const auto saveFromTheCentre = [&](const std::string& name) {
        files.answer = (chosen / name).string();
        return SaveFromThePrintCentre(*frame, print_centre::EPrintTab::AnnualReport);
    };
    ASSERT_TRUE(saveFromTheCentre("första.pdf"));
    ASSERT_EQ(files.folders.size(), 1u);
    EXPECT_NE(files.folders[0], chosen.string()) << "nothing remembered yet";
    EXPECT_EQ(GetReportSettings().pdfPath, chosen.string());
    EXPECT_EQ(GetIniString(kAppIniSection, "PDFPath", "", kAppIniFile), chosen.string());

    ASSERT_TRUE(saveFromTheCentre("andra.pdf"));
    ASSERT_EQ(files.folders.size(), 2u);
    EXPECT_EQ(files.folders[1], chosen.string());
    EXPECT_TRUE(std::filesystem::exists(chosen / "andra.pdf"));
    GetReportSettings().pdfPath.clear();
    SaveReportSettings();
    SetFileDialogPresenter(&m_files);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "TableFont" and "BodySize" of the settings file are the font of the
// account and voucher printouts.
TEST_F(SettingsRoadTest, TheTableFontSettingIsTheFontOfTheAccountAndVoucherPrintouts)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "the PDF tools are not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        const char* face;
        const char* embedded;
    } fonts[] = {{"DejaVu Serif", "DejaVuSerif"}, {"DejaVu Sans Mono", "DejaVuSansMono"}};
    for (const print_centre::EPrintTab tab : {print_centre::EPrintTab::AccountSummary, print_centre::EPrintTab::VoucherList})
        for (const auto& font : fonts)
        {
            SCOPED_TRACE(std::string(font.face) + " " + std::to_string(static_cast<int>(tab)));
            ASSERT_TRUE(IniWriteString(kAppIniSection, "TableFont", font.face, kAppIniFile));
            ASSERT_TRUE(IniWriteString(kAppIniSection, "BodySize", "11", kAppIniFile));
            const std::string pdf = (m_company.Root() / "tabell.pdf").string();
            std::filesystem::remove(pdf);
            m_files.answer = pdf;
            ASSERT_TRUE(SaveFromThePrintCentre(*frame, tab));
            const std::string used = testsupport::CommandOutput("pdffonts '" + pdf + "' 2>/dev/null");
            EXPECT_NE(used.find(font.embedded), std::string::npos) << used;
        }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// A printer that keeps what reaches its paper: every page as drawn on it.
class CPaperPrinters : public IPrinterSystem
{
public:
    class CPaper : public IPrinterContext
    {
    public:
        explicit CPaper(std::vector<cairo_surface_t*>& pages) : m_pages(pages) {}
        CDeviceCaps GetDeviceCaps() const override { return CapsFromMode(CPrinterMode()); }
        bool ResetMode(const CPrinterMode&) override { return true; }
        bool StartDoc(const std::string&) override { return true; }
        cairo_t* StartPage() override
        {
            m_page = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
            m_cr = cairo_create(m_page);
            return m_cr;
        }
        bool EndPage() override
        {
            cairo_destroy(m_cr);
            m_pages.push_back(m_page);
            return true;
        }
        bool EndDoc() override { return true; }

    private:
        std::vector<cairo_surface_t*>& m_pages;
        cairo_surface_t* m_page = nullptr;
        cairo_t* m_cr = nullptr;
    };

    ~CPaperPrinters() override { Clear(); }
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = current;
        mode = CPrinterMode();
        return true;
    }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override { return true; }
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode&) override { current = names; }
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode&) override
    {
        return std::make_unique<CPaper>(pages);
    }
    bool OnePagePerDocument() override { return false; }
    void Clear()
    {
        for (cairo_surface_t* page : pages)
            cairo_surface_destroy(page);
        pages.clear();
    }

    CPrinterNames current{"", "Provskrivare", "", true};
    std::vector<cairo_surface_t*> pages;
};

// A word as pdftotext places it on its page (points from the top left).
struct CPlacedWord
{
    std::string text;
    double x = 0;
    double y = 0;
};

// The first word of every printed page, read from the paper written as a PDF.
std::vector<CPlacedWord> FirstWordsOnPaper(const std::vector<cairo_surface_t*>& pages, const std::string& path)
{
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), 595.28, 841.89);
    cairo_t* cr = cairo_create(pdf);
    for (cairo_surface_t* page : pages)
    {
        cairo_set_source_surface(cr, page, 0, 0);
        cairo_paint(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(pdf);
    const std::string boxes = testsupport::CommandOutput("pdftotext -bbox '" + path + "' - 2>/dev/null");
    std::vector<CPlacedWord> words;
    for (size_t page = boxes.find("<page "); page != std::string::npos; page = boxes.find("<page ", page + 1))
    {
        CPlacedWord word;
        const size_t at = boxes.find("<word ", page);
        const size_t next = boxes.find("<page ", page + 1);
        if (at != std::string::npos && (next == std::string::npos || at < next))
        {
            word.x = std::atof(boxes.c_str() + boxes.find("xMin=\"", at) + 6);
            word.y = std::atof(boxes.c_str() + boxes.find("yMin=\"", at) + 6);
            const size_t text = boxes.find('>', at) + 1;
            word.text = boxes.substr(text, boxes.find("</word>", text) - text);
        }
        words.push_back(word);
    }
    return words;
}

// "Skriv ut" of the print centre with the balance report and all used
// appendices chosen; before it, `inCentre` runs in the open print centre.
void PrintReportAndAppendices(CMainFrame& frame, const std::function<void(CPrintCentralDlg&)>& inCentre)
{
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::Reports ||
                                         centre.GetLines()[i].tab == print_centre::EPrintTab::Appendices);
        PrintOptionSet& o = centre.GetOptions();
        o.Rapport.BalansR = 1;
        o.Rapport.ResultatR = 0;
        o.Rapport.FunkResultatR = 0;
        o.Rapport.ResultatAnalys = 0;
        o.Rapport.BalansRMall = 0;
        o.Rapport.ResultatRMall = 0;
        o.Bilage.Bilagor = 1;
        o.Bilage.BilageForteckning = 0;
        o.Bilage.BlkUrval = 2;
        inCentre(centre);
        centre.RunPrint(CPrintCentralDlg::kIdPrint);
        centre.EndModal(wxID_CANCEL);
    });
    frame.RunCommand(33056);
    windowtest::ProcessEvents();
}
} // namespace

// "&Marginaler" of the print centre's appendix tab: the shift typed in
// "Justering av bilageutskrift" is kept for the current printer and moves
// every appendix page on its paper, 10 mm right and 5 mm up here; the
// balance report printed with them stays where it was.
TEST_F(SettingsRoadTest, TheAppendixShiftOfThePrinterMovesOnlyTheAppendixPages)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CPaperPrinters printers;
    SetPrinterSystem(&printers);
    const std::string folder = m_company.Root().string();

    PrintReportAndAppendices(*frame, [](CPrintCentralDlg&) {});
    const std::vector<CPlacedWord> before = FirstWordsOnPaper(printers.pages, folder + "/before.pdf");
    printers.Clear();

    bool shown = false;
    PrintReportAndAppendices(*frame, [&shown](CPrintCentralDlg& centre) {
        // The margins' own container, above the print centre's.
        WhenShown<CPrintMargins>([&shown](CPrintMargins& margins) {
            auto* box = dynamic_cast<CModalContainerDlg*>(margins.GetParent());
            ASSERT_NE(box, nullptr);
            CModalContainerDlg& container = *box;
            shown = container.GetTitle() == "Justering av bilageutskrift";
            margins.GetSideways()->SetValue("10");
            margins.GetVertical()->SetValue("-5");
            wxCommandEvent ok(wxEVT_BUTTON, CPrintMargins::kIdOk);
            ok.SetEventObject(margins.GetOkButton());
            margins.GetOkButton()->GetEventHandler()->ProcessEvent(ok);
        });
        wxWindow* button = wxWindow::FindWindowById(7903, &centre);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel(), "&Marginaler");
        wxCommandEvent click(wxEVT_BUTTON, 7903);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(ReadIniValue(kAppIniFile, kAppIniSection, "Provskrivare").value_or(""), "10,-5, 0");
    const std::vector<CPlacedWord> after = FirstWordsOnPaper(printers.pages, folder + "/after.pdf");

    ASSERT_EQ(after.size(), before.size());
    ASSERT_GE(before.size(), 2u);
    const double mm = 72.0 / 25.4;
    // The balance report comes first, the appendices after it.
    size_t moved = 0;
    for (size_t page = 0; page < before.size(); ++page)
    {
        SCOPED_TRACE("page " + std::to_string(page + 1) + ": " + before[page].text);
        ASSERT_EQ(after[page].text, before[page].text);
        const bool appendix = std::abs(after[page].x - before[page].x) > 1;
        if (appendix)
        {
            EXPECT_NEAR(after[page].x - before[page].x, 10 * mm, 0.5);
            EXPECT_NEAR(after[page].y - before[page].y, -5 * mm, 0.5);
            ++moved;
        }
        else
        {
            EXPECT_EQ(moved, 0u) << "an unmoved page after the appendices";
            EXPECT_NEAR(after[page].y, before[page].y, 0.1);
        }
    }
    EXPECT_NEAR(after.front().x, before.front().x, 0.1) << "the balance report is not moved";
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, before.size());

    ASSERT_TRUE(WritePrintAdjustment(kAppIniFile, kAppIniSection, "Provskrivare", "0", "0", false));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The help without its web addresses set, as a fresh installation has it:
// the print centre's "Hjälp", the margin dialog's "Hjälp", a search typed
// in "Sök i hjälpen" and the Hjälp menu's help items each say which setting
// is missing, at once, and none of them blames the internet connection.
TEST_F(SettingsRoadTest, EveryHelpRequestWithoutItsAddressSaysWhichSettingIsMissing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    const auto notSet = [](const char* setting) {
        return std::string("eftersom ingen adress till den är inställd. Ange adressen i inställningen \"") + setting +
               "\" i programmets inställningsfil.";
    };
    // What one request told; the help takes a second request for the same
    // help within a moment as a repeat, so the requests lie apart.
    const auto told = [&](const std::function<void()>& request) {
        wxMilliSleep(1100);
        m_presenter.boxes.clear();
        request();
        windowtest::ProcessEvents();
        std::string said;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            said += box.text + "\n";
        return said;
    };
    const auto click = [](wxWindow* parent, int id) {
        wxWindow* button = wxWindow::FindWindowById(id, parent);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_EQ(button->GetLabel().utf8_string(), "&Hjälp");
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    };

    std::string centreSaid, marginsSaid;
    bool marginsShown = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        centreSaid = told([&] { click(&centre, wxID_HELP); });
        // The margins' own container, above the print centre's.
        WhenShown<CPrintMargins>([&](CPrintMargins& margins) {
            marginsShown = true;
            marginsSaid = told([&] { click(&margins, CPrintMargins::kIdHelp); });
            margins.EndModal(wxID_CANCEL);
        });
        wxCommandEvent open(wxEVT_BUTTON, 7903);
        open.SetEventObject(wxWindow::FindWindowById(7903, &centre));
        ASSERT_NE(open.GetEventObject(), nullptr);
        static_cast<wxWindow*>(open.GetEventObject())->GetEventHandler()->ProcessEvent(open);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    EXPECT_NE(centreSaid.find("Hjälpen kan inte visas " + notSet("HelpF1Url")), std::string::npos) << centreSaid;
    ASSERT_TRUE(marginsShown);
    EXPECT_NE(marginsSaid.find("Hjälpen kan inte visas " + notSet("HelpF1Url")), std::string::npos) << marginsSaid;

    const std::string searched = told([&] {
        wxSearchCtrl* box = frame->GetSearchBox();
        ASSERT_NE(box, nullptr);
        box->ChangeValue("moms");
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(enter);
    });
    EXPECT_NE(searched.find("Sökningen i hjälpen kan inte göras " + notSet("HelpSearchUrl")), std::string::npos)
        << searched;

    const struct
    {
        int command;
        const char* text;
    } items[] = {
        {cmd::kHelp, "Larnex Trvx Support kan inte visas "},  // no page in front: the contents
        {cmd::kVersionNews, "Hjälpen kan inte visas "},
    };
    std::vector<std::string> saids = {centreSaid, marginsSaid, searched};
    for (const auto& item : items)
    {
        const std::string said = told([&] {
            wxCommandEvent command(wxEVT_MENU, WxCommandId(item.command));
            command.SetEventObject(frame);
            frame->ProcessWindowEvent(command);
        });
        const char* setting = std::string(item.text).rfind("Larnex", 0) == 0 ? "SupportUrl" : "HelpF1Url";
        EXPECT_NE(said.find(item.text + notSet(setting)), std::string::npos) << item.command << ": " << said;
        saids.push_back(said);
    }
    // With a page in front.
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    saids.push_back(told([&] {
        wxCommandEvent command(wxEVT_MENU, WxCommandId(cmd::kHelp));
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
    }));
    EXPECT_NE(saids.back().find("kan inte visas eftersom ingen adress till den är inställd"), std::string::npos)
        << saids.back();
    for (const std::string& said : saids)
        EXPECT_EQ(said.find("internetuppkoppling"), std::string::npos) << said;
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A margin field emptied and then given letters from the keyboard: the field
// takes no letter and stays empty, and OK refuses it with a message that
// names the field; the dialog stays open and the stored margins are as they
// were. A number typed there then is stored.
TEST_F(SettingsRoadTest, AMarginFieldTypedEmptyIsRefusedAtOkAndNothingIsStored)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const std::array<int, 4> before = GetReportSettings().margins;
    const std::string storedBefore = GetIniString(kAppIniSection, "Margins", "", kAppIniFile);
    const auto typeInto = [](wxWindow* field, const std::function<void(wxUIActionSimulator&)>& keys) {
        gridtest::ClickWindow(field);
        EXPECT_TRUE(windowtest::WaitFor([field] { return wxWindow::FindFocus() == field; }));
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        wxUIActionSimulator keyboard;
        keys(keyboard);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    };
    bool refused = false;
    bool stored = false;
    EXPECT_TRUE(InTheSettingsDialog(*frame, [&](CAppSetup& setup) {
        CPEdit* left = setup.GetMarginEdit(CAppSetup::kIdMarginLeft);
        ASSERT_NE(left, nullptr);
        typeInto(left, [](wxUIActionSimulator& keyboard) {
            keyboard.KeyDown(WXK_END);
            keyboard.KeyUp(WXK_END);
            for (int i = 0; i < 4; ++i)
                keyboard.Char(WXK_BACK);
            keyboard.Text("ab");
        });
        EXPECT_EQ(left->GetValue().utf8_string(), "") << "the field takes no letter";
        m_presenter.boxes.clear();
        gridtest::ClickWindow(setup.FindWindow(CAppSetup::kIdOk));
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Ange marginalen \"Vänster\" som ett heltal i millimeter.");
        refused = setup.IsShown();
        EXPECT_EQ(GetReportSettings().margins, before) << "nothing stored";
        EXPECT_EQ(GetIniString(kAppIniSection, "Margins", "", kAppIniFile), storedBefore);
        EXPECT_TRUE(windowtest::WaitFor([left] { return wxWindow::FindFocus() == left; })) << "back in the field";

        typeInto(left, [](wxUIActionSimulator& keyboard) { keyboard.Text("15"); });
        EXPECT_EQ(left->GetValue().utf8_string(), "15");
        gridtest::ClickWindow(setup.FindWindow(CAppSetup::kIdOk));
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        stored = true;
    }));
    EXPECT_TRUE(refused) << "the dialog stayed open";
    ASSERT_TRUE(stored);
    EXPECT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(GetReportSettings().margins[0], 15);
    EXPECT_EQ(GetIniString(kAppIniSection, "Margins", "", kAppIniFile).rfind("15,", 0), 0u);
    GetReportSettings().margins = before;
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
