/*
 * Picks a fallback font for the export by a fixed order of preference and words the message shown
 * afterwards.
 */
#include "app/lifecycle/report_export.h"

#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace reportexport
{
namespace
{
constexpr int kTextDone = 23110;
constexpr int kTextFailed = 23111;
constexpr const char* kPreferred[] = {"Arial", "Helvetica", "Times New Roman", "Times"};
} // namespace

int ChooseFallbackFont(const std::vector<std::string>& installed)
{
    int fallback = -1;
    // Starts one past the last rank, so any match beats it. With "Times" at index 0 and "Arial" at
    // 2, the rank falls from 3 to 0 and the result is 2; an equal or worse match later changes
    // nothing.
    int bestRank = static_cast<int>(std::size(kPreferred));
    for (size_t i = 0; i < installed.size() && !installed[i].empty(); ++i)
        for (int rank = 0; rank < bestRank; ++rank)
            if (CompareNoCase(installed[i], kPreferred[rank]) == 0)
            {
                fallback = static_cast<int>(i);
                bestRank = rank;
                break;
            }
    return fallback;
}

std::string ResultMessage(bool written, const std::string& path, bool automation, bool showMessage)
{
    if (automation || !showMessage)
        return std::string();
    return written ? LoadResString(kTextDone) : FormatResArgs(kTextFailed, path);
}
} // namespace reportexport
