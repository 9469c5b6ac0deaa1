#include "ui/sys/message_box_dialog.h"

#include "ui/sys/message_links.h"
#include "ui/sys/window_helpers.h"
#include "util/file/shell.h"
#include "util/file/sys_helpers.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace
{
// Sizes of the box's template in dialog units.
constexpr int kTextWidthDu = 296;
constexpr int kTextHeightDu = 129;
constexpr int kButtonWidthDu = 50;
constexpr int kButtonGapDu = 6;
constexpr int kMarginDu = 7;
constexpr int kTemplateWidthDu = 397;
constexpr int kTemplateHeightDu = 162;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxArtID IconArt(int kind)
{
    switch (kind)
    {
    case kIconStop:
        return wxART_ERROR;
    case kIconQuestion:
        return wxART_QUESTION;
    case kIconExclamation:
        return wxART_WARNING;
    case kIconInformation:
        return wxART_INFORMATION;
    default:
        return {};
    }
}

wxString DefaultCheckText(int templateId)
{
    return templateId == kCustomCheckMessageBoxTemplate ? wxString("Egen text")
                                                        : wxString::FromUTF8("&Visa inte detta meddelande igen.");
}

// The text with every word wider than `width` broken into lines that fit:
// after the last '/' or '\\' that fits (a path reads on at the next
// folder), else after the last character that fits. Wrapping itself breaks
// only between words, so such a word would widen the box past any limit.
wxString BreakLongWords(const wxString& text, int width, const wxWindow& measurer)
{
    auto fits = [&](const wxString& part) { return measurer.GetTextExtent(part).x <= width; };
    wxString out;
    wxString word;
    auto flush = [&] {
        while (!word.empty() && !fits(word))
        {
            size_t cut = 1;
            while (cut < word.length() && fits(word.Left(cut + 1)))
                ++cut;
            const size_t slash = word.Left(cut).find_last_of(wxS("/\\"));
            if (slash != wxString::npos && slash + 1 < cut && slash > 0)
                cut = slash + 1;
            out += word.Left(cut) + wxS("\n");
            word = word.Mid(cut);
        }
        out += word;
        word.clear();
    };
    for (const wxUniChar c : text)
    {
        if (c == ' ' || c == '\n' || c == '\t')
        {
            flush();
            out += c;
        }
        else
            word += c;
    }
    flush();
    return out;
}

// A box that asks with an "Avbryt" button and names no Esc answer gets that
// button on Esc: a question the user backs out of is never held open by Esc.
void EscapeOnCancelButton(CMessageBoxRequest& request)
{
    if (request.escapeResult != -1)
        return;
    for (size_t i = 0; i < request.buttons.size(); ++i)
    {
        const std::string& label = ParseBitmapButtonLabel(request.buttons[i]).label;
        if (wxStripMenuCodes(FromUtf8(label)) == wxS("Avbryt"))
        {
            request.escapeResult = static_cast<int>(i) + 1;
            return;
        }
    }
}

wxWindow* MainWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
}

CPMessageBox::CPMessageBox(const CMessageBoxRequest& request) : CPDialog2(request.templateId), m_request(request)
{
    EnsureBoxCanClose(m_request);
    EscapeOnCancelButton(m_request);
}

std::unique_ptr<CModalContainerDlg> CPMessageBox::MakeInContainer(wxWindow* parent, const CMessageBoxRequest& request,
                                                                  CPMessageBox*& box)
{
    std::unique_ptr<CModalContainerDlg> container = CreatePageInModalContainer(
        parent,
        [&request]() -> CPMessageBox* {
            return request.hasCheckBox ? new CPCheckMessageBox(request) : new CPMessageBox(request);
        },
        box);
    if (!container)
        return nullptr;
    container->SetTitle(FromUtf8(request.caption));
    // The default button takes the focus once the box is on the screen, as
    // a dialog window initialises itself after it is shown: focus moved to
    // a window not yet shown would leave the field that had it too early.
    container->Bind(wxEVT_INIT_DIALOG, [made = box](wxInitDialogEvent& event) {
        event.Skip();
        made->FocusDefaultButton();
    });
    return container;
}

bool CPMessageBox::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
    Build();
    return true;
}

int CPMessageBox::WrapWidth(int buttonSpan) const
{
    const int templateWidth = ConvertDialogToPixels(wxSize(kTextWidthDu, 0)).x;
    return std::max(buttonSpan, templateWidth * 3 / 4);
}

