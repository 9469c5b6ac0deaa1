/*
 * Compares appendix blocks with the ledger and with the appendices they take values from, and adds
 * a CBilageCheck warning to the caller's list for what does not agree. The payroll-tax and
 * accrued-fee checks read an account number and an amount from the block's cells and hand them to
 * AddBilageKontoDiffChecks, where LedgerRule compares them with the account's balance. The
 * transfer checks then pick one source block and compare its cells with the block's own through
 * AnyPairDiffers. No state is kept between calls. Invalid amounts depend on the path: LedgerRule
 * reports them as unchecked, while the cell comparison lets them pass.
 */
#include "check/appendix_rules.h"

#include <initializer_list>
#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
std::string AmountText(const CNum2& value)
{
    return value.FormatText(1, kNumSepLocale, kNumSepLocale);
}

CNum2 Negated(const CNum2& value)
{
    CNum2 result;
    CNum::Negate(value, result);
    return result;
}

// Empty and invalid amounts come back unchanged, so callers must still test the state of the
// result before using it as a number.
CNum2 Absolute(const CNum2& value)
{
    return value.IsValue() && value < CNum2(0) ? Negated(value) : value;
}

// Two amounts differ only when neither is invalid; an empty one counts as 0.
bool Differ(const CNum2& a, const CNum2& b)
{
    if (a.IsInvalid() || b.IsInvalid())
        return false;
    // An empty cell against 0 therefore agrees, while an empty cell against 250 differs.
    const CNum2 left = a.IsEmpty() ? CNum2(0) : a;
    const CNum2 right = b.IsEmpty() ? CNum2(0) : b;
    return left != right;
}

// Starts from a real 0, so an empty cell list gives 0 and not an empty amount. Add writes to a
// separate variable, which is then copied back to the running total.
CNum2 Sum(const ICheckedBlock& block, std::initializer_list<int> cells)
{
    CNum2 total(0);
    for (int cell : cells)
    {
        CNum2 next;
        total.Add(block.GetCellAmount(cell), next);
        total = next;
    }
    return total;
}

CNum2 Minus(const CNum2& a, const CNum2& b)
{
    CNum2 result;
    a.Subtract(b, result);
    return result;
}

// The amount a payroll-tax or accrued-fee appendix shows for its account:
// the negated correction cell when it holds an amount, else the plain one.
CNum2 AccountAmount(const ICheckedBlock& block, int negatedCell, int plainCell)
{
    // With 400 in the negated cell the result is -400, whatever the plain cell holds. An empty,
    // invalid or zero negated cell falls through to the plain one.
    const CNum2 negated = block.GetCellAmount(negatedCell);
    if (negated.IsValue() && negated != CNum2(0))
        return Negated(negated);
    return block.GetCellAmount(plainCell);
}

// The account number is itself typed into a cell of the block. If that cell is empty or holds no
// usable number there is no account to compare with, and the rule ends without a finding.
void LedgerRuleForAccountCell(CCheckList& list, const ICheckedBlock& block, int accountCell, int negatedCell,
                              int plainCell, const IAppendixRuleContext& context)
{
    if (block.IsCellEmpty(accountCell))
        return;
    const CNum2 account = block.GetCellAmount(accountCell);
    if (!account.IsValue())
        return;
    // Filled by position, so the order must follow the fields of SAppendixAmount: name, block
    // type, amount, appendix number, block index.
    SAppendixAmount appendix{block.GetName(), block.GetBlockType(), AccountAmount(block, negatedCell, plainCell),
                             block.GetAppendixNumber(), block.GetBlockIndex()};
    CNum2 whole = account;
    whole.Round(0);
    // The raw value is divided by 1000000 to get whole units, so account 2510 is held as
    // 2510000000. Rounding first matters because the integer division would only cut the decimals
    // off.
    AddBilageKontoDiffChecks(list, static_cast<int>(whole.GetRaw() / 1000000), appendix, context);
}

// The finding points at the block that took the values over, not at the source. The source appears
// only in the text, with its number and heading.
void AddTransferFinding(CCheckList& list, const ICheckedBlock& block, const ICheckedBlock& source)
{
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 43, "\t" + LoadResString(check_text::kAppendicesDiffer),
        FormatArgs(LoadResString(check_text::kAppendicesDifferText), block.GetAppendixNumber(), block.GetHeading(),
                   source.GetAppendixNumber(), source.GetHeading()),
        check_text::kAdviceAppendicesDiffer, block.GetBlockType(), block.GetBlockIndex(), 0, 26));
}

