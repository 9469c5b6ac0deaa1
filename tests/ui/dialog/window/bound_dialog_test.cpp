/*
 * Drives a real dialog built from a template file, from key press to bound value and back to the
 * display. The template must be loaded before the dialog is created; OnInitDialog then ties the
 * amount, date and number members to their fields. Typing passes a field's filter and updates its
 * member, and moving the focus turns the text into its display form or leaves invalid text as it
 * is. The tests rely on processed window events, so focus, painting and resizing are waited for
 * before they are judged.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/textctrl.h>

#include "tests/support/key_typing.h"
#include "tests/support/window_test.h"
#include "ui/dialog/bound_num.h"
#include "ui/dialog/check_handler.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/template_loader.h"
#include "ui/dialog/wx_colors.h"
#include "util/value/date_bound.h"
#include "util/value/orgno.h"

namespace
{
using windowtest::FocusOn;
using windowtest::TypeInto;

constexpr int kTemplateId = 9901;
constexpr int kAmountId = 1001;
constexpr int kDateId = 1002;
constexpr int kOrgNoId = 1003;
constexpr int kNoteId = 1004;

// The note stretches with the dialog, controls 1 and 2 move with its lower right corner, and -1
// ends the table.
const CtrlResizeEntry kResizeTable[] = {{kNoteId, 1, 1}, {1, -1, -1}, {2, -1, -1}, {-1, 0, 0}};

bool LoadFixtureTemplates()
{
    // The file is loaded once for the whole program, and the result is remembered, so a failed
    // load fails each test in its SetUp.
    static const bool loaded =
        LoadDialogTemplateFile(std::string(TAMRELL_TEST_DATA_DIR) + "/ui/dialog/bound_fields.xrc");
    return loaded;
}

// A dialog of the kind the program has: its values are members, bound to
// the template's fields when it initialises.
class CBoundFieldsDialog : public CPDialog2
{
public:
    bool OnInitDialog() override
    {
        CPDialog2::OnInitDialog();
        // The earlier lock is kept and put back after the binding, so a lock already held outside
        // is not lost.
        const int lock = SetModifiedLock(1);
        // The chain stops at the first field that cannot be bound, and SetUp then fails on
        // connected.
        connected = ConnectCtrl(amount, kAmountId, 0x40A) && ConnectCtrl(date, kDateId, 0x406) &&
                    ConnectCtrl(orgNo, kOrgNoId, 0x410);
        SetResizeTable(kResizeTable);
        SetModifiedLock(lock);
        return true;
    }
    // Keeps the id of the latest field that refused something; 0 means no refusal yet.
    void OnCtrlRefused(int ctrlId) override { refusedId = ctrlId; }

    CDNum2 amount;
    CDDate date;
    CDOrgNo orgNo;
    bool connected = false;
    int refusedId = 0;
};

class BoundDialogTest : public ::testing::Test
{
protected:
    // The dialog is shown and its events are run before the fields are fetched. A failed assertion
    // here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(LoadFixtureTemplates());
        // As the program sets it at start-up: a field selects its text on focus.
        LibSettings::SelectTextOnFocus = 1;
        dialog = new CBoundFieldsDialog;
        ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
        dialog->Show();
        windowtest::ProcessEvents();
        ASSERT_TRUE(dialog->connected);
        amount = dialog->GetEdit(kAmountId);
        date = dialog->GetEdit(kDateId);
        orgNo = dialog->GetEdit(kOrgNoId);
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(date, nullptr);
        ASSERT_NE(orgNo, nullptr);
    }
    void TearDown() override
    {
        // The dialog is null when SetUp stopped at the templates.
        if (dialog)
        {
            dialog->Hide();
            // Destroy on a top-level window only schedules the deletion, which the event run below
            // lets happen.
            dialog->Destroy();
        }
        windowtest::ProcessEvents();
    }
    CBoundFieldsDialog* dialog = nullptr;
    CPEdit* amount = nullptr;
    CPEdit* date = nullptr;
    CPEdit* orgNo = nullptr;
};

TEST_F(BoundDialogTest, TemplateGivesControlsTheirNumbers)
{
    EXPECT_EQ(dialog->GetTemplateId(), kTemplateId);
    EXPECT_NE(dynamic_cast<wxTextCtrl*>(dialog->GetCtrl(kNoteId)), nullptr);
    EXPECT_NE(dialog->GetCtrl(1), nullptr);
    // Sizes in dialog units are converted with the dialog's font.
    EXPECT_EQ(dialog->GetCtrl(kNoteId)->GetSize().x, dialog->ConvertDialogToPixels(wxSize(206, 0)).x);
    EXPECT_FALSE(HasDialogTemplate(4242));
    // A number without a template makes creation fail rather than give an empty dialog.
    CPDialog missing;
    EXPECT_FALSE(missing.CreateFromTemplate(nullptr, 4242));
}

TEST_F(BoundDialogTest, TypingFillsTheBoundValuesAndLeavingShowsDisplayForms)
{
    FocusOn(amount);
    // The refused x does not stop the typing: the characters after it still arrive.
    TypeInto(amount, U"1234x,5");
    EXPECT_EQ(dialog->refusedId, kAmountId); // the letter was refused
    EXPECT_EQ(amount->GetValue(), "1234,5");
    // The raw value has six implied decimals, so 1234,5 is 1234500000.
    EXPECT_EQ(dialog->amount.GetRaw(), 1234500000);
    EXPECT_TRUE(dialog->GetModifiedFlags() & kModifiedFlag);

    // Moving the focus away is what gives the amount its grouping and second decimal.
    FocusOn(date);
    EXPECT_EQ(amount->GetValue().utf8_string(), "1\u00A0234,50");
    // The grouped display text is a valid amount.
    EXPECT_TRUE(dialog->IsCtrlValid(kAmountId));
    TypeInto(date, U"2024-12-31");
    EXPECT_TRUE(dialog->date.HasValue());
    EXPECT_EQ(dialog->date.ToText(2, '-'), "2024-12-31");

    FocusOn(orgNo);
    TypeInto(orgNo, U"5560360793");
    EXPECT_EQ(orgNo->GetValue(), "556036-0793"); // the dash came by itself
    EXPECT_TRUE(dialog->orgNo.HasValue());

    FocusOn(amount);
    EXPECT_EQ(amount->GetValue(), "1234,50"); // edited without grouping
    EXPECT_TRUE(dialog->AreCtrlsValid());

    // One picture for the reviewer: the typed values, the focused amount in
    // its edit form, and a check mark on the note. (Only the first screenshot
    // of a test program shows what is on screen, so this test takes the only one.)
    CErrorWarningHandler handler;
    handler.SetDialog(dialog);
    // The note is not among the connected fields, so it is attached as a CPEdit before a check is
    // put on it.
    auto* note = CPEdit::AttachTo(dialog, kNoteId, 0x401);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(handler.AddCtrlCheck(kNoteId, "Skriv en kommentar."));
    windowtest::ProcessEvents();
    const auto shot = windowtest::SaveScreenshot(dialog, "ui_dialog_bound_fields");
    EXPECT_FALSE(shot.empty());
}

TEST_F(BoundDialogTest, InvalidInputIsReportedAndMarked)
{
    FocusOn(date);
    TypeInto(date, U"2024-13-45");
    FocusOn(orgNo);
    // The correct check digit is 3, so the form is right and only the digit is wrong.
    TypeInto(orgNo, U"5560360794");
    FocusOn(amount);
    EXPECT_FALSE(dialog->IsCtrlValid(kDateId));
    EXPECT_FALSE(dialog->IsCtrlValid(kOrgNoId));
    EXPECT_FALSE(dialog->AreCtrlsValid());
    EXPECT_EQ(date->GetValue(), "2024-13-45"); // stays as typed

    CErrorWarningHandler handler;
    handler.SetDialog(dialog);
    // One error is reported through the bound value and the other through the control id; both
    // have to end up as a mark on the field.
    handler.AddConnectorError(CCheckPagePath(), &dialog->date, dialog->date.GetInvalidValueMessage());
    EXPECT_TRUE(handler.AddCtrlCheck(kOrgNoId, dialog->orgNo.GetInvalidValueMessage()));
    windowtest::ProcessEvents();
    EXPECT_EQ(date->colourKind, COLORKIND_ERROR_MARK);
    EXPECT_EQ(FromWxColour(orgNo->GetBackgroundColour()), kErrorMarkBkColor);
    EXPECT_EQ(orgNo->GetToolTipText().utf8_string(), "Felaktigt organisations- eller personnummer.");
    // Clearing takes away the tooltip as well as the colour kind.
    handler.ClearChecksAndMarks();
    EXPECT_EQ(orgNo->colourKind, 0);
    EXPECT_TRUE(orgNo->GetToolTipText().empty());
}

TEST_F(BoundDialogTest, ProgramAssignmentsRefreshTheFields)
{
    // An assignment shows in the field at once, whereas after SetText the test calls UpdateCtrl
    // before it looks.
    dialog->amount = CNum2(-42.5);
    EXPECT_EQ(amount->GetValue(), "-42,50");
    dialog->orgNo.SetText("5560360793");
    dialog->orgNo.UpdateCtrl();
    EXPECT_EQ(orgNo->GetValue(), "556036-0793");
}

TEST_F(BoundDialogTest, StepKeepsDecimals)
{
    dialog->amount = CNum2(12.75);
    // 0 tells that the step was taken. On a read-only field the answer is 1, and the dialog hears
    // of the refusal.
    EXPECT_EQ(amount->OnCtrlStep(1), 0);
    EXPECT_EQ(amount->GetValue(), "13,75");
    EXPECT_EQ(dialog->amount.GetRaw(), 13750000);
    amount->SetReadOnly(true);
    EXPECT_EQ(amount->OnCtrlStep(1), 1);
    EXPECT_EQ(dialog->refusedId, kAmountId);
}

TEST_F(BoundDialogTest, PasteCleansTheTextAndLeavesTheClipboard)
{
    if (!wxTheClipboard->Open())
        GTEST_SKIP() << "no clipboard";
    // The clipboard takes over the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject("12\r\n34"));
    wxTheClipboard->Close();
    FocusOn(amount);
    amount->DoPaste();
    // The line break is dropped, and the text stays ungrouped because the field still has the
    // focus.
    EXPECT_EQ(amount->GetValue(), "1234");
    // The paste must have closed the clipboard again for this to succeed, and the copied text must
    // still hold its line break.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), "12\r\n34");
}

TEST_F(BoundDialogTest, ResizeTableMovesAndStretches)
{
    const wxRect note = dialog->GetCtrl(kNoteId)->GetRect();
    const wxRect ok = dialog->GetCtrl(1)->GetRect();
    const wxSize size = dialog->GetSize();
    dialog->SetSize(size.x + 60, size.y + 40);
    // The new layout may arrive with a later event, so the test waits until the button has moved.
    windowtest::WaitFor([&] { return dialog->GetCtrl(1)->GetRect().x != ok.x; });
    const wxRect ok2 = dialog->GetCtrl(1)->GetRect();
    const wxRect note2 = dialog->GetCtrl(kNoteId)->GetRect();
    // Only differences are compared, since absolute sizes depend on font and window frame. The
    // button's shift and the note's growth both come from the same change of the client area.
    EXPECT_EQ(ok2.x - ok.x, note2.width - note.width);
    EXPECT_EQ(ok2.y - ok.y, note2.height - note.height);
    EXPECT_GT(ok2.x, ok.x);
    EXPECT_EQ(note2.GetPosition(), note.GetPosition());
}
} // namespace
