#include "ui/dialog/check_handler.h"

#include <map>

#include <gtest/gtest.h>

#include "util/file/message_box.h"
#include "util/value/ctrl_connector.h"

namespace
{
class CScriptedPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        shown.push_back(request);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<CMessageBoxRequest> shown;
    int answer = 1;
};

class CMarkableStub : public ICheckMarkable
{
public:
    void MarkCheck(const std::string& text) override
    {
        ++marks;
        tip = text;
    }
    void UnmarkCheck() override
    {
        ++unmarks;
        tip.clear();
    }
    void FocusForCheck(bool) override { ++focused; }
    int marks = 0;
    int unmarks = 0;
    int focused = 0;
    std::string tip;
};

class CWindowStub : public ICheckWindow
{
public:
    ICheckMarkable* FindMarkable(int id) override
    {
        auto it = ctrls.find(id);
        return it == ctrls.end() ? nullptr : &it->second;
    }
    void GoToCtrl(int id) override { wentTo = id; }
    std::map<int, CMarkableStub> ctrls;
    int wentTo = 0;
};

class CheckHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.ctrls[100];
        window.ctrls[200];
        handler.SetDialog(&window);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CWindowStub window;
    CErrorWarningHandler handler;
};

TEST_F(CheckHandlerTest, SameErrorInOtherCaseIsKeptOnceAndMarkedOnce)
{
    EXPECT_TRUE(handler.AddCtrlCheck(100, "Belopp saknas"));
    EXPECT_FALSE(handler.AddCtrlCheck(100, "BELOPP SAKNAS"));
    EXPECT_EQ(handler.GetChecks().size(), 1u);
    EXPECT_EQ(window.ctrls[100].marks, 1);
    EXPECT_TRUE(handler.AddCtrlCheck(200, "Belopp saknas"));
}

TEST_F(CheckHandlerTest, MarkTooltipIsPlainText)
{
    handler.AddCtrlCheck(100, "Fel i {b:fetstil} text");
    EXPECT_EQ(window.ctrls[100].tip, "Fel i fetstil text");
}

TEST_F(CheckHandlerTest, WarningsAreShownButNotMarked)
{
    handler.AddCtrlWarning(100, "Kontrollera");
    EXPECT_EQ(window.ctrls[100].marks, 0);
    presenter.answer = 2;
    EXPECT_FALSE(handler.ShowChecks(false, false));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, "Kontrollera");
    EXPECT_EQ(presenter.shown[0].buttons, (std::vector<std::string>{"&Fortsätt ändå", "Avbryt"}));
    EXPECT_EQ(presenter.shown[0].defaultButton, 2);
}

TEST_F(CheckHandlerTest, BuildsNumberedTextAndItsFlags)
{
    handler.AddNote("A");
    auto text = handler.BuildCheckText();
    EXPECT_EQ(text.text, "A");
    EXPECT_TRUE(text.notesOnly);
    handler.AddCtrlCheck(100, "B");
    handler.AddCtrlCheck(200, "A");
    text = handler.BuildCheckText();
    EXPECT_EQ(text.text, "1. A\n\n2. B");
    EXPECT_TRUE(text.hasErrors);
    EXPECT_FALSE(text.notesOnly);
}

TEST_F(CheckHandlerTest, ShowChecksDecisionsWithoutBox)
{
    EXPECT_TRUE(handler.ShowChecks(true, false));
    handler.AddCtrlCheck(100, "");
    EXPECT_TRUE(handler.ShowChecks(true, false));
    handler.AddCtrlCheck(200, "välj AVBRYT!");
    EXPECT_FALSE(handler.ShowChecks(false, false));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(window.wentTo, 0);
}

TEST_F(CheckHandlerTest, NotesOnlyGetOneOkButton)
{
    handler.AddNote("Bara en upplysning");
    EXPECT_TRUE(handler.ShowChecks(false, false));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].buttons, std::vector<std::string>{"OK"});
}

TEST_F(CheckHandlerTest, BlockingErrorLeadsToTheFirstErrorNotTheWarning)
{
    handler.AddCtrlWarning(100, "Varning först");
    handler.AddCtrlCheck(200, "Felet");
    handler.headerText = "Rubrik";
    EXPECT_FALSE(handler.ShowChecks(true, false));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(presenter.shown[0].text.rfind("Rubrik\r\n\r\n", 0), 0u);
    EXPECT_EQ(window.wentTo, 200);
}

TEST_F(CheckHandlerTest, ContinueAnywayOrCancel)
{
    handler.AddCtrlCheck(100, "Fel");
    presenter.answer = 1;
    EXPECT_TRUE(handler.ShowChecks(false, false));
    presenter.answer = 2;
    EXPECT_FALSE(handler.ShowChecks(false, false));
    EXPECT_EQ(window.wentTo, 100);
}

