// The standard appendix list: parsing, the shipped list and the maximum count.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "blocks/blk_collection.h"
#include "blocks/blk_layout.h"
#include "blocks/blk_registry.h"
#include "blocks/standard_list.h"
#include "util/file/file_ops.h"

namespace
{
// The resources are found relative to the test data directory, two levels up. The closing slash
// lets file names be appended directly.
const std::string kResources = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/";

TEST(StandardListTest, RangesAndDisplayText)
{
    CStandardListObject e;
    // The line break inside the name has to come out as one blank, since an entry is shown on one
    // line: "Rad\r\nett" reads "Rad ett" in the display text below.
    e.SetFromText(5, "Rad\r\nett", "001", "100-199,300");
    ASSERT_EQ(e.ranges.size(), 2u);
    EXPECT_EQ(e.ranges[0].lower, 100);
    EXPECT_EQ(e.ranges[0].upper, 199);
    // A single number is a range of one account, so 300 fills both ends.
    EXPECT_EQ(e.ranges[1].lower, 300);
    EXPECT_EQ(e.ranges[1].upper, 300);
    // Leading blanks and the name after the number are ignored: "  150 Kassa" is read as 150,
    // which lies in 100-199. 200 falls between the two ranges.
    EXPECT_TRUE(e.ContainsAccount("  150 Kassa"));
    EXPECT_FALSE(e.ContainsAccount("200"));
    // The indentation depends on the level: level 5 gets two groups of a no-break space (C2 A0 in
    // UTF-8) and two blanks, while level 2 further down gets none.
    EXPECT_EQ(e.GetDisplayText(), "\xC2\xA0  \xC2\xA0  Rad ett");
    // The same object is filled again on purpose. One range afterwards shows that SetFromText
    // replaces the old ranges instead of adding to them; blanks around the hyphen are accepted
    // too.
    e.SetFromText(2, "Topp", "001", "2900 - 2999");
    ASSERT_EQ(e.ranges.size(), 1u);
    EXPECT_EQ(e.ranges[0].lower, 2900);
    EXPECT_EQ(e.ranges[0].upper, 2999);
    EXPECT_EQ(e.GetDisplayText(), "Topp");
    // Text without a number still yields a range, and its lower end reads as 0.
    e.SetFromText(3, "x", "001", "abc");
    EXPECT_EQ(e.ranges[0].lower, 0);
}

TEST(StandardListTest, FileLinesAndFiscalYearAdjustments)
{
    CTmpDirectory tmp;
    const std::string path = tmp.Create() + "bilagor.mal";
    {
        // The inner block closes the stream, so the whole text is on disk before Load opens the
        // file. Binary mode keeps the \r\n endings exactly as written.
        std::ofstream out(path, std::ios::binary);
        // The bytes E4 and F6 are ä and ö in a single-byte encoding, while the names expected
        // below are UTF-8, so Load has to convert them. Only the first two lines can give entries:
        // the third has no account range and the fourth starts with another tag.
        out << "#TREE_DOC 3 \"Avst\xE4mning arbetsgivaravgifter\" 070_2019 \"2900 - 2999\"\r\n"
               "#TREE_DOC 4 \"Eventualf\xF6rpliktelser specifikation\" 202 1000-2999\r\n"
               "#TREE_DOC 3 \"Utan intervall\" 001\r\n"
               "#ANNAT 3 x 001 1000\r\n";
    }
    CStandardList list;
    // The fiscal year spans 2015 and 2016, which turns the 070_2019 line into two entries: one
    // with the start year in its name and ".startDatum" after its code, then the plain one. Two
    // usable lines therefore give three entries.
    ASSERT_TRUE(list.Load(path, CPDate(2015, 7, 1), CPDate(2016, 6, 30)));
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[0].name, "Avstämning arbetsgivaravgifter 2015");
    EXPECT_EQ(list.Entries()[0].code, "070_2019.startDatum");
    EXPECT_EQ(list.Entries()[1].name, "Avstämning arbetsgivaravgifter");
    EXPECT_EQ(list.Entries()[2].name, "Ansvarsförbindelser specifikation");
    EXPECT_EQ(list.Entries()[2].level, 4);

    CStandardList calendar;
    // The same file for a calendar year gives no extra entry, so the second line moves from index
    // 2 to index 1. It also keeps its name from the file, where the 2015/2016 list calls it
    // "Ansvarsförbindelser specifikation".
    ASSERT_TRUE(calendar.Load(path, CPDate(2024, 1, 1), CPDate(2024, 12, 31)));
    ASSERT_EQ(calendar.Entries().size(), 2u);
    EXPECT_EQ(calendar.Entries()[1].name, "Eventualförpliktelser specifikation");

