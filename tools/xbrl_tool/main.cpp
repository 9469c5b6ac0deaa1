// xbrl_tool: the developer tool of the XBRL library (see XbrlToolUsage).
#include <cstdio>
#include <string>
#include <vector>

#include "xbrl/tools/xbrl_tool_run.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    const int code = xbrl::tools::RunXbrlTool(args, out, err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return code;
}
