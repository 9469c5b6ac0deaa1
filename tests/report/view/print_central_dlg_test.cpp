/*
 * Drives the print centre through its controls and checks what reaches the option set, which
 * buttons are enabled, and what goes to the preview, the PDF, the signing, the closing check and
 * the printer setup. The fixture builds a small annual report, registers it as the print source
 * and selects it in advance; its Open then makes the dialog over an option set and the shared
 * context, so a test changes the context before that call. Where a step blocks in a modal loop,
 * the clicks are queued with CallAfter beforehand. The ReportWork tests use the program's own
 * registry, closing and options instead. State that belongs to the program, such as the printer
 * system or the file chooser, is set back before a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "util/file/file_dialog.h"
#include "util/file/file_ops.h"
#include "print/printer_system.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "ui/dialog/modal_container_dlg.h"
#include "report/print/print_centre_opening.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "report/view/print_margins_dlg.h"
#include "report/print/print_adjustment.h"
#include "ui/frame/app_base_settings.h"
#include "report/view/preview_mdi.h"
#include "report/view/report_work.h"
#include "tests/report/print/visitor/report_fixture.h"
#include "tests/report/print/visitor/statement_fixture.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/support/pdf_text.h"
#include "tests/ui/sys/shown_message_box.h"
#include "ui/sys/message_box_dialog.h"
#include "ui/sys/window_presenter.h"
#include "ui/ctrl/ctrl_bindings.h"

#include <wx/button.h>

using namespace report_fixture;
using print_centre::EPrintTab;

namespace
{
// A check navigator that goes nowhere.
class CNoCheckNavigation : public ICheckNavigator
{
public:
    void ShowPage(int) override {}
    void PostCommand(int) override {}
    bool OpenBlockView(int, int) override { return false; }
    void FocusBlockCell(int, int, int) override {}
    void ShowAnnualReportElement(const std::string&) override {}
    void ShowAnnualReportDocument(const std::string&) override {}
    void OpenMappingForAccount(int) override {}
    void SelectTransaction(int) override {}
    int GetIncomeStatementLayout() const override { return 0; }
};

// The containers are the last member, so the dialogs would go before the options, context and
// registry they work on even without TearDown.
class PrintCentralDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the program's start-up does: the tabs bind their check boxes
        // and radio buttons through the library.
        InstallCtrlBindings();
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö.");
        CReportRub& income = report.Heading("Resultaträkning", "Resultaträkning", 1, "S2000");
        // Starts the income statement on a new page. The balance sheet test below does the same
        // with a third heading and counts on at least three pages.
        income.m_pageBreak = 1;
        CTestReport::Table(income, {"", "2025", "2024"}, {{"Nettoomsättning", "125000", "98000"}});
        // The source is asked each time a report is to be printed, and it answers with this
        // fixture's own members. It captures the fixture, so it must be taken out again in
        // TearDown.
        SetAnnualReportPrintSource([this](CAnnualReportPrintSource& out) {
            out.report = &report;
            out.fields = &fields;
            return true;
        });
        RegisterAnnualReportPrinting(registry);
        // Tells the print run that there is an annual report to print.
        context.run.annualReportLoaded = true;
        // The names stand in the order of the headings made above, since the document list and its
        // selection go by position.
        context.documents = {"Förvaltningsberättelse", "Resultaträkning"};
        context.registry = &registry;
        // Describes how the print centre is opened: two documents, as in the context, and the
        // annual report chosen from the start. PreparePrintOptions turns this into a selected
        // record with both documents marked, which the count text "Antal: 2   Markerade: 2" shows
        // later.
        CPrintCentreOpening opening;
        opening.documentCount = 2;
        opening.preselect = true;
        opening.preselected = EPrintTab::AnnualReport;
        PreparePrintOptions(options, opening);
    }
    void TearDown() override
    {
        // The dialogs go first, while the report and the print source are still there.
        containers.clear();
        // The registered closure points to this fixture, which is about to be destroyed; the next
        // test gets a fixture of its own.
        SetAnnualReportPrintSource(nullptr);
    }
    // The print centre over `set` in a modal container of its own, as the
    // program makes it; not shown.
    CPrintCentralDlg& Open(PrintOptionSet& set)
    {
        // Set by CreatePageInModalContainer to the dialog that the lambda makes.
        CBaseDialog* made = nullptr;
        // The container is kept in the fixture, so the returned reference is valid until TearDown.
        // A test may open more than one dialog; the earlier ones stay alive beside the new one.
        containers.push_back(
            CreatePageInModalContainer(nullptr, [&] { return new CPrintCentralDlg(set, context); }, made));
        // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns a reference.
        EXPECT_NE(made, nullptr);
        return *static_cast<CPrintCentralDlg*>(made);
    }
    // Shows the container without a modal loop.
    static void Show(CPrintCentralDlg& dialog) { wxGetTopLevelParent(&dialog)->Show(); }

    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    CPrintRunRegistry registry;
    CPrintCentreContext context;
    PrintOptionSet options;
    std::vector<std::unique_ptr<CModalContainerDlg>> containers;
};

// Finds a report's line by its tab, since the number of lines depends on whether English reports
// are offered. Gives -1 if the report has no line.
int LineOf(const CPrintCentralDlg& dialog, EPrintTab tab)
{
    const auto& lines = dialog.GetLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].tab == tab)
            return static_cast<int>(i);
    return -1;
}
} // namespace

TEST_F(PrintCentralDlgTest, OpensWithTheReportChosenInAdvanceSelectedAndItsPageEnabled)
{
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    EXPECT_EQ(wxGetTopLevelParent(&dialog)->GetLabel().utf8_string(), "Utskriftscentral");
    wxCheckListBox* list = dialog.GetReportList();
    EXPECT_EQ(list->GetCount(), 12u); // no English reports
    const int line = LineOf(dialog, EPrintTab::AnnualReport);
    // Must hold before the cast to unsigned below, where -1 would become a huge index.
    ASSERT_GE(line, 0);
    EXPECT_TRUE(list->IsChecked(static_cast<unsigned>(line)));
    EXPECT_EQ(list->GetSelection(), line);
    // Pages and lines share their numbering, so the page shown for a line has the line's index.
    EXPECT_EQ(dialog.GetShownPage(), line);
    EXPECT_TRUE(dialog.GetDocumentList(false)->IsEnabled());
    EXPECT_EQ(dialog.GetDocumentList(false)->GetCount(), 2u);
    EXPECT_TRUE(dialog.FindWindow(CPrintCentralDlg::kIdPreview)->IsEnabled());
    const auto* box = dynamic_cast<wxStaticBox*>(dialog.FindWindow(CPrintCentralDlg::kIdSettingsBox));
    ASSERT_NE(box, nullptr);
    // Only the beginning is compared, as the label goes on after "Inställningar ".
    EXPECT_EQ(box->GetLabel().utf8_string().rfind("Inställningar ", 0), 0u) << box->GetLabel().utf8_string();
    EXPECT_FALSE(windowtest::SaveScreenshot(wxGetTopLevelParent(&dialog), "print_centre").empty());
    dialog.Hide();
}

TEST_F(PrintCentralDlgTest, UncheckingTheOnlyReportDisablesTheOutputButtons)
{
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    const int line = LineOf(dialog, EPrintTab::AnnualReport);
    dialog.SetLineChecked(line, false);
    // The record follows the check mark at once, without StoreOptions.
    EXPECT_FALSE(options.ArsRedovisning.Vald);
    // With no report left there is nothing to show, save or sign, so the four buttons go out
    // together.
    for (int id : {CPrintCentralDlg::kIdPreview, CPrintCentralDlg::kIdSavePdf, CPrintCentralDlg::kIdShowPdf,
                   CPrintCentralDlg::kIdSign})
        EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
    EXPECT_FALSE(dialog.GetDocumentList(false)->IsEnabled());
    // Another report chosen: its page is shown and the buttons come back.
    const int ledger = LineOf(dialog, EPrintTab::GeneralLedger);
    dialog.SetLineChecked(ledger, true);
    EXPECT_TRUE(options.Huvudbok.Vald);
    EXPECT_EQ(dialog.GetShownPage(), ledger);
    EXPECT_TRUE(dialog.FindWindow(CPrintCentralDlg::kIdPreview)->IsEnabled());
    dialog.Hide();
}

TEST_F(PrintCentralDlgTest, EnglishReportsAddTwoLines)
{
    // Set before the dialog is made, which builds its lines from the context.
    context.run.englishAvailable = true;
    CPrintCentralDlg& dialog = Open(options);
    // The 12 Swedish lines and the two English ones.
    EXPECT_EQ(dialog.GetReportList()->GetCount(), 14u);
    EXPECT_NE(dialog.GetDocumentList(true), nullptr);
}

// The chosen annual report laid out as the print centre's preview shows it.
TEST_F(PrintCentralDlgTest, TheReportsPreview)
{
    CPrintCentralDlg& dialog = Open(options);
    // The plan below reads the option set and not the dialog, so what the controls hold has to be
    // written there first.
    dialog.StoreOptions();
    // The printing goes in steps whose order matters: the plan picks the rows to print,
    // AddPlannedReports puts them into the job, and PreparePrinterPages lays the pages out before
    // the preview takes the job over.
    const std::vector<CPrintRunRow> rows = PlanPrintRun(options, context.run);
    auto job = std::make_unique<CPrintHandler>();
    ASSERT_TRUE(AddPlannedReports(*job, rows, options, registry).added);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    CModalPreviewDlg* preview = nullptr;
    // The job is moved into the preview, so it is null here afterwards. The preview itself belongs
    // to the container.
    std::unique_ptr<CModalContainerDlg> container = CModalPreviewDlg::MakeInContainer(nullptr, std::move(job), preview);
    ASSERT_NE(preview, nullptr);
    container->SetSize(900, 1100);
    container->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(preview, "print_centre_preview").empty());
    container->Hide();
    // The container is destroyed and the events still waiting are run here, while the report that
    // the preview was made from is alive.
    container.reset();
    windowtest::ProcessEvents();
}

TEST(ReportWork, ThePrintCentreIsReachableByItsCommandAndItsPage)
{
    // Other tests may have registered work in the same registry, so it is emptied first and left
    // empty at the end.
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    CWorkRegistry& registry = CWorkRegistry::Get();
    EXPECT_NE(registry.FindCommand(33056), nullptr);
    EXPECT_NE(registry.FindPage(15000), nullptr);
    // Without an open closing the command is disabled and the page shows nothing.
    EXPECT_FALSE(registry.IsCommandEnabled(33056, SWorkContext{}));
    EXPECT_EQ((*registry.FindPage(15000))(SWorkContext{}), nullptr);
    CWorkRegistry::Get().Clear();
}

// The RTF export and the preview ask for the report outside the print
// centre: it is the open closing's report then, and none without an open
// closing.
TEST(ReportWork, TheOpenClosingsReportIsThePrintSourceOutsideThePrintCentre)
{
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    CTestLocations where;
    // The smallest template that will do: one heading with one alternative and a text, written
    // where the link below looks for templates.
    WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"),
                        DefinitionText("\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Text A", "\\K2ALT")));
    CBokfData& closing = GetClosing();
    closing.Environment().closingFolder = where.root + "/";
    {
        CReportClosingLink link(closing, where.root + "/mall/");
        // Attaching makes the link's report the one that belongs to the closing; the print source
        // reaches it that way later.
        ASSERT_TRUE(link.Attach());
        link.Ctrl().LoadTemplate(where.GetTemplateFilePath("ardokk2.mal"));
        link.Ctrl().ApplyTemplate();
        ASSERT_NE(link.Ctrl().GetDataDoc(), nullptr);
        CAnnualReportPrintSource source;
        // A report is loaded and attached, yet there is none to print until the closing counts as
        // open.
        EXPECT_FALSE(GetAnnualReportPrintSource(source)) << "no open closing";
        closing.SetOpen(true);
        ASSERT_TRUE(GetAnnualReportPrintSource(source));
        // The same object is compared, not its contents: the source must give the live report and
        // no copy.
        EXPECT_EQ(source.report, &link.Ctrl());
        EXPECT_EQ(source.settings.closingFolder, where.root + "/");
        // The closing is shared with other tests and must not stay open.
        closing.SetOpen(false);
    }
    closing.Environment().closingFolder.clear();
    CWorkRegistry::Get().Clear();
}

// A tab's controls write into its record and its rule runs at once.
TEST_F(PrintCentralDlgTest, TheClosingTransactionTabBindsItsChoicesAndRanges)
{
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    const int line = LineOf(dialog, EPrintTab::ClosingTransactions);
    dialog.SetLineChecked(line, true);
    ASSERT_EQ(dialog.GetShownPage(), line);
    // The controls inside a tab are looked up from the dialog by number, since they lie several
    // windows down.
    auto* internal = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1680, &dialog));
    ASSERT_NE(internal, nullptr);
    EXPECT_FALSE(wxWindow::FindWindowById(2854, &dialog)->IsEnabled()); // "Alla": no range
    // SetValue changes the button without sending an event, so the click that the tab reacts to
    // has to be sent separately.
    internal->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, 1680);
    click.SetEventObject(internal);
    internal->ProcessWindowEvent(click);
    // The choice reaches the record at once, and the rule of the tab opens the range that belongs
    // to it, 2854, while 2856 stays disabled.
    EXPECT_EQ(options.Transaktioner.Urval.GetValue(), 1);
    EXPECT_TRUE(wxWindow::FindWindowById(2854, &dialog)->IsEnabled());
    EXPECT_FALSE(wxWindow::FindWindowById(2856, &dialog)->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "print_centre_closing_transactions").empty());
    dialog.Hide();
}

// With an automatic table of contents selected, the numbered documents stay
// selected in the Swedish tab as in the English one.
TEST_F(PrintCentralDlgTest, BothAnnualReportTabsKeepTheDocumentsOfAnAutomaticContents)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    context.run.englishAvailable = true;
    context.documents = {"Innehållsförteckning", "Förvaltningsberättelse", "Resultaträkning"};
    // The marks run parallel to the documents, so the sizes must agree: three documents, three
    // marks. Document 0 is the automatic contents and the numbering restarts at document 1, so
    // document 2 is among the numbered ones.
    context.documentMarks.resize(3);
    context.documentMarks[0].autoContents = true;
    context.documentMarks[1].restartsNumbering = true;
    // Both languages start from the same selection, which lets the loop below expect the same
    // result from each.
    options.ArsRedovisning.DocumentList.selected = {true, true, true};
    options.ArsRedovisningEng.DocumentList.selected = {true, true, true};
    options.ArsRedovisningEng.Vald = true;
    CPrintCentralDlg& dialog = Open(options);
    for (bool english : {false, true})
    {
        wxCheckListBox* documents = dialog.GetDocumentList(english);
        ASSERT_NE(documents, nullptr);
        // Check sets the mark without an event. The event is sent by hand with the line's index,
        // and the tab's rule then answers it.
        documents->Check(2, false);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, documents->GetId());
        event.SetInt(2);
        event.SetEventObject(documents);
        documents->ProcessWindowEvent(event);
        // The rule has put the mark back, and the record agrees with the list.
        EXPECT_TRUE(documents->IsChecked(2)) << english;
        const auto& list = english ? options.ArsRedovisningEng.DocumentList : options.ArsRedovisning.DocumentList;
        EXPECT_TRUE(list.selected[2]) << english;
    }
    // The user is told once for each language.
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

// The report's preview as a page beside the work pages; "Stäng" closes it.
TEST_F(PrintCentralDlgTest, ThePreviewPageBesideTheWorkPages)
{
    // The frame is released with Destroy and the events after it, not with delete.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1000, 900));
    auto* notebook = new wxAuiNotebook(frame);
    SetPreviewPageOpener(MakeNotebookPreviewOpener(notebook));
    frame->Show();
    auto document = CreatePrintDocument(CPrintDocument::kPreview, 1);
    // Chooses the page beside the work pages. RunPrintDocument then returns while the preview is
    // still open, so the test can go on without CallAfter.
    document->SetModalPreview(false);
    ASSERT_TRUE(AddPlannedReports(*document, PlanPrintRun(options, context.run), options, registry).added);
    EXPECT_TRUE(RunPrintDocument(std::move(document), frame, 0, 0, 100, 1));
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    auto* page = dynamic_cast<CPreviewMDI*>(notebook->GetPage(0));
    ASSERT_NE(page, nullptr);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "print_preview_page").empty());
    // "Stäng" removes the page from the notebook; the removal is complete once the events have
    // run, so the count is read after them.
    wxCommandEvent close(wxEVT_BUTTON, CPreviewDlgBase::kCloseId);
    page->FindWindow(CPreviewDlgBase::kCloseId)->ProcessWindowEvent(close);
    windowtest::ProcessEvents();
    EXPECT_EQ(notebook->GetPageCount(), 0u);
    // The opener refers to the notebook and is taken out before the frame that holds it goes.
    SetPreviewPageOpener(nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(PrintCentralDlgTest, MarkAllAndNoneOfTheDocuments)
{
    CPrintCentralDlg& dialog = Open(options);
    auto* counts = dynamic_cast<wxStaticText*>(wxWindow::FindWindowById(CPrintCentralDlg::kIdDocumentCounts, &dialog));
    ASSERT_NE(counts, nullptr);
    // Two documents, both marked from the start by the way the options were prepared.
    EXPECT_EQ(counts->GetLabel().utf8_string(), "Antal: 2   Markerade: 2");
    wxWindow* none = wxWindow::FindWindowById(CPrintCentralDlg::kIdSelectNone, &dialog);
    wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdSelectNone);
    none->ProcessWindowEvent(click);
    // The buttons write into the record directly. The annual report is still chosen here, but with
    // no document marked there is nothing to preview.
    EXPECT_EQ(options.ArsRedovisning.DocumentList.selected, (std::vector<bool>{false, false}));
    EXPECT_EQ(counts->GetLabel().utf8_string(), "Antal: 2   Markerade: 0");
    // Nothing of the annual report is left to print.
    EXPECT_FALSE(dialog.FindWindow(CPrintCentralDlg::kIdPreview)->IsEnabled());
    wxCommandEvent all(wxEVT_BUTTON, CPrintCentralDlg::kIdSelectAll);
    wxWindow::FindWindowById(CPrintCentralDlg::kIdSelectAll, &dialog)->ProcessWindowEvent(all);
    EXPECT_EQ(options.ArsRedovisning.DocumentList.selected, (std::vector<bool>{true, true}));
    EXPECT_TRUE(dialog.FindWindow(CPrintCentralDlg::kIdPreview)->IsEnabled());
}

TEST_F(PrintCentralDlgTest, TheClosingCheckAreaShowsTheSilentChecksFindings)
{
    // With this set the print centre counts the findings by itself on opening; the next test shows
    // the other setting.
    context.checkBeforePrint = true;
    int counted = 0;
    // Gives two errors and one warning, the numbers expected in the result text, and counts how
    // often it is asked.
    context.countClosingCheck = [&counted](int& errors, int& warnings) {
        ++counted;
        errors = 2;
        warnings = 1;
        return 3;
    };
    int shown = 0;
    wxWindow* over = nullptr;
    // The return value says whether the user went on to a finding, and true makes the print centre
    // close. The window passed in is kept, to check what the check is shown over.
    context.showClosingCheck = [&shown, &over](wxWindow* parent) {
        ++shown;
        over = parent;
        return true; // the user went on to a finding
    };
    CPrintCentralDlg& dialog = Open(options);
    bool read = false;
    // Waits for the modal loop of ShowModal below, where the print centre has opened and counted.
    wxTheApp->CallAfter([&] {
        windowtest::ProcessEvents();
        read = true;
        EXPECT_EQ(counted, 1);
        auto* result = dynamic_cast<wxStaticText*>(dialog.FindWindow(CPrintCentralDlg::kIdCheckResult));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->IsShown());
        EXPECT_EQ(result->GetLabel().utf8_string(), "Tamrellskontrollen innehåller 2 fel och 1 varningar");
        EXPECT_FALSE(dialog.FindWindow(CPrintCentralDlg::kIdRunCheck)->IsShown());
        wxWindow* show = dialog.FindWindow(CPrintCentralDlg::kIdShowCheck);
        EXPECT_TRUE(show->IsShown());
        EXPECT_TRUE(show->IsEnabled());
        EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "print_centre_closing_check").empty());
        wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdShowCheck);
        show->ProcessWindowEvent(click);
        // The click should have ended the dialog already. If it did not, it is ended here with
        // another code, so that the test fails on the code instead of waiting for ever.
        if (dialog.IsModal())
            dialog.EndModal(wxID_OK);
    });
    const int code = dialog.ShowModal();
    EXPECT_TRUE(read);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(over, &dialog); // the check is shown over the print centre
    // wxID_CANCEL can come from the print centre alone, as the closure above would have ended it
    // with wxID_OK.
    EXPECT_EQ(code, wxID_CANCEL); // the print centre closed for the finding
}

TEST_F(PrintCentralDlgTest, WithoutCheckBeforePrintTheAreaOffersToRunTheCheck)
{
    context.checkBeforePrint = false;
    int counted = 0;
    // Each call raises the counter, so even one unwanted count on opening would be seen.
    context.countClosingCheck = [&counted](int&, int&) { return ++counted; };
    int shown = 0;
    context.showClosingCheck = [&shown](wxWindow*) {
        ++shown;
        return false; // left the check without going to a finding
    };
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    // Opening has not run the check, so there is no result to show and the button that runs it is
    // offered in its place.
    EXPECT_EQ(counted, 0);
    EXPECT_FALSE(dialog.FindWindow(CPrintCentralDlg::kIdCheckResult)->IsShown());
    EXPECT_FALSE(dialog.FindWindow(CPrintCentralDlg::kIdShowCheck)->IsShown());
    wxWindow* run = dialog.FindWindow(CPrintCentralDlg::kIdRunCheck);
    EXPECT_TRUE(run->IsShown());
    wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdRunCheck);
    run->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_EQ(shown, 1);
    // The callback returned false, and the print centre stays open.
    EXPECT_TRUE(dialog.IsShown());
}

// The closing check's button shows the check modally over the print centre:
// leaving it with OK keeps the print centre open, going on to a finding
// ("Gå till") closes the print centre as cancelled.
TEST_F(PrintCentralDlgTest, OnlyGoingOnToAFindingClosesThePrintCentre)
{
    // The button pressed in the check dialog and whether the print centre should still be open
    // afterwards.
    struct SCase
    {
        int button;
        bool centreStaysOpen;
    };
    // Two modal loops lie inside each other in each round. The print centre runs in ShowModal, its
    // button opens the check, and the check is ended by a closure that was queued just before it
    // opened. Control then comes back to the print centre's closure, which sees whether the centre
    // is still modal.
    for (const SCase c : {SCase{CCheckDeklDlg::kIdOk, true}, SCase{CCheckDeklDlg::kIdGoTo, false}})
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope{&presenter};
        context.checkBeforePrint = false;
        wxWindow* checkParent = nullptr;
        context.showClosingCheck = [&checkParent, &c](wxWindow* centre) {
            // Queued from within the callback, because RunClosingCheckDialog below blocks. Queued
            // earlier, it could run before the check is there and find nothing to press.
            wxTheApp->CallAfter([&checkParent, &c] {
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* box = dynamic_cast<CModalContainerDlg*>(window); box && box->IsModal())
                        if (auto* check = dynamic_cast<CCheckDeklDlg*>(box->GetPage()))
                        {
                            // Noted while the box is alive; it is compared with the print centre
                            // after both loops have ended.
                            checkParent = box->GetParent();
                            check->SelectRow(0);
                            wxCommandEvent click(wxEVT_BUTTON, c.button);
                            check->FindWindow(c.button)->ProcessWindowEvent(click);
                        }
            });
            CCheckDeklDlg::CSetup setup;
            // Fills the list with one header and one warning, so that the check has a row to
            // select and a finding to go to.
            setup.run = [](CCheckList& list) {
                list.AddCheck(std::make_unique<CHeaderCheck>("Tamrellstransaktion"));
                list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckWarning, 34, "\tTransaktionen balanserar inte",
                                                               "Vernr: A3, Differens: 50,00 kr", 61557, 8, -1, 3));
            };
            setup.navigator = std::make_shared<CNoCheckNavigation>();
            // Turns the dialog's closing code into the answer the print centre expects: true for
            // "Gå till", false for OK.
            return RunClosingCheckDialog(std::move(setup), centre) == CCheckDeklDlg::kIdGoTo;
        };
        CPrintCentralDlg& dialog = Open(options);
        bool openAfterTheCheck = false;
        // The click does not return until the check is closed, so the question on the next line is
        // put after the user's choice has taken effect.
        wxTheApp->CallAfter([&dialog, &openAfterTheCheck] {
            wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdRunCheck);
            dialog.FindWindow(CPrintCentralDlg::kIdRunCheck)->ProcessWindowEvent(click);
            openAfterTheCheck = dialog.IsModal();
            // If the centre stayed open, the test ends it with wxID_OK. The closing code therefore
            // tells the two cases apart: OK comes from here, cancel from the print centre.
            if (openAfterTheCheck)
                dialog.EndModal(wxID_OK);
        });
        const int code = dialog.ShowModal();
        windowtest::ProcessEvents();
        EXPECT_EQ(checkParent, &dialog) << c.button;
        EXPECT_EQ(openAfterTheCheck, c.centreStaysOpen) << c.button;
        EXPECT_EQ(code, c.centreStaysOpen ? wxID_OK : wxID_CANCEL) << c.button;
    }
}

// "Signera digitalt ...": the signing copy of the report in the file the
// user named, its folder and the service's login page handed to the desktop.
TEST_F(PrintCentralDlgTest, DigitalSigningMakesTheSigningCopyAndOpensTheService)
{
    // The shell prints the program's path if it is found and nothing if not, so an empty answer
    // means that the tool is not there and the test is skipped.
    if (RunCommand("command -v qpdf").empty())
        GTEST_SKIP() << "qpdf is not installed";
    // Records folder and page in one list, so that the order of the two calls is checked as well.
    // Both calls report success.
    struct Desk : IESigningDesk
    {
        bool OpenFolder(const std::string& folder) override
        {
            opened.push_back(folder);
            return true;
        }
        bool OpenPage(const std::string& url) override
        {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    } desk;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const auto folder = TempFolder("signing");
    std::string proposed;
    // Keeps the name that was proposed and answers with another, which shows that the user's
    // choice is the one used.
    context.askSigningPath = [&](const std::string& path) {
        proposed = path;
        return (folder / "signera.pdf").string();
    };
    context.esigningDesk = &desk;
    // The address of the service and the code that ends up as the affiliate in the page opened.
    context.esigning = {"https://sign.example.test", "TRV1"};
    context.documentFolder = folder.string();
    context.companyName = "Provbolaget AB";
    context.yearStart = "2025-01-01";
    context.yearEnd = "2025-12-31";
    options.ArsRedovisning.DocumentList.selected = {true, true};
    CPrintCentralDlg& dialog = Open(options);
    EXPECT_TRUE(dialog.RunPrint(CPrintCentralDlg::kIdSign));
    // The proposed name is made of the document folder, the year of the closing and the company.
    // What follows the opening bracket is not compared.
    EXPECT_EQ(proposed.rfind(folder.string() + "/Årsredovisning 2025 Provbolaget AB (", 0), 0u) << proposed;
    EXPECT_EQ(desk.opened, (std::vector<std::string>{folder.string(),
                                                     "https://sign.example.test/sv/login?affiliate=TRV1"}));
    // The text is read back out of the written file, so the check covers what the signing copy
    // contains and not just that it exists.
    const std::string text = testsupport::PdfText((folder / "signera.pdf").string());
    EXPECT_NE(text.find("Förvaltningsberättelse"), std::string::npos) << text;
    EXPECT_TRUE(presenter.boxes.empty());
    // Removes the signing copy together with its folder.
    std::filesystem::remove_all(folder);
}

// The report's preview with the balance sheet printed from the closing's
// templates.
// "Spara PDF" asks the program's file chooser for the file (a cancel
// writes nothing) and writes the chosen reports into it.
TEST_F(PrintCentralDlgTest, SavePdfWritesTheFileTheChooserAnswers)
{
    // Keeps the request it was given and answers with a fixed path. An empty answer counts as a
    // cancel.
    class CChooser : public IFileDialogPresenter
    {
    public:
        bool ChooseFile(CFileDialogRequest& request) override
        {
            asked = request;
            request.path = answer;
            return !answer.empty();
        }
        bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
        std::string answer;
        CFileDialogRequest asked;
    } chooser;
    SetFileDialogPresenter(&chooser);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CTestLocations where;
    const std::string pdf = where.root + "/utskrift.pdf";
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    // The answer is still empty here, so the first run is the cancelled one: RunPrint reports
    // false and no file appears.
    EXPECT_FALSE(dialog.RunPrint(CPrintCentralDlg::kIdSavePdf));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // A request to save and not to open, with a proposed file name.
    EXPECT_FALSE(chooser.asked.open);
    EXPECT_EQ(chooser.asked.fileName, "Utskrift.pdf");
    chooser.answer = pdf;
    EXPECT_TRUE(dialog.RunPrint(CPrintCentralDlg::kIdSavePdf));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF begins with these characters, so the file holds a document and is not merely created.
    EXPECT_EQ(ReadBytes(pdf).rfind("%PDF-", 0), 0u);
    // The chooser is a local object and must not stay registered once the test is over.
    SetFileDialogPresenter(nullptr);
    dialog.Hide();
}

// The box that tells where the PDF went offers its folder and closes on
// Esc; the chooser opens in the closing's folder.
TEST_F(PrintCentralDlgTest, SavePdfTellsTheFileInABoxThatEscCloses)
{
    // Answers yes without a cancel, since this test sets the path before it prints.
    class CChooser : public IFileDialogPresenter
    {
    public:
        bool ChooseFile(CFileDialogRequest& request) override
        {
            asked = request;
            request.path = answer;
            return true;
        }
        bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
        std::string answer;
        CFileDialogRequest asked;
    } chooser;
    SetFileDialogPresenter(&chooser);
    // Shows real boxes, unlike the scripted presenter. RunPrint therefore blocks at the box until
    // the closure below has closed it.
    CWindowMessagePresenter boxes;
    CScopedMessagePresenter scoped{&boxes};
    CTestLocations where;
    chooser.answer = where.root + "/utskrift.pdf";
    context.closingFolder = where.root + "/";
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();

    std::vector<std::string> labels;
    std::string text;
    bool pressed = false;
    wxTheApp->CallAfter([&] {
        CPMessageBox* box = nullptr;
        // The PDF is written before the box comes up, and the closure may run earlier than that,
        // so it waits for the box.
        windowtest::WaitFor([&] {
            box = boxtest::ShownMessageBox();
            return box != nullptr;
        });
        // Gives up without touching the variables; the expectation on pressed then reports that
        // there was no box.
        if (!box)
            return;
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        for (wxButton* button : box->GetButtons())
            labels.push_back(button->GetLabel().utf8_string());
        text = box->GetTextCtrl()->GetLabelText().utf8_string();
        windowtest::SaveScreenshot(box, "print_centre_pdf_saved");
        // The key is sent to the box itself, in the form in which a dialog gets its keys before
        // the controls do.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(box);
        box->ProcessWindowEvent(escape);
        pressed = true;
    });
    EXPECT_TRUE(dialog.RunPrint(CPrintCentralDlg::kIdSavePdf));
    EXPECT_TRUE(pressed) << "no box was shown";
    // The labels are read with their "&" for the access keys. The text above is read with
    // GetLabelText, which leaves such signs out.
    EXPECT_EQ(labels, (std::vector<std::string>{"&OK", wxString::FromUTF8("&Öppna mapp").utf8_string()}));
    EXPECT_EQ(text.rfind("Filen 'utskrift.pdf' är skapad.", 0), 0u) << text;
    EXPECT_EQ(chooser.asked.initialFolder, context.closingFolder);
    EXPECT_TRUE(std::filesystem::exists(chooser.answer));
    SetFileDialogPresenter(nullptr);
    dialog.Hide();
}

TEST_F(PrintCentralDlgTest, ThePreviewShowsTheBalanceSheetFromTheTemplates)
{
    // The small closing has to stand for the whole test, because the balance sheet is filled from
    // its statements when the report is laid out.
    CSmallClosingStatements closing;
    ASSERT_TRUE(closing.read);
    // Comes after the two headings of SetUp and so makes the balance sheet the last part of the
    // report.
    CReportRub& balance = report.Heading("Balansräkning", "Balansräkning", 1, "S2010");
    balance.m_pageBreak = 1;
    // Takes the place of the source from SetUp and adds the dates of both years to the settings.
    // TearDown takes this one out in the same way.
    SetAnnualReportPrintSource([this](CAnnualReportPrintSource& out) {
        out.report = &report;
        out.fields = &fields;
        out.settings.yearStart = "2025-01-01";
        out.settings.yearEnd = "2025-12-31";
        out.settings.previousYearStart = "2024-01-01";
        out.settings.previousYearEnd = "2024-12-31";
        return true;
    });
    auto job = std::make_unique<CPrintHandler>();
    ASSERT_TRUE(AddPlannedReports(*job, PlanPrintRun(options, context.run), options, registry).added);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    // Read before the job is moved into the preview. Pages are counted from 0, so with three pages
    // the last one is page 2.
    const int pages = job->GetPageStore().GetPageCount();
    EXPECT_GE(pages, 3);
    CModalPreviewDlg* preview = nullptr;
    std::unique_ptr<CModalContainerDlg> container = CModalPreviewDlg::MakeInContainer(nullptr, std::move(job), preview);
    ASSERT_NE(preview, nullptr);
    container->SetSize(900, 1100);
    container->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    // The balance sheet is the report's last page.
    preview->GetPreview()->GoToPage(pages - 1);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(preview, "print_centre_balance_sheet_preview").empty());
    container->Hide();
    container.reset();
    windowtest::ProcessEvents();
}

namespace
{
// Stands for the closing's own marks; the test needs an object whose address it can follow from
// the options to the chooser.
class CMarkedAppendices : public IAppendixSelection
{
public:
    void ClearSelected() override { cleared = true; }
    bool cleared = false;
};

// Presses a button anywhere below the parent. It insists that the button is enabled, because an
// event sent by hand says nothing about whether a user could have pressed it. A failed ASSERT ends
// this helper and not the calling test.
void ClickButton(wxWindow& parent, int id)
{
    wxWindow* button = wxWindow::FindWindowById(id, &parent);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// "Välj ..." of the appendix tab marks the appendices in their own dialog;
// once confirmed the tab prints the selected appendices, and a cancelled
// choice leaves the tab's choice as it was.
TEST_F(PrintCentralDlgTest, TheAppendixTabChoosesItsSelectedAppendices)
{
    CMarkedAppendices marked;
    options.Bilage.AppendixSelection = &marked;
    options.Bilage.Bilagor = 1;
    // Starts on another choice than the selected appendices, 1, so that both keeping and changing
    // it can be seen.
    options.Bilage.BlkUrval = 3;
    bool confirm = false;
    IAppendixSelection* asked = nullptr;
    // Reads the answer through a reference, so the same chooser cancels the first time and
    // confirms the second.
    SetAppendixChooser([&](wxWindow*, IAppendixSelection& selection) {
        asked = &selection;
        return confirm;
    });
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    dialog.SetLineChecked(LineOf(dialog, EPrintTab::Appendices), true);
    windowtest::ProcessEvents();
    ClickButton(dialog, 7021);
    EXPECT_EQ(asked, &marked);
    // The chooser has been asked but the choice is still 3, as it was cancelled.
    EXPECT_EQ(options.Bilage.BlkUrval.GetValue(), 3);
    confirm = true;
    ClickButton(dialog, 7021);
    EXPECT_EQ(options.Bilage.BlkUrval.GetValue(), 1);
    // The radio button on the tab moves along with the record, so the user sees what will be
    // printed.
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(7019, &dialog))->GetValue());
    dialog.Hide();
    // The chooser captures locals of this test, and the options point to one of them; both are
    // cleared before the locals go.
    SetAppendixChooser(nullptr);
    options.Bilage.AppendixSelection = nullptr;
}

// The program's print centre offers the open closing's appendices in
// "Skriv ut utvalda bilagor".
TEST(ReportWork, TheProgramsAppendixChoiceShowsTheSelectionDialog)
{
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    // The option set that the program itself prints from, not the fixture's. RegisterReportWork
    // must have run first, as it is expected to have put the appendix selection in place.
    PrintOptionSet& program = ProgramPrintOptions();
    ASSERT_NE(program.Bilage.AppendixSelection, nullptr);
    program.Bilage.Vald = true;
    program.Bilage.Bilagor = 1;
    program.Bilage.BlkUrval = 3;
    CPrintCentreContext context;
    CBaseDialog* made = nullptr;
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(nullptr, [&] { return new CPrintCentralDlg(program, context); }, made);
    ASSERT_NE(made, nullptr);
    CPrintCentralDlg& dialog = *static_cast<CPrintCentralDlg*>(made);
    // Shown without a modal loop, which matters below: the one modal dialog open after the click
    // is then the selection dialog.
    container->Show();
    windowtest::ProcessEvents();
    dialog.SetLineChecked(LineOf(dialog, EPrintTab::Appendices), true);
    windowtest::ProcessEvents();
    std::string shown;
    // The click further down blocks in the selection dialog, so its answer is queued here. The
    // title is read before the dialog is ended.
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* choice = dynamic_cast<wxDialog*>(window); choice && choice->IsModal())
            {
                shown = choice->GetTitle().utf8_string();
                choice->EndModal(wxID_CANCEL);
            }
    });
    ClickButton(dialog, 7021);
    EXPECT_EQ(shown, "Skriv ut utvalda bilagor");
    EXPECT_EQ(program.Bilage.BlkUrval.GetValue(), 3) << "cancelled";
    container->Hide();
    // The option set lives on after this test, so the report is deselected again.
    program.Bilage.Vald = false;
    CWorkRegistry::Get().Clear();
}
} // namespace

namespace
{
// Printers whose dialog picks "Skrivare 2"; the choice is kept as the
// current printer when the caller says so.
class CPickingPrinters : public IPrinterSystem
{
public:
    // Gives whatever was set last, so a choice can be seen by asking again.
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = current;
        mode = CPrinterMode();
        return true;
    }
    bool ShowPrintDialog(CPrinterNames& names, CPrinterMode&) override
    {
        names.device = "Skrivare 2";
        return true;
    }
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode&) override { current = names; }
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode&) override
    {
        return nullptr;
    }
    bool OnePagePerDocument() override { return false; }

    CPrinterNames current{"", "Skrivare 1", "", true};
};
} // namespace

// "Skrivar&inställning": the printer chosen is shown and is the printer
// the print centre then prints on.
TEST_F(PrintCentralDlgTest, ThePrinterChosenInThePrintCentreIsShownAndKept)
{
    CPickingPrinters printers;
    // Set before the dialog is made, since the print centre shows the current printer's name as it
    // opens.
    SetPrinterSystem(&printers);
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    auto* name = dynamic_cast<wxStaticText*>(dialog.FindWindow(CPrintCentralDlg::kIdPrinterName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetLabel().utf8_string(), "Skrivare 1");
    wxWindow* button = dialog.FindWindow(CPrintCentralDlg::kIdPrinterSetup);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdPrinterSetup);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    // The same label is read before and after, so the new name was written into the open dialog.
    EXPECT_EQ(name->GetLabel().utf8_string(), "Skrivare 2");
    CPrinterNames names;
    CPrinterMode mode;
    // Asks the printer system and not the dialog: the choice has to be the printer that printing
    // then uses.
    GetPrinterSystem().GetCurrentPrinter(names, mode);
    EXPECT_EQ(names.device, "Skrivare 2");
    dialog.Hide();
    SetPrinterSystem(nullptr);
}

// At the print centre's opening size the appendix tab shows its whole
// group, "Välj ..." and "Marginaler" included; the shift set there for the
// default printer, which has no name of its own, is stored.
TEST_F(PrintCentralDlgTest, TheAppendixTabIsWholeAtTheOpeningSizeAndTheDefaultPrintersShiftIsStored)
{
    constexpr int kIdChooseAppendices = 7021;
    constexpr int kIdMargins = 7903;
    options.Bilage.Bilagor = 1;
    // The system's default printer, which goes by no name of its own.
    CPickingPrinters printers;
    // An empty name with the default mark, which is how the system's default printer is described
    // here.
    printers.current = CPrinterNames();
    printers.current.isDefault = true;
    SetPrinterSystem(&printers);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CPrintCentralDlg& dialog = Open(options);
    Show(dialog);
    windowtest::ProcessEvents();
    dialog.SetLineChecked(LineOf(dialog, EPrintTab::Appendices), true);
    windowtest::ProcessEvents();
    // The dialog's client area in screen coordinates, so that it can be compared with the buttons'
    // screen rectangles however deep they lie.
    const wxRect inside(dialog.GetClientAreaOrigin() + dialog.GetScreenPosition(), dialog.GetClientSize());
    for (int id : {kIdChooseAppendices, kIdMargins})
    {
        wxWindow* button = wxWindow::FindWindowById(id, &dialog);
        ASSERT_NE(button, nullptr) << id;
        // True only if the windows above the button are shown too, so a button on a hidden page
        // would not pass.
        ASSERT_TRUE(button->IsShownOnScreen()) << id;
        const wxRect rect = button->GetScreenRect();
        EXPECT_TRUE(inside.Contains(rect)) << id << " lies outside the print centre";
        // Every window between the button and the dialog shows it whole.
        for (wxWindow* holder = button->GetParent(); holder && holder != &dialog; holder = holder->GetParent())
            EXPECT_TRUE(wxRect(holder->GetScreenPosition(), holder->GetClientSize()).Contains(rect))
                << id << " is cut off by " << holder->GetClassInfo()->GetClassName();
    }
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "print_centre_appendix_tab").empty());

    CPrinterNames printer;
    CPrinterMode mode;
    GetPrinterSystem().GetCurrentPrinter(printer, mode);
    // Makes sure that the case under test is the nameless printer; with a named one the rest would
    // prove something else.
    ASSERT_TRUE(printer.device.empty()) << "not the default printer";
    bool shown = false;
    // "Marginaler" opens a modal dialog, so the values are typed by a closure queued before the
    // click.
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
                if (auto* margins = dynamic_cast<CPrintMargins*>(container->GetPage()))
            {
                shown = true;
                // 3 sideways and -2 vertically: two different numbers, one of them negative, so
                // that mixed-up fields or a lost sign would show.
                margins->GetSideways()->SetValue("3");
                margins->GetVertical()->SetValue("-2");
                wxCommandEvent ok(wxEVT_BUTTON, CPrintMargins::kIdOk);
                ok.SetEventObject(margins->GetOkButton());
                margins->GetOkButton()->GetEventHandler()->ProcessEvent(ok);
                // Had OK been refused, the dialog would still be open and the test would hang. It
                // is cancelled here, and the stored values below then tell.
                if (margins->IsModal())
                    margins->EndModal(wxID_CANCEL);
            }
    });
    ClickButton(dialog, kIdMargins);
    EXPECT_TRUE(shown);
    // The message part is evaluated only if the expectation fails, that is when there is a box, so
    // front is not called on an empty list.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
    // Read back from the settings file and not from the dialog, which shows that the shift was
    // stored although the printer has no name.
    const CPrintAdjustment stored = ReadPrintAdjustment(kAppIniFile, kAppIniSection);
    EXPECT_EQ(stored.sidewaysMm, 3);
    EXPECT_EQ(stored.verticalMm, -2);
    dialog.Hide();
    SetPrinterSystem(nullptr);
}
