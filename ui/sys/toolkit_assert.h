#pragma once

#include <functional>
#include <string>

// The toolkit's checks of its own use (a bad window id, a wrong cast) end,
// when they fail, in an English box the user cannot answer. The program
// writes each failed check to its log instead.
//
// The log line of one failed check.
std::string ToolkitAssertText(const std::string& file, int line, const std::string& function,
                              const std::string& condition, const std::string& message);

// Routes every failed check of the toolkit to `report` (the text above);
// without one, to the program's log.
void InstallToolkitAssertHandler(std::function<void(const std::string&)> report = {});
