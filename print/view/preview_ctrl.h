#pragma once

#include "print/page_store.h"
#include "print/view/preview_layout.h"

#include <wx/window.h>

#include <string>

class wxComboBox;
class wxTextCtrl;

// The name print jobs carry in the printer's queue: the application's title.
std::string PrintDocumentName();

// The scrolling window of the print preview: scroll bars, line and page
// steps, the wheel, and the magnifier over pages. What a page is and where it
// lies is the business of the derived window.
class CPreviewCtrl : public wxWindow
{
public:
    CPreviewCtrl() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    virtual CPreviewLayout::CSize GetPageSize(int index, bool scaled);
    virtual CPreviewLayout::CSize GetMaxPageSize(bool scaled);
    virtual wxRect GetViewRect() const { return wxRect(wxPoint(0, 0), GetClientSize()); }
    virtual bool HitTest(const wxPoint& point, int& index);
    virtual int SetZoom(int zoom);
    // Scrolls by the scroll code of the keyboard and the buttons (wxEVT_SCROLLWIN_* types).
    virtual bool OnScroll(wxEventType code, int orientation, int position, bool doScroll);
    virtual bool OnScrollBy(int dx, int dy, bool doScroll);

    const CPreviewLayout& GetLayout() const { return m_layout; }

protected:
    // After the position changed through the scroll bars, keys or wheel.
    virtual void OnScrolled() {}
    void UpdateScrollBars();
    int PageStepX() const { return GetClientSize().x * 29 / 30; }
    int PageStepY() const { return GetClientSize().y * 29 / 30; }
    static constexpr int kLineStep = 15;

    CPreviewLayout m_layout;
    bool m_zoomInProgress = false;
    bool m_sizing = false;

private:
    void OnScrollWin(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
};

// The preview of a job's recorded pages: white sheets with a border and a
// shadow in one column, zoomed from a combo box or by clicking, with the
// visible page numbers shown in the dialog's page field.
class CPreviewCtrlMeta : public CPreviewCtrl
{
public:
    CPreviewCtrlMeta();
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    void SetPageStore(CMetaHandleStorage* store);
    CMetaHandleStorage* GetPageStore() const { return m_store; }
    void SetPageEdit(wxTextCtrl* edit) { m_pageEdit = edit; }
    void SetZoomCombo(wxComboBox* combo);
    void RefillZoomCombo() { SetZoomCombo(m_zoomCombo); }
    void ApplyZoomFromCombo();
    std::string FormatZoomText() const { return m_layout.FormatZoomText(); }
    void GoToPage(int index);
    void Refresh();
    int GetPageEditNumber() const;
    int GetZoom() const { return m_layout.GetZoom(); }
    int ApplyZoomAt(int zoom, const wxPoint& point);
    void SetZoomStep(int step, const wxPoint& point);
    wxRect GetPageRect(int index) const;
    int PrintStoredPages(const CPageSelection* selection);
    void SetPrintScale(int percent) { m_printScale = percent; }
    int GetPrintScale() const { return m_printScale; }
    int GetCurrentPage() const { return m_layout.GetCurrentPage(); }
    // Shows the zoom text in the combo (after a zoom change by the dialog).
    void ShowZoomText();

    CPreviewLayout::CSize GetPageSize(int index, bool scaled) override;
    CPreviewLayout::CSize GetMaxPageSize(bool scaled) override;
    bool HitTest(const wxPoint& point, int& index) override;
    int SetZoom(int zoom) override;

    // Draws the visible pages onto a cairo context of the client area.
    void PaintPages(void* cairoContext);

protected:
    void OnScrolled() override { UpdatePageIndicator(); }

private:
    void MeasurePages();
    void SetZoomInternal(int zoom);
    void UpdatePageIndicator();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);

    int m_printScale = 100;
    CMetaHandleStorage* m_store = nullptr;
    wxTextCtrl* m_pageEdit = nullptr;
    wxComboBox* m_zoomCombo = nullptr;
    bool m_measured = false;
};
