/*
 * Reads the reference account plan, a tab-separated table, into accounts per element and checks
 * the ranges that come out. GetElementAccounts strips an opening or closing suffix from the name,
 * looks up the rest and reports through its last argument whether the opening balance was meant.
 * The damaged inputs show that a failed read leaves the plan empty.
 */
#include "xbrl/tools/k3_reference_plan.h"

#include <gtest/gtest.h>

#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using namespace xbrl::tools;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";
const std::string kHeader = "ignored\nRef Account\tAnnualReportK3\tAnnualReportChangesInEquityK3\t"
                            "AnnualReportAppropriationOfProfitK3\tCash flow statementK3\tAnnualReportNoteCriteriaK3\n";

// The fixture's accounts by hand: 19300 is no part of 1930 (the old
// substring test dropped it), 8850 adds nothing, an account named in two
// columns for one element is listed once, note criteria go to their own map.
TEST(K3ReferencePlan, GoldenListing)
{
    std::string out, err, golden;
    ASSERT_EQ(RunXbrlTool({"k3plan", kData + "k3"}, out, err), 0) << err;
    CK3AccountPlan plan;
    std::string error;
    ASSERT_TRUE(ReadK3ReferenceAccountPlan(kData + "k3/" + K3ReferencePlanFileName(false), plan, error)) << error;
    // Starts as true so that the closing balance name has to set it to false.
    bool opening = true;
    EXPECT_EQ(GetElementAccounts(plan, "KassaBank_Utgaende", opening), "1930..1931,19300");
    EXPECT_FALSE(opening);
    EXPECT_EQ(GetElementAccounts(plan, "kassabank_INGAENDE", opening), ""); // names are exact but for the suffix
    EXPECT_EQ(GetElementAccounts(plan, "KassaBank_Ingaende", opening), "1930..1931,19300");
    EXPECT_TRUE(opening);
    EXPECT_EQ(GetElementAccounts(plan, "Aktiekapital", opening), "2081");
    EXPECT_EQ(GetElementAccounts(plan, "ResultatForeSkatt", opening), "3000..8899,8999");
    EXPECT_EQ(GetElementAccounts(plan, "ForandringOveravskrivningar", opening), "8850..8859");
    // count() looks without inserting, whereas operator[] would create the entry being tested for.
    EXPECT_EQ(plan.elementAccounts.count("NagotAnnat"), 0u);
    EXPECT_EQ(FormatRanges(plan.noteCriterionAccounts["NotKredit"]), "1931");
    EXPECT_EQ(plan.elementAccounts.count("NotKredit"), 0u);
    EXPECT_NE(out.find("KassaBank\t1930..1931,19300\n"), std::string::npos);
}

TEST(K3ReferencePlan, DamagedPlansChangeNothing)
{
    struct SCase
    {
        std::string text;
        std::string message;
    };
    const SCase cases[] = {
        {"bara en rad\n", "p.tsv: rubrikraden (rad 2) saknas."},
        {"x\nRef Account\tAnnualReportK3\n", "p.tsv, rad 2: kolumnen \"AnnualReportChangesInEquityK3\" saknas."},
        {kHeader + "1930\tKassaBank\n19x0\tKassaBank\n", "p.tsv, rad 4: kontot '19x0' är inget kontonummer."},
    };
    for (const SCase& c : cases)
    {
        CK3AccountPlan plan;
        std::string error;
        EXPECT_FALSE(ReadK3ReferenceAccountPlanText(c.text, "p.tsv", plan, error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(plan.elementAccounts.empty());
    }
    std::string out, err;
    EXPECT_EQ(RunXbrlTool({"k3plan", "-v", "2021", kData + "k3"}, out, err), 1);
    EXPECT_NE(err.find("SE_2025"), std::string::npos) << err; // only the 2025 plan is read
    // The interval stops between these two accounts: 8853 belongs to it and 8854 does not.
    EXPECT_TRUE(IsIntervalMappedAccount("8853"));
    EXPECT_FALSE(IsIntervalMappedAccount("8854"));
}

} // namespace
