/*
 * Runs print jobs through the preview: first in a real window with screenshots and hand-made
 * events, then through the dialog's base class, where printing and the questions to the user are
 * checked without one. The helpers replace the surroundings: a presenter that answers message
 * boxes, a printer system that counts pages, and a scripted selection. Jobs are laid out before
 * they are moved into a preview, which owns them from then on, so a test that needs the page count
 * reads it first. Page indexes count from 0, while the page field shows them from 1.
 */
#include "print/print_handler.h"
#include "print/printer_system.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/support/window_test.h"
#include "util/file/message_box.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>

namespace
{
// A long statement: numbered rows over several pages.
class CStatement : public CPrintData
{
public:
    explicit CStatement(int rows) : m_rows(rows) {}
    // Runs anew for each layout of the job and depends on nothing but m_rows, so a second layout
    // gives the same pages.
    int PrintContents(unsigned) override
    {
        SetTitle("Kontoutdrag");
        PrintHeading1("Kontoutdrag 2025", 0);
        for (int i = 1; i <= m_rows; ++i)
        {
            PrintAt(0, "Rad " + std::to_string(i) + " Bank och kassa", 0);
            PrintRight(100, std::to_string(i * 100) + ",00", 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int m_rows;
};

// Answers every box with `answer` and keeps the texts.
class CScriptedBoxes : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        buttons.push_back(request.buttons);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> buttons;
    // The number of the button pressed, counted from 1: with Förhandsgranska and Stäng, 2 means
    // Stäng.
    int answer = 1;
};

// A printer that keeps the pages it is sent.
class CCountingPrinter : public IPrinterContext
{
public:
    // The counter belongs to the printer system, because a context lives for one print run while
    // the count goes on over several.
    explicit CCountingPrinter(int& pages) : m_pages(pages) {}
    CDeviceCaps GetDeviceCaps() const override { return CapsFromMode(CPrinterMode()); }
    bool ResetMode(const CPrinterMode&) override { return true; }
    bool StartDoc(const std::string&) override { return true; }
    cairo_t* StartPage() override
    {
        // The drawing goes to a small picture that is thrown away. EndPage frees it, so every
        // StartPage needs its EndPage; a second StartPage would overwrite both pointers and leak
        // the first pair.
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 85);
        m_cr = cairo_create(m_surface);
        return m_cr;
    }
    bool EndPage() override
    {
        ++m_pages;
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
        return true;
    }
    bool EndDoc() override { return true; }

private:
    int& m_pages;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

// Hands out counting contexts and accepts the print dialog without showing one. The tests clear
// `available` to make a print fail, and read `pages`, which is never reset, as a running total.
class CCountingPrinterSystem : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names.device = "Kontor";
        mode = CPrinterMode();
        // Names and mode are filled in even when the answer is false.
        return available;
    }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override { return true; }
    void SetCurrentPrinter(const CPrinterNames&, const CPrinterMode&) override {}
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode&) override
    {
        return std::make_unique<CCountingPrinter>(pages);
    }
    bool OnePagePerDocument() override { return false; }
    int pages = 0;
    bool available = true;
};

// Takes the place of the selection dialog: returns a prepared button id and selection, and keeps
// the page and copies it was given. A result of 2 is cancel.
class CScriptedSelection : public IPreviewSelection
{
public:
    int RunSelection(int currentPage, int defaultCopies) override
    {
        shownPage = currentPage;
        shownCopies = defaultCopies;
        return result;
    }
    CPageSelection GetSelection() override { return selection; }
    int result = 1;
    CPageSelection selection;
    int shownPage = -1;
    int shownCopies = -1;
};

// Makes a job that is not laid out yet. It prints from `data` later, in PreparePrinterPages, so
// `data` must outlive the job.
std::unique_ptr<CPrintHandler> MakeJob(CPrintData& data)
{
    auto job = std::make_unique<CPrintHandler>();
    job->AddHeader("Årsbokslut 2025", "Tamrell AB", "Kontoutdrag", true, true, &data);
    job->AddPrintData(&data, 0);
    job->SetPreview(1);
    return job;
}

