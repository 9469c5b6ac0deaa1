// "Kopplingstabell" of the running program on the test company, worked as
// the user does: a field code the year's tables do not list is refused in
// its cell, and Esc there gives up that cell's edit and nothing else,
// whether other changes wait to be saved or not; its "Fältkod 2" printout
// lists what the closing's appendices give the tax return.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "accounts/field_codes.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/ledger/blk015.h"
#include "blocks/work/appendix_work.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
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

// An appendix that gives the tax return an amount (the deficit of earlier
// years of the tax-cost appendix): "Skriv ut" of the mapping table with
// "Fältkod 2" ticked previews it under "ENLIGT BILAGA:", named by its
// title and appendix number, with its field code and amount.
TEST_F(MappingTableRoadTest, FieldCode2PrintsWhatTheAppendicesGiveTheTaxReturn)
{
    ASSERT_TRUE(m_company.Written());
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    const int index = work->Blocks().CreateBlock(kBlk015Type, false, true);
    auto* block = dynamic_cast<CBlkData2*>(work->Blocks().GetBlockData(kBlk015Type, index));
    ASSERT_NE(block, nullptr);
    // Numbered as the appendix list numbers a new appendix.
    const std::string appendix = "15";
    block->SetAppendixNumber(appendix);
    block->OnCellChanged(CBlk015::kDeficit, "48000", true);
    block->Recalculate(0, CBlk015::kDeficit);

    std::string text;
    const std::string pdf = (m_company.Root() / "faltkod2.pdf").string();
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        WhenShown<CKopplingPrintDlg>([&](CKopplingPrintDlg& print) {
            WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
                std::string path = pdf;
                if (CPrintHandler* job = preview.GetJob();
                    job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
                    text = testsupport::PdfText(path);
                windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
            });
            auto* code2 = dynamic_cast<wxCheckBox*>(print.FindWindow(CKopplingPrintDlg::kIdCode2));
            ASSERT_NE(code2, nullptr);
            code2->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, code2->GetId());
            tick.SetEventObject(code2);
            tick.SetInt(1);
            code2->ProcessWindowEvent(tick);
            windowtest::PressButton(print, CKopplingPrintDlg::kIdPreview);
        });
        windowtest::PressButton(mapping, CKopplingDlg::kIdPrint);
        windowtest::ProcessEvents();
        mapping.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    ASSERT_FALSE(text.empty()) << "no preview";
    const std::string squeezed = std::regex_replace(PlainSpaces(text), std::regex("[ \t]+"), " ");
    // The heading, the appendix's line (its title and number), then its amount.
    const size_t heading = squeezed.find("ENLIGT BILAGA:\n");
    ASSERT_NE(heading, std::string::npos) << text;
    const std::string line = block->GetTitleText() + " " + appendix + "\n";
    const size_t named = squeezed.find(line.front() == ' ' ? appendix + "\n" : line, heading);
    EXPECT_NE(named, std::string::npos) << text;
    EXPECT_TRUE(testsupport::HasLineWith(PlainSpaces(text), {GetSruFieldCodeText(7763, 1), "48 000,00"})) << text;
    EXPECT_GT(squeezed.find(GetSruFieldCodeText(7763, 1)), named) << text;
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
