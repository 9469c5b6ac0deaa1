#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rules of the library's typed edit field, without any window code: the
// kind of value in the style flags, which keys and characters it accepts,
// when its text is valid, how a spin button steps it, the automatic dash of
// organisation numbers and the clean-up of pasted text.

// Style flags of an edit.
enum EEditStyle : unsigned
{
    EDITSTYLE_KIND_MASK = 0x1F,
    EDITSTYLE_NO_MINUS = 0x40,
    EDITSTYLE_PLUS = 0x80,
    EDITSTYLE_DIALOG_COLORS = 0x200,
    EDITSTYLE_EDITABLE = 0x400,
    EDITSTYLE_READONLY = 0x800,
    EDITSTYLE_HIGHLIGHT = 0x1000,
};
inline constexpr unsigned kDefaultEditStyle = EDITSTYLE_EDITABLE | 1;

// Kinds (the value-type codes where one exists).
enum EEditKind : int
{
    EDITKIND_TEXT = 1,
    EDITKIND_INT = 2,
    EDITKIND_DECIMAL = 3,
    EDITKIND_LONG = 4,
    EDITKIND_DATE = 6,
    EDITKIND_TIME = 7,
    EDITKIND_NUM0 = 8,
    EDITKIND_NUM6 = 14,
    EDITKIND_ORGNO = 16,
    EDITKIND_PERSONALNO = 17,
    EDITKIND_DECIMAL_COLON = 19,
};

inline int EditKindOf(unsigned flags)
{
    return static_cast<int>(flags & EDITSTYLE_KIND_MASK);
}
// Every change is refused; copying stays possible.
inline bool IsReadOnlyStyle(unsigned flags)
{
    return (flags & EDITSTYLE_READONLY) != 0 && (flags & EDITSTYLE_EDITABLE) == 0;
}
// Kinds 2-4, 8-14 and 19: numbers, right-aligned, stepped as numbers.
bool IsNumberKind(int kind);
// Kinds 3, 9-14 and 19 take a decimal sign.
bool HasDecimalsKind(int kind);
bool IsOrgNoKind(int kind);
// alignment: -1 by kind, 2 right, anything else left.
bool IsRightAligned(int alignment, int kind);

// The flags after a change: a kind of 0 keeps the old kind (1 when none), a
// value without 0x400/0x800 keeps the old pair (0x400 when none).
unsigned MergeEditStyle(unsigned oldFlags, unsigned newFlags);

// ---- Keys ----------------------------------------------------------------------

// Key classes: 0 not allowed, 1 changes the value (ask first), 2 a character
// or edit command that changes the value, 3 copy.
enum EKeyClass : int
{
    KEYCLASS_NONE = 0,
    KEYCLASS_ASK = 1,
    KEYCLASS_CHANGE = 2,
    KEYCLASS_COPY = 3,
};

// Keys that the key-down classification looks at.
enum class EEditKey
{
    Delete,
    Insert,
    Up,
    Down,
    F4,
    Other,
};

// A key press (not a character).
int ClassifyKeyDown(EEditKey key, bool ctrlDown, bool shiftDown, bool canUndo, bool comboEdit);
// A typed character; with Ctrl down the control characters 3, 22, 24, 26 or
// the letters C, V, X, Z are the edit commands.
int ClassifyChar(char32_t ch, bool ctrlDown, bool canUndo);
// Whether the edit takes the character into `text`.
bool IsCharAllowed(bool canUndo, unsigned flags, std::string_view text, char32_t ch, bool ctrlDown);

// ---- Text ----------------------------------------------------------------------

// Removes every digit-grouping character (the locale's, and the blanks used
// for grouping) from a number text.
std::string RemoveGrouping(std::string_view text);
// The text as it is edited: numbers of kinds 8-14 without grouping.
std::string GetEditForm(int kind, std::string_view text);
// Whether the text is acceptable input for the kind: numbers by their value
// (grouping allowed), dates and times when empty or parsable, organisation
// and personal numbers in the 10- or 12-digit form with a correct check digit.
bool IsEditTextValid(unsigned flags, std::string_view text);
// The leading integer of a text without grouping; clamped to the int range.
int StrToIntNoSep(std::string_view text);

// The text after a spin step, or none when nothing changes. Numbers keep the
// decimals they were typed with; a date that does not parse becomes today.
// textLimit: the edit's maximum length in characters (0 or less: none).
std::optional<std::string> StepEditText(unsigned flags, std::string_view text, int step, int textLimit);

// Whether a '-' is to be appended after a digit was typed into an
// organisation-number edit (six digits, caret at the end, no century).
bool NeedsAutomaticDash(int kind, std::string_view text, int selStart, int selEnd);

// Pasted text: tabs become four blanks; in a single-line edit every line
// break character becomes a blank, or goes for the number kinds 8-14.
std::string CleanPastedText(std::string_view text, bool multiLine, int kind);

// The Enter target answer: -n always goes to n; n > 0 only when empty.
int EnterTargetAnswer(int enterTarget, bool textEmpty);
// The colour kind an edit answers (ECtrlColorKind).
int EditColorKind(bool enabled, int colourKind, unsigned flags);
