/*
 * Works on plain strings and keeps no state between calls. A caller gets a section with
 * FindInfoSection, fills its placeholders, tests the result for a hide marker and then cuts the
 * layout hints off its end. EscapeMarkupValue prepares values that go into the placeholders.
 */
#include "ui/text/info_text_model.h"

#include "ui/text/text_rules.h"
#include "util/value/str_search.h"

namespace
{
bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool CutHint(std::string& text, std::string_view hint)
{
    if (!EndsWithNoCase(text, hint))
        return false;
    text.erase(text.size() - hint.size());
    return true;
}
} // namespace

bool FindInfoSection(std::string_view source, std::string_view reference, std::string& section)
{
    const int at = FindTextPos(source, reference, 0, false);
    if (at < 0)
        return false;
    size_t start = static_cast<size_t>(at) + reference.size();
    const size_t cr = source.find('\r', start);
    start = cr == std::string_view::npos ? source.size() : cr;
    if (start < source.size() && source[start] == '\r')
        ++start;
    if (start < source.size() && source[start] == '\n')
        ++start;
    // Any '[' ends the section, even in the middle of a line: "[A]\r\nPress [F1]" gives "Press ".
    size_t end = source.find('[', start);
    if (end == std::string_view::npos)
        end = source.size();
    section.assign(source.substr(start, end - start));
    while (section.size() >= 2 && section.compare(section.size() - 2, 2, "\r\n") == 0)
        section.erase(section.size() - 2);
    return true;
}

bool IsHideText(std::string_view text)
{
    return text.size() == 6 && StartsWithNoCase(text, "<hide>");
}

bool IsHideAdjustText(std::string_view text)
{
    return text.size() == 16 && StartsWithNoCase(text, "<hide+adjheight>");
}

SInfoHints CutInfoHints(std::string& text, bool adjustHeight)
{
    SInfoHints hints;
    hints.adjustHeight = adjustHeight;
    // Each cut exposes the hint before it, so hints are recognised only in the reverse of this
    // order: "T\r\n<adjarea>\r\n<adjinf>" loses both, but with the two swapped <adjinf> stays in
    // the text.
    if (CutHint(text, "\r\n<adjheight>"))
        hints.adjustHeight = true;
    if (CutHint(text, "\r\n<adjinf>"))
        hints.adjustInfo = true;
    if (CutHint(text, "\r\n<adjarea>"))
    {
        hints.adjustArea = true;
        hints.adjustHeight = true;
    }
    if (CutHint(text, "\r\n<noresize>"))
    {
        hints.noResize = true;
        hints.adjustHeight = hints.adjustInfo = hints.adjustArea = false;
    }
    return hints;
}

void ExpandPlaceholders(std::string& text, const std::function<std::string(const std::string&)>& valueOf)
{
    size_t p = 0;
    while (p < text.size())
    {
        const size_t e = text.find('#', p);
        if (e == std::string::npos || e + 2 >= text.size())
            return;
        const size_t f = text.find('#', e + 2);
        if (f == std::string::npos)
            return;
        const std::string name = text.substr(e + 1, f - e - 1);
        if (name.find(' ') != std::string::npos)
        {
            // The closing '#' may open the next name, so the search resumes right after the first
            // one: in "#1 #A#" the name "1 " is rejected and "A" is found.
            p = e + 1;
            continue;
        }
        const std::string value = valueOf(name);
        if (value == name)
        {
            p = e + name.size() + 2;
            continue;
        }
        text.replace(e, name.size() + 2, value);
        // Continuing behind the inserted value keeps a '#' inside it from being read as a
        // placeholder.
        p = e + value.size();
    }
}

std::string EscapeMarkupValue(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value)
    {
        if (c == '&')
            out += "&&";
        else if (c == '{')
            out += '(';
        else if (c == '}')
            out += ')';
        else
            out += c;
    }
    return out;
}
