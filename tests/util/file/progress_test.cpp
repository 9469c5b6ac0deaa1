#include "util/file/progress.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/value/app_support.h"

#include <gtest/gtest.h>

namespace
{
class CFakeView : public IProgressView
{
public:
    explicit CFakeView(bool bar, bool percent) : bar(bar), percent(percent) {}
    void Pump() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    void SetStatusText(int, const std::string& text) override { status = text; }
    void RemoveCancelButton() override { cancel = false; }
    bool IsCancelUsable() const override { return cancel; }
    bool HasBar() const override { return bar; }
    void SetBarRange(int lower, int upper) override { range = {lower, upper}; }
    void SetBarPos(int position) override { barPositions.push_back(position); }
    bool HasPercentText() const override { return percent; }
    void SetPercentText(const std::string& text) override { percentTexts.push_back(text); }

    bool bar, percent;
    bool cancel = true;
    int pumps = 0;
    std::function<void()> onPump;
    std::string status;
    std::pair<int, int> range{};
    std::vector<int> barPositions;
    std::vector<std::string> percentTexts;
};

class CFakeFactory : public IProgressViewFactory
{
public:
    std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg&, int, int divisor) override
    {
        divisors.push_back(divisor);
        auto view = std::make_unique<CFakeView>(false, false);
        last = view.get();
        return view;
    }
    std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2&, int, int ctrlId, bool percent, int) override
    {
        if (fail)
            return nullptr;
        auto view = std::make_unique<CFakeView>(ctrlId != -1, percent);
        last = view.get();
        return view;
    }
    bool fail = false;
    CFakeView* last = nullptr;
    std::vector<int> divisors;
};

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override { SetProgressViewFactory(&factory); }
    void TearDown() override { SetProgressViewFactory(nullptr); }
    CFakeFactory factory;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(ProgressTest, NestedDialogsFormAChain)
{
    EXPECT_TRUE(IsNoProgressDialogOpen());
    EXPECT_TRUE(PumpAbortMessages());
    CAbortDlg outer;
    outer.Start(700);
    EXPECT_EQ(GetCurrentAbortDlg(), &outer);
    EXPECT_EQ(factory.divisors.back(), 3); // divisor 0 places as 3
    {
        CAbortDlg2 inner;
        ASSERT_TRUE(inner.Start(701, 9032, true));
        EXPECT_EQ(GetCurrentAbortDlg2(), &inner);
        EXPECT_EQ(GetCurrentAbortDlg(), nullptr);
        EXPECT_TRUE(PumpAbortMessages()); // a bar dialog is not served here
    } // destroyed: the outer one is current again
    EXPECT_EQ(GetCurrentProgressDialog(), &outer);
    outer.DestroyWindow();
    EXPECT_TRUE(IsNoProgressDialogOpen());
}

TEST_F(ProgressTest, AbortDialogCancelAndPumping)
{
    CAbortDlg dialog;
    dialog.Start(700);
    CFakeView* view = factory.last;
    dialog.SetStatusText(9002, "Vänta ...");
    EXPECT_EQ(view->status, "Vänta ...");
    EXPECT_EQ(view->pumps, 1); // the status text pumps first

    // The user cancels while the work pumps: the next pump says stop.
    view->onPump = [&] { dialog.OnCancel(); };
    EXPECT_FALSE(PumpAbortMessages());
    EXPECT_TRUE(dialog.IsAborted());
    const int pumps = view->pumps;
    EXPECT_FALSE(PumpAbortMessages()); // aborted: no more pumping
    EXPECT_EQ(view->pumps, pumps);

    // Start again clears the flag; a cancel question asks first.
    dialog.Start(700);
    EXPECT_FALSE(dialog.IsAborted());
    dialog.m_cancelQuestion = 813;
    presenter.answers = {2}; // "Nej"
    dialog.OnCancel();
    EXPECT_FALSE(dialog.IsAborted());
    presenter.answers = {1}; // "Ja"
    dialog.OnCancel();
    EXPECT_TRUE(dialog.IsAborted());
    EXPECT_EQ(presenter.boxes.back().buttons.size(), 2u);

    // Without its cancel button the command does nothing.
    dialog.Start(700);
    dialog.RemoveCancelButton();
    dialog.OnCancel();
    EXPECT_FALSE(dialog.IsAborted());
}

