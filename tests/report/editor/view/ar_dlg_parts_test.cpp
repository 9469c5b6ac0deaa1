// The parts of a heading's alternative on the annual-report page: two text
// boxes and the grid, in the order the alternative holds its parts, and what
// storing the boxes writes (and leaves alone).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_field_dlg.h"
#include "report/editor/view/report_change_text.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "ui/ctrl/context_menu.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class ArDlgPartsTest : public ardlgtest::CArPageTest<CNeutralReportClosing>
{
protected:
    ArDlgPartsTest()
    {
        // Documents here are changed without the ready-mark question.
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        OpenPage(wxSize(1100, 900));
    }

    // Gives the heading of tree line 1 an alternative of the parts `kinds`
    // ('x' a text "Text <n>", 't' a table whose one column is titled
    // "Tabell <n>" and whose one cell reads "Cell <n>") and shows it.
    CReportRub* ShowParts(const std::string& kinds)
    {
        EXPECT_TRUE(dialog->SelectLine(0));
        CReportRub* heading = dialog->GetLines()[1].heading;
        auto alt = std::make_unique<CReportAlt>("Egna delar");
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            const std::string n = std::to_string(i);
            if (kinds[i] == 't')
            {
                auto table = std::make_unique<CRepTabell>(1);
                table->InsertColumn(-1, "Tabell " + n, 0, 3000, std::string());
                table->InsertRow(0);
                table->SetCellText(0, 0, "Cell " + n);
                alt->AddTable(std::move(table));
            }
            else
            {
                auto text = std::make_unique<CRepText>();
                text->SetSwedishText("Text " + n);
                text->SetEnglishText("English " + n);
                alt->AddText(std::move(text));
            }
        }
        heading->SetActiveAlt(std::move(alt));
        // An earlier case's changed alternative is not kept aside.
        heading->DropSavedAlt();
        heading->GetActiveAlt()->StartTracking();
        EXPECT_TRUE(dialog->SelectLine(1));
        windowtest::ProcessEvents();
        return heading;
    }

    CRepText* TextPart(CReportRub* heading, int part)
    {
        CRepAltItem* item = heading->GetActiveAlt()->GetPart(part);
        return item && !item->IsTable() ? static_cast<CRepText*>(item) : nullptr;
    }
};

// The shown controls from the top down, by a letter each: 'x' the first text
// box, 'y' the second, 't' the grid.
std::string ShownFromTheTop(CArDlg& dialog)
{
    std::vector<std::pair<int, char>> shown;
    const std::pair<wxWindow*, char> controls[] = {
        {dialog.GetBodyBox(), 'x'}, {dialog.GetSecondBodyBox(), 'y'}, {dialog.GetGrid(), 't'}};
    for (const auto& [window, letter] : controls)
    {
        if (window->IsShown())
            shown.emplace_back(window->GetPosition().y, letter);
    }
    std::sort(shown.begin(), shown.end());
    std::string order;
    for (const auto& entry : shown)
        order += entry.second;
    return order;
}
} // namespace

TEST_F(ArDlgPartsTest, PartsAreLaidOutInTheOrderOfTheAlternative)
{
    struct SCase
    {
        const char* kinds;
        const char* order;     // see ShownFromTheTop
        const char* first;     // the first box's text
        const char* second;    // the second box's text, "" when it is hidden
    };
    const SCase cases[] = {
        {"xtx", "xty", "Text 0", "Text 2"},
        {"txx", "txy", "Text 1", "Text 2"},
        {"xxt", "xyt", "Text 0", "Text 1"},
        {"tx", "tx", "Text 1", ""},
        {"t", "t", "", ""},
        {"x", "x", "Text 0", ""},
        // parts after the third have no place
        {"xttx", "xt", "Text 0", ""},
    };
    for (const SCase& c : cases)
    {
        ShowParts(c.kinds);
        EXPECT_EQ(ShownFromTheTop(*dialog), c.order) << c.kinds;
        if (*c.first)
        {
            EXPECT_EQ(dialog->GetBodyBox()->GetMarkup(), c.first) << c.kinds;
        }
        if (*c.second)
        {
            EXPECT_EQ(dialog->GetSecondBodyBox()->GetMarkup(), c.second) << c.kinds;
        }
    }
}

