/*
 * Checks the print preview in its two forms, the modal dialog in a container and the page beside
 * the work pages, and the question asked before a long printout. Modal runs block, so each test
 * queues its clicks or keys with CallAfter before it starts the loop. Messages go to a scripted
 * presenter that answers by button number and keeps the boxes for inspection. The preview opener
 * and the printer system are program-wide and are set back to null after use.
 */
#include <gtest/gtest.h>

#include "print/printer_system.h"
#include "print/view/modal_preview_dlg.h"
#include "report/view/preview_mdi.h"
#include "report/view/print_document.h"
#include "tests/support/numbered_rows_print.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/modal_container_dlg.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>

namespace
{
TEST(ModalPreviewDlg, AsksBeforePrintingMoreThanAHundredPages)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // The limit itself passes without a question: 100 pages ask nothing, 101 do.
    EXPECT_TRUE(ConfirmLongPrintout(100));
    EXPECT_TRUE(presenter.boxes.empty());
    // Answers are button numbers counted from 1, so 2 is "Avbryt" and 1 is "OK".
    presenter.answers = {2};
    EXPECT_FALSE(ConfirmLongPrintout(101));
    presenter.answers = {1};
    EXPECT_TRUE(ConfirmLongPrintout(250));
    // One box each for 101 and 250 pages, none for 100.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Utskriften inneh\xC3\xA5ller 101 sidor. Vill du forts\xC3\xA4tta?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    // "Avbryt" is the default, so a careless Enter does not start a long printout.
    EXPECT_EQ(presenter.boxes[0].defaultButton, 2);
}

// The modal preview is a page of the modal container: the container has
// its caption, a sizing border and no minimise box, and "Stäng" and Escape
// end it.
TEST(ModalPreviewDlg, RunsInTheContainerAndEndsWithStaengAndEscape)
{
    for (const bool escape : {false, true})
    {
        // Filled in by MakeInContainer. The container owns the dialog, so the pointer is good
        // until the end of this round.
        CModalPreviewDlg* dialog = nullptr;
        std::unique_ptr<CModalContainerDlg> container =
            CModalPreviewDlg::MakeInContainer(nullptr, std::make_unique<CPrintHandler>(), dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTemplateId(), CModalPreviewDlg::kTemplateId);
        EXPECT_EQ(container->GetTitle().utf8_string(), "F\xC3\xB6rhandsgranskning");
        EXPECT_NE(container->GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
        EXPECT_EQ(container->GetWindowStyleFlag() & wxMINIMIZE_BOX, 0);
        EXPECT_EQ(dialog->FindWindow(CPreviewDlgBase::kPageLabelId)->GetLabel().utf8_string(), "S&ida ");
        bool ended = false;
        // Runs inside ShowModal below. Capturing by reference is sound because ShowModal returns
        // before the locals of this round go out of scope.
        wxTheApp->CallAfter([&] {
            windowtest::ProcessEvents();
            ended = true;
            wxWindow* close = dialog->FindWindow(CPreviewDlgBase::kCloseId);
            if (escape)
            {
                // Escape with the focus on "Stäng", as the dialog gets it.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                // The key code is assigned to the member because the event's constructor takes the
                // event type alone.
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(close);
                dialog->GetEventHandler()->ProcessEvent(key);
                // Leaves before the click, so that each round ends the dialog in one way.
                return;
            }
            wxCommandEvent click(wxEVT_BUTTON, CPreviewDlgBase::kCloseId);
            click.SetEventObject(close);
            close->GetEventHandler()->ProcessEvent(click);
        });
        // The two ways of closing give different codes: Escape ends with wxID_CANCEL, the button
        // with its own id. The casts bring two different enum types to int for the conditional
        // expression.
        const int ending = escape ? static_cast<int>(wxID_CANCEL) : static_cast<int>(CPreviewDlgBase::kCloseId);
        EXPECT_EQ(container->ShowModal(), ending) << (escape ? "Escape" : "Stäng");
        // Shows that the queued closure ran, so the dialog did not end on its own.
        EXPECT_TRUE(ended);
    }
}

// No printer: printing fails at once.
class CNoPrinter : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames&, CPrinterMode&) override { return false; }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override { return false; }
    void SetCurrentPrinter(const CPrinterNames&, const CPrinterMode&) override {}
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode&) override { return nullptr; }
    bool OnePagePerDocument() override { return false; }
};

