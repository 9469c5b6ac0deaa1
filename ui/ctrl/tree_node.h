#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/dialog/lib_settings.h"
#include "util/value/int_value.h"

// The nodes of the owner-drawn tree, their display properties, the path by
// which owners name a node, and the record passed with tree notifications.
// This file holds no window code: measuring goes through ITreeMeasure, which
// the tree window implements on its device context (tests use a fixed one).

class CPTreeNodeBase;

// A set of same-sized images the nodes draw from; the tree owns its lists.
class ITreeImageList
{
public:
    virtual ~ITreeImageList() = default;
    virtual int GetImageWidth() const = 0;
    virtual int GetImageHeight() const = 0;
};

// Text extents of a node's text in the node's font (hot: with the hover
// underline), and the small-icon width of the desktop.
class ITreeMeasure
{
public:
    virtual ~ITreeMeasure() = default;
    virtual int MeasureTextWidth(const CPTreeNodeBase& node, bool hot) const = 0;
    virtual int MeasureTextHeight(const CPTreeNodeBase& node, bool hot) const = 0;
    virtual int GetSmallIconWidth() const { return 16; }
};

// Display properties of one node; copied by value.
class CNodeProp
{
public:
    CNodeProp();
    virtual ~CNodeProp() = default;
    CNodeProp(const CNodeProp&) = default;
    CNodeProp& operator=(const CNodeProp&) = default;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool indentForExpander = true;
    bool showExpanderBox = true;
    bool expandOnClick = false;
    bool middleLine = false;
    bool topLine = false;
    bool bottomLine = false;
    bool pinToBottom = false;
    bool inert = false;
    int rowHeight = -1;
    int rowHeightPoints = -1;
    int fontSize = 8;
    ColorRef backColor = kColorNotSet;
    ColorRef selectedBackColor = kColorNotSet;
    ColorRef textColor;
    ColorRef lineColor = kColorNotSet;
    std::string fontName; // empty: the tree's font face
    int leftImage = -1;
    int rightImage = -1;
    const ITreeImageList* imageList = nullptr;    // not owned
    const ITreeImageList* dimImageList = nullptr; // not owned; null: imageList
    // Name of an embedded bitmap drawn as a small icon before the text; when
    // set it replaces check box and left image.
    std::string icon;
    int indentLevel = -1;
    bool mouseOnlySelect = false;
    bool expandable = true;
    bool selectable = true;
    bool endEllipsis = false;
    std::string extraText;
    int userData = -1;
    bool hasBackgroundBitmap = false;
    bool checkBox = false;
    int xOffset = 0;
    int checkBoxGap = 0;
    bool linkCursor = false;
    bool reselectNotify = false;
};

// One node of the tree. A node owns its children (through its first child,
// which owns its later siblings); deleting a node deletes its subtree.
class CPTreeNodeBase
{
public:
    CPTreeNodeBase() = default;
    CPTreeNodeBase(const CPTreeNodeBase&) = delete;
    CPTreeNodeBase& operator=(const CPTreeNodeBase&) = delete;
    virtual ~CPTreeNodeBase();

    CPTreeNodeBase* GetFirstChild() const { return m_firstChild.get(); }
    CPTreeNodeBase* GetNextSibling() const { return m_nextSibling.get(); }
    CPTreeNodeBase* GetParent() const { return m_parent; }
    CPTreeNodeBase* GetPrevSibling() const { return m_prevSibling; }
    CPTreeNodeBase* GetLastChild() const;

    // Width of the part before (include-left) and after (include-right) the
    // text: icon, check box or images.
    virtual int GetImageWidth(const ITreeMeasure* measure, bool includeLeft, bool includeRight,
                              bool currentBelow) const;
    // 0 for an empty text, and with endEllipsis unless the full width is asked.
    virtual int GetTextWidth(const ITreeMeasure* measure, bool hot, bool full) const;
    virtual int GetTextHeight(const ITreeMeasure* measure, bool hot, bool full) const;
    virtual int GetRowHeight() const;
    virtual std::string GetText() const { return m_text; }

    // The image list the part before / after the text draws from.
    const ITreeImageList* GetLeftImageList(bool currentOrAbove) const;
    const ITreeImageList* GetRightImageList(bool currentOrAbove) const;

