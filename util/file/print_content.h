#pragma once

#include <functional>
#include <string>

// The least of printing that headless content needs: an object that emits
// its content when asked, as word-wrapped text blocks through the line-print
// engine bound to it. The print layer (print/) binds its engine through
// ITextBlockPrinter and runs such content inside a job of its own, so this
// layer needs nothing from it.

// The line-print engine as printable content sees it.
class ITextBlockPrinter
{
public:
    virtual ~ITextBlockPrinter() = default;
    // Prints the text word-wrapped between two columns, counted in percent of
    // the line width, in the given font.
    virtual void PrintTextBlock(const std::string& text, const std::string& faceName, int pointSize,
                                int leftColumn, int rightColumn) = 0;
};

class CPrintContent
{
public:
    CPrintContent() = default;
    virtual ~CPrintContent() = default;

    // The engine asks the object to emit its content; the base emits nothing.
    virtual int PrintContent() { return 0; }

    // Prints through the bound engine; nothing happens while none is bound.
    // The four further values are kept for the engine's own use.
    virtual void PrintTextBlock(const std::string& text, const std::string& faceName, int pointSize,
                                int leftColumn, int rightColumn, int extra1 = 0, int extra2 = 0, int extra3 = 0,
                                int extra4 = 0);

    // The engine binds itself for the duration of a print run.
    void BindPrinter(ITextBlockPrinter* printer) { m_printer = printer; }
    ITextBlockPrinter* GetPrinter() const { return m_printer; }

private:
    ITextBlockPrinter* m_printer = nullptr; // not owned
};

// The application's print routine (print, not preview). The print layer
// installs it; without one nothing can be printed and PrintPrintable answers false.
void SetPrintRoutine(std::function<bool(CPrintContent&)> routine);
bool PrintPrintable(CPrintContent& content);
