/*
 * Picks a print source by the block's runtime type, lets a print handler divide it into pages and
 * saves these to the path. Main appendices and embedded objects are printed by small objects of
 * their own, and other blocks through their layouts, where a successful BeginPrint is paired with
 * EndPrint. On each path saving is tried only when the pages could be prepared.
 */
#include "blocks/work/appendix_pdf.h"

#include <filesystem>

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/ole/ole_content.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/work/blk_ole_bilaga.h"
#include "print/print_handler.h"

namespace
{
// Where an embedded object stands: the object is not drawn, its page says so.
class COleFallbackPrint : public CPrintData
{
public:
    explicit COleFallbackPrint(std::string text) : m_text(std::move(text)) {}
    int PrintContents(unsigned) override
    {
        NewLine(100);
        PrintAt(10, m_text, 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    std::string m_text;
};
} // namespace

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
    if (dynamic_cast<CBlkOleBilaga*>(&block))
    {
        // The tree heading goes into the text, so the page tells which appendix it stands for.
        COleFallbackPrint print(OleFallbackText(block.GetTreeHeading()));
        handler.AddPrintData(&print, 0);
        return handler.PreparePrinterPages(0, 0) && handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, name);
    }
    blk_render::InstallPrintRenderer();
    CBlkPrintSource source(block);
    if (!source.BeginPrint(0, nullptr))
        return false;
    handler.AddPrintData(&source, 0);
    // The result is kept instead of returned at once, so that EndPrint also runs when preparing or
    // saving fails.
    const bool ok = handler.PreparePrinterPages(0, 0) && handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, name);
    source.EndPrint();
    return ok;
}
