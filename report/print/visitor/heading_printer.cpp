/*
 * Prints a heading's title, or the fixed page or embedded statement that takes its place.
 * PrintHeading settles page numbering, page break and spacing, turns the heading's name into a
 * document kind and adjusts that kind to the settings before it branches; whatever has no special
 * form ends in PrintOrdinaryTitle. The captions for amounts depend on flags in the shared
 * ReportPrintState, which VisitRub sets for the current heading before the title is printed. The
 * contents page is printed from m_contents.
 */
#include "print/line_print.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/print/heading_markers.h"
#include "report/print/visitor/rep_visitor_print.h"
#include "report/print/visitor/report_print_state.h"
#include "report/print/visitor/report_print_texts.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

#include <algorithm>

namespace
{
// The lines of a digital report's appropriation: its title, the means with
// their caption and sum, the proposal's title and rows, and the gaps.
constexpr int kAppropriationLines = 14;
// How far (in percent of the line) a table cell's text ends short of the
// cell's right edge.
constexpr int kCellRightGap = 2;

// Takes off spaces and tabs only; line breaks at the end stay.
std::string TrimRightBlanks(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}
} // namespace

void CRepVisitorPrint::PrintHeading(CReportRub& heading)
{
    ReportPrintState& state = GetReportPrintState();
    const int regime = Regime();
    const bool digital = Digital();
    // VisitRub raises headingCounter from -1, so 0 is the first heading visited. An RTF document
    // gets no break in front of that one.
    const bool pageBreak = heading.m_pageBreak == 1 && !(IsRtfMode() && state.headingCounter == 0);

    if (heading.GetLevel() == 1)
    {
        // Only a heading that asks for it restarts the numbering: a
        // restart anywhere else would leave the pages before it a group of
        // their own ("1(1)" followed by "1(3)").
        if (heading.RestartsPageNumbering())
        {
            StartGroup();
            m_numberingStarted = true;
        }
        // Set by level-1 headings only, so the headings below them keep the choice of their main
        // document. Any value other than 1 hides the number or the header.
        m_hidePageNumber = heading.m_showPageNumber != 1;
        m_hidePageHeader = heading.m_showPageHeader != 1;
    }

    int kind = ReportDocumentKind(heading.GetName());
    // The digital templates' cover is laid out as the cover of any report.
    if (kind < 0 && TextEqualsNoCase(heading.GetName(), "Försättsblad årsredovisning"))
        kind = kDocCover;
    // Only an alternative with "automatisk" in its name gets the generated contents page.
    // Otherwise the heading falls back to an ordinary title.
    if (kind == kDocContents || kind == kDocContentsAnnual)
    {
        CReportAlt* alt = heading.GetActiveAlt();
        if (!alt || FindNoCase(alt->GetName(), "automatisk") == std::string::npos)
            kind = -1;
    }

    if (!IsRtfMode() && GetEngine())
    {
        auto marker = std::make_unique<CRepPrintPlaceHolderPrintCommand>(&heading);
        // The marker is filled in before it is handed over, since the page owns it after the move.
        marker->y = GetEngine()->GetY();
        marker->text = heading.GetName();
        GetEngine()->CurrentPage().Add(std::move(marker));
    }

    if (pageBreak)
    {
        if (IsRtfMode())
            RequestPageBreak();
        else
            NeedLines(100);
    }
    else if ((regime != 0 && digital && (Version() == 21 || Version() == 33) &&
              TextEqualsNoCase(state.currentHeadingName, "_UpplupnaKostnaderForutbetaldaIntakter_Table")) ||
             heading.GetNoteFlag() || AtTopLeft())
    {
    }
    else if (kind != kDocCover)
    {
        // The gap is left out when a page break was asked for, before notes, at the top of a page
        // and before the cover. The empty branch above exists to keep those cases away from this
        // one.
        NewLine(75);
    }

    // Outside digital reports, and for the manual alternative without digital filing, the
    // certificate is printed as an ordinary title with its own texts. VisitText makes a matching
    // test to decide whether those texts are printed; if the two drift apart, the certificate
    // comes out twice or loses its text.
    if (kind == kDocCertificate)
    {
        CReportAlt* alt = heading.GetActiveAlt();
        if (regime == 0 || !digital)
            kind = -1;
        else if (!m_settings.digitalFiling && alt && alt->GetName() == "Fastställelseintyg - manuellt alternativ")
            kind = -1;
    }
    if (kind == kDocBalanceSheet && m_settings.balanceLayout == 2)
        kind = kDocShortBalance;
    else if (kind == kDocIncomeStatement && m_settings.incomeLayout == 1)
        kind = kDocFunctionIncome;
    else if (kind == kDocIncomeStatement && m_settings.incomeLayout == 2)
        kind = kDocShortIncome;

    const std::string title = m_swedish ? heading.GetSwedishText() : heading.GetEnglishText();
    switch (kind)
    {
    case kDocCover:
        PrintCoverPage();
        // A new group after the cover makes the following pages count from their own start.
        StartGroup();
        return;
    case kDocIncomeStatement:
    case kDocBalanceSheet:
    case kDocShortIncome:
    case kDocShortBalance:
    case kDocFunctionIncome:
    {
        // The mode tells the statement printer which columns to head, and English adds 64: an
        // income statement is 7 in Swedish and 71 in English.
        int mode = kind == kDocIncomeStatement ? 7
                   : kind == kDocShortIncome   ? 15
                   : kind == kDocBalanceSheet  ? 6
                   : kind == kDocShortBalance  ? 38
                                               : 4;
        if (!m_swedish)
            mode += 64;
        // Every statement prints the heading's title over its columns (the
        // function-divided one prints it itself); the abridged balance sheet
        // too, which would otherwise stand on its page without a title.
        const bool withTitle = kind != kDocFunctionIncome;
        if (m_settings.printStatement)
        {
            // While the flag is set, OnPageTop repeats the column headings on each page the
            // statement runs on to, using the mode stored here. It has to be cleared before
            // anything else is printed, or later pages would get them too. If the printer returns
            // false, only the title is printed below.
            m_inStatement = true;
            m_statementHeaderMode = mode;
            const bool printed = m_settings.printStatement(*this, kind, mode, Resolve(title), withTitle);
            m_inStatement = false;
            if (printed)
            {
                NewLine(100);
                return;
            }
        }
        PrintOrdinaryTitle(heading, kind);
        return;
    }
    // These four kinds print nothing, not even a title.
    case kDocGroupIncome:
    case kDocGroupBalance:
    case kDocParentIncome:
    case kDocParentBalance:
        return;
    case kDocCertificate:
        PrintAdoptionCertificate(heading);
        return;
    case kDocContents:
    case kDocContentsAnnual:
        PrintContentsPage(false);
        return;
    default:
        PrintOrdinaryTitle(heading, kind);
        if (kind == kDocDirectorsReport && regime != 0 && digital)
            PrintDirectorsReportOpening(heading);
        return;
    }
}

