/*
 * Passes printable content to an engine and a print routine that are both plugged in from outside,
 * and does nothing where one is absent.
 */
#include "util/file/print_content.h"

namespace
{
std::function<bool(CPrintContent&)>& PrintRoutine()
{
    // Built on the first call, so SetPrintRoutine works even during static initialisation.
    static std::function<bool(CPrintContent&)> routine;
    return routine;
}
}

void CPrintContent::PrintTextBlock(const std::string& text, const std::string& faceName, int pointSize,
                                int leftColumn, int rightColumn, int, int, int, int)
{
    if (m_printer)
        m_printer->PrintTextBlock(text, faceName, pointSize, leftColumn, rightColumn);
}

void SetPrintRoutine(std::function<bool(CPrintContent&)> routine)
{
    PrintRoutine() = std::move(routine);
}

bool PrintPrintable(CPrintContent& content)
{
    const auto& routine = PrintRoutine();
    return routine && routine(content);
}
