#pragma once

#include <map>
#include <string>
#include <vector>

// The element names tables of the Swedish taxonomies (K2 and general, K3):
// prefix, namespace, period type, data type and label of every element.
namespace xbrl {

struct CTaxonomyName
{
    std::string name;
    std::string prefix;
    std::string ns; // empty when the table has no namespace for the prefix
    bool instant = false; // period type instant (balance) rather than duration
    bool periodKnown = false;
    std::string balance;
    std::string dataType;
    bool abstract = false;
    std::string kind; // "item" or "tuple"
    std::string label;
    std::vector<std::string> tupleMembers;
};

class CTaxonomyNames
{
public:
    // Adds the rows of one table (the tab-separated text with its header
    // line); a name already known keeps its first row. False with
    // `error` ("<source>, rad <n>: ...") for a damaged table.
    bool AddTable(const std::string& text, const std::string& source, std::string& error);
    bool AddFile(const std::string& path, std::string& error);

    // The row of a name without prefix (exact case); null when unknown.
    const CTaxonomyName* Find(const std::string& name) const;
    // Whether the name is a member of some tuple (written inside ix:tuple).
    bool IsTupleMember(const std::string& name) const;
    // The tuple a member belongs to; empty when none.
    std::string TupleOf(const std::string& member) const;
    std::size_t Size() const { return m_names.size(); }

private:
    std::map<std::string, CTaxonomyName> m_names;
    std::map<std::string, std::string> m_tupleOf; // member -> tuple
};

} // namespace xbrl
