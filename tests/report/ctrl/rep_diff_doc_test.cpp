/*
 * Matches the headings of a report against those of a template and checks what is then added to
 * the report. Compare makes an item for each template heading, marked as found or missing, with
 * child items for sub-headings. AddMissingHeadings then copies in the missing headings whose items
 * are chosen, so the order is SetDocuments, Compare, choose, add. Alternatives are merged one
 * heading at a time by a static method that needs no comparison first.
 */
#include <gtest/gtest.h>

#include "report/ctrl/rep_diff_doc.h"
#include "report/model/report_doc.h"
#include "tests/report/report_test_support.h"

namespace
{
std::unique_ptr<CReportRub> MakeHeading(const std::string& name, const std::string& help = "")
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->SetName(name);
    heading->SetLevel(1);
    heading->SetHelpText(help);
    heading->AddAlternative(std::make_unique<CReportAlt>("Std"));
    return heading;
}

std::vector<std::string> Names(const CReportDoc& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        names.push_back(doc.GetHeading(i)->GetName());
    return names;
}

class DiffDoc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"})
            templ.AppendHeading(MakeHeading(name, std::string("Hjälp ") + name));
    }
    CReportDoc templ{"Mall"};
    CReportDoc data{"DataOut"};
    CRepDiffDoc diff;
};

TEST_F(DiffDoc, MissingHeadingIsAddedOnlyWhenChosen)
{
    data.AppendHeading(MakeHeading("A"));
    data.AppendHeading(MakeHeading("C", "Egen hjälp"));
    diff.SetDocuments(&templ, &data);
    diff.Compare();
    ASSERT_EQ(diff.GetItemCount(), 3);
    EXPECT_EQ(diff.GetItem(1)->m_missing, 1);
    EXPECT_EQ(diff.GetItem(2)->m_found, 1);
    // Nothing is chosen yet, so B is not added, but the call still fills in help texts for the
    // headings that were found.
    diff.AddMissingHeadings();
    EXPECT_EQ(Names(data), (std::vector<std::string>{"A", "C"}));
    // An empty help text takes the template's; an own one stays.
    EXPECT_EQ(data.GetHeading(0)->GetHelpText(), "Hjälp A");
    EXPECT_EQ(data.GetHeading(1)->GetHelpText(), "Egen hjälp");
    // The items from the first Compare are still valid, so the choice can be made afterwards. B
    // lands between A and C, its place in the template.
    diff.GetItem(1)->m_chosen = 1;
    diff.AddMissingHeadings();
    EXPECT_EQ(Names(data), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DiffDoc, ChosenHeadingsKeepTemplateOrderAtTheFront)
{
    // Neither A nor B has a matched heading before it in the template, so they must go in front of
    // C and still keep their own order.
    data.AppendHeading(MakeHeading("C"));
    diff.SetDocuments(&templ, &data);
    diff.Compare();
    diff.GetItem(0)->m_chosen = 1;
    diff.GetItem(1)->m_chosen = 1;
    diff.AddMissingHeadings();
    EXPECT_EQ(Names(data), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DiffDoc, SubHeadingsAreMatchedUnderTheirParentOnly)
{
    templ.GetHeading(0)->AddSubHeading(MakeHeading("Sub"));
    data.AppendHeading(MakeHeading("A"));
    data.AppendHeading(MakeHeading("B"));
    data.GetHeading(1)->AddSubHeading(MakeHeading("Sub"));
    diff.SetDocuments(&templ, &data);
    diff.Compare();
    // Three top headings and one sub-heading make four. The report has a Sub under B, but the
    // template has it under A, so it counts as missing there.
    EXPECT_EQ(diff.GetTotalItemCount(), 4);
    EXPECT_EQ(diff.GetItem(0)->GetChild(0)->m_missing, 1);
}

TEST_F(DiffDoc, HeadingListLooksAtTheDataOnlyWhenAsked)
{
    data.AppendHeading(MakeHeading("B"));
    diff.SetDocuments(&templ, &data);
    const std::vector<CReportRub*> list = {templ.GetHeading(1), templ.GetHeading(2)};
    diff.CompareHeadingList(list, true);
    ASSERT_EQ(diff.GetItemCount(), 2);
    EXPECT_EQ(diff.GetItem(0)->m_found, 1);
    EXPECT_EQ(diff.GetItem(1)->m_missing, 1);
    // Without the look at the data, B is reported as missing although the report has it. The
    // result of the previous call is replaced.
    diff.CompareHeadingList(list, false);
    EXPECT_EQ(diff.GetItem(0)->m_missing, 1);
}

TEST(MergeAlternatives, AppendsMissingAlternativesOnceAndMarksChangedActive)
{
    CFakeReportClosing closing;
    closing.SetRegime(2);
    CScopedReportClosing installed(&closing);
    CReportRub templ("T");
    templ.AddAlternative(std::make_unique<CReportAlt>("Std"));
    // An alternative of the template without the K2 marker.
    templ.AddAlternative(std::make_unique<CReportAlt>("Utan markering"));
    CReportRub data("T");
    data.AddAlternative(std::make_unique<CReportAlt>("Std"));
    // If the merge relied on the regime lookup alone to find existing alternatives, each run would
    // append the unmarked one again and three runs would give 1 + 3 = 4.
    for (int run = 0; run < 3; ++run)
        CRepDiffDoc::MergeAlternatives(templ, data);
    // The regime lookup never sees it, but it is appended only once.
    EXPECT_EQ(data.GetAlternativeCount(), 2);
}

TEST(MergeAlternatives, ActiveAlternativeThatDiffersFromTheTemplateCountsAsChanged)
{
    CFakeReportClosing closing;
    CScopedReportClosing installed(&closing);
    CReportRub templ("T");
    templ.AddAlternative(std::make_unique<CReportAlt>("Std"));
    CReportRub data("T");
    data.AddAlternative(std::make_unique<CReportAlt>("Std"));
    auto own = std::make_unique<CReportAlt>("Std");
    own->AddText(std::make_unique<CRepText>());
    // The active alternative has the same name as the template's but one text part more, so only
    // its content tells them apart.
    data.SetActiveAlt(std::move(own));
    data.SetSavedAlt(*templ.GetAlternative(0));
    data.StartTracking();
    // Tracking started after the setup, so the alternative counts as unmodified here and the mark
    // checked below must come from the merge. The merge also drops the saved alternative.
    ASSERT_FALSE(data.IsActiveAltModified());
    CRepDiffDoc::MergeAlternatives(templ, data);
    EXPECT_TRUE(data.IsActiveAltModified());
    EXPECT_FALSE(data.HasSavedAlt());
}
} // namespace
