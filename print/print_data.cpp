/*
 * Gives printable objects default job hooks and a set of layout calls that are passed on to the
 * engine in m_engine. Without an engine the layout calls do nothing or return a neutral value, so
 * an object can run its code outside a job. The default page-top hooks print the title stored by
 * SetTitle, which ties the title state to the page breaks that the layout calls cause. CHeader, a
 * printable object too, lays out no text of its own but sets or clears the engine's page header.
 */
#include "print/print_data.h"

#include "print/line_print.h"
#include "print/printer_settings.h"
#include "util/value/res_string.h"

#include <algorithm>

namespace
{
struct CDefaultFont
{
    std::string face = "Arial";
    int pitchAndFamily = 0x20;
};

// Built on first use, so the default font can be set or read even during the start-up of other
// global objects. The whole program shares this one instance.
CDefaultFont& DefaultFont()
{
    static CDefaultFont font;
    return font;
}
}

// A negative pitchAndFamily changes the face only. CPCHeader reads the default while it plays, so
// a change also reaches the headers of pages already laid out, whereas SetFont resolves it at the
// time of the call.
void CPrintData::SetDefaultFontFace(const std::string& face, int pitchAndFamily)
{
    DefaultFont().face = face;
    if (pitchAndFamily >= 0)
        DefaultFont().pitchAndFamily = pitchAndFamily;
}

const std::string& CPrintData::GetDefaultFontFace() { return DefaultFont().face; }
int CPrintData::GetDefaultPitchAndFamily() { return DefaultFont().pitchAndFamily; }

// Objects override only the hooks they need: by default the begin hooks report success and the
// content hooks return 0.
bool CPrintData::BeginPrintWithSettings(CPrintInfoStruct*, CPrintDialogInfo*) { return true; }
bool CPrintData::BeginPrint(unsigned, CPrintDialogInfo*) { return true; }
int CPrintData::PrintContentsWithSettings(CPrintInfoStruct*) { return 0; }
int CPrintData::PrintContents(unsigned) { return 0; }
// Printing the title feeds lines and may itself reach the top of a page. The flag makes such a
// nested call return at once instead of printing the title inside itself.
int CPrintData::OnPageTopAlt(int, int) { return m_titleInProgress ? 1 : PrintTitleAlt(); }
int CPrintData::OnPageTop(int, int) { return m_titleInProgress ? 1 : PrintTitle(); }
int CPrintData::OnPageBottomAlt(int, int) { return 1; }
int CPrintData::OnPageBottom(int, int) { return 1; }

// StartBlockPage asks the current object for this offset; zero means no shift.
void CPrintData::GetPrintingOffset(int& xMm, int& yMm)
{
    xMm = 0;
    yMm = 0;
}

int CPrintData::EndPrint() { return 1; }
const CPrinterNames* CPrintData::GetDevNames() { return nullptr; }
// StartBlockPage takes a null mode as no reason to move a block page to a front side.
const CPrinterMode* CPrintData::GetDevMode() { return nullptr; }

void CPrintData::CancelPrinting()
{
    if (m_engine)
        m_engine->CancelJob();
}

bool CPrintData::PrepareObjectPageB(int, const CPrintRect&, int, int, int& more)
{
    more = 0;
    return true;
}

bool CPrintData::PrepareObjectPage(int, const CPrintRect&, int, int, int& more)
{
    more = 0;
    return true;
}

bool CPrintData::DrawObjectPage(CPrintDC&, int, int, const CPrintRect&, int, int) { return true; }
void CPrintData::DrawBlockPage(CPrintDC&, int, int) {}

// A null face takes the face and the pitch from the default font, and the pitchAndFamily passed in
// is then ignored.
void CPrintData::SetFont(const char* face, int pitchAndFamily, int sizePt, bool bold, bool italic, bool underline,
                         bool strikeout)
{
    if (!m_engine)
        return;
    if (!face)
        m_engine->SetFont(GetDefaultFontFace(), GetDefaultPitchAndFamily(), sizePt, bold, italic, underline,
                          strikeout);
    else
        m_engine->SetFont(face, pitchAndFamily, sizePt, bold, italic, underline, strikeout);
}

