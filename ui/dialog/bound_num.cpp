#include "ui/dialog/bound_num.h"

#include "util/value/locale_settings.h"
#include "util/value/res_string.h"

namespace
{
// "Felaktigt tal. Använd '%c' som decimalavskiljare och eventuellt '%c' som tusenseparator."
constexpr int kInvalidNumberMessageId = 740;

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with)
{
    const std::size_t pos = text.find(what);
    if (pos != std::string::npos)
        text.replace(pos, what.size(), with);
}
} // namespace

std::string FormatNumberInvalidMessage()
{
    std::string text = LoadResString(kInvalidNumberMessageId);
    const CLocaleSettings& locale = GetLocaleSettings();
    ReplaceFirst(text, "%c", locale.decimalSign);
    ReplaceFirst(text, "%c", locale.groupingSign);
    return text;
}
