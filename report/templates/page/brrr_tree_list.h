#pragma once

#include <string>
#include <vector>

#include "closing/tree/tree_list.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

// The lines of a template as the template page shows them: the global
// balance sheet or income statement, four columns per row (text, this year,
// last year, the debit or credit condition).
class CBrRrTreeList : public CPTreeList
{
public:
    explicit CBrRrTreeList(bool balanceSheet = true) : m_balanceSheet(balanceSheet) {}

    bool IsBalanceSheet() const { return m_balanceSheet; }
    CBrRrTreeNodePtrList& GetList() const { return m_balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement; }
    CTreeNodePtrList& GetNodeList() override { return GetList(); }
    // Roots of the income statement stay open.
    bool MayCollapseRoot(int) override { return m_balanceSheet; }
    // The amounts of the balance sheet (flags 0) or the income statement (1).
    virtual void RecalculateAmounts(bool balanceSheet);
    CBrRrMallNodeInfo* GetSelectedRow() const { return static_cast<CBrRrMallNodeInfo*>(GetSelectedNode()); }

    // The row's four tab-separated columns. The text takes the share count
    // for "xx aktier"; an amount column is filled for account and sum rows
    // and for amounts other than 0 (empty for a negative amount of a row with
    // a sign condition); the last column is "Debet" or "Kredit".
    static std::string RowColumns(const CBrRrMallNodeInfo& row);

    // Where a dragged line would be dropped (null: nowhere); `asChild` tells
    // whether the dragged row would become the target's child.
    CBrRrMallNodeInfo* FindDropTarget(bool allowSame, bool& asChild, int sourceLine, int targetLine) const;

private:
    bool m_balanceSheet;
};

// One entry of the template lines' right-click menu.
struct STemplateMenuItem
{
    std::string text;
    int command = 0;
};
inline constexpr int kTemplateRowCommand = 64127;   // change the row, or open the account of an account row
inline constexpr int kTemplateLinkRowCommand = 64135; // the heading that collects an account's base account
inline constexpr int kTemplateTranslateCommand = 45023;
// The entries for the selected row: an account row offers its account and
// its heading; any other row its properties, and its translation when the
// report may have English texts. None without a row.
std::vector<STemplateMenuItem> TemplateContextMenuItems(const CBrRrMallNodeInfo* row, bool englishAvailable);
