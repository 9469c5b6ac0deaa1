#pragma once

#include <functional>

#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "blocks/blk_layout.h"
#include "blocks/document/blk_document.h"

class wxMenu;
class CBlkSplitBox;

class CBlkData;

// The cell editor of a block view: a text control laid over the cell.
class CBlkCellEdit : public wxTextCtrl, public IBlkCellEditor
{
public:
    explicit CBlkCellEdit(wxWindow* parent);

    int GetCell() const override { return m_cell; }
    void SetCell(int cell) override { m_cell = cell; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    bool IsModified() const override { return wxTextCtrl::IsModified(); }
    void SetModified(bool modified) override;
    void Place(const BlkRect& rect, bool bottomAligned, int font, int inputKind, int style, int limit) override;
    void Hide() override;
    void TakeFocus(bool selectAll) override;
    bool IsWholeTextSelected() const override;
    bool HasSelection() const override;
    bool IsReadOnly() const override { return !IsEditable(); }

    // Where the layout rectangle is in the view's client area: the scroll
    // position and the zoom.
    void SetOrigin(const wxPoint& origin) { m_origin = origin; }
    void SetZoom(int percent) { m_zoom = percent > 0 ? percent : 100; }
    // The layout rectangle in client pixels.
    wxRect ClientRect(const BlkRect& rect) const;
    const BlkRect& GetLayoutRect() const { return m_rect; }

private:
    int m_cell = -1;
    BlkRect m_rect{-10, -10, 1, 1};
    wxPoint m_origin;
    int m_zoom = 100;
};

// The scrolled view of one block: draws the block's screen page and routes
// clicks and keys to the document, which places the cell editor.
class CBlkView : public wxScrolledWindow, public IBlkDocView
{
public:
    CBlkView(wxWindow* parent, CBlkData& block, CBlkDocument& document);
    ~CBlkView() override;

    IBlkCellEditor& Editor() override { return *m_editor; }
    CBlkCellEdit& CellEdit() { return *m_editor; }
    int GetCurrentCell() const override { return m_current; }
    void SetCurrentCell(int cell) override { m_current = cell; }
    BlkRect GetVisibleRect() const override;
    void ScrollTo(int x, int y) override;
    void InvalidateRect(const BlkRect& rect) override;
    void InvalidateAll() override;
    bool IsShiftDown() const override { return wxGetKeyState(WXK_SHIFT); }
    bool HasControls() const override { return !m_controls.empty(); }
    bool FocusControl(int cell) override;
    void SetControlCheck(int cell, bool checked) override;

    // The buttons and check boxes of the page as child windows, each for one
    // cell (window ids stay in the range windows allow), made again whenever
    // the zoom changes.
    void CreateCellControls();
    void DestroyCellControls();
    wxWindow* FindCellControl(int cell) const;
    int CellOfControl(const wxWindow* control) const;
    // The caption a button cell shows: the style marks of the layout text
    // taken off ("#" is the Enter arrow).
    static std::string ButtonCaption(const std::string& layoutText);

    // Clicks on a layout point (as the mouse does).
    void ClickAt(int x, int y);
    // The zoom percentage (the page is scaled on screen, clicks mapped back)
    // and how it follows the window (EBlkZoomMode).
    void SetZoom(int percent);
    int GetZoom() const { return m_zoom; }
    void SetZoomMode(int mode);
    void ApplyZoomMode();
    // The keys the view takes before the document (page, Ctrl+Home/End,
    // arrows); true when taken.
    bool OnKeyNavigate(int key, bool control);
    // The entries of the cell menu at a layout point, and running one.
    std::vector<CBlkEditMenuEntry> MenuAt(int x, int y);
    void RunMenuCommand(int command);
    // F1: the help id of the current cell (block type x 65536 plus the cell
    // or page); 0 when the block gives none.
    long ShowHelp();
    // The scroll area follows the extent of the block's description.
    void UpdateVirtualSize();

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    // The block's menu at a point of the client area: the cell's edit
    // entries and the block's own; the chosen entry runs.
    void ShowBlockMenu(const wxPoint& clientPoint);
    void OnSize(wxSizeEvent& event);
    void OnEditorKey(wxKeyEvent& event);
    void OnScrolled(wxScrollWinEvent& event);
    void PlaceEditor();

    CBlkData& m_block;
    CBlkDocument& m_document;
    CBlkCellEdit* m_editor = nullptr;
    BlkFontSet m_fonts;
    int m_current = -1;
    int m_zoom = 100;
    int m_zoomMode = 0;
    std::vector<std::pair<int, wxWindow*>> m_controls;
    int m_controlsZoom = 0;
};

// The window of one block: its view in a frame titled with the block's
// name. The frame owns the document; the block's description is built for
// the screen while the window is open.
class CBlkFrame : public wxFrame
{
public:
    // With `buildDescription` off the block's own opening builds the
    // description (CBlkData::OpenView) and releases it when the window closes.
    CBlkFrame(wxWindow* parent, CBlkData& block, bool buildDescription = true);
    ~CBlkFrame() override;

    CBlkView* GetView() const { return m_view; }
    // The lower pane of a split window (a second view of the same block), or null.
    CBlkView* GetSecondView() const { return m_second; }
    // Splits the window into two panes over the block, or joins them again
    // (the menu's "Dela fönstret").
    void Split();
    void Unsplit();
    // Splits with the lower pane from that screen row (the split box let
    // go there), or in the middle for -1.
    void SplitAt(int screenY);
    CBlkSplitBox* GetSplitBox() const { return m_splitBox; }
    CBlkDocument& GetDocument() { return m_document; }
    CBlkData& GetBlock() { return m_block; }
    bool IsBuilt() const { return m_built; }
    // The form follows the window's width (the menu's "Anpassa till
    // fönstret"); a window opens at 100 % otherwise.
    void FitFormToWindow();
    // A block that uses rates takes them from the rates file again (the
    // menu's "Hämta procentsatserna på nytt", and on opening when one was
    // missing). False for other blocks and a locked closing.
    bool RereadRates();

    // The window's appendix commands, set by the main frame's part of the
    // window: the runner answers true when the command was one of them.
    using CommandRunner = std::function<bool(int command)>;
    void SetCommandRunner(CommandRunner runner) { m_runCommand = std::move(runner); }
    bool RunWindowCommand(int command) { return m_runCommand && m_runCommand(command); }

    // The strip above the view that carries the block's title.
    static constexpr int kStripHeight = 30;

private:
    // The window's own menu: the rates again (blocks that use rates),
    // close (Ctrl+W, and Esc) and the zooms.
    void AddCommands();
    // A pane's cell editor that holds text typed and not yet stored shows
    // the stored text again; false when none held any.
    bool GiveUpTypedText();
    // The menu's tick follows whether the window is split.
    void ShowSplitState();
    // The split box over the top of the view's vertical scroll bar.
    void PlaceSplitBox();

    CBlkData& m_block;
    CBlkDocument m_document;
    CBlkView* m_view = nullptr;
    CBlkView* m_second = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    CBlkSplitBox* m_splitBox = nullptr;
    bool m_built = false;
    wxMenu* m_zoomMenu = nullptr;
    CommandRunner m_runCommand;
    int m_openMenus = 0;
};
