#include "report/templates/template_records.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "report/templates/account_intervals.h"
#include "report/templates/brrr_mall_node_info.h"
#include "util/file/file_identity.h"
#include "util/file/sie_file.h"

namespace
{
// A keyword list as CSieFile::GetItemIndex takes it, looked up for the
// common line "#WORD ..." without building texts; any other line goes to
// GetItemIndex, so the answers are the same.
class CKeywordTable
{
public:
    explicit CKeywordTable(const char* list) : m_list(list)
    {
        std::string_view rest(m_list);
        for (size_t tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t'))
        {
            m_words.push_back(rest.substr(0, tab));
            rest.remove_prefix(tab + 1);
        }
        m_words.push_back(rest);
    }

    int IndexOf(const std::string& line) const
    {
        if (line.empty())
            return -1;
        if (line[0] != '#')
            return line[0] == '{' || line == "}" ? CSieFile::GetItemIndex(line, m_list) : -1;
        char word[32];
        size_t length = 0;
        bool ascii = true;
        for (size_t i = 1; i < line.size() && line[i] != ' '; ++i)
        {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               c == '_' || c >= 0x80;
            if (!plain || length == sizeof word)
                return CSieFile::GetItemIndex(line, m_list); // quotes, braces, tabs or a long word
            ascii = ascii && c < 0x80;
            word[length++] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        if (length == 0)
            return -1;
        const std::string_view upper(word, length);
        for (size_t i = 0; i < m_words.size(); ++i)
            if (m_words[i] == upper)
                return static_cast<int>(i);
        // Letters beyond ASCII in another case need the full case mapping.
        return ascii ? -1 : CSieFile::GetItemIndex(line, m_list);
    }

private:
    std::string m_list;
    std::vector<std::string_view> m_words;
};

// In the order of ETemplateKeyword and ETemplateAttribute.
const char kFileKeywords[] = "RUBRIK\tSUMMA\tLINJE\tTOMRAD\tFILSLUT\tSIDBRYT\tBR\tBRSLUT\tRR\tRRSLUT\tBFL\tARL\tPART\t"
                             "VERSION\tK2\tK2HB\tK2ARSTAMRELL\tK3\tK3_21\tVERSION_TAXONOMI";
const char kAttributes[] = "RADID\tNIVÅ\tINGÅR\tNOTREF\tINTERVALL\tSLUT\tAVRUNDNINGDIFF\tFONTSTORLEK\tFONTFET\t"
                           "FONTKURSIV\tTILLGÅNGSIDA\tID\tDELRUBRIK\tFETSUMMA\tRADHÖJD\tGÖMSALDO0\tRUBRIKRAD\t"
                           "IDXBRL\tINSTANT\tCREDIT\tELEMENTNAME";

const CKeywordTable& FileKeywords()
{
    static const CKeywordTable table(kFileKeywords);
    return table;
}

const CKeywordTable& Attributes()
{
    static const CKeywordTable table(kAttributes);
    return table;
}

// CSieFile::GetField for the usual record line: without quotes, escapes or
// braces its fields are the texts between single blanks, and such a line is
// split here without the general scanner.
std::string FieldOf(const std::string& line, int index)
{
    for (const char c : line)
        if (c == '"' || c == '\\' || c == '{')
            return CSieFile::GetField(line, index);
    size_t pos = 0;
    for (int skipped = 0; skipped < index; ++skipped)
    {
        if (pos >= line.size())
            return std::string();
        const size_t blank = line.find(' ', pos);
        pos = blank == std::string::npos ? line.size() : blank + 1;
    }
    if (pos >= line.size())
        return std::string();
    const size_t end = std::min(line.find(' ', pos), line.size());
    return line.substr(pos, end - pos);
}

CTemplateRecord RecordOf(const std::string& line)
{
    CTemplateRecord record;
    const int keyword = FileKeywords().IndexOf(line);
    const int attribute = Attributes().IndexOf(line);
    // Both lists hold fewer than a hundred words; -2 and -3 are block lines.
    record.keyword = static_cast<std::int8_t>(keyword);
    record.attribute = static_cast<std::int8_t>(attribute);
    if (keyword == kwRubrik || keyword == kwSumma)
    {
        record.first = UnescapeTemplateText(FieldOf(line, 1));
        record.second = UnescapeTemplateText(FieldOf(line, 2));
        return record;
    }
    if (keyword == kwVersion)
    {
        record.number = std::strtol(FieldOf(line, 1).c_str(), nullptr, 10);
        return record;
    }
    switch (attribute)
    {
    case atId:
        record.number = static_cast<int>(std::strtoul(FieldOf(line, 1).c_str(), nullptr, 10));
        break;
    case atNiva:
    case atAvrundning:
    case atFontStorlek:
    case atFontFet:
    case atFontKursiv:
    case atDelrubrik:
    case atRadhojd: record.number = std::strtol(FieldOf(line, 1).c_str(), nullptr, 10); break;
    case atIntervall: record.first = NormalizeIntervalText(FieldOf(line, 1)); break;
    case atNotref:
    case atElementName: record.first = FieldOf(line, 1); break;
    default: break; // no field is used
    }
    return record;
}

std::shared_ptr<const CTemplateRecords> ParseTemplateFile(const std::string& path)
{
    CSieFile file(true);
    if (!file.OpenRead(path))
        return nullptr;
    auto records = std::make_shared<CTemplateRecords>();
    std::string line;
    while (file.ReadLine(line))
        records->lines.push_back(RecordOf(line));
    records->ok = file.IsOk();
    if (!records->ok)
    {
        records->errorLine = file.GetLineNumber();
        records->errorText = file.GetErrorText();
    }
    file.CloseFile();
    return records;
}

// The files kept, few (the templates in use and a closing's own two), the
// one used longest ago making room for a new one.
class CKeptTemplateFiles
{
public:
    std::shared_ptr<const CTemplateRecords> Find(const std::string& path, const CFileIdentity& identity)
    {
        const std::lock_guard lock(m_mutex);
        for (CEntry& entry : m_entries)
            if (entry.path == path)
            {
                if (!(entry.identity == identity))
                    return nullptr;
                entry.used = ++m_clock;
                return entry.records;
            }
        return nullptr;
    }

    void Keep(const std::string& path, const CFileIdentity& identity, std::shared_ptr<const CTemplateRecords> records)
    {
        const std::lock_guard lock(m_mutex);
        CEntry* slot = nullptr;
        for (CEntry& entry : m_entries)
            if (entry.path == path)
                slot = &entry;
        if (!slot && m_entries.size() < kKept)
            slot = &m_entries.emplace_back();
        if (!slot)
        {
            slot = &m_entries.front();
            for (CEntry& entry : m_entries)
                if (entry.used < slot->used)
                    slot = &entry;
        }
        *slot = CEntry{path, identity, std::move(records), ++m_clock};
    }

    void Forget(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [&](const CEntry& entry) { return entry.path == path; });
    }

    void Clear()
    {
        const std::lock_guard lock(m_mutex);
        m_entries.clear();
    }

private:
    static constexpr size_t kKept = 8;
    struct CEntry
    {
        std::string path;
        CFileIdentity identity;
        std::shared_ptr<const CTemplateRecords> records;
        unsigned long used = 0;
    };
    std::mutex m_mutex;
    std::vector<CEntry> m_entries;
    unsigned long m_clock = 0;
};

CKeptTemplateFiles& Kept()
{
    // Lives as long as the program: templates may be read while statics go.
    static CKeptTemplateFiles* kept = new CKeptTemplateFiles;
    return *kept;
}
} // namespace

std::shared_ptr<const CTemplateRecords> ReadTemplateRecords(const std::string& path)
{
    CFileIdentity before;
    const bool known = GetFileIdentity(path, before);
    if (known)
        if (auto kept = Kept().Find(path, before))
            return kept;
    Kept().Forget(path);
    auto records = ParseTemplateFile(path);
    // Kept only when the file stood still while it was read and has been
    // left alone long enough for its identity to tell any later change.
    CFileIdentity after;
    if (records && records->ok && known && GetFileIdentity(path, after) && after == before &&
        IsFileIdentitySettled(before))
        Kept().Keep(path, before, records);
    return records;
}

void ForgetTemplateRecords()
{
    Kept().Clear();
}
