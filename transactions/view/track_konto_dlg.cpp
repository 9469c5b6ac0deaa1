/*
 * Shows one account at a time in a single process-wide window and keeps its lists in step with the
 * closing. An account arrives either from the field, through FollowFieldAccount, or from other
 * code, through ShowKonto; both set m_account and let RefreshKonto read the source again, sort
 * m_items and fill the lists. Row i of the voucher list is m_items[i], and selecting, sorting,
 * going to a voucher and printing rest on that. The free functions and the sink at the end reach
 * the window through g_window, which is null while none is open, and then only an account for the
 * next opening can be kept.
 */
#include "transactions/view/track_konto_dlg.h"

#include <wx/app.h>

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "print/print_handler.h"
#include "ui/dialog/modal_container_dlg.h"
#include "print/view/preview_dialog.h"
#include "transactions/printouts/print_track.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"

namespace
{
// The open window, not owned here. It is set to null before or during the dialog's destruction, so
// code that tests it never meets a dead window.
CTrackKontoDlg* g_window = nullptr;
// The account to show at the next opening. -1 means none was chosen, and the first account of the
// list is taken; 0 opens the window empty.
int g_pendingKonto = -1;

wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string AmountText(const CNum& n, char decimalSign)
{
    return n.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
}

using AccountList = std::vector<std::pair<int, std::string>>;

// The account's entry in the closing's list; null when the list lacks it.
const std::pair<int, std::string>* FindAccount(const AccountList& accounts, int account)
{
    // The result points into the caller's list. A caller that reads the entry must keep the list
    // in a variable; a temporary one will do only for a test against null.
    const auto found = std::find_if(accounts.begin(), accounts.end(),
                                    [account](const auto& entry) { return entry.first == account; });
    return found == accounts.end() ? nullptr : &*found;
}

wxListCtrl* MakeList(wxWindow* parent, int id, const std::vector<std::pair<const char*, int>>& columns)
{
    auto* list = new wxListCtrl(parent, id, wxDefaultPosition, wxSize(-1, 140), wxLC_REPORT | wxLC_SINGLE_SEL);
    int index = 0;
    for (const auto& [title, percent] : columns)
    {
        const bool right = std::string(title) == "Debet" || std::string(title) == "Kredit";
        // The shares of a list add up to 100, so its columns take 600 pixels of the 620 the dialog
        // opens with: a share of 38 gives 228. The amount columns are known by their titles, so a
        // renamed title would also lose its right alignment.
        list->InsertColumn(index++, U(title), right ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, percent * 6);
    }
    return list;
}
} // namespace

CTrackKontoDlg::CTrackKontoDlg(CKontoAnalysisSource source) : CPDialog2(kTemplateId), m_source(std::move(source)) {}

bool CTrackKontoDlg::Create(wxWindow* host)
{
    if (!CreateWindow(host))
        return false;
    host->SetLabel("Kontoanalys");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxFlexGridSizer(2, 4, 4);
    top->AddGrowableCol(1);
    top->Add(new wxStaticText(this, wxID_ANY, "&Konto"), 0, wxALIGN_CENTER_VERTICAL);
    m_combo = new wxComboBox(this, 1691, "", wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
    if (m_source.accounts)
    {
        // The number must come first in the entry, since FollowFieldAccount reads the account from
        // the start of the text.
        for (const auto& [number, name] : m_source.accounts())
            m_combo->Append(U(std::to_string(number) + " " + name));
    }
    top->Add(m_combo, 0, wxEXPAND);
    top->Add(new wxStaticText(this, wxID_ANY, "Utg saldo:"), 0, wxALIGN_CENTER_VERTICAL);
    m_balance = new wxTextCtrl(this, 1831, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
    top->Add(m_balance, 0, wxEXPAND);
    top->Add(new wxStaticText(this, wxID_ANY, "Utg saldo fg:"), 0, wxALIGN_CENTER_VERTICAL);
    m_previous = new wxTextCtrl(this, 1302, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
    top->Add(m_previous, 0, wxEXPAND);
    sizer->Add(top, 0, wxEXPAND | wxALL, 8);
    m_trans = MakeList(this, 8095, {{"Nr", 8}, {"Datum", 16}, {"Text", 38}, {"Debet", 19}, {"Kredit", 19}});
    sizer->Add(m_trans, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_cardLabel = new wxStaticText(this, 8148, "&Verifikation");
    sizer->Add(m_cardLabel, 0, wxALL, 6);
    m_card = MakeList(this, 8096, {{"Konto", 24}, {"Transaktionsinfo", 38}, {"Debet", 19}, {"Kredit", 19}});
    sizer->Add(m_card, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(this, 8152, "&Bilagor"), 0, wxALL, 6);
    m_appendices = MakeList(this, 8093, {{"Nr", 15}, {"Namn", 85}});
    sizer->Add(m_appendices, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, 1004, "Skriv &ut ..."), 0, wxRIGHT, 8);
    m_goTo = new wxButton(this, 1844, U("&Gå till"));
    buttons->Add(m_goTo, 0);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, U("&Stäng")), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(620, 720));

    // The window shows the account its field holds, typed key by key or
    // picked from the list.
    m_combo->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        FollowFieldAccount();
    });
    // Should a pick send a text event as well, the later of the two finds its account already
    // shown and returns at once.
    m_combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { FollowFieldAccount(); });
    m_trans->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { SelectVoucher(static_cast<int>(event.GetIndex())); });
    m_trans->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortTransList(event.GetColumn()); });
    m_trans->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { GoToVoucher(); });
    m_goTo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToVoucher(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); }, 1004);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); }, wxID_CANCEL);
    UpdateGoTo();
    return true;
}

