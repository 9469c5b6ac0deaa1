/*
 * Adapts print content to a print job by calls in both directions: the job calls PrintContents,
 * which lets the content run, and the content calls back PrintTextBlock for its text.
 */
#include "print/print_content_data.h"

#include "print/print_handler.h"

int CPrintContentData::PrintContents(unsigned)
{
    m_content.BindPrinter(this);
    const int result = m_content.PrintContent();
    // Unbinds because the content is only referenced here and may outlive this object.
    m_content.BindPrinter(nullptr);
    return result;
}

void CPrintContentData::PrintTextBlock(const std::string& text, const std::string& faceName, int pointSize,
                                       int leftColumn, int rightColumn)
{
    PrintWrappedText(text, faceName.empty() ? nullptr : faceName.c_str(), pointSize > 0 ? pointSize : 10,
                     leftColumn, rightColumn);
}

bool PrintContentOnPrinter(CPrintContent& content)
{
    CPrintHandler handler;
    CPrintContentData data(content);
    handler.AddPrintData(&data, 0);
    return handler.PreparePrinterPages(0, 0) && handler.Print(nullptr);
}

void InstallPrintContentRoutine()
{
    SetPrintRoutine([](CPrintContent& content) { return PrintContentOnPrinter(content); });
}
