#pragma once

#include <string>

class CReportRub;

// The state of the one annual-report print pass under way (user-interface
// thread only). The layout engine, the cell-formula evaluator and the
// report's table printer read parts of it.
struct ReportPrintState
{
    bool printing = false;
    bool printingText = false;
    bool inNotes = false;
    int headingCounter = -1;
    std::string currentHeadingName;
    bool appropriationHeading = false;
    bool multiYearHeading = false;
    CReportRub* pendingHeading = nullptr;
    int keepLines = 10;
    bool titleBeforeCertificate = false;
    // Set only while one table prints: its fifth row is left out.
    bool fifthRowRule = false;
    std::string tableCaption;
    // The split column a count-only run under the statement of changes in
    // equity chose; -1 none.
    int chosenSplitColumn = -1;
};

ReportPrintState& GetReportPrintState();
