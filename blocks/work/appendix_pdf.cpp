#include "blocks/work/appendix_pdf.h"

#include <filesystem>

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "print/print_handler.h"

bool SaveAppendixAsPdf(CBlkData& block, const std::string& path)
{
    std::string target = path;
    const std::string name = std::filesystem::path(path).filename().string();
    CPrintHandler handler;
    if (auto* main = dynamic_cast<CBlk000*>(&block))
    {
        CBlk000Print print(*main, 3);
        handler.AddPrintData(&print, 0);
        return handler.PreparePrinterPages(0, 0) && handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, name);
    }
    blk_render::InstallPrintRenderer();
    CBlkPrintSource source(block);
    if (!source.BeginPrint(0, nullptr))
        return false;
    handler.AddPrintData(&source, 0);
    const bool ok = handler.PreparePrinterPages(0, 0) && handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, name);
    source.EndPrint();
    return ok;
}
