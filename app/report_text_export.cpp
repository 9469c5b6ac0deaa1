/*
 * Writes the annual report as an RTF file, from a menu command or through a direct call. The
 * command checks for an open closing and a report, asks for a path and calls the long export
 * overload; the short overload gathers the same inputs itself and calls it too. The long one
 * drives a CRepVisitorPrint through open, fonts, header, body and close, and tells the outcome by
 * its return value plus a message or errorText.
 */
#include "app/report_text_export.h"

#include <memory>

#include "ui/frame/work_registry.h"
#include "app/lifecycle/report_export.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "print/rtf/font_name_collection.h"
#include "report/print/visitor/annual_report_printable.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNoReport = 27020;
constexpr int kTextCannotCreate = 21500; // "Kan ej skapa '%s'."
constexpr int kCmdSwedish = 33034;
constexpr int kCmdEnglish = 33049;
} // namespace

bool ExportAnnualReportDocuments(const CAnnualReportPrintSource* source, const std::string& companyName,
                                 const std::string& orgNo, const std::string& path, std::string& errorText,
                                 bool showMessage, bool swedish, bool automation,
                                 const std::vector<std::string>& installedFonts)
{
    errorText.clear();
    // A missing report fills errorText in either mode and shows no message here, unlike a file
    // that cannot be opened.
    if (!source || !source->report)
    {
        errorText = LoadResString(kTextNoReport);
        return false;
    }
    CRepVisitorPrint visitor(source->report, source->fields, source->settings);
    visitor.SetSwedish(swedish);
    if (!visitor.OpenRtf(path))
    {
        const std::string text = FormatResArgs(kTextCannotCreate, path);
        if (automation)
            errorText = text;
        else
            PMessageBoxWarning(text, std::string("OK"));
        return false;
    }
    CFontNameCollection fonts;
    fonts.Fill(installedFonts);
    std::vector<std::string> names;
    for (int i = 0; i < fonts.GetSize(); ++i)
        names.push_back(fonts.GetName(i));
    // The chosen index counts in names, which is built in the collection's order, so it fits
    // SetFallback unchanged; a negative result sets no fallback.
    if (const int fallback = reportexport::ChooseFallbackFont(names); fallback >= 0)
        fonts.SetFallback(fallback);
    visitor.AddRtfFonts(fonts);
    visitor.SetRtfHeaderTexts(companyName.empty() ? std::string(" ") : companyName, orgNo);
    visitor.WriteRtfHeader(std::string(), std::string());
    visitor.SetFontCollection(&fonts);
    visitor.WriteRtfBody();
    visitor.FlushRtfLine();
    // The outcome is known only here: CloseRtf's answer becomes the return value and selects the
    // kind of message box.
    const bool written = visitor.CloseRtf();
    // Without automation errorText stays empty here, so callers must go by the return value.
    if (!written && automation)
        errorText = FormatResArgs(kTextCannotCreate, path);
    const std::string message = reportexport::ResultMessage(written, path, automation, showMessage);
    if (!message.empty())
    {
        if (written)
            PMessageBoxInfo(message, std::string("OK"));
        else
            PMessageBoxWarning(message, std::string("OK"));
    }
    return written;
}

bool ExportAnnualReportDocuments(const std::string& path, std::string& errorText, bool showMessage, bool swedish,
                                 bool automation)
{
    CBokfData& closing = GetClosing();
    CAnnualReportPrintSource source;
    // The source is asked for only while a closing is open; otherwise null is passed on and yields
    // the no-report text.
    const bool hasReport = closing.IsOpen() && GetAnnualReportPrintSource(source);
    return ExportAnnualReportDocuments(hasReport ? &source : nullptr, closing.GetCompanyName(),
                                       closing.GetOrganisationNumber(), path, errorText, showMessage, swedish,
                                       automation, CFontNameCollection::InstalledFamilies());
}

void RunReportTextExport(bool swedish)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return;
    CAnnualReportPrintSource source;
    // Checked before the file dialog, so that nobody chooses a file for a report that does not
    // exist.
    if (!GetAnnualReportPrintSource(source))
    {
        PMessageBoxWarning(LoadResString(kTextNoReport), std::string("OK"));
        return;
    }
    IFileDialogPresenter* chooser = GetFileDialogPresenter();
    if (!chooser)
        return;
    CFileDialogRequest request = MakeFileDialogRequest(
        false, "rtf", CTextOrId(std::string(swedish ? "Årsredovisning.rtf" : "Årsredovisning engelsk.rtf")),
        "RTF-filer (*.rtf)|*.rtf|Alla filer (*.*)|*.*||", CAppSettings::Get().GetUserDocumentsFolder());
    request.caption = swedish ? "Export av årsredovisningshandlingar" : "Export av engelska årsredovisningshandlingar";
    // A dialog that ends without a choice and an empty path both end the command silently.
    if (!chooser->ChooseFile(request) || request.path.empty())
        return;
    // Automation is off, so a file that cannot be opened is shown in a message box and this text
    // is not read.
    std::string error;
    ExportAnnualReportDocuments(&source, closing.GetCompanyName(), closing.GetOrganisationNumber(), request.path,
                                error, true, swedish, false, CFontNameCollection::InstalledFamilies());
}

void RegisterReportTextExportCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterCommand(kCmdSwedish, [](const SWorkContext&) { RunReportTextExport(true); });
    registry.RegisterCommand(kCmdEnglish, [](const SWorkContext&) { RunReportTextExport(false); });
}
