/*
 * Prints a block by asking it for its page range, starting each page in turn and passing the
 * drawing to one installed renderer shared by all print sources.
 */
#include "blocks/print/blk_print_source.h"

#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"

namespace
{
CBlkPrintSource::PageRenderer g_renderer = nullptr;
// Printer descriptions keep twips; the device only has to have a resolution.
constexpr CBlkDevice kPrinterDevice{1440, 1440};
} // namespace

void CBlkPrintSource::SetPageRenderer(PageRenderer renderer)
{
    g_renderer = renderer;
}

// This variant and PrintContentsWithSettings do nothing; printing runs through BeginPrint,
// PrintContents and EndPrint.
bool CBlkPrintSource::BeginPrintWithSettings(CPrintInfoStruct*, CPrintDialogInfo*)
{
    return false;
}

bool CBlkPrintSource::BeginPrint(unsigned, CPrintDialogInfo*)
{
    return m_block.BeginBlockPrint(kPrinterDevice) != 0;
}

int CBlkPrintSource::PrintContentsWithSettings(CPrintInfoStruct*)
{
    return 0;
}

int CBlkPrintSource::PrintContents(unsigned request)
{
    int first = 0;
    int last = 0;
    m_block.GetPrintPageRange(static_cast<int>(request), first, last);
    // Both ends are included. The hundreds digit of the request goes along: 1234 % 1000 / 100
    // gives 2.
    for (int page = first; page <= last; ++page)
        StartBlockPage(this, page, static_cast<int>(request % 1000) / 100);
    return 1;
}

int CBlkPrintSource::EndPrint()
{
    return m_block.EndBlockPrint();
}

void CBlkPrintSource::DrawBlockPage(CPrintDC& dc, int page, int arg)
{
    // Without a renderer or a print description the page stays undrawn.
    if (g_renderer && m_block.GetPrintDescr())
        g_renderer(dc, *m_block.GetPrintDescr(), m_block, page, arg);
}
