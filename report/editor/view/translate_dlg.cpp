/*
 * Lets the user edit a Swedish text and its English twin, in two plain boxes or two marked-up
 * ones, and writes both back through the same CTranslateInterface they were read from.
 * CreateControls makes both pairs, OnInitDialog reads the texts and shows the pair that fits their
 * kind, and Save collects from that pair and ends with OK. The kind read at the start also decides
 * whether the format buttons act. Edits are asked for through OnCtrlMayInput, which raises the
 * changed flag that RunTranslateDialog combines with the modal result.
 */
#include "report/editor/view/translate_dlg.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/app_main_frame.h"
#include "report/editor/translate_dialog_rules.h"
#include "report/editor/view/dialog_position.h"
#include "report/editor/view/translate_edit.h"
#include "report/editor/view/translate_rich_edit_converter.h"
#include "report/view/rich_markup_text_box.h"
#include "ui/dialog/modal_container_dlg.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kHelpTextId = 23416; // "&Hjälp"
constexpr int kTitleTextId = 26054; // "Översätt"

// The std::string texts are taken as UTF-8; for bytes that are not valid UTF-8, FromUTF8 gives an
// empty string.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CTranslateDlg::CTranslateDlg(CTranslateInterface& item, wxWindow* owner)
    : CTamrellBaseDialog(kTemplateId, item.IsAnnualReportText()), m_item(item), m_owner(owner)
{
    // The dialog opens where the user left it last time and remembers
    // where it was closed.
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        // Destroy events travel up from child windows, so without this test each dying control
        // would store the position too.
        if (event.GetWindow() == this)
            SaveWindowPosition();
        event.Skip();
    });
}

// Defined here because the header only declares the converter class, and the unique_ptr members
// need the complete type to delete it.
CTranslateDlg::~CTranslateDlg() = default;

// The conversion to the base class pointer needs the full definition of CPRichEditCtrl, which the
// header only declares.
CRichMarkupTextBox* CTranslateDlg::GetSwedishRich() const
{
    return m_swedishRich;
}

CRichMarkupTextBox* CTranslateDlg::GetEnglishRich() const
{
    return m_englishRich;
}

void CTranslateDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The format buttons fold away for a plain text.
    sizer->Add(new wxStaticText(this, kIdFormatArea, "#AREA"), 0, wxEXPAND);
    sizer->Add(CreateFormatButtons(), 0, wxLEFT | wxTOP, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26050))), 0, wxLEFT | wxTOP, 8);
    // The plain and the rich boxes are both made, since the kind of the texts is not known until
    // OnInitDialog reads them.
    m_swedishPlain = new wxTextCtrl(this, kIdSwedishPlain, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE);
    m_swedishRich = new CPRichEditCtrl(this, kIdSwedishRich);
    // The converter gets no owner, so its own may-input question finds nobody to ask and is
    // answered yes. The lock for the rich boxes is the dialog's OnCtrlMayInput.
    m_swedishConverter = std::make_unique<CTranslateRichEditTxtConverter>(m_swedishRich, nullptr, kIdSwedishRich);
    sizer->Add(m_swedishPlain, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_swedishRich, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26051))), 0, wxLEFT, 8);
    m_englishPlain = new wxTextCtrl(this, kIdEnglishPlain, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE);
    m_englishRich = new CPRichEditCtrl(this, kIdEnglishRich);
    m_englishConverter = std::make_unique<CTranslateRichEditTxtConverter>(m_englishRich, nullptr, kIdEnglishRich);
    sizer->Add(m_englishPlain, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_englishRich, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, wxID_OK, Wx(LoadResString(26052)));
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, Wx(LoadResString(26053))), 0, wxRIGHT, 8);
    auto* help = new wxButton(this, wxID_HELP, Wx(LoadResString(kHelpTextId)));
    buttons->Add(help, 0);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowHelp(GetHelpId(), 1);
    });
    SetSizer(sizer);
    SetMinSize(FromDIP(wxSize(450, 530)));
    // The caption of the modal window the dialog runs in.
    auto* title = new wxStaticText(this, CModalContainerDlg::kTitleTextId, Wx(LoadResString(kTitleTextId)));
    title->Hide();
    // The event is not skipped: a click on the button ends here, and Save itself closes the
    // dialog.
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    // Typing counts as an edit only after the lock question allowed it (the
    // rich boxes ask the dialog themselves).
    for (wxTextCtrl* box : {m_swedishPlain, m_englishPlain})
    {
        // The character reaches the box only if the event is skipped; a refused question therefore
        // drops the key press.
        box->Bind(wxEVT_CHAR, [this, box](wxKeyEvent& event) {
            if (OnCtrlMayInput(box->GetId(), 0))
                event.Skip();
        });
        // Skipping is required here, as the native control does its own work on the focus event.
        box->Bind(wxEVT_SET_FOCUS, [this, box](wxFocusEvent& event) {
            m_focusedText = box->GetId();
            event.Skip();
        });
    }
}

