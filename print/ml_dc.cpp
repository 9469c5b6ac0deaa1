/*
 * Draws and measures text whose style, columns and line feeds are set by codes that start with
 * "@". DrawML works line by line: it applies the codes at the current position, asks NextLineBreak
 * how much of the text behind them fits, then draws that piece or holds it until the line is
 * complete. The style codes change member fields that SelectMLFont turns into the device font, so
 * a style stays in force for later pieces and later calls. The position where DrawML stopped is
 * left in m_endPos. EscapeMLText doubles each "@" so that plain text is not read as codes.
 */
#include "print/ml_dc.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
// Shared by all objects: while one DrawML runs, a nested call on any of them returns 0 and draws
// nothing.
bool g_inDrawML = false;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of `n` digits at `pos`, or -1 when they are not all digits.
int ReadDigits(std::string_view text, std::size_t pos, int n)
{
    if (pos + n > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < n; ++i)
    {
        if (!IsDigit(text[pos + i]))
            return -1;
        value = value * 10 + (text[pos + i] - '0');
    }
    return value;
}

// The characters that end a run of plain text: the end of the text, a line break or the start of a
// code.
bool IsStop(char c) { return c == '\0' || c == '\r' || c == '\n' || c == '@'; }

// Position after a line break at pos (CR LF and LF CR count as one).
std::size_t SkipLineBreak(std::string_view text, std::size_t pos)
{
    if (pos + 1 < text.size() && ((text[pos] == '\r' && text[pos + 1] == '\n') || (text[pos] == '\n' && text[pos + 1] == '\r')))
        return pos + 2;
    return pos + 1;
}
}

void CMLDC::SetBaseFont(const std::string& face, int height, bool bold, bool italic, bool underline, bool strikeout)
{
    // Only stores the values; the device font changes at the next SelectMLFont. The percentage and
    // the symbol flag keep what earlier codes set.
    m_face = face;
    m_height = height;
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
    m_strikeout = strikeout;
}

void CMLDC::SelectMLFont()
{
    CPrintFont font;
    font.face = m_symbol ? "Symbol" : m_face;
    const int h = m_height < 0 ? -m_height : m_height;
    // The sign of the height is dropped and the scaled result rounded down: a base of -240 at 60
    // percent gives 144.
    font.height = m_percent == 100 ? h : h * m_percent / 100;
    font.bold = m_bold;
    font.italic = m_italic;
    font.underline = m_underline;
    font.strikeout = m_strikeout;
    m_dc->SelectFont(font);
}

int CMLDC::GetTextHeight() { return m_dc->GetTextMetrics().height; }

int CMLDC::WordWidth(std::string_view word) { return m_dc->TextWidth(word); }