bool CTrackKontoDlg::Destroy()
{
    // Cleared before anything is torn down, so calls that arrive during the closing find no
    // window.
    if (g_window == this)
        g_window = nullptr;
    // The parent and its state are read while the dialog still exists; after the base call no
    // member may be touched. A parent already being deleted is left alone, or it would be
    // destroyed twice.
    wxWindow* window = GetParent();
    const bool own = window && window->IsTopLevel() && !window->IsBeingDeleted();
    // The dialog goes at once (as a child window does); its window after it.
    const bool done = CPDialog2::Destroy();
    if (own)
        window->Destroy();
    return done;
}

CTrackKontoDlg::~CTrackKontoDlg()
{
    // Covers a dialog deleted by its parent without a call to Destroy. The comparison keeps a
    // dialog that was never the shared window from clearing the pointer of another.
    if (g_window == this)
        g_window = nullptr;
}

void CTrackKontoDlg::FollowFieldAccount()
{
    const std::string text = m_combo->GetValue().utf8_string();
    // Reads the leading digits only: "1930 Kassa" gives 1930, and text without a number gives 0.
    // While 1930 is being typed, "193" counts as no account unless the closing has one with that
    // number.
    const int typed = std::atoi(text.c_str());
    const AccountList accounts = m_source.accounts ? m_source.accounts() : AccountList();
    const int account = typed > 0 && FindAccount(accounts, typed) ? typed : 0;
    // Also ends here when nothing is shown and the text still names no account, so the lists are
    // not emptied at every key.
    if (account == m_account)
        return;
    if (account == 0)
    {
        // A number no account has: nothing is shown under it, and the
        // field keeps what the user typed.
        ClearShown();
        return;
    }
    m_account = account;
    RefreshKonto();
    // An account chosen in the field opens with its first voucher's rows; ShowKonto leaves the
    // card empty.
    if (!m_items.empty())
        SelectVoucher(0);
}

void CTrackKontoDlg::Clear()
{
    // ChangeValue sends no text event, so emptying the field does not start FollowFieldAccount.
    m_combo->ChangeValue("");
    ClearShown();
}

void CTrackKontoDlg::ClearShown()
{
    // 0 stands for no account; RefreshKontoAnalysis and the deferred refresh leave the window
    // alone while it holds.
    m_account = 0;
    m_balance->ChangeValue("");
    m_previous->ChangeValue("");
    m_items.clear();
    m_trans->DeleteAllItems();
    m_appendices->DeleteAllItems();
    ClearCard();
}

void CTrackKontoDlg::ClearCard()
{
    m_card->DeleteAllItems();
    m_cardLabel->SetLabel("Verifikation");
    UpdateGoTo();
}

