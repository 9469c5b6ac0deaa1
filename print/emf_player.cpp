/*
 * Walks a metafile's records in order and turns the supported ones into cairo calls on a context
 * measured in points. Handle dispatches by record type: state records change m_state, and drawing
 * records read it back, converting logical units to points through Scales. Positions stay logical
 * in m_state until something is drawn, so the mapping in force at that moment decides where they
 * fall. Line width and font size are different: ApplyPen and ApplyFont convert them when an object
 * is selected or a state restored. Arithmetic faults leave Play as CEmfFaultError, while a broken
 * record or a context in error stops the walk.
 */
#include "print/emf_player.h"

#include "print/emf_bitmap.h"
#include "util/value/codepage.h"
#include "print/utf16.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr std::uint32_t kPatCopy = 0x00F00021;
constexpr std::uint32_t kStockBit = 0x80000000u;
constexpr std::size_t kMaxSaved = 4096;
constexpr double kPi = 3.14159265358979323846;
// Text alignment bits.
constexpr std::int32_t TA_RIGHT = 2;
constexpr std::int32_t TA_CENTER = 6;
constexpr std::int32_t TA_BOTTOM = 8;
constexpr std::int32_t TA_BASELINE = 24;

[[noreturn]] void Fault(EEmfFault fault) { throw CEmfFaultError{fault}; }

// A page value the drawing library can hold: within a 32-bit integer's
// range, and a number.
double Checked(double v)
{
    // Tested first because NaN also fails the comparison below and would be reported as an
    // overflow.
    if (std::isnan(v))
        Fault(EEmfFault::InvalidOperation);
    // Infinity ends here too. The largest magnitude let through is 2147483647.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        Fault(EEmfFault::Overflow);
    return v;
}

double Divide(double a, double b)
{
    // Dividing doubles by zero gives infinity or NaN without any error, so the divisor is tested
    // beforehand; 0 / 0 is reported as a division by zero as well.
    if (b == 0)
        Fault(EEmfFault::DivideByZero);
    return Checked(a / b);
}

void SetColor(cairo_t* cr, std::uint32_t color)
{
    // Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. The top byte is
    // ignored.
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

// Reads the font description starting at byte `at` of the record: five 32-bit numbers, eight
// single bytes, then the face name in 16-bit units from offset 28.
CEmfLogFont ReadLogFont(const emf::CRecord& record, std::size_t at)
{
    CEmfLogFont font;
    font.height = record.I32(at);
    font.width = record.I32(at + 4);
    font.escapement = record.I32(at + 8);
    font.orientation = record.I32(at + 12);
    font.weight = record.I32(at + 16);
    font.italic = record.U8(at + 20);
    font.underline = record.U8(at + 21);
    font.strikeOut = record.U8(at + 22);
    font.charSet = record.U8(at + 23);
    font.outPrecision = record.U8(at + 24);
    font.clipPrecision = record.U8(at + 25);
    font.quality = record.U8(at + 26);
    font.pitchAndFamily = record.U8(at + 27);
    font.face.fill(0);
    // The last unit is never written and keeps the 0 from the fill, so the name is terminated even
    // when the record uses its full length.
    for (std::size_t i = 0; i + 1 < font.face.size(); ++i)
        font.face[i] = static_cast<char16_t>(record.U16(at + 28 + 2 * i));
    return font;
}

// The record's characters as UTF-8: UTF-16 units, or bytes of the Western
// Windows code page.
std::string TextOf(std::string_view chars, bool wide)
{
    if (!wide)
        return DecodeToUtf8(chars, ECodePage::Windows1252);
    // Units are stored low byte first, so bytes E5 00 make U+00E5. The casts to unsigned char keep
    // a byte of 0x80 or more from being sign-extended into the other half. An odd last byte is
    // dropped by the division.
    std::u16string units(chars.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(chars[2 * i]) |
                                         (static_cast<unsigned char>(chars[2 * i + 1]) << 8));
    return utf16::ToUtf8(units);
}

// Shows the text at the current point with its glyphs and clusters, so that
// the PDF carries the text as well as the glyphs.
void ShowUtf8Text(cairo_t* cr, const std::string& text)
{
    cairo_save(cr);
    double x = 0, y = 0;
    // The conversion to glyphs yields absolute positions, so it has to be told where the text
    // starts.
    cairo_get_current_point(cr, &x, &y);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (font && cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS)
    {
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        cairo_text_cluster_t* clusters = nullptr;
        int clusterCount = 0;
        cairo_text_cluster_flags_t flags = static_cast<cairo_text_cluster_flags_t>(0);
        if (cairo_scaled_font_text_to_glyphs(font, x, y, text.c_str(), static_cast<int>(text.size()), &glyphs,
                                             &glyphCount, &clusters, &clusterCount, &flags) == CAIRO_STATUS_SUCCESS)
            cairo_show_text_glyphs(cr, text.c_str(), static_cast<int>(text.size()), glyphs, glyphCount, clusters,
                                   clusterCount, flags);
        else
            cairo_show_text(cr, text.c_str());
        // Both pointers start as null and cairo accepts null here, so this also holds after a
        // conversion that failed.
        cairo_glyph_free(glyphs);
        cairo_text_cluster_free(clusters);
    }
    else
        cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}
}