    CStandardList missing;
    // A file that can't be opened is reported by the return value and leaves the list empty.
    EXPECT_FALSE(missing.Load(path + ".saknas", CPDate(2024, 1, 1), CPDate(2024, 12, 31)));
    EXPECT_TRUE(missing.Entries().empty());
}

TEST(StandardListTest, ShippedListNamesRegisteredCodesAndBasGroups)
{
    // The BAS groups (two digits) and main accounts (three digits).
    std::map<std::string, std::string> groups;
    std::ifstream bas(kResources + "tables/bas-groups.tsv");
    std::string line;
    while (std::getline(bas, line))
    {
        std::istringstream fields(line);
        std::string level, code;
        // The columns must be read in file order, the level before the code, although the map is
        // keyed by the code.
        std::getline(fields, level, '\t');
        std::getline(fields, code, '\t');
        groups[code] = level;
    }
    // A table that failed to open would leave the map empty. Stopping here gives one clear failure
    // instead of one for each range below.
    ASSERT_GT(groups.size(), 100u);

    CStandardList list;
    ASSERT_TRUE(list.Load(kResources + "mall/bilagor.mal", CPDate(2024, 1, 1), CPDate(2024, 12, 31)));
    // The loop below would pass without checking anything if the list were empty, so a minimum
    // size is required first.
    ASSERT_GE(list.Entries().size(), 30u);
    for (const CStandardListObject& e : list.Entries())
    {
        SCOPED_TRACE(e.name);
        // Registered types count from 1, so a lower result means that no form is known for the
        // entry's code.
        EXPECT_GE(FindBlockTypeByCode(e.code), 1);
        EXPECT_GE(e.level, 3);
        for (const auto& r : e.ranges)
        {
            EXPECT_LE(r.lower, r.upper);
            EXPECT_GE(r.lower, 1000);
            EXPECT_LE(r.upper, 8999);
            // Both ends lie in accounts of a BAS class that exists.
            EXPECT_TRUE(groups.count(std::to_string(r.lower / 1000))) << r.lower;
        }
    }
    // Under the income-statement heading only entries that cover 3010.
    for (const CStandardListObject* e : list.ListAll(true))
        EXPECT_TRUE(e->ContainsAccount(3010)) << e->name;
    // The strict comparison shows that the filter really removes entries, which the loop above
    // can't tell by itself.
    EXPECT_LT(list.ListAll(true).size(), list.ListAll(false).size());
}

TEST(StandardListTest, TickingAnEntryTicksTheEntriesAboveIt)
{
    CStandardListObject e3a, e4, e5, e3b, e6;
    e3a.SetFromText(3, "Varulager", "023", "1400");
    e4.SetFromText(4, "Värdering", "024", "1400");
    e5.SetFromText(5, "Detalj", "001", "1400");
    e3b.SetFromText(3, "Kassa", "010", "1910");
    e6.SetFromText(6, "Djup", "001", "1910");
    // The lines only point at the entries, which must therefore outlive them. The nullptr is a
    // line without an entry, placed between levels 4 and 5 so that the upward walk has to pass it.
    std::vector<CStandardListLine> lines = {{&e3a}, {&e4}, {nullptr}, {&e5}, {&e3b}, {&e6}};
    // The tick is set before the call because CheckEntryAncestors acts on the state the line
    // already has.
    lines[3].ticked = true;
    // From level 5 at index 3 the walk skips the empty line, ticks level 4 at index 1 and then
    // level 3 at index 0. "Kassa" at index 4 comes after the start and stays unticked.
    CheckEntryAncestors(lines, 3, "");
    EXPECT_TRUE(lines[1].ticked);
    EXPECT_TRUE(lines[0].ticked);
    EXPECT_FALSE(lines[4].ticked);
    // An untick ticks nothing; the parent's own code stops the walk.
    std::vector<CStandardListLine> again = {{&e3a}, {&e4}, {&e5}};
    CheckEntryAncestors(again, 2, "");
    EXPECT_FALSE(again[0].ticked);
    again[2].ticked = true;
    // "024" is the code of the level 4 entry, so the walk ends there without ticking it and never
    // reaches the level 3 entry above.
    CheckEntryAncestors(again, 2, "024");
    EXPECT_FALSE(again[1].ticked);
    EXPECT_FALSE(again[0].ticked);
}

