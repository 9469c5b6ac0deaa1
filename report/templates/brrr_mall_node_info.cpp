#include "report/templates/brrr_mall_node_info.h"

#include <atomic>
#include <thread>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/cache_file.h"

namespace
{
// Under the address sanitizer every row goes back to the heap, so that a
// use after free is still found.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreedRows = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFreedRows = false;
#else
constexpr bool kKeepFreedRows = true;
#endif
#else
constexpr bool kKeepFreedRows = true;
#endif

// The freed rows kept for reuse. It lives as long as the program (rows may
// be freed while statics are destroyed) and is shared by every thread.
class CFreedRows
{
public:
    static constexpr std::size_t kKept = 4096;

    CFreedRows() { m_rows.reserve(kKept); }
    void* Take()
    {
        const CLock lock(m_busy);
        if (m_rows.empty())
            return nullptr;
        void* row = m_rows.back();
        m_rows.pop_back();
        return row;
    }
    bool Keep(void* row)
    {
        const CLock lock(m_busy);
        if (m_rows.size() >= kKept)
            return false;
        m_rows.push_back(row); // within the reserved room: no allocation
        return true;
    }

private:
    // The lock is held for a few instructions at a time (rows are made
    // and freed by the thousand): spinning costs less than a mutex.
    class CLock
    {
    public:
        explicit CLock(std::atomic_flag& busy) : m_busy(busy)
        {
            while (m_busy.test_and_set(std::memory_order_acquire))
                while (m_busy.test(std::memory_order_relaxed))
                    std::this_thread::yield();
        }
        ~CLock() { m_busy.clear(std::memory_order_release); }
        CLock(const CLock&) = delete;
        CLock& operator=(const CLock&) = delete;

