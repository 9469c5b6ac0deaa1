#pragma once

#include <string>

#include "xbrl/ixbrl_writer.h"

// The program's own preview of the digital file, for when no submission
// service is set up: the submission document's values written as inline
// XBRL, headed so that no one takes it for the authority's checked file.

inline constexpr const char* kLocalPreviewHeading =
    "Förhandsgranskning skapad i programmet – inte kontrollerad av Bolagsverket";

// The report of a submission JSON document: organisation number, company,
// amount unit, the years' dates and every document value. False with
// `error` in Swedish when the document cannot be read.
bool ReadSubmissionForIxbrl(const std::string& submissionJson, xbrl::CIxbrlReport& report, std::string& error);

// The preview document, or empty with `error` set. Values the names tables
// do not know are listed under the heading, not written as facts.
std::string WriteLocalIxbrlPreview(const std::string& submissionJson, const xbrl::CTaxonomyNames& names,
                                   std::string& error);