// Returns where to go on reading and sets count to the number of bytes to draw from start. The two
// disagree when a line break, or the blank at a wrap, is skipped without being drawn. A count of 0
// means nothing was taken: either start is at a stop or the end, or the first word does not fit
// and breakWords is false.
std::size_t CMLDC::NextLineBreak(std::string_view text, int maxWidth, std::size_t start, std::size_t& count,
                                 bool breakWords)
{
    const std::size_t len = text.size();
    if (start >= len || IsStop(text[start]))
    {
        count = 0;
        if (start >= len || text[start] == '\0')
            return start;
        if (text[start] == '@')
            return start + 1;
        return SkipLineBreak(text, start);
    }
    // Widths are summed word by word (each word with its leading blank) so
    // that repeated words are measured once.
    std::size_t pos = start;
    std::size_t fitEnd = start;
    int width = 0;
    while (true)
    {
        std::size_t wordEnd = pos;
        if (wordEnd < len && text[wordEnd] == ' ')
            ++wordEnd;
        while (wordEnd < len && text[wordEnd] != ' ' && !IsStop(text[wordEnd]))
            ++wordEnd;
        const int w = WordWidth(text.substr(pos, wordEnd - pos));
        if (width + w > maxWidth)
            break;
        width += w;
        fitEnd = wordEnd;
        pos = wordEnd;
        if (pos >= len || IsStop(text[pos]))
        {
            count = pos - start;
            if (pos >= len || text[pos] == '\0')
                return pos;
            if (text[pos] == '@')
                return pos; // codes go on on the same line
            return SkipLineBreak(text, pos);
        }
    }
    if (fitEnd > start)
    {
        // With room for only "one two" out of "one two three", fitEnd is 7, so count is 7 and the
        // result is 8: the blank at the break is neither drawn nor carried over to the next line.
        count = fitEnd - start;
        std::size_t next = fitEnd;
        if (next < len && text[next] == ' ')
            ++next;
        return next;
    }
    if (!breakWords)
    {
        // The position stays where it was, so the caller can end its line and try the whole word
        // again on the next one.
        count = 0;
        return start;
    }
    // Not even the first word fits: its longest prefix that does, at least
    // one character.
    std::size_t wordEnd = pos;
    while (wordEnd < len && !IsStop(text[wordEnd]) && (wordEnd == pos || text[wordEnd] != ' '))
        ++wordEnd;
    const std::string_view word = text.substr(start, wordEnd - start);
    const std::size_t chars = print_text::CountChars(word);
    // Binary search over characters, not bytes, so that no multi-byte character is cut. The whole
    // word is known not to fit, hence chars - 1 at the top; the bottom is 1 so that the caller
    // always advances, even if that character is too wide. Rounding mid up is what lets lo = mid
    // make progress: with 10 characters the first try is 5, and if those fit the next is 7.
    std::size_t lo = 1, hi = chars > 1 ? chars - 1 : 1;
    while (lo < hi)
    {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (m_dc->TextWidth(word.substr(0, print_text::CharsToBytes(word, mid))) <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    count = print_text::CharsToBytes(word, lo);
    return start + count;
}

std::string CMLDC::TruncateToWidth(std::string_view text, int maxWidth)
{
    if (m_dc->TextWidth(text) <= maxWidth)
        return std::string(text);
    static const std::string kEllipsis = "\xE2\x80\xA6";
    std::size_t chars = print_text::CountChars(text);
    while (chars > 0)
    {
        // Drops at least one character before measuring, since the full text is already known to
        // be too wide. The ellipsis is measured together with the rest, and is returned alone when
        // nothing else fits, even if it is itself too wide.
        --chars;
        std::string candidate(text.substr(0, print_text::CharsToBytes(text, chars)));
        candidate += kEllipsis;
        if (chars == 0 || m_dc->TextWidth(candidate) <= maxWidth)
            return candidate;
    }
    return kEllipsis;
}

// Lays the text out from offset start and returns the height used below rect.top. With draw false
// nothing is painted, but lines are still broken and counted. The device font is put back at the
// end, while the bold, italic, percentage and similar fields keep what the codes left in them.
// Offset, column and heading state live only for one call.
int CMLDC::DrawML(int mode, std::string_view text, const CPrintRect& rect, unsigned format, bool draw,
                  std::size_t start)
{
    if (g_inDrawML || !m_dc)
        return 0;
    g_inDrawML = true;
    const CPrintFont previousFont = m_dc->GetFont();
    SelectMLFont();
    // Measured once, so a size code further on does not change the distance between lines.
    const int lineHeight = GetTextHeight();
    const int width = rect.Width();
    std::size_t len = text.size();
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        len = nul;
    std::size_t p = start;
    int x = rect.left;
    int top = rect.top;
    int shift = 0;
    // Where following lines start after "@v" or "@j", which gives a hanging indent; -1 stands for
    // the left edge.
    int pendingTab = -1;
    int headingHeight = 0; // the base height a heading replaced, until "@n"
    enum ESegment
    {
        kPlain,
        kRightAligned, // "@h": up to "@MM", ending there
        kClipped       // "@j": up to "@MM", cut with an ellipsis
    } segment = kPlain;
    bool finished = p >= len;
    // Centred and right-aligned layouts hold a line's pieces (each in its own
    // font) until the line is complete, then draw them moved as one block.
    const unsigned align = format & (DT_CENTER | DT_RIGHT);
    // Centring and right alignment win over justification, so at most one way of moving a line's
    // pieces applies.
    const bool justify = !align && (format & kMLJustify);
    struct CHeldPiece
    {
        std::string text;
        int x;
        int top;
        CPrintFont font;
        PrintColor color;
    };
    std::vector<CHeldPiece> held;
    int lineRight = rect.left;
    bool lineWrapped = false; // the line ended where the layout broke it
    bool lineTabbed = false;  // a tab or column code placed part of it
    // A justified line: the room left is shared out over its blanks, each
    // word drawn at its own place (measured in its piece's font).
    const auto drawJustified = [&](int room)
    {
        // Counted over all the pieces, since one line may hold several fonts. The count divides
        // the room below, so this may only be called for a line with at least one blank; drawHeld
        // checks that.
        int blanks = 0;
        for (const CHeldPiece& piece : held)
            blanks += static_cast<int>(std::count(piece.text.begin(), piece.text.end(), ' '));
        int seen = 0;
        for (const CHeldPiece& piece : held)
        {
            m_dc->SelectFont(piece.font);
            m_dc->SetTextColor(piece.color);
            std::size_t from = 0;
            while (from < piece.text.size())
            {
                std::size_t to = piece.text.find(' ', from);
                if (to == std::string::npos)
                    to = piece.text.size();
                if (to > from)
                {
                    const int offset = from ? m_dc->TextWidth(std::string_view(piece.text).substr(0, from)) : 0;
                    // Multiplying before dividing avoids adding up rounding errors: a room of 100
                    // over 3 blanks moves the words after them by 33, 66 and 100, so the last one
                    // ends at the right edge.
                    const int shift = static_cast<int>(static_cast<long long>(room) * seen / blanks);
                    m_dc->DrawTextLine(std::string_view(piece.text).substr(from, to - from), piece.x + offset + shift,
                                       piece.top);
                }
                if (to < piece.text.size())
                    ++seen;
                from = to + 1;
            }
        }
    };
    const auto drawHeld = [&]
    {
        if (held.empty())
            return;
        // A line that already passes the right edge gets no room, so it is never moved to the
        // left.
        const int room = std::max(0, rect.right - lineRight);
        if (justify)
        {
            const PrintColor color = m_dc->GetTextColor();
            bool hasBlank = false;
            for (const CHeldPiece& piece : held)
                hasBlank = hasBlank || piece.text.find(' ') != std::string::npos;
            // Only a line broken by the layout is stretched. The last line of a paragraph keeps
            // its natural spacing, and a line with columns must keep the positions its codes gave
            // it.
            if (lineWrapped && !lineTabbed && hasBlank && room > 0)
                drawJustified(room);
            else
                for (const CHeldPiece& piece : held)
                {
                    m_dc->SelectFont(piece.font);
                    m_dc->SetTextColor(piece.color);
                    m_dc->DrawTextLine(piece.text, piece.x, piece.top);
                }
            // Each held piece selected its own font and colour, so the state the codes have
            // reached by now is put back before the next line is read.
            m_dc->SetTextColor(color);
            SelectMLFont();
            held.clear();
            return;
        }
        const int dx = (align & DT_RIGHT) ? room : room / 2;
        const PrintColor color = m_dc->GetTextColor();
        for (const CHeldPiece& piece : held)
        {
            m_dc->SelectFont(piece.font);
            m_dc->SetTextColor(piece.color);
            m_dc->DrawTextLine(piece.text, piece.x + dx, piece.top);
        }
        m_dc->SetTextColor(color);
        SelectMLFont();
        held.clear();
    };

    while (!finished)
    {
        lineRight = rect.left;
        lineWrapped = false;
        lineTabbed = pendingTab >= 0;
        // The first piece of a line may be split inside a word, which guarantees that each line
        // takes some text. After that piece the flag is cleared, and a word that does not fit
        // moves down whole.
        bool breakWords = true;
        int feedPercent = 100;
        bool lineEnded = false;
        bool lineHasText = false;
        while (!lineEnded && !finished)
        {
            // A line break met here, before any text is taken, cancels the column that following
            // lines would start in.
            if (p < len && (text[p] == '\r' || text[p] == '\n'))
                pendingTab = -1;
            // The codes at p.
            bool atSegment = false;
            while (!atSegment && !lineEnded && !finished)
            {
                if (p >= len)
                {
                    finished = true;
                    break;
                }
                if (text[p] != '@')
                {
                    atSegment = true;
                    break;
                }
                if (p + 1 >= len)
                {
                    // A single "@" as the last character is dropped.
                    finished = true;
                    p = len;
                    break;
                }
                const char code = text[p + 1];
                switch (code)
                {
                case '@':
                    // A doubled "@" is text, not a code. The continue goes back to the loop
                    // condition, which now ends the loop with p still on the first "@".
                    atSegment = true;
                    continue;
                case 'f': m_bold = true; SelectMLFont(); p += 2; break;
                case 'k': m_italic = true; SelectMLFont(); p += 2; break;
                case 'U': m_underline = true; SelectMLFont(); p += 2; break;
                case 's': m_strikeout = true; SelectMLFont(); p += 2; break;
                case 'S': m_symbol = true; SelectMLFont(); p += 2; break;
                case 'F':
                {
                    // Three digits, as in "@F150" for 150 percent. With zero or without three
                    // digits only the two code characters are skipped, and what follows is drawn
                    // as text.
                    const int v = ReadDigits(text, p + 2, 3);
                    if (v > 0)
                    {
                        m_percent = v;
                        SelectMLFont();
                        p += 5;
                    }
                    else
                        p += 2;
                    break;
                }
                case 'u':
                case 'd':
                {
                    // Raised or lowered small text: a base height of 210 gives a font of 126 and
                    // an offset of 30, upwards for "@u". The offset lasts until "@n".
                    const int base = m_height < 0 ? -m_height : m_height;
                    m_percent = 60;
                    shift = code == 'u' ? -base / 7 : base / 7;
                    SelectMLFont();
                    p += 2;
                    break;
                }
                case 'n':
                    // SetBaseFont writes to these same style fields, so this clears a bold or
                    // italic base font as well.
                    m_bold = m_italic = m_underline = m_strikeout = m_symbol = false;
                    m_percent = 100;
                    shift = 0;
                    pendingTab = -1;
                    if (headingHeight)
                    {
                        m_height = headingHeight;
                        headingHeight = 0;
                    }
                    if (mode == kScreen)
                        m_dc->SetTextColor(0);
                    SelectMLFont();
                    p += 2;
                    break;
                case 'A':
                    if (mode == kScreen)
                        m_dc->SetTextColor(0x0000FF);
                    p += 2;
                    break;
                case 'H':
                    // A framed heading band; only painted on screen.
                    if (mode == kScreen && draw)
                    {
                        constexpr int px = 15; // one screen pixel at 96 dpi
                        // Saved only once, so that a second heading before "@n" does not replace
                        // the real base height with the heading's own.
                        if (!headingHeight)
                            headingHeight = m_height;
                        // 13 points in units of 1/1440 inch, which is 260.
                        m_height = -(13 * 1440 / 72);
                        m_bold = true;
                        SelectMLFont();
                        const int headingLine = GetTextHeight();
                        const CPrintRect box{rect.left + 3 * px, top + 3 * px + shift, rect.right - 3 * px,
                                             top + 13 * px + headingLine + shift};
                        m_dc->FillRect(CPrintRect{box.left + px, box.top + px, box.right - px, box.bottom - px},
                                       0xC0C0C0);
                        m_dc->DrawLine(box.left, box.top, box.right, box.top, 0, kLineSolid);
                        m_dc->DrawLine(box.right, box.top, box.right, box.bottom, 0, kLineSolid);
                        m_dc->DrawLine(box.right, box.bottom, box.left, box.bottom, 0, kLineSolid);
                        m_dc->DrawLine(box.left, box.bottom, box.left, box.top, 0, kLineSolid);
                        top += 6 * px;
                        x = 8 * px;
                    }
                    p += 2;
                    break;
                case 'v':
                case 'j':
                {
                    // A column in percent of the width: with a width of 9000, "@v25" sets x to
                    // 2250 right of the left edge, and following lines start there too.
                    const int v = ReadDigits(text, p + 2, 2);
                    if (v >= 0)
                    {
                        x = rect.left + width * v / 100;
                        pendingTab = x;
                        lineTabbed = true;
                        if (code == 'j')
                            segment = kClipped;
                        p += 4;
                    }
                    else
                        p += 2;
                    break;
                }
                // Only marks the next piece; its position is worked out once its width and its
                // closing "@MM" are known.
                case 'h': segment = kRightAligned; lineTabbed = true; p += 2; break;
                case 'l':
                {
                    // Two numbers of three digits with one character between them that is not
                    // checked, so "@l000-100" draws a rule over the full width. It is painted at
                    // half the line height and leaves x alone.
                    const int from = ReadDigits(text, p + 2, 3);
                    const int to = ReadDigits(text, p + 6, 3);
                    if (from >= 0 && to >= 0)
                    {
                        if (draw)
                        {
                            const int y = top + lineHeight / 2 + shift;
                            m_dc->DrawLine(rect.left + width * from / 100, y, rect.left + width * to / 100, y,
                                           m_dc->GetTextColor(), kLineSolid);
                        }
                        p += 9;
                    }
                    else
                        p += 2;
                    break;
                }
                case 'R': p += 2; lineEnded = true; break;
                case 'r':
                {
                    // Ends the line with a feed in percent of the line height: "@r50" moves down
                    // by half a line, and "@r" without two digits by a full one.
                    const int v = ReadDigits(text, p + 2, 2);
                    feedPercent = v >= 0 ? v : 100;
                    p += v >= 0 ? 4 : 2;
                    lineEnded = true;
                    break;
                }
                case 'p':
                    // Stepping over the code first leaves m_endPos behind it, so a printing caller
                    // can resume there. Other modes ignore the code.
                    p += 2;
                    if (mode == kPrint)
                        finished = true;
                    break;
                // An unknown code disappears together with its letter.
                default: p += 2; break;
                }
            }
            if (finished || lineEnded)
                break;

            std::string_view piece;
            std::size_t count = 0;
            std::size_t segEnd = p;
            const bool doubledAt = text[p] == '@';
            if (doubledAt)
            {
                piece = "@";
                // Two bytes are consumed for the one character drawn. This piece is not checked
                // against the right edge.
                count = 2;
                segEnd = p + 2;
            }
            else
            {
                // A clipped piece must not wrap, so it is taken up to the next stop at any width
                // and shortened afterwards.
                const int maxWidth = segment == kClipped ? INT_MAX : rect.right - x;
                segEnd = NextLineBreak(text.substr(0, len), maxWidth, p, count, breakWords);
                piece = text.substr(p, count);
            }
            if (count == 0)
            {
                lineEnded = true;
                // Nothing was taken either because a line break stands at p or because the next
                // word has no room left. Only the second case is a wrap, which justification needs
                // to know.
                lineWrapped = p < len && text[p] != '\r' && text[p] != '\n' && text[p] != '\0';
                p = segEnd;
                break;
            }
            std::string drawn(piece);
            int w = m_dc->TextWidth(drawn);
            int nextX = x + w;
            const std::size_t after = p + count;
            // Looks for the column that closes the segment. In "@hTotal@90" with a width of 10000
            // and a text 800 wide, the piece starts at 8200 and ends at 9000. Without two digits
            // here the piece is treated like plain text.
            const int closing = after < len && text[after] == '@' ? ReadDigits(text, after + 1, 2) : -1;
            if (segment == kRightAligned && closing >= 0)
            {
                x = rect.left + width * closing / 100 - w;
                nextX = x + w;
            }
            else if (segment == kClipped && closing >= 0)
            {
                nextX = rect.left + width * closing / 100;
                // Cut to the space between the two columns; x then goes on from the closing
                // column, however short the text is.
                drawn = TruncateToWidth(piece, nextX - x);
            }
            // The font and colour are stored with the piece, because codes later on the same line
            // may change both before it is drawn.
            if (draw && (align || justify))
                held.push_back({drawn, x, top + shift, m_dc->GetFont(), m_dc->GetTextColor()});
            else if (draw)
                m_dc->DrawTextLine(drawn, x, top + shift);
            lineRight = std::max(lineRight, nextX);
            x = nextX;
            p = after;
            breakWords = false;
            lineHasText = true;
            if (segment != kPlain)
            {
                segment = kPlain;
                if (closing >= 0)
                {
                    // Steps over the closing "@" and its two digits, which would otherwise be read
                    // as a code.
                    p += 3;
                    if (p < len && text[p] == '\r')
                    {
                        p = SkipLineBreak(text, p);
                        lineEnded = true;
                        break;
                    }
                }
            }
            // Codes or a doubled "@" do not end a line, so the inner loop goes on at the new x.
            if (doubledAt || (p < len && text[p] == '@'))
                continue;
            // The layout broke the line when the text goes on with a blank
            // or inside a word rather than with a line break.
            lineWrapped = p < len && text[p] != '\r' && text[p] != '\n' && text[p] != '\0';
            if (p < len && p != segEnd)
                p = segEnd;
            else if (p < len && (text[p] == '\r' || text[p] == '\n'))
                p = SkipLineBreak(text, p);
            lineEnded = true;
        }
        // Has to wait until here, as lineRight and lineWrapped are final only when the line is
        // complete.
        drawHeld();
        if (finished && !lineEnded)
        {
            // The text ended inside a line: that line counts.
            if (lineHasText)
                top += lineHeight;
            break;
        }
        top += lineHeight * feedPercent / 100;
        x = pendingTab >= 0 ? pendingTab : rect.left;
        // A line break at the very end adds no empty line: "abc" has the same height with and
        // without one.
        if (p >= len)
            break;
        // Stops before a line that would not fit completely, with p at its start. The test comes
        // after a line is done, so the first one is laid out even in a rectangle that is too low.
        if (!(format & DT_NOCLIP) && top + lineHeight > rect.bottom)
            break;
    }
    // A heading not closed by "@n" must not leave its height behind as the base height for the
    // next call.
    if (headingHeight)
        m_height = headingHeight;
    m_dc->SelectFont(previousFont);
    m_endPos = p;
    g_inDrawML = false;
    return top - rect.top;
}

std::string EscapeMLText(std::string_view text)
{
    // "a@b" becomes "a@@b", which DrawML shows as "a@b" again. The reserved size is only a lower
    // bound, as each "@" adds a byte.
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        out += c;
        if (c == '@')
            out += '@';
    }
    return out;
}
