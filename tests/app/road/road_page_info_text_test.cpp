// The info texts of two work pages come from the program's info-text
// resource: the control balance sheet ("Arbeta med" → "Kontrollbalansräkning")
// and "Digital signering och inlämning", opened from the menu of the program
// started on the test company. Each info box holds its section's text, not
// the reference its page names, and is as high as its text.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>

#include "check/view/kontroll_balans_dlg.h"
#include "online/view/digital_inl_dlg.h"
#include "tests/app/road/info_box_checks.h"
#include "tests/app/road/road_program_fixture.h"
#include "ui/frame/frame_commands.h"

namespace
{
constexpr int kCmdControlBalanceSheet = 33165;
constexpr int kCmdDigitalSubmission = 33135;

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

} // namespace
