/*
 * Checks a font name list whose indexes stand for fonts and which has one fallback index for names
 * it lacks. Fill builds the list from fixed faces plus installed families, while SetNames replaces
 * it outright. Lookups by name or by index both end at the fallback, so several tests change the
 * fallback and then ask again.
 */
#include "print/rtf/font_name_collection.h"

#include "util/value/collate.h"

#include <gtest/gtest.h>

namespace
{
TEST(FontNameCollection, FillListsTheMappedFacesFirstThenTheInstalledFamiliesOnce)
{
    CFontNameCollection fonts;
    // "arial" is dropped because it equals the mapped Arial apart from case, and the second
    // "DejaVu Sans" because it is already listed. Eight mapped faces and two new families give ten
    // names.
    fonts.Fill({"DejaVu Sans", "arial", "Liberation Serif", "DejaVu Sans"});
    const std::vector<std::string> expected = {"Arial",   "Helvetica",     "Times New Roman", "Times",
                                               "Courier New", "Courier",   "MS Sans Serif",   "Symbol",
                                               "DejaVu Sans", "Liberation Serif"};
    ASSERT_EQ(fonts.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < fonts.GetSize(); ++i)
        EXPECT_EQ(fonts.GetName(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(fonts.GetFallback(), 0);
}

TEST(FontNameCollection, IndexOfComparesByTheSwedishCollation)
{
    CFontNameCollection fonts;
    fonts.SetNames({"Tahoma", "Arial", "", "Times New Roman"});
    fonts.SetFallback(3);
    const std::pair<const char*, int> cases[] = {
        {"arial", 1},           {"ARIAL", 1}, {"\xC3\x81rial", 1}, // Árial: an accent that does not count
        {"T\xC3\xA4homa", 3},   // Tähoma: ä is a letter of its own, so the fallback
        {"Wingdings", 3},       {"", 2},      {"times new roman", 3},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(fonts.IndexOf(name), index) << name;
}

TEST(FontNameCollection, EmptyListAndIndexesOutsideTheList)
{
    CFontNameCollection fonts;
    fonts.SetNames({});
    EXPECT_EQ(fonts.GetFallback(), -1);
    EXPECT_EQ(fonts.IndexOf("Arial"), -1);
    EXPECT_EQ(fonts.GetName(-1), "");
    EXPECT_EQ(fonts.GetName(0), "");

    // SetNames also puts the fallback back to 0, from the -1 of the empty list, which is why index
    // 7 gives "A".
    fonts.SetNames({"A", "B", "C"});
    EXPECT_EQ(fonts.GetName(7), "A");
    fonts.SetFallback(2);
    EXPECT_EQ(fonts.GetName(-1), "C");
    // A fallback outside the list is not replaced by a valid one, so GetName then returns the
    // empty string.
    fonts.SetFallback(9);
    EXPECT_EQ(fonts.GetName(7), "");
}

TEST(FontNameCollection, ChooseFallbackTakesTheFirstPreferredNameListed)
{
    CFontNameCollection fonts;
    fonts.SetNames({"DejaVu Sans", "times", "Helvetica"});
    // The order of preference decides, not the order of the list: Arial is missing, so Helvetica
    // at 2 wins over "times" at 1.
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    EXPECT_EQ(fonts.GetFallback(), 2);
    fonts.SetNames({"DejaVu Sans"});
    fonts.ChooseFallback("Arial;Helvetica");
    EXPECT_EQ(fonts.GetFallback(), 0);
}

TEST(FontNameCollection, FillFromFontconfigKeepsArialFirst)
{
    const std::vector<std::string> installed = CFontNameCollection::InstalledFamilies();
    CFontNameCollection fonts;
    fonts.Fill();
    EXPECT_EQ(fonts.GetName(0), "Arial");
    EXPECT_GE(fonts.GetSize(), 8);
    // Compares names, not indexes, since families that collate as equal share one entry.
    for (const std::string& family : installed)
        EXPECT_EQ(CompareCollated(fonts.GetName(fonts.IndexOf(family)), family), 0) << family;
}
} // namespace
