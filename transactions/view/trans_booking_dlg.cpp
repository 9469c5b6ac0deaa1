/*
 * Lets the user edit a proposed voucher and then store it as a new transaction or add its rows to
 * an existing one. The proposal lives in m_working, a transaction apart from the store, which the
 * grid edits directly; text and comment stay in their controls until TakeFields copies them. Both
 * ways of saving go through PassChecks and MayChange before the store is written, and set m_result
 * on success. ProposeYearResult stands beside the dialog and makes entries for the year's result,
 * creating accounts that are lacking if the user agrees.
 */
#include "transactions/view/trans_booking_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "transactions/transactions_texts.h"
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
} // namespace

CTransBookingDlg::CTransBookingDlg(CTransHanterare& store, const std::vector<BookingEntry>& entries,
                                   const std::string& text, CTransGridData::CColumns columns, char decimalSign)
    : CTamrellBaseDialog(kTemplateId, false), m_store(store), m_working(&store),
      m_data(store.GetAccounts(), columns, decimalSign), m_decimalSign(decimalSign)
{
    SetSizable(true);
    m_working.text = text;
    ApplyBookingProposal(m_working, entries);
    // Read once; the choice list is filled in the same order, so its index is also the index into
    // this vector.
    m_targets = BookingTargets(store);
}

int CTransBookingDlg::Run(wxWindow* parent, const std::function<CTransBookingDlg*()>& make, CTrans*& result,
                          const std::function<int(CTransBookingDlg&)>& run)
{
    // Set to null first, so a dialog that cannot be made leaves the caller no old pointer.
    result = nullptr;
    CTransBookingDlg* dialog = nullptr;
    const auto container =
        CreatePageInModalContainer(parent, [&make] { return make ? make() : nullptr; }, dialog);
    if (!container)
        return wxID_CANCEL;
    // `run` takes the place of the modal loop when given, so the dialog can be driven without
    // showing it.
    const int code = run ? run(*dialog) : container->ShowModal();
    // Must be read before the return, since the dialog goes with its container.
    result = dialog->GetResult();
    return code;
}

void CTransBookingDlg::CreateControls()
{
    SetTitle("Tamrellstransaktion");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* fields = new wxFlexGridSizer(2, 4, 4);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, wxID_ANY, "Text:"), 0, wxALIGN_CENTER_VERTICAL);
    m_text = new wxTextCtrl(this, 1487, U(m_working.text));
    m_text->SetMaxLength(50);
    fields->Add(m_text, 0, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, "Kommentar:"), 0, wxALIGN_CENTER_VERTICAL);
    m_comment = new wxTextCtrl(this, 1665, "", wxDefaultPosition, wxSize(-1, 44), wxTE_MULTILINE);
    fields->Add(m_comment, 0, wxEXPAND);
    sizer->Add(fields, 0, wxEXPAND | wxALL, 8);
    m_grid = new CPGrid(this, 1164);
    m_data.SetTrans(&m_working);
    // The hooks are set before the data is attached, so no edit can pass without the leave being
    // asked and the sums being renewed.
    m_data.SetChangedHook([this] { RefreshSums(); });
    m_data.SetMayChange([this] { return MayChange(); });
    m_grid->AttachData(&m_data);
    sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_sums = new wxStaticText(this, wxID_ANY, "");
    sizer->Add(m_sums, 0, wxALIGN_RIGHT | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* clear = new wxButton(this, 1402, U("&Töm"));
    buttons->Add(clear, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxStaticText(this, wxID_ANY, U("Lägg till i:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_target = new wxChoice(this, wxID_ANY);
    for (const CTrans* target : m_targets)
        m_target->Append(U(target->FormatVerNr() + "  " + target->text));
    // The last target is chosen at the start: with three targets, index 2.
    if (!m_targets.empty())
        m_target->SetSelection(static_cast<int>(m_targets.size()) - 1);
    buttons->Add(m_target, 0, wxRIGHT, 4);
    auto* add = new wxButton(this, 1415, U("&Lägg till"));
    buttons->Add(add, 0, wxRIGHT, 16);
    auto* save = new wxButton(this, 1618, "&Spara");
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(900, 520));
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // A refused or failed save keeps the dialog open with the user's rows intact.
        if (SaveAsNew())
            EndModal(wxID_OK);
    });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (AddToTarget())
            EndModal(wxID_OK);
    });
    clear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Empty(); });
    RefreshSums();
}

CTransBookingDlg::~CTransBookingDlg()
{
    // m_data is a member and dies before the base class deletes the child windows, so the grid
    // must let go of it here. The grid is null if the controls were never made.
    if (m_grid)
        m_grid->SetData(nullptr);
}

void CTransBookingDlg::SetTarget(int index)
{
    m_target->SetSelection(index);
}

void CTransBookingDlg::TakeFields()
{
    m_working.text = m_text->GetValue().utf8_string();
    m_working.comment = m_comment->GetValue().utf8_string();
}

void CTransBookingDlg::RefreshSums()
{
    const CTransSums sums = ComputeTransSums(m_working, m_store.GetAccounts());
    const auto text = [this](const CNum& n) { return n.FormatText(1, static_cast<unsigned char>(m_decimalSign), ' '); };
    m_sums->SetLabel(U("Summa: " + text(sums.debit) + "   " + text(sums.credit) + "     Diff: " + text(sums.difference)));
    // The line stands at the right edge: a longer text moves its start to
    // the left, which only a new layout does (else its end is cut off).
    Layout();
}

