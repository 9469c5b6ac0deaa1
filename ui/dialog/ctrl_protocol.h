#pragma once

#include <string>

// The protocol between the library's controls and the window that holds them
// (a dialog, a work view, or a container such as a combo box that relays for
// its parts). A control asks its host before it takes input, reports changes,
// focus changes, finished input and refusals, and asks for its corner marks;
// the host asks each control for its state, colours and Enter target.
//
// Codes are the notification codes the controls have always passed with their
// id (the high word of the classic message parameter).

// Notification codes passed with a control id.
enum ECtrlCode : int
{
    CTRLCODE_NONE = 0,
    CTRLCODE_EDIT_SETFOCUS = 0x100,
    CTRLCODE_EDIT_KILLFOCUS = 0x200,
    CTRLCODE_EDIT_CHANGE = 0x300,
    CTRLCODE_BUTTON_SETFOCUS = 6,
    CTRLCODE_BUTTON_KILLFOCUS = 7,
    CTRLCODE_COMBO_SETFOCUS = 3,
    CTRLCODE_COMBO_KILLFOCUS = 4,
    CTRLCODE_LIST_SETFOCUS = 4,
    CTRLCODE_LIST_KILLFOCUS = 5,
    CTRLCODE_DROPDOWN_CLOSED = 9,
};

// The edit commands a text field takes from its right-click menu (the
// menu's entries send them to the field as menu commands).
enum EEditCommand : int
{
    EDITCMD_CLEAR = 57632,
    EDITCMD_COPY = 57634,
    EDITCMD_CUT = 57635,
    EDITCMD_PASTE = 57637,
    EDITCMD_UNDO = 57643,
};

// Answers to the state query.
enum ECtrlState : int
{
    CTRLSTATE_UNKNOWN = 0, // not a library control: counts as valid
    CTRLSTATE_VALID = 2,
    CTRLSTATE_INVALID = 3, // invalid, or a required choice missing
};

// Colour kinds a control answers.
enum ECtrlColorKind : int
{
    COLORKIND_DIALOG_SCHEME = 0,
    COLORKIND_SYSTEM = 1,
    COLORKIND_DIALOG_COLORS = 2,
    COLORKIND_ERROR_MARK = 4,
    COLORKIND_OWN = 99,
};

// Corner marks of an edit.
enum ECtrlMarkKind : int
{
    MARKKIND_NONE = 0,
    MARKKIND_GREEN_TOP_LEFT = 1,
    MARKKIND_RED_TOP_RIGHT = 2,
    MARKKIND_BOTH = 3,
};

// What the host of a control answers. Every answer has the default that a
// window which knows nothing of the protocol gives, so a host overrides only
// what it cares about.
class IControlHost
{
public:
    virtual ~IControlHost() = default;

    // Before a key, click, edit command, toggle or step changes a value;
    // false drops the input (the control then reports a refusal).
    virtual bool OnCtrlMayInput(int /*ctrlId*/, int /*code*/) { return true; }
    // Input was refused (read-only, host said no, character not allowed).
    virtual void OnCtrlRefused(int /*ctrlId*/) {}
    // A typed character was refused by the control; true when the host dealt
    // with it (the control then stays silent).
    virtual bool OnCtrlMayType(int /*ctrlId*/, char32_t /*ch*/) { return false; }
    // The control's value changed through user input.
    virtual void OnCtrlChanged(int /*ctrlId*/, int /*code*/) {}
    virtual void OnCtrlGotFocus(int /*ctrlId*/, int /*code*/) {}
    virtual void OnCtrlLostFocus(int /*ctrlId*/, int /*code*/) {}
    // One input step is complete (focus left an edit, a toggle, a step).
    virtual void OnCtrlInputDone(int /*ctrlId*/, int /*code*/) {}
    // The corner marks of an edit (ECtrlMarkKind).
    virtual int OnCtrlMarkKind(int /*ctrlId*/) { return MARKKIND_NONE; }
    // The tooltip of a control that has none of its own; false: none.
    virtual bool GetCtrlToolTip(int /*ctrlId*/, std::string& /*text*/) { return false; }
    // Context-menu collection up the parent chain: true when this host added
    // its items (the collection stops).
    virtual bool OnCollectMenu() { return false; }
};

// What a library control answers to its host.
class IHostedCtrl
{
public:
    virtual ~IHostedCtrl() = default;

    // ECtrlState.
    virtual int GetCtrlState() { return CTRLSTATE_UNKNOWN; }
    // part 0: the colour kind; 1 and 2: the text and background colour of
    // the control's own colours (kind 99).
    virtual unsigned GetCtrlColorKind(int part) { return part == 0 ? COLORKIND_DIALOG_SCHEME : 0; }
    // The control id that Enter moves to; 0 for none.
    virtual int GetEnterTarget() { return 0; }
    // Whether input with that code is refused.
    virtual bool IsCtrlLocked(int /*code*/) { return false; }
    // A command of the control itself, reflected by the host before it routes
    // the command; -1 drops the command.
    virtual int OnCtrlNotify(int /*code*/) { return 0; }
    // A step from a spin button; 0 stepped (or nothing to step), 1 refused.
    virtual int OnCtrlStep(int /*step*/) { return 0; }
};
