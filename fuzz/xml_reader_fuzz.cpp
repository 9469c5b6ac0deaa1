// Fuzz target of the XML reader: any bytes as a document, parsed from memory
// (with and without the namespace declarations taken from the text) and from
// a file, then walked node by node and searched with a few expressions.
// Besides never crashing, a loaded document never shows an xsi:nil
// attribute, and node texts come trimmed.

#include <cctype>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "util/file/xml_reader.h"

namespace
{
bool IsTrimmed(const std::string& text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

void Visit(CPXMLReader& reader, int& budget)
{
    fuzz::Check(IsTrimmed(reader.GetNodeText()), "a node text is trimmed");
    fuzz::Check(reader.GetAttribute("xsi:nil").empty(), "xsi:nil attributes are removed");
    reader.GetNodeName();
    reader.GetAttribute("id");
    const CPXMLReader::Node node = reader.GetCurrentNode();
    reader.FirstElementChild(node);
    reader.NextElementSibling(node);
    for (CPXMLReader::Node child = reader.GetFirstChild(); child && --budget > 0;
         child = reader.GetNextSibling(child))
        Visit(reader, budget);
}

void Walk(CPXMLReader& reader, const std::string& firstName)
{
    int budget = 20000;
    if (reader.SelectSingleNode("/*"))
        Visit(reader, budget);
    for (const std::string& expression :
         {std::string("//@*"), std::string("//dns:*"), std::string("//text()[last()]"), std::string("//comment()"),
          std::string("/*/*[2]/@*"), "//" + firstName, std::string("//*[@xsi:nil]"), std::string("///")})
    {
        if (!reader.SelectSingleNode(expression))
            continue;
        fuzz::Check(IsTrimmed(reader.GetNodeText()), "a selected node's text is trimmed");
        reader.GetNodeName();
        reader.GetAttribute("xsi:nil");
        reader.GetFirstChild();
    }
}

// The name of the first element start tag in the text, for an expression
// that finds something.
std::string FirstName(const std::string& text)
{
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    {
        size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == ':' ||
                                     text[end] == '_'))
            ++end;
        if (end > at + 1 && std::isalpha(static_cast<unsigned char>(text[at + 1])))
            return text.substr(at + 1, end - at - 1);
    }
    return "x";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("document.xml");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = FirstName(text);

    CPXMLReader reader;
    if (reader.Load(text))
        Walk(reader, name);
    else
        fuzz::Check(!reader.GetErrorText().empty() && !reader.SelectSingleNode("/*"),
                    "a refused document says why and leaves nothing loaded");
    if (reader.Load(text, CPXMLReader::BuildSelectionNamespaces(text)))
        Walk(reader, name);

    fuzz::WriteFile(path, data, size);
    CPXMLReader fromFile;
    if (fromFile.LoadFile(path))
        Walk(fromFile, name);
    return 0;
}
