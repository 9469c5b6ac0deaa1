#include "ui/dialog/base_dialog.h"
#include "ui/dialog/modal_container_dlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/color_provider.h"
#include "ui/dialog/drawing_units.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/template_loader.h"
#include "ui/dialog/wait_cursor.h"
#include "ui/dialog/wx_colors.h"

namespace
{
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

bool IsOkId(int id)
{
    return id == kOkId || id == wxID_OK;
}

bool IsCancelId(int id)
{
    return id == kCancelId || id == wxID_CANCEL;
}

// The help command (57670) as a window id: above the toolkit's id range,
// such numbers lose 0x8000.
constexpr int kHelpCommandWindowId = 57670 - 0x8000;

bool IsHelpId(int id)
{
    return id == wxID_HELP || id == kHelpCommandWindowId;
}

wxWindow* FindDescendant(const wxWindow* parent, int id)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (child->GetId() == id)
            return child;
        if (wxWindow* found = FindDescendant(child, id))
            return found;
    }
    return nullptr;
}

template <class F>
void ForEachDescendant(const wxWindow* parent, F&& f)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        f(child);
        ForEachDescendant(child, f);
    }
}

bool HasFocusIn(const wxWindow* window)
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == window || window->IsDescendant(const_cast<wxWindow*>(focus)));
}

void ClickButton(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

SRect ToSRect(const wxRect& r)
{
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}
} // namespace

CPDialog::CPDialog() : CPDialog(0) {}

CPDialog::CPDialog(int templateId) : m_templateId(templateId)
{
    maxWidth = LibSettings::DefaultMaxWidth;
    maxHeight = LibSettings::DefaultMaxHeight;
    Bind(wxEVT_INIT_DIALOG, &CPDialog::OnInitDialogEvent, this);
    Bind(wxEVT_SIZE, &CPDialog::OnSizeEvent, this);
    Bind(wxEVT_PAINT, &CPDialog::OnPaintEvent, this);
    Bind(wxEVT_CHAR_HOOK, &CPDialog::OnCharHook, this);
    Bind(wxEVT_BUTTON, &CPDialog::OnButton, this);
    Bind(wxEVT_HELP, &CPDialog::OnHelpEvent, this);
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip();
        if (wxWindow* focus = wxWindow::FindFocus(); focus != nullptr && focus != this && IsDescendant(focus))
            m_lastFocusWindow = focus;
    });
}

CPDialog::~CPDialog()
{
    OnWindowGoing();
}

bool CPDialog::Destroy()
{
    OnWindowGoing();
    if (CModalContainerDlg* container = m_ownContainer.get())
    {
        m_ownContainer = nullptr;
        return container->Destroy();
    }
    return CContainerPage::Destroy();
}

bool CPDialog::CreateWindow(wxWindow* parent)
{
    if (parent == nullptr || !wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL))
        return false;
    if (HandlesWaitCursor(placementFlags))
    {
        m_savedBusyCount = GetWaitCursorCount();
        ResetWaitCursorCount();
    }
    return true;
}

bool CPDialog::CreateFromTemplate(wxWindow* parent, int templateId)
{
    // The template is a dialog: it is made as one, then its controls move
    // into this panel, and the container takes its caption and style.
    wxDialog loaded;
    if (!LoadDialogFromTemplate(&loaded, parent, templateId))
        return false;
    long style = loaded.GetWindowStyleFlag();
    if (m_sizable)
        style |= wxRESIZE_BORDER;
    m_sizable = (style & wxRESIZE_BORDER) != 0;
    auto* container = new CModalContainerDlg(parent, loaded.GetTitle(), style);
    m_templateId = templateId;
    if (!CreateWindow(container))
    {
        container->Destroy();
        return false;
    }
    SetFont(loaded.GetFont());
    const wxSize client = loaded.GetClientSize();
    const wxWindowList children = loaded.GetChildren();
    for (wxWindow* child : children)
        if (!child->IsTopLevel())
            child->Reparent(this);
    SetClientSize(client);
    SetMinSize(GetSize());
    container->Adopt(this);
    container->SetMinSize(wxDefaultSize);
    m_ownContainer = container;
    return true;
}

