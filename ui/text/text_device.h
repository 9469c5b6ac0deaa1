#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/lib_rect.h"
#include "ui/dialog/lib_settings.h"

// What the markup text engine needs of a drawing surface: the selected font
// and colours, text measuring and single-line text drawing. The window layer
// implements it over a wxDC; tests use fixed metrics. No window code here.

// A font as the engine describes it (the fields of a classic logical font).
struct CTextFont
{
    int height = 0; // pixels; negative: character height, as fonts are made from points
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::string faceName;

    friend bool operator==(const CTextFont&, const CTextFont&) = default;
};

// Text-drawing flags (the values the dialog templates' styles map to).
inline constexpr unsigned kDtCenter = 0x1;
inline constexpr unsigned kDtRight = 0x2;
inline constexpr unsigned kDtVCenter = 0x4;
inline constexpr unsigned kDtWordBreak = 0x10;
inline constexpr unsigned kDtSingleLine = 0x20;
inline constexpr unsigned kDtWordEllipsis = 0x40000;
inline constexpr unsigned kDtNoClip = 0x100;
inline constexpr unsigned kDtCalcRect = 0x400;
inline constexpr unsigned kDtNoPrefix = 0x800;
inline constexpr unsigned kDtPathEllipsis = 0x4000;
inline constexpr unsigned kDtEndEllipsis = 0x8000;

// System colour numbers the engine asks for.
inline constexpr int kSysColorWindowText = 8;
inline constexpr int kSysColorBtnShadow = 16;

class ITextDevice
{
public:
    virtual ~ITextDevice() = default;

    virtual CTextFont GetFont() const = 0;
    virtual void SelectFont(const CTextFont& font) = 0;
    virtual ColorRef GetTextColor() const = 0;
    virtual void SetTextColor(ColorRef color) = 0;
    virtual bool IsTransparent() const = 0;
    virtual void SetTransparent(bool transparent) = 0;
    // Width of the text (no mnemonic prefixes in it) in the selected font.
    virtual int MeasureText(std::string_view text) = 0;
    // Draws one line: `text` as written, with its "&" mnemonic prefixes
    // (shown underlined unless kDtNoPrefix), aligned in `rect` by `format`.
    virtual void DrawText(std::string_view text, const SRect& rect, unsigned format) = 0;
    // Vertical pixels per logical inch (fonts are made from points with it).
    virtual int GetLogPixelsY() const { return 96; }
    // Colour provider / system colour by number.
    virtual ColorRef GetSysColor(int index) const { return index == kSysColorBtnShadow ? 0x808080 : 0; }
    // The audible signal of layout trouble; silent by default.
    virtual void Beep() {}
};