int CTrackKontoDlg::ShowKonto(int account)
{
    const int before = m_account;
    // m_busy is set while GoToVoucher runs, so a page opened from here cannot switch the analysis
    // to another account.
    if (m_busy || account == m_account)
        return before;
    if (account <= 0)
    {
        Clear();
        return before;
    }
    const int main = GetMainAccountNumber(account);
    // An account outside the range leaves the window as it is, whereas one inside it that the
    // closing lacks clears the window below.
    if (main < 1000 || main > 9999)
        return before;
    const AccountList accounts = m_source.accounts ? m_source.accounts() : AccountList();
    const auto* entry = FindAccount(accounts, account);
    if (!entry)
    {
        Clear();
        return before;
    }
    const std::string name = entry->second;
    // No text event follows from ChangeValue, so the account is set and the lists are filled once,
    // by the lines below. Were it an event, FollowFieldAccount would also select the first
    // voucher.
    m_combo->ChangeValue(U(std::to_string(account) + " " + name));
    m_account = account;
    RefreshKonto();
    return before;
}

void CTrackKontoDlg::RefreshKonto()
{
    // The account may have gone from the closing since it was shown; then the field is emptied
    // too, not just the lists.
    if (!m_source.accounts || !FindAccount(m_source.accounts(), m_account))
    {
        Clear();
        return;
    }
    const char sign = m_source.decimalSign;
    // A source without a balance function gives an empty field rather than a zero.
    m_balance->ChangeValue(U(m_source.balance ? AmountText(m_source.balance(m_account), sign) : std::string()));
    m_previous->ChangeValue(
        U(m_source.previousBalance ? AmountText(m_source.previousBalance(m_account), sign) : std::string()));
    m_appendices->DeleteAllItems();
    if (m_source.appendices)
    {
        for (const auto& [number, name] : m_source.appendices(m_account))
        {
            const long item = m_appendices->InsertItem(m_appendices->GetItemCount(), U(number));
            m_appendices->SetItem(item, 1, U(name));
        }
    }
    // BuildKontoTransList takes references, so a null store in the source is replaced by this
    // shared one.
    static const CTransHanterare kNone(true);
    m_items = BuildKontoTransList(m_source.closing ? *m_source.closing : kNone,
                                  m_source.imported ? *m_source.imported : kNone, m_account);
    // The list is built anew, so the order the user chose is applied again before the rows are
    // written.
    SortKontoTransList(m_items, m_sortColumn, m_sortDescending, sign);
    FillTransList();
    ClearCard();
}

void CTrackKontoDlg::FillTransList()
{
    const char sign = m_source.decimalSign;
    // Rows are written in the order of m_items, so any change to that vector must be followed by
    // this call, or a row would lead to the wrong voucher. The selection is lost with the old
    // rows.
    m_trans->DeleteAllItems();
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const long item = m_trans->InsertItem(static_cast<long>(i), U(m_items[i].ColumnText(0, sign)));
        for (int column = 1; column < 5; ++column)
            m_trans->SetItem(item, column, U(m_items[i].ColumnText(column, sign)));
    }
}

