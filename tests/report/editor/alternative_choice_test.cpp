#include "report/editor/alternative_choice.h"

#include <gtest/gtest.h>

#include "report/editor/ar_ctrl.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
std::unique_ptr<CReportAlt> Alt(const std::string& name, int regime, bool emptyTable)
{
    auto alt = std::make_unique<CReportAlt>(name);
    alt->m_regimeMarker = regime;
    auto text = std::make_unique<CRepText>();
    text->SetSwedishText(name);
    alt->AddText(std::move(text));
    if (emptyTable)
    {
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("Post", 63040, 6000, "");
        table->AddRow();
        alt->AddTable(std::move(table));
    }
    return alt;
}

std::vector<std::string> Titles(const altchoice::SOffer& offer)
{
    std::vector<std::string> titles;
    for (const altchoice::SEntry& entry : offer.entries)
        titles.push_back(entry.title);
    return titles;
}

struct AlternativeChoice : public ::testing::Test
{
    AlternativeChoice()
    {
        auto heading = std::make_unique<CReportRub>("Fastställelseintyg");
        heading->AddAlternative(Alt("Standard", 2, false));
        heading->AddAlternative(Alt("Med tabell", 2, true));
        heading->AddAlternative(Alt("K3-text", 3, false));
        heading->AddAlternative(Alt("Fastställelseintyg - manuellt alternativ (äldre)", 2, false));
        shown = heading.get();
        doc.AppendHeading(std::move(heading));
        doc.MarkAsData();
        doc.StartTracking();
        ctrl.Attach(&doc);
        EXPECT_TRUE(ctrl.SelectNode(0));
    }
    CReportDoc doc{"Årsredovisning"};
    CReportRub* shown = nullptr;
    CArCtrl ctrl;
};
} // namespace

TEST_F(AlternativeChoice, RegimeAndTheAdoptionCertificateDecideWhatIsOffered)
{
    altchoice::SOffer k2 = altchoice::OfferedAlternatives(ctrl, true, 2, false);
    EXPECT_EQ(Titles(k2), (std::vector<std::string>{"Standard", "Med tabell",
                                                    "Fastställelseintyg - manuellt alternativ (äldre)"}));
    EXPECT_EQ(k2.selected, 0);
    EXPECT_EQ(Titles(altchoice::OfferedAlternatives(ctrl, true, 2, true)),
              (std::vector<std::string>{"Standard", "Med tabell"}));
    altchoice::SOffer k3 = altchoice::OfferedAlternatives(ctrl, false, 3, false);
    ASSERT_EQ(k3.entries.size(), 1u);
    EXPECT_EQ(k3.entries[0], (altchoice::SEntry{2, "K3-text"}));
    // The shown alternative (the template's default) is not among them.
    EXPECT_EQ(k3.selected, -1);
}

TEST_F(AlternativeChoice, ChoosingTakesACopyAndKeepsAChangedOneAside)
{
    // A template alternative becomes the heading's own copy; its empty table
    // sets the table-empty flag.
    ASSERT_TRUE(altchoice::ChooseAlternative(ctrl, 1));
    ASSERT_TRUE(shown->HasActiveAlt());
    EXPECT_EQ(shown->PeekActiveAlt()->GetName(), "Med tabell");
    EXPECT_NE(shown->PeekActiveAlt(), shown->GetAlternative(1));
    EXPECT_TRUE(shown->m_tableEmpty);
    altchoice::SOffer offer = altchoice::OfferedAlternatives(ctrl, true, 2, false);
    EXPECT_EQ(offer.entries.size(), 3u); // an unchanged copy is not offered twice
    EXPECT_EQ(offer.selected, 1);

    // Changed, it is offered as the own entry with its mark.
    shown->MarkActiveAltModified();
    offer = altchoice::OfferedAlternatives(ctrl, true, 2, false);
    ASSERT_EQ(offer.entries.size(), 4u);
    EXPECT_EQ(offer.entries[3], (altchoice::SEntry{4, "Med tabell*"}));
    EXPECT_EQ(offer.selected, 3);

    // Another choice keeps the changed one aside, still offered by its title.
    ASSERT_TRUE(altchoice::ChooseAlternative(ctrl, 0));
    EXPECT_EQ(shown->PeekActiveAlt()->GetName(), "Standard");
    ASSERT_TRUE(shown->HasSavedAlt());
    offer = altchoice::OfferedAlternatives(ctrl, true, 2, false);
    ASSERT_EQ(offer.entries.size(), 4u);
    EXPECT_EQ(offer.entries[3].title, "Med tabell*");
    EXPECT_EQ(offer.selected, 0);

    // The own entry brings the kept one back.
    shown->m_tableEmpty = false;
    ASSERT_TRUE(altchoice::ChooseAlternative(ctrl, 4));
    EXPECT_EQ(shown->PeekActiveAlt()->GetName(), "Med tabell");
    EXPECT_TRUE(shown->IsActiveAltModified());
    EXPECT_FALSE(shown->HasSavedAlt());
    EXPECT_TRUE(shown->m_tableEmpty);
    EXPECT_FALSE(altchoice::ChooseAlternative(ctrl, 9));
}
