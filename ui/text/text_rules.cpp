/*
 * Holds the text and geometry rules for marked-up dialog texts, working on strings, rectangles and
 * ids alone. The text functions recognise prefixes without regard to case, strip or extend them,
 * and tell areas from other marked-up texts. The geometry functions sort controls by their
 * position relative to a rectangle, and the last function fills button ids into a copy of a resize
 * table. Results are returned as new values, so the callers' data stays unchanged.
 */
#include "ui/text/text_rules.h"

#include <algorithm>
#include <cctype>

#include "ui/dialog/resize_layout.h"
#include "ui/text/draw_text.h"

namespace
{
void RemoveAll(std::string& text, std::string_view what)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view by)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text, as "#AREA{B:" does, cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}
} // namespace

// The order of the tests matters, because each one sees what the previous one left: "#SUBINFO" may
// be followed by either info directive. "#NCINFOab" is first rewritten to "#INFOab" and ends as
// "ab" with info set and infoFrame clear.
STextDirectives ReadTextDirectives(std::string text)
{
    STextDirectives result;
    bool unframed = false;
    if (StartsWithNoCase(text, "#SUBINFO"))
    {
        RemoveAll(text, "#SUBINFO");
        result.subInfo = true;
    }
    if (StartsWithNoCase(text, "#NCINFO"))
    {
        ReplaceAll(text, "#NCINFO", "#INFO");
        unframed = true;
    }
    if (StartsWithNoCase(text, "#INFO"))
    {
        RemoveAll(text, "#INFO");
        result.infoFrame = !unframed;
        result.info = true;
    }
    result.text = std::move(text);
    return result;
}

std::string DisplayedText(const std::string& text)
{
    if (!StartsWithNoCase(text, "#AREA"))
        return text;
    // Only the exact text "#AREAX" is shown as nothing; "#AREAXyz" is shown as "Xyz". A bare
    // "#AREA" also ends up empty, through substr.
    if (EqualsNoCase(text, "#AREAX"))
        return {};
    return text.substr(5);
}

bool IsAreaStaticText(std::string_view text)
{
    return StartsWithNoCase(text, "{qh:") || StartsWithNoCase(text, "#AREA");
}

bool IsMarkedUpStaticText(std::string_view text)
{
    // Areas are ruled out first, so one text never counts as both kinds.
    if (IsAreaStaticText(text))
        return false;
    return HasMarkup(text) || StartsWithNoCase(text, "#SUBINFO") || StartsWithNoCase(text, "#INFO") ||
           StartsWithNoCase(text, "#NCINFO");
}

// Adds the code "{fm11:6}" to an area's title. Texts without the area prefix and the two bare
// forms come back as they are.
std::string AreaTemplateText(const std::string& text)
{
    if (!StartsWithNoCase(text, "#AREA"))
        return text;
    if (EqualsNoCase(text, "#AREA") || EqualsNoCase(text, "#AREAX"))
        return text;
    if (text.size() > 5 && text[5] == '{')
    {
        std::string out = text;
        // The code goes right behind the first colon: "#AREA{B:Title}" becomes
        // "#AREA{B:{fm11:6}Title}".
        const size_t colon = out.find(':');
        if (colon != std::string::npos)
            out.insert(colon + 1, "{fm11:6}");
        return out;
    }
    std::string out = text;
    // A title without a leading brace gets its own part in front: "#AREATitle" becomes
    // "#AREA{B:{fm11:6} }Title".
    ReplaceAll(out, "#AREA", "#AREA{B:{fm11:6} }");
    return out;
}

bool IsTitledArea(std::string_view storedText)
{
    return StartsWithNoCase(storedText, "#AREA") && !EqualsNoCase(storedText, "#AREA") &&
           !EqualsNoCase(storedText, "#AREAX");
}

bool IsHelpLinkArea(std::string_view storedText)
{
    return StartsWithNoCase(storedText, "{qh:");
}

std::string GroupCaptionText(std::string_view caption)
{
    std::string out(caption);
    if (!out.empty())
        out.insert(0, " ");
    return out;
}

