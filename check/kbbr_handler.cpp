/*
 * Computes the control balance sheet from three copies of the balance sheet template: booked
 * balances, adjustments and control amounts, matched by index. Load fills them from the
 * bookkeeping and the stored data, and Recalculate brings the totals up to date after loading or
 * an edit. The net effect of the adjustments goes to equity, so that both sides keep the same
 * total. Separate functions word the notice about an unbooked result and list what the finished
 * sheet lacks.
 */
#include "check/kbbr_handler.h"

#include "check/kontroll_balans_data.h"
#include "util/value/char_case.h"
#include "util/value/format.h"

namespace
{
// Total rows are recognised by their title, ignoring case, so a title changed in the template
// would no longer be found.
bool TitleIs(const CNodeInfo& row, const char* title)
{
    return TextEqualsNoCase(row.m_text, title);
}

void AddTo(CNum2& sum, const CNum2& amount)
{
    CNum2 result;
    sum.Add(amount, result);
    sum = result;
}

// The asset side's top row of this list (the first row when none is marked).
const CNodeInfo* AssetSideOf(const CBrRrTreeNodePtrList& list)
{
    const CNodeInfo* side = list.FindAssetSideRow();
    // A marked row that is not in this list is rejected and the first row is used. Null comes back
    // for an empty list, where there is nothing to sum.
    if (side && list.IndexOf(side) >= 0)
        return side;
    return list.IsEmpty() ? nullptr : list.GetAt(0);
}
} // namespace

// An empty or invalid result counts as none, just like zero.
bool CKBBRHandler::HasUnbookedResult() const
{
    return m_unbookedResult.IsValue() && m_unbookedResult.GetRaw() != 0;
}

CKBBRHandler::CKBBRHandler(CKontrollBalansData& data) : m_data(data)
{
    Load();
}

// The order matters: balances are computed and given the unbooked result before the control
// amounts are derived from them. The adjustment totals are left to Recalculate.
void CKBBRHandler::Load()
{
    const CBrRrTreeNodePtrList& template_ = BrRr().balanceSheet;
    // Booked balances in kronor, without the report unit's rounding.
    m_balances.CopyFrom(template_);
    m_balances.CalculateRowAmounts(0);
    // The year's result belongs to equity whether or not it is booked: an
    // unbooked result is counted in the equity totals.
    m_unbookedResult = UnbookedYearResult();
    for (int i = 0; HasUnbookedResult() && i < m_balances.GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *m_balances.Row(i);
        // With equity at 100 000 and an unbooked result of 20 000 the sum becomes 120 000. A sum
        // that is empty stays empty.
        if (row.m_kind == kNodeSum && !row.m_current.IsEmpty() &&
            (TitleIs(row, "Summa eget kapital") || TitleIs(row, "SUMMA EGET KAPITAL OCH SKULDER")))
            AddTo(row.m_current, m_unbookedResult);
    }
    m_adjustments.CopyFrom(template_);
    m_controls.CopyFrom(template_);
    for (int i = 0; i < m_adjustments.GetCount(); ++i)
    {
        // The copy brings the template's amounts along; they must go, or a row without a stored
        // adjustment would show and count a booked figure.
        m_adjustments.Row(i)->m_current.SetEmpty();
        m_adjustments.Row(i)->m_previous.SetEmpty();
        // Which rows carry amounts is this closing's, as just computed: the
        // copies would otherwise keep whatever the template's last
        // computation (by another page, or none) left on its rows.
        if (i < m_balances.GetCount() && i < m_controls.GetCount())
        {
            const CBrRrMallNodeInfo& balance = *m_balances.Row(i);
            for (CBrRrMallNodeInfo* copy : {m_adjustments.Row(i), m_controls.Row(i)})
            {
                copy->m_hasValues = balance.m_hasValues;
                copy->m_noContent = balance.m_noContent;
            }
        }
    }
    for (int i = 0; i < m_adjustments.GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *m_adjustments.Row(i);
        CNum2 amount;
        // Stored adjustments are found by row id, so they do not depend on the row's position in
        // the template.
        if (m_data.GetAdjustment(row.m_id, amount))
            row.m_current = amount;
        RecalcRow(i);
    }
}

// Sets the control amount to balance plus adjustment, for example 500 and -200 to 300, and returns
// the adjustment row. A negative index gives null, which Recalculate relies on when there is no
// equity sum.
CBrRrMallNodeInfo* CKBBRHandler::RecalcRow(int index)
{
    if (index < 0)
        return nullptr;
    CBrRrMallNodeInfo* adjustment = index < m_adjustments.GetCount() ? m_adjustments.Row(index) : nullptr;
    if (adjustment && index < m_balances.GetCount() && index < m_controls.GetCount())
        m_balances.Row(index)->m_current.Add(adjustment->m_current, m_controls.Row(index)->m_current);
    return adjustment;
}