void CPMessageBox::Build()
{
    const wxSize margin = ConvertDialogToPixels(wxSize(kMarginDu, kMarginDu));
    const int buttonMin = ConvertDialogToPixels(wxSize(kButtonWidthDu, 0)).x;
    const int gap = ConvertDialogToPixels(wxSize(kButtonGapDu, 0)).x;
    const int templateWidth = ConvertDialogToPixels(wxSize(kTextWidthDu, 0)).x;
    const int templateHeight = ConvertDialogToPixels(wxSize(0, kTextHeightDu)).y;
    const int charMargin = 2 * GetCharWidth();

    m_top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID art = IconArt(m_request.iconKind);
    if (!art.empty())
    {
        auto* icon = new wxStaticBitmap(this, 9001, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX));
        body->Add(icon, 0, wxRIGHT, margin.x);
    }

    // Buttons first: their span decides where the text wraps.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    int span = 0;
    for (size_t i = 0; i < m_request.buttons.size(); ++i)
    {
        const CBitmapButtonLabel label = ParseBitmapButtonLabel(m_request.buttons[i]);
        const int bitmapWidth = GetBitmapResourceWidth(label.bitmap);
        const std::string& shown = bitmapWidth > 0 ? label.label : m_request.buttons[i];
        auto* button = new wxButton(this, 9003 + static_cast<int>(i), FromUtf8(shown));
        if (bitmapWidth > 0)
            button->SetBitmap(wxArtProvider::GetBitmap(FromUtf8(label.bitmap), wxART_BUTTON));
        const int width = std::max(button->GetTextExtent(wxStripMenuCodes(FromUtf8(shown))).x + charMargin +
                                       bitmapWidth,
                                   buttonMin);
        button->SetMinSize(wxSize(width, -1));
        const int position = static_cast<int>(i) + 1;
        button->Bind(wxEVT_BUTTON, [this, position](wxCommandEvent&) { EndDialog(position); });
        if (i > 0)
        {
            row->AddSpacer(gap);
            span += gap;
        }
        row->Add(button);
        span += width;
        m_buttons.push_back(button);
    }
    if (m_request.helpId != 0)
    {
        auto* help = new wxButton(this, wxID_HELP, wxString::FromUTF8("&Hjälp"));
        help->SetMinSize(wxSize(buttonMin, -1));
        const int context = m_request.helpId + kHelpContextOffset;
        help->Bind(wxEVT_BUTTON, [context](wxCommandEvent&) { ShowHelpContext(context); });
        if (!m_buttons.empty())
        {
            row->AddSpacer(gap);
            span += gap;
        }
        row->Add(help);
        span += buttonMin;
    }

    // Link parts show their label in the text and a link to click below it.
    const SMessageText shown = SplitMessageLinks(m_request.text);
    m_text = new wxStaticText(this, 9002, wxEmptyString);
    // Never wider than the screen leaves room for beside the icon: the
    // screen of the window the box is shown over.
    const wxWindow* owner = GetParent() ? GetParent()->GetParent() : nullptr;
    const wxWindow* near = owner ? owner : MainWindow();
    const int display = wxDisplay::GetFromWindow(near ? near : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const int iconSpan = art.empty() ? 0 : wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX, this).x + margin.x;
    const int screenWidth = std::max(buttonMin, area.width - 4 * margin.x - iconSpan);
    auto wrapAt = [&](int width) {
        width = std::min(width, screenWidth);
        m_text->SetLabelText(BreakLongWords(FromUtf8(shown.text), width, *m_text));
        m_text->Wrap(width);
    };
    wrapAt(WrapWidth(span));
    if (m_text->GetBestSize().y > templateHeight && templateWidth >= span)
        wrapAt(templateWidth);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // A text taller than most of the screen scrolls in a pane of that
    // height, so the buttons below it stay on the screen.
    const int screenHeight = area.height * 3 / 4;
    const wxSize textSize = m_text->GetBestSize();
    if (textSize.y > screenHeight)
    {
        auto* pane = new wxScrolledWindow(this, 9041, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
        m_text->Reparent(pane);
        auto* paneSizer = new wxBoxSizer(wxVERTICAL);
        paneSizer->Add(m_text, 0);
        pane->SetSizer(paneSizer);
        pane->SetScrollRate(0, GetCharHeight());
        pane->SetMinSize(wxSize(textSize.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), screenHeight));
        column->Add(pane, 0);
    }
    else
        column->Add(m_text, 0);
    for (const SMessageLink& link : shown.links)
    {
        auto* control = new wxHyperlinkCtrl(this, wxID_ANY, FromUtf8(link.label), FromUtf8(link.address));
        // The program's own opener checks the address before the browser gets it.
        control->Bind(wxEVT_HYPERLINK, [address = link.address](wxHyperlinkEvent&) { OpenUrlInBrowser(address); });
        column->Add(control, 0, wxTOP, margin.y);
    }
    body->Add(column, 1, wxALIGN_CENTER_VERTICAL);
    m_top->Add(body, 0, wxALL, margin.x);
    m_top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, margin.x);
    SetSizerAndFit(m_top);
    Layout();
    // The change against the template's own size.
    const wxSize designed = ConvertDialogToPixels(wxSize(kTemplateWidthDu, kTemplateHeightDu));
    const wxSize size = GetSize();
    AfterLayout(size, size.x - designed.x, size.y - designed.y);
}