// Sorts the children by their height relative to the area. For an area from 100 to 200, a child at
// 120 to 150 is inside, 90 to 210 spans it, 200 to 220 is below and 50 to 80 is above.
SAreaLists BuildAreaLists(const SRect& a, const std::vector<SChildRect>& children)
{
    auto overlapsVertically = [&](const SRect& c) {
        return (c.top <= a.top && c.bottom > a.bottom) || (c.top >= a.top && c.top < a.bottom) ||
               (a.top <= c.bottom && c.bottom <= a.bottom);
    };
    auto overlapsHorizontally = [&](const SRect& c) {
        return (c.left >= a.left && c.left <= a.right) || (c.right >= a.left && c.right <= a.right) ||
               (c.left < a.left && c.right > a.right);
    };
    // One child beside the area at the same height is enough to limit all the lists to children
    // that share some of its width. The area's own buttons do not trigger this.
    bool sideBySide = false;
    for (const SChildRect& child : children)
        if (!child.ownButton && overlapsVertically(child.rect) && (child.rect.right < a.left || child.rect.left > a.right))
            sideBySide = true;

    SAreaLists lists;
    for (const SChildRect& child : children)
    {
        const SRect& c = child.rect;
        if (sideBySide && !overlapsHorizontally(c))
            continue;
        // A partial overlap counts as inside: for an area from 100 to 200, both 80 to 150 and 150
        // to 250 qualify.
        const bool inside = (c.top >= a.top && c.bottom < a.bottom) || (c.bottom >= a.top && c.bottom < a.bottom) ||
                            (c.top >= a.top && c.top < a.bottom);
        if (inside && !child.ownButton)
        {
            // The hidden and disabled lists repeat ids from this one, and a child can be in both.
            lists.inside.push_back(child.id);
            if (!child.visible)
                lists.hiddenInside.push_back(child.id);
            if (!child.enabled)
                lists.disabledInside.push_back(child.id);
        }
        else if (c.top >= a.bottom)
            lists.below.push_back(child.id);
        else if (c.top <= a.top && c.bottom > a.bottom)
            lists.spanning.push_back(child.id);
        else if (c.bottom < a.top)
            lists.above.push_back(child.id);
    }
    return lists;
}

// Finds how far down r may reach, taking the nearest limit among the rectangles that share some of
// its width. With r from 10 to 50, neighbours at 30 to 80, 0 to 100 and from 70 on offer 81, 98
// and 70, so the result is 70. Without a limit r keeps its bottom.
int StretchBottom(const SRect& r, const std::vector<SRect>& others)
{
    int best = -1;
    for (const SRect& o : others)
    {
        const bool horizontal = (o.left >= r.left && o.left <= r.right) || (o.right >= r.left && o.right <= r.right) ||
                                (o.left <= r.left && o.right >= r.right);
        if (!horizontal)
            continue;
        int candidate = -1;
        if (r.top < o.top && o.top < r.bottom && r.bottom < o.bottom)
            candidate = o.bottom + 1;
        else if (o.top < r.top && o.bottom > r.bottom)
            candidate = o.bottom - 2;
        else if (o.top > r.bottom)
            candidate = o.top;
        if (candidate >= 0 && (best < 0 || candidate < best))
            best = candidate;
    }
    return best < 0 ? r.bottom : best;
}

int FirstChildOnBox(int boxId, const SRect& r, const std::vector<SChildRect>& children)
{
    for (const SChildRect& child : children)
    {
        const SRect& c = child.rect;
        // A left or right edge must fall within the box, so a child reaching past it on both sides
        // is not counted. The first match in list order wins, not the topmost.
        const bool edgeWithin = (c.left >= r.left && c.left <= r.right) || (c.right >= r.left && c.right <= r.right);
        if (c.top >= r.top && c.bottom < r.bottom && edgeWithin && child.id != boxId && child.id != 1 && child.id != 2)
            return child.id;
    }
    return -1;
}

std::vector<CtrlResizeEntry> CollectTextButtonIds(const CtrlResizeEntry* table, const std::vector<int>& buttonIds)
{
    std::vector<CtrlResizeEntry> copy;
    if (table == nullptr)
        return copy;
    size_t end = 0;
    // The table must end with a row whose id is -1, as nothing else stops this count. A null table
    // gives an empty vector without an end row.
    while (table[end].ctrlId != -1)
        ++end;
    copy.assign(table, table + end + 1); // with the end row
    size_t row = 0;
    while (row < end && copy[row].ctrlId != 0)
        ++row;
    // Rows 5, 0, 0, -1 with the ids 900 and 901 become 5, 900, 901, -1. Ids left over at the end
    // row are dropped, and unused rows keep their 0.
    for (int id : buttonIds)
    {
        if (row >= end)
            break;
        if (copy[row].ctrlId == 0)
            copy[row].ctrlId = id;
        ++row;
    }
    return copy;
}
