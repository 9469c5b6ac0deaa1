#pragma once

#include "print/page_spill.h"
#include "print/print_commands.h"
#include "print/print_state.h"

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPrintData;

// The line-print layout engine of one print job: keeps the output position
// (x, y, page) in twips, the page geometry, the pages of print commands with
// their settings, the page-header template, the keep-together block and the
// page-number groups. Printable objects drive it through their output
// operations; finished pages are played onto any print context.
class CLinePrint
{
public:
    static constexpr int kMaxGroups = 250;

    CLinePrint();
    virtual ~CLinePrint();
    CLinePrint(const CLinePrint&) = delete;
    CLinePrint& operator=(const CLinePrint&) = delete;

    // Job lifecycle.
    void BeginDocument(CPrintDC* measuringDC);
    void Reset();
    // The page's list; a page whose commands left memory is thawed first.
    CPrintCommandList& GetPageList(int index);
    int GetPageCount() const;
    int GetPageListCount() const { return static_cast<int>(m_pages.size()); }
    virtual void CancelJob();
    bool IsCancelled() const;
    // Takes back a last page opened by a break after the job's last content,
    // one that would print nothing but its page header; called once the
    // job is laid out, before the pages are counted.
    void DropEmptyLastPage();
    // While on (the default), pages the layout has left behind leave memory
    // and come back when asked for; off, every page stays in memory.
    void SetPageFreezing(bool on) { m_freezing = on; }
    bool IsPageFrozen(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_frozen.size()) && m_frozen[index].frozen;
    }
    // Bytes the frozen pages take in the job's spill file (0: none, or all
    // kept in memory because the file could not be written).
    std::uint64_t GetSpillFileSize() const { return m_spill ? m_spill->GetFileSize() : 0; }
    // The page's frozen commands could not be read back whole.
    bool LostCommands(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_frozen.size()) && m_frozen[index].lost;
    }

    // Geometry.
    int ColumnToX(int column) const;
    void SetupPage(CPrintDC& dc, int requestedOrientation);
    int GetPageWidth() const { return m_pageWidth; }
    int GetPageHeight() const { return m_pageHeight; }
    const CPrintRect& GetMargins() const { return m_margins; }
    int GetFooterLimit() const { return m_footerLimit; }
    int GetOrientation() const { return m_orientation; }
    int GetBodyTop() const { return m_bodyTop; }
    int GetTextWidth() const { return m_pageWidth - m_margins.left - m_margins.right; }
    int GetLimit() const { return m_pageHeight - m_margins.bottom; }
    bool AtTopLeft() const { return m_x == m_margins.left && m_y == m_margins.top; }
    void SetRequestedMargins(const print_state::CMarginsMm& mm) { m_requestedMargins = mm; }

    // Page settings of the current (or, during a pending break, the next) page.
    void SetDuplex(int duplex);
    void SetOrientation(int orientation);
    void SetMargins(const print_state::CMarginsMm& mm);
    void SetScale(int x, int y);
    void SetPrinter(const CPrinterNames* names, const CPrinterMode* mode);
    int GetSetupPage() const { return m_setupPage; }

    // Fonts and lines.
    void SetFont(const std::string& face, int pitchAndFamily, int sizePt, bool bold, bool italic, bool underline,
                 bool strikeout);
    int LineHeight();
    void NeedLines(int lines);
    void NewLine(int percent);
    void NewLineBy(int dy);
    void RequestPageBreak() { m_breakPending = true; }
    // Pages opened from now on take the printer's own shift on paper.
    void SetPrinterShift(bool on) { m_printerShift = on; }
    bool IsBreakPending() const { return m_breakPending; }
    void ApplyPendingPageBreak();
    void MoveTo(int x, int y, int page);
    void GetPosition(int& x, int& y, int& page);
    void StartOnFrontSide();
    void PageBreakLeavingBlank();
    void SetLineFeedAbsorbed() { s_lineFeedAbsorbed = true; }

    // Page header and page-number groups.
    void SetPageHeader(bool hasTitle, const std::string& title, const std::string& footerLeft,
                       const std::string& footerCenter, bool showPageNumber, bool showFooter, CPrintData* hookObject,
                       int argumentA, int argumentB);
    void ClearPageHeader();
    void StartPageGroup();
    void AddPageGroup(int pages);
    const int* GetGroupSlot() const;
    int GetGroupCount() const { return m_groupCount; }
    // The page (0-based) on which the current page-number group begins.
    int GetGroupStart() const { return m_groupStart; }

    // Keep-together.
    CPCBlock* BeginBlock(int lines);
    void EndBlock(const CPCBlock* block);
    void KeepLinesTogether(int lines);

    // Plays page `number` (from 1) onto the context.
    void PlayPage(CPrintDC& dc, int number, int preview);

    // Content.
    void PrintText(const std::string& text, int newlineFlag);
    void PrintAt(int column, const std::string& text, int newlineFlag);
    void PrintAtMm(int mm, const std::string& text, int newlineFlag);
    void PrintCentered(int left, int right, const std::string& text, int newlineFlag);
    void PrintRight(int right, const std::string& text, int newlineFlag);
    std::string FitText(const std::string& text, int left, int right, int mode);
    std::string FitTextMm(const std::string& text, int leftMm, int rightMm, int mode);
    void PrintAtFitted(int left, int right, const std::string& text, int newlineFlag);
    void DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color);
    void PrintBoxedText(unsigned alignment, int left, int right, int borderLeft, int borderTop, int borderRight,
                        int borderBottom, const std::string& text, PrintColor fill, int lineCount, bool wrap);
    int CountTextLines(const std::string& text, const std::string& face, int sizePt, int left, int right, bool bold,
                       bool italic, bool underline, int inset);
    int MeasureTextHeight(const std::string& text, const std::string& face, int sizePt, int left, int right,
                          bool bold, bool italic, bool underline, int inset);
    // `align`: 0 left, DT_CENTER or DT_RIGHT for every line of the text, or
    // kMLJustify (ml_dc.h) for wrapped lines stretched to both edges.
    void PrintWrappedText(const std::string& text, const std::string& face, int sizePt, int left, int right, bool bold,
                          bool italic, bool underline, int indent, bool strikeout, unsigned align = 0);
    void PrintWordWrapped(const std::string& text, int left, int right, unsigned flags, int indent);
    void PrintCell(int left, int right, int rowHeight, int textHeight, const std::string& text, unsigned flags,
                   int borderLeft, int borderTop, int borderRight, int borderBottom);
    int PrintPicture(const std::string& file, int alignment, int scale, int left, int right);
    void PrintPictureBlock(const std::string& file, int alignment, bool advance, int scale);
    void PrintPageNumber(int x, int pageNumber, bool isColumn, bool hideSingle);
    int PrintStringRef(int column, const std::string* text);
    int PrintStringRef(int column, std::shared_ptr<const std::string> text);
    void PrintObject(CPrintData* object, int keyA, int keyB);
    void AddPageObject(std::unique_ptr<CPCPositioned> command);
    void AddCommandAtY(std::unique_ptr<CPrintCommand> command);
    void PrintCalibrationPage();

    // Accessors.
    CPrintDC* GetMeasuringDC() const { return m_dc; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }
    int AddY(int dy)
    {
        m_y += dy;
        return dy;
    }
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page; }
    int GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(int percent) { m_lineSpacing = percent; }
    CPrintCommandList& CurrentPage() { return GetPageList(m_page); }
    bool IsFooterMode() const { return m_footerMode; }
    const CPCHeader& GetTemplate() const { return m_template; }

    // The page-break hook of the active column table: it reprints its header
    // row at the top of every new page.
    static void SetColumnTableHook(std::function<void()> hook);
    static bool IsInPageBreak() { return s_inPageBreak; }

