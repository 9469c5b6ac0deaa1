/*
 * Reads the yearly rates file into a list of entries and a list of descriptions, answers lookups
 * from them and writes them back in key table order. A lookup on an empty store first triggers a
 * read, which asks for the path, parses into local lists and moves these into the store after the
 * whole file was read. Problems go through Report, with flags and a set of pairs holding back
 * repeated messages. The free functions at the end word the closing check's findings from the
 * program-wide store, so its program year decides which wording is used.
 */
#include "closing/constants/constant_handler.h"

#include <algorithm>
#include <cctype>

#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/num_types.h"
#include "util/value/str_util.h"
#include "util/value/version.h"

namespace
{
constexpr int kTextMissingConstant = 20350;
constexpr int kTextUnknownConstant = 20351;
constexpr int kTextDuplicateLine = 20352;
constexpr int kTextDamagedFile = 20353;
constexpr int kTextFileMissing = 20354;
constexpr int kTextCannotSave = 20355;
constexpr int kTextNoPath = 20356;
constexpr int kTextBadYear = 20357;
constexpr int kTextBadValue = 20358;
constexpr int kTextAfterProgramYear = 20359;

// Program years for which later lines are dropped.
constexpr int kFirstFilteringYear = 2000;
constexpr int kLastFilteringYear = 2038;
// Years a rate line may name; a file never holds rates outside them, and the
// writer spells out every year between the oldest and the newest.
constexpr int kOldestRateYear = 1900;
constexpr int kNewestRateYear = 2099;

// Keyword of the description lines, as the rates editor writes it.
constexpr const char* kTextKeyword = "Text";

// A program year of 0, which is what an unreadable version gives, lies outside the range and so
// turns the filter off instead of dropping every line.
bool ProgramYearFilters(int programYear)
{
    return programYear >= kFirstFilteringYear && programYear <= kLastFilteringYear;
}

// A whole decimal integer ('-'? digits), nothing else.
bool ParseYear(const std::string& field, int& year)
{
    size_t i = (!field.empty() && field[0] == '-') ? 1 : 0;
    // At most nine digits are let through, so the largest value, 999999999, fits an int and
    // std::stoi cannot overflow. A lone "-" is refused because no digit follows it.
    if (i >= field.size() || field.size() - i > 9)
        return false;
    for (size_t k = i; k < field.size(); ++k)
    {
        if (!std::isdigit(static_cast<unsigned char>(field[k])))
            return false;
    }
    year = std::stoi(field);
    return true;
}

// "#" and an empty field are "no value"; anything else must be a number
// with '.' as decimal sign (',' accepted as grouping).
bool ParseValue(const std::string& field, std::optional<double>& value)
{
    // The value is cleared first, so both a refused field and a "no value" field leave it empty;
    // the return value is what tells the two apart.
    value.reset();
    if (field.empty() || field == "#")
        return true;
    CNum6 number;
    if (!number.Parse(field, U'.', U',') || !number.IsValue())
        return false;
    value = number.ToDouble();
    return true;
}

std::string FormatValue(const std::optional<double>& value)
{
    if (!value)
        return "#";
    CNum6 number(*value);
    if (!number.IsValue())
        return "#";
    return number.FormatText(0, U'.', kNumSepNone);
}
} // namespace

int GetProgramYearFromVersion()
{
    const std::string version = GetOwnVersionString("FileVersion");
    if (version.size() < 4)
        return 0;
    for (int i = 0; i < 4; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(version[i])))
            return 0;
    }
    return std::stoi(version.substr(0, 4));
}

CConstantHandler::CConstantHandler(int source) : m_source(source), m_programYear(GetProgramYearFromVersion())
{
}

CConstantHandler::~CConstantHandler() = default;

CConstantHandler& CConstantHandler::GetProgramStore()
{
    // Created at the first call, which is also when its program year is taken from the version.
    // The path function has to be set on it before a lookup can read a file.
    static CConstantHandler store(1);
    return store;
}

