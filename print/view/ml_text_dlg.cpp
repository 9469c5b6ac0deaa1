/*
 * Shows a long text in a resizable dialog and prints it on request. RunLongTextDialog fills a
 * CMLTextDlg from the request and RunModal shows it inside a modal container. Create lays out the
 * buttons and a placeholder, and OnInitDialog later puts the real text window there, so text and
 * fonts set earlier wait in members. Button presses go through OnCommand to Finish or to printing,
 * while keys pressed on a hooked button reach the text window through CMLTextDlgButton.
 */
#include "print/view/ml_text_dlg.h"

#include "print/print_handler.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/sys/window_presenter.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include <memory>

namespace
{
wxString U(const std::string& text) { return wxString::FromUTF8(text); }
}

// ---- CMLTextDlgButton ---------------------------------------------------------

void CMLTextDlgButton::Hook(wxButton* button)
{
    // A hook serves one button at a time, so the earlier one is released first; passing null only
    // releases.
    Unhook();
    m_button = button;
    if (!button)
        return;
    button->Bind(wxEVT_KEY_DOWN, &CMLTextDlgButton::OnKeyDown, this);
    button->Bind(wxEVT_DESTROY, [this, button](wxWindowDestroyEvent& event) {
        // Destroy events also travel up from child windows, so only the button's own event clears
        // the pointer.
        if (event.GetEventObject() == button)
            m_button = nullptr;
        event.Skip();
    });
}

void CMLTextDlgButton::Unhook()
{
    if (m_button)
        m_button->Unbind(wxEVT_KEY_DOWN, &CMLTextDlgButton::OnKeyDown, this);
    m_button = nullptr;
}

// Returns true for a key that is used up, which keeps OnKeyDown from passing it on. Without a
// hooked button no key is handled.
bool CMLTextDlgButton::HandleKey(int keyCode, bool shift)
{
    if (!m_button)
        return false;
    wxWindow* top = wxGetTopLevelParent(m_button);
    switch (keyCode)
    {
    case WXK_TAB:
        m_button->Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        // Posted rather than processed on the spot, so the press, which may close the dialog, is
        // handled after this key event has returned.
        wxCommandEvent press(wxEVT_BUTTON, m_button->GetId());
        press.SetEventObject(m_button);
        wxPostEvent(m_button, press);
        return true;
    }
    case WXK_ESCAPE:
        if (top)
            wxPostEvent(top, wxCommandEvent(wxEVT_BUTTON, wxID_CANCEL));
        return true;
    default:
        break;
    }
    const struct
    {
        int key;
        wxEventType code;
    } keys[] = {{WXK_PAGEUP, wxEVT_SCROLLWIN_PAGEUP}, {WXK_PAGEDOWN, wxEVT_SCROLLWIN_PAGEDOWN},
                {WXK_END, wxEVT_SCROLLWIN_BOTTOM},    {WXK_HOME, wxEVT_SCROLLWIN_TOP},
                {WXK_UP, wxEVT_SCROLLWIN_LINEUP},     {WXK_DOWN, wxEVT_SCROLLWIN_LINEDOWN}};
    for (const auto& k : keys)
    {
        if (k.key != keyCode)
            continue;
        // The text window is looked up by id at each key press, as it is made later than the
        // buttons. A scroll key is used up even when no text window is found.
        if (auto* text = top ? dynamic_cast<CTextWnd*>(top->FindWindow(CTextWnd::kCtrlId)) : nullptr)
            text->ScrollByCode(k.code);
        return true;
    }
    return false;
}

void CMLTextDlgButton::OnKeyDown(wxKeyEvent& event)
{
    // Skipping lets the button's default handling see the key, for example the space bar.
    if (!HandleKey(event.GetKeyCode(), event.ShiftDown()))
        event.Skip();
}

// ---- CMLTextDlg -------------------------------------------------------------------

CMLTextDlg::CMLTextDlg(bool resizable, int templateId, int width)
    : m_widthLimit(width == -1 ? 1500 : -1), m_templateId(templateId), m_width(width == -1 ? 800 : width)
{
    // A resizable dialog's container gets a sizing border and a maximise box.
    SetSizable(resizable);
}

CMLTextDlg::~CMLTextDlg()
{
    for (CMLTextDlgButton& button : m_buttons)
        button.Unhook();
}

