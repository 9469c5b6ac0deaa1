#pragma once

#include <wx/window.h>

#include <cstddef>
#include <string>

class wxDialog;

// A scrolling read-only window showing a long text in the "@" markup of
// the multi-line drawing, laid out with the same text measuring as print.
class CTextWnd : public wxWindow
{
public:
    static constexpr int kCtrlId = 9002;

    CTextWnd() = default;

    // Takes the place of the dialog's control 9002 (its rectangle and its
    // place in the sizer); false when the window cannot be made.
    bool Create(wxWindow* dialog);
    // Creates the window directly.
    bool CreateAt(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    std::size_t GetTextLength() const { return m_text.size(); }
    void CopyText(std::string& out) const { out = m_text; }
    // The text without markup; writes at most capacity - 1 characters and the
    // terminating NUL. Returns the position reached in the text.
    std::size_t GetPlainText(char* buffer, std::size_t capacity) const;
    std::string GetPlainText() const;
    static std::string PlainText(const std::string& marked, std::size_t limit, std::size_t* reached = nullptr);

    void RecalcTextLayout();

    void SetWidthLimit(int tenthsMm) { m_widthLimit = tenthsMm; }
    void SetScrollBarAlways(bool on) { m_scrollBarAlways = on; }
    void SetFontFace(const std::string& face) { m_face = face; }
    void SetFontSize(int pt) { m_size = pt; }
    void SetBold(bool bold) { m_bold = bold; }

    int GetLineHeight() const { return m_lineHeight; }
    int GetVisibleHeight() const { return m_visibleHeight; }
    int GetScrollOffset() const { return m_scrollOffset; }
    int GetScrollMax() const { return m_scrollMax; }
    // One scroll step as the scroll bar and the keys ask for it (wxEVT_SCROLLWIN_* types).
    void ScrollByCode(wxEventType code, int thumbPosition = 0);

private:
    void BindEvents();
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    wxRect TextRect() const;
    void ScrollBy(int amount);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);

    std::string m_text;
    wxColour m_background = *wxWHITE;
    int m_marginX = 2;
    int m_marginY = 2;
    int m_scrollOffset = 0;
    int m_visibleHeight = 0;
    int m_lineHeight = -1;
    int m_scrollMax = 0;
    int m_widthLimit = 0;
    bool m_scrollBarAlways = false;
    std::string m_face;
    int m_size = 0;
    bool m_bold = false;
};
