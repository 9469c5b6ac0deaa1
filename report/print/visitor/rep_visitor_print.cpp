/*
 * Walks the report and prints it, either through the page engine or as RTF. PrintContents loads
 * the fields, renumbers the notes and starts the walk; VisitRub prepares the flags for a heading
 * and holds its title back until the first item prints, so that title and text can be kept
 * together. VisitAlt passes the parts on to VisitText and VisitTabell, and once a heading is done
 * VisitRub writes its page range into the table of contents. OnPageTop draws the page headers.
 * Much of the state is in ReportPrintState, outside the visitor, and has to be reset when a
 * heading or a printout ends.
 */
#include "report/print/visitor/rep_visitor_print.h"

#include "print/line_print.h"
#include "print/print_state.h"
#include "print/rtf/markup_rtf.h"
#include "print/rtf/rtf_file.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/markup_runs.h"
#include "report/editor/rep_not_man.h"
#include "report/fields/ar_field_man.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_element.h"
#include "report/model/report_doc.h"
#include "report/print/heading_markers.h"
#include "report/print/visitor/report_print_state.h"
#include "report/print/visitor/report_print_texts.h"
#include "report/print/visitor/statement_printer.h"
#include "report/values/statement_headings.h"
#include "report/values/table_values.h"
#include "report/values/visitor_get_data.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

#include <algorithm>

namespace
{
constexpr int kSwiss = 32;
// The mark of a draft's page headers.
constexpr int kTextDraftMark = 27313;
constexpr int kTextDraftMarkEnglish = 27314;

// The adoption certificate's document id in the digital templates and the older ones.
bool IsAdoptionCertificateId(const std::string& name)
{
    return TextEqualsNoCase(name, "Faststallelseintyg") || TextEqualsNoCase(name, "FaststallelseintygAbstract") ||
           TextEqualsNoCase(name, "S1890");
}
} // namespace

CRepVisitorPrint::CRepVisitorPrint(CReportCtrlBase* report, CArFieldMan* fields, CReportPrintSettings settings)
    : m_report(report), m_fields(fields), m_settings(std::move(settings))
{
    // Without a report the table of contents stays empty.
    m_contents.Collect(report ? report->GetDataDoc() : nullptr);
    Construct();
}

// Takes a table of contents that is already built instead of walking the document. The copy has
// page texts of its own, so this printout does not write into the caller's.
CRepVisitorPrint::CRepVisitorPrint(CReportCtrlBase* report, CArFieldMan* fields, CReportPrintSettings settings,
                                   const CRepContentsTable& contents)
    : m_report(report), m_contents(contents), m_fields(fields), m_settings(std::move(settings))
{
    Construct();
}

// Shared by both constructors. The fonts are derived from m_settings, which must therefore be in
// place before this runs.
void CRepVisitorPrint::Construct()
{
    m_fonts = ReportFontsOf(m_settings.fonts);
    // Every printout of the report, the RTF document as well, prints its
    // embedded statements from the closing's templates unless the caller
    // gave a printer of its own.
    InstallReportStatementPrinter(m_settings);
    ResetPrintState();
}

// The flag is in the shared state and would otherwise still be set for whatever is printed next.
CRepVisitorPrint::~CRepVisitorPrint() { GetReportPrintState().inNotes = false; }

// Here -1 stands for "none yet": no page recorded for the contents, no notes started and no
// current item.
void CRepVisitorPrint::ResetPrintState()
{
    m_lastContentsPage = -1;
    m_lastEnginePage = -1;
    m_headerOffsetMm = 22;
    m_notesStartPage = -1;
    m_numberingStarted = false;
    m_currentAlt = nullptr;
    m_currentItem = -1;
    m_inStatement = false;
    m_hidePageNumber = false;
    m_hidePageHeader = false;
    GetReportPrintState().inNotes = false;
}

// The selection is copied and m_selection points at the copy, so the caller's list may go away. A
// set m_selection is also what makes VisitRub skip the headings marked as not printed; here they
// only lose their entries in the contents.
void CRepVisitorPrint::RemoveUnselectedFromContents(const CReportSelection& selection)
{
    m_selectionCopy = selection;
    m_selection = &m_selectionCopy;
    for (const auto& [heading, print] : selection)
        if (!print)
            m_contents.RemoveHeading(heading);
}