// Any other value, such as the 0 that the caption, heading and title code passes to reset the
// font, selects plain 10 point.
void CPrintData::SetTextStyle(int style)
{
    switch (style)
    {
    case 1: SetFont(nullptr, 0, 10, true, false); break;
    case 2: SetFont(nullptr, 0, 10, false, true); break;
    case 3: SetFont(nullptr, 0, 14, true, false); break;
    default: SetFont(nullptr, 0, 10, false, false); break;
    }
}

void CPrintData::PrintCaption(int stringId)
{
    if (!m_engine)
        return;
    SetTextStyle(3);
    PrintLineRes(stringId);
    // The plain style is set before the extra line feed, so that feed is made with the text font
    // and not with the caption's.
    SetTextStyle(0);
    NewLine(100);
}

void CPrintData::PrintHeading(int sizePt, const std::string& text, int column)
{
    if (!m_engine)
        return;
    SetFont(nullptr, 0, sizePt, true);
    // Column -1 with no text only selects the heading font and leaves it on. With any other column
    // an empty heading still goes to PrintAt, which feeds a line.
    if (column == -1 && text.empty())
        return;
    PrintAt(column, text, 1);
    SetTextStyle(0);
}

// The three Begin calls leave the heading font selected, so the caller prints the text itself and
// then has to set the style back.
void CPrintData::BeginHeading1() { PrintHeading1(std::string(), -1); }
void CPrintData::BeginHeading2() { PrintHeading2(std::string(), -1); }
void CPrintData::BeginHeading3() { PrintHeading3(std::string(), -1); }
void CPrintData::PrintHeading1(const std::string& text, int column) { PrintHeading(14, text, column); }
void CPrintData::PrintHeading1Res(int id, int column) { PrintHeading1(LoadResString(id), column); }
void CPrintData::PrintHeading2(const std::string& text, int column) { PrintHeading(12, text, column); }
void CPrintData::PrintHeading2Res(int id, int column) { PrintHeading2(LoadResString(id), column); }
void CPrintData::PrintHeading3(const std::string& text, int column) { PrintHeading(10, text, column); }
void CPrintData::PrintHeading3Res(int id, int column) { PrintHeading3(LoadResString(id), column); }

void CPrintData::SetDuplex(int duplex)
{
    if (m_engine)
        m_engine->SetDuplex(duplex);
}

void CPrintData::SetOrientation(int orientation)
{
    if (m_engine)
        m_engine->SetOrientation(orientation);
}

void CPrintData::SetMargins(const print_state::CMarginsMm& mm)
{
    if (m_engine)
        m_engine->SetMargins(mm);
}

void CPrintData::SetScale(int x, int y)
{
    if (m_engine)
        m_engine->SetScale(x, y);
}

void CPrintData::SetPrinter(const CPrinterNames* names, const CPrinterMode* mode)
{
    if (m_engine)
        m_engine->SetPrinter(names, mode);
}

void CPrintData::NeedLines(int lines)
{
    if (m_engine)
        m_engine->NeedLines(lines);
}

void CPrintData::NewLine(int percent)
{
    if (m_engine)
        m_engine->NewLine(percent);
}

void CPrintData::NewLineBy(int twips)
{
    if (m_engine)
        m_engine->NewLineBy(twips);
}

void CPrintData::RequestPageBreak()
{
    if (m_engine)
        m_engine->RequestPageBreak();
}

void CPrintData::StartOnFrontSide()
{
    if (m_engine)
        m_engine->StartOnFrontSide();
}

void CPrintData::PageBreakLeavingBlank()
{
    if (m_engine)
        m_engine->PageBreakLeavingBlank();
}

void CPrintData::GetPosition(int& x, int& y, int& page)
{
    if (!m_engine)
    {
        // -1 marks a position that is not known; MaxPosition instead leaves its arguments alone
        // when there is no engine.
        x = y = page = -1;
        return;
    }
    m_engine->GetPosition(x, y, page);
}

void CPrintData::MoveTo(int x, int y, int page)
{
    if (m_engine)
        m_engine->MoveTo(x, y, page);
}

