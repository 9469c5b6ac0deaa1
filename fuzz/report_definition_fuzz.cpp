// Feeds arbitrary bytes to the annual-report definition reader. Whatever the
// bytes, reading must not crash; a text that reads must be written as a text
// that reads again, and writing settles after one more pass (a first write
// may still drop values that the input gave in a form the format has no
// place for, such as a yes/no attribute that is neither).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/definition/report_builder.h"
#include "report/definition/report_file.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The regime of the run from the input's length, so that the K2 and K3
    // rules of the reader are fuzzed as well.
    CNeutralReportClosing closing;
    closing.m_digital = (size / 4) % 2 == 1;
    closing.m_companyForm = size % 5 == 0 ? 3 : 1;
    closing.TemplateVersion().SetRegime(static_cast<int>(size % 4));
    CScopedReportClosing scope(&closing);

    CReportBuilder builder;
    if (!ReadReportDefinition(bytes, "fuzz", builder, false))
        return 0;
    auto document = builder.TakeDocument();
    // A report without headings and fields is no readable file (the format
    // needs one of them); saving refuses it.
    if (document->GetHeadingCount() == 0 && document->GetFieldTable().GetCount() == 0)
        return 0;
    const std::string written = WriteReportDefinition(*document);
    CReportBuilder again;
    if (!ReadReportDefinition(written, "fuzz", again, false))
        std::abort();
    auto reread = again.TakeDocument();
    const std::string second = WriteReportDefinition(*reread);
    CReportBuilder third;
    if (!ReadReportDefinition(second, "fuzz", third, false))
        std::abort();
    auto settled = third.TakeDocument();
    if (WriteReportDefinition(*settled) != second)
        std::abort();
    return 0;
}