// The modal preview of a job in its container, shown (not modally) at a
// size while it lives.
struct CShownPreview
{
    CShownPreview(std::unique_ptr<CPrintHandler> job, const wxSize& size)
    {
        // Sets `dialog` through its reference argument. If no dialog was made it stays null, which
        // the tests assert before going on.
        container = CModalPreviewDlg::MakeInContainer(nullptr, std::move(job), dialog);
        if (!dialog)
            return;
        container->SetSize(size);
        container->Show();
    }
    ~CShownPreview()
    {
        // Taken off the screen before it is deleted; the events still waiting are processed here
        // so that they do not run into the next test.
        container->Hide();
        container.reset();
        windowtest::ProcessEvents();
    }
    CModalPreviewDlg* dialog = nullptr;
    std::unique_ptr<CModalContainerDlg> container;
};

// Gives an invalid colour for an unreadable picture or a point beyond its right or lower edge.
// IsWhite answers false to that, so a check for "not white" means something only after the
// screenshot itself was asserted.
wxColour PixelAt(const std::filesystem::path& png, int x, int y)
{
    wxImage image(png.string(), wxBITMAP_TYPE_PNG);
    if (!image.IsOk() || x >= image.GetWidth() || y >= image.GetHeight())
        return wxColour();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The limit of 250 instead of 255 leaves room for slight shading.
bool IsWhite(const wxColour& c) { return c.IsOk() && c.Red() > 250 && c.Green() > 250 && c.Blue() > 250; }

// Text fields and combos hold their content as a value, other windows as a label. A null window
// fails both casts and gives an empty string, so an absent control shows as a failed comparison,
// not as a crash.
std::string Text(wxWindow* window)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue().utf8_string();
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        return combo->GetValue().utf8_string();
    return window ? window->GetLabel().utf8_string() : std::string();
}