TEST_F(CheckHandlerTest, ClearingUnmarksAndCellLookups)
{
    handler.AddCtrlCheck(100, "Fel");
    handler.AddCellError(300, 2, 3, "Cellfel");
    handler.AddCellWarning(300, 2, 3, "Cellvarning");
    EXPECT_EQ(handler.GetErrorTextAt(300, 2, 3), "Cellfel");
    EXPECT_EQ(handler.GetWarningTextAt(300, 2, 3), "Cellvarning");
    EXPECT_EQ(handler.GetErrorTextAt(300, 2, 4), "");
    handler.ClearChecksAndMarks();
    EXPECT_TRUE(handler.HasNoChecks());
    EXPECT_EQ(window.ctrls[100].unmarks, 1);
}

// Unmarking that reaches another handler's ClearChecks: that one clears
// (each handler has its own guard); a nested call on the same handler does nothing.
class CReenteringMarkable : public CMarkableStub
{
public:
    void UnmarkCheck() override
    {
        CMarkableStub::UnmarkCheck();
        if (other)
            other->ClearChecks(true);
        if (self)
            self->ClearChecks(true);
    }
    CErrorWarningHandler* other = nullptr;
    CErrorWarningHandler* self = nullptr;
};

class CReenteringWindow : public ICheckWindow
{
public:
    ICheckMarkable* FindMarkable(int) override { return &markable; }
    void GoToCtrl(int) override {}
    CReenteringMarkable markable;
};

TEST(CheckHandlerReentry, GuardIsPerHandler)
{
    CReenteringWindow window;
    CErrorWarningHandler outer;
    CErrorWarningHandler inner;
    outer.SetDialog(&window);
    outer.AddCtrlCheck(1, "a");
    outer.AddCtrlCheck(2, "b");
    inner.AddNote("kvar sedan förut");
    window.markable.other = &inner;
    window.markable.self = &outer;
    outer.ClearChecks(true);
    EXPECT_TRUE(outer.HasNoChecks());
    EXPECT_TRUE(inner.HasNoChecks());
    EXPECT_EQ(window.markable.unmarks, 2);
}

class CPayload : public ICheckPayload
{
public:
    explicit CPayload(int v) : value(v) {}
    std::unique_ptr<ICheckPayload> Clone() const override { return std::make_unique<CPayload>(value); }
    int value;
};

TEST(CheckRecord, CopiesCellsAndPayload)
{
    CDlgCheck check;
    check.cells = {{1, 2, 0}, {3, 4, 1}};
    check.payload = std::make_unique<CPayload>(7);
    const CDlgCheck copy(check);
    EXPECT_EQ(copy.cells.size(), 2u);
    ASSERT_NE(copy.payload, nullptr);
    EXPECT_NE(copy.payload.get(), check.payload.get());
    EXPECT_EQ(static_cast<CPayload*>(copy.payload.get())->value, 7);
    EXPECT_TRUE(copy.ContainsCells({{3, 4, 0}}));
    EXPECT_FALSE(copy.ContainsCells({{3, 4, 0}, {5, 5, 0}}));
}

class CBoundMarkable : public CPCtrl, public CMarkableStub
{
};

TEST_F(CheckHandlerTest, ConnectorErrorMarksAndFocusesTheBoundControl)
{
    CDString value;
    CBoundMarkable ctrl;
    value.Connect(&ctrl);
    handler.AddConnectorError(CCheckPagePath(), &value, "Texten saknas");
    EXPECT_EQ(ctrl.marks, 1);
    presenter.answer = 2;
    EXPECT_FALSE(handler.ShowChecks(false, false));
    EXPECT_EQ(ctrl.focused, 1);
    handler.ClearChecksAndMarks();
    EXPECT_EQ(ctrl.unmarks, 1);
}

TEST(CheckHandlerCells, GoToCheckMakesFirstUnskippedCellCurrent)
{
    struct CGrid : CWindowStub
    {
        bool SetGridCurrentCell(int id, int row, int column) override
        {
            cell = {id, row, column};
            return true;
        }
        std::tuple<int, int, int> cell{0, 0, 0};
    } grid;
    CErrorWarningHandler handler;
    handler.SetDialog(&grid);
    const CheckCellPosList cells{{1, 1, 1}, {4, 5, 0}};
    handler.AddCellsError(612, cells, "Fel i cell");
    handler.GoToFirstCheck(*handler.GetChecks().front());
    EXPECT_EQ(grid.cell, std::make_tuple(612, 4, 5));
}
} // namespace
