#pragma once

// The flat look of the dialog controls without windows: which controls get
// it, the colours of their thin two-level frames, and how the hot control
// follows the mouse.

// System colours the frames are drawn in.
enum class EFlatColour
{
    BtnShadow,
    BtnHighlight,
    DkShadow,
    Light3D,
    BtnFace,
    Window,
};

// Two nested one-pixel rectangles: top/left and bottom/right of each.
struct SFlatFrame
{
    EFlatColour outerTopLeft;
    EFlatColour outerBottomRight;
    EFlatColour innerTopLeft;
    EFlatColour innerBottomRight;

    friend bool operator==(const SFlatFrame&, const SFlatFrame&) = default;
};

// The frame of an edit, list, tree or calendar; hot = under the mouse or focused.
SFlatFrame FlatControlFrame(bool hot, bool enabled, bool readOnly, bool small);
// The drop button of a combo box.
SFlatFrame FlatComboButtonFrame(bool hot, bool enabled);
// The box of a check box.
SFlatFrame FlatCheckBoxFrame(bool hot, bool enabled, bool indeterminate);
// The ring of a radio button: outer arc upper left and lower right, inner arc likewise.
SFlatFrame FlatRadioFrame(bool hot, bool enabled);

// What the frame of a managed control shows.
struct SFlatState
{
    bool hot = false; // under the mouse, or focused (not check boxes and radio buttons)
    bool enabled = true;
    bool readOnly = false;
    bool small = false; // less than 30 pixels high
    bool indeterminate = false;

    friend bool operator==(const SFlatState&, const SFlatState&) = default;
};

// The kinds of window the manager tells apart.
enum class EFlatWidget
{
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    Edit,
    List,
    Tree,
    Calendar,
    SpinButton,
    ScrollBar,
    Other,
};

struct SFlatWidgetInfo
{
    EFlatWidget widget = EFlatWidget::Other;
    bool flatStyle = false;   // a flat button draws its own look
    bool hasBorder = true;    // edits and lists only with a border
    bool simpleCombo = false; // a combo without drop-down: its parts are taken instead
    bool sizeGrip = false;
};

// How a control is drawn in the flat look.
enum class EFlatClass
{
    None,
    Control, // a frame around the control
    Edit,
    ComboBox,
    PushButton,
    CheckBox,
    RadioButton,
    SpinButton,
    ScrollBar,
};

EFlatClass ClassifyForFlatLook(const SFlatWidgetInfo& info);

// One tick of the hover check: which control is hot afterwards and which
// one is told that the mouse left it. Nothing changes while the mouse is
// captured.
template <typename T>
struct SHoverStep
{
    T hot;
    T left; // lost the hot state; null when none
};

template <typename T>
SHoverStep<T> StepHover(T previousHot, T underMouse, bool mouseCaptured)
{
    if (mouseCaptured || underMouse == previousHot)
        return {previousHot, T{}};
    return {underMouse, previousHot};
}
