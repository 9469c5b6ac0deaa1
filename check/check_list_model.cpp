/*
 * Turns a list of closing-check findings into display rows, a plain text and a printout, and
 * decides what may be done with a selected finding. Each output walks the top-level items in order
 * and follows an item's chain through GetNext, with heading items dividing the walk into sections.
 * The model and the printout only refer to the list, so it must outlive them, and rows hold raw
 * pointers into it that dangle once the list is cleared. The filter and the show flags affect the
 * rows only.
 */
#include "check/check_list_model.h"

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kSwiss = 0x20;
constexpr int kMaxChainDepth = 10;

int CountLines(const std::string& text)
{
    // Only full CR LF pairs count, so a lone LF adds no line: "a\r\nb\nc" gives 2.
    int lines = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

std::string WithoutTabs(std::string text, const char* replacement)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\t')
            out += replacement;
        else
            out += c;
    }
    return out;
}

// "\r\n" + the text + the chain text of the next finding; an empty text
// ends the chain; past the tenth level "\r\n...".
std::string ChainText(const CCheck* finding, int depth)
{
    // The end of the chain is tested before the depth, so a chain of exactly ten findings ends
    // without dots; an eleventh finding is the first to be replaced by them.
    if (!finding)
        return std::string();
    if (depth > kMaxChainDepth)
        return "\r\n...";
    if (finding->GetText().empty())
        return "\r\n";
    return "\r\n" + finding->GetText() + ChainText(finding->GetNext(), depth + 1);
}
} // namespace

