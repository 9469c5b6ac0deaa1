/*
 * Runs the export and import of a single report document, including the questions and messages the
 * user sees. Both directions work through a second, local CReportCtrl: export fills it with a copy
 * and writes that, import reads the file into it and takes the document out. The rules on what may
 * be exported, what suits the regime and where a document goes come from document_transfer. Import
 * changes the closing's report last, after the checks and the user's answers, so an early return
 * leaves it as it was.
 */
#include "report/editor/document_commands.h"

#include <filesystem>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/document_transfer.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
void Tell(int stringId)
{
    PMessageBoxInfo(LoadResString(stringId), std::string("OK"));
}

void Warn(const std::string& text)
{
    PMessageBoxWarning(text, std::string("OK"));
}

bool HasUsdExtension(const std::string& path)
{
    // The size test keeps substr in range and also refuses a path that is nothing but the
    // extension.
    return path.size() > 4 && TextEqualsNoCase(std::string_view(path).substr(path.size() - 4), ".usd");
}

CReportRub* FindTopDocumentById(CReportDoc& report, const std::string& id)
{
    for (int i = 0; i < report.GetHeadingCount(); ++i)
    {
        if (TextEqualsNoCase(report.GetHeading(i)->GetDocId(), id))
            return report.GetHeading(i);
    }
    return nullptr;
}
} // namespace

// The refusals come before the copy is built, and the question before the file choice. A false
// answer covers a refusal, a cancel and a failed write alike; the user has been told except where
// the report has no data document or the user cancelled.
bool ExportReportDocument(CReportCtrl& report, CReportRub& current, CReportRub& top, bool digitalFiling,
                          IDocumentFileChooser& files)
{
    if (digitalFiling)
    {
        Tell(27240);
        return false;
    }
    CReportDoc* data = report.GetDataDoc();
    if (!data)
        return false;
    if (const std::string refusal = ExportRefusal(current, top); !refusal.empty())
    {
        PMessageBoxInfo(refusal, std::string("OK"));
        return false;
    }
    // The file's own report: the closing's report fields and one copy of the
    // document, a note inside its container.
    auto document = std::make_unique<CReportDoc>(*data);
    // Compared by address, so the caller must pass the same object twice for a top-level document;
    // an equal copy would be taken for a note.
    const bool note = &current != &top;
    document->AppendHeading(std::make_unique<CReportRub>(top, true, note ? &current : nullptr));
    CReportCtrl owner(report.GetLocations());
    owner.AdoptDataDocument(std::move(document));

    if (PMessageBoxQuestion(LoadResString(27241), LoadResString(27242), 1, 2) != 1)
        return false;
    // The file is named after the note although its top heading is the container.
    const CReportRub& named = note ? current : top;
    const std::string path = files.ChooseExportPath(ExportFileName(named.GetSwedishText(), CurrentReportRegime()));
    if (path.empty())
        return false;
    bool picturesLeftOut = false;
    if (!owner.ExportData(path, picturesLeftOut))
    {
        Warn(LoadResString(27245));
        return false;
    }
    // Pictures left out do not make the export fail; they only change the message.
    Tell(picturesLeftOut ? 27244 : 27243);
    return true;
}

namespace
{
std::string DamagedFileMessage(const std::string& path, const std::string& parserMessage)
{
    // The file's name without its folders replaces the first %s; a text without the mark is used
    // as it stands.
    std::string text = LoadResString(30370);
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, std::filesystem::path(path).filename().string());
    return text + "\n\n" + parserMessage;
}
} // namespace

CReportRub* ImportReportDocument(CReportCtrl& report, bool translationAvailable, IDocumentFileChooser& files)
{
    CReportDoc* data = report.GetDataDoc();
    if (!data)
        return nullptr;
    const std::string path = files.ChooseImportPath();
    if (path.empty())
        return nullptr;
    if (!HasUsdExtension(path))
    {
        Warn(LoadResString(27246));
        return nullptr;
    }
    // Read aside: nothing of the closing's report is touched before the file
    // has passed every check.
    CReportCtrl owner(report.GetLocations());
    bool fileK2 = false, fileK3 = false;
    if (!owner.ImportFile(path, fileK2, fileK3, true) || !owner.GetDataDoc() ||
        owner.GetDataDoc()->GetHeadingCount() == 0)
    {
        // A file that does not read has no regime marks: what is wrong with
        // it is the parser's message, not the regime.
        if (!owner.GetImportParseMessage().empty())
        {
            Warn(DamagedFileMessage(path, owner.GetImportParseMessage()));
            return nullptr;
        }
        PMessageBoxWarning(ImportRegimeRefusal(fileK2, fileK3, CurrentReportRegime()), std::string("&OK"));
        return nullptr;
    }
    std::unique_ptr<CReportDoc> read = owner.ReleaseDataDocument();
    // The first heading is the one imported; any others go away with `read`.
    std::unique_ptr<CReportRub> document = read->DetachHeadingAt(0);
    CReportRub* container = nullptr;
    if (IsNotesContainer(*document))
    {
        // The note needs a container in the closing's own report, since the one read from the file
        // is not placed.
        container = FindTopDocumentById(*data, document->GetDocId());
        if (!container)
        {
            Warn(LoadResString(27247));
            return nullptr;
        }
        if (document->GetSubHeadingCount() == 0)
            return nullptr;
        // The note is detached before the assignment frees its old container, so it outlives it.
        document = document->DetachSubHeadingAt(0);
    }

    // This value matters only when a heading of the same name exists; without one, placing ignores
    // it.
    EImportChoice choice = EImportChoice::Replace;
    if (FindSiblingByName(*data, container, *document))
    {
        std::string question = LoadResString(27248);
        if (const std::size_t at = question.find("%s"); at != std::string::npos)
            question.replace(at, 2, document->GetSwedishText());
        const int answer = PMessageBoxQuestion(question, LoadResString(27249), 1, 3);
        // 1 replaces and 2 keeps both; any other answer cancels while the report is still
        // untouched.
        if (answer != 1 && answer != 2)
            return nullptr;
        choice = answer == 1 ? EImportChoice::Replace : EImportChoice::Copy;
    }
    // These marks are set while `document` still owns the heading; the placing call below moves it
    // away and leaves the pointer null.
    document->MarkAsData();
    document->StartTracking();
    document->SetModified();
    CReportRub* placed = PlaceImportedDocument(*data, container, report.GetTemplateDoc(), std::move(document), choice);
    if (container)
        container->SetModified();
    else
        data->SetModified();
    if (translationAvailable)
        Tell(27250);
    // Renumbering has to follow the placing, so that it runs over the report with the new document
    // in it.
    report.RenumberNotes();
    Tell(27251);
    return placed;
}
