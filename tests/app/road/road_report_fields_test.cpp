// The annual report's editor on the test company in the running program:
// the fields of the people who sign, taken from the board the company's
// basic data for the annual report hold, and the document commands of the
// page in the mode it opens in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/styrelse_kontakt_dlg.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_field_dlg.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/model/report_rub.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/ctrl/toolkit_id.h"
#include "util/file/file_dialog.h"

namespace
{
// Plays a user at the annual report's page: the helpers send events to the program's own controls
// by id, and the tests read what the windows and the printed PDF then hold. A dialog that a
// command brings up is served by a callback given to WhenShown before the command runs, because
// the command does not come back until the modal dialog ends. The first test goes from people to
// fields to stored text to PDF, the second only from command to dialog. The file name the save
// asks for comes from the fixture's shared presenter.
class RoadReportFieldsTest : public CRoadProgramTest
{
protected:
    void SetUp() override
    {
        CRoadProgramTest::SetUp();
        SetFileDialogPresenter(&m_files);
    }
    void TearDown() override
    {
        // Taken out before the base class tears down and before m_files dies with the fixture, so
        // no pointer to it is left behind.
        SetFileDialogPresenter(nullptr);
        CRoadProgramTest::TearDown();
    }

    // Hands the event straight to the button's handler, which runs before Click returns. The
    // button's enabled state is not looked at here. A failed ASSERT leaves only this helper; the
    // caller goes on.
    static void Click(wxWindow* top, int id)
    {
        wxWindow* button = top->FindWindow(id);
        ASSERT_NE(button, nullptr) << "no button " << id;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static void Type(wxWindow* top, int id, const std::string& text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(top->FindWindow(id));
        ASSERT_NE(edit, nullptr) << "no text box " << id;
        // SetValue on a text box sends its own text event, so none is sent by hand as in Tick and
        // Choose. The text is UTF-8, as "Ekström" needs.
        edit->SetValue(wxString::FromUTF8(text));
    }
    static void Tick(wxWindow* top, int id)
    {
        auto* box = dynamic_cast<wxCheckBox*>(top->FindWindow(id));
        ASSERT_NE(box, nullptr) << "no check box " << id;
        // Setting the value from code sends no event, so the dialog would not hear of the tick
        // without the one built below.
        box->SetValue(true);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(1);
        box->ProcessWindowEvent(event);
    }
    static void Choose(wxWindow* top, int id, int index)
    {
        auto* choice = dynamic_cast<wxChoice*>(top->FindWindow(id));
        ASSERT_NE(choice, nullptr) << "no choice " << id;
        // The index counts from zero: role 2 picks the third entry. Like the tick, a selection
        // made from code is silent, hence the event after it.
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->ProcessWindowEvent(event);
    }

    // A person added on "Grunduppgifter årsredovisning" through "Ny" and
    // the person dialog: names, the report role and, for the managing
    // director, the "VD" marker.
    void AddBoardMember(const std::string& first, const std::string& last, int role, bool managingDirector)
    {
        ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), 11003));
        auto* page = dynamic_cast<CForetagsUppgARDlg*>(ShownPage());
        ASSERT_NE(page, nullptr);
        // Stays false if the person dialog never comes up, so the check at the end catches that
        // too.
        bool added = false;
        WhenShown<CStyrelseKontaktDlg>([&](CStyrelseKontaktDlg& person) {
            Type(&person, 8134, first);
            Type(&person, 8135, last);
            Choose(&person, 2502, role);
            if (managingDirector)
                Tick(&person, 2029);
            Click(&person, wxID_OK);
            windowtest::ProcessEvents();
            added = true;
            // A container still modal after OK means the dialog did not accept the person. It is
            // cancelled, as its modal loop would otherwise keep the click on "Ny" from returning,
            // and the person counts as not added.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
                {
                    added = false;
                    container->EndModal(wxID_CANCEL);
                }
        });
        // Comes after WhenShown: the callback has to be waiting when this click opens the dialog.
        // It writes to locals of this method, which are alive because the click and the event
        // round finish first.
        Click(page, CForetagsUppgARDlg::kCmdNewMember);
        windowtest::ProcessEvents();
        EXPECT_TRUE(added) << first << " " << last;
    }

    // The report's page in edit mode, on the first document whose text box
    // takes a text, the box focused.
    CArDlg* EditFirstText()
    {
        // The cast gives null both for no page and for a page of another class; the caller asserts
        // on the result.
        auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
        if (!editor)
            return nullptr;
        // The page opens in review mode, while the search below wants a box that can be edited.
        editor->SetReviewMode(false);
        windowtest::ProcessEvents();
        for (int line = 0; line < static_cast<int>(editor->GetLines().size()); ++line)
        {
            // A line without a heading is passed over before SelectLine is tried, so only
            // documents are selected.
            if (!editor->GetLines()[static_cast<std::size_t>(line)].heading || !editor->SelectLine(line))
                continue;
            // The selection's pending events run first; the box's state is read after them.
            windowtest::ProcessEvents();
            if (editor->GetBodyBox()->IsShown() && editor->GetBodyBox()->IsEditable())
            {
                editor->GetBodyBox()->SetFocus();
                windowtest::ProcessEvents();
                // Set after the focus events have run, so that none of them can move the caret
                // again.
                editor->GetBodyBox()->SetInsertionPointEnd();
                return editor;
            }
        }
        return nullptr;
    }

    // The whole annual report from the print centre as PDF; its text.
    std::string PrintedReport(const std::string& name)
    {
        const std::string pdf = (m_company.Root() / (name + ".pdf")).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            const auto& lines = centre.GetLines();
            // Each line is set, not only the wanted ones: a line of another tab that was already
            // ticked is unticked and stays out of the PDF.
            for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                centre.SetLineChecked(line, lines[line].tab == print_centre::EPrintTab::AnnualReport);
            windowtest::ProcessEvents();
            // Must be in place before RunPrint, which asks for the file name while it saves.
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        m_frame->RunCommand(33056);
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed);
        return testsupport::PdfText(pdf);
    }

    // Answers the program's file questions. The program holds a pointer to it from SetUp to
    // TearDown.
    CAnswerFiles m_files;
};

