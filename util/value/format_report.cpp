#include "util/value/format_report.h"

#include <cstdio>

#include "util/value/format.h"

namespace {

// String-table text of the report: "%s (%s):\r\n%s".
constexpr unsigned kReportFormatId = 613;

AssertReportSink& Sink()
{
    static AssertReportSink sink;
    return sink;
}

void WriteToStandardError(const std::string& report)
{
    std::fprintf(stderr, "%s\n", report.c_str());
    std::fflush(stderr);
}

} // namespace

void ReportAssertFailure(const char* sourcePath, int line, const char* message, const char* function)
{
    // Only %s and %d of texts and ints are formatted here, which never
    // report, so a report cannot trigger another.
    const std::string place = function ? FormatArgs("%d, %s", line, function) : FormatArgs("%d", line);
    const std::string report = FormatResArgs(kReportFormatId, sourcePath, place, message);
    if (Sink())
        Sink()(report);
    else
        WriteToStandardError(report);
}

AssertReportSink SetAssertReportSink(AssertReportSink sink)
{
    AssertReportSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

CScopedAssertReportCapture::CScopedAssertReportCapture()
{
    m_previous = SetAssertReportSink([this](const std::string& report) { m_reports.push_back(report); });
}

CScopedAssertReportCapture::~CScopedAssertReportCapture()
{
    SetAssertReportSink(std::move(m_previous));
}
