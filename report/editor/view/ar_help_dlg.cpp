#include "report/editor/view/ar_help_dlg.h"

#include <wx/display.h>

#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/lib_settings.h"
#include "ui/dialog/modal_container_dlg.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrTitle = 29200;
// A text the user reads and copies from but does not change.
constexpr unsigned kNoteEditStyle = EDITSTYLE_READONLY | static_cast<unsigned>(EDITKIND_TEXT);
CARHelpDlg* g_window = nullptr;

// The description edit: the library's edit on a light yellow note, which
// keeps that colour through focus changes and its read-only state.
class CPARHelpEdit : public CPEdit
{
public:
    static constexpr ColorRef kNoteColor = RgbColor(255, 255, 192);
    CPARHelpEdit() { colourKind = COLORKIND_OWN; }
    unsigned GetCtrlColorKind(int part) override
    {
        return part == 2 ? kNoteColor : CPEdit::GetCtrlColorKind(part);
    }
};
std::string& WaitingText()
{
    static std::string text;
    return text;
}
} // namespace

CARHelpDlg::CARHelpDlg() : CPDialog2(kDialogId)
{
    // The user sizes the window; the edit fills it.
    SetSizable(true);
}

CARHelpDlg::~CARHelpDlg()
{
    if (g_window == this)
        g_window = nullptr;
}

bool CARHelpDlg::Create(wxWindow* host)
{
    if (!CreateWindow(host))
        return false;
    host->SetLabel(wxString::FromUTF8(LoadResString(kStrTitle)));
    m_edit = new CPARHelpEdit();
    const wxSize size = FromDIP(wxSize(360, 260));
    m_edit->CreateEdit(this, kIdEdit, kNoteEditStyle, wxPoint(0, 0), size,
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    SetClientSize(size);
    SetMinSize(GetSize());
    // The edit fills the window as the user sizes it.
    static const CtrlResizeEntry kResize[] = {{kIdEdit, 1, 1}, {-1, 0, 0}};
    SetResizeTable(kResize);
    return true;
}

bool CARHelpDlg::OnInitDialog()
{
    if (!CPDialog2::OnInitDialog())
        return false;
    // The top right corner of the screen.
    wxWindow* window = GetParent();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    window->Move(screen.GetRight() + 1 - window->GetSize().GetWidth(), screen.GetTop());
    return true;
}

bool CARHelpDlg::Destroy()
{
    if (auto* container = dynamic_cast<CModalContainerDlg*>(GetParent()))
        return container->Destroy();
    return CPDialog2::Destroy();
}

void CARHelpDlg::EndDialog(int /*code*/)
{
    // OK and Cancel end the window.
    Destroy();
}

CARHelpDlg* CARHelpDlg::Find() { return g_window; }

wxTextCtrl* CARHelpDlg::GetEdit() const { return m_edit; }

CARHelpDlg* CARHelpDlg::ShowWindow()
{
    if (g_window)
    {
        g_window->GetParent()->Raise();
        g_window->m_edit->SetFocus();
        return g_window;
    }
    CARHelpDlg* dialog = nullptr;
    // The window destroys its container when it closes (Destroy).
    if (!CreatePageInModalContainer(nullptr, [] { return new CARHelpDlg(); }, dialog).release())
        return nullptr;
    // Initialised now that the container has its size: it opens at the top
    // right corner of the screen.
    dialog->InitDialog();
    g_window = dialog;
    if (!WaitingText().empty())
        g_window->ShowText(WaitingText());
    g_window->GetParent()->Show();
    return g_window;
}

void CARHelpDlg::SetDescription(const std::string& text)
{
    WaitingText() = text;
    if (g_window)
        g_window->ShowText(text);
}

const std::string& CARHelpDlg::GetDescription() { return WaitingText(); }

void CARHelpDlg::ShowText(const std::string& text)
{
    m_edit->SetCtrlText(text);
    m_edit->Refresh();
}
