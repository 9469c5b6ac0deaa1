/*
 * Runs the cash flow and provision rules against an in-memory collector and compares the check
 * codes they leave in a list. The collector looks values up under joined keys, "id|key" or
 * "id|key|year", and a missing key reads as an empty string, so a test stores just the rows it
 * wants judged. The resulting list is flattened to plain codes, chained findings included, before
 * it is compared.
 */
#include "check/cash_flow_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "check/check.h"
#include "check/document_rules.h"

namespace
{
class CCollector : public IReportCollector
{
public:
    bool HasDocument() const override { return true; }
    std::string GetValue(const std::string&, bool& found) const override
    {
        found = false;
        return {};
    }
    std::string GetLatestSignDate() const override { return {}; }
    std::string GetEarliestSignDate() const override { return {}; }
    std::vector<std::string> GetDocumentIds() const override { return {}; }
    const std::vector<std::string>& GetValueWarnings() const override { return none; }
    const std::vector<std::string>& GetValueErrors() const override { return none; }
    const std::vector<std::string>& GetValuesToReview() const override { return none; }
    const std::vector<std::string>& GetMissingColumnValues() const override { return none; }
    const std::vector<std::string>& GetWrongDocuments() const override { return none; }
    bool AllSignersDated() const override { return true; }
    // Clearing provisionsNote makes the note absent while its rows stay in the maps.
    bool HasDocumentId(const std::string& id) const override { return id == "NotOvrigaAvsattningar" && provisionsNote; }
    // Presence of the key decides, not the stored bool: a set entered as false would still count.
    bool HasValueSet(const std::string& id) const override { return sets.count(id) != 0; }
    std::string GetDocumentValue(const std::string& id, const std::string& key) const override
    {
        const auto it = values.find(id + "|" + key);
        return it == values.end() ? std::string() : it->second;
    }
    std::string GetDocumentValueForYear(const std::string& id, const std::string& key, int year) const override
    {
        const auto it = values.find(id + "|" + key + "|" + std::to_string(year));
        return it == values.end() ? std::string() : it->second;
    }

    // The list getters return references, so the empty vector has to be a member that outlives the
    // call.
    std::vector<std::string> none;
    bool provisionsNote = true;
    std::map<std::string, bool> sets;
    std::map<std::string, std::string> values;
};

std::vector<int> Codes(const CCheckList& list)
{
    std::vector<int> codes;
    // Walks the entries and then the chain below each one, so two chained findings give two codes
    // although GetSize is 1.
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            codes.push_back(f->GetCheckCode());
    return codes;
}
} // namespace

TEST(CashFlowRules, TheOtherProvisionsNoteRows)
{
    CCollector collector;
    const std::string type = "OvrigaAvsattningarSpecifikationAvsattningTyp:";
    const std::string other = "OvrigaAvsattningarSpecifikationAndraOvrigaAvsattningarTyp:";
    // The row number goes into the set id and both keys: row(0, ...) stores its type under
    // "OvrigaAvsattningar_Typ_0|OvrigaAvsattningarSpecifikationAvsattningTyp:0".
    const auto row = [&](int n, const char* t, const char* o) {
        const std::string set = "OvrigaAvsattningar_Typ_" + std::to_string(n);
        collector.sets[set] = true;
        collector.values[set + "|" + type + std::to_string(n)] = t;
        collector.values[set + "|" + other + std::to_string(n)] = o;
    };
    // Both rows pass: the first has its other type spelled out, with the type matched in lower
    // case, and the second has a type that needs no such text.
    row(0, "andra övriga avsättningar", "Miljö");
    row(1, "Garantiåtaganden", "");
    CCheckList list;
    EXPECT_TRUE(CheckOtherProvisionsNote(collector, list, true, false));
    // Rows 2 and 3 bring the two 82s. The list is the one from the passing call, so the exact
    // match also shows that call added nothing.
    row(2, "Andra övriga avsättningar", "");
    row(3, "", "");
    EXPECT_FALSE(CheckOtherProvisionsNote(collector, list, true, false));
    EXPECT_EQ(Codes(list), (std::vector<int>{82, 82}));
    EXPECT_EQ(list.GetSize(), 1) << "one chain";
    collector.provisionsNote = false;
    CCheckList noNote;
    EXPECT_TRUE(CheckOtherProvisionsNote(collector, noNote, true, false));
}

TEST(CashFlowRules, SignsOfTheCashFlowAndProvisionRows)
{
    CCollector collector;
    const std::string cash = "KassaflodesanalysIndirektAbstract|";
    // The -100 gives the 85, and the positive 50 and 1 give the 84s. The zero and the text that is
    // no number give nothing.
    collector.values[cash + "NyemissionKassaflode|1"] = "-100";
    collector.values[cash + "ErhallenRanta|0"] = "0";
    collector.values[cash + "UpptagnaLan|0"] = "ingen siffra";
    collector.values[cash + "ErlagdRanta|0"] = "50";
    collector.values[cash + "BetaldSkatt|1"] = "1";
    CCheckList k2;
    CheckCashFlowRows(collector, k2, 2);
    EXPECT_EQ(Codes(k2), (std::vector<int>{84, 84, 85})) << "tax and interest paid in one chain, the new issue in another";
    CCheckList other;
    CheckCashFlowRows(collector, other, 0);
    EXPECT_TRUE(Codes(other).empty());

    // Negative in both years yet reported once; the other 85 comes from the -100 still stored
    // above.
    collector.values[cash + "ForsaljningImmateriellaAnlaggningstillgangar|0"] = "-5";
    collector.values[cash + "ForsaljningImmateriellaAnlaggningstillgangar|1"] = "-5";
    CCheckList k3;
    CheckCashFlowPositiveRows(collector, k3, 3);
    EXPECT_EQ(Codes(k3), (std::vector<int>{85, 85})) << "the sale of intangibles once, and the new issue";

    // Table 1 has no value between tables 0 and 2, so the second finding shows that a gap does not
    // end the search.
    const std::string element = "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarSpecifikationPeriodensAvsattningar";
    collector.values["OvrigaAvsattningar_Table_0|" + element + ":0|0"] = "-1";
    collector.values["OvrigaAvsattningar_Table_2|" + element + ":2|1"] = "-1";
    CCheckList provisions;
    CheckProvisionSpecification(collector, provisions, 3);
    // An assertion that stops the test, because the next line dereferences entry 0.
    ASSERT_EQ(Codes(provisions).size(), 2u);
    EXPECT_EQ(static_cast<CDigitalARCheck*>(provisions.GetAt(0))->GetCheckCode(), 85);
    CCheckList k2Provisions;
    CheckProvisionSpecification(collector, k2Provisions, 2);
    EXPECT_TRUE(Codes(k2Provisions).empty());
}
