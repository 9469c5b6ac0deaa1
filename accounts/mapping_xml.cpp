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

// The offset and length of the encoding name in the text's declaration;
// npos when it names none.
std::pair<size_t, size_t> EncodingLabel(const std::string& text)
{
    const std::pair<size_t, size_t> none{std::string::npos, 0};
    if (text.compare(0, 5, "<?xml") != 0)
        return none;
    const size_t end = text.find("?>");
    const size_t key = text.find("encoding", 5);
    if (end == std::string::npos || key == std::string::npos || key > end)
        return none;
    const size_t quote = text.find_first_of("\"'", key);
    if (quote == std::string::npos || quote > end)
        return none;
    const size_t close = text.find(text[quote], quote + 1);
    if (close == std::string::npos || close > end)
        return none;
    return {quote + 1, close - quote - 1};
}
} // namespace

bool LoadText(CPXMLReader& reader, const std::string& text)
{
    if (!reader.Init())
        return false;
    // The files and replies declare ISO 8859-1 and have always held
    // Windows-1252 (the en dash, the euro sign), and the text is UTF-8 by
    // now, whatever its declaration says: the parser reads it as what it
    // is, so that no letter becomes a control character on its way through.
    const auto [label, length] = EncodingLabel(text);
    if (label == std::string::npos)
        return reader.Load(text);
    // A file read as it stands still holds its Windows-1252 bytes.
    std::string utf8 = IsWellFormedUtf8(text) ? text : DecodeToUtf8(text, ECodePage::Windows1252);
    utf8.replace(label, length, "UTF-8");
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
