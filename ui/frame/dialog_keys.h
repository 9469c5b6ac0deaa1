#pragma once

#include <string>
#include <vector>

// The rules by which the program's dialogs and work pages handle keys,
// Escape and help, without window code: the dialog describes the situation,
// these functions say what happens.

// Page flags of a dialog; pages test each other's flags.
enum EPageFlags : unsigned
{
    kPageEmbedded = 1,      // the page of a work view; never ends itself
    kPageInContainer = 2,   // inside the modal container or another dialog
    kPageHasChildPages = 4, // shows pages behind a tab strip
    kPageIsChildPage = 8,   // one page of another dialog
};

// The upper-case letter after the first "&" of a caption; 0 when none.
char32_t GetCaptionMnemonic(const std::string& caption);
// The caption itself, or field `field` (0-based) of the text split at ";".
std::string GetCaptionField(const std::string& text, int field);

enum class EFocusKind
{
    kOther,
    kMultiLineEdit, // an edit that takes Return itself
    kComboEdit,     // the edit of a drop-down list control
    kPushButton,
    kTextButton,    // the library's text-only button
    kGrid,
};

struct SDialogKey
{
    enum EKey
    {
        kReturn,
        kEscape,
        kAltLetter,
        kCtrlLetter,
        kOther,
    };
    EKey key = kOther;
    char32_t letter = 0; // upper case, for the letter keys
    bool shift = false;
};

struct SDialogKeyContext
{
    unsigned pageFlags = 0;
    EFocusKind focus = EFocusKind::kOther;
    bool dropDownOpen = false;
    // The next tab stop lies after the focus in window order (no wrap-around).
    bool nextTabStopFollows = true;
    // The grid's current cell takes Return itself.
    bool gridTakesReturn = false;
    std::vector<char32_t> ownPageMnemonics;    // of this dialog's pages
    std::vector<char32_t> parentPageMnemonics; // of the parent dialog's pages (child page)
};

struct SKeyDecision
{
    enum EAction
    {
        kDefault,         // the key goes on as usual
        kCloseDropDown,   // the open list closes; the key is taken
        kSelectPage,      // page `page` of this dialog, focus into it
        kSelectParentPage, // page `page` of the parent dialog
        kInsertLineFeed,  // a line break into the edit
        kEnterOperation,  // click the focused button or move on
        kReturnAsTab,     // Return moves to the next field
        kEditKeepsKey,    // copy/paste/cut/undo stay with the edit, not the frame's shortcuts
        kListTakesKey,    // Return picks the marked item of the combo's open list, as a click does
    };
    EAction action = kDefault;
    int page = -1;
    bool operator==(const SKeyDecision&) const = default;
};

SKeyDecision RouteDialogKey(const SDialogKeyContext& context, const SDialogKey& key);

// Escape (the cancel command) on a dialog.
enum class EEscapeAction
{
    kCloseHostFrame, // a work page closes its frame
    kCancel,         // the dialog's cancel handling
};
// pendingRecordEdit: the hosting record view has unsaved record changes.
EEscapeAction DecideEscapeCommand(unsigned pageFlags, bool parentIsHosted, bool pendingRecordEdit);

// Cancel on a dialog.
enum class ECancelAction
{
    kFocusNavigateBar, // a work page never ends: the navigation bar gets the focus
    kNothing,          // a work page without a visible navigation bar
    kEscapeToParent,   // a child page hands Escape to its parent dialog
    kEndDialog,        // any other dialog ends as cancelled
};
ECancelAction DecideCancel(unsigned pageFlags, bool navigateBarVisible);

// The help id of a dialog: template + 0x20000, or with control help the
// focused child's id + template * 0x10000.
unsigned long GetDialogHelpId(int templateId, bool usesControlHelp, int focusedChildId);
