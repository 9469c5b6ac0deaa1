/*
 * Keeps the linked nodes of the tree, works out their sizes and compares node paths. Ownership
 * runs forward: a node owns its first child, and each child owns its next sibling, while the
 * parent and previous-sibling pointers are plain back links. The insert methods must therefore set
 * both directions, and the delete methods first find the owning link through OwningLink. Sizes
 * come from the node's properties and from an ITreeMeasure passed in, without which widths and
 * text heights are 0.
 */
#include "ui/ctrl/tree_node.h"

#include "ui/dialog/color_provider.h"
#include "ui/dialog/drawing_units.h"

CNodeProp::CNodeProp() : textColor(GetSysColor(SYSCOLOR_WINDOWTEXT)) {}

CPTreeNodeBase::~CPTreeNodeBase()
{
    // Free the children one sibling at a time, so that a long sibling chain
    // does not recurse through its next links.
    DeleteChildren();
}

void CPTreeNodeBase::DeleteChildren()
{
    std::unique_ptr<CPTreeNodeBase> child = std::move(m_firstChild);
    while (child)
    {
        // The rest of the chain is taken out of the child before the child is destroyed; otherwise
        // its destructor would take the later siblings with it, one nested call for each.
        std::unique_ptr<CPTreeNodeBase> next = std::move(child->m_nextSibling);
        child.reset();
        child = std::move(next);
    }
}

CPTreeNodeBase* CPTreeNodeBase::GetLastChild() const
{
    CPTreeNodeBase* node = m_firstChild.get();
    while (node && node->m_nextSibling)
        node = node->m_nextSibling.get();
    return node;
}

bool CPTreeNodeBase::IsInSubtree(const CPTreeNodeBase* node) const
{
    for (; node; node = node->m_parent)
        if (node == this)
            return true;
    return false;
}

// A pixel height wins over one in points, -1 meaning not set, and 16 is the fallback. For example,
// 12 points are 240 twips, which make 15 pixels at 90 dots per inch.
int CPTreeNodeBase::GetRowHeight() const
{
    if (prop.rowHeight != -1)
        return prop.rowHeight;
    if (prop.rowHeightPoints != -1)
    {
        // Points as twips at a fixed 90 dots per inch.
        return TwipsToPixels(PointsToTwips(prop.rowHeightPoints), 90);
    }
    return 16;
}

const ITreeImageList* CPTreeNodeBase::GetLeftImageList(bool currentOrAbove) const
{
    if (!currentOrAbove && prop.dimImageList)
        return prop.dimImageList;
    return prop.imageList;
}

const ITreeImageList* CPTreeNodeBase::GetRightImageList(bool currentOrAbove) const
{
    return GetLeftImageList(currentOrAbove);
}

// The first kind present decides: icon, then check box, then images. With a row height of 16 and a
// gap of 4 a check box takes 17 pixels. Two images from a list 16 wide take 32, or 16 when just
// one side is asked for. The side flags matter for images only.
int CPTreeNodeBase::GetImageWidth(const ITreeMeasure* measure, bool includeLeft, bool includeRight,
                                  bool currentBelow) const
{
    if (!measure)
        return 0;
    if (!prop.icon.empty())
        return measure->GetSmallIconWidth();
    if (prop.checkBox)
        return GetRowHeight() - 3 + prop.checkBoxGap;
    if (prop.leftImage == -1 && prop.rightImage == -1)
        return 0;
    const ITreeImageList* list = currentBelow || !prop.dimImageList ? prop.imageList : prop.dimImageList;
    if (!list)
        return 0;
    int width = 0;
    if (prop.leftImage != -1 && includeLeft)
        width += list->GetImageWidth();
    if (prop.rightImage != -1 && includeRight)
        width += list->GetImageWidth();
    return width;
}

int CPTreeNodeBase::GetTextWidth(const ITreeMeasure* measure, bool hot, bool full) const
{
    if (!measure || m_text.empty() || (prop.endEllipsis && !full))
        return 0;
    return measure->MeasureTextWidth(*this, hot) + 4;
}

int CPTreeNodeBase::GetTextHeight(const ITreeMeasure* measure, bool hot, bool full) const
{
    if (!measure || m_text.empty() || (prop.endEllipsis && !full))
        return 0;
    return measure->MeasureTextHeight(*this, hot) + 4;
}

void CPTreeNodeBase::SetExpanded(int value)
{
    if (!prop.expandable)
        return;
    expanded = value == -1 ? !expanded : value != 0;
}

