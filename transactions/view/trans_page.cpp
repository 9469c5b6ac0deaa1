#include "transactions/view/trans_page.h"
#include "transactions/view/trans_dialog_view.h"
#include "ui/ctrl/empty_hint.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "transactions/transactions_texts.h"
#include "transactions/view/trans_booking_dlg.h"
#include "ui/ctrl/date_combo.h"
#include "ui/dialog/window_check_target.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/leave_check.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string DateText(const CPDateEx& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

// A typed date, or empty when the text is none.
void TakeDate(const std::string& text, CPDateEx& date)
{
    CPDateEx parsed;
    if (text.empty() || !parsed.Parse(text, kDateRangeFull) || !parsed.HasValue())
        date.SetEmpty();
    else
        date = parsed;
}

std::string AmountText(const CNum& n, char decimalSign)
{
    return n.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
}
} // namespace

CTransPage::CTransPage(wxWindow* parent, CTransHanterare& store, CSetup setup)
    : wxPanel(parent, wxID_ANY), m_store(store), m_setup(std::move(setup)), m_model(store, m_setup.separateSeries),
      m_gridData(store.GetAccounts(), m_setup.columns, m_setup.decimalSign)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(new wxStaticText(this, wxID_ANY, "Tamrellstransaktioner"), 0, wxALIGN_CENTER_VERTICAL);
    header->AddStretchSpacer();
    m_toggle = new wxButton(this, wxID_ANY, "Visa transaktion");
    m_save = new wxButton(this, wxID_ANY, "&Spara", wxDefaultPosition, wxSize(80, -1));
    m_yearResult = new wxButton(this, wxID_ANY, U("&Boka årets resultat"), wxDefaultPosition, wxSize(160, -1));
    m_save->SetToolTip(U("Sparar ändringar som gjorts"));
    m_yearResult->SetToolTip(U("Ger förslag på bokning av årets resultat"));
    header->Add(m_toggle, 0, wxLEFT, 6);
    header->Add(m_save, 0, wxLEFT, 6);
    header->Add(m_yearResult, 0, wxLEFT, 6);
    sizer->Add(header, 0, wxEXPAND | wxALL, 6);

    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    const std::pair<const char*, int> columns[] = {{"Vernr", 15}, {"Datum", 15}, {"Text", 25},
                                                   {"Handl", 15}, {"Sparad", 15}, {"Till bokf", 15}};
    int index = 0;
    for (const auto& [title, width] : columns)
        m_list->InsertColumn(index++, U(title), wxLIST_FORMAT_LEFT, width * 7);
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    // The rows are drawn in the list's inner window.
    AttachEmptyHint(m_list->GetTargetWindow(), [this] { return m_list->GetItemCount() == 0; },
                    [] { return std::string("Inga tamrellstransaktioner. Välj Boka årets resultat för att lägga till en."); });

    m_transPanel = new wxPanel(this);
    auto* trans = new wxBoxSizer(wxVERTICAL);
    auto* fields = new wxFlexGridSizer(2, 4, 4);
    fields->AddGrowableCol(1);
    const auto label = [this, fields](const char* text) {
        fields->Add(new wxStaticText(m_transPanel, wxID_ANY, U(text)), 0, wxALIGN_CENTER_VERTICAL);
    };
    label("Nr:");
    m_number = new wxTextCtrl(m_transPanel, 2066, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    fields->Add(m_number, 0, wxEXPAND);
    label("Datum:");
    // The date is typed or picked from the drop-down calendar.
    m_date = new CPDateCombo(m_transPanel, 2048);
    fields->Add(m_date, 0, wxEXPAND);
    label("Text:");
    m_text = new wxTextCtrl(m_transPanel, 1487);
    m_text->SetMaxLength(50);
    fields->Add(m_text, 0, wxEXPAND);
    label("Kommentar:");
    m_comment = new wxTextCtrl(m_transPanel, 1665, "", wxDefaultPosition, wxSize(-1, 48), wxTE_MULTILINE);
    fields->Add(m_comment, 0, wxEXPAND);
    trans->Add(fields, 0, wxEXPAND | wxALL, 4);
    auto* stateRow = new wxBoxSizer(wxHORIZONTAL);
    const wxString states[] = {"Ej exporterad", U("Bokföres ej"), "Exporterad"};
    m_state = new wxRadioBox(m_transPanel, wxID_ANY, U("Till bokföring"), wxDefaultPosition, wxDefaultSize, 3, states,
                             3, wxRA_SPECIFY_COLS);
    stateRow->Add(m_state, 0, wxRIGHT, 8);
    m_exportDate = new wxTextCtrl(m_transPanel, 2732);
    stateRow->Add(m_exportDate, 0, wxALIGN_CENTER_VERTICAL);
    trans->Add(stateRow, 0, wxALL, 4);
    m_grid = new CPGrid(m_transPanel, kIdGrid);
    m_gridData.SetChangedHook([this] {
        m_model.MarkEdited();
        RefreshSums();
    });
    if (m_setup.createAccount)
        m_gridData.SetCreateAccount(m_setup.createAccount);
    m_grid->AttachData(&m_gridData);
    trans->Add(m_grid, 1, wxEXPAND | wxALL, 4);
    m_sums = new wxStaticText(m_transPanel, wxID_ANY, "");
    trans->Add(m_sums, 0, wxALIGN_RIGHT | wxALL, 4);
    m_transPanel->SetSizer(trans);
    sizer->Add(m_transPanel, 1, wxEXPAND);
    SetSizer(sizer);

    m_gridData.SetMayChange([this] { return MayStartChange(); });
    const auto onField = [this](wxCommandEvent& event) {
        event.Skip();
        if (m_filling)
            return;
        // A refused change puts the stored values back.
        if (!MayStartChange())
        {
            ShowWorking();
            return;
        }
        TakeFields();
        m_model.MarkEdited();
    };
    for (wxTextCtrl* edit : {m_text, m_comment, m_exportDate})
        edit->Bind(wxEVT_TEXT, onField);
    // A day picked from the calendar arrives as a choice, not as typing.
    m_date->Bind(wxEVT_TEXT, onField);
    m_date->Bind(wxEVT_COMBOBOX, onField);
    m_state->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
        if (m_filling)
            return;
        if (!MayStartChange())
        {
            ShowWorking();
            return;
        }
        TakeFields();
        m_model.ChangeState(m_state->GetSelection());
        ShowWorking();
    });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    m_yearResult->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BookYearResult(); });
    m_toggle->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleList(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { ShowTrans(static_cast<int>(event.GetIndex())); });
    ShowList();
}

