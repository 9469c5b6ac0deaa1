/*
 * Parses XML with libxml2 into a tree owned by the reader and moves one current-node pointer
 * through it. Both load calls go through Parse, which drops the old document, parses, refuses
 * entity declarations, strips nil attributes and gathers the namespace prefixes. SelectSingleNode
 * registers those prefixes for its XPath expression and sets the current node, which the step
 * functions move and the name, text and attribute getters read. Nodes handed out are borrowed from
 * the document and become invalid at the next load or when the reader is destroyed.
 */
#include "util/file/xml_reader.h"

#include <libxml/entities.h>
#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstring>

#include "util/file/log_file.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kNoErrorTextId = 843;
constexpr int kInitFailedId = 844;
const char kXsiNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";

// No network, no DTD, no entity substitution; whitespace-only text between
// elements is dropped so that children are the elements themselves.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

const char* Text(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

const xmlChar* Xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Joins prefix and name as they stand in the document, so matching against the result depends on
// the prefix written there, not on the namespace it is bound to.
std::string QualifiedName(const xmlChar* prefix, const xmlChar* name)
{
    std::string result;
    if (prefix)
        result = std::string(Text(prefix)) + ":";
    return result + (name ? Text(name) : "");
}

// A "nil" attribute counts when its namespace is the XML Schema instance one, or when its prefix
// is "xsi" whatever address that is bound to. A plain "nil" without a namespace is left alone,
// since it may be the document's own data.
bool IsNilAttribute(xmlAttrPtr attribute)
{
    if (!attribute->name || std::strcmp(Text(attribute->name), "nil") != 0)
    {
        // An undeclared prefix leaves the whole qualified name in the name.
        return attribute->name && !attribute->ns &&
               TextEqualsNoCase(Text(attribute->name), "xsi:nil");
    }
    return attribute->ns && attribute->ns->href &&
           (std::strcmp(Text(attribute->ns->href), kXsiNamespace) == 0 ||
            (attribute->ns->prefix && std::strcmp(Text(attribute->ns->prefix), "xsi") == 0));
}

// Loops over siblings and recurses into children, so the stack depth follows the nesting of the
// document and not its length.
void RemoveNilAttributes(xmlNodePtr node)
{
    for (; node; node = node->next)
    {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        for (xmlAttrPtr attribute = node->properties; attribute;)
        {
            // Fetched before the removal, because xmlRemoveProp frees the attribute.
            xmlAttrPtr next = attribute->next;
            if (IsNilAttribute(attribute))
                xmlRemoveProp(attribute);
            attribute = next;
        }
        RemoveNilAttributes(node->children);
    }
}

// Walks in document order and keeps the first address found for a prefix. If the root has
// xmlns="a" and a child has xmlns="b", "dns" means "a", and the child's elements are not reached
// through it.
void CollectNamespaces(xmlNodePtr node, std::vector<std::pair<std::string, std::string>>& out)
{
    for (; node; node = node->next)
    {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
        {
            if (!ns->href)
                continue;
            // XPath 1.0 has no default namespace: a name without prefix matches only elements in
            // no namespace. The default one therefore needs a prefix of its own.
            const std::string prefix = ns->prefix ? Text(ns->prefix) : "dns";
            bool known = false;
            for (const auto& entry : out)
                known = known || entry.first == prefix;
            if (!known)
                out.emplace_back(prefix, Text(ns->href));
        }
        CollectNamespaces(node->children, out);
    }
}
} // namespace

// Frees the whole tree, and with it the nodes that callers may still hold pointers to.
void CPXMLReader::CDocFree::operator()(_xmlDoc* doc) const
{
    xmlFreeDoc(doc);
}

CPXMLReader::CPXMLReader() = default;

CPXMLReader::~CPXMLReader() = default;

// Sets the error text, putting a standard text in place of an empty one, and logs it when a
// context is given; a null context only sets the text.
void CPXMLReader::Fail(const std::string& text, const char* logContext)
{
    m_errorText = text.empty() ? LoadResString(kNoErrorTextId) : text;
    if (logContext)
        WriteAppLog(std::string(logContext) + ": " + m_errorText);
}

bool CPXMLReader::Init()
{
    // The flag is kept per reader; xmlInitParser itself may be called repeatedly, so several
    // readers do not disturb each other.
    if (!m_initialised)
    {
        xmlInitParser();
        m_initialised = true;
    }
    return true;
}

