// The info texts of two work pages and a dialog come from the program's
// info-text resource: the control balance sheet ("Arbeta med" →
// "Kontrollbalansräkning"), "Digital signering och inlämning" and the
// question of "Uppdatera till senaste årsredovisningsmallen...", opened from
// the menu of the program started on the test company. Each info box holds
// its section's text, not the reference its window names, and is as high as
// its text.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "app/lifecycle/command_table.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/view/convert_ar_dlg.h"
#include "online/view/digital_inl_dlg.h"
#include "tests/app/road/info_box_checks.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/frame_commands.h"

namespace
{
constexpr int kCmdControlBalanceSheet = 33165;
constexpr int kCmdDigitalSubmission = 33135;
constexpr int kCmdUpgradeReportTemplate = 33095;

class RoadPageInfoTextTest : public CRoadProgramTest
{
protected:
    std::string Boxes() const
    {
        std::string all;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            all += box.text + "\n";
        return all;
    }
    // The page the menu command opens.
    CBaseDialog2* OpenFromMenu(int command)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        return ShownPage();
    }
};

TEST_F(RoadPageInfoTextTest, TheControlBalanceSheetShowsItsInfoText)
{
    ASSERT_NE(Start(), nullptr);
    auto* page = dynamic_cast<CKontrollBalansDlg*>(OpenFromMenu(kCmdControlBalanceSheet));
    ASSERT_NE(page, nullptr) << Boxes();
    ExpectInfoBox(*page, {CKontrollBalansDlg::kIdInfo, "Kontrollbalansräkningen upprättas när det finns anledning",
                          "Fyll sedan i noter, underskrifter och revisorspåteckning.", true});
    EXPECT_FALSE(windowtest::SaveScreenshot(m_frame, "info_text_control_balance_sheet").empty());
}

TEST_F(RoadPageInfoTextTest, TheDigitalSubmissionPageShowsItsInfoTexts)
{
    ASSERT_NE(Start(), nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(OpenFromMenu(kCmdDigitalSubmission));
    ASSERT_NE(page, nullptr) << Boxes();
    const SInfoBox boxes[] = {
        {CDigitalInlDlg::kCheckInfo, "Kontrollera uppgifter som räkenskapsår, aktiekapital mm.", nullptr, false},
        {CDigitalInlDlg::kSubmitInfo, "Lämna in årsredovisningen till bolagets eget utrymme hos Bolagsverket.",
         "{b:Observera att årsredovisningen inte är inlämnad förrän fastställelseintyget är signerat.}", false},
    };
    for (const SInfoBox& box : boxes)
        ExpectInfoBox(*page, box);
    EXPECT_FALSE(windowtest::SaveScreenshot(m_frame, "info_text_digital_submission").empty());
}

TEST_F(RoadPageInfoTextTest, TheTemplateUpgradeQuestionShowsItsInfoText)
{
    ASSERT_NE(Start(), nullptr);
    // A K2 report filed digitally on the template of 2020: the menu offers
    // the upgrade.
    CBokfData& closing = GetClosing();
    auto* report = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    ASSERT_NE(report, nullptr);
    closing.m_framework = 2;
    closing.m_kFrameworkReport = true;
    closing.m_digitalReport = true;
    report->TemplateVersion().SetVersion(20);
    SFrameState state;
    FillClosingState(state, closing, true);
    const SFrameCommand* command = commands::FindFrameCommand(kCmdUpgradeReportTemplate);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(EvaluateRule(command->rule, state).enabled);

    // The question is answered with Avbryt once its info box is read. It
    // is a dialog of the program's base in the modal container, which
    // carries its caption; a plain dialog is refused.
    CRefusePlainDialogs plain;
    bool asked = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
            {
                auto* dialog = dynamic_cast<CConvertARDlg*>(container->GetPage());
                if (!dialog)
                    continue;
                asked = true;
                windowtest::ProcessEvents();
                EXPECT_EQ(container->GetTitle().utf8_string(), "Uppdatera till senaste årsredovisningsmallen");
                EXPECT_EQ(dialog->GetTemplateId(), CConvertARDlg::kTemplateId);
                EXPECT_NE(dynamic_cast<CBaseDialog*>(dialog), nullptr);
                windowtest::ExpectNeverSmallerThanDesigned(*container);
                ExpectInfoBox(*dialog, {CConvertARDlg::kIdInfo,
                                        "Då det är nya fält i mallen som du uppdaterar till så bör följande dokument "
                                        "stämmas av efter uppdatering.",
                                        "   - Förändringar i eget kapital", true});
                EXPECT_FALSE(windowtest::SaveScreenshot(container, "info_text_template_upgrade").empty());
                // Avbryt, as the user presses it.
                wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
                ASSERT_NE(cancel, nullptr);
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(cancel);
                cancel->GetEventHandler()->ProcessEvent(click);
                EXPECT_FALSE(container->IsModal()) << "Avbryt did not end the question";
                if (container->IsModal())
                    container->EndModal(wxID_CANCEL);
                return;
            }
    });
    OpenFromMenu(kCmdUpgradeReportTemplate);
    EXPECT_TRUE(asked) << "the upgrade asked nothing" << Boxes();
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    // Avbryt upgrades nothing.
    EXPECT_EQ(report->TemplateVersion().GetStoredVersion(), 20);
}

} // namespace
