/*
 * A text field that checks input before it lands and keeps its own copy of the text, m_text,
 * beside what the window shows. Keys, menu commands and spin steps must pass the read-only test
 * and the host's answer. A change by the user then raises the text event, which passes the text to
 * the bound value and after that tells the host. Gaining the focus brings the edit form, left
 * alignment and the focus colours; losing it brings back the display form and reports finished
 * input. Writes by the program go through SetWindowText and raise no change.
 */
#include "ui/dialog/edit_ctrl.h"

#include <wx/clipbrd.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/color_provider.h"
#include "ui/dialog/dialog_colors.h"
#include "ui/dialog/wx_colors.h"
#include "ui/dialog/lib_settings.h"
#include "ui/dialog/text_undo.h"
#include "util/value/char_case.h"
#include "util/value/date.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPEdit, wxTextCtrl);

namespace
{
// Ctrl+letter arrives as the control character; the letter form is accepted too.
char32_t CharOf(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (event.ControlDown() && code >= 1 && code <= 26)
        return static_cast<char32_t>(code);
    const wxChar unicode = event.GetUnicodeKey();
    // A key without a character gives 0, which OnChar leaves to the toolkit.
    return unicode == WXK_NONE ? 0 : static_cast<char32_t>(unicode);
}

bool Is(char32_t ch, char32_t control, char upper)
{
    // The letter must be A to Z, because adding 32 gives the small letter in ASCII: 'C' is 67 and
    // 'c' is 99.
    return ch == control || ch == static_cast<char32_t>(upper) || ch == static_cast<char32_t>(upper + 32);
}

// A chosen colour, or the theme's when none is chosen or it is the unset marker.
wxColour ChosenColour(const std::optional<ColorRef>& colour)
{
    if (!colour || *colour == kColorNotSet)
        return wxNullColour;
    return ToWxColour(*colour);
}
} // namespace

CPEdit::CPEdit()
{
    // The handlers belong to the object and not to its window, so they can be bound before
    // CreateEdit or TakeOver makes the window.
    BindEvents();
}

CPEdit::~CPEdit()
{
    // Children go in the order they were made, so the spin button, made
    // after its edit, usually outlives it.
    if (auto* button = dynamic_cast<IEditSpinButton*>(m_spin))
        button->OnEditDestroyed();
    m_spin = nullptr;
}

void CPEdit::BindEvents()
{
    Bind(wxEVT_CHAR, &CPEdit::OnChar, this);
    Bind(wxEVT_KEY_DOWN, &CPEdit::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CPEdit::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPEdit::OnKillFocus, this);
    Bind(wxEVT_TEXT, &CPEdit::OnTextChanged, this);
    Bind(wxEVT_MOUSEWHEEL, &CPEdit::OnMouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CPEdit::OnLeftDown, this);
    Bind(wxEVT_MOVE, &CPEdit::OnMove, this);
    // The right-click menu is the program's text menu (its request goes on
    // to the application, ui/ctrl/text_context_menu.h); its edit commands
    // come back here.
    Bind(wxEVT_MENU, &CPEdit::OnMenuCommand, this, EDITCMD_CLEAR, EDITCMD_UNDO);
}

bool CPEdit::CreateEdit(wxWindow* parent, int id, unsigned styleFlags, const wxPoint& pos, const wxSize& size,
                        long style)
{
    if (!Create(parent, id, wxEmptyString, pos, size, style))
        return false;
    // Comes after Create because SetStyleFlags and RefreshText do nothing while there is no
    // window.
    SetStyleFlags(styleFlags);
    SetDialog(parent, id);
    RefreshText();
    return true;
}

bool CPEdit::SubclassCtrl(wxWindow* dialog, int id, unsigned styleFlags)
{
    if (GetHandle() != nullptr || dialog == nullptr)
        return false;
    auto* pdialog = dynamic_cast<CPDialog*>(dialog);
    wxWindow* found = pdialog ? pdialog->GetCtrl(id) : dialog->FindWindow(id);
    auto* old = dynamic_cast<wxTextCtrl*>(found);
    // A control that is already a CPEdit is not replaced; AttachTo reuses it instead.
    if (old == nullptr || dynamic_cast<CPEdit*>(old) != nullptr)
        return false;
    TakeOver(old, styleFlags);
    return true;
}