void CTrackKontoDlg::SortTransList(int column)
{
    if (column < 0 || column >= 5)
        return;
    // A new column sorts ascending; the sort column turns about.
    m_sortDescending = column == m_sortColumn && !m_sortDescending;
    // Changed after the direction, which is worked out from the former column. From the opening
    // order, column 1 ascending, a click on 1 gives descending; a click on 3 then gives column 3
    // ascending, and one on 1 ascending again.
    m_sortColumn = column;
    // Remembered by its transaction, since the index means another voucher once the items are
    // sorted.
    const CTrans* selected = nullptr;
    const long at = m_trans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (at >= 0 && static_cast<size_t>(at) < m_items.size())
        selected = m_items[static_cast<size_t>(at)].trans;
    SortKontoTransList(m_items, m_sortColumn, m_sortDescending, m_source.decimalSign);
    FillTransList();
    // The chosen voucher stays chosen where it now stands.
    for (size_t i = 0; selected && i < m_items.size(); ++i)
        if (m_items[i].trans == selected)
        {
            // Selecting a row sends the selected event; the flag makes SelectVoucher ignore it, as
            // the card already holds this voucher's rows.
            m_selecting = true;
            m_trans->SetItemState(static_cast<long>(i), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            m_selecting = false;
        }
    UpdateGoTo();
}

void CTrackKontoDlg::SelectVoucher(int index)
{
    if (m_selecting)
        return;
    // SetItemState below sends the event that calls this method again; the flag stops that inner
    // call. After a click the row is already selected and nothing is set.
    m_selecting = true;
    if (index >= 0 && m_trans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) != index)
        m_trans->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_selecting = false;
    // The card is emptied before the index is tested, so an index outside the list, such as -1,
    // leaves no rows of an earlier voucher behind.
    ClearCard();
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return;
    const CKontoTransItem& item = m_items[static_cast<size_t>(index)];
    m_cardLabel->SetLabel(U("Verifikation " + item.id));
    const AccountList names = m_source.accounts ? m_source.accounts() : AccountList();
    for (const auto& row : item.trans->Rows())
    {
        const auto* entry = FindAccount(names, row.account);
        // An account missing from the list is shown by its number alone. Removed rows are kept in
        // the card and marked, as in "1930 Kassa (struken)".
        std::string text = std::to_string(row.account) + " " + (entry ? entry->second : std::string());
        if (row.IsRemoved())
            text += " (struken)";
        const long line = m_card->InsertItem(m_card->GetItemCount(), U(text));
        m_card->SetItem(line, 1, U(row.transText));
        m_card->SetItem(line, 2, U(AmountText(row.debit, m_source.decimalSign)));
        m_card->SetItem(line, 3, U(AmountText(row.credit, m_source.decimalSign)));
    }
    UpdateGoTo();
}

void CTrackKontoDlg::UpdateGoTo()
{
    const long selected = m_trans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // With no row selected the index is -1 and the button is off. The bounds are tested before
    // m_items is read, and an imported voucher cannot be gone to.
    const bool canGo = selected >= 0 && static_cast<size_t>(selected) < m_items.size()
                       && !m_items[static_cast<size_t>(selected)].imported;
    m_goTo->Enable(canGo);
}

void CTrackKontoDlg::GoToVoucher()
{
    const long selected = m_trans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected < 0 || static_cast<size_t>(selected) >= m_items.size())
        return;
    const CKontoTransItem& item = m_items[static_cast<size_t>(selected)];
    // Tested here again because activating a row in the list calls this method without passing the
    // button and its enabled state.
    if (item.imported || !m_source.goToTransaction)
        return;
    // Held during the call out, in which ShowKonto answers with the present account and changes
    // nothing.
    m_busy = true;
    const CInt key = item.trans->GetSignedNumber();
    if (key.HasValue())
        m_source.goToTransaction(key.GetValue());
    m_busy = false;
}

void CTrackKontoDlg::Print()
{
    const AccountList names = m_source.accounts ? m_source.accounts() : AccountList();
    // An account that has left the closing since it was shown counts as none, and the user is
    // asked to choose.
    const auto* shown = m_account != 0 ? FindAccount(names, m_account) : nullptr;
    if (!shown)
    {
        PMessageBoxInfo("Välj konto i listan.", std::string("OK"));
        return;
    }
    CPrintTrack::CAccount account;
    account.number = m_account;
    account.name = shown->second;
    // Taken from the fields, so the printout carries the same balances, formatted the same way, as
    // the window.
    account.balance = m_balance->GetValue().utf8_string();
    account.previousBalance = m_previous->GetValue().utf8_string();
    // The list is captured by value, since the print data uses the function after this method's
    // own list is gone.
    account.nameOf = [names](int number) {
        const auto* entry = FindAccount(names, number);
        return entry ? entry->second : std::string();
    };
    auto print = std::make_unique<CPrintTrack>(std::move(account), m_items, m_source.decimalSign);
    auto job = std::make_unique<CPrintHandler>();
    // The same object serves as header hook and as print data. The hook needs its bare pointer,
    // which must be fetched before the ownership moves to the job on the next line.
    job->AddHeaderHookA(print.get(), 0);
    job->AddOwnedPrintData(std::move(print), 0);
    ShowPrintPreview(this, std::move(job));
}

std::string CTrackKontoDlg::GetBalanceText() const
{
    return m_balance->GetValue().utf8_string();
}

std::string CTrackKontoDlg::GetCardLabel() const
{
    return m_cardLabel->GetLabel().utf8_string();
}

