/*
 * Lets the user build a formula of account intervals and see at once which accounts it draws on
 * and their total. The formula string is the central state: radio buttons, check boxes, interval
 * buttons and typing all change it and then go through ShowFormula, which evaluates it, rewrites
 * the preview and sets the controls from it. The sign, year and account choices are kept beside
 * it, so that they survive while the formula has no term. OK copies the formula to the caller's
 * target, and Cancel asks first if it differs from the cell's text. The preview can also be
 * printed.
 */
#include "report/editor/view/trace_account_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "ui/frame/app_main_frame.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "print/print_handler.h"
#include "print/view/text_wnd.h"
#include "report/editor/trace_formula.h"
#include "report/values/statement_headings.h"
#include "print/view/modal_preview_dlg.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// These two ids tell OnCtrlInputDone and FillComboList which account box is meant, so they must
// differ from the ids of the other controls.
constexpr int kFromBoxId = 2502;
constexpr int kToBoxId = 2503;
constexpr int kOnlyUsedId = 2930;
constexpr int kPrintId = 1004;
constexpr int kOnlyUsedTextId = 30415;
constexpr int kPrintTextId = 30416;
constexpr int kPrintTitleId = 30417;
constexpr int kBoxColumnsId = 30418;
constexpr int kHelpTextId = 23416; // "&Hjälp"
constexpr int kDialogWidth = 760;
constexpr int kDialogHeight = 720;

} // namespace

// The cell's text is both the starting formula and the text Cancel compares with, so closing an
// untouched dialog asks nothing.
CARSparaKontoDlg::CARSparaKontoDlg(const std::string& cellText) : CARSparaKontoDlg(cellText, cellText) {}

// The cell text is kept only for the comparison in OnCancel; the formula is what gets edited. When
// the two differ from the start, Cancel asks even if the user has changed nothing.
CARSparaKontoDlg::CARSparaKontoDlg(const std::string& cellText, const std::string& formula)
    : CMLTextDlg(true, kTemplateId, kDialogWidth), m_cellText(cellText), m_formula(formula),
      m_choices(LastTermFlags(formula))
{
    SetTitleText(LoadResString(27291));
    SetPrintTitle(LoadResString(kPrintTitleId));
    SetPrintFont("Arial", 10);
    SetHeight(kDialogHeight);
}

void CARSparaKontoDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* choices = new wxFlexGridSizer(2, FromDIP(wxSize(16, 4)));
    // A group runs from its first button to the next group's: each pair is
    // made together, then laid out side by side.
    m_base = new wxRadioButton(this, 8051, Res(27280), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_customer = new wxRadioButton(this, 8052, Res(27281));
    m_current = new wxRadioButton(this, 8053, Res(27282), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_previous = new wxRadioButton(this, 8054, Res(27283));
    m_reverse = new wxCheckBox(this, 8055, Res(27284));
    m_keep = new wxCheckBox(this, 8056, Res(27285));
    // The grid has two columns and fills row by row, so this order puts base and customer under
    // each other on the left, current and previous on the right, and the two sign boxes in the
    // last row.
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_base, m_current, m_customer, m_previous, m_reverse, m_keep})
        choices->Add(w);
    top->Add(choices, 0, wxALL, 8);

    auto* intervals = new wxBoxSizer(wxHORIZONTAL);
    m_intervals = new wxListBox(this, 9714, wxDefaultPosition, FromDIP(wxSize(200, 140)));
    intervals->Add(m_intervals, 0, wxRIGHT, 8);
    auto* edit = new wxFlexGridSizer(2, FromDIP(wxSize(6, 6)));
    edit->Add(new wxStaticText(this, wxID_ANY, Res(27286)), 0, wxALIGN_CENTER_VERTICAL);
    m_from = new CPDialogCombo();
    m_from->CreateCombo(this, kFromBoxId, wxDefaultPosition, FromDIP(wxSize(260, 24)), nullptr);
    edit->Add(m_from);
    edit->Add(new wxStaticText(this, wxID_ANY, Res(27287)), 0, wxALIGN_CENTER_VERTICAL);
    m_to = new CPDialogCombo();
    m_to->CreateCombo(this, kToBoxId, wxDefaultPosition, FromDIP(wxSize(260, 24)), nullptr);
    edit->Add(m_to);
    auto* add = m_add = new wxButton(this, 1415, Res(27288));
    auto* remove = new wxButton(this, 1667, Res(27289));
    edit->Add(add);
    edit->Add(remove);
    intervals->Add(edit);
    top->Add(intervals, 0, wxLEFT | wxRIGHT, 8);

    top->Add(new wxStaticText(this, wxID_ANY, Res(27290)), 0, wxLEFT | wxTOP, 8);
    m_formulaBox = new wxTextCtrl(this, 2852);
    top->Add(m_formulaBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    m_onlyUsedBox = new wxCheckBox(this, kOnlyUsedId, Res(kOnlyUsedTextId));
    m_onlyUsedBox->SetValue(m_onlyUsed);
    top->Add(m_onlyUsedBox, 0, wxALL, 8);
    // The long-text dialog puts its text window in this place.
    top->Add(new wxWindow(this, kTextId, wxDefaultPosition, FromDIP(wxSize(560, 260))), 1, wxEXPAND | wxLEFT | wxRIGHT,
             8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* print = new wxButton(this, kPrintId, Res(kPrintTextId));
    buttons->Add(print, 0, wxRIGHT, 24);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    auto* cancel = new wxButton(this, wxID_CANCEL, wxString::FromUTF8(LoadResString(26053)));
    buttons->Add(cancel, 0, wxRIGHT, 8);
    auto* help = new wxButton(this, wxID_HELP, Res(kHelpTextId));
    buttons->Add(help);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);
    for (wxButton* button : {ok, cancel, print})
        HookScrollKeys(button);

    m_base->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBaseAccounts(true); });
    m_customer->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBaseAccounts(false); });
    m_current->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChoosePreviousYear(false); });
    m_previous->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChoosePreviousYear(true); });
    m_reverse->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetReverseSign(m_reverse->GetValue()); });
    m_keep->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetKeepSign(m_keep->GetValue()); });
    m_onlyUsedBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetShowOnlyUsed(m_onlyUsedBox->GetValue()); });
    m_intervals->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { SelectInterval(m_intervals->GetSelection()); });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddInterval(GetFromText(), GetToText()); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelectedInterval(); });
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PrintPreviewText(); });
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowHelp(GetHelpId(), 1);
    });
    // Passing true keeps ShowFormula from writing the text back into the box, which would disturb
    // the caret while the user types.
    m_formulaBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_formula = m_formulaBox->GetValue().utf8_string();
        ShowFormula(true);
    });
}

bool CARSparaKontoDlg::OnInitDialog()
{
    if (!CMLTextDlg::OnInitDialog())
        return false;
    ShowFormula();
    return true;
}

// May be called before the controls exist: the formula is then only stored, and OnInitDialog shows
// it later.
void CARSparaKontoDlg::SetFormula(const std::string& formula)
{
    m_formula = formula;
    ShowFormula();
}

// The flag records that a mapping was given, even a null one. Null after this call therefore means
// no mapping, while without the call the program's global mapping is used. A null store still
// falls back to the program's own. Neither object is owned, so both must outlive their use here.
void CARSparaKontoDlg::SetAccountSources(const CKontoHanterare* store, const CKopplingsTabellData* mapping)
{
    m_store = store;
    m_mapping = mapping;
    m_mappingSet = true;
    if (m_formulaBox)
        ShowPreview();
}

const CKontoHanterare& CARSparaKontoDlg::Store() const
{
    return m_store ? *m_store : GetKontoHanterare();
}

// The records are evaluated first, then given their account names, and only then turned into text.
// They stay in m_evaluation so that SetShowOnlyUsed can filter them again without a new
// evaluation.
void CARSparaKontoDlg::ShowPreview()
{
    CKontoBuf buffer(&Store());
    m_evaluation = EvaluateTraceFormula(m_formula, &buffer);
    NameTracedAccounts(m_evaluation.records, Store(), m_mappingSet ? m_mapping : g_pKopplingsTabellData);
    SetText(BuildTracePreviewText(m_evaluation.records, m_evaluation.total, m_onlyUsed));
}

