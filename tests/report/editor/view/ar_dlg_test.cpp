/*
 * GoogleTest cases that drive the annual-report editor page CArDlg and the dialogs around it
 * through real wxWidgets controls, then compare what the controls show with what reached the
 * report model. A test usually edits a box, a grid cell or a setting, lets
 * windowtest::ProcessEvents run the queued events and reads the headings, texts and tables back
 * from report.GetDataDoc(). Modal dialogs are replaced by callbacks in CDocumentDialogs, or are
 * operated by a closure queued before the call that blocks. Message boxes and the unlock question
 * are answered from scripts that also count them. Hooks and settings outside the fixture, such as
 * the setting reader or the statement template, are put back at the end of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/listbox.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_dialog_rules.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/editor/view/report_change_text.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/editor/view/ar_def_alt_grid.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/ctrl/dialog_combo.h"
#include "report/editor/view/ar_s_dlg.h"
#include "report/editor/standard_docs.h"
#include "report/editor/view/ar_field_dlg.h"
#include "report/editor/view/element_props_dlg.h"
#include <wx/combobox.h>
#include "report/editor/view/trace_account_dlg.h"
#include "report/editor/view/note_link_dlg.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "print/print_handler.h"
#include "print/page_store.h"
#include "print/view/preview_ctrl.h"
#include "report/ctrl/rep_diff_doc.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/document_commands.h"
#include "report/editor/rep_not_man.h"
#include "report/view/rich_markup_text_box.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
using ardlgtest::CK2Closing;
using ardlgtest::CScriptedLock;
using ardlgtest::FindOpenWindow;

// The members used below without a declaration here (report, dialog, frame, presenter, closing)
// come from the base, which is given the closing type to run under. GoogleTest builds a new
// fixture for each TEST_F, so a heading deleted or a document id changed in one test does not
// reach the next one.
class ArDlgTest : public ardlgtest::CArPageTest<CK2Closing>
{
protected:
    // The report is loaded before OpenPage, because the tests expect the page to show the first
    // document as soon as they start. The load is checked with EXPECT, since the ASSERT macros
    // contain a return statement with a value and cannot be used in a constructor.
    ArDlgTest()
    {
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        OpenPage(wxSize(1100, 760));
    }
    // Walks the parts of the heading's active alternative and returns the first that is not a
    // table. The cast rests on IsTable() alone, so it holds as long as a part is either a table or
    // a text. The null check sits in the loop condition: a heading without an alternative gives
    // nullptr, just as one with tables alone does.
    CRepText* FirstText(CReportRub* heading)
    {
        CReportAlt* alt = heading->GetActiveAlt();
        for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        {
            if (!alt->GetPart(i)->IsTable())
                return static_cast<CRepText*>(alt->GetPart(i));
        }
        return nullptr;
    }

    // Counterpart of FirstText for tables. The pointer leads into the alternative that is active
    // at the time of the call and is not owned by the caller, so fetch it again after an
    // alternative has been replaced.
    CRepTabell* FirstTable(CReportRub* heading)
    {
        CReportAlt* alt = heading->GetActiveAlt();
        for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        {
            if (alt->GetPart(i)->IsTable())
                return static_cast<CRepTabell*>(alt->GetPart(i));
        }
        return nullptr;
    }
};
} // namespace

TEST_F(ArDlgTest, ShowsTreeHeadingTextAndTableOfTheReport)
{
    CReportDoc* document = report.GetDataDoc();
    ASSERT_NE(document, nullptr);
    ASSERT_GE(dialog->GetLines().size(), 2u);
    EXPECT_EQ(dialog->GetLines()[0].heading, document->GetHeading(0));
    // The tree and the page's own list of lines have to be equally long, since the same index is
    // used for both. The cast is there because the tree counts in int and the vector in size_t.
    EXPECT_EQ(static_cast<std::size_t>(dialog->GetTree()->GetDocumentCount()), dialog->GetLines().size());
    CReportRub* first = document->GetHeading(0);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), first->GetSwedishText());
    ASSERT_NE(FirstText(first), nullptr);
    // The body box gives back exactly the stored markup text.
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), FirstText(first)->GetSwedishText());
    EXPECT_EQ(dialog->GetGrid()->GetNumberCols(), 4);
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(0).utf8_string(), "Post");
    // wxGrid addresses cells as (row, column), so this is the second row and second column.
    // CRepTabell takes the column first; keep the two orders apart when a check moves between grid
    // and table.
    EXPECT_EQ(dialog->GetGrid()->GetCellValue(1, 1).utf8_string(), "#SUM#");
    // A sum row shows in the sum row's font of the report (bold by default).
    EXPECT_EQ(dialog->GetGrid()->GetCellFont(1, 1).GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_edit").empty());

    // One body box serves both languages. Switching the page to English has to reload it from the
    // text's English side, without any document being selected again.
    dialog->SetEnglish(true);
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), FirstText(first)->GetEnglishText());
}

TEST_F(ArDlgTest, EditedTextIsStoredOnlyAfterTheLockQuestion)
{
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    const std::string before = FirstText(first)->GetSwedishText();
    // Takes the place of the question whether a locked report may be changed. It counts each time
    // it is asked in questions and refuses until answer is set to true, so the first half of the
    // test runs against a no.
    CScriptedLock lock;

    dialog->GetBodyBox()->SetMarkup("Ny @ftext@n här");
    // SetMarkup loads a text without marking the box as modified, as the round-trip test below
    // checks. MarkDirty therefore plays the part of the user's typing; without it there would be
    // no edit for StoreShown to store.
    dialog->GetBodyBox()->MarkDirty();
    // A refusal has three effects, checked in turn: StoreShown returns false, the question was put
    // once, and the model keeps its text. The typed text is not left standing in the box either,
    // so screen and report agree again.
    EXPECT_FALSE(dialog->StoreShown());
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(FirstText(first)->GetSwedishText(), before);
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), before); // the stored text is shown again

    lock.answer = true;
    dialog->GetBodyBox()->SetMarkup("Ny @ftext@n här");
    dialog->GetBodyBox()->MarkDirty();
    ASSERT_TRUE(dialog->SelectLine(1)); // leaving the heading stores it
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Ny @ftext@n här");
}

TEST_F(ArDlgTest, ReviewModeChangesNothing)
{
    // This lock would say yes. The unchanged text at the end therefore comes from review mode
    // itself and not from a refused unlock.
    CScriptedLock lock{false, true};
    dialog->SetReviewMode(true);
    windowtest::ProcessEvents();
    EXPECT_FALSE(dialog->GetHeadingBox()->IsEditable());
    EXPECT_FALSE(dialog->GetBodyBox()->IsEditable());
    EXPECT_FALSE(dialog->GetGrid()->IsEditable());
    // The document shows as it prints in place of the edit controls.
    EXPECT_FALSE(dialog->GetBodyBox()->IsShown());
    EXPECT_TRUE(dialog->GetPreview()->IsShown());
    ASSERT_NE(dialog->GetReviewJob(), nullptr);
    EXPECT_GT(dialog->GetReviewJob()->GetPageStore().GetPageCount(), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_review").empty());
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    const std::string before = FirstText(first)->GetSwedishText();
    dialog->GetBodyBox()->SetMarkup("Ändrad");
    dialog->GetBodyBox()->MarkDirty();
    // Having nothing to store counts as success: StoreShown returns true although the box is
    // marked dirty. A caller that stops on false is thus not held up in review mode, while the
    // next check shows that the dirty text went nowhere.
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(FirstText(first)->GetSwedishText(), before);
}

TEST(RichMarkupTextBox, RoundTripsMarkupThroughTheControl)
{
    // The frame is the parent and owns the box, so neither is deleted by hand. Destroy() on a
    // top-level window postpones the deletion until events are processed, which is why the test
    // ends with one more ProcessEvents.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
    auto* box = new CRichMarkupTextBox(frame, wxID_ANY);
    frame->Show();
    windowtest::ProcessEvents();
    const char* texts[] = {
        "Enkel text",
        "@fFet@n vanlig @kkursiv@n och @Uunderstruken@n.",
        "Två\r\nrader\r\n\r\nefter tom rad",
        "Å Ä Ö @f@kåäö@n slut",
        "Exponent 10@u3@n",
        "E-post info@@bolaget.se",
    };
    // The texts are loaded one after another into the same box, so styles left from an earlier
    // text would show up as extra marks in a later one. The comparison is exact: line ends must
    // come back as "\r\n", and the doubled at sign must stay doubled. Loading must not count as an
    // edit either.
    for (const char* text : texts)
    {
        box->SetMarkup(text);
        EXPECT_EQ(box->GetMarkup(), text);
        EXPECT_FALSE(box->IsTextModified());
    }
    // The printout's face is drawn by the installed font of the same metrics;
    // the markup still round-trips in it.
    box->SetTextFont("Arial", 12);
    EXPECT_EQ(box->GetFont().GetFaceName().utf8_string(), "Liberation Sans");
    EXPECT_EQ(box->GetFont().GetPointSize(), 12);
    box->SetMarkup(texts[1]);
    EXPECT_EQ(box->GetMarkup(), texts[1]);
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST(ArStartPage, LinksNeedAClosingAndOpenTheAssociationsAddresses)
{
    CScriptedPresenter presenter;
    // The presenter is declared before the scope that installs it. Locals are destroyed in reverse
    // order, so the scope ends first and no message can reach a presenter that is already gone.
    CScopedMessagePresenter scope{&presenter};
    std::vector<int> shown;
    std::vector<std::string> opened;
    std::string farUrl;
    CArStartPage::CSetup setup;
    setup.showPage = [&](int page) { shown.push_back(page); };
    // farUrl is captured by reference, so the assignments further down change what the page reads
    // without the page being rebuilt. Other keys give an empty text, which the page takes as no
    // setting.
    setup.setting = [&](const char* key) { return std::string(key) == "FarReportAddress" ? farUrl : ""; };
    // Addresses are recorded in place of starting a browser. The return value true tells the page
    // that the address was opened.
    setup.openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(800, 600));
    auto* page = new CArStartPage(setup);
    ASSERT_TRUE(page->Create(frame));
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_start_page").empty());
    // closingOpen has not been set yet, so the link may not switch pages. One message and an empty
    // shown list prove that the click was refused and not passed on.
    page->ActivateLink(CArStartPage::kIdReport);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn");
    EXPECT_TRUE(shown.empty());
    frame->Destroy();

    // A second page is built with closingOpen set beforehand, rather than changing the setup under
    // the first one. The presenter stays the same, so its first message is still counted in the
    // checks below.
    setup.closingOpen = true;
    frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
    page = new CArStartPage(setup);
    ASSERT_TRUE(page->Create(frame));
    page->ActivateLink(CArStartPage::kIdReport);
    page->ActivateLink(CArStartPage::kIdActions);
    // Both links went through showPage, in the order they were clicked, and each gave its own page
    // number.
    EXPECT_EQ(shown, (std::vector<int>{13002, 13003}));
    page->ActivateLink(CArStartPage::kIdFar); // no address set: the home page
    page->ActivateLink(CArStartPage::kIdSrf);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.far.se/", "https://www.srfkonsult.se/"}));
    EXPECT_EQ(presenter.boxes.size(), 1u);
    farUrl = "file:///etc/passwd";
    // The setting is judged when the link is clicked. With a "file:" address, opened stays at its
    // two entries while the messages go from one to two, and the new message names the setting
    // that has to be corrected.
    page->ActivateLink(CArStartPage::kIdFar);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_NE(presenter.boxes[1].text.find("'FarReportAddress'"), std::string::npos) << presenter.boxes[1].text;
    farUrl = "https://example.org/mallar";
    page->ActivateLink(CArStartPage::kIdFar);
    EXPECT_EQ(opened.back(), "https://example.org/mallar");
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(ArDlgTest, DeletingADocumentAsksAndShowsTheOneInItsPlace)
{
    CReportDoc* document = report.GetDataDoc();
    const int count = document->GetHeadingCount();
    // Two documents are the least this test can use: when the first is deleted, the second must be
    // there to take its index and be shown.
    ASSERT_GE(count, 2);
    CReportRub* second = document->GetHeading(1);
    // The title is copied before the deletion, because the page's lines are built anew when a
    // document goes and the question quotes the old title.
    const std::string title = dialog->GetLines()[0].title;

    // Scripted answers are button numbers counted from 1 in the order the buttons are shown: "&Ja"
    // is 1 and "&Nej" is 2. Each message box uses up one answer from the front.
    presenter.answers = {2}; // "&Nej"
    // RunCommand returns true although the answer was no. Its result says whether the page handles
    // the command, not whether anything was done, so the outcome has to be read from the report.
    // DeleteShownDocument below returns the outcome itself.
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdDeleteDocument)); // the command is the page's
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska '" + title + "' tas bort?");
    EXPECT_EQ(document->GetHeadingCount(), count);

    presenter.answers = {1}; // "&Ja"
    EXPECT_TRUE(dialog->DeleteShownDocument());
    EXPECT_EQ(document->GetHeadingCount(), count - 1);
    // The pointers are compared, not the titles: the second heading has moved down to index 0 as
    // the same object. Line, heading box and tree are then checked against it, since all of them
    // have to follow the deletion.
    EXPECT_EQ(document->GetHeading(0), second);
    ASSERT_GE(dialog->GetSelectedLine(), 0);
    EXPECT_EQ(dialog->GetLines()[dialog->GetSelectedLine()].heading, second);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), second->GetSwedishText());
    EXPECT_EQ(static_cast<std::size_t>(dialog->GetTree()->GetDocumentCount()), dialog->GetLines().size());
}

TEST_F(ArDlgTest, MandatoryDocumentsOfADigitalFilingStay)
{
    CReportDoc* document = report.GetDataDoc();
    const int count = document->GetHeadingCount();
    // The id is changed directly in the model after the page was opened, so the rule has to read
    // it at the time of the deletion. Together with digital filing it makes the shown document
    // mandatory.
    document->GetHeading(0)->m_docId = "NoterAbstract";
    dialog->SetDigitalFiling(true);
    // No answers are scripted and one message is found: the refusal comes in place of the usual
    // question, not after it.
    EXPECT_FALSE(dialog->DeleteShownDocument());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Dokumentet är obligatoriskt och får inte tas bort.");
    EXPECT_EQ(document->GetHeadingCount(), count);
}

TEST_F(ArDlgTest, MovingADocumentKeepsItShown)
{
    CReportDoc* document = report.GetDataDoc();
    ASSERT_GE(document->GetHeadingCount(), 2);
    CReportRub* first = document->GetHeading(0);
    CScriptedLock lock;
    // Refused unlock: nothing moves.
    EXPECT_FALSE(dialog->MoveShownDocument(true));
    EXPECT_EQ(document->GetHeading(0), first);
    lock.answer = true;
    // The argument true moves the document one step towards the end, from index 0 to 1, and false
    // moves it back. The object is compared, so a move made by copying and deleting would fail,
    // and the selection has to follow it to its new line.
    EXPECT_TRUE(dialog->MoveShownDocument(true));
    EXPECT_EQ(document->GetHeading(1), first);
    EXPECT_EQ(dialog->GetLines()[dialog->GetSelectedLine()].heading, first);
    EXPECT_TRUE(dialog->MoveShownDocument(false));
    EXPECT_EQ(document->GetHeading(0), first);
}

TEST_F(ArDlgTest, CreatingAnOwnDocumentThroughTheDocumentDialog)
{
    CReportDoc* document = report.GetDataDoc();
    const int count = document->GetHeadingCount();
    const std::size_t lines = dialog->GetLines().size();
    // CDocumentDialogs holds one callback for each dialog the page would open. A test fills in
    // those it needs and hands the set over with SetDocumentDialogs, so that no modal window stops
    // the run.
    CArDlg::CDocumentDialogs dialogs;
    dialogs.chooseNew = [] { return CARNewDokumentDlg::kIdOwnDocument; };
    // Stands in for the user filling in the document dialog. Load gives the form as the dialog
    // would show it, already with a suggested heading; Confirm returns the complaint as text, so
    // an empty text means that the form was accepted. The lambda then returns true, as the dialog
    // does for OK.
    dialogs.modify = [](CModifyDocModel& model) {
        CModifyDocForm form = model.Load();
        EXPECT_EQ(form.headingText, "Ny Rubrik");
        form.headingText = "Miljöarbete";
        form.placeEntry = 0; // the report itself
        form.textBefore = true;
        int focus = 0;
        return model.Confirm(form, focus).empty();
    };
    dialog->SetDocumentDialogs(dialogs);
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdCreateDocument));
    // The new document goes last: with count documents before, it is found at index count
    // afterwards. This is an ASSERT because the next line reads that index.
    ASSERT_EQ(document->GetHeadingCount(), count + 1);
    CReportRub* created = document->GetHeading(count);
    EXPECT_EQ(created->GetName(), "Miljöarbete");
    // A document made by the user gets an id that begins with "E", unlike the "S" ids of standard
    // documents used elsewhere in these tests.
    EXPECT_EQ(created->GetDocId().substr(0, 1), "E");
    ASSERT_NE(FirstText(created), nullptr);
    EXPECT_EQ(dialog->GetLines().size(), lines + 1);
    EXPECT_EQ(dialog->GetLines()[dialog->GetSelectedLine()].heading, created);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), "Miljöarbete");
    EXPECT_TRUE(dialog->GetBodyBox()->IsEnabled());

    // The new document's text is written like any other.
    dialog->GetBodyBox()->SetMarkup("Bolaget @farbetar@n med miljön.");
    dialog->GetBodyBox()->MarkDirty();
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(FirstText(created)->GetSwedishText(), "Bolaget @farbetar@n med miljön.");

    // Cancel in the first dialog creates nothing.
    dialogs.chooseNew = [] { return 0; };
    // The callbacks were changed in the local set, so the set is handed to the page again. The
    // result 0 from chooseNew stands for no choice made; the heading count must stay at count + 1
    // from the first round.
    dialog->SetDocumentDialogs(dialogs);
    EXPECT_FALSE(dialog->CreateDocument());
    EXPECT_EQ(document->GetHeadingCount(), count + 1);
}

// The program's own document dialog, opened by "Ändra" on the shown
// document and by "Skapa" for an own document: its window's title bar says
// "Ändra dokument" and "Skapa dokument". Left by "Avbryt" each time.
TEST_F(ArDlgTest, TheDocumentDialogsWindowCarriesItsTitle)
{
    // The modify callback is left empty on purpose. The page then opens its own CModifyDocDlg in a
    // modal container, and the title of that container is what is read here.
    CArDlg::CDocumentDialogs dialogs;
    dialogs.chooseNew = [] { return CARNewDokumentDlg::kIdOwnDocument; };
    dialog->SetDocumentDialogs(dialogs);
    const auto titleOf = [&](int command) {
        std::string title;
        // Queued before RunCommand, because RunCommand does not return while the modal dialog is
        // open. The closure runs inside the dialog's own event loop, reads the title and ends the
        // dialog, which lets RunCommand go on.
        wxTheApp->CallAfter([&title] {
            CModalContainerDlg* shown = nullptr;
            // The container is shared by many pages, so it is recognised by the type of the page
            // in it. IsModal() is part of the condition because EndModal may be called on a dialog
            // only once it runs modally; the wait covers the time until then.
            windowtest::WaitFor([&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* container = dynamic_cast<CModalContainerDlg*>(top);
                        container && container->IsModal() && dynamic_cast<CModifyDocDlg*>(container->GetPage()))
                        shown = container;
                return shown != nullptr;
            });
            if (!shown)
                return;
            title = shown->GetTitle().utf8_string();
            shown->EndModal(wxID_CANCEL);
        });
        dialog->RunCommand(command);
        // Runs the closure even if no dialog came up, while title, which it holds by reference,
        // still exists. The title is then empty and the comparison fails.
        windowtest::ProcessEvents();
        return title;
    };
    EXPECT_EQ(titleOf(CArDlg::kCmdModifyDocument), "Ändra dokument");
    EXPECT_EQ(titleOf(CArDlg::kCmdCreateDocument), "Skapa dokument");
}

TEST_F(ArDlgTest, DocumentDialogShowsTheDocumentAndRefusesWideColumns)
{
    // Sets up the dialog's model for the report's first document. After a confirmed dialog the new
    // column definitions are found in doc.ctrl.GetDocParts(), which is where the checks at the end
    // look.
    ardlgtest::CFirstDocumentModel doc(report);
    auto* page = new CModifyDocDlg(doc.model, false);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    EXPECT_EQ(page->GetHeadingBox()->GetValue().utf8_string(), first->GetName());
    EXPECT_EQ(page->GetPlaceBox()->GetStringSelection().utf8_string(), "Årsredovisning");
    EXPECT_TRUE(page->GetCheck(CModifyDocDlg::kIdTable)->GetValue());
    EXPECT_EQ(page->GetColumnGrid()->GetNumberRows(), 4);
    // One grid row per table column, under the column-definition titles.
    const char* titles[] = {"Kolumnrubrik", "År", "Typ", "Bredd(%)"};
    ASSERT_EQ(page->GetColumnGrid()->GetNumberCols(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(page->GetColumnGrid()->GetColLabelValue(c).utf8_string(), titles[c]) << c;
    EXPECT_TRUE(page->GetCheck(CModifyDocDlg::kIdPageHeader)->IsEnabled()); // a top-level document
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "modify_doc_dlg").empty());

    // Asking for 15 columns gives 10. The limit has to be applied to the grid and to the count box
    // alike, or the two would disagree about the number of columns.
    page->SetColumnCount(15);
    EXPECT_EQ(page->GetColumnGrid()->GetNumberRows(), 10);
    EXPECT_EQ(page->GetColumnCountBox()->GetValue(), 10);
    page->SetColumnCount(2);
    // SetCurrentCellText writes into the cell under the cursor, so the cursor is placed first.
    // Column 3 is "Bredd(%)", the width in percent.
    auto setWidth = [&](int row, const char* text) {
        page->GetColumnGrid()->SetGridCursor(row, 3);
        EXPECT_TRUE(page->GetColumnGrid()->SetCurrentCellText(text));
    };
    // Two columns of 60 make 120, which is over the limit of 100, so Confirm refuses and quotes
    // the sum. With 60 and 40 the sum is exactly 100 and is accepted: the limit itself is allowed.
    setWidth(0, "60");
    setWidth(1, "60");
    EXPECT_FALSE(page->Confirm());
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Summan av kolumnbredderna (120) får inte vara större än 100.");
    setWidth(1, "40");
    EXPECT_TRUE(page->Confirm());
    EXPECT_TRUE(doc.ctrl.GetDocParts().changed);
    EXPECT_EQ(doc.ctrl.GetDocParts().columns.size(), 2u);
}

namespace
{
void SendKey(wxWindow* window, int key)
{
    // The event goes straight to the window's handler, so neither focus nor a window manager is
    // needed. No character event follows a key-down made by hand; the control under test therefore
    // has to act on the key-down itself.
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.SetEventObject(window);
    down.m_keyCode = key;
    window->GetEventHandler()->ProcessEvent(down);
}

// The control of the cell being edited.
template <class T>
T* CellControl(wxGrid* grid)
{
    // wxGrid hands out the editor with its reference count raised, so DecRef has to follow or the
    // editor would leak. The control outlives the DecRef, since the grid holds a reference of its
    // own. A null result means that the cell has no editor or that its control is not a T.
    wxGridCellEditor* editor = grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    T* control = editor ? dynamic_cast<T*>(editor->GetWindow()) : nullptr;
    if (editor)
        editor->DecRef();
    return control;
}
} // namespace

TEST_F(ArDlgTest, ColumnGridEditsColumnsThroughItsCombosAndItsMenu)
{
    ardlgtest::CFirstDocumentModel doc(report);
    auto* page = new CModifyDocDlg(doc.model, false);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    CArDefAltGrid* grid = page->GetColumnGrid();
    // A reference to the live rows behind the grid. The checks below read it again after each edit
    // without fetching it anew.
    const CArDefAltRows& rows = grid->GetDefModel().Rows();
    ASSERT_EQ(grid->GetNumberRows(), 4);
    // "År" 100, "Typ" 120, "Bredd(%)" 70 pixels, the heading the rest.
    EXPECT_EQ(grid->GetColSize(1), grid->FromDIP(100));
    EXPECT_EQ(grid->GetColSize(3), grid->FromDIP(70));
    // The three fixed columns take 100 + 120 + 70 = 290 pixels. The heading column gets what is
    // left after 291, one pixel more than their sum, so the columns together stay within the
    // client width.
    EXPECT_EQ(grid->GetColSize(0), grid->GetClientSize().x - grid->FromDIP(291));

    // The heading cell drops down the dialog's preset headings.
    grid->SetFocus();
    grid->SetGridCursor(0, 0);
    grid->EnableCellEditControl();
    ASSERT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    // The grid keeps one heading combo and reuses it for the cells of the heading column. The next
    // line proves that the cell's editor and this combo are the same control, which is why the
    // pointer can be used again for row 1 further down.
    CGridDialogComboAr* heading = grid->GetHeadingCombo();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(CellControl<CGridDialogComboAr>(grid), heading);
    EXPECT_TRUE(heading->IsShown());
    const std::vector<std::string> presets = HeadingPickEntries(report.RefreshFieldManager());
    ASSERT_FALSE(presets.empty());
    // Typing opens the list of the dialog's preset headings; Down picks the
    // first entry and Enter takes it into the cell.
    heading->GetEditPart()->SelectAll();
    heading->GetEditPart()->WriteText("#");
    // s_pDropDown is a static pointer to the drop-down list that is open at the moment and is null
    // when none is. It is polled to see the list open and compared with nullptr below to see it
    // closed.
    ASSERT_TRUE(windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; }));
    auto* dropDown = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
    ASSERT_NE(dropDown, nullptr);
    ASSERT_NE(dropDown->GetList(), nullptr);
    ASSERT_GE(dropDown->GetList()->GetCount(), 1);
    // The keys go to the edit part, not to the list, so the edit has to steer the list that is
    // open beneath it. The first Down selects entry 0.
    SendKey(heading->GetEditPart(), WXK_DOWN);
    EXPECT_EQ(dropDown->GetList()->GetCurSel(), 0);
    SendKey(heading->GetEditPart(), WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(CPDialogComboEdit::s_pDropDown, nullptr);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "modify_doc_column_grid").empty());
    // A preset entry may hold more text after a tab, and the cell takes the part before it: "A\tB"
    // would give "A". An entry without a tab is taken whole, since find then returns npos and
    // substr runs to the end.
    EXPECT_EQ(rows.CellText(0, CArDefAltRows::kColHeading), presets[0].substr(0, presets[0].find('\t')));

    // A typed heading is stored when the cell is left.
    grid->SetGridCursor(1, 0);
    grid->EnableCellEditControl();
    ASSERT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    heading->GetEditPart()->SetValue(wxString::FromUTF8("Belopp år 2"));
    // Closes any list that the new text opened, so that the commit which follows meets the typed
    // text alone and not a choice from the list.
    CPDialogComboEdit::CancelOpenDropDown();
    ASSERT_TRUE(grid->CommitCurrentCell());
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColHeading), "Belopp år 2");
    EXPECT_FALSE(heading->IsShown()) << "the cell shows as text again";

    // Period and type through their combos; a number column made text is sized anew.
    grid->SetGridCursor(1, 1);
    grid->EnableCellEditControl();
    ASSERT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    auto* period = CellControl<wxComboBox>(grid);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->GetCount(), 6u);
    period->SetValue(wxString::FromUTF8("FFöregående"));
    ASSERT_TRUE(grid->CommitCurrentCell());
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColPeriod), "FFöregående");
    grid->SetGridCursor(1, 2);
    grid->EnableCellEditControl();
    ASSERT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    auto* type = CellControl<wxComboBox>(grid);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetCount(), 10u);
    type->SetValue("Datum");
    ASSERT_TRUE(grid->CommitCurrentCell());
    // The grid shows the type by its name while Result() carries it as a number. Both sides are
    // checked, since a cell could show "Datum" and still keep the old type underneath.
    EXPECT_EQ(rows.Result()[1].type, 63134);
    EXPECT_EQ(grid->GetCellValue(1, 2).utf8_string(), "Datum");

    // Ctrl+Ins through the dialog (506) inserts at the current row; the
    // grid's menu command 505 deletes it again.
    grid->SetGridCursor(1, 0);
    EXPECT_TRUE(page->RunGridCommand(506));
    // The new row takes index 1 and is empty, and the former row 1 with "Belopp år 2" moves to
    // index 2. The count box has to follow, here from 4 to 5 and back to 4 after the deletion.
    EXPECT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(page->GetColumnCountBox()->GetValue(), 5);
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColHeading), "");
    EXPECT_EQ(rows.CellText(2, CArDefAltRows::kColHeading), "Belopp år 2");
    // This command takes the grid's own menu route, while the insertion went through the page.
    // Both routes have to work on the same rows and both have to update the count box.
    wxCommandEvent remove(wxEVT_MENU, 505);
    grid->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(grid->GetGridCursorRow(), 0) << "the cursor moves one row up";
    EXPECT_EQ(page->GetColumnCountBox()->GetValue(), 4);
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColHeading), "Belopp år 2");

    // Confirm hands the rows over to the controller. The heading picked from the list, the typed
    // heading, the period and the type are checked once more there, as the values that leave the
    // dialog.
    ASSERT_TRUE(page->Confirm());
    const std::vector<CArPartColumn>& columns = doc.ctrl.GetDocParts().columns;
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].heading, presets[0].substr(0, presets[0].find('\t')));
    EXPECT_EQ(columns[1].heading, "Belopp år 2");
    EXPECT_EQ(columns[1].period, "FFöregående");
    EXPECT_EQ(columns[1].type, 63134u);
}

TEST_F(ArDlgTest, ColumnGridAsksBeforeAnyChange)
{
    ardlgtest::CFirstDocumentModel doc(report);
    // The test needs two pages one after the other with different filing modes, so each is created
    // directly on the frame and destroyed by the test. The check is an EXPECT because an ASSERT
    // cannot stand in a lambda that returns a value.
    auto open = [&](bool digitalFiling) {
        auto* page = new CModifyDocDlg(doc.model, digitalFiling);
        EXPECT_TRUE(page->Create(frame));
        windowtest::ProcessEvents();
        return page;
    };

    // Digital filing: the row commands and the cells say why and change nothing.
    CModifyDocDlg* page = open(true);
    CArDefAltGrid* grid = page->GetColumnGrid();
    ASSERT_EQ(grid->GetNumberRows(), 4);
    grid->SetGridCursor(1, 0);
    const std::string heading = grid->GetDefModel().Rows().CellText(1, CArDefAltRows::kColHeading);
    // Three ways into the rows are tried: the page's command, the grid's menu event and writing
    // into a cell. Each has to refuse by itself, since none of them passes through the others
    // here.
    EXPECT_FALSE(page->RunGridCommand(506));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Ändringar i denna dialog får inte göras när digital inlämning är vald.");
    wxCommandEvent insert(wxEVT_MENU, 506);
    grid->GetEventHandler()->ProcessEvent(insert);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_FALSE(grid->SetCurrentCellText("Ny"));
    EXPECT_EQ(grid->GetDefModel().Rows().CellText(1, CArDefAltRows::kColHeading), heading);
    page->Destroy();

    // A locked report: the unlock question comes first, and its no keeps the rows.
    CScriptedLock lock;
    // This page is opened without digital filing, so what can hold a change back now is the lock.
    // The refused commands leave the rows at 4; after the yes the same delete command brings them
    // to 3.
    page = open(false);
    grid = page->GetColumnGrid();
    grid->SetGridCursor(1, 0);
    grid->GetEventHandler()->ProcessEvent(insert);
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_FALSE(page->RunGridCommand(505));
    EXPECT_EQ(grid->GetNumberRows(), 4);
    lock.answer = true;
    EXPECT_TRUE(page->RunGridCommand(505));
    EXPECT_EQ(grid->GetNumberRows(), 3);
    page->Destroy();
}

namespace
{
// Answers both file dialogs with the same path, so the import reads exactly the file that the
// export wrote. The suggested name is ignored. The process id in the file name keeps test
// processes that run at the same time apart.
class CTempFiles : public IDocumentFileChooser
{
public:
    std::string ChooseExportPath(const std::string&) override { return path; }
    std::string ChooseImportPath() override { return path; }
    std::string path = (std::filesystem::temp_directory_path() /
                        ("ar_dlg_document_" + std::to_string(getpid()) + ".usd"))
                           .string();
};
} // namespace

TEST_F(ArDlgTest, ExportedDocumentComesBackAsACopy)
{
    EXPECT_EQ(dialog->DocumentMenuCommands().back(), CArDlg::kCmdImportDocument);
    CTempFiles files;
    // The chooser is handed over by address, so files has to stay alive over both the export and
    // the import.
    dialog->SetFileChooser(&files);
    CReportDoc* document = report.GetDataDoc();
    const int count = document->GetHeadingCount();
    // A heading text is needed: one without is taken for a statement.
    const int top = 0;
    document->GetHeading(top)->SetSwedishText("Försättsblad");
    const std::string text = document->GetHeading(top)->GetSwedishText();
    presenter.answers = {1, 1}; // "Fortsätt...", "OK"
    ASSERT_TRUE(dialog->ExportShownDocument());
    presenter.answers = {2, 1, 1}; // "&Nej, skapa kopia", then the two notices
    // (the closing is a digital K2 one: its file carries the digital K2 mark)
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdImportDocument));
    // The file is removed before the checks on the imported copy, so a failure among them leaves
    // nothing behind in the temporary directory.
    std::filesystem::remove(files.path);
    // The copy is placed directly after the original, at top + 1, and its heading gets a suffix:
    // "Försättsblad" becomes "Försättsblad Kopia". The heading box shows the copy, so the import
    // also selects what it brought in.
    ASSERT_EQ(document->GetHeadingCount(), count + 1);
    EXPECT_EQ(document->GetHeading(top + 1)->GetSwedishText(), text + " Kopia");
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), text + " Kopia");

    // With digital filing the list offers no import.
    dialog->SetDigitalFiling(true);
    EXPECT_NE(dialog->DocumentMenuCommands().back(), CArDlg::kCmdImportDocument);
}

TEST_F(ArDlgTest, StandardDocumentDialogGetsTheChosenAuditFirmOfTheBasicData)
{
    // A basic-data document whose table names the chosen audit firm.
    auto heading = std::make_unique<CReportRub>("Grunduppgifter");
    heading->m_docId = "S4300";
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Uppgift", 63040, 50, "");
    // The index -1 puts the column last, so "Uppgift" is column 0 with the keys and "Värde" is
    // column 1 with the values.
    table->InsertColumn(-1, "Värde", 63040, 50, "");
    // Two rows are written, and the one that matters comes second. The row "Ort" before it shows
    // that the firm is found by its key and not by its place in the table.
    for (const char* key : {"Ort", "ValtRevisionsbolagsnamn"})
    {
        table->AppendRow(std::make_unique<CRepTabellRad>(2));
        table->GetRow(table->GetRowCount() - 1)->SetCellText(0, key);
    }
    table->GetRow(1)->SetCellText(1, "Revisionsbyrån Ek & Gran AB");
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));

    std::vector<std::string> seen;
    CArDlg::CDocumentDialogs dialogs;
    // Records the firm name that the dialog would be given and returns false, as for a cancelled
    // dialog. CreateStandardDocuments therefore returns false both times, and the test looks at
    // the context alone.
    dialogs.standardDocs = [&seen](CArCtrl&, const CStandardDocContext& context) {
        seen.push_back(context.auditFirmName);
        return false;
    };
    dialog->SetDocumentDialogs(dialogs);
    // The first call runs before the basic-data document is in the report and gets an empty name,
    // the second after it was appended and gets the firm. The name is thus looked up for each
    // opening. The heading is moved away here and may not be used afterwards.
    EXPECT_FALSE(dialog->CreateStandardDocuments());
    report.GetDataDoc()->AppendHeading(std::move(heading));
    EXPECT_FALSE(dialog->CreateStandardDocuments());
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Revisionsbyrån Ek & Gran AB"}));
}

TEST_F(ArDlgTest, StandardDocumentsFromTheTemplateJoinTheReport)
{
    closing.m_version.SetRegime(0); // the test template is written for no regime
    // The directory macro is followed directly by a string literal, and the compiler joins the
    // two. The macro therefore has to expand to a string literal as well.
    ASSERT_TRUE(report.LoadTemplate(TAMRELL_TEST_DATA_DIR "/report/template_k1.txt"));
    // Its one alternative is marked for digital filing only, which a report
    // without a regime does not list; left out of the filing, it is listed.
    report.GetTemplateDoc()->GetHeading(0)->GetAlternative(0)->m_xbrlNoExport = 1;
    CReportDoc* document = report.GetDataDoc();
    ASSERT_EQ(document->FindHeadingByName("Resultaträkning"), nullptr);
    CArDlg::CDocumentDialogs dialogs;
    dialogs.chooseNew = [] { return CARNewDokumentDlg::kIdFromTemplate; };
    // Does what a user would do in the dialog: builds the structure tree, ticks the wanted
    // document together with its parents and answers OK if anything is chosen. The parents are
    // needed so that the document has a place in the report to go to.
    dialogs.standardDocs = [](CArCtrl& ctrl, const CStandardDocContext&) {
        CArSTree& tree = ctrl.BuildStructureTree();
        for (int i = 0; i < tree.GetCount(); ++i)
        {
            if (tree.GetName(i) == "Resultaträkning")
                tree.CheckItemAndParents(i);
        }
        return tree.HasChoice();
    };
    dialog->SetDocumentDialogs(dialogs);
    const std::size_t lines = dialog->GetLines().size();
    ASSERT_TRUE(dialog->CreateDocument());
    EXPECT_NE(document->FindHeadingByName("Resultaträkning"), nullptr);
    // The parents ticked along with the document can bring lines of their own, so the test asks
    // for more lines than before and not for an exact number.
    EXPECT_GT(dialog->GetLines().size(), lines);
    // The new document is shown, in a tree whose branches are all open.
    ASSERT_GE(dialog->GetSelectedLine(), 0);
    EXPECT_EQ(dialog->GetLines()[static_cast<size_t>(dialog->GetSelectedLine())].heading->GetName(), "Resultaträkning");
    CArTreeListBox* tree = dialog->GetTree();
    const CArTreeItemList& items = tree->GetItems();
    for (int i = 0; i < tree->GetDocumentCount(); ++i)
    {
        const CNodeInfo* item = items.GetNodeList().GetAt(i);
        if (items.HasChildren(item))
        {
            EXPECT_TRUE(item->m_expanded) << item->m_text;
        }
        // Every item has a line once every branch is open.
        EXPECT_GE(items.FindLine(item), 0) << item->m_text;
    }
}

TEST_F(ArDlgTest, StandardDocumentsAddedFromTheEditorSkipDeepHeadingsOutsideAShallowOne)
{
    closing.m_version.SetRegime(0);
    ASSERT_TRUE(report.LoadTemplate(TAMRELL_TEST_DATA_DIR "/report/template_k1.txt"));
    // A template document "Tillägg" (level 1) holding "Djup" (level 3) right
    // below it, and "Grund" (level 2) holding "Under" (level 3).
    auto make = [](const char* name, const char* id, int level) {
        // Level and id are set by hand, since the levels are what this test is about. An
        // alternative is added as well, because a template heading is listed through its
        // alternatives.
        auto heading = std::make_unique<CReportRub>(name);
        heading->m_docId = id;
        heading->m_level = level;
        auto alt = std::make_unique<CReportAlt>("Standard");
        alt->m_xbrlNoExport = 1; // listed in a report without a regime
        heading->AddAlternative(std::move(alt));
        return heading;
    };
    auto top = make("Tillägg", "S9000", 1);
    top->AddSubHeading(make("Djup", "S9001", 3));
    auto shallow = make("Grund", "S9002", 2);
    shallow->AddSubHeading(make("Under", "S9003", 3));
    top->AddSubHeading(std::move(shallow));
    report.GetTemplateDoc()->AppendHeading(std::move(top));

    // "Skapa" in the document list, "Not/dokument" in the new-document
    // dialog, then the user checks "Tillägg" in "Skapa standarddokument"
    // (which checks the three below it) and presses "Skapa".
    CArDlg::CDocumentDialogs dialogs;
    dialogs.chooseNew = [] { return CARNewDokumentDlg::kIdFromTemplate; };
    dialog->SetDocumentDialogs(dialogs);
    bool seen = false;
    // Queued before the command that opens the dialog and run inside its modal loop. It looks
    // through the open windows for a container with a CArSDlg in it and returns as soon as it has
    // ended that dialog, so it does not go on walking a window list that has just changed.
    frame->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* host = dynamic_cast<CModalContainerDlg*>(window);
            auto* page = host ? dynamic_cast<CArSDlg*>(host->GetPage()) : nullptr;
            if (!page)
                continue;
            // Without this flag the checks inside the closure would be skipped unnoticed if the
            // dialog were not found. The test asserts it after the command has returned.
            seen = true;
            const std::vector<CStandardDocLine>& lines = page->GetLines();
            for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            {
                if (lines[static_cast<std::size_t>(i)].name == "Tillägg")
                    page->ToggleLine(i, true);
            }
            // The ticks are confirmed before the dialog is ended, because the page reads the
            // choice as soon as the modal call returns.
            EXPECT_TRUE(page->ConfirmCreate());
            page->EndDialog(wxID_OK);
            return;
        }
    });
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdCreateDocument));
    ASSERT_TRUE(seen);

    CReportRub* added = report.GetDataDoc()->FindHeadingByName("Tillägg");
    ASSERT_NE(added, nullptr);
    std::vector<std::string> below;
    for (int i = 0; i < added->GetSubHeadingCount(); ++i)
        below.push_back(added->GetSubHeading(i)->GetName());
    // The deep heading right below a level-1 document stays out; the one
    // inside the level-2 heading joins.
    EXPECT_EQ(below, std::vector<std::string>{"Grund"});
    ASSERT_EQ(added->GetSubHeading(0)->GetSubHeadingCount(), 1);
    CReportRub* last = added->GetSubHeading(0)->GetSubHeading(0);
    EXPECT_EQ(last->GetName(), "Under");
    // The last heading added is the one shown.
    ASSERT_GE(dialog->GetSelectedLine(), 0);
    EXPECT_EQ(dialog->GetLines()[static_cast<size_t>(dialog->GetSelectedLine())].heading, last);
}

TEST_F(ArDlgTest, StandardDocumentDialogListsChecksAndSearches)
{
    // Template: Förvaltningsberättelse (in the report) { Verksamheten }, Noter { Not Personal }.
    CReportRub fb("Förvaltningsberättelse"), verksamhet("Verksamheten"), noter("Noter"), personal("Not Personal");
    // The headings are locals, and the comparison below refers to them by address. They are
    // declared before it and before the page, so they exist for as long as these use them.
    const std::pair<CReportRub*, const char*> ids[] = {
        {&fb, "S1100"}, {&verksamhet, "S1101"}, {&noter, "S1000"}, {&personal, "NotPersonal"}};
    for (const auto& [heading, id] : ids)
    {
        heading->m_docId = id;
        heading->AddAlternative(std::make_unique<CReportAlt>("Standard"));
    }
    CRepDiffDoc comparison;
    // The comparison between template and report is built by hand here. A node with m_found is in
    // the report already, one with m_missing is not. A child gets its m_parent set explicitly next
    // to AddChild, because ticking a line has to find the way up to its parents.
    CRepDiffRub* a = comparison.AddItem();
    a->m_heading = &fb;
    a->m_found = 1;
    CRepDiffRub* b = a->AddChild();
    b->m_heading = &verksamhet;
    b->m_parent = a;
    b->m_missing = 1;
    CRepDiffRub* c = comparison.AddItem();
    c->m_heading = &noter;
    c->m_missing = 1;
    CRepDiffRub* d = c->AddChild();
    d->m_heading = &personal;
    d->m_parent = c;
    d->m_missing = 1;
    closing.m_version.SetRegime(0);
    CArCtrl ctrl;
    // This overload takes the comparison ready made, so the list in the dialog comes from the four
    // nodes above and not from the loaded report.
    ctrl.BuildStructureTree(comparison, 0);

    auto* page = new CArSDlg(ctrl, CStandardDocContext(), false);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    ASSERT_EQ(page->GetList()->GetCount(), 4u);
    EXPECT_TRUE(page->GetList()->IsChecked(0));
    EXPECT_FALSE(page->GetList()->IsChecked(1));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_s_dlg").empty());

    EXPECT_FALSE(page->ToggleLine(0, false)); // in the report: stays
    EXPECT_TRUE(page->GetList()->IsChecked(0));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Du kan inte ta bort skapade standarddokument i dialogen.");

    EXPECT_TRUE(page->ToggleLine(3, true)); // the note checks its notes heading
    EXPECT_TRUE(page->GetList()->IsChecked(2));
    page->GetSearchBox()->SetValue("not");
    EXPECT_EQ(page->GetList()->GetSelection(), 2);
    EXPECT_TRUE(page->SearchNext(true));
    EXPECT_EQ(page->GetList()->GetSelection(), 3);
    // After the box was emptied the search starts again at the top.
    page->GetSearchBox()->SetValue("");
    EXPECT_EQ(page->GetList()->GetSelection(), 3);
    page->GetSearchBox()->SetValue("not");
    EXPECT_EQ(page->GetList()->GetSelection(), 2);

    ASSERT_TRUE(page->ConfirmCreate());
    // The confirmed ticks are found in m_chosen of the comparison nodes. The personnel note and
    // its parent are chosen; "Verksamheten" is missing from the report as well but was not ticked,
    // so it stays at 0.
    EXPECT_EQ(d->m_chosen, 1);
    EXPECT_EQ(c->m_chosen, 1);
    EXPECT_EQ(b->m_chosen, 0);
}

TEST_F(ArDlgTest, PickedFieldGoesIntoTheBodyText)
{
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    CArDlg::CDocumentDialogs dialogs;
    bool askedForText = false;
    // Plays the field dialog. It is told whether the field is meant for a running text, gives the
    // field's bare name through the reference and says with its result code that the field is to
    // be transferred. The page adds the "#" on both sides.
    dialogs.fields = [&](bool textTarget, std::string& name) {
        askedForText = textTarget;
        name = "Företagsnamn";
        return CArFieldDlg::kResultTransfer;
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->GetBodyBox()->SetMarkup("Bolaget ");
    dialog->GetBodyBox()->MarkDirty();
    ASSERT_TRUE(dialog->StoreShown());
    // The field goes in at the cursor, so the cursor is put after "Bolaget " first. The stored
    // text has to change without a further StoreShown: InsertField stores what it has inserted.
    dialog->GetBodyBox()->SetInsertionPointEnd();
    ASSERT_TRUE(dialog->InsertField(false));
    EXPECT_TRUE(askedForText);
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Bolaget #Företagsnamn#");

    // "&Stäng" inserts nothing.
    dialogs.fields = [](bool, std::string& name) {
        name.clear();
        return CArFieldDlg::kResultClose;
    };
    dialog->SetDocumentDialogs(dialogs);
    EXPECT_FALSE(dialog->InsertField(false));
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Bolaget #Företagsnamn#");
}

// A field replaces the selection of the body box or of the cell being
// edited; a selection of the whole text is not replaced, the field goes in
// at its end.
TEST_F(ArDlgTest, FieldGoesInAtTheSelectionButKeepsAWholeSelectedText)
{
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    CArDlg::CDocumentDialogs dialogs;
    dialogs.fields = [](bool, std::string& name) {
        name = "Företagsnamn";
        return CArFieldDlg::kResultTransfer;
    };
    dialog->SetDocumentDialogs(dialogs);
    struct SCase
    {
        // Selection bounds as character positions, with to pointing just past the last selected
        // character. Equal bounds are a plain cursor without a selection.
        long from;
        long to; // -1: the whole text
        const char* expected;
    };
    // "Bolaget AB" has ten characters. Positions 8 to 10 cover "AB", which the field replaces; 0
    // to 7 cover "Bolaget" and leave " AB" after the field; 0 to 0 inserts in front. The whole
    // text would be 0 to 10, but it is kept and the field is added at its end.
    const SCase cases[] = {
        {0, -1, "Bolaget AB#Företagsnamn#"},
        {8, 10, "Bolaget #Företagsnamn#"},
        {0, 0, "#Företagsnamn#Bolaget AB"},
        {0, 7, "#Företagsnamn# AB"},
    };
    for (const SCase& c : cases)
    {
        CRichMarkupTextBox* body = dialog->GetBodyBox();
        body->SetMarkup("Bolaget AB");
        if (c.to < 0)
            body->SelectAll();
        else
            body->SetSelection(c.from, c.to);
        ASSERT_TRUE(dialog->InsertField(false)) << c.expected;
        EXPECT_EQ(FirstText(first)->GetSwedishText(), c.expected);
    }

    wxGrid* grid = dialog->GetGrid();
    CRepTabell* table = FirstTable(first);
    ASSERT_NE(table, nullptr);
    for (const SCase& c : cases)
    {
        // Each round goes back to the same cell and opens its editor anew, since the insertion at
        // the end of the round before has closed it. The text is then set afresh, so the cases do
        // not build on each other.
        grid->SetGridCursor(1, 0);
        ASSERT_TRUE(grid->CanEnableCellControl());
        grid->EnableCellEditControl();
        ASSERT_TRUE(grid->IsCellEditControlShown());
        wxGridCellEditor* editor = grid->GetCellEditor(1, 0);
        // The cell's control is reached through wxTextEntry, the interface for text and selection,
        // so the test does not depend on the exact control class. DecRef comes after the last use
        // of edit, to balance the reference that GetCellEditor added.
        auto* edit = dynamic_cast<wxTextEntry*>(editor->GetControl());
        ASSERT_NE(edit, nullptr);
        edit->SetValue("Bolaget AB");
        if (c.to < 0)
            edit->SelectAll();
        else
            edit->SetSelection(c.from, c.to);
        editor->DecRef();
        // The argument true sends the field to the grid, false in the loop above sent it to the
        // body text. The insertion has to finish the edit as well: the editor is closed and the
        // text is in the table before the next round starts.
        ASSERT_TRUE(dialog->InsertField(true)) << c.expected;
        EXPECT_FALSE(grid->IsCellEditControlShown());
        // The table takes the column first, so grid cell (1, 0) is read here as column 0, row 1.
        EXPECT_EQ(table->GetCellText(0, 1), c.expected);
    }
}

TEST_F(ArDlgTest, FieldDialogListsTheFieldsAndAsksBeforeStoringOnClose)
{
    CScriptedLock lock;
    std::string picked;
    // The address of picked is given to the dialog for the name of a transferred field. It has to
    // stay empty through the refused transfer and the close.
    auto* page = new CArFieldDlg(report, false, true, false, &picked);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    // Without an installed field source only the officers are listed.
    ASSERT_GE(page->GetLines().size(), 2u);
    EXPECT_EQ(page->GetList()->GetItemCount(), static_cast<int>(page->GetLines().size()));
    // A locked report that is not unlocked offers no transfer.
    EXPECT_FALSE(page->GetTransferButton(false)->IsEnabled());
    EXPECT_FALSE(page->Transfer(false));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_field_dlg").empty());
    // "&Stäng" asks the lock question before the field values are stored.
    page->CloseStoring();
    // One question in all, although a transfer was tried before the close. The refused transfer
    // therefore put no question of its own.
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(page->GetResultCode(), CArFieldDlg::kResultClose);
    EXPECT_TRUE(picked.empty());
}

TEST_F(ArDlgTest, StylesAskTheLockQuestionAndFollowTheFilingRule)
{
    CScriptedLock lock;
    CRichMarkupTextBox* body = dialog->GetBodyBox();
    body->SetMarkup("Tio upphöjt till tre");
    // Selects the first three characters, "Tio". A style command works on the selection, so
    // without one there would be nothing to look for in the markup.
    body->SetSelection(0, 3);
    // Refused unlock: the text keeps its look.
    EXPECT_FALSE(dialog->ToggleBodyStyle(CArDlg::kCmdSuperscript));
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(body->GetMarkup(), "Tio upphöjt till tre");
    lock.answer = true;
    EXPECT_TRUE(dialog->ToggleBodyStyle(CArDlg::kCmdSuperscript));
    EXPECT_EQ(body->GetMarkup().substr(0, 2), "@u");

    // With digital filing, bold only in the free-text documents; superscript anywhere.
    dialog->SetDigitalFiling(true);
    // The id is changed directly on the shown heading. The rule is looked up when the command is
    // given, so neither a new selection nor a refill of the page is needed between the two
    // attempts.
    report.GetDataDoc()->GetHeading(0)->m_docId = "S0010";
    EXPECT_FALSE(dialog->ToggleBodyStyle(CArDlg::kCmdBold));
    report.GetDataDoc()->GetHeading(0)->m_docId = "S1900";
    EXPECT_TRUE(dialog->ToggleBodyStyle(CArDlg::kCmdBold));
}

TEST_F(ArDlgTest, TraceDialogChangesOnlyTheTermsFlags)
{
    CARSparaKontoDlg* page = nullptr;
    // release() takes the container out of its smart pointer, since wxWidgets windows go through
    // Destroy() or their parent and not through delete.
    wxWindow* container =
        CreatePageInModalContainer(frame, [] { return new CARSparaKontoDlg("#BF3000..3999,4010#"); }, page)
            .release();
    ASSERT_NE(container, nullptr);
    page->InitDialog();
    container->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetIntervalList()->GetCount(), 3u); // two intervals and "Lägg till nytt intervall"
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "trace_account_dlg").empty());
    // Each step changes one part of the text and leaves the account list alone:
    // "#BF3000..3999,4010#" first has its B replaced by K, then gets a minus sign after the
    // letters, then loses the F. Checking the whole formula after each step shows that no step
    // disturbs what an earlier one has set.
    page->ChooseBaseAccounts(false);
    EXPECT_EQ(page->GetFormula(), "#KF3000..3999,4010#");
    page->SetReverseSign(true);
    EXPECT_EQ(page->GetFormula(), "#KF-3000..3999,4010#");
    page->ChoosePreviousYear(false);
    EXPECT_EQ(page->GetFormula(), "#K-3000..3999,4010#");
    // With an interval selected, AddInterval replaces it: entry 1 goes from "4010" to "4010..4020"
    // and the list does not grow. To add a new one, the last entry in the list would have to be
    // selected instead.
    page->SelectInterval(1);
    ASSERT_TRUE(page->AddInterval("4010", "4020"));
    EXPECT_EQ(page->GetFormula(), "#K-3000..3999,4010..4020#");
    page->SelectInterval(0);
    ASSERT_TRUE(page->RemoveSelectedInterval());
    EXPECT_EQ(page->GetFormula(), "#K-4010..4020#");
    EXPECT_EQ(page->GetFormulaBox()->GetValue().utf8_string(), page->GetFormula());
    // An account that is not a number is refused with false. The empty second argument stands for
    // an interval with a single account.
    EXPECT_FALSE(page->AddInterval("abc", ""));
    page->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(ArDlgTest, TracedFormulaIsWrittenOnlyAfterTheLockQuestion)
{
    CScriptedLock lock;
    CArDlg::CDocumentDialogs dialogs;
    // Plays the trace dialog: it gets the cell's formula by reference, overwrites it and returns
    // true as for OK.
    dialogs.trace = [](std::string& formula) {
        formula = "#B1910..1979#";
        return true;
    };
    dialog->SetDocumentDialogs(dialogs);
    wxGrid* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    grid->SetGridCursor(0, 1);
    const wxString before = grid->GetCellValue(0, 1);
    EXPECT_FALSE(dialog->TraceAccount());
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(grid->GetCellValue(0, 1), before);
    lock.answer = true;
    // The mark is cleared right before the second attempt, so that finding it set afterwards can
    // be put down to this write alone.
    SetDataTreeChanged(false);
    EXPECT_TRUE(dialog->TraceAccount());
    EXPECT_TRUE(IsDataTreeChanged());
    // GetTableCellText gives the text kept in the table, while GetCellValue gives what the grid
    // displays. A formula is checked in the table's own form here.
    EXPECT_EQ(dialog->GetGrid()->GetTableCellText(0, 1), "#B1910..1979#");
    CReportAlt* alt = report.GetDataDoc()->GetHeading(0)->GetActiveAlt();
    const CRepTabell* table = nullptr;
    for (int i = 0; alt && i < alt->GetPartCount() && !table; ++i)
    {
        if (alt->GetPart(i)->IsTable())
            table = static_cast<const CRepTabell*>(alt->GetPart(i));
    }
    ASSERT_NE(table, nullptr);
    // The same cell seen from the model, column first: grid cell (0, 1) is column 1, row 0. This
    // proves that the formula reached the report and not just the grid.
    EXPECT_EQ(table->GetCellText(1, 0), "#B1910..1979#");
}

// The trace dialog confirmed with the cell's own text, or cancelled with
// another one, leaves the cell, the report and its changed marks alone and
// asks no lock question.
TEST_F(ArDlgTest, TraceGivingBackTheCellsOwnTextChangesNothing)
{
    // The lock would agree to a change, so an untouched cell cannot be explained by a refused
    // unlock. What is tested is that the question is not reached at all.
    CScriptedLock lock{true, true};
    wxGrid* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    grid->SetGridCursor(0, 1);
    const std::string own = dialog->GetGrid()->GetTableCellText(0, 1);
    const wxString shown = grid->GetCellValue(0, 1);
    struct Case
    {
        const char* name;
        bool confirmed;
        std::string returned; // empty: the text the dialog was given
    };
    const Case cases[] = {
        {"OK with the own text", true, ""},
        {"cancel after an edit", false, "#B1910..1979#"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CArDlg::CDocumentDialogs dialogs;
        std::string given;
        dialogs.trace = [&](std::string& formula) {
            given = formula;
            // In the first case returned is empty and the formula goes back as it came, confirmed
            // with OK. In the second it is replaced but the dialog is cancelled. Neither is a
            // change, each for its own reason.
            if (!c.returned.empty())
                formula = c.returned;
            return c.confirmed;
        };
        dialog->SetDocumentDialogs(dialogs);
        SetDataTreeChanged(false);
        lock.questions = 0;
        EXPECT_FALSE(dialog->TraceAccount());
        // given starts out empty, so this also proves that the dialog was opened and was handed
        // the cell's own text.
        EXPECT_EQ(given, own);
        EXPECT_EQ(lock.questions, 0);
        EXPECT_EQ(grid->GetCellValue(0, 1), shown);
        EXPECT_EQ(dialog->GetGrid()->GetTableCellText(0, 1), own);
        EXPECT_FALSE(IsDataTreeChanged());
    }
}

TEST_F(ArDlgTest, PictureGoesIntoAnEmptyCellAsAReference)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ar_dlg_pictures_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string picture = (folder / "logga.bmp").string();
    wxImage image(4, 3);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(picture), wxBITMAP_TYPE_BMP));
    const std::string broken = (folder / "trasig.bmp").string();
    // A file with the right extension but plain text inside, so that a check of the name alone
    // would let it through. The temporary stream is closed at the end of the statement, which puts
    // the text on disk before the page looks at the file.
    std::ofstream(broken) << "ingen bild";

    dialog->SetClosingFolder(folder.string() + "/");
    CArDlg::CDocumentDialogs dialogs;
    std::string chosen = broken;
    // chosen is captured by reference. The same callback gives the broken file first and the real
    // picture later without being installed again.
    dialogs.choosePicture = [&chosen] { return chosen; };
    dialog->SetDocumentDialogs(dialogs);
    wxGrid* grid = dialog->GetGrid();
    // Looks for the first cell that is empty in the table itself. Both loops stop on emptyRow, so
    // the row and column found are not overwritten by a later empty cell.
    int emptyRow = -1, emptyCol = -1;
    for (int r = 0; r < grid->GetNumberRows() && emptyRow < 0; ++r)
    {
        for (int c = 0; c < grid->GetNumberCols() && emptyRow < 0; ++c)
        {
            if (dialog->GetGrid()->GetTableCellText(r, c).empty())
            {
                emptyRow = r;
                emptyCol = c;
            }
        }
    }
    ASSERT_GE(emptyRow, 0);
    grid->SetGridCursor(emptyRow, emptyCol);
    // A file that is no picture is refused and nothing is copied.
    EXPECT_FALSE(dialog->InsertPicture());
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_TRUE(grid->GetCellValue(emptyRow, emptyCol).empty());

    chosen = picture;
    ASSERT_TRUE(dialog->InsertPicture());
    // The cell gets a reference in field form with a number after it, and the picture file is
    // copied into the closing folder. The name in the reference, Bild1b, is also the name of the
    // copy, with the extension added.
    EXPECT_EQ(dialog->GetGrid()->GetTableCellText(emptyRow, emptyCol), "#Bild1b#,100");
    EXPECT_TRUE(std::filesystem::exists(folder / "Bild1b.bmp"));
    // A cell with text takes no picture.
    presenter.boxes.clear();
    // The cursor has not moved, so the cell with text is the one that has just received its
    // picture. The messages were cleared before the call, which makes the count of one belong to
    // this refusal.
    EXPECT_FALSE(dialog->InsertPicture());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Bilder kan endast infogas i tomma celler.");
    std::filesystem::remove_all(folder);
}

TEST_F(ArDlgTest, PreviewPrintsTheShownDocumentWithTheEditedText)
{
    CArDlg::CDocumentDialogs dialogs;
    // Starts at -1 and is set by the preview callback. The final check for more than 0 pages thus
    // fails both when the preview was not called and when it had no pages.
    int pages = -1;
    // The callback takes over the print job and has it lay out its pages at once. The upper page
    // number is far above what the report needs and simply means to the end.
    dialogs.preview = [&pages](std::unique_ptr<CPrintHandler> job) {
        ASSERT_TRUE(job->PreparePrinterPages(1, 10000));
        pages = job->GetPageStore().GetPageCount();
    };
    dialog->SetDocumentDialogs(dialogs);
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    dialog->GetBodyBox()->SetMarkup("Texten som skrivs ut");
    dialog->GetBodyBox()->MarkDirty();
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdPreviewSwedish));
    // The edited text was stored before the printout was made.
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Texten som skrivs ut");
    EXPECT_GT(pages, 0);
}

TEST_F(ArDlgTest, RowsAreInsertedAndDeletedAfterTheLockQuestion)
{
    CScriptedLock lock;
    wxGrid* grid = dialog->GetGrid();
    const int rows = grid->GetNumberRows();
    ASSERT_GT(rows, 1);
    grid->SetGridCursor(1, 0);
    const wxString second = grid->GetCellValue(1, 0);
    // The argument true inserts a row at the cursor and false deletes the current one. The row
    // count is compared after the refusal and again after the yes.
    EXPECT_FALSE(dialog->InsertOrDeleteRow(true));
    EXPECT_EQ(grid->GetNumberRows(), rows);
    lock.answer = true;
    ASSERT_TRUE(dialog->InsertOrDeleteRow(true));
    EXPECT_EQ(grid->GetNumberRows(), rows + 1);
    // The new row takes the cursor's place and is empty. The row that stood there is found one
    // further down, at index 2, which shows that it was moved and not overwritten.
    EXPECT_TRUE(grid->GetCellValue(1, 0).empty());
    EXPECT_EQ(grid->GetCellValue(2, 0), second);
    // A row goes only after "Ska aktuell rad tas bort?" is answered Ja;
    // Nej (the cancel answer) keeps it.
    grid->SetGridCursor(1, 0);
    presenter.boxes.clear();
    presenter.answers = {2};
    EXPECT_FALSE(dialog->InsertOrDeleteRow(false));
    EXPECT_EQ(grid->GetNumberRows(), rows + 1);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska aktuell rad tas bort?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Ja", "&Nej"}));
    EXPECT_EQ(presenter.boxes[0].defaultButton, 1);
    // Leaving the box with Escape gives 2, the number of "&Nej", so closing the question keeps the
    // row. "&Ja" is the default button all the same.
    EXPECT_EQ(presenter.boxes[0].escapeResult, 2);
    presenter.answers = {1};
    ASSERT_TRUE(dialog->InsertOrDeleteRow(false));
    EXPECT_EQ(grid->GetNumberRows(), rows);
    EXPECT_EQ(grid->GetCellValue(1, 0), second);

    // With digital filing rows change only in the free-text documents and in
    // those of repeated entries.
    dialog->SetDigitalFiling(true);
    EXPECT_EQ(dialog->GridMenuCommands().front(), CArDlg::kCmdTraceAccount);
    EXPECT_FALSE(dialog->InsertOrDeleteRow(true));
    CReportRub* shown = dialog->GetLines()[static_cast<size_t>(dialog->GetSelectedLine())].heading;
    // This id turns the shown document into one of repeated entries while digital filing stays on.
    // The same insertion that was refused two lines up now succeeds, so the document's id decides
    // and not the filing mode alone.
    shown->m_docId = "SkulderTillKreditinstitutTuple";
    grid->SetGridCursor(1, 0);
    ASSERT_TRUE(dialog->InsertOrDeleteRow(true));
    EXPECT_EQ(grid->GetNumberRows(), rows + 1);
}

namespace
{
// Appends a row of `kind` to a statement of the template.
void AddTemplateRow(CBrRrTreeNodePtrList& list, int kind, int id, const std::string& text)
{
    // The row is built first and then moved into the list, which becomes its owner. The statements
    // belong to the shared state behind BrRr() and not to the fixture, so a test that adds rows
    // calls ResetBrRrState at its end.
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    list.Append(std::move(row));
}
} // namespace

TEST_F(ArDlgTest, NoteLinkDialogNumbersTheNoteAndLinksItsRows)
{
    auto addRow = [](int kind, int id, const std::string& text) {
        AddTemplateRow(BrRr().balanceSheet, kind, id, text);
    };
    addRow(kNodeRoot, 1, "TILLGÅNGAR");
    addRow(kNodeFolder, 2, "Varulager");
    addRow(kNodeSum, 3, "Summa tillgångar");
    addRow(kNodeEnd, 4, "");

    CReportRub note("Varulager");
    auto* page = new CKopplaNot2BrRr(note, true);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    // Four rows were added and three are listed: the row of kind kNodeEnd closes the statement and
    // is not offered. The list is disabled because the note is not numbered yet.
    ASSERT_EQ(page->GetRows().size(), 3u);
    EXPECT_FALSE(page->GetList()->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "note_link_dlg").empty());
    // With digital filing a note is numbered only when its heading begins with "Not ".
    EXPECT_FALSE(page->SetNumbered(true));
    note.SetName("not varulager");
    ASSERT_TRUE(page->SetNumbered(true));
    EXPECT_TRUE(page->GetList()->IsEnabled());

    // No row chosen: the question; "Avbryt" keeps the dialog open.
    presenter.answers = {2};
    EXPECT_FALSE(page->Confirm());
    // The row is given by its place in the list, the reference by its id in the template. Place 1
    // is "Varulager" with id 2, so reference 2 is expected afterwards and 3, the sum row, is not.
    page->CheckRow(1, true);
    // This Confirm needs no scripted answer: with a row chosen there is nothing left to ask about.
    ASSERT_TRUE(page->Confirm());
    EXPECT_EQ(note.GetNoteFlag(), 1);
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(2));
    EXPECT_FALSE(note.GetNoteDefinition().HasReference(3));

    // Made unnumbered, the note keeps its references.
    page->SetNumbered(false);
    ASSERT_TRUE(page->Confirm());
    EXPECT_EQ(note.GetNoteFlag(), 0);
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(2));
    // Empties the shared statement template, which outlives the fixture. Without this the rows
    // added here would show up in later tests that list the statements.
    ResetBrRrState();
}

#include "closing/bokf_data.h"

// Presented by function, the income statement's rows are the
// function-divided statement's, under a heading that cannot be checked; a
// document with nothing to link keeps an empty, disabled list.
TEST_F(ArDlgTest, NoteLinkDialogListsTheFunctionDividedStatement)
{
    AddTemplateRow(BrRr().balanceSheet, kNodeRoot, 1, "TILLGÅNGAR");
    AddTemplateRow(BrRr().balanceSheet, kNodeEnd, 2, "");
    // A row of the statement divided by type of cost. It is put there to be missed: with the
    // function-divided form chosen it must not turn up in the list.
    AddTemplateRow(BrRr().incomeStatement, kNodeSum, 11, "Rörelseresultat enligt kostnadsslag");
    AddTemplateRow(BrRr().incomeStatement, kNodeEnd, 12, "");
    // The form is a setting of the program's closing and not of this test, so its value is saved
    // here and written back further down. The assignment of 1 chooses the presentation by
    // function.
    CDInt& form = GetClosing().m_incomeStatementForm;
    const int savedForm = form.GetValue();
    form = 1;

    CReportRub note("Not 2 Nettoomsättning");
    note.m_noteFlag = 1;
    auto* page = new CKopplaNot2BrRr(note, false);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    const std::vector<CNoteLinkRow>& rows = page->GetRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "TILLGÅNGAR");
    EXPECT_TRUE(rows[0].enabled); // the balance sheet's first level can be checked
    EXPECT_EQ(rows[1].text, "FUNKTIONSINDELAD RESULTATRAPPORT");
    EXPECT_FALSE(rows[1].enabled);
    // Ticking a row that is not enabled has no effect. CheckRow has to refuse by itself, since the
    // test calls it directly and no greyed-out list line stops it.
    page->CheckRow(1, true);
    EXPECT_FALSE(page->GetList()->IsChecked(1));
    for (const CNoteLinkRow& row : rows)
        EXPECT_NE(row.text, "Rörelseresultat enligt kostnadsslag");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "note_link_dlg_by_function").empty());
    form = savedForm;

    // The third argument false opens the dialog without anything to link. Confirm still succeeds,
    // and the note keeps the flag it had: an empty dialog must not make a numbered note
    // unnumbered.
    auto* root = new CKopplaNot2BrRr(note, false, false);
    ASSERT_TRUE(root->Create(frame));
    windowtest::ProcessEvents();
    EXPECT_TRUE(root->GetRows().empty());
    EXPECT_FALSE(root->GetList()->IsEnabled());
    EXPECT_FALSE(root->GetNumberedBox()->IsEnabled());
    EXPECT_TRUE(root->Confirm());
    EXPECT_EQ(note.GetNoteFlag(), 1);
    root->Destroy();

    // An own note opens numbered, with the rows it already refers to checked.
    CReportRub own("Not 3 Egen not");
    own.GetNoteDefinition().AddReference(1);
    auto* numbered = new CKopplaNot2BrRr(own, false, true, true);
    ASSERT_TRUE(numbered->Create(frame));
    windowtest::ProcessEvents();
    EXPECT_TRUE(numbered->GetNumberedBox()->GetValue());
    EXPECT_TRUE(numbered->GetList()->IsEnabled());
    EXPECT_TRUE(numbered->GetList()->IsChecked(0));
    numbered->Destroy();
    ResetBrRrState();
}

#include <wx/app.h>

// The document dialog shows the rows its note is linked to and shows them
// again after the link dialog's OK; a filed long-term receivable note is
// warned about first.
TEST_F(ArDlgTest, DocumentDialogShowsTheNotesLinkedRows)
{
    CScriptedLock lock{false, true};
    auto addRow = [](int kind, int id, const std::string& text) {
        AddTemplateRow(BrRr().balanceSheet, kind, id, text);
    };
    addRow(kNodeRoot, 1, "TILLGÅNGAR");
    // The name is broken over two lines here, while the box with the linked rows is expected to
    // show it on one line, with a space in place of the line break.
    addRow(kNodeFolder, 2, "Fordringar hos\r\növriga företag");
    addRow(kNodeSum, 3, "Summa tillgångar");
    addRow(kNodeEnd, 4, "");

    ardlgtest::CFirstDocumentModel doc(report);
    // The model's working heading, not the one in the report. Changes made to it reach the real
    // heading when the dialog is confirmed.
    CReportRub& note = doc.model.GetWorkingHeading();
    note.m_noteFlag = 1;
    note.GetNoteDefinition().AddReference(3);
    auto* page = new CModifyDocDlg(doc.model, true);
    ASSERT_TRUE(ShowInPlaceOfPage(page));
    EXPECT_EQ(page->GetNoteLinksBox()->GetValue().utf8_string(), "Summa tillgångar");

    const std::string heading = "Not Fordringar hos övriga företag som det finns ett ägarintresse i";
    // ChangeValue sets the text without sending a text event, unlike SetValue. The warning must
    // therefore go by what the box holds when the link dialog is opened.
    page->GetHeadingBox()->ChangeValue(wxString::FromUTF8(heading));
    bool seen = false;
    // Queued in advance, because OpenNoteLinks blocks while the link dialog is open. A failed
    // ASSERT in here leaves the closure but not the test, so seen is checked again outside.
    wxTheApp->CallAfter([&] {
        CKopplaNot2BrRr* links = FindOpenWindow<CKopplaNot2BrRr>();
        ASSERT_NE(links, nullptr);
        seen = true;
        links->CheckRow(1, true);
        if (links->Confirm())
            links->EndDialog(wxID_OK);
    });
    presenter.boxes.clear();
    presenter.answers = {1};
    EXPECT_FALSE(doc.manager.IsChanged());
    ASSERT_TRUE(page->OpenNoteLinks());
    EXPECT_TRUE(seen);
    // The link went through the heading manager, which now has a change to
    // give the real heading on OK.
    EXPECT_TRUE(doc.manager.IsChanged());
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(2));
    // The ids stand in the order they were added: 3 was there from the start and 2 came through
    // the dialog. The box with the row names below follows the same order.
    EXPECT_EQ(note.GetNoteDefinition().GetIdsText(), "3, 2");
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.front().text,
              "'Not Fordringar hos övriga företag som det finns ett ägarintresse' avser långfristig fordringar.\r\n"
              "Det går inte att koppla denna mot kortfristiga och sen lämna in digitalt.");
    EXPECT_EQ(page->GetNoteLinksBox()->GetValue().utf8_string(), "Summa tillgångar, Fordringar hos övriga företag");
    ResetBrRrState();
}

TEST_F(ArDlgTest, TreeCommandsOpenAndCloseTheDocumentList)
{
    CArTreeListBox* tree = dialog->GetTree();
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdExpandAll));
    const CArTreeItemList& items = tree->GetItems();
    const CNodeInfo* first = items.GetNodeList().GetFirst();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(items.HasChildren(first));
    EXPECT_TRUE(tree->IsDocumentExpanded(0));
    // With all branches open, the number of visible lines equals the number of documents. After
    // the collapse the same count covers the top level alone.
    EXPECT_EQ(tree->GetItemCount(), static_cast<std::size_t>(tree->GetDocumentCount()));
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdCollapseAll));
    EXPECT_FALSE(tree->IsDocumentExpanded(0));
    // Only the top-level documents stay in sight.
    for (int line = 0; line < static_cast<int>(tree->GetItemCount()); ++line)
        EXPECT_EQ(items.GetItemAtLine(line)->m_level, 0) << line;
    // The command for opening a branch works on the selected document, so the first one is
    // selected before it is run.
    dialog->SelectLine(0);
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdOpenBranch));
    EXPECT_TRUE(tree->IsDocumentExpanded(0));
}

namespace
{
// Shows the properties dialog in a frame of its own, lets `work` fill it in
// and answers what OK did.
bool RunPropsInFrame(const CElementProps& props, bool readOnly, const std::string& shot,
                     const std::function<void(CElementPropsDlg&)>& work)
{
    // The picture is taken before work changes anything, so it shows the dialog as it opens. Store
    // comes after work and plays the OK button; its result is returned, and the frame is closed
    // whether or not the values were accepted.
    auto* dialog = new CElementPropsDlg(props, readOnly);
    wxFrame* frame = ardlgtest::ShowInFrame(dialog, wxSize(460, 460), "Egenskaper");
    if (!shot.empty())
    {
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, shot).empty());
    }
    work(*dialog);
    const bool stored = dialog->Store();
    ardlgtest::CloseFrame(frame);
    return stored;
}
} // namespace

TEST_F(ArDlgTest, CellPropertiesAskTheLockQuestionAndRestyleTheGrid)
{
    CScriptedLock lock;
    int opened = 0;
    CArDlg::CDocumentDialogs dialogs;
    dialogs.properties = [&](const CElementProps& props, bool readOnly) {
        ++opened;
        EXPECT_FALSE(readOnly);
        EXPECT_EQ(props.Kind(), CElementProps::EKind::Cell);
        return RunPropsInFrame(props, readOnly, "element_props_cell", [](CElementPropsDlg& dlg) {
            // A plain row inherits the table's report-wide style.
            EXPECT_EQ(dlg.GetCombo(CElementPropsDlg::kIdBold)->GetValue().utf8_string(), "Standard (Nej)");
            EXPECT_EQ(dlg.GetTypeChoice()->GetSelection(), 0);
            dlg.GetCombo(CElementPropsDlg::kIdBold)->SetValue("Ja");
            // Entry 0 was the selected one when the dialog opened. Entry 10 has to arrive in the
            // cell as RepType::kDate, which is checked after the command.
            dlg.GetTypeChoice()->SetSelection(10);
        });
    };
    dialog->SetDocumentDialogs(dialogs);
    wxGrid* grid = dialog->GetGrid();
    // The third row sets nothing of its own.
    grid->SetGridCursor(2, 0);
    EXPECT_EQ(grid->GetCellFont(2, 0).GetWeight(), wxFONTWEIGHT_NORMAL);
    const std::vector<int> menu = dialog->GridMenuCommands();
    EXPECT_EQ(std::count(menu.begin(), menu.end(), CArDlg::kCmdCellProperties), 1);
    EXPECT_EQ(std::count(menu.begin(), menu.end(), CArDlg::kCmdRowProperties), 1);

    EXPECT_FALSE(dialog->OpenCellProperties());
    EXPECT_EQ(lock.questions, 1);
    // The dialog was not opened at all. The unlock question comes first, so a user is not left
    // filling in properties that could not be stored.
    EXPECT_EQ(opened, 0);

    lock.answer = true;
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdCellProperties));
    EXPECT_EQ(opened, 1);
    CRepTabell* table = FirstTable(report.GetDataDoc()->GetHeading(0));
    ASSERT_NE(table, nullptr);
    // Reads the cell as column 0, row 2, which is grid cell (2, 0). The font in the grid is
    // checked too, because the grid has to be drawn anew with the stored style.
    ASSERT_NE(table->GetCell(0, 2), nullptr);
    EXPECT_EQ(table->GetCell(0, 2)->bold, 1);
    EXPECT_EQ(table->GetCell(0, 2)->type, RepType::kDate);
    EXPECT_EQ(grid->GetCellFont(2, 0).GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(ArDlgTest, RowPropertiesRefuseAMissingSizeAndStoreTheInheritedOne)
{
    CScriptedLock lock{true, true};
    CArDlg::CDocumentDialogs dialogs;
    dialogs.properties = [&](const CElementProps& props, bool readOnly) {
        EXPECT_EQ(props.Kind(), CElementProps::EKind::Row);
        // Records that the first Store inside the work callback was turned down. RunPropsInFrame
        // calls Store a second time after the size was corrected, and that result is what the page
        // gets.
        bool refused = false;
        const bool stored = RunPropsInFrame(props, readOnly, "element_props_row", [&](CElementPropsDlg& dlg) {
            wxComboBox* size = dlg.GetCombo(CElementPropsDlg::kIdSize);
            EXPECT_EQ(size->GetValue().utf8_string(), "Standard (10)");
            EXPECT_NE(dlg.GetCombo(CElementPropsDlg::kIdLineSpacing), nullptr);
            // A size of 0 counts as missing. The one message found afterwards belongs to this
            // attempt; the store with 14 passes without any.
            size->SetValue("0");
            refused = !dlg.Store();
            size->SetValue("14");
            dlg.GetCheck(CElementPropsDlg::kIdNotInSum)->SetValue(true);
        });
        EXPECT_TRUE(refused);
        return stored;
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->GetGrid()->SetGridCursor(2, 1);
    ASSERT_TRUE(dialog->OpenRowProperties());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Storlek på font saknas.");
    CRepTabell* table = FirstTable(report.GetDataDoc()->GetHeading(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRow(2)->m_size, 14);
    EXPECT_EQ(table->GetRow(2)->m_notInSum, 1);
    EXPECT_EQ(table->GetRow(2)->m_bold, -1); // left at the inherited item
}

TEST_F(ArDlgTest, WithDigitalFilingTheCellFormatIsOnlyShown)
{
    CScriptedLock lock{true, true};
    dialog->SetDigitalFiling(true);
    CArDlg::CDocumentDialogs dialogs;
    dialogs.properties = [&](const CElementProps& props, bool readOnly) {
        EXPECT_TRUE(readOnly);
        return RunPropsInFrame(props, readOnly, "", [](CElementPropsDlg& dlg) {
            for (int id : {CElementPropsDlg::kIdFace, CElementPropsDlg::kIdSize, CElementPropsDlg::kIdBold,
                           CElementPropsDlg::kIdPlacement})
            {
                EXPECT_FALSE(dlg.GetCombo(id)->IsEnabled()) << id;
            }
            EXPECT_FALSE(dlg.GetCheck(CElementPropsDlg::kIdUnderline)->IsEnabled());
            EXPECT_FALSE(dlg.GetTypeChoice()->IsEnabled());
        });
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->GetGrid()->SetGridCursor(1, 1);
    // The cell is bold through its sum row before the dialog is opened. The font is kept for
    // comparison, since a read-only dialog must not change how the cell looks.
    const wxFont before = dialog->GetGrid()->GetCellFont(1, 1);
    ASSERT_TRUE(dialog->OpenCellProperties());
    // The values shown are stored as they were: the sum row stays bold.
    EXPECT_EQ(dialog->GetGrid()->GetCellFont(1, 1).GetWeight(), before.GetWeight());
    CRepTabell* table = FirstTable(report.GetDataDoc()->GetHeading(0));
    // The value -1 means nothing set on the cell itself. The dialog shows the inherited bold, and
    // storing it as an explicit 1 would look the same today but would cut the cell off from later
    // changes of the row or table.
    EXPECT_EQ(table->GetCell(1, 1)->bold, -1);
    EXPECT_EQ(table->GetCell(1, 1)->size, -1);
}

TEST_F(ArDlgTest, HeadingAndTextPropertiesKeepWhatTheyDoNotShow)
{
    CScriptedLock lock{true, true};
    std::vector<CElementProps::EKind> kinds;
    CArDlg::CDocumentDialogs dialogs;
    dialogs.properties = [&](const CElementProps& props, bool readOnly) {
        kinds.push_back(props.Kind());
        const std::string shot = props.Kind() == CElementProps::EKind::Text ? "element_props_text" : "";
        return RunPropsInFrame(props, readOnly, shot, [](CElementPropsDlg& dlg) {
            dlg.GetCombo(CElementPropsDlg::kIdSize)->SetValue("16");
            dlg.GetCheck(CElementPropsDlg::kIdUnderline)->SetValue(true);
        });
    };
    dialog->SetDocumentDialogs(dialogs);
    CReportRub* heading = report.GetDataDoc()->GetHeading(0);
    // Gives the text a placement of its own and leaves the other properties at -1, inherited. The
    // callback does not touch the placement, so finding "HÖGER" afterwards proves that storing the
    // dialog does not reset it.
    FirstText(heading)->SetFormat("", -1, -1, -1, -1, "HÖGER");
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdTextProperties));
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdHeadingProperties));
    // Checked before the elements are read. The order also matters: the text command was run first
    // and the heading command second, and each has to open the dialog for its own element.
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], CElementProps::EKind::Text);
    EXPECT_EQ(kinds[1], CElementProps::EKind::Heading);
    CRepText* text = FirstText(heading);
    EXPECT_EQ(text->GetSize(), 16);
    EXPECT_EQ(text->GetUnderline(), 1);
    EXPECT_EQ(text->GetPlacement(), "HÖGER");
    EXPECT_EQ(heading->m_size, 16);
    EXPECT_EQ(heading->m_underline, 1);
}

TEST_F(ArDlgTest, RightClickInTheReviewSelectsTheDocumentUnderTheMouse)
{
    ASSERT_TRUE(dialog->SelectLine(0));
    dialog->SetReviewMode(true);
    windowtest::ProcessEvents();
    CPrintHandlerClick* job = dialog->GetReviewJob();
    ASSERT_NE(job, nullptr);
    // A copy of the records. The click at the end leaves review mode, and target still has to
    // point to a valid entry when its heading is compared after that.
    const std::vector<HeadingMarkerPosition> records = job->GetRecords();
    ASSERT_GE(records.size(), 2u) << "the document and its sub-documents print their headings";
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_review_click").empty());

    // Just below a later heading, in the preview's coordinates: the last one
    // that is in sight on its page.
    CPreviewCtrlMeta* preview = dialog->GetPreview();
    const HeadingMarkerPosition* target = nullptr;
    wxRect page;
    int y = 0;
    // Runs from the last record down to index 1. Record 0 is left out because its document is the
    // one already selected, and the click has to lead to a different one.
    for (std::size_t i = records.size() - 1; i > 0 && !target; --i)
    {
        preview->GoToPage(records[i].page);
        windowtest::ProcessEvents();
        page = preview->GetPageRect(records[i].page);
        const CMetaPage* shown = job->GetPageStore().GetPage(records[i].page);
        ASSERT_NE(shown, nullptr);
        // Turns the page's height into the print job's units: 2540 hundredths of a millimetre make
        // an inch. A height of 29700 at 300 dpi gives 29700 * 300 / 2540, about 3508.
        const double fullHeight = shown->page->GetFrameHeight() * static_cast<double>(job->GetDpi()) / 2540.0;
        // Scales a point 3 units below the heading to the size of the page on screen. With y at
        // 997, a full height of 3508 and a page drawn 700 pixels high, this is 1000 * 700 / 3508,
        // which is 199 pixels below the top of the page.
        y = page.GetTop() + static_cast<int>((records[i].y + 3) * page.GetHeight() / fullHeight);
        // Accepts a heading if the point still belongs to it: it is the last record, the next one
        // is on another page, or the next one starts further down than the point. Otherwise the
        // click would select the next document.
        const bool lastOnPage = i + 1 == records.size() || records[i + 1].page != records[i].page ||
                                records[i + 1].y > records[i].y + 3;
        // The point also has to be inside the visible part of the preview. If it is not, the loop
        // goes on to an earlier heading, whose page is then brought up in turn.
        if (y > 0 && y < preview->GetClientSize().y && lastOnPage)
            target = &records[i];
    }
    ASSERT_NE(target, nullptr) << "a heading in sight";
    const HeadingMarkerPosition& last = *target;

    // Off the pages nothing happens.
    EXPECT_FALSE(dialog->SelectDocumentAtPreviewPoint(wxPoint(1, 1)));
    EXPECT_TRUE(dialog->IsReviewMode());

    ASSERT_TRUE(dialog->SelectDocumentAtPreviewPoint(wxPoint(page.GetLeft() + page.GetWidth() / 2, y)));
    EXPECT_FALSE(dialog->IsReviewMode());
    ASSERT_GE(dialog->GetSelectedLine(), 0);
    EXPECT_EQ(dialog->GetLines()[dialog->GetSelectedLine()].heading, last.heading);
    EXPECT_NE(dialog->GetSelectedLine(), 0);
}

TEST_F(ArDlgTest, TheBodyBoxAsksThePageBeforeItChanges)
{
    CScriptedLock lock;
    CPRichEditCtrl* box = dialog->GetBodyBox();
    const std::string before = box->GetMarkup();
    ASSERT_FALSE(before.empty());
    box->SelectAll();
    // Clearing the selection stands for a user's deletion. The box asks before it changes
    // anything, so after a no its text is the same and it does not count as modified; a change
    // that was made and then undone could have left the mark set.
    box->DoClear();
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(box->GetMarkup(), before);
    EXPECT_FALSE(box->IsTextModified());

    lock.answer = true;
    box->SelectAll();
    box->DoClear();
    EXPECT_EQ(lock.questions, 2);
    EXPECT_TRUE(box->GetMarkup().empty());
    EXPECT_TRUE(box->IsTextModified());
}

TEST_F(ArDlgTest, AltEnterOpensThePropertiesOfTheFocusedBox)
{
    CScriptedLock lock{true, true};
    std::vector<CElementProps::EKind> kinds;
    CArDlg::CDocumentDialogs dialogs;
    // Notes which kind of element the dialog was opened for and returns false, as for a cancelled
    // dialog, so nothing is changed between the two boxes.
    dialogs.properties = [&](const CElementProps& props, bool) {
        kinds.push_back(props.Kind());
        return false;
    };
    dialog->SetDocumentDialogs(dialogs);
    // The simulator sends real mouse and key input to whatever window is in front, so the frame is
    // raised first. The click is placed a little inside each box to give it the focus before
    // Alt+Enter is pressed.
    frame->Raise();
    wxUIActionSimulator sim;
    for (wxWindow* box : std::initializer_list<wxWindow*>{dialog->GetBodyBox(), dialog->GetHeadingBox()})
    {
        sim.MouseMove(box->GetScreenRect().GetPosition() + wxPoint(20, 12));
        windowtest::ProcessEvents();
        sim.MouseClick();
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN, wxMOD_ALT);
        windowtest::ProcessEvents();
    }
    EXPECT_EQ(kinds, (std::vector<CElementProps::EKind>{CElementProps::EKind::Text, CElementProps::EKind::Heading}));
}

#include "ui/frame/frame_commands.h"
#include "report/editor/editor_links.h"
#include "ui/sys/clipboard.h"

namespace
{
// Sends a command as the main frame hands it to the page.
void SendFrameCommand(wxWindow* page, int command)
{
    // The program's command number is turned into a wxWidgets id before it is sent. The event is
    // handed to the page itself, so the test needs no main frame and no menu.
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(page);
    page->ProcessWindowEvent(event);
}
} // namespace

TEST_F(ArDlgTest, LinkReferencesRunsOnTheShownTableFromTheGridOrTheList)
{
    std::vector<CReferenceLinkData> runs;
    // Takes the place of the mapping dialog. It keeps what it was called with and returns false,
    // so the number of entries in runs is the number of times it was opened.
    SetReferenceLinkDialog([&](const CReferenceLinkData& data) {
        runs.push_back(data);
        return false;
    });
    CReportRub* heading = dialog->GetLines()[static_cast<size_t>(dialog->GetSelectedLine())].heading;
    ASSERT_NE(FirstTable(heading), nullptr);

    // From the grid, through the frame's menu command.
    frame->Raise();
    dialog->GetGrid()->GetGridWindow()->SetFocus();
    windowtest::ProcessEvents();
    // Whether the grid really gets the focus depends on the window manager. Where it does not, the
    // part that relies on the focus is skipped, and the checks after it still run because they
    // name the grid as the source themselves.
    if (wxWindow::FindFocus() == dialog->GetGrid()->GetGridWindow())
    {
        SendFrameCommand(dialog, CArDlg::kCmdLinkReferences);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].heading, heading);
        EXPECT_EQ(runs[0].table, FirstTable(heading));

        // Not from the heading box.
        dialog->GetHeadingBox()->SetFocus();
        windowtest::ProcessEvents();
        // Without an argument the focus decides, and it is in the heading box now, so the call
        // returns false and the dialog is not opened.
        EXPECT_FALSE(dialog->LinkReferences());
        EXPECT_EQ(runs.size(), 1u);
    }
    // The grid's own menu says where the command came from.
    runs.clear();
    EXPECT_TRUE(dialog->LinkReferences(true));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].table, FirstTable(heading));

    // Without the mapping dialog the user is told so.
    SetReferenceLinkDialog(nullptr);
    // The mapping dialog has been taken away, so the call fails with a message. The same call
    // succeeded a few lines up, which puts the failure down to the missing dialog and not to the
    // table.
    EXPECT_FALSE(dialog->LinkReferences(true));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Funktionen \"Koppla referenser\" är inte tillgänglig ännu.");
}

// The document list's menu offers "Koppla referenser" after "Ändra dokument"
// exactly when the shown document has a table.
TEST_F(ArDlgTest, DocumentListMenuLinksReferencesOnlyOfATable)
{
    // Record which of the two kinds of document the loop has met. Both have to be true at the end,
    // or one half of the rule would have passed without being tested.
    bool withTable = false, withoutTable = false;
    for (int i = 0; i < static_cast<int>(dialog->GetLines().size()); ++i)
    {
        ASSERT_TRUE(dialog->SelectLine(i));
        const CReportAlt* alt = dialog->GetLines()[static_cast<size_t>(i)].heading->PeekActiveAlt();
        bool table = false;
        for (int p = 0; alt && p < alt->GetPartCount(); ++p)
            table = table || alt->GetPart(p)->IsTable();
        (table ? withTable : withoutTable) = true;
        // The expected menu is put together in its exact order, with the extra command in third
        // place when there is a table. Comparing the whole list also catches a command that is
        // missing or out of order.
        std::vector<int> expected{CArDlg::kCmdCreateDocument, CArDlg::kCmdModifyDocument};
        if (table)
            expected.push_back(CArDlg::kCmdLinkReferences);
        expected.insert(expected.end(),
                        {CArDlg::kCmdExportDocument, CArDlg::kCmdDeleteDocument, CArDlg::kCmdImportDocument});
        EXPECT_EQ(dialog->DocumentMenuCommands(), expected) << i;
    }
    EXPECT_TRUE(withTable);
    EXPECT_TRUE(withoutTable);
}

TEST_F(ArDlgTest, SubmissionDataGoesToTheClipboardWithTheBuildersMessage)
{
    // Starts without a builder, so the command can give nothing but a message. The builder is set
    // a few lines down and removed at the end, since it is not part of the fixture.
    SetSubmissionDataBuilder(nullptr);
    SendFrameCommand(dialog, CArDlg::kCmdCreateJson);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Funktionen \"Skapa datafil för digitalinlämning\" är inte tillgänglig ännu.");

    // The builder returns whether it succeeded, the text for the clipboard and a message. A
    // message alongside a success is a remark: the text is copied all the same, and the page adds
    // a line saying where it is.
    SetSubmissionDataBuilder([] { return CSubmissionDataText{true, "{\"orgnr\":\"5560000000\"}", "Ett värde saknas."}; });
    EXPECT_TRUE(dialog->CopySubmissionDataToClipboard());
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, "Ett värde saknas.\r\n\r\nTexten ligger i clipbordet.");
    CPClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "{\"orgnr\":\"5560000000\"}");

    // A builder that could make no text: its message only, the clipboard untouched.
    SetSubmissionDataBuilder([] { return CSubmissionDataText{false, "", "Årsredovisningen saknas."}; });
    EXPECT_FALSE(dialog->CopySubmissionDataToClipboard());
    EXPECT_EQ(presenter.boxes.back().text, "Årsredovisningen saknas.");
    // The clipboard still holds the text from the successful run before. A failed run must not
    // empty it or overwrite it.
    EXPECT_EQ(clipboard.GetText(), "{\"orgnr\":\"5560000000\"}");
    SetSubmissionDataBuilder(nullptr);
}

#include <wx/app.h>

#include "report/editor/view/translate_dlg.h"


TEST_F(ArDlgTest, TranslatingTheBodyTextGoesThroughTheBodyBoxAndStoresBothTexts)
{
    CScriptedLock lock{true, true};
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    const std::string swedish = FirstText(first)->GetSwedishText();
    ASSERT_FALSE(swedish.empty());
    FirstText(first)->SetEnglishText("Old @fEnglish@n");
    // The translation works on the focused box.
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    bool seen = false;
    // The closure waits in the event queue until TranslateShown has opened its modal dialog, and
    // then works in it. Save at the end also has to close the dialog, since TranslateShown does
    // not return before that.
    wxTheApp->CallAfter([&] {
        CTranslateDlg* translate = FindOpenWindow<CTranslateDlg>();
        ASSERT_NE(translate, nullptr);
        seen = true;
        // The dialog shows the body box's text and the English twin the page loaded.
        EXPECT_EQ(translate->GetSwedishRich()->GetMarkup(), swedish);
        EXPECT_EQ(translate->GetEnglishRich()->GetMarkup(), "Old @fEnglish@n");
        // Beside "Spara" and "Avbryt" the dialog has its help button.
        auto* help = dynamic_cast<wxButton*>(translate->FindWindow(wxID_HELP));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->GetLabel().utf8_string(), "&Hjälp");
        // The question a control asks before it accepts the first key. The dialog has to agree
        // before the English text is changed, as it would for a user.
        EXPECT_TRUE(translate->OnCtrlMayInput(CTranslateDlg::kIdEnglishRich, 0));
        translate->GetEnglishRich()->SetMarkup("New @fEnglish@n");
        translate->Save();
    });
    EXPECT_TRUE(dialog->TranslateShown());
    EXPECT_TRUE(seen);
    EXPECT_EQ(FirstText(first)->GetEnglishText(), "New @fEnglish@n");
    EXPECT_EQ(FirstText(first)->GetSwedishText(), swedish);
    // After the dialog the box shows the Swedish text and is not marked as modified. Both texts
    // are in the report already, and a dirty box would make the next StoreShown store them once
    // more.
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), swedish);
    EXPECT_FALSE(dialog->GetBodyBox()->IsTextModified());

    // A later Swedish edit in the box keeps the English text.
    dialog->GetBodyBox()->SetMarkup("Ny text");
    dialog->GetBodyBox()->MarkDirty();
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Ny text");
    EXPECT_EQ(FirstText(first)->GetEnglishText(), "New @fEnglish@n");
}

// The heading box is translated with the heading's texts loaded into it;
// both are stored, and the English one survives a later Swedish edit. A
// control that translates nothing gives no object and opens no dialog.
TEST_F(ArDlgTest, TranslatingTheHeadingGoesThroughTheHeadingBox)
{
    CScriptedLock lock{false, true};
    CReportRub* heading = dialog->GetLines()[1].heading;
    heading->SetSwedishText("Förvaltning");
    heading->SetEnglishText("Old heading");
    ASSERT_TRUE(dialog->SelectLine(1));

    // The tree has nothing to translate. With it as the focused control both interfaces are null,
    // and TranslateShown returns false without opening a dialog.
    dialog->OnCtrlGotFocus(CArDlg::kIdTree, 0);
    EXPECT_EQ(dialog->GetTranslateInterface(), nullptr);
    EXPECT_EQ(dialog->GetChangeTextInterface(), nullptr);
    EXPECT_FALSE(dialog->TranslateShown());

    // In the page's English mode the box shows the English text; the
    // translation still gets the Swedish text with its twin.
    dialog->SetEnglish(true);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), "Old heading");
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    CTranslateInterface* item = dialog->GetTranslateInterface();
    ASSERT_EQ(item, static_cast<CTranslateInterface*>(dialog->GetHeadingBox()));
    std::string swedish, english;
    int kind = 0;
    // The box shows a single language, but the interface gives out both texts, independent of the
    // language the page is in. The dialog relies on this to fill both of its sides.
    item->GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Förvaltning");
    EXPECT_EQ(english, "Old heading");
    EXPECT_EQ(kind, 1);
    dialog->SetEnglish(false);

    SetDataTreeChanged(false);
    bool seen = false;
    wxTheApp->CallAfter([&] {
        CTranslateDlg* translate = FindOpenWindow<CTranslateDlg>();
        ASSERT_NE(translate, nullptr);
        seen = true;
        EXPECT_EQ(translate->GetSwedishPlain()->GetValue().utf8_string(), "Förvaltning");
        EXPECT_EQ(translate->GetEnglishPlain()->GetValue().utf8_string(), "Old heading");
        EXPECT_TRUE(translate->OnCtrlMayInput(CTranslateDlg::kIdEnglishPlain, 0));
        // The texts are put in with ChangeValue, which sends no change event, so Save has to read
        // the boxes themselves.
        translate->GetSwedishPlain()->ChangeValue(wxString::FromUTF8("Förvaltningsberättelse"));
        translate->GetEnglishPlain()->ChangeValue("Directors' report");
        translate->Save();
    });
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    EXPECT_TRUE(dialog->TranslateShown());
    EXPECT_TRUE(seen);
    EXPECT_EQ(heading->GetSwedishText(), "Förvaltningsberättelse");
    EXPECT_EQ(heading->GetEnglishText(), "Directors' report");
    EXPECT_TRUE(IsDataTreeChanged());
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), "Förvaltningsberättelse");
    EXPECT_FALSE(dialog->GetHeadingBox()->IsTextChanged());
    // The finished input the dialog told stores nothing more.
    windowtest::ProcessEvents();
    EXPECT_EQ(heading->GetEnglishText(), "Directors' report");

    CPTranslateEdit* box = dialog->GetHeadingBox();
    box->SetInsertionPointEnd();
    // WriteText at the cursor works like typing and makes the box differ from the stored heading.
    // StoreShown has to write that difference to the Swedish side and leave the English text
    // alone.
    box->WriteText(wxString::FromUTF8(" 2025"));
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(heading->GetSwedishText(), "Förvaltningsberättelse 2025");
    EXPECT_EQ(heading->GetEnglishText(), "Directors' report");
    // Leaves the heading and comes back, so both of its texts are loaded anew. The English one has
    // to survive this trip as well.
    ASSERT_TRUE(dialog->SelectLine(2));
    ASSERT_TRUE(dialog->SelectLine(1));
    EXPECT_EQ(heading->GetEnglishText(), "Directors' report");

    // Translated in the page's English mode, each text goes to its own side
    // and the box shows the English one again.
    dialog->SetEnglish(true);
    wxTheApp->CallAfter([&] {
        CTranslateDlg* translate = FindOpenWindow<CTranslateDlg>();
        ASSERT_NE(translate, nullptr);
        EXPECT_EQ(translate->GetSwedishPlain()->GetValue().utf8_string(), "Förvaltningsberättelse 2025");
        EXPECT_TRUE(translate->OnCtrlMayInput(CTranslateDlg::kIdEnglishPlain, 0));
        translate->GetEnglishPlain()->ChangeValue("Management report");
        translate->Save();
    });
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    EXPECT_TRUE(dialog->TranslateShown());
    EXPECT_EQ(heading->GetSwedishText(), "Förvaltningsberättelse 2025");
    EXPECT_EQ(heading->GetEnglishText(), "Management report");
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), "Management report");
    // Switching the language back reloads the box. The Swedish heading is read once more to show
    // that the English text in the box was not written to the Swedish side on the way.
    dialog->SetEnglish(false);
    EXPECT_EQ(heading->GetSwedishText(), "Förvaltningsberättelse 2025");
}

#include "closing/bokf_data.h"
#include "report/editor/view/untranslated_texts.h"

namespace
{
const char* const kUntranslatedText = "Det finns texter i årsredovisningen som inte är översatta till engelska. "
                                      "För mer information se tamrellskontrollen.";

std::unique_ptr<CReportDoc> OneHeadingDoc(const std::string& bilingual)
{
    // Builds the smallest document that the check can look at: a single heading. Its two languages
    // come in one string with "^^" between them, Swedish first, so a string ending in "^^" has no
    // English text.
    auto doc = std::make_unique<CReportDoc>("d");
    auto heading = std::make_unique<CReportRub>("x");
    heading->SetBilingualText(bilingual);
    doc->AppendHeading(std::move(heading));
    return doc;
}
} // namespace

TEST(UntranslatedTexts, WarnedOnlyWhenEnglishIsAvailableAndATextLacksItsTwin)
{
    // There is no fixture here to supply a closing, so a neutral one is installed for the length
    // of the test. It is declared before its scope object and is destroyed after it.
    CNeutralReportClosing closing;
    CScopedReportClosing scopeClosing(&closing);
    struct SCase
    {
        const char* heading;
        bool englishAvailable;
        bool warned;
    };
    const SCase cases[] = {
        {"Förvaltningsberättelse^^", true, true},
        {"Förvaltningsberättelse^^", false, false},
        {"Förvaltningsberättelse^^Directors' report", true, false},
        {"^^Directors' report", true, true}, // English without its Swedish text
        {"2024^^", true, false},             // numbers need no translation
    };
    for (const SCase& c : cases)
    {
        // A new presenter for each case, so the number of messages starts at zero and can be
        // compared with exactly one or none.
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        auto doc = OneHeadingDoc(c.heading);
        EXPECT_EQ(WarnUntranslatedTexts(doc.get(), c.englishAvailable), c.warned) << c.heading;
        ASSERT_EQ(presenter.boxes.size(), c.warned ? 1u : 0u) << c.heading;
        if (c.warned)
        {
            EXPECT_EQ(presenter.boxes[0].text, kUntranslatedText);
        }
    }
    // Without a document there is nothing to look through: the function returns false and does not
    // warn.
    EXPECT_FALSE(WarnUntranslatedTexts(nullptr, true));
}

// The page's two preview buttons: the Swedish one always, the English one
// only for a report with English texts; a click previews.
TEST_F(ArDlgTest, PreviewButtonsPreviewAndTheEnglishOneNeedsEnglishTexts)
{
    CBokfData& program = GetClosing();
    const int before = program.m_englishReport.GetValue();
    // Runs without English texts first and with them second. A new page is built each time, after
    // the setting has been written, because the fixture's page was opened before it changed.
    for (int english : {0, 1})
    {
        program.m_englishReport = english;
        auto* page = new CArDlg(&report);
        ASSERT_TRUE(ShowInPlaceOfPage(page));
        auto* swedish = dynamic_cast<wxButton*>(page->GetGoToControl(CArDlg::kCmdPreviewSwedish));
        auto* inEnglish = dynamic_cast<wxButton*>(page->GetGoToControl(CArDlg::kCmdPreviewEnglish));
        ASSERT_NE(swedish, nullptr);
        ASSERT_NE(inEnglish, nullptr);
        EXPECT_EQ(swedish->GetLabel().utf8_string(), "F&örhandsgranska...");
        EXPECT_EQ(inEnglish->GetLabel().utf8_string(), "F&örhandsgranska engelsk...");
        EXPECT_TRUE(swedish->IsShown());
        EXPECT_EQ(inEnglish->IsShown(), english == 1);
        EXPECT_EQ(inEnglish->IsEnabled(), english == 1);
        int previews = 0;
        CArDlg::CDocumentDialogs dialogs;
        // Adds 1 when a print job is handed over and 0 for a null pointer, so a count of one means
        // that the click led to one preview with a real job.
        dialogs.preview = [&previews](std::unique_ptr<CPrintHandler> job) { previews += job != nullptr; };
        page->SetDocumentDialogs(dialogs);
        // A click made by hand, carrying the button's id and the button as its source. It reaches
        // the page along the same way as a real one but does not depend on where the mouse is.
        wxCommandEvent click(wxEVT_BUTTON, swedish->GetId());
        click.SetEventObject(swedish);
        swedish->ProcessWindowEvent(click);
        EXPECT_EQ(previews, 1);
        if (english == 0)
        {
            EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_preview_buttons").empty());
        }
        // Puts the fixture's own page back into the place in the frame that the test page had
        // taken. This happens before the test page is destroyed, so the sizer is not left with a
        // window that is gone and the next round starts from the usual state.
        frame->GetSizer()->Replace(page, dialog);
        dialog->Show();
        page->Destroy();
        windowtest::ProcessEvents();
    }
    program.m_englishReport = before;
}

TEST_F(ArDlgTest, TheEnglishPreviewWarnsOfUntranslatedTextsFirst)
{
    CBokfData& program = GetClosing();
    const int before = program.m_englishReport.GetValue();
    CArDlg::CDocumentDialogs dialogs;
    size_t boxesAtPreview = 0;
    // Remembers how many messages there were at the moment the preview was called. A value of 1
    // proves that the warning came before the preview and not after it.
    dialogs.preview = [&](std::unique_ptr<CPrintHandler>) { boxesAtPreview = presenter.boxes.size(); };
    dialog->SetDocumentDialogs(dialogs);
    program.m_englishReport = 1;
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdPreviewEnglish));
    ASSERT_EQ(boxesAtPreview, 1u);
    EXPECT_EQ(presenter.boxes[0].text, kUntranslatedText);
    // The Swedish preview, and an English one without English texts, say nothing.
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdPreviewSwedish));
    program.m_englishReport = 0;
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdPreviewEnglish));
    // Still one message after two more previews. Neither the Swedish preview nor the English one
    // with the setting off has added to it.
    EXPECT_EQ(presenter.boxes.size(), 1u);
    program.m_englishReport = before;
}


// A heading that keeps a changed alternative aside asks before its shown
// alternative is changed: "Avbryt" refuses, "&Fortsätt" gives the kept one
// up, "&Välj ändrat alt." brings it back and refuses the edit.
TEST_F(ArDlgTest, AKeptChangedAlternativeIsAskedAboutBeforeAChange)
{
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    ASSERT_NE(FirstText(first), nullptr);
    // The heading shows an own alternative that is not changed yet.
    auto fresh = std::make_unique<CReportAlt>("Eget");
    auto text = std::make_unique<CRepText>();
    text->SetSwedishText("Den visade texten");
    fresh->AddText(std::move(text));
    first->SetActiveAlt(std::move(fresh));
    // Replacing the active alternative may leave the former one kept aside. It is dropped here so
    // that the test starts with nothing kept, which the first check below depends on.
    first->DropSavedAlt();
    ASSERT_FALSE(first->IsActiveAltModified());
    // Selects another document and then the first one again. The alternative was replaced behind
    // the page's back, and the page has to load it before its boxes can be compared.
    ASSERT_TRUE(dialog->SelectLine(1));
    ASSERT_TRUE(dialog->SelectLine(0));
    const std::string shown = FirstText(first)->GetSwedishText();
    auto keepChanged = [&] {
        // Makes a copy of the shown alternative, gives its first text other words and keeps it as
        // the changed one. The two texts differ, so it can be told which alternative is shown
        // afterwards. Called again before each later round, since the answers 1 and 2 use up what
        // was kept.
        CReportAlt kept(*first->GetActiveAlt());
        for (int i = 0; i < kept.GetPartCount(); ++i)
            if (!kept.GetPart(i)->IsTable())
            {
                static_cast<CRepText*>(kept.GetPart(i))->SetSwedishText("Den tidigare ändrade texten");
                break;
            }
        first->SetSavedAlt(kept);
    };
    // Hides the fixture's presenter of the same name for the rest of the test, and the scope
    // routes the messages to this one. Its answers and boxes are the ones that count below.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};

    // Without a kept alternative nothing is asked.
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    EXPECT_TRUE(presenter.boxes.empty());

    keepChanged();
    presenter.answers = {3};
    EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det finns redan ett ändrat alternativ.\n\nVill du fortsätta ändringen och "
                                       "överge det tidigare ändrade alternativet?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Fortsätt", "&Välj ändrat alt.", "Avbryt"}));
    EXPECT_EQ(presenter.boxes[0].escapeResult, 3);
    EXPECT_TRUE(first->HasSavedAlt());
    EXPECT_EQ(FirstText(first)->GetSwedishText(), shown);

    presenter.answers = {1};
    // Asked through the grid this time, which shares the rule with the body box. The answer 1
    // allows the change, removes the kept alternative and leaves the shown text as it is.
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdGrid, 0));
    EXPECT_FALSE(first->HasSavedAlt());
    EXPECT_EQ(FirstText(first)->GetSwedishText(), shown);

    keepChanged();
    presenter.answers = {2};
    // The kept alternative is brought back and the call still returns false. The key the user
    // pressed was meant for the text that has just been exchanged, so it must not go into the new
    // one.
    EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    EXPECT_FALSE(first->HasSavedAlt());
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Den tidigare ändrade texten");
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), "Den tidigare ändrade texten");
    // Other controls are not asked about it.
    keepChanged();
    presenter.boxes.clear();
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdTree, 0));
    EXPECT_TRUE(presenter.boxes.empty());
}

// The document-id label follows "VisaDokumentId", read once per run; the
// help follows the document.
TEST_F(ArDlgTest, DocumentIdLabelFollowsTheSetting)
{
    ASSERT_GE(dialog->GetLines().size(), 2u);
    dialog->GetLines()[0].heading->m_docId = "S1880";
    dialog->GetLines()[1].heading->m_docId = "S1910";
    const std::string id = "S1910";
    // Installed before the document is selected, because the label is filled and shown or hidden
    // when a document is loaded.
    ardlg::SetSettingReader([](const char* key) { return std::string(key) == "VisaDokumentId" ? "1" : ""; });
    ASSERT_TRUE(dialog->SelectLine(1));
    auto* label = static_cast<wxStaticText*>(dialog->GetDocumentIdLabel());
    EXPECT_EQ(label->GetLabel().utf8_string(), id);
    EXPECT_TRUE(label->IsShown());
    // The setting is kept after it has been read once, yet the label has to react to this second
    // reader. Installing a reader must therefore also drop the value remembered from the first.
    ardlg::SetSettingReader([](const char*) { return std::string("0"); });
    ASSERT_TRUE(dialog->SelectLine(0));
    // The label gets the new document's id even while it is hidden. The setting decides about
    // showing it, not about filling it.
    EXPECT_EQ(label->GetLabel().utf8_string(), dialog->GetLines()[0].heading->GetDocId());
    EXPECT_FALSE(label->IsShown());
    // A document "S…" opens its own help.
    EXPECT_EQ(dialog->GetHelpId(), 1880ul << 16);
    dialog->GetLines()[1].heading->m_docId = "E1";
    ASSERT_TRUE(dialog->SelectLine(1));
    // An own document, with an "E" id, has no help page of its own. The page falls back to the
    // same id as a page opened without any report.
    EXPECT_EQ(dialog->GetHelpId(), CArDlg(nullptr).GetHelpId());
    ardlg::SetSettingReader(nullptr);
}

// The change-text dialog gets the heading's element, its texts and a store
// that writes the heading; without the program's dialog the page says so.
TEST_F(ArDlgTest, ChangeTextDialogWorksOnTheShownHeading)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    ASSERT_TRUE(dialog->SelectLine(1));
    CReportRub* heading = dialog->GetLines()[1].heading;
    const std::string before = heading->GetSwedishText();
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    // Removes the dialog to see the page explain itself with a message. The focus was given to the
    // heading first, so that the missing dialog is what stops the command.
    SetReportChangeTextDialog(nullptr);
    EXPECT_FALSE(dialog->ChangeTextInDigitalReport());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Dialogen för att ändra texten är inte tillgänglig ännu.");

    SReportChangeText seen;
    // Plays the dialog in the order it has to follow: ask beginChange, stop if it says no, and
    // call store only after that. The request is copied to seen first, so its texts can be checked
    // later.
    SetReportChangeTextDialog([&](wxWindow*, SReportChangeText& request) {
        seen = request;
        if (!request.beginChange())
            return false;
        request.store("Egen rubrik");
        return true;
    });
    // The dialog works on the focused control.
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    EXPECT_TRUE(dialog->ChangeTextInDigitalReport());
    // The element goes by the heading's name, and by the document id when there is no name.
    EXPECT_EQ(seen.elementName, heading->GetName().empty() ? heading->GetDocId() : heading->GetName());
    EXPECT_EQ(seen.ownText, before);
    EXPECT_FALSE(seen.readOnly);
    EXPECT_EQ(heading->GetSwedishText(), "Egen rubrik");
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), "Egen rubrik");

    // A refused lock question stores nothing.
    CScriptedLock lock;
    heading->SetSwedishText("Före");
    // The focus is still on the heading and the dialog still installed, but now beginChange meets
    // a lock that refuses. The lambda leaves without calling store, so "Före" stays.
    EXPECT_FALSE(dialog->ChangeTextInDigitalReport());
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(heading->GetSwedishText(), "Före");
    SetReportChangeTextDialog(nullptr);
}

// "Klarmarkera" marks the shown document after the lock question; a change
// of a ready document asks first and, confirmed, takes its mark off.
TEST_F(ArDlgTest, AReadyDocumentAsksBeforeItIsChanged)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    ASSERT_TRUE(dialog->SelectLine(0));
    CReportRub* heading = dialog->GetLines()[0].heading;
    heading->m_status = 0;
    CScriptedLock lock;
    // Returns true although the unlock is refused: the command was handled, but the status stays
    // at 0. Read the result of the command from m_status.
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdReadyMark));
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(heading->m_status, 0);
    // Takes the scripted lock away, so the next attempt meets no question and the mark is set.
    CTamrellBaseDialog::SetChangeLock(nullptr);
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdReadyMark));
    EXPECT_EQ(heading->m_status, 1);
    EXPECT_TRUE(presenter.boxes.empty());

    // With 2, "Avbryt", the change is refused and the mark kept. With 1, "OK", the change is
    // allowed and the status goes back to 0 before the first key reaches the text.
    presenter.answers = {2};
    EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Dokumentet är klarmarkerat. Vill du ta bort klarmarkeringen och fortsätta ändra dokumentet?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_EQ(heading->m_status, 1);
    presenter.answers = {1};
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    EXPECT_EQ(heading->m_status, 0);
    // Not ready any more: nothing is asked.
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    // Three calls but two messages: one for the no, one for the yes, and none for the last call,
    // because the mark was already gone.
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

// The program's "Ändra text" dialog reads the request through its holder:
// a text only to be looked at never begins a change or is stored.
TEST(ReportChangeTextHolder, ReadOnlyTextsNeverChange)
{
    std::string stored;
    int asked = 0;
    SReportChangeText request;
    request.standardText = "Mallens text";
    request.ownText = "Egen text";
    request.beginChange = [&] {
        ++asked;
        return true;
    };
    request.store = [&](const std::string& text) { stored = text; };
    // The holder works on the request itself and not on a copy. That is why setting readOnly on
    // the request further down changes what the holder allows.
    CReportChangeTextHolder holder(request);
    EXPECT_EQ(holder.GetOwnText(), "Egen text");
    EXPECT_EQ(holder.GetStandardText(), "Mallens text");
    EXPECT_TRUE(holder.BeginChange());
    holder.SetOwnText("Ny");
    EXPECT_EQ(stored, "Ny");
    request.readOnly = true;
    EXPECT_FALSE(holder.BeginChange());
    holder.SetOwnText("Annan");
    EXPECT_EQ(stored, "Ny");
    // Still 1 after the second BeginChange. Read-only is looked at first, so the callback that
    // might put a question to the user is not reached.
    EXPECT_EQ(asked, 1);
}

// With a service directory set, Shift with the review toggle copies the
// submission data and leaves the mode as it was; without Shift it toggles.
TEST_F(ArDlgTest, ShiftWithTheReviewToggleCopiesTheSubmissionData)
{
    int built = 0;
    SetSubmissionDataBuilder([&built] {
        ++built;
        return CSubmissionDataText{true, "{\"orgnr\":\"5560000000\"}", ""};
    });
    ardlg::SetSettingReader([](const char* key) {
        return std::string(key) == "ServiceDirectoryBaseUrl" ? std::string("https://tjanst.example/") : std::string();
    });
    dialog->SetReviewMode(false);
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_SHIFT);
    windowtest::ProcessEvents();
    // The key state is read while Shift is held down, but the check on it comes after KeyUp. If it
    // fails, it then tells that the display passed no Shift on, which explains the failures that
    // would follow.
    const bool shiftSeen = wxGetKeyState(WXK_SHIFT);
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdEdit));
    sim.KeyUp(WXK_SHIFT);
    windowtest::ProcessEvents();
    EXPECT_TRUE(shiftSeen) << "the display gave no Shift state";
    // Shift sent the command to the clipboard copy, so the builder ran once and the mode is the
    // same. The second run without Shift turns the review on and leaves the count at 1.
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(dialog->IsReviewMode());
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdEdit));
    EXPECT_TRUE(dialog->IsReviewMode());
    EXPECT_EQ(built, 1);
    ardlg::SetSettingReader(nullptr);
    SetSubmissionDataBuilder(nullptr);
}

// The heading box decides by its text whether the heading changed: the
// library edit rewrites its text when the focus leaves it, which clears a
// text control's own modified mark. An unchanged heading stores nothing.
TEST_F(ArDlgTest, TypedHeadingIsStoredAfterTheFocusLeftTheBox)
{
    CScriptedLock lock{false, true};
    ASSERT_GE(dialog->GetLines().size(), 3u);
    ASSERT_TRUE(dialog->SelectLine(1));
    CReportRub* heading = dialog->GetLines()[1].heading;
    const std::string before = heading->GetSwedishText();
    CPTranslateEdit* box = dialog->GetHeadingBox();
    frame->Raise();
    box->SetFocus();
    windowtest::ProcessEvents();
    box->SetInsertionPointEnd();
    box->WriteText(wxString::FromUTF8(" och mål"));
    EXPECT_TRUE(box->IsTextChanged());
    SetDataTreeChanged(false);
    // The count before the focus moves. The test asks for more questions than this and not for an
    // exact number, since the leaving of the box may ask more than once.
    const int questions = lock.questions;
    // What the edit does when the focus leaves it, whether or not the
    // window manager moved the focus.
    dialog->GetTree()->SetFocus();
    windowtest::ProcessEvents();
    // Called by hand so that the rewriting of the text happens even where the focus did not move.
    // Afterwards the control's own IsModified is false, although the heading is still to be
    // stored; a page that relied on it would lose the typed text.
    box->CommitInput();
    EXPECT_FALSE(box->IsModified());
    // The finished input stores the heading once the focus change is handled.
    windowtest::ProcessEvents();
    EXPECT_EQ(heading->GetSwedishText(), before + " och mål");
    EXPECT_TRUE(IsDataTreeChanged());
    EXPECT_GT(lock.questions, questions);
    EXPECT_FALSE(box->IsTextChanged());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_heading_typed").empty());
    ASSERT_TRUE(dialog->SelectLine(2));
    EXPECT_EQ(heading->GetSwedishText(), before + " och mål");

    // Shown again, left untouched, focus in and out: nothing is stored.
    ASSERT_TRUE(dialog->SelectLine(1));
    EXPECT_FALSE(box->IsTextChanged());
    SetDataTreeChanged(false);
    const int questionsAfter = lock.questions;
    // The same trip in and out of the box with nothing typed. Neither the changed mark nor the
    // number of questions may move, or just clicking into a heading would count as a change.
    box->SetFocus();
    windowtest::ProcessEvents();
    box->CommitInput();
    dialog->GetTree()->SetFocus();
    windowtest::ProcessEvents();
    ASSERT_TRUE(dialog->SelectLine(2));
    EXPECT_FALSE(IsDataTreeChanged());
    EXPECT_EQ(lock.questions, questionsAfter);
    EXPECT_EQ(heading->GetSwedishText(), before + " och mål");
}

// The body box stores its text once its input is done, and the page's
// commit (asked for before the page is left and before the closing is
// saved) stores the body and a heading still being typed; the listener
// hears of every store that changed the report, and of no other.
TEST_F(ArDlgTest, TypedBodyTextIsStoredWhenTheBoxIsDoneAndOnThePagesCommit)
{
    CReportRub* first = report.GetDataDoc()->GetHeading(0);
    ASSERT_EQ(dialog->GetSelectedLine(), 0);
    int stored = 0;
    // Counts the calls of the listener. The numbers 1, 2 and 3 in the checks below each stand for
    // one store that changed the report.
    dialog->SetStoredListener([&stored] { ++stored; });
    CRichMarkupTextBox* body = dialog->GetBodyBox();
    body->SetMarkup("Bolaget har sitt säte i Lund.");
    body->MarkDirty();
    // What the box does when the focus leaves it.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, body->GetId());
    lost.SetEventObject(body);
    body->ProcessWindowEvent(lost);
    windowtest::ProcessEvents();
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Bolaget har sitt säte i Lund.");
    EXPECT_EQ(stored, 1);

    const std::string heading = first->GetSwedishText();
    body->SetMarkup("Bolaget har sitt säte i Malmö.");
    body->MarkDirty();
    CPTranslateEdit* box = dialog->GetHeadingBox();
    box->SetInsertionPointEnd();
    box->WriteText(wxString::FromUTF8(" och mål"));
    ASSERT_TRUE(box->IsTextChanged());
    // Body text and heading are both waiting and both get stored, but the listener hears of it
    // once: stored goes from 1 to 2 and not to 3.
    dialog->CommitEdit();
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Bolaget har sitt säte i Malmö.");
    EXPECT_EQ(first->GetSwedishText(), heading + " och mål");
    EXPECT_EQ(stored, 2);
    // Nothing typed since: nothing to tell.
    dialog->CommitEdit();
    body->ProcessWindowEvent(lost);
    windowtest::ProcessEvents();
    EXPECT_EQ(stored, 2);
    // Choosing another document stores, and tells, too.
    body->SetMarkup("Bolaget har sitt säte i Ystad.");
    body->MarkDirty();
    ASSERT_TRUE(dialog->SelectLine(1));
    EXPECT_EQ(FirstText(first)->GetSwedishText(), "Bolaget har sitt säte i Ystad.");
    EXPECT_EQ(stored, 3);
}

// A stored heading shows in its tree line at once, not only at the next
// refill: a heading without a name of its own is titled by its text, a
// named one keeps its name; the other lines are left as they were.
TEST_F(ArDlgTest, StoredHeadingRefreshesOnlyItsOwnTreeLine)
{
    CScriptedLock lock{false, true};
    struct Case
    {
        int line;
        bool withoutName;
        const char* typed;
        const char* title;
    };
    const Case cases[] = {
        {2, true, "Egen rubrik", "Egen rubrik"},
        {3, false, "Annan rubrik", "Nivå 4"},
    };
    ASSERT_GE(dialog->GetLines().size(), 5u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        CReportRub* heading = dialog->GetLines()[static_cast<std::size_t>(c.line)].heading;
        if (c.withoutName)
            heading->SetName("");
        // Takes down all titles before the edit. Afterwards only the entry of the edited line is
        // replaced with the expected title, so comparing the whole list also finds any other line
        // that has changed.
        std::vector<std::string> titles;
        for (int i = 0; i < static_cast<int>(dialog->GetLines().size()); ++i)
            titles.push_back(dialog->GetTreeTitle(i));
        ASSERT_TRUE(dialog->SelectLine(c.line));
        CPTranslateEdit* box = dialog->GetHeadingBox();
        frame->Raise();
        box->SetFocus();
        windowtest::ProcessEvents();
        box->SelectAll();
        box->WriteText(wxString::FromUTF8(c.typed));
        dialog->GetTree()->SetFocus();
        windowtest::ProcessEvents();
        box->CommitInput();
        windowtest::ProcessEvents();
        // Asserted before the titles are compared: if the heading was not stored, the tree could
        // not show it, and a wrong title would point to the wrong cause.
        ASSERT_EQ(heading->GetSwedishText(), c.typed);
        titles[static_cast<std::size_t>(c.line)] = c.title;
        for (int i = 0; i < static_cast<int>(titles.size()); ++i)
            EXPECT_EQ(dialog->GetTreeTitle(i), titles[static_cast<std::size_t>(i)]) << "line " << i;
    }
}

#include "report/editor/ready_mark.h"

// The document tree draws each document by its ready mark: marking a
// document ready shows it and its sub-documents ready, a document changed
// after it was marked has a look of its own, and confirming a change of a
// ready document shows it unmarked again.
TEST_F(ArDlgTest, TreeShowsTheReadyMarkOfEachDocument)
{
    const std::vector<CArTreeLine>& lines = dialog->GetLines();
    const int parent = ardlgtest::FirstDocumentWithSubDocument(lines);
    ASSERT_GE(parent, 0) << "the report needs a document with a sub-document";
    // The lines stand parent first, so the first sub-document comes right after its document.
    const int child = parent + 1;
    const int other = ardlgtest::OtherDocument(lines, parent);
    ASSERT_GE(other, 0);
    EXPECT_EQ(dialog->GetTreeIcon(parent), readymark::kIconDocument);
    EXPECT_EQ(dialog->GetTreeIcon(child), readymark::kIconSubDocument);

    // Set directly in the model, which draws nothing. The marking of the other document redraws
    // the tree, and this line has to show its changed look after that.
    lines[static_cast<std::size_t>(other)].heading->m_status = readymark::kChanged;
    ASSERT_TRUE(dialog->SelectLine(parent));
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdReadyMark));
    EXPECT_EQ(dialog->GetTreeIcon(parent), readymark::kIconDocumentReady);
    EXPECT_EQ(dialog->GetTreeIcon(child), readymark::kIconSubDocumentReady);
    EXPECT_EQ(dialog->GetTreeIcon(other), readymark::kIconDocumentChanged);
    dialog->GetTree()->ExpandAll();
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_tree_ready").empty());

    // A change of the ready sub-document, confirmed, takes its own mark off.
    ASSERT_TRUE(dialog->SelectLine(child));
    presenter.answers = {1};
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    EXPECT_EQ(dialog->GetTreeIcon(child), readymark::kIconSubDocument);
    // The confirmed change took off the mark of the sub-document alone. The document above it is
    // still shown as ready.
    EXPECT_EQ(dialog->GetTreeIcon(parent), readymark::kIconDocumentReady);
}

#include "report/editor/alt_grid_data.h"

namespace
{
// A K3 closing filed digitally.
class CK3Closing : public CNeutralReportClosing
{
public:
    CK3Closing()
    {
        m_version.SetRegime(3);
        m_digital = true;
        m_version.SetVersion(33);
    }
};
} // namespace

// In a digitally filed report the column titles of a table are changed
// through the change-text dialog (the grid keeps them read-only); the data
// cells are edited in place after the lock question.
TEST_F(ArDlgTest, ColumnTitlesOfADigitalReportChangeThroughTheChangeTextDialog)
{
    CK3Closing k3;
    // Puts this closing in the place of the fixture's for the length of the test. The closing
    // object is declared first, so it still exists when the scope ends and the former closing
    // comes back.
    CScopedReportClosing scopeK3{&k3};
    CScriptedLock lock{false, true};
    ASSERT_GE(dialog->GetLines().size(), 2u);
    ASSERT_EQ(dialog->GetLines()[1].depth, 1);
    CReportRub* note = dialog->GetLines()[1].heading;
    note->m_docId = "NotVarulager";
    auto alt = std::make_unique<CReportAlt>("Egen");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 6000, "");
    table->InsertColumn(-1, "Belopp", 63043, 4000, "Aktuellt");
    table->AddRow();
    table->SetCellText(0, 0, "Varulager");
    alt->AddTable(std::move(table));
    note->SetActiveAlt(std::move(alt));
    // Filing mode and alternative are both in place before the document is selected, because the
    // selection is what loads the new table into the grid.
    dialog->SetDigitalFiling(true);
    ASSERT_TRUE(dialog->SelectLine(1));

    std::vector<SReportChangeText> seen;
    SetReportChangeTextDialog([&](wxWindow*, SReportChangeText& request) {
        seen.push_back(request);
        if (!request.beginChange())
            return false;
        request.store("Tillgång");
        return true;
    });
    // The result false and the missing title editor mean that the grid did not start an edit of
    // its own. The change came through the dialog, whose text is found both in the table and in
    // the grid's label.
    EXPECT_FALSE(dialog->GetGrid()->EditColumnTitle(0));
    EXPECT_EQ(dialog->GetGrid()->GetTitleEditor(), nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].elementName, "NotVarulager");
    EXPECT_EQ(seen[0].ownText, "Post");
    EXPECT_FALSE(seen[0].readOnly);
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(FirstTable(note)->GetColumnHeading(0, true), "Tillgång");
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(0).utf8_string(), "Tillgång");

    // A data cell goes the ordinary way: the lock question, no dialog.
    dialog->GetGrid()->SetGridCursor(0, 1);
    // Bold on a data cell raises the questions from 1 to 2 and leaves the dialog's count at 1, so
    // this change took the lock's way and not the dialog's.
    dialog->GetGrid()->RunMenuCommand(AltGridCommand::kBold);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(lock.questions, 2);

    // Without digital filing the titles are edited in the grid itself.
    dialog->SetDigitalFiling(false);
    // Goes to another document and back, so that the grid is loaded anew without digital filing.
    // After that the same kind of title opens an editor in the grid.
    ASSERT_TRUE(dialog->SelectLine(0));
    ASSERT_TRUE(dialog->SelectLine(1));
    EXPECT_TRUE(dialog->GetGrid()->EditColumnTitle(1));
    EXPECT_EQ(seen.size(), 1u);
    SetReportChangeTextDialog(nullptr);
}

TEST_F(ArDlgTest, ChangeTextOnTheFocusedGridNamesTheCurrentCell)
{
    CK3Closing k3;
    CScopedReportClosing scopeK3{&k3};
    CScriptedLock lock{false, true};
    ASSERT_GE(dialog->GetLines().size(), 2u);
    CReportRub* note = dialog->GetLines()[1].heading;
    note->m_docId = "NotVarulager";
    auto alt = std::make_unique<CReportAlt>("Egen");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 6000, "");
    table->InsertColumn(-1, "Belopp", 63043, 4000, "Aktuellt");
    table->AddRow();
    table->AddRow();
    // The first argument is the column: "Färdiga varor" is column 0 and "12" column 1, both in row
    // 1. Only the second cell gets an element name of its own.
    table->SetCellText(0, 1, "Färdiga varor");
    table->SetCellText(1, 1, "12");
    table->GetCell(1, 1)->elementName = "se-gen-base:LagerFardigaVaror";
    alt->AddTable(std::move(table));
    note->SetActiveAlt(std::move(alt));
    dialog->SetDigitalFiling(true);
    ASSERT_TRUE(dialog->SelectLine(1));

    std::vector<SReportChangeText> seen;
    SetReportChangeTextDialog([&](wxWindow*, SReportChangeText& request) {
        seen.push_back(request);
        if (!request.beginChange())
            return false;
        request.store("15");
        return true;
    });
    dialog->OnCtrlGotFocus(CArDlg::kIdGrid, 0);
    struct Case
    {
        int row, column;
        const char* elementName;
        const char* ownText;
    };
    // A cell of its own name goes by it; one without by the document's id.
    const Case cases[] = {{1, 1, "se-gen-base:LagerFardigaVaror", "12"}, {1, 0, "NotVarulager", "Färdiga varor"}};
    for (const Case& c : cases)
    {
        seen.clear();
        dialog->GetGrid()->SetGridCursor(c.row, c.column);
        EXPECT_TRUE(dialog->ChangeTextInDigitalReport()) << c.elementName;
        ASSERT_EQ(seen.size(), 1u) << c.elementName;
        EXPECT_EQ(seen[0].elementName, c.elementName);
        EXPECT_EQ(seen[0].ownText, c.ownText);
        // The case gives the grid's row and column, while the table wants the column first. Both
        // rounds write the same text, each into its own cell, so the second still finds "Färdiga
        // varor" as its text.
        EXPECT_EQ(FirstTable(note)->GetCellText(c.column, c.row), "15") << c.elementName;
    }
    SetReportChangeTextDialog(nullptr);
}

#include <wx/choice.h>

// The alternatives list offers the heading's template alternatives with
// their number; the user's choice, after the lock question, becomes the
// heading's own alternative and is shown, its empty table marking the
// heading's table empty.
TEST_F(ArDlgTest, ChosenAlternativeBecomesTheHeadingsOwnAndIsShown)
{
    CScriptedLock lock{false, true};
    ASSERT_GE(dialog->GetLines().size(), 3u);
    CReportRub* heading = dialog->GetLines()[2].heading;
    // Builds an alternative for regime 2 with one text derived from its name, "Med tabell" giving
    // "Med tabell gäller.". The body box can thus tell which alternative is shown.
    auto text = [](const std::string& name) {
        auto alt = std::make_unique<CReportAlt>(name);
        alt->m_regimeMarker = 2;
        auto part = std::make_unique<CRepText>();
        part->SetSwedishText(name + " gäller.");
        alt->AddText(std::move(part));
        return alt;
    };
    heading->AddAlternative(text("Standard"));
    auto withTable = text("Med tabell");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", 63040, 6000, "");
    table->InsertColumn(-1, "Belopp", 63043, 4000, "Aktuellt");
    table->AddRow();
    withTable->AddTable(std::move(table));
    heading->AddAlternative(std::move(withTable));
    heading->AddAlternative(text("Bara K3"));
    // Changed after it was added, to regime 3. The heading then has three alternatives, of which
    // the box offers two, and the label with the number has to count the offered ones.
    heading->GetAlternative(2)->m_regimeMarker = 3;
    ASSERT_TRUE(dialog->SelectLine(2));
    wxChoice* box = dialog->GetAlternativesBox();
    ASSERT_EQ(box->GetCount(), 2u); // K2: the K3 alternative is not offered
    EXPECT_EQ(box->GetString(0).utf8_string(), "Standard");
    auto* count = dynamic_cast<wxStaticText*>(dialog->FindWindow(CArDlg::kIdAlternativeCount));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetLabel().utf8_string(), "(2)");

    // A refused lock question changes nothing.
    lock.answer = false;
    // Calls the page directly with entry 1 while the lock says no. The condition in the next check
    // also allows the heading to have no active alternative at all.
    EXPECT_FALSE(dialog->ChooseAlternativeEntry(1));
    EXPECT_FALSE(heading->HasActiveAlt() && heading->PeekActiveAlt()->GetName() == "Med tabell");
    lock.answer = true;

    // Setting the selection from code sends no event in wxWidgets. The choice event is therefore
    // sent by hand, with the chosen index in it, as a user's choice would do.
    box->SetSelection(1);
    wxCommandEvent event(wxEVT_CHOICE, box->GetId());
    event.SetInt(1);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
    windowtest::ProcessEvents();
    ASSERT_TRUE(heading->HasActiveAlt());
    EXPECT_EQ(heading->PeekActiveAlt()->GetName(), "Med tabell");
    // The pointers have to differ: the heading works on a copy, so later edits do not reach the
    // template's alternative.
    EXPECT_NE(heading->PeekActiveAlt(), heading->GetAlternative(1));
    EXPECT_TRUE(heading->m_tableEmpty);
    EXPECT_EQ(box->GetSelection(), 1);
    EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), "Med tabell gäller.");
    EXPECT_TRUE(dialog->GetGrid()->IsShown());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_alternatives").empty());
}

namespace
{
// A K2 closing filed digitally on the version-20 templates.
class CK2Version20Closing : public CNeutralReportClosing
{
public:
    CK2Version20Closing()
    {
        m_version.SetRegime(2);
        m_digital = true;
        m_version.SetVersion(20);
    }
};
} // namespace

// Filed digitally on the K2 version-20 templates, headings are read-only
// and a text without element name takes no typing, except in the free-text
// documents.
TEST_F(ArDlgTest, HeadingsOfTheVersion20DigitalTemplatesAreReadOnly)
{
    CK2Version20Closing v20;
    CScopedReportClosing scopeV20{&v20};
    // The first four calls each differ from the last one, (true, 2, true, 20), in a single
    // argument. Each thereby shows that its argument alone is enough to keep the headings open.
    EXPECT_FALSE(ardlg::AreHeadingsReadOnly(false, 2, true, 20));
    EXPECT_FALSE(ardlg::AreHeadingsReadOnly(true, 3, true, 20));
    EXPECT_FALSE(ardlg::AreHeadingsReadOnly(true, 2, false, 20));
    EXPECT_FALSE(ardlg::AreHeadingsReadOnly(true, 2, true, 21));
    EXPECT_TRUE(ardlg::AreHeadingsReadOnly(true, 2, true, 20));

    ASSERT_TRUE(dialog->SelectLine(0));
    EXPECT_FALSE(dialog->GetHeadingBox()->IsReadOnlyEdit());
    dialog->SetDigitalFiling(true);
    // Selects another document and returns, so that the heading box is set up again under the new
    // filing mode before its state is read.
    ASSERT_TRUE(dialog->SelectLine(1));
    ASSERT_TRUE(dialog->SelectLine(0));
    EXPECT_TRUE(dialog->GetHeadingBox()->IsReadOnlyEdit());
    EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdHeading, 0));
    CRepText* text = FirstText(dialog->GetLines()[0].heading);
    ASSERT_NE(text, nullptr);
    text->SetElementName(std::string());
    EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));
    // The same box under the same rules now takes typing, and the element name is the sole
    // difference from the check before.
    text->SetElementName("AllmanUpplysning");
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdBody, 0));

    // A free-text document keeps its heading open.
    dialog->GetLines()[1].heading->m_docId = "S1910";
    ASSERT_TRUE(dialog->SelectLine(1));
    EXPECT_FALSE(dialog->GetHeadingBox()->IsReadOnlyEdit());
    EXPECT_TRUE(dialog->OnCtrlMayInput(CArDlg::kIdHeading, 0));
}

// In a digitally filed report typing into the heading opens the change-text
// dialog over the heading box; what it stores, a change of case too, goes
// into the heading at once, its English text kept, and opens nothing more.
TEST_F(ArDlgTest, ChangeTextOnTheHeadingBoxOfADigitalReportStoresTheText)
{
    CK3Closing k3;
    CScopedReportClosing scopeK3{&k3};
    CScriptedLock lock{false, true};
    ASSERT_EQ(dialog->GetLines()[1].depth, 1);
    CReportRub* heading = dialog->GetLines()[1].heading;
    heading->m_docId = "NotVarulager";
    heading->SetSwedishText("Varulager");
    heading->SetEnglishText("Inventories");
    dialog->SetDigitalFiling(true);
    ASSERT_TRUE(dialog->SelectLine(1));

    // The first text differs from the stored "Varulager" in case alone and would be missed by a
    // comparison that ignores case. The second is an ordinary change, made on top of the first.
    const char* const texts[] = {"VARULAGER", "Varulager m.m."};
    for (const char* text : texts)
    {
        int opened = 0;
        std::string shown;
        // Installed anew in each round, because it refers to opened, shown and text of that round.
        // After the loop it is removed, so no call can reach variables that no longer exist.
        SetReportChangeTextDialog([&](wxWindow*, SReportChangeText& request) {
            ++opened;
            shown = request.ownText;
            if (!request.beginChange())
                return false;
            request.store(text);
            return true;
        });
        const std::string before = heading->GetSwedishText();
        SetDataTreeChanged(false);
        // The heading box asks before the first key changes it.
        EXPECT_FALSE(dialog->OnCtrlMayInput(CArDlg::kIdHeading, 0));
        windowtest::ProcessEvents();
        EXPECT_EQ(opened, 1) << text;
        EXPECT_EQ(shown, before) << text;
        EXPECT_EQ(heading->GetSwedishText(), text);
        EXPECT_EQ(heading->GetEnglishText(), "Inventories") << text;
        EXPECT_TRUE(IsDataTreeChanged()) << text;
        EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), text);
        EXPECT_FALSE(dialog->GetHeadingBox()->IsTextChanged()) << text;
    }
    SetReportChangeTextDialog(nullptr);
}

TEST_F(ArDlgTest, StyleCommandsFollowTheFocusedControl)
{
    CScriptedLock lock{false, true};
    // A document of level 1 or 2 with a running text.
    int line = -1;
    // Looks for the first document of level 1 or 2 that has a running text. The level matters for
    // the defaults the checks rely on, and the text is needed for the body box. If there is none,
    // line stays -1 and the ASSERT stops the test.
    for (int i = 0; i < static_cast<int>(dialog->GetLines().size()) && line < 0; ++i)
    {
        CReportRub* h = dialog->GetLines()[i].heading;
        if (h->GetLevel() <= 2 && FirstText(h))
            line = i;
    }
    ASSERT_GE(line, 0);
    ASSERT_TRUE(dialog->SelectLine(line));
    CReportRub* heading = dialog->GetLines()[line].heading;
    // Clears the heading's own styles with -1, so that each command starts from the default of the
    // level. Bold is on by default and goes to 0 at the first command and to 1 at the second;
    // italic and underline are off and go to 1.
    heading->m_bold = heading->m_italic = heading->m_underline = -1;
    CRichMarkupTextBox* body = dialog->GetBodyBox();
    body->SetMarkup("Verksamheten");
    body->SetSelection(0, 4);
    const std::string bodyBefore = body->GetMarkup();

    // The heading box: the heading's own override becomes the opposite of
    // its level's default (headings 1 and 2 are bold, not italic, not
    // underlined), the box shows it, the body keeps its look.
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    EXPECT_TRUE(dialog->GetHeadingBox()->GetFont().GetWeight() >= wxFONTWEIGHT_BOLD);
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdBold));
    EXPECT_EQ(heading->m_bold, 0);
    EXPECT_TRUE(dialog->GetHeadingBox()->GetFont().GetWeight() < wxFONTWEIGHT_BOLD);
    dialog->RunCommand(CArDlg::kCmdItalic);
    EXPECT_EQ(heading->m_italic, 1);
    EXPECT_TRUE(dialog->GetHeadingBox()->GetFont().GetStyle() == wxFONTSTYLE_ITALIC);
    dialog->RunCommand(CArDlg::kCmdUnderline);
    EXPECT_EQ(heading->m_underline, 1);
    EXPECT_TRUE(dialog->GetHeadingBox()->GetFont().GetUnderlined());
    dialog->RunCommand(CArDlg::kCmdBold);
    EXPECT_EQ(heading->m_bold, 1);
    EXPECT_EQ(body->GetMarkup(), bodyBefore);

    // The body box: its selection changes, the heading keeps its overrides.
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    // The same command as before now works on the selected first four characters of the body. The
    // heading's italic stays at 1, so the command follows the focused control and does not touch
    // both.
    dialog->RunCommand(CArDlg::kCmdItalic);
    EXPECT_NE(body->GetMarkup(), bodyBefore);
    EXPECT_EQ(heading->m_italic, 1);

    // A refused unlock leaves the heading as it was.
    lock.locked = true;
    lock.answer = false;
    dialog->OnCtrlGotFocus(CArDlg::kIdHeading, 0);
    // The heading was bold before the call and is bold after it. The refusal has to come before
    // the value is turned over, since nothing here would turn it back.
    EXPECT_FALSE(dialog->ToggleTextStyle(CArDlg::kCmdBold));
    EXPECT_EQ(heading->m_bold, 1);
}

TEST_F(ArDlgTest, TranslationWithoutATranslatableTextSaysWhy)
{
    CScriptedLock lock{false, true};
    ASSERT_TRUE(dialog->SelectLine(1));
    CReportRub* heading = dialog->GetLines()[1].heading;
    const std::string ordinaryId = heading->GetDocId();
    const std::string whereToClick = "Ställ markören i det textfält som du vill översätta. Texter som kan översättas "
                                     "är rubrik, löpande text och text i tabell.";
    const std::string automatic = "Den engelska texten skapas automatiskt och kan inte justeras manuellt.";
    struct Case
    {
        std::string docId;
        int focused;
        std::string message;
    };
    // The test closing is K2 on the version-21 digital templates.
    const Case cases[] = {
        {ordinaryId, CArDlg::kIdTree, whereToClick},
        {"FaststallelseintygAbstract", CArDlg::kIdHeading, automatic},
        {"undertecknandeforetradarerevisionspateckningabstract", CArDlg::kIdBody, automatic},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.docId);
        // The id is changed on the document that is already shown, so the answer has to be worked
        // out from the id at the time of the call. The ordinary id is put back after the loop.
        heading->m_docId = c.docId;
        dialog->OnCtrlGotFocus(c.focused, 0);
        presenter.boxes.clear();
        EXPECT_FALSE(dialog->TranslateShown());
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, c.message);
        if (c.message == whereToClick)
        {
            EXPECT_EQ(presenter.boxes[0].buttons, std::vector<std::string>{"OK"});
        }
    }
    heading->m_docId = ordinaryId;
}

namespace
{
// The test report with its note "Nivå 6" left out of the printout, numbered
// before the page opens.
class ArDlgLeftOutNoteTest : public ardlgtest::CArPageTest<CK2Closing>
{
protected:
    ArDlgLeftOutNoteTest()
    {
        // The rule has to be in place before the notes are numbered, and the numbering done before
        // the page opens, because the tree takes its titles from it. Changing this order would
        // give the left-out note a number in the tree.
        SetNoteLeftOutRule([](CReportRub& note) { return note.GetHeadingText(0) == "Nivå 6"; });
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        CRepNotMan notes;
        notes.SetDocument(report.GetDataDoc());
        notes.Renumber();
        OpenPage(wxSize(1100, 760));
    }
    // The rule lives outside the fixture and would go on leaving out notes in later tests.
    // Resetting it in the destructor also covers a test that ends early on a failed ASSERT.
    ~ArDlgLeftOutNoteTest() override { SetNoteLeftOutRule(nullptr); }
};
} // namespace

TEST_F(ArDlgLeftOutNoteTest, TreeShowsALeftOutNoteByItsTitleAndNumbersThePrintedOnes)
{
    std::vector<std::string> noteTitles;
    for (int line = 0; line < static_cast<int>(dialog->GetLines().size()); ++line)
        if (dialog->GetLines()[static_cast<std::size_t>(line)].heading->GetNoteFlag())
            noteTitles.push_back(dialog->GetTreeTitle(line));
    // Of the two notes, the printed one is shown with its number and the left-out one with its
    // plain title. The number 1 goes to the printed note, so the other does not use one up.
    EXPECT_EQ(noteTitles, (std::vector<std::string>{"Not 1  Noter", "Nivå 6"}));
    dialog->GetTree()->ExpandAll();
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_left_out_note").empty());
}
