// The content operations of the line-print engine: texts, lines, boxes,
// wrapped texts, cells, pictures, page numbers and embedded objects.
#include "print/line_print.h"

#include "print/ml_dc.h"
#include "print/print_data.h"

#include <algorithm>

namespace
{
// A text shorter than the tail answers false before compare runs, which keeps the start offset
// from wrapping below zero.
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The search resumes behind each inserted piece, so `by` may contain `what` without being replaced
// again. `what` must not be empty: an empty pattern matches at every position and the loop would
// not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& by)
{
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + by.size()))
        text.replace(pos, what.size(), by);
    return text;
}

// Drops the last (or first) character of a UTF-8 text.
void DropLastChar(std::string& s)
{
    if (s.empty())
        return;
    std::size_t i = s.size() - 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the index walks back to the lead
    // byte. For the bytes 61 C3 A9 it goes from 2 to 1, and the erase leaves just 61.
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    s.erase(i);
}

// Cuts as many bytes as the first character takes, so that a multi-byte character is not left half
// erased. FitTextToWidth uses it to shorten from the left.
void DropFirstChar(std::string& s)
{
    if (s.empty())
        return;
    s.erase(0, print_text::CharsToBytes(s, 1));
}
}

void CLinePrint::PrintText(const std::string& text, int newlineFlag)
{
    // A break requested earlier takes effect here even for an empty text, before any position is
    // read.
    ApplyPendingPageBreak();
    if (!text.empty() && m_dc)
    {
        int cx = 0, cy = 0;
        m_dc->GetTextExtent(text, cx, cy);
        // Fits compares strictly, so a bottom edge exactly on the limit already breaks. In footer
        // mode it accepts any height and no break happens here.
        if (!Fits(m_y + cy))
        {
            // The text keeps its x on the new page.
            const int x = m_x;
            BreakNow();
            m_x = x;
        }
        CPrintRect rect{m_x, m_y, m_x + cx, m_y + cy};
        CurrentPage().Append<CPCDrawText>(text, rect, kTextLeftLine, -1);
        // The pen ends one twip right of the text, so a following PrintText continues on the same
        // line. An empty text leaves x alone and can still feed a line.
        m_x = rect.right + 1;
    }
    if (newlineFlag == 1)
        NewLine(100);
}

void CLinePrint::PrintAt(int column, const std::string& text, int newlineFlag)
{
    // The pending break goes first because a page change may move the pen; done later, inside
    // PrintText, it could undo the x chosen here.
    ApplyPendingPageBreak();
    if (!text.empty())
        m_x = ColumnToX(column);
    PrintText(text, newlineFlag);
}

void CLinePrint::PrintAtMm(int mm, const std::string& text, int newlineFlag)
{
    ApplyPendingPageBreak();
    // There are 1440 twips to 25.4 mm, so 10 mm gives 144000 / 254 = 566, the fraction being cut.
    // No margin is added to the result.
    if (!text.empty())
        m_x = mm * 14400 / 254;
    PrintText(text, newlineFlag);
}

void CLinePrint::PrintCentered(int left, int right, const std::string& text, int newlineFlag)
{
    ApplyPendingPageBreak();
    if (!text.empty() && m_dc)
    {
        int cx = 0, cy = 0;
        m_dc->GetTextExtent(text, cx, cy);
        // One break at most: a text taller than the page body goes to the top
        // of the next page instead of breaking page after page.
        if (!Fits(m_y + cy))
            BreakNow();
        // Columns are converted after the break, so they follow the geometry in force on the page
        // that receives the text.
        const int l = ColumnToX(left), r = ColumnToX(right);
        CurrentPage().Append<CPCDrawText>(text, CPrintRect{l, m_y, r, m_y + cy}, kTextCenterLine, -1);
        m_x = (l + r) / 2 + cx + 1;
    }
    if (newlineFlag == 1)
        NewLine(100);
}

