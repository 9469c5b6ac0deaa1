/*
 * Puts a rich text box's keys, menu commands and clipboard actions through a common gate before
 * they change report text. The handlers pass cut, copy, paste, clear and undo to the Do methods;
 * the changing ones call MayChange, which joins the installed editable rule with the host's
 * answer, and turn to Refuse when it says no. The user's edits are reported to the host as
 * changes, while markup loaded by the program is kept silent by a flag. The rule, that flag and
 * the asking flag are shared by all boxes.
 */
#include "report/view/rich_edit_ctrl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/richtext/richtextbuffer.h>

#include "ui/ctrl/text_context_menu.h"

namespace
{
// Returned by reference so that SetEditableRule can replace it; while it is empty, MayEditReport
// answers yes.
std::function<bool()>& EditableRule()
{
    static std::function<bool()> rule;
    return rule;
}

// True while a host is being asked. Being shared, it makes a question raised meanwhile by any box
// come back as no instead of nesting.
bool g_asking = false;

// The clipboard's text alone, whatever else it holds.
wxString ClipboardText()
{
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
    // "a\r\nb" becomes "a\nb". A clipboard that cannot be opened or holds no text gives an empty
    // string.
    text.Replace("\r\n", "\n");
    return text;
}

// Raises the flag for a scope and puts back the value it found, so an inner guard does not end the
// silence of an outer one.
class CSettingRichText
{
public:
    CSettingRichText() : m_saved(SettingRichText()) { SettingRichText() = true; }
    ~CSettingRichText() { SettingRichText() = m_saved; }

private:
    bool m_saved;
};
} // namespace

bool& SettingRichText()
{
    static bool setting = false;
    return setting;
}

CPRichEditCtrl::CPRichEditCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags)
    : CRichMarkupTextBox(parent, id), m_styleFlags(styleFlags)
{
    SetDialog(parent, id);
    Bind(wxEVT_CHAR, &CPRichEditCtrl::OnChar, this);
    Bind(wxEVT_KEY_DOWN, &CPRichEditCtrl::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CPRichEditCtrl::OnContextMenu, this);
    // The control's own edit commands (its menu and accelerators) take the
    // same way as the keys.
    for (int command : {int(wxID_CUT), int(wxID_COPY), int(wxID_PASTE), int(wxID_CLEAR), int(wxID_UNDO),
                        int(EDITCMD_CUT), int(EDITCMD_COPY), int(EDITCMD_PASTE), int(EDITCMD_CLEAR),
                        int(EDITCMD_UNDO)})
        Bind(wxEVT_MENU, &CPRichEditCtrl::OnMenuCommand, this, command);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        if (IControlHost* host = GetHost())
            host->OnCtrlGotFocus(GetCtrlId(), CTRLCODE_EDIT_SETFOCUS);
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        if (IControlHost* host = GetHost())
        {
            host->OnCtrlLostFocus(GetCtrlId(), CTRLCODE_EDIT_KILLFOCUS);
            host->OnCtrlInputDone(GetCtrlId(), CTRLCODE_EDIT_KILLFOCUS);
        }
    });
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        // Text events raised while markup is being loaded are not the user's edits and must not
        // reach the host as such.
        if (SettingRichText())
            return;
        if (IControlHost* host = GetHost())
            host->OnCtrlChanged(GetCtrlId(), CTRLCODE_EDIT_CHANGE);
    });
    ApplyReadOnlyRule();
}

void CPRichEditCtrl::SetEditableRule(std::function<bool()> rule) { EditableRule() = std::move(rule); }

bool CPRichEditCtrl::MayEditReport() { return !EditableRule() || EditableRule()(); }

void CPRichEditCtrl::ApplyReadOnlyRule() { SetEditable(MayEditReport()); }

bool CPRichEditCtrl::AskMayInput()
{
    if (g_asking)
        return false;
    IControlHost* host = GetHost();
    if (!host)
        return true;
    g_asking = true;
    // The host's code runs during the question and may move the selection; it is put back so that
    // the edit hits the text the user had marked.
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const bool answer = host->OnCtrlMayInput(GetCtrlId(), 0);
    SetSelection(from, to);
    g_asking = false;
    return answer;
}

bool CPRichEditCtrl::MayChange()
{
    // The host may unlock the report while it is asked: the rule is read
    // again afterwards.
    ApplyReadOnlyRule();
    // The host is asked only if RefusesAll lets the change through.
    if (RefusesAll() || !AskMayInput())
        return false;
    ApplyReadOnlyRule();
    return IsEditable();
}

// Not a passive query: it runs the whole gate, host question included, and reports locked while
// another question is open.
bool CPRichEditCtrl::IsCtrlLocked(int) { return !MayChange(); }

void CPRichEditCtrl::Refuse()
{
    if (IControlHost* host = GetHost())
        host->OnCtrlRefused(GetCtrlId());
}

void CPRichEditCtrl::DoCopy() { Copy(); }

void CPRichEditCtrl::DoCut()
{
    if (!MayChange())
        return Refuse();
    Cut();
}

void CPRichEditCtrl::DoPaste()
{
    if (!MayChange())
        return Refuse();
    const wxString text = ClipboardText();
    // Checked before the selection is deleted, so pasting from a clipboard without text does not
    // erase what is marked.
    if (text.empty())
        return;
    if (HasSelection())
        DeleteSelection();
    WriteText(text);
}

void CPRichEditCtrl::DoClear()
{
    if (!MayChange())
        return Refuse();
    if (HasSelection())
        DeleteSelection();
}