// Exactly one source is used: a non-null path means the file, otherwise the text must be non-null.
// The document is stored only after all checks have passed.
bool CPXMLReader::Parse(const std::string* text, const std::string* path)
{
    // The current node points into the old tree, so it is cleared before that tree is freed. After
    // a failed load the reader is empty and does not fall back to the previous document.
    m_current = nullptr;
    m_namespaces.clear();
    m_document.reset();
    m_errorText.clear();
    const char* context = path ? "CPXMLReader::LoadFile" : "CPXMLReader::Load";
    if (!Init())
    {
        Fail(LoadResString(kInitFailedId), context);
        return false;
    }
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
    {
        Fail(LoadResString(kInitFailedId), context);
        return false;
    }
    xmlDocPtr doc = path ? xmlCtxtReadFile(parser, path->c_str(), nullptr, kParseOptions)
                         : xmlCtxtReadMemory(parser, text->data(), static_cast<int>(text->size()),
                                             nullptr, nullptr, kParseOptions);
    if (!doc || !parser->wellFormed)
    {
        const xmlError* error = xmlCtxtGetLastError(parser);
        std::string message;
        if (error && error->message)
        {
            message = Trimmed(error->message);
            if (error->line > 0)
                message = "line " + std::to_string(error->line) + ": " + message;
        }
        if (path)
            message = *path + (message.empty() ? std::string() : ", " + message);
        m_errorText = message.empty() ? LoadResString(kNoErrorTextId) : message;
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(parser);
        return false;
    }
    // The document does not depend on the parser context and outlives it; from here each exit must
    // either free it or hand it to m_document.
    xmlFreeParserCtxt(parser);
    // Entity declarations are refused: nothing the program reads needs them,
    // and expanding them is how documents exhaust memory or reach files.
    if (doc->intSubset && doc->intSubset->entities &&
        xmlHashSize(static_cast<xmlHashTablePtr>(doc->intSubset->entities)) > 0)
    {
        xmlFreeDoc(doc);
        m_errorText = (path ? *path + ", " : std::string()) + "entity declarations are not allowed";
        return false;
    }
    // From here the reader owns the tree, so the steps below need no clean-up of their own.
    m_document.reset(doc);
    RemoveNilAttributes(xmlDocGetRootElement(doc));
    CollectDocumentNamespaces();
    return true;
}

void CPXMLReader::CollectDocumentNamespaces()
{
    CollectNamespaces(xmlDocGetRootElement(m_document.get()), m_namespaces);
}

bool CPXMLReader::LoadFile(const std::string& path)
{
    return Parse(nullptr, &path);
}

bool CPXMLReader::Load(const std::string& text, const std::string& declarations)
{
    if (!Parse(&text, nullptr))
        return false;
    // Must follow Parse, which clears the list and fills it from the document; only then can a
    // given declaration replace the document's address for the same prefix.
    if (!declarations.empty())
        RegisterDeclarations(declarations);
    return true;
}

// Stops at the first malformed declaration but keeps those registered before it.
void CPXMLReader::RegisterDeclarations(const std::string& declarations)
{
    // xmlns:p="uri" or xmlns:p='uri', separated by blanks; given ones win.
    size_t pos = 0;
    while ((pos = declarations.find("xmlns", pos)) != std::string::npos)
    {
        size_t equals = declarations.find('=', pos);
        if (equals == std::string::npos || equals + 1 >= declarations.size())
            break;
        // In xmlns:p="u" the equals sign is at 7, so the two characters from 5 are ":p", which
        // becomes "p" once the colon is dropped. The address is what lies between the quotes, at
        // 9. A bare xmlns leaves an empty prefix and becomes "dns".
        std::string prefix = declarations.substr(pos + 5, equals - pos - 5);
        prefix = prefix.empty() ? "dns" : prefix.substr(prefix[0] == ':' ? 1 : 0);
        const char quote = declarations[equals + 1];
        const size_t close = declarations.find(quote, equals + 2);
        if ((quote != '"' && quote != '\'') || close == std::string::npos)
            break;
        const std::string uri = declarations.substr(equals + 2, close - equals - 2);
        bool replaced = false;
        for (auto& entry : m_namespaces)
            if (entry.first == prefix)
            {
                entry.second = uri;
                replaced = true;
            }
        if (!replaced)
            m_namespaces.emplace_back(prefix, uri);
        pos = close + 1;
    }
}

// The result has the form that Load takes as declarations. It searches plain text without parsing
// it, so repeated declarations are repeated in the result, and an incomplete one ends the search
// with what was gathered so far.
std::string CPXMLReader::BuildSelectionNamespaces(const std::string& text)
{
    std::string result;
    size_t pos = 0;
    while ((pos = FindNoCase(text, "xmlns", pos)) != std::string::npos)
    {
        const size_t equals = text.find('=', pos);
        if (equals == std::string::npos || equals + 1 >= text.size())
            break;
        const char quote = text[equals + 1];
        const size_t close =
            (quote == '"' || quote == '\'') ? text.find(quote, equals + 2) : std::string::npos;
        if (close == std::string::npos)
            break;
        std::string declaration = text.substr(pos, close + 1 - pos);
        // "xmlns=" is six characters long; the rest, quotes included, is kept and put behind the
        // new prefix.
        if (declaration.compare(0, 6, "xmlns=") == 0)
            declaration = "xmlns:dns=" + declaration.substr(6);
        if (!result.empty())
            result += ' ';
        result += declaration;
        pos = close + 1;
    }
    return result;
}

