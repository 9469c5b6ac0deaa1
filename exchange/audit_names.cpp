/*
 * Decides by the first two folder levels whether a relative path belongs to the audit data.
 */
#include "exchange/audit_names.h"

#include <string_view>
#include <vector>

#include "util/value/char_case.h"
#include "util/value/str_wildcard.h"

namespace audit_names {

bool IsAuditMemberPath(const std::string& relative)
{
    // "SIE-lager/LinkedDoc/a.pdf" becomes three parts. The last part has no slash after it, so it
    // is added after the loop.
    std::vector<std::string_view> parts;
    std::string_view rest = relative;
    for (std::size_t cut; (cut = rest.find('/')) != std::string_view::npos; rest.remove_prefix(cut + 1))
        parts.push_back(rest.substr(0, cut));
    parts.push_back(rest);
    if (parts.size() < 2)
        return false;
    if (TextEqualsNoCase(parts[0], kWorkFolder)) {
        // The folder name alone is not a member; something must lie below it. The data component's
        // folder is treated the same way.
        if (TextEqualsNoCase(parts[1], kLinkedDocFolder))
            return parts.size() > 2;
        return MatchWildcard(parts[1], kTransferFiles, false) || MatchWildcard(parts[1], kXmlFiles, false);
    }
    return parts.size() > 2 && TextEqualsNoCase(parts[0], kDataComponentFolder) &&
           TextEqualsNoCase(parts[1], kTransferFolder);
}

} // namespace audit_names