// ---- rules -------------------------------------------------------------------

int CRepVisitorPrint::Regime() const { return GetReportClosing().TemplateVersion().GetRegime(); }

// Read only: without a regime the flag counts as off, and it is left as the
// closing has it (printing never changes the closing).
bool CRepVisitorPrint::Digital() const
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return version.GetRegime() != 0 && version.IsDigital();
}

// Reports that are not digital give -1, so a test such as Version() == 21 also implies a digital
// report.
int CRepVisitorPrint::Version() const
{
    return Digital() ? GetReportClosing().TemplateVersion().GetStoredVersion() : -1;
}

// The context points at this visitor's settings and fields, so it must not outlive the visitor.
// The heading name is the current one and is right only while that heading is being printed.
CTableSelectionContext CRepVisitorPrint::SelectionContext() const
{
    CTableSelectionContext c;
    c.regime = Regime();
    c.digital = Digital();
    c.version = Version();
    c.headingName = GetReportPrintState().currentHeadingName;
    c.fifthRowRule = GetReportPrintState().fifthRowRule;
    c.settings = &m_settings;
    c.fields = m_fields;
    return c;
}

std::string CRepVisitorPrint::Resolve(const std::string& text) const { return ResolveReportPlaceholders(text, m_fields); }

// A list given in the settings wins and the callback is asked only when that list is empty. With
// neither, the result is empty and no signature lines are printed.
std::vector<CReportSigner> CRepVisitorPrint::BoardSigners() const
{
    if (!m_settings.boardSigners.empty() || !m_settings.boardSignerList)
        return m_settings.boardSigners;
    return m_settings.boardSignerList(m_swedish);
}

std::vector<CReportSigner> CRepVisitorPrint::MeetingSigners() const
{
    if (!m_settings.meetingSigners.empty() || !m_settings.meetingSignerList)
        return m_settings.meetingSigners;
    return m_settings.meetingSignerList(m_swedish);
}

// reduce is taken off the size, which does not go below 1: size 9 with reduce 2 prints as 7. The
// bold and italic arguments can add a style but not take away one that the font has.
void CRepVisitorPrint::ApplyFont(const CReportFont& font, int reduce, bool bold, bool italic)
{
    SetFont(font.face.c_str(), kSwiss, std::max(1, font.size - reduce), font.bold || bold, font.italic || italic,
            font.underline);
}

CTableLookRules CRepVisitorPrint::TableLookRules() const
{
    CTableLookRules rules;
    rules.regime = Regime();
    rules.digitalSubmission = Digital();
    rules.templateVersion = Version();
    rules.docId = GetReportPrintState().currentHeadingName;
    return rules;
}

// Does two things: it sets the cell's font for the text that follows and returns the alignment
// code, in the form PrintAligned takes.
int CRepVisitorPrint::ApplyCellFont(const CRepTabell& table, int row, int column, int defaultAlignment, int reduce)
{
    CTextFormatInfo format;
    format.Init(false);
    FormatReportTableCell(m_settings.fonts, format, table, row, column, TableLookRules(), false);
    ApplyFont(FontOfFormat(format, m_fonts.table), reduce);
    return format.GetAlignmentCode(defaultAlignment);
}

// Only works out the font and the alignment; nothing is set in the printer until the caller uses
// them.
CReportFont CRepVisitorPrint::TextFont(const CRepText& text, int& alignment) const
{
    CTextFormatInfo format;
    format.Init(false);
    m_settings.fonts.FormatText(format, text);
    alignment = format.GetAlignmentCode(0);
    return FontOfFormat(format, m_fonts.body);
}

CReportFont CRepVisitorPrint::HeadingFont(const CReportRub& heading, int& alignment) const
{
    CTextFormatInfo format;
    format.Init(false);
    m_settings.fonts.FormatHeading(format, heading);
    alignment = format.GetAlignmentCode(0);
    return FontOfFormat(format, m_fonts.heading[0]);
}

