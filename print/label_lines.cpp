#include "print/label_lines.h"

std::vector<std::string> WrapLabel(const std::string& text, const std::function<bool(const std::string&)>& fits)
{
    if (text.empty() || fits(text))
        return {text};
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (line.empty() || fits(longer))
            line = longer;
        else
        {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}
