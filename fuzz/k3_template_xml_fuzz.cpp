// Fuzz target of the K3 template XML reader: any bytes as the file. A read
// file stays within a table's room for columns, rows and cells; a refusal
// names the file and adds no document.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "xbrl/tools/k3_template_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<xbrl::tools::CK3Dokument> documents;
    std::string error;
    if (!xbrl::tools::ReadK3TemplateXmlText(text, "fuzz.xml", size % 2 == 0, documents, error))
    {
        fuzz::Check(error.rfind("fuzz.xml", 0) == 0 && documents.empty(), "a refusal names the file");
        return 0;
    }
    for (xbrl::tools::CK3Dokument& document : documents)
        for (xbrl::tools::CK3DokumentPart& part : document.parts)
        {
            fuzz::Check(part.columnPeriods.size() <= 15 && part.rows.size() <= 200, "a table keeps to its room");
            for (const auto& row : part.rows)
                fuzz::Check(row.cells.size() <= 15, "a row keeps to its room");
            xbrl::tools::ComputeUniformContentType(part);
            xbrl::tools::ApplySubheaderRow(part);
        }
    return 0;
}