bool CPDialog::Show(bool show)
{
    if (CModalContainerDlg* container = m_ownContainer.get())
    {
        if (show)
            InitDialog();
        container->Show(show);
    }
    return CContainerPage::Show(show);
}

wxWindow* CPDialog::GetDialogWindow() const
{
    if (CModalContainerDlg* container = m_ownContainer.get())
        return container;
    return wxGetTopLevelParent(const_cast<CPDialog*>(this));
}

int CPDialog::ShowModal()
{
    auto* container = dynamic_cast<CModalContainerDlg*>(GetParent());
    if (container == nullptr)
        return wxID_CANCEL;
    InitDialog();
    m_returnCode = container->ShowModal();
    return m_returnCode;
}

bool CPDialog::IsModal() const
{
    auto* container = dynamic_cast<CModalContainerDlg*>(GetParent());
    return container != nullptr && container->IsModal();
}

bool CPDialog::IsSizable() const
{
    // Only a dialog that is the content of its container; a page inside a
    // larger window is sized by that window.
    const auto* container = dynamic_cast<const CModalContainerDlg*>(GetParent());
    return container != nullptr && container->HasFlag(wxRESIZE_BORDER);
}

bool CPDialog::RunInitDialog()
{
    if (m_initDone)
        return true;
    m_initDone = true;
    // A dialog of its own starts on its first control in the order it was
    // made, as the keyboard walks it. Left alone, the toolkit would pick
    // by position (a button beside a tall list comes first). What the
    // dialog's own start focuses overrides this.
    if (dynamic_cast<CModalContainerDlg*>(GetParent()) != nullptr)
        GotoFirstTabStop();
    return OnInitDialog();
}

void CPDialog::OnInitDialogEvent(wxInitDialogEvent& event)
{
    event.Skip();
    RunInitDialog();
}

bool CPDialog::OnInitDialog()
{
    InitResizeLayout(false, -1, -1);
    if (CModalContainerDlg* container = m_ownContainer.get())
        container->CentreOnParent();
    SetModifiedFlags(0);
    const ColorRef bk = GetBkColor();
    if (bk != kColorNotSet)
        SetBackgroundColour(ToWxColour(bk));
    if (GetTextColor() != kColorNotSet)
        SetForegroundColour(ToWxColour(GetTextColor()));
    return true;
}

// While the window still exists: the destroy event of a top-level window
// comes only after this object is gone.
void CPDialog::OnWindowGoing()
{
    if (m_destroying)
        return;
    m_destroying = true;
    if (savePosition && IsSizable())
        SaveWindowPos();
    m_layout.Reset();
    if (m_savedBusyCount > 0)
        SetWaitCursorCount(m_savedBusyCount);
    m_savedBusyCount = 0;
}

// ---- commands and keys -------------------------------------------------------------

bool CPDialog::TryBefore(wxEvent& event)
{
    // A command that comes from a push button while an edit keeps the focus
    // (Enter, a mnemonic): the edit stores its text in its value first.
    if (event.GetEventType() == wxEVT_BUTTON)
    {
        wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
        wxWindow* focus = wxWindow::FindFocus();
        if (source != nullptr && focus != nullptr && source != focus && dynamic_cast<CPEdit*>(focus) != nullptr &&
            IsDescendant(focus))
            CommitFocusedInput();
    }
    return CContainerPage::TryBefore(event);
}

void CPDialog::OnButton(wxCommandEvent& event)
{
    // Only the dialog's own OK and Cancel; a page's buttons are its own.
    if (event.GetEventObject() == nullptr || GetCtrl(event.GetId()) != event.GetEventObject())
    {
        event.Skip();
        return;
    }
    if (IsOkId(event.GetId()))
        OnOK();
    else if (IsCancelId(event.GetId()))
        OnCancelCommand();
    else if (IsHelpId(event.GetId()))
        OnCommandHelp();
    else
        event.Skip();
}