// The field list's names of the people who sign.
bool IsSignatureField(const std::string& name)
{
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test: "Styrelseledamot 2" passes by its prefix. The two names without a number are compared
    // whole.
    for (const char* prefix : {"Aukt. rev", "Godk. rev", "Styrelseledamot", "Styrelsesuppleant", "Arbetstagarrepr.",
                               "Revisorsuppleant"})
        if (name.rfind(prefix, 0) == 0)
            return true;
    return name == "VD" || name == "Styrelseordf.";
}
} // namespace

// The editor's field list offers a field for every person of the company's
// board by the report role "Grunduppgifter årsredovisning" gives them, and
// the managing director; each field put into a text by the list's
// "Överför" prints as the person's name, none as its placeholder.
TEST_F(RoadReportFieldsTest, EveryBoardRoleOfTheFieldListPrintsItsPersonsName)
{
    InstallShippedTemplates();
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    // The test company's board: Anna Berg, chairman (1), and Erik Lind,
    // member (2). One person more of each other role, and a managing director.
    const struct
    {
        const char* first;
        const char* last;
        int role;
        bool managingDirector;
    } added[] = {
        {"Vera", "Dahl", 2, true},        {"Olof", "Ekström", 3, false}, {"Lena", "Rosén", 4, false},
        {"Per", "Almqvist", 5, false},    {"Eva", "Askling", 6, false},  {"Nils", "Bodin", 7, false},
    };
    for (const auto& person : added)
        AddBoardMember(person.first, person.last, person.role, person.managingDirector);

    CArDlg* editor = EditFirstText();
    ASSERT_NE(editor, nullptr) << "no document with a text box";
    // The list as the field dialog offers it.
    std::vector<CFieldPickerLine> offered;
    WhenShown<CArFieldDlg>([&](CArFieldDlg& dialog) {
        // Copied, since the lines are used after the dialog has closed. This first opening only
        // reads the list.
        offered = dialog.GetLines();
        dialog.EndModal(CArFieldDlg::kResultClose);
    });
    editor->RunCommand(CArDlg::kCmdFields);
    windowtest::ProcessEvents();
    std::vector<std::string> fields;
    for (const CFieldPickerLine& line : offered)
        if (IsSignatureField(line.name))
            fields.push_back(line.name);
    // Eight people give nine fields: Vera Dahl is both "VD" and one of the two members beside Erik
    // Lind, Anna Berg is the chairman, and the other five have a role each.
    const std::set<std::string> expected = {"VD",
                                            "Styrelseordf.",
                                            "Styrelseledamot 1",
                                            "Styrelseledamot 2",
                                            "Styrelsesuppleant 1",
                                            "Arbetstagarrepr. 1",
                                            "Aukt. rev 1",
                                            "Godk. rev 1",
                                            "Revisorsuppleant 1"};
    // Compared as sets, so the order of the list does not matter, but a missing or an extra name
    // fails. The loops below go through the names really offered.
    EXPECT_EQ(std::set<std::string>(fields.begin(), fields.end()), expected);

    // Each field into the text, chosen in the list and transferred.
    for (const std::string& name : fields)
    {
        SCOPED_TRACE(name);
        // The dialog of the round before took the focus, so box and caret are set up anew for each
        // field.
        editor->GetBodyBox()->SetFocus();
        windowtest::ProcessEvents();
        editor->GetBodyBox()->SetInsertionPointEnd();
        bool transferred = false;
        WhenShown<CArFieldDlg>([&](CArFieldDlg& dialog) {
            const std::vector<CFieldPickerLine>& lines = dialog.GetLines();
            for (std::size_t row = 0; row < lines.size(); ++row)
                if (lines[row].name == name)
                {
                    // The second argument is the mask of the states to change; without both bits
                    // in it the row would not become selected and focused.
                    dialog.GetList()->SetItemState(static_cast<long>(row), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
                    windowtest::ProcessEvents();
                    wxButton* transfer = dialog.GetTransferButton(false);
                    wxCommandEvent click(wxEVT_BUTTON, transfer->GetId());
                    click.SetEventObject(transfer);
                    transfer->GetEventHandler()->ProcessEvent(click);
                    // Says only that the row was found and the button pressed. That the field
                    // arrived is shown by the text check after the dialog.
                    transferred = true;
                    break;
                }
            // The transfer may have closed the dialog itself, and EndModal may be called only on a
            // dialog that is still modal.
            if (dialog.IsModal())
                dialog.EndModal(CArFieldDlg::kResultClose);
        });
        editor->RunCommand(CArDlg::kCmdFields);
        windowtest::ProcessEvents();
        EXPECT_TRUE(transferred);
        // A field stands in the text as its name between two "#", such as "#VD#". The closing "#"
        // keeps a name from matching a longer one that begins alike.
        EXPECT_NE(editor->GetBodyBox()->GetValue().utf8_string().find("#" + name + "#"), std::string::npos)
            << editor->GetBodyBox()->GetValue().utf8_string();
        editor->GetBodyBox()->SetInsertionPointEnd();
        // The space parts neighbours, so that two placeholders do not meet as "##".
        editor->GetBodyBox()->WriteText(" ");
    }
    // Stored before printing, so that the report holds the fields and not just the text box.
    ASSERT_TRUE(editor->StoreShown());

    const std::string text = PrintedReport("signature_fields");
    for (const std::string& name : fields)
        EXPECT_EQ(text.find("#" + name + "#"), std::string::npos) << name << " kept its placeholder\n" << text;
    for (const char* person : {"Anna Berg", "Erik Lind", "Vera Dahl", "Olof Ekström", "Lena Rosén", "Per Almqvist",
                               "Eva Askling", "Nils Bodin"})
        EXPECT_NE(text.find(person), std::string::npos) << person << "\n" << text;
    // The test has changed the closing; the mark is cleared so that it does not end as one with
    // unsaved changes.
    GetClosing().SetModified(false);
}

namespace
{
// Ends every modal dialog that is up with Cancel.
void CancelModalDialogs()
{
    // Does nothing when no dialog is modal, so it can be called both from the callbacks and again
    // after each way.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
}
} // namespace

// The report's page opens in review mode; there, as after "Redigera",
// Kommando "Skapa..." and "Ändra uppgifter..." and the header's "Ny
// not/dokument" and "Ändra" open their dialogs.
TEST_F(RoadReportFieldsTest, TheDocumentCommandsOpenTheirDialogsInReviewMode)
{
    InstallShippedTemplates();
    ASSERT_NE(Start(), nullptr);
    auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
    ASSERT_NE(editor, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(editor->IsReviewMode()) << "the page opens in review mode";
    ASSERT_GE(editor->GetSelectedLine(), 0);
    // Two commands by two routes: 40800 and 40801, each once as a menu event to the frame and once
    // through the header's button.
    const struct
    {
        int command;
        bool headerButton;
        const char* name;
    } ways[] = {
        {40800, false, "Kommando Skapa..."},
        {40801, false, "Kommando Ändra uppgifter..."},
        {40800, true, "the header's Ny not/dokument"},
        {40801, true, "the header's Ändra"},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        // Checked in each round, since a cancelled dialog must not have taken the page out of
        // review mode for the next way.
        ASSERT_TRUE(editor->IsReviewMode());
        bool opened = false;
        // The command decides which dialog class is awaited; if another one came up, opened would
        // stay false.
        if (way.command == 40800)
            WhenShown<CARNewDokumentDlg>([&](CARNewDokumentDlg&) {
                opened = true;
                CancelModalDialogs();
            });
        else
            WhenShown<CModifyDocDlg>([&](CModifyDocDlg&) {
                opened = true;
                CancelModalDialogs();
            });
        if (way.headerButton)
        {
            auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
            ASSERT_NE(view, nullptr);
            // The header's buttons are the view's own children, beside its page.
            wxWindow* button = nullptr;
            // Other children may carry the same id, so the class is checked as well.
            for (wxWindow* child : view->GetChildren())
                if (dynamic_cast<wxButton*>(child) && child->GetId() == WxCommandId(way.command))
                    button = child;
            ASSERT_NE(button, nullptr);
            // Runs the button's update handlers now instead of at the next idle time, so that the
            // state checked next is current.
            button->UpdateWindowUI();
            ASSERT_TRUE(button->IsShown() && button->IsEnabled());
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
        else
        {
            wxCommandEvent menu(wxEVT_MENU, WxCommandId(way.command));
            menu.SetEventObject(m_frame);
            m_frame->ProcessWindowEvent(menu);
        }
        windowtest::ProcessEvents();
        EXPECT_TRUE(opened) << "no dialog opened";
        // Clears away a dialog the callback did not end, so the next way starts with none open.
        CancelModalDialogs();
        windowtest::ProcessEvents();
    }
    GetClosing().SetModified(false);
}
