/*
 * Checks the lookup from an account number to the main appendix that covers it, and the interval
 * text of an appendix. A fake context supplies the template rows and the links, which tie an
 * appendix id to its rows and so to their account intervals.
 */
#include "app/guide/model/appendix_intervals.h"

#include <gtest/gtest.h>

#include <map>

#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_context.h"

namespace {

// Two main appendices: 5 linked to the cash rows, 8 to the receivables row
// and a row without intervals; 9 has no links.
class CTwoAppendices : public IBlk000Context
{
public:
    CTwoAppendices()
    {
        rows[10] = {10, "Kassa och bank", {}, "1910-1940"};
        rows[11] = {11, "Kundfordringar", {}, "1510..1519, 1560"};
        rows[12] = {12, "Rubrik", {}, ""};
        for (auto* block : {&a, &b, &c})
            blocks.push_back(block);
        a.SetId(5);
        b.SetId(8);
        c.SetId(9);
        links[5].Add(10);
        // Row 12 has no intervals and is linked first, so the lookup must pass over it to reach
        // row 11.
        links[8].Add(12);
        links[8].Add(11);
    }
    CKontoHanterare& Accounts() override { return accounts; }
    const CBlk000TemplateRow* FindTemplateRow(int rowId) const override
    {
        const auto found = rows.find(rowId);
        return found == rows.end() ? nullptr : &found->second;
    }
    CBlk000RowLinks* GetRowLinks(const CBlk000& block) override
    {
        const auto found = links.find(block.GetId());
        return found == links.end() ? nullptr : &found->second;
    }
    std::vector<CBlk000*> GetMainAppendices() override { return blocks; }
    CBlk000ClosingFlags& ClosingFlags() override { return flags; }

    CKontoHanterare accounts;
    CBlk000ClosingFlags flags;
    std::map<int, CBlk000TemplateRow> rows;
    std::map<int, CBlk000RowLinks> links;
    CBlk000 a{this}, b{this}, c{this};
    // Points at the members a, b and c, so a copied object would list the blocks of its source.
    std::vector<CBlk000*> blocks;
};

} // namespace

TEST(MainAppendixIntervals, AccountsFindTheirMainAppendix)
{
    CTwoAppendices closing;
    CMainAppendixIntervals lookup(closing);
    // 1941 lies just past 1910-1940 and 1550 falls in the gap between 1519 and 1560, so both give
    // -1.
    const std::pair<int, int> cases[] = {{1910, 5}, {1930, 5}, {1940, 5}, {1941, -1}, {1515, 8}, {1560, 8}, {1550, -1}};
    for (const auto& [account, block] : cases)
        EXPECT_EQ(lookup.FindMainAppendixForAccount(account), block) << account;

    std::string intervals = "x";
    ASSERT_TRUE(lookup.GetAppendixIntervals(8, intervals));
    EXPECT_EQ(intervals, "1510..1519, 1560");
    // Appendix 9 exists without links: the call succeeds and empties the earlier text, whereas the
    // unknown id 77 fails.
    ASSERT_TRUE(lookup.GetAppendixIntervals(9, intervals));
    EXPECT_EQ(intervals, "");
    EXPECT_FALSE(lookup.GetAppendixIntervals(77, intervals));
}
