#pragma once

#include <optional>
#include <string>

// How an owner-drawn bitmap button looks, read from the button's own text:
// "<style>?<layout><form>?<picture>[:<label>]", e.g. "S LC OK_PIC:&Ok".
// style: S/s flat, else 3-D; lower case: magenta in the picture is transparent.
// layout: L picture left of the label, else picture above it; form C/c: small font.
struct SBitmapButtonDesc
{
    bool flat = false;
    bool transparent = false;
    bool pictureLeft = false;
    bool smallForm = false;
    std::string picture;
    std::string label; // with its "&"
    bool operator==(const SBitmapButtonDesc&) const = default;
};

// Empty when the text is too short to hold a picture name, or longer than 100 characters.
std::optional<SBitmapButtonDesc> ParseBitmapButtonText(const std::string& text);
// The label without the mnemonic marks ("&&" stays one "&").
std::string StripMnemonic(const std::string& label);

struct SBitmapButtonPlace
{
    int pictureX = 0;
    int pictureY = 0;
    int labelX = 0;
    int labelY = 0;
};
// Where picture and label go inside a button of the given size.
SBitmapButtonPlace PlaceBitmapButton(const SBitmapButtonDesc& desc, int buttonWidth, int buttonHeight,
                                     int pictureWidth, int pictureHeight, int labelWidth, int labelHeight,
                                     int blankWidth);