void CPTreeNodeBase::ToggleCheck()
{
    if (checkState == 0)
        checkState = 1;
    else if (checkState == 1)
        checkState = 0;
}

CPTreeNodeBase* CPTreeNodeBase::AddChild(std::unique_ptr<CPTreeNodeBase> node)
{
    if (!node)
        return nullptr;
    if (!m_firstChild)
    {
        node->m_parent = this;
        node->m_prevSibling = nullptr;
        m_firstChild = std::move(node);
        return m_firstChild.get();
    }
    // Later children go to the end of the sibling chain, which is walked each time, and take their
    // parent from the sibling they follow.
    return m_firstChild->AppendSibling(std::move(node));
}

CPTreeNodeBase* CPTreeNodeBase::AppendSibling(std::unique_ptr<CPTreeNodeBase> node)
{
    if (!node)
        return nullptr;
    CPTreeNodeBase* last = this;
    while (last->m_nextSibling)
        last = last->m_nextSibling.get();
    return last->InsertAfter(std::move(node));
}

CPTreeNodeBase* CPTreeNodeBase::InsertAfter(std::unique_ptr<CPTreeNodeBase> node)
{
    if (!node)
        return nullptr;
    node->m_parent = m_parent;
    node->m_prevSibling = this;
    // The new node takes over the following siblings before this node's link is overwritten, or
    // they would be deleted. Any siblings the given node already owned are deleted here.
    node->m_nextSibling = std::move(m_nextSibling);
    if (node->m_nextSibling)
        node->m_nextSibling->m_prevSibling = node.get();
    m_nextSibling = std::move(node);
    return m_nextSibling.get();
}

CPTreeNodeBase* CPTreeNodeBase::InsertFirstChild(std::unique_ptr<CPTreeNodeBase> node)
{
    if (!node)
        return nullptr;
    node->m_parent = this;
    node->m_prevSibling = nullptr;
    node->m_nextSibling = std::move(m_firstChild);
    if (node->m_nextSibling)
        node->m_nextSibling->m_prevSibling = node.get();
    m_firstChild = std::move(node);
    return m_firstChild.get();
}

std::unique_ptr<CPTreeNodeBase> CPTreeNodeBase::DetachChildren()
{
    return std::move(m_firstChild);
}

std::unique_ptr<CPTreeNodeBase>* CPTreeNodeBase::OwningLink()
{
    if (m_prevSibling)
        return &m_prevSibling->m_nextSibling;
    if (m_parent && m_parent->m_firstChild.get() == this)
        return &m_parent->m_firstChild;
    return nullptr;
}

bool CPTreeNodeBase::Delete()
{
    std::unique_ptr<CPTreeNodeBase>* link = OwningLink();
    if (!link)
        return false;
    // Holds the node alive while its own members are still read below. Its later siblings move
    // into the freed link, so they survive when it is destroyed.
    std::unique_ptr<CPTreeNodeBase> self = std::move(*link);
    *link = std::move(m_nextSibling);
    if (*link)
        (*link)->m_prevSibling = m_prevSibling;
    self.reset();
    return true;
}

bool CPTreeNodeBase::DeleteChain()
{
    std::unique_ptr<CPTreeNodeBase>* link = OwningLink();
    if (!link)
        return false;
    // From here on only local variables are used, because the first pass of the loop destroys this
    // node.
    std::unique_ptr<CPTreeNodeBase> node = std::move(*link);
    while (node)
    {
        std::unique_ptr<CPTreeNodeBase> next = std::move(node->m_nextSibling);
        node.reset();
        node = std::move(next);
    }
    return true;
}

TreeNodePath::TreeNodePath()
{
    ids.fill(-1);
    value1.SetEmpty();
    value2.SetInvalid();
}

// Only the ids are reset; value1 and value2 keep what they hold.
void TreeNodePath::Clear()
{
    ids.fill(-1);
}

// Compares up to the first -1 and ignores what follows it, as well as value1 and value2. Thus 3,
// 5, -1 differs from 3, 5, 7, -1 at the third slot. Two paths can be equal only if the -1 lies
// within the slots.
bool TreeNodePath::IsEqual(const TreeNodePath& other) const
{
    for (int i = 0; i < kSlots; ++i)
    {
        if (ids[i] == -1)
            return other.ids[i] == -1;
        if (ids[i] != other.ids[i])
            return false;
    }
    return false;
}
