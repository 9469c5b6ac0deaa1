// Row amounts of the templates and the rounding differences of amounts
// shown in a report unit (thousands and the like).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"

namespace
{
// Reads the account number a row text starts with: "1930 Bank" gives 1930. Text that starts with
// anything but a digit, a space included, gives 0, which the callers take as "no account".
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        // Stopping once n has nine digits keeps the next step inside an int: from 99999999 one
        // more digit still gives at most 999999999. Digits after the ninth are ignored.
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Takes the m_baskonto number of an account, not its own number, so an account numbered
// differently still counts when its base lies in 8990 to 8999, both ends included.
bool IsYearResultBase(int base)
{
    return base >= 8990 && base <= 8999;
}

// Lets a parent row take over a sum row's amount: zero and empty both mean that the parent has
// nothing of its own to lose.
bool IsZeroOrEmpty(const CNum& n)
{
    return n.IsEmpty() || (n.IsValue() && n.GetRaw() == 0);
}

// Guards the additions below and decides whether a row counts as having values; empty and zero
// amounts both fail.
bool IsNonZeroValue(const CNum& n)
{
    return n.IsValue() && n.GetRaw() != 0;
}

// Works on a copy, so the exact amount stays available for computing the rounding difference
// against it.
CNum2 Rounded(const CNum& n)
{
    CNum2 r;
    r = n;
    r.Round(0);
    return r;
}

// The sum is both operand and target, so one call accumulates in place.
void AddTo(CNum2& sum, const CNum& amount)
{
    sum.Add(amount, sum);
}

// Clears a flag when the scope ends, if asked to.
struct CClearOnExit
{
    // Used on m_balancesFetched: only the outermost computation, the one that fetched, passes
    // clear as true. A nested one passes false and leaves the balances standing for its caller.
    bool& flag;
    bool clear;
    ~CClearOnExit()
    {
        if (clear)
            flag = false;
    }
};

enum EApplied
{
    // Indexes of CBrRrState::applied, one per rounding difference, so that each difference reaches
    // a heading at most once in a pass.
    kAppliedCur, kAppliedPrev, kAppliedAssetCur, kAppliedAssetPrev, kAppliedOtherCur, kAppliedOtherPrev
};

// A sign condition over an amount: 0 any, 1 above 0, 2 below 0.
bool SignConditionHolds(int condition, const CNum& amount)
{
    // Zero and empty amounts meet neither condition 1 nor condition 2, and an unknown condition
    // number matches nothing.
    if (condition == 0)
        return true;
    if (condition == 1)
        return amount.IsValue() && amount.GetRaw() > 0;
    if (condition == 2)
        return amount.IsValue() && amount.GetRaw() < 0;
    return false;
}

// The magnitude of an amount in millionths over a whole unit, as
// CNum::Divide gives it to six decimals, in 64 bits: the amount times a
// million over the unit times a million is the amount over the unit, and the
// remainder that rounds is scaled alike.
std::uint64_t DividedMagnitude(std::uint64_t magnitude, std::uint64_t divisor)
{
    // As Divide: a quotient below one millionth is 0, not rounded up. The
    // divisor over the amount (in millionths) is at most one million when
    // the amount is at least the divisor, else when divisor * 10^6 lies
    // below (10^6 + 1) * amount, a product that then fits in 64 bits; one
    // division, not two.
    constexpr auto kMillion = static_cast<std::uint64_t>(CNum::kMillion);
    // With divisor 1000, a magnitude of 999 gives 0 although it would round up to 1: 1000 * 10^6
    // is at least 1000001 * 999 = 999000999. A magnitude of 1000 goes on and gives 1. The test on
    // magnitude < divisor comes first, because only then is the product known to be small enough.
    if (magnitude == 0 || (magnitude < divisor && divisor * kMillion >= (kMillion + 1) * magnitude))
        return 0;
    // Thousands, the usual unit, divide by a constant.
    std::uint64_t quotient = 0, remainder = 0;
    if (divisor == 1000)
    {
        quotient = magnitude / 1000;
        remainder = magnitude % 1000;
    }
    else
    {
        quotient = magnitude / divisor;
        remainder = magnitude % divisor;
    }
    // Half rounds up on the magnitude: 1234567 over 1000 leaves 567, and 1134 >= 1000 gives 1235.
    // The caller puts the sign back, which makes this half away from zero for negative amounts
    // too.
    return remainder * 2 >= divisor ? quotient + 1 : quotient;
}

// A value in millionths over a unit above 1, rounded to two decimals (half
// away from zero) as Divide rounds a quotient stored in a CNum2.
std::int64_t DividedToCents(std::int64_t raw, int unit)
{
    // Negating in unsigned arithmetic is defined even for the smallest 64-bit number, where -raw
    // would overflow.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t quotient = DividedMagnitude(magnitude, static_cast<std::uint64_t>(unit));
    constexpr std::uint64_t kCent = 10000; // millionths
    const std::uint64_t rest = quotient % kCent;
    // Two roundings in a row, first to millionths and then to cents. 1234567.89 over 1000 is
    // 1234567890 millionths; the rest 7890 is at least 5000, so it becomes 1234570000, that is
    // 1234.57.
    quotient = quotient - rest + (rest >= kCent / 2 ? kCent : 0);
    const auto q = static_cast<std::int64_t>(quotient);
    return raw < 0 ? -q : q;
}

// The amount in the report unit `unit` (unchanged for whole kronor).
CNum2 ScaleToUnit(const CNum& amount, int unit)
{
    CNum2 result;
    // An empty or invalid amount is copied as it stands, so its state survives the scaling instead
    // of turning into a number.
    if (unit <= 1 || !amount.IsValue())
    {
        result = amount;
        return result;
    }
    // Rounding to cents fits only a result that holds two decimals; with another setting the
    // quotient keeps its millionths.
    if (result.GetDecimals() != 2)
    {
        const std::int64_t raw = amount.GetRaw();
        const std::uint64_t magnitude =
            raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
        const auto q = static_cast<std::int64_t>(DividedMagnitude(magnitude, static_cast<std::uint64_t>(unit)));
        result.SetRaw(raw < 0 ? -q : q, false, result.GetDecimals());
        return result;
    }
    result.SetRaw(DividedToCents(amount.GetRaw(), unit), false, 6);
    return result;
}

// ScaleToUnit of a balance into `scaled`, without a number made between.
void ScaleBalanceToUnit(const CNum2& balance, int unit, CNum2& scaled)
{
    // The common case writes straight into the target. Whole units and amounts without a value
    // take ScaleToUnit's copy, so both ways give the same result.
    if (unit > 1 && balance.IsValue())
        scaled.SetRaw(DividedToCents(balance.GetRaw(), unit), false, 6);
    else
        scaled = ScaleToUnit(balance, unit);
}
} // namespace

bool IsTemplateUnitWhole()
{
    // A divisor of 0 or below counts as whole kronor as well, which keeps it out of the divisions
    // above.
    return BrRr().unitDivisor <= 1;
}

CNum2 ScaleToTemplateUnit(const CNum& amount)
{
    return ScaleToUnit(amount, BrRr().unitDivisor);
}

bool IsYearResultHeading(const CBrRrMallNodeInfo& row)
{
    // A root row is never the result heading, whatever its text says.
    if (!row.IsHeading() || row.m_kind == kNodeRoot)
        return false;
    const std::string_view text = row.m_text;
    const size_t end = text.find_last_not_of(" \t");
    // Trailing blanks are ignored but leading ones are not; a text of blanks only is compared as
    // empty. A heading with any other text still qualifies when its intervals include account
    // 8999.
    return TextEqualsNoCase(text.substr(0, end == std::string_view::npos ? 0 : end + 1), "Årets resultat") ||
           IntervalsContainAccount(row.m_intervals, 8999);
}

