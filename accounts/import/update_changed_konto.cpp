/*
 * Carries the accounts that an SIE import found new or changed into the account store, one row at
 * a time. Run completes the import's base accounts, sends each row through Apply, asks the user
 * how to go on after a cancelled dialog, and finally notifies the store. Apply updates an account
 * that exists and otherwise creates it, through the dialog or directly once everything is
 * approved. The rows hold positions in the import's list, so that list must keep its order while
 * the model is in use.
 */
#include "accounts/import/update_changed_konto.h"

#include "accounts/konto_environment.h"
#include "accounts/konto_grid_data.h"
#include "accounts/konto_skapa.h"
#include "sie/import_sie_konto.h"
#include "util/value/utf8.h"

std::string CutKontoName(const std::string& name)
{
    return std::string(utf8::LeftChars(name, static_cast<size_t>(kKontoNameMax)));
}

CUpdateChangedKontoModel::CUpdateChangedKontoModel(CImportSIEKonto& import, CKontoHanterare& store,
                                                   std::vector<std::pair<int, int>> rows, bool withPrevious)
    : m_import(import), m_store(store), m_rows(std::move(rows)), m_withPrevious(withPrevious)
{
}

const CImpKonto* CUpdateChangedKontoModel::Record(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    const int position = m_rows[static_cast<size_t>(row)].first;
    const auto& list = m_import.GetKonton();
    // The stored position is checked as well as the row, so a position past the end of the
    // import's list gives null and the callers skip the row.
    if (position < 0 || position >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(position)].get();
}

CNum2E CUpdateChangedKontoModel::NewBookBalance(const CImpKonto& record) const
{
    return record.GetCurrentBalance(m_import.IsPeriodBalanceMode());
}

CNum2E CUpdateChangedKontoModel::NewPreviousBalance(const CImpKonto& record) const
{
    return record.GetPreviousBalance(m_import.IsPeriodBalanceMode());
}

std::vector<std::string> CUpdateChangedKontoModel::GetRowTexts(int row, int& flags) const
{
    flags = 0;
    const CImpKonto* record = Record(row);
    if (!record)
        return {};
    flags = m_rows[static_cast<size_t>(row)].second;
    const std::string current =
        m_store.KontoExists(record->number) ? KontoAmountText(m_store.GetBokfSaldo(record->number)) : "Nytt Konto";
    return {std::to_string(record->number), record->name, current, KontoAmountText(NewBookBalance(*record))};
}

bool CUpdateChangedKontoModel::IsColumnChanged(int column, int flags)
{
    switch (column)
    {
    case 0: return (flags & kChangeNew) != 0;
    case 1: return (flags & (kChangeNew | kChangeName)) != 0;
    case 2: return (flags & (kChangeNew | kChangeBalance)) != 0;
    case 3: return (flags & kChangePrevious) != 0;
    default: return false;
    }
}

// Used for an account already in the store or just made in the dialog. Base accounts, field codes,
// appendix reference and ready mark are not touched, so a mapping made by the user survives the
// import.
void CUpdateChangedKontoModel::Update(CKonto& konto, const CImpKonto& record) const
{
    konto.m_namn = CutKontoName(record.name);
    konto.m_bokfSaldo = NewBookBalance(record);
    if (m_withPrevious)
        konto.m_fgSaldo = NewPreviousBalance(record);
    konto.m_budget = record.budget;
    // A previous balance of zero is stored as empty. This also applies to the balance the account
    // already had when previous balances are not imported.
    if (konto.m_fgSaldo.IsValue() && konto.m_fgSaldo.GetRaw() == 0)
        konto.m_fgSaldo.SetEmpty();
}