TEST(PrintPreviewWindow, ShowsZoomsAndPagesThroughAJob)
{
    CStatement statement(150);
    auto job = MakeJob(statement);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    // Read now, because the job moves into the preview below.
    const int pageCount = job->GetPageStore().GetPageCount();
    ASSERT_GE(pageCount, 3);

    CShownPreview shown(std::move(job), wxSize(1000, 800));
    CModalPreviewDlg* dialog = shown.dialog;
    ASSERT_NE(dialog, nullptr);
    // Gives the window time to be laid out and painted before it is measured and photographed.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    CPreviewCtrlMeta* preview = dialog->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetId(), CPreviewDlgBase::kPreviewId);
    EXPECT_EQ(Text(dialog->FindWindow(CPreviewDlgBase::kPageCountId)), " av " + std::to_string(pageCount));
    EXPECT_EQ(preview->GetZoom(), 100);
    EXPECT_EQ(Text(dialog->FindWindow(CPreviewDlgBase::kPageEditId)), "1");

    // At 100 % the top of the first sheet is white on the grey background.
    const auto shot100 = windowtest::SaveScreenshot(preview, "print_preview_100");
    ASSERT_FALSE(shot100.empty());
    // Page rectangles are in the preview's own coordinates, and the screenshot is of the preview
    // alone, so they can be used as pixel positions directly.
    const wxRect sheet = preview->GetPageRect(0);
    EXPECT_TRUE(IsWhite(PixelAt(shot100, sheet.x + 20, sheet.y + 5)));
    EXPECT_FALSE(IsWhite(PixelAt(shot100, sheet.x + 20, 2))) << "the gap above the sheet is background";

    // The whole page fits the window.
    auto* zoom = dynamic_cast<wxComboBox*>(dialog->FindWindow(CPreviewDlgBase::kZoomId));
    ASSERT_NE(zoom, nullptr);
    zoom->SetValue(wxString::FromUTF8("Hel sida"));
    dialog->OnPreviewCommand(CPreviewDlgBase::kZoomId);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    EXPECT_LT(preview->GetZoom(), 100);
    EXPECT_EQ(Text(zoom), "Hel sida (" + std::to_string(preview->GetZoom()) + "%)");
    EXPECT_LE(preview->GetPageRect(0).GetBottom(), preview->GetClientSize().y);
    const auto shotWhole = windowtest::SaveScreenshot(dialog, "print_preview_whole_page");
    EXPECT_FALSE(shotWhole.empty());

    // Paging: the page field goes to page 2; Page Down on a button scrolls on.
    auto* pageEdit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CPreviewDlgBase::kPageEditId));
    ASSERT_NE(pageEdit, nullptr);
    // SetValue sends the same text event as typing; ChangeValue would not, and the preview would
    // stay where it is.
    pageEdit->SetValue("2"); // as typed: a change by the user
    windowtest::ProcessEvents();
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    // Only the first character is compared, since the field shows a span such as 2-3 when the next
    // page is partly visible.
    EXPECT_EQ(Text(pageEdit).substr(0, 1), "2");
    // Kept to show that Page Down moves on from here rather than to a fixed place.
    const int before = preview->GetLayout().GetScrollY();
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    auto* printButton = dialog->FindWindow(CPreviewDlgBase::kPrintId);
    // An event made by hand has no sender until one is set.
    pageDown.SetEventObject(printButton);
    printButton->GetEventHandler()->ProcessEvent(pageDown);
    windowtest::ProcessEvents();
    EXPECT_GT(preview->GetLayout().GetScrollY(), before);
    windowtest::SaveScreenshot(dialog, "print_preview_page_2");

    // The spin beside the page field: up goes to the next page, down back.
    wxSpinButton* spin = nullptr;
    // The spin is found by its type among the dialog's direct children.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* found = dynamic_cast<wxSpinButton*>(child))
            spin = found;
    ASSERT_NE(spin, nullptr);
    // Sends one spin event as an arrow click would and lets the preview follow. One up leads to
    // index 2, and the two downs after it to index 0.
    auto press = [&](wxEventType type) {
        wxSpinEvent event(type, spin->GetId());
        event.SetEventObject(spin);
        spin->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    };
    press(wxEVT_SPIN_UP);
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    EXPECT_EQ(Text(pageEdit).substr(0, 1), "3");
    press(wxEVT_SPIN_DOWN);
    press(wxEVT_SPIN_DOWN);
    EXPECT_EQ(preview->GetCurrentPage(), 0);

    // Clicking a page cycles full width, 100 %, whole page, and the fourth
    // click starts the cycle again with full width.
    const auto clickPage = [&] {
        // Read afresh for each click, because every zoom change moves the page.
        const wxRect visible = preview->GetPageRect(preview->GetCurrentPage());
        // When the page's top is scrolled out of view its y is negative, so the click is taken
        // from the window's edge: a page at -300 is clicked at 20, one at 16 at 36.
        const wxPoint inside(visible.x + visible.width / 2, std::max(visible.y, 0) + 20);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(inside);
        preview->GetEventHandler()->ProcessEvent(click);
        windowtest::ProcessEvents();
    };
    // The preview still stands in whole page mode, chosen through the combo above, and the step
    // after that is full width.
    clickPage();
    EXPECT_EQ(preview->GetLayout().GetZoomMode(), CPreviewLayout::kFullWidth);
    // The combo shows the mode followed by its percentage, which depends on the window size, so
    // the first letter is compared: F for Full bredd, H for Hel sida.
    EXPECT_EQ(Text(zoom)[0], 'F');
    windowtest::SaveScreenshot(dialog, "print_preview_full_width");
    clickPage();
    EXPECT_EQ(preview->GetLayout().GetZoomMode(), CPreviewLayout::kPercent);
    EXPECT_EQ(preview->GetZoom(), 100);
    clickPage();
    EXPECT_EQ(preview->GetLayout().GetZoomMode(), CPreviewLayout::kWholePage);
    EXPECT_EQ(Text(zoom)[0], 'H');
    clickPage();
    EXPECT_EQ(preview->GetLayout().GetZoomMode(), CPreviewLayout::kFullWidth);
}

