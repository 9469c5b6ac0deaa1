/*
 * Collects report fields from several origins and puts their values into report texts. Standard
 * fields come from the installed source; extra fields come from a data document's table through
 * CArFieldVisitor or, when that gave none, from the source's company fields. The load order
 * matters: LoadStandardFields empties the extra list and hands out the visitor, the walk fills the
 * list, and LoadCompanyFields acts only while it is still empty. GetFieldValue searches both lists
 * and then the board, and the two Resolve functions build on it. Names and values sit in parallel
 * vectors that must change together.
 */
#include "report/fields/ar_field_man.h"

#include <cctype>

#include "report/fields/amount_unit.h"
#include "report/model/report_doc.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
// Not owned: nothing here deletes it, and SetReportFieldSource hands back the previous pointer so
// that a caller can reinstall it. The source must live as long as it is installed, because later
// lookups call it again.
IReportFieldSource* g_source = nullptr;

int IndexOfNoCase(const std::vector<std::string>& list, const std::string& name)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (TextEqualsNoCase(list[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return MatchPrefixNoCase(text, prefix) != std::string::npos;
}
} // namespace

IReportFieldSource* GetReportFieldSource() { return g_source; }

IReportFieldSource* SetReportFieldSource(IReportFieldSource* source)
{
    IReportFieldSource* previous = g_source;
    g_source = source;
    return previous;
}

void CArFieldVisitor::VisitCtrl(CReportCtrlBase& controller)
{
    auto* fields = dynamic_cast<CReportCtrlFields*>(&controller);
    if (fields && fields->HasTemplateDoc() && controller.GetDataDoc())
        VisitDoc(*controller.GetDataDoc());
}

void CArFieldVisitor::VisitDoc(CReportDoc& document)
{
    CRepFieldTab& table = document.GetFieldTable();
    // The walk uses the table's own cursor, so an earlier cursor position is lost and the cursor
    // ends at GetCount().
    table.SetCursor(0);
    for (; table.GetCursor() < table.GetCount(); table.SetCursor(table.GetCursor() + 1))
    {
        if (m_manager)
            m_manager->AppendExtraIfNew(table.GetKey(table.GetCursor()), table.GetValueAt(table.GetCursor()));
    }
    m_visited = 1;
}

CArFieldMan::CArFieldMan() { m_visitor.m_manager = this; }

void CArFieldMan::AppendExtraIfNew(const std::string& name, const std::string& value)
{
    // The first pair wins: a name already present, in whatever letter case, is dropped together
    // with its value. A pair with just one empty side is still stored.
    if (HasExtraField(name) || (name.empty() && value.empty()))
        return;
    m_extraNames.push_back(name);
    m_extraValues.push_back(value);
}

void CArFieldMan::ReloadStandardFields()
{
    m_standardNames.clear();
    m_standardValues.clear();
    if (!g_source)
        return;
    // Only the answer 0 ends the loop, so the source must give it at some index. An answer of -1
    // is a gap: with 1, -1, 1, 0 two fields are stored at positions 0 and 1, so a list position
    // need not equal the source's index.
    for (int index = 0;; ++index)
    {
        std::string name, value;
        const int answer = g_source->GetStandardField(index, name, value);
        if (answer == 0)
            break;
        if (answer == 1)
        {
            m_standardNames.push_back(name);
            m_standardValues.push_back(value);
        }
    }
}

CArFieldVisitor& CArFieldMan::LoadStandardFields()
{
    ReloadStandardFields();
    m_extraNames.clear();
    m_extraValues.clear();
    m_visitor.m_manager = this;
    m_visitor.m_visited = 0;
    return m_visitor;
}

int CArFieldMan::LoadCompanyFields()
{
    // Extra fields already taken from a document keep precedence over the company fields. The
    // result is 1 on every path and does not tell whether anything was loaded.
    if (!m_extraNames.empty() || !g_source)
        return 1;
    for (int index = 0;; ++index)
    {
        std::string name, value;
        if (g_source->GetCompanyField(index, name, value) == 0)
            break;
        AppendExtraIfNew(name, value);
    }
    return 1;
}

// A standard field hides an extra field of the same name, and both hide a board role. For a
// picture name `found` is left untouched, so callers set it to 0 beforehand. A listed field with
// an empty value still counts as found, while an empty board result does not.
std::string CArFieldMan::GetFieldValue(const std::string& name, int& found) const
{
    if (TextEqualsNoCase(name, "EnhetKr"))
    {
        found = 1;
        return GetAmountUnitText(false);
    }
    // Picture fields ("bild" and at least two more characters) have no text.
    if (name.size() >= 6 && StartsWithNoCase(name, "bild"))
        return std::string();
    found = 1;
    int i = IndexOfNoCase(m_standardNames, name);
    if (i >= 0)
        return m_standardValues[i];
    i = IndexOfNoCase(m_extraNames, name);
    if (i >= 0)
        return m_extraValues[i];
    std::string member = GetBoardMemberField(name);
    if (!member.empty())
        return member;
    found = 0;
    return std::string();
}

// Joins all digits wherever they stand: "Styrelseledamot 2" gives 2 and "a1b2" gives 12. Without
// digits the answer is 1, so a bare role name means its first holder.
int CArFieldMan::GetNumberInName(const std::string& text)
{
    std::string digits;
    for (char c : text)
    {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    if (digits.empty())
        return 1;
    // Long digit runs are clamped; no board has that many members.
    if (digits.size() > 9)
        return 999999999;
    // At most nine digits get here, which fits a 32-bit int, so stoi cannot throw.
    return std::stoi(digits);
}

std::string CArFieldMan::GetBoardMemberField(const std::string& name) const
{
    const int n = GetNumberInName(name);
    if (!g_source)
        return std::string();
    struct CRole
    {
        const char* name;
        bool whole;
        int role; // 0: the managing-director flag
    };
    static const CRole kRoles[] = {
        {"VD", true, 0},
        {"Styrelseordf.", true, 1},
        {"Aukt. rev", false, 5},
        {"Godk. rev", false, 6},
        {"Styrelseledamot", false, 2},
        {"Styrelsesuppleant", false, 3},
        {"Arbetstagarrepr.", false, 4},
        {"Revisorsuppleant", false, 7},
    };
    const CRole* chosen = nullptr;
    // Whole-name roles need the full text, so "VD" does not catch longer names that begin with it.
    // The other roles are prefixes, which leaves room for the number after them.
    for (const CRole& role : kRoles)
    {
        if (role.whole ? TextEqualsNoCase(name, role.name) : StartsWithNoCase(name, role.name))
        {
            chosen = &role;
            break;
        }
    }
    if (!chosen)
        return std::string();
    const int wanted = chosen->whole ? 1 : n;
    if (wanted <= 0)
        return std::string();
    // Holders are counted in the source's order: for "Styrelseledamot 2" the first member with
    // reportRole 2 raises count to 1, the next one raises it to 2 and is returned. With too few
    // holders the loop runs out and the text is empty.
    int count = 0;
    for (const auto& member : g_source->GetBoardMembers())
    {
        const bool has = chosen->role == 0 ? member.managingDirector : member.reportRole == chosen->role;
        if (has && ++count == wanted)
            return member.firstName + " " + member.lastName;
    }
    return std::string();
}

std::string CArFieldMan::GetNameAt(int index) const
{
    return IsStandardIndex(index) ? GetStandardNameAt(index) : GetExtraNameAt(index);
}

std::string CArFieldMan::GetValueAt(int index) const
{
    return IsStandardIndex(index) ? GetStandardValueAt(index) : GetExtraValueAt(index);
}

std::string CArFieldMan::GetStandardNameAt(int index) const
{
    return IsStandardIndex(index) ? m_standardNames[index] : std::string();
}

std::string CArFieldMan::GetStandardValueAt(int index) const
{
    return IsStandardIndex(index) ? m_standardValues[index] : std::string();
}

// Takes the combined index, not a position in the extra list: with 3 standard fields, index 4
// reads m_extraNames[1]. Loading or removing standard fields therefore shifts the index of every
// extra field.
std::string CArFieldMan::GetExtraNameAt(int index) const
{
    return IsExtraIndex(index) ? m_extraNames[index - GetStandardCount()] : std::string();
}

std::string CArFieldMan::GetExtraValueAt(int index) const
{
    return IsExtraIndex(index) ? m_extraValues[index - GetStandardCount()] : std::string();
}

bool CArFieldMan::HasStandardField(const std::string& name) const { return IndexOfNoCase(m_standardNames, name) >= 0; }

bool CArFieldMan::HasExtraField(const std::string& name) const { return IndexOfNoCase(m_extraNames, name) >= 0; }

bool CArFieldMan::AddExtraField(const std::string& name, const std::string& value)
{
    if (HasExtraField(name) || (name.empty() && value.empty()))
        return false;
    m_extraNames.push_back(name);
    m_extraValues.push_back(value);
    return true;
}

bool CArFieldMan::SetExtraNameAt(int index, const std::string& name)
{
    if (HasStandardField(name))
        return false;
    // An index outside the extra range appends a new field with an empty value instead of failing,
    // which keeps both vectors the same length.
    if (!IsExtraIndex(index))
    {
        m_extraNames.push_back(name);
        m_extraValues.emplace_back();
    }
    else
        m_extraNames[index - GetStandardCount()] = name;
    return true;
}

bool CArFieldMan::SetExtraValueAt(int index, const std::string& value)
{
    if (!IsExtraIndex(index))
        return false;
    m_extraValues[index - GetStandardCount()] = value;
    return true;
}

bool CArFieldMan::SetExtraValue(const std::string& name, const std::string& value)
{
    const int i = IndexOfNoCase(m_extraNames, name);
    if (i < 0)
        return false;
    m_extraValues[i] = value;
    return true;
}

// Removes one entry per call, the standard one first; an extra field of the same name then becomes
// visible to GetFieldValue.
bool CArFieldMan::RemoveField(const std::string& name)
{
    int i = IndexOfNoCase(m_standardNames, name);
    if (i >= 0)
    {
        m_standardNames.erase(m_standardNames.begin() + i);
        m_standardValues.erase(m_standardValues.begin() + i);
        return true;
    }
    i = IndexOfNoCase(m_extraNames, name);
    if (i < 0)
        return false;
    m_extraNames.erase(m_extraNames.begin() + i);
    m_extraValues.erase(m_extraValues.begin() + i);
    return true;
}

bool CArFieldMan::RemoveAt(int index)
{
    if (IsExtraIndex(index))
    {
        const int i = index - GetStandardCount();
        m_extraNames.erase(m_extraNames.begin() + i);
        m_extraValues.erase(m_extraValues.begin() + i);
        return true;
    }
    if (IsStandardIndex(index))
    {
        m_standardNames.clear();
        m_standardValues.clear();
        return true;
    }
    return false;
}

void CArFieldMan::Clear()
{
    m_standardNames.clear();
    m_standardValues.clear();
    m_extraNames.clear();
    m_extraValues.clear();
}

std::string ResolveReportPlaceholders(const std::string& text, const CArFieldMan* fields)
{
    if (!fields || text.find('#') == std::string::npos)
        return text;
    std::string out;
    std::size_t at = 0;
    while (at < text.size())
    {
        const std::size_t open = text.find('#', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('#', open + 1);
        if (close == std::string::npos)
            break;
        // In "Nr #1 #Ort#" the first pair encloses "1 ", which is no field, so "Nr #1 " is copied
        // and the second '#' becomes the opening one for "Ort". Inserted values go straight to
        // `out` and are not searched for placeholders again.
        const std::string name = text.substr(open + 1, close - open - 1);
        int found = 0;
        const std::string value = name.empty() ? std::string() : fields->GetFieldValue(name, found);
        if (found > 0)
        {
            out.append(text, at, open - at);
            out += value;
            at = close + 1;
        }
        else
        {
            // Not a field: keep the first '#' and look again from the second.
            out.append(text, at, close - at);
            at = close;
        }
    }
    out.append(text, at, std::string::npos);
    return out;
}

std::string ResolveReportText(const std::string& text, const CArFieldMan* fields)
{
    if (!fields || text.find("#.") == std::string::npos)
        return ResolveReportPlaceholders(text, fields);
    std::string kept = text;
    std::size_t at = 0;
    while ((at = kept.find("#.", at)) != std::string::npos)
    {
        const std::size_t close = at;
        at = close + 2;
        // The check for 0 matters: close - 1 would wrap around and rfind would search the whole
        // text.
        const std::size_t open = close == 0 ? std::string::npos : kept.rfind('#', close - 1);
        if (open == std::string::npos)
            continue;
        const std::string name = kept.substr(open + 1, close - open - 1);
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
            continue;
        int found = 0;
        const std::string value = fields->GetFieldValue(name, found);
        // Only a known field with a blank value drops its sentence; an unknown name stays as text.
        // Trimming also catches a board member without names, whose value is a single blank.
        if (found <= 0 || !TrimWhite(value).empty())
            continue;
        // The sentence starts after the end of the one before it or of its
        // line; the blank before it goes with it, or at a line's start the
        // blanks after it.
        const std::size_t before = open == 0 ? std::string::npos : kept.find_last_of(".!?\r\n", open - 1);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        std::size_t end = close + 2;
        if (start == 0 || kept[start - 1] == '\r' || kept[start - 1] == '\n')
            while (end < kept.size() && kept[end] == ' ')
                ++end;
        // In "A. Ort #X#. B." with X empty, positions 2 to 10 go and "A. B." remains. The search
        // resumes at `start`, where the following text has moved up.
        kept.erase(start, end - start);
        at = start;
    }
    return ResolveReportPlaceholders(kept, fields);
}
