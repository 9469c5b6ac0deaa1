#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/res_string.h"

// Ctrl+Ö and Ctrl+Ä reach the report page by the letter the key gives on a
// Swedish layout: the key event carries the letter as its Unicode character
// (U+00D6 'Ö', U+00C4 'Ä'), whatever the hardware key code is.
namespace
{
constexpr int kUpperO = 0x00D6;
constexpr int kUpperA = 0x00C4;
constexpr int kLowerO = 0x00F6;
constexpr int kUpperAring = 0x00C5;

// A key press as the toolkit hands it to the focused window: a char-hook
// event that travels up to the page.
bool PressKey(wxWindow* target, int unicode, bool ctrl, bool alt = false)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_uniChar = static_cast<wxChar>(unicode);
    event.m_keyCode = unicode;
    event.SetControlDown(ctrl);
    event.SetAltDown(alt);
    event.SetEventObject(target);
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    return target->GetEventHandler()->ProcessEvent(event);
}

class ArDlgKeysTest : public ::testing::Test
{
protected:
    ArDlgKeysTest()
    {
        EXPECT_TRUE(report.LoadDataFile(TAMRELL_TEST_DATA_DIR "/report/data_k2.txt"));
        if (CReportDoc* data = report.GetDataDoc())
            for (const CArTreeLine& line : BuildDocumentTree(*data))
                line.heading->m_status = 0;
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1100, 760));
        dialog = new CArDlg(&report);
        EXPECT_TRUE(dialog->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(dialog, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        windowtest::ProcessEvents();
        CArDlg::CDocumentDialogs dialogs;
        dialogs.modify = [this](CModifyDocModel&) {
            ++documentDialogs;
            return false;
        };
        dialog->SetDocumentDialogs(dialogs);
    }
    ~ArDlgKeysTest() override
    {
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    // The line of the first document with a table.
    int TableLine() const
    {
        for (std::size_t i = 0; i < dialog->GetLines().size(); ++i)
        {
            CReportAlt* alt = dialog->GetLines()[i].heading->GetActiveAlt();
            for (int p = 0; alt && p < alt->GetPartCount(); ++p)
                if (alt->GetPart(p)->IsTable())
                    return static_cast<int>(i);
        }
        return -1;
    }

    CNeutralReportClosing closing;
    CScopedReportClosing scopeClosing{&closing};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CReportCtrl report;
    wxFrame* frame = nullptr;
    CArDlg* dialog = nullptr;
    int documentDialogs = 0;
};
} // namespace

// Through the page's char hook, from the document list: Ctrl+Ö is the
// translation (with the list focused it says what to translate instead),
// Ctrl+Ä the document dialog. Without Ctrl, with AltGr, or Ctrl+Å nothing runs.
TEST_F(ArDlgKeysTest, TheLettersOfASwedishLayoutRunThePagesCommands)
{
    ASSERT_TRUE(dialog->SelectLine(0));
    dialog->GetTree()->SetFocus();
    dialog->OnCtrlGotFocus(CArDlg::kIdTree, 0);
    const std::string translateAnswer = LoadResString(30181);
    const struct
    {
        int unicode;
        bool ctrl, alt;
        int translations, documentDialogs;
    } cases[] = {
        {kUpperO, true, false, 1, 0},      {kLowerO, true, false, 1, 0}, {kUpperA, true, false, 0, 1},
        {kUpperO, false, false, 0, 0},     {kUpperA, true, true, 0, 0},  {kUpperAring, true, false, 0, 0},
        {'O', true, false, 0, 0},
    };
    for (const auto& c : cases)
    {
        presenter.boxes.clear();
        documentDialogs = 0;
        PressKey(dialog->GetTree(), c.unicode, c.ctrl, c.alt);
        windowtest::ProcessEvents();
        int translations = 0;
        for (const CMessageBoxRequest& box : presenter.boxes)
            translations += box.text == translateAnswer ? 1 : 0;
        EXPECT_EQ(translations, c.translations) << std::hex << c.unicode << " ctrl " << c.ctrl << " alt " << c.alt;
        EXPECT_EQ(documentDialogs, c.documentDialogs) << std::hex << c.unicode << " ctrl " << c.ctrl;
    }
}

// In the grid Ctrl+Ö translates the current cell; Ctrl+Ä is not the grid's
// key and goes on to the page, which opens the document dialog.
TEST_F(ArDlgKeysTest, TheGridTranslatesItsCellAndPassesCtrlAToThePage)
{
    const int line = TableLine();
    ASSERT_GE(line, 0);
    ASSERT_TRUE(dialog->SelectLine(line));
    windowtest::ProcessEvents();
    CAltGrid* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    grid->SetGridCursor(0, 0);
    grid->SetFocus();
    dialog->OnCtrlGotFocus(CArDlg::kIdGrid, 0);
    int cellTranslations = 0;
    grid->m_translate = [&](CTranslateInterface&) {
        ++cellTranslations;
        return false;
    };

    PressKey(grid->GetGridWindow(), kUpperO, true);
    windowtest::ProcessEvents();
    EXPECT_EQ(cellTranslations, 1);
    EXPECT_EQ(documentDialogs, 0);

    PressKey(grid->GetGridWindow(), kUpperA, true);
    windowtest::ProcessEvents();
    EXPECT_EQ(cellTranslations, 1);
    EXPECT_EQ(documentDialogs, 1);

    PressKey(grid->GetGridWindow(), kUpperO, false);
    windowtest::ProcessEvents();
    EXPECT_EQ(cellTranslations, 1);
}
