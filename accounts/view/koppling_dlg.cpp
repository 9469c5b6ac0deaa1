#include "accounts/view/koppling_dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/accounts_texts.h"
#include "accounts/konto_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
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

void AppendLimited(std::string& list, int& count, int limit, int number)
{
    ++count;
    if (count > limit)
    {
        if (count == limit + 1)
            list += LoadResString(kStrListMore);
        return;
    }
    if (!list.empty())
        list += ", ";
    list += std::to_string(number);
}
}

bool CKopplingsGridView::StoreCellText(int r, int c, const std::string& text)
{
    if (!m_model.StoreCellText(r, c, text))
        return false;
    if (m_changed)
        m_changed();
    return true;
}

void CKopplingsGridView::GetColumnTitle(std::string& out, int c)
{
    static const char* const kTitles[] = {"Konto", "D/K", "Baskonto", "Fältkod 1", "Fältkod 2"};
    out = c >= 0 && c < 5 ? kTitles[c] : "";
}

int CKopplingsGridView::GetColumnPercent(int c)
{
    static const int kPercent[] = {0, 6, 40, 12, 12};
    return c >= 0 && c < 5 ? kPercent[c] : 0;
}

CKopplingDlg::CKopplingDlg(wxWindow* parent, CKontoHanterare& store, CKopplingsTabellData* table,
                           const CIktCompany& company, bool mayEdit, int currentKonto)
    : wxDialog(parent, wxID_ANY,
               W("Kopplingstabell: " + GetChartTypeText(company.chartType) + " (" + company.yearStart.ToText(2, '-') +
                 "-" + company.yearEnd.ToText(2, '-') + ")"),
               wxDefaultPosition, wxSize(960, 680), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_store(store), m_table(table), m_model(store, table), m_mayEdit(mayEdit)
{
    store.CopyKontonTo(m_snapshot);
    m_model.SetCompany(company);
    m_model.SetMayEdit([this] { return m_mayEdit; });
    m_view = std::make_unique<CKopplingsGridView>(m_model, [this] {
        m_modified = true;
        UpdateInfoTexts();
    });

    auto* outer = new wxBoxSizer(wxVERTICAL);
    m_info = new wxStaticText(this, kIdInfo, wxString());
    outer->Add(m_info, 0, wxEXPAND | wxALL, 8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxButton(this, kIdNew, W("Nytt konto")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kIdDelete, W("Ta bort konto")), 0, wxRIGHT, 18);
    m_showAll = new wxRadioButton(this, kIdShowAll, W("Visa &alla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_usedOnly = new wxRadioButton(this, kIdUsedOnly, W("&Endast använda"));
    top->Add(m_showAll, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_usedOnly, 0, wxALIGN_CENTER_VERTICAL);
    top->AddStretchSpacer();
    top->Add(new wxButton(this, kIdNextUnmapped, W("Gå till nästa o&kopplade")), 0);
    outer->Add(top, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_grid = new CPGrid(this, kIdGrid);
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kIdSave, W("&Spara")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);

    m_usedOnly->SetValue(true);
    const int row = m_model.Load(currentKonto, false);
    m_grid->AttachData(m_view.get());
    if (row >= 0)
    {
        const int visible = m_model.RowToVisible(row);
        if (visible >= 0)
            m_grid->SetCurCell(visible, 2, kCurCellShow);
    }
    UpdateInfoTexts();

    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kIdShowAll);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kIdUsedOnly);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        PMessageBoxInfo("Nya konton skapas i dialogen kontoplan.", std::string("OK"));
    }, kIdNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteRow(); }, kIdDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToNextUnmapped(); }, kIdNextUnmapped);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); }, kIdSave);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
}

CKopplingDlg::~CKopplingDlg()
{
    if (m_grid)
        m_grid->AttachData(nullptr);
}

int CKopplingDlg::CurrentRow() const
{
    int r = -1, c = -1;
    return m_grid && m_grid->GetCurCell(r, c) ? r : -1;
}

void CKopplingDlg::RebuildRows()
{
    m_model.BuildVisibleRows(m_showAll->GetValue());
    m_grid->RefreshFromData();
    UpdateInfoTexts();
}

bool CKopplingDlg::IsUnmapped(const CKontoplanKontoInfo& row) const
{
    if (row.m_konto <= 999)
        return false;
    const int base = row.m_kreditRad ? row.m_baskontoKredit : row.m_baskonto;
    if (base < 1)
        return true;
    CKopplingsKontoInfo info;
    return !m_table || !m_table->FindBaskonto(base, &info) || info.m_namn.empty();
}

bool CKopplingDlg::HasBalance(int konto) const
{
    const CNum2 saldo = m_store.GetSaldo(konto, false);
    const CNum2 fg = m_store.GetFgSaldo(konto);
    return (saldo.IsValue() && saldo.GetRaw() != 0) || (fg.IsValue() && fg.GetRaw() != 0);
}

