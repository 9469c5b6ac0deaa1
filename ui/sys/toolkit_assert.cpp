/*
 * Replaces the toolkit's assertion box with one line of text. wxWidgets calls OnToolkitAssert,
 * which formats the failure and passes it to the installed report function, or to the log when
 * that is empty.
 */
#include "ui/sys/toolkit_assert.h"

#include <utility>

#include <wx/debug.h>
#include <wx/string.h>

#include "util/file/log_file.h"

namespace
{
// The static inside the function is built on first use, so it does not depend on the
// initialisation order of other files.
std::function<void(const std::string&)>& Report()
{
    static std::function<void(const std::string&)> report;
    return report;
}

void OnToolkitAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    const std::string text = ToolkitAssertText(file.utf8_string(), line, function.utf8_string(),
                                               condition.utf8_string(), message.utf8_string());
    if (Report())
        Report()(text);
    else
        WriteAppLog(text);
}
} // namespace

std::string ToolkitAssertText(const std::string& file, int line, const std::string& function,
                              const std::string& condition, const std::string& message)
{
    std::string text = "Fönstersystemets kontroll misslyckades: " + condition;
    if (!message.empty())
        text += " (" + message + ")";
    text += " i " + function + ", " + file + ":" + std::to_string(line);
    return text;
}

void InstallToolkitAssertHandler(std::function<void(const std::string&)> report)
{
    // Stored before the handler is installed, so the first failure already finds its receiver.
    Report() = std::move(report);
    wxSetAssertHandler(OnToolkitAssert);
}
