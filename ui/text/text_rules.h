#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog/lib_rect.h"
#include "util/value/char_case.h"

// The text rules of marked-up dialog texts and text areas that need no
// window: template directives, the area texts and captions, the collapsed
// height, the placement of areas' member controls, stretching a control to
// the next one and the text-button rows of a resize table.


// ---- marked-up statics ---------------------------------------------------------------------
struct STextDirectives
{
    std::string text;     // the text without its directives
    bool subInfo = false; // "#SUBINFO": light-yellow panel
    bool infoFrame = false;
    bool info = false;    // "#INFO" (or "#NCINFO"): an info text, put ahead of the controls on it
};
// Reads the directives at the start of a template text: "#SUBINFO", then
// "#NCINFO" (an unframed info text), then "#INFO" (framed). Each test is
// case-blind; the removal is exact-case.
STextDirectives ReadTextDirectives(std::string text);

// The text an area or text shows: a leading "#AREA" goes ("#AREAX" alone shows nothing).
std::string DisplayedText(const std::string& text);

// Whether a static of that template text becomes a marked-up text
// (markup, or an info directive) and whether it becomes a text area.
bool IsMarkedUpStaticText(std::string_view text);
bool IsAreaStaticText(std::string_view text);
// The template text of an area as the area shows it, with its caption triangle.
std::string AreaTemplateText(const std::string& text);
// Whether an area with this text is titled (gets the etched frame and an inset of 3).
bool IsTitledArea(std::string_view storedText);
// Whether the area is a help link ("{qh:").
bool IsHelpLinkArea(std::string_view storedText);

// The caption of a "#GRP" group box: the rest of the text, with one leading blank when not empty.
std::string GroupCaptionText(std::string_view caption);

// ---- control geometry -----------------------------------------------------------------------
struct SChildRect
{
    int id = 0;
    SRect rect;
    bool visible = true;
    bool enabled = true;
    bool ownButton = false; // the area itself or one of its caption buttons
};

// The six member lists of an area (control ids in z-order, without the end marker).
struct SAreaLists
{
    std::vector<int> inside;
    std::vector<int> hiddenInside;
    std::vector<int> disabledInside;
    std::vector<int> below;
    std::vector<int> above;
    std::vector<int> spanning;
};
SAreaLists BuildAreaLists(const SRect& area, const std::vector<SChildRect>& children);

// The bottom a control (rect) is stretched to, over the other children's rectangles.
int StretchBottom(const SRect& rect, const std::vector<SRect>& others);

// The first child that lies on an info box: it qualifies when its top is on
// or below the box's top, its bottom above the box's bottom, one of its side
// edges within the box, and it is neither the box nor OK nor Cancel. -1 when none.
int FirstChildOnBox(int boxId, const SRect& box, const std::vector<SChildRect>& children);

// ---- resize tables ---------------------------------------------------------------------------
struct CtrlResizeEntry;
// A dialog's own copy of its resize table, with the buttons of one text
// written into its placeholder rows (id 0), from the first row whose id is 0
// or -1 on; the given table is never written.
std::vector<CtrlResizeEntry> CollectTextButtonIds(const CtrlResizeEntry* table, const std::vector<int>& buttonIds);