// The values taken over cannot be compared: the appendix they come from is
// missing, or there is more than one to take them from.
void AddUncheckedTransferFinding(CCheckList& list, const ICheckedBlock& block, bool ambiguous)
{
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 43, "\t" + LoadResString(check_text::kTransferUnchecked),
        FormatArgs(LoadResString(ambiguous ? check_text::kTransferSourceAmbiguousText
                                           : check_text::kTransferSourceMissingText),
                   block.GetAppendixNumber(), block.GetHeading()),
        check_text::kAdviceAppendicesDiffer, block.GetBlockType(), block.GetBlockIndex(), 0, 26));
}

// The source of the values a payroll-tax appendix takes over: the first
// block of the newer fee type when there is no older one, or the only
// block of the older type when there is no newer one.
const ICheckedBlock* TransferSource(const IAppendixRuleContext& context, int newerType, int olderType, bool& newer)
{
    const int n = context.GetBlockCount(newerType);
    const int m = context.GetBlockCount(olderType);
    if (n != 0 && m == 0)
    {
        newer = true;
        return context.GetBlock(newerType, 0);
    }
    if (m == 1 && n == 0)
    {
        newer = false;
        return context.GetBlock(olderType, 0);
    }
    // Reached when there is no block of either type, when both types exist, or when there are
    // several of the older type. For example, one newer and one older block give null. `newer` is
    // then left as the caller set it, so it may be read only after a non-null result.
    return nullptr;
}

// Stops at the first difference, since a block gets one transfer finding however many cells
// disagree. A pair with an invalid amount counts as agreeing, because Differ decides.
bool AnyPairDiffers(const std::vector<std::pair<CNum2, CNum2>>& pairs)
{
    for (const auto& [own, expected] : pairs)
        if (Differ(own, expected))
            return true;
    return false;
}
} // namespace

// Returns 1 only when the account exists, which tells the caller that a comparison with the ledger
// makes sense. A null block gives 0 without a finding, a missing account gives 0 with one.
int AddBilageKontoSaknasCheck(CCheckList& list, const ICheckedBlock* block, int account, int focusCell,
                              const IAppendixRuleContext& context)
{
    if (!block)
        return 0;
    if (context.AccountExists(account))
        return 1;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 23, block->GetAppendixNumber() + "\t" + LoadResString(check_text::kAppendixAccountMissing),
        block->GetAppendixNumber() + " " + block->GetName(), check_text::kAdviceAppendixAccountMissing,
        block->GetBlockType(), block->GetBlockIndex(), focusCell, 2));
    return 0;
}

// Judges by the closing transactions the block proposes: none means that nothing is left to book,
// and the result is 1. Otherwise only the first proposal is used for the amount, shown without its
// sign, so a proposal of -300 is reported as 300.
int AddBilageSaldoDiffCheck(CCheckList& list, const ICheckedBlock& block)
{
    const std::vector<CNum2> proposals = block.CollectBookingProposals();
    if (proposals.empty())
        return 1;
    const CNum2 amount = Absolute(proposals.front());
    const std::string reference = "\t" + LoadResString(check_text::kAppendixLedgerDiffers);
    // A proposal of exactly 0 has no difference worth printing, so it gets code 22 and a text
    // without an amount. Empty and invalid amounts fail IsValue and take the other branch.
    if (amount.IsValue() && amount == CNum2(0))
        list.AddCheck(std::make_unique<CBilageCheck>(kCheckWarning, 22, reference,
                                                     block.GetAppendixNumber() + " " + block.GetName(),
                                                     check_text::kAdviceAppendixLedgerDiffers, block.GetBlockType(),
                                                     block.GetBlockIndex(), 0, 1));
    else
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 21, reference,
            FormatArgs(LoadResString(check_text::kAppendixDifferenceText), block.GetAppendixNumber(), block.GetName(),
                       AmountText(amount)),
            check_text::kAdviceAppendixLedgerDiffers, block.GetBlockType(), block.GetBlockIndex(), 0, 1));
    return 0;
}

// The order matters: the ledger comparison runs only once the account is known to exist, so a
// missing account gives one finding and not two. Cell 60 gets the focus for the missing account.
int AddBilageKontoAndSaldoChecks(CCheckList& list, const ICheckedBlock& block, int account,
                                 const IAppendixRuleContext& context)
{
    if (AddBilageKontoSaknasCheck(list, &block, account, 60, context) != 1)
        return 0;
    return AddBilageSaldoDiffCheck(list, block);
}