wxSizer* CTranslateDlg::CreateFormatButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The order is shared by several places: index i picks the id, the label 29653 + i, the
    // tooltip 29656 + i, the font style and the slot in m_formatButtons.
    const int ids[3] = {kIdBold, kIdItalic, kIdUnderline};
    for (int i = 0; i < 3; ++i)
    {
        auto* button = new wxButton(this, ids[i], Wx(LoadResString(29653 + i)), wxDefaultPosition,
                                    FromDIP(wxSize(28, 24)), wxBU_EXACTFIT);
        wxFont font = button->GetFont();
        if (i == 0)
            font.MakeBold();
        else if (i == 1)
            font.MakeItalic();
        else
            font.MakeUnderlined();
        button->SetFont(font);
        button->SetToolTip(Wx(LoadResString(29656 + i)));
        // The id is captured by value, because the array is gone once this method returns.
        button->Bind(wxEVT_BUTTON, [this, id = ids[i]](wxCommandEvent&) { ToggleFormat(id); });
        row->Add(button, 0, wxRIGHT, 4);
        m_formatButtons[i] = button;
    }
    return row;
}

wxWindow* CTranslateDlg::GetFormatButton(int buttonId) const
{
    // This relies on the three ids being consecutive: kIdUnderline gives 1011 - 1009 = 2. An id
    // outside 1009 to 1011 gives null.
    const int index = buttonId - kIdBold;
    return index >= 0 && index < 3 ? m_formatButtons[index] : nullptr;
}

// Ids other than the four text boxes leave the remembered box alone, so a format button can take
// the focus and still act on the text the user was in.
void CTranslateDlg::OnCtrlGotFocus(int ctrlId, int code)
{
    if (ctrlId == kIdSwedishPlain || ctrlId == kIdEnglishPlain || ctrlId == kIdSwedishRich ||
        ctrlId == kIdEnglishRich)
        m_focusedText = ctrlId;
    CTamrellBaseDialog::OnCtrlGotFocus(ctrlId, code);
}

// The may-input question stands last in the condition because a yes also raises m_changed; a click
// that can have no effect thus does not count as an edit.
void CTranslateDlg::ToggleFormat(int buttonId)
{
    // Nothing for plain texts, nor before a rich box has had the focus.
    if (m_kind != 2 || (m_focusedText != kIdSwedishRich && m_focusedText != kIdEnglishRich) ||
        !OnCtrlMayInput(m_focusedText, 0))
        return;
    CTranslateRichEditTxtConverter& converter =
        m_focusedText == kIdSwedishRich ? *m_swedishConverter : *m_englishConverter;
    if (buttonId == kIdBold)
        converter.ToggleBold();
    else if (buttonId == kIdItalic)
        converter.ToggleItalic();
    else if (buttonId == kIdUnderline)
        converter.ToggleUnderline();
}

