/*
 * Tests the flat look as pure decisions: which widgets it takes over, which colours their frames
 * get and how the hot widget changes. Classification comes from a description of the widget,
 * frames from a few flags, and the hover step from the old and new widget, so no window is needed.
 */
#include "ui/ctrl/flat_look_model.h"

#include <gtest/gtest.h>

TEST(FlatLookModelTest, OnlyControlsThatDrawNoLookOfTheirOwnAreTakenOver)
{
    struct Case
    {
        SFlatWidgetInfo info;
        EFlatClass kind;
    };
    SFlatWidgetInfo flatButton{EFlatWidget::PushButton, true};
    SFlatWidgetInfo simpleCombo{EFlatWidget::ComboBox};
    simpleCombo.simpleCombo = true;
    SFlatWidgetInfo borderlessList{EFlatWidget::List};
    borderlessList.hasBorder = false;
    SFlatWidgetInfo grip{EFlatWidget::ScrollBar};
    grip.sizeGrip = true;
    // The kind of widget alone does not decide. A combo box, list or scroll bar is normally a
    // candidate, but the simple style, a missing border or a size grip rules it out.
    const Case cases[] = {
        {{EFlatWidget::GroupBox}, EFlatClass::None},
        {flatButton, EFlatClass::None},
        {{EFlatWidget::PushButton}, EFlatClass::PushButton},
        {simpleCombo, EFlatClass::None},
        {{EFlatWidget::ComboBox}, EFlatClass::ComboBox},
        {{EFlatWidget::Edit}, EFlatClass::Edit},
        {borderlessList, EFlatClass::None},
        {{EFlatWidget::Tree}, EFlatClass::Control},
        {grip, EFlatClass::None},
        {{EFlatWidget::Other}, EFlatClass::None},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].kind, ClassifyForFlatLook(cases[i].info)) << "case " << i;
}

TEST(FlatLookModelTest, FrameColoursFollowHotEnabledAndReadOnly)
{
    using C = EFlatColour;
    // In these five cases the outer pair stays the same and only the inner colours react. Hot
    // darkens the third colour to DkShadow, and the fourth argument turns it into BtnHighlight.
    // Setting the third argument gives an enabled control the same inner pair as a disabled one.
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::DkShadow, C::Light3D}),
              FlatControlFrame(true, true, false, false));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::Light3D, C::Light3D}),
              FlatControlFrame(false, true, false, false));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::BtnHighlight, C::Light3D}),
              FlatControlFrame(false, true, false, true));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::BtnFace, C::BtnFace}),
              FlatControlFrame(false, true, true, false));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::BtnFace, C::BtnFace}),
              FlatControlFrame(false, false, false, false));
    EXPECT_EQ((SFlatFrame{C::BtnFace, C::BtnFace, C::BtnFace, C::BtnFace}), FlatComboButtonFrame(true, false));
    // An indeterminate check box is filled with the highlight colour.
    EXPECT_EQ(C::BtnHighlight, FlatCheckBoxFrame(false, true, true).innerTopLeft);
    EXPECT_EQ(C::Window, FlatCheckBoxFrame(false, true, false).innerTopLeft);
    // The radio ring: dark inside when hot, its lower right light when disabled.
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::Window, C::DkShadow, C::BtnFace}), FlatRadioFrame(true, true));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::Window, C::Window, C::BtnFace}), FlatRadioFrame(false, true));
    EXPECT_EQ((SFlatFrame{C::BtnShadow, C::BtnHighlight, C::BtnFace, C::BtnFace}), FlatRadioFrame(false, false));
}

TEST(FlatLookModelTest, HoverMovesInOneStepExceptWhileCaptured)
{
    int a = 1;
    int b = 2;
    // One call reports both the new hot widget and the one just left, so the caller can update
    // both without a state in between where neither is hot.
    SHoverStep<int*> step = StepHover<int*>(&a, &b, false);
    EXPECT_EQ(&b, step.hot);
    EXPECT_EQ(&a, step.left);
    // During capture the hot widget stays, even with the pointer over another one, and nothing
    // counts as left.
    step = StepHover<int*>(&a, &b, true);
    EXPECT_EQ(&a, step.hot);
    EXPECT_EQ(nullptr, step.left);
    step = StepHover<int*>(&a, nullptr, false);
    EXPECT_EQ(nullptr, step.hot);
    EXPECT_EQ(&a, step.left);
    // Staying on the same widget reports nothing left, so there is nothing to restore.
    step = StepHover<int*>(&a, &a, false);
    EXPECT_EQ(nullptr, step.left);
}
