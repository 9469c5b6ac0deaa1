// Fuzz target of the XML export's readers: any bytes as the tax SIE file,
// the tax transfer file or a statement file of the group export, turned
// into their section of the XML export. Besides never crashing, every
// section must be well-formed XML (libxml2 reads it back) and pure ASCII,
// whatever the file held.
//
// Input: the first byte chooses the reader (its value modulo 3), the rest is
// the file.

#include <libxml/parser.h>

#include <cstdint>
#include <string>

#include "export/xml_export.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::string path = fuzz::InputPath("xml_export_section");
    fuzz::WriteFile(path, data + 1, size - 1);
    std::string warning;
    std::string section;
    switch (data[0] % 3)
    {
    case 0: section = ConvertSieFileToXml(path, nullptr, "fuzz", &warning); break;
    case 1: section = BuildTaxXml(path, &warning); break;
    default: section = BuildStatementXml("BalansR", path, &warning); break;
    }
    for (char c : section)
        fuzz::Check(static_cast<unsigned char>(c) < 128, "the section is ASCII");
    xmlDoc* doc = xmlReadMemory(section.data(), static_cast<int>(section.size()), "section.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    fuzz::Check(doc != nullptr, "the section is well-formed XML");
    xmlFreeDoc(doc);
    return 0;
}
