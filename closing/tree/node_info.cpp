/*
 * Holds the base behaviour of tree nodes: copying, the file record, the shared end node and the
 * clean-up of text for display on one line.
 */
#include "closing/tree/node_info.h"

#include "util/file/cache_file.h"

// Copies the base fields only; the id, the shown state and the mark go along.
void CNodeInfo::CopyFrom(const CNodeInfo& other)
{
    m_text = other.m_text;
    m_kind = other.m_kind;
    m_level = other.m_level;
    m_shown = other.m_shown;
    m_expanded = other.m_expanded;
    m_id = other.m_id;
    m_marked = other.m_marked;
}

bool CNodeInfo::Read(CPCacheFile& file)
{
    // The order of the reads must match Write, field by field.
    m_text = file.ReadString();
    m_kind = file.ReadInt();
    m_level = file.ReadInt();
    m_shown = file.ReadInt();
    m_expanded = file.ReadInt();
    m_id = file.ReadInt();
    return file.IsOk();
}

bool CNodeInfo::Write(CPCacheFile& file) const
{
    file.WriteString(m_text);
    file.WriteInt(m_kind);
    file.WriteInt(m_level);
    file.WriteInt(0);
    file.WriteInt(m_expanded);
    file.WriteInt(m_id);
    return file.IsOk();
}

CNodeInfo& GetTreeEndNode()
{
    static CNodeInfo end(-1, "", kNodeEnd, true, 1);
    // One object is shared by all callers, so a change to it would show everywhere.
    return end;
}

std::string ReplaceLineBreaksWithSpaces(const std::string& text)
{
    std::string lines;
    for (char c : text)
    {
        if (c == '\r')
            lines += ' ';
        else if (c != '\n')
            lines += c;
    }
    // Three blanks leave two: the first pair becomes one and the third stands alone.
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        out += lines[i];
        if (lines[i] == ' ' && i + 1 < lines.size() && lines[i + 1] == ' ')
            ++i; // the pair becomes one blank
    }
    return out;
}