void CPDialog::OnOK()
{
    wxWindow* ok = GetCtrl(kOkId);
    if (ok == nullptr)
        ok = GetCtrl(wxID_OK);
    if (ok != nullptr)
        AcceptDialog();
    else
        OnEnterKey();
}

void CPDialog::AcceptDialog()
{
    if (!Validate() || !TransferDataFromWindow())
        return;
    EndDialog(wxID_OK);
}

void CPDialog::EndDialog(int code)
{
    m_returnCode = code;
    if (CloseDialog(code))
        return;
    if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(this)); dialog != nullptr && dialog->IsModal())
    {
        dialog->EndModal(code);
        return;
    }
    if (CModalContainerDlg* container = m_ownContainer.get())
    {
        container->SetReturnCode(code);
        container->Hide();
    }
}

wxWindow* CPDialog::KeyFocus() const
{
    return m_keyFocus != nullptr ? m_keyFocus : wxWindow::FindFocus();
}

void CPDialog::OnCharHook(wxKeyEvent& event)
{
    // The key's own window is the focus, also while the frame is not active.
    if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers() && TakesHelpKey())
    {
        OnCommandHelp();
        return;
    }
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    m_keyFocus = source != nullptr && IsDescendant(source) ? source : nullptr;
    const bool taken = PreTranslateKey(event);
    m_keyFocus = nullptr;
    if (!taken)
        event.Skip();
}

bool CPDialog::PreTranslateKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers())
        return false;
    wxWindow* focus = KeyFocus();
    if (auto* edit = dynamic_cast<CPEdit*>(focus); edit != nullptr && (edit->IsMultiLine() || edit->HasOpenList()))
        return false;
    if (auto* text = dynamic_cast<wxTextCtrl*>(focus);
        text != nullptr && dynamic_cast<CPEdit*>(focus) == nullptr && text->IsMultiLine())
        return false;
    if (IsPushButtonWnd(focus))
    {
        ClickButton(focus);
        return true;
    }
    wxWindow* ok = GetCtrl(kOkId);
    if (ok == nullptr)
        ok = GetCtrl(wxID_OK);
    if (ok != nullptr && ok->IsEnabled() && IsPushButtonWnd(ok))
        ClickButton(ok);
    else
        OnEnterKey();
    return true;
}

void CPDialog::NextCtrl()
{
    // The next control in tab order that can take the focus, wrapping round.
    wxWindow* focus = KeyFocus();
    wxWindow* first = nullptr;
    wxWindow* next = nullptr;
    bool passedFocus = false;
    ForEachDescendant(this, [&](wxWindow* child) {
        if (child == focus)
        {
            passedFocus = true;
            return;
        }
        if (!child->IsShown() || !child->IsEnabled() || !child->AcceptsFocusFromKeyboard())
            return;
        if (first == nullptr)
            first = child;
        if (passedFocus && next == nullptr)
            next = child;
    });
    if (next == nullptr)
        next = first;
    if (next != nullptr)
        next->SetFocus();
}

void CPDialog::OnEnterKey()
{
    wxWindow* focus = KeyFocus();
    EEnterFocusKind kind = EEnterFocusKind::None;
    int target = 0;
    if (focus != nullptr)
    {
        if (IsPushButtonWnd(focus))
            kind = EEnterFocusKind::PushButton;
        else if (auto* edit = dynamic_cast<CPEdit*>(focus))
        {
            kind = EEnterFocusKind::Edit;
            target = edit->GetEnterTarget();
        }
        else
            kind = EEnterFocusKind::Other;
    }
    switch (DecideEnterKey(kind, target))
    {
    case EEnterAction::ClickButton:
        ClickButton(focus);
        break;
    case EEnterAction::GotoCtrl:
        GotoCtrl(target);
        break;
    case EEnterAction::NextCtrl:
        NextCtrl();
        break;
    case EEnterAction::OpenListItem:
    case EEnterAction::Nothing:
        break;
    }
}

void CPDialog::OnHelpEvent(wxHelpEvent& /*event*/)
{
    OnCommandHelp();
}