// Builds a new XPath context for each call, so the prefixes registered are those of the document
// loaded now. An expression that yields a number or text, such as count(//a), gives no node: the
// current node is cleared and the answer is false.
bool CPXMLReader::SelectSingleNode(const std::string& expression)
{
    if (!m_document)
    {
        m_errorText = "No document loaded.";
        return false;
    }
    xmlXPathContextPtr context = xmlXPathNewContext(m_document.get());
    if (!context)
        return false;
    for (const auto& [prefix, uri] : m_namespaces)
        xmlXPathRegisterNs(context, Xml(prefix), Xml(uri));
    xmlXPathObjectPtr result = xmlXPathEvalExpression(Xml(expression), context);
    bool found = false;
    if (!result)
    {
        m_errorText = "Invalid XPath expression: " + expression;
    }
    else
    {
        Node node = nullptr;
        if (result->type == XPATH_NODESET && result->nodesetval &&
            result->nodesetval->nodeNr > 0)
            node = result->nodesetval->nodeTab[0];
        m_current = node;
        found = node != nullptr;
        // Frees the result and its node list, but not the elements, which belong to the document;
        // the current node can therefore still point to one.
        xmlXPathFreeObject(result);
    }
    xmlXPathFreeContext(context);
    return found;
}

// Moves down only when there is a child; otherwise the current node stays and null is returned. An
// attribute counts as having no children, although libxml2 keeps its value in child nodes.
CPXMLReader::Node CPXMLReader::GetFirstChild()
{
    if (!m_current)
        return nullptr;
    Node child = m_current->type == XML_ATTRIBUTE_NODE ? nullptr : m_current->children;
    if (child)
        m_current = child;
    return child;
}

// Steps from the node given, not from the current one. A caller that has gone down into a node's
// children can pass that node again to continue on its level. At the last sibling the current node
// is left where it was.
CPXMLReader::Node CPXMLReader::GetNextSibling(Node node)
{
    if (!node)
        return nullptr;
    Node next = node->next;
    if (next)
        m_current = next;
    return next;
}

std::string CPXMLReader::GetNodeName() const
{
    if (!m_current)
        return {};
    switch (m_current->type)
    {
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: break;
    }
    // Elements and attributes both reach this line; libxml2 lays out the two structures alike up
    // to and including the namespace field.
    return QualifiedName(m_current->ns ? m_current->ns->prefix : nullptr, m_current->name);
}

std::string CPXMLReader::GetNodeText() const
{
    if (!m_current)
        return {};
    // xmlNodeGetContent returns an allocated copy, which has to be released with xmlFree once the
    // string is made.
    xmlChar* content = xmlNodeGetContent(m_current);
    std::string text = content ? Text(content) : "";
    xmlFree(content);
    return Trimmed(text);
}

// Compares the qualified name exactly, case included, so "xsi:type" must be asked for with the
// document's own prefix. The value is not trimmed, and a missing attribute gives the same empty
// text as an empty one.
std::string CPXMLReader::GetAttribute(const std::string& name) const
{
    if (!m_current || m_current->type != XML_ELEMENT_NODE)
        return {};
    for (xmlAttrPtr attribute = m_current->properties; attribute; attribute = attribute->next)
    {
        if (QualifiedName(attribute->ns ? attribute->ns->prefix : nullptr, attribute->name) != name)
            continue;
        xmlChar* value = xmlNodeListGetString(m_current->doc, attribute->children, 1);
        std::string text = value ? Text(value) : "";
        xmlFree(value);
        return text;
    }
    return {};
}

// Only comments are skipped: for an element that holds just text, the text node is returned. A
// null node gives null, so calls can be chained without a test.
CPXMLReader::Node CPXMLReader::FirstElementChild(Node node) const
{
    Node child = node ? node->children : nullptr;
    while (child && child->type == XML_COMMENT_NODE)
        child = child->next;
    return child;
}

// Returns null after the last sibling, which ends a loop begun with FirstElementChild.
CPXMLReader::Node CPXMLReader::NextElementSibling(Node node) const
{
    Node next = node ? node->next : nullptr;
    while (next && next->type == XML_COMMENT_NODE)
        next = next->next;
    return next;
}