// Code 1 centres between the edges, 2 ends at the right edge, and any other code starts at the
// left edge.
void CRepVisitorPrint::PrintAligned(int alignment, int left, int right, const std::string& text)
{
    if (alignment == 1)
        PrintCentered(left, right, text, 0);
    else if (alignment == 2)
        PrintRight(right, text, 0);
    else
        PrintAt(left, text, 0);
}

// Gives 0 for RTF and when there is no engine, so code that compares pages sees no change of page
// there.
int CRepVisitorPrint::EnginePage() { return GetEngine() && !IsRtfMode() ? GetEngine()->GetPage() : 0; }

// Without a page engine the arguments are left untouched, so callers must initialise them.
// EngineMoveTo does nothing in the same cases, which lets the two-column code run for RTF without
// going back up.
void CRepVisitorPrint::EngineGetPosition(int& x, int& y, int& page)
{
    if (GetEngine() && !IsRtfMode())
        GetEngine()->GetPosition(x, y, page);
}

void CRepVisitorPrint::EngineMoveTo(int x, int y, int page)
{
    if (GetEngine() && !IsRtfMode())
        GetEngine()->MoveTo(x, y, page);
}

void CRepVisitorPrint::StartGroup()
{
    StartPageGroup();
    // Read after StartPageGroup, so that it is the new group's first page. VisitRub subtracts it
    // to get page numbers within the group.
    if (GetEngine() && !IsRtfMode())
        m_groupStartPage = GetEngine()->GetGroupStart();
}

// Takes one of three ways: RTF with markup converts the codes to RTF, RTF without markup passes
// the text on as it is, and the page engine gets its text through markup runs.
void CRepVisitorPrint::PrintWrapped(const std::string& text, const CReportFont& font, int left, int right, bool markup,
                                    int alignment)
{
    if (IsRtfMode() && markup)
    {
        // The text now holds RTF codes of its own. The scope object has to live until the print
        // call is done, which is why the call is inside this block.
        CRawRtfTextScope raw;
        PrintWrappedTextAligned(alignment, markup::MarkupToRtf(text), font.face.c_str(), font.size, left, right,
                                font.bold, font.italic, font.underline);
        return;
    }
    std::string shown = text;
    if (!IsRtfMode())
    {
        // Every alignment flows through the layout that reads the markup's
        // own codes (checked ones only: any other "@", and every "@" of a
        // plain text, prints as itself), so styled words keep their style.
        CMarkupRuns runs;
        if (markup)
            runs = MarkupToRuns(text);
        else
            runs.runs.push_back(CMarkupRun{text});
        shown = RunsToMarkup(runs);
        // Each tab becomes one blank in centred and right-aligned text; left-aligned text keeps
        // its tabs.
        if (alignment == 1 || alignment == 2)
            std::replace(shown.begin(), shown.end(), '\t', ' ');
    }
    PrintWrappedTextAligned(alignment, shown, font.face.c_str(), font.size, left, right, font.bold, font.italic,
                            font.underline);
}

// ---- the printable -----------------------------------------------------------

int CRepVisitorPrint::PrintContents(unsigned)
{
    ReportPrintState& state = GetReportPrintState();
    state.printing = true;
    state.inNotes = false;
    // Switched off before the first page of the report is laid out and on again after the walk, so
    // that the change covers the report only.
    KeepFooterReserve(false);
    // Done before the walk, since titles, texts and page headers all resolve their placeholders
    // from these fields.
    if (m_fields)
    {
        CArFieldVisitor& visitor = m_fields->LoadStandardFields();
        if (m_report)
            visitor.VisitCtrl(*m_report);
        m_fields->LoadCompanyFields();
    }
    // The notes are renumbered before anything prints, so that the titles come out with their
    // final numbers.
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (document && ReportCtrlHooks().renumberNotes)
        ReportCtrlHooks().renumberNotes(*document);
    // Asks for more lines than a page has left, so that the report starts on a page of its own,
    // and then opens the group its page numbers count from.
    NeedLines(200);
    StartGroup();
    // VisitRub adds one before it uses the counter, so the first heading gets 0.
    state.headingCounter = -1;
    // With m_heading set, only that heading and what is under it is printed.
    if (m_heading)
        VisitRub(*m_heading);
    else if (m_report)
        VisitCtrl(*m_report);
    state.headingCounter = -1;
    // Points into the document, so it must not be left in the shared state after the walk.
    state.pendingHeading = nullptr;
    // Printouts after the report in the same job keep room for their footers.
    KeepFooterReserve(true);
    return 1;
}

