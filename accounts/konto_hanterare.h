#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_environment.h"
#include "accounts/konto_to_update.h"
#include "accounts/number_index.h"
#include "closing/closing_hooks.h"
#include "closing/old_tables.h"

using CKontoList = std::vector<std::unique_ptr<CKonto>>;

// An account lookup remembered by its caller for the next lookup of the
// same number (CKontoHanterare::FindKontoIndex with a hint).
struct CKontoLookupHint
{
    std::uint64_t generation = 0; // of the store's lookup cache; 0 none
    int number = 0;
    int index = -1;
};

// The chart of accounts of the open closing: the accounts with their
// balances and mappings, the account comments, the account links of the
// appendix blocks and the cached result totals. It is the accounts section
// of the closing record file (register it as CClosingHooks::accounts) and the
// owner of the KONTO.DBF table of record files older than 75 (register it on
// the closing converter).
class CKontoHanterare : public IClosingSection, public IOldTableOwner
{
public:
    CKontoHanterare() = default;
    ~CKontoHanterare() override = default;
    CKontoHanterare(const CKontoHanterare&) = delete;
    CKontoHanterare& operator=(const CKontoHanterare&) = delete;

    void SetEnvironment(IKontoEnvironment* environment) { m_env = environment ? environment : &m_defaultEnv; }
    IKontoEnvironment& GetEnvironment() const { return *m_env; }

    // Lookup and editing; number 0 never matches.
    CKonto* FindKonto(int number);
    // The index of the account in store order, or -1.
    int FindKontoIndex(int number) const;
    // The same, answered from `hint` while the lookup cache still holds the
    // answer it remembers, without a probe of the cache; the answer found is
    // remembered in it.
    int FindKontoIndex(int number, CKontoLookupHint& hint) const;
    const CKonto* FindKonto(int number) const { return const_cast<CKontoHanterare*>(this)->FindKonto(number); }
    bool KontoExists(int number) const { return FindKonto(number) != nullptr; }
    std::string GetKontoNamn(int number) const;
    // The existing account, else a new one appended unsorted.
    CKonto* GetOrCreateKonto(int number);
    void DeleteKonto(int number);
    void DeleteAllKonton();
    void CopyKontonTo(CKontoList& target) const;
    void ReplaceKonton(const CKontoList& source);
    // Swaps the accounts with `other` (an edited copy) in one step.
    void SwapKonton(CKontoList& other);
    // Stable by main account number; duplicates after the first are dropped.
    // Answers the dropped numbers; with `report` the user is told of them.
    std::vector<int> SortKonton(bool report = true);
    bool HasFiveDigitKonton() const;
    bool HasSixDigitKonton() const;
    int GetKontoCount() const { return static_cast<int>(m_konton.size()); }
    CKonto* GetKontoAt(int index) const { return m_konton[static_cast<size_t>(index)].get(); }
    const CKontoList& GetKonton() const { return m_konton; }
    // The lines of account lists and combos: "<number> <name>" in store
    // order, accounts without a number left out.
    std::vector<std::string> GetKontoListLines() const;

    // Balances.
    CNum2 CalcSaldo(const CKonto& konto) const;
    CNum2 GetSaldo(int number, bool keepEmpty) const;
    CNum2 GetBokfSaldo(int number) const;
    CNum2 GetFgSaldo(int number) const;
    // The same of an account already found.
    CNum2 GetSaldo(const CKonto& konto, bool keepEmpty) const;
    CNum2 GetFgSaldo(const CKonto& konto) const;
    // Name and balance after closing transactions, exact to the ore.
    void GetSaldoForBlock(int number, std::string& name, CNum2& balance) const;

    // Base accounts.
    int GetBaskonto(int number, int kind) const;
    int FindKontoByBaskonto(int base) const;
    // The account number is the leading number of a template item's
    // interval text; the sign condition (0 any, 1 positive, 2 negative) is
    // the kind.
    int GetBaskontoOfItem(const std::string& intervalText, int signCondition) const;
    // The one account mapped to `base`, or 0 when none or several are.
    int GetSingleKontoForBaskonto(int base) const;
    int ListKontonForBaskonto(int base, std::string& text) const;
    bool CreateKontoFromBaskonto(int base);
    void EnsureBaseAccounts();

    // SRU codes.
    CNum2 SumSaldoBySru(int code) const;
    int ListKontonForSru(int code, std::string& text, CNum2& sum) const;
    int ListSru2Codes(std::string& text) const;

    // Year's result (profit positive), class 9, booked result.
    void CalcArsResultat();
    CNum2 GetArsResultat();
    void CalcKlass9Saldo();
    CNum2 GetKlass9Saldo();
    void InvalidateResultat();
    CNum2 GetBokatResultat(bool previousYear) const;

    // Comments.
    std::string GetKontoKommentar(int number) const;
    void SetKontoKommentar(int number, const std::string& text);
    void ClearKontoKommentar(int number);
    const std::map<std::string, std::string>& GetKommentarer() const { return m_kommentarer; }