void CLinePrint::PrintRight(int right, const std::string& text, int newlineFlag)
{
    ApplyPendingPageBreak();
    if (!text.empty() && m_dc)
    {
        int cx = 0, cy = 0;
        m_dc->GetTextExtent(text, cx, cy);
        if (!Fits(m_y + cy))
            BreakNow();
        const int r = ColumnToX(right);
        // The rectangle grows leftwards from the right column by the measured width. Nothing
        // limits its left edge, so a long text can reach over what stands before it; FitText can
        // shorten it beforehand.
        CurrentPage().Append<CPCDrawText>(text, CPrintRect{r - cx, m_y, r, m_y + cy}, kTextRightLine, -1);
        m_x = r + 1;
    }
    if (newlineFlag == 1)
        NewLine(100);
}

std::string CLinePrint::FitText(const std::string& text, int left, int right, int mode)
{
    return FitTextToWidth(text, ColumnToX(right) - ColumnToX(left), mode);
}

std::string CLinePrint::FitTextMm(const std::string& text, int leftMm, int rightMm, int mode)
{
    // The difference is converted once instead of each edge, so only one rounding occurs: 20 to
    // 100 mm gives 80 * 14400 / 254 = 4535 twips.
    return FitTextToWidth(text, (rightMm - leftMm) * 14400 / 254, mode);
}

std::string CLinePrint::FitTextToWidth(const std::string& text, int width, int mode)
{
    if (text.empty() || !m_dc)
        return text;
    static const std::string kDots = "...";
    std::string s = text;
    // The text must end up narrower than the width, not equal to it. Each round takes off the dots
    // of the round before, drops one more character and puts the dots back: "abcdef", "abcde...",
    // "abcd...". The width is measured with the dots included.
    while (m_dc->TextWidth(s) >= width)
    {
        if (mode == 2)
        {
            if (s.compare(0, 3, kDots) == 0)
                s.erase(0, 3);
            DropFirstChar(s);
            if (s.empty())
                return text;
            s = kDots + s;
        }
        else
        {
            if (EndsWith(s, kDots))
                s.erase(s.size() - 3);
            DropLastChar(s);
            // Once no character is left the whole original comes back, so a caller never gets bare
            // dots and must expect a result that is still too wide.
            if (s.empty())
                return text;
            s += kDots;
        }
    }
    return s;
}

void CLinePrint::PrintAtFitted(int left, int right, const std::string& text, int newlineFlag)
{
    PrintAt(left, FitText(text, left, right, 0), newlineFlag);
}

void CLinePrint::DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color)
{
    ApplyPendingPageBreak();
    // Rounds y up to a multiple of 20 twips, one point: 101 becomes 120, while 120 stays. The pen
    // keeps the rounded y, so whatever follows on this line starts from it too.
    m_y = (m_y + 19) / 20 * 20;
    const int l = ColumnToX(left), r = ColumnToX(right);
    // Top and bottom are equal: the line is recorded as a fill of zero height, and its thickness
    // is left to the command.
    CurrentPage().Append<CPCFillRect>(CPrintRect{l, m_y, r, m_y}, color);
    m_x = r + 1;
    if (newlineFlag == 1)
        NewLine(100);
}

// Lays the text out on the measuring context without recording commands or moving the pen. The
// result is the sum of all parts, so it can exceed one page body. Without a measuring context it
// is 0.
int CLinePrint::MeasureTextHeight(const std::string& text, const std::string& face, int sizePt, int left, int right,
                                  bool bold, bool italic, bool underline, int inset)
{
    if (!m_dc)
        return 0;
    CMLDC ml(m_dc);
    // Points become twips at 1440 / 72 = 20 each, so 10 pt is passed as -200; a negative height is
    // the GDI way to ask for character height.
    ml.SetBaseFont(face, -(sizePt * 1440 / 72), bold, italic, underline, false);
    const CPrintRect column{ColumnToX(left) + inset, m_y, ColumnToX(right) - inset, GetLimit()};
    int height = 0;
    std::size_t pos = 0;
    // Whole text, part after part as it would be split over pages.
    while (pos < text.size())
    {
        CPrintRect rect = column;
        rect.top = m_margins.top;
        rect.bottom = GetLimit();
        const int h = ml.DrawML(CMLDC::kPrint, text, rect, DT_NOPREFIX, false, pos);
        const std::size_t end = ml.GetEndPos();
        height += h;
        // A part that consumed nothing would be repeated forever, for instance when not even one
        // line fits into the rectangle.
        if (end <= pos)
            break;
        pos = end;
    }
    return height;
}

