/*
 * Turns a button's text into a drawing description and computes where its picture and label go. It
 * works on plain strings and pixel sizes and keeps no state, so the caller measures picture and
 * text first.
 */
#include "ui/frame/bitmap_button_desc.h"

std::optional<SBitmapButtonDesc> ParseBitmapButtonText(const std::string& text)
{
    // Five prefix characters plus at least one for the picture name make six.
    if (text.size() < 6 || text.size() > 100)
        return std::nullopt;
    SBitmapButtonDesc desc;
    const char style = text[0];
    desc.flat = style == 'S' || style == 's';
    desc.transparent = style >= 'a';
    desc.pictureLeft = text[2] == 'L';
    desc.smallForm = text[3] == 'C' || text[3] == 'c';
    const std::string rest = text.substr(5);
    // The first colon splits, so a label may itself contain colons. "S LC OK_PIC:&Ok" gives
    // picture "OK_PIC" and label "&Ok"; without a colon the label stays empty.
    const size_t colon = rest.find(':');
    desc.picture = rest.substr(0, colon);
    if (colon != std::string::npos)
        desc.label = rest.substr(colon + 1);
    if (desc.picture.empty())
        return std::nullopt;
    return desc;
}

std::string StripMnemonic(const std::string& label)
{
    std::string out;
    for (size_t i = 0; i < label.size(); ++i)
    {
        if (label[i] == '&')
        {
            // "A&&B" becomes "A&B", while "&Ok" becomes "Ok"; a single "&" at the end is dropped.
            if (i + 1 < label.size() && label[i + 1] == '&')
            {
                out += '&';
                ++i;
            }
            continue;
        }
        out += label[i];
    }
    return out;
}

SBitmapButtonPlace PlaceBitmapButton(const SBitmapButtonDesc& desc, int buttonWidth, int buttonHeight,
                                     int pictureWidth, int pictureHeight, int labelWidth, int labelHeight,
                                     int blankWidth)
{
    SBitmapButtonPlace place;
    const bool hasLabel = !desc.label.empty();
    if (desc.pictureLeft)
    {
        int gap = hasLabel ? 2 * blankWidth : 0;
        int content = pictureWidth + gap + (hasLabel ? labelWidth : 0);
        // With button width 75, picture 16, label 54 and blank 3, the content of 76 is too wide;
        // halving the gap to 3 gives 73, so the picture starts at 1 and the label at 20.
        if (desc.smallForm && content > buttonWidth)
        {
            gap /= 2;
            content = pictureWidth + gap + (hasLabel ? labelWidth : 0);
        }
        place.pictureX = desc.smallForm ? (buttonWidth - content) / 2 : gap * 3 / 2;
        place.pictureY = (buttonHeight - pictureHeight) / 2;
        place.labelX = place.pictureX + pictureWidth + gap;
        place.labelY = (buttonHeight - labelHeight) / 2;
        return place;
    }
    // Two pixels separate picture and label: heights 32 and 13 in a 50 high button make 47,
    // putting the picture at 1 and the label at 35.
    const int content = pictureHeight + (hasLabel ? 2 + labelHeight : 0);
    place.pictureX = (buttonWidth - pictureWidth) / 2;
    place.pictureY = (buttonHeight - content) / 2;
    place.labelX = (buttonWidth - labelWidth) / 2;
    place.labelY = place.pictureY + pictureHeight + 2;
    return place;
}
