#include "report/templates/template_file.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/cache_file.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"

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

// File-level keywords in index order.
const char kFileKeywords[] = "RUBRIK\tSUMMA\tLINJE\tTOMRAD\tFILSLUT\tSIDBRYT\tBR\tBRSLUT\tRR\tRRSLUT\tBFL\tARL\tPART\t"
                             "VERSION\tK2\tK2HB\tK2ARSTAMRELL\tK3\tK3_21\tVERSION_TAXONOMI";
enum
{
    kwRubrik, kwSumma, kwLinje, kwTomrad, kwFilslut, kwSidbryt, kwBr, kwBrSlut, kwRr, kwRrSlut, kwBfl, kwArl,
    kwPart, kwVersion, kwK2, kwK2hb, kwK2Arstamrell, kwK3, kwK3_21, kwVersionTaxonomi
};

// Row attributes in index order.
const char kAttributes[] = "RADID\tNIVÅ\tINGÅR\tNOTREF\tINTERVALL\tSLUT\tAVRUNDNINGDIFF\tFONTSTORLEK\tFONTFET\t"
                           "FONTKURSIV\tTILLGÅNGSIDA\tID\tDELRUBRIK\tFETSUMMA\tRADHÖJD\tGÖMSALDO0\tRUBRIKRAD\t"
                           "IDXBRL\tINSTANT\tCREDIT\tELEMENTNAME";
enum
{
    atRadId, atNiva, atIngar, atNotref, atIntervall, atSlut, atAvrundning, atFontStorlek, atFontFet, atFontKursiv,
    atTillgangsida, atId, atDelrubrik, atFetsumma, atRadhojd, atGomsaldo, atRubrikrad, atIdXbrl, atInstant,
    atCredit, atElementName
};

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

long LongField(const std::string& line, int index)
{
    return std::strtol(FieldOf(line, index).c_str(), nullptr, 10);
}

// `line` is the caller's buffer, taken over for the attribute lines.
void ReadTemplateRowAttributes(CSieFile& file, CBrRrMallNodeInfo& row, bool balanceSheet, std::string& line)
{
    CBrRrState& s = BrRr();
    if (s.regime == 0 && s.digitalReport)
        s.digitalReport = false;
    const bool isConversion = s.regime != 0 && s.digitalReport && s.fileVersion <= 171 && !balanceSheet;
    while (file.ReadLine(line))
    {
        const int index = Attributes().IndexOf(line);
        if (index < 0 || index == atSlut)
            return;
        switch (index)
        {
        case atId: row.m_id = static_cast<int>(std::strtoul(FieldOf(line, 1).c_str(), nullptr, 10)); break;
        case atNiva: row.m_level = static_cast<int>(LongField(line, 1)); break;
        case atNotref: row.m_noteRef = FieldOf(line, 1); break;
        case atIntervall:
        {
            row.m_intervals = NormalizeIntervalText(FieldOf(line, 1));
            if (s.creatingFromPrevious && row.m_id == 217 && s.previousFileVersion >= 1 &&
                s.previousFileVersion <= 225 && s.digitalFiling && s.regime == 2 &&
                row.m_intervals == "8110..8112,8121..8122,8131..8132")
                row.m_intervals = "8110..8112,8120..8122,8130..8132";
            break;
        }
        case atAvrundning:
        {
            const long value = LongField(line, 1);
            if (value == 0)
            {
                row.m_roundCur = 1;
                if (balanceSheet && row.m_id != 0)
                    s.brRoundCur = row.m_id;
            }
            else if (value == -1)
            {
                row.m_roundPrev = 1;
                if (balanceSheet && row.m_id != 0)
                    s.brRoundPrev = row.m_id;
            }
            break;
        }
        case atFontStorlek: row.m_fontSize = static_cast<int>(LongField(line, 1)); break;
        case atFontFet: row.m_bold = static_cast<int>(LongField(line, 1)); break;
        case atFontKursiv: row.m_italic = static_cast<int>(LongField(line, 1)); break;
        case atTillgangsida: row.m_assetSide = 1; break;
        case atDelrubrik:
        {
            row.m_subHeading = static_cast<int>(LongField(line, 1));
            if (s.fileVersion >= 0 && s.fileVersion < 70 && row.m_subHeading != 0)
            {
                row.m_headingRow = 1;
                row.m_subHeading = 0;
            }
            if (isConversion && (row.m_id == 214 || row.m_id == 224 || row.m_id == 232 || row.m_id == 236))
                row.m_subHeading = 1;
            break;
        }
        case atFetsumma: row.m_boldSum = 1; break;
        case atRadhojd: row.m_rowHeight = static_cast<int>(LongField(line, 1)); break;
        case atGomsaldo: row.m_hideZero = 1; break;
        case atRubrikrad: row.m_headingRow = 1; break;
        case atElementName: row.m_elementName = FieldOf(line, 1); break;
        default: break; // read and ignored
        }
    }
}

std::string Encode(const std::string& utf8)
{
    return EncodeFromUtf8(utf8, ECodePage::Windows1252);
}

void AppendRows(const CBrRrTreeNodePtrList& list, std::string& out)
{
    for (int i = 0; i < list.GetCount(); ++i)
        list.Row(i)->WriteTemplateRow(out);
}
} // namespace