// Divides the text's height by that of a single "X" in the same font and columns: 690 / 230 = 3
// lines. An empty text is measured as "X" and so counts as one line, and a zero line height, as
// without a measuring context, also gives 1.
int CLinePrint::CountTextLines(const std::string& text, const std::string& face, int sizePt, int left, int right,
                               bool bold, bool italic, bool underline, int inset)
{
    const int textHeight =
        MeasureTextHeight(text.empty() ? std::string("X") : text, face, sizePt, left, right, bold, italic, underline, inset);
    const int lineHeight = MeasureTextHeight("X", face, sizePt, left, right, bold, italic, underline, inset);
    return lineHeight == 0 ? 1 : textHeight / lineHeight;
}

// Draws an optional fill, the text and then a frame, using the font current on the page; without
// such a font nothing is drawn. It ends without a line feed, so the caller moves on to the next
// row.
void CLinePrint::PrintBoxedText(unsigned alignment, int left, int right, int borderLeft, int borderTop,
                                int borderRight, int borderBottom, const std::string& text, PrintColor fill,
                                int lineCount, bool wrap)
{
    ApplyPendingPageBreak();
    CPCFont* fontCommand = CurrentPage().currentFont;
    if (!fontCommand || !m_dc)
        return;
    const CPrintFont font = fontCommand->GetFont();
    const int sizePt = font.height * 72 / 1440;
    // The inset of 25 must match the indent given to the wrapping calls below, or the count would
    // differ from the lines really printed. A lineCount above 1 overrides the measurement.
    int lines = CountTextLines(text, font.face, sizePt, left, right, font.bold, font.italic, font.underline, 25);
    if (lineCount > 1)
        lines = lineCount;
    const int lineHeight = LineHeight();
    const int textHeight = m_dc->GetTextMetrics().height;
    const int l = ColumnToX(left), r = ColumnToX(right);
    // The fill enters the list ahead of the text, since a fill played afterwards would cover it.
    if (fill != kNoColor)
        CurrentPage().Append<CPCFillRect>(CPrintRect{l, m_y, r, m_y + lineHeight}, fill);
    int frameTop = m_y;
    if (lines != 1 && wrap)
    {
        const int remembered = m_y;
        m_y = m_y + lineHeight - (lines - 1) * textHeight;
        const int start = m_y;
        // Centred and right-aligned texts wrap through plain DrawText, left-aligned ones through
        // the markup layout, which can also continue over several pages.
        if (alignment & (DT_CENTER | DT_RIGHT))
            PrintWordWrapped(text, left, right, alignment | kTextWrapped, 25);
        else
            PrintWrappedText(text, font.face, sizePt, left, right, font.bold, font.italic, font.underline, 25,
                             font.strikeout);
        // Both wrapping calls leave y below their text. Taking the smaller value keeps y from
        // ending lower than it was on entry, and the frame's bottom is computed from it.
        m_y = std::min(m_y, remembered);
        frameTop = lineCount > 1 ? start : m_y;
    }
    else if (!text.empty())
    {
        if (!Fits(m_y + lineHeight))
            BreakNow();
        CPrintRect rect{l + 25, m_y + lineHeight, r - 25, m_y + lineHeight};
        // The text sits on the band's bottom edge.
        rect.top = m_y;
        CurrentPage().Append<CPCDrawText>(text, rect, alignment | kTextLeftLine, -1);
        m_x = rect.right + 1;
        frameTop = m_y;
    }
    CurrentPage().Append<CPCRect>(CPrintRect{l, frameTop, r, m_y + lineHeight}, borderLeft, borderTop, borderRight,
                                  borderBottom);
}

