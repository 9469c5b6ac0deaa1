/*
 * Puts one finished and one open action into a general action list, lays the print out on fixed
 * metrics and searches the drawn strings. Printed runs the layout and returns the texts; Contains
 * looks for a part of one text, so a check does not depend on what else was drawn in the same
 * string. The same store is printed twice, with different filters and with and without a note.
 */
#include "transactions/printouts/res_atgards_print.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"

namespace
{
std::vector<std::string> Printed(CPrintData& print, bool withHead)
{
    CFixedMetricsDC dc;
    CLinePrint engine;
    // The device context and the engine are locals, so the texts are handed back as copies that
    // outlive them.
    testsupport::LayOutOnFixedMetrics(print, engine, dc, withHead);
    return testsupport::DrawnTexts(engine);
}

bool Contains(const std::vector<std::string>& texts, const std::string& part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST(ActionPrintTest, BandsStatusAndNote)
{
    CStandardAtgardHanterare store(CStandardAtgardHanterare::kGeneral);
    auto done = std::make_unique<CAtgardPost>();
    done->text = "Stäm av bankkontot";
    done->ready = 1;
    done->signature = "EB";
    done->date = CPDateEx(2025, 2, 3);
    done->reference = "Pärm 2";
    store.AddPost(std::move(done));
    auto open = std::make_unique<CAtgardPost>();
    open->text = "Inventera lagret";
    open->comment = "Efter helgen";
    store.AddPost(std::move(open));

    CResAtgardsPrint all(0, store, 0);
    all.SetRekoRex("Rex");
    all.SetNote("Allt klart före den 15:e.");
    const std::vector<std::string> texts = Printed(all, true);
    for (const char* expected : {"Rex, Generella åtgärder", "Kontroller", "Status", "Hänvisning", "Stäm av bankkontot",
                                 "Klar EB", "2025-02-03", "Pärm 2", "Efter helgen",
                                 "Notering till generella åtgärder, Reko/Rex", "Allt klart"})
        EXPECT_TRUE(Contains(texts, expected)) << expected;

    // With 1 as first argument the action whose ready is 1 drops out; with 0 above both were
    // printed.
    CResAtgardsPrint notDone(1, store, 0);
    const std::vector<std::string> open1 = Printed(notDone, false);
    EXPECT_FALSE(Contains(open1, "Stäm av bankkontot"));
    EXPECT_TRUE(Contains(open1, "Inventera lagret"));
    EXPECT_FALSE(Contains(open1, "Notering")) << "no note, no heading";
}
}