// Adds up the adjustments per side and gives equity the difference. With +100 on an asset and +30
// on a liability, equity gets 70 and the liabilities total 30 + 70 = 100, equal to the assets
// total. Returns the index of the equity sum, or -1.
int CKBBRHandler::ComputeAdjustmentSums()
{
    CNum2 assets(0), liabilities(0), difference(0);
    CBrRrMallNodeInfo* assetTotal = nullptr;
    CBrRrMallNodeInfo* liabilityTotal = nullptr;
    int equityIndex = -1;
    const CNodeInfo* side = AssetSideOf(m_adjustments);
    for (int i = 0; i < m_adjustments.GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *m_adjustments.Row(i);
        // A pure heading never carries an adjustment.
        if (row.m_kind == kNodeFolder && row.m_intervals.empty() && !row.m_current.IsEmpty())
        {
            row.m_current.SetEmpty();
            // Cleared in the stored data too, or the next load would bring the amount back.
            m_data.StoreAdjustment(row.m_current, row.m_id);
        }
        if (row.m_kind == kNodeSum)
        {
            if (TitleIs(row, "SUMMA TILLGÅNGAR"))
            {
                assetTotal = &row;
                // The three totals are emptied before summing, so results from the previous run
                // are not added in again.
                row.m_current.SetEmpty();
            }
            else if (TitleIs(row, "SUMMA EGET KAPITAL OCH SKULDER"))
            {
                liabilityTotal = &row;
                row.m_current.SetEmpty();
            }
            else if (TitleIs(row, "Summa eget kapital"))
            {
                equityIndex = i;
                row.m_current.SetEmpty();
            }
        }
        if (row.m_current.IsEmpty())
            continue;
        // Rows below the asset side's top row count as assets, and the remaining ones as equity
        // and liabilities.
        if (side && m_adjustments.HasAncestor(&row, side))
        {
            AddTo(assets, row.m_current);
            AddTo(difference, row.m_current);
        }
        else
        {
            AddTo(liabilities, row.m_current);
            CNum2 result;
            difference.Subtract(row.m_current, result);
            difference = result;
        }
    }
    // Has to wait until the loop is done, since every row with an amount can still change the
    // difference.
    AddTo(liabilities, difference);
    if (equityIndex >= 0)
        m_adjustments.Row(equityIndex)->m_current = difference;
    if (assetTotal)
        assetTotal->m_current = assets;
    if (liabilityTotal)
        liabilityTotal->m_current = liabilities;
    return equityIndex;
}

// Takes the index of the edited row, or -1 when no single row changed. If no equity sum is found,
// the control sums are not rolled up and keep their values.
int CKBBRHandler::Recalculate(int index)
{
    if (index != -1)
        RecalcRow(index);
    const int equityIndex = ComputeAdjustmentSums();
    const CBrRrMallNodeInfo* equityAdjustment = RecalcRow(equityIndex);
    if (equityAdjustment)
    {
        // The equity sums take the adjustments' net effect and the unbooked
        // result of the year.
        CBrRrMallNodeInfo carried;
        // A separate row carries the amount, so that adding the unbooked result leaves the equity
        // adjustment as it was. A net adjustment of 70 and a result of 20 are carried as 90.
        carried.m_current = equityAdjustment->m_current;
        if (HasUnbookedResult())
            AddTo(carried.m_current, m_unbookedResult);
        m_controls.RollUpSums(&carried);
    }
    return equityIndex;
}

std::string UnbookedResultNotice(const CKBBRHandler& handler)
{
    if (!handler.HasUnbookedResult())
        return std::string();
    return FormatArgs("Årets resultat %hE är inte bokat. Det ingår i summa eget kapital.", handler.UnbookedResult());
}

// Returns one line per finding, in a fixed order, and an empty list when there are none. The
// auditor list is not examined.
std::vector<std::string> CheckKontrollBalans(const CKontrollBalansData& data)
{
    std::vector<std::string> lines;
    const auto unset = [](const CPDate& date) { return date.IsEmpty() || !date.IsValid(); };
    if (unset(data.m_date))
        lines.push_back("- Datum saknas för när Kontrollbalansräkning är upprättad.");
    if (data.m_signaturePlace.empty())
        lines.push_back("- Ort saknas.");
    if (unset(data.m_signatureDate))
        lines.push_back("- Datum för underskrifter saknas.");
    if (data.m_boardSigners.empty())
        lines.push_back("- Underskrift av styrelse saknas.");
    // The booked balance sheet as the annual report computes it.
    CBrRrTreeNodePtrList copy;
    // Calculating on a copy leaves the amounts in the shared template untouched.
    copy.CopyFrom(BrRr().balanceSheet);
    if (!copy.IsEmpty())
    {
        copy.CalculateRowAmounts(kCalcReportUnit | 2);
        const CBrRrMallNodeInfo* assets = copy.FindAssetTotalRow();
        const CBrRrMallNodeInfo* liabilities = copy.FindEquityAndLiabilitiesTotalRow();
        // The totals are compared only when both rows exist and have amounts, so a sheet without
        // figures gives no message about a difference.
        if (assets && liabilities && !assets->m_current.IsEmpty() && !liabilities->m_current.IsEmpty() &&
            assets->m_current != liabilities->m_current)
            lines.push_back("- Summa tillgångar överensstämmer inte med summa eget kapital och skulder.");
    }
    return lines;
}

// The break stands between lines and not after the last, so a single line comes back unchanged and
// an empty list gives empty text.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}
