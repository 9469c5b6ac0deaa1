/*
 * Computes the header band's colours and positions as plain numbers, which the view's drawing code
 * turns into wx calls. The gradient settings are one shared object, reached and changed through
 * the reference from HeaderGradient.
 */
#include "ui/ctrl/app_view_model.h"

namespace
{
constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | (g << 8) | (b << 16);
}
} // namespace

SHeaderGradient& HeaderGradient()
{
    static SHeaderGradient gradient;
    return gradient;
}

void SetDefaultHeaderGradient()
{
    SHeaderGradient& g = HeaderGradient();
    g.start = Rgb(162, 176, 189);
    g.middle = Rgb(215, 219, 228);
    g.end = Rgb(222, 225, 230);
    g.split = 2.0;
}

SGradientSpans LayoutHeaderGradient(int left, int right, int mainWidth, double split)
{
    // A band from 200 to 1000 in a main window 1000 wide gives d = 200, so x0 is 0, x1 is 840 and,
    // with split 2, middle is 420. A larger split moves the middle further left.
    const int d = mainWidth > 0 ? mainWidth - (right - left) : 0;
    SGradientSpans spans;
    spans.x0 = left - d;
    spans.x1 = right - kTitleBoxMinWidth;
    if (split == 0.0)
        split = 2.0; // a zero split would divide by zero
    spans.middle = static_cast<int>((spans.x1 - spans.x0) / split + spans.x0);
    return spans;
}

int TitleBoxWidth(int titleWidth)
{
    // A width of 152 gives 160 and 153 gives 161, so the two cases meet without a jump.
    return titleWidth <= kTitleBoxMinWidth - 8 ? kTitleBoxMinWidth : titleWidth + 8;
}

int TitleBoxLeft(int bandRight, int titleWidth)
{
    return bandRight - TitleBoxWidth(titleWidth) - kTitleStripeWidth;
}

SRect SearchLabelRect(const SRect& label, const SRect& searchCtrl)
{
    // Left and bottom stay those of the label; only top and right follow the control.
    SRect r = label;
    r.top = searchCtrl.top + 2;
    r.right = searchCtrl.left - 5;
    return r;
}
