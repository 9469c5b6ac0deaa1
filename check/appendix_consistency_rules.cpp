// Appendix kinds, versions and values that must agree, and the tax
// allocation reserve rules.

#include <algorithm>
#include <memory>

#include "check/appendix_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kAppendixListType = 70; // a finding of this type leads to the appendix list

// Apart from 34, these are the same types that CheckNewerPayrollTaxAppendices lists; a new payroll
// tax type concerns both places.
bool IsPayrollTaxType(int type)
{
    static const int kTypes[] = {34, 94, 95, 107, 108, 112, 113, 114, 117, 119, 122, 123};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// The findings of these rules all pass through here. The kind defaults to a warning, so a rule
// that reports an error must pass kCheckError itself. The reference is split by a tab, with
// nothing before it unless a prefix is given.
void Add(CCheckList& list, int code, int referenceId, const std::string& text, int advice, int type, int index,
         int cell, int group, int kind = kCheckWarning, const std::string& referencePrefix = std::string())
{
    list.AddCheck(std::make_unique<CBilageCheck>(kind, code, referencePrefix + "\t" + LoadResString(referenceId), text,
                                                 advice, type, index, cell, group));
}

CNum2 Negated(const CNum2& value)
{
    CNum2 result;
    CNum::Negate(value, result);
    return result;
}

// The deficit carried forward of a block, as a whole number.
CNum2 Deficit(const ICheckedBlock& block)
{
    // Type 28 keeps the amount in cell 2141, types 71 and 93 in 3510.
    const int cell = block.GetBlockType() == 28 ? 2141 : 3510;
    CNum2 amount = block.GetCellAmount(cell);
    // An empty cell takes part in the comparison as 0, so it disagrees with a block that has an
    // amount.
    if (amount.IsEmpty())
        amount = CNum2(0);
    // Rounding comes before the comparison, so amounts that differ only in small decimals, such as
    // 100.2 and 100, agree.
    if (amount.IsValue())
        amount.Round(0);
    // Types 28 and 71 hold the deficit with the opposite sign to type 93. After the turn, -500 in
    // a type 28 block and 500 in a type 93 block are equal.
    return block.GetBlockType() == 93 ? amount : Negated(amount);
}

// Both sides must be values, so an invalid amount does not count as a disagreement.
bool DisagreeValues(const CNum2& a, const CNum2& b)
{
    return a.IsValue() && b.IsValue() && a != b;
}

// A missing or invalid start date gives 0. The callers test for a year after 2018, so without a
// usable date no adjustment appendix is demanded.
int StartYear(const IAppendixRuleContext& context)
{
    const CPDateEx start = context.GetFiscalYearStart();
    return start.IsEmpty() || !start.IsValid() ? 0 : start.GetYear();
}

bool HasOtherTaxAdjustmentAppendix(const IAppendixRuleContext& context)
{
    return context.GetBlockCount(75) > 0 || context.GetBlockCount(133) > 0;
}
} // namespace

// Compares in two steps: first each block with the one before it of the same type, then the last
// block of each type with that of the other types. The result is 1 with or without a finding; only
// the list tells whether the amounts differ.
int CheckDeficitCarryForwardValues(CCheckList& list, const IAppendixRuleContext& context)
{
    std::vector<std::string> numbers;
    bool disagree = false;
    struct SLast
    {
        bool present = false;
        CNum2 amount;
    } last[3];
    const int types[3] = {28, 71, 93};
    for (int t = 0; t < 3; ++t)
    {
        bool first = true;
        CNum2 previous;
        for (int i = 0; i < context.GetBlockCount(types[t]); ++i)
        {
            const ICheckedBlock* block = context.GetBlock(types[t], i);
            if (!block)
                continue;
            const CNum2 amount = Deficit(*block);
            // Numbers are gathered from the blocks that agree too, because the finding names the
            // whole group and the difference may show only later.
            if (!block->GetAppendixNumber().empty())
                numbers.push_back(block->GetAppendixNumber());
            if (!first && DisagreeValues(previous, amount))
                disagree = true;
            previous = amount;
            first = false;
            last[t] = {true, amount};
        }
    }
    // The pairs are indexes into types: 28 with 71, 28 with 93 and 71 with 93. A type without
    // blocks is not present and takes no part.
    if (!disagree)
        for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}})
            if (last[a].present && last[b].present && DisagreeValues(last[a].amount, last[b].amount))
                disagree = true;
    if (!disagree)
        return 1;
    std::sort(numbers.begin(), numbers.end());
    std::string joined;
    for (const std::string& number : numbers)
        joined += (joined.empty() ? "" : ", ") + number;
    Add(list, 44, check_text::kDeficitDiffers, FormatArgs(LoadResString(check_text::kDeficitDiffersText), joined),
        check_text::kAdviceDeficitDiffers, kAppendixListType, 0, 0, 27);
    return 1;
}

