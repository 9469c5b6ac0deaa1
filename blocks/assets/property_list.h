#pragma once

#include <map>
#include <memory>
#include <string>

#include "blocks/assets/fastighet.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_field.h"

inline constexpr int kBlk127Type = 127, kBlk129Type = 129, kBlk130Type = 130, kBlk126Type = 126;

// The kind a creation code selects for a list type; -1 none. 130 lists
// only hyreshus dwellings, whatever its code says.
int ParsePropertyKind(int type, const std::string& codeText);
class CBlkCollection;
// Whether a property list of the code's type and property kind ("127.H")
// exists among the blocks: each kind is kept on one list.
bool PropertyKindExists(const CBlkCollection& blocks, const std::string& code);

class CPropertyPage : public CBlkVariabler
{
public:
    static constexpr int kRows = 27;
    static constexpr int kName = 1050, kDwellings = 1100, kValueYear = 1150, kShare = 1250, kAssessed = 1350,
                         kBasis = 1450, kFee = 1550, kTotal = 1790;
    explicit CPropertyPage(CBlkData2Multi& block);
    void RegisterCells(int page) override;
    void InitPage(int page) override;
    void CarryFrom(CBlkVariabler& previous) override;
    CBlkString& Name(int row) { return dynamic_cast<CBlkString&>(*m_fields.at(kName + row)); }
    CBlkIntE& Int(int cell) { return dynamic_cast<CBlkIntE&>(*m_fields.at(cell)); }
    CNum& Num(int cell) { return dynamic_cast<CNum&>(*m_fields.at(cell)); }

private:
    std::map<int, std::unique_ptr<CBlkField>> m_fields;
};

// "127", "129", "130": the properties of one property type, the owner's
// basis and fee or tax per row and their total.
class CBlkFastighetUB : public CBlkData2Multi
{
public:
    explicit CBlkFastighetUB(int type);
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CPropertyPage>(*this); }
    std::vector<int> GetPageLayoutList() const override;
    CPropertyPage& PageAt(int index) const { return *static_cast<CPropertyPage*>(GetPage(index)); }
    bool UsesAccountCell() const override { return false; }
    void SetCreateParameter(const std::string& codeText) override;
    int GetKind() const { return m_kind; }
    std::string GetKindCode() const;
    void Recalculate(int calcKey, int cellId) override;
    void Recalc(bool /*markModified*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    // Every row recomputed with its own basis; the block's total and the
    // bases that count for the summary added.
    void AddPropertyTotals(CNum& total, CNum& basisSum);
    // The closing year the fees are taken for.
    int ClosingYear() const;

private:
    void CreatePrototype();
    void RecalcPage(int cellId, int page, CNum* basisSum);
    bool CheckEditedValue(CPropertyPage& page, int column, int row);

    int m_kind = -1;
    std::unique_ptr<CFastighet> m_prototype;
    std::string m_firstProblem;
    mutable CBlkRowTable m_rowTables[2];
};