    private:
        std::atomic_flag& m_busy;
    };
    std::atomic_flag m_busy; // clear from C++20 on
    std::vector<void*> m_rows;
};

CFreedRows& FreedRows()
{
    static CFreedRows* rows = new CFreedRows;
    return *rows;
}

// A field of a record line: quoted when it is empty, ends in a backslash or
// holds a blank, a quote or a control character. Inside the quotes a quote
// is written after a backslash, and so is a backslash where the reader
// would take it with what follows (before a quote or a backslash, and at
// the end); elsewhere a backslash stands alone, as the files always had it.
// A field cannot span lines: line breaks become blanks.
std::string Field(const std::string& text)
{
    std::string plain = text;
    bool quote = plain.empty() || plain.back() == '\\';
    for (char& c : plain)
    {
        if (c == '\r' || c == '\n')
            c = ' ';
        if (c == ' ' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            quote = true;
    }
    if (!quote)
        return plain;
    std::string out = "\"";
    for (size_t i = 0; i < plain.size(); ++i)
    {
        const char c = plain[i];
        const char next = i + 1 < plain.size() ? plain[i + 1] : '\0';
        if (c == '"' || (c == '\\' && (next == '"' || next == '\\' || next == '\0')))
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void Line(std::string& out, const std::string& keyword, const std::string& value = std::string(),
          bool hasValue = false)
{
    out += "#" + keyword;
    if (hasValue)
        out += " " + Field(value);
    out += "\r\n";
}

void Value(std::string& out, const std::string& keyword, long long value)
{
    Line(out, keyword, std::to_string(value), true);
}

int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

void* CBrRrMallNodeInfo::operator new(std::size_t size)
{
    if (kKeepFreedRows && size == sizeof(CBrRrMallNodeInfo))
        if (void* row = FreedRows().Take())
            return row;
    return ::operator new(size);
}

void CBrRrMallNodeInfo::operator delete(void* row, std::size_t size) noexcept
{
    if (!row)
        return;
    if (kKeepFreedRows && size == sizeof(CBrRrMallNodeInfo) && FreedRows().Keep(row))
        return;
    ::operator delete(row);
}

CBrRrMallNodeInfo::CBrRrMallNodeInfo() = default;
CBrRrMallNodeInfo::~CBrRrMallNodeInfo() = default;

void CBrRrMallNodeInfo::CopyFrom(const CBrRrMallNodeInfo& o)
{
    CNodeInfo::CopyFrom(o);
    m_intervals = o.m_intervals;
    m_signCondition = o.m_signCondition;
    m_noteRef = o.m_noteRef;
    m_english = o.m_english;
    m_current = o.m_current;
    m_previous = o.m_previous;
    m_noContent = o.m_noContent;
    m_hasValues = o.m_hasValues;
    m_roundCur = o.m_roundCur;
    m_roundPrev = o.m_roundPrev;
    m_roundCurOther = o.m_roundCurOther;
    m_roundPrevOther = o.m_roundPrevOther;
    m_assetSide = o.m_assetSide;
    m_fontSize = o.m_fontSize;
    m_rowHeight = o.m_rowHeight;
    m_bold = o.m_bold;
    m_italic = o.m_italic;
    m_subHeading = o.m_subHeading;
    m_boldSum = o.m_boldSum;
    m_hideZero = o.m_hideZero;
    m_headingRow = o.m_headingRow;
    m_elementName = o.m_elementName;
    if (m_subList && o.m_subList)
        m_subList->CopyFrom(*o.m_subList);
}

bool CBrRrMallNodeInfo::Read(CPCacheFile& file)
{
    if (!CNodeInfo::Read(file))
        return false;
    const std::string both = file.ReadString();
    const size_t at = both.find('@');
    m_intervals = both.substr(0, at);
    if (at != std::string::npos && at + 1 < both.size())
        m_noteRef = "@" + both.substr(at + 1);
    m_signCondition = file.ReadInt();
    const CBrRrState& s = BrRr();
    // The previous-year flag follows the previous-year ids; an id of 0 names
    // no rounding row.
    m_roundCur = m_id != 0 && (m_id == s.brRoundCur || m_id == s.rrRoundCur);
    m_roundPrev = m_id != 0 && (m_id == s.brRoundPrev || m_id == s.rrRoundPrev);
    return file.IsOk();
}

bool CBrRrMallNodeInfo::Write(CPCacheFile& /*file*/) const
{
    return false;
}

bool CBrRrMallNodeInfo::IsShownIn(const CTreeNodePtrList& list, int flag) const
{
    const CBrRrState& s = BrRr();
    if (s.showAllRows || m_marked || m_subHeading || m_headingRow)
        return true;
    if (m_kind == kNodeRoot || m_kind == kNodeFolder)
    {
        for (CNodeInfo* n = list.GetNext(this); n && n->m_kind != kNodeEnd && n->m_level > m_level;
             n = list.GetNext(n))
            if (n->IsShownIn(list, flag))
                return true;
        return false;
    }
    if (m_kind == kNodeDocument)
    {
        if (!s.accounts)
            return false;
        const int account = LeadingNumber(m_text);
        const CNum2 current = s.accounts->GetSaldo(account, false);
        const CNum2 previous = s.accounts->GetFgSaldo(account);
        return (current.IsValue() && current.GetRaw() != 0) || (previous.IsValue() && previous.GetRaw() != 0);
    }
    return true;
}

bool CBrRrMallNodeInfo::HasIntervalNumber() const
{
    return !m_intervals.empty() && m_intervals[0] >= '0' && m_intervals[0] <= '9' && LeadingNumber(m_intervals) != 0;
}

void CBrRrMallNodeInfo::WriteTemplateRow(std::string& out) const
{
    const auto header = [&](const char* keyword) {
        out += std::string("#") + keyword + " " + Field(EscapeTemplateText(m_text));
        if (!m_english.empty())
            out += " " + Field(EscapeTemplateText(m_english));
        out += "\r\n";
    };
    const auto idLevel = [&] {
        Value(out, "ID", static_cast<unsigned>(m_id));
        Value(out, "NIVÅ", m_level);
    };
    switch (m_kind)
    {
    case kNodeRoot:
    case kNodeFolder:
    case kNodeSum:
    {
        header(m_kind == kNodeSum ? "SUMMA" : "RUBRIK");
        idLevel();
        if (!m_intervals.empty())
            Line(out, "INTERVALL", m_intervals, true);
        if (!m_noteRef.empty())
            Line(out, "NOTREF", m_noteRef, true);
        if (HasCurrentRounding())
            Value(out, "AVRUNDNINGDIFF", 0);
        if (HasPreviousRounding())
            Value(out, "AVRUNDNINGDIFF", -1);
        if (m_fontSize > 0)
            Value(out, "FONTSTORLEK", m_fontSize);
        if (m_bold != -1)
            Value(out, "FONTFET", m_bold ? 1 : 0);
        if (m_italic != -1)
            Value(out, "FONTKURSIV", m_italic ? 1 : 0);
        if (m_assetSide)
            Line(out, "TILLGÅNGSIDA");
        Value(out, "DELRUBRIK", m_subHeading ? 1 : 0);
        if (m_boldSum)
            Line(out, "FETSUMMA");
        if (m_rowHeight > 0)
            Value(out, "RADHÖJD", m_rowHeight);
        if (m_hideZero)
            Line(out, "GÖMSALDO0");
        if (m_headingRow)
            Line(out, "RUBRIKRAD");
        if (!m_elementName.empty())
            Line(out, "ELEMENTNAME", m_elementName, true);
        break;
    }
    case kNodeRule:
        Line(out, "LINJE");
        idLevel();
        Value(out, "DELRUBRIK", m_subHeading ? 1 : 0);
        break;
    case kNodeEmptyRow:
    case kNodePageBreak:
        Line(out, m_kind == kNodeEmptyRow ? "TOMRAD" : "SIDBRYT");
        idLevel();
        break;
    default:
        return;
    }
    Line(out, "SLUT");
    out += "\r\n";
}

void CBrRrMallNodeInfo::GetTexts(std::string& swedish, std::string& english, int& kind) const
{
    swedish = m_text;
    english = m_english;
    kind = 1;
}

bool CBrRrMallNodeInfo::SetSwedishText(const std::string& text)
{
    m_text = text;
    return true;
}

bool CBrRrMallNodeInfo::SetEnglishText(const std::string& text)
{
    m_english = text;
    return true;
}

void CBrRrMallNodeInfo::NotifyChanged(void* /*window*/)
{
    if (BrRr().onChanged)
        BrRr().onChanged();
}

bool CBrRrMallNodeInfo::IsDigitalFiling() const
{
    return BrRr().digitalFiling;
}

// A line break is written as backslash and "n". A backslash of the text is
// doubled where it would otherwise read as part of such an escape (before
// an "n", a line break or another backslash); elsewhere it stands alone, as
// older files have it.
std::string EscapeTemplateText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\r')
            out += "\\n";
        else if (c == '\\')
        {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            out += next == 'n' || next == '\r' || next == '\n' || next == '\\' ? "\\\\" : "\\";
        }
        else if (c != '\n')
            out += c;
    }
    return out;
}

std::string UnescapeTemplateText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && next == 'n')
        {
            out += "\r\n";
            ++i;
        }
        else if (text[i] == '\\' && next == '\\')
        {
            out += '\\';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
