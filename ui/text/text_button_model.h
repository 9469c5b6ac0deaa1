#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/lib_settings.h"

// The rules of a text button that need no window: its colours under the
// mouse and against the dialog's background, its label and tooltip, what
// pressing it does, and the address a link opens.
namespace text_button
{
// The colour the button draws in: the hover palette's normal or hover
// column (a colour in no row stays), then the contrast rule.
// bk: the dialog's background; kColorNotSet (or infoStyle) skips the contrast rule.
ColorRef MapColor(ColorRef color, bool hover, ColorRef bk, bool infoStyle);
// A colour closer than 200 (sum of channel differences) to the background becomes its complement.
ColorRef ContrastColor(ColorRef color, ColorRef bk, bool infoStyle);

// The drawn label: the text up to its first line feed.
std::string Label(std::string_view text);
// The tooltip: the text after the first line feed; false without one.
bool Tooltip(std::string_view text, std::string& tip);

// The address of a link target: 0x01 stands for ":" (a colon would end the
// markup code), and "<scheme>address" is "scheme://address".
std::string LinkAddress(std::string_view target);
// Whether the address may be opened from a dialog text: http, https or mailto.
bool IsOpenableLink(const std::string& address);

// What pressing a button does.
enum class EAction
{
    None,
    ToggleArea,     // 'B' with "0" on a button that belongs to an area
    NotifyDialog,   // other 'B': the dialog hears the button's number
    ShowHelp,       // 'H'
    OpenLink,       // 'L' with an allowed address
    RefuseLink,     // 'L' with any other address: the user is told
};
EAction ActionFor(char kind, const std::string& target, bool hasArea);
// The number a 'B' button passes: the target read as a decimal integer, 0 when it is none.
int ButtonNumber(const std::string& target);
}