TEST_F(ArDlgPartsTest, TextTableTextShowsBothTextsAroundTheGridInEqualShares)
{
    ShowParts("xtx");
    CPRichEditCtrl* first = dialog->GetBodyBox();
    CPRichEditCtrl* second = dialog->GetSecondBodyBox();
    wxGrid* grid = dialog->GetGrid();
    ASSERT_TRUE(first->IsShown() && grid->IsShown() && second->IsShown());
    EXPECT_EQ(first->GetMarkup(), "Text 0");
    EXPECT_EQ(second->GetMarkup(), "Text 2");
    EXPECT_EQ(grid->GetColLabelValue(0).utf8_string(), "Tabell 1");
    // Each part gets the same share of the height, one below the other.
    EXPECT_LE(first->GetRect().GetBottom(), grid->GetRect().GetTop());
    EXPECT_LE(grid->GetRect().GetBottom(), second->GetRect().GetTop());
    EXPECT_NEAR(first->GetSize().y, second->GetSize().y, 2);
    EXPECT_NEAR(first->GetSize().y, grid->GetSize().y, 2);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_text_table_text").empty());

    // Review mode shows neither box; back in edit mode both come back.
    dialog->SetReviewMode(true);
    EXPECT_FALSE(first->IsShown() || second->IsShown() || grid->IsShown());
    dialog->SetReviewMode(false);
    EXPECT_EQ(ShownFromTheTop(*dialog), "xty");
}

TEST_F(ArDlgPartsTest, AThirdTextLeavesItsPlaceEmpty)
{
    ShowParts("xxx");
    EXPECT_EQ(ShownFromTheTop(*dialog), "xy");
    // Two boxes in three shares: each box takes about a third of the area.
    const int first = dialog->GetBodyBox()->GetSize().y;
    const int second = dialog->GetSecondBodyBox()->GetSize().y;
    EXPECT_NEAR(first, second, 2);
    const int area = dialog->GetBodyBox()->GetParent()->GetClientSize().y - dialog->GetBodyBox()->GetPosition().y;
    EXPECT_LT(first + second, area * 3 / 4) << "the third share stays empty";
}

TEST_F(ArDlgPartsTest, ALaterTableTakesTheGrid)
{
    ShowParts("xtt");
    EXPECT_EQ(ShownFromTheTop(*dialog), "xt");
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(0).utf8_string(), "Tabell 2");
    EXPECT_EQ(dialog->GetGrid()->GetCellValue(0, 0).utf8_string(), "Cell 2");
}

TEST_F(ArDlgPartsTest, EditedSecondTextIsStoredIntoItsOwnPartOnly)
{
    // The two slots-and-more alternative: parts 3 and 4 have no control.
    struct SWay
    {
        const char* name;
        void (*store)(CArDlg&);
    };
    const SWay ways[] = {
        {"store", [](CArDlg& page) { EXPECT_TRUE(page.StoreShown()); }},
        {"focus left the box",
         [](CArDlg& page) {
             page.OnCtrlInputDone(CArDlg::kIdSecondBody, 0);
             windowtest::ProcessEvents();
         }},
        {"page committed", [](CArDlg& page) { page.CommitEdit(); }},
    };
    for (const SWay& way : ways)
    {
        CReportRub* heading = ShowParts("xtxtx");
        const std::string edited = std::string("Ändrad @ftext@n efter tabellen, ") + way.name;
        dialog->GetSecondBodyBox()->SetMarkup(edited);
        dialog->GetSecondBodyBox()->MarkDirty();
        way.store(*dialog);

        CReportAlt* alt = heading->GetActiveAlt();
        ASSERT_EQ(alt->GetPartCount(), 5) << way.name;
        EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), edited) << way.name;
        EXPECT_EQ(TextPart(heading, 2)->GetModifiedFlag(), 1) << way.name;
        // The first text is neither changed nor written.
        EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text 0") << way.name;
        EXPECT_EQ(TextPart(heading, 0)->GetModifiedFlag(), 0) << way.name;
        // The parts beyond the three places are kept as they were.
        ASSERT_TRUE(alt->GetPart(3)->IsTable()) << way.name;
        EXPECT_EQ(static_cast<CRepTabell*>(alt->GetPart(3))->GetCellText(0, 0), "Cell 3") << way.name;
        ASSERT_NE(TextPart(heading, 4), nullptr) << way.name;
        EXPECT_EQ(TextPart(heading, 4)->GetSwedishText(), "Text 4") << way.name;
        EXPECT_EQ(TextPart(heading, 4)->GetEnglishText(), "English 4") << way.name;
        EXPECT_EQ(TextPart(heading, 4)->GetModifiedFlag(), 0) << way.name;
        EXPECT_FALSE(dialog->GetSecondBodyBox()->IsTextModified()) << way.name;
    }
}

