#include "util/value/str_fit.h"

#include "util/value/utf8.h"

std::string FitTextToWidth(const std::string& text, int width, const ITextWidthMeasurer& measurer)
{
    static constexpr std::string_view kEllipsis = "...";
    std::string result = text;
    if (result.empty())
        return result;
    while (measurer.MeasureTextWidth(result) >= width)
    {
        if (utf8::CharCount(result) > kEllipsis.size() && std::string_view(result).ends_with(kEllipsis))
            result.erase(result.size() - kEllipsis.size());
        result.erase(utf8::PrevCharStart(result, result.size()));
        if (result.empty())
        {
            // Nothing of the text is left: the dots alone, if even they fit.
            return measurer.MeasureTextWidth(kEllipsis) < width ? std::string(kEllipsis) : std::string();
        }
        result += kEllipsis;
    }
    return result;
}
