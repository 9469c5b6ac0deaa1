/*
 * Turns an element table into template text, one block of "#" lines per row, and lists the texts
 * without English and the accounts claimed twice. GenerateBrRrTemplate reads the table, lets
 * ParseRow turn each row into a label, a level and account ranges, and passes it to WriteRow,
 * which appends the block; FindOverlaps then compares the ranges gathered on the way. The range
 * functions work on intervals that include both ends. The translation map must be filled by
 * LoadTranslations beforehand, since a text it lacks is written with empty English.
 * ReadTemplateTranslationPairs works the other way and takes text pairs out of a finished
 * template.
 */
#include "xbrl/tools/brrr_template_generator.h"

#include <algorithm>
#include <cstdlib>

#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/file/file_ops.h"
#include "util/value/str_util.h"
#include "xbrl/template_files.h"
#include "xbrl/text_lines.h"

namespace xbrl::tools {

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: an empty one is found at every position and the
// loop would not end.
std::string Replace(std::string text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// At most nine digits, so the value fits a 32-bit long and the "+ 1" in MergeRanges cannot
// overflow. Signs, blanks and empty text are refused.
bool ReadAccount(const std::string& text, long& value)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

std::string Masked(std::string text, char digit)
{
    for (char& c : text)
        if (c == 'x' || c == 'X')
            c = digit;
    return text;
}

// The rows' fixed intervals, and intervals some rows give away to others.
const std::pair<const char*, const char*> kFixedIntervals[] = {
    {"AndelarIntresseforetagGemensamtStyrdaForetag", "1330-1334"},
    {"AgarintressenOvrigaForetag", "1336-1338"},
    {"ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning", "4900,4932,4940-4959,4970-4979"},
    {"ResultatAndelarIntresseforetagGemensamtStyrda", "8110-8112,8121-8122,8131-8132"},
};
const std::pair<const char*, const char*> kRemovedIntervals[] = {
    {"OvrigaKortfristigaSkulder", "2430-2439,2450-2459"},
    {"HandelsvarorKostnader", "4000-4899"},
};

// The marker is a backslash and the letter n, written to the template as these two characters.
// Without it an entry must equal the table's label apart from letter case. BreakLongLabel looks
// here for labels of more than 56 characters, so a shorter entry would have no effect.
const char* const kLongLabels[] = {
    "Koncessioner, patent, licenser, varumärken samt \\nliknande rättigheter",
    "Pågående nyanläggningar och förskott avseende \\nmateriella anläggningstillgångar",
    "Fordringar hos intresseföretag och gemensamt \\nstyrda företag",
    "Fordringar hos övriga företag som det finns ett \\nägarintresse i",
    "Avsättningar för pensioner och liknande förpliktelser enligt \\nlagen (1967:531) om tryggande av pensionsutfästelse m.m.",
    "Övriga avsättningar för pensioner och \\nliknande förpliktelser",
    "Skulder till övriga företag som det \\nfinns ett ägarintresse i",
    "Skulder till intresseföretag och gemensamt \\nstyrda företag",
    "Förändringar av lager av produkter i arbete, färdiga \\nvaror och pågående arbeten för annans räkning",
    "Av- och nedskrivningar av materiella och \\nimmateriella anläggningstillgångar",
    "Nedskrivningar av omsättningstillgångar \\nutöver normala nedskrivningar",
    "Resultat från andelar i intresseföretag och \\ngemensamt styrda företag",
    "Nedskrivningar av finansiella anläggningstillgångar \\noch kortfristiga placeringar",
    "Förändringar av lager av produkter i arbete, färdiga \\nvaror och pågående arbete för annans räkning",
    "Resultat från övriga företag som det finns \\nett ägarintresse i",
};

// Counts characters by leaving out UTF-8 continuation bytes, so "å" counts as one. The byte size
// would push labels with many Swedish letters over the limit too early.
std::size_t CharCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string BreakLongLabel(const std::string& label)
{
    if (CharCount(label) > 56)
        for (const char* text : kLongLabels)
            if (TextEqualsNoCase(label, Replace(text, "\\n", "")))
                return text;
    // These headings come out in capitals however the table writes them.
    for (const char* upper : {"TILLGÅNGAR", "SUMMA TILLGÅNGAR", "EGET KAPITAL OCH SKULDER", "SUMMA EGET KAPITAL OCH SKULDER"})
        if (TextEqualsNoCase(label, upper))
            return upper;
    return label;
}

struct SBrRrRow
{
    std::string id;
    std::string label;
    bool abstract = true;
    std::string element;
    // Stays -1 while no text column is filled; ParseRow sets it from the last filled one.
    int level = -1;
    CAccountRanges ranges;
};

bool ParseRow(const TemplateRow& parsed, bool incomeStatement, SBrRrRow& row, std::string& error)
{
    row.id = parsed.id;
    row.element = parsed.element;
    row.abstract = parsed.abstract;
    // Texts in the columns after these are ignored, both for the label and for the level.
    const int levels = incomeStatement ? 4 : 5;
    for (int level = 0; level < levels; ++level)
    {
        row.label += parsed.levels[level];
        if (!parsed.levels[level].empty())
            row.level = level;
    }
    // The balance sheet counts one lower: a text in the second column gives level 0, one in the
    // first gives -1.
    if (!incomeStatement)
        --row.level;
    // An abstract row leaves here with empty ranges, so its number fields are not even checked.
    if (row.abstract)
        return true;
    for (const std::string& mask : parsed.numbers)
    {
        // A mask with ":" must be passed over before the conversion, because ParseAccountRanges
        // would refuse it and stop the whole table.
        if (mask.empty() || mask.find(':') != std::string::npos)
            continue;
        const std::string interval = ConvertAccountInterval(mask);
        CAccountRanges ranges;
        if (!ParseAccountRanges(interval, ranges))
        {
            error = "kontomasken '" + mask + "' kan inte läsas.";
            return false;
        }
        row.ranges.insert(row.ranges.end(), ranges.begin(), ranges.end());
    }
    // The masks of several columns were appended in column order; merging sorts them and joins
    // neighbours, so 1600-1699 and 1500-1599 become 1500-1699.
    row.ranges = MergeRanges(row.ranges);
    return true;
}

// The row is a copy: the fixed and removed intervals applied here shape the written block, while
// the caller's row keeps the ranges from the table for the overlap list.
void WriteRow(SBrRrRow row, bool incomeStatement, const CTranslations& translations, CBrRrResult& result)
{
    if (TextEqualsNoCase(row.element, "BalansrakningAbstract"))
        return;
    // A fixed interval replaces the table's ranges altogether, since ParseAccountRanges overwrites
    // its target.
    for (const auto& [element, fixed] : kFixedIntervals)
        if (TextEqualsNoCase(row.element, element))
            ParseAccountRanges(fixed, row.ranges);
    for (const auto& [element, removed] : kRemovedIntervals)
        if (TextEqualsNoCase(row.element, element))
        {
            CAccountRanges ranges;
            ParseAccountRanges(removed, ranges);
            // If the table gives HandelsvarorKostnader 4000-4999, taking away 4000-4899 leaves
            // 4900-4999.
            row.ranges = SubtractRanges(row.ranges, ranges);
        }
    const std::string text = BreakLongLabel(row.label);
    // The key is taken after the line break is set, so the translation of a long label must be
    // listed with its marker. LoadTranslations lowers its keys in the same way.
    const std::string key = LowerText(text);
    auto it = translations.find(key);
    const std::string english = it == translations.end() ? std::string() : it->second;
    // A pair with empty English counts as found and is not listed. A missing text is listed once
    // for each row that uses it.
    if (it == translations.end())
        AppendLine(result.untranslated, key);
    const std::string texts = "\"" + text + "\" \"" + english + "\"";
    // A row is a sum when it is not abstract and either has no accounts or begins with "Summa ".
    // So "Summa tillgångar" stays a sum even with accounts, while another label with accounts
    // becomes a heading.
    const bool sum = !row.abstract && !(!row.ranges.empty() && MatchPrefixNoCase(row.label, "Summa ") == std::string::npos);
    std::string& out = result.text;
    AppendLine(out, (sum ? "#SUMMA " : "#RUBRIK ") + texts);
    AppendLine(out, "#ID " + row.id);
    AppendLine(out, "#NOTREF @" + row.id);
    AppendLine(out, "#ELEMENTNAME " + row.element);
    // Sums are written one level deeper than their column says, so level 2 becomes 3.
    // Income-statement rows beginning with "Resultat " keep their level.
    const bool keepLevel = incomeStatement && MatchPrefixNoCase(row.label, "Resultat ") != std::string::npos;
    AppendLine(out, "#NIVÅ " + std::to_string(row.level + (sum && !keepLevel ? 1 : 0)));
    if (!incomeStatement && TextEqualsNoCase(row.label, "Tillgångar"))
        AppendLine(out, "#TILLGÅNGSIDA");
    // Headings get this line even without ranges, as abstract rows do; nothing then follows the
    // keyword.
    if (!sum)
        AppendLine(out, "#INTERVALL " + FormatRanges(row.ranges));
    if (TextEqualsNoCase(row.element, "ForutbetaldaKostnaderUpplupnaIntakter") ||
        TextEqualsNoCase(row.element, "UpplupnaKostnaderForutbetaldaIntakter") ||
        TextEqualsNoCase(row.element, "OvrigaExternaKostnader"))
    {
        AppendLine(out, "#AVRUNDNINGDIFF 0");
        AppendLine(out, "#AVRUNDNINGDIFF -1");
    }
    AppendLine(out, "#SLUT");
    // The empty line leaves the text ending in CR LF, so the next block follows after a blank
    // line.
    AppendLine(out, "");
}

// Accounts that more than one row claims, "<account range>: <row>, <row>".
std::vector<std::string> FindOverlaps(const std::vector<std::pair<std::string, CAccountRanges>>& rows)
{
    // Each pair of rows is compared once, so an account claimed by three rows gives three entries.
    std::vector<std::string> overlaps;
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            for (const auto& [lowA, highA] : rows[a].second)
                for (const auto& [lowB, highB] : rows[b].second)
                {
                    // The shared part runs from the higher start to the lower end: 1500-1599 and
                    // 1550-1650 share 1550-1599. When the start lies above the end, nothing is
                    // shared.
                    const long low = std::max(lowA, lowB), high = std::min(highA, highB);
                    if (low <= high)
                        overlaps.push_back(FormatRanges({{low, high}}) + ": " + rows[a].first + ", " + rows[b].first);
                }
    return overlaps;
}

} // namespace

bool ParseAccountRanges(const std::string& text, CAccountRanges& ranges)
{
    // Reading into a local list leaves the caller's ranges untouched on failure. An empty text is
    // valid and gives no ranges.
    CAccountRanges read;
    if (!text.empty())
        for (const std::string& part : SplitFields(text, ','))
        {
            // Without a dash the whole part serves as both ends, so "4900" becomes 4900-4900. A
            // second dash stays in the upper half and fails there as a non-digit.
            const std::size_t dash = part.find('-');
            long low = 0, high = 0;
            if (!ReadAccount(part.substr(0, dash), low) ||
                !ReadAccount(dash == std::string::npos ? part : part.substr(dash + 1), high) || high < low)
                return false;
            read.emplace_back(low, high);
        }
    ranges = MergeRanges(read);
    return true;
}

CAccountRanges MergeRanges(CAccountRanges ranges)
{
    // The loop compares with the last merged range alone, so the ranges must come in order of
    // their start.
    std::sort(ranges.begin(), ranges.end());
    CAccountRanges merged;
    for (const auto& range : ranges)
    {
        // The "+ 1" joins adjoining ranges: 8110-8112 and 8113-8115 become 8110-8115. The maximum
        // keeps an enclosed range, such as 1510-1520 within 1500-1599, from shortening the outer
        // one.
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

// Each removed range is cut from what the earlier ones left, so their order does not matter.
// Sorted input stays sorted.
CAccountRanges SubtractRanges(const CAccountRanges& from, const CAccountRanges& removed)
{
    CAccountRanges result = from;
    for (const auto& [low, high] : removed)
    {
        CAccountRanges next;
        for (const auto& [a, b] : result)
        {
            if (b < low || a > high)
                next.emplace_back(a, b);
            else
            {
                // A cut can leave a piece on both sides: 4000-4999 without 4100-4199 gives
                // 4000-4099 and 4200-4999.
                if (a < low)
                    next.emplace_back(a, low - 1);
                if (b > high)
                    next.emplace_back(high + 1, b);
            }
        }
        result = std::move(next);
    }
    return result;
}

std::string FormatRanges(const CAccountRanges& ranges)
{
    std::string text;
    for (const auto& [low, high] : ranges)
    {
        if (!text.empty())
            text += ',';
        text += low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
    }
    return text;
}

std::string ConvertAccountInterval(const std::string& mask)
{
    std::string value;
    for (char c : mask)
        if (c != ' ')
            value += c;
    if (value.empty() || std::count(value.begin(), value.end(), '-') > 1)
        return {};
    const std::size_t dash = value.find('-');
    // The left half takes the lowest digits and the right half the highest, so "15xx-16xx" gives
    // "1500-1699".
    if (dash != std::string::npos)
        return Masked(value.substr(0, dash), '0') + "-" + Masked(value.substr(dash + 1), '9');
    if (value.find_first_of("xX") == std::string::npos)
        return value;
    return Masked(value, '0') + "-" + Masked(value, '9');
}

// Pairs are added to the map as it stands, so several files can be loaded one after another. On
// failure the pairs before the bad line remain in it.
bool LoadTranslations(const std::string& path, CTranslations& translations, std::string& error)
{
    std::string text;
    if (!ReadToolTextFile(path, text, error))
        return false;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].empty())
            continue;
        const std::vector<std::string> fields = SplitFields(lines[i], '\t');
        // Exactly one tab is required; a line of blanks alone is not empty and fails too.
        if (fields.size() != 2)
        {
            error = path + ", rad " + std::to_string(i + 1) + ": raden ska ha text och engelsk text åtskilda av tabb.";
            return false;
        }
        translations[LowerText(fields[0])] = fields[1];
    }
    return true;
}

