#pragma once

#include <string>

#include "xbrl/template_files.h"

// Writes the report-definition text of the digital K2 annual-report
// template: ready sections of the section file stitched together with the
// text generated from three element tables (management report, cash-flow
// analysis, notes) and the meta file of the template folder.
namespace xbrl::tools {

struct CK2WriterOptions
{
    CTemplateRunContext run; // the template folder and the 2021 modes
    int regime = 2;          // 3 takes the notes table of K3
    std::string date;        // yyyy-mm-dd of the format line
};

// The text, UTF-8 with CR LF line ends; false with `error` naming file and
// line when a source file is missing or damaged (nothing is returned then).
bool WriteK2DigitalTemplate(const CK2WriterOptions& options, std::string& text, std::string& error);

// A text of at least `width` characters broken into pieces joined by
// "@NyRad" at the first blank at or after each piece's `width`-th character.
std::string WrapText(const std::string& text, std::size_t width);

} // namespace xbrl::tools
