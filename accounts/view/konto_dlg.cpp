#include "accounts/view/konto_dlg.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/accounts_texts.h"
#include "accounts/konto_skapa.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/print/konto_print.h"
#include "print/view/preview_dialog.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

// The book-balance question is answered once per run of the program.
bool g_bookBalanceEditAllowed = false;

class CBoxUi : public IKontoSkapaUi
{
public:
    void Warn(const std::string& text) override { PMessageBoxWarning(text, std::string("OK")); }
    bool AskYesNo(const std::string& text, bool defaultYes) override
    {
        return PMessageBoxQuestion(text, std::string("&Ja;&Nej"), defaultYes ? 1 : 2, defaultYes ? -1 : 2) == 1;
    }
};

// A column total: empty amounts are left out, an invalid one makes it invalid.
CNum2E SumColumn(const CKontoHanterare& store, CNum2E CKonto::*field)
{
    CNum2E sum;
    for (const auto& konto : store.GetKonton())
    {
        const CNum2E& value = (*konto).*field;
        if (value.IsEmpty())
            continue;
        if (value.IsInvalid())
        {
            sum.SetInvalid();
            return sum;
        }
        sum = sum.IsEmpty() ? CNum2(value) : CNum2(sum + value);
    }
    return sum;
}
}

CNum2 SumBalanceByMainAccount(const CKontoHanterare& store, int low, int high)
{
    CNum2 sum(0);
    for (const auto& konto : store.GetKonton())
    {
        const int main = GetMainAccountNumber(konto->m_nummer);
        if (main < low || main > high || konto->m_bokfSaldo.IsEmpty())
            continue;
        if (konto->m_bokfSaldo.IsInvalid())
        {
            sum.SetInvalid();
            return sum;
        }
        sum += konto->m_bokfSaldo;
    }
    return sum;
}

// ---- grid view -----------------------------------------------------------

bool CKontoGridView::StoreCellText(int r, int c, const std::string& text)
{
    if (c == CKontoGridData::kColBokfSaldo && !m_owner.MayEditBookBalance())
        return false;
    return m_model.StoreCellText(r, c, text);
}

void CKontoGridView::GetColumnTitle(std::string& out, int c)
{
    out = CKontoGridData::GetColumnTitle(c);
}

int CKontoGridView::GetCellValueKind(int, int c)
{
    return c == 0 ? 2 : (c == 1 ? 1 : 10);
}

bool CKontoGridView::GetCellHorzAlignment(int, int c, int& out)
{
    out = c >= CKontoGridData::kColBokfSaldo ? 2 : 0;
    return true;
}

GridColor CKontoGridView::GetCellTextColor(int r, int c)
{
    if (m_model.IsGreyRow(r))
        return 0x808080;
    return CPGridData::GetCellTextColor(r, c);
}

int CKontoGridView::GetColumnPercent(int c)
{
    const int percent = CKontoGridData::GetColumnPercent(c);
    return percent < 0 ? 0 : percent;
}

bool CKontoGridView::SortByColumn(int c, int& currentRow)
{
    int select = 0;
    if (!m_model.OnHeaderClick(c, currentRow, select))
        return false;
    m_sortColumn = m_model.GetSortColumn();
    m_descending = m_model.IsDescending() ? 1 : 0;
    currentRow = select;
    return true;
}

bool CKontoGridView::OnCellDoubleClicked(int, int)
{
    return m_model.OnDoubleClick();
}

bool CKontoGridView::CanMoveOnKey(int key, int, int, int, int toC)
{
    if (key == 13)
        return m_model.CanStopInColumn(toC);
    return true;
}

// ---- page ----------------------------------------------------------------

