#pragma once

#include "print/emf_fonts.h"
#include "print/emf_records.h"

#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

// An arithmetic fault met while a metafile is played: a division by zero, a
// result too large for the drawing library (beyond a 32-bit integer's range)
// or one that is not a number.
enum class EEmfFault
{
    Memory,
    DivideByZero,
    Overflow,
    Underflow,
    InvalidHandle,
    InvalidOperation,
    Other
};

struct CEmfFaultError
{
    EEmfFault fault;
};

// The converter's error number of a fault (1 memory, 6 division by zero, 7
// overflow and underflow, 9 invalid handle, 10 invalid operation, 12 other).
int MapFaultToError(EEmfFault fault);

// The drawing attributes a metafile sets and saves.
struct CEmfAttributes
{
    std::int32_t textAlign = 0;
    std::int32_t mapMode = emf::MM_TEXT;
    std::uint32_t textColor = 0;
    std::int32_t brushStyle = 0; // 0 solid, 1 hollow
    std::uint32_t brushColor = 0;
    std::int32_t brushHatch = 0;
    CEmfLogFont font;
    std::int32_t penStyle = 0; // 0 solid, 5 null, others dashed or dotted
    std::int32_t penWidthX = 1;
    std::int32_t penWidthY = 0;
    std::uint32_t penColor = 0;
    double currentX = 0; // logical units
    double currentY = 0;
};

// An object a metafile created: its index and what it holds.
struct CEmfObjectEntry
{
    enum EKind
    {
        kBrush = 0,
        kFont = 1,
        kPen = 2
    };
    std::uint32_t handle = 0;
    EKind kind = kBrush;
    std::int32_t style = 0; // brush or pen
    std::uint32_t color = 0;
    std::int32_t hatch = 0;
    std::int32_t widthX = 0;
    std::int32_t widthY = 0;
    CEmfLogFont font;
};

// What carries over from one metafile to the next of a document.
struct CEmfDrawState
{
    std::int32_t pageScaleX = 0; // without effect on the drawing
    std::int32_t pageScaleY = 0;
    std::int32_t originX = 0; // the window origin, logical units
    std::int32_t originY = 0;
    // The window and viewport extents of the scaled map modes; a logical
    // unit is a twip until a metafile sets both.
    bool windowExtentSet = false;
    bool viewportExtentSet = false;
    std::int32_t windowExtentX = 0;
    std::int32_t windowExtentY = 0;
    std::int32_t viewportExtentX = 0;
    std::int32_t viewportExtentY = 0;
    std::int32_t arcDirection = 0;
    int referenceDpi = 96; // the reference device's vertical resolution
    std::vector<CEmfObjectEntry> objects;
    CEmfAttributes attributes;
    std::vector<CEmfAttributes> saved;
};

// Plays the records of one metafile onto a cairo context whose units are
// points with the page's top left at 0, 0 and y downwards. Records it does
// not know are skipped.
class CEmfPlayer
{
public:
    CEmfPlayer(CEmfDrawState& state, CEmfFontCache& fonts, cairo_t* cr) : m_state(state), m_fonts(fonts), m_cr(cr) {}

    // False when the record list is broken or a record left the context in
    // an error state (the records after it are not played). Throws
    // CEmfFaultError on an arithmetic fault; std::bad_alloc when memory runs out.
    bool Play(std::string_view metafile);

    // Conversions of logical units to points under the current map mode.
    double ToPageX(double x) const;
    double ToPageY(double y) const;
    double ToPageDX(double d) const;
    double ToPageDY(double d) const;
    double FontUnitsToPoints(double v) const;
    double PenWidthToPoints(std::int32_t w) const;

private:
    void Handle(const emf::CRecord& record);
    void Scales(double& sx, double& sy) const;
    void PointList(const emf::CRecord& record, bool small, double* lastX, double* lastY);
    void FillAndStroke(bool fill, bool stroke);
    void StrokeWithPen();
    void Rectangle(const emf::CRect& box);
    void RoundRect(const emf::CRecord& record);
    void Ellipse(const emf::CRecord& record);
    void ArcTo(const emf::CRecord& record);
    void ClipRect(const emf::CRecord& record);
    void ClipRegion(const emf::CRecord& record);
    void RestoreDC(std::int32_t relative);
    void CreateObject(const CEmfObjectEntry& entry);
    void DeleteObject(std::uint32_t handle);
    void SelectObject(std::uint32_t handle);
    void SelectStockObject(std::uint32_t index);
    void ApplyFont();
    void ApplyPen();
    void Blit(const emf::CRecord& record, bool stretch);
    void StretchDIBits(const emf::CRecord& record);
    void Text(const emf::CRecord& record, bool wide);

    CEmfDrawState& m_state;
    CEmfFontCache& m_fonts;
    cairo_t* m_cr;
    emf::CHeader m_header;
};