void CPDialog::OnCommandHelp()
{
    if (s_showHelp != nullptr)
        s_showHelp(GetHelpId());
}

bool CPDialog::TakesHelpKey() const
{
    return dynamic_cast<wxDialog*>(wxGetTopLevelParent(const_cast<CPDialog*>(this))) != nullptr;
}

// ---- validity ----------------------------------------------------------------------

bool CPDialog::IsCtrlValid(int id)
{
    if (id == -1)
        return true;
    auto* hosted = dynamic_cast<IHostedCtrl*>(GetCtrl(id));
    return hosted == nullptr || hosted->GetCtrlState() != CTRLSTATE_INVALID;
}

bool CPDialog::AreCtrlsValid()
{
    bool valid = true;
    ForEachDescendant(this, [&](wxWindow* child) {
        if (!valid || child->GetId() == -1)
            return;
        auto* hosted = dynamic_cast<IHostedCtrl*>(child);
        if (hosted != nullptr && hosted->GetCtrlState() == CTRLSTATE_INVALID)
            valid = false;
    });
    return valid;
}

void CPDialog::CommitFocusedInput()
{
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr || !IsDescendant(focus))
        focus = m_lastFocusWindow.get();
    if (focus == nullptr || !IsDescendant(focus))
        return;
    if (auto* edit = dynamic_cast<CPEdit*>(focus))
    {
        // A library edit that has lost the focus has stored its text then.
        if (edit == wxWindow::FindFocus())
            edit->CommitInput();
        return;
    }
    // A grid's cell editor is the grid's: the grid stores or keeps its cell
    // by rules of its own when it is left.
    for (wxWindow* window = focus; window != nullptr && window != this; window = window->GetParent())
        if (dynamic_cast<wxGrid*>(window) != nullptr)
            return;
    if (dynamic_cast<wxTextEntry*>(focus) != nullptr)
    {
        // A plain text control stores its text where it loses the focus.
        wxFocusEvent lost(wxEVT_KILL_FOCUS, focus->GetId());
        lost.SetEventObject(focus);
        focus->GetEventHandler()->ProcessEvent(lost);
    }
    // What the focus loss left for later on this dialog or a dialog inside it
    // (the page takes the text after the event) is done before it goes;
    // only what was waiting now, and nothing of other windows.
    for (wxWindow* window = focus; window != nullptr; window = window->GetParent())
    {
        if (auto* dialog = dynamic_cast<CPDialog*>(window))
            dialog->RunWaitingEvents();
        if (window == this)
            break;
    }
}

void CPDialog::RunWaitingEvents()
{
    for (size_t waiting = m_pendingEvents != nullptr ? m_pendingEvents->GetCount() : 0; waiting > 0; --waiting)
    {
        if (m_pendingEvents == nullptr || m_pendingEvents->IsEmpty())
            break;
        ProcessPendingEvents();
    }
}

// ---- the control protocol ------------------------------------------------------------

bool CPDialog::OnCtrlMayInput(int /*ctrlId*/, int /*code*/)
{
    return true;
}

void CPDialog::OnCtrlRefused(int /*ctrlId*/)
{
    wxBell();
}

bool CPDialog::OnCtrlMayType(int /*ctrlId*/, char32_t /*ch*/)
{
    return false;
}

void CPDialog::OnCtrlChanged(int ctrlId, int /*code*/)
{
    SetModified();
    if ((ctrlId & 0xFFFF) != 0)
        m_ctrlChanged = true;
}

void CPDialog::OnCtrlGotFocus(int ctrlId, int /*code*/)
{
    if (wxWindow* ctrl = GetCtrl(ctrlId); ctrl != nullptr && dynamic_cast<wxTextCtrl*>(ctrl) != nullptr)
        ApplyCtrlColors(ctrl, CTLCOLOR_EDIT);
    m_lastFocusId = ctrlId & 0xFFFF;
}

