/*
 * Checks that main appendices and template rows cover each other: rows with a balance should have
 * an appendix under their heading, and outside K2 a row should be claimed by one appendix only.
 * The appendices come from IMainAppendixFacts as a copied list, the rows from the shared templates
 * of BrRr(). FindMainAppendixForRow joins the two by row id. A further rule demands an appendix
 * for opening periodisation funds. The rules return 1 whatever they find; findings go to the list.
 */
#include "check/appendix_coverage_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdAppendixList = 33110;

int CheckRowsWithoutMainAppendix(const CBrRrTreeNodePtrList& rows, CCheckList& list,
                                 const IMainAppendixFacts& facts, bool balanceSheet)
{
    const std::vector<SMainAppendix> appendices = facts.GetMainAppendices();
    int lastHeading = -1;
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *rows.Row(i);
        if (row.m_kind != kNodeDocument)
            continue;
        const CNodeInfo* parent = nullptr;
        // The heading is the nearest earlier row with a lower level: in rows of levels 1, 2, 3, 3
        // both rows of level 3 find the row of level 2.
        for (int j = i - 1; j >= 0 && !parent; --j)
            if (rows.Row(j)->m_level < row.m_level)
                parent = rows.Row(j);
        // Rows without a heading or a balance demand no appendix, and they leave lastHeading as it
        // was.
        if (!parent || !facts.AccountHasRowBalance(LeadingNumber(row.m_text), row))
            continue;
        if (parent->m_id != lastHeading && !FindMainAppendixForRow(appendices, parent->m_id))
            list.AddCheck(std::make_unique<CMDICheck>(
                kCheckWarning, balanceSheet ? 13 : 14,
                "\t" + LoadResString(balanceSheet ? check_text::kBalanceRowWithoutAppendix
                                                  : check_text::kIncomeRowWithoutAppendix),
                FormatArgs("'%s'", parent->m_text),
                balanceSheet ? check_text::kAdviceBalanceRowWithoutAppendix : check_text::kAdviceIncomeRowWithoutAppendix,
                kCmdAppendixList, 6));
        // Remembered whether or not an appendix was found, so several accounts in a row under one
        // heading cause one search and at most one finding.
        lastHeading = parent->m_id;
    }
    return 1;
}
} // namespace

// The array must have ten elements, where -1 marks a free slot. Slots 5, -1, 8 and the rest -1
// give 5, 8 in that order.
std::vector<int> CloseUpRowSlots(const int slots[10])
{
    std::vector<int> rows;
    for (int i = 0; i < 10; ++i)
        if (slots[i] != -1)
            rows.push_back(slots[i]);
    return rows;
}

// The result points into the given vector and is valid only as long as that vector is unchanged.
// The block with skipBlockId is passed over, so a caller can look for another appendix than its
// own.
const SMainAppendix* FindMainAppendixForRow(const std::vector<SMainAppendix>& appendices, int rowId, int skipBlockId)
{
    for (const SMainAppendix& appendix : appendices)
    {
        if (appendix.blockId == skipBlockId || !appendix.hasNode)
            continue;
        for (int id : appendix.rowIds)
            if (id == rowId)
                return &appendix;
    }
    return nullptr;
}

int CheckBalanceRowsWithoutMainAppendix(CCheckList& list, const IMainAppendixFacts& facts)
{
    return CheckRowsWithoutMainAppendix(BrRr().balanceSheet, list, facts, true);
}

int CheckIncomeRowsWithoutMainAppendix(CCheckList& list, const IMainAppendixFacts& facts)
{
    if (!facts.HasIncomeStatementGroup())
        return 1;
    return CheckRowsWithoutMainAppendix(BrRr().incomeStatement, list, facts, false);
}

int CheckMainAppendicesSameRow(CCheckList& list, const IMainAppendixFacts& facts)
{
    const std::vector<SMainAppendix> appendices = facts.GetMainAppendices();
    // The pointers refer to elements of the local vector above, which must not change while the
    // map is in use.
    std::map<std::string, const SMainAppendix*> claimed;
    for (const SMainAppendix& appendix : appendices)
    {
        if (!appendix.hasNode)
            continue;
        for (int id : appendix.rowIds)
        {
            const std::string key = std::to_string(static_cast<unsigned>(id));
            const auto found = claimed.find(key);
            // The first appendix keeps the row. If three claim it, the second and the third are
            // each reported together with the first.
            if (found == claimed.end())
            {
                claimed.emplace(key, &appendix);
                continue;
            }
            // K2 lets two main appendices document one row.
            if (facts.GetRegime() != 2)
                list.AddCheck(std::make_unique<CBrRrCheck>(
                    kCheckWarning, 19,
                    "\t" + FormatArgs(LoadResString(check_text::kTwoAppendicesOneRow), found->second->heading,
                                      appendix.heading),
                    "", 0, -1, -1));
        }
    }
    return 1;
}

int CheckPeriodisationFundAppendix(CCheckList& list, const IMainAppendixFacts& facts)
{
    if (facts.HasStandardIncomeAppendix())
        return 1;
    const CNum2 opening = facts.GetOpeningPeriodisationFunds();
    // An empty, invalid or zero opening amount gives no finding.
    if (opening.IsValue() && opening > CNum2(0))
        list.AddCheck(std::make_unique<CMDICheck>(kCheckError, 15, "\t" + LoadResString(check_text::kPeriodisationFund),
                                                  "", check_text::kAdvicePeriodisationFund, kCmdAppendixList, -1));
    return 1;
}
