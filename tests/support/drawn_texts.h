#pragma once

#include <string>
#include <vector>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"

// The texts a line-print engine draws, in drawing order, played on a print
// context of fixed metrics: the whole document or one page (from 1).
namespace testsupport
{
inline std::vector<std::string> DrawnTexts(CLinePrint& engine, int page)
{
    CFixedMetricsDC target;
    engine.PlayPage(target, page, 0);
    std::vector<std::string> texts;
    for (const auto& drawn : target.drawn)
        texts.push_back(drawn.text);
    return texts;
}

inline std::vector<std::string> DrawnTexts(CLinePrint& engine)
{
    std::vector<std::string> texts;
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        const std::vector<std::string> onPage = DrawnTexts(engine, page);
        texts.insert(texts.end(), onPage.begin(), onPage.end());
    }
    return texts;
}
} // namespace testsupport
