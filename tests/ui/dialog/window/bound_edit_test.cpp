/*
 * Drives edit fields that a dialog creates in code and binds to its own members. Create builds the
 * fields and connects them; after that a keystroke goes through the field's filter into the bound
 * value, and leaving the field shows the display form. Values set by the program travel the other
 * way. The last test looks at colours, which follow from the colour kind, the read-only and
 * enabled states and the dialog that holds the field.
 */
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "tests/support/key_typing.h"
#include "tests/support/window_test.h"
#include "ui/dialog/bound_num.h"
#include "ui/dialog/color_provider.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/dialog_colors.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/lib_settings.h"
#include "ui/dialog/wx_colors.h"
#include "ui/frame/base_dialog.h"
#include "util/value/date_bound.h"
#include "util/value/orgno.h"

namespace
{
using windowtest::FocusOn;
using windowtest::TypeInto;

constexpr int kAmountId = 1001;
constexpr int kDateId = 1002;
constexpr int kOrgNoId = 1003;

// A dialog of the kind the program has: its values are members, bound to
// edit fields it makes itself, as the settings dialog does.
class CBoundFieldsDialog : public CBaseDialog
{
public:
    CBoundFieldsDialog() : CBaseDialog(9901) {}

    void OnCtrlRefused(int ctrlId) override { refusedId = ctrlId; }

    CDNum2 amount;
    CDDate date;
    CDOrgNo orgNo;
    // The fields belong to their parent window; these pointers only give the tests access and must
    // not be deleted.
    CPEdit* amountEdit = nullptr;
    CPEdit* dateEdit = nullptr;
    CPEdit* orgNoEdit = nullptr;
    // Holds the latest refusing field's id, so a test can tell which one turned input away.
    int refusedId = 0;

protected:
    // Runs as part of Create, so the field pointers are null until Create has returned.
    void CreateControls() override
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        // Each field gets its number and style here; the height of -1 leaves that measure to the
        // control.
        const auto add = [this, column](int id, unsigned style) {
            auto* edit = new CPEdit();
            edit->CreateEdit(this, id, style, wxDefaultPosition, wxSize(160, -1));
            column->Add(edit, 0, wxALL, 4);
            return edit;
        };
        amountEdit = add(kAmountId, 0x40A);
        dateEdit = add(kDateId, 0x406);
        orgNoEdit = add(kOrgNoId, 0x410);
        SetSizer(column);
        // Connecting comes last because it needs finished fields. From here on the member and its
        // field follow each other.
        amount.Connect(amountEdit);
        date.Connect(dateEdit);
        orgNo.Connect(orgNoEdit);
    }
};

// Whether the field holds a valid text, as it tells its dialog.
bool IsValid(CPEdit* field)
{
    // Every state but CTRLSTATE_INVALID counts as valid here.
    return field->GetCtrlState() != CTRLSTATE_INVALID;
}

class BoundEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the program sets it at start-up: a field selects its text on focus.
        LibSettings::SelectTextOnFocus = 1;
        frame = new wxFrame(nullptr, wxID_ANY, "bound fields", wxDefaultPosition, wxSize(400, 300));
        // The dialog becomes a child of the frame in Create, so it is not destroyed on its own.
        dialog = new CBoundFieldsDialog;
        ASSERT_TRUE(dialog->Create(frame));
        frame->Show();
        windowtest::ProcessEvents();
        amount = dialog->amountEdit;
        date = dialog->dateEdit;
        orgNo = dialog->orgNoEdit;
        ASSERT_NE(amount, nullptr);
    }
    void TearDown() override
    {
        // Destroying the frame takes the dialog and its fields with it; the events run afterwards
        // let the deletion finish before the next test.
        if (frame)
            frame->Destroy();
        windowtest::ProcessEvents();
    }
    wxFrame* frame = nullptr;
    CBoundFieldsDialog* dialog = nullptr;
    CPEdit* amount = nullptr;
    CPEdit* date = nullptr;
    CPEdit* orgNo = nullptr;
};

TEST_F(BoundEditTest, TypingFillsTheBoundValuesAndLeavingShowsDisplayForms)
{
    FocusOn(amount);
    // Seven keys are sent and six are kept: the x is turned away and the decimal comma still
    // follows the 4.
    TypeInto(amount, U"1234x,5");
    EXPECT_EQ(dialog->refusedId, kAmountId); // the letter was refused
    EXPECT_EQ(amount->GetValue(), "1234,5");
    // 1234,5 times 1000000, as the raw value counts millionths.
    EXPECT_EQ(dialog->amount.GetRaw(), 1234500000);
    EXPECT_TRUE(dialog->IsModified());

    FocusOn(date);
    EXPECT_EQ(amount->GetValue().utf8_string(), "1\u00A0234,50");
    // The grouped display text is a valid amount.
    EXPECT_TRUE(IsValid(amount));
    // The date has to be complete before the bound value can be read back in the same form.
    TypeInto(date, U"2024-12-31");
    EXPECT_TRUE(dialog->date.HasValue());
    EXPECT_EQ(dialog->date.ToText(2, '-'), "2024-12-31");

    FocusOn(orgNo);
    TypeInto(orgNo, U"5560360793");
    EXPECT_EQ(orgNo->GetValue(), "556036-0793"); // the dash came by itself
    EXPECT_TRUE(dialog->orgNo.HasValue());

    FocusOn(amount);
    EXPECT_EQ(amount->GetValue(), "1234,50"); // edited without grouping
}

