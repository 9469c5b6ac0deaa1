#pragma once

#include "print/print_data.h"

class CBlkData;
class CBlkDescr;

// A block as a print source of the print engine: the engine's job hooks
// build and release the block's printer description, the contents ask the
// engine for one block page per printed layout page, and each block page is
// drawn by the page renderer the window layer installs.
class CBlkPrintSource : public CPrintData
{
public:
    explicit CBlkPrintSource(CBlkData& block) : m_block(block) {}

    // Draws one built page of the description.
    using PageRenderer = void (*)(CPrintDC& dc, CBlkDescr& descr, CBlkData& block, int page, int arg);
    static void SetPageRenderer(PageRenderer renderer);

    bool BeginPrintWithSettings(CPrintInfoStruct* settings, CPrintDialogInfo* dialog) override;
    bool BeginPrint(unsigned flags, CPrintDialogInfo* dialog) override;
    int PrintContentsWithSettings(CPrintInfoStruct* settings) override;
    // request: the first page in request mod 100, the argument in (request mod
    // 1000) div 100.
    int PrintContents(unsigned request) override;
    int EndPrint() override;
    void DrawBlockPage(CPrintDC& dc, int page, int arg) override;

    CBlkData& GetBlock() const { return m_block; }

private:
    CBlkData& m_block;
};