void CPDialog::OnCtrlLostFocus(int ctrlId, int /*code*/)
{
    if ((ctrlId & 0xFFFF) == 0)
        return;
    if (wxWindow* ctrl = GetCtrl(ctrlId); ctrl != nullptr && dynamic_cast<wxTextCtrl*>(ctrl) != nullptr)
        ApplyCtrlColors(ctrl, CTLCOLOR_EDIT);
}

void CPDialog::OnCtrlInputDone(int /*ctrlId*/, int /*code*/)
{
    m_ctrlChanged = false;
}

int CPDialog::OnCtrlMarkKind(int /*ctrlId*/)
{
    return MARKKIND_NONE;
}

bool CPDialog::OnCollectMenu()
{
    AddContextMenuItems();
    return true;
}

ICheckMarkable* CPDialog::FindMarkable(int ctrlId)
{
    return dynamic_cast<ICheckMarkable*>(GetCtrl(ctrlId));
}

// ---- controls by id ------------------------------------------------------------------

wxWindow* CPDialog::GetCtrl(int id) const
{
    return FindDescendant(this, id);
}

void CPDialog::EnableCtrl(int id, bool enable)
{
    wxWindow* ctrl = GetCtrl(id);
    if (ctrl == nullptr)
        return;
    if (!enable && HasFocusIn(ctrl))
        NextCtrl();
    ctrl->Enable(enable);
    if (RepaintWhenEnabled(id))
        ctrl->Refresh();
    if (auto* edit = dynamic_cast<CPEdit*>(ctrl); edit != nullptr && edit->GetSpinButton() != nullptr)
    {
        edit->GetSpinButton()->Enable(enable);
        edit->GetSpinButton()->Refresh();
    }
    if (dynamic_cast<wxTextCtrl*>(ctrl) != nullptr)
        ApplyCtrlColors(ctrl, CTLCOLOR_EDIT);
}

void CPDialog::ShowCtrl(int id, bool show)
{
    wxWindow* ctrl = GetCtrl(id);
    if (ctrl == nullptr)
        return;
    if (!show && HasFocusIn(ctrl))
        NextCtrl();
    ctrl->Show(show);
    ctrl->Enable(show);
}

void CPDialog::EnableCtrls(const int* ids)
{
    for (; ids != nullptr && *ids != -1; ++ids)
        EnableCtrl(*ids, false);
}

void CPDialog::ShowCtrls(const int* ids, bool show)
{
    for (; ids != nullptr && *ids != -1; ++ids)
        ShowCtrl(*ids, show);
}

void CPDialog::GotoCtrlIf(int id, bool needVisible)
{
    wxWindow* ctrl = GetCtrl(id);
    if (ctrl != nullptr && (!needVisible || ctrl->IsShown()) && ctrl->IsEnabled())
        ctrl->SetFocus();
}

void CPDialog::GotoFirstTabStop()
{
    wxWindow* first = nullptr;
    ForEachDescendant(this, [&](wxWindow* child) {
        if (first == nullptr && child->IsShown() && child->IsEnabled() && child->AcceptsFocusFromKeyboard())
            first = child;
    });
    if (first != nullptr)
        first->SetFocus();
}

std::string CPDialog::GetCtrlText(int id) const
{
    wxWindow* ctrl = GetCtrl(id);
    if (ctrl == nullptr)
        return {};
    if (auto* text = dynamic_cast<wxTextCtrl*>(ctrl))
        return text->GetValue().utf8_string();
    return ctrl->GetLabel().utf8_string();
}

SRect CPDialog::GetCtrlRect(int id) const
{
    wxWindow* ctrl = GetCtrl(id);
    return ctrl ? ToSRect(ctrl->GetRect()) : SRect{};
}

// ---- layout ------------------------------------------------------------------------------

SRect CPDialog::ClientRect() const
{
    const wxSize size = GetClientSize();
    return {0, 0, size.x, size.y};
}

void CPDialog::SetResizeTable(const CtrlResizeEntry* table, int cx, int cy)
{
    if (table == nullptr)
        return;
    m_layout.SetTable(table);
    InitResizeLayout(false, cx, cy);
}

