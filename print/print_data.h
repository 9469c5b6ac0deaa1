#pragma once

#include "print/print_dc.h"
#include "print/print_state.h"

#include <memory>
#include <string>

class CLinePrint;
class CPCBlock;
class CPCPositioned;
class CPrintCommand;
struct CPrinterNames;
struct CPrinterMode;

// Print settings an object asks for: duplex (-2 leaves the page setting),
// orientation (-1/-2 the default), margins in mm (all 0 leave them) and the
// scale in percent.
struct CPrintInfoStruct
{
    virtual ~CPrintInfoStruct() = default;
    int duplex = -1;
    int orientation = -1;
    print_state::CMarginsMm margins;
    int scaleX = 100;
    int scaleY = 100;
};

// The print dialog of a job as printable objects see it (carries the printer).
class CPrintDialogInfo;

// Everything that can be printed. An object does not draw: it emits its
// content through these operations, which forward to the line-print engine it
// is bound to for one job. Without a bound engine every output operation does
// nothing. Column positions are percent of the text width (0 the left margin,
// 100 the right edge of the text area); sizes are points.
class CPrintData
{
public:
    CPrintData() = default;
    virtual ~CPrintData() = default;
    CPrintData(const CPrintData&) = delete;
    CPrintData& operator=(const CPrintData&) = delete;

    // The job's hooks.
    virtual bool BeginPrintWithSettings(CPrintInfoStruct* settings, CPrintDialogInfo* dialog);
    virtual bool BeginPrint(unsigned flags, CPrintDialogInfo* dialog);
    virtual int PrintContentsWithSettings(CPrintInfoStruct* settings);
    virtual int PrintContents(unsigned flags);
    virtual int OnPageTopAlt(int argument, int pageInGroup);
    virtual int OnPageTop(int argument, int pageInGroup);
    virtual int OnPageBottomAlt(int argument, int pageInGroup);
    virtual int OnPageBottom(int argument, int pageInGroup);
    virtual void GetPrintingOffset(int& xMm, int& yMm);
    virtual int EndPrint();
    virtual const CPrinterNames* GetDevNames();
    virtual const CPrinterMode* GetDevMode();
    virtual void CancelPrinting();
    virtual bool PrepareObjectPageB(int keyB, const CPrintRect& page, int pageIndex, int state, int& more);
    virtual bool PrepareObjectPage(int keyA, const CPrintRect& page, int pageIndex, int state, int& more);
    virtual bool DrawObjectPage(CPrintDC& dc, int keyA, int keyB, const CPrintRect& rect, int pageIndex, int state);
    virtual void DrawBlockPage(CPrintDC& dc, int kind, int value);