TEST_F(BoundEditTest, InvalidInputStaysAsTypedAndIsMarked)
{
    // Each change of focus makes the field being left judge its text, so amount is focused last to
    // finish orgNo.
    FocusOn(date);
    TypeInto(date, U"2024-13-45");
    FocusOn(orgNo);
    TypeInto(orgNo, U"5560360794");
    FocusOn(amount);
    EXPECT_FALSE(IsValid(date));
    EXPECT_FALSE(IsValid(orgNo));
    EXPECT_EQ(date->GetValue(), "2024-13-45"); // stays as typed

    // The mark sets both the colour kind and the tooltip, and removing it has to undo both.
    orgNo->MarkCheck(dialog->orgNo.GetInvalidValueMessage());
    EXPECT_EQ(orgNo->colourKind, COLORKIND_ERROR_MARK);
    EXPECT_EQ(orgNo->GetToolTipText().utf8_string(), "Felaktigt organisations- eller personnummer.");
    orgNo->UnmarkCheck();
    EXPECT_EQ(orgNo->colourKind, 0);
    EXPECT_TRUE(orgNo->GetToolTipText().empty());
}

TEST_F(BoundEditTest, ProgramAssignmentsRefreshTheFields)
{
    // The field does not have to be focused or redrawn by the test: the assignment alone gives it
    // the text with two decimals.
    dialog->amount = CNum2(-42.5);
    EXPECT_EQ(amount->GetValue(), "-42,50");
    dialog->orgNo.SetText("5560360793");
    dialog->orgNo.UpdateCtrl();
    EXPECT_EQ(orgNo->GetValue(), "556036-0793");
}

TEST_F(BoundEditTest, StepKeepsDecimals)
{
    dialog->amount = CNum2(12.75);
    // The step goes through the field to the bound value, so both are checked: 12,75 becomes
    // 13,75, raw 13750000.
    EXPECT_EQ(amount->OnCtrlStep(1), 0);
    EXPECT_EQ(amount->GetValue(), "13,75");
    EXPECT_EQ(dialog->amount.GetRaw(), 13750000);
    amount->SetReadOnly(true);
    // A read-only field answers 1 and reports itself as refusing, instead of passing over the step
    // in silence.
    EXPECT_EQ(amount->OnCtrlStep(1), 1);
    EXPECT_EQ(dialog->refusedId, kAmountId);
}

TEST_F(BoundEditTest, PasteCleansTheTextAndLeavesTheClipboard)
{
    // Without access to the clipboard the test is skipped, since nothing about pasting could be
    // shown.
    if (!wxTheClipboard->Open())
        GTEST_SKIP() << "no clipboard";
    wxTheClipboard->SetData(new wxTextDataObject("12\r\n34"));
    wxTheClipboard->Close();
    FocusOn(amount);
    amount->DoPaste();
    EXPECT_EQ(amount->GetValue(), "1234");
    // Reading the clipboard again shows that the cleaning worked on a copy of the text.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), "12\r\n34");
}
} // namespace

// A field shows the colours its kind asks for; one on a panel of the dialog
// takes the colours of the dialog that holds it.
TEST_F(BoundEditTest, FieldsShowTheColoursOfTheirKind)
{
    const wxColour dialogColour(200, 210, 220);
    dialog->SetBackgroundColour(dialogColour);
    // The panel stands between the field and the dialog, so the field has to look past its direct
    // parent for the colour.
    auto* panel = new wxPanel(dialog);
    auto* field = new CPEdit();
    ASSERT_TRUE(field->CreateEdit(panel, 1010, 0x401));
    const wxColour plain = ToWxColour(GetColorProvider().GetColor(SYSCOLOR_WINDOW));
    // Read-only swaps the plain window colour for the dialog's under COLORKIND_DIALOG_SCHEME. An
    // error mark wins over both states, so it stays visible on a read-only field.
    const struct
    {
        bool readOnly;
        int kind;
        wxColour background;
    } cases[] = {
        {false, COLORKIND_DIALOG_SCHEME, plain},
        {true, COLORKIND_DIALOG_SCHEME, dialogColour},
        {false, COLORKIND_DIALOG_COLORS, dialogColour},
        {false, COLORKIND_ERROR_MARK, ToWxColour(kErrorMarkBkColor)},
        {true, COLORKIND_ERROR_MARK, ToWxColour(kErrorMarkBkColor)},
    };
    for (const auto& c : cases)
    {
        // The kind is assigned before SetReadOnly, so that the call works with the new kind when
        // the background is read.
        field->colourKind = c.kind;
        field->SetReadOnly(c.readOnly);
        EXPECT_EQ(field->GetBackgroundColour(), c.background) << c.readOnly << " " << c.kind;
    }
    // These are the settings of the first case, which gave the plain colour, so disabling is the
    // only thing that can bring the dialog's colour.
    field->colourKind = COLORKIND_DIALOG_SCHEME;
    field->SetReadOnly(false);
    field->Disable();
    EXPECT_EQ(field->GetBackgroundColour(), dialogColour) << "disabled";
}
