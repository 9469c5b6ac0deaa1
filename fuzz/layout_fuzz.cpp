// Feeds arbitrary bytes to the layout reader and, when they parse, builds
// them for the screen and for print, hidden sections and page lists
// included. A damaged layout must be refused, never crash the build.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "blocks/blk_descr.h"
#include "blocks/blk_layout.h"

namespace
{
std::span<const std::uint8_t> g_input;

std::span<const std::uint8_t> InputAsLayout(int number)
{
    return number == 101 ? g_input : FindLayoutResource(number);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_input = std::span<const std::uint8_t>(data, size);
    CBlkLayout layout;
    if (ParseLayout(g_input, layout))
    {
        LayoutToText(layout, 101);
        if (SerializeLayout(layout) != std::vector<std::uint8_t>(data, data + size))
            std::abort();
    }
    SetLayoutResourceFinder(InputAsLayout);
    const std::vector<std::uint8_t> hidden = {66, 95, 101, 255, 119, 255};
    for (int mode : {kDescrScreen, kDescrPrinter})
    {
        CBlkDescr descr(mode);
        if (descr.BuildFromLayoutList({158, 101, -2, 101, 156, -1}, hidden, 80, {10, 20, -1}, CBlkDevice(), nullptr,
                                      mode == kDescrPrinter) > 0)
        {
            int cells[64];
            descr.CollectRowCells(cells, 64, 1000, 1134, 1100, nullptr);
            descr.NextCell(nullptr, 1000, 2);
            descr.Release();
        }
    }
    SetLayoutResourceFinder(nullptr);
    return 0;
}