// Chooses how many lines must stay with the title, builds the text, prints it and adds the amount
// caption or spacing that the heading's flags ask for.
void CRepVisitorPrint::PrintOrdinaryTitle(CReportRub& heading, int)
{
    ReportPrintState& state = GetReportPrintState();
    const int regime = Regime();
    const bool digital = Digital();
    std::string text = Resolve(m_swedish ? heading.GetSwedishText() : heading.GetEnglishText());
    // Later rules replace earlier ones: a note keeps 8 lines and a heading below level 3 keeps 5,
    // whatever the caller asked for. The appropriation rule can only raise the number, so a
    // level-4 heading there goes from 5 to 14.
    int keep = state.titleBeforeCertificate ? 2 : state.keepLines;
    if (heading.GetNoteFlag())
        keep = 8;
    else if (heading.GetLevel() > 3)
        keep = 5;
    // The appropriation of a digital report (the means at the meeting's
    // disposal and the board's proposal for them) is read as one: it
    // starts a page rather than leave the proposal alone on the next.
    if (digital && TextEqualsNoCase(heading.GetDocId(), "Resultatdisposition_Forvaltningsberattelse"))
        keep = std::max(keep, kAppropriationLines);
    NeedLines(keep);
    text = TrimRightBlanks(text);
    const std::string& name = heading.GetDocId();
    // The title is emptied for these ids without a regime, or in regime 2 from 2016 on. yearEnd is
    // compared as text: "2015-12-31" sorts before "2016" and "2016-12-31" after it.
    if ((TextEqualsNoCase(name, "S1000") || TextEqualsNoCase(name, "S2010")) &&
        (regime == 0 || (regime == 2 && m_settings.yearEnd >= "2016")))
        text.clear();
    if (heading.GetNoteFlag())
        text = FormatNoteTitle(text, m_swedish, heading);
    int alignment = 0;
    const CReportFont font = HeadingFont(heading, alignment);
    ApplyFont(font);
    m_lastPrintedTitle = text;
    // An empty title normally ends the work here. The appropriation and the multi-year overview go
    // on, because their caption line is still to be printed.
    if (text.empty() && !state.appropriationHeading && !state.multiYearHeading)
        return;
    PrintWrapped(text, font, 0, 100, false, alignment);
    const std::string& current = state.currentHeadingName;
    if ((regime == 3 || (regime == 2 && Version() == 21)) && digital && TextEqualsNoCase(current, "NoterAbstract"))
        PrintAmountUnitLine();
    if (state.appropriationHeading && digital && !TextEqualsNoCase(current, "ForslagDispositionAbstract") &&
        !TextEqualsNoCase(current, "UtdelningBeslutadExtraBolagsstammaAbstract"))
        PrintAmountCaptionLine();
    // PrintAmountCaptionLine does its own line feeds for the overview. For an appropriation it
    // leaves the line open, and the NewLine in the other branch ends it.
    if (state.multiYearHeading)
        PrintAmountCaptionLine();
    else
        NewLine(100);
    if (heading.GetLevel() == 1 && heading.GetName().find("Ställda säkerheter och ansvarsförbindelser") == std::string::npos)
        NewLine(100);
}