void CLinePrint::PrintWrappedText(const std::string& text, const std::string& face, int sizePt, int left, int right,
                                  bool bold, bool italic, bool underline, int indent, bool strikeout, unsigned align)
{
    // Other flags are masked off, so the value can be merged with DT_NOPREFIX and stored in the
    // command without side effects.
    align &= DT_CENTER | DT_RIGHT | kMLJustify;
    if (!m_dc)
        return;
    CPrintFont font;
    font.face = face;
    font.height = sizePt * 1440 / 72;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    font.strikeout = strikeout;
    CMLDC ml(m_dc);
    ml.SetBaseFont(face, -font.height, bold, italic, underline, strikeout);
    ApplyPendingPageBreak();
    const int startY = m_y;
    std::size_t pos = 0;
    int lastTop = m_y, lastHeight = 0;
    // Each round fills the rest of one page. DrawML starts at pos and reports where it stopped; if
    // text remains, a break is requested and the next round opens the page. Every command gets the
    // whole text plus its part number. An empty text still yields one part.
    for (int part = 0;; ++part)
    {
        ApplyPendingPageBreak();
        // Text starts no higher than the body top, clear of the page header. During a page break
        // the rule is lifted, because header rows are printed there.
        if (!s_inPageBreak && m_y < m_bodyTop)
            m_y = m_bodyTop;
        const CPrintRect rect{ColumnToX(left) + indent, m_y, ColumnToX(right) - indent, GetLimit()};
        const int h = ml.DrawML(CMLDC::kPrint, text, rect, DT_NOPREFIX | align, false, pos);
        const std::size_t end = ml.GetEndPos();
        CurrentPage().Append<CPCMLDrawText>(text, part, startY, rect, font, align);
        lastTop = rect.top;
        lastHeight = h;
        if (end >= text.size() || end <= pos)
            break;
        pos = end;
        m_breakPending = true;
    }
    m_y = lastTop + lastHeight;
    // A text that ends on the limit only requests the break. The page opens with the next output,
    // so a job ending here gets no extra page from this call.
    if (m_y >= GetLimit())
        m_breakPending = true;
}

