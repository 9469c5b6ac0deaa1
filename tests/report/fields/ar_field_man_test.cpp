/*
 * Checks the table of named fields that report texts draw on: how it is loaded, looked up and
 * edited. Standard fields come first and extra fields follow in the same index range, so an extra
 * field's index depends on the number of standard ones. A fake source supplies standard fields,
 * company fields and board members, and is installed globally while a test runs. Some names are
 * not stored at all but worked out on lookup, from the amount unit or from the board.
 */
#include <gtest/gtest.h>

#include "report/fields/amount_unit.h"
#include "report/fields/ar_field_man.h"
#include "report/model/report_doc.h"

namespace
{
class CFakeFieldSource : public IReportFieldSource
{
public:
    // The answer steers the loading loop: 1 is a field, 0 the end, and -1 an unused index to pass
    // over. An empty name in the list plays the unused index.
    int GetStandardField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(standard.size()))
            return 0;
        if (standard[index].first.empty())
            return -1;
        name = standard[index].first;
        value = standard[index].second;
        return 1;
    }
    int GetCompanyField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(company.size()))
            return 0;
        name = company[index].first;
        value = company[index].second;
        return 1;
    }
    std::vector<CBoardMember> GetBoardMembers() const override { return board; }

    std::vector<std::pair<std::string, std::string>> standard;
    std::vector<std::pair<std::string, std::string>> company;
    std::vector<CBoardMember> board;
};

class FieldMan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fake lives in the fixture, so the previous source is kept and put back in TearDown
        // before the fake is destroyed.
        m_previous = SetReportFieldSource(&source);
        source.standard = {{"Företagsnamn", "Exempel AB"}, {"", ""}, {"Orgnr", "556000-0000"}};
        source.company = {{"Adress", "Storgatan 1"}, {"Företagslogotyp", ""}, {"", ""}};
        source.board = {{"Anna", "Ek", 2, false}, {"Bo", "Al", 1, false}, {"Cia", "Ås", 2, true},
                        {"Dan", "Berg", 2, false}};
    }
    void TearDown() override { SetReportFieldSource(m_previous); }

    CFakeFieldSource source;
    IReportFieldSource* m_previous = nullptr;
};

TEST_F(FieldMan, LoadOrderPassesOverUnusedIndexesAndFillsCompanyFieldsOnlyForEmptyTable)
{
    CArFieldMan man;
    man.LoadStandardFields();
    man.LoadCompanyFields();
    EXPECT_EQ(man.GetStandardCount(), 2);
    // Orgnr has index 2 in the source but 1 in the table, because the unused index takes no place.
    EXPECT_EQ(man.GetNameAt(1), "Orgnr");
    // Both company fields with a name are taken, the logo with its empty value.
    ASSERT_EQ(man.GetExtraCount(), 2);
    EXPECT_EQ(man.GetExtraNameAt(3), "Företagslogotyp");

    CReportDoc doc("DataOut");
    doc.GetFieldTable().SetValue("Eget", "1");
    // Differs from the name above only in case; after the visit the table holds the first value,
    // 1. The field without a name is kept here, though AddExtraField refuses an empty name.
    doc.GetFieldTable().SetValue("EGET", "2");
    doc.GetFieldTable().SetValue("", "utan namn");
    // Loading the standard fields starts over and drops the extra ones. The document then supplies
    // two, so LoadCompanyFields finds the table filled and adds nothing.
    CArFieldVisitor& visitor = man.LoadStandardFields();
    visitor.VisitDoc(doc);
    EXPECT_EQ(visitor.m_visited, 1);
    man.LoadCompanyFields();
    ASSERT_EQ(man.GetExtraCount(), 2);
    EXPECT_EQ(man.GetExtraValueAt(2), "1");
    EXPECT_EQ(man.GetExtraValueAt(3), "utan namn");
    EXPECT_EQ(doc.GetFieldTable().GetCursor(), doc.GetFieldTable().GetCount());
}

