#pragma once

#include "print/print_dc.h"
#include "util/file/message_box.h"

#include <string>
#include <vector>

// A print context with simple fixed metrics, so layout cases can be worked
// out by hand: every character is half the font height wide, a line is 1.2
// font heights high with 0.2 of internal leading. Drawn texts are recorded.
class CFixedMetricsDC : public CPrintDC
{
public:
    explicit CFixedMetricsDC(CDeviceCaps caps = A4()) : m_caps(caps) {}

    static CDeviceCaps A4()
    {
        CDeviceCaps caps;
        caps.physWidth = 11906;
        caps.physHeight = 16838;
        caps.dpiX = caps.dpiY = 1440;
        caps.printableWidthMm = 210;
        caps.printableHeightMm = 297;
        return caps;
    }

    CDeviceCaps GetDeviceCaps() const override { return m_caps; }
    int TextWidth(std::string_view text) override
    {
        return static_cast<int>(print_text::CountChars(text)) * GetFont().height / 2;
    }
    CPrintTextMetrics GetTextMetrics() override
    {
        const int h = GetFont().height;
        return {h * 6 / 5, h, h / 5, h / 2};
    }
    void DrawTextLine(std::string_view text, int x, int top) override
    {
        drawn.push_back({std::string(text), x, top, GetFont().bold});
    }
    void DrawLine(int, int, int, int, PrintColor, int style, int) override
    {
        if (style != kLineNone)
            ++lines;
    }
    void FillRect(const CPrintRect&, PrintColor) override { ++fills; }
    bool DrawPicture(const std::string&, const CPrintRect&, int) override { return false; }

    struct CDrawn
    {
        std::string text;
        int x;
        int top;
        bool bold = false;
    };
    std::vector<CDrawn> drawn;
    int lines = 0;
    int fills = 0;

private:
    CDeviceCaps m_caps;
};

// Collects the texts of message boxes instead of showing them.
class CCollectingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    int answer = 1;
};