int CheckTaxDebtAppendixCount(CCheckList& list, const IAppendixRuleContext& context)
{
    if (context.GetBlockCount(28) > 1)
        Add(list, 47, check_text::kTaxDebtCount, LoadResString(check_text::kTaxDebtCountText),
            check_text::kAdviceTaxDebtCount, kAppendixListType, 0, 0, 30);
    return 1;
}

int CheckPayrollTaxAppendixCount(CCheckList* list, const IAppendixRuleContext& context)
{
    if (!list)
        return 0;
    int count = 0;
    // The increment stands last in the condition, so only payroll tax blocks are counted. The
    // first one passes and each later one gets a finding with its own number: three in the tree
    // give two findings.
    for (const ICheckedBlock* block : context.GetTreeBlocks())
        if (block && IsPayrollTaxType(block->GetBlockType()) && ++count > 1)
            Add(*list, 16, check_text::kPayrollTaxCount,
                FormatArgs(LoadResString(check_text::kPayrollTaxCountText), block->GetAppendixNumber()),
                check_text::kAdvicePayrollTaxCount, kAppendixListType, 0, 0, 15);
    return 1;
}

namespace
{
// Presence of a type is what counts: it gives one finding, named after its first block, however
// many blocks of the type there are. The appendix number goes before the tab of the reference.
void NewerVersions(CCheckList& list, const IAppendixRuleContext& context, std::initializer_list<int> types, int code,
                   int advice, int group)
{
    for (int type : types)
    {
        if (context.GetBlockCount(type) == 0)
            continue;
        const ICheckedBlock* block = context.GetBlock(type, 0);
        if (!block)
            continue;
        Add(list, code, check_text::kOlderVersion,
            FormatArgs(LoadResString(check_text::kOlderVersionText), block->GetHeading()), advice, type, 0, -1, group,
            kCheckWarning, block->GetAppendixNumber());
    }
}
} // namespace

void CheckNewerSocialFeeAppendices(CCheckList& list, const IAppendixRuleContext& context)
{
    NewerVersions(list, context, {111, 116, 118, 124, 125}, 90, check_text::kAdviceNewerSocialFees, 69);
}

void CheckNewerPayrollTaxAppendices(CCheckList& list, const IAppendixRuleContext& context)
{
    NewerVersions(list, context, {122, 123, 117, 119, 94, 107, 112, 95, 108, 113, 114}, 91,
                  check_text::kAdviceNewerPayrollTax, 70);
}

int CheckAppendicesOutsideCheck(CCheckList& list, const IAppendixRuleContext& context)
{
    for (const ICheckedBlock* block : context.GetTreeBlocks())
    {
        if (!block)
            continue;
        const int type = block->GetBlockType();
        // These findings lead to the block itself by type and index, not to the appendix list.
        if (type == 59 || type == 70 || type == 134)
            Add(list, 20, check_text::kOutsideCheck,
                FormatArgs(LoadResString(check_text::kOutsideCheckText), block->GetAppendixNumber(), block->GetName()),
                check_text::kAdviceOutsideCheck, type, block->GetBlockIndex(), 0, 7);
    }
    return 1;
}

// Tests whether the appendix fits the kind of fiscal year. Types 122, 117, 94, 107 and 112 belong
// to a calendar year, types 123, 119, 95, 108, 113 and 114 to a broken one. Each type stands in
// one branch only, so a block gets at most one finding: type 122 in a broken year gives code 17,
// type 123 in a calendar year code 18, and type 34 nothing.
int CheckLoneskattBilaga(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return 0;
    const int type = block->GetBlockType();
    const bool broken = context.IsBrokenFiscalYear();
    const std::string number = block->GetAppendixNumber();
    const auto add = [&](int code, int reference, int text, int advice, int group) {
        Add(*list, code, reference, FormatArgs(LoadResString(text), number), advice, kAppendixListType, 0, 0, group);
    };
    const auto in = [type](std::initializer_list<int> types) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    if (type == 122 && broken)
        add(17, check_text::kLoneskattUseBroken, check_text::kLoneskattUseBrokenText, check_text::kAdviceUseBroken, 17);
    else if (type == 123 && !broken)
        add(18, check_text::kLoneskattUseCalendar, check_text::kLoneskattUseCalendarText,
            check_text::kAdviceUseCalendar, 16);
    else if (in({117, 94, 107, 112}) && broken)
        add(17, check_text::kYieldTaxUseBroken, check_text::kYieldTaxUseBrokenText, check_text::kAdviceUseBroken, 17);
    else if (in({119, 95, 108, 113, 114}) && !broken)
        add(18, check_text::kYieldTaxUseCalendar, check_text::kYieldTaxUseCalendarText, check_text::kAdviceUseCalendar,
            16);
    return 1;
}

