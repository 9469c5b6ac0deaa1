/*
 * Stands behind a form for creating or changing a report document. Load fills the form and
 * remembers what the document had; Confirm checks the edited form and passes it to the heading
 * manager and the parts buffer. Load must come first, because it sets the places, the loaded state
 * and the root and print flags that Confirm relies on. A place in the form is an index into the
 * filtered list m_places, not a tree node.
 */
#include "report/editor/modify_doc_model.h"

#include <algorithm>

#include "report/editor/alt_grid_data.h"
#include "report/editor/signature_table.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
// Only 1 counts as on; any other stored value shows as unticked.
bool IsOne(int value)
{
    return value == 1;
}
} // namespace

CModifyDocModel::CModifyDocModel(CArCtrl& ctrl, CArRubMan& manager, bool create, bool note)
    : m_ctrl(ctrl), m_manager(manager), m_create(create), m_note(note)
{
}

CModifyDocForm CModifyDocModel::Load()
{
    CModifyDocForm form;
    const CArPartsBuffer& parts = m_ctrl.LoadDocParts(&m_manager, m_create);
    // The loaded values are kept beside the form, so that Confirm can tell whether the parts
    // changed.
    form.textBefore = m_loaded[0] = parts.presentTextBefore;
    form.table = m_loaded[1] = parts.presentTable;
    form.textAfter = m_loaded[2] = parts.presentTextAfter;
    // A heading line counts only together with a table.
    form.headingLine = m_loaded[3] = parts.presentTable && parts.presentHeadingLine;
    form.columns = m_loadedColumns = parts.columns;

    const CReportRub* selected = m_ctrl.GetSelectedHeading();
    m_docId = selected ? selected->GetDocId() : std::string();
    const int startingParent = m_manager.GetStartingParent();
    // A negative starting parent while changing means the root, which has no place to choose; the
    // form then carries only its parts and columns.
    m_rootEdit = !m_create && startingParent < 0;
    if (m_rootEdit)
        return form;

    CReportRub& working = m_manager.GetWorkingHeading();
    form.headingText = m_manager.GetName();
    form.newPage = IsOne(working.m_pageBreak);
    // The page header and numbering choices apply only to an existing document directly under node
    // 0; Confirm writes them under the same flag.
    m_printSettings = !m_create && startingParent == 0;
    if (m_printSettings)
    {
        form.pageHeader = IsOne(working.m_showPageHeader);
        form.pageNumber = IsOne(working.m_showPageNumber);
        form.newNumbering = IsOne(working.m_restartPageNumbering);
    }

    // Places: the report and the headings the document may go under.
    const int current = m_ctrl.GetSelectedNode() + 1;
    int selectedEntry = -1;
    const std::vector<CArPlaceEntry> all =
        m_manager.FillPlaceCombo(m_create ? current : startingParent, selectedEntry);
    // The selected entry is an index into the full list, and filtering shifts the indexes, so it
    // is turned into a node first. With nodes 0, 3, 5 and 3 not allowed, entry 2 is node 5 and
    // becomes entry 1 in m_places.
    const int selectedNode = selectedEntry >= 0 ? all[selectedEntry].node : -1;
    for (const CArPlaceEntry& entry : all)
    {
        if (m_manager.CanMoveTo(entry.node))
            m_places.push_back(entry);
    }
    const std::vector<CArTreeItem>& tree = m_ctrl.GetManagerTree();
    int notesNode = -1;
    if (m_note)
    {
        const CReportRub* top = m_ctrl.GetTopLevelHeading();
        // Under regime 2 with S2010 as the top heading, S2010 is accepted beside S1000; the first
        // match in tree order wins.
        const bool k2Notes = CurrentReportRegime() == 2 && top && TextEqualsNoCase(top->GetDocId(), "S2010");
        for (int k = 0; k < static_cast<int>(tree.size()) && notesNode < 0; ++k)
        {
            const CReportRub* heading = tree[k].heading;
            if (heading && (TextEqualsNoCase(heading->GetDocId(), "S1000") ||
                            (k2Notes && TextEqualsNoCase(heading->GetDocId(), "S2010"))))
                notesNode = k;
        }
    }
    for (int i = 0; i < static_cast<int>(m_places.size()); ++i)
    {
        // A notes heading that was found replaces the selected node altogether: if it is not among
        // the allowed places, no entry is preselected here.
        if (m_places[i].node == (notesNode >= 0 ? notesNode : selectedNode))
            form.placeEntry = i;
    }
    return form;
}