// Turns a fault into the number the user's error text is chosen by. Overflow and underflow share
// 7, and whatever has no number of its own becomes 12.
int MapFaultToError(EEmfFault fault)
{
    switch (fault)
    {
    case EEmfFault::Memory: return 1;
    case EEmfFault::DivideByZero: return 6;
    case EEmfFault::Overflow:
    case EEmfFault::Underflow: return 7;
    case EEmfFault::InvalidHandle: return 9;
    case EEmfFault::InvalidOperation: return 10;
    case EEmfFault::Other: break;
    }
    return 12;
}

bool CEmfPlayer::Play(std::string_view metafile)
{
    // The header is kept in m_header because Scales needs its device size for the isotropic and
    // anisotropic modes.
    if (!emf::ReadHeader(metafile, m_header))
        return false;
    return emf::EnumRecords(metafile, [this](const emf::CRecord& record) {
        // A cairo context stays in error once it has failed and ignores later calls, so going on
        // would draw nothing. An error from the last record is not seen here; the caller has to
        // check the status after Play.
        if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
            return false;
        // Only a broken record is turned into false. A CEmfFaultError passes through to the
        // caller, which can then tell its kind.
        try
        {
            Handle(record);
        }
        catch (const emf::CBrokenRecord&)
        {
            return false;
        }
        return true;
    });
}