// Setting the check box from code raises no event, so this does not call itself through the box's
// handler.
void CARSparaKontoDlg::SetShowOnlyUsed(bool on)
{
    m_onlyUsed = on;
    if (m_onlyUsedBox)
        m_onlyUsedBox->SetValue(on);
    // The kept records are shown again, not evaluated anew.
    SetText(BuildTracePreviewText(m_evaluation.records, m_evaluation.total, m_onlyUsed));
}

void CARSparaKontoDlg::ShowFormula(bool typing)
{
    if (!m_formulaBox)
        return;
    // ChangeValue, unlike SetValue, sends no text event; otherwise the box's handler would start
    // this method again.
    if (!typing)
        m_formulaBox->ChangeValue(wxString::FromUTF8(m_formula));
    ShowPreview();
    // The controls show the last term's choices; without a term the user's
    // own stay, and a new term gets them.
    if (!FindAccountTerms(m_formula).empty())
        m_choices = LastTermFlags(m_formula);
    // The choices must be settled before this point, as SelectInterval below reads the
    // base-account choice to look up names. Setting these buttons from code raises no events, so
    // no choice is applied to the formula again.
    m_base->SetValue(m_choices.baseAccounts);
    m_customer->SetValue(!m_choices.baseAccounts);
    m_current->SetValue(!m_choices.previousYear);
    m_previous->SetValue(m_choices.previousYear);
    m_reverse->SetValue(m_choices.reverseSign);
    m_keep->SetValue(m_choices.keepSign);
    m_intervals->Clear();
    for (const std::string& item : FormulaIntervals(m_formula))
        m_intervals->Append(wxString::FromUTF8(item));
    // The extra last line stands for a new interval. With two intervals in the formula they take
    // indexes 0 and 1, and this line gets 2, which SelectInterval and AddInterval recognise as
    // past the end of the formula's intervals. It is selected after every change, so the next
    // interval is added rather than replacing one.
    m_intervals->Append(Res(27292));
    SelectInterval(static_cast<int>(m_intervals->GetCount()) - 1);
}

// The choice is put into m_choices as well as the formula, because ShowFormula leaves m_choices
// alone when there is no term to read it from. AddInterval then hands it on with the first term.
void CARSparaKontoDlg::Choose(ETermChoice choice)
{
    ApplyChoiceToFlags(m_choices, choice);
    SetFormula(ApplyTermChoice(m_formula, choice));
}

void CARSparaKontoDlg::ChooseBaseAccounts(bool base)
{
    Choose(base ? ETermChoice::BaseAccounts : ETermChoice::CustomerAccounts);
}

void CARSparaKontoDlg::ChoosePreviousYear(bool previous)
{
    Choose(previous ? ETermChoice::PreviousYear : ETermChoice::CurrentYear);
}

void CARSparaKontoDlg::SetReverseSign(bool on)
{
    Choose(on ? ETermChoice::ReverseSign : ETermChoice::NoReverseSign);
}

void CARSparaKontoDlg::SetKeepSign(bool on)
{
    Choose(on ? ETermChoice::KeepSign : ETermChoice::NoKeepSign);
}

// The index refers to FormulaIntervals of the current formula, so the list box must hold the same
// intervals in the same order, as ShowFormula leaves it. An index outside them, including -1 for
// no selection, empties both account boxes and disables removal.
void CARSparaKontoDlg::SelectInterval(int index)
{
    m_intervals->SetSelection(index);
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const bool existing = index >= 0 && index < static_cast<int>(items.size());
    // The same button adds or changes, and its label follows the selected line, just as
    // AddInterval decides by the selection.
    if (m_add)
        m_add->SetLabel(Res(existing ? 30371 : 27288));
    if (wxWindow* remove = FindWindow(1667))
        remove->Enable(existing);
    if (!existing)
    {
        SetBoxTexts(std::string(), std::string());
        return;
    }
    const std::string& item = items[index];
    // For "3000..3999" the split gives "3000" and "3999". A single account such as "3010" has no
    // dots: the first part is then the whole string and the second falls back to it, so both boxes
    // show 3010.
    const std::size_t dots = item.find("..");
    const int low = TraceAccountNumber(item.substr(0, dots));
    const int high = TraceAccountNumber(dots == std::string::npos ? item : item.substr(dots + 2));
    const CKopplingsTabellData* mapping = m_mappingSet ? m_mapping : g_pKopplingsTabellData;
    const bool base = m_choices.baseAccounts;
    SetBoxTexts(TraceAccountBoxText(low, TraceAccountName(low, base, Store(), mapping)),
                TraceAccountBoxText(high, TraceAccountName(high, base, Store(), mapping)));
}