bool CModifyDocModel::IsNameUnique(const std::string& text, int parentNode) const
{
    const std::string name = TrimWhite(text);
    const std::vector<CArTreeItem>& tree = m_ctrl.GetManagerTree();
    if (name.empty() || parentNode < 0 || parentNode >= static_cast<int>(tree.size()))
        return false;
    const int level = tree[parentNode].level;
    int count = 0;
    // The tree is a flat list in which a node's descendants follow it with higher levels. With a
    // parent at level 1 followed by levels 2, 3, 2, 1, the two at level 2 are compared and the
    // last 1 ends the search.
    for (int k = parentNode + 1; k < static_cast<int>(tree.size()) && tree[k].level > level; ++k)
    {
        if (tree[k].level == level + 1 && tree[k].heading && TextEqualsNoCase(tree[k].heading->GetName(), name))
            ++count;
    }
    // An existing document is itself among the children of its own parent, so one match passes
    // when changing; when creating, one match is already a duplicate.
    return count == 0 || (count == 1 && !m_create);
}

int CModifyDocModel::ClampColumnCount(int count)
{
    // 0 gives 1 and 12 gives 10.
    return std::clamp(count, 1, 10);
}

bool CModifyDocModel::IsSignatureDocument() const
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return IsSignatureDocId(m_docId, version.GetRegime(), version.IsDigital(), version.GetVersion());
}

std::string CModifyDocModel::ChangeRefusal(int ctrlId, bool digitalFiling, std::string& notice) const
{
    notice.clear();
    const bool fixedDocument = IsSignatureDocument() || TextEqualsNoCase(m_docId, "s1880Stem");
    // A fixed statement document is exempt from both grounds for refusal, digital filing included.
    const bool refused = (digitalFiling || fixedDocument) && !IsFixedStatementDocId(m_docId);
    if (!refused)
        return {};
    // The page break is never refused; with digital filing the user only gets a notice. An empty
    // result means the change may go on.
    if (ctrlId == kIdNewPage)
    {
        if (digitalFiling)
            notice = LoadResString(27216);
        return {};
    }
    return LoadResString(digitalFiling ? 27214 : 27215);
}

std::string CModifyDocModel::Confirm(const CModifyDocForm& form, int& focusCtrl)
{
    // Returns an empty text when the form was accepted, otherwise the message, with `focusCtrl`
    // naming the control to correct. The name and part settings are written only after all checks.
    focusCtrl = 0;
    if (!m_rootEdit)
    {
        if (form.placeEntry < 0 || form.placeEntry >= static_cast<int>(m_places.size()))
        {
            focusCtrl = kIdPlace;
            return LoadResString(27210);
        }
        const int node = m_places[form.placeEntry].node;
        if (!m_manager.CanMoveTo(node))
        {
            focusCtrl = kIdPlace;
            return LoadResString(27211);
        }
        // Set before the name check, so it remains after a refused name; the next attempt sets it
        // anew.
        m_manager.SetTargetParent(node);
        if (!IsNameUnique(form.headingText, node))
        {
            focusCtrl = kIdHeadingText;
            return LoadResString(27212);
        }
    }
    unsigned sum = 0;
    for (const CArPartColumn& column : form.columns)
        sum += column.width;
    // Widths may add up to less than 100 but not more: 40 + 35 + 30 gives 105 and is refused.
    // Without a table the widths do not matter.
    if (form.table && sum > 100)
    {
        focusCtrl = kIdColumns;
        std::string text = LoadResString(27213);
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(sum));
        return text;
    }
    // For the root the width check is all there is; nothing is written to the manager or the parts
    // buffer.
    if (m_rootEdit)
        return {};

    // When the manager declines the name, it is set on the working heading directly, trimmed the
    // same way as in the uniqueness check.
    if (!m_manager.SetName(form.headingText))
        m_manager.GetWorkingHeading().SetName(TrimWhite(form.headingText)); // checked above
    if (m_create)
        m_manager.SetText(form.headingText);
    m_manager.SetPageBreak(form.newPage ? 1 : 0);
    if (m_printSettings)
    {
        m_manager.SetShowPageHeader(form.pageHeader ? 1 : 0);
        m_manager.SetShowPageNumber(form.pageNumber ? 1 : 0);
        m_manager.SetRestartPageNumbering(form.newNumbering ? 1 : 0);
    }

    CArPartsBuffer& parts = m_ctrl.GetDocParts();
    parts.wantedTextBefore = form.textBefore;
    parts.wantedTable = form.table;
    parts.wantedTextAfter = form.textAfter;
    parts.wantedHeadingLine = form.headingLine;
    const std::vector<CArPartColumn> columns = form.table ? form.columns : std::vector<CArPartColumn>();
    // Columns are compared only while a table is wanted; removing the table already shows in its
    // own flag.
    parts.changed = form.textBefore != m_loaded[0] || form.table != m_loaded[1] || form.textAfter != m_loaded[2] ||
                    form.headingLine != m_loaded[3] || (form.table && columns != m_loadedColumns);
    // The buffer gets columns only with a change. An empty list alone therefore does not mean "no
    // table"; `changed` and `wantedTable` must be read with it.
    parts.columns.clear();
    if (parts.changed)
        parts.columns = columns;
    return {};
}