bool IsYearResultAccount(int account)
{
    // The mark comes from the account's m_baskonto in the chart. Without a chart, or when the
    // account isn't in it, the answer is false.
    const CKontoHanterare* accounts = BrRr().accounts;
    const CKonto* konto = accounts ? accounts->FindKonto(account) : nullptr;
    return konto && IsYearResultBase(konto->m_baskonto);
}

CNum2 UnbookedYearResult()
{
    CKontoHanterare* accounts = BrRr().accounts;
    const CNum2 result = accounts ? accounts->GetArsResultat() : CNum2(0);
    // No chart and a result without a value both become 0, so the caller can add the answer
    // without testing it.
    return result.IsValue() ? result : CNum2(0);
}

// Tells whether a row's account meets the row's sign condition for one year. The balance is tested
// as the chart has it, before the negation that rows outside the asset side get for display.
bool CBrRrTreeNodePtrList::AccountMatchesSign(const CBrRrMallNodeInfo& row, int account, bool currentYear) const
{
    if (row.m_signCondition == 0 || account == 0)
        return true;
    // PrepareAccountRows has already made this test for the row's own account; another account
    // number must be tested against its own balance.
    if (m_prepared && row.m_kind == kNodeDocument && account == AccountOf(row))
        return currentYear ? row.m_signCur : row.m_signPrev;
    // With a condition to meet and no chart to read, the row doesn't match. AccountBalance
    // dereferences the chart, so this test has to come before it.
    if (!BrRr().accounts)
        return false;
    // The balance as it stands in the chart; the sign test takes it to the
    // report unit itself.
    const CNum2 balance = AccountBalance(row, account, currentYear, false);
    return AmountMatchesSign(row, true, true, balance, balance);
}

// Gives an account row's amounts with the sign they are shown with. False means that the row isn't
// an account row; a text too short to hold an account number gives invalid amounts but still
// answers true.
bool CBrRrTreeNodePtrList::GetAccountRowAmounts(const CBrRrMallNodeInfo& row, CNum2& current, CNum2& previous) const
{
    if (row.m_kind != kNodeDocument)
    {
        current = CNum(0);
        previous = CNum(0);
        return false;
    }
    if (row.m_text.size() < 4)
    {
        current.SetInvalid();
        previous.SetInvalid();
        return true;
    }
    // The stored amounts were scaled and negated when they were prepared; going on from here would
    // do both a second time.
    if (m_prepared)
    {
        current = row.m_current;
        previous = row.m_previous;
        return true;
    }
    const CBrRrState& s = BrRr();
    const int account = AccountOf(row);
    if (s.accounts)
    {
        // A zero, empty or invalid balance is the same in the unit.
        const bool inUnit = s.scaling && !IsTemplateUnitWhole();
        current = AccountBalance(row, account, true, inUnit);
        previous = AccountBalance(row, account, false, inUnit);
    }
    else
    {
        current = CNum(0);
        previous = CNum(0);
    }
    // The negation comes after the scaling. Since DividedToCents rounds the magnitude, the order
    // doesn't change the result.
    if (IsOutsideAssetSide(&row))
    {
        CNum2 c, p;
        CNum::Negate(current, c);
        CNum::Negate(previous, p);
        current = c;
        previous = p;
    }
    return true;
}

// Sums the account rows directly under a heading in one of three ways: from the sums kept for all
// headings, from the prepared row amounts, or by reading each balance anew. All three add the same
// rows with the same signs. The result tells whether the heading has content, which
// CalculateRowAmounts stores inverted in m_noContent.
bool CBrRrTreeNodePtrList::CalculateHeadingAmounts(CBrRrMallNodeInfo& heading, CNum2& current, CNum2& previous,
                                                   int& hasValues, bool round) const
{
    current = CNum(0);
    previous = CNum(0);
    hasValues = 0;
    const int start = IndexOfRow(heading);
    // Without account rows of its own the heading keeps the zeros set above, and IsHeadingLike
    // alone decides whether it has content.
    if (start < 0 || !HasOwnAccountRows(heading, start))
        return heading.IsHeadingLike();
    // Outside a computation with no asset side set, the rows as the last
    // pass prepared them give the amounts as they would be read anew.
    const bool plain = !m_prepared && !m_computing && !m_assetSideRow;
    const SHeadingSum* kept = m_prepared || plain ? HeadingSumAt(start, plain) : nullptr;
    if (kept)
    {
        hasValues = kept->hasValues ? 1 : 0;
        CNum2* const totals[2] = {&current, &previous};
        for (int year = 0; year < 2; ++year)
        {
            // A year with nothing added keeps its plain 0.
            if (!kept->added[year])
                continue;
            if (kept->invalid[year])
                totals[year]->SetInvalid();
            else
            {
                CNum2 sum;
                // The kept sum is a raw number of millionths, hence the 6; adding it with +=
                // leaves the rounding to the total's own type.
                sum.SetRaw(kept->sums[year], false, 6);
                *totals[year] += sum;
            }
        }
    }
    else if (m_prepared)
    {
        // The prepared amounts added in whole numbers, as += and -= add them:
        // a sum that leaves the range stays invalid.
        std::int64_t sums[2] = {0, 0};
        bool added[2] = {false, false}, invalid[2] = {false, false};
        // Once a year's sum has left the range, later amounts are ignored, so it can't wander back
        // to a number that looks right.
        const auto add = [&](int year, const CNum2& amount, bool reverse) {
            added[year] = true;
            if (invalid[year])
                return;
            std::int64_t result = 0;
            const bool over = reverse ? __builtin_sub_overflow(sums[year], amount.GetRaw(), &result)
                                      : __builtin_add_overflow(sums[year], amount.GetRaw(), &result);
            // kMarker is a raw value the number type keeps for itself, so a sum landing on it must
            // not be stored as an amount.
            if (over || result == CNum::kMarker)
                invalid[year] = true;
            else
                sums[year] = result;
        };
        for (int i = start + 1; i < GetCount(); ++i)
        {
            const CBrRrMallNodeInfo& row = *Row(i);
            if (row.m_kind == kNodeEnd || row.m_level <= heading.m_level)
                break;
            // Only rows exactly one level down count. Account rows deeper than that belong to a
            // sub-heading and are summed there, so nothing is counted twice.
            if (row.m_kind != kNodeDocument || row.m_level != heading.m_level + 1)
                continue;
            if (IsNonZeroValue(row.m_current) && row.m_signCur)
            {
                // A year-result row goes in with the opposite sign. hasValues records that some
                // amount was there: rows of 100 and -100 sum to 0, yet the heading still has
                // values.
                add(0, row.m_current, row.m_yearResult);
                hasValues = 1;
            }
            if (IsNonZeroValue(row.m_previous) && row.m_signPrev)
            {
                add(1, row.m_previous, row.m_yearResult);
                hasValues = 1;
            }
        }
        CNum2* const totals[2] = {&current, &previous};
        for (int year = 0; year < 2; ++year)
        {
            if (!added[year])
                continue;
            if (invalid[year])
                totals[year]->SetInvalid();
            else
            {
                CNum2 sum;
                sum.SetRaw(sums[year], false, 6);
                *totals[year] += sum;
            }
        }
    }
    // Runs only when neither kept sums nor prepared amounts served; it follows the same level
    // rules as the walk above but fetches each balance itself.
    for (int i = start + 1; !m_prepared && !kept && i < GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *Row(i);
        if (row.m_kind == kNodeEnd || row.m_level <= heading.m_level)
            break;
        if (row.m_kind != kNodeDocument || row.m_level != heading.m_level + 1)
            continue;
        CNum2 ownCur, ownPrev;
        if (!m_prepared)
            GetAccountRowAmounts(row, ownCur, ownPrev);
        const CNum2& cur = m_prepared ? row.m_current : ownCur;
        const CNum2& prev = m_prepared ? row.m_previous : ownPrev;
        const bool reverse = IsYearResultAccountRow(row);
        if (IsNonZeroValue(cur) && RowMatchesSign(row, true))
        {
            if (reverse)
                current -= cur;
            else
                current += cur;
            hasValues = 1;
        }
        if (IsNonZeroValue(prev) && RowMatchesSign(row, false))
        {
            if (reverse)
                previous -= prev;
            else
                previous += prev;
            hasValues = 1;
        }
    }
    const CBrRrState& s = BrRr();
    // A heading that carries a non-zero rounding difference counts as having values even when its
    // accounts sum to 0. The difference itself isn't added here; CalculateSumRow does that when it
    // passes the heading.
    if ((heading.HasCurrentRounding() && IsNonZeroValue(s.diffCur)) ||
        (heading.m_roundCur && IsNonZeroValue(s.assetDiffCur)) ||
        (heading.m_roundCurOther && IsNonZeroValue(s.otherDiffCur)) ||
        (heading.HasPreviousRounding() && IsNonZeroValue(s.diffPrev)) ||
        (heading.m_roundPrev && IsNonZeroValue(s.assetDiffPrev)) ||
        (heading.m_roundPrevOther && IsNonZeroValue(s.otherDiffPrev)))
        hasValues = 1;
    // Rounding comes after the adding, on the heading's total, not on each account row.
    if (round)
    {
        current.Round(0);
        previous.Round(0);
    }
    return true;
}

