/*
 * Cross-checks three template files: it gathers the heading ids of the report template, then lists
 * the balance-sheet and income-statement rows whose note id is among them. The ids must be
 * collected before either listing is built, since both are filtered against the same set. Every
 * failure returns early with a message, and the output text is assigned only once all three
 * templates have been read.
 */
#include "xbrl/tools/note_links.h"

#include "closing/tree/node_info.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/file_ops.h"
#include "xbrl/element_names.h"

namespace xbrl::tools {

namespace {

class CVisitorCollectElementName : public CRepVisitorAllData
{
public:
    explicit CVisitorCollectElementName(std::set<std::string>& ids) : m_ids(ids) {}

    void VisitRub(CReportRub& heading) override
    {
        const std::string& id = heading.GetDocId();
        // Returning before the base-class call is what stops the walk here: that call is what
        // carries it on to the content below the heading.
        if (id.empty())
            return;
        m_ids.insert(id);
        CRepVisitorAllData::VisitRub(heading);
    }

private:
    // Borrowed from CollectDocumentIds, so the set has to outlive the visitor.
    std::set<std::string>& m_ids;
};

} // namespace

std::set<std::string> CollectDocumentIds(CReportDoc& document)
{
    std::set<std::string> ids;
    CVisitorCollectElementName visitor(ids);
    document.Accept(visitor);
    return ids;
}

std::string ListNoteLinks(const CBrRrTreeNodePtrList& rows, const std::set<std::string>& documentIds)
{
    std::string listing;
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = rows.Row(i);
        if (!row || row->m_kind != kNodeFolder || row->m_noteRef.empty())
            continue;
        const std::string id = NoteDocumentIdOfRow(row->m_elementName);
        // This lookup is case-sensitive, so an id differing only in case from the heading's gives
        // no line.
        if (documentIds.count(id))
            listing += "\r\n" + id + "\t" + row->m_noteRef;
    }
    return listing;
}

bool GetNoteLinkListing(const std::string& reportTemplate, const std::string& balanceSheet,
                        const std::string& incomeStatement, std::string& text, std::string& error)
{
    for (const std::string* path : {&reportTemplate, &balanceSheet, &incomeStatement})
        if (!FileExists(*path))
        {
            error = "Kan inte läsa '" + *path + "'.";
            return false;
        }
    CReportCtrl report;
    if (!report.LoadTemplate(reportTemplate) || !report.GetTemplateDoc())
    {
        error = "Mallen '" + reportTemplate + "' kan inte läsas.";
        return false;
    }
    const std::set<std::string> ids = CollectDocumentIds(*report.GetTemplateDoc());
    CBrRrTreeNodePtrList br, rr;
    CTemplateReadInfo brInfo, rrInfo;
    if (!br.ReadTemplate(balanceSheet, true, false, &brInfo) || brInfo.readError)
    {
        error = "Mallen '" + balanceSheet + "' kan inte läsas.";
        return false;
    }
    if (!rr.ReadTemplate(incomeStatement, false, false, &rrInfo) || rrInfo.readError)
    {
        error = "Mallen '" + incomeStatement + "' kan inte läsas.";
        return false;
    }
    // Each non-empty listing already starts with CR LF, so a blank line separates the two. With no
    // matches at all the text is a lone CR LF, not empty.
    text = ListNoteLinks(br, ids) + "\r\n" + ListNoteLinks(rr, ids);
    return true;
}

} // namespace xbrl::tools
