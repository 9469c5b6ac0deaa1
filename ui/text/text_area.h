#pragma once

#include <vector>

#include "ui/text/text_ctrl.h"
#include "ui/text/text_rules.h"

class CInt;
class wxSizer;
class wxSizerItem;
class wxStaticBox;

// Whether the window is the frame drawn around a titled area (it moves with its area, never on its own).
bool IsAreaFrame(const wxWindow* window);

// A region of a dialog that collapses to its caption and opens again,
// moving the controls below it up or down and hiding or showing the
// controls inside it. Its template static's text starts with "#AREA" (with
// an optional marked-up caption), is "#AREAX", or starts with "{qh:" (a
// help link). Areas may be nested: an inner area is frozen while an outer
// one is closed and gets its requested state when the outer one opens.
class CPArea : public CPText
{
public:
    CPArea();
    ~CPArea() override;

    // Takes over the static control `id` and records which controls lie
    // inside, above, below and across it.
    bool Create(CPDialog* dialog, int id);
    // Asks the dialog for the starting state (and a bound field) and applies it.
    void ApplyInitialState();
    // 1 opens, 0 closes, -1 toggles.
    void SetExpanded(int state);
    bool IsExpanded() const override { return m_expanded; }
    bool IsArea() const override { return true; }
    bool IsCollapsedFromDefault() const;
    bool ContainsCtrl(const wxWindow* window) const;
    bool ContainsId(int id) const;
    void UpdateCaptionButtons();
    void SetCaptionText(const std::string& text);
    void FocusFirstControl();
    // For a control inside: passed on while open, remembered while closed.
    void EnableCtrl(int id, bool enable);
    void ShowCtrl(int id, bool show);
    // Adds newId to every list that holds refId; true when any did.
    bool AddIdToLists(int newId, int refId);
    void RestoreNestedAreas();
    const SAreaLists& GetLists() const { return m_lists; }
    int GetFullHeight() const { return m_fullHeight; }
    bool GetRequested() const { return m_requested; }

    // The area's whole rectangle: what GetRect() reports. Its window covers
    // only the caption line, so that the controls inside (native widgets
    // that draw on the dialog itself) stay visible; a titled area's frame is
    // a static box beside it.
    SRect GetAreaRect() const { return m_areaRect; }

    // Set while areas move controls (other layout code waits for it).
    static inline bool s_moving = false;

private:
    void BuildControlLists();
    void ApplyExpandState(int delta);
    void HideInside();
    void SetNestedFrozen(bool frozen);
    bool IsInCollapsedNestedArea(const wxWindow* window) const;
    int CollapsedHeight(const SRect& rect);
    void MoveList(const std::vector<int>& ids, int dy, bool grow);
    void ShiftStoredLayout(int delta);
    void OnSizeOrMove(wxEvent& event);
    void OnErase(wxEraseEvent&) {}
    void OnPaint(wxPaintEvent& event) override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    void DoGetSize(int* width, int* height) const override;
    void DoGetClientSize(int* width, int* height) const override;
    int CaptionHeight();
    void PlaceWindow();
    // An area whose static a sizer places holds the sizer item that follows
    // it; folding hides or shows that item and lets the sizers place the rest.
    wxSizerItem* ContentItem() const;
    void CollectContentIds(wxSizerItem& item);
    void ApplySizerState();
    void RelayoutSizers();
    void UpdateSizerRect();

    int m_ctrlId = 0;
    int m_fullHeight = 0;
    bool m_expanded = true;
    bool m_requested = true;
    CInt* m_boundField = nullptr; // not owned
    SAreaLists m_lists;
    bool m_listsBuilt = false;
    SRect m_areaRect;
    int m_captionHeight = -1; // not yet measured
    bool m_placing = false;
    wxStaticBox* m_frame = nullptr; // a child of the dialog
    bool m_sizerMode = false;
    bool m_rectPending = false;
};
