/*
 * Edits the intervals and the profit and loss labels of one definition row on a private copy, so
 * that giving up needs no undoing. The getters read the copy and SetTranslation changes nothing
 * but the copy; Apply checks the intervals before it carries the result back to the definition.
 * The small translation item just holds one language pair, and its setters touch nothing else.
 */
#include "report/templates/page/abridged_settings.h"

#include "accounts/konto_hanterare.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kBadIntervalsId = 23610;
} // namespace

void CTranslateItem::GetTexts(std::string& swedish, std::string& english, int& kind) const
{
    swedish = m_swedish;
    english = m_english;
    kind = 1;
}

bool CTranslateItem::SetSwedishText(const std::string& text)
{
    m_swedish = text;
    return true;
}

bool CTranslateItem::SetEnglishText(const std::string& text)
{
    m_english = text;
    return true;
}

bool CTranslateItem::IsDigitalFiling() const
{
    return BrRr().digitalFiling;
}

CAbridgedSettings::CAbridgedSettings(CBrRrMallNodeInfo& definition)
    : m_definition(definition), m_working(new CBrRrMallNodeInfo)
{
    m_working->CopyFrom(definition);
}

CAbridgedSettings::~CAbridgedSettings()
{
    delete m_working;
}

std::string CAbridgedSettings::Intervals() const
{
    return m_working->m_intervals;
}

std::string CAbridgedSettings::Label(bool profit, bool english) const
{
    return GetGrossResultText(*m_working, profit, english);
}

bool CAbridgedSettings::LabelsEditable() const
{
    return BrRr().regime != 2;
}

std::vector<std::string> CAbridgedSettings::AffectedRows(const std::string& intervals, bool showAccounts) const
{
    // The intervals come from the argument, not from the copy, so a text that is not yet stored
    // can be previewed.
    std::vector<CBrRrMallNodeInfo*> rows;
    CollectAbridgedRows(intervals, showAccounts, false, &BrRr().incomeStatement, rows);
    std::vector<std::string> lines;
    for (const CBrRrMallNodeInfo* row : rows)
    {
        if (row->m_kind == kNodeFolder)
            lines.push_back(row->m_text + " (" + row->m_intervals + ")");
        else if (row->m_kind == kNodeDocument)
            lines.push_back("  " + row->m_text);
    }
    return lines;
}

void CAbridgedSettings::SetTranslation(bool profit, const std::string& swedish, const std::string& english)
{
    // Both labels share one tab-separated text, profit in field 0 and loss in field 1. A new
    // profit label is joined with the old field 1, so the loss label survives.
    const std::string otherSwedish = GetDelimitedField(m_working->m_text, profit ? 1 : 0, '\t');
    const std::string otherEnglish = GetDelimitedField(m_working->m_english, profit ? 1 : 0, '\t');
    m_working->m_text = profit ? JoinGrossResultTexts(swedish, otherSwedish) : JoinGrossResultTexts(otherSwedish, swedish);
    m_working->m_english =
        profit ? JoinGrossResultTexts(english, otherEnglish) : JoinGrossResultTexts(otherEnglish, english);
}

bool CAbridgedSettings::Apply(const std::string& intervals, const std::string& profit, const std::string& loss)
{
    std::vector<int> numbers;
    // An empty text is accepted without parsing. The check comes before the first assignment, so a
    // refusal leaves both copy and definition unchanged.
    if (!intervals.empty() && !ParseKontoIntervals(numbers, intervals))
    {
        PMessageBoxWarning(ReplaceText(LoadResString(kBadIntervalsId), "%s", intervals, true), std::string("OK"));
        return false;
    }
    m_working->m_intervals = intervals;
    m_working->m_text = JoinGrossResultTexts(profit, loss);
    // Only these three fields go back; other edits made through Working() stay in the copy.
    m_definition.m_intervals = m_working->m_intervals;
    m_definition.m_text = m_working->m_text;
    m_definition.m_english = m_working->m_english;
    return true;
}