// Gives the points per logical unit on each axis, with a sign: a negative sy means that logical y
// grows upwards while the page's y grows downwards. A reference device of 96 dpi gives 72 / 96 =
// 0.75 in MM_TEXT.
void CEmfPlayer::Scales(double& sx, double& sy) const
{
    switch (m_state.attributes.mapMode)
    {
    case emf::MM_TEXT: sx = sy = 72.0 / m_state.referenceDpi; return;
    case emf::MM_TWIPS:
        sx = 1.0 / 20;
        sy = -1.0 / 20;
        return;
    case emf::MM_ISOTROPIC:
    case emf::MM_ANISOTROPIC:
        // Both extents are needed for a ratio. Until both records have come, a unit is a twentieth
        // of a point with y growing downwards, unlike MM_TWIPS.
        if (!m_state.windowExtentSet || !m_state.viewportExtentSet)
        {
            sx = sy = 1.0 / 20;
            return;
        }
        {
            // Logical units through the extents onto the header's device,
            // whose size in millimetres the header tells.
            const double mmX = m_header.micrometresWidth > 0 ? m_header.micrometresWidth / 1000.0
                                                             : m_header.millimetresWidth;
            const double mmY = m_header.micrometresHeight > 0 ? m_header.micrometresHeight / 1000.0
                                                              : m_header.millimetresHeight;
            // A device 320 mm and 1280 pixels wide has about 0.709 points per pixel. With a window
            // extent of 2560 and a viewport extent of 1280, a logical unit is half a pixel, about
            // 0.354 points. A device size or window extent of 0 ends in a DivideByZero fault.
            const double pointsPerDeviceX = Divide(mmX * 72 / 25.4, m_header.deviceWidth);
            const double pointsPerDeviceY = Divide(mmY * 72 / 25.4, m_header.deviceHeight);
            sx = Checked(Divide(m_state.viewportExtentX, m_state.windowExtentX) * pointsPerDeviceX);
            sy = Checked(Divide(m_state.viewportExtentY, m_state.windowExtentY) * pointsPerDeviceY);
            if (m_state.attributes.mapMode == emf::MM_ISOTROPIC)
            {
                // Isotropic means equal units on both axes: the smaller magnitude wins and each
                // axis keeps its direction, so 0.5 and -0.25 become 0.25 and -0.25.
                const double s = std::min(std::fabs(sx), std::fabs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
        }
        return;
    // With scales of 0, coordinates in any other mode collapse onto 0. The font and pen
    // conversions test the mode themselves so as not to end up with a size of 0.
    default: sx = sy = 0; return;
    }
}

double CEmfPlayer::ToPageX(double x) const
{
    double sx = 0, sy = 0;
    Scales(sx, sy);
    // The window origin counts only outside MM_TEXT. In MM_TWIPS, x = 1500 with an origin of 500
    // lands at 50 points.
    if (m_state.attributes.mapMode == emf::MM_TEXT)
        return Checked(x * sx);
    return Checked((x - m_state.originX) * sx);
}

double CEmfPlayer::ToPageY(double y) const
{
    double sx = 0, sy = 0;
    Scales(sx, sy);
    if (m_state.attributes.mapMode == emf::MM_TEXT)
        return Checked(y * sy);
    return Checked((y - m_state.originY) * sy);
}

double CEmfPlayer::ToPageDX(double d) const
{
    // A distance has no origin to subtract, but it keeps the sign of the scale; callers that need
    // a length take the absolute value.
    double sx = 0, sy = 0;
    Scales(sx, sy);
    return Checked(d * sx);
}

double CEmfPlayer::ToPageDY(double d) const
{
    double sx = 0, sy = 0;
    Scales(sx, sy);
    return Checked(d * sy);
}

double CEmfPlayer::FontUnitsToPoints(double v) const
{
    // Modes that Scales answers with 0 get a fixed 8 points. In the others the vertical scale
    // counts, without its direction: 240 units in MM_TWIPS are 12 points.
    const int mode = m_state.attributes.mapMode;
    if (mode != emf::MM_TEXT && mode != emf::MM_TWIPS && mode != emf::MM_ISOTROPIC && mode != emf::MM_ANISOTROPIC)
        return 8.0;
    double sx = 0, sy = 0;
    Scales(sx, sy);
    return Checked(v * std::fabs(sy));
}

double CEmfPlayer::PenWidthToPoints(std::int32_t w) const
{
    if (w <= 0)
        return 72.0 / m_state.referenceDpi; // one pixel of the reference device
    // Modes without a scale get a pen of 1 point. Otherwise the horizontal scale sets the width
    // for lines in every direction, so 20 units in MM_TWIPS are 1 point.
    const int mode = m_state.attributes.mapMode;
    if (mode != emf::MM_TEXT && mode != emf::MM_TWIPS && mode != emf::MM_ISOTROPIC && mode != emf::MM_ANISOTROPIC)
        return 1.0;
    double sx = 0, sy = 0;
    Scales(sx, sy);
    return Checked(w * std::fabs(sx));
}

// Builds an open path from the record's points, of 4 bytes each when `small` and 8 otherwise, and
// leaves closing and painting to the caller. The last point is handed back in logical units. An
// empty list leaves lastX and lastY alone, so callers set them to the current position first.
void CEmfPlayer::PointList(const emf::CRecord& record, bool small, double* lastX, double* lastY)
{
    const std::uint32_t count = record.U32(24);
    const std::size_t size = small ? 4 : 8;
    // Called only for its check that all the points lie within the record, before the loop trusts
    // the count.
    record.Span(28, count, size);
    cairo_new_path(m_cr);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::size_t at = 28 + size * i;
        const double x = small ? record.I16(at) : record.I32(at);
        const double y = small ? record.I16(at + 2) : record.I32(at + 4);
        if (i == 0)
            cairo_move_to(m_cr, ToPageX(x), ToPageY(y));
        else
            cairo_line_to(m_cr, ToPageX(x), ToPageY(y));
        // Only lastX is tested, so the two pointers must both be given or both be null.
        if (lastX && i + 1 == count)
        {
            *lastX = x;
            *lastY = y;
        }
    }
}

void CEmfPlayer::FillAndStroke(bool fill, bool stroke)
{
    // The fill comes first so that the inner half of the outline stays visible on top of it. It
    // must preserve the path when a stroke follows, since cairo_fill would consume it.
    if (fill)
    {
        SetColor(m_cr, m_state.attributes.brushColor);
        if (stroke)
            cairo_fill_preserve(m_cr);
        else
            cairo_fill(m_cr);
    }
    if (stroke)
    {
        SetColor(m_cr, m_state.attributes.penColor);
        cairo_stroke(m_cr);
    }
    // With nothing painted the path is still there, and it would become part of the next shape.
    if (!fill && !stroke)
        cairo_new_path(m_cr);
}

void CEmfPlayer::StrokeWithPen()
{
    SetColor(m_cr, m_state.attributes.penColor);
    cairo_stroke(m_cr);
}

// Only builds the path, for painting or for clipping. The edges are subtracted as doubles because
// their difference may not fit 32 bits. Width or height may come out negative in a flipped map
// mode, which cairo accepts.
void CEmfPlayer::Rectangle(const emf::CRect& box)
{
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, ToPageX(box.left), ToPageY(box.top), ToPageDX(double(box.right) - box.left),
                    ToPageDY(double(box.bottom) - box.top));
}

void CEmfPlayer::RoundRect(const emf::CRecord& record)
{
    const emf::CRect box = record.Rect(8);
    const std::int32_t cornerWidth = record.I32(24);
    record.I32(28); // the corner height, which is not used
    // The record gives the corner's full width and the radius is half of it, in whole units: a
    // width of 15 gives 7, or 0.35 points in MM_TWIPS. One radius serves both directions, so the
    // corners are circular.
    const double r = std::fabs(ToPageDX(cornerWidth / 2));
    const double left = ToPageX(box.left), top = ToPageY(box.top);
    const double right = ToPageX(box.right), bottom = ToPageY(box.bottom);
    // Only style 0 paints. The empty stock brush and pen have the styles 1 and 5 and so leave the
    // inside or the outline undrawn.
    const bool fill = m_state.attributes.brushStyle == 0;
    const bool stroke = m_state.attributes.penStyle == 0;
    cairo_set_line_width(m_cr, PenWidthToPoints(m_state.attributes.penWidthX));
    cairo_new_path(m_cr);
    if (r == 0)
        Rectangle(box);
    else
    {
        // With y growing downwards, the angle 3 * pi / 2 points up. The outline starts at the top
        // of the upper left corner and runs down the left side, along the bottom and up the right
        // side; closing the path draws the top edge.
        cairo_arc_negative(m_cr, left + r, top + r, r, 3 * kPi / 2, kPi);
        cairo_line_to(m_cr, left, bottom - r);
        cairo_arc_negative(m_cr, left + r, bottom - r, r, kPi, kPi / 2);
        cairo_line_to(m_cr, right - r, bottom);
        cairo_arc_negative(m_cr, right - r, bottom - r, r, kPi / 2, 0);
        cairo_line_to(m_cr, right, top + r);
        cairo_arc_negative(m_cr, right - r, top + r, r, 0, -kPi / 2);
        cairo_close_path(m_cr);
    }
    FillAndStroke(fill, stroke);
}