bool CTransBookingDlg::MayChange()
{
    // Without a callback the question goes to the base dialog, on behalf of the save button, 1618.
    return m_mayChange ? m_mayChange() : OnCtrlMayInput(1618, 0);
}

bool CTransBookingDlg::PassChecks()
{
    // A text the grid refused stays in its cell for the user to mend; it is
    // neither saved nor dropped, and a declined account is asked about again.
    m_data.ForgetDeclinedAccount();
    // The cell still being edited must reach m_working before the tests below, or they would judge
    // old rows.
    if (m_grid && !m_grid->CommitCurrentCell())
        return false;
    TakeFields();
    if (m_working.IsEmpty())
    {
        ShowWarningBox(LoadResString(kStrTransEmpty));
        return false;
    }
    // A row's amount without an account would be dropped on saving.
    if (const std::vector<int> rows = RowsWithAmountWithoutAccount(m_working); !rows.empty())
    {
        std::string list;
        // Rows 2 and 5 give "2, 5" in the message.
        for (int row : rows)
            list += (list.empty() ? "" : ", ") + std::to_string(row);
        ShowWarningBox(FormatResArgs(kStrRowsWithoutAccount, list));
        return false;
    }
    const CTransSums sums = ComputeTransSums(m_working, m_store.GetAccounts());
    // The test is on the raw value, so a difference too small to show still counts. Only the first
    // button, answer 1, goes on; any other answer returns to the dialog.
    if (sums.difference.GetRaw() != 0 &&
        PMessageBox(FormatResArgs(kStrTransUnbalanced, sums.difference), "&Fortsätt ändå;Avbryt", MB_ICONEXCLAMATION) != 1)
        return false;
    return true;
}

bool CTransBookingDlg::SaveAsNew()
{
    // The checks first, then the closing's leave, asked when the rows are
    // to be written: a check the user cancels leaves the closing as it was
    // (still locked, not marked changed). Nothing is written to a closing
    // that may not be changed now.
    if (!PassChecks() || !MayChange())
        return false;
    m_result = SaveBookingAsNew(m_store, m_working);
    return m_result != nullptr;
}

bool CTransBookingDlg::AddToTarget()
{
    const int index = m_target->GetSelection();
    // With no voucher to add to, the rows become a new transaction instead.
    if (m_targets.empty() || index < 0)
        return SaveAsNew();
    if (!MayChange())
        return false;
    // Fetched ahead of PassChecks because the question below needs the present text and comment.
    // Only the rows go to the target, so the user must accept losing both.
    TakeFields();
    if ((!m_working.text.empty() || !m_working.comment.empty()) &&
        PMessageBox(LoadResString(kStrAddTextLost), "&Ja;&Nej", MB_ICONQUESTION) != 1)
        return false;
    if (!PassChecks())
        return false;
    CTrans* target = m_targets[static_cast<size_t>(index)];
    if (!AddBookingRowsTo(m_store, *target, m_working))
        return false;
    m_result = target;
    return true;
}

void CTransBookingDlg::Empty()
{
    m_working.ClearContent();
    m_text->ChangeValue("");
    m_comment->ChangeValue("");
    // The grid shows m_working, so it is redrawn after the clearing; the sums then follow from the
    // empty rows.
    m_grid->RefreshFromData();
    RefreshSums();
}

std::vector<BookingEntry> ProposeYearResult(const std::function<CYearResultFacts()>& facts,
                                            const ITransAccounts& accounts,
                                            const std::function<bool(int number, int base)>& create,
                                            const std::function<bool()>& mayCreate)
{
    // This first proposal is what the caller gets when no account is missing, none can be created,
    // or the user or mayCreate says no.
    CYearResultFacts known = facts();
    std::vector<BookingEntry> entries = BuildYearResultProposal(known, accounts);
    const std::vector<CMissingResultAccount> missing = MissingYearResultAccounts(known, entries);
    if (missing.empty() || !create)
        return entries;
    std::string names;
    // Commas separate the names and "och" stands before the last: 2097, 2098 and 2099 read "2097
    // …, 2098 … och 2099 …", each followed by the resource text.
    for (size_t i = 0; i < missing.size(); ++i)
        names += (i == 0 ? "" : i + 1 == missing.size() ? " och " : ", ") + std::to_string(missing[i].number) +
                 " " + LoadResString(kStrYearResultText);
    if (PMessageBoxQuestion(FormatResArgs(kStrCreateResultAccounts, names), std::string("&Ja;&Nej")) != 1)
        return entries;
    // Asked only after the user's yes, so declining never touches the closing's leave to change.
    if (mayCreate && !mayCreate())
        return entries;
    // The first failure ends the loop with a warning; accounts created before it remain.
    for (const CMissingResultAccount& account : missing)
        if (!create(account.number, account.base))
        {
            PMessageBoxWarning(FormatResArgs(kStrResultAccountNotMade, account.number), std::string("OK"));
            break;
        }
    // The facts are fetched again, since the first ones were read before the accounts were made.
    // This also holds after a failure, so the proposal can use those that did succeed.
    return BuildYearResultProposal(facts(), accounts);
}