// Adds everything between the parent and the sum row. Account rows are gathered in groups that end
// at each heading, and in a report unit each group is rounded before it joins the total, so the
// total agrees with the rounded headings above it. The differences of CBrRrState are added on the
// way, at the headings marked to carry them.
bool CBrRrTreeNodePtrList::CalculateSumRow(const CBrRrMallNodeInfo& sumRow, CBrRrMallNodeInfo* parent,
                                           CNum2& current, CNum2& previous, bool abridged)
{
    // A sum row without a parent has no start to sum from; invalid amounts keep it apart from a
    // true sum of 0.
    if (!parent)
    {
        current.SetInvalid();
        previous.SetInvalid();
        return false;
    }
    CBrRrState& s = BrRr();
    int countCur = m_roundingCountCur, countPrev = m_roundingCountPrev;
    // The stored counts belong to a running computation; a call from outside counts the marked
    // rows afresh.
    if (!m_computing)
        CountRoundingRowsOf(*this, &countCur, &countPrev);
    std::vector<CBrRrMallNodeInfo*> ownAbridged;
    const std::vector<CBrRrMallNodeInfo*>* skipped = nullptr;
    if (abridged)
    {
        if (m_computing)
            skipped = &m_abridgedRows;
        else
        {
            CollectAbridgedDefinitionRows(this, ownAbridged);
            skipped = &ownAbridged;
        }
    }
    current = CNum(0);
    previous = CNum(0);
    CNum2 groupCur(0), groupPrev(0);
    const auto closeGroup = [&] {
        // Two groups of 1.4 become 1 and 1 and give 2, while the exact 2.8 would round to 3. The
        // missing 1 is what the rounding differences put back.
        if (s.scaling)
        {
            groupCur.Round(0);
            groupPrev.Round(0);
        }
        AddTo(current, groupCur);
        AddTo(previous, groupPrev);
        groupCur = CNum(0);
        groupPrev = CNum(0);
    };
    // Adds a difference to the totals, and the first time also to the
    // heading that carries it.
    const auto apply = [&](CBrRrMallNodeInfo& heading, const CNum2& diff, int which, bool currentYear) {
        if (!diff.IsValue())
            return;
        // Every sum row that spans the marked heading gets the difference in its total. The
        // heading's own amount gets it just once, guarded by s.applied, since nested sum rows pass
        // the same heading several times.
        AddTo(currentYear ? current : previous, diff);
        if (!s.applied[which])
        {
            s.applied[which] = true;
            AddTo(currentYear ? heading.m_current : heading.m_previous, diff);
        }
    };
    const auto atHeading = [&](CBrRrMallNodeInfo& row) {
        // The rows gathered so far belong to the heading before this one, so they are rounded and
        // added before this heading's difference comes in.
        closeGroup();
        if (!s.scaling)
            return;
        // With more than one marked row, the asset side and the other side each carry their own
        // difference; with a single one, that row takes the combined difference instead.
        if (countCur > 1)
        {
            if (row.m_roundCur)
                apply(row, s.assetDiffCur, kAppliedAssetCur, true);
            if (row.m_roundCurOther)
                apply(row, s.otherDiffCur, kAppliedOtherCur, true);
        }
        else if (row.HasCurrentRounding())
            apply(row, s.diffCur, kAppliedCur, true);
        if (countPrev > 1)
        {
            if (row.m_roundPrev)
                apply(row, s.assetDiffPrev, kAppliedAssetPrev, false);
            if (row.m_roundPrevOther)
                apply(row, s.otherDiffPrev, kAppliedOtherPrev, false);
        }
        else if (row.HasPreviousRounding())
            apply(row, s.diffPrev, kAppliedPrev, false);
    };
    // A parent that isn't in the list gives 0 here, and the loops' test i >= 1 then leaves the
    // total at 0.
    const int from = IndexOfRow(*parent) + 1;
    const int to = IndexOfRow(sumRow);
    // The run sums include every account row, so they can't be used when abridged rows have to be
    // left out.
    if (m_computing && m_runsReady && !skipped && m_runCur.size() == static_cast<size_t>(GetCount()) + 1)
    {
        // The account rows between two headings add up as the run sums
        // give them; only the headings are visited.
        for (int i = from; i >= 1 && i < to;)
        {
            // When no heading comes before the sum row, the run ends at the sum row itself.
            const int heading = std::min(m_nextHeading[static_cast<size_t>(i)], to);
            CNum2 run;
            // m_runCur[k] holds the sum of the rows before k. With 5 in row 1 and 7 in row 2 the
            // entries 1 to 3 are 0, 5 and 12, so rows 1 and 2 give 12 - 0 = 12.
            run.SetRaw(m_runCur[static_cast<size_t>(heading)] - m_runCur[static_cast<size_t>(i)], false, 6);
            AddTo(groupCur, run);
            run.SetRaw(m_runPrev[static_cast<size_t>(heading)] - m_runPrev[static_cast<size_t>(i)], false, 6);
            AddTo(groupPrev, run);
            if (heading >= to)
                break;
            atHeading(*Row(heading));
            i = heading + 1;
        }
        closeGroup();
        return true;
    }
    for (int i = from; i >= 1 && i < to; ++i)
    {
        CBrRrMallNodeInfo& row = *Row(i);
        // Sum rows at level 2 or above it in the tree still include the abridged rows; only deeper
        // sum rows leave them out.
        if (skipped && sumRow.m_level > 2 && IsAbridgedRow(*skipped, row))
        {
            // The row and its sub-tree: on to its next sibling.
            int next = i + 1;
            while (next < to && Row(next)->m_level > row.m_level && Row(next)->m_kind != kNodeEnd)
                ++next;
            // The loop's own ++i then lands on the next sibling.
            i = next - 1;
            continue;
        }
        if (row.m_kind == kNodeDocument)
        {
            CNum2 ownCur, ownPrev;
            if (!m_computing)
                GetAccountRowAmounts(row, ownCur, ownPrev);
            // During a computation the prepared amounts in the row serve; outside one they may
            // come from another unit or pass, so the balance is read again.
            const CNum2& cur = m_computing ? row.m_current : ownCur;
            const CNum2& prev = m_computing ? row.m_previous : ownPrev;
            if (IsNonZeroValue(cur) && RowMatchesSign(row, true))
                AddTo(groupCur, cur);
            if (IsNonZeroValue(prev) && RowMatchesSign(row, false))
                AddTo(groupPrev, prev);
        }
        else if (row.IsHeading())
            atHeading(row);
    }
    closeGroup();
    return true;
}