CPEdit* CPEdit::AttachTo(wxWindow* dialog, int id, unsigned styleFlags)
{
    if (dialog == nullptr)
        return nullptr;
    auto* pdialog = dynamic_cast<CPDialog*>(dialog);
    wxWindow* found = pdialog ? pdialog->GetCtrl(id) : dialog->FindWindow(id);
    if (auto* existing = dynamic_cast<CPEdit*>(found))
    {
        existing->SetStyleFlags(styleFlags);
        existing->SetDialog(existing->GetParent(), id);
        // The kept text is taken from the field first; otherwise RefreshText could write an older
        // m_text over what the field shows.
        existing->m_text = existing->GetValue().utf8_string();
        existing->RefreshText();
        return existing;
    }
    auto* edit = new CPEdit;
    if (!edit->SubclassCtrl(dialog, id, styleFlags))
    {
        // SubclassCtrl fails before it makes a window, so no parent owns the object yet and it
        // must be deleted here. After success the parent window owns it.
        delete edit;
        return nullptr;
    }
    return edit;
}

// Builds a new window with the old control's id, text, place and style, and then removes the old
// one. What has to survive is copied before the old control goes.
void CPEdit::TakeOver(wxTextCtrl* old, unsigned styleFlags)
{
    wxWindow* parent = old->GetParent();
    const int id = old->GetId();
    const wxString tip = old->GetToolTipText();
    m_text = old->GetValue().utf8_string();
    Create(parent, id, old->GetValue(), old->GetPosition(), old->GetSize(), old->GetWindowStyleFlag(),
           wxDefaultValidator, old->GetName());
    if (old->GetFont().IsOk())
        SetFont(old->GetFont());
    if (!tip.empty())
        SetToolTip(tip);
    MoveAfterInTabOrder(old);
    // A dialog whose code builds its controls keeps the edit in its place.
    if (wxSizer* sizer = old->GetContainingSizer())
        sizer->Replace(old, this, true);
    // Destroying a child window deletes it at once, so the old control must not be used below this
    // line. Its font, tab position and sizer slot have been carried over by now.
    old->Destroy();
    SetStyleFlags(styleFlags);
    SetDialog(parent, id);
    RefreshText();
}

unsigned CPEdit::SetStyleFlags(unsigned flags)
{
    const unsigned old = m_styleFlags;
    // Without a window the flags are dropped and not stored, so a call made before the window
    // exists has no effect.
    if (GetHandle() == nullptr)
        return old;
    m_styleFlags = MergeEditStyle(old, flags);
    SetEditable(!IsReadOnlyEdit());
    // Right alignment is shown only while the field is not being edited; FocusGained and FocusLost
    // switch it in the same way.
    const bool right = IsRightAligned(alignment, GetKind()) && wxWindow::FindFocus() != this;
    SetWindowStyleFlag((GetWindowStyleFlag() & ~(wxTE_LEFT | wxTE_RIGHT | wxTE_CENTRE)) |
                       (right ? wxTE_RIGHT : wxTE_LEFT));
    ApplyColours();
    return old;
}

bool CPEdit::Enable(bool enable)
{
    const bool changed = wxTextCtrl::Enable(enable);
    // The colour kind depends on IsEnabled(), so the colours are chosen again after the switch.
    ApplyColours();
    return changed;
}

void CPEdit::ApplyColours()
{
    ApplyColours(wxWindow::FindFocus() == this);
}

