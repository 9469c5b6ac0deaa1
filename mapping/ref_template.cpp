#include "mapping/ref_template.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <libxml/tree.h>

#include "accounts/mapping_xml.h"
#include "util/file/xml_reader.h"

namespace {

using Node = CPXMLReader::Node;

Node Child(Node node, const char* name)
{
    for (Node child : mapping_xml::ElementChildren(node))
        if (mapping_xml::NodeName(child) == name)
            return child;
    return nullptr;
}

std::string Attribute(Node node, const char* name)
{
    return mapping_xml::GetXmlAttributeValue(node, name);
}

int IntAttribute(Node node, const char* name)
{
    const std::string text = Attribute(node, name);
    int value = 0;
    return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : 0;
}

// The document element when it is "Export".
Node ExportElement(CPXMLReader& reader, const std::string& xml)
{
    if (!mapping_xml::LoadText(reader, xml) || !reader.SelectSingleNode("/Export"))
        return nullptr;
    return reader.GetCurrentNode();
}

// A document, then each sibling after it, with their sub-documents.
void ReadTemplateDocuments(Node node, CRefTemplate& out)
{
    for (; node; node = node->next)
    {
        if (node->type != XML_ELEMENT_NODE) // text between elements is no document
            continue;
        bool listed = false;
        for (Node alternative : mapping_xml::ElementChildren(Child(node, "AlternativRader")))
        {
            const std::vector<Node> rows = mapping_xml::ElementChildren(alternative);
            if (rows.empty())
                continue;
            if (!listed)
            {
                CRubrikRadInfo document;
                document.RadNamn = Attribute(node, "Namn");
                document.DocID = Attribute(node, "DocID");
                document.Pos = static_cast<int>(out.alternatives.size());
                out.documents.push_back(document);
                listed = true;
            }
            CAlternativRadInfo entry;
            entry.Namn = Attribute(alternative, "Namn");
            entry.Default = Attribute(alternative, "Default") == "1";
            entry.FirstRow = static_cast<int>(out.rows.size());
            out.alternatives.push_back(entry);
            for (Node row : rows)
                out.rows.push_back({0, Attribute(row, "RadNamn"), Attribute(row, "KopplingsRef")});
        }
        if (Node sub = Child(node, "RubrikRad"))
            ReadTemplateDocuments(sub, out);
    }
}

// Index of the UTF-8 character boundaries: the text's length in characters.
std::size_t CharCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The first `count` characters of a UTF-8 text.
std::string CharPrefix(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count)
            break;
    return text.substr(0, at);
}

} // namespace

std::pair<int, int> CRefTemplate::AlternativesOf(int document) const
{
    if (document < 0 || document >= static_cast<int>(documents.size()))
        return {0, 0};
    const int end = document + 1 < static_cast<int>(documents.size()) ? documents[document + 1].Pos
                                                                       : static_cast<int>(alternatives.size());
    return {documents[document].Pos, end};
}

std::pair<int, int> CRefTemplate::RowsOfAlternative(int alternative) const
{
    if (alternative < 0 || alternative >= static_cast<int>(alternatives.size()))
        return {0, 0};
    const int end = alternative + 1 < static_cast<int>(alternatives.size()) ? alternatives[alternative + 1].FirstRow
                                                                            : static_cast<int>(rows.size());
    return {alternatives[alternative].FirstRow, end};
}

std::pair<int, int> CRefTemplate::RowsOfNoteDocument(int document) const
{
    if (document < 0 || document >= static_cast<int>(documents.size()))
        return {0, 0};
    const CRubrikRadInfo& own = documents[document];
    int end = static_cast<int>(rows.size());
    for (std::size_t next = static_cast<std::size_t>(document) + 1; next < documents.size(); ++next)
        if (documents[next].Level <= own.Level)
        {
            end = documents[next].Pos;
            break;
        }
    // A damaged file's positions never reach outside the row list.
    const int first = std::max(0, std::min(own.Pos, static_cast<int>(rows.size())));
    return {first, std::max(first, std::min(end, static_cast<int>(rows.size())))};
}