void CEmfPlayer::Ellipse(const emf::CRecord& record)
{
    const emf::CRect box = record.Rect(8);
    // The box takes in its right and bottom edges.
    const double left = box.left, top = box.top;
    const double right = double(box.right) + 1, bottom = double(box.bottom) + 1;
    const double w = right - left, h = bottom - top;
    // The ellipse is a circle of half the width, squeezed vertically by this ratio. A box of 0, 0,
    // 99, 49 is 100 by 50 units, so the ratio is 0.5. A width or height of 0 faults here or at cy,
    // before the context is saved.
    const double aspect = Divide(h, w);
    const double radius = std::fabs(ToPageDX(w / 2));
    const double cx = ToPageX(left + w / 2);
    // The scale below multiplies y by the ratio, so the centre is divided by it beforehand: a
    // centre at 25 points with a ratio of 0.5 is passed as 50 and lands on 25 again.
    const double cy = Divide(ToPageY(top + h / 2), aspect);
    const bool fill = m_state.attributes.brushStyle == 0;
    const bool stroke = m_state.attributes.penStyle == 0;
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_scale(m_cr, 1, aspect);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * kPi);
    FillAndStroke(fill, stroke);
    cairo_restore(m_cr);
}

void CEmfPlayer::ArcTo(const emf::CRecord& record)
{
    // The current position goes to where the arc ends: on the ellipse of
    // the box, along the line from its centre towards the end point.
    const emf::CRect box = record.Rect(8);
    record.I32(24);
    record.I32(28);
    const double ex = record.I32(32), ey = record.I32(36);
    const double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    const double rx = std::fabs(double(box.right) - box.left) / 2, ry = std::fabs(double(box.bottom) - box.top) / 2;
    const double dx = ex - cx, dy = ey - cy;
    double x = ex, y = ey;
    // A flat box or an end point on the centre gives no direction to follow; the position then
    // becomes the end point itself.
    if (rx > 0 && ry > 0 && (dx != 0 || dy != 0))
    {
        // Shrinks or stretches the line from the centre until it meets the ellipse. For the box 0,
        // 0, 200, 100 and the end point 300, 50, dx / rx is 2, t is 0.5 and the position becomes
        // 200, 50.
        const double t = 1.0 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
        x = cx + dx * t;
        y = cy + dy * t;
    }
    m_state.attributes.currentX = x;
    m_state.attributes.currentY = y;
}

void CEmfPlayer::ClipRect(const emf::CRecord& record)
{
    // cairo_clip intersects with the clip already set and consumes the path, so successive
    // rectangles can only narrow the area.
    Rectangle(record.Rect(8));
    cairo_clip(m_cr);
}

void CEmfPlayer::ClipRegion(const emf::CRecord& record)
{
    const std::uint32_t dataSize = record.U32(8);
    record.U32(12); // the combining mode: the region always replaces the clip
    // Clipping can only narrow, so the old clip has to go before a new region can replace it. A
    // record without region data stops after this and leaves no clip.
    cairo_reset_clip(m_cr);
    if (dataSize == 0)
        return;
    record.Span(16, dataSize, 1);
    // The region data starts at 16 and its bounding box lies 16 bytes further in. With left 100
    // and right 200 the right edge moves to 210; a width below 10 stays as it is, because the
    // division drops the fraction.
    emf::CRect bound = record.Rect(32);
    // The region's bounding box only, a tenth wider to the right.
    bound.right = static_cast<std::int32_t>(bound.right + (static_cast<std::int64_t>(bound.right) - bound.left) / 10);
    Rectangle(bound);
    cairo_clip(m_cr);
}