void CRepVisitorPrint::PrintAmountUnitLine()
{
    // With an empty caption the result still begins with the joining word and its blanks, which
    // the offset cuts off: 3 characters in Swedish, 4 in English. The offsets depend on the
    // wording in FormatAmountCaption and have to change with it; substr throws if the result is
    // shorter.
    const std::string unit = FormatAmountCaption("", m_swedish, m_settings.amountUnit).substr(m_swedish ? 3 : 4);
    const std::string text = m_swedish ? "Belopp i " + unit + " om inget annat anges."
                                       : "Amounts in " + unit + " unless otherwise stated.";
    ApplyFont(m_fonts.body);
    NewLine(200);
    PrintAt(0, text, 0);
    NewLine(50);
}

void CRepVisitorPrint::PrintAmountCaptionLine()
{
    ReportPrintState& state = GetReportPrintState();
    const int regime = Regime();
    // Placement 1 sets the caption to the right, 2 leaves it out but keeps the line feed, and any
    // other value sets it to the left. Only the multi-year overview in regimes 2 and 3 reads the
    // setting.
    int placement = 1;
    if (state.multiYearHeading && (regime == 2 || regime == 3))
        placement = m_settings.multiYearCaptionPlacement;
    if (placement == 2)
    {
        NewLine(100);
        return;
    }
    std::string caption = m_swedish ? "Belopp" : "Amounts";
    ApplyFont(m_fonts.table);
    if (state.multiYearHeading)
        caption = FormatAmountCaption(caption, m_swedish, m_settings.multiYearUnit);
    else if (state.appropriationHeading)
        caption = FormatAmountCaption(caption, m_swedish, m_settings.amountUnit);
    if (placement == 1)
    {
        // The appropriation's caption stands over its amounts, which end
        // where the table's cells end, short of the margin.
        PrintRight(state.appropriationHeading ? 100 - kCellRightGap : 100, caption, 0);
        if (!state.appropriationHeading)
            NewLine(100);
    }
    else
    {
        NewLine(100);
        PrintAt(0, caption, 0);
    }
}

void CRepVisitorPrint::PrintContentsPage(bool withoutTitle)
{
    CReportFont font = m_fonts.heading[0];
    font.size = m_fonts.table.size;
    font.bold = true;
    ApplyFont(font);
    if (!withoutTitle)
    {
        PrintAt(24, m_swedish ? "Innehållsförteckning:" : "Table of contents:", 0);
        PrintRight(86, m_swedish ? "Sida" : "Page", 1);
        NewLine(100);
        NewLine(100);
    }
    font.bold = false;
    ApplyFont(font);
    int income = -1, balance = -1;
    const bool notes = m_contents.FindNotesEntries(Regime(), income, balance);
    for (int i = 0; i < m_contents.GetCount(); ++i)
    {
        // When "Noter" has an entry of its own, the two partial notes entries are left out here,
        // and VisitRub stretches the range of "Noter" to cover them.
        if (notes && (i == income || i == balance))
            continue;
        CReportRub* heading = m_contents.GetHeading(i);
        const std::string title = Resolve(m_swedish ? heading->GetSwedishText() : heading->GetEnglishText());
        PrintAt(24, title, 0);
        // The shared string is handed over, not its present content. Headings further on in the
        // report have no page yet, and SetPageRange fills in the same string later.
        PrintStringRef(86, std::shared_ptr<const std::string>(m_contents.GetPageText(i)));
        NewLine(100);
    }
    if (Regime() != 0 && Digital())
        NewLine(300);
    NewLine(100);
}
