/*
 * Reads template files into row lists and writes the lists back as text. Reading walks the parsed
 * records with one shared index: ReadTemplate takes a keyword line and makes a row, and
 * ReadTemplateRowAttributes uses up the attribute lines after it. Rounding-row ids are put into
 * the global BrRr() state on the way, so reading a template changes more than the list. Writing
 * builds the text in UTF-8, encodes it as Windows-1252 and hands it to WriteFileViaTemp.
 */
#include "report/templates/template_file.h"

#include <memory>
#include <vector>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_records.h"
#include "util/file/cache_file.h"
#include "util/value/codepage.h"

namespace
{
// The attribute lines from `at` on, up to the row's SLUT line or any other
// line (both taken); `at` is left after it.
void ReadTemplateRowAttributes(const std::vector<CTemplateRecord>& lines, size_t& at, CBrRrMallNodeInfo& row,
                               bool balanceSheet)
{
    CBrRrState& s = BrRr();
    // Clears the flag in the shared state, not a local copy, so code that runs after the read sees
    // the change too.
    if (s.regime == 0 && s.digitalReport)
        s.digitalReport = false;
    const bool isConversion = s.regime != 0 && s.digitalReport && s.fileVersion <= 171 && !balanceSheet;
    while (at < lines.size())
    {
        const CTemplateRecord& line = lines[at++];
        const int index = line.attribute;
        if (index < 0 || index == atSlut)
            return;
        switch (index)
        {
        case atId: row.m_id = static_cast<int>(line.number); break;
        case atNiva: row.m_level = static_cast<int>(line.number); break;
        case atNotref: row.m_noteRef = line.first; break;
        case atIntervall:
        {
            row.m_intervals = line.first;
            // Widens the intervals to take in 8120 and 8130, but only on an exact match of the
            // text, so edited intervals are left alone. The row's id line must come before its
            // interval line, or m_id isn't 217 yet.
            if (s.creatingFromPrevious && row.m_id == 217 && s.previousFileVersion >= 1 &&
                s.previousFileVersion <= 225 && s.digitalFiling && s.regime == 2 &&
                row.m_intervals == "8110..8112,8121..8122,8131..8132")
                row.m_intervals = "8110..8112,8120..8122,8130..8132";
            break;
        }
        case atAvrundning:
        {
            // 0 marks the rounding row in m_roundCur and -1 in m_roundPrev; other numbers are
            // ignored. The id is noted here only for a balance-sheet row that already has one.
            // Rows without an id are noted in ReadTemplate, once they get a new one.
            const long value = line.number;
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
        case atFontStorlek: row.m_fontSize = static_cast<int>(line.number); break;
        case atFontFet: row.m_bold = static_cast<int>(line.number); break;
        case atFontKursiv: row.m_italic = static_cast<int>(line.number); break;
        // The line's presence is enough here and for the bold sum, hidden zero and heading row
        // below; its number isn't looked at.
        case atTillgangsida: row.m_assetSide = 1; break;
        case atDelrubrik:
        {
            row.m_subHeading = static_cast<int>(line.number);
            // In versions 0 to 69 a nonzero value is kept as a heading row instead, so 1 gives
            // m_headingRow 1 and m_subHeading 0. A version of -1 is left out of this.
            if (s.fileVersion >= 0 && s.fileVersion < 70 && row.m_subHeading != 0)
            {
                row.m_headingRow = 1;
                row.m_subHeading = 0;
            }
            // Comes after the move above, which would otherwise reset the value, and takes effect
            // only for rows that have this attribute line and whose id was read before it.
            if (isConversion && (row.m_id == 214 || row.m_id == 224 || row.m_id == 232 || row.m_id == 236))
                row.m_subHeading = 1;
            break;
        }
        case atFetsumma: row.m_boldSum = 1; break;
        case atRadhojd: row.m_rowHeight = static_cast<int>(line.number); break;
        case atGomsaldo: row.m_hideZero = 1; break;
        case atRubrikrad: row.m_headingRow = 1; break;
        case atElementName: row.m_elementName = line.first; break;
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

// Adds to the rows already in the list, so empty it first for a fresh read. The result is false
// only when no records could be had. A read error further in still gives true, with the rows kept
// and the error's line and text in the info.
bool CBrRrTreeNodePtrList::ReadTemplate(const std::string& path, bool balanceSheet, bool combined,
                                        CTemplateReadInfo* info)
{
    CTemplateReadInfo local;
    CTemplateReadInfo& result = info ? *info : local;
    result = CTemplateReadInfo{};
    const std::shared_ptr<const CTemplateRecords> records = ReadTemplateRecords(path);
    if (!records)
        return false;
    result.opened = true;
    CBrRrState& s = BrRr();
    // A file with one statement is a single section from its first line. In a combined file rows
    // count only between the markers of the wanted statement, so the other statement's rows are
    // passed over.
    bool inSection = !combined;
    const std::vector<CTemplateRecord>& lines = records->lines;
    for (size_t at = 0; at < lines.size();)
    {
        const CTemplateRecord& line = lines[at++];
        const int index = line.keyword;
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
            m_version = static_cast<int>(line.number);
            continue;
        }
        if (index == kwK2 || index == kwK2hb || index == kwK2Arstamrell || index == kwK3 || index == kwK3_21 ||
            index == kwVersionTaxonomi)
            continue;
        // Relies on the order of the keyword values: those that make rows must lie from kwRubrik
        // to kwSidbryt. A keyword added in that range without a case below would append a row with
        // no text or kind set.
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
            row->m_text = line.first;
            row->m_english = line.second;
            ReadTemplateRowAttributes(lines, at, *row, balanceSheet);
            // Must follow the attributes, because the level comes from them. A heading at level 0
            // becomes the root and other headings become folders, while a sum stays a sum at any
            // level.
            row->m_kind = index == kwSumma ? kNodeSum : row->m_level == 0 ? kNodeRoot : kNodeFolder;
            break;
        case kwLinje:
        case kwTomrad:
        case kwSidbryt:
            row->m_kind = index == kwLinje ? kNodeRule : index == kwTomrad ? kNodeEmptyRow : kNodePageBreak;
            ReadTemplateRowAttributes(lines, at, *row, balanceSheet);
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
        // Rows without an id get one here, and their rounding marks can only now be noted in the
        // state, for either statement. The end row keeps id 0.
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
    if (!records->ok)
    {
        result.readError = true;
        result.errorLine = records->errorLine;
        result.errorText = records->errorText;
    }
    // Adds the end row when the file had none, as searches through the list stop at it.
    if (!result.sawFileEnd)
    {
        auto end = std::make_unique<CBrRrMallNodeInfo>();
        end->m_kind = kNodeEnd;
        end->m_id = 0;
        end->m_expanded = 1;
        Append(std::move(end));
    }
    // Comes last, when the rows, their ids and the end row are in place.
    if (balanceSheet)
        CheckBalanceSheetRoundingRows();
    else
        CollectIncomeStatementRoundingRows();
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
    // An empty list is refused, so a template file on disk isn't replaced by one without rows.
    if (!BrRr().writeAccess || IsEmpty())
        return false;
    return WriteFileViaTemp(path, FormatTemplate());
}

std::string FormatCombinedTemplateFile(const CBrRrTreeNodePtrList& br, const CBrRrTreeNodePtrList& rr)
{
    const CBrRrState& s = BrRr();
    std::string out;
    // Regime 2 has two possible lines, chosen by company form: #K2HB for a partnership and #K2
    // otherwise. A regime outside 0 to 3 writes none.
    switch (s.regime)
    {
    case 1: out += "#K1\r\n"; break;
    case 0: out += "#K2ARSTAMRELL\r\n"; break;
    case 2: out += s.partnership ? "#K2HB\r\n" : "#K2\r\n"; break;
    case 3: out += "#K3\r\n"; break;
    default: break;
    }
    const auto section = [&](const CBrRrTreeNodePtrList& list, const char* name) {
        // An empty list leaves out its whole section, markers included. Otherwise "BR" gives #BR,
        // #VERSION, the rows, #FILSLUT and #BRSLUT, in that order.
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
    // Write access isn't checked here as it is in SaveTemplate, so that decision lies with the
    // caller.
    return WriteFileViaTemp(path, FormatCombinedTemplateFile(br, rr));
}

bool WriteFileViaTemp(const std::string& path, const std::string& bytes)
{
    CPCacheFile file;
    if (!file.OpenForSave(path))
        return false;
    // Empty input still goes through open and close, just without a write. The size is passed as
    // 32 bits, so the content must stay below 4 GiB.
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const bool ok = file.IsOk();
    // Close stands first so that it runs even after a failed write; with ok first, a failure would
    // skip it. Success needs both.
    return file.Close() && ok;
}