private:
    void OpenPage();
    bool Fits(int bottom) const { return m_footerMode || bottom < GetLimit(); }
    void BreakNow();
    // The two halves of every line feed: moving the pen down (and marking the
    // line break on the page), and counting the line off the active block.
    void MoveDownBy(int dy);
    void CountBlockLine();
    // Shortens text to less than a width, replacing what is cut with dots at
    // the end (or at the start for mode 2); unchanged when it cannot fit.
    std::string FitTextToWidth(const std::string& text, int width, int mode);
    CPrintCommandList& Page(int index) { return GetPageList(index); }
    // Freezes the live pages the layout no longer works on, but never
    // `keep`, the pages around the current one, the last opened ones or
    // the page of the active keep-together block.
    void FreezeIdlePages(int keep);
    void StampTemplate() { m_template.pageInGroup = m_page - m_groupStart + 1; }

    print_state::CMarginsMm m_requestedMargins;
    CPrintRect m_margins;
    int m_bodyTop = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_lineSpacing = 120;
    int m_footerLimit = INT_MAX;
    std::array<int, kMaxGroups> m_groups{};
    int m_groupCount = 0;
    bool m_groupOpen = true;
    CPCHeader m_template;
    int m_orientation = -1;
    bool m_breakPending = false;
    bool m_blockStartPending = false;
    bool m_blankPagePending = false;
    bool m_printerShift = false;
    int m_lastOpenedPage = -1;
    int m_pendingDuplex = -2;
    int m_pendingOrientation = -2;
    int m_deviceOrientation = -1;
    int m_pendingScaleX = -1;
    int m_pendingScaleY = -1;
    const CPrinterNames* m_pendingNames = nullptr;
    const CPrinterMode* m_pendingMode = nullptr;
    CPCBlock* m_activeBlock = nullptr;
    int m_activeBlockIndex = -1;
    CPrintDC* m_dc = nullptr;
    int m_x = 0;
    int m_y = 0;
    bool m_footerMode = false;
    std::vector<std::unique_ptr<CPrintCommandList>> m_pages;
    std::vector<CFrozenPage> m_frozen;  // one per page
    std::vector<int> m_livePages;       // the pages not frozen
    std::unique_ptr<CPageSpill> m_spill;
    bool m_freezing = true;
    int m_activeBlockPage = -1;
    int m_page = 0;
    int m_setupPage = -1;
    const CPrinterNames* m_setupNames = nullptr;
    const CPrinterMode* m_setupMode = nullptr;
    int m_groupStart = 0;
    CDeviceCaps m_lastCaps;

    static bool s_inPageBreakGuard;
    static bool s_inPageBreak;
    static bool s_lineFeedAbsorbed;
};