void CMLTextDlg::SetText(const std::string& text)
{
    // Kept in the member as well, because OnInitDialog reads it when the text window does not
    // exist yet, and printing uses it.
    m_text = text;
    if (m_textWnd)
        m_textWnd->SetText(m_text);
}

// An id that was set wins. Otherwise template 903 has no help, and another template adds 0x20000:
// 707 gives 131779.
int CMLTextDlg::GetHelpId() const
{
    if (m_helpId != 0)
        return m_helpId;
    return m_templateId == 903 ? 0 : m_templateId + 0x20000;
}

bool CMLTextDlg::Create(wxWindow* host)
{
    if (!CreateWindow(host))
        return false;
    // "#" marks a title that was never set and must not appear as a caption.
    host->SetLabel(U(m_title == "#" ? std::string() : m_title));
    CreateControls();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // Enter presses the close button; a derived dialog that lays out an OK button instead gets
    // that as its default.
    if (wxButton* close = dynamic_cast<wxButton*>(FindWindow(kCloseId)))
        close->SetDefault();
    else if (wxButton* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK)))
        ok->SetDefault();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Without Skip the default size handling, which lays out the sizer, would not run.
        event.Skip();
        if (m_textWnd)
            m_textWnd->Refresh(false);
    });
    return true;
}

bool CMLTextDlg::OnInitDialog()
{
    if (!CPDialog2::OnInitDialog())
        return false;
    // The text window takes the place the layout gave its placeholder.
    m_textWnd = new CTextWnd();
    m_textWnd->SetFontSize(m_screenSize);
    m_textWnd->SetFontFace(m_screenFace);
    if (!m_textWnd->Create(this))
        return false;
    // A virtual call, so a derived dialog can set its own limit. The base value is 1500 when the
    // constructor got width -1, otherwise -1.
    m_textWnd->SetWidthLimit(GetTextWidthLimit());
    if (!m_text.empty())
        m_textWnd->SetText(m_text);
    if (!m_closeText.empty())
        if (wxWindow* close = FindWindow(kCloseId))
            close->SetLabel(U(m_closeText));
    // The container has the dialog's size by now: that size is the
    // smallest, and the window opens at the given size within the work area
    // of its display, centred.
    wxWindow* container = GetParent();
    // Only a window of its own is sized and centred; inside another panel the layout there
    // decides.
    if (!container || !container->IsTopLevel())
        return true;
    container->SetMinSize(container->GetSize());
    const int display = wxDisplay::GetFromWindow(container);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    // With the defaults of 800 x 600, a work area of 1024 x 560 leads to a request for 800 x 560.
    container->SetSize(std::min(m_width, work.width), std::min(m_height, work.height));
    container->Centre();
    container->Layout();
    return true;
}

void CMLTextDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The placeholder has proportion 1 and the button row 0, so extra height goes to the text.
    top->Add(new wxWindow(this, kTextId, wxDefaultPosition, wxSize(380, 200)), 1, wxEXPAND | wxALL, 7);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    struct CButtonDef
    {
        int id;
        const char* label;
        bool visible;
    };
    std::vector<CButtonDef> buttons;
    if (m_templateId == 707)
        buttons = {{kCloseId, "&Importera", true}, {kCancelId, "&Avbryt", true}, {kPrintId, "Skriv &ut ...", true},
                   {kHelpId, "&Hjälp", true}};
    else
        buttons = {{kCloseId, "&Stäng", true}, {kPrintId, "Skriv &ut ...", true}, {kCancelId, "&Avbryt", false}};
    for (const CButtonDef& b : buttons)
    {
        auto* button = new wxButton(this, b.id, U(b.label));
        row->Add(button, 0, wxLEFT, 6);
        // A dialog that is not printable still creates the print button, so its id can be found,
        // but leaves it without a command handler or scroll keys.
        if (b.id == kPrintId && !m_printable)
        {
            button->Hide();
            button->Disable();
            continue;
        }
        if (!b.visible)
        {
            button->Hide();
            button->Disable();
        }
        // The id is captured by value, since `b` refers to a local vector that is gone when a
        // button is pressed.
        button->Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) { OnCommand(id); });
        if (b.visible)
            HookScrollKeys(button);
    }
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizer(top);
}

