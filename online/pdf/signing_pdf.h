#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/signing_checks.h"

class CReportDoc;

// The copy of the annual report or the meeting minutes that goes for
// signing: the documents of the report that the document kind holds,
// printed in the signing form into a private temporary PDF whose bytes are
// taken and whose file is removed again.

// Which main documents of the report the copy holds, by their names: the
// minutes alone; the documents of a digital filing; the regime's documents.
std::vector<bool> PreselectSigningDocuments(const CReportDoc& data, ESigningDocument document, int regime,
                                            bool digitalFiling);

// A new file "tmpN.pdf" in `folder` (made for the user alone when missing),
// reserved race-free with mode 0600; empty when none could be made.
std::string ReserveSigningPdfPath(const std::string& folder);

// Whether the user chooses the documents of the copy: always, unless the
// closing is filed digitally (then the digital filing's documents go).
bool AsksForSigningDocuments(ESigningDocument document, bool digitalFiling);

// Shows the documents by name with the preselection ticked and lets the user
// change it; false when the user cancelled.
using SigningDocumentChooser = std::function<bool(const std::vector<std::string>& names, std::vector<bool>& selected)>;

// The report's main documents by name, as the choice shows them.
std::vector<std::string> SigningDocumentNames(const CReportDoc& data);

// The PDF's bytes of the open closing's report (empty when no report is
// loaded, no document is chosen or the PDF could not be written; cancelled
// when the user cancelled the choice). The choice is asked through `choose`
// where AsksForSigningDocuments says so; without a chooser the preselection
// goes as it is. The temporary file lies in `pdfFolder` ("bin/PdfLager/" of
// the closing).
SSigningPdf CreateSigningPdf(ESigningDocument document, const std::string& pdfFolder, bool digitalFiling,
                             const SigningDocumentChooser& choose = {});
