// The annual-report template upgrade through its dialog: what the dialog
// says, that "Uppdatera årsredovisningen" goes on and "Avbryt" does not, and
// that the user is told what came of it.

#include "report/view/convert_ar_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/view/report_work.h"
#include "report/model/report_doc.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "tests/support/window_test.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/text/text_ctrl.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Ends with a slash because file names are appended to it directly.
const std::string kShippedTemplates = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

std::string LabelOf(wxWindow& dialog, int id)
{
    wxWindow* control = dialog.FindWindow(id);
    return control ? control->GetLabel().utf8_string() : std::string("<none>");
}

// The program's answers about its info texts: the main info control 2852
// and the shipped info-text resource 1000 of type 257.
class CProgramInfoTexts : public CAppSupportEx
{
public:
    std::vector<int> GetInfoTextCtrlIds() const override { return {2852}; }
    void GetInfoTextResource(int& id, int& type) const override
    {
        id = 1000;
        type = 257;
    }
};

TEST(ConvertArDlg, TellsWhatTheUpgradeDoesAndGoesOnOnlyByItsButton)
{
    // Declared ahead of the block so that it outlives the shown dialog and both modal runs below.
    CProgramInfoTexts support;
    {
        CBaseDialog* made = nullptr;
        // The container is the owner here; the dialog is reached through the out pointer, which is
        // valid only while the container stands. That is why the whole first half has a block of
        // its own.
        const std::unique_ptr<CModalContainerDlg> container =
            CreatePageInModalContainer(nullptr, [] { return new CConvertARDlg(); }, made);
        auto* dialog = dynamic_cast<CConvertARDlg*>(made);
        // Stops here if the page is of another class, since the checks that follow dereference the
        // pointer.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTemplateId(), CConvertARDlg::kTemplateId);
        container->Show();
        windowtest::ProcessEvents();
        EXPECT_EQ(container->GetTitle().utf8_string(), "Uppdatera till senaste årsredovisningsmallen");
        EXPECT_EQ(LabelOf(*dialog, CConvertARDlg::kIdUpgrade), "Uppdatera årsredovisningen");
        EXPECT_EQ(LabelOf(*dialog, wxID_CANCEL), "Avbryt");
        // The info box shows its section of the shipped info-text resource.
        auto* box = dynamic_cast<CPText*>(dialog->FindWindow(CConvertARDlg::kIdInfo));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsInfoBox());
        const std::string info = box->GetText();
        // No opening bracket may be left in the shown text; on failure the whole text is printed.
        EXPECT_EQ(info.find('['), std::string::npos) << info;
        for (const char* part : {"bör följande dokument stämmas av", "   - Förändringar i eget kapital",
                                 "   - Upplysning om moderföretag", "manuellt kopplade noter"})
            EXPECT_NE(info.find(part), std::string::npos) << part;
        EXPECT_FALSE(windowtest::SaveScreenshot(container.get(), "convert_ar_dlg").empty());
        container->Hide();
    }

    // button, answer of the question
    for (const auto& [button, expected] : {std::pair{int(CConvertARDlg::kIdUpgrade), true}, {int(wxID_CANCEL), false}})
    {
        // Queued before the question is asked, because AskArTemplateUpgrade does not return until
        // its dialog is answered. The click then runs inside the modal loop and ends it. The id is
        // copied into the closure, so it does not depend on the loop variable.
        wxTheApp->CallAfter([id = button] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
                    if (wxWindow* control = container->GetPage()->FindWindow(id))
                    {
                        // The event is made by hand with the button as its source and given to the
                        // button's own handler, so it travels up to the dialog as a real click
                        // does.
                        wxCommandEvent click(wxEVT_BUTTON, id);
                        click.SetEventObject(control);
                        control->GetEventHandler()->ProcessEvent(click);
                    }
        });
        EXPECT_EQ(AskArTemplateUpgrade(nullptr), expected) << button;
    }
}