// Compares the previous year's values. The difference is the appendix minus the ledger and keeps
// its sign, so 80 in the appendix against 100 in the ledger is shown as -20. An invalid value on
// either side ends the rule without a finding.
int AddBilageFgSaldoDiffCheck(CCheckList& list, const ICheckedBlock& block, const CNum& ledgerPrevious,
                              const CNum2& appendixPrevious, int focusCell)
{
    if (appendixPrevious.IsInvalid() || ledgerPrevious.IsInvalid() || appendixPrevious == ledgerPrevious)
        return 1;
    CNum2 difference;
    appendixPrevious.Subtract(ledgerPrevious, difference);
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 24, "\t" + LoadResString(check_text::kAppendixPreviousDiffers),
        FormatArgs(LoadResString(check_text::kAppendixDifferenceText), block.GetAppendixNumber(), block.GetName(),
                   AmountText(difference)),
        check_text::kAdviceAppendixPreviousDiffers, block.GetBlockType(), block.GetBlockIndex(), focusCell, 18));
    return 1;
}

namespace
{
// The amount to compare comes in `amount`, not in appendix.amount, because the negated variant
// compares with the sign turned. The other fields of `appendix` only name the block and locate it
// for the finding.
void LedgerRule(CCheckList& list, int account, const SAppendixAmount& appendix, const CNum2& amount, int advice,
                int group, const IAppendixRuleContext& context)
{
    CNum2 balance = context.GetBalance(account);
    if (balance.IsEmpty())
        balance = CNum2(0);
    if (amount.IsInvalid() || balance.IsInvalid())
    {
        // An invalid amount or balance cannot prove agreement, so it is reported under the same
        // code 38 as a difference but with its own texts.
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38, "\t" + LoadResString(check_text::kAppendixLedgerUnchecked),
            FormatArgs(LoadResString(check_text::kAppendixLedgerUncheckedText), appendix.appendixNumber, appendix.name,
                       account),
            advice, appendix.blockType, appendix.blockIndex, 0, group));
        return;
    }
    const CNum2 shown = amount.IsEmpty() ? CNum2(0) : amount;
    if (shown == balance)
        return;
    // Only the size is shown: a balance of 1200 against 1500 in the appendix gives 300, as does
    // the reverse.
    const CNum2 difference = Absolute(Minus(balance, shown));
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 38, "\t" + LoadResString(check_text::kAppendixLedgerDiffers),
        FormatArgs(LoadResString(check_text::kAppendixAccountDifferenceText), appendix.appendixNumber, appendix.name,
                   account, difference),
        advice, appendix.blockType, appendix.blockIndex, 0, group));
}
} // namespace

void AddBilageKontoDiffChecks(CCheckList& list, int account, const SAppendixAmount& appendix,
                              const IAppendixRuleContext& context)
{
    LedgerRule(list, account, appendix, appendix.amount, check_text::kAdviceAppendixAccountDiffers, 23, context);
}

// For appendices that show the amount with the opposite sign to the ledger: 1000 in the appendix
// agrees with a balance of -1000. The finding gets its own advice and group 28 in place of 23.
void AddBilageKontoDiffChecksNegated(CCheckList& list, int account, const SAppendixAmount& appendix,
                                     const IAppendixRuleContext& context)
{
    LedgerRule(list, account, appendix, Negated(appendix.amount), check_text::kAdviceAppendixNegatedDiffers, 28,
               context);
}

// The account is read from cell 1860. Cell 3771 goes before 3770 when it holds an amount other
// than 0, and its sign is then turned.
void CheckSocAvgAccount2011(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context)
{
    LedgerRuleForAccountCell(list, block, 1860, 3771, 3770, context);
}

void CheckSocAvgAccount2011b(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context)
{
    LedgerRuleForAccountCell(list, block, 1860, 6071, 6070, context);
}

void CheckPayrollTaxTransfersNH2011(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return;
    // Runs before the source is looked up, so the ledger is checked even when the transfer
    // comparison has to stop.
    LedgerRuleForAccountCell(*list, *block, 1280, 1321, 1320, context);
    bool newer = false;
    const ICheckedBlock* source = TransferSource(context, 124, 116, newer);
    if (!source)
    {
        // TransferSource gives null both for no source and for too many. Any block of either type
        // at this point means the choice was ambiguous, for example one of type 124 beside one of
        // type 116; a sum of 0 means the source is missing.
        AddUncheckedTransferFinding(*list, *block, context.GetBlockCount(124) + context.GetBlockCount(116) > 0);
        return;
    }
    const ICheckedBlock& b = *block;
    const ICheckedBlock& s = *source;
    bool differs = false;
    // Which source cells feed the block depends on the source's type and, for the newer type, on
    // its yes/no cells 1005 and 3005. The more of these are answered yes, the more is gathered in
    // cell 1020. Cells that should then receive nothing, 1030 and later also 1040, must be empty.
    if (!newer)
        differs = AnyPairDiffers({{b.GetCellAmount(1020), s.GetCellAmount(1450)},
                                  {b.GetCellAmount(1030), Minus(s.GetCellAmount(1702), s.GetCellAmount(1704))},
                                  {b.GetCellAmount(1040), s.GetCellAmount(4190)}});
    else if (!s.IsCellSet(1005))
        differs = AnyPairDiffers({{b.GetCellAmount(1020), s.GetCellAmount(1770)},
                                  {b.GetCellAmount(1030), Minus(s.GetCellAmount(1940), s.GetCellAmount(1960))},
                                  {b.GetCellAmount(1040), s.GetCellAmount(3720)}});
    else if (!s.IsCellSet(3005))
        differs = AnyPairDiffers({{b.GetCellAmount(1020), Sum(s, {1550, 1560, 1610, 1620, 1630, 1640})},
                                  {b.GetCellAmount(1040), s.GetCellAmount(3720)}}) ||
                  !b.IsCellEmpty(1030);
    else
        differs = AnyPairDiffers({{b.GetCellAmount(1020),
                                   Sum(s, {1550, 1560, 1610, 1620, 1630, 1640, 3540, 3550, 3600, 3610, 3620, 3630})}}) ||
                  !b.IsCellEmpty(1040) || !b.IsCellEmpty(1030);
    if (differs)
        AddTransferFinding(*list, b, s);
}

