#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/assets/import/import_records.h"

class CImportAnl;

// Block type indexes the import creates.
inline constexpr int kImportPurchaseType = 30;  // "017"
inline constexpr int kImportDisposalType = 31;  // "018"
inline constexpr int kImportTaxRuleType = 33;   // "020"
inline constexpr int kImportScheduleType = 35;  // "022"
inline constexpr int kImportExcessType = 58;    // "040"
inline constexpr int kImportPlanType = 62;      // "022Plan"
inline constexpr int kImportBuildingType = 90;  // "022DPlan"

// One appendix group of an import: the assets of one block type and asset
// account (for 022 also of one appendix code), in the order they came.
class CBlk2Create
{
public:
    explicit CBlk2Create(CImportValues* first) : m_first(first) {}
    virtual ~CBlk2Create() = default;

    virtual bool Matches(int typeIndex, const CImportValues& asset) const;
    virtual std::string GetTitle() const = 0;
    virtual int GetTypeIndex() const = 0;
    virtual std::string GetCode() const = 0;
    int GetAccount() const { return m_first ? m_first->Account(kAssetAccount) : 0; }
    const CImportValues* First() const { return m_first; }

    bool selected = true;

protected:
    CImportValues* m_first;
};

class CBlk2Create017 : public CBlk2Create
{
public:
    using CBlk2Create::CBlk2Create;
    std::string GetTitle() const override { return "Årets inköp"; }
    int GetTypeIndex() const override { return kImportPurchaseType; }
    std::string GetCode() const override { return "017"; }
};

class CBlk2Create018 : public CBlk2Create
{
public:
    using CBlk2Create::CBlk2Create;
    std::string GetTitle() const override { return "Årets utrangering och försäljning"; }
    int GetTypeIndex() const override { return kImportDisposalType; }
    std::string GetCode() const override { return "018"; }
};

class CBlk2Create022 : public CBlk2Create
{
public:
    using CBlk2Create::CBlk2Create;
    bool Matches(int typeIndex, const CImportValues& asset) const override;
    std::string GetTitle() const override;
    int GetTypeIndex() const override { return kImportScheduleType; }
    std::string GetCode() const override { return m_first ? m_first->appendixCode : std::string(); }
};

class CBlk2Create022d : public CBlk2Create
{
public:
    using CBlk2Create::CBlk2Create;
    std::string GetTitle() const override { return "Avskrivningar enligt plan"; }
    int GetTypeIndex() const override { return kImportBuildingType; }
    std::string GetCode() const override { return "022DPlan"; }
};

class CBlk2Create022p : public CBlk2Create
{
public:
    using CBlk2Create::CBlk2Create;
    std::string GetTitle() const override { return "Avskrivningar enligt plan"; }
    int GetTypeIndex() const override { return kImportPlanType; }
    std::string GetCode() const override { return "022Plan"; }
};

// What an appendix block does with an import. The blocks that take
// assets or a tax-depreciation record implement it.
class IAssetImportTarget
{
public:
    virtual ~IAssetImportTarget() = default;
    virtual void SetImported(bool on) = 0;
    // Block 020: the record's main and complementary rule.
    virtual void ImportTaxRule(const CImportTaxRule& /*rule*/) {}
    // From the run's list of the block's kind, starting at the position,
    // every record of the creator's type and asset account until the block
    // is full; the position becomes the first record not taken, or -1.
    virtual void ImportRows(const CBlk2Create& /*creator*/, const CImportAnl& /*run*/, int& position)
    {
        position = -1;
    }
    // The assets the last `ImportRows` could not write (a value its cells
    // cannot hold), one line each naming the asset; emptied by the call.
    virtual std::vector<std::string> TakeRefused() { return {}; }
};

// Where the run creates its appendices: the open closing's appendix tree.
class IAssetImportHost
{
public:
    virtual ~IAssetImportHost() = default;
    virtual CAssetImportDates Dates() const = 0;
    virtual bool AccountExists(int account) const = 0;
    virtual std::string AccountName(int account) const = 0;
    // The appendices earlier imports made, as (block type, block id).
    virtual std::vector<std::pair<int, int>> ImportedAppendices() = 0;
    virtual bool HasMainAppendix(int account) = 0;
    // Whether an appendix of the type can take the import's records.
    virtual bool CanFill(int typeIndex) const = 0;
    // A new appendix of the type below the account's main appendix; null
    // when it could not be made.
    virtual IAssetImportTarget* CreateBelowAccount(int typeIndex, int account, const std::string& title,
                                                   const std::string& code) = 0;
    // A new 020 below the 040 of the main appendix of account 2150 (the
    // 040 made when missing); null when there is no such main appendix or
    // a block could not be made.
    virtual IAssetImportTarget* CreateTaxRuleAppendix(const std::string& title) = 0;
    // After a 020 was filled: its parent 040 computes again.
    virtual void NotifyParent(IAssetImportTarget& block) = 0;
    virtual void SetModified(IAssetImportTarget& block) = 0;
    // While rows are imported the block's account check only offers to
    // create a missing account.
    virtual void SetImportFlag(IAssetImportTarget& block, bool on) = 0;
    virtual void RemoveAppendix(int blockType, int blockId) = 0;
    virtual void Renumber() = 0;
};

