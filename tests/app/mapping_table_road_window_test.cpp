// "Kopplingstabell" of the running program on the test company, worked with
// the keys as the user does: a field code the year's tables do not list is
// refused in its cell, and Esc there gives up that cell's edit and nothing
// else, whether other changes wait to be saved or not.
#include <gtest/gtest.h>

#include <string>

#include <wx/uiaction.h>

#include "accounts/field_codes.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/koppling_dlg.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr const char kRefusedCode[] = "finns inte i årets fältkodstabell";

class MappingTableRoadTest : public CTestCompanySession
{
protected:
    MappingTableRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    size_t Refusals() const
    {
        size_t count = 0;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text.find(kRefusedCode) != std::string::npos)
                ++count;
        return count;
    }
    std::string Said() const
    {
        std::string said;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            said += box.text + "\n";
        return said;
    }
};
} // namespace

TEST_F(MappingTableRoadTest, EscInACellWithARefusedFieldCodeGivesUpOnlyThatCellsEdit)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    constexpr int kFieldCode1 = 3;
    for (const bool otherChange : {false, true})
    {
        SCOPED_TRACE(otherChange ? "another change pending" : "nothing else changed");
        bool ran = false;
        WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
            ran = true;
            auto* container = dynamic_cast<CModalContainerDlg*>(wxGetTopLevelParent(&mapping));
            ASSERT_NE(container, nullptr);
            CPGrid* grid = mapping.GetGrid();
            CPGridData* data = mapping.GetGridData();
            ASSERT_GE(data->GetRowCount(), 2);
            if (otherChange)
            {
                // A code the tables list, typed into the second row's cell.
                const CFieldCodeRow* listed =
                    GetFieldCodeChoiceTable(mapping.GetModel().GetCompany().companyType, 1);
                ASSERT_NE(listed, nullptr);
                std::string current;
                data->GetCellText(current, 1, kFieldCode1);
                while (listed->code != -1 && (listed->code == 0 || current == listed->label))
                    ++listed;
                ASSERT_NE(listed->code, -1);
                gridtest::ClickCell(grid, 1, kFieldCode1);
                wxUIActionSimulator sim;
                sim.Text(listed->label);
                windowtest::ProcessEvents();
                sim.Char(WXK_RETURN);
                windowtest::ProcessEvents();
                ASSERT_TRUE(mapping.IsModified()) << Said();
            }
            std::string before;
            data->GetCellText(before, 0, kFieldCode1);
            m_presenter.boxes.clear();
            ASSERT_TRUE(gridtest::TypeRefusedText(grid, 0, kFieldCode1, "9.99x", [this] { return Refusals() > 0; }));
            ASSERT_EQ(Refusals(), 1u) << Said();
            const size_t boxes = m_presenter.boxes.size();

            wxUIActionSimulator sim;
            sim.Char(WXK_ESCAPE);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            EXPECT_TRUE(container->IsModal()) << "Esc in the cell closed the table";
            EXPECT_EQ(m_presenter.boxes.size(), boxes) << "Esc in the cell asked: " << Said();
            EXPECT_FALSE(grid->IsCellEditControlEnabled()) << "the refused text came back";
            std::string after;
            data->GetCellText(after, 0, kFieldCode1);
            EXPECT_EQ(after, before);
            EXPECT_EQ(mapping.IsModified(), otherChange);

            // The next Esc is the table's: its question only when something
            // changed ("Nej" leaves the accounts as they were).
            m_presenter.answers = {2};
            sim.Char(WXK_ESCAPE);
            windowtest::ProcessEvents();
            EXPECT_FALSE(container->IsModal()) << "the second Esc left the table open";
            EXPECT_EQ(m_presenter.boxes.size(), boxes + (otherChange ? 1 : 0)) << Said();
            EXPECT_EQ(Refusals(), 1u) << Said();
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        frame->RunCommand(kCmdKopplingstabell);
        windowtest::ProcessEvents();
        EXPECT_TRUE(ran) << "the mapping table did not come up";
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