TEST_F(ProgressTest, SilentModeMakesNoAbortWindow)
{
    struct CSilent : CAppSupport
    {
        bool IsSilentMode() const override { return true; }
    } silent;
    SetAppSupport(&silent);
    CAbortDlg dialog;
    dialog.Start(700);
    EXPECT_FALSE(dialog.HasWindow());
    EXPECT_TRUE(IsNoProgressDialogOpen());
    EXPECT_TRUE(PumpAbortMessages());
    dialog.SetStatusText(1, "x");
    EXPECT_TRUE(dialog.DestroyWindow());
    SetAppSupport(nullptr);
}

TEST_F(ProgressTest, PercentagesAndTheirText)
{
    CAbortDlg2 dialog;
    ASSERT_TRUE(dialog.Start(701, 9032, true));
    CFakeView* view = factory.last;
    const struct { int lower, upper, position, percent; } cases[] = {
        {0, 200, 50, 25}, {10, 10, 10, 100}, {50, 150, 100, 50}, {0, 3, 2, 66}, {0, 100, -5, -5},
    };
    for (const auto& c : cases)
    {
        dialog.SetRange(c.lower, c.upper, 1);
        EXPECT_EQ(dialog.Percentage(c.position), c.percent) << c.lower << ".." << c.upper;
    }
    dialog.SetRange(0, 200, 1);
    dialog.SetPos(50);
    dialog.SetPos(51); // still 25%
    EXPECT_EQ(view->percentTexts, std::vector<std::string>{"25%"});
    EXPECT_EQ(dialog.SetPos(60), 51); // the bar's previous position
    EXPECT_EQ(view->range, (std::pair<int, int>{0, 200}));

    dialog.SetRange(0, 20, 1); // the position is clamped into the range
    EXPECT_EQ(dialog.GetPos(), 20);
}

TEST_F(ProgressTest, ThrottledStepsAreNotLost)
{
    int64_t now = 1000;
    CAbortDlg2 dialog;
    dialog.SetClock([&] { return now; });
    ASSERT_TRUE(dialog.Start(701, 9032, false));
    CFakeView* view = factory.last;
    dialog.SetRange(0, 1000, 1);
    dialog.SetUpdateInterval(200);
    view->barPositions.clear();
    for (int i = 0; i < 100; ++i)
    {
        now += 10;
        dialog.StepIt();
    }
    // 1000 ms in 10 ms steps: the bar moved about every 200 ms.
    EXPECT_GE(view->barPositions.size(), 8u);
    EXPECT_LE(view->barPositions.size(), 12u);
    now += 200;
    dialog.StepIt();
    EXPECT_EQ(dialog.GetPos(), 101);
    EXPECT_EQ(view->barPositions.back(), 101);

    // StepAndPump: throttled calls do not pump.
    const int pumps = view->pumps;
    now += 10;
    EXPECT_FALSE(dialog.StepAndPump(true));
    EXPECT_EQ(view->pumps, pumps);
    now += 200;
    dialog.StepAndPump(true);
    EXPECT_EQ(view->pumps, pumps + 1);
    EXPECT_EQ(dialog.GetPos(), 103);
}

TEST_F(ProgressTest, EscCountsOnlyWhilePumpingWithPermission)
{
    CAbortDlg2 dialog;
    ASSERT_TRUE(dialog.Start(701, -1, false));
    CFakeView* view = factory.last;
    dialog.OnEscape(); // outside a pump
    EXPECT_FALSE(dialog.IsAborted());
    view->onPump = [&] { dialog.OnEscape(); };
    EXPECT_FALSE(dialog.PumpMessages(false));
    EXPECT_TRUE(dialog.PumpMessages(true));

    // The cancel button asks the question when there is one.
    CAbortDlg2 asked;
    ASSERT_TRUE(asked.Start(701, -1, false));
    asked.m_cancelQuestion = "Avbryta?";
    presenter.answers = {2};
    asked.OnCancel();
    EXPECT_FALSE(asked.IsAborted());
    EXPECT_EQ(presenter.boxes.back().text, "Avbryta?");
}

TEST_F(ProgressTest, StartFailsWithoutAWindow)
{
    factory.fail = true;
    CAbortDlg2 dialog;
    EXPECT_FALSE(dialog.Start(701, 9032, true));
    EXPECT_TRUE(IsNoProgressDialogOpen());
    EXPECT_EQ(dialog.StepIt(), 1); // the work still counts
    EXPECT_FALSE(dialog.StepAndPump(true));
}
}