// Takes the first free hook and does nothing when all three are in use. Template 707 with printing
// shows four buttons, so the last one, "&Hjälp", scrolls no text.
void CMLTextDlg::HookScrollKeys(wxButton* button)
{
    for (CMLTextDlgButton& hook : m_buttons)
        if (!hook.IsHooked())
        {
            hook.Hook(button);
            return;
        }
}

bool CMLTextDlg::Destroy()
{
    if (auto* container = dynamic_cast<CModalContainerDlg*>(GetParent()))
        return container->Destroy();
    return CPDialog2::Destroy();
}

void CMLTextDlg::OnCancel() { Finish(IDCANCEL); }

int CMLTextDlg::RunModal(wxWindow* parent, const std::function<CMLTextDlg*()>& make)
{
    CMLTextDlg* dialog = nullptr;
    // The container and the dialog in it go on return, not at the next idle
    // time, so that they are gone when the caller goes on.
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(parent, [&make] { return make ? make() : nullptr; }, dialog);
    // The result is read before the container is destroyed at the end of the function. `dialog` is
    // used only when a container was made.
    return container ? dialog->ShowModal() : -1;
}

void CMLTextDlg::Finish(int result)
{
    // A modal dialog ends its container; one shown without being modal hides it.
    const bool modal = IsModal();
    // The modal state is read before this call, since ending the dialog can change it.
    EndDialog(result);
    if (wxWindow* window = GetParent(); !modal && window && window->IsTopLevel())
        window->Hide();
}

void CMLTextDlg::OnCommand(int id)
{
    if (id == kCloseId)
        Finish(IDOK);
    else if (id == kCancelId || id == wxID_CANCEL)
        Finish(IDCANCEL);
    else if (id == kPrintId && m_printAction)
        m_printAction();
    else if (id == kPrintId)
        PrintText();
    else if (id == kHelpId)
        ShowHelpContext(GetHelpId());
}

bool CMLTextDlg::PrintText()
{
    auto settings = std::make_unique<CPrintInfoStruct>();
    settings->orientation = m_printOption;
    // An installed print entry takes over completely, including telling the user about a failure.
    // The settings stay owned here and are freed on return, so it must not keep the pointer.
    if (s_printPrintable)
        return s_printPrintable(*this, settings.get());
    CPrintHandler job;
    job.AddPrintDataWithSettings(this, std::move(settings));
    if (!m_printTitle.empty() && m_printTitle != "#")
        job.SetHeaderDirect(m_printTitle, true, false);
    // Print runs only if the pages could be prepared. The warning below is left out when the user
    // cancelled, though the result is still false.
    const bool printed = job.PreparePrinterPages(0, 0) && job.Print(nullptr);
    if (!printed && !job.WasCancelled())
        ShowWarningBoxRes(791);
    return printed;
}

int CMLTextDlg::PrintContents(unsigned)
{
    // An empty text prints nothing, not even the page break, yet the result is 1 as well.
    if (!m_text.empty())
    {
        PrintWrappedText(m_text, m_printFace.c_str(), m_printSize, 0, 100);
        RequestPageBreak();
    }
    return 1;
}

int CMLTextDlg::PrintContentsWithSettings(CPrintInfoStruct*) { return PrintContents(0); }

int RunLongTextDialog(const CTextDialogRequest& request)
{
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A main window that is not shown is not used as the parent.
    const int result = CMLTextDlg::RunModal(main && main->IsShown() ? main : nullptr, [&request] {
        auto* dialog = new CMLTextDlg(true, request.templateId, -1);
        // Without a title of its own the box is captioned with the program's name.
        dialog->SetTitleText(request.title == "#" || request.title.empty() ? request.secondCaption : request.title);
        dialog->SetText(request.text);
        // A request without a print function gets no visible print button; with one, the button
        // runs that function.
        dialog->SetPrintable(static_cast<bool>(request.print));
        if (request.print)
            dialog->SetPrintAction(request.print);
        return dialog;
    });
    // The -1 for a dialog that could not be made is reported as a cancel too.
    return result == IDOK ? IDOK : IDCANCEL;
}

// The runner is a free function without state of its own, so it can stay registered as long as the
// program runs.
void InstallLongTextDialog()
{
    SetTextDialogRunner(RunLongTextDialog);
}