bool GenerateBrRrTemplate(const std::string& tablePath, bool incomeStatement, const CTranslations& translations,
                          CBrRrResult& result, std::string& error)
{
    TemplateColumns columns;
    std::vector<CNumberedRow> rows;
    if (!ReadElementTable(tablePath, columns, rows, error))
        return false;
    // The output is built apart and moved to the caller at the end, so a failing row leaves the
    // earlier result unchanged.
    CBrRrResult out;
    AppendLine(out.text, "#K2");
    AppendLine(out.text, incomeStatement ? "#RR" : "#BR");
    AppendLine(out.text, "");
    std::vector<std::pair<std::string, CAccountRanges>> claimed;
    for (const CNumberedRow& numbered : rows)
    {
        SBrRrRow row;
        if (!ParseRow(numbered.row, incomeStatement, row, error))
        {
            // ParseRow knows neither file nor line, so the place is put in front of its message
            // here.
            error = tablePath + ", rad " + std::to_string(numbered.line) + ": " + error;
            return false;
        }
        WriteRow(row, incomeStatement, translations, out);
        if (!row.ranges.empty())
            claimed.emplace_back(row.element, row.ranges);
    }
    out.overlaps = FindOverlaps(claimed);
    result = std::move(out);
    return true;
}

std::string ReadTemplateTranslationPairs(const std::string& templatePath)
{
    std::string bytes;
    if (!ReadWholeFile(templatePath, bytes))
        return {};
    // Finished templates are decoded as Windows-1252, without the UTF-8 check that
    // ReadToolTextFile makes for tables and translation files.
    const std::string text = DecodeToUtf8(bytes, ECodePage::Windows1252);
    std::string pairs;
    for (const std::string& raw : SplitLines(text))
    {
        const std::string line = TrimWhite(raw);
        const bool heading = line.rfind("#RUBRIK ", 0) == 0 || line.rfind("#SUMMA ", 0) == 0;
        if (!heading)
            continue;
        // The fields after the keyword: quoted texts or single words.
        std::vector<std::string> fields;
        // The keyword test matched a trailing blank, so the search for one succeeds.
        for (std::size_t i = line.find(' '); i < line.size();)
        {
            while (i < line.size() && line[i] == ' ')
                ++i;
            if (i >= line.size())
                break;
            std::size_t end;
            if (line[i] == '"')
            {
                // A text without its closing quote runs to the end of the line. The position then
                // passes the end, which the loop condition catches.
                end = line.find('"', i + 1);
                if (end == std::string::npos)
                    end = line.size();
                fields.push_back(line.substr(i + 1, end - i - 1));
                i = end + 1;
            }
            else
            {
                end = line.find(' ', i);
                if (end == std::string::npos)
                    end = line.size();
                fields.push_back(line.substr(i, end - i));
                i = end;
            }
        }
        const std::string swedish = fields.empty() ? std::string() : fields[0];
        const std::string english = fields.size() > 1 ? fields[1] : std::string();
        // A heading without a second field still gives a pair, with empty English. The leading CR
        // LF makes the first line empty, which LoadTranslations skips.
        pairs += "\r\n" + swedish + "\t" + english;
        // Blanks beside the marker stay, so "gemensamt \nstyrda" becomes "gemensamt styrda"; a
        // marker without blanks vanishes and its two sides join.
        if (swedish.find("\\n") != std::string::npos)
            pairs += "\r\n" + Replace(Replace(Replace(swedish, " \\n", " "), "\\n ", " "), "\\n", "") + "\t" + english;
    }
    return pairs;
}

} // namespace xbrl::tools
