/*
 * Lets the user replace the text of one report row or heading, showing its meaning and standard
 * text beside the editable one. Open makes the dialog inside a container window, Create fills it
 * from the IChangeTextHolder, and Save writes back through the same holder, which must therefore
 * outlive the dialog. Keys are checked before they act and other edits after they have happened;
 * both ways go through OnCtrlMayInput to MayChange. m_acceptedText is the last text that passed,
 * and it is what a refused edit returns to.
 */
#include "report/editor/view/change_text_dlg.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/help_request.h"
#include "report/editor/mall_texts.h"
#include "report/model/equity_carry.h"
#include "closing/settings/app_settings.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/base_dialog_model.h"
#include "ui/dialog/modal_container_dlg.h"
#include "util/file/file_ops.h"
#include "util/value/codepage.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"
#include "util/file/path.h"

namespace
{
constexpr int kTextTitle = 23120;
constexpr int kTextMeaning = 23121;
constexpr int kTextStandard = 23122;
constexpr int kTextOwn = 23123;
constexpr int kTextSave = 23124;
constexpr int kIdSave = 1000;
constexpr int kTextHelp = 30291;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// `now` with no more of what it added to `before` than leaves it at most
// `limit` characters long; `caret` gets the end of what was kept.
wxString LimitInsertion(const wxString& before, const wxString& now, size_t limit, long& caret)
{
    // Compares the two texts from the front and then from the back; what lies between is taken as
    // the insertion. With before "abcd", now "abXYZcd" and limit 6, prefix is 2.
    size_t prefix = 0;
    while (prefix < before.length() && prefix < now.length() && before[prefix] == now[prefix])
        ++prefix;
    // The characters already counted in the prefix are left out of both lengths, so the two parts
    // cannot overlap when letters repeat. In the example suffix is 2.
    size_t suffix = 0;
    while (suffix < before.length() - prefix && suffix < now.length() - prefix &&
           before[before.length() - 1 - suffix] == now[now.length() - 1 - suffix])
        ++suffix;
    // The test avoids an unsigned subtraction below zero when the kept parts alone reach the
    // limit. In the example room is 6 - 2 - 2 = 2.
    const size_t room = prefix + suffix < limit ? limit - prefix - suffix : 0;
    const wxString inserted = now.Mid(prefix, now.length() - prefix - suffix).Left(room);
    // The example keeps "XY", puts the caret at 4 and returns "abXYcd". Only added characters are
    // cut, so a text that was too long from the start is not shortened here.
    caret = static_cast<long>(prefix + inserted.length());
    return now.Left(prefix) + inserted + now.Right(suffix);
}
} // namespace

CChangeTextDlg::CChangeTextDlg(const std::string& defaultText, bool longText, IChangeTextHolder& holder,
                               bool templateTexts)
    : CPDialog2(kTemplateId), m_defaultText(defaultText), m_templateTexts(templateTexts), m_holder(holder)
{
    // Counted in characters of the edit control, not in bytes of the UTF-8 text that is stored.
    m_maxLength = longText ? 2048 : 1024;
    // The user sizes the window; its place is kept by Destroy.
    SetSizable(true);
}

CChangeTextDlg::~CChangeTextDlg() = default;

CChangeTextDlg* CChangeTextDlg::Open(wxWindow* parent, const std::string& defaultText, bool longText,
                                     IChangeTextHolder& holder, bool templateTexts)
{
    CChangeTextDlg* dialog = nullptr;
    // The dialog destroys its container when it goes (Destroy).
    CModalContainerDlg* container =
        CreatePageInModalContainer(
            parent, [&] { return new CChangeTextDlg(defaultText, longText, holder, templateTexts); }, dialog)
            .release();
    // The container is already released from its smart pointer, so from here on it goes away only
    // through Destroy. The caller gets the inner dialog, not the container.
    if (!container)
        return nullptr;
    container->SetTitle(Text(kTextTitle));
    // The place the window had when it was last closed.
    if (const std::optional<SRect> saved = ParseDialogPos(GetLibProfileString(DialogPosKey(kTemplateId), "")))
    {
        // The screens may have changed since the place was saved, so the rectangle is fitted to
        // the work area before use.
        const SRect rect = ClampDialogPos(*saved, GetWorkAreaOf(container));
        container->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    }
    return dialog;
}