int CRepVisitorPrint::EndPrint()
{
    GetReportPrintState().printing = false;
    print_state::SetNoFooterReserve(false);
    return 1;
}

// The stored flag has the opposite sense: keep true means "no reserve" false. The page is then set
// up again in its present orientation, as the flag alone does not change a page already measured;
// that needs an engine with a measuring device context.
void CRepVisitorPrint::KeepFooterReserve(bool keep)
{
    print_state::SetNoFooterReserve(!keep);
    CLinePrint* engine = IsRtfMode() ? nullptr : GetEngine();
    if (engine && engine->GetMeasuringDC())
        engine->SetupPage(*engine->GetMeasuringDC(), engine->CurrentPage().orientation);
}

// Has three forms: with a header, the company name and organisation number; with only the number
// shown, one line of space instead of the name; with both hidden, nothing but the draft mark.
// Pages that a statement continues on get its column headings as well.
int CRepVisitorPrint::OnPageTop(int headerMode, int pageInGroup)
{
    const std::string face = m_fonts.heading[0].face;
    int lines = 0;
    if (!m_hidePageHeader)
    {
        SetFont(face.c_str(), kSwiss, 10, true);
        const std::string name = Resolve("#Företagsnamn#");
        // The header is drawn while a page opens: the position is read and
        // restored directly (asking for it would apply the page break again).
        const int x = GetEngine() ? GetEngine()->GetX() : 0;
        const int y = GetEngine() ? GetEngine()->GetY() : 0;
        // Returns how many lines the name took. The loop further down steps past that many, so the
        // organisation number lands below a long name instead of on top of it.
        lines = PrintTextLinesAtPosition(*this, m_headerOffsetMm, name);
        if (GetEngine() && !IsRtfMode())
        {
            GetEngine()->SetX(x);
            GetEngine()->SetY(y);
        }
    }
    else if (m_hidePageNumber)
    {
        // A page without header (the cover) still says it is a draft.
        if (m_settings.draft)
        {
            SetFont(face.c_str(), kSwiss, 10, true);
            PrintAtMm(120, LoadResString(m_swedish ? kTextDraftMark : kTextDraftMarkEnglish), 0);
        }
        return 1;
    }
    else
    {
        lines = 1;
    }
    // A draft says so on every page, beside the page number.
    if (m_settings.draft)
    {
        SetFont(face.c_str(), kSwiss, 10, true);
        PrintAtMm(120, LoadResString(m_swedish ? kTextDraftMark : kTextDraftMarkEnglish), 0);
    }
    SetFont(face.c_str(), kSwiss, 8, false);
    // pageInGroup counts from 0 and the printed number from 1.
    if (!m_hidePageNumber)
        PrintPageNumber(190, pageInGroup + 1, true);
    SetFont(face.c_str(), kSwiss, 10, true);
    for (int i = 0; i < lines; ++i)
        NewLine(100);
    SetFont(face.c_str(), kSwiss, 8, false);
    if (!m_hidePageHeader)
        PrintAtMm(m_headerOffsetMm, Resolve("#Orgnr#"), 1);
    NewLine(100);
    if (m_inStatement)
    {
        (void)headerMode;
        // A statement that goes on: its amount column headings again.
        PrintStatementPageHeadings(*this, m_statementHeaderMode);
        SetFont(face.c_str(), kSwiss, 8);
        NewLine(100);
    }
    return 1;
}

// ---- the walk ----------------------------------------------------------------

void CRepVisitorPrint::VisitDoc(CReportDoc& document)
{
    // A new layout places the headings' titles afresh.
    if (!IsRtfMode())
        ForgetPlacedHeadings();
    CRepVisitorAllData::VisitDoc(document);
    GetReportPrintState().inNotes = false;
}

