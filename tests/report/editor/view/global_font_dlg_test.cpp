/*
 * Shows the font dialog in a frame over a settings object, changes its boxes from code and calls
 * Store directly to see what reaches those settings. A size that is no number must be refused with
 * one message and leave the settings alone; valid values must land in the fields their boxes stand
 * for.
 */
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "report/editor/view/global_font_dlg.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

TEST(GlobalFontDlg, ShowsTheFontsAndStoresOnlyValidSizes)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    // Store writes into this very object, so it must live as long as the dialog may store. Only
    // the faces are set here: the sizes 13 and 10 expected below are the defaults.
    ArFontSettings settings;
    settings.headingFace = settings.bodyFace = settings.tableFace = "Arial";
    auto* dialog = new CGlobalFontDlg(settings);
    wxFrame* frame = ardlgtest::ShowInFrame(dialog, wxSize(620, 460));
    EXPECT_EQ(dialog->GetSizeBox(0)->GetValue().utf8_string(), "13");
    EXPECT_EQ(dialog->GetSizeBox(3)->GetValue().utf8_string(), "10");
    EXPECT_EQ(dialog->GetFaceBox(1)->GetValue().utf8_string(), "Arial");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "global_font_dlg").empty());

    // ChangeValue sends no text event, so the refusal must come from Store reading the box.
    dialog->GetSizeBox(3)->ChangeValue("stor");
    EXPECT_FALSE(dialog->Store());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Storleken 'stor' för Brödtext är inte ett tal mellan 1 och 100.");
    EXPECT_EQ(settings.bodySize, 10);

    dialog->GetSizeBox(3)->ChangeValue("12");
    dialog->GetSpacingBox()->ChangeValue("150");
    EXPECT_TRUE(dialog->Store());
    EXPECT_EQ(settings.bodySize, 12);
    EXPECT_EQ(settings.tableLineSpacing, 150);
    EXPECT_EQ(settings.tableHeadingRowItalic, 1); // shown as it was: kept

    // The table's heading, sub-sum and sum rows have bold and italic of their own.
    EXPECT_TRUE(dialog->GetBoldBox(7)->GetValue()); // sum rows are bold by default
    dialog->GetBoldBox(7)->SetValue(false);
    dialog->GetItalicBox(6)->SetValue(true);
    EXPECT_TRUE(dialog->Store());
    EXPECT_EQ(settings.tableSumBold, 0);
    EXPECT_EQ(settings.tableSubSumItalic, 1);
    ardlgtest::CloseFrame(frame);
}
