/*
 * Drives the dialog that edits a Swedish text and its English twin side by side, together with the
 * rules and report hooks around it. The fixture keeps one frame; a test puts a hidden source box
 * in it, opens the dialog on that box, works on the dialog's own edit boxes and calls Save, which
 * writes the texts back to the source. A scripted lock stands in for the question asked before a
 * change, so a test can refuse or grant it and count the questions. The rule and hook tests need
 * no window and use plain TEST. Lock, report closing, hooks and settings reach beyond one test, so
 * their setup and reset matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/translate_dialog_rules.h"
#include "report/editor/view/editor_work.h"
#include "report/model/report_doc.h"
#include "report/view/rich_markup_text_box.h"
#include "report/editor/view/translate_dlg.h"
#include "report/editor/view/translate_edit.h"
#include "report/editor/view/translate_rich_edit_converter.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/app_support_ex.h"

namespace
{
// Program settings in a folder of the test's own.
class CFolderAppSupport : public CAppSupportEx
{
public:
    explicit CFolderAppSupport(std::string folder) : m_folder(std::move(folder)) {}
    std::string GetIniFolder() const override { return m_folder; }
    std::string GetIniFileName() const override { return "dialogs.ini"; }
    std::string GetAppName() const override { return "TRVX Tamrell"; }

private:
    std::string m_folder;
};

// Members are built in declaration order: the presenter must exist before the scope that is given
// its address. They go in reverse order after the destructor body, so the converter in body still
// exists while the frame is being closed.
struct TranslateDlgTest : public ::testing::Test
{
    TranslateDlgTest() { frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(600, 620)); }
    ~TranslateDlgTest() override
    {
        // The change lock belongs to the class, not to one dialog. By now a test's local scripted
        // lock is gone, so the pointer is cleared before the frame closes and before the next test
        // opens a dialog.
        CTamrellBaseDialog::SetChangeLock(nullptr);
        ardlgtest::CloseFrame(frame);
    }
    CTranslateDlg* Open(CTranslateInterface& item)
    {
        auto* dialog = new CTranslateDlg(item);
        ardlgtest::ShowAlone(dialog, frame);
        return dialog;
    }
    // A heading box without owner holding `swedish` with its twin `english`.
    CPTranslateEdit* HeadingBox(const std::string& swedish, const std::string& english, bool digital)
    {
        // Built in two steps: the object first, then its window with the frame as parent. As a
        // child window it is deleted by the frame, so tests hold a plain pointer and never delete
        // it.
        auto* box = new CPTranslateEdit(nullptr);
        EXPECT_TRUE(box->CreateEdit(frame, 9725, 0x400, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE));
        box->Hide();
        // The flag is captured by value because the rule is still needed after this function has
        // returned, when a reference to the parameter would dangle.
        box->SetDigitalFilingRule([digital] { return digital; });
        box->ShowStoredText(swedish, english);
        return box;
    }
    // The report page's body box without owner holding `markup`, with the
    // English twin the page loads beside it before a translation.
    CTranslateRichEditTxtConverter& BodyBox(const std::string& markup, const std::string& english)
    {
        auto* box = new CPRichEditCtrl(frame, kTranslateFirstTextBoxId);
        box->Hide();
        // The fixture owns the converter and hands out a reference. A second call in the same test
        // would replace it and leave the first reference dangling.
        body = std::make_unique<CTranslateRichEditTxtConverter>(box, nullptr);
        body->SetSwedishText(markup);
        body->SetEnglishText(english);
        return *body;
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    wxFrame* frame = nullptr;
    std::unique_ptr<CTranslateRichEditTxtConverter> body;
};
} // namespace

TEST_F(TranslateDlgTest, RichTextsAreEditedAfterTheLockQuestionAndSavedTogether)
{
    CTranslateRichEditTxtConverter& item = BodyBox("Årets @fresultat@n", "Old English");
    ardlgtest::CScriptedLock lock{true, true};
    CTranslateDlg* dialog = Open(item);
    EXPECT_FALSE(dialog->GetSwedishPlain()->IsShown());
    EXPECT_EQ(dialog->GetSwedishRich()->GetMarkup(), "Årets @fresultat@n");
    EXPECT_EQ(dialog->GetEnglishRich()->GetMarkup(), "Old English");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "translate_dlg").empty());

    // A refused question must leave the dialog unchanged; a granted one marks it as changed at
    // once, before any text differs.
    lock.answer = false;
    EXPECT_FALSE(dialog->OnCtrlMayInput(CTranslateDlg::kIdEnglishRich, 0));
    EXPECT_FALSE(dialog->IsChanged());
    lock.answer = true;
    EXPECT_TRUE(dialog->OnCtrlMayInput(CTranslateDlg::kIdEnglishRich, 0));
    EXPECT_TRUE(dialog->IsChanged());
    dialog->GetEnglishRich()->SetMarkup("Profit for the @fyear@n");
    // Save stores both languages. The Swedish markup was not edited and must come back exactly,
    // format codes included.
    dialog->Save();
    EXPECT_EQ(item.GetEnglish(), "Profit for the @fyear@n");
    EXPECT_EQ(item.GetMarkup(), "Årets @fresultat@n");
}

TEST_F(TranslateDlgTest, DigitalFilingKeepsTheSwedishHeadingReadOnly)
{
    // With digital filing on, the stored #SUM# is shown as an empty, read-only box. Save must not
    // write that emptiness back, so the stored text is still #SUM# at the end.
    CPTranslateEdit* heading = HeadingBox("#SUM#", "Total", true);
    CTranslateDlg* dialog = Open(*heading);
    EXPECT_TRUE(dialog->GetSwedishPlain()->IsShown());
    EXPECT_EQ(dialog->GetSwedishPlain()->GetValue().utf8_string(), "");
    EXPECT_FALSE(dialog->GetSwedishPlain()->IsEditable());
    EXPECT_FALSE(dialog->OnCtrlMayInput(CTranslateDlg::kIdSwedishPlain, 0));
    // ChangeValue sends no text event, so this also shows that Save reads the box itself. The line
    // break goes in as \n and is stored as \r\n.
    dialog->GetEnglishPlain()->ChangeValue("Sum\nof all");
    dialog->Save();
    std::string swedish;
    heading->GetText(swedish);
    EXPECT_EQ(swedish, "#SUM#");
    EXPECT_EQ(heading->GetEnglish(), "Sum\r\nof all");
}

TEST_F(TranslateDlgTest, FormatButtonsWorkOnTheRichBoxThatHadTheFocus)
{
    CTranslateRichEditTxtConverter& item = BodyBox("Årets resultat", "Profit");
    ardlgtest::CScriptedLock lock{true, true};
    CTranslateDlg* dialog = Open(item);
    ASSERT_TRUE(dialog->GetFormatButton(CTranslateDlg::kIdBold)->IsShown());
    // Before a rich box had the focus the buttons do nothing, not even ask.
    dialog->ToggleFormat(CTranslateDlg::kIdBold);
    EXPECT_EQ(lock.questions, 0);
    EXPECT_EQ(dialog->GetSwedishRich()->GetMarkup(), "Årets resultat");

    dialog->GetEnglishRich()->SetFocus();
    // Focus changes arrive as events; without this the dialog would not yet know which rich box
    // the buttons are meant for.
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetFocusedText(), CTranslateDlg::kIdEnglishRich);
    dialog->GetEnglishRich()->SelectAll();
    lock.answer = false;
    // The refusal costs one question and leaves the text alone. Granted, the same call wraps the
    // whole selection: Profit becomes @fProfit@n, while the Swedish box, which never had the
    // focus, keeps its text.
    dialog->ToggleFormat(CTranslateDlg::kIdBold);
    EXPECT_EQ(lock.questions, 1);
    EXPECT_EQ(dialog->GetEnglishRich()->GetMarkup(), "Profit");
    lock.answer = true;
    dialog->ToggleFormat(CTranslateDlg::kIdBold);
    EXPECT_EQ(dialog->GetEnglishRich()->GetMarkup(), "@fProfit@n");
    EXPECT_TRUE(dialog->IsChanged());
    EXPECT_EQ(dialog->GetSwedishRich()->GetMarkup(), "Årets resultat");
}

TEST_F(TranslateDlgTest, PlainTextsHaveNoFormatButtons)
{
    CPTranslateEdit* heading = HeadingBox("Noter", "Notes", false);
    ardlgtest::CScriptedLock lock{true, true};
    CTranslateDlg* dialog = Open(*heading);
    EXPECT_FALSE(dialog->GetFormatButton(CTranslateDlg::kIdItalic)->IsShown());
    dialog->GetEnglishPlain()->SetFocus();
    windowtest::ProcessEvents();
    // Even with the focus in a plain box the toggle stops before the lock is asked, hence zero
    // questions.
    dialog->ToggleFormat(CTranslateDlg::kIdItalic);
    EXPECT_EQ(lock.questions, 0);
    EXPECT_EQ(dialog->GetEnglishPlain()->GetValue().utf8_string(), "Notes");
}

TEST(TranslateDialogRules, SumsShowEmptyUnderDigitalFiling)
{
    struct SCase
    {
        const char* text;
        bool digital;
        const char* shown;
    };
    // The markers #SUM# and #delsum# match whatever their case, but only as the whole text:
    // #SUMMA# stays visible, and so does #SUM# when filing is not digital.
    const SCase cases[] = {
        {"#SUM#", true, ""},        {"#delsum#", true, ""},       {"#SUM#", false, "#SUM#"},
        {"#SUMMA#", true, "#SUMMA#"}, {"Summa", true, "Summa"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ShownSwedishText(c.text, c.digital), c.shown) << c.text << c.digital;
}

TEST(TranslateDialogRules, NotForDigitalK3OrWithoutEnglish)
{
    CTranslateRichEditTxtConverter item(nullptr, nullptr);
    CNeutralReportClosing closing;
    CScopedReportClosing scope(&closing);
    EXPECT_TRUE(MayRunTranslateDialog(&item, true));
    EXPECT_FALSE(MayRunTranslateDialog(&item, false));
    EXPECT_FALSE(MayRunTranslateDialog(nullptr, true));
    // The closing is changed after it was installed, so the rule has to read it anew at each call.
    // The same item that passed above is now refused, for regime 3 and digital together.
    closing.m_version.SetRegime(3);
    closing.m_version.SetDigital(true);
    EXPECT_FALSE(MayRunTranslateDialog(&item, true));
    EXPECT_FALSE(RunTranslateDialog(&item, nullptr, true)); // shows nothing
}

TEST(EditorReportHooks, NumberNotesAndTranslateTemplates)
{
    const auto folder = std::filesystem::temp_directory_path() / ("editor_hooks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the hooks are installed. Binary mode keeps \r\n as written; a tab parts the Swedish
    // text from the English.
    std::ofstream(folder / "ardoctexts.mal", std::ios::binary) << "Noter\tNotes\r\n";
    InstallEditorReportHooks(folder.string() + "/");
    CReportDoc doc("Mall");
    auto notes = std::make_unique<CReportRub>("Noter");
    notes->SetSwedishText("Noter");
    auto note = std::make_unique<CReportRub>("Not Anställda");
    note->m_noteFlag = 1;
    // Ownership moves to the parent heading here and then to the document, so the checks below
    // reach the headings through doc.
    notes->AddSubHeading(std::move(note));
    doc.AppendHeading(std::move(notes));
    ReportCtrlHooks().renumberNotes(doc);
    EXPECT_EQ(doc.GetHeading(0)->GetSubHeading(0)->m_noteNumber, 1);
    ReportCtrlHooks().translateTexts(doc, 1);
    EXPECT_EQ(doc.GetHeading(0)->GetEnglishText(), "Notes");
    // The hooks are global. They go back to their defaults so that later tests do not run hooks
    // set up for a folder that is about to be removed.
    ReportCtrlHooks() = CReportCtrlHooks();
    std::filesystem::remove_all(folder);
}

TEST_F(TranslateDlgTest, WindowPlaceIsKeptFromOneOpeningToTheNext)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("translate_dlg_pos-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could hold a saved place and break the
    // check that nothing is saved yet.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CFolderAppSupport support(folder.string());
    support.InitAppSupport("/usr/bin/tamrell2025", "");
    CTranslateRichEditTxtConverter& item = BodyBox("Förvaltningsberättelse", "Directors' report");
    CTranslateDlg* dialog = Open(item);
    // Nothing saved yet: the window stays where it was made.
    EXPECT_FALSE(dialog->RestoreWindowPosition());
    frame->SetSize(40, 50, 620, 640);
    windowtest::ProcessEvents();
    // Measured rather than assumed, since the window manager may not grant exactly the size asked
    // for.
    const wxSize closedSize = frame->GetSize();
    // Closing the dialog saves its window's place.
    dialog->Destroy();
    windowtest::ProcessEvents();
    // A clearly different size, so that the size checked after reopening can only come from the
    // saved place.
    frame->SetSize(200, 220, 700, 700);
    windowtest::ProcessEvents();
    CTranslateDlg* again = Open(item);
    windowtest::ProcessEvents();
    EXPECT_EQ(frame->GetSize(), closedSize);
    EXPECT_TRUE(again->RestoreWindowPosition());
    std::filesystem::remove_all(folder);
}