const CConstantKeyTable& CConstantHandler::Keys() const
{
    return m_keys ? *m_keys : CConstantKeyTable::Get();
}

void CConstantHandler::Report(const std::string& text) const
{
    if (m_report)
        m_report(text);
    else
        WriteAppLog(text);
}

void CConstantHandler::Clear()
{
    m_entries.clear();
    m_texts.clear();
    // Forgetting the reported pairs lets a value that is still missing after a new read be
    // reported again.
    m_reportedMissing.clear();
}

std::string CConstantHandler::GetReadPath(int source) const
{
    const std::string own = GetPath(source);
    // The fallback to the shipped file is for source 1; source 0 gets its own path back even when
    // no file lies there.
    if (source == 1 && !m_shippedFile.empty() && (own.empty() || !FileExists(own)))
        return m_shippedFile;
    return own;
}

bool CConstantHandler::ReadRatesFile()
{
    const std::string path = GetReadPath(m_source);
    if (path.empty())
    {
        if (!m_missingFileReported)
            Report(LoadResString(kTextNoPath));
        m_missingFileReported = true;
        return false;
    }
    return ReadRatesFile(path);
}

bool CConstantHandler::ReadRatesFile(const std::string& path)
{
    Clear();
    // The flag belongs to one path, so a change of path gives the new file its own message if it
    // cannot be opened.
    if (path != m_lastPath)
        m_missingFileReported = false;
    m_lastPath = path;

    CSieFile file(true);
    if (!file.OpenRead(path))
    {
        // Every lookup on the empty store tries again; say it once.
        if (!m_missingFileReported)
            Report(FormatResArgs(kTextFileMissing, path));
        m_missingFileReported = true;
        return false;
    }
    m_missingFileReported = false;

    // Read into local lists first: a file that cannot be read to its end
    // leaves nothing behind.
    std::vector<std::unique_ptr<CConstantEntry>> entries;
    std::vector<std::string> texts;
    std::set<std::pair<int, int>> seen;
    std::vector<std::string> notes; // reported once the file has been read whole
    bool previousWasText = false;
    const bool filter = ProgramYearFilters(m_programYear);
    std::string damage;
    long damagedLine = 0;

    std::string line;
    while (file.ReadLine(line))
    {
        line = TrimWhite(line);
        if (line.empty())
            continue;
        const std::string raw = CSieFile::GetRawField(line, 0);
        // A line without a leading "#", or with nothing after it, gets an empty keyword and is
        // treated below like an unknown key.
        const std::string keyword = raw.size() > 1 && raw[0] == '#' ? raw.substr(1) : std::string();
        if (TextEqualsNoCase(keyword, "TEXT"))
        {
            // Descriptions are matched to keys by position alone, so the order of this list
            // matters as much as its contents.
            texts.push_back(CSieFile::GetField(line, 1));
            previousWasText = true;
            continue;
        }
        const int id = keyword.empty() ? -1 : Keys().FindId(keyword);
        if (id < 0)
        {
            // A description that no rate line follows would shift every
            // later description onto the wrong key.
            if (previousWasText && !texts.empty())
                texts.pop_back();
            previousWasText = false;
            continue;
        }
        previousWasText = false;

        // A bad year or value costs that one value, never the whole file.
        int year = 0;
        std::optional<double> value;
        const std::string yearField = CSieFile::GetField(line, 1);
        if (!ParseYear(yearField, year) || year < kOldestRateYear || year > kNewestRateYear)
        {
            notes.push_back(FormatResArgs(kTextBadYear, path, static_cast<int>(file.GetLineNumber()), yearField,
                                 kOldestRateYear, kNewestRateYear));
            continue;
        }
        const std::string valueField = CSieFile::GetField(line, 2);
        if (!ParseValue(valueField, value))
        {
            notes.push_back(FormatResArgs(kTextBadValue, path, static_cast<int>(file.GetLineNumber()), valueField,
                                 Keys().GetKeyword(id), year));
            // The entry is still added, without a value, so the key and year keep their place and
            // a lookup reports them as missing.
            value.reset();
        }
        // This comes after the value check but before the duplicate check: in program year 2025 a
        // malformed value for 2026 is still noted, while a second line for 2026 is not.
        if (filter && year > m_programYear)
            continue;
        // The pair is taken by the first line even if that line has no value; a later line with a
        // number does not replace it.
        if (!seen.insert({id, year}).second)
        {
            notes.push_back(
                FormatResArgs(kTextDuplicateLine, path, static_cast<int>(file.GetLineNumber()),
                              Keys().GetKeyword(id), year));
            continue;
        }
        entries.push_back(std::make_unique<CConstantEntry>(CConstantEntry{id, year, value}));
    }

    // The loop also ends when a line cannot be read, so the file's state has to be checked before
    // the lists may be used.
    if (!file.IsOk())
    {
        damage = file.GetErrorText();
        damagedLine = file.GetLineNumber();
    }
    file.CloseFile();
    if (!damage.empty())
    {
        Report(FormatResArgs(kTextDamagedFile, path, static_cast<int>(damagedLine), damage));
        return false;
    }
    for (const std::string& text : notes)
        Report(text);
    m_entries = std::move(entries);
    m_texts = std::move(texts);
    return true;
}

