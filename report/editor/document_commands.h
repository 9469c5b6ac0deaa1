#pragma once

#include <string>

class CReportCtrl;
class CReportRub;

// The file choices of the document export and import; empty: cancelled.
class IDocumentFileChooser
{
public:
    virtual ~IDocumentFileChooser() = default;
    virtual std::string ChooseExportPath(const std::string& defaultName) = 0;
    virtual std::string ChooseImportPath() = 0;
};

// Writes the shown document (`top` holds it) to a document file of its own:
// a top-level document with its sub-documents, or one note inside a copy of
// its notes container. The closing's report is not changed. True when the
// file was written.
bool ExportReportDocument(CReportCtrl& report, CReportRub& current, CReportRub& top, bool digitalFiling,
                          IDocumentFileChooser& files);

// Reads a document file aside and only then puts its document into the
// closing's report (a note into the report's container of the same id),
// replacing a document of the same heading or beside a renamed copy as the
// user chooses. Answers the document placed, null when nothing was.
CReportRub* ImportReportDocument(CReportCtrl& report, bool translationAvailable, IDocumentFileChooser& files);