// Runs the whole computation twice, first in kronor and then in the report unit, and keeps by how
// much the rounded totals miss the exact ones. In m_totals, 0 to 5 are the assets and 6 to 11
// equity and liabilities; each half holds unit, exact and difference, with the current year before
// the previous one.
bool CBrRrTreeNodePtrList::CalculateBalanceSheetRoundingDifferences()
{
    CBrRrState& s = BrRr();
    // CalculateRowAmounts calls this method and is called by it below; the guard ends that circle.
    if (s.totalsGuard)
        return false;
    s.totalsGuard = true;
    const bool fetching = !m_balancesFetched;
    // Both passes read the same balances, so the chart is read once for the two.
    if (fetching)
        FetchAccountBalances();
    const CClearOnExit endFetch{m_balancesFetched, fetching};
    // A total row that isn't found leaves its entries empty instead of keeping those of an earlier
    // run.
    for (CNum2& total : m_totals)
        total.SetEmpty();
    const auto take = [this](int first, int second, int third, int fourth) {
        if (const CBrRrMallNodeInfo* row = FindAssetTotalRow())
        {
            m_totals[first] = row->m_current;
            m_totals[second] = row->m_previous;
        }
        if (const CBrRrMallNodeInfo* row = FindEquityAndLiabilitiesTotalRow())
        {
            m_totals[third] = row->m_current;
            m_totals[fourth] = row->m_previous;
        }
    };
    // Without the report unit flag this pass gives exact amounts. They must be taken before the
    // next pass, which overwrites the same rows.
    CalculateRowAmounts(0);
    take(2, 3, 8, 9);
    // The differences are empty during this pass, since CalculateRowAmounts clears them at its
    // start and the guard keeps them from being refilled. The totals are therefore the bare sums
    // of rounded headings.
    CalculateRowAmounts(kCalcReportUnit | 2);
    take(0, 1, 6, 7);
    const auto difference = [](const CNum2& exact, const CNum2& unit) {
        CNum2 result;
        // The exact total is rounded once and the sum of rounded headings is taken off: 2800
        // kronor in thousands is 2.8 and rounds to 3; headings of 1.4 and 1.4 sum to 2; the
        // difference is 1.
        Rounded(ScaleToTemplateUnit(exact)).Subtract(unit, result);
        return result;
    };
    // Stored only after both passes, because each pass empties the differences in the shared state
    // when it starts.
    m_totals[4] = s.assetDiffCur = difference(m_totals[2], m_totals[0]);
    m_totals[5] = s.assetDiffPrev = difference(m_totals[3], m_totals[1]);
    m_totals[10] = s.otherDiffCur = difference(m_totals[8], m_totals[6]);
    m_totals[11] = s.otherDiffPrev = difference(m_totals[9], m_totals[7]);
    s.totalsGuard = false;
    // Needs the state the second pass left: s.scaling is still on, so the headings give amounts in
    // the report unit, and the balances are still fetched.
    return CalculateBalanceDifference(s.diffCur, s.diffPrev, *this);
}

// Adds the rounded headings of the two halves of the balance sheet; what doesn't cancel is the
// difference. Answers true for any list with rows, also when the amounts stay empty because there
// weren't exactly two sections.
bool CalculateBalanceDifference(CNum2& current, CNum2& previous, CBrRrTreeNodePtrList& list)
{
    current.SetEmpty();
    previous.SetEmpty();
    if (list.IsEmpty())
        return false;
    CBrRrState& s = BrRr();
    // This writes to the shared state: outside a regime the digital report setting is turned off
    // for later readers too.
    if (s.regime == 0)
        s.digitalReport = false;
    const bool byElement = s.regime != 0 && s.digitalReport;
    // Cleared so that the heading sums below aren't read with the asset side of an earlier pass;
    // CalculateHeadingAmounts uses its kept sums outside a computation only when m_assetSideRow is
    // null.
    list.m_assetSideRow = list.m_assetTotalRow = nullptr;
    const CBrRrMallNodeInfo* assetSide = list.FindAssetSideRow();
    const auto outsideAssetSide = [&](const CNodeInfo* row) {
        for (const CNodeInfo* p = list.GetParent(row); p;)
        {
            // Tested before the root test, so an asset side that is itself a root row is still
            // recognised.
            if (p == assetSide)
                return false;
            if (p->m_kind == kNodeRoot || p->m_kind == kNodeEnd)
                return true;
            const CNodeInfo* up = list.GetParent(p);
            // A row that is its own parent would keep the loop going forever.
            if (up == p)
                break;
            p = up;
        }
        return true;
    };
    int sections = 0;
    CNum2 sums[2][2] = {{CNum2(0), CNum2(0)}, {CNum2(0), CNum2(0)}}; // closed section, running
    bool curOutside = false, prevOutside = false;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        list.PrefetchRowAfter(i);
        CBrRrMallNodeInfo& row = *list.Row(i);
        if (!row.IsHeading())
            continue;
        const bool starts = byElement ? (TextEqualsNoCase(row.m_elementName, "TillgangarAbstract") ||
                                         TextEqualsNoCase(row.m_elementName, "EgetKapitalSkulderAbstract"))
                                      : (row.m_kind == kNodeRoot && sections < 3);
        if (starts)
        {
            ++sections;
            // The running sums move to the closed section and start again at 0. After the second
            // start, sums[0] holds the first section and sums[1] gathers the second.
            sums[0][0] = sums[1][0];
            sums[0][1] = sums[1][1];
            sums[1][0] = CNum(0);
            sums[1][1] = CNum(0);
        }
        CNum2 cur, prev;
        int hasValues = 0;
        list.CalculateHeadingAmounts(row, cur, prev, hasValues, false);
        // Each heading is rounded before it is added, as it is when shown; rounding just the
        // section totals would hide the difference looked for.
        AddTo(sums[1][0], Rounded(cur));
        AddTo(sums[1][1], Rounded(prev));
        if (row.HasCurrentRounding())
            curOutside = outsideAssetSide(&row);
        if (row.HasPreviousRounding())
            prevOutside = outsideAssetSide(&row);
    }
    // Sections of 100 and -99 leave 1. If the marked heading lies outside the asset side, the
    // difference is turned to -1, to suit the sign amounts have there.
    if (sections == 2)
    {
        sums[0][0].Add(sums[1][0], current);
        sums[0][1].Add(sums[1][1], previous);
        if (curOutside)
            current = -current;
        if (prevOutside)
            previous = -previous;
    }
    return true;
}

