#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "transactions/data_handler.h"
#include "transactions/trans_context.h"
#include "transactions/vouchers/sie_dim.h"
#include "transactions/vouchers/trans.h"

class CPCacheFile;
class CPackedVouchers;
struct COldTable;

// A store of vouchers: either the imported ledger vouchers (with the SIE
// dimensions and objects that came with them) or the closing's own closing
// transactions. Vouchers keep the order in which they were added (array
// order); a sorted index gives the display order, and every operation that
// takes a display index goes through it.
//
// A reader may hand over its vouchers packed (Packed()): they count and sort
// as vouchers at once but become CTrans objects only when one is asked for
// (any access to the vouchers, their rows or the save), once, all together.
class CTransHanterare : public CDataHandler
{
public:
    // `imported` true: the store of imported ledger vouchers.
    explicit CTransHanterare(bool imported);
    ~CTransHanterare() override;
    CTransHanterare(const CTransHanterare&) = delete;
    CTransHanterare& operator=(const CTransHanterare&) = delete;

    // The closing facts, the account register and, for a store of closing
    // transactions, the store of imported vouchers whose series it continues.
    // Any of them may be null.
    void SetContext(const ITransContext* context, const ITransAccounts* accounts,
                    const CTransHanterare* importedStore);
    const ITransContext* GetContext() const { return m_context; }
    const ITransAccounts* GetAccounts() const { return m_accounts; }
    bool IsImported() const { return m_imported; }

    int GetCount() const override;
    // Deletes every voucher and the sorted index and empties the sum cache;
    // dimensions and objects stay.
    void RemoveAll();

    // A new voucher (see the numbering rules in the source); owned by the
    // store and appended to it.
    CTrans* NewTrans(const char* series);
    // Appends a voucher made elsewhere (readers); the store takes it over.
    CTrans* AppendTrans(std::unique_ptr<CTrans> trans);
    // The packed vouchers that follow the others in array order, for a
    // reader to append to (made on the first call).
    CPackedVouchers& Packed();
    // Removes the voucher at a display index; asks first when `ask` is set.
    // False when nothing was removed.
    bool DeleteTrans(int displayIndex, bool ask);

    // The voucher at a display index; null for an index outside the store.
    CTrans* GetTransAt(int displayIndex) const;
    // The voucher at an array position; null outside.
    CTrans* GetTransByPosition(int position) const;
    // The display index of a voucher (-1 when it is not in the store).
    int GetDisplayIndexOf(const CTrans* trans) const;
    // Display index of the voucher with that series (without case) and
    // number; -1 when there is none.
    int FindBySeriesAndNumber(const std::string& series, int number) const;
    // Display index of the closing transaction with that signed number; -1
    // when there is none and always in a store of imported vouchers.
    int FindBySignedNumber(int signedNumber) const;

    // Numbering.
    int GetHighestVerNr(const std::string& series) const;
    // Whether some voucher is in the series (by SeriesEqual); packed
    // vouchers are looked at as they are, without being built.
    bool HasSeries(const std::string& series) const;
    int GetNextVerNr(const std::string& series) const;
    void SetSeriesByState();
    void RenumberTrans();
    // Rebuilds the display order: by number (see the source) or by date.
    void SortIndex(bool byDate);

    // Debit and credit on an account over every voucher, removed rows left
    // out; a sum of exactly 0 is empty.
    void SumKontoTrans(int account, CNum2E& debit, CNum2E& credit) const;
    // What an amount adds to such a sum: its raw value, 0 when it holds none.
    static std::int64_t RawOf(const CNum& n);
    // Drops the remembered sums of a store of imported vouchers, so that the
    // next question walks the rows again.
    void ForgetSums() { InvalidateCache(); }
    void RecalcAllBalances();

    // Closing transactions that count for export: state 0 and not empty.
    bool HasTransToExport() const;
    // Marks every voucher that counts as exported today.
    void MarkExported();

    // Empties the store and copies the other one into it (vouchers, dimensions
    // and objects); the copies belong to this store.
    void CopyFrom(const CTransHanterare& other);
    // Empties the store and takes over the other one's vouchers, dimensions
    // and objects; the other store is left empty of all three.
    void MoveFrom(CTransHanterare& other);

    void AddDim(int first, int second, const std::string& text);
    void AddObjekt(int dimension, const std::string& code, const std::string& name);
    // One "#OBJEKT dim "code" "name"" line per object, joined by "\r\n".
    std::string FormatObjektLines() const;
    const std::vector<std::unique_ptr<CSieDim>>& Dims() const { return m_dims; }
    const std::vector<std::unique_ptr<CSieObjekt>>& Objekts() const { return m_objekts; }

    // The store's section of the record file, read for file version
    // `version`. A section that is damaged or ends early answers false and
    // leaves the store as it was; the reason is in GetLoadError().
    bool LoadFromStream(CPCacheFile& file, int version);
    bool SaveToStream(CPCacheFile& file) const;
    const std::string& GetLoadError() const { return m_loadError; }

    // The voucher tables of early versions ("VERIF.DBF" with its memo file and
    // "VERRAD.DBF"), already read into records. Rows whose voucher is missing
    // are not taken; their count goes to `droppedRows`.
    bool LoadVerifTables(const COldTable& verif, const COldTable& verrad, int& droppedRows);

    // Vouchers in array order (for readers and writers).
    const std::vector<std::unique_ptr<CTrans>>& Vouchers() const;

private:
    // Builds the packed vouchers into CTrans objects after the others.
    void Unpack() const;

    void InvalidateCache();
    void BuildSumCache() const;

    bool m_imported;
    const ITransContext* m_context = nullptr;
    const ITransAccounts* m_accounts = nullptr;
    const CTransHanterare* m_importedStore = nullptr;
    std::vector<std::unique_ptr<CSieDim>> m_dims;
    std::vector<std::unique_ptr<CSieObjekt>> m_objekts;
    // Unpack() fills m_trans from m_packed on a const access.
    mutable std::vector<std::unique_ptr<CTrans>> m_trans;
    mutable std::unique_ptr<CPackedVouchers> m_packed;
    std::vector<int> m_sortedIndex;
    // Imported vouchers only: debit and credit millionths per account, built
    // in one pass on the first question.
    mutable bool m_sumCacheValid = false;
    mutable std::unordered_map<int, std::pair<long long, long long>> m_sumCache;
    std::string m_loadError;
};

// True when the two series are equal by their collation weights.
bool SeriesEqual(const std::string& a, const std::string& b);
