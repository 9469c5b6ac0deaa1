#pragma once

#include "ui/dialog/lib_rect.h"

// The arithmetic of the header band of a work view, without windows: the
// colour gradient lined up with the main window and the dark title box at
// its right end.

// The process-wide gradient colours (0x00BBGGRR) and the split; they start
// unset and the application's start-up sets them.
struct SHeaderGradient
{
    static constexpr unsigned kUnset = 0x1000000;
    unsigned start = kUnset;
    unsigned middle = kUnset;
    unsigned end = kUnset;
    double split = 2.0;

    bool IsSet() const { return start != kUnset && middle != kUnset && end != kUnset; }
};

SHeaderGradient& HeaderGradient();
// RGB(162,176,189), RGB(215,219,228), RGB(222,225,230) and 2.0.
void SetDefaultHeaderGradient();

constexpr int kTitleBoxMinWidth = 160;
constexpr int kTitleStripeWidth = 23;

// The two gradient spans of a band from left to right: [x0, middle) from the
// start colour to the middle one, [middle, x1) from the middle to the end
// colour. mainWidth is the main window's width (0 or less: none), so that
// the colours line up with the whole main window.
struct SGradientSpans
{
    int x0 = 0;
    int middle = 0;
    int x1 = 0;
};
SGradientSpans LayoutHeaderGradient(int left, int right, int mainWidth, double split);

// The title box is 160 pixels for a title up to 152 pixels wide, else the
// title width + 8.
int TitleBoxWidth(int titleWidth);
// Where the title box begins, its green stripe included, in a band whose
// right end (exclusive) is bandRight.
int TitleBoxLeft(int bandRight, int titleWidth);

// The label "Sök:" sits right of `label`'s left and ends 5 pixels before the
// search control; its top is 2 below the control's.
SRect SearchLabelRect(const SRect& label, const SRect& searchCtrl);