TEST_F(ArDlgPartsTest, EnglishModeStoresTheSecondBoxAsTheEnglishTwin)
{
    CReportRub* heading = ShowParts("xtx");
    dialog->SetEnglish(true);
    EXPECT_EQ(dialog->GetSecondBodyBox()->GetMarkup(), "English 2");
    dialog->GetSecondBodyBox()->SetMarkup("Text after the table");
    dialog->GetSecondBodyBox()->MarkDirty();
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(TextPart(heading, 2)->GetEnglishText(), "Text after the table");
    EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), "Text 2");
    EXPECT_EQ(TextPart(heading, 0)->GetEnglishText(), "English 0");
}

TEST_F(ArDlgPartsTest, StylesGoToTheTextBoxThatHadTheFocusLast)
{
    CReportRub* heading = ShowParts("xtx");
    CPRichEditCtrl* second = dialog->GetSecondBodyBox();
    second->SetFocus();
    dialog->OnCtrlGotFocus(CArDlg::kIdSecondBody, 0);
    second->SetSelection(0, 4); // "Text"
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdBold));
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), "@fText@n 2");
    EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text 0");

    // The first box takes them again once it has had the focus.
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    dialog->GetBodyBox()->SetSelection(5, 6); // "0"
    EXPECT_TRUE(dialog->RunCommand(CArDlg::kCmdItalic));
    EXPECT_TRUE(dialog->StoreShown());
    EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text @k0@n");
    EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), "@fText@n 2");
}

TEST_F(ArDlgPartsTest, TranslationWorksOnTheFocusedTextBox)
{
    CReportRub* heading = ShowParts("xtx");
    struct SCase
    {
        int box;
        int part;
        int other;
    };
    for (const SCase& c : {SCase{CArDlg::kIdSecondBody, 2, 0}, SCase{CArDlg::kIdBody, 0, 2}})
    {
        dialog->OnCtrlGotFocus(c.box, 0);
        CTranslateInterface* item = dialog->GetTranslateInterface();
        ASSERT_NE(item, nullptr) << c.box;
        std::string swedish, english;
        int kind = 0;
        item->GetTexts(swedish, english, kind);
        EXPECT_EQ(swedish, "Text " + std::to_string(c.part)) << c.box;
        EXPECT_EQ(english, "English " + std::to_string(c.part)) << c.box;
        // What the translation writes goes into that box's text only.
        item->SetEnglishText("Translated " + std::to_string(c.part));
        dialog->StoreTexts();
        EXPECT_EQ(TextPart(heading, c.part)->GetEnglishText(), "Translated " + std::to_string(c.part)) << c.box;
        EXPECT_EQ(TextPart(heading, c.other)->GetSwedishText(), "Text " + std::to_string(c.other)) << c.box;
    }
    EXPECT_EQ(TextPart(heading, 0)->GetEnglishText(), "Translated 0");
    EXPECT_EQ(TextPart(heading, 2)->GetEnglishText(), "Translated 2");
}

TEST_F(ArDlgPartsTest, PickedFieldGoesIntoTheFocusedTextBox)
{
    CReportRub* heading = ShowParts("xtx");
    CArDlg::CDocumentDialogs dialogs;
    dialogs.fields = [](bool, std::string& name) {
        name = "Företagsnamn";
        return CArFieldDlg::kResultTransfer;
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->OnCtrlGotFocus(CArDlg::kIdSecondBody, 0);
    dialog->GetSecondBodyBox()->SetInsertionPointEnd();
    ASSERT_TRUE(dialog->InsertField(false));
    EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), "Text 2#Företagsnamn#");
    EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text 0");
}