// The focus state is passed in because it can differ from the real one: CommitInput runs FocusLost
// while the field still has the focus.
void CPEdit::ApplyColours(bool focused)
{
    if (GetHandle() == nullptr)
        return;
    // The pair of the dialog that holds the edit (its parent, grandparent or
    // great-grandparent, the first with a background of its own), else the
    // library defaults.
    SDialogColors dialog;
    wxWindow* holder = GetParent();
    for (int level = 0; holder != nullptr && level < 3; ++level, holder = holder->GetParent())
        if (holder->UseBgCol())
        {
            dialog.background = FromWxColour(holder->GetBackgroundColour());
            dialog.text = FromWxColour(holder->GetForegroundColour());
            break;
        }
    const int kind = static_cast<int>(GetCtrlColorKind(0));
    const SCtlColors colors = ChooseCtlColors(CTLCOLOR_EDIT, kind, focused, dialog, GetCtrlColorKind(1),
                                              GetCtrlColorKind(2));
    // A null colour gives the choice back to the theme.
    const wxColour text = colors.platformDefault ? wxNullColour : ChosenColour(colors.text);
    const wxColour background = colors.platformDefault ? wxNullColour : ChosenColour(colors.background);
    // Each answers false when the colour is already the one asked for.
    const bool textChanged = SetForegroundColour(text);
    const bool backgroundChanged = SetBackgroundColour(background);
    if (textChanged || backgroundChanged)
        Refresh();
}

void CPEdit::SetReadOnly(bool readOnly)
{
    // Both flags are cleared before one is set, so the request never carries the two together.
    SetStyleFlags((m_styleFlags & ~(EDITSTYLE_EDITABLE | EDITSTYLE_READONLY)) |
                  (readOnly ? EDITSTYLE_READONLY : EDITSTYLE_EDITABLE));
    if (m_spin != nullptr)
    {
        m_spin->Enable(!readOnly);
        m_spin->Refresh();
    }
}

void CPEdit::CopySettings(const CPEdit& other)
{
    m_text = other.m_text;
    SetStyleFlags(other.m_styleFlags);
    colourKind = other.colourKind;
    enterTarget = other.enterTarget;
    RefreshText();
}

// Changes the kept text and the field only. The bound value is not written and the host is not
// told, because SetWindowText raises no change.
void CPEdit::SetText(const std::string& text)
{
    m_text = text;
    RefreshText();
}

void CPEdit::SetCtrlText(const std::string& text)
{
    SetText(text);
    if (HasFocus() && LibSettings::EditsAsMultiLine)
        SelectOnFocus();
}

void CPEdit::CopyTextFrom(CPEdit& other)
{
    SetCtrlText(other.GetText());
}

std::string CPEdit::GetText()
{
    // This does more than read: it brings m_text up to date with the field. UpdateValueFromCtrl,
    // FocusGained and FocusLost call it for that effect. Before the window exists the kept text is
    // returned.
    if (GetHandle() != nullptr)
        m_text = GetValue().utf8_string();
    return m_text;
}

void CPEdit::SetWindowText(const std::string& text)
{
    // ChangeValue sends no text event of its own; the flag makes OnTextChanged ignore one that
    // arrives during the write all the same.
    m_suppressChange = true;
    ChangeValue(wxString::FromUTF8(text));
    m_suppressChange = false;
}

void CPEdit::RefreshText()
{
    if (GetHandle() == nullptr)
        return;
    // A focused field shows the form meant for editing, and m_text itself appears only when the
    // focus is elsewhere.
    SetWindowText(wxWindow::FindFocus() == this ? GetEditText() : m_text);
}

bool CPEdit::IsMultiLine() const
{
    return wxTextCtrl::IsMultiLine();
}

bool CPEdit::SelectsTextOnFocus() const
{
    if (selectAllOnFocus)
        return true;
    return IsMultiLine() ? LibSettings::SelectInMultiLine != 0 : LibSettings::SelectTextOnFocus != 0;
}