// False means that the user cancelled the dialog, and Run then asks what to do. With approveAll
// set the dialog is skipped and the result is true.
bool CUpdateChangedKontoModel::Apply(const CImpKonto& record, bool& approveAll, IUpdateChangedUi& ui)
{
    int number = record.number;
    if (CKonto* existing = m_store.FindKonto(number))
    {
        Update(*existing, record);
        m_store.SortKonton(false);
        return true;
    }
    if (!approveAll)
    {
        // The dialog may change number, so the account is looked up under the number typed there;
        // answer 1 without such an account still counts as done. After kCtrlGodkannAlla this
        // account is created below under the import's number, and approveAll, being a reference,
        // spares the later rows the dialog.
        const int answer = ui.CreateKonto(number, record.name);
        if (answer == kCtrlGodkannAlla)
            approveAll = true;
        else if (answer != 1)
            return false;
        else if (CKonto* created = m_store.FindKonto(number))
        {
            Update(*created, record);
            m_store.SortKonton(false);
            return true;
        }
        else
            return true;
    }
    CKonto* konto = m_store.GetOrCreateKonto(record.number);
    if (!konto)
        return true;
    konto->m_namn = CutKontoName(record.name);
    konto->m_baskonto = record.baseAccount;
    konto->m_faltkod1 = record.sru1;
    konto->m_faltkod2 = record.sru2;
    konto->m_bokfSaldo = NewBookBalance(record);
    if (m_withPrevious)
        konto->m_fgSaldo = NewPreviousBalance(record);
    konto->m_budget = record.budget;
    konto->m_bilaga.clear();
    konto->m_ingarBrRr = true;
    // The credit side is filled in as a group, and only when the import has a credit base account.
    if (record.baseAccountCredit != 0)
    {
        konto->m_baskontoKredit = record.baseAccountCredit;
        konto->m_faltkod1Kredit = record.sru1Credit;
        konto->m_faltkod2Kredit = record.sru2Credit;
    }
    m_store.SortKonton(false);
    return true;
}

// The base accounts are completed before the loop because Apply copies them from the records into
// new accounts.
bool CUpdateChangedKontoModel::Run(bool approveAll, IUpdateChangedUi& ui)
{
    // New accounts get the mapping table's base accounts where they have none.
    m_import.CompleteBaseAccounts(false, m_store.GetEnvironment().GetMappingTable());
    CKontoList snapshot;
    // A run approved from the start cannot be stopped, since Apply then never returns false, so it
    // needs no copy to restore.
    if (!approveAll)
        m_store.CopyKontonTo(snapshot);
    // approveAll can turn true during the loop; the starting value tells whether the snapshot was
    // filled.
    const bool startedApproveAll = approveAll;
    bool aborted = false;
    for (int row = 0; row < GetRowCount() && !aborted; ++row)
    {
        const CImpKonto* record = Record(row);
        if (!record)
            continue;
        while (!Apply(*record, approveAll, ui))
        {
            const int answer = ui.AskAbort();
            if (answer == 1)
            {
                aborted = true;
                break;
            }
            // Answer 2 runs Apply again on the same record; other answers leave the account out
            // and move on to the next row.
            if (answer != 2)
                break;
        }
    }
    if (!aborted && approveAll)
        ui.Info("Tänk på att det kan finnas konton som saknar koppling till baskonto.\n\nNär importen är klar, gå in "
                "under Arbeta med - Start - Kopplingstabell och välj Gå till nästa okopplade.");
    if (aborted && !startedApproveAll)
        m_store.ReplaceKonton(snapshot);
    std::vector<int> numbers;
    {
        // A block linked to many of the accounts recalculates once.
        CKontoChangeRun run(m_store);
        // Runs after a stop and restore too, as accounts may have been changed and changed back.
        for (int row = 0; row < GetRowCount(); ++row)
        {
            if (const CImpKonto* record = Record(row))
            {
                m_store.KontoChanged(record->number);
                numbers.push_back(record->number);
            }
        }
    }
    m_store.CheckReportForKonton(numbers);
    m_store.InvalidateResultat();
    return true;
}
