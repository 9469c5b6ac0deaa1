/*
 * Draws the commands of a laid-out page onto a context, in the order in which they were added. The
 * context keeps its state between commands: a font command sets the font for the text after it, so
 * the page header and the calibration page, which select their own, put the former font back.
 * Positions are fixed at layout, but page totals, referenced texts and the footer's date and time
 * are read while playing.
 */
#include "print/print_commands.h"

#include "print/line_print.h"
#include "print/ml_dc.h"
#include "print/print_data.h"
#include "util/value/date.h"
#include "util/value/res_string.h"
#include "util/value/time.h"

#include <algorithm>
#include <cstdio>

void CPrintCommandList::Add(std::unique_ptr<CPrintCommand> command)
{
    commands.push_back(std::move(command));
}

// The list owns the command; the returned pointer stays valid while the list grows, because the
// vector holds pointers and not the commands themselves.
CPCFont* CPrintCommandList::AppendFont(const CPrintFont& font)
{
    currentFont = Append<CPCFont>(font);
    return currentFont;
}

void CPrintCommandList::PlayAll(CPrintDC& dc, int preview)
{
    for (auto& command : commands)
        command->Play(dc, preview);
}

void CPCDrawText::Play(CPrintDC& dc, int)
{
    // Works on a copy, so playing the page again starts from the laid-out box.
    CPrintRect rect = m_rect;
    if (m_maxLines > 0)
    {
        // Absorb small metric differences between the measuring and the
        // playing context: widen the box (at most 10 twips) until the text
        // takes no more lines than it did when laid out.
        CPrintRect one = rect;
        // At least 1, because the height is a divisor below.
        const int lineHeight = std::max(1, dc.DrawText("X", one, m_flags | DT_CALCRECT | DT_NOCLIP));
        int widenings = 0;
        while (widenings < 10)
        {
            CPrintRect measure = rect;
            const int height = dc.DrawText(m_text, measure, m_flags | DT_CALCRECT | DT_NOCLIP);
            // The division drops a partial line: with a line height of 200, a height of 430 counts
            // as 2 lines and 600 as 3.
            if (height / lineHeight <= m_maxLines)
                break;
            // Only the left edge moves, so the right edge stays where the layout put it.
            --rect.left;
            ++widenings;
        }
    }
    dc.DrawText(m_text, rect, m_flags | DT_NOCLIP);
}

void CPCMLDrawText::Play(CPrintDC& dc, int)
{
    CMLDC ml(&dc);
    ml.SetBaseFont(m_font.face, -m_font.height, m_font.bold, m_font.italic, m_font.underline, m_font.strikeout);
    std::size_t pos = 0;
    // Earlier parts are laid out again only to learn where this part starts.
    for (int part = 0; part <= m_part; ++part)
    {
        CPrintRect rect = m_rect;
        // Part 0 has a top of its own. Measuring it from another top could change where it ends
        // and so shift the start of every later part.
        if (part == 0)
            rect.top = m_firstTop;
        const bool draw = part == m_part;
        ml.DrawML(CMLDC::kPrint, m_text, rect, DT_NOPREFIX | m_align, draw, pos);
        const std::size_t end = ml.GetEndPos();
        // Also stops when the text is used up or a pass makes no progress, so a part beyond the
        // end draws nothing.
        if (draw || end >= m_text.size() || end <= pos)
            break;
        pos = end;
    }
}

void CPCHeader::Play(CPrintDC& dc, int)
{
    if (!owner)
        return;
    const int h = 8 * 1440 / 72;
    const CPrintFont previous = dc.GetFont();
    CPrintFont font;
    font.face = CPrintData::GetDefaultFontFace();
    font.pitchAndFamily = static_cast<std::uint8_t>(CPrintData::GetDefaultPitchAndFamily());
    font.height = h;
    font.italic = true;
    dc.SelectFont(font);

    const CPrintRect& margins = owner->GetMargins();
    const int m = std::min(margins.left, margins.right);
    // The header reaches into the side margins by e twips: a smaller margin of 600 gives 0, 1000
    // gives 280 and 2000 gives 1000.
    const int e = m < 720 ? 0 : (m < 1440 ? m - 720 : m / 2);
    const int left = margins.left - e;
    const int right = owner->GetPageWidth() - margins.right + e;
    // With h at 160 and a top margin of 1440, orientation 2 starts at 1120 and the others at 360;
    // the next line keeps at least 80 from the edge.
    int top = owner->GetOrientation() == 2 ? margins.top - 2 * h : margins.top / 4;
    top = std::max(top, h / 2);
    CPrintRect line{left, top, right, top + h};
    dc.DrawText(title, line, 0x900 | DT_SINGLELINE);
    if (showPageNumber)
    {
        char number[64];
        // The string resource serves as the printf format, so its text must hold one conversion
        // for an int.
        std::snprintf(number, sizeof number, LoadResString(762).c_str(), pageInGroup);
        CPrintRect r = line;
        dc.DrawText(number, r, 0x900 | DT_SINGLELINE | DT_RIGHT);
    }
    const int ruleY = line.bottom + h / 4;
    dc.DrawLine(left, ruleY, right, ruleY, 0, kLineSolid);

    if (showFooter)
    {
        const int q = h / 4;
        CPrintRect block{left, owner->GetPageHeight() - margins.bottom + h + 2 * q, right, owner->GetPageHeight()};
        // The footer normally starts 240 twips below the bottom margin line, but never lower than
        // the owner's limit. From that top T, the centred text takes T to T+160, the rule lies at
        // T+200 and the last line takes T+240 to T+400.
        block.top = std::min(block.top, owner->GetFooterLimit());
        CPrintRect r = block;
        r.bottom = r.top + h;
        dc.DrawText(footerCenter, r, 0x900 | DT_SINGLELINE | DT_CENTER);
        r.top += h + q;
        r.bottom += h + q;
        dc.DrawLine(left, r.top, right, r.top, 0, kLineSolid);
        r.top += q;
        r.bottom += q;
        dc.DrawText(footerLeft, r, 0x900 | DT_SINGLELINE);
        CPDate today;
        today.SetToday();
        CPTime now;
        now.SetNow();
        std::string date, time;
        today.FormatText(date, 2, '-');
        now.FormatText(time, 3, '.');
        CPrintRect stamp = r;
        dc.DrawText(date + " " + time, stamp, 0x900 | DT_SINGLELINE | DT_RIGHT);
    }
    dc.SelectFont(previous);
}

