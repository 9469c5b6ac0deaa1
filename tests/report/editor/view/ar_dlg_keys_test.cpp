#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <wx/frame.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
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
        windowtest::ShowAlone(dialog, frame);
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

namespace
{
bool SendToList(CArTreeListBox* list, wxEvent& event)
{
    event.SetEventObject(list);
    return list->GetEventHandler()->ProcessEvent(event);
}

void SendKey(CArTreeListBox* list, wxEventType type, int key, int unicode = 0)
{
    wxKeyEvent event(type);
    event.m_keyCode = key;
    event.m_uniChar = static_cast<wxChar>(unicode);
    SendToList(list, event);
    windowtest::ProcessEvents();
}

void SendMouse(CArTreeListBox* list, wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    SendToList(list, event);
    windowtest::ProcessEvents();
}

// The middle of the list line showing document line `docLine`, at `x`.
wxPoint PointOfLine(CArTreeListBox* list, int docLine, int x)
{
    const int line = list->GetItems().FindLine(list->GetItems().FindItem(docLine));
    const wxRect rect = list->GetItemRect(static_cast<std::size_t>(std::max(line, 0)));
    return {x, (rect.GetTop() + rect.GetBottom()) / 2};
}

// The heading as its box shows it (line breaks without CR).
std::string ShownHeading(const CArTreeLine& line)
{
    std::string text = line.heading->GetSwedishText();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

char FirstLetter(const std::string& title)
{
    return title.empty() ? '\0' : static_cast<char>(title[0] | 0x20);
}
} // namespace

// A letter typed in the document list selects the next document in sight
// whose title begins with it, and the page shows that document.
TEST_F(ArDlgKeysTest, ALetterTypedInTheDocumentListShowsTheNextDocumentWithIt)
{
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdCollapseAll));
    ASSERT_TRUE(dialog->SelectLine(0));
    const std::vector<CArTreeLine>& lines = dialog->GetLines();
    // The letter of the last document; the first document after line 0 with it.
    char letter = '\0';
    for (const CArTreeLine& line : lines)
        if (line.depth == 0 && FirstLetter(line.title) >= 'a' && FirstLetter(line.title) <= 'z')
            letter = FirstLetter(line.title);
    ASSERT_NE(letter, '\0');
    int expected = -1;
    for (int i = 1; i < static_cast<int>(lines.size()) && expected < 0; ++i)
        if (lines[static_cast<std::size_t>(i)].depth == 0 && FirstLetter(lines[static_cast<std::size_t>(i)].title) == letter)
            expected = i;
    ASSERT_GT(expected, 0);
    SendKey(dialog->GetTree(), wxEVT_CHAR, letter & ~0x20, letter & ~0x20);
    EXPECT_EQ(dialog->GetSelectedLine(), expected);
    EXPECT_EQ(dialog->GetTree()->GetSelectedDocumentLine(), expected);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(),
              ShownHeading(lines[static_cast<std::size_t>(expected)]));
}

// The expand box opens and closes a document's branch; a right click
// selects the line under it; the left arrow on a sub-document goes to its
// document and the page shows that document.
TEST_F(ArDlgKeysTest, TheDocumentListsBoxesClicksAndArrowsShowTheDocuments)
{
    const std::vector<CArTreeLine>& lines = dialog->GetLines();
    const int parent = ardlgtest::FirstDocumentWithSubDocument(lines);
    ASSERT_GE(parent, 0) << "the report needs a document with a sub-document";
    const int other = ardlgtest::OtherDocument(lines, parent);
    ASSERT_GE(other, 0);
    CArTreeListBox* tree = dialog->GetTree();
    ASSERT_TRUE(dialog->RunCommand(CArDlg::kCmdCollapseAll));
    ASSERT_TRUE(dialog->SelectLine(other));
    ASSERT_FALSE(tree->IsDocumentExpanded(parent));
    const std::size_t collapsedLines = tree->GetItemCount();

    // The box sits left of the title, inside the first indent.
    SendMouse(tree, wxEVT_LEFT_DOWN, PointOfLine(tree, parent, 7));
    EXPECT_TRUE(tree->IsDocumentExpanded(parent));
    EXPECT_GT(tree->GetItemCount(), collapsedLines);
    EXPECT_EQ(dialog->GetSelectedLine(), parent);

    SendMouse(tree, wxEVT_RIGHT_DOWN, PointOfLine(tree, parent + 1, 60));
    EXPECT_EQ(dialog->GetSelectedLine(), parent + 1);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), ShownHeading(lines[static_cast<std::size_t>(parent) + 1]));

    // Left on a closed sub-document: its document.
    ASSERT_FALSE(tree->IsDocumentExpanded(parent + 1));
    SendKey(tree, wxEVT_KEY_DOWN, WXK_LEFT);
    EXPECT_EQ(dialog->GetSelectedLine(), parent);
    EXPECT_EQ(dialog->GetHeadingBox()->GetValue().utf8_string(), ShownHeading(lines[static_cast<std::size_t>(parent)]));

    SendMouse(tree, wxEVT_LEFT_DOWN, PointOfLine(tree, parent, 7));
    EXPECT_FALSE(tree->IsDocumentExpanded(parent));
    EXPECT_EQ(tree->GetItemCount(), collapsedLines);
}

// A double click on a line and Enter in the list switch between editing and review.
TEST_F(ArDlgKeysTest, DoubleClickAndEnterInTheDocumentListToggleReview)
{
    ASSERT_TRUE(dialog->SelectLine(0));
    CArTreeListBox* tree = dialog->GetTree();
    const std::function<void()> actions[] = {
        [tree] { SendMouse(tree, wxEVT_LEFT_DCLICK, PointOfLine(tree, 0, 60)); },
        [tree] { SendKey(tree, wxEVT_KEY_DOWN, WXK_RETURN); },
    };
    for (const auto& act : actions)
    {
        const bool before = dialog->IsReviewMode();
        act();
        EXPECT_NE(dialog->IsReviewMode(), before);
        act();
        EXPECT_EQ(dialog->IsReviewMode(), before);
    }
    EXPECT_EQ(dialog->GetSelectedLine(), 0);
}
