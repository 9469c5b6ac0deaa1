#pragma once

#include <string>

// The caption markup of the library's push buttons, e.g.
// "b_LC_BTNSAVE|BTNSAVEDISABLED:&Spara\nSparar ändringarna": character 1
// framed or not ('S'/'s' = no frame) and, in lower case, magenta as the
// transparent colour of the bitmaps; characters 3-4 the layout; from
// character 6 the bitmap names up to ':'; then the text; the tooltip after
// the first newline. A caption without the '_' marks is plain text.
struct SButtonCaption
{
    bool coded = false;
    bool framed = true;
    bool transparent = false; // magenta is see-through
    char layout[2] = {' ', ' '};
    std::string bitmap;
    std::string disabledBitmap;
    std::string text;
    std::string tooltip;

    bool BitmapLeftOfText() const { return layout[0] == 'L' || layout[0] == 'l'; }
    bool Centred() const { return BitmapLeftOfText() && (layout[1] == 'C' || layout[1] == 'c'); }
};

SButtonCaption ParseButtonCaption(const std::string& caption);
