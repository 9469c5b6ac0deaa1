#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"

class CKontoHanterare;
class CBlk000;

// One account-interval item of a template row: the interval text begins
// with the account number; the sign condition is 0 (any balance), 1
// (positive balances only) or 2 (negative balances only).
struct CBlk000TemplateItem
{
    std::string intervalText;
    int signCondition = 0;
};

// A balance-sheet or income-statement template row that a main appendix can
// be linked to, with its account-interval items in list order.
struct CBlk000TemplateRow
{
    int id = -1;
    std::string text;
    std::vector<CBlk000TemplateItem> items;
    // The row's account intervals as the template gives them ("1910-1940").
    std::string intervals;
};

inline constexpr int kMaxRowLinks = 10;

// The ten row links of a main appendix's node in the appendix tree; -1 is a
// free slot.
struct CBlk000RowLinks
{
    int ids[kMaxRowLinks] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Puts the id into the first free slot; false (ignored) when all ten are
    // taken.
    bool Add(int rowId);
    // Frees the first slot holding the id, then packs.
    void Remove(int rowId);
    // Moves the free slots to the end, keeping the order of the others.
    void Pack();
    bool Contains(int rowId) const;
    bool IsEmpty() const;
};

// One item of an appendix's action checklist.
struct CBlk000ActionItem
{
    std::string check;
    bool ready = false;
    CPDate readyDate{EDateInit::Unset};
    std::string signature;
    std::string comment;
    std::string reference;
    std::string previousComment;
    std::string previousReference;
};

// Per closing: the new-closing flow's one-time fix-up of row 47.
struct CBlk000ClosingFlags
{
    bool rowFixupRequested = false;
    bool rowFixupDone = false;
};

// What a main appendix needs of the open closing, the templates and the
// appendix tree. The closing implements it; tests give small models.
class IBlk000Context
{
public:
    virtual ~IBlk000Context() = default;
    virtual CKontoHanterare& Accounts() = 0;
    // The row with the id in the balance-sheet template, else in the
    // income-statement template; null when in neither.
    virtual const CBlk000TemplateRow* FindTemplateRow(int rowId) const = 0;
    // Every row of the balance-sheet template, then of the income statement.
    virtual std::vector<const CBlk000TemplateRow*> GetTemplateRows() const { return {}; }
    // The links of the block's node; null when the block has no node.
    virtual CBlk000RowLinks* GetRowLinks(const CBlk000& block) = 0;
    // Every main appendix of the closing in block-list order.
    virtual std::vector<CBlk000*> GetMainAppendices() = 0;
    virtual CBlk000ClosingFlags& ClosingFlags() = 0;
    // True when a sub-appendix of the block (a child, grandchild ...) linked
    // to the account reports a zero or invalid reconcile amount for it.
    virtual bool IsAccountLinkedBelow(const CBlk000& /*block*/, int /*account*/) const { return false; }
    // The accounting regime (2 is K2).
    virtual int GetRegime() const { return 0; }
    virtual std::string GetOrganisationNumber() const { return {}; }
    virtual CPDate GetClosingEndDate() const { return CPDate(EDateInit::Unset); }
    virtual CPDate GetPreviousEndDate() const { return CPDate(EDateInit::Unset); }
    virtual bool HasNoPreviousYearDates() const { return false; }
    virtual std::string GetCompanyName() const { return {}; }
    // The print centre prints without the prepared-by signature and date.
    virtual bool NoSignatureAndDatePrint() const { return false; }
    // The action checklist of the appendix with the block id, in its order.
    virtual std::vector<CBlk000ActionItem> GetActionItems(int /*blockId*/) const { return {}; }
    // A warning for the user (the rows that did not fit on the pages).
    virtual void Warn(const std::string& /*text*/) {}
    // Whether the block's node in the appendix tree has no row link and no
    // sub-appendix.
    virtual bool IsUnlinkedLeaf(const CBlk000& /*block*/) const { return false; }
};
