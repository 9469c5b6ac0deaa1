/*
 * Converts between markup codes and runs of styled text. Reading gathers characters in `pending`
 * and closes them as a run before the style changes; writing tracks the style switched on so far
 * and puts out codes for the differences alone. Tabs are split in two: the '\t' stays in the run's
 * text and its column goes to a separate list. The two are matched by order only, so whoever adds
 * or removes a tab in the runs must keep the list in step.
 */
#include "report/editor/markup_runs.h"

namespace
{
// Byte length of a UTF-8 character by its first byte: 0x41 gives 1, 0xC3 gives 2. A byte that
// cannot lead counts as 1, so the scan still moves on.
std::size_t CharLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

void Append(CMarkupRuns& result, const CMarkupRun& style, const std::string& text)
{
    if (text.empty())
        return;
    // Neighbours of equal style are joined: "a@f@nb" gives one plain run "ab", as no text stood
    // between the codes.
    if (!result.runs.empty() && result.runs.back().SameStyle(style))
    {
        result.runs.back().text += text;
        return;
    }
    CMarkupRun run = style;
    run.text = text;
    result.runs.push_back(run);
}
} // namespace

CMarkupRuns MarkupToRuns(const std::string& markup)
{
    CMarkupRuns result;
    CMarkupRun style;
    std::string pending;
    auto flush = [&]() {
        Append(result, style, pending);
        pending.clear();
    };
    std::size_t pos = 0;
    while (pos < markup.size())
    {
        // An "@" at the very end has no code after it and is kept as text.
        if (markup[pos] == '@' && pos + 1 < markup.size())
        {
            const char code = markup[pos + 1];
            bool handled = true;
            switch (code)
            {
            case '@':
                pending += '@';
                break;
            case 'f':
            case 'k':
            case 'U':
            case 'u':
            case 'n':
                // The text so far belongs to the old style, so it must be closed before the style
                // changes.
                flush();
                if (code == 'f')
                    style.bold = true;
                else if (code == 'k')
                    style.italic = true;
                else if (code == 'U')
                    style.underline = true;
                else if (code == 'u')
                    style.superscript = true;
                else
                    style = CMarkupRun();
                break;
            // The tab stays in the current run, so nothing is flushed. The column is two
            // characters, not two bytes: "@vÖ1x" takes "Ö1" and leaves "x" as text. Markup that
            // ends early gives a shorter column.
            case 'v':
            {
                pending += '\t';
                std::size_t at = pos + 2;
                std::string column;
                for (int i = 0; i < 2 && at < markup.size(); ++i)
                {
                    const std::size_t length = CharLength(static_cast<unsigned char>(markup[at]));
                    column += markup.substr(at, length);
                    at += length;
                }
                result.tabColumns.push_back(column);
                pos = at;
                continue;
            }
            default:
                // An unknown code is not swallowed: "@x" comes out as the text "@x".
                handled = false;
                break;
            }
            if (handled)
            {
                pos += 2;
                continue;
            }
        }
        pending += markup[pos];
        ++pos;
    }
    flush();
    return result;
}

std::string RunsToMarkup(const CMarkupRuns& runs)
{
    std::string markup;
    CMarkupRun current;
    std::size_t tab = 0;
    for (const CMarkupRun& run : runs.runs)
    {
        if (run.text.empty())
            continue;
        // No code switches off a single style. Going from bold italic to italic therefore writes
        // "@n@k": all off, then italic on again.
        const bool turnsOff = (current.bold && !run.bold) || (current.italic && !run.italic) ||
                              (current.underline && !run.underline) || (current.superscript && !run.superscript);
        if (turnsOff)
        {
            markup += "@n";
            current = CMarkupRun();
        }
        if (run.bold && !current.bold)
            markup += "@f";
        if (run.italic && !current.italic)
            markup += "@k";
        if (run.underline && !current.underline)
            markup += "@U";
        if (run.superscript && !current.superscript)
            markup += "@u";
        current = run;
        for (char c : run.text)
        {
            if (c == '@')
            {
                // Doubled, so that reading it back does not take it for the start of a code.
                markup += "@@";
            }
            else if (c == '\t')
            {
                markup += "@v";
                markup += tab < runs.tabColumns.size() ? runs.tabColumns[tab] : std::string("00");
                // Counts through all runs, since the column list covers the whole text.
                ++tab;
            }
            else
            {
                markup += c;
            }
        }
    }
    // Leaves the markup in plain style, so text joined after it does not inherit this one.
    if (current.bold || current.italic || current.underline || current.superscript)
        markup += "@n";
    return markup;
}
