#include "report/print/visitor/report_print_settings.h"

#include "report/fields/ar_field_man.h"

std::string ResolveReportPlaceholders(const std::string& text, const CArFieldMan* fields)
{
    if (!fields || text.find('#') == std::string::npos)
        return text;
    std::string out;
    std::size_t at = 0;
    while (at < text.size())
    {
        const std::size_t open = text.find('#', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('#', open + 1);
        if (close == std::string::npos)
            break;
        const std::string name = text.substr(open + 1, close - open - 1);
        int found = 0;
        const std::string value = name.empty() ? std::string() : fields->GetFieldValue(name, found);
        if (found > 0)
        {
            out.append(text, at, open - at);
            out += value;
            at = close + 1;
        }
        else
        {
            // Not a field: keep the first '#' and look again from the second.
            out.append(text, at, close - at);
            at = close;
        }
    }
    out.append(text, at, std::string::npos);
    return out;
}