TEST(StandardListTest, CreatedEntriesNestByLevel)
{
    // 3, 4, 5, 4, 3, 5: each under the nearest earlier line of a smaller
    // level, the top ones under the chosen parent.
    EXPECT_EQ(NestCreatedEntries({3, 4, 5, 4, 3, 5}), (std::vector<int>{-1, 0, 1, 0, -1, 4}));
    // Equal levels are siblings; only a strictly smaller level can be a parent.
    EXPECT_EQ(NestCreatedEntries({4, 4}), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(NestCreatedEntries({}).empty());
}

TEST(StandardListTest, MaximumCountRefusesAndNamesTheEntry)
{
    CBlkCollection blocks;
    CStandardListObject once;
    once.SetFromText(3, "Periodiseringsfonder 062", "062", "2110-2149");
    // The copy shares code 062 under another name, which shows that the limit counts blocks by
    // code and not by entry.
    CStandardListObject again = once;
    again.name = "Andra";
    CStandardListObject unknown;
    unknown.SetFromText(3, "Okänd", "999", "1000");
    CStandardListObject free;
    free.SetFromText(3, "Belopp", "001", "1000-8999");
    std::string refused;
    // The collection is still empty, so the first block of the code is allowed. The next line
    // creates it, and that uses up the maximum.
    EXPECT_TRUE(CStandardList::MayCreateAnother(&once, blocks, refused));
    blocks.CreateBlock(FindBlockTypeByCode("062"), false, true);
    EXPECT_FALSE(CStandardList::MayCreateAnother(&once, blocks, refused));
    // Refusals gather in the same string, parted by a comma and a line break, so a caller can ask
    // about several entries and show one message.
    EXPECT_FALSE(CStandardList::MayCreateAnother(&again, blocks, refused));
    EXPECT_EQ(refused, "Periodiseringsfonder 062,\nAndra");
    EXPECT_FALSE(CStandardList::MayCreateAnother(&unknown, blocks, refused));
    EXPECT_EQ(refused, "Periodiseringsfonder 062,\nAndra"); // no name for an unknown code
    blocks.CreateBlock(2, false, true);
    // Entry 001 is still allowed although the collection now holds blocks and earlier entries were
    // refused.
    EXPECT_TRUE(CStandardList::MayCreateAnother(&free, blocks, refused));
}
} // namespace

namespace
{
// The texts of the layout's strings.
std::vector<std::string> LayoutStrings(int number)
{
    std::vector<std::string> texts;
    CBlkLayout layout;
    // A layout that can't be parsed gives no texts, so the caller's loop then has nothing to
    // check.
    if (!ParseLayout(FindLayoutResource(number), layout))
        return texts;
    for (const BlkLayoutItem& item : layout.items)
        if (item.text > 0)
            texts.push_back(layout.StringAt(item.text));
    return texts;
}
} // namespace

// Every entry of the shipped catalogue, for a calendar year and for a
// broken one, creates a form of the registry whose pages are the current
// ones: none tells the user to create a newer appendix instead. The two
// entries that once made older forms make the current forms they name.
TEST(StandardListTest, EveryShippedEntryCreatesTheCurrentFormItNames)
{
    // The broken year matters because Load can then add entries whose codes end in ".startDatum",
    // and the registry must know those codes as well.
    for (const auto& [start, end] : {std::pair{CPDate(2025, 1, 1), CPDate(2025, 12, 31)},
                                     std::pair{CPDate(2024, 7, 1), CPDate(2025, 6, 30)}})
    {
        CStandardList list;
        ASSERT_TRUE(list.Load(kResources + "mall/bilagor.mal", start, end));
        ASSERT_GE(list.Entries().size(), 100u);
        for (const CStandardListObject& entry : list.Entries())
        {
            SCOPED_TRACE(entry.name + " (" + entry.code + ")");
            const CBlkRegistryEntry* record = GetRegistryEntry(FindBlockTypeByCode(entry.code));
            // The record is dereferenced on the next line, so an unknown code has to end the test
            // here.
            ASSERT_NE(record, nullptr);
            for (const int layout : record->LayoutList())
            {
                // A listed layout may have no resource ("Blankett utan egna
                // uppgifter" is blank): it says nothing then.
                if (layout < 0)
                    continue;
                for (const std::string& text : LayoutStrings(layout))
                    EXPECT_EQ(text.find("Skapa ny bilaga"), std::string::npos) << layout << ": " << text;
            }
        }
        // The lookup takes the first entry with exactly this name and gives -1 if there is none.
        // It compares block types, so an entry's code may differ in spelling as long as it leads
        // to the same form.
        const auto typeOf = [&list](const std::string& name) {
            for (const CStandardListObject& entry : list.Entries())
                if (entry.name == name)
                    return FindBlockTypeByCode(entry.code);
            return -1;
        };
        EXPECT_EQ(typeOf("Ej avdragsgilla kostnader"), FindBlockTypeByCode("073"));
        EXPECT_EQ(typeOf("Upplupna sociala avgifter"), FindBlockTypeByCode("138"));
    }
}