    // Output.
    virtual void SetFont(const char* face, int pitchAndFamily, int sizePt, bool bold = false, bool italic = false,
                         bool underline = false, bool strikeout = false);
    virtual void SetTextStyle(int style);
    virtual void PrintCaption(int stringId);
    virtual void BeginHeading1();
    virtual void BeginHeading2();
    virtual void BeginHeading3();
    virtual void PrintHeading1(const std::string& text, int column);
    virtual void PrintHeading1Res(int stringId, int column);
    virtual void PrintHeading2(const std::string& text, int column);
    virtual void PrintHeading2Res(int stringId, int column);
    virtual void PrintHeading3(const std::string& text, int column);
    virtual void PrintHeading3Res(int stringId, int column);
    virtual void SetDuplex(int duplex);
    virtual void SetOrientation(int orientation);
    virtual void SetMargins(const print_state::CMarginsMm& mm);
    virtual void SetScale(int x, int y);
    virtual void SetPrinter(const CPrinterNames* names, const CPrinterMode* mode);
    virtual void NeedLines(int lines);
    virtual void NewLine(int percent = 100);
    virtual void NewLineBy(int twips);
    virtual void RequestPageBreak();
    virtual void StartOnFrontSide();
    virtual void PageBreakLeavingBlank();
    virtual void GetPosition(int& x, int& y, int& page);
    virtual void MoveTo(int x, int y, int page);
    virtual void MaxPosition(int& x, int& y, int& page);
    virtual void DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color = 0);
    virtual void PrintWrappedText(const std::string& text, const char* face, int sizePt, int left, int right,
                                  bool bold = false, bool italic = false, bool underline = false,
                                  bool strikeout = false);
    virtual void PrintWordWrapped(const std::string& text, int left, int right, unsigned flags);
    virtual std::string FitText(const std::string& text, int left, int right, int mode);
    virtual std::string FitTextMm(const std::string& text, int leftMm, int rightMm, int mode);
    virtual void PrintText(const std::string& text, int newlineFlag);
    virtual int PrintTitleAlt();
    virtual int PrintTitle();
    virtual void PrintBoxedText(int left, int right, int borderLeft, int borderTop, int borderRight, int borderBottom,
                                unsigned alignment, const std::string& text, PrintColor fill, int lineCount,
                                bool wrap);
    virtual void PrintAt(int column, const std::string& text, int newlineFlag);
    virtual void PrintAtFitted(int left, int right, const std::string& text, int newlineFlag);
    virtual void PrintAtMm(int mm, const std::string& text, int newlineFlag);
    virtual void PrintCentered(int left, int right, const std::string& text, int newlineFlag);
    virtual void PrintRight(int right, const std::string& text, int newlineFlag);
    virtual void StartBlockPage(CPrintData* blockObject, int kind, int value);
    virtual void AddPageObject(std::unique_ptr<CPCPositioned> command);

    // Non-virtual helpers.
    void PrintLineRes(int stringId);
    void PrintHeading(int sizePt, const std::string& text, int column);
    int SetTitle(const std::string& title, const char* suffix = nullptr);
    void ClearTitle();
    void StartPageGroup();
    void PrintPageNumber(int x, int pageNumber, bool isColumn, bool hideSingle);
    void PrintStringRef(int column, const std::string* text);
    // A deferred text the recorded page shares, so it stays valid after its
    // filler (a contents table) is gone.
    void PrintStringRef(int column, std::shared_ptr<const std::string> text);
    int RightAlignedStartColumn(const std::string& text, int column);
    // The right edge for a text that must end short of `next`, printed
    // right-aligned at `nextColumn` in the current font: `right`, or one
    // column before where `next` begins when that is further left.
    int EdgeBefore(int right, const std::string& next, int nextColumn);
    void PrintCell(int left, int right, int rowHeight, int textHeight, const std::string& text, unsigned flags,
                   int borderLeft, int borderTop, int borderRight, int borderBottom);
    void AddCommandAtY(std::unique_ptr<CPrintCommand> command);
    int PrintPicture(const std::string& file, int alignment, int scale, int left, int right);
    void PrintPictureBlock(const std::string& file, int alignment, bool advance, int scale);
    void PrintObject(int keyA);
    void PrintObjectB(int keyB);
    CPCBlock* BeginBlock(int lines);
    CPCBlock* BeginBlockAll() { return BeginBlock(10000); }
    CPCBlock* BeginBlock3() { return BeginBlock(3); }
    CPCBlock* BeginBlockKeepWithPrevious();
    void EndBlock(CPCBlock* block);
    int PrintCalibrationPage();
    bool AtTopLeft() const;

    // Binding (the print job sets it; not owned).
    void SetEngine(CLinePrint* engine) { m_engine = engine; }
    CLinePrint* GetEngine() const { return m_engine; }
    const std::string& GetTitle() const { return m_title; }

    // The process-wide default face that operations without a face use.
    static void SetDefaultFontFace(const std::string& face, int pitchAndFamily = -1);
    static const std::string& GetDefaultFontFace();
    static int GetDefaultPitchAndFamily();

private:
    bool m_titleInProgress = false;
    std::string m_title;
    std::string m_suffix;
    CLinePrint* m_engine = nullptr;
};

// The page header of a print job: installs (or, inactive, removes) the
// template the engine draws on every following page, with its page hooks.
class CHeader : public CPrintData
{
public:
    CHeader() = default;
    CHeader(const char* title, const std::string& footerLeft, const std::string& footerCenter, bool showPageNumber,
            bool showFooter, CPrintData* hookObject, int argumentA, int argumentB);

    int PrintContentsWithSettings(CPrintInfoStruct* settings) override;
    int PrintContents(unsigned flags) override;

    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
    bool m_hasTitle = true;
    std::string m_headerTitle;
    std::string m_footerLeft;
    std::string m_footerCenter;
    bool m_showPageNumber = true;
    bool m_showFooter = true;
    CPrintData* m_hookObject = nullptr;
    int m_argumentA = 0;
    int m_argumentB = 0;
};
