/*
 * Decides what Return, Escape, Alt and Ctrl letters, cancel and help mean for a dialog, from flags
 * and values the caller fills in. It touches no window and keeps no state. RouteDialogKey tries
 * its rules from top to bottom and the first match wins; a default decision lets the key go on.
 * The caption helpers split texts and find mnemonic letters.
 */
#include "ui/frame/dialog_keys.h"

#include "util/value/char_case.h"

namespace
{
// The code point at `pos` of a UTF-8 text, and its length in bytes.
char32_t CodePointAt(const std::string& text, size_t pos, size_t& length)
{
    const auto c = static_cast<unsigned char>(text[pos]);
    // The lead byte tells the length. The loop below also stops at the end of the text, so a cut
    // character reads no further.
    length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (length == 1)
        return c;
    char32_t cp = c & (0x3F >> (length - 1));
    for (size_t i = 1; i < length && pos + i < text.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return cp;
}

int IndexOf(const std::vector<char32_t>& mnemonics, char32_t letter)
{
    // A 0 stands for a caption without a mnemonic and matches nothing.
    for (size_t i = 0; i < mnemonics.size(); ++i)
        if (mnemonics[i] != 0 && CharEqualsNoCase(mnemonics[i], letter))
            return static_cast<int>(i);
    return -1;
}
}

char32_t GetCaptionMnemonic(const std::string& caption)
{
    const size_t amp = caption.find('&');
    if (amp == std::string::npos || amp + 1 >= caption.size())
        return 0;
    size_t length = 0;
    // Upper-cased before decoding, since a letter may take several bytes; "C&E" gives 'E'.
    const std::string upper = UpperText(caption.substr(amp + 1));
    return upper.empty() ? 0 : CodePointAt(upper, 0, length);
}

std::string GetCaptionField(const std::string& text, int field)
{
    if (field < 0)
        return text;
    size_t start = 0;
    for (int i = 0; i < field; ++i)
    {
        // For "A;B;C" and field 1, start becomes 2 and end 3, giving "B"; a field past the last
        // one is empty.
        const size_t semi = text.find(';', start);
        if (semi == std::string::npos)
            return {};
        start = semi + 1;
    }
    const size_t end = text.find(';', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

SKeyDecision RouteDialogKey(const SDialogKeyContext& c, const SDialogKey& key)
{
    const bool childPage = (c.pageFlags & kPageIsChildPage) != 0;
    const bool embedded = (c.pageFlags & kPageEmbedded) != 0;

    if (key.key == SDialogKey::kEscape && c.focus == EFocusKind::kComboEdit && c.dropDownOpen)
        return {SKeyDecision::kCloseDropDown};
    // In every dialog, not only in a page: the dialog's own Return (its
    // default button) would leave the list open with nothing picked.
    if (key.key == SDialogKey::kReturn && c.focus == EFocusKind::kComboEdit && c.dropDownOpen)
        return {SKeyDecision::kListTakesKey};
    if (key.key == SDialogKey::kAltLetter)
    {
        // This dialog's own pages win over the parent's when both use the letter.
        if (c.pageFlags & kPageHasChildPages)
            if (const int page = IndexOf(c.ownPageMnemonics, key.letter); page >= 0)
                return {SKeyDecision::kSelectPage, page};
        if (childPage)
            if (const int page = IndexOf(c.parentPageMnemonics, key.letter); page >= 0)
                return {SKeyDecision::kSelectParentPage, page};
    }
    // Copy, paste, cut and undo belong to the focused edit of a work page.
    if (embedded && key.key == SDialogKey::kCtrlLetter && !key.shift &&
        (key.letter == 'C' || key.letter == 'V' || key.letter == 'X' || key.letter == 'Z'))
        return {SKeyDecision::kEditKeepsKey};
    if (key.key != SDialogKey::kReturn)
        return {};

    if (childPage)
    {
        switch (c.focus)
        {
        case EFocusKind::kMultiLineEdit: return {SKeyDecision::kInsertLineFeed};
        case EFocusKind::kPushButton:
        case EFocusKind::kTextButton: return {SKeyDecision::kEnterOperation};
        default: break;
        }
        // Return in a grid never counts as the Enter operation, and Shift+Return goes on
        // unchanged.
        if (c.focus == EFocusKind::kGrid)
            return c.gridTakesReturn || key.shift ? SKeyDecision{} : SKeyDecision{SKeyDecision::kReturnAsTab};
        // On the last field (the next tab stop wraps around) Return does not
        // trigger the Enter operation; it moves on like Tab.
        if (c.nextTabStopFollows)
            return {SKeyDecision::kEnterOperation};
        return key.shift ? SKeyDecision{} : SKeyDecision{SKeyDecision::kReturnAsTab};
    }
    // Outside a child page only this kind of button is handled; other controls get Return as
    // usual.
    if (c.focus == EFocusKind::kTextButton)
        return {SKeyDecision::kEnterOperation};
    return {};
}

EEscapeAction DecideEscapeCommand(unsigned pageFlags, bool parentIsHosted, bool pendingRecordEdit)
{
    // A child page counts as hosted only through its parent, unless it is embedded itself.
    const bool hosted = (pageFlags & kPageEmbedded) != 0 || ((pageFlags & kPageIsChildPage) && parentIsHosted);
    // With unsaved record changes the cancel handling runs instead of closing the frame.
    if (hosted && !pendingRecordEdit)
        return EEscapeAction::kCloseHostFrame;
    return EEscapeAction::kCancel;
}

ECancelAction DecideCancel(unsigned pageFlags, bool navigateBarVisible)
{
    // Tested first, so a page with both flags never hands Escape to its parent.
    if (pageFlags & kPageEmbedded)
        return navigateBarVisible ? ECancelAction::kFocusNavigateBar : ECancelAction::kNothing;
    if (pageFlags & kPageIsChildPage)
        return ECancelAction::kEscapeToParent;
    return ECancelAction::kEndDialog;
}

unsigned long GetDialogHelpId(int templateId, bool usesControlHelp, int focusedChildId)
{
    // Template 1400 gives 1400 + 131072 = 132472; with control help and child 1401 the id is 1400
    // * 65536 + 1401 = 91751801.
    if (!usesControlHelp)
        return static_cast<unsigned long>(templateId) + 0x20000UL;
    return static_cast<unsigned long>(focusedChildId) + static_cast<unsigned long>(templateId) * 0x10000UL;
}