void CPEdit::SelectOnFocus()
{
    if (GetHandle() == nullptr)
        return;
    // The field's own setting wins over the library settings, which are then tried from the
    // general one to the one for multi-line fields.
    if (selectAllOnFocus)
        SelectAll();
    else if (LibSettings::SelectTextOnFocus == 0)
        SetInsertionPointEnd();
    else if (LibSettings::SelectInMultiLine != 0 || !IsMultiLine())
        SelectAll();
    else
    {
        // Reached only by a multi-line field that is not to be selected. A held mouse button means
        // that the click places the caret, so it is left alone unless the settings say to ignore
        // the mouse.
        const wxMouseState mouse = wxGetMouseState();
        if ((mouse.LeftIsDown() || mouse.RightIsDown()) && !LibSettings::IgnoreMouseOnFocus)
            return;
        SetInsertionPointEnd();
    }
    // (Scrolling to the caret would move it, and with it drop the selection.)
}

bool CPEdit::AskMayInput(int code)
{
    IControlHost* host = GetHost();
    if (host == nullptr)
        return true;
    // The host may move the selection while it answers, for instance by showing a box. It is read
    // before and put back after, so that a following cut, paste or clear works on what the user
    // had selected.
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const bool answer = host->OnCtrlMayInput(GetCtrlId(), code);
    if (GetHandle() != nullptr)
        SetSelection(from, to);
    return answer;
}

void CPEdit::Refuse()
{
    if (IControlHost* host = GetHost())
        host->OnCtrlRefused(GetCtrlId());
}

void CPEdit::SetSpinButton(wxWindow* spin)
{
    m_spin = spin;
}

// ---- value binding -----------------------------------------------------------------

void CPEdit::UpdateCtrlFromValue()
{
    // A field without a connector is emptied.
    SetText(GetConnector() ? GetConnector()->GetText(true) : std::string());
    if (GetHandle() != nullptr && HasFocus() && LibSettings::EditsAsMultiLine)
        SelectOnFocus();
}

void CPEdit::UpdateValueFromCtrl()
{
    GetText();
    PassTextToValue(m_text);
}

// ---- answers to the host -------------------------------------------------------------

int CPEdit::GetCtrlState()
{
    const bool textValid = IsEditTextValid(m_styleFlags, GetText());
    // Text and value must both be valid; without a connector the text alone decides.
    const bool valueValid = GetConnector() == nullptr || GetConnector()->IsValid();
    return textValid && valueValid ? CTRLSTATE_VALID : CTRLSTATE_INVALID;
}

unsigned CPEdit::GetCtrlColorKind(int part)
{
    const CPColor& provider = GetColorProvider();
    switch (part)
    {
    case 0:
        return static_cast<unsigned>(EditColorKind(IsEnabled(), colourKind, m_styleFlags));
    case 1:
        return provider.GetColor(SYSCOLOR_WINDOWTEXT);
    case 2:
        // The highlight is used only with black window text; under any other text colour the plain
        // window background stays.
        if (colourKind == COLORKIND_OWN && (m_styleFlags & EDITSTYLE_HIGHLIGHT) &&
            provider.GetColor(SYSCOLOR_WINDOWTEXT) == 0)
            return provider.GetColor(LIBCOLOR_FOCUS_HIGHLIGHT);
        return provider.GetColor(SYSCOLOR_WINDOW);
    default:
        return 0;
    }
}

int CPEdit::GetEnterTarget()
{
    return EnterTargetAnswer(enterTarget, GetText().empty());
}

bool CPEdit::IsCtrlLocked(int code)
{
    // The host is asked only when the field is not read-only, so this query can run the host's
    // code.
    return IsReadOnlyEdit() || !AskMayInput(code);
}

void CPEdit::MarkCheck(const std::string& text)
{
    // Must be set before ApplyColours, which reads the kind back through GetCtrlColorKind.
    colourKind = COLORKIND_ERROR_MARK;
    if (m_savedToolTip.empty())
        m_savedToolTip = GetToolTipText().utf8_string();
    SetToolTip(wxString::FromUTF8(text));
    ApplyColours();
}

void CPEdit::UnmarkCheck()
{
    colourKind = COLORKIND_DIALOG_SCHEME;
    if (m_savedToolTip.empty())
        UnsetToolTip();
    else
        SetToolTip(wxString::FromUTF8(m_savedToolTip));
    m_savedToolTip.clear();
    ApplyColours();
}