// Handles one heading from start to end: decides whether it is printed, sets the flags for its
// title, prints or queues the title, walks the content, clears the flags and records the pages.
// Headings below it come back into this method during the walk.
void CRepVisitorPrint::VisitRub(CReportRub& heading)
{
    ReportPrintState& state = GetReportPrintState();
    const int regime = Regime();
    const bool digital = Digital();
    const std::string& name = heading.GetDocId();
    // Once set, the flag stays on for the headings that follow until the walk ends; it is not
    // cleared when a note is done. VisitText uses it to tell comments in notes from other texts.
    if (digital && (heading.GetNoteFlag() || TextEqualsNoCase(name, "NoterAbstract")))
        state.inNotes = true;
    CReportAlt* alternative = heading.GetActiveAlt();
    // Counted before the tests below, so headings that are left out also move the counter.
    ++state.headingCounter;
    // A heading missing from the selection is printed; only an entry marked false stops it.
    // Returning here also drops everything under the heading, since the base walk is not reached.
    if (m_selection)
        for (const auto& [listed, print] : *m_selection)
            if (listed == &heading && !print)
                return;
    if (IsNoteLeftOut(heading) || IsUnwrittenUserDocument(heading))
        return;
    // The heading's name and kind hold while its own title prints (a
    // heading without parts prints it at once: the notes' amount line goes
    // under "Noter").
    state.currentHeadingName = name;
    auto is = [&](const char* n) { return TextEqualsNoCase(name, n); };
    // The same two flags are raised by different element ids depending on regime and digital form.
    // PrintOrdinaryTitle reads them for the amount captions, so an id missing here costs that
    // table its caption.
    if (regime == 2 && !digital)
    {
        state.appropriationHeading = is("S1998");
        state.multiYearHeading = is("S1997");
    }
    else if ((regime == 2 || regime == 3) && digital)
    {
        state.appropriationHeading =
            is("MedelDisponeraAbstract") || is("ForslagDispositionAbstract") || is("UtdelningBeslutadExtraBolagsstammaAbstract");
        // A K2 overview that holds its table itself (older reports) prints
        // the caption under its title; one that groups the table's part
        // leaves the caption to that part.
        state.multiYearHeading = is("Flerarsoversikt2") ||
                                 (regime == 2 && is("Flerarsoversikt") && heading.GetSubHeadingCount() == 0);
    }
    else if (regime == 3)
    {
        state.multiYearHeading = is("S0110");
        state.appropriationHeading = is("S0260");
    }
    else
    {
        state.appropriationHeading = false;
        state.multiYearHeading = false;
    }

    // A title with items after it waits, because the first item knows how many lines should follow
    // the title on the page. Without items nothing would ever print it, so it goes out at once.
    if (!alternative || alternative->GetPartCount() == 0)
        PrintHeading(heading);
    else
        state.pendingHeading = &heading;

    // m_lastContentsPage counts from 0 and the printed start from 1. If the last entry ended on
    // page index 2, which prints as 3, this heading starts on 3 when it shares that page and on 4
    // when it breaks or the engine has already moved on.
    int startPage = m_lastContentsPage + 1;
    if (heading.m_pageBreak == 1 || (m_lastEnginePage >= 0 && m_lastEnginePage != EnginePage()))
        startPage = m_lastContentsPage + 2;

    if (regime == 3 && digital && is("Resultatdisposition_Not"))
    {
        CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
        // The note shows the content of the heading in the directors' report ahead of its own. The
        // base walk is called directly, so that heading's title is not queued and its page range
        // is not touched.
        if (CReportRub* other = FindHeadingByElementName(document, "Resultatdisposition_Forvaltningsberattelse"))
            CRepVisitorAllData::VisitRub(*other);
    }
    CRepVisitorAllData::VisitRub(heading);

    // Cleared after the walk, since headings below this one have set their own values in the
    // meantime and nothing that follows may inherit them.
    state.appropriationHeading = false;
    state.multiYearHeading = false;
    if (heading.GetNoteFlag())
        NewLine(50);
    state.currentHeadingName.clear();
    // No item printed the title. Left in place, it would come out in front of the next heading's
    // text.
    if (state.pendingHeading == &heading)
        state.pendingHeading = nullptr;

    if (IsRtfMode())
        return;
    // Index within the page group: engine page 7 in a group that started on 5 gives 2, recorded as
    // page 3.
    const int page = EnginePage() - m_groupStartPage;
    if (heading.RestartsPageNumbering())
        startPage = 1;
    if (TextEqualsNoCase(heading.GetSwedishText(), "Noter till balansräkning"))
    {
        int income = -1, balance = -1;
        // The contents page shows one "Noter" entry for all the notes. Its range is written again
        // here, from where "Noter" began to where the notes to the balance sheet end.
        if (m_contents.FindNotesEntries(regime, income, balance) && m_notesStartPage >= 0)
        {
            const int notes = m_contents.IndexOfTitle("Noter");
            if (notes >= 0)
                m_contents.SetPageRange(m_contents.GetHeading(notes), m_notesStartPage, page + 1, digital);
        }
    }
    if (regime == 2 && TextEqualsNoCase(heading.GetSwedishText(), "Noter"))
        m_notesStartPage = startPage;
    // Only main documents that show their page number move these two marks; the headings inside
    // them leave the start of the next entry unchanged.
    if (m_contents.SetPageRange(&heading, startPage, page + 1, digital))
    {
        m_lastContentsPage = page;
        m_lastEnginePage = EnginePage();
    }
}

