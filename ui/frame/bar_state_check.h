#pragma once

#include <string>
#include <vector>

// Whether a saved docking layout (a wxAUI perspective) names only panes the
// frame has. A layout saved by a build with other panes is dropped whole:
// no partial restore.
bool VerifyBarState(const std::string& perspective, const std::vector<std::string>& paneNames);
