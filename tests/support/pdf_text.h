#pragma once

#include <string>
#include <vector>

#include "tests/util/command_output.h"

// The texts of a PDF file as pdftotext reads them, for the printout tests.
namespace testsupport
{
// Whether pdftotext is installed (tests that need it skip without it).
inline bool HasPdfToText()
{
    return !CommandOutput("command -v pdftotext").empty();
}

// The text with its layout kept ("pdftotext -layout"): the columns of one
// printed line stay on one line. Empty when pdftotext cannot read the file.
inline std::string PdfText(const std::string& path)
{
    return CommandOutput("pdftotext -layout '" + path + "' - 2>/dev/null");
}

// The text in reading order, without the layout.
inline std::string PdfPlainText(const std::string& path)
{
    return CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
}

// Whether one line of `text` holds the parts in this order.
inline bool HasLineWith(const std::string& text, const std::vector<std::string>& parts)
{
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        size_t at = 0;
        bool all = true;
        for (const std::string& part : parts)
        {
            at = line.find(part, at);
            if (at == std::string::npos)
            {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace testsupport
