#pragma once

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// Reads an XML document and walks it with XPath expressions and first-child /
// next-sibling steps, one current node at a time. Namespaces need no
// declaration from the caller: the document's own prefixes work as written
// and its default namespace is reached through the prefix "dns"
// (/dns:Root/dns:Item). xsi:nil attributes are removed after parsing, so a
// nil element reads as an empty one.
//
// The parser never goes to the network, loads no DTD and expands no entity;
// a document that declares entities is refused.
// Failures are never shown to the user from here: the operation returns
// false or an empty value, GetErrorText() says what went wrong (with the line
// for parse errors), and set-up and load failures are written to the program
// log. The caller decides what to show.
class CPXMLReader
{
public:
    using Node = _xmlNode*;

    CPXMLReader();
    virtual ~CPXMLReader();
    CPXMLReader(const CPXMLReader&) = delete;
    CPXMLReader& operator=(const CPXMLReader&) = delete;

    bool Init();
    bool LoadFile(const std::string& path);
    // `declarations` in the form xmlns:p="uri" (several separated by blanks);
    // empty: taken from the text.
    bool Load(const std::string& text, const std::string& declarations = std::string());

    // Evaluated from the document root; the first node found becomes the
    // current node. False (current node empty) when nothing matches; false
    // with the current node kept when the expression is wrong.
    bool SelectSingleNode(const std::string& expression);
    Node GetFirstChild();
    Node GetNextSibling(Node node);
    Node GetCurrentNode() const { return m_current; }
    // Qualified name ("p:Name", "#text", "#comment").
    std::string GetNodeName() const;
    // Text content of the current node and all below it, blanks at the ends
    // trimmed.
    std::string GetNodeText() const;
    std::string GetAttribute(const std::string& name) const;
    // First child / next sibling that is not a comment; the current node stays.
    Node FirstElementChild(Node node) const;
    Node NextElementSibling(Node node) const;

    // xmlns declarations of a text, the default one given the prefix dns:
    // ' xmlns="u"' gives 'xmlns:dns="u"'. Joined by blanks.
    static std::string BuildSelectionNamespaces(const std::string& text);

    const std::string& GetErrorText() const { return m_errorText; }

private:
    bool Parse(const std::string* text, const std::string* path);
    void RegisterDeclarations(const std::string& declarations);
    void CollectDocumentNamespaces();
    void Fail(const std::string& text, const char* logContext);

    struct CDocFree
    {
        void operator()(_xmlDoc* doc) const;
    };

    bool m_initialised = false;
    std::unique_ptr<_xmlDoc, CDocFree> m_document;
    Node m_current = nullptr;
    std::vector<std::pair<std::string, std::string>> m_namespaces; // prefix, uri
    std::string m_errorText;
};
