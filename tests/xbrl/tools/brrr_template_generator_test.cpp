/*
 * Checks the generator that turns authored tables into balance sheet and income statement
 * templates, from account masks and ranges up to whole tool runs. The runs go through RunXbrlTool,
 * which returns an exit code and fills an output and an error text. Their results are compared
 * with golden files or loaded through the program's own template reader. Damaged input has to fail
 * with a message that names the file and line.
 */
#include "xbrl/tools/brrr_template_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/file_ops.h"
#include "util/value/codepage.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using namespace xbrl::tools;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";

TEST(BrRrGenerator, AccountMasks)
{
    // An x stands for 0 in the low end and 9 in the high end, so "243x-245x" gives 2430-2459.
    // Blanks are dropped, an account without x stays a single number, and a mask with three parts
    // gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"3xxx", "3000-3999"},     {"1510-15xx", "1510-1599"}, {"1510 - 15XX", "1510-1599"},
        {"1930", "1930"},          {"", ""},                   {"1-2-3", ""},
        {"243x-245x", "2430-2459"},
    };
    for (const auto& [mask, interval] : cases)
        EXPECT_EQ(ConvertAccountInterval(mask), interval) << mask;
}

// Intervals are numbers: joined when they overlap or adjoin, given away by
// subtraction, never by matching their text.
TEST(BrRrGenerator, RangesMergeAndSubtractNumerically)
{
    CAccountRanges ranges;
    // 2410-2419 and 2415-2420 overlap, and 2421 adjoins 2420, so the three become 2410-2421. The
    // gap 2422-2429 keeps 2430-2459 apart.
    ASSERT_TRUE(ParseAccountRanges("2490-2499,2410-2419,2430-2459,2415-2420,2421", ranges));
    EXPECT_EQ(FormatRanges(ranges), "2410-2421,2430-2459,2490-2499");
    CAccountRanges removed;
    ASSERT_TRUE(ParseAccountRanges("2430-2439,2450-2459", removed));
    // Removing both ends of 2430-2459 leaves its middle, 2440-2449, although neither removed range
    // equals a range in the list.
    EXPECT_EQ(FormatRanges(SubtractRanges(ranges, removed)), "2410-2421,2440-2449,2490-2499");
    // A range that runs backwards is refused, and so is a mask with x, which must first go through
    // ConvertAccountInterval.
    EXPECT_FALSE(ParseAccountRanges("2499-2410", ranges));
    EXPECT_FALSE(ParseAccountRanges("24x0", ranges));
}

std::string Golden(const std::string& name)
{
    std::string text;
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed read the caller's comparison still runs.
    EXPECT_TRUE(ReadWholeFile(kData + "golden/" + name, text)) << name;
    return text;
}

TEST(BrRrGenerator, GoldenOutputs)
{
    const std::string translations = kData + "brrr/translations.txt";
    struct SCase
    {
        std::vector<std::string> args;
        const char* golden;
    };
    const SCase cases[] = {
        {{"brrr", "-k", "br", "-e", translations, kData + "brrr"}, "brrr_br.mal"},
        {{"brrr", "-k", "rr", "-e", translations, kData + "brrr"}, "brrr_rr.mal"},
        {{"brrr", "-k", "c", "-e", translations, kData + "brrr"}, "brrr_untranslated.txt"},
        {{"translations", kData + "brrr/translate_source.mal"}, "translations.txt"},
    };
    for (const SCase& c : cases)
    {
        std::string out, err;
        EXPECT_EQ(RunXbrlTool(c.args, out, err), 0) << err;
        EXPECT_EQ(out, Golden(c.golden)) << c.golden;
    }
    std::string out, err;
    // Without translations, to look at the message alone: it gives the shared interval once and
    // then the headings of both rows that claim it.
    RunXbrlTool({"brrr", "-k", "br", kData + "brrr"}, out, err);
    EXPECT_EQ(err, "Konton i två rader: 1010-1019: Koncessioner, Kassa\n");
}

// The templates written from the authored tables load in the program's
// template reader with the rows of the public statement tables they were
// authored from, in their order.
TEST(BrRrGenerator, AuthoredTablesLoadAsTemplates)
{
    for (const auto& [kind, source] : {std::pair{"br", "k2-balance-sheet.tsv"}, std::pair{"rr", "k2-income-statement.tsv"}})
    {
        std::string table;
        ASSERT_TRUE(ReadWholeFile(TAMRELL_TABLES_DIR "/" + std::string(source), table));
        std::vector<std::string> elements;
        // Each round starts at the line break before a row, so the header is skipped, and a line
        // break at the very end of the file starts no row.
        for (std::size_t at = table.find('\n'); at != std::string::npos && at + 1 < table.size(); at = table.find('\n', at + 1))
        {
            std::size_t field = at + 1;
            // Passing four tabs puts the position at the fifth field, which holds the element
            // name.
            for (int i = 0; i < 4; ++i)
                field = table.find('\t', field) + 1;
            elements.push_back(table.substr(field, table.find('\t', field) - field));
        }
        const std::string path = testing::TempDir() + "xbrl_" + kind + ".mal";
        std::string out, err;
        ASSERT_EQ(RunXbrlTool({"brrr", "-k", kind, TAMRELL_TABLES_DIR "/xbrl", "-o", path}, out, err), 0) << err;
        EXPECT_EQ(err, "") << kind; // no account belongs to two rows
        CBrRrTreeNodePtrList list;
        CTemplateReadInfo info;
        ASSERT_TRUE(list.ReadTemplate(path, std::string(kind) == "br", false, &info));
        EXPECT_FALSE(info.readError) << info.errorText << " line " << info.errorLine;
        // The template may have more rows after those of the table, so at least as many is enough.
        // This has to be an ASSERT, as the loop below reads the list by index.
        ASSERT_GE(list.GetCount(), static_cast<int>(elements.size())) << kind;
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(list.Row(static_cast<int>(i))->m_elementName, elements[i]) << kind << " row " << i;
        std::remove(path.c_str());
    }
}

TEST(BrRrGenerator, DamagedInputNamesFileAndLine)
{
    const std::string path = testing::TempDir() + "DigitalMall_br_komp.txt";
    // The row has the eleven fields of the header and differs from a readable one just in its
    // account mask, so the error must come from the mask.
    ASSERT_TRUE(WriteFileAtomically(path, "ID\tDatatyp\tAbstrakt\tStandardrubrik\tRadrubrik\t\t\t\t\tElementnamn\tNummer\n"
                                          "1\t\tfalse\t\t\tA\t\t\t\tA\t1x1x-1\n"));
    CBrRrResult result;
    std::string error;
    EXPECT_FALSE(GenerateBrRrTemplate(path, false, {}, result, error));
    EXPECT_EQ(error, path + ", rad 2: kontomasken '1x1x-1' kan inte läsas.");
    std::remove(path.c_str());
    CTranslations translations;
    // An element table is read as if it were a translation file, so the very first line fails.
    EXPECT_FALSE(LoadTranslations(kData + "brrr/DigitalMall_rr_komp.txt", translations, error));
    EXPECT_NE(error.find("rad 1: raden ska ha text och engelsk text"), std::string::npos) << error;
}

} // namespace
