/*
 * Checks two models behind button controls without any window: the parser of coded button
 * captions, and the spin button that steps a target. The spin tests play the mouse and the timer
 * themselves, passing pixel positions and a height of 20, and read the steps from CountingEdit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/ctrl/button_caption.h"
#include "ui/ctrl/spin_model.h"

TEST(ButtonCaptionTest, Markup)
{
    SButtonCaption c = ParseButtonCaption("b_LC_BTNSAVE|BTNSAVEDISABLED:&Spara\nSparar ändringarna");
    EXPECT_TRUE(c.coded);
    EXPECT_TRUE(c.framed);
    EXPECT_TRUE(c.transparent);
    EXPECT_TRUE(c.Centred());
    EXPECT_EQ("BTNSAVE", c.bitmap);
    EXPECT_EQ("BTNSAVEDISABLED", c.disabledBitmap);
    EXPECT_EQ("&Spara", c.text);
    EXPECT_EQ("Sparar ändringarna", c.tooltip);

    // The leading letter decides frame and background: "b" is framed and transparent, "s" has no
    // frame, and "B" is not transparent.
    c = ParseButtonCaption("s_CC_START:");
    EXPECT_FALSE(c.framed);
    EXPECT_EQ("START", c.bitmap);
    EXPECT_EQ("", c.text);
    EXPECT_FALSE(c.BitmapLeftOfText());

    c = ParseButtonCaption("B_Lx_PIC");
    EXPECT_FALSE(c.transparent);
    EXPECT_TRUE(c.BitmapLeftOfText());
    EXPECT_FALSE(c.Centred());
    EXPECT_EQ("", c.text); // no ':' : no text

    c = ParseButtonCaption("&Avbryt");
    EXPECT_FALSE(c.coded);
    EXPECT_EQ("&Avbryt", c.text);
}

namespace
{
class CountingEdit : public ISpinTarget
{
public:
    bool SpinMayInput() override { return allow; }
    // The step is recorded even when it is refused; a result other than 0 means refusal.
    int SpinStep(int step) override
    {
        steps.push_back(step);
        return refuse ? 1 : 0;
    }
    bool allow = true;
    bool refuse = false;
    std::vector<int> steps;
};
} // namespace

TEST(SpinModelTest, HoldingRepeatsFasterAndFaster)
{
    CountingEdit edit;
    CSpinModel spin;
    spin.SetTarget(&edit);
    ASSERT_TRUE(spin.OnPress(2, 20)); // upper half
    // The press itself has already stepped once. The three repeats shorten the period from 700 to
    // 350 and then to 50, where it stays, which makes four steps in all.
    EXPECT_EQ(700, spin.GetRepeatPeriod());
    EXPECT_EQ(350, spin.OnRepeat(20));
    EXPECT_EQ(50, spin.OnRepeat(20));
    EXPECT_EQ(50, spin.OnRepeat(20));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), edit.steps);
    EXPECT_TRUE(spin.IsUpperPressed(20));
    spin.OnRelease();
    edit.steps.clear();
    spin.OnPress(18, 20);
    EXPECT_EQ((std::vector<int>{-1}), edit.steps);
}

TEST(SpinModelTest, DragFromTheMiddleStepsPerTwoPixels)
{
    CountingEdit edit;
    CSpinModel spin;
    spin.SetTarget(&edit);
    // Position 10 of 20 is the middle, which starts a drag and does not step.
    ASSERT_TRUE(spin.OnPress(10, 20));
    EXPECT_TRUE(spin.IsDragging());
    EXPECT_TRUE(edit.steps.empty());
    EXPECT_TRUE(spin.OnMove(0)); // 10 pixels up
    EXPECT_EQ((std::vector<int>{5}), edit.steps);
    edit.refuse = true;
    // Moving 4 pixels further asks for another step; the target's refusal ends the drag.
    EXPECT_FALSE(spin.OnMove(-4));
    EXPECT_FALSE(spin.IsDragging());
}

TEST(SpinModelTest, RefusedInputDoesNotStep)
{
    CountingEdit edit;
    edit.allow = false;
    CSpinModel spin;
    spin.SetTarget(&edit);
    EXPECT_FALSE(spin.OnPress(2, 20));
    EXPECT_TRUE(edit.steps.empty());
    EXPECT_FALSE(spin.IsHeld());
}
