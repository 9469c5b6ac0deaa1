/*
 * Walks the layout text from one pane entry to the next and stops at the first name the list
 * lacks.
 */
#include "ui/frame/bar_state_check.h"

#include <algorithm>

bool VerifyBarState(const std::string& perspective, const std::vector<std::string>& paneNames)
{
    // "layout2|name=A;caption=...;...|name=B;...|dock_size(...)=..|"
    size_t position = 0;
    while ((position = perspective.find("name=", position)) != std::string::npos)
    {
        // Only a pane entry's own key: at the start of an entry.
        if (position > 0 && perspective[position - 1] != '|')
        {
            // Without this step the next find would return the same match again, endlessly.
            position += 5;
            continue;
        }
        position += 5;
        const size_t end = perspective.find_first_of(";|", position);
        const std::string name = perspective.substr(position, end == std::string::npos ? std::string::npos
                                                                                         : end - position);
        if (std::find(paneNames.begin(), paneNames.end(), name) == paneNames.end())
            return false;
    }
    // Text without a pane entry, even empty text, also passes; listed panes missing from it do not
    // matter.
    return true;
}