// The arguments hold the furthest position so far and are updated in place. A later page replaces
// all three; on the same page a lower position replaces y together with x. From (500, 1000) on
// page 2, a current position of (300, 1200) on page 2 gives (300, 1200), while (800, 1000) gives
// (800, 1000).
void CPrintData::MaxPosition(int& x, int& y, int& page)
{
    if (!m_engine)
        return;
    int cx = 0, cy = 0, cp = 0;
    m_engine->GetPosition(cx, cy, cp);
    if (cp > page)
    {
        x = cx;
        y = cy;
        page = cp;
    }
    else if (cp == page)
    {
        if (cy > y)
        {
            y = cy;
            x = cx;
        }
        else if (cx > x)
            x = cx;
    }
}

void CPrintData::DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color)
{
    if (m_engine)
        m_engine->DrawHorizontalLine(left, right, newlineFlag, color);
}

void CPrintData::PrintWrappedText(const std::string& text, const char* face, int sizePt, int left, int right,
                                  bool bold, bool italic, bool underline, bool strikeout)
{
    if (m_engine)
        m_engine->PrintWrappedText(text, face ? std::string(face) : GetDefaultFontFace(), sizePt, left, right, bold,
                                   italic, underline, 0, strikeout);
}

void CPrintData::PrintWordWrapped(const std::string& text, int left, int right, unsigned flags)
{
    if (m_engine)
        m_engine->PrintWordWrapped(text, left, right, flags, 0);
}

std::string CPrintData::FitText(const std::string& text, int left, int right, int mode)
{
    // Without an engine nothing can be measured, so the text comes back whole.
    return m_engine ? m_engine->FitText(text, left, right, mode) : text;
}

std::string CPrintData::FitTextMm(const std::string& text, int leftMm, int rightMm, int mode)
{
    return m_engine ? m_engine->FitTextMm(text, leftMm, rightMm, mode) : text;
}

void CPrintData::PrintText(const std::string& text, int newlineFlag)
{
    if (m_engine)
        m_engine->PrintText(text, newlineFlag);
}

int CPrintData::PrintTitleAlt() { return PrintTitle(); }

int CPrintData::PrintTitle()
{
    // Set before any output, because the calls below can start a page and come back here through
    // the page-top hooks.
    m_titleInProgress = true;
    if (!m_title.empty() && m_engine)
    {
        SetFont(nullptr, 0, 14, true);
        PrintBoxedText(0, 100, 0, 0, 0, 0, 0, m_title, 0xC0C0C0, 1, true);
        NewLine(100);
        SetTextStyle(0);
        NewLine(100);
    }
    // The suffix joins the title only after the first printing. A title "List" with the suffix "
    // (2)" appears as "List" the first time and as "List (2)" from then on; clearing the suffix
    // keeps it from being added again.
    if (!m_suffix.empty())
    {
        m_title += m_suffix;
        m_suffix.clear();
    }
    m_titleInProgress = false;
    if (m_engine)
        m_engine->SetLineFeedAbsorbed();
    return 1;
}

void CPrintData::PrintBoxedText(int left, int right, int borderLeft, int borderTop, int borderRight,
                                int borderBottom, unsigned alignment, const std::string& text, PrintColor fill,
                                int lineCount, bool wrap)
{
    if (!m_engine)
        return;
    // A requested break has to happen before the box is placed, or the box would still land on the
    // old page.
    m_engine->ApplyPendingPageBreak();
    m_engine->PrintBoxedText(alignment, left, right, borderLeft, borderTop, borderRight, borderBottom, text, fill,
                             lineCount, wrap);
}

void CPrintData::PrintAt(int column, const std::string& text, int newlineFlag)
{
    if (!m_engine)
        return;
    // The break comes before ColumnToX, so the column is converted with the settings of the page
    // that receives the text.
    m_engine->ApplyPendingPageBreak();
    if (!text.empty())
    {
        m_engine->SetX(m_engine->ColumnToX(column));
        // The x position is set right before the text because PrintText takes none and continues
        // from the current one.
        m_engine->PrintText(text, newlineFlag);
    }
    else if (newlineFlag == 1)
        NewLine(100);
}

void CPrintData::PrintAtFitted(int left, int right, const std::string& text, int newlineFlag)
{
    // The text is fitted between left and right first and then printed from left on.
    PrintAt(left, FitText(text, left, right, 0), newlineFlag);
}

void CPrintData::PrintAtMm(int mm, const std::string& text, int newlineFlag)
{
    if (m_engine)
        m_engine->PrintAtMm(mm, text, newlineFlag);
}

