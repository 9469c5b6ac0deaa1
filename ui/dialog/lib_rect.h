#pragma once

#include <algorithm>

// A rectangle in pixels, left/top inclusive and right/bottom exclusive, as
// the layout arithmetic of the dialogs works with it.
struct SRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Moves the rectangle so that its top-left corner is (x, y), keeping the size.
    void MoveTo(int x, int y) { Offset(x - left, y - top); }

    static SRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    friend bool operator==(const SRect&, const SRect&) = default;
};

// The common part of two rectangles; an empty rectangle when they do not meet.
inline SRect IntersectRect(const SRect& a, const SRect& b)
{
    SRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
    if (r.IsEmpty())
        return {};
    return r;
}