void CLinePrint::PrintWordWrapped(const std::string& text, int left, int right, unsigned flags, int indent)
{
    ApplyPendingPageBreak();
    if (!m_dc)
        return;
    CPrintRect rect{ColumnToX(left) + indent, m_y, ColumnToX(right) - indent, GetLimit()};
    // Measuring goes through scratch copies, because DT_CALCRECT makes DrawText write the computed
    // size into the rectangle it is given.
    CPrintRect measure = rect;
    const int textHeight = m_dc->DrawText(text, measure, flags | DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    CPrintRect one = rect;
    // The lower bound of 1 protects the division that later turns the height into a line count.
    const int lineHeight = std::max(1, m_dc->DrawText("X", one, flags | DT_CALCRECT | DT_NOPREFIX));
    // A wrapped block that runs past the bottom margin starts on a new page
    // (unless it is taller than a whole page body, where it would never fit).
    if (!Fits(m_y + textHeight) && m_y > m_bodyTop && textHeight < GetLimit() - m_margins.top)
    {
        BreakNow();
        // The rectangle was built from the old y, so it has to be moved to the new page's position
        // after the break.
        rect.top = m_y;
        rect.bottom = GetLimit();
    }
    // A block taller than the space left stays in one command; the rectangle is stretched past the
    // limit so that it covers the whole text.
    rect.bottom = std::max(rect.bottom, rect.top + textHeight);
    CurrentPage().Append<CPCDrawText>(text, rect, flags | kTextWrapped, textHeight / lineHeight);
    m_y += textHeight;
    m_x = rect.right + 1;
}

// Draws one cell at the current y and leaves y unchanged, so the next cell of the row lines up
// with it. There is no check for page space: the caller must make room for rowHeight first.
void CLinePrint::PrintCell(int left, int right, int rowHeight, int textHeight, const std::string& text,
                           unsigned flags, int borderLeft, int borderTop, int borderRight, int borderBottom)
{
    ApplyPendingPageBreak();
    if (!m_dc)
        return;
    const CPrintRect cell{ColumnToX(left), m_y, ColumnToX(right), m_y + rowHeight};
    CPrintRect inner{cell.left + 25, cell.top + 25, cell.right - 25, cell.bottom - 25};
    // Moves the text down to the cell's bottom. With the cell from 1000 to 1500 and textHeight
    // 230, the inner top becomes 1295 and the inner bottom stays 1475.
    if (flags & DT_BOTTOM)
        inner.top = cell.bottom - textHeight + 25;
    const bool oneLine = m_dc->TextWidth(text) <= inner.Width();
    // Word wrapping needs a space to break at. A centred or right-aligned text that has none and
    // is too wide therefore takes the markup path, as left-aligned text does.
    if ((flags & (DT_CENTER | DT_RIGHT)) && (text.find(' ') != std::string::npos || oneLine))
        CurrentPage().Append<CPCDrawText>(text, inner, flags | kTextWrapped, -1);
    else
    {
        // The markup command carries its own font, so the page's current one is passed along; with
        // none set yet, a default font is used. Newlines become "@R", the form handed to the
        // markup layout.
        CPCFont* font = CurrentPage().currentFont;
        CurrentPage().Append<CPCMLDrawText>(ReplaceAll(text, "\n", "@R"), 0, inner.top, inner,
                                            font ? font->GetFont() : CPrintFont());
    }
    CurrentPage().Append<CPCRect>(cell, borderLeft, borderTop, borderRight, borderBottom);
}

namespace
{
// Gives every picture the same base box, whatever the file contains. Scale is a percentage from 1
// to 999; other values mean full size. 254 tenths of a millimetre are 1440 twips and adding 127
// before dividing rounds to nearest: 804 by 420 becomes 4558 by 2381, at 50 percent 2279 by 1190.
void PictureBox(int scale, int& width, int& height)
{
    int w = 804, h = 420; // tenths of a millimetre
    if (scale >= 1 && scale < 1000 && scale != 100)
    {
        w = w * scale / 100;
        h = h * scale / 100;
    }
    width = (w * 1440 + 127) / 254;
    height = (h * 1440 + 127) / 254;
}
}

// Returns the height used and leaves y alone, so the caller can put text beside the picture before
// moving down.
int CLinePrint::PrintPicture(const std::string& file, int alignment, int scale, int left, int right)
{
    ApplyPendingPageBreak();
    int w = 0, h = 0;
    PictureBox(scale, w, h);
    const int l = ColumnToX(left), r = ColumnToX(right);
    // A picture wider than its columns is made smaller to fit between them.
    if (r > l && w > r - l)
    {
        // Height is reduced first, while w still holds the old width, which keeps the proportions:
        // 4558 by 2381 in 2279 twips becomes 2279 by 1190. The product is formed in 64 bits to
        // avoid overflow.
        h = static_cast<int>(static_cast<long long>(h) * (r - l) / w);
        w = r - l;
    }
    int x = l;
    if (alignment == 1)
        x = l + (r - l - w) / 2;
    else if (alignment == 2)
        x = r - w;
    if (!Fits(m_y + h))
        BreakNow();
    CurrentPage().Append<CPCPicture>(file, alignment, CPrintRect{x, m_y, x + w, m_y + h});
    return h;
}

// Places the picture between the page margins instead of between columns and does not shrink it.
// With advance off it neither breaks the page nor moves y, so later output shares the same area.
void CLinePrint::PrintPictureBlock(const std::string& file, int alignment, bool advance, int scale)
{
    ApplyPendingPageBreak();
    int w = 0, h = 0;
    PictureBox(scale, w, h);
    int x = m_margins.left;
    if (alignment == 1)
        x = m_margins.left + GetTextWidth() / 2 - w / 2;
    else if (alignment == 2)
        x = m_pageWidth - m_margins.right - w;
    if (advance && !Fits(m_y + h))
        BreakNow();
    CurrentPage().Append<CPCPicture>(file, alignment, CPrintRect{x, m_y, x + w, m_y + h});
    if (advance)
        m_y += h;
}

void CLinePrint::PrintPageNumber(int x, int pageNumber, bool isColumn, bool hideSingle)
{
    ApplyPendingPageBreak();
    if (!m_dc)
        return;
    // x is a column or a distance in millimetres, depending on isColumn, and marks the right edge
    // either way.
    const int right = isColumn ? ColumnToX(x) : x * 14400 / 254;
    int cx = 0, cy = 0;
    // Room is reserved for a sample of fixed width, so the position does not depend on how many
    // digits the real number has.
    m_dc->GetTextExtent("888(888)", cx, cy);
    CurrentPage().Append<CPCPrintPageNum>(pageNumber, CPrintRect{right - cx, m_y, right, m_y + cy}, hideSingle,
                                          GetGroupSlot());
    m_x = right + 1;
}

int CLinePrint::PrintStringRef(int column, const std::string* text)
{
    // Shared without an owner: the caller keeps the text alive.
    return PrintStringRef(column, std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), text));
}