    // Links and notifications.
    void RegisterKontoField(int blockType, int blockId, int index, int number);
    void AddSruSubscription(int blockType, int blockId, int code) { m_links.AddSruSubscription(blockType, blockId, code); }
    void RemoveLinks(int blockType, int blockId, int index) { m_links.RemoveLinks(blockType, blockId, index); }
    void RemoveLinksOfKonto(int number) { m_links.RemoveLinksOfKonto(number); }
    bool IsKontoLinkedBelowBlock(const IKontoBlock* block, int number) const;
    IKontoBlock* FindLinkedMainAppendix(int number) const;
    void KontoChanged(int number);
    // As KontoChanged(konto.m_nummer), for an account of this store that the
    // caller holds already (no lookup).
    void KontoChanged(CKonto& konto);
    // A run of many account changes (an import, the mapping grid's
    // write-back): while a run is open KontoChanged gathers the calls on the
    // linked blocks, and the outermost run's end makes each distinct call
    // once, in the order first asked for. Balance listeners are told at once.
    void BeginKontoChanges() { ++m_changeRuns; }
    void EndKontoChanges();
    void AddBlock(IKontoBlock* block) { m_listeners.push_back(block); }
    void RemoveBlock(IKontoBlock* block);
    const CKontoToUpdate& GetLinks() const { return m_links; }

    // The ready-mark check of the annual report.
    void CheckReportForKonton(const std::vector<int>& numbers);
    void CheckReportForKonto(int number) { CheckReportForKonton({number}); }

    // The accounts section of the record file.
    void Clear() override;
    bool Save(CPCacheFile& file) override;
    bool Load(CPCacheFile& file) override;
    // Reads the section of a file of `fileVersion`; false (store as it was)
    // when it is damaged, with the reason in `error`.
    bool LoadFromStream(CPCacheFile& file, int fileVersion, std::string& error);

    // KONTO.DBF of record files older than 75.
    int GetOlderThan() const override { return 75; }
    std::vector<std::string> GetTableNames() const override { return {"KONTO.DBF"}; }
    bool LoadOldTables(const std::map<std::string, COldTable>& tables) override;

private:
    // The notifications of KontoChanged; `konto` is null for a number the
    // store does not hold.
    void NotifyKontoChanged(int number, CKonto* konto);
    void ForgetCache()
    {
        ClearCache();
        m_cacheComplete = false;
    }
    // Empties the lookup cache; its entries are only ever added between two
    // clears, so a hint taken since the last one still holds.
    void ClearCache() const
    {
        m_cache.Clear();
        m_cacheGeneration = NewCacheGeneration();
    }
    static std::uint64_t NewCacheGeneration();
    // The base account the totals use.
    static int EffectiveBaskonto(const CKonto& konto);
    int EffectiveSruCode(const CKonto& konto) const;
    // After a read: sort, and the base accounts of files older than 104.
    void AfterRead(int fileVersion);

    IKontoEnvironment m_defaultEnv;
    IKontoEnvironment* m_env = &m_defaultEnv;
    std::map<std::string, std::string> m_kommentarer;
    // Number -> index, a hint repaired on use; complete while it holds every
    // account (then a number it lacks has no account).
    mutable CNumberIndex m_cache;
    mutable bool m_cacheComplete = false;
    // Unique in the process (every store and every clear takes a new one).
    mutable std::uint64_t m_cacheGeneration = NewCacheGeneration();
    // The count of number changes when the cache was last complete and
    // current (see CKontoNummer).
    mutable std::uint64_t m_cacheNumberChanges = 0;
    std::vector<IKontoBlock*> m_listeners;
    int m_changeRuns = 0;
    std::vector<CKontoBlockCall> m_pendingCalls;
    std::set<CKontoBlockCall> m_pendingSeen;
    CKontoList m_konton;
    CKontoToUpdate m_links;
    bool m_arsResultatValid = false;
    bool m_klass9Valid = false;
    CNum2 m_arsResultat;
    CNum2 m_klass9Saldo;
};

// Opens a run of account changes on the store for a scope
// (BeginKontoChanges/EndKontoChanges).
class CKontoChangeRun
{
public:
    explicit CKontoChangeRun(CKontoHanterare& store) : m_store(store) { m_store.BeginKontoChanges(); }
    ~CKontoChangeRun() { m_store.EndKontoChanges(); }
    CKontoChangeRun(const CKontoChangeRun&) = delete;
    CKontoChangeRun& operator=(const CKontoChangeRun&) = delete;

private:
    CKontoHanterare& m_store;
};

// Account numbers of an interval text ("1930, 2010-2019", ".." for "-"):
// inclusive ranges, in text order. False (numbers as far as read) when a
// part of the text is neither a number nor a range a-b with a <= b.
bool ParseKontoIntervals(std::vector<int>& numbers, const std::string& text);
// The same, telling the user about a text it cannot read.
bool ParseKontoIntervalsReported(std::vector<int>& numbers, const std::string& text);
// 1 when the record is in the list, else 0 (a null record too).
int ContainsKonto(const CKontoList& list, const CKonto* konto);
// 1 when the account number is among `numbers` (an allocation key's
// accounts), else 0; number 0 is no account and gives 0.
int ContainsKonto(const std::vector<int>& numbers, int number);
