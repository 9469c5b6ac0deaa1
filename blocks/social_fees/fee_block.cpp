/*
 * Keeps the cells of the accrued fee forms in one map per kind and hands them out by id, so a form
 * calculates with cell numbers instead of members. A form binds its cells before it reads them; an
 * unbound id yields a shared fallback object or false. Rate filling writes cells, sets whether
 * they can be edited and records the rates that were lacking, and the closing checks later turn
 * that record into findings.
 */
#include "blocks/social_fees/fee_block.h"

#include <algorithm>

#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "util/file/message_box.h"

bool& CFeeBlock::K2Accepted()
{
    static bool accepted = false;
    return accepted;
}

std::vector<std::uint8_t> CFeeBlock::GetBlockHiddenSections(bool forPrint)
{
    // 255 closes a run, so the print centre gets one run holding 101 and 127. Otherwise each
    // layout numbered 0 or above adds a bare 255: three such layouts give {255, 255, 255}.
    if (PrintCentreRunning && forPrint)
        return {101, 127, 255};
    std::vector<std::uint8_t> runs;
    for (int layout : GetLayoutList())
        if (layout >= 0)
            runs.push_back(255);
    return runs;
}

CNum& CFeeBlock::Num(int id)
{
    // Whole kronor are searched before percentages, so an id bound as both would answer with the
    // whole-kronor cell.
    if (auto it = m_whole.find(id); it != m_whole.end())
        return *it->second;
    if (auto it = m_percent.find(id); it != m_percent.end())
        return *it->second;
    static CNum0E none;
    // Set invalid again on every call, so a value written through an unknown id does not reach the
    // next reader, and a sum that uses such an id turns invalid instead of counting it as 0.
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CFeeBlock::Text(int id)
{
    if (auto it = m_texts.find(id); it != m_texts.end())
        return *it->second;
    static CBlkString none;
    return none;
}

CBlkLongE& CFeeBlock::Long(int id)
{
    if (auto it = m_longs.find(id); it != m_longs.end())
        return *it->second;
    static CBlkLongE none;
    return none;
}

bool CFeeBlock::Switch(int id) const
{
    auto it = m_switches.find(id);
    return it != m_switches.end() && it->second->Get();
}

void CFeeBlock::SetSwitch(int id, bool on)
{
    if (auto it = m_switches.find(id); it != m_switches.end())
        it->second->SetValue(on);
}

void CFeeBlock::BindWhole(int id, int max)
{
    // Binding an id again replaces its cell, which leaves earlier references from Num dangling.
    // HasCells looks at this map alone, so a form has to bind at least one whole-kronor cell to
    // count as bound.
    auto& cell = m_whole[id];
    cell = std::make_unique<CBlkNum0E>();
    cell->Bind(*this, id, 0, max);
}

void CFeeBlock::BindPercent(int id)
{
    auto& cell = m_percent[id];
    cell = std::make_unique<CBlkNum4E>();
    // This limit is far wider than a percentage; the 0 to 100 range is enforced in
    // ValidateCellText.
    cell->Bind(*this, id, 0, 99999999);
}

bool CFeeBlock::ValidateCellText(int cellId, const std::string& text, bool /*store*/, std::string& message,
                                 bool& mayContinue)
{
    mayContinue = false;
    return !m_percent.contains(cellId) || RefusePercentOutOfRange(text, message);
}

void CFeeBlock::BindText(int id, int max)
{
    auto& cell = m_texts[id];
    cell = std::make_unique<CBlkString>();
    cell->Bind(*this, id, 0, max);
}

void CFeeBlock::BindLong(int id, int max)
{
    auto& cell = m_longs[id];
    cell = std::make_unique<CBlkLongE>();
    cell->Bind(*this, id, 0, max);
}

void CFeeBlock::BindDate(int id)
{
    auto& cell = m_dates[id];
    cell = std::make_unique<CBlkDate>();
    cell->Bind(*this, id);
}

void CFeeBlock::BindSwitch(int id)
{
    auto& cell = m_switches[id];
    cell = std::make_unique<CBlkBoolF>();
    cell->Bind(*this, id);
}

void CFeeBlock::NoteMissing(int constant, int year)
{
    // Several cells may share a rate: the one-page forms fill both 1101 and 1505 from constant 17,
    // which gives one finding when both years are the same and two when they differ.
    const auto pair = std::make_pair(constant, year);
    if (std::find(m_missing.begin(), m_missing.end(), pair) == m_missing.end())
        m_missing.push_back(pair);
}

void CFeeBlock::FillPercent(int cell, int constant, int year)
{
    if (std::optional<CNum4> v = PercentFromRates(CConstantHandler::GetProgramStore(), constant, year))
    {
        Num(cell) = *v;
        SetCellEditable(cell, false);
        return;
    }
    // A cell without a value is made invalid, not 0, so that PremiumOf passes the gap on to the
    // totals as soon as there is a wage sum.
    if (!Num(cell).IsValue())
        Num(cell).SetInvalid();
    SetCellEditable(cell, true);
    NoteMissing(constant, year);
}

void CFeeBlock::FillKronor(int cell, int constant, int year)
{
    if (std::optional<CNum0> v = KronorFromRates(CConstantHandler::GetProgramStore(), constant, year))
        Num(cell) = *v;
    else
    {
        // Unlike FillPercent, this drops the value the cell had and leaves its editability alone.
        Num(cell).SetInvalid();
        NoteMissing(constant, year);
    }
}

bool CFeeBlock::AskK2(bool guarded)
{
    // The note doubles as the test for the K2 regime, being empty under any other. A refusal is
    // not stored, so the next guarded change asks again, while one acceptance silences the
    // question for all forms.
    if (GetK2VacationPayNote().empty() || K2Accepted() || !guarded)
        return true;
    if (PMessageBoxQuestion("Denna sida ska inte användas i K2-tamrell. Vill du ända använda sidan?",
                            "Fortsätt;Avbryt", 1, 2) != 1)
        return false;
    K2Accepted() = true;
    return true;
}

void CFeeBlock::AddMissingRateChecks(CCheckList& list, const ICheckedBlock& self)
{
    // A rate the rates file lacks makes the premiums on it invalid: the user
    // types it (or clears the update switch) before the appendix is done.
    for (const auto& [constant, year] : m_missing)
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            MissingRateCheckText(constant, year),
            MissingRateCheckHeading(self.GetAppendixNumber() + " " + self.GetName(), constant, year), 0, GetType(), GetIndex(), 0, 1));
}

void CFeeBlock::AddProposalCheck(CCheckList& list, const IAppendixRuleContext& context)
{
    // Without a checked block for this type and index, neither the rate findings nor the ledger
    // check is added.
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
    {
        AddMissingRateChecks(list, *self);
        AddBilageSaldoDiffCheck(list, *self);
    }
}