CTransPage::~CTransPage()
{
    if (m_grid)
        m_grid->SetData(nullptr);
}

void CTransPage::FillList()
{
    m_store.SortIndex(false);
    m_list->DeleteAllItems();
    for (int i = 0; i < m_store.GetCount(); ++i)
    {
        const CTrans& trans = *m_store.GetTransAt(i);
        const long item = m_list->InsertItem(i, U(trans.FormatVerNr()));
        m_list->SetItem(item, 1, U(DateText(trans.date)));
        m_list->SetItem(item, 2, U(trans.text));
        m_list->SetItem(item, 3, U(trans.signature));
        m_list->SetItem(item, 4, U(DateText(trans.registrationDate)));
        m_list->SetItem(item, 5, U(trans.state == CTrans::kNotBooked ? std::string("Intern") : DateText(trans.exportDate)));
    }
}

void CTransPage::ShowList()
{
    // A text the grid refused belongs to the rows that are no longer shown.
    m_grid->DropCellEdit();
    m_model.SetListMode(true);
    FillList();
    m_list->Show();
    m_transPanel->Hide();
    m_toggle->SetLabel("Visa transaktion");
    m_toggle->Enable(m_store.GetCount() > 0);
    m_save->Enable(false);
    m_yearResult->Show();
    m_yearResult->Enable(true);
    LayoutOnHost();
}

void CTransPage::ToggleList()
{
    // On its work view the button is the view's "Visa listan": leaving the
    // transaction asks the record's save question there.
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (auto* view = dynamic_cast<CTransDialogView*>(window))
        {
            view->ToggleListMode();
            return;
        }
    if (m_model.IsListMode())
    {
        const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (m_store.GetCount() > 0)
            ShowTrans(selected >= 0 ? static_cast<int>(selected) : 0);
    }
    else if (MayLeaveTransPage(*this))
        ShowList();
}

void CTransPage::ShowTrans(int displayIndex)
{
    // Opened from the list, the transaction takes the focus from the list
    // that is hidden now.
    const bool opened = m_model.IsListMode();
    m_model.SetListMode(false);
    m_model.ShowTrans(displayIndex);
    m_list->Hide();
    m_transPanel->Show();
    m_toggle->SetLabel("Visa lista");
    m_toggle->Enable(true);
    m_save->Enable(true);
    m_yearResult->Hide();
    ShowWorking();
    LayoutOnHost();
    if (opened)
        FocusText();
}

// The list and the transaction differ in width: the page that holds this
// one lays out anew for the part now shown, so that the width and the
// sideways scrolling of the other part are not kept.
void CTransPage::LayoutOnHost()
{
    if (wxWindow* host = GetParent())
        host->Layout();
    Layout();
}

