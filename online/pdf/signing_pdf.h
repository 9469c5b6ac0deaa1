#pragma once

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

// The PDF's bytes of the open closing's report (empty when no report is
// loaded, no document is chosen or the PDF could not be written). The
// temporary file lies in `pdfFolder` ("bin/PdfLager/" of the closing).
std::string CreateSigningPdf(ESigningDocument document, const std::string& pdfFolder, bool digitalFiling);