bool CBrRrTreeNodePtrList::ReadTemplate(const std::string& path, bool balanceSheet, bool combined,
                                        CTemplateReadInfo* info)
{
    CTemplateReadInfo local;
    CTemplateReadInfo& result = info ? *info : local;
    result = CTemplateReadInfo{};
    CSieFile file(true);
    if (!file.OpenRead(path))
        return false;
    result.opened = true;
    CBrRrState& s = BrRr();
    bool inSection = !combined;
    std::string line;
    while (file.ReadLine(line))
    {
        const int index = FileKeywords().IndexOf(line);
        if (combined)
        {
            if (index == kwBfl || index == kwArl || index == kwK2 || index == kwK2hb || index == kwK2Arstamrell)
                continue;
            if (index == (balanceSheet ? kwBr : kwRr))
            {
                inSection = true;
                continue;
            }
            if (index == (balanceSheet ? kwBrSlut : kwRrSlut))
            {
                inSection = false;
                continue;
            }
            if (!inSection)
                continue;
        }
        if (index == kwVersion)
        {
            m_version = static_cast<int>(LongField(line, 1));
            continue;
        }
        if (index == kwK2 || index == kwK2hb || index == kwK2Arstamrell || index == kwK3 || index == kwK3_21 ||
            index == kwVersionTaxonomi)
            continue;
        if (index < kwRubrik || index > kwSidbryt)
            continue; // unknown keywords and section lines make no row
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_signCondition = 0;
        row->m_shown = 0;
        row->m_expanded = 1;
        switch (index)
        {
        case kwRubrik:
        case kwSumma:
            row->m_text = UnescapeTemplateText(FieldOf(line, 1));
            row->m_english = UnescapeTemplateText(FieldOf(line, 2));
            ReadTemplateRowAttributes(file, *row, balanceSheet, line);
            row->m_kind = index == kwSumma ? kNodeSum : row->m_level == 0 ? kNodeRoot : kNodeFolder;
            break;
        case kwLinje:
        case kwTomrad:
        case kwSidbryt:
            row->m_kind = index == kwLinje ? kNodeRule : index == kwTomrad ? kNodeEmptyRow : kNodePageBreak;
            ReadTemplateRowAttributes(file, *row, balanceSheet, line);
            if (row->m_level == -1)
                row->m_level = 1;
            break;
        case kwFilslut:
            row->m_kind = kNodeEnd;
            row->m_id = 0;
            result.sawFileEnd = true;
            break;
        default: break;
        }
        if (row->m_id == 0 && row->m_kind != kNodeEnd)
        {
            row->m_id = NewId();
            if (row->m_roundCur)
                (balanceSheet ? s.brRoundCur : s.rrRoundCur) = row->m_id;
            if (row->m_roundPrev)
                (balanceSheet ? s.brRoundPrev : s.rrRoundPrev) = row->m_id;
        }
        Append(std::move(row));
    }
    if (!file.IsOk())
    {
        result.readError = true;
        result.errorLine = file.GetLineNumber();
        result.errorText = file.GetErrorText();
    }
    if (!result.sawFileEnd)
    {
        auto end = std::make_unique<CBrRrMallNodeInfo>();
        end->m_kind = kNodeEnd;
        end->m_id = 0;
        end->m_expanded = 1;
        Append(std::move(end));
    }
    if (balanceSheet)
        CheckBalanceSheetRoundingRows();
    else
        CollectIncomeStatementRoundingRows();
    file.CloseFile();
    return true;
}

std::string CBrRrTreeNodePtrList::FormatTemplate() const
{
    std::string out = "#VERSION " + std::to_string(m_version) + "\r\n";
    if (!BrRr().taxonomyTag.empty())
        out += "#VERSION_TAXONOMI " + BrRr().taxonomyTag + "\r\n";
    AppendRows(*this, out);
    out += "#FILSLUT\r\n";
    return Encode(out);
}

bool CBrRrTreeNodePtrList::SaveTemplate(const std::string& path) const
{
    if (!BrRr().writeAccess || IsEmpty())
        return false;
    return WriteFileViaTemp(path, FormatTemplate());
}

std::string FormatCombinedTemplateFile(const CBrRrTreeNodePtrList& br, const CBrRrTreeNodePtrList& rr)
{
    const CBrRrState& s = BrRr();
    std::string out;
    switch (s.regime)
    {
    case 1: out += "#K1\r\n"; break;
    case 0: out += "#K2ARSTAMRELL\r\n"; break;
    case 2: out += s.partnership ? "#K2HB\r\n" : "#K2\r\n"; break;
    case 3: out += "#K3\r\n"; break;
    default: break;
    }
    const auto section = [&](const CBrRrTreeNodePtrList& list, const char* name) {
        if (list.IsEmpty())
            return;
        out += std::string("#") + name + "\r\n#VERSION " + std::to_string(list.m_version) + "\r\n";
        AppendRows(list, out);
        out += std::string("#FILSLUT\r\n#") + name + "SLUT\r\n";
    };
    section(br, "BR");
    section(rr, "RR");
    return Encode(out);
}

bool WriteCombinedTemplateFile(const CBrRrTreeNodePtrList& br, const CBrRrTreeNodePtrList& rr,
                               const std::string& path)
{
    return WriteFileViaTemp(path, FormatCombinedTemplateFile(br, rr));
}

bool WriteFileViaTemp(const std::string& path, const std::string& bytes)
{
    CPCacheFile file;
    if (!file.OpenForSave(path))
        return false;
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const bool ok = file.IsOk();
    return file.Close() && ok;
}