void CRepVisitorPrint::VisitAlt(CReportAlt& alternative)
{
    m_currentAlt = &alternative;
    m_currentItem = -1;
    // This alternative's parts are not printed; the signature block takes their place.
    if (TextEqualsNoCase(GetReportPrintState().currentHeadingName, "s1880Stem"))
    {
        PrintSignatureDateNote();
    }
    else
    {
        for (int i = 0; i < alternative.GetPartCount(); ++i)
        {
            // Counted from 1, while GetPart counts from 0. Used as an index, m_currentItem
            // therefore names the part after the current one, and VisitText depends on that.
            m_currentItem = i + 1;
            CRepAltItem* part = alternative.GetPart(i);
            if (part->IsTable())
                VisitTabell(static_cast<CRepTabell&>(*part));
            else
                VisitText(static_cast<CRepText&>(*part));
        }
    }
    m_currentAlt = nullptr;
    m_currentItem = -1;
}

// Called by an item's printing before its own first line. Does nothing when no title is waiting,
// so a heading's title is printed once, by whichever item comes first.
void CRepVisitorPrint::PrintPendingHeading(int keepLines)
{
    ReportPrintState& state = GetReportPrintState();
    CReportRub* pending = state.pendingHeading;
    if (!pending)
        return;
    // Cleared before printing, so that nothing called from PrintHeading finds the title still
    // waiting. keepLines is set for this one title and put back afterwards.
    state.pendingHeading = nullptr;
    const int old = state.keepLines;
    state.keepLines = keepLines;
    PrintHeading(*pending);
    state.keepLines = old;
}

