#pragma once

#include <string>
#include <vector>

#include "util/file/xml_reader.h"

// Small helpers over CPXMLReader for the mapping documents. Values come out
// decoded once (by the parser); nothing decodes them a second time.
namespace mapping_xml
{
// Loads a document held as UTF-8 text. The encoding its declaration names
// (ISO 8859-1 in the files and replies, over Windows-1252 bytes) is read as
// UTF-8, the text's own encoding here. False when the text is not XML.
bool LoadText(CPXMLReader& reader, const std::string& text);
// The element children of a node, in document order (text between elements
// is not a child here).
std::vector<CPXMLReader::Node> ElementChildren(CPXMLReader::Node node);
std::string NodeName(CPXMLReader::Node node);
// The text of the node and all below it, blanks at both ends trimmed.
std::string NodeText(CPXMLReader::Node node);
// The attribute's value; the empty text when the node is null or has none.
std::string GetXmlAttributeValue(CPXMLReader::Node node, const std::string& name, bool* present = nullptr);
// The text of the first node the expression selects from the root; empty
// when nothing is selected.
std::string GetXmlNodeText(CPXMLReader& reader, const std::string& xpath, bool* present = nullptr);
// The leading decimal integer of a text, 0 when there is none.
int LeadingInt(const std::string& text);
// Case-insensitive comparison of ASCII letters; other bytes compare exactly.
bool SameNoCase(const std::string& a, const std::string& b);
}
