#include "accounts/mapping_xml.h"

#include <libxml/tree.h>
#include <strings.h>

#include <cctype>
#include <cstdlib>

#include "util/value/codepage.h"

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

bool DeclaresLatin1(const std::string& text)
{
    if (text.compare(0, 5, "<?xml") != 0)
        return false;
    const size_t end = text.find("?>");
    std::string declaration = text.substr(0, end == std::string::npos ? 0 : end);
    for (char& c : declaration)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return declaration.find("iso-8859-1") != std::string::npos;
}
} // namespace

bool LoadText(CPXMLReader& reader, const std::string& text)
{
    if (!reader.Init())
        return false;
    if (DeclaresLatin1(text))
        return reader.Load(EncodeFromUtf8(text, ECodePage::Windows1252));
    return reader.Load(text);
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