std::vector<SCheckListRow> CCheckListModel::BuildRows() const
{
    std::vector<SCheckListRow> rows;
    std::string section;
    std::string lastShownSection;
    bool anyShown = false;
    for (int i = 0; i < m_list.GetSize(); ++i)
    {
        CCheck* head = m_list.GetAt(i);
        // A heading gets no row itself; its title waits until a finding below it passes the
        // filters, so a section with nothing to show leaves no trace.
        if (head->GetGroupKey() == -1 && head->GetCheckCode() == -1)
        {
            section = head->GetReferenceField(0);
            continue;
        }
        // Findings are filtered one by one: a hidden head does not hide the findings chained to
        // it, which still get rows of their own.
        for (CCheck* finding = head; finding; finding = finding->GetNext())
        {
            const bool error = finding->GetKind() == kCheckError;
            if (error ? !m_showErrors : !m_showWarnings)
                continue;
            if ((m_filter == kShowActive && finding->m_ready) || (m_filter == kShowReady && !finding->m_ready))
                continue;
            std::string title;
            if (!anyShown || !TextEqualsNoCase(section, lastShownSection))
                title = section;
            anyShown = true;
            lastShownSection = section;
            std::string marker = LoadResString(error ? check_text::kKindError : check_text::kKindWarning);
            if (finding->m_ready)
                marker += "¤";
            SCheckListRow row;
            row.text = title + "\t" + marker + "\t" + finding->GetReferenceField(1) + "\t" + finding->GetText();
            row.finding = finding;
            row.lines = CountLines(row.text);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

SCheckSelectionState CCheckListModel::DescribeSelection(const CCheck* selected) const
{
    SCheckSelectionState state;
    if (!selected)
    {
        state.readyCaption = LoadResString(check_text::kMarkReady);
        return state;
    }
    const int advice = selected->GetAdviceTextId();
    state.advice = advice == 0 ? LoadResString(check_text::kNoAdvice) : LoadResString(advice);
    state.readyCaption = LoadResString(selected->m_ready ? check_text::kActivate : check_text::kMarkReady);
    // Enabled for errors too: ToggleReady turns those down with kErrorRefused, which lets the
    // caller explain why.
    state.readyEnabled = true;
    state.goToEnabled = !selected->IsHeader();
    return state;
}

EReadyToggle CCheckListModel::ToggleReady(CCheck* selected, bool mayChange, const CPDate& today,
                                          const std::string& signature)
{
    // The order of the refusals matters to the caller: a closing that may not be changed gives
    // kRefused even when nothing is selected. The finding is untouched until all three tests have
    // passed.
    if (!mayChange)
        return EReadyToggle::kRefused;
    if (!selected)
        return EReadyToggle::kNothingSelected;
    if (selected->GetKind() == kCheckError)
        return EReadyToggle::kErrorRefused;
    selected->m_ready = !selected->m_ready;
    if (selected->m_ready)
    {
        selected->m_readyDate = CPDateEx(today);
        selected->m_readySignature = signature;
    }
    return EReadyToggle::kToggled;
}

std::string CCheckListModel::GetFindingsText() const
{
    std::string result;
    bool first = true;
    for (int i = 0; i < m_list.GetSize(); ++i)
    {
        const CCheck* head = m_list.GetAt(i);
        if (head->IsHeader())
            continue;
        // Tabs separate the findings in the result, so none may remain inside a piece. Those in
        // the chain text become spaces, then the one between the reference fields is dropped:
        // reference "A\tB" with text "x\ty" gives "AB", CR LF, "x y".
        std::string piece = head->GetReferens() + WithoutTabs(ChainText(head, 1), " ");
        piece = WithoutTabs(piece, "");
        if (!first)
            result += '\t';
        result += piece;
        first = false;
    }
    return result;
}

// ---- the printout ---------------------------------------------------------------------

int CCheckListPrint::OnPageTop(int, int)
{
    SetFont(m_face.c_str(), kSwiss, m_size + 2, true);
    PrintAt(0, LoadResString(check_text::kPrintTitle), 0);
    NewLine(150);
    SetFont(m_face.c_str(), kSwiss, m_size, true);
    PrintAt(0, LoadResString(check_text::kPrintReference), 0);
    PrintAt(18, LoadResString(check_text::kPrintText), 0);
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    NewLine(50);
    return 1;
}

void CCheckListPrint::PrintTextLines(const std::string& text)
{
    SetFont(m_face.c_str(), kSwiss, m_size, false);
    if (text.empty())
    {
        NewLine(100);
        return;
    }
    // The first tab splits the text into two paragraphs, both wrapped between 18 and 100, under
    // the heading OnPageTop prints at 18.
    const size_t tab = text.find('\t');
    PrintWrappedText(tab == std::string::npos ? text : text.substr(0, tab), m_face.c_str(), m_size, 18, 100);
    if (tab != std::string::npos)
        PrintWrappedText(text.substr(tab + 1), m_face.c_str(), m_size, 18, 100);
}

int CCheckListPrint::PrintContents(unsigned)
{
    for (int i = 0; i < m_list.GetSize(); ++i)
    {
        const CCheck* head = m_list.GetAt(i);
        if (head->IsHeader())
        {
            NewLine(100);
            // Multiplying first keeps the enlargement in integer arithmetic: size 10 gives 12,
            // while 12 / 10 alone would be 1.
            SetFont(m_face.c_str(), kSwiss, m_size * 12 / 10, true);
            PrintAt(0, head->GetReferenceField(0), 0);
            NewLine(100);
            continue;
        }
        PrintKindAndDescription(*head);
        PrintTextLines(head->GetText());
        // A chain gathers the findings of one group, and a group may hold
        // findings of other kinds or descriptions: those are printed as the
        // list shows them, with their own kind and description, or their
        // text would read as part of the finding above.
        const CCheck* above = head;
        for (const CCheck* chained = head->GetNext(); chained; chained = chained->GetNext())
        {
            // The comparison is with the finding just above, not the head: after an error, two
            // warnings with the same description print kind and description once.
            if (chained->GetKind() != above->GetKind() ||
                chained->GetReferenceField(1) != above->GetReferenceField(1))
                PrintKindAndDescription(*chained);
            PrintTextLines(chained->GetText());
            above = chained;
        }
    }
    return 1;
}

void CCheckListPrint::PrintKindAndDescription(const CCheck& finding)
{
    NewLine(30);
    SetFont(m_face.c_str(), kSwiss, m_size, true);
    PrintAt(0, LoadResString(finding.GetKind() == kCheckError ? check_text::kPrintTypeError
                                                               : check_text::kPrintTypeWarning),
            0);
    NewLine(100);
    SetFont(m_face.c_str(), kSwiss, m_size, finding.GetGroupKey() != -1);
    PrintWrappedText(finding.GetReferenceField(1), m_face.c_str(), m_size, 0, 100);
}
