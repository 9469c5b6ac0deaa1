#pragma once

#include "print/print_data.h"
#include "util/file/print_content.h"

// Runs headless print content (the collected messages and the like, which
// know only text blocks) as a printable object of a print job.
class CPrintContentData : public CPrintData, public ITextBlockPrinter
{
public:
    explicit CPrintContentData(CPrintContent& content) : m_content(content) {}

    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    void PrintTextBlock(const std::string& text, const std::string& faceName, int pointSize, int leftColumn,
                        int rightColumn) override;

private:
    CPrintContent& m_content;
};

// Prints the content on the current printer in a job of its own (with the
// print dialog); false when nothing was printed.
bool PrintContentOnPrinter(CPrintContent& content);

// Makes PrintContentOnPrinter the program's print routine for print content.
void InstallPrintContentRoutine();
