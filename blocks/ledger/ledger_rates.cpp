/*
 * Finds the VAT rate for the year of a block's closing date and adds a warning to the check list
 * when a rate is missing. Year 0 stands for a closing date that is not set and runs through all
 * three functions.
 */
#include "blocks/ledger/ledger_rates.h"

#include <memory>

#include "blocks/blk_data2.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "closing/constants/constant_handler.h"

int RateYearOf(CBlkData2& block)
{
    const CPDate& date = block.ClosingDate();
    return date.HasValue() ? date.GetYear() : 0;
}

std::optional<double> BlockVatRate(CBlkData2& block)
{
    const int year = RateYearOf(block);
    // Without a year no rate is looked up, and the caller gets an empty optional instead of a rate
    // of 0.
    if (year == 0)
        return std::nullopt;
    return GetVatRate(CConstantHandler::GetProgramStore(), year);
}

void AddMissingRateCheck(CBlkData2& block, CCheckList& list, const IAppendixRuleContext& context,
                         const std::string& what, int year)
{
    // The warning needs the appendix's number and name, so a block unknown to the context adds
    // none.
    const ICheckedBlock* self = context.GetBlock(block.GetType(), block.GetIndex());
    if (!self)
        return;
    const std::string yearText = year ? std::to_string(year) : std::string("bokslutsåret");
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 38, "\t" + what + " för " + yearText + " saknas i procentfilen.",
        self->GetAppendixNumber() + " " + self->GetName() + ": " + what + " saknas", 0, block.GetType(),
        block.GetIndex(), 0, 1));
}