void CTransPage::FocusText()
{
    if (!m_model.IsListMode())
        m_text->SetFocus();
}

void CTransPage::ShowWorking()
{
    // Shown afresh (another transaction, saved, put back): a new edit asks again.
    m_changeAllowed = false;
    // The rows are shown afresh: a text the grid refused is not typed over them.
    m_grid->DropCellEdit();
    m_filling = true;
    CTrans& working = m_model.Working();
    m_number->ChangeValue(U(working.FormatVerNr()));
    m_date->ChangeValue(U(DateText(working.date)));
    m_text->ChangeValue(U(working.text));
    m_comment->ChangeValue(U(working.comment));
    m_state->SetSelection(working.state >= 0 && working.state <= 2 ? working.state : 0);
    m_exportDate->ChangeValue(U(DateText(working.exportDate)));
    m_exportDate->Enable(working.state == CTrans::kExported);
    // The company page may have switched a code column on or off meanwhile.
    if (m_setup.currentColumns)
        m_gridData.SetColumns(m_setup.currentColumns());
    m_gridData.SetTrans(&working);
    m_grid->RefreshFromData();
    RefreshSums();
    m_filling = false;
}

void CTransPage::TakeFields()
{
    CTrans& working = m_model.Working();
    working.text = m_text->GetValue().utf8_string();
    working.comment = m_comment->GetValue().utf8_string();
    TakeDate(m_date->GetValue().utf8_string(), working.date);
    // The export date is typed only while the transaction is exported.
    if (working.state == CTrans::kExported)
        TakeDate(m_exportDate->GetValue().utf8_string(), working.exportDate);
}

bool CTransPage::MayStartChange()
{
    // A new transaction, or one whose change has started, asks nothing.
    if (m_model.IsListMode() || m_model.HasSomethingToSave() || m_changeAllowed)
        return true;
    const std::string buttons = "&Ja;&Nej";
    // The closing may be changed at all (unlocked first when it is locked)
    // before the transaction's own questions.
    const bool allowed = MayChangeClosing() && !(m_setup.askBeforeStartModify && m_setup.askBeforeStartModify() &&
                           PMessageBoxQuestion(LoadResString(kStrStartEditing), buttons) != 1) &&
                         (m_model.Working().state != CTrans::kExported ||
                          PMessageBoxQuestion(LoadResString(kStrExportedTransChange), buttons) == 1);
    if (!allowed)
    {
        // "Nej" ends the edit: a text the grid refused would otherwise wait
        // in its editor and be offered, and asked about, at each focus change.
        // After the grid's own handling of the refusal, which reopens it.
        CallAfter([this] {
            if (m_grid)
                m_grid->DropCellEdit();
        });
        return false;
    }
    m_changeAllowed = true;
    return true;
}

void CTransPage::RefreshSums()
{
    CTransSums sums;
    m_model.Check(&sums);
    std::string text = "Summa: " + AmountText(sums.debit, m_setup.decimalSign) + "   " +
                       AmountText(sums.credit, m_setup.decimalSign) + "     Diff: " +
                       AmountText(sums.difference, m_setup.decimalSign);
    if (!sums.unknownAccounts.empty())
    {
        std::string list;
        for (int account : sums.unknownAccounts)
            list += (list.empty() ? "" : ", ") + std::to_string(account);
        text += "\n" + FormatResArgs(kStrUnknownAccountsInTrans, list);
    }
    m_sums->SetLabel(U(text));
    m_transPanel->Layout();
}

int CTransPage::GetCurrentRecord() const
{
    if (!m_model.IsListMode())
        return m_model.GetCurrentIndex();
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return selected >= 0 ? static_cast<int>(selected) : 0;
}

void CTransPage::SelectRecord(int displayIndex)
{
    if (displayIndex < 0 || displayIndex >= m_list->GetItemCount())
        return;
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected >= 0)
        m_list->SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->SetItemState(displayIndex, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(displayIndex);
}

void CTransPage::NewTrans()
{
    m_model.NewTrans();
    ShowTrans(m_model.GetCurrentIndex());
    // The new transaction's text is typed first.
    FocusText();
}

bool CTransPage::Save()
{
    if (!m_model.IsListMode())
        TakeFields();
    // A refused cell keeps the user's text for mending; nothing is saved past it.
    if (!CommitCell())
        return false;
    CTransSums sums;
    const CTransPageModel::ECheck check = m_model.Check(&sums);
    if (!PassSaveChecks(check, sums))
        return false;
    if (!m_model.Save())
        return false;
    if (m_setup.afterChange)
        m_setup.afterChange();
    ShowWorking();
    return true;
}