// Compares the rounded sum of the exact headings with the sum of the rounded ones, down to the
// first year-result account row. True means that such a row was found; the two flags then tell
// whether the heading above it is marked to carry the difference.
bool CalculateIncomeStatementRoundingDifference(CNum2& current, CNum2& previous, bool& currentFlagged,
                                                bool& previousFlagged, bool noRowGivesEmpty)
{
    CBrRrTreeNodePtrList& list = BrRr().incomeStatement;
    currentFlagged = previousFlagged = false;
    CNum2 exact[2] = {CNum2(0), CNum2(0)}, rounded[2] = {CNum2(0), CNum2(0)};
    CNum2 exactBefore[2] = {CNum2(0), CNum2(0)}, roundedBefore[2] = {CNum2(0), CNum2(0)};
    const auto difference = [](const CNum2& e, const CNum2& r) {
        CNum2 result;
        Rounded(e).Subtract(r, result);
        return result;
    };
    for (int i = 0; i < list.GetCount(); ++i)
    {
        list.PrefetchRowAfter(i);
        CBrRrMallNodeInfo& row = *list.Row(i);
        // The first row may be a root row; the next one starts another part, which doesn't belong
        // to the result.
        if (i > 0 && row.m_kind == kNodeRoot)
            break;
        if (row.IsHeading())
        {
            for (int y = 0; y < 2; ++y)
            {
                // The year-result account stands under a heading whose amounts already include it.
                // Keeping the sums from before that heading leaves the result out of its own
                // difference.
                exactBefore[y] = exact[y];
                roundedBefore[y] = rounded[y];
            }
            CNum2 cur, prev;
            int hasValues = 0;
            list.CalculateHeadingAmounts(row, cur, prev, hasValues, false);
            AddTo(exact[0], cur);
            AddTo(exact[1], prev);
            AddTo(rounded[0], Rounded(cur));
            AddTo(rounded[1], Rounded(prev));
        }
        else if (row.m_kind == kNodeDocument && list.IsYearResultAccountRow(row))
        {
            // Headings of 1.4 and 1.4 before the result give 3 for the rounded 2.8, less 1 + 1, so
            // the difference is 1.
            current = difference(exactBefore[0], roundedBefore[0]);
            previous = difference(exactBefore[1], roundedBefore[1]);
            const auto* parent = static_cast<const CBrRrMallNodeInfo*>(list.GetParent(&row));
            currentFlagged = parent && parent->HasCurrentRounding();
            previousFlagged = parent && parent->HasPreviousRounding();
            return true;
        }
    }
    // Without a year-result row there is either no difference at all or, when asked for, the one
    // over all headings walked.
    if (noRowGivesEmpty)
    {
        current.SetEmpty();
        previous.SetEmpty();
    }
    else
    {
        current = difference(exact[0], rounded[0]);
        previous = difference(exact[1], rounded[1]);
    }
    return false;
}

// Fills the amounts of every row in one walk from the top. What the walk relies on comes first, in
// this order: balances, rounding differences, asset-side marks, prepared account rows and run
// sums. False means an empty list; the shared differences have been reset by then.
bool CBrRrTreeNodePtrList::CalculateRowAmounts(int flags)
{
    CBrRrState& s = BrRr();
    // The chart is read once for this computation and the ones it runs.
    const bool fetching = !m_balancesFetched;
    if (fetching)
        FetchAccountBalances();
    const CClearOnExit endFetch{m_balancesFetched, fetching};
    // Sum rows read these from the shared state, so values from an earlier pass would otherwise
    // slip into this one.
    for (CNum2* diff : {&s.diffCur, &s.diffPrev, &s.assetDiffCur, &s.assetDiffPrev, &s.otherDiffCur, &s.otherDiffPrev})
        diff->SetEmpty();
    s.scaling = (flags & kCalcReportUnit) != 0;
    const bool incomeStatement = (flags & kCalcIncomeStatement) != 0;
    if (s.scaling)
    {
        if (incomeStatement)
        {
            // The difference is always computed on the shared income statement, so preparing the
            // rows helps only when this list is that one.
            const bool own = this == &s.incomeStatement;
            if (own)
            {
                m_assetSideRow = m_assetTotalRow = nullptr;
                PrepareAccountRows();
            }
            CalculateIncomeStatementDifferences();
            // These rows were prepared outside the computation; the flag is dropped so that the
            // real preparation below decides anew.
            m_prepared = false;
        }
        else if (!s.totalsGuard)
        {
            CalculateBalanceSheetRoundingDifferences();
            // The nested passes set s.scaling for themselves, so this pass states its own setting
            // again.
            s.scaling = true;
        }
    }
    // Reset after the differences are found, because the nested passes use the same marks.
    for (bool& applied : s.applied)
        applied = false;
    if (IsEmpty())
        return false;
    if (!incomeStatement)
    {
        m_assetSideRow = FindAssetSideRow();
        m_assetTotalRow = FindAssetTotalRow();
    }
    else
        m_assetSideRow = m_assetTotalRow = nullptr;
    for (int i = 0; i < GetCount(); ++i)
    {
        PrefetchRowAfter(i);
        Row(i)->m_underAssetSide = false;
    }
    // The side ends at the first end or root row, or at a row on its own level or above. These
    // marks replace a search through the parents while the computation runs.
    if (const int side = IndexOf(m_assetSideRow); side >= 0)
    {
        m_assetSideRow->m_underAssetSide = true;
        for (int i = side + 1; i < GetCount(); ++i)
        {
            CBrRrMallNodeInfo& row = *Row(i);
            if (row.m_kind == kNodeEnd || row.m_kind == kNodeRoot || row.m_level <= m_assetSideRow->m_level)
                break;
            row.m_underAssetSide = true;
        }
    }
    CountRoundingRowsOf(*this, &m_roundingCountCur, &m_roundingCountPrev);
    m_abridgedRows.clear();
    const bool abridged = (flags & kCalcAbridged) != 0;
    if (abridged)
        CollectAbridgedDefinitionRows(this, m_abridgedRows);
    // Set before the preparation, since PrepareAccountRows chooses between the marks and the
    // parents by this flag.
    m_computing = true;
    PrepareAccountRows();
    // Needs the prepared amounts and signs, so it can't come earlier.
    CollectAccountRuns();
    // Going from the top matters: a heading gets its amounts before a later sum row adds a
    // rounding difference to them. The other way round, the heading's own sum would wipe out the
    // difference.
    for (int i = 0; i < GetCount(); ++i)
    {
        PrefetchRowAfter(i);
        CBrRrMallNodeInfo& row = *Row(i);
        row.m_hasValues = 0;
        if (row.m_kind == kNodeDocument)
            continue; // prepared above
        row.m_current.SetEmpty();
        row.m_previous.SetEmpty();
        if (row.m_kind == kNodeSum)
        {
            CBrRrMallNodeInfo* parent = ParentAt(i);
            CalculateSumRow(row, parent, row.m_current, row.m_previous, abridged);
            if (parent && parent->m_level >= 0)
            {
                // A sum row under an account row changes that row's amounts:
                // the next pass prepares the account rows anew.
                if (parent->m_kind == kNodeDocument)
                {
                    // The run sums still hold the parent's old amount, so the remaining sum rows
                    // of this pass walk the rows one by one instead.
                    m_preparedFor.valid = m_runsReady = false;
                    ++m_amountsVersion;
                }
                // A parent with nothing of its own takes the sum of its sum row; with several sum
                // rows the first non-zero one wins, as later ones find the amount filled. An
                // invalid amount is left as it is.
                if (!parent->m_current.IsInvalid() && IsZeroOrEmpty(parent->m_current))
                    parent->m_current = row.m_current;
                if (!parent->m_previous.IsInvalid() && IsZeroOrEmpty(parent->m_previous))
                    parent->m_previous = row.m_previous;
            }
        }
        else if (incomeStatement && IsYearResultHeading(row) && ParentAt(i))
        {
            // The statement's own result: everything above the row, summed
            // as the sum rows above it sum, whether or not the result is
            // booked on its accounts.
            CalculateSumRow(row, ParentAt(i), row.m_current, row.m_previous, abridged);
            // The result heading counts as having values and content even when it is 0.
            row.m_hasValues = 1;
            row.m_noContent = 0;
        }
        else if (row.IsHeading())
            row.m_noContent =
                CalculateHeadingAmounts(row, row.m_current, row.m_previous, row.m_hasValues, s.scaling) ? 0 : 1;
    }
    // After the pass, readers must not take the row amounts as prepared, nor the pointers and
    // marks as current.
    m_computing = false;
    m_prepared = false;
    m_runsReady = false;
    m_abridgedRows.clear();
    m_assetSideRow = m_assetTotalRow = nullptr;
    return true;
}