TEST_F(FieldMan, FieldValueLookupOrder)
{
    CArFieldMan man;
    man.LoadStandardFields();
    man.AddExtraField("Företagsnamn", "extra vinner inte");
    man.AddExtraField("bilder", "x");
    man.AddExtraField("bild1", "fem tecken");
    AmountUnitState() = CAmountUnitState();
    AmountUnitState().reportCode = 7;
    struct Case
    {
        const char* name;
        int found;
        const char* value;
    };
    // Those who count as Styrelseledamot are the members with 2: Anna, Cia and Dan. Number 3 is
    // therefore Dan, no number means the first, and 0 and 4 find nobody. Cia is also the vd
    // through her flag.
    const Case cases[] = {
        {"enhetkr", 1, "Tkr"},
        {"BILDER", 7, ""},           // a picture field leaves the flag as it was
        {"bild1", 1, "fem tecken"},  // five characters: an ordinary field
        {"FÖRETAGSNAMN", 1, "Exempel AB"},
        {"Styrelseledamot", 1, "Anna Ek"},
        {"Styrelseledamot 3", 1, "Dan Berg"},
        {"Styrelseledamot 0", 0, ""},
        {"Styrelseledamot 4", 0, ""},
        {"vd", 1, "Cia Ås"},
        {"VD 2", 0, ""},
        {"Styrelseordf.", 1, "Bo Al"},
        {"Okänt", 0, ""},
    };
    for (const Case& c : cases)
    {
        // Neither 0 nor 1, so the picture field case can show that the flag was not written.
        int found = 7;
        EXPECT_EQ(man.GetFieldValue(c.name, found), c.value) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    AmountUnitState() = CAmountUnitState();
}

TEST_F(FieldMan, NumberInNameJoinsAllDigits)
{
    EXPECT_EQ(CArFieldMan::GetNumberInName(""), 1);
    EXPECT_EQ(CArFieldMan::GetNumberInName("Aukt. rev"), 1);
    EXPECT_EQ(CArFieldMan::GetNumberInName("Aukt. rev 2"), 2);
    // Digits are joined wherever they stand: 1 and 2 make 12, not 3. A name without digits counts
    // as number 1.
    EXPECT_EQ(CArFieldMan::GetNumberInName("a1b2"), 12);
}

TEST_F(FieldMan, EditingOperations)
{
    CArFieldMan man;
    man.LoadStandardFields();
    // Refused because Orgnr already exists among the standard fields, in another case. The next
    // call succeeds: index 9 lies past the end, so Ny is appended at index 2 with an empty value.
    EXPECT_FALSE(man.SetExtraNameAt(5, "orgnr"));
    EXPECT_TRUE(man.SetExtraNameAt(9, "Ny"));
    EXPECT_EQ(man.GetExtraValueAt(2), "");
    EXPECT_FALSE(man.AddExtraField("NY", "x"));
    EXPECT_FALSE(man.AddExtraField("", ""));
    EXPECT_TRUE(man.SetExtraValueAt(2, "v"));
    // Index 1 is a standard field, which the calls for extra fields do not change.
    EXPECT_FALSE(man.SetExtraValueAt(1, "v"));
    EXPECT_TRUE(man.SetExtraValue("ny", "w"));
    EXPECT_EQ(man.GetValueAt(2), "w");
    EXPECT_THROW(man.GetExtraNameAtIndex(4), std::out_of_range);
    EXPECT_TRUE(man.RemoveAt(0));
    // After the removal no standard field is counted, and Ny has moved from index 2 to 0. Index 1
    // is then past the end.
    EXPECT_EQ(man.GetStandardCount(), 0);
    EXPECT_EQ(man.GetExtraNameAt(0), "Ny");
    EXPECT_FALSE(man.RemoveAt(1));
    // Brings the two standard fields back and, unlike LoadStandardFields, keeps the extra ones: Ny
    // can still be removed below, once.
    man.ReloadStandardFields();
    EXPECT_EQ(man.GetStandardCount(), 2);
    EXPECT_TRUE(man.RemoveField("ny"));
    EXPECT_FALSE(man.RemoveField("ny"));
}

TEST(FieldManWithoutSource, SignatureFieldsAreEmpty)
{
    // A plain TEST, since the fixture would install a source. The earlier one is put back at the
    // end.
    IReportFieldSource* previous = SetReportFieldSource(nullptr);
    CArFieldMan man;
    EXPECT_EQ(man.GetBoardMemberField("VD"), "");
    SetReportFieldSource(previous);
}
} // namespace
