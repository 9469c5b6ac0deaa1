#pragma once

#include <cstdio>
#include <string>

namespace testsupport
{
// What a shell command writes to its standard output (empty when it cannot
// run), e.g. the text of a PDF through pdftotext.
inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}
} // namespace testsupport
