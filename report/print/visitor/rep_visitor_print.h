#pragma once

#include "print/rtf/print_data_rtf.h"
#include "report/model/rep_visitor.h"
#include "report/print/visitor/rep_contents_table.h"
#include "report/print/visitor/report_print_settings.h"
#include "report/print/visitor/table_selection.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArFieldMan;
class CReportAlt;
class CReportCtrlBase;
class CReportRub;
class CRepTabell;
class CRepText;

// The user's choice of documents: (heading, print flag) pairs; a heading
// that is not listed prints.
using CReportSelection = std::vector<std::pair<const CReportRub*, bool>>;

// Turns the annual report into print commands or RTF: a report visitor
// that walks headings, alternatives, tables and texts, and a printable that
// emits what it finds through CPrintDataRTF's operations. A visitor prints
// once: the caller says what to print, hands it to one print job or RTF
// export and deletes it afterwards (the recorded pages keep the contents
// page's page texts themselves).
class CRepVisitorPrint : public CRepVisitorAllData, public CPrintDataRTF
{
public:
    // Collects the contents entries of the report's data document.
    CRepVisitorPrint(CReportCtrlBase* report, CArFieldMan* fields, CReportPrintSettings settings);
    // The same, with the contents table (headings and page texts) of an
    // earlier pass that already found the page numbers.
    CRepVisitorPrint(CReportCtrlBase* report, CArFieldMan* fields, CReportPrintSettings settings,
                     const CRepContentsTable& contents);
    ~CRepVisitorPrint() override;

    void ResetPrintState();
    // Sets the selection and drops the deselected headings from the contents.
    void RemoveUnselectedFromContents(const CReportSelection& selection);

    void SetHeadingToPrint(CReportRub* heading) { m_heading = heading; }
    void SetSwedish(bool swedish) { m_swedish = swedish; }
    bool IsSwedish() const { return m_swedish; }
    const CRepContentsTable& GetContents() const { return m_contents; }
    CReportPrintSettings& Settings() { return m_settings; }

    // ---- the printable -----------------------------------------------------
    int PrintContents(unsigned flags) override;
    int OnPageTop(int headerMode, int pageInGroup) override;
    int EndPrint() override;

    // ---- the walk ----------------------------------------------------------
    void VisitDoc(CReportDoc& document) override;
    void VisitRub(CReportRub& heading) override;
    void VisitAlt(CReportAlt& alternative) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;

    // ---- headings ----------------------------------------------------------
    void PrintHeading(CReportRub& heading);
    void PrintAmountUnitLine();
    void PrintAmountCaptionLine();
    void PrintContentsPage(bool withoutTitle);

    // ---- fixed pages -------------------------------------------------------
    void PrintCoverPage();
    void PrintDirectorsReportOpening(CReportRub& heading);
    void PrintSignaturesTable(CRepTabell& table);
    void PrintBoardSignatures(bool withDateColumn);
    void PrintSignatureDateNote();
    void PrintMeetingSigners();
    void PrintAuditorNote(CRepTabell& table, int auditForm);
    void PrintAdoptionCertificate(CReportRub& heading);
    // Approves the board's proposal, a liquidator signs, the decision text.
    void GetAdoptionCertificateChoice(CReportRub& heading, bool amountNotZero, bool& approves, bool& liquidator,
                                      std::string& decision);

    // ---- tables ------------------------------------------------------------
    bool ShouldSplitTable(CRepTabell& table, int& splitColumn, int& hiddenCount);
    int PrintTable(CRepTabell& table, bool compute, bool countOnly, bool secondPart, int splitHidden);
    void PrintOtherProvisionsLine(CRepTabell& table);
    std::string FormatTableTitle(const std::string& titleValue, bool showFirstDate) const;

    // The rules of the current report (regime 0 never counts as digital).
    int Regime() const;
    bool Digital() const;
    int Version() const;

private:
    // The report's pages print no footer: while it lays them out no footer
    // reserve is kept, and the page being filled takes the new bottom at once.
    void KeepFooterReserve(bool keep);
    void Construct();
    CTableSelectionContext SelectionContext() const;
    std::string Resolve(const std::string& text) const;
    // The board's signers of the settings in the print language.
    std::vector<CReportSigner> BoardSigners() const;
    std::vector<CReportSigner> MeetingSigners() const;
    void ApplyFont(const CReportFont& font, int reduce = 0, bool bold = false, bool italic = false);
    // Sets the font of a table cell (row -1: a column heading) from the
    // report's format steps, the same the editor's grid shows, and answers
    // its alignment (0 left, 1 centred, 2 right; the column type's
    // `defaultAlignment` unless the cell, column, row or table sets one).
    int ApplyCellFont(const CRepTabell& table, int row, int column, int defaultAlignment, int reduce);
    // The closing's rules for the look of the tables of the current heading.
    CTableLookRules TableLookRules() const;
    // The fonts of a body text and of a heading by the same format steps,
    // with their alignment (0 left, 1 centred, 2 right; left unless the
    // element sets one).
    CReportFont TextFont(const CRepText& text, int& alignment) const;
    CReportFont HeadingFont(const CReportRub& heading, int& alignment) const;
    // One line of a cell: at `left`, centred between or right-aligned at `right`.
    void PrintAligned(int alignment, int left, int right, const std::string& text);
    void PrintPendingHeading(int keepLines);
    void PrintOrdinaryTitle(CReportRub& heading, int kind);
    void PrintWrapped(const std::string& text, const CReportFont& font, int left = 0, int right = 100,
                      bool markup = false, int alignment = 0);
    void StartGroup();
    // The engine's position (CPrintDataRTF's own position calls do nothing);
    // nothing in RTF mode.
    void EngineGetPosition(int& x, int& y, int& page);
    void EngineMoveTo(int x, int y, int page);
    int EnginePage();
    void PrintRows(CRepTabell& table, const std::vector<bool>& columns, const std::vector<bool>& rows,
                   const std::vector<int>& edges, const std::vector<int>& alignments, int reduce);
    void PrintNoneMarks(CRepTabell& table, const std::vector<bool>& columns, const std::vector<int>& edges,
                        const std::vector<int>& alignments, int reduce);
    bool IsEquityChange() const;

    CReportCtrlBase* m_report = nullptr;
    CReportRub* m_heading = nullptr;
    CRepContentsTable m_contents;
    int m_lastContentsPage = -1;
    int m_lastEnginePage = -1;
    int m_headerOffsetMm = 22;
    const CReportSelection* m_selection = nullptr;
    CReportSelection m_selectionCopy;
    int m_notesStartPage = -1;
    bool m_numberingStarted = false;
    CReportAlt* m_currentAlt = nullptr;
    int m_currentItem = -1;
    bool m_swedish = true;
    bool m_inStatement = false;
    int m_statementHeaderMode = 0;
    bool m_hidePageNumber = false;
    bool m_hidePageHeader = false;
    int m_groupStartPage = 0;
    std::string m_lastPrintedTitle;
    CArFieldMan* m_fields = nullptr;
    CReportPrintSettings m_settings;
    CReportFontSettings m_fonts; // of m_settings.fonts
};