bool CConstantHandler::WriteRatesFile(const std::string& path)
{
    // The year range is shared by all keys. With entries for 2022 and 2024, each key gets lines
    // for 2024, 2023 and 2022, and "#" where it has no entry.
    int newest = m_entries.empty() ? 0 : m_entries.front()->year;
    int oldest = newest;
    for (const auto& entry : m_entries)
    {
        newest = std::max(newest, entry->year);
        oldest = std::min(oldest, entry->year);
    }

    CSieFile file(true);
    bool ok = file.OpenWrite(path);
    const std::vector<CConstantKey> keys = Keys().GetKeys();
    for (size_t i = 0; ok && i < keys.size(); ++i)
    {
        // A key without a stored description is written with its keyword instead, so that each key
        // still has one description line and the positions match when the file is read again.
        const std::string text = i < m_texts.size() ? m_texts[i] : keys[i].keyword;
        ok = file.WriteItem(kTextKeyword, {text});
        // The check for entries is needed because an empty store has both limits at 0, which would
        // otherwise write a line for year 0 under each key.
        for (int year = newest; ok && !m_entries.empty() && year >= oldest; --year)
        {
            const CConstantEntry* entry = Find(keys[i].id, year);
            ok = file.WriteItem(keys[i].keyword,
                                {std::to_string(year), FormatValue(entry ? entry->value : std::nullopt)});
        }
    }
    // CloseFile stands first so that it also runs after a failed write; the other order would skip
    // it.
    ok = file.CloseFile() && ok;
    if (!ok)
        Report(FormatResArgs(kTextCannotSave, path));
    return ok;
}

const CConstantEntry* CConstantHandler::Find(int id, int year) const
{
    for (const auto& entry : m_entries)
    {
        if (entry->id == id && entry->year == year)
            return entry.get();
    }
    return nullptr;
}

void CConstantHandler::EnsureRead()
{
    // Emptiness is the sole sign of "not read yet", so a file that yields no entries is read again
    // at the next lookup.
    if (m_entries.empty())
        ReadRatesFile();
}

bool CConstantHandler::IsAfterProgramYear(int year) const
{
    return ProgramYearFilters(m_programYear) && year > m_programYear;
}

void CConstantHandler::ReportMissing(int id, int year)
{
    // The insert fails for a pair already reported since the last Clear, which ends the call
    // without a second message.
    if (!m_reportedMissing.insert({id, year}).second)
        return;
    const std::string keyword = Keys().GetKeyword(id);
    // An id outside the key table is tested first, as there is no keyword to put in the other two
    // messages.
    if (keyword.empty())
        Report(FormatResArgs(kTextUnknownConstant, id));
    else if (IsAfterProgramYear(year))
        Report(FormatResArgs(kTextAfterProgramYear, keyword, year, m_programYear));
    else
        Report(FormatResArgs(kTextMissingConstant, keyword, year, m_lastPath));
}