TEST_F(ArDlgPartsTest, TheSecondBoxMenuWorksOnTheSecondBox)
{
    CReportRub* heading = ShowParts("xtx");
    CArDlg::CDocumentDialogs dialogs;
    dialogs.fields = [](bool, std::string& name) {
        name = "Ort";
        return CArFieldDlg::kResultTransfer;
    };
    dialog->SetDocumentDialogs(dialogs);
    // The first box had the focus last and has no selection.
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    dialog->GetBodyBox()->SelectNone();
    CPRichEditCtrl* second = dialog->GetSecondBodyBox();
    second->SetSelection(0, 4); // "Text"

    // The page's part of the box menu, its checks those of the clicked box;
    // the edit entries are the program's text menu's, not the page's.
    CRButtonMenu& menu = BeginContextMenu(second, 1, 1);
    dialog->FillBoxMenu(CArDlg::kIdSecondBody, menu);
    const auto entry = [&menu](int item) -> const SContextMenuEntry* {
        for (const SContextMenuEntry& e : menu.GetTable()->GetEntries())
            if (!e.separator && e.command == CArDlg::kBoxMenuCommand + item)
                return &e;
        return nullptr;
    };
    ASSERT_NE(entry(CArDlg::kBoxMenuProperties), nullptr);
    ASSERT_NE(entry(CArDlg::kCmdBold - 45000 + 1), nullptr);
    EXPECT_TRUE(entry(CArDlg::kCmdBold - 45000 + 1)->enabled);
    for (const SContextMenuEntry& e : menu.GetTable()->GetEntries())
        EXPECT_TRUE(e.separator || (e.command != EDITCMD_CUT && e.command != EDITCMD_COPY)) << e.text;

    struct SCase
    {
        const char* name;
        int item;
        const char* second; // the second text afterwards
    };
    const SCase cases[] = {
        {"bold", CArDlg::kCmdBold - 45000 + 1, "@fText@n 2"},
        {"field", CArDlg::kCmdFieldsMenu - 45000 + 1, "#Ort# 2"},
        {"cut", wxID_CUT, " 2"},
    };
    for (const SCase& c : cases)
    {
        ShowParts("xtx");
        dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
        second->SetSelection(0, 4);
        EXPECT_TRUE(dialog->RunBoxMenuItem(CArDlg::kIdSecondBody, c.item)) << c.name;
        EXPECT_EQ(dialog->GetFocusedId(), CArDlg::kIdSecondBody) << c.name;
        EXPECT_TRUE(dialog->StoreShown()) << c.name;
        EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), c.second) << c.name;
        EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text 0") << c.name;
    }

    // Translation and the change-text dialog take the clicked box's text.
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    dialog->RunBoxMenuItem(CArDlg::kIdSecondBody, 0); // a menu closed without a choice
    EXPECT_EQ(dialog->GetFocusedId(), CArDlg::kIdBody);
    dialog->OnCtrlGotFocus(CArDlg::kIdSecondBody, 0);
    CTranslateInterface* item = dialog->GetTranslateInterface();
    ASSERT_NE(item, nullptr);
    std::string swedish, english;
    int kind = 0;
    item->GetTexts(swedish, english, kind);
    EXPECT_EQ(english, "English 2");

    // The change-text dialog likewise shows and changes the clicked box's text.
    ShowParts("xtx");
    const ReportChangeTextDialog saved = GetReportChangeTextDialog();
    std::string shown;
    SetReportChangeTextDialog([&shown](wxWindow*, SReportChangeText& request) {
        shown = request.ownText;
        if (!request.beginChange())
            return false;
        request.store("Ändrad text");
        return true;
    });
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    EXPECT_TRUE(dialog->RunBoxMenuItem(CArDlg::kIdSecondBody, wxID_COPY));
    const bool changed = dialog->ChangeTextInDigitalReport();
    SetReportChangeTextDialog(saved);
    ASSERT_TRUE(changed);
    EXPECT_EQ(shown, "Text 2");
    EXPECT_EQ(TextPart(heading, 2)->GetSwedishText(), "Ändrad text");
    EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text 0");
}

TEST_F(ArDlgPartsTest, LoadingABoxKeepsItsSelection)
{
    ShowParts("xtx");
    CPRichEditCtrl* second = dialog->GetSecondBodyBox();
    struct SCase
    {
        bool english;    // the language shown after the load
        long from, to;   // selected before ("Text 2" / "English 2")
        const char* selected;
        long caret;      // with nothing selected: the caret after the load
    };
    const SCase cases[] = {
        {true, 0, 4, "Engl", -1},
        {false, 3, 9, "t 2", -1},  // as far as the shorter text reaches
        {true, 6, 6, "", 6},       // the caret stays where it was
        {false, 9, 9, "", 6},      // ... or at the end of a shorter text
    };
    for (const SCase& c : cases)
    {
        if (c.from == c.to)
        {
            second->SelectNone();
            second->SetInsertionPoint(c.from);
        }
        else
            second->SetSelection(c.from, c.to);
        dialog->SetEnglish(c.english);
        EXPECT_EQ(second->GetStringSelection().utf8_string(), c.selected) << c.from << "-" << c.to;
        if (c.caret >= 0)
        {
            EXPECT_EQ(second->GetInsertionPoint(), c.caret) << c.from;
        }
    }
}

