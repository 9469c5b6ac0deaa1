/*
 * Drives the dialogs that create a report and edit a template row, with the real windows shown in
 * a test frame and their controls set from code. The first tests build a model from a setup struct
 * and check which radios, units and labels follow from it. The fixture tests run
 * CreateReportWithChoices from end to end: a first callback answers for the way and the units, a
 * second opens the list of standard documents, and the closing and the report then hold the
 * outcome. The last test stores row properties through their dialog. Message boxes are recorded
 * where a test installs a presenter, so a refusal can be read back as text.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/bokf_data.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/view/ar_s_dlg.h"
#include "report/editor/view/create_report_dlg.h"
#include "report/editor/view/template_row_props_dlg.h"
#include "report/templates/brrr_mall_node_info.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "util/file/file_ops.h"

namespace
{
using ardlgtest::CloseFrame;
using ardlgtest::ShowInFrame;
} // namespace

TEST(CreateReportDlg, WaysSizeAndUnitsFollowTheClosing)
{
    CCreateReportSetup setup;
    setup.regime = 3;
    setup.closingKind = 2; // an interim closing
    // The unit is held as a number and shown as text: 7 in slot 0 appears as "Tkr" in unit combo 0
    // below.
    setup.units[0] = 7;
    CCreateReportModel model(kCreateReportDialog, setup);
    auto* dialog = new CARBolagTypDlg(model);
    wxFrame* frame = ShowInFrame(dialog, wxSize(560, 620));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "create_report_dlg").empty());
    // Closing kind 2 preselects the interim report; the size value, left at its default, gives the
    // smaller size.
    EXPECT_TRUE(dialog->GetRadio(create_report::kIdInterimReport)->GetValue());
    EXPECT_TRUE(dialog->GetRadio(create_report::kIdSmaller)->GetValue());
    // The size belongs to the annual report only.
    EXPECT_FALSE(dialog->GetRadio(create_report::kIdLarger)->IsEnabled());
    EXPECT_FALSE(dialog->GetFileBox()->IsEnabled());
    EXPECT_EQ(dialog->GetUnitCombo(0)->GetValue().utf8_string(), "Tkr");
    EXPECT_EQ(dialog->GetUnitCombo(0)->GetCount(), 8u); // K3: with "T Euro"
    EXPECT_EQ(dialog->GetOverviewLabel()->GetLabel().utf8_string(), "Utveckling av ftg verksamhet. i:");

    dialog->GetRadio(create_report::kIdAnnualReport)->SetValue(true);
    // SetValue on a wx radio button sends no event, so the enabled states are recomputed by an
    // explicit call after each change.
    dialog->UpdateEnabled();
    EXPECT_TRUE(dialog->GetRadio(create_report::kIdLarger)->IsEnabled());
    dialog->GetRadio(create_report::kIdOwnTemplate)->SetValue(true);
    dialog->UpdateEnabled();
    EXPECT_TRUE(dialog->GetFileBox()->IsEnabled());
    // The chooser is replaced before Browse, so no file dialog waits for a user; the path it
    // returns must come back in the state's file.
    dialog->SetFileChooser([] { return std::string("/tmp/egen.USR"); });
    dialog->Browse();
    const CCreateReportState state = dialog->ReadState();
    EXPECT_EQ(state.way, create_report::kIdOwnTemplate);
    EXPECT_EQ(state.file, "/tmp/egen.USR");
    CloseFrame(frame);

    // Without a regime there is no multi-year overview; the size follows
    // the annual-report radio.
    setup.regime = 0;
    CCreateReportModel plain(kCreateReportDialog, setup);
    auto* second = new CARBolagTypDlg(plain);
    frame = ShowInFrame(second, wxSize(560, 620));
    // The overview's unit combo still exists here and is only hidden, unlike the digital dialog's
    // absent controls, whose getters return null.
    EXPECT_FALSE(second->GetUnitCombo(2)->IsShown());
    EXPECT_EQ(second->GetUnitCombo(0)->GetCount(), 7u);
    EXPECT_TRUE(second->GetUnitCombo(0)->IsEnabled());
    second->GetRadio(create_report::kIdInterimReport)->SetValue(true);
    second->UpdateEnabled();
    EXPECT_FALSE(second->GetRadio(create_report::kIdLarger)->IsEnabled());
    CloseFrame(frame);
}

TEST(CreateReportDlg, DigitalK3ReportAsksOnlyForSizeAndUnits)
{
    CCreateReportSetup setup;
    setup.regime = 3;
    setup.digitalSubmission = true;
    setup.sizeValue = 1;
    CCreateReportModel model(kCreateReportDialogK3, setup);
    auto* dialog = new CARBolagTypDlg(model);
    wxFrame* frame = ShowInFrame(dialog, wxSize(480, 360));
    // This dialog has no radios for the way, so the size cannot depend on the annual-report radio
    // and is enabled from the start. Code shared by both layouts has to cope with null from these
    // getters.
    EXPECT_EQ(dialog->GetRadio(create_report::kIdAnnualReport), nullptr);
    EXPECT_EQ(dialog->GetFileBox(), nullptr);
    EXPECT_TRUE(dialog->GetRadio(create_report::kIdLarger)->GetValue());
    EXPECT_TRUE(dialog->GetRadio(create_report::kIdLarger)->IsEnabled());
    EXPECT_EQ(dialog->GetOverviewLabel()->GetLabel().utf8_string(), "Rättv. översikt över utvecklingen:");
    CloseFrame(frame);
}

namespace
{
// Members are destroyed in reverse order, so the scoped presenter goes before the recorder it
// points to. The template is written in SetUp, before a test body builds its report on the same
// locations.
class CreateReportWithChoicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ardlgtest::WriteTwoHeadingTemplate(where);
        closing.m_closingType = 1;
    }

    CTestLocations where;
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    CBokfData closing;
};
} // namespace

TEST_F(CreateReportWithChoicesTest, OnlyTheProposedAndCheckedDocumentsJoinTheNewReport)
{
    CReportCtrl report(&where);
    CCreateReportDialogs dialogs;
    int asked = 0;
    // Answers in place of the first dialog; returning true lets the flow go on to the document
    // list.
    dialogs.choose = [&](const CCreateReportModel& model, CCreateReportState& state) {
        ++asked;
        EXPECT_EQ(model.DialogId(), kCreateReportDialog);
        state.way = create_report::kIdInterimReport;
        state.unitTexts[0] = "Tkr";
        return true;
    };
    std::vector<std::string> listed;
    std::vector<bool> checked;
    // Shows the real list dialog and notes its lines before confirming. The callback given to
    // SetCreateMode is what ConfirmCreate relies on to make the report, and its result becomes the
    // result of the whole flow.
    dialogs.standardDocs = [&](CArCtrl& ctrl, CStandardDocContext& context,
                               std::function<bool(CStandardDocContext&)> createReport) {
        auto* dialog = new CArSDlg(ctrl, context);
        dialog->SetCreateMode(createReport);
        wxFrame* frame = ShowInFrame(dialog, wxSize(520, 520));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_s_dlg_create").empty());
        for (const CStandardDocLine& line : dialog->GetLines())
        {
            listed.push_back(line.name);
            checked.push_back(line.checked);
        }
        // Kept in a local because the dialog sits in the frame that is closed next.
        const bool created = dialog->ConfirmCreate();
        CloseFrame(frame);
        return created;
    };
    ASSERT_TRUE(CreateReportWithChoices(nullptr, report, closing, dialogs));
    EXPECT_EQ(asked, 1);
    // The choices are written back to the closing: the interim way as kind 2, and the text "Tkr"
    // as unit 7.
    EXPECT_EQ(closing.m_reportKind, 2);
    EXPECT_EQ(closing.m_units[0], 7);
    ASSERT_EQ(listed, (std::vector<std::string>{"Förvaltningsberättelse", "Balansräkning"}));
    // The balance sheet is proposed in every regime; the directors' report
    // has no rule that proposes it.
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));
    CReportDoc* data = report.GetDataDoc();
    ASSERT_NE(data, nullptr);
    // Two documents were listed and one was checked, so one heading is left.
    ASSERT_EQ(data->GetHeadingCount(), 1);
    EXPECT_EQ(data->GetHeading(0)->GetName(), "Balansräkning");
    EXPECT_TRUE(report.IsDataModified());
}

TEST_F(CreateReportWithChoicesTest, CancellingEitherDialogLeavesNoReport)
{
    CCreateReportDialogs dialogs;
    dialogs.choose = [](const CCreateReportModel&, CCreateReportState&) { return false; };
    int listOpened = 0;
    dialogs.standardDocs = [&](CArCtrl& ctrl, CStandardDocContext& context,
                               std::function<bool(CStandardDocContext&)> createReport) {
        auto* dialog = new CArSDlg(ctrl, context);
        dialog->SetCreateMode(createReport);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
        // A cancelled create dialog keeps the list from opening.
        const bool opened = dialog->Create(frame);
        listOpened += opened ? 1 : 0;
        frame->Destroy();
        // Destroy on a frame only queues the deletion; handling events here removes the dialog
        // while the control and context it was given still exist.
        windowtest::ProcessEvents();
        return false;
    };
    {
        CReportCtrl report(&where);
        EXPECT_FALSE(CreateReportWithChoices(nullptr, report, closing, dialogs));
        EXPECT_EQ(report.GetDataDoc(), nullptr);
        EXPECT_EQ(listOpened, 0);
    }
    // Now the first dialog is accepted and the list is cancelled. The count was still 0, so 1
    // afterwards stems from this run alone.
    dialogs.choose = [](const CCreateReportModel&, CCreateReportState&) { return true; };
    CReportCtrl report(&where);
    EXPECT_FALSE(CreateReportWithChoices(nullptr, report, closing, dialogs));
    EXPECT_EQ(listOpened, 1);
    EXPECT_EQ(report.GetDataDoc(), nullptr); // the empty report made for the list is dropped
}

TEST(TemplateRowPropsDlg, IncomeStatementRowShowsItsFormatAndRefusesAZeroSize)
{
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    CBrRrMallNodeInfo row;
    RowTextFormat format;
    format.faceName = "Arial";
    // Each value equals its default, which is why the size shows as "Standard (10)" and not as a
    // plain number.
    format.size = format.defaultSize = 10;
    format.bold = format.defaultBold = 0;
    format.lineSpacing = format.defaultLineSpacing = 100;
    const CTemplateRowProps props(&row, format, false);
    auto* dialog = new CEgenskapBrRrRad(props);
    wxFrame* frame = ShowInFrame(dialog, wxSize(460, 380));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_row_props_dlg").empty());
    EXPECT_EQ(props.Title(), "Egenskaper rad i resultaträkningen");
    EXPECT_FALSE(dialog->GetFaceBox()->IsEditable());
    EXPECT_EQ(dialog->GetCombo(CEgenskapBrRrRad::kIdSize)->GetValue().utf8_string(), "Standard (10)");
    dialog->GetCombo(CEgenskapBrRrRad::kIdSize)->SetValue("0");
    // A refused Store leaves the dialog usable: the size is corrected and stored again below.
    EXPECT_FALSE(dialog->Store());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Storlek på font saknas.");
    dialog->GetCombo(CEgenskapBrRrRad::kIdSize)->SetValue("14");
    dialog->GetCheck(CEgenskapBrRrRad::kIdHideAtZero)->SetValue(true);
    EXPECT_TRUE(dialog->Store());
    EXPECT_EQ(row.m_fontSize, 14);
    EXPECT_EQ(row.m_hideZero, 1);
    // Bold was never touched, so the row gets -1 and not the 0 that the format holds, while the
    // size typed as 14 is stored as a number of its own.
    EXPECT_EQ(row.m_bold, -1);
    CloseFrame(frame);
}
