// Column titles over a line printout: a title wider than its room is broken
// between words, the titles' last lines share one line and no two titles
// on a line run into each other.
#include "print/column_titles.h"

#include "print/line_print.h"
#include "print/print_commands.h"
#include "print/print_data.h"
#include "tests/print/fixed_metrics_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
class CTitles : public CPrintData
{
public:
    int PrintContents(unsigned) override { return 1; }
};

// The texts drawn on page 1, by their line (top) in order across it.
std::map<int, std::vector<CFixedMetricsDC::CDrawn>> DrawnLines(CLinePrint& engine)
{
    CFixedMetricsDC target;
    engine.PlayPage(target, 1, 0);
    std::map<int, std::vector<CFixedMetricsDC::CDrawn>> lines;
    for (const auto& drawn : target.drawn)
        lines[drawn.top].push_back(drawn);
    for (auto& [top, texts] : lines)
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return lines;
}
} // namespace

TEST(ColumnTitles, LongTitlesWrapAndNoTwoTitlesRunTogether)
{
    // 10 pt characters are 100 twips wide; a column unit is about 91 twips.
    struct SCase
    {
        const char* name;
        std::vector<SColumnTitle> titles;
        std::vector<std::vector<std::string>> lines;
    };
    const std::vector<SCase> cases = {
        {"all fit", {{0, "Konto", true}, {29, "Ing saldo"}, {60, "Saldo f. tamrl.tr."}},
         {{"Konto", "Ing saldo", "Saldo f. tamrl.tr."}}},
        {"one wraps", {{0, "Konto", true}, {29, "Kredit"}, {40, "Saldo f. tamrl.tr."}, {50, "Saldo"}},
         {{"Saldo f."}, {"Konto", "Kredit", "tamrl.tr.", "Saldo"}}},
        {"two wrap", {{0, "Konto", true}, {15, "Debet"}, {25, "Utg saldo fg"}, {35, "Ing saldo"}},
         {{"Utg", "Ing"}, {"Konto", "Debet", "saldo fg", "saldo"}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFixedMetricsDC dc;
        CLinePrint engine;
        engine.BeginDocument(&dc);
        engine.SetFont("Arial", 0x20, 10, false, false, false, false);
        CTitles print;
        print.SetEngine(&engine);
        EXPECT_EQ(PrintColumnTitles(print, c.titles), static_cast<int>(c.lines.size()));
        print.SetEngine(nullptr);
        const auto lines = DrawnLines(engine);
        ASSERT_EQ(lines.size(), c.lines.size());
        size_t index = 0;
        for (const auto& [top, texts] : lines)
        {
            std::vector<std::string> words;
            for (size_t i = 0; i < texts.size(); ++i)
            {
                words.push_back(texts[i].text);
                if (i > 0)
                {
                    EXPECT_LT(texts[i - 1].x + static_cast<int>(texts[i - 1].text.size()) * 100, texts[i].x)
                        << texts[i - 1].text << " runs into " << texts[i].text;
                }
            }
            EXPECT_EQ(words, c.lines[index++]);
        }
    }
}
