#pragma once

#include <cstdint>
#include <string>

class CPCacheFile;
class CTreeNodePtrList;

// Node kinds; their names are the keywords of the tree text files.
enum ENodeKind : int
{
    kNodeRoot = 0,      // "ROT"
    kNodeFolder = 1,    // "MAP"
    kNodeDocument = 2,  // "DOK"
    kNodeSum = 3,       // "SUM"
    kNodeRule = 4,      // "LINJE"
    kNodeEmptyRow = 5,  // "TOMRAD"
    kNodeEnd = 6,       // "SLUT"
    kNodeHDocument = 7, // "HDOK", read as a document
    kNodePageBreak = 8, // "SIDBRYT"
};

// One node of a tree kept as a flat list in tree order (the templates, the
// appendix tree, the report's document tree). The list owns its nodes.
class CNodeInfo
{
public:
    CNodeInfo() = default;
    CNodeInfo(int level, const std::string& text, int kind, bool expanded, int id)
        : m_text(text), m_kind(kind), m_level(level), m_expanded(expanded ? 1 : 0), m_id(id)
    {
    }
    CNodeInfo(const CNodeInfo&) = delete;
    CNodeInfo& operator=(const CNodeInfo&) = delete;
    virtual ~CNodeInfo() = default;

    void CopyFrom(const CNodeInfo& other);

    // The base record: u16 text length, the text and a NUL, then kind,
    // level, shown (written as 0), expanded and id as 32-bit integers.
    virtual bool Read(CPCacheFile& file);
    virtual bool Write(CPCacheFile& file) const;
    virtual bool HasId(int id) const { return m_id == id; }
    // Whether the node gets a line when its parent opens in a list box.
    virtual bool IsShownIn(const CTreeNodePtrList& /*list*/, int /*flag*/) const { return true; }
    virtual bool HasBoxColumn() const { return false; }

    std::string m_text;
    int m_kind = -1;
    int m_level = -1;
    int m_shown = 0;
    int m_expanded = 0;
    int m_id = 0;
    std::uint8_t m_marked = 0;
};

// The one end node answered where there is no node: kind SLUT, level -1,
// id 1. It is never in a list.
CNodeInfo& GetTreeEndNode();

// CR becomes a blank, LF is dropped, then every pair of blanks found in one
// pass becomes one blank.
std::string ReplaceLineBreaksWithSpaces(const std::string& text);