void CEmfPlayer::RestoreDC(std::int32_t relative)
{
    // A negative index counts back from the latest save, a positive one
    // names a save from the first; the copy comes back and the saves after
    // it go.
    std::int64_t index = -1;
    // With three saves, -1 means index 2 and 1 means index 0. A relative value of 0 keeps the
    // index at -1 and is ignored, like one that reaches outside the list.
    const auto count = static_cast<std::int64_t>(m_state.saved.size());
    if (relative < 0)
        index = count + relative;
    else if (relative > 0)
        index = static_cast<std::int64_t>(relative) - 1;
    if (index < 0 || index >= count)
        return;
    CEmfAttributes restored = m_state.saved[static_cast<std::size_t>(index)];
    // The map mode and the current position stay as they are now; the other attributes come from
    // the save.
    restored.mapMode = m_state.attributes.mapMode;
    restored.currentX = m_state.attributes.currentX;
    restored.currentY = m_state.attributes.currentY;
    m_state.attributes = restored;
    // The restored save goes as well: restoring index 1 of three leaves one save.
    m_state.saved.resize(static_cast<std::size_t>(index));
    // The cairo context has its own font and line width, which the assignment above does not
    // reach, so both are set again from the restored attributes.
    ApplyFont();
    ApplyPen();
}

void CEmfPlayer::CreateObject(const CEmfObjectEntry& entry)
{
    // A handle made again without being deleted names the new object.
    DeleteObject(entry.handle);
    // With the old entry gone, a handle without the stock bit occurs at most once, and
    // SelectObject can stop at the first match.
    m_state.objects.push_back(entry);
}

void CEmfPlayer::DeleteObject(std::uint32_t handle)
{
    // Stock objects are never in the list, so there is nothing to remove.
    if (handle & kStockBit)
        return;
    for (auto it = m_state.objects.begin(); it != m_state.objects.end(); ++it)
        if (it->handle == handle)
        {
            // The attributes hold copies of an object's values, so deleting the selected pen,
            // brush or font does not change what is drawn with it. The iterator is invalid after
            // the erase, hence the return at once.
            m_state.objects.erase(it);
            return;
        }
}

void CEmfPlayer::ApplyFont()
{
    CEmfLogFont& font = m_state.attributes.font;
    // The font must be known to the cache before its face is looked up. When there is no face even
    // then, the context keeps the one it had and only the size changes.
    if (!m_fonts.FindMetrics(font))
        m_fonts.MakeFont(font);
    if (cairo_font_face_t* face = m_fonts.FindFace(font))
        cairo_set_font_face(m_cr, face);
    // A logical font height may be negative, which chooses how it is measured; only its magnitude
    // sets the size. -240 in MM_TWIPS gives 12 points.
    cairo_set_font_size(m_cr, FontUnitsToPoints(std::fabs(static_cast<double>(font.height))));
}

void CEmfPlayer::ApplyPen()
{
    // The stroking methods set the colour again but not the width, so they depend on the width
    // already being in the context.
    cairo_set_line_width(m_cr, PenWidthToPoints(m_state.attributes.penWidthX));
    SetColor(m_cr, m_state.attributes.penColor);
}

void CEmfPlayer::SelectStockObject(std::uint32_t index)
{
    CEmfAttributes& a = m_state.attributes;
    // A brush needs no call on the context: its colour is read when something is filled.
    const auto brush = [&](std::int32_t style, std::uint32_t color) {
        a.brushStyle = style;
        a.brushColor = color;
        a.brushHatch = -1;
    };
    const auto pen = [&](std::int32_t style, std::uint32_t color) {
        a.penStyle = style;
        // Width 0 makes PenWidthToPoints answer one pixel of the reference device, whatever the
        // map mode.
        a.penWidthX = a.penWidthY = 0;
        a.penColor = color;
        ApplyPen();
    };
    const auto font = [&](const char16_t* face, std::uint8_t charSet, std::uint8_t pitch) {
        CEmfLogFont stock;
        stock.height = 0;
        stock.weight = 0;
        stock.pitchAndFamily = pitch;
        stock.charSet = charSet;
        stock.SetFace(face);
        // The cache works out the height from the face, character set and pitch, so these are
        // filled in first.
        stock.height = m_fonts.CharacterHeight(stock, 0);
        stock.weight = 400;
        a.font = stock;
        ApplyFont();
    };
    switch (index)
    {
    case 0: brush(0, 0xFFFFFF); break;
    case 1: brush(0, 0xC8C8C8); break;
    case 2: brush(0, 0x646464); break;
    case 3: brush(0, 0x323232); break;
    case 4: brush(0, 0); break;
    // A style other than 0 keeps shapes from being filled, so the colour is not used for them. The
    // pen of index 8 works the same way for outlines.
    case 5: brush(1, 0xFFFFFFFF); break;
    case 6: pen(0, 0xFFFFFF); break;
    case 7: pen(0, 0); break;
    case 8: pen(5, 0xFFFFFFFF); break;
    case 10: font(u"Courier", 255, 0x31); break;
    case 11: font(u"Courier", 0, 0x31); break;
    case 12: font(u"MS Sans Serif", 0, 0x22); break;
    case 13: font(u"MS Sans Serif", 255, 0x20); break;
    case 14: font(u"MS Sans Serif", 1, 0x20); break;
    case 16: font(u"Courier", 255, 0x31); break;
    case 17: font(u"MS Sans Serif", 1, 0x20); break;
    // An index not listed, such as 9 or 15, leaves the current selection as it is.
    default: break;
    }
}

