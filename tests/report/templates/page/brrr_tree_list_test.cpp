// The right-click entries of a template line, by the kind of its row.

#include "report/templates/page/brrr_tree_list.h"

#include <gtest/gtest.h>

namespace
{
// Runs the menu for one bare row of the given kind and flattens the items to text and command
// pairs, so that a whole menu compares with a single equality check, order included.
std::vector<std::pair<std::string, int>> Entries(int kind, bool english)
{
    CBrRrMallNodeInfo row;
    // The cast follows whatever type m_kind has, so plain int kinds from the loop below can be
    // assigned.
    row.m_kind = static_cast<decltype(row.m_kind)>(kind);
    std::vector<std::pair<std::string, int>> entries;
    for (const STemplateMenuItem& item : TemplateContextMenuItems(&row, english))
        entries.emplace_back(item.text, item.command);
    return entries;
}
} // namespace

TEST(TemplateContextMenu, EntriesFollowTheRowKind)
{
    using Entries_t = std::vector<std::pair<std::string, int>>;
    // Command 64127 stands under a different text for an account row than for the other rows, so
    // text and command are checked together.
    const Entries_t account = {{"Koppla konto ...", 64127}, {"Koppla rad ...", 64135}};
    const Entries_t properties = {{"Egenskaper rad ...", 64127}};
    const Entries_t translatable = {{"Egenskaper rad ...", 64127}, {"Översätt ...\tCtrl+Ö", 45023}};
    // An account row never offers a translation.
    EXPECT_EQ(Entries(kNodeDocument, false), account);
    EXPECT_EQ(Entries(kNodeDocument, true), account);
    for (const int kind : {kNodeRoot, kNodeFolder, kNodeSum, kNodeEmptyRow})
    {
        EXPECT_EQ(Entries(kind, false), properties) << kind;
        EXPECT_EQ(Entries(kind, true), translatable) << kind;
    }
    // Without a row there is no menu, even with the flag that adds the translation entry.
    EXPECT_TRUE(TemplateContextMenuItems(nullptr, true).empty());
}
