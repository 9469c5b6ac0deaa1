#pragma once

#include <string>

#include "blocks/blk_paint_device.h"

class CBlkData;
class CBlkDescr;
class BlkFontSet;
class CPrintDC;
struct BlkPage;

// Draws the built pages of a block's layout description: frames and
// backgrounds of the boxes, the marking of input cells on screen, labels,
// the block's cell values, printed check boxes and round buttons, and on
// paper the block's own page decorations. Screen (one long page in pixels)
// and paper (one page per printed page, twips) use the same drawing; the
// device says which it is. Buttons and check boxes on screen are window
// controls that draw themselves and are left alone here.
namespace blk_render
{
// The A4 page in twips that the page decorations are given.
inline constexpr BlkRect kA4Twips{0, 0, 11905, 16837};
// Light green of background 2 and light yellow of input cells.
inline constexpr BlkColor kGreenBackground = 0xC0FFC0;
inline constexpr BlkColor kInputYellow = 0xC0FFFF;
inline constexpr BlkColor kPureRed = 0x0000FF;

// Draws one page; 0, or -1 when nothing was drawn because a page is already
// being drawn (a paint request from a message shown during drawing).
int RenderPage(IBlkPaintDevice& device, const BlkPage& page, CBlkData& block, int pageNumber,
               const BlkFontSet& fonts, CBlkDescr* descr);
// Page -1 draws the first page; n draws page n - 1 when the description has
// it, else nothing (-1).
int DrawPage(IBlkPaintDevice& device, CBlkDescr& descr, CBlkData& block, int page, const BlkFontSet& fonts);
// The screen background: the block's own, else its background colour over
// the client rectangle.
bool PaintBackground(IBlkPaintDevice& device, CBlkData& block, const BlkRect& client);
// Each #name# of a label replaced by the block's text for the name; a text
// with a single # stays as it is.
std::string ExpandPlaceholders(CBlkData& block, const std::string& text);
// A dotted line as the page drawing makes it: a pixel (or on fine devices a
// short stroke) at every `step`-th point from the first.
void DottedLine(IBlkPaintDevice& device, int x1, int y1, int x2, int y2, int step);

// The printer font set (twips) shared by printed block pages.
const BlkFontSet& PrinterFonts();
// Draws a block page of a print job on a print context (twips); this is the
// renderer the block print source is given.
void PrintBlockPage(CPrintDC& dc, CBlkDescr& descr, CBlkData& block, int page, int arg);
// Gives the block print source its page renderer.
void InstallPrintRenderer();
} // namespace blk_render
