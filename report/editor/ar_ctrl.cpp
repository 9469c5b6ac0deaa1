#include "report/editor/ar_ctrl.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

void CArCtrl::Attach(CReportDoc* dataDoc)
{
    m_doc = dataDoc;
    m_notes.SetDocument(dataDoc);
    RefreshDocumentNodes();
}

void CArCtrl::RefreshDocumentNodes()
{
    CReportRub* selected = GetSelectedHeading();
    m_nodes.clear();
    m_selected = -1;
    if (!m_doc)
        return;
    m_nodes = BuildDocumentTree(*m_doc);
    for (int i = 0; i < GetNodeCount(); ++i)
    {
        if (m_nodes[i].heading == selected)
            m_selected = i;
    }
}

bool CArCtrl::SelectNode(int index, bool force)
{
    if (!GetNode(index))
        return false;
    if (index == m_selected && !force)
        return true;
    m_selected = index;
    return true;
}

CReportRub* CArCtrl::GetSelectedHeading() const
{
    const CArTreeLine* node = GetNode(m_selected);
    return node ? node->heading : nullptr;
}

CReportRub* CArCtrl::GetTopLevelHeading() const
{
    for (int i = m_selected; i >= 0; --i)
    {
        if (m_nodes[i].depth == 0)
            return m_nodes[i].heading;
    }
    return nullptr;
}

const CReportAlt* CArCtrl::GetCurrentAlt() const
{
    const CReportRub* heading = GetSelectedHeading();
    return heading ? heading->PeekActiveAlt() : nullptr;
}

CReportAlt* CArCtrl::MakeCurrentAltOwn()
{
    CReportRub* heading = GetSelectedHeading();
    return heading ? heading->GetActiveAlt() : nullptr;
}

int CArCtrl::GetPartCount() const
{
    const CReportAlt* alt = GetCurrentAlt();
    return alt ? alt->GetPartCount() : 0;
}

CRepTabell* CArCtrl::GetTablePart(int part) const
{
    const CReportAlt* alt = GetCurrentAlt();
    CRepAltItem* item = alt ? alt->GetPart(part) : nullptr;
    return item && item->IsTable() ? static_cast<CRepTabell*>(item) : nullptr;
}

const CRepText* CArCtrl::GetTextPart(int part) const
{
    const CReportAlt* alt = GetCurrentAlt();
    const CRepAltItem* item = alt ? alt->GetPart(part) : nullptr;
    return item && !item->IsTable() ? static_cast<const CRepText*>(item) : nullptr;
}

std::string CArCtrl::GetNoteNumbersText(int rowId)
{
    m_notes.Renumber();
    return m_notes.NoteNumbersText(rowId);
}
