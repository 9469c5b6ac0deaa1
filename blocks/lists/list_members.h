#pragma once

#include <optional>

#include "blocks/lists/list_block.h"

// The members of the list family, each a cell table (list_members.cpp) and,
// where the block computes more than column totals, its line formula.

// Block type numbers of the registry.
namespace list_type
{
inline constexpr int k003 = 4;
inline constexpr int k004 = 5;
inline constexpr int k005 = 6;
inline constexpr int k011 = 12;
inline constexpr int k012 = 13;
inline constexpr int k042 = 18;
inline constexpr int k043 = 19;
inline constexpr int k013443e = 21;
inline constexpr int k014415 = 23;
inline constexpr int k014425a = 24;
inline constexpr int k014425d = 25;
inline constexpr int k014445b = 26;
inline constexpr int k014445c = 27;
inline constexpr int k029 = 38;
inline constexpr int k030 = 39;
inline constexpr int k039 = 48;
inline constexpr int k101 = 49;
inline constexpr int k103 = 51;
inline constexpr int k201 = 52;
inline constexpr int k202 = 53;
inline constexpr int k901 = 54;
inline constexpr int k902 = 55;
inline constexpr int k903 = 56;
inline constexpr int kL006 = 57;
inline constexpr int k035B = 68;
inline constexpr int k022PLAN2 = 69;
} // namespace list_type

// The cell table of a member type; null for a type outside the family.
const SListTable* FindListTable(int type);

// The VAT rate (a fraction) of the closing's year from the rates file; no
// value when the year is missing there.
std::optional<double> ClosingVatRate();
// The year the rate is taken for: the year of the closing date (0 unknown).
int ClosingVatYear();

// Bank balances: reconciled with the total of the statement balances.
class CBlk003 : public CListBlock
{
public:
    CBlk003();
    CNum2 GetReconcileAmount() const override;
};

// Shares: market value = number held x market price.
class CBlk004 : public CListBlock
{
public:
    CBlk004();

protected:
    void ComputeLines(int cellId) override;
};

class CBlk005 : public CListBlock
{
public:
    CBlk005();
};

// Bills receivable: net, VAT and gross kept together by the year's VAT rate.
class CBlk011 : public CListBlock
{
public:
    CBlk011();
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

protected:
    void ComputeLines(int cellId) override;
};

class CBlk029 : public CListBlock
{
public:
    CBlk029();
};

// Doubtful receivables: written-down amount, VAT and the receivable with
// VAT by the year's VAT rate; proposes on its own two accounts.
class CBlk012 : public CListBlock
{
public:
    static constexpr int kBalanceAccountCell = 500;
    static constexpr int kCostAccountCell = 550;
    CBlk012();
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

protected:
    void ComputeLines(int cellId) override;
};

// Ledger reconciliation of the customer (042) or supplier (043) ledger.
class CLedgerReconcileBlock : public CListBlock
{
public:
    explicit CLedgerReconcileBlock(const SListTable& table) : CListBlock(table) {}
    void Recalculate(int calcKey, int cellId) override;
    void Clear() override;
    // 1000 = the header account's balance, in the sign the account is
    // reconciled in (a credit account's credit balance positive).
    void FetchLedgerBalance();
};

class CBlk042 : public CLedgerReconcileBlock
{
public:
    CBlk042();
};

class CBlk013422 : public CLedgerReconcileBlock
{
public:
    CBlk013422();
};

// Loans split by maturity.
class CBlk030 : public CListBlock
{
public:
    CBlk030();
    CNum2 GetReconcileAmount() const override;

protected:
    void ComputeLines(int cellId) override;
};

class CBlk039 : public CListBlock
{
public:
    CBlk039();
};

// The insurance premium form: premium = basis x rate %.
class CBlk013443e : public CListBlock
{
public:
    CBlk013443e();

protected:
    void ComputeLines(int cellId) override;
};

class CBlk014415 : public CListBlock
{
public:
    CBlk014415();
};

// A form without cells of its own; the layout its registry entry names
// exists nowhere, so its page is the common header and footer.
class CBlk014425a : public CListBlock
{
public:
    CBlk014425a();
    std::vector<int> GetLayoutList() const override { return {158, 156, -1}; }
};

class CBlk014425d : public CListBlock
{
public:
    CBlk014425d();
};

class CBlk014445b : public CListBlock
{
public:
    CBlk014445b();
};

// Holiday pay debt: amount = (saved + earned days) x pay per day.
class CBlk014445c : public CListBlock
{
public:
    CBlk014445c();

protected:
    void ComputeLines(int cellId) override;
};

class CBlk035B : public CListBlock
{
public:
    CBlk035B();
};

// VAT per reporting period: row 6, the quarter rows and the "Summa" column.
class CBlkTest101 : public CListBlock
{
public:
    CBlkTest101();
    // The page is wider than A4: printed smaller to fit.
    int GetScalePercent(bool forPrint) override;

protected:
    void ComputeLines(int cellId) override;
};

// Tax deductions per month: the differences and the sum row.
class CBlkTest103 : public CListBlock
{
public:
    CBlkTest103();
    // The page is wider than A4: printed smaller to fit.
    int GetScalePercent(bool forPrint) override;

protected:
    void ComputeLines(int cellId) override;
};

class CBlkTest201 : public CListBlock
{
public:
    CBlkTest201();
};

class CBlkTest202 : public CListBlock
{
public:
    CBlkTest202();
};

class CBlkTest901 : public CListBlock
{
public:
    CBlkTest901();
};

class CBlkTest902 : public CListBlock
{
public:
    CBlkTest902();
};

class CBlkTest903 : public CListBlock
{
public:
    CBlkTest903();
};

class CBlkTestL006 : public CListBlock
{
public:
    CBlkTestL006();
};

// Depreciation plan: accumulated through the year and residual per line.
class CBlk022A : public CListBlock
{
public:
    CBlk022A();

protected:
    void ComputeLines(int cellId) override;
};

// Registers the classes of the list family with the block registry.
void RegisterListBlockClasses();
