#pragma once

#include <functional>
#include <string>
#include <vector>

// The class library's assertion report: a diagnostic for a programming
// mistake that the library noticed and survived (a format directive that
// does not suit its argument, for example). Nothing is shown to the user and
// the caller goes on.
//
// The report text is
//   "<source path> (<line>[, <function>]):\r\n<message>"
// and goes to the report sink: standard error until the program installs
// its own (the program log).
void ReportAssertFailure(const char* sourcePath, int line, const char* message, const char* function);

// Receives each finished report text.
using AssertReportSink = std::function<void(const std::string& report)>;

// Installs a sink (an empty one restores standard error) and returns the
// previous one.
AssertReportSink SetAssertReportSink(AssertReportSink sink);

// Collects the reports made during its lifetime instead of passing them on;
// restores the previous sink afterwards. For tests.
class CScopedAssertReportCapture
{
public:
    CScopedAssertReportCapture();
    ~CScopedAssertReportCapture();
    CScopedAssertReportCapture(const CScopedAssertReportCapture&) = delete;
    CScopedAssertReportCapture& operator=(const CScopedAssertReportCapture&) = delete;

    const std::vector<std::string>& Reports() const { return m_reports; }
    void Clear() { m_reports.clear(); }

private:
    AssertReportSink m_previous;
    std::vector<std::string> m_reports;
};