// Each company form accepts one of the three types: form 1 type 75, form 2 type 133 and form 3
// type 110. The tests exclude each other by form, so type 133 with form 1 gives code 35 alone.
// Another form gives no finding.
int CheckTaxAdjustmentAppendixForm(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context)
{
    const int type = block.GetBlockType();
    const int form = context.GetCompanyForm();
    const std::string number = block.GetAppendixNumber();
    if ((type == 110 || type == 133) && form == 1)
        Add(list, 35, check_text::kUseLimitedCompanyForm,
            FormatArgs(LoadResString(check_text::kUseLimitedCompanyFormText), number),
            check_text::kAdviceUseLimitedCompanyForm, kAppendixListType, 0, 0, 21);
    if ((type == 75 || type == 133) && form == 3)
        Add(list, 36, check_text::kUsePartnershipForm, FormatArgs(LoadResString(check_text::kUsePartnershipFormText), number),
            check_text::kAdviceUsePartnershipForm, kAppendixListType, 0, 0, 20);
    if ((type == 75 || type == 110) && form == 2)
        Add(list, 49, check_text::kUseFoundationForm, FormatArgs(LoadResString(check_text::kUseFoundationFormText), number),
            check_text::kAdviceUseFoundationForm, kAppendixListType, 0, 0, 31);
    return 1;
}

void CheckStandardIncomeRateShare(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return;
    const CPDateEx start = context.GetFiscalYearStart();
    // The share is 1 unless the year is known to start before 2019: a start in July 2018 expects
    // 0.72, a start in January 2019 or a missing date expects 1.
    CNum2 expected(1);
    // The text must be written with a decimal comma, as that is the separator passed to Parse.
    if (!start.IsEmpty() && start.IsValid() && start.GetYear() < 2019)
        expected.Parse("0,72", ',', ' ');
    CNum2 share = block->GetCellAmount(1340);
    // An invalid share is left alone, but an empty one becomes 0 below and is reported, since
    // neither expected share is 0.
    if (share.IsInvalid() || expected.IsInvalid())
        return;
    if (share.IsEmpty())
        share = CNum2(0);
    if (share == expected)
        return;
    Add(*list, 67, check_text::kRateShare,
        FormatArgs(LoadResString(check_text::kRateShareText), block->GetAppendixNumber(), block->GetName()),
        check_text::kAdviceRateShare, block->GetBlockType(), block->GetBlockIndex(), 0, 44);
}

void CheckTaxAllocationReserve(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context)
{
    if (!list || !block)
        return;
    const ICheckedBlock& b = *block;
    const auto text = [&](int id) { return FormatArgs(LoadResString(id), b.GetAppendixNumber(), b.GetName()); };
    const CNum2 maximum = b.GetCellAmount(10016);
    const CNum2 allocation = b.GetCellAmount(10017);
    // An allocation equal to the maximum is accepted. If either cell is empty or invalid there is
    // nothing to compare.
    if (maximum.IsValue() && allocation.IsValue() && maximum < allocation)
        Add(*list, 45, check_text::kAllocationTooLarge, text(check_text::kAllocationTooLargeText),
            check_text::kAdviceAllocationTooLarge, b.GetBlockType(), b.GetBlockIndex(), 0, 29, kCheckError);
    if (!b.IsCellEmpty(10020) && !b.IsCellEmpty(10017))
    {
        const int account = context.FindAccountByBaseAccount(8810);
        // The cells hold an account number as an amount, so the account found for base account
        // 8810 is turned into a CNum2 before the comparison.
        const auto holds = [&](int cell) {
            const CNum2 value = b.GetCellAmount(cell);
            return value.IsValue() && value == CNum2(account);
        };
        // One finding is enough even when both cells hold the account.
        if (holds(12010) || holds(920))
            Add(*list, 39, check_text::kAccount8810Used, text(check_text::kAccount8810UsedText),
                check_text::kAdviceAccount8810Used, b.GetBlockType(), b.GetBlockIndex(), 0, 24, kCheckError);
    }
    const CNum2 addition = b.GetCellAmount(10030);
    // Only an addition above 0 calls for the adjustment appendix. Type 75 or 133 anywhere in the
    // closing meets the demand, whatever the company form.
    if (StartYear(context) > 2018 && addition.IsValue() && addition > CNum2(0) && !HasOtherTaxAdjustmentAppendix(context))
        CheckReversalAdjustmentAppendix(list, b.GetBlockType(), b.GetAppendixNumber(), b.GetName(), context);
}

void CheckReversalAdjustmentAppendix(CCheckList* list, int blockType, const std::string& appendixNumber,
                                     const std::string& blockName, const IAppendixRuleContext& context)
{
    // Repeats the year and appendix tests of CheckTaxAllocationReserve, so the rule also holds
    // when it is called directly.
    if (!list || StartYear(context) <= 2018 || HasOtherTaxAdjustmentAppendix(context))
        return;
    Add(*list, 74, check_text::kAdjustmentAppendixMissing,
        FormatArgs(LoadResString(check_text::kAdjustmentAppendixMissingText), appendixNumber, blockName),
        context.GetCompanyForm() == 2 ? check_text::kAdviceAdjustmentMissingFoundation
                                      : check_text::kAdviceAdjustmentMissing,
        blockType, 0, 0, 51, kCheckError);
}
