/*
 * Reads an action template line by line into entries sorted by sort order. One template function
 * serves both file kinds: KeywordOf maps each kind's keywords to a common enum, and the fields
 * only one entry type has are handled by compile-time checks. An entry opens at ATG, gathers its
 * fields and text, and is kept only when SLUT closes it. Unclosed entries are reported in problems
 * while reading goes on, but a read failure empties the whole result.
 */
#include "transactions/actions/atgard_template.h"

#include <algorithm>

#include "transactions/transactions_texts.h"
#include "util/file/sie_file.h"
#include "util/value/format.h"
#include "util/value/int_value.h"

namespace
{
// The order of words here must match the arrays in KeywordOf, which are indexed by position.
constexpr char kStandardKeywords[] = "ATG\tNR\tSORT\tDEF\tTEXTSTART\tTEXT\tTEXTSLUT\tSLUT\tSORTORDER\tTYP";
constexpr char kBilageKeywords[] = "ATG\tNR\tKOD\tSORT\tKONTOI\tDEF\tTEXTSTART\tTEXT\tTEXTSLUT\tSLUT\tSORTORDER";

enum EKeyword
{
    kAtg,
    kNr,
    kKod,
    kSort,
    kKontoI,
    kDef,
    kTextStart,
    kText,
    kTextSlut,
    kSlut,
    kSortOrder,
    kTyp,
    kOther
};

// The keyword of a line in the common numbering above.
EKeyword KeywordOf(const std::string& line, bool appendix)
{
    // The same position can differ between the kinds: index 2 is SORT in a standard template but
    // KOD in an appendix one.
    static const EKeyword standard[] = {kAtg, kNr, kSort, kDef, kTextStart, kText, kTextSlut, kSlut, kSortOrder, kTyp};
    static const EKeyword bilage[] = {kAtg, kNr, kKod, kSort, kKontoI, kDef, kTextStart, kText, kTextSlut, kSlut,
                                      kSortOrder};
    const int index = CSieFile::GetItemIndex(line, appendix ? kBilageKeywords : kStandardKeywords);
    if (index < 0)
        return kOther;
    return appendix ? bilage[index] : standard[index];
}

// Sets value to 0 on failure, so a bad NR leaves number 0 with numberValid false.
bool ParseNumber(const std::string& text, int& value)
{
    CInt parsed;
    const bool ok = parsed.ParseText(text) && parsed.HasValue();
    value = ok ? parsed.GetValue() : 0;
    return ok;
}

// Drops a backslash only when a quote follows; the quote itself is added in the next round, and
// other backslashes stay.
std::string WithoutEscapedQuotes(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"')
            continue;
        result += text[i];
    }
    return result;
}

template <class TEntry>
bool ReadTemplate(const std::string& path, bool appendix, std::vector<TEntry>& entries, std::string& problems)
{
    entries.clear();
    problems.clear();
    CSieFile file(false);
    if (!file.OpenRead(path))
    {
        problems = FormatResArgs(kStrCannotReadFile, path);
        return false;
    }
    bool inEntry = false;
    bool textOpen = false;
    long entryLine = 0;
    TEntry current;
    std::string collected;
    std::string line;
    while (file.ReadLine(line))
    {
        const EKeyword keyword = KeywordOf(line, appendix);
        const std::string field = CSieFile::GetField(line, 1);
        switch (keyword)
        {
        // An entry still open here is reported with the line of its own ATG and then dropped, as
        // current is reset for the new one.
        case kAtg:
            if (inEntry)
                problems += FormatResArgs(kStrTemplateEntryUnended, static_cast<int>(entryLine), path) + "\n";
            current = TEntry();
            inEntry = true;
            textOpen = false;
            collected.clear();
            entryLine = file.GetLineNumber();
            break;
        case kNr:
            if (inEntry)
                current.numberValid = ParseNumber(field, current.number);
            break;
        case kKod:
            // The standard entry has no code member; the check on the type keeps this branch from
            // being compiled for it.
            if constexpr (requires { current.code; })
                if (inEntry)
                    ParseNumber(field, current.code);
            break;
        case kKontoI:
            if constexpr (requires { current.intervals; })
                if (inEntry)
                    current.intervals = field;
            break;
        case kTextStart:
            textOpen = true;
            collected += field;
            break;
        // Each TEXT line adds a line break before its field, so TEXTSTART "A" followed by TEXT "B"
        // gives "A\r\nB". Outside an open text only the break is added.
        case kText:
            collected += "\r\n";
            if (textOpen)
                collected += field;
            break;
        // The text reaches the entry only here; a field on this line is not used.
        case kTextSlut:
            if (inEntry)
                current.text = collected;
            collected.clear();
            textOpen = false;
            break;
        // A SLUT without an open entry adds nothing. The collected text is cleared either way, so
        // that none of it leaks into the next entry.
        case kSlut:
            if (inEntry)
            {
                if (appendix)
                    current.text = WithoutEscapedQuotes(current.text);
                entries.push_back(current);
                inEntry = false;
            }
            collected.clear();
            textOpen = false;
            break;
        case kSortOrder:
            if (inEntry)
                ParseNumber(field, current.sortOrder);
            break;
        case kTyp:
            // Only a field of exactly three letters, in either case, sets rex; other values leave
            // it false.
            if constexpr (requires { current.rex; })
                if (inEntry)
                    current.rex = field.size() == 3 && (field[0] == 'R' || field[0] == 'r')
                                  && (field[1] == 'E' || field[1] == 'e') && (field[2] == 'X' || field[2] == 'x');
            break;
        default:
            break;
        }
    }
    // Checked after the loop, because a read error also ends it; the entries read so far are
    // discarded rather than passed off as a full template.
    if (!file.IsOk())
    {
        problems = FormatResArgs(kStrCannotReadFile, path);
        entries.clear();
        return false;
    }
    if (inEntry)
        problems += FormatResArgs(kStrTemplateEntryUnended, static_cast<int>(entryLine), path) + "\n";
    // An entry without a usable SORTORDER has 0 here and so comes before those with positive ones.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.sortOrder < b.sortOrder; });
    return true;
}
} // namespace

bool ReadStandardTemplate(const std::string& path, std::vector<CAllaStandardAtgardPost>& entries,
                          std::string& problems)
{
    return ReadTemplate(path, false, entries, problems);
}

bool ReadBilageTemplate(const std::string& path, std::vector<CAllaBilageAtgardPost>& entries, std::string& problems)
{
    return ReadTemplate(path, true, entries, problems);
}