void CPrintData::PrintCentered(int left, int right, const std::string& text, int newlineFlag)
{
    if (m_engine)
        m_engine->PrintCentered(left, right, text, newlineFlag);
}

void CPrintData::PrintRight(int right, const std::string& text, int newlineFlag)
{
    if (m_engine)
        m_engine->PrintRight(right, text, newlineFlag);
}

// Reserves a whole page that blockObject draws by itself when the page is played. The command
// keeps a plain pointer, so the object must live as long as the pages.
void CPrintData::StartBlockPage(CPrintData* blockObject, int kind, int value)
{
    if (!m_engine)
        return;
    int xMm = 0, yMm = 0;
    // The offset comes from the object now printing, not from blockObject, and is set on the
    // measuring context again at the end. Without a current object it stays 0.
    if (CPrintData* current = print_state::GetCurrentPrintData())
        current->GetPrintingOffset(xMm, yMm);
    NeedLines(100);
    m_engine->ApplyPendingPageBreak();
    // A negative setup page counts as 0. An odd distance from the setup page means a back side:
    // with s = 2 and p = 5 the distance is 3, and one more break moves the block to page 6. At p =
    // 4 no break is added.
    const int s = std::max(0, m_engine->GetSetupPage());
    const int p = m_engine->GetPage();
    if ((p - s) % 2 != 0 && p != 0 && p != s && kind == 1 && blockObject)
    {
        // A block page of a duplex printer starts on a front side.
        const CPrinterMode* mode = blockObject->GetDevMode();
        if (mode && mode->duplex != 1)
        {
            m_engine->RequestPageBreak();
            m_engine->ApplyPendingPageBreak();
        }
    }
    m_engine->CurrentPage().Append<CPCBlkPage>(blockObject, kind, value);
    // Whatever is printed next goes to a new page, so the block page holds nothing after the
    // block.
    m_engine->RequestPageBreak();
    if (CPrintDC* dc = m_engine->GetMeasuringDC())
        ::SetPrintingOffset(*dc, xMm, yMm);
}

// Takes over the command in either case: without an engine it is destroyed on return.
void CPrintData::AddPageObject(std::unique_ptr<CPCPositioned> command)
{
    if (m_engine)
        m_engine->AddPageObject(std::move(command));
}

void CPrintData::PrintLineRes(int stringId)
{
    if (m_engine)
        PrintAt(0, LoadResString(stringId), 1);
}

int CPrintData::SetTitle(const std::string& title, const char* suffix)
{
    // Comes before the new title is stored, so a page started by this call still shows the former
    // one.
    NeedLines(100);
    m_title = title;
    // A null suffix selects the standard text from the resources; an empty string gives a title
    // that stays the same on all pages.
    m_suffix = suffix ? std::string(suffix) : LoadResString(766);
    return 1;
}

void CPrintData::ClearTitle()
{
    m_titleInProgress = false;
    m_title.clear();
    m_suffix.clear();
}

void CPrintData::StartPageGroup()
{
    if (m_engine)
        m_engine->StartPageGroup();
}

void CPrintData::PrintPageNumber(int x, int pageNumber, bool isColumn, bool hideSingle)
{
    if (m_engine)
        m_engine->PrintPageNumber(x, pageNumber, isColumn, hideSingle);
}

void CPrintData::PrintStringRef(int column, const std::string* text)
{
    if (m_engine)
        m_engine->PrintStringRef(column, text);
}

void CPrintData::PrintStringRef(int column, std::shared_ptr<const std::string> text)
{
    if (m_engine)
        m_engine->PrintStringRef(column, std::move(text));
}

// Finds the column, in percent of the text width, where text must start to end at the given
// column. If no width can be measured, the column itself is returned.
int CPrintData::RightAlignedStartColumn(const std::string& text, int column)
{
    if (!m_engine || !m_engine->GetMeasuringDC())
        return column;
    const int width = m_engine->GetTextWidth();
    if (width <= 0)
        return column;
    const int textWidth = m_engine->GetMeasuringDC()->TextWidth(text);
    // If column 80 lies at x = 9000, the left margin is 1000, the text width 10000 and the text
    // 1500 wide, the result is (9000 - 1500 - 1000) * 100 / 10000 = 65. The division drops
    // fractions, so the text may begin slightly further left.
    return (m_engine->ColumnToX(column) - textWidth - m_engine->GetMargins().left) * 100 / width;
}

