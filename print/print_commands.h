#pragma once

#include "print/print_dc.h"
#include "print/print_state.h"

#include <memory>
#include <string>
#include <vector>

// A laid-out page is a list of print commands in page coordinates (twips).
// Each command draws itself when the page is played onto a context; some
// only mark structure (line breaks, the page body, a keep-together block)
// for the layout engine's page-break logic. Drawing is deferred, so a command
// may show values known only once the whole job is laid out (page totals,
// texts filled in later).

class CLinePrint;
class CPrintData;
struct CPrinterNames;
struct CPrinterMode;

// DrawText flag sets the engine uses.
constexpr unsigned kTextLeftLine = 0x920;   // no prefix, no clip, single line
constexpr unsigned kTextCenterLine = 0x921;
constexpr unsigned kTextRightLine = 0x922;
constexpr unsigned kTextWrapped = 0x810;    // no prefix, word break
constexpr unsigned kTextMeasure = 0x500;    // calc rect, no clip

class CPrintCommand
{
public:
    virtual ~CPrintCommand() = default;
    virtual void Play(CPrintDC& dc, int preview) = 0;
    virtual void MoveUp(int /*dy*/) {}
    virtual int GetTop() const { return 30000; }
    virtual int GetBottom() const { return -30000; }
    virtual bool IsLineBreak() const { return false; }
    virtual bool IsBodyMarker() const { return false; }
};

// A command with a rectangle that moves with its block.
class CPCPositioned : public CPrintCommand
{
public:
    explicit CPCPositioned(const CPrintRect& rect) : m_rect(rect) {}
    void MoveUp(int dy) override
    {
        m_rect.top -= dy;
        m_rect.bottom -= dy;
    }
    int GetTop() const override { return m_rect.top; }
    int GetBottom() const override { return m_rect.bottom; }
    const CPrintRect& GetRect() const { return m_rect; }
    void SetRect(const CPrintRect& rect) { m_rect = rect; }

protected:
    CPrintRect m_rect;
};

class CPCDrawText : public CPCPositioned
{
public:
    CPCDrawText(std::string text, const CPrintRect& rect, unsigned flags, int maxLines)
        : CPCPositioned(rect), m_text(std::move(text)), m_flags(flags), m_maxLines(maxLines)
    {
    }
    void Play(CPrintDC& dc, int preview) override;
    const std::string& GetText() const { return m_text; }
    unsigned GetFlags() const { return m_flags; }
    int GetMaxLines() const { return m_maxLines; }

private:
    std::string m_text;
    unsigned m_flags;
    int m_maxLines;
};

// One part of a long "@"-marked text that the engine split over pages.
class CPCMLDrawText : public CPCPositioned
{
public:
    // `align`: 0, DT_CENTER or DT_RIGHT, the alignment of every line, or
    // kMLJustify.
    CPCMLDrawText(std::string text, int part, int firstTop, const CPrintRect& rect, const CPrintFont& font,
                  unsigned align = 0)
        : CPCPositioned(rect), m_text(std::move(text)), m_part(part), m_firstTop(firstTop), m_font(font),
          m_align(align)
    {
    }
    void Play(CPrintDC& dc, int preview) override;
    void MoveUp(int dy) override
    {
        CPCPositioned::MoveUp(dy);
        if (m_part == 0)
            m_firstTop -= dy;
    }
    int GetPart() const { return m_part; }
    const std::string& GetText() const { return m_text; }
    int GetFirstTop() const { return m_firstTop; }
    const CPrintFont& GetFont() const { return m_font; }
    unsigned GetAlign() const { return m_align; }

private:
    std::string m_text;
    int m_part;
    int m_firstTop;
    CPrintFont m_font;
    unsigned m_align;
};

class CPCFont : public CPrintCommand
{
public:
    explicit CPCFont(const CPrintFont& font) : m_font(font) {}
    void Play(CPrintDC& dc, int) override { dc.SelectFont(m_font); }
    const CPrintFont& GetFont() const { return m_font; }
    CPrintFont& Font() { return m_font; }

private:
    CPrintFont m_font;
};

// The page header: a top line with the title and the page number, and an
// optional bottom block with footer texts, date and time.
class CPCHeader : public CPrintCommand
{
public:
    void Play(CPrintDC& dc, int preview) override;

    bool enabled = false;
    bool hasTitle = true;
    std::string title;
    std::string footerLeft;
    std::string footerCenter;
    bool showPageNumber = true;
    bool showFooter = true;
    const CLinePrint* owner = nullptr;
    int pageInGroup = 1;
    CPrintData* hookObject = nullptr;
    int argumentA = 0;
    int argumentB = 0;
};

class CPCPrintPageNum : public CPCPositioned
{
public:
    // `total` points to the group's page total (null: no total known).
    CPCPrintPageNum(int page, const CPrintRect& rect, bool hideSingle, const int* total)
        : CPCPositioned(rect), m_page(page), m_hideSingle(hideSingle), m_total(total)
    {
    }
    void Play(CPrintDC& dc, int preview) override;
    std::string GetText() const;

private:
    int m_page;
    bool m_hideSingle;
    const int* m_total;
};

class CPCStringRef : public CPrintCommand
{
public:
    // The text is read when the page is drawn. A shared text stays valid as
    // long as the command, also after whoever filled it in is gone; a plain
    // pointer (shared without an owner) must outlive the pages.
    CPCStringRef(const CPrintRect& rect, std::shared_ptr<const std::string> text)
        : m_rect(rect), m_text(std::move(text))
    {
    }
    CPCStringRef(const CPrintRect& rect, const std::string* text)
        : CPCStringRef(rect, std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), text))
    {
    }
    void Play(CPrintDC& dc, int) override;

