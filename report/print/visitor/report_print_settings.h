#pragma once

#include "report/editor/ar_font_settings.h"
#include "report/fields/ar_field_man.h"

#include <functional>
#include <string>
#include <vector>

class CArFieldMan;
class CPrintDataRTF;

// One font of the printout, as the print data takes it.
struct CReportFont
{
    std::string face = "Arial";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The report-wide fonts in the printer's terms: three heading levels, body
// text and tables, with the styles of the table's heading, subtotal and sum
// rows and the line spacing (percent of a line). Always made from the
// report's font record (`ReportFontsOf`), so the printout, the RTF file and
// the editor's grid take their defaults from one place.
struct CReportFontSettings
{
    CReportFont heading[3];
    CReportFont body;
    CReportFont table;
    bool headingRowBold = false;
    bool headingRowItalic = false;
    bool subtotalRowBold = false;
    bool subtotalRowItalic = false;
    bool sumRowBold = false;
    bool sumRowItalic = false;
    int bodySpacing = 100;
    int tableSpacing = 100;
};

// The record's fonts; a face name not loaded yet prints as "Arial".
CReportFontSettings ReportFontsOf(const ArFontSettings& fonts);
// The font of a resolved format; what it leaves unset (no face, no size)
// comes from `fallback`.
CReportFont FontOfFormat(const CTextFormatInfo& format, const CReportFont& fallback);

// A person who signs the report: the name, the role in the print language
// and (board signers) the signing date as "YYYY-MM-DD".
struct CReportSigner
{
    std::string name;
    std::string role;
    std::string date;
};

struct CReportAuditor
{
    std::string firstName;
    std::string lastName;
    std::string title;
};

// What the annual-report printout reads of the closing and its company
// data besides the report tree. The printout only reads it: nothing here is
// written back, so printing never changes the closing.
struct CReportPrintSettings
{
    // The report-wide fonts the table cells, texts and headings are
    // formatted from (a copy of the program's record when not set).
    ArFontSettings fonts = GetReportFontSettings();

    // Fiscal years as "YYYY-MM-DD"; the previous year may be unknown (a
    // first fiscal year: its columns of previous-year figures drop out).
    std::string yearStart;
    std::string yearEnd;
    std::string previousYearStart;
    std::string previousYearEnd;
    bool hasPreviousYear = true;
    // "Tillägg till kolumnrubrik" of the fiscal year and the previous one,
    // under the dates over the statements' amount columns.
    std::string columnAddition[2];

    bool digitalFiling = false;   // the company files its report digitally
    bool closingFrom20240701 = true;
    bool eSignPrint = false;      // printing the copy that is sent for e-signing
    bool draft = false;           // a draft: every page's header says so

    std::vector<CReportSigner> boardSigners;
    // The board's signers in the print language (true Swedish), asked when
    // `boardSigners` is empty: the closing's board list.
    std::function<std::vector<CReportSigner>(bool swedish)> boardSignerList;
    std::vector<CReportSigner> meetingSigners;
    // The general meeting's signers in the print language, asked when
    // `meetingSigners` is empty: the board list's meeting roles.
    std::function<std::vector<CReportSigner>(bool swedish)> meetingSignerList;
    std::vector<CReportAuditor> auditors;
    bool liquidator = false;      // a board member has the liquidator's role
    // The board list names a managing director: the directors' report opens
    // with the board alone when it names none.
    bool managingDirector = true;
    int auditorSetting = 0;       // 1: the company has an auditor
    bool auditFirm = false;
    std::string auditFirmName;
    std::string auditorStatement;
    std::string auditReportDate;  // "YYYY-MM-DD"
    std::string meetingDate;      // the annual general meeting, "YYYY-MM-DD"

    int amountUnit = 0;           // 0 kr, 1 kkr, 2 Mkr, 3 SEK, 4 Euro, 5 H Euro, 6 T Euro, 7 Tkr
    int multiYearUnit = 0;
    int multiYearCaptionPlacement = 1; // 0 own line, 1 on the heading's line, 2 none
    int balanceLayout = 0;        // 2 abbreviated
    int incomeLayout = 0;         // 1 function-divided, 2 abbreviated

    // The company's share counts (the number of shares or of A shares, and
    // of B shares) for the statement rows' "xx aktier".
    std::string shareCount;
    std::string shareCountB;

    std::string closingFolder;    // pictures and the logo live here
    std::string logoFile;         // bare name of the company's logo; empty: none

    // Prints an embedded statement (kind 1 income statement, 2 balance
    // sheet, 3 function-divided, 7 and 12 the abbreviated ones) into the
    // report's output; false when no statement printer is installed (the
    // heading's title prints alone).
    std::function<bool(CPrintDataRTF& out, int kind, int headerMode, const std::string& title, bool withTitle)>
        printStatement;
    // The standard text of an element of the adoption certificate; empty
    // when unknown.
    std::function<std::string(const std::string& element, bool swedish)> certificateText;
};