// A report loaded from the older template in a folder of its own, with a closing that says it is
// filed digitally. The message boxes go to a scripted presenter, so the tests can read what the
// user would be told. Members that point to others stand after them, and are therefore destroyed
// first.
class ArUpgradeCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second argument says whether the report is filed digitally and the third is the
        // template version. The test below switches the second off and on again to reach both
        // outcomes.
        closing.SetRegime(2, true, 20);
        // Both templates must be in place: the report is loaded from the first, and the upgrade
        // moves on to version 21.
        for (const char* name : {"ardokk2digital.mal", "ardokk2digital21.mal"})
            std::filesystem::copy_file(kShippedTemplates + name, where.GetTemplateFilePath(name));
        where.templateName = "ardokk2digital.mal";
        ASSERT_TRUE(report.LoadTemplateAndCreateData());
    }

    CTestLocations where;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CReportCtrl report{&where};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(ArUpgradeCommand, TheUserIsToldWhatCameOfIt)
{
    // Kept as an identity to compare with. After the upgrade it no longer points to the report's
    // document, so it must not be dereferenced there.
    const CReportDoc* old = report.GetDataDoc();
    // These two stand in for the dialog's question, so the command runs here without a window.
    const auto no = [](wxWindow*) { return false; };
    const auto yes = [](wxWindow*) { return true; };
    // A cancelled upgrade is silent: no box is shown and the data document is the same object as
    // before.
    EXPECT_EQ(RunArTemplateUpgradeOn(nullptr, report, closing, nullptr, nullptr, no), EArUpgradeOutcome::kCancelled);
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(report.GetDataDoc(), old);

    // A report filed on paper is not upgraded, and the user hears so.
    closing.SetRegime(2, false, 20);
    EXPECT_EQ(RunArTemplateUpgradeOn(nullptr, report, closing, nullptr, nullptr, yes), EArUpgradeOutcome::kNotDigital);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("inte in digitalt"), std::string::npos);
    EXPECT_EQ(report.GetDataDoc(), old);

    closing.SetRegime(2, true, 20);
    EXPECT_EQ(RunArTemplateUpgradeOn(nullptr, report, closing, nullptr, nullptr, yes), EArUpgradeOutcome::kDone);
    // The presenter keeps its boxes between the runs. The refusal above is box 0 and this message
    // is box 1.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, "Uppdatering av årsredovisningsmall är klar. ");
    EXPECT_NE(report.GetDataDoc(), old);
    // The stored version moves from 20 to 21 along with the document.
    EXPECT_EQ(closing.TemplateVersion().GetStoredVersion(), 21);
}
// Arkiv's 33095 runs on the open closing's report: enabled for a digitally
// filed K2 report on the older templates, and once the dialog is answered
// the report is the newest template's and the closing is changed.
TEST(ReportWork, TheTemplateUpgradeCommandWorksOnTheOpenClosingsReport)
{
    // The registry is shared by the whole program, so it is emptied before this test registers its
    // work and again at the end.
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    CWorkRegistry& registry = CWorkRegistry::Get();
    ASSERT_NE(registry.FindCommand(33095), nullptr);
    // An empty context has no closing, and the command is then disabled.
    EXPECT_FALSE(registry.IsCommandEnabled(33095, SWorkContext{}));

    CTestLocations where;
    for (const char* name : {"ardokk2digital.mal", "ardokk2digital21.mal"})
        std::filesystem::copy_file(kShippedTemplates + name, where.GetTemplateFilePath(name));
    // This is the program's one closing object, not a copy. What the test changes in it is put
    // back at the end.
    CBokfData& closing = GetClosing();
    closing.Environment().closingFolder = where.root + "/";
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    {
        // The block ends the link before the closing's fields are reset below, so the link does
        // not meet a closing that is already cleared.
        CReportClosingLink link(closing, where.root + "/mall/");
        ASSERT_TRUE(link.Attach());
        // The version is set before the template is loaded, so that the report is a digitally
        // filed K2 report on version 20 by the time the command is asked for.
        ArTemplateVersion& version = link.TemplateVersion();
        version.SetRegime(2);
        version.SetDigital(true);
        version.SetVersion(20);
        ASSERT_TRUE(link.Ctrl().LoadTemplate(where.GetTemplateFilePath("ardokk2digital.mal")));
        link.Ctrl().CreateDataFromTemplate();
        const CReportDoc* old = link.Ctrl().GetDataDoc();
        ASSERT_NE(old, nullptr);
        const SWorkContext work{&closing, nullptr};
        EXPECT_TRUE(registry.IsCommandEnabled(33095, work));
        // Cleared just before the command runs, so that the modified flag read afterwards can be
        // put down to the upgrade.
        closing.SetModified(false);

        // The dialog is answered with "Uppdatera årsredovisningen" once it shows.
        bool answered = false;
        // Queued first, since the command blocks in the dialog. The closure writes to a local by
        // reference, which is still alive because the command has not returned by then.
        wxTheApp->CallAfter([&answered] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window))
                {
                    auto* dialog = dynamic_cast<CConvertARDlg*>(container->GetPage());
                    // Other containers may be open as well; those with another page are passed
                    // over.
                    if (!dialog)
                        continue;
                    EXPECT_FALSE(windowtest::SaveScreenshot(container, "convert_ar_dlg_from_command").empty());
                    wxCommandEvent click(wxEVT_BUTTON, CConvertARDlg::kIdUpgrade);
                    dialog->FindWindow(CConvertARDlg::kIdUpgrade)->GetEventHandler()->ProcessEvent(click);
                    answered = true;
                }
        });
        (*registry.FindCommand(33095))(work);
        // Tells a dialog that was answered from one that did not come up at all.
        EXPECT_TRUE(answered);
        EXPECT_NE(link.Ctrl().GetDataDoc(), old);
        EXPECT_EQ(version.GetStoredVersion(), 21);
        EXPECT_TRUE(closing.IsModified());
        // The same context that enabled the command before now disables it, because the version
        // has reached 21.
        EXPECT_FALSE(registry.IsCommandEnabled(33095, work)) << "the report is on the newest template now";
        ASSERT_FALSE(presenter.boxes.empty());
        // Looks at the last box and so does not depend on how many came before it.
        EXPECT_EQ(presenter.boxes.back().text, "Uppdatering av årsredovisningsmall är klar. ");
        closing.SetModified(false);
    }
    // Puts the shared closing back for the tests that run after this one in the same process.
    closing.m_digitalReport = false;
    closing.m_framework = 2;
    closing.Environment().closingFolder.clear();
    CWorkRegistry::Get().Clear();
}
} // namespace
