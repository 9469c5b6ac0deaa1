/*
 * Turns the template tree into a flat list of lines, applies the user's checks to it and marks the
 * chosen lines back on the tree. StandardDocLinesOfTree builds the list, ChangeStandardDocCheck
 * edits it, StandardDocCreateRefusal tests it before creation and MarkChosenStandardDocs writes it
 * to the tree. Each line carries its tree index in `item`, which ties the two together even when
 * lines have been left out. The order of the lines matters, since pairs, parents and sub-lines are
 * found by position and level.
 */
#include "report/editor/standard_doc_list.h"

#include "report/ctrl/rep_diff_doc.h"
#include "report/editor/ar_s_tree.h"
#include "report/editor/report_lookups.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
int IndexOfId(const std::vector<CStandardDocLine>& lines, const std::string& id)
{
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    {
        if (TextEqualsNoCase(lines[i].id, id))
            return i;
    }
    return -1;
}

// Unlike SectionsApply in standard_docs.cpp, this needs `digital` for regime 3 too and does not
// look at digitalFiling. Regime 2 with digital templates needs version 21 or 33.
bool PairsApply(const CStandardDocContext& c)
{
    return c.regime != 0 && c.digital && (c.regime == 3 || c.templateVersion == 21 || c.templateVersion == 33);
}

bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() && TextEqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

// Ignores an index outside the list, so callers can pass a neighbour of the first or last line
// untested.
void SetLine(std::vector<CStandardDocLine>& lines, int index, bool checked)
{
    if (index >= 0 && index < static_cast<int>(lines.size()))
        lines[index].checked = checked;
}
} // namespace

std::vector<CStandardDocLine> StandardDocLinesOfTree(const CArSTree& tree, IReportClosing& closing)
{
    std::vector<CStandardDocLine> lines;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        const CArSItem* item = tree.GetItem(i);
        // Items without a heading get no line, so a line's position can differ from its tree
        // index.
        const CReportRub* heading = item->node ? item->node->m_heading : nullptr;
        if (!heading)
            continue;
        CStandardDocLine line;
        line.id = heading->GetDocId();
        line.name = heading->GetName();
        line.level = item->level;
        const std::string& condition = heading->GetDefaultCondition();
        // An empty condition counts as not holding; it is not handed to the closing.
        line.conditionHolds = !condition.empty() && closing.TestCondition(condition);
        line.markedStandard = heading->GetDefaultFlag() != 0;
        line.present = tree.IsPresentInData(i);
        line.checked = line.present;
        line.item = i;
        lines.push_back(line);
    }
    return lines;
}

std::string StandardDocLineText(const CStandardDocLine& line)
{
    // Each level below the first adds six blanks: level 3 starts with the no-break space and
    // twelve blanks.
    std::string text = "\xC2\xA0"; // a no-break space
    for (int level = 1; level < line.level; ++level)
        text += "      ";
    return text + line.name;
}

bool ChangeStandardDocCheck(std::vector<CStandardDocLine>& lines, int index, bool checked,
                            const CStandardDocContext& context, std::string& refusal)
{
    refusal.clear();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return false;
    // The reference stays valid through the changes below because they set flags and do not resize
    // the list.
    const CStandardDocLine& line = lines[index];
    // A document already in the report refuses both checking and unchecking. A bad index above
    // also answers false, but leaves `refusal` empty.
    if (line.present)
    {
        refusal = LoadResString(27260);
        return false;
    }
    if (!checked && context.digitalFiling)
    {
        CDigitalDocContext digital;
        digital.regime = context.regime;
        digital.digitalTemplates = context.digital;
        digital.templateVersion = context.templateVersion;
        if (IsMandatoryDigitalDocument(line.id, digital))
        {
            refusal = MandatoryDocumentText();
            return false;
        }
    }
    // Runs before the pair rule, which then adjusts the neighbours on top of the sub-lines and
    // parents set here.
    SetStandardDocCheck(lines, index, checked);
    if (PairsApply(context))
    {
        // "OvrigaAvsattningar_Typ_n" is followed by its "_Table_n".
        if (StartsWith(line.id, "OvrigaAvsattningar_Typ_"))
        {
            // Checking either half checks the other. Unchecking either half also clears the line
            // before the pair: with that line at 4, type at 5 and table at 6, unchecking 5 clears
            // 6 and 4, and unchecking 6 clears 5 and 4.
            SetLine(lines, index + 1, checked);
            if (!checked)
                SetLine(lines, index - 1, false);
        }
        else if (StartsWith(line.id, "OvrigaAvsattningar_Table_"))
        {
            SetLine(lines, index - 1, checked);
            if (!checked)
                SetLine(lines, index - 2, false);
        }
    }
    return true;
}

int FindStandardDocLine(const std::vector<CStandardDocLine>& lines, const std::string& text, int start)
{
    const int count = static_cast<int>(lines.size());
    if (text.empty() || count == 0)
        return -1;
    // The start line itself is searched, so finding the next match means passing the last hit plus
    // one; past the end that becomes 0.
    if (start < 0 || start >= count)
        start = 0;
    const std::string wanted = LowerText(text);
    for (int n = 0; n < count; ++n)
    {
        // With 5 lines and start 3 the order is 3, 4, 0, 1, 2.
        const int i = (start + n) % count;
        if (LowerText(lines[i].name).find(wanted) != std::string::npos)
            return i;
    }
    return -1;
}

std::string StandardDocCreateRefusal(const std::vector<CStandardDocLine>& lines, const CStandardDocContext& context)
{
    if (context.regime != 3 || !context.digital)
        return {};
    const int disposition = IndexOfId(lines, "Resultatdisposition_Forvaltningsberattelse");
    const int note = IndexOfId(lines, "Resultatdisposition_Not");
    // The note needs the disposition in the management report checked as well; a disposition that
    // is not in the list counts as unchecked.
    if (note >= 0 && lines[note].checked && (disposition < 0 || !lines[disposition].checked))
        return LoadResString(27261);
    return {};
}

bool MarkChosenStandardDocs(const std::vector<CStandardDocLine>& lines, CArSTree& tree)
{
    bool any = false;
    for (const CStandardDocLine& line : lines)
    {
        // Documents already in the report are checked too but must not be marked again. If they
        // are the only checked lines, the result is false.
        if (!line.checked || line.present || !tree.IsValidIndex(line.item))
            continue;
        if (tree.GetLevel(line.item) == 5)
            tree.CheckItemAndSubItems(line.item);
        else
            tree.CheckItemAndParents(line.item);
        any = true;
    }
    return any;
}