CKontoDlg::CKontoDlg(wxWindow* parent, CKontoHanterare& store, CKontoDlgSetup setup)
    : wxDialog(parent, wxID_ANY, W(setup.guideMode ? "Nytt Tamrell - Kontoplan" : "Kontoplan och saldon"),
               wxDefaultPosition, wxSize(900, 640), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_store(store), m_setup(std::move(setup)), m_model(store, this)
{
    m_model.SetGuideMode(m_setup.guideMode);
    m_view = std::make_unique<CKontoGridView>(m_model, *this);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, kCtrlKontoTitle, W("Kontoplan och saldon"));
    title->SetFont(title->GetFont().Bold().Larger());
    outer->Add(title, 0, wxALL, 8);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxButton(this, kCtrlNyKonto, W("N&y")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kCtrlAndraKonto, W("&Ändra")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kCtrlTaBortKonto, W("Ta bort konto")), 0, wxRIGHT, 18);
    top->Add(new wxStaticText(this, wxID_ANY, W("Urval:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_alla = new wxRadioButton(this, kCtrlRadioAlla, W("A&lla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_anvanda = new wxRadioButton(this, kCtrlRadioAnvanda, W("&Endast använda"));
    top->Add(m_alla, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_anvanda, 0, wxALIGN_CENTER_VERTICAL);
    top->AddStretchSpacer();
    if (m_setup.openMapping)
    {
        auto* link = new wxHyperlinkCtrl(this, kCtrlLinkKoppling, W("Kopplingstabell"), "tamrell:koppling");
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) {
            m_setup.openMapping();
            RebuildRows();
        });
        top->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    }
    if (m_setup.updateBalances)
    {
        auto* link = new wxHyperlinkCtrl(this, kCtrlLinkSaldo, W("Uppdatera saldo"), "tamrell:saldo");
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) {
            m_setup.updateBalances();
            RebuildRows();
        });
        top->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    }
    outer->Add(top, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    m_grid = new CPGrid(this, kCtrlKontoGrid);
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);

    auto* sums = new wxBoxSizer(wxHORIZONTAL);
    sums->AddStretchSpacer();
    sums->Add(new wxStaticText(this, kCtrlDiffLabel, W("Diff:  ")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto makeSum = [&](int id) {
        auto* field = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(150, -1),
                                     wxTE_READONLY | wxTE_RIGHT);
        sums->Add(field, 0, wxRIGHT, 6);
        return field;
    };
    m_sumBokf = makeSum(kCtrlSumBokf);
    m_sumBudget = makeSum(kCtrlSumBudget);
    m_sumFg = makeSum(kCtrlSumFg);
    outer->Add(sums, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_warning = new wxStaticText(this, wxID_ANY, wxString());
    m_warning->SetForegroundColour(*wxRED);
    outer->Add(m_warning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    outer->Add(new wxStaticText(this, kCtrlKreditNote, W("Kreditsaldo matas in med minustecken")), 0, wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kCtrlPrint, W("Skriv &ut...")), 0);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CLOSE, W("&Stäng")), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);

    (m_setup.guideMode ? m_alla : m_anvanda)->SetValue(true);
    m_grid->AttachData(m_view.get());
    RebuildRows();
    // Only the used accounts, but none is used: all of them.
    if (!m_setup.guideMode && m_anvanda->GetValue() && m_model.GetRowCount() == 0)
    {
        m_alla->SetValue(true);
        RebuildRows();
    }

    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kCtrlRadioAlla);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kCtrlRadioAnvanda);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CreateKonto(); }, kCtrlNyKonto);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeKonto(); }, kCtrlAndraKonto);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteKonto(); }, kCtrlTaBortKonto);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPrintPreview(this, MakePrintJob()); }, kCtrlPrint);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CreateKonto(); }, kCmdKontoCreate);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChangeKonto(); }, kCmdKontoChange);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { DeleteKonto(); }, kCmdKontoDelete);
    for (int command : {kCmdKontoFirst, kCmdKontoPrev, kCmdKontoNext, kCmdKontoLast})
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { Navigate(command); }, command);
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'N', kCmdKontoCreate}, {wxACCEL_CTRL, 'R', kCmdKontoDelete}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));
}

CKontoDlg::~CKontoDlg()
{
    if (m_grid)
        m_grid->AttachData(nullptr);
}

wxTextCtrl* CKontoDlg::GetSumField(int id) const
{
    return id == kCtrlSumBokf ? m_sumBokf : id == kCtrlSumBudget ? m_sumBudget : id == kCtrlSumFg ? m_sumFg : nullptr;
}

int CKontoDlg::GetCurrentRow() const
{
    int r = -1, c = -1;
    if (m_grid && m_grid->GetCurCell(r, c))
        return r;
    return -1;
}

void CKontoDlg::SelectRow(int row, int column)
{
    if (!m_grid || row < 0 || row >= m_grid->GetNumberRows())
        return;
    m_grid->SetCurCell(row, column, kCurCellShow);
}

void CKontoDlg::RebuildRows()
{
    std::string current;
    int r = -1, c = 0;
    if (m_grid && m_grid->GetCurCell(r, c))
        current = m_model.GetCellText(r, 0);
    const int row = m_model.RebuildIndex(m_alla->GetValue(), current);
    if (m_grid)
    {
        m_grid->RefreshFromData();
        SelectRow(row, c < 0 ? 0 : c);
    }
    UpdateSums();
}

void CKontoDlg::UpdateSums()
{
    if (m_inSums)
        return;
    m_inSums = true;
    m_sumBokf->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_bokfSaldo))));
    m_sumBudget->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_budget))));
    m_sumFg->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_fgSaldo))));
    m_warning->SetLabel(m_setup.guideMode ? wxString() : W(GetBalanceWarning()));
    m_inSums = false;
}