void CEmfPlayer::SelectObject(std::uint32_t handle)
{
    if (handle & kStockBit)
    {
        // The low byte is the stock number: 0x80000005 selects 5, the empty brush.
        SelectStockObject(handle & 0xFF);
        return;
    }
    for (const CEmfObjectEntry& entry : m_state.objects)
    {
        if (entry.handle != handle)
            continue;
        CEmfAttributes& a = m_state.attributes;
        // The entry's values are copied into the attributes. A font or pen must also be applied to
        // the context, since its size or width is held there. A handle that is not in the list
        // changes nothing.
        switch (entry.kind)
        {
        case CEmfObjectEntry::kBrush:
            a.brushStyle = entry.style;
            a.brushColor = entry.color;
            a.brushHatch = entry.hatch;
            break;
        case CEmfObjectEntry::kFont:
            a.font = entry.font;
            ApplyFont();
            break;
        case CEmfObjectEntry::kPen:
            a.penStyle = entry.style;
            a.penWidthX = entry.widthX;
            a.penWidthY = entry.widthY;
            a.penColor = entry.color;
            ApplyPen();
            break;
        }
        return;
    }
}

void CEmfPlayer::Blit(const emf::CRecord& record, bool stretch)
{
    const std::int32_t x = record.I32(24), y = record.I32(28);
    const std::int32_t cx = record.I32(32), cy = record.I32(36);
    const std::uint32_t rop = record.U32(40);
    if (stretch)
        record.U32(104); // the source size, which is not applied
    // This operation paints with the brush alone, so the bitmap fields are not read for it. Every
    // other operation is drawn as a plain copy of the bitmap.
    if (rop == kPatCopy)
    {
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, ToPageX(x), ToPageY(y), ToPageDX(cx), ToPageDY(cy));
        SetColor(m_cr, m_state.attributes.brushColor);
        cairo_fill(m_cr);
        return;
    }
    const std::uint32_t usage = record.U32(80);
    const std::uint32_t infoOffset = record.U32(84), infoSize = record.U32(88);
    const std::uint32_t bitsOffset = record.U32(92), bitsSize = record.U32(96);
    if (infoSize == 0)
        return;
    cairo_surface_t* image = BitmapOfRecord(record, infoOffset, infoSize, bitsOffset, bitsSize, usage);
    if (!image)
        return;
    // One pixel of the bitmap becomes one point.
    cairo_save(m_cr);
    cairo_translate(m_cr, ToPageX(x), ToPageY(y));
    cairo_set_source_surface(m_cr, image, 0, 0);
    cairo_paint(m_cr);
    // The context holds its own reference to its source surface, so this one can be given up
    // before the restore.
    cairo_surface_destroy(image);
    cairo_restore(m_cr);
}

void CEmfPlayer::StretchDIBits(const emf::CRecord& record)
{
    const std::int32_t x = record.I32(24), y = record.I32(28);
    const std::uint32_t infoOffset = record.U32(48), infoSize = record.U32(52);
    const std::uint32_t bitsOffset = record.U32(56), bitsSize = record.U32(60);
    const std::uint32_t usage = record.U32(64);
    const std::int32_t cx = record.I32(72), cy = record.I32(76);
    // An empty destination is skipped before a bitmap is built; a scale of 0 would put the context
    // in error.
    if (cx == 0 || cy == 0)
        return;
    cairo_surface_t* image = BitmapOfRecord(record, infoOffset, infoSize, bitsOffset, bitsSize, usage);
    if (!image)
        return;
    // The whole bitmap, stretched to the destination.
    const double sx = std::fabs(Divide(ToPageDX(cx), cairo_image_surface_get_width(image)));
    // In MM_TWIPS a positive height converts to a negative distance, and the absolute value keeps
    // the bitmap upright. A destination 2000 units high is 100 points, so a bitmap of 50 rows is
    // scaled by 2.
    const double sy = std::fabs(Divide(ToPageDY(cy), cairo_image_surface_get_height(image)));
    cairo_save(m_cr);
    cairo_translate(m_cr, ToPageX(x), ToPageY(y));
    // A scale of 0 (the map modes that draw nothing) leaves the context in
    // its error state, which ends the page as a failure.
    cairo_scale(m_cr, sx, sy);
    cairo_set_source_surface(m_cr, image, 0, 0);
    cairo_paint(m_cr);
    cairo_surface_destroy(image);
    cairo_restore(m_cr);
}

