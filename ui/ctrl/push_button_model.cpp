/*
 * Computes push-button geometry as plain data, without touching a window or device context. One
 * function turns the button's state into an ordered list of pen lines, another turns measured
 * sizes into positions for bitmap and text, and a third maps navigation keys to scroll codes. They
 * share no state.
 */
#include "ui/ctrl/push_button_model.h"

// The list is a paint order: later lines cover earlier ones where they meet, so it must be drawn
// from first to last, with the corners at the end. r and b lie one past the last column and row:
// with r = 20 the right edge is at x = 19.
std::vector<SButtonLine> ButtonFrameLines(const SRect& rect, bool isDefault, bool hot, bool pressed)
{
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    using P = EButtonPen;
    std::vector<SButtonLine> lines;
    auto add = [&lines](P pen, int x1, int y1, int x2, int y2) { lines.push_back({pen, x1, y1, x2, y2}); };
    if (!isDefault)
    {
        add(P::Face, l + 1, b - 2, r - 1, b - 2);
        add(P::Face, r - 2, b - 2, r - 2, t);
    }
    else
    {
        add(P::Face, l + 2, b - 3, r - 2, b - 3);
        add(P::Face, r - 3, b - 3, r - 3, t + 1);
    }
    const P outer = pressed ? P::Shadow : (isDefault ? P::Dark : P::Shadow);
    add(outer, l, b - 3, l, t + 1);
    add(outer, l + 1, t + 1, l + 2, t + 1);
    add(outer, l + 2, t, r - 2, t);
    const P inner = pressed ? P::Face : P::Light;
    add(inner, l + 1, b - 3, l + 1, t + 1);
    add(inner, l + 2, t + 1, r - 2, t + 1);
    const P bottom = pressed ? P::Shadow : P::Dark;
    add(bottom, l + 1, b - 2, l + 2, b - 2);
    add(bottom, l + 2, b - 1, r - 2, b - 1);
    add(bottom, r - 2, b - 2, r - 1, b - 2);
    add(bottom, r - 1, b - 3, r - 1, t + 1);
    add(bottom, r - 2, t + 1, r - 1, t + 1);
    if (pressed || isDefault || hot)
    {
        // Pressed wins over default and hot here; the lines partly cover the Face lines added
        // first.
        const P pen = pressed ? P::Light : P::Shadow;
        add(pen, l + 2, b - 2, r - 2, b - 2);
        add(pen, r - 3, b - 3, r - 1, b - 3);
        add(pen, r - 2, b - 3, r - 2, t + 1);
    }
    // Rounded corners.
    add(P::Face, l, t + 1, l, t - 1);
    add(P::Face, l, t, l + 2, t);
    add(P::Face, r - 2, t, r, t);
    add(P::Face, r - 1, t, r - 1, t + 2);
    add(P::Face, r - 1, b - 2, r - 1, b);
    add(P::Face, r - 2, b - 1, r, b - 1);
    add(P::Face, l, b - 1, l + 2, b - 1);
    add(P::Face, l, b - 2, l, b);
    return lines;
}

SButtonContentLayout LayoutButtonContent(const SButtonCaption& caption, const SRect& r, SSize bitmap, SSize text,
                                         int blankWidth)
{
    SButtonContentLayout out;
    const int w = r.Width();
    const int h = r.Height();
    if (caption.bitmap.empty())
    {
        // The bitmap position stays 0, 0. Text wider than r sticks out on both sides: w = 20 and a
        // text width of 30 start it 5 pixels left of r.
        out.text = SRect::FromSize(r.left + (w - text.width) / 2, r.top + (h - text.height) / 2, text.width,
                                   text.height);
        return out;
    }
    const char code = caption.layout[0];
    if (code == 'L' || code == 'l')
    {
        // Without text there is no gap, so a lone bitmap is placed by its own width.
        int gap = 0;
        if (text.width > 0)
            gap = code == 'l' ? 2 : 2 * blankWidth;
        int group = bitmap.width + gap + text.width;
        int x = 0;
        if (caption.Centred())
        {
            if (w - gap / 2 < group)
                group -= gap / 2;
            // With w = 100, a bitmap of 16, blanks of 4 and text of 40, 'L' has gap 8 and group
            // 64: the bitmap starts at 18, the text at 42. 'l' ignores the group and starts at 2.
            x = code == 'l' ? r.left + 2 : r.left + (w - group) / 2;
        }
        else
            x = r.left + 3 * gap / 2;
        out.bitmapX = x;
        out.bitmapY = r.top + (h - bitmap.height) / 2;
        out.text = SRect::FromSize(x + bitmap.width + gap, r.top + (h - text.height) / 2, text.width, text.height);
        return out;
    }
    // Bitmap above the text, the pair centred.
    const int spacing = text.height > 0 ? 2 : 0;
    // With h = 40, bitmap 16 and text 12 the total is 30: the bitmap starts at 5 and the text at
    // 23.
    const int total = bitmap.height + spacing + text.height;
    out.bitmapX = r.left + (w - bitmap.width) / 2;
    out.bitmapY = r.top + (h - total) / 2;
    out.text = SRect::FromSize(r.left + (w - text.width) / 2, out.bitmapY + bitmap.height + spacing, text.width,
                               text.height);
    return out;
}

// For Other the result is false and code keeps its old value, so test the result before using
// code.
bool NavKeyToScrollCode(ENavKey key, int& code)
{
    switch (key)
    {
    case ENavKey::Up:
        code = 0;
        return true;
    case ENavKey::Down:
        code = 1;
        return true;
    case ENavKey::PageUp:
        code = 2;
        return true;
    case ENavKey::PageDown:
        code = 3;
        return true;
    case ENavKey::Home:
        code = 6;
        return true;
    case ENavKey::End:
        code = 7;
        return true;
    case ENavKey::Other:
        break;
    }
    return false;
}