std::string CKontoDlg::GetBalanceWarning() const
{
    const CNum2 balance = SumBalanceByMainAccount(m_store, 1000, 2999);
    const CNum2 result = SumBalanceByMainAccount(m_store, 3000, 8999);
    if (balance.IsInvalid() || result.IsInvalid())
        return {};
    CNum2 negated;
    CNum::Negate(result, negated);
    if (balance == negated)
        return {};
    return "Varning: " + FormatResPrintf(kStrBalanceWarning, KontoAmountText(balance).c_str(),
                                         KontoAmountText(result).c_str());
}

int CKontoDlg::CreateKonto()
{
    if (m_setup.locked)
        return -1;
    if (m_setup.guideMode)
    {
        SelectRow(m_model.GetRowCount() - 1, 0);
        return -1;
    }
    CKontoSkapaDlg dialog(this, m_store, nullptr, 0, m_setup.companyType, m_setup.mapping);
    if (dialog.ShowModal() != wxID_OK || dialog.GetSavedNumber() == 0)
        return -1;
    const int number = dialog.GetSavedNumber();
    m_model.KeepKonto(number);
    RebuildRows();
    SelectRow(m_model.FindRowOfKonto(number), 2);
    if (m_setup.afterChange)
        m_setup.afterChange();
    return number;
}

bool CKontoDlg::ChangeKonto()
{
    if (m_setup.locked)
        return false;
    const CKonto* konto = m_model.GetKontoAtRow(GetCurrentRow());
    if (!konto)
        return false;
    CKontoSkapaDlg dialog(this, m_store, konto, 0, m_setup.companyType, m_setup.mapping);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    if (dialog.GetSavedNumber() != 0)
        m_model.KeepKonto(dialog.GetSavedNumber());
    RebuildRows();
    if (dialog.GetSavedNumber() != 0)
        SelectRow(m_model.FindRowOfKonto(dialog.GetSavedNumber()), 0);
    if (m_setup.afterChange)
        m_setup.afterChange();
    return true;
}

bool CKontoDlg::DeleteKonto()
{
    if (m_setup.locked)
        return false;
    const int row = GetCurrentRow();
    const CKonto* konto = m_model.GetKontoAtRow(row);
    if (!konto)
        return false;
    std::string subject = konto->m_nummer != 0 ? std::to_string(konto->m_nummer) : std::string();
    if (!konto->m_namn.empty())
        subject += (subject.empty() ? "" : " ") + konto->m_namn;
    const std::string question = subject.empty() ? LoadResString(kStrDeleteCurrentRow)
                                                 : FormatResPrintf(kStrDeleteKonto, subject.c_str());
    if (PMessageBoxQuestion(question, std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    DeleteKontoAndUnlink(m_store, konto->m_nummer);
    RebuildRows();
    if (m_setup.afterChange)
        m_setup.afterChange();
    return true;
}

void CKontoDlg::Navigate(int command)
{
    int r = 0, c = 0;
    if (!m_grid || !m_grid->GetCurCell(r, c))
        return;
    const int last = m_grid->GetNumberRows() - 1;
    switch (command)
    {
    case kCmdKontoFirst:
        r = 0;
        break;
    case kCmdKontoPrev:
        r = std::max(0, r - 1);
        break;
    case kCmdKontoNext:
        r = std::min(last, r + 1);
        break;
    default:
        r = last;
        break;
    }
    SelectRow(r, c);
}

std::unique_ptr<CPrintHandler> CKontoDlg::MakePrintJob() const
{
    CKontoPrintSources sources;
    sources.store = &m_store;
    sources.ledger = m_setup.ledger;
    sources.mapping = m_setup.mapping;
    sources.companyType = m_setup.companyType;
    sources.companyName = m_setup.companyName;
    return MakeKontoPrintJob(sources, true, true, true);
}

std::string CKontoDlg::ProposeName(int number) const
{
    return m_setup.mapping ? m_setup.mapping->GetKontoNamn(number) : std::string();
}

bool CKontoDlg::ConfirmShortKontoNumber(int)
{
    CBoxUi ui;
    return ::ConfirmShortKontoNumber(ui);
}

void CKontoDlg::ShowWarning(const std::string& text)
{
    PMessageBoxWarning(text, std::string("OK"));
}

void CKontoDlg::AfterKontoEdited(int, int)
{
    UpdateSums();
    if (m_setup.afterChange)
        m_setup.afterChange();
}

bool CKontoDlg::MayEditBookBalance()
{
    if (m_setup.locked)
        return false;
    if (!m_setup.hasLedgerVouchers || g_bookBalanceEditAllowed)
        return true;
    const int answer = PMessageBoxQuestion(
        "Observera att manuella ändringar i Saldo bokföring kommer att orsaka missvisande värden mot inlästa "
        "verifikationer.\r\n\r\nVill du fortsätta?",
        std::string("OK;Avbryt"), 2, 2);
    if (answer != 1)
        return false;
    g_bookBalanceEditAllowed = true;
    return true;
}