void CPDialog::InitResizeLayout(bool /*force*/, int cx, int cy)
{
    if (!m_layout.HasTable())
        return;
    if (wxSizer* sizer = GetSizer(); sizer != nullptr && GetAutoLayout())
    {
        // A dialog whose controls a sizer places: the sizer places them once
        // at the designed size (at least what the sizer needs); from then on
        // the resize table moves and stretches them.
        wxSize designed = cx != -1 && cy != -1 ? wxSize(cx, cy) : GetClientSize();
        designed.IncTo(sizer->GetMinSize());
        sizer->SetDimension(wxPoint(0, 0), designed);
        SetAutoLayout(false);
        cx = designed.x;
        cy = designed.y;
    }
    SRect client = ClientRect();
    if (cx != -1 && cy != -1)
        client = SRect::FromSize(client.left, client.top, cx, cy);
    // Every call captures anew, so the geometry always belongs to the table.
    m_layout.Capture(client, maxWidth, maxHeight, [this](int id) -> std::optional<SRect> {
        wxWindow* ctrl = GetCtrl(id);
        if (ctrl == nullptr)
            return std::nullopt;
        return ToSRect(ctrl->GetRect());
    });
    if (IsShown())
        CallAfter([this] { ApplyLayout(); });
    else
        ApplyLayout();
}

void CPDialog::ApplyLayout()
{
    if (LibSettings::LayoutDeferral)
    {
        CallAfter([this] {
            LibSettings::LayoutDeferral = false;
            ApplyLayout();
        });
        return;
    }
    if (!m_layout.IsCaptured())
        return;
    // A combo box's list is no part of its window here, so its height is
    // laid out as it stands.
    const SRect client = ClientRect();
    const wxPoint scroll = GetScrollOffset();
    const auto& table = m_layout.GetTable();
    for (size_t row = 0; row < table.size(); ++row)
    {
        wxWindow* ctrl = GetCtrl(table[row].ctrlId);
        if (ctrl == nullptr || m_layout.GetResizeInfo(table[row].ctrlId) == nullptr)
            continue;
        const SRect next = m_layout.Apply(table[row], m_layout.GetCaptured(row), ToSRect(ctrl->GetRect()), client,
                                          maxWidth, maxHeight, scroll.x, scroll.y, HasFlag(wxHSCROLL),
                                          HasFlag(wxVSCROLL));
        ctrl->SetSize(next.left, next.top, next.Width(), next.Height());
        ctrl->Refresh();
    }
}

void CPDialog::OnSizeEvent(wxSizeEvent& event)
{
    event.Skip();
    OnSizeChanged();
}

void CPDialog::OnSizeChanged()
{
    if (m_layout.IsCaptured())
    {
        Freeze();
        ApplyLayout();
        Thaw();
    }
    if (drawSizeGrip && IsSizable())
        Refresh(false);
}

void CPDialog::OnPaintEvent(wxPaintEvent& event)
{
    if (!drawSizeGrip || !IsSizable())
    {
        event.Skip();
        return;
    }
    wxPaintDC dc(this);
    {
        const wxSize size = GetClientSize();
        const int right = size.x;
        const int bottom = size.y;
        const wxColour shadow = GetBkColor() == 0xD7C8C8
                                    ? ToWxColour(0xD7AAAA)
                                    : ToWxColour(GetColorProvider().GetColor(SYSCOLOR_BTNSHADOW));
        for (int i = 0; i < 3; ++i)
        {
            const int o = 4 * i;
            dc.SetPen(wxPen(shadow, 1));
            dc.DrawLine(right - o - 3, bottom, right, bottom - o - 3);
            dc.DrawLine(right - o - 4, bottom, right, bottom - o - 4);
            dc.SetPen(wxPen(*wxWHITE, 1));
            dc.DrawLine(right - o - 5, bottom, right, bottom - o - 5);
        }
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawLine(right - 2, bottom, right, bottom - 2);
    }
    event.Skip();
}

