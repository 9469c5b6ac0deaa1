/*
 * Runs the commands of xbrl_tool in-process through RunXbrlTool, which takes the arguments and
 * hands back an exit code, the output text and the error text. Successful runs are compared with
 * checked-in files, refused ones are checked for exit code, message and the absence of output, and
 * the templates shipped with the program are searched for repeated element names. With -o the
 * output goes to a file and the output text stays empty.
 */
#include "xbrl/tools/xbrl_tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "util/file/file_ops.h"

namespace {

using xbrl::tools::RunXbrlTool;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";

// A file that cannot be read is reported under its name, and the comparison that follows then runs
// on whatever text was read.
std::string Golden(const std::string& name)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(kData + "golden/" + name, text)) << name;
    return text;
}

// Each command over the fixtures gives the checked-in output.
TEST(XbrlTool, GoldenOutputs)
{
    struct SCase
    {
        std::vector<std::string> args;
        const char* golden;
    };
    // The facts case reads the checked-in XHTML and not the output of the ixbrl case, so a fault
    // in one command does not spread to the other.
    const SCase cases[] = {
        {{"ixbrl", "-t", TAMRELL_TABLES_DIR, kData + "report_records.tsv"}, "report_records.xhtml"},
        {{"facts", kData + "golden/report_records.xhtml"}, "report_records.facts.tsv"},
        {{"doublets", kData + "doublets.mal"}, "doublets.txt"},
        {{"row-ids", kData + "table_corpus/table.txt"}, "row_ids.txt"},
        // The heading without an id hides the note of the income statement's row.
        {{"notelinks", kData + "notelinks/ardok.mal", kData + "golden/brrr_br.mal", kData + "golden/brrr_rr.mal"},
         "notelinks.txt"},
        {{"k3plan", kData + "k3"}, "k3plan.txt"},
        // Note tables of three columns only; "#SUM#" rows, empty formulas and
        // a table's first row give no line.
        {{"k2opening", kData + "k2opening"}, "k2opening.txt"},
    };
    for (const SCase& c : cases)
    {
        // Fresh strings for each case keep one command's text out of the next comparison.
        std::string out, err;
        EXPECT_EQ(RunXbrlTool(c.args, out, err), 0) << err;
        EXPECT_EQ(out, Golden(c.golden)) << c.golden;
    }
}

TEST(XbrlTool, LeftOutValuesAreListed)
{
    std::string out, err;
    // Values that cannot be written do not fail the run: the exit code stays 0 and they are listed
    // in the error text.
    ASSERT_EQ(RunXbrlTool({"ixbrl", "-t", TAMRELL_TABLES_DIR, kData + "report_records.tsv"}, out, err), 0);
    // The columns are document, element, year and reason. The three lines cover an element missing
    // from the taxonomy, a year without a date and a repeated tuple.
    EXPECT_EQ(err,
              "Skrivs inte: BalansrakningAbstract\tEgetPaHittatElement\t0\telementet finns inte i taxonomin\n"
              "Skrivs inte: BalansrakningAbstract\tKassaBank\t3\tåret saknar datum\n"
              "Skrivs inte: NotErsattningRevisorer\tRevisorsarvodeTuple:0\t0\tupprepade poster (tupler) skrivs inte\n");
}

// A refused input writes nothing, names file and line, and exits non-zero.
TEST(XbrlTool, FailuresWriteNothing)
{
    const std::string target = testing::TempDir() + "xbrl_tool_out.xhtml";
    // A file left by an earlier run would make the check for a missing target fail, so it is
    // removed first.
    std::remove(target.c_str());
    struct SCase
    {
        std::vector<std::string> args;
        // 2 stands for a command line that is not understood: an unknown option, an unknown
        // command or no arguments. The other refusals give 1, a missing -t among them.
        int code;
        // Only a part of the error text, so paths and surrounding words may differ.
        std::string message;
    };
    // The number 99999999999 in the damaged key is larger than 32 bits can hold, which tests a
    // number that overflows and not just one with wrong characters.
    const SCase cases[] = {
        {{"ixbrl", "-t", TAMRELL_TABLES_DIR, kData + "damaged_records.tsv", "-o", target}, 1,
         "damaged_records.tsv, rad 3: året 'x' ska vara -1 till 3."},
        {{"ixbrl", "-t", TAMRELL_TABLES_DIR, kData + "damaged_key_records.tsv", "-o", target}, 1,
         "Elementet 'Nettoomsattning:99999999999' i dokumentet 'ResultatrakningAbstract' har ett löpnummer som inte "
         "kan läsas. Inget har skrivits."},
        {{"ixbrl", "-t", "/nonexistent", kData + "report_records.tsv", "-o", target}, 1,
         "Kan inte läsa '/nonexistent/taxonomy-names.tsv'."},
        {{"ixbrl", kData + "report_records.tsv", "-o", target}, 1, "Mappen med namntabellerna saknas (-t)."},
        {{"facts", kData + "report_records.tsv", "-o", target}, 1, "report_records.tsv', rad 1: filen är inte giltig XML"},
        {{"facts", "-x", "1"}, 2, "Okänt val: -x"},
        {{"row-ids", kData + "row_ids_missing.txt", "-o", target}, 1,
         "Raden saknar radnummer: " + kData + "row_ids_missing.txt, rad 5: ID '0'"},
        {{"doublets", "/nonexistent/a.mal", "-o", target}, 1, "Kan inte läsa '/nonexistent/a.mal'."},
        {{"notelinks", kData + "notelinks/ardok.mal", "/nonexistent/br.mal", kData + "golden/brrr_rr.mal", "-o", target},
         1, "Kan inte läsa '/nonexistent/br.mal'."},
        {{"k2opening", "/nonexistent", "-o", target}, 1, "Kan inte läsa '/nonexistent/ardokk2from2016.mal'."},
        {{"nosuch"}, 2, "Okänt kommando: nosuch"},
        {{}, 2, "Användning: xbrl_tool"},
    };
    for (const SCase& c : cases)
    {
        std::string out, err;
        EXPECT_EQ(RunXbrlTool(c.args, out, err), c.code) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Both ways out are checked: the returned text and the file named by -o.
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(FileExists(target));
    }
}

// The templates the program ships repeat no element name.
TEST(XbrlTool, ShippedDigitalTemplatesHaveNoDoublets)
{
    for (const char* file : {"ardokk2digital.mal", "ardokk2digital21.mal", "ardokk3digital21.mal"})
    {
        std::string out, err;
        // The exit code is 0 even when doublets are found, as the golden case for this command
        // shows, so the empty output below is the real check.
        EXPECT_EQ(RunXbrlTool({"doublets", TAMRELL_MALL_DIR "/" + std::string(file)}, out, err), 0) << err;
        EXPECT_EQ(out, "") << file;
    }
}

TEST(XbrlTool, OutputFile)
{
    const std::string target = testing::TempDir() + "xbrl_tool_facts.tsv";
    std::string out, err, text;
    // ASSERT stops the test here, since the file read below exists only after a successful run.
    ASSERT_EQ(RunXbrlTool({"facts", kData + "golden/report_records.xhtml", "-o", target}, out, err), 0) << err;
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(ReadWholeFile(target, text));
    // The same golden file as for the run without -o, so both ways of writing must give identical
    // bytes.
    EXPECT_EQ(text, Golden("report_records.facts.tsv"));
    std::remove(target.c_str());
}

} // namespace