    bool HasChildren() const { return m_firstChild != nullptr; }
    bool IsExpanded() const { return expanded; }
    bool HasCheckBox() const { return prop.checkBox; }
    int GetCheckState() const { return checkState; }
    void SetCheckState(int state) { checkState = state; }
    bool IsSelectable() const { return prop.selectable; }
    bool IsExpandable() const { return prop.expandable; }
    void SetText(std::string text) { m_text = std::move(text); }
    int GetDepth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int GetUserValue() const { return userValue; }
    // True when this node is the node or one of its descendants.
    bool IsInSubtree(const CPTreeNodeBase* node) const;

    // Null-safe forms.
    static CPTreeNodeBase* GetParent(const CPTreeNodeBase* node) { return node ? node->m_parent : nullptr; }
    static CPTreeNodeBase* GetFirstChild(const CPTreeNodeBase* node) { return node ? node->GetFirstChild() : nullptr; }
    static bool IsExpandable(const CPTreeNodeBase* node) { return node && node->IsExpandable(); }
    static bool IsSelectable(const CPTreeNodeBase* node) { return node && node->IsSelectable(); }
    static std::string GetText(const CPTreeNodeBase* node) { return node ? node->GetText() : std::string(); }
    static int GetCheckState(const CPTreeNodeBase* node) { return node ? node->checkState : 0; }
    static void SetCheckState(CPTreeNodeBase* node, int state)
    {
        if (node)
            node->checkState = state;
    }
    static int GetUserValue(const CPTreeNodeBase* node) { return node ? node->userValue : -1; }

    // -1 toggles; other values set (value != 0). Only for expandable nodes.
    void SetExpanded(int value);
    // 0 <-> 1; 2 (no check box) stays.
    void ToggleCheck();

    // Linking; the nodes given are not linked yet. Each answers the linked
    // node (null when given none).
    CPTreeNodeBase* AddChild(std::unique_ptr<CPTreeNodeBase> node);
    CPTreeNodeBase* AppendSibling(std::unique_ptr<CPTreeNodeBase> node);
    CPTreeNodeBase* InsertAfter(std::unique_ptr<CPTreeNodeBase> node);
    CPTreeNodeBase* InsertFirstChild(std::unique_ptr<CPTreeNodeBase> node);
    // Hands the children to the caller without deleting them.
    std::unique_ptr<CPTreeNodeBase> DetachChildren();

    // Deletes all children.
    void DeleteChildren();
    // Unlinks this node and deletes it with its subtree; `this` is gone
    // afterwards. False (nothing done) for a node that is not linked.
    bool Delete();
    // Deletes this node, its later siblings and their subtrees; false for a
    // node that is not linked.
    bool DeleteChain();

    CNodeProp prop;
    bool expanded = true;
    int depth = 1;
    int checkState = 2;
    int userValue = -1;

private:
    // The link that owns this node: the previous sibling's next link or the
    // parent's first-child link; null for an unlinked node.
    std::unique_ptr<CPTreeNodeBase>* OwningLink();

    std::string m_text;
    int m_id = -1;
    CPTreeNodeBase* m_parent = nullptr;
    CPTreeNodeBase* m_prevSibling = nullptr;
    std::unique_ptr<CPTreeNodeBase> m_nextSibling;
    std::unique_ptr<CPTreeNodeBase> m_firstChild;
};

class CPTreeNode : public CPTreeNodeBase
{
public:
    CPTreeNode() = default;
    ~CPTreeNode() override = default;
};

// A node named by the ids from the top level down, ended by -1.
struct TreeNodePath
{
    static constexpr int kSlots = 11;

    TreeNodePath();
    bool IsEmpty() const { return ids[0] == -1; }
    bool IsEqual(const TreeNodePath& other) const;
    bool IsNotEqual(const TreeNodePath& other) const { return !IsEqual(other); }
    void Clear();

    std::array<int, kSlots> ids;
    CInt value1; // carried for the owner, never read by the tree
    CInt value2;
};

struct TreeNotifyInfo
{
    unsigned char byMouse = 0;
    unsigned char byKey = 0;
    unsigned char newExpanded = 0;
    TreeNodePath path;
};