bool CKopplingDlg::CollectUnmapped(std::string* withBalance, std::string* withoutBalance, int limit,
                                   int& nextRow) const
{
    const int current = CurrentRow();
    int first = -1;
    nextRow = -1;
    int countWith = 0, countWithout = 0;
    bool any = false;
    const auto& rows = m_model.Rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (!IsUnmapped(rows[i]))
            continue;
        any = true;
        const bool balance = HasBalance(rows[i].m_konto);
        std::string scratch;
        std::string& list = balance ? (withBalance ? *withBalance : scratch) : (withoutBalance ? *withoutBalance : scratch);
        AppendLimited(list, balance ? countWith : countWithout, limit, rows[i].m_konto);
        if (!balance && !m_showAll->GetValue())
            continue;
        const int visible = m_model.RowToVisible(static_cast<int>(i));
        if (visible < 0)
            continue;
        if (first < 0)
            first = visible;
        if (nextRow < 0 && visible > current)
            nextRow = visible;
    }
    if (nextRow < 0)
        nextRow = first;
    return any;
}

std::string CKopplingDlg::GetInfoText() const
{
    std::string with, without;
    int next = -1;
    if (!CollectUnmapped(&with, &without, 10, next))
        return "Alla konton är kopplade.";
    if (with.empty())
        with = "Alla använda konton är kopplade.";
    if (without.empty())
        without = "Alla ej använda konton är kopplade.";
    return "Observera att det finns konton som är okopplade. För att vara säker på att alla belopp hamnar på rätt "
           "plats bör alla konton vara kopplade. Använda konton som är okopplade är: " +
           with + "\nEj använda konton som är okopplade är: " + without;
}

void CKopplingDlg::UpdateInfoTexts()
{
    m_info->SetLabel(W(GetInfoText()));
    m_info->Wrap(GetClientSize().x > 40 ? GetClientSize().x - 20 : 900);
    Layout();
}

bool CKopplingDlg::GoToNextUnmapped()
{
    int next = -1;
    if (!CollectUnmapped(nullptr, nullptr, 20, next) || next < 0)
        return false;
    m_grid->SetCurCell(next, 2, kCurCellShow);
    return true;
}

bool CKopplingDlg::DeleteRow()
{
    if (!m_mayEdit)
        return false;
    const int visible = CurrentRow();
    if (visible < 0 || m_model.GetVisibleRowCount() == 0)
        return false;
    const int index = m_model.VisibleToRow(visible);
    auto& rows = m_model.Rows();
    const CKontoplanKontoInfo row = rows[static_cast<size_t>(index)];
    const CKonto* konto = m_store.FindKonto(row.m_konto);
    if (konto)
    {
        const CNum2 saldo = m_store.CalcSaldo(*konto);
        auto nonZero = [](const CNum& n) { return n.IsValue() && n.GetRaw() != 0; };
        if (nonZero(saldo) || nonZero(konto->m_fgSaldo) || nonZero(konto->m_budget))
        {
            PMessageBoxWarning("Det går inte att ta bort ett konto med saldo.", std::string("OK"));
            return false;
        }
    }
    const std::string subject = std::to_string(row.m_konto) + " " + row.m_namn;
    if (PMessageBoxQuestion(FormatResPrintf(kStrDeleteKonto, subject.c_str()), std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    std::erase_if(rows, [&](const CKontoplanKontoInfo& r) { return r.m_konto == row.m_konto; });
    m_modified = true;
    RebuildRows();
    return true;
}

bool CKopplingDlg::Save()
{
    if (m_grid)
        m_grid->CommitCurrentCell();
    if (!m_modified)
    {
        if (IsModal())
            EndModal(wxID_OK);
        return true;
    }
    std::string with, without;
    int next = -1;
    if (CollectUnmapped(&with, &without, 20, next))
    {
        std::string text;
        if (!with.empty())
            text += FormatResPrintf(kStrUnmappedWithBalance, with.c_str());
        if (!without.empty())
            text += FormatResPrintf(kStrUnmappedWithoutBalance, without.c_str());
        if (PMessageBoxQuestion(text + "Fortsätt ändå?", std::string("&Ja;&Nej"), 1, 2) != 1)
            return false;
    }
    // Accounts deleted from the rows leave the store too.
    std::vector<int> gone;
    for (const auto& konto : m_store.GetKonton())
    {
        bool kept = false;
        for (const CKontoplanKontoInfo& row : m_model.Rows())
            kept = kept || row.m_konto == konto->m_nummer;
        if (!kept)
            gone.push_back(konto->m_nummer);
    }
    if (!m_model.SaveToKontoHanterare(false))
    {
        PMessageBoxWarning(LoadResString(kStrKopplingNotSaved), std::string("OK"));
        return false;
    }
    for (int number : gone)
        DeleteKontoAndUnlink(m_store, number);
    m_modified = false;
    if (IsModal())
        EndModal(wxID_OK);
    return true;
}

void CKopplingDlg::Cancel()
{
    if (m_grid)
        m_grid->CommitCurrentCell();
    if (m_modified)
    {
        const int answer = PMessageBoxQuestion("Ska gjorda ändringar sparas?", std::string("Ja;Nej;Avbryt"), 1, 3);
        if (answer == 1)
        {
            Save();
            return;
        }
        if (answer != 2)
            return;
        m_store.ReplaceKonton(m_snapshot);
    }
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
