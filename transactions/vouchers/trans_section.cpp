/*
 * Routes the closing's record sections and old tables to two voucher stores. Save and Load pick
 * the store by number through StoreOf, while renumbering and the old tables concern the closing
 * store alone. The closing store also holds a pointer to the imported one, which is passed on each
 * time its context is set.
 */
#include "transactions/vouchers/trans_section.h"

#include "closing/record_io.h"
#include "transactions/transactions_texts.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

CTransactionsSection::CTransactionsSection() : m_closing(false), m_imported(true)
{
    m_closing.SetContext(nullptr, nullptr, &m_imported);
}

void CTransactionsSection::SetContext(const ITransContext* context, const ITransAccounts* accounts)
{
    // The link to the imported store is an argument of the same call, so it has to be repeated
    // with every new context. The imported store gets no such link.
    m_closing.SetContext(context, accounts, &m_imported);
    m_imported.SetContext(context, accounts, nullptr);
}

CTransHanterare* CTransactionsSection::StoreOf(int store)
{
    if (store == kClosingStore)
        return &m_closing;
    if (store == kImportedStore)
        return &m_imported;
    // An unknown number gives null, which Save and Load turn into false.
    return nullptr;
}

void CTransactionsSection::Clear()
{
    m_closing.RemoveAll();
    m_imported.RemoveAll();
}

bool CTransactionsSection::Save(CPCacheFile& file, int store)
{
    CTransHanterare* target = StoreOf(store);
    return target && target->SaveToStream(file);
}

bool CTransactionsSection::Load(CPCacheFile& file, int store)
{
    // Cleared first so that an earlier failure is not reported again; an unknown store therefore
    // fails with an empty error text.
    m_loadError.clear();
    CTransHanterare* target = StoreOf(store);
    if (!target)
        return false;
    // A negative ReadingFileVersion means that no read is in progress, and the current record
    // version applies.
    const int version = ReadingFileVersion >= 0 ? ReadingFileVersion : kRecordFileVersion;
    if (!target->LoadFromStream(file, version))
    {
        m_loadError = target->GetLoadError();
        return false;
    }
    return true;
}

void CTransactionsSection::RenumberTrans()
{
    m_closing.RenumberTrans();
}

std::vector<std::string> CTransactionsSection::GetTableNames() const
{
    // LoadOldTables looks the tables up by these same names, so both places must change together.
    return {"VERIF.DBF", "VERRAD.DBF"};
}

bool CTransactionsSection::LoadOldTables(const std::map<std::string, COldTable>& tables)
{
    // Static because the lambda returns a reference, which must outlive the call. A table that is
    // absent from the map is treated as an empty one.
    static const COldTable kNone;
    const auto tableOf = [&tables](const char* name) -> const COldTable& {
        const auto it = tables.find(name);
        return it == tables.end() ? kNone : it->second;
    };
    int dropped = 0;
    if (!m_closing.LoadVerifTables(tableOf("VERIF.DBF"), tableOf("VERRAD.DBF"), dropped))
        return false;
    // Dropped rows only cause a warning; the load still counts as successful.
    if (dropped > 0)
        ShowWarningBox(FormatResArgs(kStrDroppedLegacyRows, dropped));
    return true;
}
