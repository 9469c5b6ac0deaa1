#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/text_device.h"
#include "util/value/markup_text.h"

// Brace markup of dialog texts: "{codes:content}" groups, nestable, with
// bold, italic, underline, colours, fonts and action parts (buttons, help
// links, links). CPDrawText lays such a text out into a rectangle, wraps it
// at blanks, draws the runs through an ITextDevice and reports every action
// part as a CTextAction, whose place it only reserves: the caller makes a
// control for it. Positions are byte offsets of the UTF-8 text.

// The current look and action of the text.
struct CTextStyle
{
    CTextFont font;
    ColorRef color = 0;
    std::string target;
    std::string tooltip;
    char kind = '0'; // '0' none, 'B' button, 'H' help, 'L' link
    bool uFlag = false;
};

// One action part as laid out.
struct CTextAction
{
    SRect area;      // in the device's coordinates
    char kind = '0'; // 'B', 'H' or 'L'
    std::string target;
    std::string tooltip; // help actions only
    CTextFont font;
    ColorRef color = 0;
    std::string text; // the label as written (with "&" prefixes), then any hidden text
    bool uFlag = false;
};

using CTextActionList = std::vector<CTextAction>;

// What the engine needs to know of the window that shows the text.
struct STextWindow
{
    bool enabled = true;
    bool infoText = false; // an info or sub-info text: starts in black
};

class CPDrawText
{
public:
    CPDrawText() = default;
    virtual ~CPDrawText() = default;

    // Lays out and draws `text` into `rect` (updated as described below);
    // returns the height used. `actions` is emptied and receives one record
    // per action part; null is allowed (the records are then dropped).
    // kDtWordBreak or kDtCalcRect wrap lines; kDtCalcRect only measures and,
    // for a one-line text, sets rect.right to where the text ends.
    // redSymbols: symbol-face texts are red instead of the window-text colour.
    int Draw(const STextWindow* window, ITextDevice& dc, std::string_view text, SRect& rect, unsigned format,
             CTextActionList* actions, bool redSymbols = false);

    virtual void SetPresetFont(char code, CTextStyle& style);
    // Reads a face code and a size at `cursor` (an index into the prefix-free
    // text) and applies them; false, with both untouched, for an unknown face.
    virtual bool ParseFontCode(int& cursor, CTextStyle& style);

    // The starting style of a text drawn on `dc` for `window`.
    void InitStyleFromDC(CTextStyle& style, const STextWindow* window);

    // Where the stall guard's warnings go (none: dropped).
    static inline void (*s_diagnostic)(const std::string& message) = nullptr;

private:
    int DrawRange(int start, int end);
    void PlainLayout(int pos, int last, int rangeStart);
    void ActionLayout(int pos, int last);
    struct SBreak
    {
        int n = 0;
        int next = 0;
        bool wrapped = false;
    };
    SBreak BreakLine(int a, int e, int width);
    int ParseCodes(int start, int end);
    int GroupLength(int start, int end) const;
    void DrawRun(int pos, int n);
    void NewLine();
    char At(int i) const { return i >= 0 && i < m_length ? m_text[static_cast<size_t>(i)] : '\0'; }
    int MeasureRange(int a, int count);
    int NextCharPos(int i) const;

    ITextDevice* m_dc = nullptr;
    std::string m_text;            // prefixes removed
    std::string m_callerText;      // as given
    std::vector<int> m_callerPos;  // caller position of each prefix-free position (and the end)
    int m_length = 0;
    SRect m_rect;
    unsigned m_format = 0;
    CTextActionList* m_actions = nullptr;
    int m_lineHeight = 0;
    bool m_redSymbols = false;
    int m_y = 0;
    int m_x = 0;
    CTextStyle m_style;
    CTextFont m_startFont;
    bool m_fontSelected = false;
    bool m_enabled = true;
};

