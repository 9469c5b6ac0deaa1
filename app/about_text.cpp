/*
 * Makes the texts of the About box from string-table templates and splits the version value,
 * without needing a window.
 */
#include "app/about_text.h"

#include <cstdio>

#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 20510;
constexpr int kTextYears = 20515;
constexpr int kTextApplicationTitle = 57344;
constexpr size_t kDateLength = 10;

// Fills the "%s"/"%d" places of a string-table template in order.
std::string FillTemplate(const std::string& pattern, const std::string& first, const std::string& second)
{
    std::string result;
    int used = 0;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd'))
        {
            // The first place takes first, the second takes second, and further ones vanish. A '%'
            // followed by anything else, or standing last, is copied.
            result += used == 0 ? first : used == 1 ? second : std::string();
            ++used;
            ++i;
        }
        else
        {
            result += pattern[i];
        }
    }
    return result;
}
} // namespace

namespace about
{
void SplitVersionValue(const std::string& value, std::string& version, std::string& date)
{
    if (value.size() <= kDateLength)
    {
        version.clear();
        date = value;
        return;
    }
    date = value.substr(value.size() - kDateLength);
    version = value.substr(0, value.size() - kDateLength);
    while (!version.empty() && version.back() == ' ')
        version.pop_back();
}

std::string MakeCaption()
{
    // The caption has one value to fill in, so the second is empty.
    return FillTemplate(LoadResString(kTextCaption), LoadResString(kTextApplicationTitle), std::string());
}

std::string MakeYearsText()
{
    return FillTemplate(LoadResString(kTextYears), std::to_string(kFirstYear), std::to_string(kLastYear));
}
} // namespace about