std::string CARSparaKontoDlg::GetFromText() const
{
    return m_from ? m_from->GetText() : std::string();
}

std::string CARSparaKontoDlg::GetToText() const
{
    return m_to ? m_to->GetText() : std::string();
}

void CARSparaKontoDlg::SetBoxTexts(const std::string& from, const std::string& to)
{
    if (!m_from || !m_to)
        return;
    m_from->SetText(from);
    m_to->SetText(to);
}

// The flag says which box was just edited, so that the ordering step can tell it from the other
// one. Both boxes are rewritten, since either text may have changed.
void CARSparaKontoDlg::CommitAccountBox(bool from)
{
    std::string low = GetFromText();
    std::string high = GetToText();
    OrderTraceAccountBoxes(from, low, high);
    SetBoxTexts(low, high);
}

// The account boxes are put in order first, and the base then gets the event for every control,
// these two included.
void CARSparaKontoDlg::OnCtrlInputDone(int ctrlId, int code)
{
    if (ctrlId == kFromBoxId || ctrlId == kToBoxId)
        CommitAccountBox(ctrlId == kFromBoxId);
    CMLTextDlg::OnCtrlInputDone(ctrlId, code);
}

// Fills the drop-down of either account box; other ids are left alone. The filter counts only
// while the user types, so opening the list otherwise offers every account of the chosen kind.
void CARSparaKontoDlg::FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping)
{
    if (!list || (comboId != kFromBoxId && comboId != kToBoxId))
        return;
    list->ResetContent();
    const CKopplingsTabellData* mapping = m_mappingSet ? m_mapping : g_pKopplingsTabellData;
    std::vector<CTraceAccountChoice> offered;
    for (const CTraceAccountChoice& choice : TraceAccountChoices(m_choices.baseAccounts, Store(), mapping))
    {
        // Number and name are parted by a tab, and FormatComboItemText depends on that form to
        // take the line apart.
        const std::string line = std::to_string(choice.number) + "\t" + choice.name;
        if (!notTyping && !CPComboDialog::MatchesFilter(line, filter))
            continue;
        list->AddItem(line, choice.number);
        // Kept in step with the lines added, so that the selection found below is a position in
        // the filtered list. If 1910 is filtered out of 1910, 1920 and 1930, then 1920 is entry 0
        // here, not 1.
        offered.push_back(choice);
    }
    const CPDialogCombo* box = comboId == kFromBoxId ? m_from : m_to;
    const int selected = TraceListSelection(offered, box ? box->GetText() : std::string());
    if (selected >= 0)
        list->SetCurSel(selected);
}

std::string CARSparaKontoDlg::GetComboColumnTitles(int)
{
    return LoadResString(kBoxColumnsId);
}

// Turns a list line into the text an account box shows. In "1910\tCash" the tab is at position 4,
// so the name starts at 5, and the number is read from the front of the whole line. A line without
// a tab is returned unchanged.
std::string CARSparaKontoDlg::FormatComboItemText(int, const std::string& itemText)
{
    const std::size_t tab = itemText.find('\t');
    if (tab == std::string::npos)
        return itemText;
    return TraceAccountBoxText(TraceAccountNumber(itemText), itemText.substr(tab + 1));
}

// The dialog itself serves as header hook and as print data, so it must stay alive as long as the
// job does. False when the pages cannot be prepared; nothing is shown then.
bool CARSparaKontoDlg::PrintPreviewText()
{
    auto job = std::make_unique<CPrintHandler>();
    job->AddHeaderHookA(this, 0);
    job->AddPrintDataWithSettings(this, std::make_unique<CPrintInfoStruct>());
    job->SetPreview(1);
    if (!job->PreparePrinterPages(1, 10000))
        return false;
    // A handler set here replaces the modal preview: it takes over the job, and its answer becomes
    // the result.
    if (s_showPrintout)
        return s_showPrintout(this, std::move(job));
    CModalPreviewDlg::Run(this, std::move(job));
    return true;
}