// Page 3 of 12 gives "3/12" or "3(12)", and just "3" without a total. The empty string for a
// hidden single page makes Play draw nothing.
std::string CPCPrintPageNum::GetText() const
{
    if (!m_total)
        return std::to_string(m_page);
    if (m_hideSingle && *m_total == 1)
        return std::string();
    const std::string page = std::to_string(m_page), total = std::to_string(*m_total);
    return print_state::UseSlashPageNumbers() ? page + "/" + total : page + "(" + total + ")";
}

void CPCPrintPageNum::Play(CPrintDC& dc, int)
{
    const std::string text = GetText();
    if (text.empty())
        return;
    CPrintRect rect = m_rect;
    dc.DrawText(text, rect, kTextRightLine);
}

void CPCStringRef::Play(CPrintDC& dc, int)
{
    if (!m_text || m_text->empty())
        return;
    CPrintRect rect = m_rect;
    dc.DrawText(*m_text, rect, kTextRightLine);
}

void CPCRect::Play(CPrintDC& dc, int)
{
    const CPrintRect& r = m_rect;
    dc.DrawLine(r.left, r.bottom, r.left, r.top, 0, m_left);
    dc.DrawLine(r.left, r.top, r.right, r.top, 0, m_top);
    dc.DrawLine(r.right, r.top, r.right, r.bottom, 0, m_right);
    dc.DrawLine(r.right, r.bottom, r.left, r.bottom, 0, m_bottom);
}

void CPCFillRect::Play(CPrintDC& dc, int)
{
    if (m_rect.top == m_rect.bottom)
        dc.DrawLine(m_rect.left, m_rect.top, m_rect.right, m_rect.top, m_color, kLineSolid);
    else
        dc.FillRect(m_rect, m_color);
}

void CPCBlkPage::Play(CPrintDC& dc, int)
{
    if (m_object)
        m_object->DrawBlockPage(dc, m_kind, m_value);
}

void CPCObject::Play(CPrintDC& dc, int)
{
    if (m_object)
        m_object->DrawObjectPage(dc, m_keyA, m_keyB, m_rect, m_pageIndex, m_state);
}

void SetPrintingOffset(CPrintDC& dc, int xMm, int yMm)
{
    // Rounded half away from zero, as the calibration was measured.
    auto toTwips = [](int mm) {
        // Twips are mm * 1440 / 25.4, kept in integers as mm * 14400 / 254, with 127 as the half
        // for rounding. 10 mm gives 144127 / 254 = 567, and -10 mm gives -567. The wide type keeps
        // the product from overflowing.
        const long long product = static_cast<long long>(mm) * 14400;
        return static_cast<int>(product >= 0 ? (product + 127) / 254 : -((127 - product) / 254));
    };
    dc.SetPrintingOffset(toTwips(xMm), toTwips(yMm));
}

void CSetPrintingOffSet::Play(CPrintDC& dc, int) { SetPrintingOffset(dc, m_xMm, m_yMm); }

void CCalibrRect::Play(CPrintDC& dc, int)
{
    const CPrintFont previous = dc.GetFont();
    CPrintFont font;
    font.face = "Arial";
    font.pitchAndFamily = 0x22;
    font.height = 200;
    dc.SelectFont(font);
    // 567, 1134 and 11339 twips are 10, 20 and 200 mm. The text sits on the bottom edge, and the
    // second line follows one font height lower.
    CPrintRect rect{567, 0, 11339, 1134};
    dc.DrawText(LoadResString(605), rect, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    rect.top += 200;
    rect.bottom += 200;
    dc.DrawText(LoadResString(606), rect, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectFont(previous);
}
