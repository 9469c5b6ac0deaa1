#pragma once

#include <string>
#include <vector>

// The developer tool over the XBRL library, one subcommand per task. Its
// output goes to a file (-o) or to `out`; messages, in Swedish, to `err`.
// Nothing is written when the run fails.
namespace xbrl::tools {

// The exit code: 0 done, 1 the input was refused, 2 wrong arguments.
int RunXbrlTool(const std::vector<std::string>& args, std::string& out, std::string& err);

// The usage text with every subcommand.
std::string XbrlToolUsage();

} // namespace xbrl::tools