// The reference is recorded, not measured: "###" sets the reserved width whatever the text holds.
// Returns the new x, or the unchanged x without a measuring context.
int CLinePrint::PrintStringRef(int column, std::shared_ptr<const std::string> text)
{
    ApplyPendingPageBreak();
    if (!m_dc)
        return m_x;
    const int right = ColumnToX(column);
    int cx = 0, cy = 0;
    m_dc->GetTextExtent("###", cx, cy);
    CurrentPage().Append<CPCStringRef>(CPrintRect{right - cx, m_y, right, m_y + cy}, std::move(text));
    m_x = right + 1;
    return m_x;
}

// Gives each part of an object a page of its own. The object is asked before a page is taken, so a
// refusal on the first call prints nothing. Ownership stays with the caller.
void CLinePrint::PrintObject(CPrintData* object, int keyA, int keyB)
{
    if (!object)
        return;
    const CPrintRect page{m_margins.left, m_margins.top, m_pageWidth - m_margins.right, GetLimit()};
    int state = 0;
    // An object that keeps answering "more" is stopped after this many pages.
    constexpr int kMaxObjectPages = 10000;
    for (int i = 0; i < kMaxObjectPages; ++i)
    {
        int more = 0;
        // A nonzero keyB selects the second interface, and keyA is then recorded as 0. The state
        // is 0 at first and afterwards the `more` value of the previous call; it is stored with
        // the index so the command knows which part it stands for.
        const bool ok = keyB != 0 ? object->PrepareObjectPageB(keyB, page, i, state, more)
                                  : object->PrepareObjectPage(keyA, page, i, state, more);
        if (!ok)
            break;
        NeedLines(100);
        ApplyPendingPageBreak();
        CurrentPage().Append<CPCObject>(object, keyB != 0 ? 0 : keyA, keyB, i, state, page);
        // One twip is enough to make a page whose pen was at the top-left margin no longer count
        // as untouched in AtTopLeft.
        m_y += 1;
        m_breakPending = true;
        if (more <= 0)
            break;
        state = more;
    }
}

// Reserves a page for one command, which the page's list then owns. The rectangle has to be set
// before the move, as the pointer is empty afterwards. A null command adds nothing but still
// requests the closing break.
void CLinePrint::AddPageObject(std::unique_ptr<CPCPositioned> command)
{
    NeedLines(100);
    ApplyPendingPageBreak();
    if (command)
    {
        command->SetRect(CPrintRect{m_margins.left, m_margins.top, m_margins.left + m_pageWidth,
                                    m_margins.top + m_pageHeight});
        CurrentPage().Add(std::move(command));
    }
    m_breakPending = true;
}

// Hands the command to the current page as it is: no room is checked and the pen does not move, so
// the caller accounts for any space it takes.
void CLinePrint::AddCommandAtY(std::unique_ptr<CPrintCommand> command)
{
    ApplyPendingPageBreak();
    if (command)
        CurrentPage().Add(std::move(command));
}

void CLinePrint::PrintCalibrationPage()
{
    // Settles a waiting break first, so the calibration command lands on the new page and not on
    // the one just finished. No break is requested after it.
    ApplyPendingPageBreak();
    CurrentPage().Append<CCalibrRect>();
}