bool CPDialog::GetResizeInfo(int id, int* distRight, int* distBottom, SRect* rect) const
{
    const CtrlResizeLayout* info = m_layout.GetResizeInfo(id);
    if (distRight)
        *distRight = info ? info->distRight : -1;
    if (distBottom)
        *distBottom = info ? info->distBottom : -1;
    if (rect && info)
        *rect = info->rect;
    return info != nullptr;
}

bool CPDialog::SetResizeInfo(int id, int distRight, int distBottom, const SRect* rect, bool add)
{
    return m_layout.SetResizeInfo(id, distRight, distBottom, rect, add);
}

void CPDialog::SetWindowSizeInWorkArea(int cx, int cy)
{
    const SRect workArea = GetWorkAreaOf(this);
    const wxSize current = GetDialogWindow()->GetSize();
    LimitWindowSize(cx, cy, current.x, current.y, workArea.Width(), workArea.Height());
    wxWindow* window = GetDialogWindow();
    window->SetSize(cx, cy);
    window->CentreOnParent();
}

void CPDialog::SetDefaultMaxSize(int cx, int cy)
{
    LibSettings::DefaultMaxWidth = cx == -1 ? -1 : ScaleDpiX(cx);
    LibSettings::DefaultMaxHeight = cy == -1 ? -1 : ScaleDpiY(cy);
}

void CPDialog::SetMaxSize(int cx, int cy)
{
    maxWidth = cx == -1 ? -1 : ScaleDpiX(cx);
    maxHeight = cy == -1 ? -1 : ScaleDpiY(cy);
}

int CPDialog::PixelsToDialogUnitsX(int pixels)
{
    for (int units = 1; units < 100000; ++units)
        if (ConvertDialogToPixels(wxSize(units, 0)).x > pixels)
            return units;
    return 100000;
}

// ---- colours -------------------------------------------------------------------------------

ColorRef CPDialog::GetTextColor() const
{
    return m_textColor == kColorNotSet ? LibSettings::DialogDefaultTextColor : m_textColor;
}

ColorRef CPDialog::GetBkColor() const
{
    return m_bkColor == kColorNotSet ? LibSettings::DialogDefaultBkColor : m_bkColor;
}

ColorRef CPDialog::SetColors(ColorRef bk, ColorRef text)
{
    const ColorRef old = m_bkColor;
    m_bkColor = bk;
    m_textColor = text;
    if (GetHandle() != nullptr && GetBkColor() != kColorNotSet)
    {
        SetBackgroundColour(ToWxColour(GetBkColor()));
        Refresh();
    }
    return old;
}

void CPDialog::ApplyCtrlColors(wxWindow* ctrl, int ctlType)
{
    if (ctrl == nullptr)
        return;
    int kind = COLORKIND_SYSTEM;
    ColorRef ownText = 0, ownBk = 0;
    if (auto* hosted = dynamic_cast<IHostedCtrl*>(ctrl))
    {
        kind = static_cast<int>(hosted->GetCtrlColorKind(0));
        if (kind == COLORKIND_OWN)
        {
            ownText = hosted->GetCtrlColorKind(1);
            ownBk = hosted->GetCtrlColorKind(2);
        }
    }
    const bool focused = wxWindow::FindFocus() == ctrl;
    const SCtlColors colors = ChooseCtlColors(ctlType, kind, focused, {m_textColor, m_bkColor}, ownText, ownBk);
    const auto apply = [](const std::optional<ColorRef>& c) {
        return c && *c != kColorNotSet ? ToWxColour(*c) : wxNullColour;
    };
    if (colors.platformDefault)
    {
        ctrl->SetBackgroundColour(wxNullColour);
        ctrl->SetForegroundColour(wxNullColour);
    }
    else
    {
        ctrl->SetBackgroundColour(apply(colors.background));
        ctrl->SetForegroundColour(apply(colors.text));
    }
    ctrl->Refresh();
}

// ---- saved position ----------------------------------------------------------------------

void CPDialog::SaveWindowPos()
{
    WriteLibProfileString(DialogPosKey(m_templateId), FormatDialogPos(ToSRect(GetScreenRect())));
}

