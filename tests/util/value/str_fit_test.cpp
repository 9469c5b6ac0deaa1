#include <gtest/gtest.h>

#include <string>

#include "util/value/str_fit.h"
#include "util/value/utf8.h"

namespace
{
// Ten units per character; a dot is narrower, as in most fonts.
class CFixedMeasurer : public ITextWidthMeasurer
{
public:
    int MeasureTextWidth(std::string_view text) const override
    {
        int width = 0;
        std::size_t pos = 0;
        char32_t cp = 0;
        while (pos < text.size())
        {
            utf8::DecodeNext(text, pos, cp);
            width += cp == '.' ? 4 : 10;
        }
        ++calls;
        return width;
    }
    mutable int calls = 0;
};
} // namespace

TEST(StrFit, ShortensWithDotsUntilNarrower)
{
    const CFixedMeasurer measurer;
    struct Case
    {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"", 1, ""},
        {"Kassa", 51, "Kassa"},                // 50 < 51 fits
        {"Kassa", 50, "Kas..."},               // equal width does not fit
        {"R\xC3\xA4kenskaps\xC3\xA5r", 60, "R\xC3\xA4ke..."}, // never splits ä
        {"Kassa", 13, "..."},                  // nothing of the text, the dots fit
        {"Kassa", 12, ""},                     // not even the dots fit: stop
        {"...", 5, ""},
        {"Kassa", 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.width);
        const std::string fitted = FitTextToWidth(c.text, c.width, measurer);
        EXPECT_EQ(fitted, c.expected);
        if (!fitted.empty())
        {
            EXPECT_LT(measurer.MeasureTextWidth(fitted), c.width);
        }
    }
}