// Limits a cell's right edge so that it ends one column before a right-aligned neighbour. If that
// neighbour starts at 65, an edge of 70 becomes 64 and one of 50 stays; an empty neighbour needs
// no room.
int CPrintData::EdgeBefore(int right, const std::string& next, int nextColumn)
{
    if (next.empty())
        return right;
    return std::min(right, RightAlignedStartColumn(next, nextColumn) - 1);
}

void CPrintData::PrintCell(int left, int right, int rowHeight, int textHeight, const std::string& text,
                           unsigned flags, int borderLeft, int borderTop, int borderRight, int borderBottom)
{
    if (m_engine)
        m_engine->PrintCell(left, right, rowHeight, textHeight, text, flags, borderLeft, borderTop, borderRight,
                            borderBottom);
}

void CPrintData::AddCommandAtY(std::unique_ptr<CPrintCommand> command)
{
    if (m_engine)
        m_engine->AddCommandAtY(std::move(command));
}

int CPrintData::PrintPicture(const std::string& file, int alignment, int scale, int left, int right)
{
    return m_engine ? m_engine->PrintPicture(file, alignment, scale, left, right) : 0;
}

void CPrintData::PrintPictureBlock(const std::string& file, int alignment, bool advance, int scale)
{
    if (m_engine)
        m_engine->PrintPictureBlock(file, alignment, advance, scale);
}

// The key that is not used is passed as 0, here and in PrintObjectB.
void CPrintData::PrintObject(int keyA)
{
    if (m_engine)
        m_engine->PrintObject(this, keyA, 0);
}

void CPrintData::PrintObjectB(int keyB)
{
    if (m_engine)
        m_engine->PrintObject(this, 0, keyB);
}

// Null without an engine, so callers have to check the block before they use it.
CPCBlock* CPrintData::BeginBlock(int lines) { return m_engine ? m_engine->BeginBlock(lines) : nullptr; }

CPCBlock* CPrintData::BeginBlockKeepWithPrevious()
{
    if (!m_engine)
        return nullptr;
    // A break still pending would otherwise come between the block and the lines it should stay
    // with.
    m_engine->ApplyPendingPageBreak();
    m_engine->KeepLinesTogether(4);
    return m_engine->BeginBlock(10000);
}

void CPrintData::EndBlock(CPCBlock* block)
{
    if (m_engine)
        m_engine->EndBlock(block);
}

int CPrintData::PrintCalibrationPage()
{
    if (!m_engine)
        return 1;
    m_engine->PrintCalibrationPage();
    // Keeps later output off the calibration page.
    m_engine->RequestPageBreak();
    return 1;
}

bool CPrintData::AtTopLeft() const { return m_engine && m_engine->AtTopLeft(); }

CHeader::CHeader(const char* title, const std::string& footerLeft, const std::string& footerCenter,
                 bool showPageNumber, bool showFooter, CPrintData* hookObject, int argumentA, int argumentB)
    : m_active(true), m_hookObject(hookObject), m_argumentA(argumentA), m_argumentB(argumentB)
{
    // A null title asks for a header without a title. The texts and switches keep their initial
    // values, while the hook object and its arguments are already set above.
    if (!title)
    {
        m_hasTitle = false;
        return;
    }
    m_headerTitle = title;
    m_footerLeft = footerLeft;
    m_footerCenter = footerCenter;
    m_showPageNumber = showPageNumber;
    m_showFooter = showFooter;
}

int CHeader::PrintContentsWithSettings(CPrintInfoStruct*) { return PrintContents(0); }

// Changes only the engine's header state, so its place among the objects of a job matters. An
// inactive header removes the one set before.
int CHeader::PrintContents(unsigned)
{
    CLinePrint* engine = GetEngine();
    if (!engine)
        return 1;
    if (m_active)
        engine->SetPageHeader(m_hasTitle, m_headerTitle, m_footerLeft, m_footerCenter, m_showPageNumber, m_showFooter,
                              m_hookObject, m_argumentA, m_argumentB);
    else
        engine->ClearPageHeader();
    return 1;
}