int CPEdit::OnCtrlStep(int step)
{
    if (IsReadOnlyEdit() || !AskMayInput(0))
    {
        Refuse();
        return 1;
    }
    IControlHost* host = GetHost();
    // The host receives the low 16 bits of the step as the code, so a step of -1 arrives as 65535.
    const int code = step & 0xFFFF;
    const std::optional<std::string> next = StepEditText(m_styleFlags, GetText(), step, GetMaxLength());
    // When there is no next text, the field, the value and OnCtrlChanged are left out, but the
    // host still hears that the input step is done.
    if (next)
    {
        // SetWindowText raises no change, so the host and the value are told by hand. The host
        // comes first here, the reverse of OnTextChanged, and the bound value is still the old one
        // when it is called.
        SetWindowText(*next);
        if (host)
            host->OnCtrlChanged(GetCtrlId(), code);
        UpdateValueFromCtrl();
    }
    Update();
    if (host)
        host->OnCtrlInputDone(GetCtrlId(), code);
    return 0;
}

// ---- commands -------------------------------------------------------------------------

void CPEdit::DoCopy()
{
    // Copying changes nothing, so it works in a read-only field and does not ask the host.
    Copy();
}

void CPEdit::DoCut()
{
    if (IsReadOnlyEdit() || !AskMayInput(0))
        return Refuse();
    Cut();
}

bool CPEdit::CanUndo() const
{
    return CanUndoText(this);
}

void CPEdit::Undo()
{
    UndoText(this);
}

void CPEdit::DoUndo()
{
    if (IsReadOnlyEdit() || !AskMayInput(0))
        return Refuse();
    Undo();
}

void CPEdit::DoClear()
{
    if (IsReadOnlyEdit() || !AskMayInput(0))
        return Refuse();
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // Without a selection nothing is removed. Remove raises the text event, so the value and the
    // host learn of the change through OnTextChanged.
    if (from != to)
        Remove(from, to);
}

void CPEdit::DoPaste()
{
    if (IsReadOnlyEdit() || !AskMayInput(0))
        return Refuse();
    wxString text;
    if (wxTheClipboard->Open())
    {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
        {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
        }
        wxTheClipboard->Close();
    }
    // The cleaned text goes straight into the field; the clipboard keeps
    // whatever it holds, in every format.
    const std::string cleaned = CleanPastedText(text.utf8_string(), IsMultiLine(), GetKind());
    // An empty result leaves the field as it was, whether the clipboard could not be opened, held
    // no text or lost all of it in the cleaning.
    if (!cleaned.empty())
        WriteText(wxString::FromUTF8(cleaned));
}

// ---- events -------------------------------------------------------------------------------

void CPEdit::OnChar(wxKeyEvent& event)
{
    const char32_t ch = CharOf(event);
    if (ch == 0 || ch == WXK_DELETE || ch == 127)
    {
        event.Skip(); // navigation and other special keys
        return;
    }
    if (ch == 9)
    {
        // Tab is passed on so that it can move the focus.
        event.Skip();
        return;
    }
    // Returning without Skip swallows Enter in a single-line field, so the toolkit does not handle
    // it as a character.
    if ((ch == 13 || ch == 10) && !IsMultiLine())
        return;
    const bool ctrl = event.ControlDown();
    if (ctrl && Is(ch, 1, 'A'))
    {
        // Selecting changes nothing: no host is asked.
        SelectAll();
        return;
    }
    const int keyClass = ClassifyChar(ch, ctrl, CanUndo());
    // Such a key is dropped silently, without a refusal to the host.
    if (keyClass == KEYCLASS_NONE)
        return;
    // Copying skips the read-only test and the host, while the other classes need both. The
    // character is then tested against the current text. A key that fails goes to the host's
    // OnCtrlMayType below, and is refused if the host does not deal with it.
    if ((keyClass == KEYCLASS_COPY || (!IsReadOnlyEdit() && AskMayInput(0))) &&
        IsCharAllowed(CanUndo(), m_styleFlags, GetText(), ch, ctrl))
    {
        // The commands run here and not in the toolkit, so that pasted text is cleaned. Paste, cut
        // and undo check again themselves, so one key press can ask the host twice.
        if (ctrl)
        {
            if (Is(ch, 3, 'C'))
                DoCopy();
            else if (Is(ch, 22, 'V'))
                DoPaste();
            else if (Is(ch, 24, 'X'))
                DoCut();
            else if (Is(ch, 26, 'Z'))
                DoUndo();
            else
                event.Skip();
            return;
        }
        event.Skip();
        // The digit enters the field only after this handler has returned, so the test for the
        // dash has to wait.
        if (IsOrgNoKind(GetKind()) && ch >= '0' && ch <= '9')
            CallAfter(&CPEdit::AfterDigit);
        return;
    }
    IControlHost* host = GetHost();
    if (host == nullptr || !host->OnCtrlMayType(GetCtrlId(), ch))
        Refuse();
}

