/*
 * Checks when the row links of the appendices are out of date against the balance rows, and how an
 * upgrade moves old links to new names and row ids. The first test only asks the question and
 * changes nothing; the second changes the appendices in place, with the outcome depending on the
 * regime number passed.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/appendix_relink.h"

using relink::SBalanceRow;
using relink::SMainAppendix;

namespace
{
// The name and row id are stored twice, in the appendix and in its node, so a test can see that an
// upgrade keeps both in step.
SMainAppendix Appendix(const std::string& title, const std::string& linkedName, int rowId)
{
    SMainAppendix appendix;
    appendix.title = title;
    appendix.linkedName = linkedName;
    appendix.linkedRowId = rowId;
    appendix.nodeText = linkedName;
    appendix.nodeRowLinks[0] = rowId;
    return appendix;
}
} // namespace

TEST(AppendixRelink, WhenTheLinksNeedAnUpdate)
{
    const std::vector<SBalanceRow> rows = {{1, "Varu\r\nlager", 30}, {1, "Varulager", 31}, {1, "Kassa och bank", 50},
                                           {2, "Kassa och bank", 51}};
    // "Varulager" is not unique among the rows (the line break is dropped).
    EXPECT_FALSE(relink::AppendixRowLinksNeedUpdate({Appendix("Varulager", "Varulager", 99)}, rows));
    // The name is unique among the rows and belongs to row 50, while the appendix points at 49.
    EXPECT_TRUE(relink::AppendixRowLinksNeedUpdate({Appendix("Kassa och bank", "Kassa och bank", 49)}, rows));
    EXPECT_FALSE(relink::AppendixRowLinksNeedUpdate({Appendix("Kassa och bank", "Kassa och bank", 50)}, rows));
    // Two appendices with the name: not unique.
    EXPECT_FALSE(relink::AppendixRowLinksNeedUpdate(
        {Appendix("Kassa och bank", "Kassa och bank", 49), Appendix("kassa och bank 2", "x", 48)}, rows));
}

TEST(AppendixRelink, UpgradeTables)
{
    std::vector<SMainAppendix> k2 = {Appendix("a", "Maskiner och tekniska anläggningar", 14),
                                     Appendix("b", "Skulder till koncernföretag", 98),
                                     Appendix("c", "Skulder till koncernföretag", 109),
                                     Appendix("d", "övriga skulder", 111)};
    relink::UpgradeAppendixRowLinks(k2, 2);
    EXPECT_EQ(k2[0].linkedName, "Maskiner och andra tekniska anläggningar");
    EXPECT_EQ(k2[0].linkedRowId, 15);
    EXPECT_EQ(k2[0].nodeText, "Maskiner och andra tekniska anläggningar");
    EXPECT_EQ(k2[0].nodeRowLinks[0], 15);
    EXPECT_EQ(k2[1].linkedRowId, 98); // row 98 is in no entry
    // The name alone does not pick the entry: the same name stays at row 98 above but moves from
    // 109 to 107 here.
    EXPECT_EQ(k2[2].linkedRowId, 107);
    EXPECT_EQ(k2[3].linkedRowId, 110);

    std::vector<SMainAppendix> k3 = {Appendix("a", "Skattefordringar", 40), Appendix("b", "Övriga skulder", 111)};
    relink::UpgradeAppendixRowLinks(k3, 3);
    EXPECT_EQ(k3[0].linkedName, "Aktuell skattefordran");
    EXPECT_EQ(k3[0].linkedRowId, 43);
    EXPECT_EQ(k3[1].linkedName, "Övriga kortfristiga skulder");

    std::vector<SMainAppendix> none = {Appendix("a", "Skattefordringar", 40)};
    // An appendix without a node is passed over, so its row stays 40 where k3[0] went from 40 to
    // 43.
    none[0].hasNode = false;
    relink::UpgradeAppendixRowLinks(none, 3);
    EXPECT_EQ(none[0].linkedRowId, 40);
    // Regime 1 changes nothing; the links already upgraded stay as they are.
    relink::UpgradeAppendixRowLinks(k3, 1);
    EXPECT_EQ(k3[0].linkedRowId, 43);
}