bool ReadGroupTemplate(const std::string& xml, CRefTemplate& out, std::string& error)
{
    error = "Felaktigheter i mallfilen.";
    CPXMLReader reader;
    Node top = ExportElement(reader, xml);
    Node documents = Child(top, "RubrikRader");
    const std::vector<Node> first = mapping_xml::ElementChildren(documents);
    if (first.empty())
        return false;
    CRefTemplate read;
    ReadTemplateDocuments(first.front(), read);
    out = std::move(read);
    error.clear();
    return true;
}

bool ReadNoteReferenceFile(const std::string& xml, CRefTemplate& out, std::string& error)
{
    error = "Felaktig Larnex Vadrik mallfil";
    CPXMLReader reader;
    Node notes = Child(ExportElement(reader, xml), "ArsRedovisningKopplingsRefNot");
    Node documents = Child(notes, "RubrikRader");
    Node rows = Child(notes, "NotRader");
    if (!documents || !rows)
        return false;
    CRefTemplate read;
    read.alternatives = out.alternatives;
    for (Node node : mapping_xml::ElementChildren(documents))
        read.documents.push_back({IntAttribute(node, "UnikID"), Attribute(node, "RadNamn"), IntAttribute(node, "Pos"),
                                  IntAttribute(node, "Level"), Attribute(node, "DocID")});
    for (Node node : mapping_xml::ElementChildren(rows))
        read.rows.push_back({IntAttribute(node, "UnikID"), Attribute(node, "RadNamn"), Attribute(node, "KopplingsRef")});
    out = std::move(read);
    error.clear();
    return true;
}

bool LoadTemplateFile(const std::string& path, bool groupForm, CRefTemplate& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "Hittar inte filen '" + path + "'.";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
    {
        error = "Hittar inte filen '" + path + "'.";
        return false;
    }
    return groupForm ? ReadGroupTemplate(text, out, error) : ReadNoteReferenceFile(text, out, error);
}

std::string FoldCase(const std::string& text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size())
        {
            // Å Ä Ö (and the other Latin-1 capitals) to their small letters.
            unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                next = static_cast<unsigned char>(next + 0x20);
            folded += static_cast<char>(c);
            folded += static_cast<char>(next);
            ++i;
            continue;
        }
        folded += static_cast<char>(std::tolower(c));
    }
    return folded;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return FoldCase(a) == FoldCase(b);
}

bool AreDocIdsEquivalent(const std::string& reportId, const std::string& templateId)
{
    static const char* const kPairs[][2] = {
        {"S1011", "s1010"}, {"S1012", "s1010"}, {"S1191", "s1190"}, {"S1192", "s1190"}, {"S1240", "s1240"},
        {"S1250", "s1251"}, {"S1260", "s1260"}, {"S1280", "s1280"}, {"S1350", "s1350"}, {"S3022", "s1816"},
        {"S7001", "s1410"}, {"S1220", "s1220"}, {"S1230", "s1230"}, {"S1115", "s1116"},
    };
    for (const auto& pair : kPairs)
        if (SameIgnoringCase(reportId, pair[0]) && SameIgnoringCase(templateId, pair[1]))
            return true;
    return false;
}

bool IsSameHeading(const CRubrikRadInfo& document, const std::string& heading, const std::string& groupDocId)
{
    const std::string name = FoldCase(document.RadNamn);
    const std::string text = FoldCase(heading);
    if (name == text || "not " + name == text)
        return true;
    if (AreDocIdsEquivalent(groupDocId, document.DocID))
        return true;
    const bool nameShorter = CharCount(name) <= CharCount(text);
    const std::string& shorter = nameShorter ? name : text;
    const std::string& longer = nameShorter ? text : name;
    const std::size_t s = CharCount(shorter);
    const bool isStart = CharPrefix(longer, s) == shorter;
    if (s > 14 && CharCount(longer) <= s + 2 && isStart)
        return true;
    return SameIgnoringCase(groupDocId, document.DocID) && s >= 6 && isStart;
}