void CEmfPlayer::Text(const emf::CRecord& record, bool wide)
{
    const std::int32_t refX = record.I32(36), refY = record.I32(40);
    const std::uint32_t count = record.U32(44);
    const std::uint32_t offset = record.U32(48);
    if (count == 0)
        return;
    // `count` is in characters, of two bytes each in the wide record and one in the other.
    const std::string text = TextOf(record.Span(offset, count, wide ? 2 : 1), wide);
    if (text.empty())
        return;
    const CEmfAttributes& a = m_state.attributes;
    SetColor(m_cr, a.textColor);
    const CEmfFontMetrics* metrics = m_fonts.FindMetrics(a.font);
    double ascent = 0, descent = 0;
    if (metrics)
    {
        // The cached metrics are in logical units and need converting; the extents cairo gives in
        // the other branch are already in points.
        ascent = FontUnitsToPoints(std::fabs(metrics->ascent));
        descent = FontUnitsToPoints(std::fabs(metrics->descent));
    }
    else
    {
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(cairo_get_scaled_font(m_cr), &extents);
        ascent = extents.ascent;
        descent = extents.descent;
    }
    cairo_text_extents_t measured;
    cairo_text_extents(m_cr, text.c_str(), &measured);
    // The advance includes leading and trailing blanks, which the width of the inked area would
    // leave out.
    const double advance = measured.x_advance;
    // Where the reference point lies on the text: its top left unless the
    // alignment asks for the baseline or the bottom, the right edge or the
    // centre.
    double dx = 0, dy = ascent;
    // TA_BASELINE (24) contains the bit of TA_BOTTOM (8), so it must be tested first and against
    // its whole mask; otherwise baseline text would be taken for bottom-aligned text.
    if ((a.textAlign & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (a.textAlign & TA_BOTTOM)
        dy = -descent;
    // TA_CENTER (6) contains TA_RIGHT (2) in the same way. Centred text with an advance of 80
    // points starts 40 to the left of the reference point.
    if ((a.textAlign & TA_CENTER) == TA_CENTER)
        dx = -advance / 2;
    else if (a.textAlign & TA_RIGHT)
        dx = -advance;

    const double x = ToPageX(refX), y = ToPageY(refY);
    cairo_matrix_t saved;
    const bool rotated = a.font.escapement != 0;
    cairo_new_path(m_cr);
    if (rotated)
    {
        cairo_get_matrix(m_cr, &saved);
        cairo_translate(m_cr, x, y);
        // The escapement is in tenths of a degree counterclockwise, while cairo turns clockwise
        // for positive angles when y grows downwards, hence the minus: 900 gives -pi / 2 and text
        // running upwards. The origin is already at the reference point, so the alignment offsets
        // turn with the text.
        cairo_rotate(m_cr, -(a.font.escapement * kPi / 1800));
        cairo_move_to(m_cr, dx, dy);
    }
    else
        cairo_move_to(m_cr, x + dx, y + dy);
    double startX = 0, startY = 0;
    // Taken before the text is shown, since showing it may move the current point, and the lines
    // below start where the text starts.
    cairo_get_current_point(m_cr, &startX, &startY);
    ShowUtf8Text(m_cr, text);
    if (metrics)
    {
        // Draws a line as long as the text at `offset` from the baseline, downwards when positive.
        // Font positions count upwards, so the callers negate them: an underline at -30 units in
        // MM_TWIPS lies 1.5 points below the baseline. The matrix is still the rotated one, so the
        // line follows the text.
        const auto line = [&](double width, double offset) {
            cairo_set_line_width(m_cr, width);
            SetColor(m_cr, a.textColor);
            cairo_new_path(m_cr);
            cairo_move_to(m_cr, startX, startY + offset);
            cairo_line_to(m_cr, startX + advance, startY + offset);
            cairo_stroke(m_cr);
        };
        if (a.font.underline)
            line(FontUnitsToPoints(metrics->underscoreSize), -FontUnitsToPoints(metrics->underscorePosition));
        if (a.font.strikeOut)
            line(FontUnitsToPoints(std::fabs(metrics->strikeOutSize)), -FontUnitsToPoints(metrics->strikeOutPosition));
    }
    cairo_new_path(m_cr);
    if (rotated)
        cairo_set_matrix(m_cr, &saved);
}

void CEmfPlayer::Handle(const emf::CRecord& record)
{
    CEmfAttributes& a = m_state.attributes;
    switch (record.Type())
    {
    case emf::EMR_POLYGON:
    case emf::EMR_POLYGON16:
        // A polygon neither uses nor moves the current position, so the last point is not asked
        // for.
        PointList(record, record.Type() == emf::EMR_POLYGON16, nullptr, nullptr);
        cairo_close_path(m_cr);
        FillAndStroke(a.brushStyle == 0, a.penStyle == 0);
        break;
    case emf::EMR_POLYLINE:
    case emf::EMR_POLYLINETO:
    {
        // Preset to the current position, so that a list without points leaves it where it was.
        double x = a.currentX, y = a.currentY;
        PointList(record, false, &x, &y);
        // Stroked whatever the pen's style.
        StrokeWithPen();
        if (record.Type() == emf::EMR_POLYLINETO)
        {
            a.currentX = x;
            a.currentY = y;
        }
        break;
    }
    case emf::EMR_POLYLINE16:
    case emf::EMR_POLYLINETO16:
    {
        double x = a.currentX, y = a.currentY;
        PointList(record, true, &x, &y);
        if (a.penStyle == 0)
            StrokeWithPen();
        else
            cairo_new_path(m_cr);
        // The position moves on even when the pen's style kept the line from being drawn.
        if (record.Type() == emf::EMR_POLYLINETO16)
        {
            a.currentX = x;
            a.currentY = y;
        }
        break;
    }
    case emf::EMR_SETWINDOWEXTEX:
        m_state.pageScaleX = m_state.windowExtentX = record.I32(8);
        m_state.pageScaleY = m_state.windowExtentY = record.I32(12);
        // Scales goes by this flag and not by the value, so an extent of 0 counts as set and
        // faults there as a division by zero.
        m_state.windowExtentSet = true;
        break;
    case emf::EMR_SETVIEWPORTEXTEX:
        m_state.viewportExtentX = record.I32(8);
        m_state.viewportExtentY = record.I32(12);
        m_state.viewportExtentSet = true;
        break;
    case emf::EMR_SETWINDOWORGEX:
        m_state.originX = record.I32(8);
        m_state.originY = record.I32(12);
        break;
    case emf::EMR_SETMAPMODE:
        // A negative mode is ignored and the old one stays. An unknown positive mode is stored,
        // and Scales answers it with 0.
        if (record.I32(8) >= 0)
            a.mapMode = record.I32(8);
        break;
    case emf::EMR_SETTEXTALIGN: a.textAlign = record.I32(8); break;
    case emf::EMR_SETTEXTCOLOR: a.textColor = record.U32(8); break;
    case emf::EMR_MOVETOEX:
        a.currentX = record.I32(8);
        a.currentY = record.I32(12);
        cairo_new_path(m_cr);
        break;
    case emf::EMR_LINETO:
    {
        const double x = record.I32(8), y = record.I32(12);
        cairo_new_path(m_cr);
        // The current position is logical and is converted only now, so the line starts where the
        // present mapping puts it, even if the mapping has changed since the move.
        cairo_move_to(m_cr, ToPageX(a.currentX), ToPageY(a.currentY));
        cairo_line_to(m_cr, ToPageX(x), ToPageY(y));
        StrokeWithPen();
        a.currentX = x;
        a.currentY = y;
        break;
    }
    case emf::EMR_SETARCDIRECTION: m_state.arcDirection = record.I32(8); break;
    // An arc leaves no mark and no new position; ArcTo at least moves the position from which a
    // later line starts.
    case emf::EMR_ARC: break;
    case emf::EMR_ARCTO: ArcTo(record); break;
    case emf::EMR_RECTANGLE:
        Rectangle(record.Rect(8));
        FillAndStroke(a.brushStyle == 0, a.penStyle == 0);
        break;
    case emf::EMR_ROUNDRECT: RoundRect(record); break;
    case emf::EMR_ELLIPSE: Ellipse(record); break;
    case emf::EMR_INTERSECTCLIPRECT: ClipRect(record); break;
    case emf::EMR_EXTSELECTCLIPRGN: ClipRegion(record); break;
    case emf::EMR_SAVEDC:
        // Saves beyond the limit are dropped, which bounds the memory that a long run of these
        // records can take.
        if (m_state.saved.size() < kMaxSaved)
            m_state.saved.push_back(a);
        break;
    case emf::EMR_RESTOREDC: RestoreDC(record.I32(8)); break;
    case emf::EMR_SELECTOBJECT: SelectObject(record.U32(8)); break;
    case emf::EMR_CREATEPEN:
    {
        // Creating an object only lists it under its handle; it affects drawing once a select
        // record names it.
        CEmfObjectEntry entry;
        entry.handle = record.U32(8);
        entry.kind = CEmfObjectEntry::kPen;
        entry.style = record.I32(12);
        entry.widthX = record.I32(16);
        entry.widthY = record.I32(20);
        entry.color = record.U32(24);
        CreateObject(entry);
        break;
    }
    case emf::EMR_CREATEBRUSHINDIRECT:
    {
        CEmfObjectEntry entry;
        entry.handle = record.U32(8);
        entry.kind = CEmfObjectEntry::kBrush;
        entry.style = record.I32(12);
        entry.color = record.U32(16);
        entry.hatch = record.I32(20);
        CreateObject(entry);
        break;
    }
    case emf::EMR_EXTCREATEFONTINDIRECTW:
    {
        CEmfObjectEntry entry;
        entry.handle = record.U32(8);
        entry.kind = CEmfObjectEntry::kFont;
        // The font is made in the cache here, and the description that the cache returns is the
        // one stored and later selected.
        entry.font = m_fonts.MakeFont(ReadLogFont(record, 12));
        CreateObject(entry);
        break;
    }
    case emf::EMR_DELETEOBJECT: DeleteObject(record.U32(8)); break;
    case emf::EMR_BITBLT: Blit(record, false); break;
    case emf::EMR_STRETCHBLT: Blit(record, true); break;
    case emf::EMR_STRETCHDIBITS: StretchDIBits(record); break;
    case emf::EMR_EXTTEXTOUTA: Text(record, false); break;
    case emf::EMR_EXTTEXTOUTW: Text(record, true); break;
    // Unsupported records are passed over, so a metafile that contains them still plays to its
    // end.
    default: break;
    }
}
