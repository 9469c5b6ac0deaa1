#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"

class ICheckedBlock;

// The common ground of the accrued social-fee forms: their cells kept by id
// (whole kronor, four-decimal percentages, texts, account numbers, dates,
// switches), the rates the rates file lacked at the last update, and the
// program-wide acceptance of the K2 question.
class CFeeBlock : public CBlkData2
{
public:
    CNum& Num(int id);
    CBlkString& Text(int id);
    CBlkLongE& Long(int id);
    bool Switch(int id) const;
    void SetSwitch(int id, bool on);
    // The rates the rates file lacked at the last update: (constant, year).
    const std::vector<std::pair<int, int>>& MissingRates() const { return m_missing; }
    bool UsesRates() const override { return true; }
    std::vector<std::pair<int, int>> LackedRates() const override { return m_missing; }
    // True once the user chose "Fortsätt" at the K2 question in this run.
    static bool& K2Accepted();
    // A printout from the print centre leaves out the sections 101 and 127
    // (the footer's prepared-by and date); otherwise every layout of the
    // block, header and footer too, gets its own empty run.
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    // The forms keep no header account: the analysis follows the account of
    // a focused account cell of the form, and nothing else.
    int ShowFocusAccount(int cellId) override { return IsFocusAccountCell(cellId) ? AccountInCell(cellId) : 0; }
    // A percentage typed outside 0-100 % is refused with the range: every
    // percentage of the forms is a share of a wage sum.
    bool ValidateCellText(int cellId, const std::string& text, bool store, std::string& message,
                          bool& mayContinue) override;

protected:
    // The account cells whose own account the analysis follows.
    virtual bool IsFocusAccountCell(int /*cellId*/) const { return false; }
    void BindWhole(int id, int max = 99999999);
    void BindPercent(int id);
    void BindText(int id, int max);
    void BindLong(int id, int max);
    void BindDate(int id);
    void BindSwitch(int id);
    bool HasCells() const { return !m_whole.empty(); }
    CBlkDate& Date(int id) { return *m_dates.at(id); }
    // A percentage from the rates file into a cell, locked; a missing one
    // leaves a typed value (else shows invalid), opens the cell and is
    // listed.
    void FillPercent(int cell, int constant, int year);
    void FillKronor(int cell, int constant, int year);
    void ClearMissing() { m_missing.clear(); }
    // The K2 question for a guarded cell: false refuses the change.
    bool AskK2(bool guarded);
    // The ledger check of the proposals (the appendix rule of the check).
    void AddProposalCheck(CCheckList& list, const IAppendixRuleContext& context);
    // One finding for each rate the rates file lacked at the last update.
    void AddMissingRateChecks(CCheckList& list, const ICheckedBlock& self);

    std::map<int, std::unique_ptr<CBlkNum0E>> m_whole;
    std::map<int, std::unique_ptr<CBlkNum4E>> m_percent;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkLongE>> m_longs;
    std::map<int, std::unique_ptr<CBlkDate>> m_dates;
    std::map<int, std::unique_ptr<CBlkBoolF>> m_switches;

private:
    void NoteMissing(int constant, int year);
    std::vector<std::pair<int, int>> m_missing;
};