void CPRichEditCtrl::DoUndo()
{
    // With nothing to undo, the host is neither asked nor told of a refusal.
    if (!CanUndoText(this))
        return;
    if (!MayChange())
        return Refuse();
    UndoText(this);
}

bool CPRichEditCtrl::CanUndo() const { return CanUndoText(this); }

void CPRichEditCtrl::Undo() { DoUndo(); }

void CPRichEditCtrl::RestoreUndoContent(const std::string& markup)
{
    {
        // The guard ends with the inner block. It silences the text event handler during the load,
        // so the change is reported explicitly below.
        const CSettingRichText setting;
        SetMarkup(markup);
    }
    // An edit of the user's: the host stores it as typed text.
    MarkDirty();
    if (IControlHost* host = GetHost())
        host->OnCtrlChanged(GetCtrlId(), CTRLCODE_EDIT_CHANGE);
}

void CPRichEditCtrl::OnChar(wxKeyEvent& event)
{
    ApplyReadOnlyRule();
    const int ch = event.GetUnicodeKey() != WXK_NONE ? event.GetUnicodeKey() : event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    // Keys the box only moves by.
    if (event.GetUnicodeKey() == WXK_NONE && event.GetKeyCode() != WXK_DELETE && event.GetKeyCode() != WXK_BACK)
    {
        event.Skip();
        return;
    }
    // Ctrl with a letter can arrive as the letter or as its control code, its place in the
    // alphabet: 3 for C, 22 for V, 24 for X, 26 for Z.
    if (ctrl && (ch == 3 || ch == 'C' || ch == 'c'))
        return DoCopy();
    if (ctrl && (ch == 22 || ch == 'V' || ch == 'v'))
        return DoPaste();
    if (ctrl && (ch == 24 || ch == 'X' || ch == 'x'))
        return DoCut();
    if (ctrl && (ch == 26 || ch == 'Z' || ch == 'z'))
        return DoUndo();
    // Passed on without asking, so these keys work in a locked box too.
    if (ch == WXK_TAB || ch == WXK_ESCAPE)
    {
        event.Skip();
        return;
    }
    if (!MayChange())
    {
        IControlHost* host = GetHost();
        // The host is offered the refused character first; Refuse follows only if it does not take
        // it. Either way the character is not inserted, as the event is not skipped.
        if (!host || !host->OnCtrlMayType(GetCtrlId(), static_cast<char32_t>(ch)))
            Refuse();
        return;
    }
    event.Skip();
}

void CPRichEditCtrl::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_INSERT && event.ShiftDown())
        return DoPaste();
    if (code == WXK_INSERT && event.ControlDown())
        return DoCopy();
    // Must come before the plain Delete test below, which would otherwise catch Shift+Delete and
    // remove the text without copying it.
    if (code == WXK_DELETE && event.ShiftDown())
        return DoCut();
    if (event.ControlDown() && (code == 'V' || code == 22))
        return DoPaste();
    if (code == WXK_BACK || code == WXK_DELETE || code == WXK_NUMPAD_DELETE)
    {
        if (!MayChange())
            return Refuse();
    }
    event.Skip();
}

void CPRichEditCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    ApplyReadOnlyRule();
    // The program's text menu; its edit commands come back as menu commands.
    const wxPoint screen = event.GetPosition();
    // A menu opened from the keyboard has no mouse position and is shown near the box's top left
    // corner.
    ShowTextContextMenu(this, screen == wxDefaultPosition ? wxPoint(1, 1) : ScreenToClient(screen));
}

void CPRichEditCtrl::OnMenuCommand(wxCommandEvent& event)
{
    // Only ids bound in the constructor arrive here, so a new case needs its id added there as
    // well.
    switch (event.GetId())
    {
    case wxID_CUT:
    case EDITCMD_CUT:
        DoCut();
        break;
    case wxID_COPY:
    case EDITCMD_COPY:
        DoCopy();
        break;
    case wxID_PASTE:
    case EDITCMD_PASTE:
        DoPaste();
        break;
    case wxID_CLEAR:
    case EDITCMD_CLEAR:
        DoClear();
        break;
    case wxID_UNDO:
    case EDITCMD_UNDO:
        DoUndo();
        break;
    default:
        event.Skip();
    }
}

// ---- the converter ------------------------------------------------------------

void CRichEditTxtConverter::SetMarkup(const std::string& markup)
{
    if (!m_control)
        return;
    {
        const CSettingRichText setting;
        m_control->SetMarkup(markup);
    }
    // The rule's answer may have changed since the last load, so the editable state is set anew
    // with each text.
    m_control->ApplyReadOnlyRule();
}

std::string CRichEditTxtConverter::GetMarkup() const
{
    // Without a control or its native window the result is empty, which a caller cannot tell from
    // an empty text.
    if (!m_control || !m_control->GetHandle())
        return std::string();
    return m_control->GetMarkup();
}

void CRichEditTxtConverter::SetDefaultFont()
{
    if (!m_control)
        return;
    wxRichTextAttr attr;
    attr.SetFontFaceName("Arial");
    attr.SetFontSize(9);
    m_control->SetBasicStyle(attr);
}

void CRichEditTxtConverter::Toggle(IMarkupTextBox::EStyle style)
{
    // Styling consults the rule alone; the host is not asked here.
    if (!m_control || !CPRichEditCtrl::MayEditReport())
        return;
    m_control->ToggleStyle(style);
}
