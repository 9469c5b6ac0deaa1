/*
 * Builds the text of a digital annual-report template from sections of a base template and from
 * element tables. WriteK2DigitalTemplate fixes the order of the document and lets one CK2Writer
 * handle the three element tables, so heading offset and note state carry from one to the next.
 * Within a table, ProcessRow sends a row on as a heading, a value row, or a column collected for a
 * note table that is written when its subtree ends. CellPlaceholder and WriteHeading take
 * accounts, default texts and note links from the meta file. The caller's text is set only when
 * all steps succeed.
 */
#include "xbrl/tools/k2_template_writer.h"

#include <cstdlib>
#include <vector>

#include "util/value/char_case.h"
#include "xbrl/item_types.h"
#include "xbrl/taxonomy_versions.h"
#include "xbrl/tools/digital_ar_meta.h"

namespace xbrl::tools {

namespace {

constexpr std::size_t kMaxTupleColumns = 15;

bool EqualsAny(const std::string& text, std::initializer_list<const char*> list)
{
    for (const char* item : list)
        if (TextEqualsNoCase(text, item))
            return true;
    return false;
}

bool StartsWithNoCase(const std::string& text, std::string_view start)
{
    return MatchPrefixNoCase(text, start) != std::string::npos;
}

bool EndsWithNoCase(const std::string& text, std::string_view end)
{
    // The size test must come first, since the subtraction would wrap around for a shorter text.
    return text.size() >= end.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

// Characters, not bytes, of a UTF-8 text.
std::size_t CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// The byte offset of character `index` (the text's size past its end).
std::size_t ByteOfChar(std::string_view text, std::size_t index)
{
    // Only lead bytes advance the count. In "Året" the first letter takes two bytes, so character
    // 1 is at byte 2.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == index)
            return i;
    return text.size();
}

const char* const kCashFlowGroups[] = {
    "KassaflodesanalysLopandeVerksamhetenAbstract", "JusteringPosterSomInteIngarIKassaflodetAbstract",
    "ForandringKassaflodeRorelsekapitaletAbstract", "KassaflodesanalysInvesteringsverksamhetenAbstract",
    "KassaflodesanalysFinansieringsverksamhetenAbstract"};

bool IsCashFlowGroup(const std::string& element)
{
    for (const char* group : kCashFlowGroups)
        if (TextEqualsNoCase(element, group))
            return true;
    return false;
}

bool IsKeyRatio(const std::string& element)
{
    return EqualsAny(element, {"Rorelseresultat", "Rorelsemarginal", "AvkastningTotaltKapital",
                               "AvkastningSysselsattKapital", "AvkastningEgetKapital", "Balansomslutning",
                               "Kassalikviditet", "MedelantaletAnstallda"});
}

// These rows get a single amount, without the year before, and a table that starts with one of
// them gets a single amount column.
bool IsDispositionElement(const std::string& element)
{
    return EqualsAny(element, {"Overkursfond", "BalanseratResultat", "AretsResultatEgetKapital", "MedelDisponera",
                               "ForslagDispositionUtdelning", "ForslagDispositionFondemission",
                               "ForslagDispositionAvsattningReservfond",
                               "ForslagDispositionIanspraktagandeReservfond",
                               "ForslagDispositionIanspraktagandeUppskrivningsfond",
                               "ForslagDispositionBalanserasINyRakning", "ForslagDisposition"});
}

bool IsTwoYearTupleColumn(const std::string& element)
{
    return EqualsAny(element, {"TillgangarAvsattningarSkulderBelopp", "ExceptionellaIntakterBelopp",
                               "ExceptionellaKostnaderBelopp"});
}

std::string WrapColumnHeading(const std::string& heading)
{
    // The first two entries already hold one "@NyRad", because WriteTupleTable replaces the first
    // blank of a heading when there are four columns or more. A heading must match in full; others
    // pass unchanged.
    static const std::pair<const char*, const char*> kWraps[] = {
        {"Intresseföretag@NyRadoch gemensamt styrda företag", "Intresseföretag@NyRadoch gemensamt@NyRadstyrda företag"},
        {"Ägarintressen@NyRadi övriga företag", "Ägarintressen@NyRadi övriga@NyRadföretag"},
        {"Kapitalandel", "Kapital-@NyRadandel"},
        {"Rösträttsandel", "Rösträtts-@NyRadandel"},
        {"Intresseföretag och gemensamt styrda företag", "Intresseföretag och@NyRadgemensamt styrda företag"},
    };
    for (const auto& [from, to] : kWraps)
        if (TextEqualsNoCase(heading, from))
            return to;
    return heading;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The generation state of one run; every element table of the run shares it.
class CK2Writer
{
public:
    CK2Writer(const CK2WriterOptions& options, const DigitalArMetaFile& meta) : m_options(options), m_meta(meta)
    {
        // The template version decides, through m_facts, which elements IsNoteTableElement takes
        // for note tables.
        const int version = options.run.k2Template2021 ? 21 : 20;
        m_facts = CTaxonomyFacts{2, version, true, true};
    }

    // Translates one element table and appends it to out only when its rows all succeeded.
    // m_offset and m_afterNotes keep their values between calls, so the parts must be run in
    // document order.
    bool Part(const std::string& fileName, std::string& out, std::string& error)
    {
        TemplateColumns columns;
        std::vector<CNumberedRow> rows;
        const std::string path = m_options.run.PathOf(fileName);
        if (!ReadElementTable(path, columns, rows, error))
            return false;
        // Lets the first value row of the part open a table even when no heading came before it.
        m_headingOpen = true;
        std::string text;
        for (const CNumberedRow& numbered : rows)
            if (!ProcessRow(numbered.row, text, error))
            {
                error = path + ", rad " + std::to_string(numbered.line) + ": " + error;
                return false;
            }
        // A note table still open ends with its element table.
        if (m_tableOpen)
            WriteTupleTable(text);
        out += text;
        return true;
    }

private:
    bool ProcessRow(const TemplateRow& row, std::string& out, std::string& error)
    {
        const std::string& element = row.element;
        // These elements are not built from their rows. Two are replaced by a ready section of the
        // base template and the other three are dropped; in both cases the rows beneath them are
        // skipped.
        if (EqualsAny(element, {"Redovisningsprinciper", "ForandringEgetKapital", "NotResultatrakningForkortadForm",
                                "ForandringIngaendeEgetKapitalOvergangK2Abstract", "ForandringEgetKapitalAbstract"}))
        {
            if (EqualsAny(element, {"Redovisningsprinciper", "ForandringEgetKapital"}))
            {
                std::string section;
                if (!ReadBaseTemplateSection(m_options.run, element, section, error))
                    return false;
                out += section;
            }
            m_skip = true;
            // Levels are stored one higher than row.level. An element at level 2 stores 3: a
            // following row at level 3 gives 4 and is dropped, while one at level 2 gives 3, ends
            // the skipping and is handled as usual.
            m_skipLevel = row.level + 1;
            return true;
        }
        if (m_skip)
        {
            if (row.level + 1 > m_skipLevel)
                return true;
            m_skip = false;
            m_skipLevel = -1;
        }
        // A row at the note heading's level or above ends the note table. This must happen before
        // the heading test, which accepts no heading while a table is open.
        if (m_tableOpen && row.level + 1 <= m_tableLevel)
            WriteTupleTable(out);
        const bool noteTable = IsNoteTableElement(element, m_facts);
        if (IsTextRow(row.itemType, noteTable) && !m_tableOpen)
        {
            // A deep text row would split a table that has already begun, so it is left out; right
            // after a heading it is still handled.
            if (row.level + 1 > 5 && !m_headingOpen && !noteTable)
                return true;
            // These become rows inside the table; an abstract one is written as a sub-heading by
            // WriteValueRow.
            if ((!noteTable && row.level == 4 && row.abstract) || IsCashFlowGroup(element))
            {
                WriteValueRow(row, out);
                return true;
            }
            WriteHeading(row, noteTable, out);
            if (noteTable)
            {
                // From here the non-abstract rows of the subtree are collected as columns, text
                // rows included, until WriteTupleTable closes the table.
                m_tableOpen = true;
                m_tableLevel = row.level + 1;
            }
            m_headingOpen = true;
            return true;
        }
        if (row.abstract)
            return true;
        if (m_tableOpen)
        {
            if (m_pending.size() >= kMaxTupleColumns)
            {
                error = "notetabellen har fler än " + std::to_string(kMaxTupleColumns) + " kolumner.";
                return false;
            }
            m_pending.push_back(row);
        }
        else
            WriteValueRow(row, out);
        m_headingOpen = false;
        return true;
    }

    void WriteHeading(const TemplateRow& row, bool noteTable, std::string& out)
    {
        const std::string& element = row.element;
        const std::string label = row.GetLabel();
        if (EqualsAny(element, {"ForvaltningsberattelseAbstract", "UndertecknandeForetradareRevisionspateckningAbstract"}))
            m_offset = 0;
        // The two group headings are not written, so the headings beneath them move up one step:
        // level 3 gives \RUB3 here and \RUB4 with offset 0.
        if (EqualsAny(element, {"UpplysningarResultatrakningenAbstract", "UpplysningarBalansrakningenAbstract"}))
        {
            m_offset = -1;
            m_afterNotes = true;
            return;
        }
        if (TextEqualsNoCase(element, "OvrigaUpplysningarAbstract"))
        {
            m_offset = -1;
            m_afterNotes = false;
            return;
        }
        if (EqualsAny(element, {"NotAndelarKoncernforetagKommentar", "NotAndelarIntresseforetagGemensamtStyrdaForetagKommentar",
                                "NotAgarintressenOvrigaForetagKommentar"}))
            return;
        // A note is known by its standard heading or by an element name starting with "Not".
        // NoterAbstract begins the same way and must be excluded by name, and elements ending in
        // "Kommentar" are not titled as notes.
        const bool numbered = (StartsWithNoCase(row.standardHeading, "Not ") ||
                               (StartsWithNoCase(element, "Not") && !TextEqualsNoCase(element, "NoterAbstract"))) &&
                              !EndsWithNoCase(element, "Kommentar");
        const std::string title = numbered ? "Not " + label : label;
        const bool managementReport = TextEqualsNoCase(element, "ForvaltningsberattelseAbstract");
        const std::string pageBreak =
            EqualsAny(element, {"ForvaltningsberattelseAbstract", "KassaflodesanalysAbstract", "NoterAbstract"}) ? "\\FF " : "";
        const std::string pageNumbering = managementReport ? "\\PÅBÖRJASIDNUM \"Ja\" " : "";
        const std::string defaultText = m_meta.GetValue(element, "Defaultning");
        const std::string defaultPart = defaultText.empty() ? "" : "\\DEFAULT \"ÅR ÅB " + defaultText + "\" ";
        std::string noteLink;
        if (numbered)
        {
            const std::string links = m_meta.GetValue(element, "NotKopplingar");
            noteLink = links.empty() ? "\\NOTDEF" : "\\NOTDEF " + Quoted(links);
        }
        const std::string headingLine = "\r\n\\RUB" + std::to_string(m_offset + row.level + 1) + " " + Quoted(title) +
                                        " " + Quoted(title) + " " + pageBreak + noteLink + " " + defaultPart +
                                        pageNumbering + "\\DOCID " + Quoted(element);
        std::vector<std::string> alternatives;
        if (managementReport)
        {
            alternatives.push_back("\\ALT \"Förvaltningsberättelse - Styrelsen\"");
            alternatives.push_back("\\ALT \"Förvaltningsberättelse - Styrelsen och verkställande direktören\"");
            alternatives.push_back("\\ALT \"Förvaltningsberättelse - Likvidatorn\"");
        }
        else
            alternatives.push_back("\\ALT " + Quoted(label));
        // The body text. A non-abstract row normally gets one tied to its element, prefilled with
        // its "Konto" field if there is one; an abstract row gets none, apart from the unit line
        // under NoterAbstract.
        std::string body;
        if (TextEqualsNoCase(element, "NoterAbstract"))
            body = "\\BRÖDTEXT \r\nBelopp i #EnhetKr# om inget annat anges.\r\n\\TEXTSLUT\r\n\r\n";
        if (!row.abstract && !TextEqualsNoCase(element, "UppskrivningsfondAbstract"))
        {
            const std::string account = m_meta.GetValue(element, "Konto");
            body = account.empty() ? "\\BRÖDTEXT \r\n\\TEXTSLUT\r\n\\ELEMENTNAMN " + Quoted(element)
                                   : "\\BRÖDTEXT \r\n" + account + "\r\n\\TEXTSLUT\r\n\\ELEMENTNAMN " + Quoted(element);
        }
        // Within the notes to the statements, a row this deep belongs to the note above it: only
        // its body is written, under that note's heading. Note tables and the listed elements keep
        // headings of their own.
        if (m_afterNotes && row.level >= 3 && !noteTable &&
            !EqualsAny(element, {"InnehavAndelarKoncernforetag", "InnehavAndelarIntresseforetagGemensamtStyrdaForetag",
                                 "InnehavAgarintressenOvrigaForetag",
                                 "PagaendeArbetenAnnansRakningKortfristigaSkulderAbstract",
                                 "PagaendeArbetenAnnansRakningOmsattningstillgangarAbstract"}))
        {
            AppendLine(out, body);
            return;
        }
        AppendLine(out, headingLine);
        for (const std::string& alternative : alternatives)
            AppendLine(out, alternative);
        // Within those notes a heading comes without its body, except for the three listed here.
        if (!m_afterNotes || EqualsAny(element, {"NotOvrigaUpplysningarTillResultatrakningen",
                                                 "NotLanSakerheterAtagandenFormanLedandeBefattningshavare",
                                                 "NotOvrigaUpplysningarBalansrakningen"}))
            AppendLine(out, body);
    }

    // Chooses the placeholder by label first, then by account, then by basic data, so a sum row
    // keeps its sum even when the meta file names an account for it.
    std::string CellPlaceholder(const TemplateRow& row, bool currentYear) const
    {
        if (row.abstract)
            return {};
        const std::string label = row.GetLabel();
        // The lengths demand at least one character after the prefix: "Utgående " is 9 characters
        // and "Kassaflöde från " is 16.
        const std::size_t length = CharCount(label);
        if ((length >= 10 && StartsWithNoCase(label, "Utgående ")) ||
            (length >= 17 && StartsWithNoCase(label, "Kassaflöde från ")))
            return "#DELSUM#";
        if (EqualsAny(label, {"Redovisat värde", "Belopp vid årets utgång", "Likvida medel vid årets slut",
                              "Årets kassaflöde", "Summa ställda säkerheter", "Summa"}))
            return "#SUM#";
        const std::string account = m_meta.GetValue(row.element, "Konto");
        if (!account.empty())
        {
            // With account "1910" a row gets #B1910# and, for the year before, #BF1910#. An
            // opening row gets last year's #BF1910# as its current amount, and nothing for the
            // year before.
            if (StartsWithNoCase(label, "Ingående"))
                return currentYear ? "#BF" + account + "#" : std::string();
            return (currentYear ? "#B" : "#BF") + account + "#";
        }
        const std::string basic = m_meta.GetValue(row.element, "Grunduppgifter");
        if (!basic.empty())
            return currentYear ? "#" + basic + "#" : "#" + basic + " fg år#";
        return {};
    }

    void WriteValueRow(const TemplateRow& row, std::string& out)
    {
        const std::string& element = row.element;
        if (TextEqualsNoCase(element, "BruttoresultatKostnadsslagsindelad"))
            return;
        // An id that does not start with a number reads as 0 and so falls below the limit too.
        if (std::strtol(row.id.c_str(), nullptr, 10) < 30 && IsKeyRatio(element))
            return;
        if (m_headingOpen && !TextEqualsNoCase(element, "Rorelseresultat"))
        {
            AppendLine(out, "\\TABELL");
            AppendLine(out, "\\KOLUMN \\TEXT \"\"");
            // A table opening with this element gets four year columns. Other tables get two, or
            // one when they open with a disposition element.
            if (TextEqualsNoCase(element, "Nettoomsattning"))
                for (const auto& [year, info] : {std::pair{"#Räkår#", "A"}, {"#FgRäkår#", "F"}, {"#FFgRäkår#", "FF"},
                                                 {"#FFFgRäkår#", "FFF"}})
                {
                    AppendLine(out, std::string("\\KOLUMN \\BELOPP \"") + year + "\"");
                    AppendLine(out, std::string("\\ARINFO \"") + info + "\"");
                }
            else
            {
                AppendLine(out, "\\KOLUMN \\BELOPP \"#AKTÅRRR#\"");
                AppendLine(out, "\\ARINFO \"A\"");
                if (!IsDispositionElement(element))
                {
                    AppendLine(out, "\\KOLUMN \\BELOPP \"#FGÅRRR#\"");
                    AppendLine(out, "\\ARINFO \"F\"");
                }
            }
        }
        std::string sub, under;
        // An abstract row starts a sub-heading, and the deeper rows after it are marked as under
        // it. Level 4 is stored as 5, so a row at level 5 gives 6 and is covered, while a
        // non-abstract row at level 4 gives 5 and ends it.
        if (row.abstract)
        {
            sub = "\\DELRUBRIK ";
            m_subHeading = true;
            m_subLevel = row.level + 1;
        }
        else if (m_subHeading && m_subLevel < row.level + 1)
            under = "\\UNDERDELRUBRIK ";
        else
        {
            m_subHeading = false;
            m_subLevel = -1;
        }
        const std::string text = TextEqualsNoCase(element, "Soliditet") ? "Soliditet %" : WrapText(row.GetLabel(), 50);
        // A "(Varav till ..." row is part of an amount already counted, so it is kept out of the
        // sum.
        const std::string notInSum = StartsWithNoCase(text, "(Varav till ") ? "\\INGÅREJISUMMA " : "";
        const std::string current = CellPlaceholder(row, true);
        const std::string previous = CellPlaceholder(row, false);
        const std::string named = "\\ELEMENTNAMN " + Quoted(element) + " " + under + sub + Quoted(text) + " ";
        std::string line;
        // Four values, to fill the four year columns of a table opened by Nettoomsattning; the
        // last two start empty.
        if (TextEqualsNoCase(element, "Soliditet"))
            line = "\\RAD " + named + Quoted(current) + " \\TAL0 " + Quoted(previous) + " \\TAL0 \"\" \\TAL0 \"\" \\TAL0";
        else if (TextEqualsNoCase(element, "MedelantaletAnstallda"))
            line = "\\RAD " + named + Quoted(current) + " \\TAL0 " + Quoted(previous) + " \\TAL0";
        else if (TextEqualsNoCase(text, "Redovisat värde"))
            line = "\\RAD " + notInSum + named + Quoted(current) + " \\STÄMAVNOT " + Quoted(previous) + " \\FGSTÄMAVNOT";
        else if (IsDispositionElement(element))
        {
            const std::string written =
                TextEqualsNoCase(element, "ForslagDispositionUtdelning") ? "_ForslagDispositionAktieutdelning" : element;
            line = "\\RAD " + notInSum + "\\ELEMENTNAMN " + Quoted(written) + " " + under + sub + Quoted(text) + " " +
                   Quoted(current);
            // The extra row is put before this one, with one empty amount to match the single
            // amount column.
            if (TextEqualsNoCase(element, "ForslagDispositionBalanserasINyRakning"))
                line = "\\RAD \\ELEMENTNAMN \"_ForslagDispositionAterbetalningAvAktieagartillskott\" "
                       "\"Återbetalning av aktieägartillskott\" \"\"\r\n" + line;
        }
        else
            line = "\\RAD " + notInSum + named + Quoted(current) + " " + Quoted(previous);
        AppendLine(out, line);
    }

    void WriteTupleTable(std::string& out)
    {
        const std::size_t count = m_pending.size();
        AppendLine(out, "\\TABELL");
        for (const TemplateRow& row : m_pending)
        {
            std::string heading = row.GetLabel();
            // With four columns or more the first blank becomes a break: "Ägarintressen i övriga
            // företag" turns into "Ägarintressen@NyRadi övriga företag", which WrapColumnHeading
            // breaks once more.
            if (count >= 4)
            {
                const std::size_t blank = heading.find(' ');
                if (blank != std::string::npos)
                    heading.replace(blank, 1, "@NyRad");
            }
            heading = WrapColumnHeading(heading);
            const std::string kind = GetColumnKind(row.itemType);
            const std::string tail = " \\TUPLEKOLUMNELEMENTNAMN " + Quoted(row.element);
            if (IsTwoYearTupleColumn(row.element))
            {
                AppendLine(out, "\\KOLUMN \\" + kind + " \"#AKTÅRRR#\"" + tail);
                AppendLine(out, "\\ARINFO \"A\"");
                AppendLine(out, "\\KOLUMN \\" + kind + " \"#FGÅRRR#\"" + tail);
                AppendLine(out, "\\ARINFO \"F\"");
            }
            else
                AppendLine(out, "\\KOLUMN \\" + kind + " " + Quoted(heading) + tail);
        }
        std::string rowLine = "\\RAD";
        for (std::size_t i = 0; i < count; ++i)
            rowLine += " \"\"";
        for (int i = 0; i < 3; ++i)
            AppendLine(out, rowLine);
        // Cleared so that the next note table starts without columns and text rows are taken as
        // headings again.
        m_pending.clear();
        m_tableOpen = false;
        m_tableLevel = -1;
    }

    const CK2WriterOptions& m_options;
    const DigitalArMetaFile& m_meta;
    CTaxonomyFacts m_facts;
    // Set by a heading and at the start of a part, and cleared when ProcessRow reaches a value or
    // note column; WriteValueRow opens a \TABELL while it is set.
    bool m_headingOpen = true;
    bool m_skip = false;
    // Like m_tableLevel and m_subLevel, one higher than row.level, and -1 when not in use.
    int m_skipLevel = -1;
    std::vector<TemplateRow> m_pending;
    bool m_tableOpen = false;
    int m_tableLevel = -1;
    // Added to the heading level; -1 beneath the group headings that are not written.
    int m_offset = 0;
    bool m_afterNotes = false;
    bool m_subHeading = false;
    int m_subLevel = -1;
};

// Tests the shape only, not the calendar. The length is tested first, so the fixed positions
// exist.
bool ValidDate(const std::string& date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9')
            return false;
    return true;
}

} // namespace

// Breaks at the first blank at or after character `width`, so a line can be longer than the width.
// With width 5, "abc defg hij" becomes "abc defg@NyRadhij". The rest is wrapped in the same way,
// and a text without a later blank stays whole.
std::string WrapText(const std::string& text, std::size_t width)
{
    if (CharCount(text) < width)
        return text;
    const std::size_t blank = text.find(' ', ByteOfChar(text, width));
    if (blank == std::string::npos)
        return text;
    return text.substr(0, blank) + "@NyRad" + WrapText(text.substr(blank + 1), width);
}

bool WriteK2DigitalTemplate(const CK2WriterOptions& options, std::string& text, std::string& error)
{
    if (!ValidDate(options.date))
    {
        error = "Datumet '" + options.date + "' ska skrivas åååå-mm-dd.";
        return false;
    }
    DigitalArMetaFile meta;
    if (!meta.Load(options.run.PathOf(DigitalArMetaFile::FileName(true, options.run.k2Template2021)), error))
        return false;
    CK2Writer writer(options, meta);
    std::string out = "\\FORMATVERSION \"" + options.date + " TRVX Tamrell digital, Larnex Trvx AB\"\r\n\\MALLFIL\r\n\r\n";
    auto section = [&](const char* name) {
        std::string part;
        if (!ReadBaseTemplateSection(options.run, name, part, error))
            return false;
        out += part;
        return true;
    };
    auto part = [&](const std::string& file) { return writer.Part(file, out, error); };
    // Regime 3 changes only the element table of the notes; the meta file and the sections stay
    // the same.
    const std::string notes = options.regime == 3 ? "DigitalMall_noter_K3.txt" : "DigitalMall_noter.txt";
    // The operands stand in document order and the chain stops at the first failure, whose message
    // is then in error. Each comma expression adds the blank lines and takes its result from the
    // step after it.
    const bool ok = section("Försättsblad") && (out += "\r\n", section("Innehållsförteckning")) &&
                    (out += "\r\n", section("Fastställelseintyg")) && part("DigitalMall_Förvaltningsberättelse.txt") &&
                    (out += "\r\n\r\n", section("Resultaträkning")) && section("Balansräkning") &&
                    part("DigitalMall_Kassaflödesanalys.txt") && (out += "\r\n\r\n", part(notes)) &&
                    (out += "\r\n\r\n", section("Not Rapport om årsredovisningen")) &&
                    (out += "\r\n\r\n", section("Underskrifter")) && section("Årsstämmoprotokoll") &&
                    section("Rapport om årsredovisningen") && section("Rapport från auktoriserad FAR-konsult");
    if (!ok)
        return false;
    text = std::move(out);
    return true;
}

} // namespace xbrl::tools
