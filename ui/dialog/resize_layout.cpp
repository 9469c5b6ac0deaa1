#include "ui/dialog/resize_layout.h"

#include <algorithm>

SRect LimitClientRect(SRect client, int maxWidth, int maxHeight)
{
    if (maxWidth > 0 && client.right >= maxWidth)
        client.right = maxWidth;
    if (maxHeight > 0 && client.bottom >= maxHeight)
        client.bottom = maxHeight;
    return client;
}

void CResizeLayout::SetTable(const CtrlResizeEntry* table)
{
    m_table.clear();
    if (table != nullptr)
        for (const CtrlResizeEntry* row = table; row->ctrlId != -1; ++row)
            m_table.push_back(*row);
    Reset();
}

bool CResizeLayout::StretchesHorizontally() const
{
    return std::any_of(m_table.begin(), m_table.end(), [](const CtrlResizeEntry& r) { return r.hAnchor != 0; });
}

bool CResizeLayout::StretchesVertically() const
{
    return std::any_of(m_table.begin(), m_table.end(), [](const CtrlResizeEntry& r) { return r.vAnchor != 0; });
}

void CResizeLayout::Reset()
{
    m_layout.assign(m_table.size(), CtrlResizeLayout{});
    m_rowCaptured.assign(m_table.size(), false);
    m_captured = false;
}

void CResizeLayout::Capture(SRect client, int maxWidth, int maxHeight, const CtrlRectLookup& lookup)
{
    Reset();
    if (m_table.empty())
        return;
    client = LimitClientRect(client, maxWidth, maxHeight);
    for (size_t i = 0; i < m_table.size(); ++i)
    {
        const std::optional<SRect> rect = lookup ? lookup(m_table[i].ctrlId) : std::nullopt;
        if (!rect)
            continue;
        m_layout[i].rect = *rect;
        m_layout[i].distRight = client.right - rect->right;
        m_layout[i].distBottom = client.bottom - rect->bottom;
        m_rowCaptured[i] = true;
    }
    m_captured = true;
}

SRect CResizeLayout::Apply(const CtrlResizeEntry& row, const CtrlResizeLayout& cap, const SRect& current,
                           SRect client, int maxWidth, int maxHeight, int scrollX, int scrollY,
                           bool hasHScroll, bool hasVScroll) const
{
    client = LimitClientRect(client, maxWidth, maxHeight);
    int x = row.hAnchor < 0 ? cap.rect.left - scrollX : current.left;
    int y = row.vAnchor < 0 ? cap.rect.top - scrollY : current.top;
    int w = current.Width();
    int h = current.Height();
    if (!hasHScroll)
    {
        if (row.hAnchor < 0)
            x = std::max(client.right - cap.distRight - client.left - w, cap.rect.left);
        else if (row.hAnchor > 0)
            w = std::max(client.right - cap.distRight - client.left - x, cap.rect.Width());
    }
    if (!hasVScroll)
    {
        if (row.vAnchor < 0)
            y = std::max(client.bottom - cap.distBottom - client.top - h, cap.rect.top);
        else if (row.vAnchor > 0)
            h = std::max(client.bottom - cap.distBottom - client.top - y, cap.rect.Height());
    }
    return SRect::FromSize(x, y, w, h);
}

int CResizeLayout::FindRow(int ctrlId) const
{
    for (size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].ctrlId == ctrlId)
            return static_cast<int>(i);
    return -1;
}

const CtrlResizeLayout* CResizeLayout::GetResizeInfo(int ctrlId) const
{
    const int row = FindRow(ctrlId);
    if (row < 0 || !m_captured || !m_rowCaptured[row])
        return nullptr;
    return &m_layout[row];
}

bool CResizeLayout::SetResizeInfo(int ctrlId, int distRight, int distBottom, const SRect* rect, bool add)
{
    const int row = FindRow(ctrlId);
    if (row < 0)
        return false;
    CtrlResizeLayout& layout = m_layout[row];
    if (add)
    {
        layout.distRight += distRight;
        layout.distBottom += distBottom;
        if (rect)
        {
            layout.rect.left += rect->left;
            layout.rect.top += rect->top;
            layout.rect.right += rect->right;
            layout.rect.bottom += rect->bottom;
        }
    }
    else
    {
        layout.distRight = distRight;
        layout.distBottom = distBottom;
        if (rect)
            layout.rect = *rect;
    }
    return true;
}
