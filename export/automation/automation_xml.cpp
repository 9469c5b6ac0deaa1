/*
 * Reads requests with libxml2 and builds the answers by joining strings. The parser copies the
 * attributes of the first Info element into a plain map, so nothing a caller holds points into the
 * freed tree. Both answer builders pass their values through AutomationAttribute, which does the
 * escaping.
 */
#include "export/automation/automation_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

#include "export/xml_export.h"

CAutomationRequest ParseAutomationRequest(const std::string& text)
{
    CAutomationRequest request;
    // The limit is 1048576 bytes, a text of exactly that size still being parsed; it also keeps
    // the size within the int that xmlReadMemory takes.
    if (text.empty() || text.size() > 1u << 20)
        return request;
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "request.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return request;
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (root && std::strcmp(reinterpret_cast<const char*>(root->name), "TRVXTamrellCOM") == 0)
    {
        for (const xmlNode* child = root->children; child; child = child->next)
        {
            // Blanks and comments between elements are nodes too, hence the type test before the
            // name.
            if (child->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(child->name), "Info") != 0)
                continue;
            // Set before the attributes are read, so an Info without attributes still counts.
            request.hasInfo = true;
            for (const xmlAttr* attr = child->properties; attr; attr = attr->next)
            {
                // The value comes as a new string that must go back through xmlFree. It may be
                // null, which a std::string cannot be built from, so null is stored as empty.
                xmlChar* value = xmlNodeListGetString(doc, attr->children, 1);
                request.attributes[reinterpret_cast<const char*>(attr->name)] =
                    value ? reinterpret_cast<const char*>(value) : "";
                xmlFree(value);
            }
            break;
        }
    }
    xmlFreeDoc(doc);
    return request;
}

// The name goes in as given. The leading blank lets calls be chained: "Status" and "1" give "
// Status='1'".
std::string AutomationAttribute(const std::string& name, const std::string& value)
{
    return " " + name + "='" + XmlExportEscape(value) + "'";
}

// The body is inserted unescaped, so it must already be well-formed markup.
std::string AutomationAnswer(const std::string& version, const std::string& body, const std::string& status,
                             const std::string& errorText)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><TRVXTamrellCOM Program=\"Larnex Tamrell\"" +
           AutomationAttribute("Version", version) + ">" + body + "<Info" + AutomationAttribute("Status", status) +
           AutomationAttribute("ErrorText", errorText) + "></Info></TRVXTamrellCOM>";
}

std::string AutomationExportAnswer(const std::string& version, const std::string& path, const std::string& status,
                                   const std::string& errorText)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><TRVXTamrellCOM Program=\"Larnex Tamrell\"" +
           AutomationAttribute("Version", version) + "><Info" + AutomationAttribute("Path", path) +
           AutomationAttribute("Status", status) + AutomationAttribute("ErrorText", errorText) +
           "></Info></TRVXTamrellCOM>";
}