void CPEdit::AfterDigit()
{
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const std::string text = GetText();
    if (!NeedsAutomaticDash(GetKind(), text, static_cast<int>(from), static_cast<int>(to)))
        return;
    // Typed by the user: the change reaches the value like any other.
    AppendText("-");
    // Position 7 is the end of a text that had six characters: 123456 becomes 123456- and typing
    // goes on behind the dash.
    SetInsertionPoint(7);
    ShowPosition(7);
}

void CPEdit::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // The keyboard forms of the edit commands go through the same checks.
    if (code == WXK_INSERT && event.ShiftDown())
        return DoPaste();
    if (code == WXK_INSERT && event.ControlDown())
        return DoCopy();
    if (code == WXK_DELETE && event.ShiftDown())
        return DoCut();
    if (event.AltDown() && code == WXK_DOWN)
    {
        if (IsReadOnlyEdit() || !AskMayInput(0))
            return Refuse();
        event.Skip();
        return;
    }
    EEditKey key = EEditKey::Other;
    switch (code)
    {
    case WXK_DELETE:
        key = EEditKey::Delete;
        break;
    case WXK_UP:
        key = EEditKey::Up;
        break;
    case WXK_DOWN:
        key = EEditKey::Down;
        break;
    case WXK_F4:
        key = EEditKey::F4;
        break;
    default:
        break;
    }
    // Only keys classed as KEYCLASS_ASK are checked here. Characters pass on to OnChar and are
    // checked there, whereas Delete is let through by OnChar and has to be judged at this point.
    const int keyClass = ClassifyKeyDown(key, event.ControlDown(), event.ShiftDown(), CanUndo(), comboEdit);
    if (keyClass != KEYCLASS_ASK || (!IsReadOnlyEdit() && AskMayInput(0)))
        event.Skip();
    else
        Refuse();
}

void CPEdit::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    FocusGained();
}

void CPEdit::FocusGained()
{
    // The focus comes back from the field's own menu, for which FocusLost did nothing. The field
    // was never left, so its selection stays and the host is not told.
    if (m_focusInMenu)
    {
        m_focusInMenu = false;
        return;
    }
    ApplyColours(true);
    // Brings m_text up to date first, so that the comparison below is made with what the field
    // really shows.
    GetText();
    const std::string editForm = GetEditText();
    if (editForm != m_text)
        SetText(editForm);
    if (IsRightAligned(alignment, GetKind()))
        SetWindowStyleFlag((GetWindowStyleFlag() & ~(wxTE_RIGHT | wxTE_CENTRE)) | wxTE_LEFT);
    // Runs after the focus event has been handled, so that the rest of that handling cannot undo
    // the selection.
    CallAfter([this] { SelectOnFocus(); });
    if (IControlHost* host = GetHost())
        host->OnCtrlGotFocus(GetCtrlId(), CTRLCODE_EDIT_SETFOCUS);
}

void CPEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    FocusLost();
}

