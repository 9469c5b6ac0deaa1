// Row labels broken between words into lines that fit.

#include "print/label_lines.h"

#include <gtest/gtest.h>

TEST(LabelLines, WrapsBetweenWordsIntoLinesThatFit)
{
    // Lines of at most ten characters.
    const auto fits = [](const std::string& line) { return line.size() <= 10; };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"Kort rad", {"Kort rad"}},
        {"Resultat efter finansiella poster", {"Resultat", "efter", "finansiella", "poster"}},
        {"Summa eget kapital", {"Summa eget", "kapital"}},
        // A word longer than a line stands alone; double blanks are one.
        {"Eventualförpliktelser  och mer", {"Eventualförpliktelser", "och mer"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(WrapLabel(text, fits), lines) << text;
}