void CBrRrTreeNodePtrList::CollectAccountRuns()
{
    // The amounts sum rows add: account rows' non-zero values that meet the
    // sign condition, summed from the top. Far below the 64-bit limit the
    // difference of two sums is the sum in between, added one by one.
    constexpr std::int64_t kBound = std::int64_t(1) << 62;
    const size_t count = static_cast<size_t>(GetCount());
    // Stays false on each early return, so CalculateSumRow falls back to its row-by-row walk when
    // an amount is too large.
    m_runsReady = false;
    m_runCur.assign(count + 1, 0);
    m_runPrev.assign(count + 1, 0);
    m_nextHeading.assign(count + 1, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
    {
        PrefetchRowAfter(static_cast<int>(i));
        const CBrRrMallNodeInfo& row = *Row(static_cast<int>(i));
        std::int64_t cur = 0, prev = 0;
        if (row.m_kind == kNodeDocument)
        {
            if (IsNonZeroValue(row.m_current) && RowMatchesSign(row, true))
                cur = row.m_current.GetRaw();
            if (IsNonZeroValue(row.m_previous) && RowMatchesSign(row, false))
                prev = row.m_previous.GetRaw();
        }
        // Amount and sum are each tested against 2^62, so the next addition stays below 2^63 and
        // can't overflow.
        if (cur <= -kBound || cur >= kBound || prev <= -kBound || prev >= kBound)
            return;
        m_runCur[i + 1] = m_runCur[i] + cur;
        m_runPrev[i + 1] = m_runPrev[i] + prev;
        if (m_runCur[i + 1] <= -kBound || m_runCur[i + 1] >= kBound || m_runPrev[i + 1] <= -kBound ||
            m_runPrev[i + 1] >= kBound)
            return;
    }
    // Walking backwards, each entry names the row itself if it is a heading, else the nearest one
    // after it; the last entry, count, means none.
    for (size_t i = count; i-- > 0;)
        m_nextHeading[i] = Row(static_cast<int>(i))->IsHeading() ? static_cast<int>(i) : m_nextHeading[i + 1];
    m_runsReady = true;
}

// Stores amount, sign match and year-result mark in every account row, so that the headings and
// sums of a pass needn't look at the chart. The work is skipped when the rows already hold what
// the same unit and asset side would give.
void CBrRrTreeNodePtrList::PrepareAccountRows()
{
    m_prepared = false;
    const CBrRrState& s = BrRr();
    const bool inUnit = s.scaling && !IsTemplateUnitWhole();
    // Outside a computation the asset side is found by ancestry, inside it
    // by the marks: a prepared sign is reused only under the same rule.
    const CBrRrMallNodeInfo* assetTotal = m_assetSideRow ? m_assetTotalRow : nullptr;
    const CBrRrMallNodeInfo* assetSide = m_assetSideRow && m_computing ? m_assetSideRow : nullptr;
    const bool byAncestry = m_assetSideRow && !m_computing;
    // Each part of this test is something the stored amounts or signs depend on; a new input to
    // them has to be added here and to SPreparedFor as well.
    if (m_balancesFetched && m_preparedFor.valid && !byAncestry && m_preparedFor.inUnit == inUnit &&
        m_preparedFor.unitDivisor == s.unitDivisor && m_preparedFor.assetSide == assetSide &&
        m_preparedFor.assetTotal == assetTotal)
    {
        m_prepared = true;
        return;
    }
    // The description is dropped first and filled in after the loop, so half-changed rows are
    // never taken for finished ones. The new version number also retires the kept heading sums.
    m_preparedFor = SPreparedFor{};
    ++m_amountsVersion;
    for (int i = 0; i < GetCount(); ++i)
    {
        PrefetchRowAfter(i);
        CBrRrMallNodeInfo& row = *Row(i);
        if (row.m_kind != kNodeDocument)
            continue;
        // The row's fetched balances give its account (AccountOf) and its
        // year-result mark (IsYearResultRow) as well.
        const SFetchedBalance* fetched = Fetched(row);
        const int account = fetched ? fetched->account : LeadingNumber(row.m_text);
        if (s.accounts && row.m_text.size() >= 4)
        {
            // One balance in the unit gives both the row's amount and its
            // sign match, as GetAccountRowAmounts and AccountMatchesSign
            // would give them.
            const bool keepSign = !IsOutsideAssetSide(&row);
            // Both years are scaled together once per fetch; later passes in the same unit reuse
            // them.
            if (fetched && inUnit && !fetched->inUnit)
            {
                SFetchedBalance& f = m_fetched[static_cast<size_t>(row.m_fetchSlot)];
                ScaleBalanceToUnit(f.current, s.unitDivisor, f.unitCurrent);
                ScaleBalanceToUnit(f.previous, s.unitDivisor, f.unitPrevious);
                f.inUnit = true;
            }
            for (const bool currentYear : {true, false})
            {
                CNum2 chart, own;
                if (!fetched)
                {
                    chart = AccountBalance(row, account, currentYear, false);
                    own = inUnit ? ScaleToTemplateUnit(chart) : chart;
                }
                const CNum2& exact = !fetched ? chart : currentYear ? fetched->current : fetched->previous;
                const CNum2& balance = !fetched ? own
                                       : inUnit ? (currentYear ? fetched->unitCurrent : fetched->unitPrevious)
                                                : exact;
                // The sign test takes the balance in the unit, as
                // AmountMatchesSign would scale the exact one.
                const bool matches = account == 0 || SignConditionHolds(row.m_signCondition, balance);
                CNum2& amount = currentYear ? row.m_current : row.m_previous;
                if (keepSign)
                    amount = balance;
                else
                    CNum::Negate(balance, amount);
                (currentYear ? row.m_signCur : row.m_signPrev) = matches;
            }
        }
        else
        {
            // Without a chart, or with a text shorter than four characters, the general methods
            // decide on zeros or invalid amounts. They compute afresh here because m_prepared is
            // still false.
            CNum2 current, previous;
            GetAccountRowAmounts(row, current, previous);
            row.m_current = current;
            row.m_previous = previous;
            row.m_signCur = AccountMatchesSign(row, account, true);
            row.m_signPrev = AccountMatchesSign(row, account, false);
        }
        row.m_yearResult = fetched ? fetched->yearResult : IsYearResultAccount(account);
    }
    m_prepared = true;
    // Signs found through the parents aren't remembered, since a computation would find them by
    // the marks.
    if (m_balancesFetched && !byAncestry)
        m_preparedFor = {true, inUnit, s.unitDivisor, assetSide, assetTotal};
}

// Reads every account row's balances from the chart once, and notes each row's parent and position
// in the list. The caller has to clear m_balancesFetched when it is done, as the chart may change
// between computations.
void CBrRrTreeNodePtrList::FetchAccountBalances()
{
    const CKontoHanterare* accounts = BrRr().accounts;
    m_preparedFor = SPreparedFor{};
    // Each row's parent as GetParent finds it: the nearest row before it of
    // a lower level, else the first row.
    const size_t count = static_cast<size_t>(GetCount());
    m_parents.assign(count, -1);
    // The rows of rising levels before the row: index and level, so that
    // the walk back reads no row again.
    std::vector<std::pair<int, int>> open;
    size_t slots = 0;
    m_fetched.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        PrefetchRowAfter(static_cast<int>(i));
        CBrRrMallNodeInfo& row = *Row(static_cast<int>(i));
        row.m_listIndex = static_cast<int>(i);
        const int level = row.m_level;
        // For levels 0, 1, 2, 2, 1 the fourth row drops the third and finds the second as its
        // parent; the fifth drops both the fourth and the second and finds the first.
        while (!open.empty() && open.back().second >= level)
            open.pop_back();
        // The first row keeps -1, which ParentAt turns into null.
        if (i > 0)
            m_parents[i] = open.empty() ? 0 : open.back().first;
        open.emplace_back(static_cast<int>(i), level);
        if (row.m_kind != kNodeDocument)
            continue;
        const int account = LeadingNumber(row.m_text);
        row.m_fetchSlot = static_cast<int>(slots);
        // The slots of the last fetch are filled anew, not made again; the
        // account is looked up where it was found then, if still there.
        if (slots == m_fetched.size())
            m_fetched.push_back(SFetchedBalance{&row, 0, false, false, {}, {}, {}, {}, {}});
        SFetchedBalance& fetched = m_fetched[slots++];
        // As IsYearResultAccount, GetSaldo and GetFgSaldo: a missing account
        // has 0 and no year result.
        const int index = accounts ? accounts->FindKontoIndex(account, fetched.lookup) : -1;
        const CKonto* konto = index < 0 ? nullptr : accounts->GetKontoAt(index);
        fetched.row = &row;
        fetched.account = account;
        fetched.yearResult = konto && IsYearResultBase(konto->m_baskonto);
        fetched.inUnit = false;
        if (konto)
        {
            fetched.current = accounts->GetSaldo(*konto, false);
            fetched.previous = accounts->GetFgSaldo(*konto);
        }
        else
            fetched.current = fetched.previous = CNum(0);
    }
    // Slots left from an earlier, longer list would point at rows that no longer belong to them.
    m_fetched.erase(m_fetched.begin() + static_cast<std::ptrdiff_t>(slots), m_fetched.end());
    m_balancesFetched = true;
    ++m_amountsVersion;
}