TEST(PrintPreviewWindow, EmptyStorePaintsOnlyTheBackground)
{
    auto job = std::make_unique<CPrintHandler>(); // never laid out: no pages
    CShownPreview shown(std::move(job), wxSize(600, 500));
    CModalPreviewDlg* dialog = shown.dialog;
    ASSERT_NE(dialog, nullptr);
    auto* zoom = dynamic_cast<wxComboBox*>(dialog->FindWindow(CPreviewDlgBase::kZoomId));
    zoom->SetValue(wxString::FromUTF8("Hel sida"));
    dialog->OnPreviewCommand(CPreviewDlgBase::kZoomId); // must not divide by zero
    // A page far beyond the end of an empty store must leave the current page at 0.
    dialog->GetPreview()->GoToPage(5);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    EXPECT_EQ(dialog->GetPreview()->GetCurrentPage(), 0);
    // With no page to fit, the zoom falls back to 100.
    EXPECT_EQ(dialog->GetPreview()->GetZoom(), 100);
    const auto shot = windowtest::SaveScreenshot(dialog->GetPreview(), "print_preview_empty");
    ASSERT_FALSE(shot.empty());
    EXPECT_FALSE(IsWhite(PixelAt(shot, 100, 100)));
}

// Lays out a job of several pages for each test, with the counting printers installed and message
// boxes answered by script. The order of the members matters: they are destroyed from the last to
// the first, so the job goes before the statement it prints from, and the presenter is taken out
// before `boxes` goes.
class PreviewPrinting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the layout, so the job never meets another printer system.
        SetPrinterSystem(&printers);
        job = MakeJob(statement);
        ASSERT_TRUE(job->PreparePrinterPages(0, 0));
        // Kept apart from the job, because the tests move the job into a dialog.
        pageCount = job->GetPageStore().GetPageCount();
    }
    void TearDown() override { SetPrinterSystem(nullptr); }

    CStatement statement{150};
    std::unique_ptr<CPrintHandler> job;
    int pageCount = 0;
    CCountingPrinterSystem printers;
    CScriptedBoxes boxes;
    CScopedMessagePresenter scoped{&boxes};
};