int CARSparaKontoDlg::OnPageTop(int, int)
{
    PrintClosingPageHeader(*this, false, LoadResString(kPrintTitleId));
    NewLine(100);
    return 1;
}

// Replaces the selected interval, or adds a new one with the current choices when the selection is
// not an interval of the formula. False, with the formula unchanged, when the boxes give no
// interval or the user declines an overlap.
bool CARSparaKontoDlg::AddInterval(const std::string& fromText, const std::string& toText)
{
    const std::string interval = TraceIntervalOfBoxes(fromText, toText);
    if (interval.empty())
        return false;
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const int selected = m_intervals->GetSelection();
    const bool changing = selected >= 0 && selected < static_cast<int>(items.size());
    // Overlap is allowed once confirmed, and the question appears only when there is one. The
    // interval being changed is passed along because it is about to give way to the new one.
    if (IntervalOverlapsFormula(m_formula, interval, changing ? items[selected] : std::string()) &&
        PMessageBoxQuestion(LoadResString(30372), std::string("OK;Avbryt"), 1, 2) != 1)
        return false;
    if (changing)
        SetFormula(ReplaceIntervalInFormula(m_formula, items[selected], interval));
    else
        SetFormula(AddIntervalToFormula(m_formula, interval, m_choices));
    return true;
}

// Removing is a replacement by an empty string. With the line for a new interval selected there is
// nothing to remove, and the answer is false.
bool CARSparaKontoDlg::RemoveSelectedInterval()
{
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const int selected = m_intervals->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(items.size()))
        return false;
    SetFormula(ReplaceIntervalInFormula(m_formula, items[selected], std::string()));
    return true;
}

// The caller's string is written before the dialog ends, and only if a target was set; the other
// ways out leave it untouched.
void CARSparaKontoDlg::OnOK()
{
    if (m_result)
        *m_result = m_formula;
    EndDialog(wxID_OK);
}

// The comparison is with the cell's text, ignoring case, not with the starting formula. An edit
// that was undone by hand therefore closes without a question, while a start emptied by
// ChooseTraceStart leads to one even if nothing was typed.
void CARSparaKontoDlg::OnCancel()
{
    if (TextEqualsNoCase(m_formula, m_cellText))
    {
        EndDialog(wxID_CANCEL);
        return;
    }
    // The answer is the button's position: 1 stores as OK does, 2 drops the changes, and the rest
    // cancel the closing.
    switch (PMessageBoxQuestion(LoadResString(59422), std::string("Ja;Nej;Avbryt"), 1, 3))
    {
    case 1:
        OnOK();
        return;
    case 2:
        EndDialog(wxID_CANCEL);
        return;
    default:
        return; // the dialog stays open
    }
}

// Decides what the dialog starts from. An empty cell or a formula is taken as it is; other text
// needs the user's consent and then gives an empty start. On refusal the result is false, and
// start still holds the cell's text.
bool ChooseTraceStart(const std::string& cellText, std::string& start)
{
    start = cellText;
    if (cellText.empty() || IsTraceFormula(cellText))
        return true;
    std::string question = LoadResString(30373);
    // Only the first placeholder is filled in; a question without one is shown as it stands.
    if (const std::size_t at = question.find("%s"); at != std::string::npos)
        question.replace(at, 2, cellText);
    if (PMessageBoxQuestion(question, std::string("OK;Avbryt"), 1, 2) != 1)
        return false;
    start.clear();
    return true;
}

// The original text goes in as the cell text and the chosen start as the formula, so Cancel still
// compares with what the cell held. The dialog writes to a local string, and the caller's formula
// changes only after OK.
bool RunTraceAccountDialog(wxWindow* parent, std::string& formula)
{
    std::string start;
    if (!ChooseTraceStart(formula, start))
        return false;
    std::string result = formula;
    const int code = CMLTextDlg::RunModal(parent, [&] {
        auto* dialog = new CARSparaKontoDlg(formula, start);
        dialog->SetResultTarget(&result);
        return dialog;
    });
    if (code != wxID_OK)
        return false;
    formula = result;
    return true;
}
