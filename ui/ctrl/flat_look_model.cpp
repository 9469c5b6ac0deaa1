/*
 * Picks frame colours from a control's state flags, and a drawing class from what is known of its
 * window. The functions keep no state and touch no window; DrawFlatFrame later turns the returned
 * names into system colours. The order of the tests settles overlapping states, such as hot and
 * disabled at once.
 */
#include "ui/ctrl/flat_look_model.h"

SFlatFrame FlatControlFrame(bool hot, bool enabled, bool readOnly, bool small)
{
    using C = EFlatColour;
    // Tested first, so a disabled or read-only control that is hot still gets the dark inner edge.
    if (hot)
        return {C::BtnShadow, C::BtnHighlight, C::DkShadow, C::Light3D};
    if (enabled && !readOnly)
        return {C::BtnShadow, C::BtnHighlight, small ? C::BtnHighlight : C::Light3D, C::Light3D};
    return {C::BtnShadow, C::BtnHighlight, C::BtnFace, C::BtnFace};
}

SFlatFrame FlatComboButtonFrame(bool hot, bool enabled)
{
    using C = EFlatColour;
    // Here disabled wins over hot, the reverse of FlatControlFrame: one colour on all sides leaves
    // no visible edge.
    if (!enabled)
        return {C::BtnFace, C::BtnFace, C::BtnFace, C::BtnFace};
    if (hot)
        return {C::BtnFace, C::DkShadow, C::BtnHighlight, C::BtnShadow};
    return {C::BtnHighlight, C::BtnShadow, C::BtnFace, C::BtnFace};
}

SFlatFrame FlatCheckBoxFrame(bool hot, bool enabled, bool indeterminate)
{
    using C = EFlatColour;
    if (hot)
        return {C::DkShadow, C::BtnHighlight, C::BtnShadow, C::BtnFace};
    if (!enabled)
        return {C::BtnShadow, C::BtnHighlight, C::BtnFace, C::BtnFace};
    const C fill = indeterminate ? C::BtnHighlight : C::Window;
    return {C::BtnShadow, C::BtnHighlight, fill, fill};
}

SFlatFrame FlatRadioFrame(bool hot, bool enabled)
{
    using C = EFlatColour;
    const C inner = hot ? C::DkShadow : enabled ? C::Window : C::BtnFace;
    // Disabled and not hot gives BtnHighlight outside and BtnFace inside; disabled but hot gives
    // Window and DkShadow.
    return {C::BtnShadow, !enabled && !hot ? C::BtnHighlight : C::Window, inner, C::BtnFace};
}

EFlatClass ClassifyForFlatLook(const SFlatWidgetInfo& info)
{
    switch (info.widget)
    {
    // None makes AddControl refuse the window.
    case EFlatWidget::GroupBox:
        return EFlatClass::None;
    case EFlatWidget::PushButton:
        return info.flatStyle ? EFlatClass::None : EFlatClass::PushButton;
    case EFlatWidget::CheckBox:
        return info.flatStyle ? EFlatClass::None : EFlatClass::CheckBox;
    case EFlatWidget::RadioButton:
        return info.flatStyle ? EFlatClass::None : EFlatClass::RadioButton;
    case EFlatWidget::ComboBox:
        return info.simpleCombo ? EFlatClass::None : EFlatClass::ComboBox;
    case EFlatWidget::Edit:
        return info.hasBorder ? EFlatClass::Edit : EFlatClass::None;
    case EFlatWidget::List:
    case EFlatWidget::Tree:
        return info.hasBorder ? EFlatClass::Control : EFlatClass::None;
    case EFlatWidget::Calendar:
        return EFlatClass::Control;
    case EFlatWidget::SpinButton:
        return EFlatClass::SpinButton;
    case EFlatWidget::ScrollBar:
        return info.sizeGrip ? EFlatClass::None : EFlatClass::ScrollBar;
    case EFlatWidget::Other:
        // Without a default case, compilers can warn when a new EFlatWidget value is not handled
        // here.
        break;
    }
    return EFlatClass::None;
}