void CPEdit::FocusLost()
{
    if (MenuOpenOn() == this)
    {
        // Left for the menu only. Should the menu close with the focus
        // elsewhere, the field is left then.
        m_focusInMenu = true;
        return;
    }
    // The text as the field shows it: a window's own text handler that
    // takes the change without passing it on leaves the kept text a key
    // behind, and the field shows the kept text once it is left.
    GetText();
    ApplyColours(false);
    if (GetKind() == EDITKIND_DATE)
    {
        CPDateEx date;
        const std::string text = GetText();
        // Only a text that parses as a date is rewritten in the uniform form; an empty or
        // unreadable one stays as it is.
        if (!text.empty() && date.Parse(text.c_str(), -1, kDateRangeCurrent) && date.HasValue())
        {
            const std::string formatted = date.ToText(2, '-');
            if (formatted != text)
                SetText(formatted);
        }
    }
    if (IsRightAligned(alignment, GetKind()))
        SetWindowStyleFlag((GetWindowStyleFlag() & ~(wxTE_LEFT | wxTE_CENTRE)) | wxTE_RIGHT);
    // A valid value shows its display form; an invalid text stays as typed.
    if (GetConnector() != nullptr && GetConnector()->IsValid())
        UpdateCtrlFromValue();
    else
        SetWindowText(m_text);
    if (IControlHost* host = GetHost())
    {
        // Both calls come last, when the field has its final text and colours. The loss of focus
        // is reported before the finished input.
        host->OnCtrlLostFocus(GetCtrlId(), CTRLCODE_EDIT_KILLFOCUS);
        host->OnCtrlInputDone(GetCtrlId(), CTRLCODE_EDIT_KILLFOCUS);
    }
}

void CPEdit::OnOwnMenuClosed()
{
    // Waits until the focus has settled after the menu. If it returned to the field, there is
    // nothing to do; if it went elsewhere, the leaving that FocusLost put off is carried out now,
    // with the flag cleared first.
    CallAfter([this] {
        if (!m_focusInMenu || wxWindow::FindFocus() == this)
            return;
        m_focusInMenu = false;
        FocusLost();
    });
}

void CPEdit::CommitInput()
{
    // Finishes the input without moving the focus: the text is put in order and the host gets the
    // same calls as when the user leaves, and then the field returns to its edit state.
    FocusLost();
    FocusGained();
}

void CPEdit::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_suppressChange)
        return;
    // The value is written before the host is told, so a host that reads the value in its handler
    // finds the new one.
    UpdateValueFromCtrl();
    if (IControlHost* host = GetHost())
        host->OnCtrlChanged(GetCtrlId(), CTRLCODE_EDIT_CHANGE);
}

void CPEdit::OnMouseWheel(wxMouseEvent& event)
{
    if (IsMultiLine() || GetParent() == nullptr)
    {
        event.Skip();
        return;
    }
    // A single-line field lets the page scroll instead.
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

// One state shared by all edits and handed out by reference. OnLeftDown sets it to 1 and puts it
// back to 0 once the click has been handled.
int& EditClickState()
{
    static int state = 0;
    return state;
}

void CPEdit::OnLeftDown(wxMouseEvent& event)
{
    EditClickState() = 1;
    event.Skip();
    CallAfter([] { EditClickState() = 0; });
}

void CPEdit::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // While ControlsMoving is set, the spin button is not moved along.
    if (m_spin == nullptr || LibSettings::ControlsMoving)
        return;
    const wxRect r = GetRect();
    // The button keeps to the edit's right edge and takes its height, with two thirds of that plus
    // one as width: a height of 24 gives 24 * 2 / 3 + 1 = 17.
    m_spin->SetSize(r.GetRight(), r.y, r.height * 2 / 3 + 1, r.height);
}

void CPEdit::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case EDITCMD_UNDO:
        DoUndo();
        break;
    case EDITCMD_CUT:
        DoCut();
        break;
    case EDITCMD_COPY:
        DoCopy();
        break;
    case EDITCMD_PASTE:
        DoPaste();
        break;
    case EDITCMD_CLEAR:
        DoClear();
        break;
    default:
        // The bound range from 57632 to 57643 also holds ids that are no edit command; these go on
        // to other handlers.
        event.Skip();
    }
}
