#include "accounts/mapping_xml.h"

#include <libxml/tree.h>
#include <strings.h>

#include <cctype>
#include <cstdlib>

#include "util/value/codepage.h"
#include "util/value/utf8.h"


namespace mapping_xml
{
namespace
{
std::string Trim(const std::string& text)
{
    const size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return std::string();
    const size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

bool IsWellFormedUtf8(const std::string& text)
{
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
        if (!utf8::DecodeNext(text, pos, cp))
            return false;
    return true;
}

// Where the declaration names ISO 8859-1, the offset of that name; npos
// when it names another encoding or there is none.
size_t Latin1LabelAt(const std::string& text)
{
    if (text.compare(0, 5, "<?xml") != 0)
        return std::string::npos;
    const size_t end = text.find("?>");
    std::string declaration = text.substr(0, end == std::string::npos ? 0 : end);
    for (char& c : declaration)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return declaration.find("iso-8859-1");
}
} // namespace

bool LoadText(CPXMLReader& reader, const std::string& text)
{
    if (!reader.Init())
        return false;
    // The files and replies that declare ISO 8859-1 have always held
    // Windows-1252 (the en dash, the euro sign), and the text is UTF-8 by
    // now: the parser reads it as what it is, so that no letter becomes a
    // control character on its way through.
    const size_t label = Latin1LabelAt(text);
    if (label == std::string::npos)
        return reader.Load(text);
    // A file read as it stands still holds its Windows-1252 bytes.
    std::string utf8 = IsWellFormedUtf8(text) ? text : DecodeToUtf8(text, ECodePage::Windows1252);
    utf8.replace(label, 10, "UTF-8");
    return reader.Load(utf8);
}

std::vector<CPXMLReader::Node> ElementChildren(CPXMLReader::Node node)
{
    std::vector<CPXMLReader::Node> children;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next)
    {
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

std::string NodeName(CPXMLReader::Node node)
{
    return node && node->name ? reinterpret_cast<const char*>(node->name) : std::string();
}

std::string NodeText(CPXMLReader::Node node)
{
    if (!node)
        return std::string();
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return Trim(text);
}

std::string GetXmlAttributeValue(CPXMLReader::Node node, const std::string& name, bool* present)
{
    if (present)
        *present = false;
    if (!node || node->type != XML_ELEMENT_NODE)
        return std::string();
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!value)
        return std::string();
    if (present)
        *present = true;
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

std::string GetXmlNodeText(CPXMLReader& reader, const std::string& xpath, bool* present)
{
    const bool found = reader.SelectSingleNode(xpath);
    if (present)
        *present = found;
    return found ? NodeText(reader.GetCurrentNode()) : std::string();
}

int LeadingInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}
} // namespace mapping_xml
