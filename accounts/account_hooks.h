#pragma once

#include <functional>
#include <string>

class CBokfData;
class CClosingConverter;
class CKontoHanterare;

#include "accounts/konto_environment.h"

// The account store's view of the open closing: its chart type, company
// form, fiscal years and the program-wide mapping table.
class CClosingKontoEnvironment : public IKontoEnvironment
{
public:
    explicit CClosingKontoEnvironment(CBokfData& closing) : m_closing(closing) {}
    int GetChartType() const override;
    int GetCompanyType() const override;
    int GetPeriodCode() const override;
    bool HasNoPreviousYearDates() const override;
    CKopplingsTabellData* GetMappingTable() const override;
    // The result window refreshes (SetResultatRefresh).
    void OnResultatInvalidated() override;
    // Tells the closing (CBokfData::NotifyAccountsChanged).
    void OnStatementAccountsChanged() override;
    // The refresh set with SetKontoLinkRefresh.
    void OnKontoLinkChanged(int konto, int oldKonto, bool replaced) override;
    // The closing transactions' sums set with SetKontoTransSums.
    void SumKontoTrans(int number, CNum2& debit, CNum2& credit) const override;
    // The closing's appendix blocks, through which the store tells them of
    // account changes; none until the closing's block collection is given.
    const IKontoBlockLookup* GetBlockLookup() const override { return m_blockLookup; }
    void SetBlockLookup(const IKontoBlockLookup* lookup) { m_blockLookup = lookup; }

private:
    CBokfData& m_closing;
    const IKontoBlockLookup* m_blockLookup = nullptr;
};

// Where the closing's account environment finds the debit and credit of the
// closing transactions on an account (the voucher area sets it; none: no
// closing transactions).
using KontoTransSums = std::function<void(int number, CNum2& debit, CNum2& credit)>;
void SetKontoTransSums(KontoTransSums sums);

// The program's one account store, for the whole run.
CKontoHanterare& GetKontoHanterare();
// Makes the store the accounts section of the closing's record file, the
// field codes the closing's account tables (closing_rules.h) and, when a
// converter is given, the store the owner of the old account table; the store
// reads the closing's fields through a CClosingKontoEnvironment, which is
// answered (it lasts until the next registration).
CClosingKontoEnvironment& RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter = nullptr);

// Starts the program's own mapping service over the data files in
// `dataFolder` and the mapping-table files in `mappingFolder`, and makes it
// the program-wide service. Missing data is logged here and reported by the
// commands that need it.
void StartMappingService(const std::string& dataFolder, const std::string& mappingFolder);

// What runs when the store's result totals change (the result window's
// refresh); empty for none.
void SetResultatRefresh(std::function<void()> refresh);

// What runs when an appendix block links a field to an account or lets one
// go (the account analysis's list of appendices); empty for none.
void SetKontoLinkRefresh(std::function<void(int konto, int oldKonto, bool replaced)> refresh);
