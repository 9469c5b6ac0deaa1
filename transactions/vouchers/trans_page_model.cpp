/*
 * Lets a transaction be edited in m_working, a private copy, and writes it back to the store only
 * in Save. ShowTrans fills the copy from the store at m_current, a display index, and leaves the
 * edit state alone, so callers set m_editState themselves. Those bits then decide whether Save has
 * work, whether Undo deletes or reloads, and whether GoToSignedNumber may move on. After a
 * removal, the index is clamped before the next transaction is shown.
 */
#include "transactions/vouchers/trans_page_model.h"

CTransPageModel::CTransPageModel(CTransHanterare& store, bool separateSeries)
    : m_store(store), m_separateSeries(separateSeries), m_working(std::make_unique<CTrans>(&store))
{
}

void CTransPageModel::HoldIndex()
{
    // The order of the two clamps matters: an empty store gives -1 here, and the second test lifts
    // that to 0.
    if (m_current >= m_store.GetCount())
        m_current = m_store.GetCount() - 1;
    if (m_current < 0)
        m_current = 0;
}

void CTransPageModel::ShowTrans(int displayIndex)
{
    // Display indexes refer to the sorted order, so the sort comes before the lookup.
    m_store.SortIndex(false);
    m_current = displayIndex;
    if (const CTrans* stored = m_store.GetTransAt(displayIndex))
    {
        m_working->CopyFrom(*stored);
        m_working->RecalcBalances();
    }
    else
        m_working->ClearContent();
}

CTrans* CTransPageModel::NewTrans()
{
    // An exact comparison, not a bit test: it holds only until MarkEdited adds its bits.
    if (m_editState == kNew)
        return m_store.GetTransAt(m_current);
    const ITransContext* context = m_store.GetContext();
    const std::string series = context ? context->GetBookedSeries() : std::string();
    CTrans* created = m_store.NewTrans(series.c_str());
    m_listMode = false;
    ShowTrans(m_store.GetDisplayIndexOf(created));
    m_editState = kNew;
    return created;
}

void CTransPageModel::MarkEdited()
{
    // A new transaction goes from 2 to 26 and an existing one from 1 to 20. Keeping kNew lets Undo
    // know that it has to delete the transaction.
    m_editState = (m_editState & kNew) ? (kNew | kEditedNew | kEdited) : (kChanged | kEdited);
}

void CTransPageModel::ChangeState(int state)
{
    // Read before the overwrite, because the branches below depend on the state being left.
    const int before = m_working->state;
    m_working->state = state;
    if (m_separateSeries && state != before)
    {
        const ITransContext* context = m_store.GetContext();
        if (context)
        {
            // Entering "not booked" takes the next number of that series; leaving it takes one
            // from the booked series. A change between two other states, such as booked to
            // exported, keeps series and number.
            if (state == CTrans::kNotBooked)
            {
                m_working->series = context->GetNotBookedSeries();
                m_working->number = m_store.GetNextVerNr(m_working->series);
            }
            else if (before == CTrans::kNotBooked && m_working->exportDate.IsEmpty())
            {
                m_working->series = context->GetBookedSeries();
                m_working->number = m_store.GetNextVerNr(m_working->series);
            }
        }
        m_working->RecalcBalances();
    }
    // The export date changes only after the series choice above, which still needs the old date.
    // Without a context an exported transaction keeps the date it had.
    if (state != CTrans::kExported)
        m_working->exportDate.SetEmpty();
    else if (const ITransContext* context = m_store.GetContext())
        m_working->exportDate = context->GetToday();
    MarkEdited();
}

CTransPageModel::ECheck CTransPageModel::Check(CTransSums* sums) const
{
    const CTransSums computed = ComputeTransSums(*m_working, m_store.GetAccounts());
    // Handed out before any verdict, so the caller has the sums for an empty or unbalanced
    // transaction too.
    if (sums)
        *sums = computed;
    if (m_working->IsEmpty())
        return kCheckEmpty;
    if (computed.difference.GetRaw() != 0)
        return kCheckUnbalanced;
    return kCheckOk;
}

bool CTransPageModel::Save()
{
    // Only emptiness is refused here; an unbalanced transaction is saved, since Check reports that
    // as a warning.
    if (!HasSomethingToSave() || m_working->IsEmpty())
        return false;
    CTrans* stored = m_store.GetTransAt(m_current);
    if (!stored)
        return false;
    // Compared before the next lines alter the working copy, so that only differences made by
    // editing count.
    const bool differs = !stored->IsEqual(*m_working);
    m_working->stored = true;
    m_working->RemoveZeroKontoRows();
    // A transaction without a registration date is signed, dated and written even when nothing
    // differs.
    if (differs || m_working->registrationDate.IsEmpty())
    {
        if (const ITransContext* context = m_store.GetContext())
        {
            m_working->signature = context->GetUserSignature();
            m_working->registrationDate = context->GetToday();
        }
        stored->CopyFrom(*m_working);
        m_store.RecalcAllBalances();
    }
    // Has to be read before the edit state is reset on the next line.
    const bool wasNew = (m_editState & kNew) != 0;
    m_editState = kShown;
    // Renumbering can move the transaction in the display order, so its index is looked up again
    // through the stored pointer.
    if (m_separateSeries && differs && !wasNew)
    {
        m_store.RenumberTrans();
        m_current = m_store.GetDisplayIndexOf(stored);
    }
    ShowTrans(m_current);
    return true;
}

void CTransPageModel::Undo()
{
    if (m_editState & kNew)
    {
        m_store.DeleteTrans(m_current, false);
        m_editState = kShown;
        // Deleting the last of three transactions leaves index 2 with a count of 2, which becomes
        // 1.
        HoldIndex();
        if (m_store.GetCount() == 0)
            m_listMode = true;
        ShowTrans(m_current);
        return;
    }
    m_editState = kShown;
    ShowTrans(m_current);
}

bool CTransPageModel::Delete(bool ask)
{
    if (!m_store.DeleteTrans(m_current, ask))
        return false;
    m_editState = kShown;
    HoldIndex();
    if (m_store.GetCount() == 0)
        m_listMode = true;
    ShowTrans(m_current);
    return true;
}

bool CTransPageModel::GoToSignedNumber(int signedNumber)
{
    const int index = m_store.FindBySignedNumber(signedNumber);
    if (index < 0)
        return false;
    // Asking for the transaction already on show succeeds and leaves its edits untouched, so this
    // test precedes the refusal.
    if (!m_listMode && index == m_current)
        return true;
    // An untouched new transaction (state 2) does not block the move, while 20 and 26 do. In list
    // mode neither test applies.
    if (!m_listMode && (m_editState & (kEditedNew | kEdited)))
        return false;
    m_listMode = false;
    m_editState = kShown;
    ShowTrans(index);
    return true;
}