std::string NoRatesAfterProgramYearText()
{
    return "den här programversionen använder inte procentsatser för år efter " +
           std::to_string(CConstantHandler::GetProgramStore().GetProgramYear());
}

namespace
{
// The rate as the store's own messages name it: "Procentsatsen <keyword>",
// or its number where no key stands for it.
std::string RateName(int id)
{
    const std::string keyword = CConstantKeyTable::Get().GetKeyword(id);
    return "Procentsatsen " + (keyword.empty() ? "nummer " + std::to_string(id) : keyword);
}
} // namespace

std::string MissingRateCheckText(int id, int year)
{
    const std::string rate = "\t" + RateName(id) + " ";
    if (CConstantHandler::GetProgramStore().IsAfterProgramYear(year))
        return rate + "för år " + std::to_string(year) + " används inte: " + NoRatesAfterProgramYearText() +
               ". Skriv in den i bilagan eller använd en nyare version av programmet.";
    return rate + "saknas för år " + std::to_string(year) + " i procentfilen. Skriv in den i bilagan.";
}

std::string MissingRateCheckHeading(const std::string& appendix, int id, int year)
{
    std::string name = RateName(id);
    // RateName begins with a capital "P", and here the name stands inside the heading after the
    // appendix, so the first letter is made small.
    name[0] = 'p';
    if (CConstantHandler::GetProgramStore().IsAfterProgramYear(year))
        return appendix + ": " + name + " för år " + std::to_string(year) + " används inte";
    return appendix + ": " + name + " saknas för år " + std::to_string(year);
}

std::optional<double> CConstantHandler::GetConstant(int id, int year)
{
    EnsureRead();
    const CConstantEntry* entry = Find(id, year);
    // An entry whose line held "#" counts as missing just like no entry at all, so callers never
    // get an empty value without ReportMissing being called.
    if (!entry || !entry->value)
    {
        ReportMissing(id, year);
        return std::nullopt;
    }
    return entry->value;
}

int CConstantHandler::GetMinYear()
{
    EnsureRead();
    if (m_entries.empty())
        return 0;
    // Entries without a value count too, so the year found may have no usable rate.
    int year = m_entries.front()->year;
    for (const auto& entry : m_entries)
        year = std::min(year, entry->year);
    return year;
}

int CConstantHandler::GetMaxYear()
{
    EnsureRead();
    if (m_entries.empty())
        return 0;
    int year = m_entries.front()->year;
    for (const auto& entry : m_entries)
        year = std::max(year, entry->year);
    return year;
}

std::string CConstantHandler::GetText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_texts.size()))
        return {};
    return m_texts[static_cast<size_t>(index)];
}

void CConstantHandler::SetConstant(int id, int year, std::optional<double> value)
{
    for (auto& entry : m_entries)
    {
        if (entry->id == id && entry->year == year)
        {
            // An empty value keeps the entry, which is then written as "#" and still counts
            // towards the year range.
            entry->value = value;
            return;
        }
    }
    // Adding to an empty store makes it count as read, so later lookups no longer load the file by
    // themselves.
    m_entries.push_back(std::make_unique<CConstantEntry>(CConstantEntry{id, year, value}));
    m_reportedMissing.erase({id, year});
}

void CConstantHandler::SetText(int index, const std::string& text)
{
    if (index < 0)
        return;
    // The gap is filled with empty descriptions: setting index 3 in an empty list gives four, with
    // 0 to 2 blank.
    if (static_cast<size_t>(index) >= m_texts.size())
        m_texts.resize(static_cast<size_t>(index) + 1);
    m_texts[static_cast<size_t>(index)] = text;
}