CTrackKontoDlg* ShowKontoAnalysisDlg(wxWindow* parent, const CKontoAnalysisSource& source, bool focus)
{
    // Only a new window takes the source; one already open keeps the source it was made with, and
    // at most comes to the front.
    if (!g_window)
    {
        CTrackKontoDlg* dialog = nullptr;
        // The window destroys its container when it closes (Destroy).
        wxWindow* window = CreatePageInModalContainer(
                               parent, [&source] { return new CTrackKontoDlg(source); }, dialog,
                               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
                               .release();
        if (!window)
            return nullptr;
        // It may be made smaller than it opens.
        window->SetMinSize(wxDefaultSize);
        // Initialised now that the container has the dialog's size.
        dialog->InitDialog();
        g_window = dialog;
        window->Show();
        // The first account is stored as the pending one too, so GetPendingKonto then names it.
        if (g_pendingKonto == -1 && source.accounts)
        {
            const auto accounts = source.accounts();
            if (!accounts.empty())
                g_pendingKonto = accounts.front().first;
        }
        if (g_pendingKonto > 0)
            g_window->ShowKonto(g_pendingKonto);
    }
    else if (focus)
        g_window->GetDialogWindow()->Raise();
    return g_window;
}

bool SelectKontoForAnalysis(int account)
{
    // True means that a window was open and was asked, not that the account is now shown:
    // ShowKonto may refuse it. The pending account is left unchanged in that case.
    if (g_window)
    {
        g_window->ShowKonto(account);
        return true;
    }
    g_pendingKonto = account;
    return false;
}

void RefreshKontoAnalysis(int a, int b)
{
    if (!g_window || g_window->GetCurrentAccount() == 0)
        return;
    const int shown = g_window->GetCurrentAccount();
    // With 1930 shown, the pairs 1930, 2440 and 0, 0 refresh the window, while 3000, 0 does not.
    if ((a == 0 && b == 0) || shown == a || shown == b)
        g_window->RefreshKonto();
}

void RefreshKontoAnalysisAfterLink(int konto, int oldKonto, bool replaced)
{
    // True from the first link until the deferred refresh runs, so a burst of links queues one
    // refresh.
    static bool pending = false;
    if (!g_window || pending)
        return;
    const int shown = g_window->GetCurrentAccount();
    // A replacement concerns only its two accounts. With `replaced` false, any shown account is
    // refreshed.
    if (shown == 0 || (replaced && shown != konto && shown != oldKonto))
        return;
    // A recalculation links its fields one by one: the lists are filled
    // once after it.
    pending = true;
    wxTheApp->CallAfter([] {
        // Reset before the refresh, so that a link made during it can queue another. The window is
        // tested again because it may have closed, or lost its account, since the call was queued.
        pending = false;
        if (g_window && g_window->GetCurrentAccount() != 0)
            g_window->RefreshKonto();
    });
}

void CloseKontoAnalysisDlg()
{
    if (g_window)
    {
        // The shared pointer is cleared first and the window destroyed through a local one, so
        // nothing reaches it by g_window meanwhile.
        CTrackKontoDlg* window = g_window;
        g_window = nullptr;
        window->Destroy();
    }
}

CTrackKontoDlg* GetKontoAnalysisDlg()
{
    return g_window;
}

int GetPendingKonto()
{
    return g_pendingKonto;
}

namespace
{
// The process-wide window as the analysis that accounts are sent to.
class CKontoWindowSink : public IKontoAnalysisSink
{
public:
    // The sink holds no window of its own; its methods look at g_window at each call, so it may be
    // kept across closings and openings.
    bool IsOpen() const override { return g_window != nullptr; }
    int GetShownKonto() const override { return g_window ? g_window->GetCurrentAccount() : 0; }
    void SelectKonto(int account) override
    {
        if (g_window)
            g_window->ShowKonto(account);
    }
    void RefreshKonto() override
    {
        if (g_window)
            g_window->RefreshKonto();
    }
    // Only stored: an open window does not change its account.
    void SetPendingKonto(int account) override { g_pendingKonto = account; }
};
} // namespace

IKontoAnalysisSink& KontoAnalysisWindowSink()
{
    static CKontoWindowSink sink;
    return sink;
}