bool CChangeTextDlg::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
    // Kept unchanged while the dialog is open; Save compares the edited text with it.
    m_openingText = m_holder.GetOwnText();
    std::string standard = m_holder.GetStandardText();
    // The fallback has to come before the table lookup below, which takes the standard text as one
    // of its inputs.
    if (standard.empty())
        standard = m_defaultText;
    // A template row shows the table's standard text and what the row means;
    // any other row keeps its own standard text.
    std::string rowMeaning;
    if (std::string shown; m_templateTexts && LookupMallText(m_defaultText, standard, shown, rowMeaning))
        standard = shown;
    const long style = wxTE_MULTILINE;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextMeaning)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    m_meaning = new wxTextCtrl(this, 9691, wxString::FromUTF8(rowMeaning), wxDefaultPosition, wxSize(520, 60),
                               style | wxTE_READONLY);
    sizer->Add(m_meaning, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextStandard)), 0, wxLEFT | wxRIGHT, 8);
    m_standard = new wxTextCtrl(this, 9689, wxString::FromUTF8(standard), wxDefaultPosition, wxSize(520, 60),
                                style | wxTE_READONLY);
    sizer->Add(m_standard, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextOwn)), 0, wxLEFT | wxRIGHT, 8);
    m_own = new wxTextCtrl(this, kIdOwnText, wxString::FromUTF8(m_openingText), wxDefaultPosition, wxSize(520, 60),
                           style);
    sizer->Add(m_own, 1, wxEXPAND | wxALL, 8);
    // A key may change the text only once the change has begun.
    m_own->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        // Tab and the arrow keys move without asking. Any other key is swallowed when the holder
        // refuses, because the event is then not skipped.
        const bool moves = event.GetKeyCode() == WXK_TAB || event.GetKeyCode() == WXK_LEFT ||
                           event.GetKeyCode() == WXK_RIGHT || event.GetKeyCode() == WXK_UP ||
                           event.GetKeyCode() == WXK_DOWN;
        if (moves || OnCtrlMayInput(kIdOwnText, 0))
            event.Skip();
    });
    // A paste, a drop or a middle click changes the text without a key:
    // every change is checked once it has happened.
    m_acceptedText = m_own->GetValue();
    m_own->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnOwnTextChanged(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, kIdSave, Text(kTextSave));
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Avbryt")), 0, wxRIGHT, 8);
    auto* help = new wxButton(this, WxCommandId(kIdHelp), Text(kTextHelp));
    buttons->Add(help);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    // The help button uses the frame only if there is one; without a main frame the click does
    // nothing.
    help->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowHelp(static_cast<unsigned long>(GetHelpIdForTemplate(kTemplateId)), kHelpContext);
    });
    SetSizerAndFit(sizer);
    return RunInitDialog();
}

bool CChangeTextDlg::OnCtrlMayInput(int ctrlId, int code)
{
    if (ctrlId == kIdOwnText)
        return MayChange();
    return CPDialog2::OnCtrlMayInput(ctrlId, code);
}

void CChangeTextDlg::RememberPlace()
{
    // The place of the window the user moves and sizes: the container.
    wxWindow* window = GetParent();
    // The place is written once, however often Destroy is called, and only when the parent is a
    // top-level window whose position means something on the screen.
    if (m_placeKept || window == nullptr || !window->IsTopLevel())
        return;
    m_placeKept = true;
    const wxRect rect = window->GetScreenRect();
    WriteLibProfileString(DialogPosKey(kTemplateId),
                          FormatDialogPos(SRect::FromSize(rect.x, rect.y, rect.width, rect.height)));
}

// The place is saved first, while the window still has its rectangle. Inside a container the
// container is destroyed and takes this panel with it; otherwise the panel goes alone.
bool CChangeTextDlg::Destroy()
{
    RememberPlace();
    if (auto* container = dynamic_cast<CModalContainerDlg*>(GetParent()))
        return container->Destroy();
    return CPDialog2::Destroy();
}

std::string CChangeTextDlg::GetRowMeaningShown() const
{
    return m_meaning->GetValue().utf8_string();
}

// Runs after the control has changed. An accepted text becomes the new m_acceptedText, a refused
// one is replaced by the old, and one that is too long keeps as much of the insertion as fits.
void CChangeTextDlg::OnOwnTextChanged()
{
    const wxString now = m_own->GetValue();
    if (now == m_acceptedText)
        return;
    if (!OnCtrlMayInput(kIdOwnText, 0))
    {
        // ChangeValue sends no text event, unlike SetValue, so putting the old text back does not
        // call this handler again.
        m_own->ChangeValue(m_acceptedText);
        return;
    }
    if (now.length() > m_maxLength)
    {
        long caret = 0;
        m_acceptedText = LimitInsertion(m_acceptedText, now, m_maxLength, caret);
        m_own->ChangeValue(m_acceptedText);
        // Replacing the text moves the caret, so it is set to the end of the part of the insertion
        // that was kept.
        m_own->SetInsertionPoint(caret);
        wxBell();
        return;
    }
    m_acceptedText = now;
}

std::string CChangeTextDlg::GetStandardTextShown() const
{
    return m_standard->GetValue().utf8_string();
}

// The holder is asked until it says yes once; after that m_changed answers for the rest of the
// dialog's life. A refusal is not remembered, so the next edit asks again.
bool CChangeTextDlg::MayChange()
{
    if (m_changed)
        return true;
    if (!m_holder.BeginChange())
        return false;
    m_changed = true;
    return true;
}

void CChangeTextDlg::Save()
{
    // The control keeps the limit as the text changes; this only guards it.
    wxString own = m_own->GetValue();
    // This matters when the holder's text was over the limit already on opening, since the change
    // handler cuts insertions only.
    if (own.length() > m_maxLength)
        own.Truncate(m_maxLength);
    // The holder is told only when ApplyOwnText reports a change. The dialog ends with OK in
    // either case.
    if (equity::ApplyOwnText(m_openingText, own.utf8_string(),
                             [this](const std::string& text) { m_holder.SetOwnText(text); }))
        m_holder.OnTextChanged();
    EndDialog(wxID_OK);
}

bool RunChangeTextDialog(wxWindow* parent, const std::string& defaultText, bool longText, IChangeTextHolder* holder)
{
    if (!holder)
        return false;
    CChangeTextDlg* dialog = CChangeTextDlg::Open(parent, defaultText, longText, *holder, true);
    if (!dialog)
        return false;
    // IsChanged says that a change was begun, not that the text differs: typing a letter, deleting
    // it and saving still gives true. It must be read before Destroy.
    const bool changed = dialog->ShowModal() == wxID_OK && dialog->IsChanged();
    dialog->Destroy();
    return changed;
}