// Answers the kept sum of the heading at an index, or null when the caller has to walk the rows
// itself. The sums of all headings are built in one pass and reused until m_amountsVersion
// changes. The pointer goes into that store, so it holds only until the next rebuild.
const CBrRrTreeNodePtrList::SHeadingSum* CBrRrTreeNodePtrList::HeadingSumAt(int index, bool plain) const
{
    const size_t count = static_cast<size_t>(GetCount());
    if (!m_balancesFetched || m_parents.size() != count || index < 0 || static_cast<size_t>(index) >= count ||
        Row(index)->m_kind == kNodeEnd)
        return nullptr;
    if (plain)
    {
        // The rows' amounts must be those of the balances in the unit asked
        // for now; a prepared asset side is found by the marks.
        const CBrRrState& s = BrRr();
        if (!m_preparedFor.valid || m_preparedFor.inUnit != (s.scaling && !IsTemplateUnitWhole()) ||
            m_preparedFor.unitDivisor != s.unitDivisor)
            return nullptr;
    }
    else if (!m_prepared)
        return nullptr;
    // Two stores are needed because the signs can differ: the plain one undoes the asset side's
    // signs, the other takes the rows as prepared.
    std::vector<SHeadingSum>& headingSums = m_headingSums[plain ? 1 : 0];
    if (m_headingSumsVersion[plain ? 1 : 0] != m_amountsVersion || headingSums.size() != count)
    {
        const CBrRrMallNodeInfo* assetSide = plain ? m_preparedFor.assetSide : nullptr;
        const CBrRrMallNodeInfo* assetTotal = plain ? m_preparedFor.assetTotal : nullptr;
        // A heading's walk adds the account rows one level below it up to
        // the first row at its level or above or an end row: those whose
        // parent (the nearest row before of a lower level) is the heading,
        // one level up, with no end row in between; in list order, as the
        // walk adds them.
        headingSums.assign(count, SHeadingSum{{0, 0}, {false, false}, {false, false}, false});
        int lastEnd = -1;
        for (size_t i = 0; i < count; ++i)
        {
            PrefetchRowAfter(static_cast<int>(i));
            const CBrRrMallNodeInfo& row = *Row(static_cast<int>(i));
            if (row.m_kind == kNodeEnd)
                lastEnd = static_cast<int>(i);
            if (row.m_kind != kNodeDocument)
                continue;
            const int parent = m_parents[i];
            // An end row after the parent cuts the row off from its heading, just as the walk
            // would have stopped there.
            if (parent < 0 || parent <= lastEnd || Row(parent)->m_level != row.m_level - 1)
                continue;
            SHeadingSum& sum = headingSums[static_cast<size_t>(parent)];
            // A row that kept its sign (a stored amount is never the
            // smallest 64-bit number, so it negates exactly).
            const bool reversed = assetSide && (&row == assetTotal || row.m_underAssetSide);
            // Either reason alone subtracts the row. A year-result row that also kept its sign is
            // added, since the two reversals cancel.
            const bool subtract = row.m_yearResult != reversed;
            const auto add = [&](int year, const CNum2& amount) {
                sum.added[year] = true;
                sum.hasValues = true;
                if (sum.invalid[year])
                    return;
                std::int64_t result = 0;
                const bool over = subtract ? __builtin_sub_overflow(sum.sums[year], amount.GetRaw(), &result)
                                           : __builtin_add_overflow(sum.sums[year], amount.GetRaw(), &result);
                if (over || result == CNum::kMarker)
                    sum.invalid[year] = true;
                else
                    sum.sums[year] = result;
            };
            if (IsNonZeroValue(row.m_current) && row.m_signCur)
                add(0, row.m_current);
            if (IsNonZeroValue(row.m_previous) && row.m_signPrev)
                add(1, row.m_previous);
        }
        m_headingSumsVersion[plain ? 1 : 0] = m_amountsVersion;
    }
    return &headingSums[static_cast<size_t>(index)];
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::ParentAt(int index) const
{
    // The table fits only the list it was built from; a changed row count sends the search back to
    // GetParent.
    if (m_balancesFetched && m_parents.size() == static_cast<size_t>(GetCount()) && index >= 0 &&
        index < GetCount())
    {
        const int parent = m_parents[static_cast<size_t>(index)];
        return parent < 0 ? nullptr : Row(parent);
    }
    return static_cast<CBrRrMallNodeInfo*>(GetParent(GetAt(index)));
}

// Tells whether the first account row after the heading lies below it. The loop settles the usual
// cases without following parents, and only the unclear ones reach the full search at the end.
bool CBrRrTreeNodePtrList::HasOwnAccountRows(const CBrRrMallNodeInfo& heading, int start) const
{
    // Up to the first account row (FindDocument never looks at the last
    // row): when every row up to it lies deeper than the heading, the parents
    // lead from it back to the heading, unless a root or end row stops them
    // first. A row at the heading's level or above before it leaves it
    // outside, unless the heading is the first row, where GetParent ends.
    bool plain = true;
    for (int j = start + 1; j < GetCount() - 1; ++j)
    {
        const CNodeInfo* row = GetAt(j);
        if (row->m_level <= heading.m_level)
        {
            // An account row at this level, or any such row after a heading that isn't first,
            // means that the heading has none. Only for the first row does the question go on to
            // the full search.
            if (row->m_kind == kNodeDocument || start != 0)
                return false;
            break;
        }
        if (row->m_kind == kNodeDocument)
        {
            if (plain)
                return true;
            break;
        }
        plain = plain && row->m_kind != kNodeRoot && row->m_kind != kNodeEnd;
    }
    const CNodeInfo* first = FindDocument(&heading, false);
    return first && first->m_level > heading.m_level && IndexOf(first) >= 0 && HasAncestor(first, &heading);
}

CNum2 CBrRrTreeNodePtrList::AccountBalance(const CBrRrMallNodeInfo& row, int account, bool currentYear,
                                           bool inUnit) const
{
    // The slot serves only the account it was read for; another number goes to the chart below.
    if (const SFetchedBalance* fetched = Fetched(row); fetched && account == fetched->account)
    {
        if (!inUnit)
            return currentYear ? fetched->current : fetched->previous;
        if (!fetched->inUnit)
        {
            // The scaled pair is filled on first use, even from this const method, and serves both
            // years afterwards.
            SFetchedBalance& f = m_fetched[static_cast<size_t>(row.m_fetchSlot)];
            f.unitCurrent = ScaleToTemplateUnit(f.current);
            f.unitPrevious = ScaleToTemplateUnit(f.previous);
            f.inUnit = true;
        }
        return currentYear ? fetched->unitCurrent : fetched->unitPrevious;
    }
    // The chart must exist here: the callers test BrRr().accounts first.
    const CKontoHanterare& accounts = *BrRr().accounts;
    const CNum2 balance = currentYear ? accounts.GetSaldo(account, false) : accounts.GetFgSaldo(account);
    return inUnit ? ScaleToTemplateUnit(balance) : balance;
}

int CBrRrTreeNodePtrList::AccountOf(const CBrRrMallNodeInfo& row) const
{
    const SFetchedBalance* fetched = Fetched(row);
    return fetched ? fetched->account : LeadingNumber(row.m_text);
}

bool CBrRrTreeNodePtrList::IsYearResultRow(const CBrRrMallNodeInfo& row, int account) const
{
    if (const SFetchedBalance* fetched = Fetched(row); fetched && account == fetched->account)
        return fetched->yearResult;
    return IsYearResultAccount(account);
}

bool CBrRrTreeNodePtrList::AccountRowMatchesSign(const CBrRrMallNodeInfo& row, bool currentYear) const
{
    return AccountMatchesSign(row, AccountOf(row), currentYear);
}

bool CBrRrTreeNodePtrList::AmountMatchesSign(const CBrRrMallNodeInfo& row, bool apply, bool useFirst,
                                             const CNum& first, const CNum& second) const
{
    // A false `apply` switches the condition off, so the amount matches whatever it is.
    if (!apply || row.m_signCondition == 0)
        return true;
    CNum2 amount;
    amount = useFirst ? first : second;
    // Scaled before the test, so an amount that becomes 0.00 in the unit counts as zero, as in
    // PrepareAccountRows.
    if (BrRr().scaling && !IsTemplateUnitWhole())
        amount = ScaleToTemplateUnit(amount);
    return SignConditionHolds(row.m_signCondition, amount);
}

// Adds the stored amounts of the account rows one level down, without sign conditions or reversal
// for the year result. The totals start empty, not 0, and stay so when no child has a value; false
// means that both years came to nothing.
bool CBrRrTreeNodePtrList::SumChildAccountRows(const CBrRrMallNodeInfo& row, CNum2& current,
                                               CNum2& previous) const
{
    current.SetEmpty();
    previous.SetEmpty();
    const int start = IndexOf(&row);
    if (start < 0)
        return false;
    for (int i = start + 1; i < GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& child = *Row(i);
        if (child.m_kind == kNodeEnd || child.m_level <= row.m_level)
            break;
        if (child.m_kind != kNodeDocument || child.m_level != row.m_level + 1)
            continue;
        if (child.m_current.IsValue())
            AddTo(current, child.m_current);
        if (child.m_previous.IsValue())
            AddTo(previous, child.m_previous);
    }
    return IsNonZeroValue(current) || IsNonZeroValue(previous);
}

void CBrRrTreeNodePtrList::GetBalanceSheetTotals(CNum2 (&totals)[12])
{
    // The totals are filled as a by-product of finding the rounding differences, which the report
    // unit flag sets off.
    CalculateRowAmounts(kCalcReportUnit | 2);
    for (int i = 0; i < 12; ++i)
        totals[i] = m_totals[i];
}

void CBrRrTreeNodePtrList::RollUpSums(const CBrRrMallNodeInfo* resultRow)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *Row(i);
        if (row.m_kind == kNodeEnd)
            break;
        // Headings with intervals have amounts from their own accounts and must keep them.
        if (!row.IsHeading() || !row.m_intervals.empty())
            continue;
        // A heading of headings shows no amount of its own: its roll-up only
        // fills the sum rows under it.
        row.m_current.SetEmpty();
        // The returned sum isn't needed. Inner headings are rolled up again when the loop reaches
        // them, which is harmless because each sum row is set anew, not added to.
        RollUpHeading(row, resultRow);
    }
}