// One row of the choice dialog.
struct CImportChoiceRow
{
    std::string text;
    bool ticked = false;
};

// One import of the fixed-asset register's export into the open closing:
// reads the assets and the three tax-depreciation records, sorts every asset
// into the appendix lists it belongs to, groups each list by asset account,
// lets the user tick the appendices to create, creates them and only then
// removes the earlier imported appendices that the new ones replace.
class CImportAnl
{
public:
    // The nine lists, by position.
    enum EList : int
    {
        kPurchases = 0,
        kDisposals = 1,
        k022A = 2,
        k022B = 3,
        k022C = 4,
        kBuildings = 5,
        k022E = 6,
        k022F = 7,
        kPlan = 8,
        kListCount = 9,
    };

    // Shows the choice rows; true when the user pressed OK, with `rows`
    // carrying the ticks.
    using ChooseFunction = std::function<bool(CImportAnl& run, std::vector<CImportChoiceRow>& rows)>;

    CImportAnl(IAssetImportHost& host, ChooseFunction choose);
    virtual ~CImportAnl();
    CImportAnl(const CImportAnl&) = delete;
    CImportAnl& operator=(const CImportAnl&) = delete;

    void SetFromText(bool fromText) { m_fromText = fromText; }

    // The whole run; everything is reported to the user. True when
    // appendices were created.
    bool Import(const std::string& pathOrText);

    // Steps of the run, public for the dialog and the tests.
    bool Open(const std::string& pathOrText);
    void Collect();
    void SortAssets();
    bool HasSomething() const;
    std::vector<CImportChoiceRow> ChoiceRows() const;
    // A tick changed in row `row`: the total and the two other rules
    // exclude each other.
    void OnCheckChange(std::vector<CImportChoiceRow>& rows, int row) const;
    void ApplyChoice(const std::vector<CImportChoiceRow>& rows);
    // Creates the chosen appendices and removes the earlier imported ones
    // they replace; the report text for the user.
    std::string CreateBlocks();

    CBlk2Create* GetCreator(int typeIndex, CImportValues& asset);
    const std::vector<std::unique_ptr<CImportValues>>& List(int list) const
    {
        return m_lists[static_cast<std::size_t>(list)];
    }
    // The list a block of the type takes its rows from (022: its group's
    // letter A, B, C, E or F); -1 for none.
    static int ListOfBlock(int typeIndex, const std::string& code);
    const std::vector<std::unique_ptr<CBlk2Create>>& Creators() const { return m_creators; }
    CImportTaxRule& Rule(int kind) { return m_rules[static_cast<std::size_t>(kind)]; }
    const CImportTaxRule& Rule(int kind) const { return m_rules[static_cast<std::size_t>(kind)]; }
    CXMLReader& Reader() { return m_reader; }
    // The row of a rule in the choice rows; -1 without one.
    int RuleRow(int kind) const;
    std::string DescribeCreator(const CBlk2Create& creator) const;

private:
    bool WithinYear(const std::string& dateText) const;
    void Add(int list, int typeIndex, CXMLReader::Node element);
    bool CreateGroup(CBlk2Create& creator, std::vector<std::string>& failures, std::vector<std::string>& refused);

    IAssetImportHost& m_host;
    ChooseFunction m_choose;
    CXMLReader m_reader;
    std::array<CImportTaxRule, 3> m_rules{CImportTaxRule(0), CImportTaxRule(1), CImportTaxRule(2)};
    std::array<std::vector<std::unique_ptr<CImportValues>>, kListCount> m_lists;
    std::vector<std::unique_ptr<CBlk2Create>> m_creators;
    bool m_fromText = false;
    CAssetImportDates m_dates;
};

// The title as the appendix gets it: enclosing single quotes dropped.
std::string UnquotedTitle(const std::string& title);
