/*
 * Opens the guide's start page, dialogs and commands in real windows and checks their labels, the
 * answers they hand back and the pages and hooks they reach. Several tests place one dialog in the
 * fixture's plain frame, while the start page's summary test runs the whole program on a test
 * company and works it with the mouse. Message boxes go to a recording presenter, so a test can
 * compare their texts without anyone there to answer. The command registry, frame hooks, exchange
 * factory and settings are shared by the whole process, so tests clear the registry before they
 * register anything and drop hooks that refer to their own locals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "company/exchange_service.h"
#include "app/lifecycle/file_open.h"
#include "app/guide/month_fora_dlg.h"
#include "app/guide/program_info.h"
#include "app/guide/send_closing_dlg.h"
#include "app/guide/small_dialogs.h"
#include "app/guide/start_sida_dlg.h"
#include "app/guide/welcome_dlg.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "check/check.h"
#include "check/view/check_dekl_dlg.h"
#include "online/view/finish_work.h"
#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/button_press.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"
#include "util/value/date.h"

namespace fs = std::filesystem;

namespace {

// Answers each box with 1 at once and keeps its text in the order asked. In the lock test that 1
// is the "Ja" that locks the closing, so changing the return value here changes which way the
// program goes, not just what is recorded.
class CRecordingBoxes : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

// Gives each test a temporary folder, a bare frame to hold a dialog and a recorder for message
// boxes. The frame is made anew in SetUp after the base has its folder, and goes before the base
// takes the folder down.
class GuideWindowTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 700));
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion. The events processed next let the
        // frame and the dialog inside it really go before the temporary folder is torn down.
        frame->Destroy();
        windowtest::ProcessEvents();
        CTempFolderTest::TearDown();
    }
    // Makes the dialog a child of the frame and lets it fill it, then runs the pending events so
    // that sizes and labels have settled. The frame owns the dialog from then on, so a test uses
    // the returned pointer but must not delete it. The check is an EXPECT since a fatal assertion
    // cannot stand in a function that returns a value.
    template <class Dialog>
    Dialog* Show(Dialog* dialog)
    {
        EXPECT_TRUE(dialog->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(dialog, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        windowtest::ProcessEvents();
        return dialog;
    }
    std::string Label(wxWindow* dialog, int id) const
    {
        wxWindow* window = dialog->FindWindow(id);
        return window ? window->GetLabel().utf8_string() : std::string("<none>");
    }

    wxFrame* frame = nullptr;
    CRecordingBoxes boxes;
    // Holds the address of boxes, so it has to be declared after it: members are destroyed in
    // reverse order, and the recorder then outlives the scope that points at it.
    CScopedMessagePresenter presenter{&boxes};
};

} // namespace

TEST_F(GuideWindowTest, StartPageWithoutClosingShowsNothingAndLinksOnlyTell)
{
    // A closing that has not been opened: the page has to cope with it by blank labels and by a
    // message instead of a jump.
    CBokfData closing;
    auto* page = Show(new CStartSidaDlg(&closing));
    EXPECT_EQ(Label(page, 1143), "");
    EXPECT_EQ(Label(page, 1138), "");
    int shown = 0;
    SGuideFrameHooks hooks;
    // Counts the calls and reports success, so a link that wrongly reached the frame would show up
    // as a count above 0.
    hooks.showPage = [&](int) { return ++shown > 0; };
    SetGuideFrameHooks(hooks);
    page->OnLink(8023);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("inget tamrell inläst"), std::string::npos);
    EXPECT_EQ(shown, 0);
    // The installed hook refers to the local counter, so it is replaced by an empty set before the
    // counter goes out of scope.
    SetGuideFrameHooks({});
}

// The start page of a closing the program opened: its fiscal year, who
// locked it on "Lås & Exportera" and when, and what the closing check finds,
// as the check's page lists it and the lock's question counts it. Its links
// lead to those pages.
TEST_F(GuideWindowTest, StartPageSummarisesTheOpenClosing)
{
    constexpr int kStartPage = 10000;
    constexpr int kLockPage = 14003;
    // The result not booked: the balance sheet does not balance, an error.
    CTestCompanyFolder company(CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Unbooked);
    ASSERT_TRUE(company.Written());
    // The working folder belongs to the whole process. It is noted before the program starts and
    // put back as the last step, so later tests find it unchanged.
    const fs::path savedFolder = fs::current_path();
    CAppFolderRoots roots;
    roots.commonData = (company.Root() / "data").string() + "/";
    roots.userSettings = (company.Root() / "config").string() + "/";
    roots.documents = (company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (company.Root() / "s.ini").string(), "TRVX Tamrell");
    // Starts from an empty registry, so that the pages and commands found later come from this
    // program start and not from an earlier test.
    CWorkRegistry::Get().Clear();
    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    WireProgramStart(startup, settings, std::move(wiring));
    CMainFrame* program = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(program, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());
    // Null when the active view is not a work page, which the callers check before they look for
    // controls in it.
    const auto shownPage = [program]() -> wxWindow* {
        auto* view = dynamic_cast<CWorkPageView*>(program->GetActiveView());
        return view ? view->GetDialog() : nullptr;
    };
    const auto shownPageId = [program] {
        auto* view = dynamic_cast<CWorkPageView*>(program->GetActiveView());
        return view ? view->GetShownPageId() : 0;
    };
    // Goes to the start page by the navigation bar each time, also when it was shown before, and
    // gives null if another page is showing afterwards.
    const auto startPage = [&]() -> wxWindow* {
        windowtest::ClickNavigationPage(*program->GetNavigateBar(), kStartPage);
        return shownPageId() == kStartPage ? shownPage() : nullptr;
    };
    // A link of the start page, clicked with the mouse; the page it shows
    // comes in its own time.
    const auto clickLink = [&](int linkId, int shows) {
        wxWindow* page = startPage();
        ASSERT_NE(page, nullptr);
        wxWindow* link = page->FindWindow(linkId);
        ASSERT_NE(link, nullptr) << linkId;
        // The window manager places the frame after it is shown: the mouse
        // goes where the link stays.
        wxRect rect;
        // The position counts as settled when two readings in a row agree while the link is on
        // screen. With readings of x = 10, 60 and 60, the first two passes each note a new place
        // and wait 100 ms, and the third ends the wait. The rectangle starts empty, so the first
        // real position cannot pass by itself.
        windowtest::WaitFor([&] {
            const wxRect now = link->GetScreenRect();
            const bool settled = link->IsShownOnScreen() && now == rect;
            rect = now;
            if (!settled)
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
            return settled;
        });
        wxUIActionSimulator sim;
        // Aims at half the link's width but at most 20 pixels in: a link 30 wide is hit at 15, one
        // 200 wide at 20. Half the height keeps the pointer off the upper and lower edges.
        sim.MouseMove(rect.GetPosition() + wxPoint(std::min(rect.width / 2, 20), rect.height / 2));
        windowtest::ProcessEvents();
        sim.MouseClick();
        EXPECT_TRUE(windowtest::WaitFor([&] { return shownPageId() == shows; })) << linkId;
    };

    // The check's findings as its page lists them, ready-marked ones left out.
    clickLink(1842, CCheckDeklDlg::kPageId); // "Tamrellskontrollen"
    auto* check = dynamic_cast<CCheckDeklDlg*>(shownPage());
    ASSERT_NE(check, nullptr);
    int errors = 0, warnings = 0;
    // Counts the rows the way the start page is expected to: rows without a finding, headers and
    // findings marked ready are skipped. A header, an open error, a ready error and an open
    // warning would give one error and one warning. Each comparison adds 0 or 1.
    for (const SCheckListRow& row : check->Model().BuildRows())
        if (row.finding && !row.finding->IsHeader() && !row.finding->m_ready)
        {
            errors += row.finding->GetKind() == kCheckError;
            warnings += row.finding->GetKind() == kCheckWarning;
        }
    // Both kinds must occur, or the counted text below would compare equal even if one of the
    // numbers were never filled in.
    EXPECT_GT(errors, 0);
    EXPECT_GT(warnings, 0);
    // Built once and compared in two places, the lock's question and label 1139, so the two cannot
    // drift apart unnoticed.
    const std::string counted =
        "innehåller " + std::to_string(errors) + " fel och " + std::to_string(warnings) + " varningar";

    // Locked on its page; the question counts the same findings ("Ja" locks).
    clickLink(1137, kLockPage); // "Tamrellsstatus"
    // A fatal assertion inside clickLink leaves only the lambda, not the test. The page is
    // therefore checked once more before it is dereferenced for the click on the box.
    ASSERT_EQ(shownPageId(), kLockPage);
    // Drops whatever was asked while the program started and the pages changed, so that the first
    // text below is the lock's question.
    boxes.texts.clear();
    windowtest::ClickCheckBox(*shownPage(), 9573);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts[0], "Tamrellskontrollen " + counted + ".\n\nVill du ändå låsa?");
    ASSERT_NE(GetClosing().m_closingLocked.GetValue(), 0);
    // The expected line is put together from the same user name function the program has and from
    // today's date, since neither is fixed in the test data.
    const std::string lockedBy = FinishUserName();
    const std::string today = CPDate().ToText(2, '-');

    // Returns to the page after the lock, so the labels must reflect the closing as it is now and
    // not as it was when the page was first shown.
    wxWindow* page = startPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Label(page, 1143), GetClosing().GetCompanyNameText());
    EXPECT_EQ(Label(page, 1673), "2025-01-01 - 2025-12-31");
    EXPECT_EQ(Label(page, 1138), "Tamrellet låst, " + lockedBy + " " + today);
    EXPECT_EQ(Label(page, 1139), counted);
    EXPECT_FALSE(windowtest::SaveScreenshot(program, "guide_start_page").empty());
    clickLink(1784, 13001); // "Årsredovisning"

    // The lock changed the closing. The mark for unsaved changes is taken off before the frame is
    // asked to close.
    GetClosing().SetModified(false);
    EXPECT_TRUE(program->Close());
    windowtest::ProcessEvents();
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}

TEST_F(GuideWindowTest, StartPageIsRegistered)
{
    // With the registry emptied first, a page or command found below can only have come from
    // RegisterGuideWork.
    CWorkRegistry::Get().Clear();
    RegisterGuideWork();
    EXPECT_NE(CWorkRegistry::Get().FindPage(10000), nullptr);
    // The checks are not fatal and print the number, so one run names every command that is
    // missing.
    for (int command : {33150, 33062, 33084, 33085, 33086, 33087, 33064, 33123, 33035, 33036, 33124, 33131, 33092, 33093, 33055, 33161})
        EXPECT_NE(CWorkRegistry::Get().FindCommand(command), nullptr) << command;
    CWorkRegistry::Get().Clear();
}

// A new-closing command the frame registered before stays; the guide's own
// is there only without one.
TEST_F(GuideWindowTest, FramesNewClosingCommandIsKept)
{
    // The order is what is tested: the frame's handler is registered first, and RegisterGuideWork
    // must then leave 33062 alone. Had it replaced the handler, the count would stay at 0.
    CWorkRegistry::Get().Clear();
    int framesRuns = 0;
    CWorkRegistry::Get().RegisterCommand(33062, [&](const SWorkContext&) { ++framesRuns; });
    RegisterGuideWork();
    (*CWorkRegistry::Get().FindCommand(33062))(SWorkContext{});
    EXPECT_EQ(framesRuns, 1);
    // Also drops the handler that refers to the local counter.
    CWorkRegistry::Get().Clear();
}

TEST_F(GuideWindowTest, ReceiveWithoutTheExchangeLibrarySaysSo)
{
    // No exchange factory is set in this test, so the receive command has no service to call and
    // must end in one message that names the library.
    CWorkRegistry::Get().Clear();
    RegisterGuideWork();
    (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("QMZExchange2"), std::string::npos);
    CWorkRegistry::Get().Clear();
}

// A received closing is marked for this program's run mode before it is
// opened; when the marking fails (it has said why) it is not opened.
TEST_F(GuideWindowTest, AReceivedClosingIsMarkedBeforeItOpens)
{
    // Stands in for the exchange library: receiving succeeds at once and reports a fixed company
    // and closing, without any file being transferred. Sending is not part of the test and reports
    // failure.
    class CReceiving : public IExchangeService
    {
    public:
        void SetHeaderText(const std::string&) override {}
        bool SendTamrell(const SSendClosing&, std::string&, std::string&) override { return false; }
        bool ReceiveTamrell(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                            SReceivedClosing& received, std::string&) override
        {
            received.orgNo = "5566778899";
            received.name = "Firma AB";
            received.companyType = "1";
            received.closing = "2025";
            return true;
        }
    };
    CAppSettings& settings = CAppSettings::Get();
    // The settings object is shared by the process, so the two values changed here are kept and
    // put back at the end.
    const std::string oldDataFolder = settings.GetSettingString("DataFiler");
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    std::filesystem::create_directories(Path("data"));
    ASSERT_TRUE(settings.SetDataFilesFolder(Path("data")));
    SetExchangeServiceFactory([] { return std::make_unique<CReceiving>(); });
    // The folder is made up of the data folder, the received organisation number and the received
    // closing name, with a slash at the end: ".../data/5566778899/2025/". Both the marker and the
    // open hook must be given exactly this text.
    const std::string expected = Path("data") + "/5566778899/2025/";
    for (const bool marks : {true, false})
    {
        SCOPED_TRACE(marks);
        // Both callbacks write to this one list, which makes the order of marking and opening
        // visible. It is new for each pass, so the passes cannot mix.
        std::vector<std::string> steps;
        // Answers with this pass's value of marks. The callbacks refer to locals of the loop body,
        // so they are installed anew each time round.
        SetTakenInClosingMarker([&](const std::string& folder) {
            steps.push_back("mark " + folder);
            return marks;
        });
        SGuideFrameHooks hooks;
        hooks.openClosing = [&](const std::string& folder, const std::string&) {
            steps.push_back("open " + folder);
            return true;
        };
        SetGuideFrameHooks(hooks);
        CWorkRegistry::Get().Clear();
        RegisterGuideWork();
        (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
        std::vector<std::string> want = {"mark " + expected};
        if (marks)
            want.push_back("open " + expected);
        // Comparing whole lists catches a wrong order, a wrong folder and a step too many. The
        // pass with marks true expects "mark" then "open"; the one with false expects "mark"
        // alone.
        EXPECT_EQ(steps, want);
    }
    CWorkRegistry::Get().Clear();
    // The hooks and the marker still refer to locals of the finished loop, so they are removed
    // before anything else can call them.
    SetGuideFrameHooks({});
    SetTakenInClosingMarker(nullptr);
    SetExchangeServiceFactory(nullptr);
    settings.SetDataFilesFolder(oldDataFolder);
    settings.SetStandAlone(wasStandAlone);
}

TEST_F(GuideWindowTest, WelcomeDialogChecksTheSignature)
{
    CAppSettings::Get().SetStandAlone(true);
    // The company and closing set here are what label 8097 must show.
    CAppSettings::Get().SetLastOpened("556000-0001", "2024");
    auto* dialog = Show(new CWelcomeDlg());
    EXPECT_NE(Label(dialog, 2901).find("Larnex Tamrell "), std::string::npos);
    EXPECT_NE(Label(dialog, 8097).find("Företag 556000-0001, Tamrell 2024"), std::string::npos);
    auto* signature = static_cast<wxTextCtrl*>(dialog->FindWindow(CWelcomeDlg::kSignatureEdit));
    ASSERT_NE(signature, nullptr);
    // ChangeValue sends no text event, so any reaction comes from Choose itself. Three blanks must
    // count as no signature and bring up one message.
    signature->ChangeValue("   ");
    dialog->Choose(CWelcomeDlg::kOpen);
    ASSERT_EQ(boxes.texts.size(), 1u);
    signature->ChangeValue("  AB  ");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_welcome_dialog").empty());
    dialog->Choose(CWelcomeDlg::kOpen);
    // The count is still 1, so the second choice was accepted without a message. The signature is
    // stored without the blanks round it: "  AB  " becomes "AB".
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(CAppSettings::Get().GetSignature(), "AB");
    // The choices lead to command numbers that RegisterGuideWork registers, so the dialog need not
    // run anything itself.
    EXPECT_EQ(WelcomeChoiceCommand(CWelcomeDlg::kNew), 33062);
    EXPECT_EQ(WelcomeChoiceCommand(CWelcomeDlg::kReceive), 33085);
}

// The welcome dialog from its command (33150): a closing name too long for
// the dialog is cut with "..." in the last-saved link, and the dialog stays
// as wide as its other rows make it, plus at most 50 pixels.
TEST_F(GuideWindowTest, WelcomeDialogShortensALongLastSavedName)
{
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    settings.SetSignature("AB");
    const std::string longName = "Bokslut för räkenskapsåret med ett namn som är alldeles för långt för att rymmas "
                                 "på en rad i välkomstrutan, hur bred skärmen än är";
    // One name that fits and one that does not, so the test would also notice a dialog that cuts
    // every name.
    const struct
    {
        std::string closing;
        bool cut;
    } cases[] = {{"2024", false}, {longName, true}};
    CWorkRegistry::Get().Clear();
    RegisterGuideWork();
    for (const auto& c : cases)
    {
        settings.SetLastOpened("556000-0001", c.closing);
        std::string shown;
        int dialogWidth = 0;
        int fullWidth = 0;
        // Has to be queued before the command runs. The command shows the dialog modally and does
        // not return until it is ended, so this call runs inside the dialog's own event loop,
        // reads what is needed and closes it. The locals it refers to are alive then because the
        // command is still waiting.
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                    if (auto* welcome = dynamic_cast<CWelcomeDlg*>(container->GetPage()))
                    {
                        wxWindow* last = welcome->FindWindow(CWelcomeDlg::kOpenLast);
                        shown = last ? last->GetLabel().utf8_string() : std::string();
                        dialogWidth = container->GetSize().x;
                        bool link = false;
                        const std::string full = CWelcomeDlg::LastSavedText("556000-0001", c.closing, link);
                        // Measured with the dialog's own font while it exists: the width the uncut
                        // text would have taken.
                        fullWidth = welcome->GetTextExtent(wxString::FromUTF8(full)).x;
                        // Lets the waiting command return. Without it the test would hang there.
                        welcome->EndDialog(wxID_CANCEL);
                    }
        });
        (*CWorkRegistry::Get().FindCommand(33150))(SWorkContext{nullptr, frame});
        windowtest::ProcessEvents();
        // An empty text means that the queued call found no welcome dialog, or no last-saved link
        // in it.
        ASSERT_FALSE(shown.empty()) << c.closing;
        EXPECT_EQ(shown.find("Öppna senast sparade tamrell: Företag 556000-0001, Tamrell "), 0u) << shown;
        if (c.cut)
        {
            ASSERT_GE(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            // The whole link text, with its leading words and the dots, is shorter than the
            // closing name alone, so a good part of the name was really cut. Both sizes are in
            // bytes of UTF-8.
            EXPECT_LT(shown.size(), c.closing.size());
            EXPECT_LT(dialogWidth, fullWidth) << "the full name would have widened the dialog";
        }
        else
        {
            EXPECT_EQ(shown, "Öppna senast sparade tamrell: Företag 556000-0001, Tamrell 2024");
        }
    }
    CWorkRegistry::Get().Clear();
    settings.SetStandAlone(wasStandAlone);
}

TEST_F(GuideWindowTest, MonthGridShowsMonthsAndSum)
{
    // The amounts are separated by tabs, and an empty field is a month without one: here nothing,
    // 100, nothing, 2500.
    auto* dialog = Show(new CMonthForaDlg("\t100\t\t2500", CPDate(2025, 1, 1), CPDate(2025, 12, 31)));
    CPGrid* grid = dialog->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(dialog->GetData().GetRowCount(), 11);
    // The last of the eleven rows holds the sum, 100 + 2500 = 2600, with a no-break space (the
    // bytes C2 A0) between the thousands. The literal is split in two because the digits of "600"
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ(dialog->GetData().GetCellText(10, 1), "2\xC2\xA0" "600");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_month_grid").empty());
}

TEST_F(GuideWindowTest, ProgramInfoNeedsAllThreeLines)
{
    // Has all three labels, so the placeholders are replaced. The panel and its labels belong to
    // the frame and go with it.
    auto* complete = new wxPanel(frame);
    new wxStaticText(complete, 2901, "Larnex Tamrell ");
    new wxStaticText(complete, 1908, "#\n#");
    new wxStaticText(complete, 2905, "#");
    FillProgramInfoTexts(complete);
    EXPECT_NE(complete->FindWindow(1908)->GetLabel().utf8_string().find("1998-2025"), std::string::npos);
    EXPECT_EQ(complete->FindWindow(2905)->GetLabel().utf8_string().rfind("Datakatalog:", 0), 0u);

    // The same without label 2905: the function must then leave the first label as it was instead
    // of filling in what it can.
    auto* partial = new wxPanel(frame);
    new wxStaticText(partial, 2901, "Larnex Tamrell ");
    new wxStaticText(partial, 1908, "#\n#");
    FillProgramInfoTexts(partial);
    EXPECT_EQ(partial->FindWindow(2901)->GetLabel().utf8_string(), "Larnex Tamrell ");
}

TEST_F(GuideWindowTest, ValueHelpShowsTheCellAndJumps)
{
    int focused = 0;
    SCellLookup lookup;
    // Hands out a value whatever the number, but reports a hit only for 720. A dialog that ignored
    // the result would show "12 500" for other numbers too.
    lookup.cellValue = [](int id, std::string& value) {
        value = "12 500";
        return id == 720;
    };
    lookup.focusCell = [&](int id) { focused = id; };
    auto* dialog = Show(new CBlkVerdeHelpDlg(lookup));
    EXPECT_EQ(dialog->GetLabel().utf8_string(), "Bilagevärdeshjälp");
    EXPECT_FALSE(dialog->FindWindow(CBlkVerdeHelpDlg::kJump)->IsEnabled());
    // The leading digits are what count: "720x" is looked up as 720, as the lookup reports a hit
    // for no other number. The hit also enables the jump button.
    dialog->SetIdText("720x");
    EXPECT_EQ(dialog->GetValueText(), "12 500");
    EXPECT_TRUE(dialog->FindWindow(CBlkVerdeHelpDlg::kJump)->IsEnabled());
    dialog->SetIdText("");
    EXPECT_EQ(dialog->GetValueText(), "");
    dialog->SetIdText("720");
    // Passes the number in the field on to focusCell, which is how the 720 reaches the local.
    dialog->OnJump();
    EXPECT_EQ(focused, 720);
}

TEST_F(GuideWindowTest, SendDialogAnswersTheChosenCompanyAndClosing)
{
    for (const auto& [folder, name, form] :
         {std::tuple{"556000-0001", "Alfa AB", 1}, std::tuple{"556000-0002", "Beta HB", 3}})
    {
        // A company is a folder under data with its company file in it. The name and form written
        // here come back in the answer below.
        std::filesystem::create_directories(Path(std::string("data/") + folder));
        ASSERT_TRUE(WriteCompanyFile(Path(std::string("data/") + folder + "/"), name, form));
    }
    // A folder with bin/BlkData.bin in it is listed as a closing. The content does not matter for
    // the list, so a single letter will do.
    WriteFile("data/556000-0002/2023/bin/BlkData.bin", "x");
    WriteFile("data/556000-0002/2024.1/bin/BlkData.bin", "x");
    auto* dialog = Show(new CSkickaTamrellDlg(true, Path("data")));
    SSendChoice answer;
    // OnOK writes the choice into this struct, so it must stay alive as long as the dialog can
    // answer.
    dialog->SetAnswerTarget(&answer);
    ASSERT_EQ(dialog->GetCompanyCount(), 2);
    EXPECT_NE(dialog->FindWindow(CSkickaTamrellDlg::kCompanyCombo), nullptr);
    EXPECT_EQ(Label(dialog, CSkickaTamrellDlg::kToFile), "&Spara på fil");
    EXPECT_EQ(Label(dialog, CSkickaTamrellDlg::kByEmail), "&E-postmottagare");
    EXPECT_TRUE(dialog->GetClosings().empty()) << "the first company has no closings";
    wxWindow* send = dialog->FindWindow(CSkickaTamrellDlg::kSendButton);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetLabel().utf8_string(), "S&kicka");
    EXPECT_FALSE(send->IsEnabled()) << "nothing to send";
    EXPECT_EQ(Label(dialog, CSkickaTamrellDlg::kHelpButton), "&Hjälp");
    // The send button has its own number instead of wxID_OK, so code that looks for the usual OK
    // button finds nothing.
    EXPECT_EQ(dialog->FindWindow(wxID_OK), nullptr);
    dialog->OnOK();
    EXPECT_TRUE(answer.closing.empty()) << "OK needs a closing";

    dialog->SelectCompany(1);
    // The later closing comes first, so index 0 below means "2024.1" and not the one written
    // first.
    EXPECT_EQ(dialog->GetClosings(), (std::vector<std::string>{"2024.1", "2023"}));
    EXPECT_TRUE(send->IsEnabled());
    dialog->SelectClosing(0);
    dialog->ChooseEmail(true);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_send_dialog").empty());
    dialog->OnOK();
    EXPECT_EQ(answer.orgNo, "556000-0002");
    EXPECT_EQ(answer.name, "Beta HB");
    // The form 3 from the company file, given as text.
    EXPECT_EQ(answer.companyType, "3");
    EXPECT_EQ(answer.closing, "2024.1");
    EXPECT_TRUE(answer.sendEmail);
}

// The company is chosen in a drop-down of names and folders that narrows to
// the typed text; the company opened last comes chosen, with its closing.
TEST_F(GuideWindowTest, SendDialogsCompaniesNarrowToTheTypedTextAndStartOnTheLastOpened)
{
    for (const auto& [folder, name, form] :
         {std::tuple{"556000-0001", "Alfa AB", 1}, std::tuple{"556000-0002", "Beta HB", 3}})
    {
        std::filesystem::create_directories(Path(std::string("data/") + folder));
        ASSERT_TRUE(WriteCompanyFile(Path(std::string("data/") + folder + "/"), name, form));
    }
    WriteFile("data/556000-0001/2025/bin/BlkData.bin", "x");
    WriteFile("data/556000-0002/2023/bin/BlkData.bin", "x");
    WriteFile("data/556000-0002/2024.1/bin/BlkData.bin", "x");
    auto* created = new CSkickaTamrellDlg(true, Path("data"));
    // Set before Show creates the controls, so that the dialog can come up with this company and
    // closing chosen.
    created->SetLastOpened("556000-0002", "2023");
    auto* dialog = Show(created);
    SSendChoice answer;
    dialog->SetAnswerTarget(&answer);
    CPDialogCombo* combo = dialog->GetCompanyCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetText(), "Beta HB (556000-0002)");
    EXPECT_EQ(dialog->GetComboColumnTitles(CSkickaTamrellDlg::kCompanyCombo), "Namn\tOrgnr");
    EXPECT_EQ(dialog->GetClosings(), (std::vector<std::string>{"2024.1", "2023"}));
    // Answers without any selection by the test. "2023" is second in the list, so getting it shows
    // that the last opened closing was chosen rather than the first line.
    dialog->OnOK();
    EXPECT_EQ(answer.closing, "2023");
    EXPECT_EQ(answer.name, "Beta HB");

    // Typing opens the list with the companies that match, the first one current.
    CPDialogComboEdit* edit = combo->GetEditPart();
    // The simulated keys go to whichever window has the focus, so the edit part must have it, and
    // the events must have run, before typing starts.
    edit->SetFocus();
    windowtest::ProcessEvents();
    // Empties the field without a text event, so the list is opened by the typing and not by this.
    edit->ChangeValue("");
    wxUIActionSimulator sim;
    sim.Text("alfa*");
    // The list appears while events are processed, some time after the keys, so the test waits for
    // the shared pointer to the open drop-down before it reads it.
    windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
    windowtest::ProcessEvents();
    auto* list = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(combo->GetText(), "alfa*");
    ASSERT_EQ(list->GetList()->GetCount(), 1);
    EXPECT_EQ(list->GetList()->GetItemKey(0), "0");
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.SetEventObject(edit);
    enter.m_keyCode = WXK_RETURN;
    // Return is handed straight to the edit part's handler. It takes the current line, closes the
    // list and puts the company's full text in the field.
    edit->GetEventHandler()->ProcessEvent(enter);
    windowtest::ProcessEvents();
    EXPECT_EQ(CPDialogComboEdit::s_pDropDown, nullptr);
    EXPECT_EQ(combo->GetText(), "Alfa AB (556000-0001)");
    // Choosing another company also replaced the closings: Alfa AB has just "2025", and neither of
    // the former company's is left.
    EXPECT_EQ(dialog->GetClosings(), (std::vector<std::string>{"2025"}));
    dialog->SelectClosing(0);
    dialog->OnOK();
    EXPECT_EQ(answer.orgNo, "556000-0001");
    EXPECT_EQ(answer.name, "Alfa AB");
    EXPECT_EQ(answer.closing, "2025");
    // The pointer to the open drop-down is static and the check on it above is not fatal, so a
    // list still open after a failure is closed here and does not reach the next test.
    CPDialogComboEdit::CancelOpenDropDown();
}

TEST_F(GuideWindowTest, ClientManagerSendDialogHasNoCompanyChoice)
{
    WriteFile("klient/2025/bin/BlkData.bin", "x");
    // With false as its first argument the dialog takes its closings from the folder given last
    // and offers no company to choose.
    auto* dialog = Show(new CSkickaTamrellDlg(false, Path("data"), Path("klient/")));
    SSendChoice answer;
    dialog->SetAnswerTarget(&answer);
    EXPECT_EQ(dialog->GetTemplateId(), 213);
    EXPECT_EQ(dialog->FindWindow(CSkickaTamrellDlg::kCompanyCombo), nullptr);
    EXPECT_EQ(Label(dialog, CSkickaTamrellDlg::kSendButton), "Skicka");
    EXPECT_EQ(Label(dialog, CSkickaTamrellDlg::kHelpButton), "&Hjälp");
    // The button itself sends.
    wxWindow* send = dialog->FindWindow(CSkickaTamrellDlg::kSendButton);
    ASSERT_TRUE(send && send->IsEnabled());
    // Sends the event a real click would cause, so the button's connection to the answer is tested
    // too, not just OnOK.
    wxCommandEvent click(wxEVT_BUTTON, CSkickaTamrellDlg::kSendButton);
    click.SetEventObject(send);
    send->GetEventHandler()->ProcessEvent(click);
    // No closing was selected by the test, so the one in the folder came already chosen.
    EXPECT_EQ(answer.closing, "2025");
    EXPECT_FALSE(answer.sendEmail);
    EXPECT_TRUE(answer.orgNo.empty()) << "the start data give the company";
}