// Prints one paragraph, with the waiting title in front of it and, in some digital notes, a bold
// comment title. Each early return has to clear printingText, as the flag is in the shared state.
void CRepVisitorPrint::VisitText(CRepText& item)
{
    ReportPrintState& state = GetReportPrintState();
    state.printingText = true;
    const int regime = Regime();
    const bool digital = Digital();
    const bool certificate = digital && IsAdoptionCertificateId(state.currentHeadingName);
    bool skip = false;
    if (CReportRub* pending = state.pendingHeading)
    {
        CReportAlt* alt = pending->GetActiveAlt();
        const bool manual = certificate && !m_settings.digitalFiling && alt &&
                            alt->GetName() == "Fastställelseintyg - manuellt alternativ";
        // Only the certificate's title goes with as little as two lines; any
        // other title keeps its first lines with it on the page.
        state.titleBeforeCertificate = certificate;
        state.pendingHeading = nullptr;
        PrintHeading(*pending);
        state.titleBeforeCertificate = false;
        // PrintHeading has just printed the generated certificate, so the paragraph would repeat
        // it. The manual alternative is different: there only a title came out and the paragraphs
        // are the certificate.
        skip = certificate && !manual;
    }
    else if (certificate)
    {
        // For the second paragraph on, the title is no longer waiting, so the same question is put
        // to the alternative being walked.
        CReportAlt* alt = m_currentAlt;
        skip = !(alt && !m_settings.digitalFiling && alt->GetName() == "Fastställelseintyg - manuellt alternativ");
    }
    if (skip)
    {
        state.printingText = false;
        return;
    }
    int alignment = 0;
    CReportFont font = TextFont(item, alignment);
    const std::string text = m_swedish ? item.GetSwedishText() : item.GetEnglishText();
    // A paragraph left for the user to write (the business before the seat)
    // leaves no gap while it is empty: the text after it starts its own.
    if (TrimWhite(text).empty() && m_currentAlt && m_currentItem >= 1 && m_currentAlt->IsTextAt(m_currentItem))
    {
        // As an index m_currentItem is the following part, so this applies to an empty paragraph
        // with another text after it. One followed by a table is not stopped here.
        state.printingText = false;
        return;
    }

    const std::string& name = state.currentHeadingName;
    if (!text.empty() && regime != 0 && digital && (regime == 3 || (regime == 2 && Version() == 21)) &&
        FindNoCase(name, "Kommentar") == std::string::npos && !TextEqualsNoCase(name, "S1900") &&
        !TextEqualsNoCase(name, "S1920") && !TextEqualsNoCase(name, "S1980") && !TextEqualsNoCase(name, "S5010") &&
        state.inNotes && m_currentAlt && m_currentAlt->GetPartCount() > 1)
    {
        std::string title = "Kommentar";
        // With three parts, a text in third place gets "Kommentar till not" and one in first place
        // "Kommentar". The two headings on depreciation principles lose the plain title in regime
        // 3, and names that UsesPlainCommentTitle accepts keep the short form even in last place.
        if (m_currentItem == m_currentAlt->GetPartCount() && !UsesPlainCommentTitle(name))
            title = "Kommentar till not";
        else if (regime == 3 &&
                 (TextEqualsNoCase(name, "RedovisningsprinciperAvskrivningImmateriellaAnlaggningstillgangar") ||
                  TextEqualsNoCase(name, "RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar")))
            title.clear();
        if (!title.empty())
        {
            CReportFont bold = font;
            bold.bold = true;
            PrintWrapped(title, bold, 0, 100, true);
        }
    }
    // A sentence that introduces the table after it ("Styrelsen föreslår
    // … följande:") stays on the page with as many of the table's lines as
    // the table itself keeps together, so neither is left alone at a foot.
    if (!TrimWhite(text).empty() && m_currentAlt && m_currentItem >= 1 &&
        m_currentItem < m_currentAlt->GetPartCount() && m_currentAlt->GetPart(m_currentItem)->IsTable())
    {
        const auto& table = static_cast<const CRepTabell&>(*m_currentAlt->GetPart(m_currentItem));
        // A rough estimate of 80 bytes to a line: a text of 200 bytes counts as 3 lines. With a
        // table of 4 rows that asks for 3 + 1 + 7 = 11 lines; a table of 20 rows is capped at 10,
        // which gives 14.
        const int textLines = static_cast<int>(text.size() / 80) + 1;
        NeedLines(textLines + 1 + std::min(table.GetRowCount() + 3, 10));
    }
    // A text whose every sentence was left out for want of its field's value
    // prints as an empty paragraph does: not at all.
    const std::string resolved = ResolveReportText(text, m_fields);
    if (TrimWhite(resolved).empty() && !TrimWhite(text).empty())
    {
        state.printingText = false;
        return;
    }
    // The alignment is the one TextFont returned. The resolved text is passed as markup, so style
    // codes in it take effect.
    PrintWrapped(resolved, font, 0, 100, true, alignment);
    NewLine(100);
    state.printingText = false;
}
