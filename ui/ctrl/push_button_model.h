#pragma once

#include <vector>

#include "ui/ctrl/button_caption.h"
#include "ui/dialog/lib_rect.h"

// The drawing rules of the library's push button without a window: the
// lines of its rounded 3D frame and where bitmap and text go.

enum class EButtonPen
{
    Face,
    Dark,   // 3D dark shadow
    Shadow, // button shadow
    Light,  // button highlight
};

// One line from (x1, y1) to (x2, y2), the end point not drawn.
struct SButtonLine
{
    EButtonPen pen;
    int x1, y1, x2, y2;

    friend bool operator==(const SButtonLine&, const SButtonLine&) = default;
};

// The frame of a button in r: default (a darker outer edge and one more
// inner line), hot (the inner shadow line), pressed (sunken).
std::vector<SButtonLine> ButtonFrameLines(const SRect& r, bool isDefault, bool hot, bool pressed);

struct SSize
{
    int width = 0;
    int height = 0;
};

// Where the content of a button goes.
struct SButtonContentLayout
{
    int bitmapX = 0;
    int bitmapY = 0;
    SRect text; // the text's own rectangle
};

// Places bitmap and text of the caption in r. blankWidth is the width of
// one blank in the button's font (the 'L' gap is two of them).
SButtonContentLayout LayoutButtonContent(const SButtonCaption& caption, const SRect& r, SSize bitmap, SSize text,
                                         int blankWidth);

// Up, Down, PgUp, PgDn, Home and End as scroll codes for a scroll window
// (0 line up, 1 line down, 2 page up, 3 page down, 6 top, 7 bottom).
enum class ENavKey
{
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Other,
};
bool NavKeyToScrollCode(ENavKey key, int& code);