bool CTransPage::CommitCell()
{
    m_gridData.ForgetDeclinedAccount();
    return !m_grid || m_grid->CommitCurrentCell();
}

bool CTransPage::PassSaveChecks(int check, const CTransSums& sums)
{
    // The page's problem list; a page on no checked page keeps its own for
    // this one question.
    CErrorWarningHandler own;
    CWindowCheckTarget ownTarget(this);
    CErrorWarningHandler* found = FindContainingCheckHandler(this);
    CErrorWarningHandler& checks = found && found->GetDialog() ? *found : own;
    if (&checks == &own)
        own.SetDialog(&ownTarget);
    checks.ClearChecksAndMarks();
    if (check == CTransPageModel::kCheckEmpty)
        checks.AddEmptyTransactionError();
    else if (check == CTransPageModel::kCheckUnbalanced)
        checks.AddCtrlWarning(kIdGrid, FormatResArgs(kStrTransUnbalanced, sums.difference));
    // An error stops the save; past a warning the user may go on.
    const bool save = checks.ShowChecks(true, false);
    if (save || &checks == &own)
        checks.ClearChecksAndMarks();
    return save;
}

bool CTransPage::Delete()
{
    // In the list the selected transaction goes.
    if (m_model.IsListMode())
    {
        const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (selected < 0)
            return false;
        m_model.ShowTrans(static_cast<int>(selected));
    }
    if (!m_model.Delete(true))
        return false;
    if (m_setup.afterChange)
        m_setup.afterChange();
    if (m_model.IsListMode())
        ShowList();
    else
        ShowWorking();
    return true;
}

bool CTransPage::MayChangeClosing()
{
    return !m_setup.mayChange || m_setup.mayChange();
}

void CTransPage::BookYearResult()
{
    if (!m_setup.yearResult || !m_store.GetAccounts())
        return;
    if (m_setup.refusedOutright && m_setup.refusedOutright())
        return;
    // The proposal comes first; the closing's leave to change it is asked
    // when something is to be written: the result accounts made, or the
    // booking saved.
    const std::vector<BookingEntry> entries = ProposeYearResult(
        m_setup.yearResult, *m_store.GetAccounts(), m_setup.createResultAccount, [this] { return MayChangeClosing(); });
    CTrans* booked = nullptr;
    const int result = CTransBookingDlg::Run(
        this,
        [&] {
            auto* booking = new CTransBookingDlg(m_store, entries, LoadResString(kStrYearResultText),
                                                 m_setup.currentColumns ? m_setup.currentColumns() : m_setup.columns,
                                                 m_setup.decimalSign);
            booking->SetMayChange(m_setup.mayChange);
            return booking;
        },
        booked, m_setup.runBooking);
    if (result != wxID_OK || !booked)
        return;
    if (m_setup.afterChange)
        m_setup.afterChange();
    // The booked transaction is shown.
    ShowTrans(m_store.GetDisplayIndexOf(booked));
}

std::string CTransPage::GetFieldText(const char* field) const
{
    const std::string name(field);
    if (name == "Nr")
        return m_number->GetValue().utf8_string();
    if (name == "Datum")
        return m_date->GetValue().utf8_string();
    if (name == "Text")
        return m_text->GetValue().utf8_string();
    if (name == "Summa")
        return m_sums->GetLabel().utf8_string();
    return std::string();
}

bool HasUnsavedTransEdit(CTransPage& page)
{
    CTransPageModel& model = page.Model();
    return !model.IsListMode() && model.HasSomethingToSave() && model.GetEditState() != CTransPageModel::kNew;
}

bool MayLeaveTransPage(CTransPage& page)
{
    // On its work view the view's record part asks its save question.
    for (wxWindow* window = page.GetParent(); window; window = window->GetParent())
        if (auto* view = dynamic_cast<CTransDialogView*>(window))
            return view->CanLeaveRecord();
    // The cell being typed in is settled before the question: its text is
    // part of the edit asked about, and the question's window would take the
    // focus from the cell and have the text stored, and asked about, from
    // under the question. A text the grid refused before is asked about once
    // more; refused again it keeps the page, never dropped.
    if (!page.Model().IsListMode() && !page.CommitCell())
        return false;
    if (!HasUnsavedTransEdit(page))
        return true;
    CTransPageModel& model = page.Model();
    const bool isNew = (model.GetEditState() & CTransPageModel::kNew) != 0;
    const int answer = PMessageBox(isNew ? "Ska den nya transaktionen sparas?" : "Ska transaktionen sparas?",
                                   "&Ja;&Nej;&Avbryt", MB_ICONQUESTION);
    if (answer == 1)
        return page.Save();
    if (answer == 2)
    {
        model.Undo();
        return true;
    }
    return false;
}