bool CPDialog::RestoreWindowPos()
{
    const std::optional<SRect> saved = ParseDialogPos(GetLibProfileString(DialogPosKey(m_templateId), ""));
    if (!saved)
        return false;
    const SRect rect = ClampDialogPos(*saved, GetWorkAreaOf(this));
    if (CModalContainerDlg* container = m_ownContainer.get())
    {
        // The dialog fills its container's client area.
        container->SetClientSize(rect.Width(), rect.Height());
        const wxPoint offset = GetScreenPosition() - container->GetPosition();
        container->Move(rect.left - offset.x, rect.top - offset.y);
    }
    else
        SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    Refresh();
    return true;
}

// ---- free functions -------------------------------------------------------------------------

void CommitFocusedDialogInput()
{
    for (wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent())
        if (auto* dialog = dynamic_cast<CPDialog*>(window))
        {
            dialog->CommitFocusedInput();
            return;
        }
}

int FindFreeCtrlId(wxWindow* parent)
{
    if (parent == nullptr)
        return -1;
    return FindFreeCtrlIdIn([parent](int id) { return FindDescendant(parent, id) != nullptr; });
}

SRect GetWorkAreaOf(const wxWindow* window)
{
    int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        index = 0;
    return ToSRect(wxDisplay(static_cast<unsigned>(index)).GetClientArea());
}

SRect WorkAreaForFrame(const wxWindow* window, SRect workArea)
{
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(window);
    if (top == nullptr || !top->HasFlag(wxCAPTION))
        return workArea;
    // A title bar and the borders of a usual desktop, kept while the frame's
    // real size is not known yet.
    constexpr int kTitleAndBorders = 40;
    constexpr int kSideBorders = 8;
    const wxSize frame = top->GetSize() - top->GetClientSize();
    if (frame.y <= 0)
        workArea.bottom = std::max(workArea.top, workArea.bottom - kTitleAndBorders);
    if (frame.x <= 0)
        workArea.right = std::max(workArea.left, workArea.right - kSideBorders);
    return workArea;
}

void PlaceInMainWindow(wxWindow* window, int divisor)
{
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (window == nullptr || main == nullptr || main == window || divisor == 0)
        return;
    const wxPoint origin = main->ClientToScreen(wxPoint(0, 0));
    const wxSize client = main->GetClientSize();
    const wxSize screen = wxGetDisplaySize();
    const wxSize size = window->GetSize();
    const auto placed = PlaceInMainWindowRect(SRect::FromSize(origin.x, origin.y, client.x, client.y), screen.x,
                                              screen.y, SRect::FromSize(0, 0, size.x, size.y), divisor);
    if (placed)
        window->Move(placed->left, placed->top);
}

bool IsPushButtonWnd(wxWindow* window)
{
    return dynamic_cast<wxButton*>(window) != nullptr;
}

void FitCtrlWidthToText(wxWindow* dialog, int id, const std::string& text)
{
    auto* pdialog = dynamic_cast<CPDialog*>(dialog);
    wxWindow* ctrl = pdialog ? pdialog->GetCtrl(id) : (dialog ? dialog->FindWindow(id) : nullptr);
    if (ctrl == nullptr)
        return;
    const wxString newText = wxString::FromUTF8(text);
    const int oldWidth = ctrl->GetTextExtent(ctrl->GetLabel()).x;
    const int newWidth = ctrl->GetTextExtent(newText).x;
    const wxSize size = ctrl->GetSize();
    ctrl->SetSize(size.x + newWidth - oldWidth, size.y);
    ctrl->SetLabel(newText);
}

CHideDlgParent::CHideDlgParent(wxWindow* window) : m_window(window)
{
    if (m_window == nullptr)
        return;
    m_saved = m_window->GetRect();
    m_window->SetSize(m_saved.x, m_saved.y, 0, 0);
    const wxSize left = m_window->GetSize();
    if (left.x > 0 || left.y > 0)
        m_window->Move(-left.x, -left.y);
}

CHideDlgParent::~CHideDlgParent()
{
    if (m_window != nullptr)
        m_window->SetSize(m_saved);
}