private:
    CPrintRect m_rect;
    std::shared_ptr<const std::string> m_text;
};

class CPCPicture : public CPCPositioned
{
public:
    CPCPicture(std::string file, int alignment, const CPrintRect& rect)
        : CPCPositioned(rect), m_file(std::move(file)), m_alignment(alignment)
    {
    }
    void Play(CPrintDC& dc, int) override { dc.DrawPicture(m_file, m_rect, m_alignment); }

private:
    std::string m_file;
    int m_alignment;
};

// A frame: four borders, each solid (0), none (5) or dotted (others).
class CPCRect : public CPCPositioned
{
public:
    CPCRect(const CPrintRect& rect, int left, int top, int right, int bottom)
        : CPCPositioned(rect), m_left(left), m_top(top), m_right(right), m_bottom(bottom)
    {
    }
    void Play(CPrintDC& dc, int) override;
    // The four border styles: left, top, right, bottom.
    void GetBorders(int& left, int& top, int& right, int& bottom) const
    {
        left = m_left;
        top = m_top;
        right = m_right;
        bottom = m_bottom;
    }

private:
    int m_left, m_top, m_right, m_bottom;
};

// A filled rectangle; one of zero height is a hairline.
class CPCFillRect : public CPCPositioned
{
public:
    CPCFillRect(const CPrintRect& rect, PrintColor color) : CPCPositioned(rect), m_color(color) {}
    void Play(CPrintDC& dc, int) override;
    PrintColor GetColor() const { return m_color; }

private:
    PrintColor m_color;
};

class CPCBlkPage : public CPrintCommand
{
public:
    CPCBlkPage(CPrintData* object, int kind, int value) : m_object(object), m_kind(kind), m_value(value) {}
    void Play(CPrintDC& dc, int) override;

private:
    CPrintData* m_object;
    int m_kind, m_value;
};

class CPCObject : public CPrintCommand
{
public:
    CPCObject(CPrintData* object, int keyA, int keyB, int pageIndex, int state, const CPrintRect& rect)
        : m_object(object), m_keyA(keyA), m_keyB(keyB), m_pageIndex(pageIndex), m_state(state), m_rect(rect)
    {
    }
    void Play(CPrintDC& dc, int) override;

private:
    CPrintData* m_object;
    int m_keyA, m_keyB, m_pageIndex, m_state;
    CPrintRect m_rect;
};

// Structure markers: y and the index in the page.
class CPCControlObject : public CPrintCommand
{
public:
    explicit CPCControlObject(int y) : y(y) {}
    void Play(CPrintDC&, int) override {}
    int y;
    int index = -1;
};

class CPCBlock : public CPCControlObject
{
public:
    CPCBlock(int startY, int lines, const CPCFont* font)
        : CPCControlObject(startY), initialLines(lines), remainingLines(lines), m_font(font ? *font : CPCFont(CPrintFont()))
    {
    }
    // Plays the font the block began with, so its text keeps it on a new page.
    void Play(CPrintDC& dc, int preview) override { m_font.Play(dc, preview); }
    int initialLines;
    int remainingLines;

private:
    CPCFont m_font;
};

class CPCCtrlLineBreak : public CPCControlObject
{
public:
    using CPCControlObject::CPCControlObject;
    bool IsLineBreak() const override { return true; }
};

class CPCCtrlBody : public CPCControlObject
{
public:
    using CPCControlObject::CPCControlObject;
    bool IsBodyMarker() const override { return true; }
};

// Moves logical 0 by the printer's calibration offset (mm).
class CSetPrintingOffSet : public CPrintCommand
{
public:
    CSetPrintingOffSet(int xMm, int yMm) : m_xMm(xMm), m_yMm(yMm) {}
    void Play(CPrintDC& dc, int) override;
    int GetXMm() const { return m_xMm; }
    int GetYMm() const { return m_yMm; }

private:
    int m_xMm, m_yMm;
};

// The calibration page: an X 10 mm in and 20 mm down, with its explanation.
class CCalibrRect : public CPrintCommand
{
public:
    void Play(CPrintDC& dc, int) override;
};

// Applies a printing offset in millimetres to a context.
void SetPrintingOffset(CPrintDC& dc, int xMm, int yMm);

// One page: its commands in output order and its page settings.
class CPrintCommandList
{
public:
    void Add(std::unique_ptr<CPrintCommand> command);
    template <class T, class... Args>
    T* Append(Args&&... args)
    {
        auto command = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = command.get();
        Add(std::move(command));
        return raw;
    }
    // Appends a font command and makes it the page's current font.
    CPCFont* AppendFont(const CPrintFont& font);

    void PlayAll(CPrintDC& dc, int preview);

    std::vector<std::unique_ptr<CPrintCommand>> commands;
    bool cancelled = false;   // page 0 only: the job was cancelled
    CPCFont* currentFont = nullptr;
    bool blockStart = false;
    int duplex = -1;
    int orientation = -1;
    print_state::CMarginsMm margins; // all 0 = defaults
    int scaleX = 100;
    int scaleY = 100;
    const CPrinterNames* printerNames = nullptr;
    const CPrinterMode* printerMode = nullptr;
    // The page takes the printer's own shift when it goes to paper.
    bool printerShift = false;
};
