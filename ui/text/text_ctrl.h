#pragma once

#include <string>
#include <vector>

#include <wx/control.h>

#include "ui/text/draw_text.h"

class CPDialog;
class CPDialog2;
class wxDC;

// A static text of a dialog shown with brace markup. It takes the place of
// the template's static control (same id, rectangle and font), keeps the
// marked-up text, paints it through CPDrawText and lays a CPTextButton over
// every action part. The directives "#INFO", "#NCINFO" and "#SUBINFO" at the
// start of the template text make it an info box on a light-yellow panel.
class CPText : public wxControl
{
public:
    CPText();
    ~CPText() override;

    // Takes over the dialog's static control `id`; false when there is none.
    bool Attach(CPDialog* dialog, int id);
    // Made from a template text on any parent (a page laid out by sizers):
    // the directives are read as Attach reads them.
    bool CreateFromTemplate(wxWindow* parent, int id, const std::string& templateText, const wxSize& size);
    // Replaces the marked-up text (directives are not read again, and no
    // buttons are added once they exist).
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    // Paints into dc, or with `measure` lays the text out into it without painting.
    void Render(wxDC& dc, SRect* measure);
    // The size of the text laid out in a 1024 x 1024 box.
    wxSize GetTextExtent();
    int GetActionButtonId(int index) const;
    const std::vector<int>& GetActionButtonIds() const { return m_buttonIds; }

    virtual bool IsExpanded() const { return false; }
    virtual bool IsArea() const { return false; }
    bool IsInfoBox() const { return m_infoFrame || m_subInfo; }
    bool IsSubInfo() const { return m_subInfo; }
    bool HasInfoFrame() const { return m_infoFrame; }
    void SetSubInfo(bool subInfo) { m_subInfo = subInfo; }
    CPDialog* GetDialog() const { return m_dialog; }
    CPDialog2* GetDialog2() const;

    // Set while code that moves the buttons itself moves the texts (an area's own moves).
    static inline bool s_buttonsStay = false;

    int groupBoxId = 0; // the group box whose caption this text draws
    bool frozen = false; // areas only: an enclosing area is closed

    // Puts the info box ahead (in tab order) of the first control that lies on it.
    void PlaceInTabOrder(int id);

protected:
    virtual void OnPaint(wxPaintEvent& event);
    void CreateActionButtons(const CTextActionList& actions);
    unsigned FormatFlags() const { return m_format; }
    bool TakeOverStatic(CPDialog* dialog, int id, std::string& templateText);
    bool ReadTemplate(int id, const std::string& templateText);

    CPDialog* m_dialog = nullptr;
    std::string m_text;
    bool m_subInfo = false;
    bool m_infoFrame = false;
    bool m_firstLayout = true;
    bool m_buttonsMade = false;
    std::vector<int> m_buttonIds;
    unsigned m_format = kDtWordBreak;

    // The action buttons lie on the text: they go where it goes.
    void DoMoveWindow(int x, int y, int width, int height) override;

private:
    void PlaceInTabOrderNow(int id);
    wxPoint m_buttonsPlacedAt; // where the text stood when its buttons were placed
    wxSize DoGetBestSize() const override { return GetSize(); }
    bool AcceptsFocus() const override { return false; }
};

// Lays the text out in the window's font, measuring only; returns the height
// used and updates rect as CPDrawText does.
int MeasureMarkup(wxWindow* window, const std::string& text, SRect& rect, unsigned format);