TEST_F(ArDlgPartsTest, AKeystrokeMarksTheClosingChangedAndLoadingDoesNot)
{
    int changes = 0;
    dialog->SetChangedListener([&changes] { ++changes; });
    struct SCase
    {
        const char* name;
        const char* kinds;
        std::function<wxWindow*()> target; // where the key goes
    };
    const SCase cases[] = {
        {"second box", "xtx", [this]() -> wxWindow* { return dialog->GetSecondBodyBox(); }},
        {"first box", "xtx", [this]() -> wxWindow* { return dialog->GetBodyBox(); }},
        {"cell", "t", [this]() -> wxWindow* { return dialog->GetGrid()->GetGridWindow(); }},
    };
    for (const SCase& c : cases)
    {
        changes = 0;
        CReportRub* heading = ShowParts(c.kinds);
        // Loading documents into the boxes marks nothing.
        ASSERT_TRUE(dialog->SelectLine(2));
        ASSERT_TRUE(dialog->SelectLine(1));
        windowtest::ProcessEvents();
        EXPECT_EQ(changes, 0) << c.name;
        EXPECT_FALSE(heading->IsActiveAltModified()) << c.name;
        const wxString before = dialog->GetAlternativesBox()->GetStringSelection();
        EXPECT_FALSE(before.EndsWith("*")) << c.name;

        frame->Raise();
        wxWindow* target = c.target();
        wxUIActionSimulator sim;
        sim.MouseMove(target->GetScreenRect().GetPosition() + wxPoint(20, 12));
        windowtest::ProcessEvents();
        sim.MouseClick();
        windowtest::ProcessEvents();
        sim.Char('q');
        windowtest::ProcessEvents();
        EXPECT_GE(changes, 1) << c.name;
        EXPECT_TRUE(heading->IsActiveAltModified()) << c.name;
        // The alternative's title carries its "*" from the first keystroke on.
        EXPECT_TRUE(dialog->GetAlternativesBox()->GetStringSelection().EndsWith("*"))
            << c.name << ": " << dialog->GetAlternativesBox()->GetStringSelection();
        dialog->GetGrid()->DisableCellEditControl();
        dialog->StoreShown();
    }
}

// Ctrl+Insert and Ctrl+Delete in the grid change the table of the shown
// alternative: the alternatives list shows it changed at once, and the text
// typed in the box above is stored with the row.
TEST_F(ArDlgPartsTest, RowKeysMarkTheAlternativeAndStoreTheTexts)
{
    CReportRub* heading = ShowParts("xt");
    ASSERT_FALSE(heading->IsActiveAltModified());
    wxChoice* alternatives = dialog->GetAlternativesBox();
    ASSERT_FALSE(alternatives->GetStringSelection().EndsWith("*"));
    dialog->GetBodyBox()->SetMarkup("Text före raden");
    dialog->GetBodyBox()->MarkDirty();

    wxGrid* grid = dialog->GetGrid();
    const int rows = grid->GetNumberRows();
    ASSERT_GE(rows, 1);
    frame->Raise();
    grid->SetGridCursor(0, 0);
    const wxString first = grid->GetCellValue(0, 0);
    grid->SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator sim;
    sim.Char(WXK_INSERT, wxMOD_CONTROL);
    windowtest::WaitFor([&] { return grid->GetNumberRows() == rows + 1; });
    ASSERT_EQ(grid->GetNumberRows(), rows + 1);
    EXPECT_TRUE(grid->GetCellValue(0, 0).empty());
    EXPECT_EQ(grid->GetCellValue(1, 0), first);
    EXPECT_TRUE(heading->IsActiveAltModified());
    EXPECT_TRUE(alternatives->GetStringSelection().EndsWith("*")) << alternatives->GetStringSelection();
    EXPECT_EQ(TextPart(heading, 0)->GetSwedishText(), "Text före raden");

    // Delete asks first; Ja takes the new row away again.
    presenter.boxes.clear();
    presenter.answers = {1};
    grid->SetGridCursor(0, 0);
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char(WXK_DELETE, wxMOD_CONTROL);
    windowtest::WaitFor([&] { return grid->GetNumberRows() == rows; });
    EXPECT_EQ(grid->GetNumberRows(), rows);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska aktuell rad tas bort?");
    EXPECT_EQ(grid->GetCellValue(0, 0), first);
    EXPECT_TRUE(alternatives->GetStringSelection().EndsWith("*"));
}
