#pragma once

#include <map>
#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "closing/old_tables.h"
#include "transactions/vouchers/trans_hanterare.h"

// The closing's two voucher stores as one part of the closing: its record
// file sections (store 0 the closing transactions, read from file version 79
// on; store 1 the imported vouchers, from version 121 on) and, for closings
// older than version 79, the old voucher tables.
class CTransactionsSection : public ITransactionsSection, public IOldTableOwner
{
public:
    static constexpr int kClosingStore = 0;
    static constexpr int kImportedStore = 1;

    CTransactionsSection();

    // The closing facts and the account register for both stores.
    void SetContext(const ITransContext* context, const ITransAccounts* accounts);

    CTransHanterare& ClosingTransactions() { return m_closing; }
    CTransHanterare& ImportedVouchers() { return m_imported; }

    // ITransactionsSection
    void Clear() override;
    bool Save(CPCacheFile& file, int store) override;
    // Reads for the version in ReadingFileVersion (the current one outside a
    // read). A damaged section leaves the store as it was and answers false.
    bool Load(CPCacheFile& file, int store) override;
    void RenumberTrans() override;
    // Why the last Load failed.
    const std::string& GetLoadError() const { return m_loadError; }

    // IOldTableOwner
    int GetOlderThan() const override { return 79; }
    std::vector<std::string> GetTableNames() const override;
    // Takes the tables; rows without their voucher are reported, not taken.
    bool LoadOldTables(const std::map<std::string, COldTable>& tables) override;

private:
    CTransHanterare* StoreOf(int store);

    CTransHanterare m_closing;
    CTransHanterare m_imported;
    std::string m_loadError;
};