TEST_F(PreviewPrinting, PrintReportsPagesAndAsksWhetherToClose)
{
    // Leaves the fixture's `job` null.
    CPreviewDlgBase base(std::move(job));
    CPageSelection one;
    // Both ends are inclusive and count from 0, so this is the second page alone.
    one.first = one.last = 1;
    boxes.answer = 1; // "Förhandsgranska": the preview stays
    // The result says whether the preview should close: false keeps it open, true closes it.
    EXPECT_FALSE(base.PrintPages(&one));
    EXPECT_EQ(printers.pages, 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Utskriften är klar.\nEn sida har skickats till skrivaren");
    EXPECT_EQ(boxes.buttons[0], (std::vector<std::string>{"Förhandsgranska", "Stäng"}));

    boxes.answer = 2; // "Stäng"
    // A null selection prints the whole job.
    EXPECT_TRUE(base.PrintPages(nullptr));
    EXPECT_EQ(boxes.texts.back(),
              "Utskriften är klar.\n" + std::to_string(pageCount) + " sidor har skickats till skrivaren");

    // Without a printer the failure is reported in place of the closing question, and the preview
    // stays although the answer is still Stäng.
    printers.available = false;
    EXPECT_FALSE(base.PrintPages(nullptr));
    EXPECT_EQ(boxes.texts.back(), "Utskriften misslyckades");
}

TEST_F(PreviewPrinting, EmbeddedDocumentsAreLaidOutAgainOnlyWhenTheUserAgrees)
{
    // The job knows of its embedded documents before it is laid out.
    auto oleJob = MakeJob(statement);
    oleJob->SetContainsOle(true);
    ASSERT_TRUE(oleJob->PreparePrinterPages(0, 0));
    CPreviewDlgBase base(std::move(oleJob));
    boxes.answer = 2; // No: nothing printed, the preview stays
    EXPECT_FALSE(base.PrintPages(nullptr));
    EXPECT_EQ(printers.pages, 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    // rfind from position 0 tests whether the text begins with the phrase, so the rest of the
    // question may change.
    EXPECT_EQ(boxes.texts[0].rfind("OLE-bilagor kommer att skrivas ut i sin helhet", 0), 0u);

    boxes.answer = 1; // Yes: laid out again for paper and printed
    EXPECT_TRUE(base.PrintPages(nullptr));
    // Equal to the page count because the refused attempt before it added nothing.
    EXPECT_EQ(printers.pages, pageCount);

    printers.available = false; // a failed print is reported, the preview stays
    // The answer is still yes, so the question comes first and the failure is the last text.
    EXPECT_FALSE(base.PrintPages(nullptr));
    EXPECT_EQ(boxes.texts.back(), "Utskriften misslyckades");
}

TEST_F(PreviewPrinting, SelectionAsksForLongJobsAndRefusesPdfOfEmbeddedDocuments)
{
    job->SetContainsOle(true);
    // The last argument is the default number of copies, which the selection is shown below.
    CPreviewDlgBase base(std::move(job), 0, 10000, 3);
    CScriptedSelection selection;

    selection.result = 2; // cancel
    EXPECT_FALSE(base.OnSelection(selection));
    EXPECT_EQ(selection.shownCopies, 3);
    // Cancelling asks nothing and reports nothing.
    EXPECT_TRUE(boxes.texts.empty());

    // 101 pages need a confirmation; "Avbryt" stops before anything is made.
    selection.result = CPreviewDlgBase::kPdfId;
    selection.selection.first = 0;
    // Both ends count, so 0 to 100 is 101 pages, one over the limit.
    selection.selection.last = 100;
    boxes.answer = 2;
    EXPECT_FALSE(base.OnSelection(selection));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Utskriften innehåller 101 sidor. Vill du fortsätta?");

    // 100 pages go on without asking; a job with embedded documents makes no PDF.
    selection.selection.last = 99;
    EXPECT_FALSE(base.OnSelection(selection));
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], "Programmet kan ej skapa PDF-filer från ole-bilagor.\r\nSkapandet avbröts.");
}

TEST(PreviewSelectionDialog, FieldsFollowTheRules)
{
    CPreviewSelBaseDlg* opened = CPreviewSelBaseDlg::Open(nullptr);
    ASSERT_NE(opened, nullptr);
    CPreviewSelBaseDlg& dialog = *opened;
    auto* copies = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPreviewSelBaseDlg::kCopiesId));
    auto* from = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPreviewSelBaseDlg::kFromId));
    auto* to = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPreviewSelBaseDlg::kToId));
    ASSERT_TRUE(copies && from && to);
    // The dialog corrects the field while SetValue is still running, so the new value can be read
    // at once without processing events.
    copies->SetValue("25");
    EXPECT_EQ(copies->GetValue(), "20");
    copies->SetValue("0");
    EXPECT_EQ(copies->GetValue(), "1");

    EXPECT_EQ(dialog.GetFields().range, page_range::kAll);
    // The range follows the fields: text in either one selects the page range, and both empty goes
    // back to the whole job.
    from->SetValue("3");
    to->SetValue("5");
    EXPECT_EQ(dialog.GetFields().range, page_range::kPages);
    const CPageSelection sel = dialog.GetSelection();
    EXPECT_EQ(sel.first, 2);
    EXPECT_EQ(sel.last, 4);
    from->SetValue("");
    to->SetValue("");
    EXPECT_EQ(dialog.GetFields().range, page_range::kAll);
    // INT_MAX stands for the end of the job, whatever its length.
    EXPECT_EQ(dialog.GetSelection().last, INT_MAX);
    dialog.Destroy();
    windowtest::ProcessEvents();
}
}
