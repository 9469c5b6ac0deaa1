/*
 * Checks the choices behind the dialog that creates a report: the default kind, the amount units,
 * which controls are enabled and the answer handed on. A setup taken from the closing goes into a
 * model, the model gives an initial state, and the test edits that state as a user would and
 * passes it back. Enabling and the final choice are worked out from the state passed in, so one
 * model can be asked about several states.
 */
#include "report/editor/create_report_choice.h"

#include <gtest/gtest.h>

using namespace create_report;

TEST(CreateReportChoice, DefaultReportKindFollowsTheKindOfClosing)
{
    // A kind of -1 means that none is set and it must be derived; 0, 1 and 2 are returned as they
    // are. With closing kind 1, form 1 under regime 3 gives 0 but form 4 under regime 2 gives 1.
    // Without a regime even form 1 gives 1, closing kind 2 gives 2, and closing kind 3 has no
    // default and stays -1.
    const struct
    {
        int kind, closingKind, form, regime, expected;
    } cases[] = {
        {-1, 0, 1, 2, 0}, {-1, 1, 1, 3, 0}, {-1, 1, 4, 2, 1}, {-1, 0, 1, 0, 1}, {-1, 2, 4, 2, 2},
        {-1, 3, 1, 2, -1}, {2, 0, 1, 2, 2}, {0, 2, 4, 0, 0}, {1, 2, 1, 3, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultReportKind(c.kind, c.closingKind, c.form, c.regime), c.expected)
            << c.kind << " " << c.closingKind << " " << c.form << " " << c.regime;
}

TEST(CreateReportChoice, UnitListsByRegimeAndFiling)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(AmountUnitTexts(2, false), (List{"kr", "SEK", "kkr", "Tkr", "Euro", "H Euro"}));
    EXPECT_EQ(AmountUnitTexts(0, false), (List{"kr", "SEK", "kkr", "Tkr", "Mkr", "Euro", "H Euro"}));
    EXPECT_EQ(AmountUnitTexts(3, false), (List{"kr", "SEK", "kkr", "Tkr", "Mkr", "Euro", "H Euro", "T Euro"}));
    // Filing cuts the list to the four krona units, though the same regime otherwise offers eight.
    EXPECT_EQ(AmountUnitTexts(3, true), (List{"kr", "SEK", "kkr", "Tkr"}));
    // The codes do not follow the order of the lists above: SEK is second in a list but has code
    // 3. A code outside 0 to 7 falls back to "kr".
    const std::pair<int, const char*> texts[] = {{0, "kr"},     {1, "kkr"},    {2, "Mkr"},    {3, "SEK"}, {4, "Euro"},
                                                 {5, "H Euro"}, {6, "T Euro"}, {7, "Tkr"},    {8, "kr"},  {-1, "kr"}};
    for (const auto& [kind, text] : texts)
        EXPECT_EQ(AmountUnitText(kind), text) << kind;
}

TEST(CreateReportChoice, StartsFromTheClosingAndEnablesByTheWay)
{
    CCreateReportSetup setup;
    setup.regime = 2;
    setup.closingKind = 1;
    setup.companyForm = 4;
    setup.sizeValue = 1;
    setup.units[0] = 7;
    // There is no unit 9, so the second unit exercises the fallback and shows up as "kr".
    setup.units[1] = 9;
    CCreateReportModel k2(kCreateReportDialog, setup);
    // Closing kind 1 with form 4 under regime 2 derives to 1, as in the table of default kinds,
    // and that kind preselects the annual accounts below.
    EXPECT_EQ(k2.ReportKind(), 1);
    CCreateReportState state = k2.InitialState();
    EXPECT_EQ(state.way, kIdAnnualAccounts);
    EXPECT_EQ(state.size, 0); // K2: no size preset
    EXPECT_EQ(state.unitTexts[0], "Tkr");
    EXPECT_EQ(state.unitTexts[1], "kr");
    EXPECT_TRUE(k2.ShowsOverview());
    EXPECT_EQ(k2.OverviewLabel(), "");
    EXPECT_TRUE(k2.SizeEnabled(state)); // not tied to the annual-report radio in K2
    EXPECT_FALSE(k2.FileEnabled(state));
    // Only the way in the state changes, and the file field follows it without a new model.
    state.way = kIdOwnTemplate;
    EXPECT_TRUE(k2.FileEnabled(state));

    setup.regime = 3;
    setup.companyForm = 1;
    CCreateReportModel k3(kCreateReportDialog, setup);
    state = k3.InitialState();
    EXPECT_EQ(state.way, kIdAnnualReport);
    // The same sizeValue of 1 that K2 ignored now preselects the larger company.
    EXPECT_EQ(state.size, kIdLarger);
    EXPECT_EQ(k3.OverviewLabel(), "Utveckling av ftg verksamhet. i:");
    EXPECT_TRUE(k3.SizeEnabled(state));
    state.way = kIdInterimReport;
    EXPECT_FALSE(k3.SizeEnabled(state));

    // Without a regime the size follows the annual-report radio too.
    setup.regime = 0;
    CCreateReportModel none(kCreateReportDialog, setup);
    EXPECT_FALSE(none.ShowsOverview());
    state = none.InitialState();
    state.way = kIdAnnualReport;
    EXPECT_TRUE(none.SizeEnabled(state));
    state.way = kIdInterimReport;
    EXPECT_FALSE(none.SizeEnabled(state));
}

TEST(CreateReportChoice, AnswerOfTheDialog)
{
    CCreateReportSetup setup;
    setup.regime = 3;
    setup.digitalSubmission = true;
    CCreateReportModel digital(kCreateReportDialogK3, setup);
    EXPECT_FALSE(digital.HasWays());
    EXPECT_EQ(digital.OverviewLabel(), "Rättv. översikt över utvecklingen:");
    CCreateReportState state = digital.InitialState();
    // The state deliberately holds a way this dialog cannot offer, to show that Choice() goes by
    // the dialog and not by a leftover value.
    state.way = kIdOwnTemplate; // a dialog without ways answers the annual report
    state.size = kIdLarger;
    state.unitTexts[0] = "Tkr";
    CReportDocumentChoice choice = digital.Choice(state);
    EXPECT_EQ(choice.way, CReportDocumentChoice::kAnnualReport);
    EXPECT_TRUE(choice.largerCompany);
    EXPECT_EQ(choice.unitTexts[0], "Tkr");

    // The setup and the state's way are the same as before; only the dialog differs, and now the
    // own template is honoured.
    CCreateReportModel full(kCreateReportDialog, setup);
    state.file = "/hem/mall.USR";
    choice = full.Choice(state);
    EXPECT_EQ(choice.way, CReportDocumentChoice::kOwnTemplate);
    EXPECT_EQ(choice.ownTemplatePath, "/hem/mall.USR");
    state.way = kIdInterimReport;
    EXPECT_EQ(full.Choice(state).way, CReportDocumentChoice::kInterimReport);
}