bool CTranslateDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    std::string swedish;
    std::string english;
    // This sets m_kind for the dialog's whole life: 2 means marked-up texts, and other values are
    // treated as plain.
    m_item.GetTexts(swedish, english, m_kind);
    const bool plain = m_kind != 2;
    m_swedishPlain->Show(plain);
    m_englishPlain->Show(plain);
    m_swedishRich->Show(!plain);
    m_englishRich->Show(!plain);
    dialog_texts::CreateTextAreas(*this);
    dialog_texts::ExpandArea(*this, kIdFormatArea, plain ? 0 : 1);
    const bool digital = m_item.IsDigitalFiling();
    if (plain)
    {
        // ChangeValue sends no text event, so filling the boxes is not taken for input.
        m_swedishPlain->ChangeValue(ToBoxText(ShownSwedishText(swedish, digital)));
        m_englishPlain->ChangeValue(ToBoxText(english));
        // Under digital filing the Swedish text is locked, while the English one stays open for
        // translation.
        m_swedishPlain->SetEditable(!digital);
    }
    else
    {
        m_swedishConverter->SetDefaultFont();
        m_englishConverter->SetDefaultFont();
        m_swedishConverter->SetSwedishText(swedish);
        // Each converter regards the content of its own box as its Swedish text, so the English
        // box is also filled with SetSwedishText.
        m_englishConverter->SetSwedishText(english);
        if (digital)
            m_swedishRich->SetEditable(false);
    }
    Layout();
    // The modal window is centred after this page is made: the saved
    // place is taken once it is shown.
    CallAfter([this] { RestoreWindowPosition(); });
    return true;
}

void CTranslateDlg::SaveWindowPosition()
{
    SaveDialogPosition(kTemplateId, this);
}

bool CTranslateDlg::RestoreWindowPosition()
{
    return RestoreDialogPosition(kTemplateId, this);
}

// The flag is raised only after the digital lock, the base dialog and the item have all agreed. It
// records that an edit was allowed, not that the text differs, and it is not lowered again when
// the user undoes the typing.
bool CTranslateDlg::OnCtrlMayInput(int ctrlId, int code)
{
    if (ctrlId == kIdSwedishPlain && m_item.IsDigitalFiling())
        return false;
    if (!CTamrellBaseDialog::OnCtrlMayInput(ctrlId, code))
        return false;
    if (!m_item.MayChange())
        return false;
    m_changed = true;
    return true;
}

void CTranslateDlg::Save()
{
    std::string swedish;
    std::string english;
    if (m_kind == 2)
    {
        // GetTexts also reports an English twin and a kind. Neither is wanted from a converter
        // here, so they go to locals and m_kind keeps its value.
        int kind = 0;
        std::string unused;
        m_swedishConverter->GetTexts(swedish, unused, kind);
        m_englishConverter->GetTexts(english, unused, kind);
    }
    else
    {
        // The boxes hold LF line ends; FromBoxText restores the CR LF of the model.
        swedish = FromBoxText(m_swedishPlain->GetValue());
        english = FromBoxText(m_englishPlain->GetValue());
    }
    if (m_item.IsDigitalFiling() && m_kind != 2)
    {
        // The Swedish text could not be edited: keep it as stored ("#SUM#" included).
        std::string stored;
        std::string unused;
        int kind = 0;
        m_item.GetTexts(stored, unused, kind);
        swedish = stored;
    }
    m_item.SetSwedishText(swedish);
    m_item.SetEnglishText(english);
    // The owner is told after both setters, so that it finds the new pair if it reads the item.
    m_item.NotifyChanged(m_owner);
    EndDialog(wxID_OK);
}

bool RunTranslateDialog(CTranslateInterface* item, wxWindow* owner, bool englishReportOn)
{
    if (!MayRunTranslateDialog(item, englishReportOn))
        return false;
    // The dialog may outlive this call's frame by a moment, so the flag is shared.
    auto changed = std::make_shared<bool>(false);
    const int result = CBaseDialog::RunModal(owner, [&]() -> CBaseDialog* {
        auto* dialog = new CTranslateDlg(*item, owner);
        dialog->Bind(wxEVT_DESTROY, [changed, dialog](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == dialog)
                *changed = dialog->IsChanged();
            event.Skip();
        });
        dialog->Bind(wxEVT_BUTTON, [changed, dialog](wxCommandEvent& event) {
            *changed = dialog->IsChanged();
            event.Skip();
        }, wxID_OK);
        return dialog;
    });
    // Both conditions are needed: Save ends with OK even when nothing was edited, and a cancelled
    // dialog may have raised the flag without writing any text.
    return result == wxID_OK && *changed;
}