bool CPMessageBox::OnInitDialog()
{
    if (!CPDialog2::OnInitDialog())
        return false;
    if (IsShownOnScreen())
        FocusDefaultButton();
    return true;
}

void CPMessageBox::FocusDefaultButton()
{
    const int position = m_request.defaultButton;
    if (position >= 1 && position <= static_cast<int>(m_buttons.size()))
    {
        wxButton* button = m_buttons[static_cast<size_t>(position) - 1];
        if (button->IsEnabled())
        {
            button->SetDefault();
            button->SetFocus();
        }
    }
}

bool CPMessageBox::IsChecked() const
{
    return m_check && m_check->GetValue();
}

void CPMessageBox::RequestCancel()
{
    if (m_request.escapeResult == -1)
    {
        wxBell();
        return;
    }
    if (IsModal())
        EndDialog(m_request.escapeResult);
}

// ---- the check box ----------------------------------------------------------------

void CPCheckMessageBox::AfterLayout(const wxSize& /*size*/, int /*dx*/, int /*dy*/)
{
    const int margin = ConvertDialogToPixels(wxSize(kMarginDu, 0)).x;
    const CMessageBoxRequest& request = Request();
    const bool custom = request.templateId == kCustomCheckMessageBoxTemplate;
    // Between the text and the buttons: the line (not on 934), then the box.
    size_t at = 1;
    if (!custom)
        TopSizer()->Insert(at++, new wxStaticLine(this, 9040), 0, wxEXPAND | wxLEFT | wxRIGHT, margin);
    const wxString text = request.checkText.empty() ? DefaultCheckText(request.templateId) : FromUtf8(request.checkText);
    m_check = new wxCheckBox(this, 9039, text);
    m_check->MoveBeforeInTabOrder(GetButtons().empty() ? FindWindow(wxID_HELP) : GetButtons().front());
    if (custom)
    {
        // On 934 the box starts where the text does.
        wxWindow* shown = GetTextCtrl()->GetParent() == this ? GetTextCtrl() : GetTextCtrl()->GetParent();
        TopSizer()->Insert(at, m_check, 0, wxLEFT | wxBOTTOM, shown->GetPosition().x);
    }
    else
        TopSizer()->Insert(at, m_check, 0, wxALL, margin);
    TopSizer()->SetSizeHints(this);
    Layout();
}

bool CPCheckMessageBox::OnInitDialog()
{
    if (!CPMessageBox::OnInitDialog())
        return false;
    if (m_check)
        m_check->SetValue(Request().checked);
    return true;
}

int RunMessageBoxDialog(CMessageBoxRequest& request)
{
    MarkEditClickInterrupted();

    wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
    wxWeakRef<wxWindow> focusDialog;
    for (wxWindow* w = focus.get(); w; w = w->GetParent())
    {
        if (dynamic_cast<wxDialog*>(w))
        {
            focusDialog = w;
            break;
        }
    }

    wxWindow* main = MainWindow();
    const bool mainUsable = main && main->IsShown() && main->GetClientSize().y > 0;
    wxWindow* parent = focusDialog ? focusDialog.get() : (mainUsable ? main : nullptr);

    CPMessageBox* box = nullptr;
    const std::unique_ptr<CModalContainerDlg> container = CPMessageBox::MakeInContainer(parent, request, box);
    if (!container)
        return -1;
    if (!mainUsable)
    {
        container->CentreOnScreen();
        container->Raise();
    }
    else
    {
        container->CentreOnParent();
    }
    const int result = box->ShowModal();
    request.checked = box->IsChecked();

    if (focus && focusDialog)
    {
        focusDialog->SetFocus();
        focus->SetFocus();
    }
    return result;
}
