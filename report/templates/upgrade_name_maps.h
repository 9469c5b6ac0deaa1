#pragma once

#include <string>

// The names under which an older digital annual report holds the values of
// the newest template's documents and cells (the regime of the closing
// decides, K2 or K3). Names compare without regard to case.

// The old document id of a document of the new template.
std::string MapDocumentId(const std::string& id);
// The old key of a body text in the old document.
std::string MapTextElementName(const std::string& oldDocumentId, const std::string& name);
// The old key of a table cell in the old document.
std::string MapCellElementName(const std::string& oldDocumentId, const std::string& name);
// The old key of a cell of the statement of changes in equity.
std::string MapEquityChangeElement(const std::string& name);
// "search:..." becomes "replacement:..." (every "search:" replaced); a name
// without a colon, or not beginning with "search:", is returned unchanged.
std::string ReplaceElementPrefix(const std::string& search, const std::string& replacement, const std::string& name);