// Sums the headings one level down, following those without intervals into their own sub-headings,
// and writes the sum so far into each sum row passed. Only the current year is rolled up.
CNum2 CBrRrTreeNodePtrList::RollUpHeading(CBrRrMallNodeInfo& heading, const CBrRrMallNodeInfo* resultRow)
{
    CNum2 sum(0);
    const int start = IndexOf(&heading);
    if (start < 0)
        return sum;
    for (int i = start + 1; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *Row(i);
        if (row.m_kind == kNodeEnd || row.m_level <= heading.m_level)
            break;
        if (row.IsHeading())
        {
            if (row.m_level == heading.m_level + 1)
            {
                const CNum2 part = row.m_intervals.empty() ? RollUpHeading(row, resultRow) : row.m_current;
                if (!part.IsEmpty())
                    AddTo(sum, part);
            }
            else
                RollUpHeading(row, resultRow);
        }
        else if (row.m_kind == kNodeSum && row.m_level == heading.m_level + 1)
        {
            // Only headings above the sum row are in it: after headings of 100 and 50 it gets 150,
            // and a third heading below counts for later sum rows only.
            row.m_current = sum;
            if (resultRow && (TextEqualsNoCase(row.m_text, "Summa eget kapital") ||
                              TextEqualsNoCase(row.m_text, "Summa eget kapital och skulder")))
                AddTo(row.m_current, resultRow->m_current);
        }
    }
    return sum;
}

// Counts the rows marked to carry a rounding difference, for each year by itself. Either pointer
// may be null when that year isn't wanted.
void CountRoundingRowsOf(const CBrRrTreeNodePtrList& list, int* current, int* previous)
{
    int cur = 0, prev = 0;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        list.PrefetchRowAfter(i);
        cur += list.Row(i)->HasCurrentRounding() ? 1 : 0;
        prev += list.Row(i)->HasPreviousRounding() ? 1 : 0;
    }
    if (current)
        *current = cur;
    if (previous)
        *previous = prev;
}

void CountRoundingRows(int* current, int* previous)
{
    // Always counts in the shared balance sheet, whichever list the caller is working on.
    CountRoundingRowsOf(BrRr().balanceSheet, current, previous);
}

bool HasYearResultAccountRow()
{
    const CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    // Works from the row texts and the chart, so it needs no computed amounts; without a chart the
    // answer is false.
    for (int i = 0; i < rr.GetCount(); ++i)
        if (rr.Row(i)->m_kind == kNodeDocument && IsYearResultAccount(LeadingNumber(rr.Row(i)->m_text)))
            return true;
    return false;
}

void CalculateIncomeStatementDifferences()
{
    CBrRrState& s = BrRr();
    bool currentFlagged = false, previousFlagged = false;
    // Passing true empties both differences when the statement has no year-result row, so nothing
    // is spread over the headings then. The flags are required by the call but not used here.
    CalculateIncomeStatementRoundingDifference(s.diffCur, s.diffPrev, currentFlagged, previousFlagged, true);
}