// Presses a button by sending its event and then lets the pending events run. A failed ASSERT
// leaves this function but not the caller, so a missing button is reported and the test goes on.
void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
}

// "Skriv ut" in a preview of a print document: the modal preview asks
// before a printout of more than 100 pages, the preview beside the work
// pages never does.
TEST(PreviewPrintQuestion, OnlyTheModalPreviewAsksAboveAHundredPages)
{
    CNoPrinter printers;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // A wxFrame is not deleted directly. Destroy at the end schedules it, and the events processed
    // after that carry the deletion out.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1000, 800));
    auto* notebook = new wxAuiNotebook(frame);
    // The opener holds the notebook, so it is reset before the frame that owns the notebook is
    // destroyed.
    SetPreviewPageOpener(MakeNotebookPreviewOpener(notebook));
    frame->Show();
    // 40 rows stay within 100 pages and 9000 go beyond; the page count is checked below, so a
    // change in the layout cannot quietly empty the test of meaning.
    for (const int rows : {40, 9000})
        for (const bool modal : {true, false})
        {
            // Declared before the document, which is given its address twice and must not outlive
            // it.
            CNumberedRowsPrint data(rows);
            auto document = CreatePrintDocument(CPrintDocument::kPreview, 1);
            document->SetModalPreview(modal);
            document->AddHeader("Årsbokslut", "Tamrell AB", "Rader", true, true, &data);
            document->AddPrintData(&data, 0);
            // Boxes and answers start afresh for each of the four combinations, so a box from one
            // round is not counted in the next.
            presenter.boxes.clear();
            presenter.answers = {2, 1}; // "Avbryt" to the question
            // Stays at -1 if the preview is not reached, which the check for more than 0 pages
            // then catches.
            int pages = -1;
            const auto printAndClose = [&](CPreviewDlgBase& preview, wxWindow& dialog) {
                pages = preview.PageCount();
                // Laid out for the system's printer; printed to none.
                SetPrinterSystem(&printers);
                Press(dialog, CPreviewDlgBase::kPrintId);
                // Null takes the local printer system out again right after the press, so that
                // closing this preview and laying out the next one do not use it.
                SetPrinterSystem(nullptr);
                Press(dialog, CPreviewDlgBase::kCloseId);
            };
            // The two forms need opposite orders. The modal preview keeps RunPrintDocument from
            // returning, so its presses are queued first. The page beside the work pages returns
            // at once and is pressed afterwards.
            if (modal)
                wxTheApp->CallAfter([&] {
                    for (wxWindow* window : wxTopLevelWindows)
                        if (auto* container = dynamic_cast<CModalContainerDlg*>(window))
                            if (auto* preview = dynamic_cast<CModalPreviewDlg*>(container->GetPage()))
                                printAndClose(*preview, *preview);
                });
            ASSERT_TRUE(RunPrintDocument(std::move(document), frame, 0, 0, 100, 1));
            windowtest::ProcessEvents();
            if (!modal)
            {
                auto* window = dynamic_cast<CPreviewMDI*>(notebook->GetCurrentPage());
                ASSERT_NE(window, nullptr);
                printAndClose(*window->GetPreviewDlg(), *window->GetPreviewDlg());
                EXPECT_EQ(notebook->GetPageCount(), 0u);
            }
            ASSERT_GT(pages, 0);
            EXPECT_EQ(pages > 100, rows == 9000) << pages << " pages of " << rows << " rows";
            // Other boxes may appear as well, for instance about the printing, so the question is
            // recognised by the beginning of its text.
            bool asked = false;
            for (const auto& box : presenter.boxes)
                asked = asked || box.text.rfind("Utskriften inneh\xC3\xA5ller", 0) == 0;
            // Of the four combinations just one asks: the modal preview of 9000 rows.
            EXPECT_EQ(asked, modal && pages > 100) << (modal ? "modal, " : "beside the pages, ") << pages << " pages";
        }
    SetPreviewPageOpener(nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST(ModalPreviewDlg, WidthFollowsTheScreen)
{
    // The pairs stand on both sides of each step: up to 1024 gives 800, 1025 to 1152 gives 900,
    // and from 1153 the width is 1200.
    const std::pair<int, int> cases[] = {{800, 800}, {1024, 800}, {1025, 900}, {1152, 900}, {1153, 1200}, {1600, 1200}};
    for (const auto& [screen, width] : cases)
        EXPECT_EQ(CModalPreviewDlg::WidthForScreen(screen), width) << screen;
}
} // namespace