void CheckPayrollTaxTransfersNB2011(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return;
    LedgerRuleForAccountCell(*list, *block, 1310, 1361, 1360, context);
    bool newer = false;
    const ICheckedBlock* source = TransferSource(context, 125, 118, newer);
    if (!source)
    {
        AddUncheckedTransferFinding(*list, *block, context.GetBlockCount(125) + context.GetBlockCount(118) > 0);
        return;
    }
    const ICheckedBlock& b = *block;
    const ICheckedBlock& s = *source;
    std::vector<std::pair<CNum2, CNum2>> pairs;
    if (newer)
    {
        // The two arrays are read in parallel: own[i] must equal theirs[i], so 3440 is compared
        // with 3090 and 3300 with 6290. A new pair needs an entry at the same place in both arrays
        // and a higher loop limit.
        const int own[] = {3440, 3470, 3500, 3520, 3140, 3200, 3260, 3300};
        const int theirs[] = {3090, 3100, 3110, 3190, 6170, 6180, 6190, 6290};
        for (int i = 0; i < 8; ++i)
            pairs.push_back({b.GetCellAmount(own[i]), s.GetCellAmount(theirs[i])});
    }
    else
        pairs = {{b.GetCellAmount(3440), s.GetCellAmount(3005)},
                 {b.GetCellAmount(3470), s.GetCellAmount(3006)},
                 {b.GetCellAmount(3500), s.GetCellAmount(3007)},
                 {b.GetCellAmount(3140), Sum(s, {2010, 2030})},
                 {b.GetCellAmount(3200), Sum(s, {2020, 2040})},
                 {b.GetCellAmount(3260), Sum(s, {2010, 2020, 2030, 2040})}};
    if (AnyPairDiffers(pairs))
        AddTransferFinding(*list, b, s);
}

void CheckPayrollTaxTransfersNH2025(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return;
    LedgerRuleForAccountCell(*list, *block, 1280, 1321, 1320, context);
    // There is one possible source type here, and exactly one block of it is required. None gives
    // the text for a missing source, two or more the text for an ambiguous one.
    const ICheckedBlock* fora = context.GetBlockCount(138) == 1 ? context.GetBlock(138, 0) : nullptr;
    if (!fora)
    {
        AddUncheckedTransferFinding(*list, *block, context.GetBlockCount(138) > 1);
        return;
    }
    const CNum2 s1 = Sum(*fora, {1470, 1520, 1570, 1730, 1780, 1830, 1880});
    const CNum2 s2 = Sum(*fora, {4550, 4560, 4570, 4610, 4620, 4630, 4640});
    const bool agreement = fora->IsCellSet(1040);
    const bool second = fora->IsCellSet(4015);
    // The two sums are only moved between the three cells, so a + b + c stays s1 + s2. With s1 =
    // 1000 and s2 = 500, no yes answers give 0, 1000 and 500; cell 1040 alone gives 1000, 0 and
    // 500; both cells give 1500, 0 and 0.
    CNum2 a = agreement ? s1 : CNum2(0);
    if (second)
    {
        CNum2 total;
        a.Add(s2, total);
        a = total;
    }
    const CNum2 b = agreement ? CNum2(0) : s1;
    const CNum2 c = second ? CNum2(0) : s2;
    if (AnyPairDiffers({{block->GetCellAmount(1020), a}, {block->GetCellAmount(1030), b}, {block->GetCellAmount(1040), c}}))
        AddTransferFinding(*list, *block, *fora);
}
