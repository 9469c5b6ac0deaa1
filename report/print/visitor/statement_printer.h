#pragma once

#include <string>

class CRepVisitorPrint;
struct CReportPrintSettings;

// The balance sheet and income statement inside the annual report, printed
// from the closing's templates into the visitor's output (engine or RTF):
// the column headings with the fiscal years, then the template's rows with
// this year's and last year's amounts in the report's unit.
//
// `kind` is the heading's document kind (1 income statement, 2 balance
// sheet, 3 by function, 7 and 12 the abridged ones), `headerMode` the
// statement's print flags (64 added in English). False when the template
// has nothing to print; the caller then prints the heading's title alone.
bool PrintReportStatement(CRepVisitorPrint& visitor, int kind, int headerMode, const std::string& title,
                          bool withTitle);

// The amount column headings again at the top of a page the statement
// goes on to, with the title it started with.
void PrintStatementPageHeadings(CRepVisitorPrint& visitor, int headerMode);

// Makes PrintReportStatement the settings' statement printer unless one is
// set already.
void InstallReportStatementPrinter(CReportPrintSettings& settings);
