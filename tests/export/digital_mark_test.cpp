// An annual report with the old notes structure loses the closing's mark
// of digital filing when the closing is opened.
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "export/upgrade/upgrade_conversion.h"
#include "report/ctrl/report_ctrl.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace {

// An annual report of a K2 closing with one heading of the given text and
// element name.
class DigitalMark : public ::testing::Test
{
protected:
    // Both sides start as K2: the report through its regime, the closing through its framework.
    // The second test then changes one condition at a time from this state.
    void SetUp() override
    {
        report.SetRegime(2);
        closing.m_framework = 2;
        closing.m_digitalReport = true;
    }
    // With `notesElement` the report also has the digital "Noter" heading.
    void Open(const std::string& text, const std::string& element, const std::string& notesElement = "")
    {
        const auto heading = [](const std::string& name, const std::string& id) {
            return "\\RUB1 \"" + name + "\" \"\" \\DOCID \"" + id + "\" |\\ALT \"Std\" \\K2ALT|\\BRÖDTEXT|Text\\TEXTSLUT||";
        };
        const std::string headings = heading(text, element) + heading("Noter", notesElement);
        // The template goes to the path that `where` gives, and the controller is built on the
        // same `where`, so loading finds this text.
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"),
                            DefinitionText("\\MALLFIL", "\\K2TAMRELL", headings));
        // One test calls Open several times on the same controller, so the data of the previous
        // report is removed before the next template is loaded.
        ctrl.DeleteData();
        // ASSERT_TRUE leaves just this helper when it fails; the calling test goes on after it.
        ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    }
    // Declared before `ctrl`, which keeps a pointer to it: members are destroyed in reverse order,
    // so the controller goes first.
    CTestLocations where;
    CFakeReportClosing report;
    CScopedReportClosing installed{&report};
    CScriptedPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    CReportCtrl ctrl{&where};
    CBokfData closing;
};

TEST_F(DigitalMark, AReportWithTheOldNotesIsNoDigitalReport)
{
    Open("Noter till balansräkning", "s2010");
    ASSERT_NE(ctrl.GetDataDoc(), nullptr);
    // Cleared so that the IsModified check below can be explained by the dropped mark and not by
    // the setup.
    closing.SetModified(false);
    EXPECT_TRUE(DropDigitalMarkOfOldReport(closing, ctrl));
    EXPECT_FALSE(closing.m_digitalReport);
    EXPECT_TRUE(closing.IsModified());
    EXPECT_NE(ctrl.GetDataDoc(), nullptr) << "the report stays";
}

TEST_F(DigitalMark, OtherReportsAndClosingsKeepTheMark)
{
    Open("Upplysningar till balansräkning", "s2011");
    EXPECT_FALSE(DropDigitalMarkOfOldReport(closing, ctrl));
    EXPECT_TRUE(closing.m_digitalReport);
    // This same heading drops the mark at the end of the test. In the two checks that follow, the
    // framework or the K-framework flag is therefore the one thing that keeps it.
    Open("Upplysningar till balansräkning", "S2010");
    closing.m_framework = 3;
    EXPECT_FALSE(DropDigitalMarkOfOldReport(closing, ctrl)) << "K3";
    closing.m_framework = 2;
    closing.m_kFrameworkReport = true;
    EXPECT_FALSE(DropDigitalMarkOfOldReport(closing, ctrl)) << "a K-framework report";
    closing.m_kFrameworkReport = false;
    // "s2010" would lose the mark by itself; the second heading, with the element "NoterAbstract",
    // is what keeps it.
    Open("Noter till balansräkning", "s2010", "NoterAbstract");
    EXPECT_FALSE(DropDigitalMarkOfOldReport(closing, ctrl)) << "the digital notes too";
    Open("Upplysningar till balansräkning", "S2010");
    EXPECT_TRUE(DropDigitalMarkOfOldReport(closing, ctrl)) << "names compared without case";
}

} // namespace
