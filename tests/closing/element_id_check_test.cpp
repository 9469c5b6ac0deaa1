/*
 * Checks whether an element name and a heading text are accepted as a pair, judged against the
 * headings a report hook hands out. The fixture hooks a fake report into a closing and passes both
 * closing and cache to each check. The fake counts its walks, which shows when the cache is
 * rebuilt and when it answers by itself. Tests change the framework, flag or template version
 * between checks to reach the exemptions.
 */
#include "closing/element_id_check.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "closing/bokf_data.h"

namespace
{
// A report whose headings are a list of (element name, text) pairs.
class CHeadingReport : public IReportDocumentHook
{
public:
    void Reset() override {}
    bool HasReportData() const override { return true; }
    std::string GetAmountUnitText(int, bool) const override { return std::string(); }
    int GetTemplateVersion() const override { return version; }
    void VisitHeadings(IReportHeadingVisitor& visitor) override
    {
        ++walks;
        // With below set to 1, a visitor that refuses heading 0 is never shown heading 1, and the
        // walk goes on at heading 2.
        for (size_t i = 0; i < headings.size(); ++i)
        {
            // A refused heading skips the one marked as lying below it.
            if (!visitor.VisitHeading(headings[i].first, headings[i].second) && i + 1 < headings.size() &&
                below == static_cast<int>(i + 1))
                ++i;
        }
    }
    std::vector<std::pair<std::string, std::string>> headings;
    int below = -1;
    int version = 21;
    int walks = 0;
};

class ElementIdCheckTest : public ::testing::Test
{
protected:
    ElementIdCheckTest()
    {
        m_closing.Hooks().report = &m_report;
        m_closing.m_framework = 2;
        m_closing.m_digitalReport = true;
        m_closing.m_kFrameworkReport = true;
    }
    bool Matches(const std::string& name, const std::string& text)
    {
        return ElementIdMatchesHeading(m_closing, m_cache, name, text);
    }
    // The closing holds a pointer to this report, so the report is declared first and destroyed
    // last.
    CHeadingReport m_report;
    CBokfData m_closing;
    CElementIdCache m_cache;
};

TEST_F(ElementIdCheckTest, FirstPairSeenWinsAndKeysMatchExactly)
{
    m_report.headings = {{"Noter", "Noter"}, {"Noter", "Tilläggsupplysningar"}, {"Personal", "Medelantal anställda"}};
    EXPECT_TRUE(Matches("Noter", "Noter"));
    // The name is known, but its first text was "Noter", so the later pair does not count.
    EXPECT_FALSE(Matches("Noter", "Tilläggsupplysningar"));
    EXPECT_TRUE(Matches("Personal", "Medelantal anställda"));
    // Both names and texts are looked up as exact keys.
    EXPECT_FALSE(Matches("personal", "Medelantal anställda"));
    EXPECT_FALSE(Matches("Personal", "MEDELANTAL ANSTÄLLDA"));
    EXPECT_FALSE(Matches("Annat", "Noter"));
    EXPECT_FALSE(Matches("", "Noter"));
    EXPECT_FALSE(Matches("Noter", ""));
}

TEST_F(ElementIdCheckTest, WithoutTheFlagOrWithoutHeadingsEverythingPasses)
{
    EXPECT_TRUE(Matches("Vad", "som helst")); // no headings at all
    m_report.headings = {{"Noter", "Noter"}};
    m_closing.m_kFrameworkReport = false;
    // A wrong text for a listed name passes here, since the flag is off.
    EXPECT_TRUE(Matches("Noter", "Fel"));
}

TEST_F(ElementIdCheckTest, ExemptNamesAndCommentRules)
{
    m_report.headings = {{"Noter", "Noter"}, {"ForandringEgetKapital", "Förändring"}};
    // Differs from the listed name in case and has another text, so only an exemption that ignores
    // case lets it pass.
    EXPECT_TRUE(Matches("forandringegetkapital", "Vad som helst"));
    EXPECT_TRUE(Matches("S1920", "Kassa"));
    // K2 digital version 21: names ending in "Kommentar" are exempt.
    EXPECT_TRUE(Matches("NotKommentar", "Något"));
    m_report.version = 20;
    EXPECT_FALSE(Matches("NotKommentar", "Något"));

    m_closing.m_framework = 3;
    m_report.version = 31;
    // Under framework 3 the text decides: "Kommentar till not" passes for this name, "Kommentar"
    // alone does not.
    EXPECT_TRUE(Matches("NoterKommentarer", "Kommentar till not"));
    EXPECT_FALSE(Matches("NoterKommentarer", "Kommentar"));
}

TEST_F(ElementIdCheckTest, K3AppropriationNoteIsNotLookedInto)
{
    m_closing.m_framework = 3;
    m_report.headings = {{"Resultatdisposition_Not", "Disposition"}, {"Inuti", "Inre"}, {"Efter", "Efter"}};
    m_report.below = 1;
    EXPECT_TRUE(Matches("Resultatdisposition_Not", "Disposition"));
    // Heading 1 was skipped when heading 0 was refused, so this pair was never collected and fails
    // although the report lists it.
    EXPECT_FALSE(Matches("Inuti", "Inre"));
    EXPECT_TRUE(Matches("Efter", "Efter"));
}

TEST_F(ElementIdCheckTest, AnotherTemplateVersionRebuildsThePairs)
{
    m_report.headings = {{"Noter", "Noter"}};
    EXPECT_TRUE(Matches("Noter", "Noter"));
    m_report.headings = {{"Noter", "Nya noter"}};
    // New headings under an unchanged version go unseen: the old text still matches and the walk
    // count stays at 1. Moving from version 21 to 22 brings the second walk, and the check after
    // it reuses that result.
    EXPECT_TRUE(Matches("Noter", "Noter")); // same key: the cache stays
    EXPECT_EQ(m_report.walks, 1);
    m_report.version = 22;
    EXPECT_FALSE(Matches("Noter", "Noter"));
    EXPECT_TRUE(Matches("Noter", "Nya noter"));
    EXPECT_EQ(m_report.walks, 2);
}
} // namespace
