#include "ui/frame/base_dialog.h"

#include <stdexcept>
#include <utility>

#include <wx/anybutton.h>
#include <wx/aui/auibook.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/flat_look.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/bitmap_button.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/drawing_resources.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/page_frame.h"
#include "ui/frame/record_navigation.h"

namespace
{
bool IsGridWindow(wxWindow* window)
{
    static const wxClassInfo* grid = wxClassInfo::FindClass("wxGrid");
    for (int depth = 0; window && grid && depth < 3; ++depth, window = window->GetParent())
        if (window->IsKindOf(grid))
            return true;
    return false;
}

// The focus is in the open editor of a grid's cell (a drop-down editor's
// own text field stands several windows below the grid).
bool IsInOpenCellEditor(wxWindow* window)
{
    for (; window && !window->IsTopLevel(); window = window->GetParent())
        if (auto* grid = dynamic_cast<wxGrid*>(window))
            return grid->IsCellEditControlEnabled();
    return false;
}

// The combo whose edit has the focus: the toolkit's, its drop-down combo,
// or the library's drop-down dialog combo; null for other windows.
wxWindow* FocusedCombo(wxWindow* focus)
{
    if (dynamic_cast<CPDialogComboEdit*>(focus))
        return focus;
    for (wxWindow* window : {focus, focus->GetParent()})
        if (dynamic_cast<wxComboBox*>(window) || dynamic_cast<wxComboCtrl*>(window))
            return window;
    return nullptr;
}

// Whether the combo of the focused edit shows its list. The toolkit's own
// combo box keeps its open list to itself: the keys never reach the dialog.
bool IsDropDownOpen(wxWindow* combo)
{
    if (auto* edit = dynamic_cast<CPDialogComboEdit*>(combo))
        return edit->HasOpenDropDown();
    if (auto* drop = dynamic_cast<wxComboCtrl*>(combo))
        return drop->IsPopupShown();
    return false;
}

void CloseDropDown(wxWindow* combo)
{
    if (auto* edit = dynamic_cast<CPDialogComboEdit*>(combo))
        edit->CloseDropDown();
    else if (auto* drop = dynamic_cast<wxComboCtrl*>(combo))
        drop->Dismiss();
    else if (auto* box = dynamic_cast<wxComboBox*>(combo))
        box->Dismiss();
}

// A grid with a current cell takes Return itself: it ends the cell's edit
// and moves on within the grid.
bool GridTakesReturn(wxWindow* focus)
{
    for (; focus && !focus->IsTopLevel(); focus = focus->GetParent())
        if (auto* grid = dynamic_cast<wxGrid*>(focus))
            return grid->GetGridCursorRow() >= 0 && grid->GetGridCursorCol() >= 0;
    return false;
}

EFocusKind GetFocusKind(wxWindow* focus)
{
    if (!focus)
        return EFocusKind::kOther;
    if (FocusedCombo(focus))
        return EFocusKind::kComboEdit;
    if (auto* text = dynamic_cast<wxTextCtrl*>(focus))
        return text->IsMultiLine() ? EFocusKind::kMultiLineEdit : EFocusKind::kOther;
    if (dynamic_cast<wxAnyButton*>(focus) || dynamic_cast<CBitmapButton*>(focus))
        return EFocusKind::kPushButton;
    if (IsGridWindow(focus))
        return EFocusKind::kGrid;
    return EFocusKind::kOther;
}

void CollectTabStops(wxWindow* window, std::vector<wxWindow*>& stops)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShown() || !child->IsEnabled() || child->IsTopLevel())
            continue;
        if (child->AcceptsFocusFromKeyboard() && !child->GetChildren().size())
            stops.push_back(child);
        else
            CollectTabStops(child, stops);
    }
}

bool TranslateKey(const wxKeyEvent& event, SDialogKey& key)
{
    const int code = event.GetKeyCode();
    key.shift = event.ShiftDown();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
        key.key = SDialogKey::kReturn;
    else if (code == WXK_ESCAPE)
        key.key = SDialogKey::kEscape;
    else if (code >= 'A' && code <= 'Z' && event.AltDown() && !event.ControlDown())
        key.key = SDialogKey::kAltLetter;
    else if (code >= 'A' && code <= 'Z' && event.ControlDown() && !event.AltDown())
        key.key = SDialogKey::kCtrlLetter;
    else
        return false;
    if (code >= 'A' && code <= 'Z')
        key.letter = static_cast<char32_t>(code);
    return true;
}
}

CBaseDialog::CBaseDialog(int templateId) : CPTextDialog(templateId)
{
    // The program's dialogs always sit in a host window: a work view, the
    // modal container or the page area of another dialog. The host sizes
    // them; they fit their content and the work area through it.
    placementFlags = PLACEMENT_HOSTED_PAGE;
}

CBaseDialog::~CBaseDialog()
{
    if (GetCurrentDialogWindow() == this)
        SetCurrentDialogWindow(m_previousCurrentDialog.get());
}

bool CBaseDialog::Create(wxWindow* parent)
{
    // A work page lives on after the work that opened it: it neither takes
    // over nor gives back a wait cursor, and its view sizes it.
    if (IsEmbedded())
        placementFlags |= PLACEMENT_NAVIGATION;
    if (!CreateWindow(parent))
        return false;
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowContextMenu(GetTemplateId(), this);
    }, WxCommandId(kShowShortcutsCommand));
    CreateControls();
    const bool done = RunInitDialog();
    // A panel is not initialised as a dialog window is, so it hands its
    // controls to the flat look itself.
    CCoolControlsManager::Get().AddDialog(this);
    // The record keys (Ctrl+Home, Ctrl+PageDown, Ctrl+N, ...) go to this
    // dialog from now on; its child pages were made first, so the dialog
    // that holds them is the one that gets them.
    m_previousCurrentDialog = GetCurrentDialogWindow();
    SetCurrentDialogWindow(this);
    return done;
}

int CBaseDialog::RunModal(wxWindow* parent, const std::function<CBaseDialog*()>& make)
{
    CBaseDialog* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(parent, [&make] { return make ? make() : nullptr; }, dialog);
    return container ? container->ShowModal() : wxID_CANCEL;
}

bool CBaseDialog::UseTabAnchor()
{
    if (m_anchor)
        return false;
    m_pageFlags |= kPageHasChildPages;
    m_anchor = new wxPanel(this, kTabAnchorId);
    m_tabs = new CPageTabControl(m_anchor, this, m_multiRowTabs, [this](bool backwards) {
        if (m_currentPage >= 0 && m_pages[static_cast<size_t>(m_currentPage)]->EnsureCreated())
        {
            CBaseDialog* page = m_pages[static_cast<size_t>(m_currentPage)];
            std::vector<wxWindow*> stops;
            CollectTabStops(page, stops);
            if (stops.empty())
                page->SetFocus();
            else
                (backwards ? stops.back() : stops.front())->SetFocus();
        }
    });
    m_tabs->ShowTabs(m_tabsShown);
    m_pageArea = new wxPanel(m_anchor);
    m_pageArea->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        PlacePages();
        event.Skip();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 0, wxEXPAND);
    // Room for the three-line frame around the pages.
    sizer->Add(m_pageArea, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    m_anchor->SetSizer(sizer);
    m_anchor->Bind(wxEVT_PAINT, &CBaseDialog::OnPaintAnchor, this);
    for (CBaseDialog* page : m_pages)
        m_tabs->AddTab(page->m_caption, page->m_bitmapName, page->m_bitmapLeft);
    return true;
}

void CBaseDialog::AddPageTab(CBaseDialog* page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    page->m_parentDialog = this;
    page->m_pageFlags |= kPageInContainer | kPageIsChildPage | (m_pageFlags & kPageEmbedded);
    m_pageFlags |= kPageHasChildPages;
    if (m_tabs)
        m_tabs->AddTab(page->m_caption, page->m_bitmapName, page->m_bitmapLeft);
}

void CBaseDialog::SetPageCaption(const char* bitmapName, bool bitmapLeft, const std::string& caption, int field)
{
    if (bitmapName)
        m_bitmapName = bitmapName;
    m_bitmapLeft = bitmapLeft;
    m_caption = field == -1 ? caption : GetCaptionField(caption, field);
    m_mnemonic = GetCaptionMnemonic(m_caption);
    // A dialog run in the modal container has no tab to carry its caption:
    // the container's title bar shows it.
    if ((m_pageFlags & kPageInContainer) && !IsEmbedded() && !IsChildPage())
        if (auto* container = dynamic_cast<wxDialog*>(GetParent()))
            container->SetTitle(wxStripMenuCodes(wxString::FromUTF8(m_caption)));
}

CBaseDialog* CBaseDialog::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        throw std::out_of_range("dialog page index");
    return m_pages[static_cast<size_t>(index)];
}

bool CBaseDialog::ShowTabStrip(bool show)
{
    const bool previous = m_tabsShown;
    m_tabsShown = show;
    if (m_tabs)
        m_tabs->ShowTabs(show);
    return previous;
}

bool CBaseDialog::EnsureCreated()
{
    if (GetHandle())
        return true;
    if (!IsChildPage() || !m_parentDialog || !m_parentDialog->m_pageArea)
        return false;
    if (!Create(m_parentDialog->m_pageArea))
        return false;
    Hide();
    return true;
}

bool CBaseDialog::OnInitDialog()
{
    if (!m_pages.empty() && !m_anchor)
    {
        // Pages without a place of their own fill the dialog.
        UseTabAnchor();
        if (!GetSizer())
            SetSizer(new wxBoxSizer(wxVERTICAL));
        GetSizer()->Add(m_anchor, 1, wxEXPAND);
    }
    for (CBaseDialog* page : m_pages)
        page->EnsureCreated();
    // The library's initialisation: the resize table, the modified flags,
    // the colours, the markup texts and the fitting of the content.
    CPTextDialog::OnInitDialog();
    if (IsEmbedded())
    {
        // A work page and its child pages take the colours of the view
        // that hosts them, not the dialog colours.
        SetBackgroundColour(wxNullColour);
        SetForegroundColour(wxNullColour);
    }
    if (m_pages.empty())
        return true;
    m_currentPage = 0;
    return ShowPage(0, false);
}

bool CBaseDialog::SelectPage(int index, bool focus)
{
    if (m_tabs)
        return m_tabs->SelectTab(index, focus);
    return ShowPage(index, focus);
}

bool CBaseDialog::ShowPage(int index, bool focus)
{
    if (index >= 0 && !GetPage(index)->EnsureCreated())
        return false;
    m_currentPage = index;
    if (index < 0)
        return true;
    for (int i = 0; i < GetPageCount(); ++i)
        if (i != index && m_pages[static_cast<size_t>(i)]->GetHandle())
            m_pages[static_cast<size_t>(i)]->Hide();
    CBaseDialog* page = GetPage(index);
    page->Show();
    page->Enable();
    PlacePages();
    if (focus)
    {
        std::vector<wxWindow*> stops;
        CollectTabStops(page, stops);
        if (!stops.empty())
            stops.front()->SetFocus();
        else
            page->SetFocus();
    }
    page->Refresh();
    return true;
}

void CBaseDialog::PlacePages()
{
    if (!m_pageArea)
        return;
    // Every page takes the whole page area; only the current one shows.
    const wxSize area = m_pageArea->GetClientSize();
    for (CBaseDialog* page : m_pages)
        if (page->GetHandle())
            page->SetSize(0, 0, area.x, area.y);
    m_anchor->Refresh();
}

void CBaseDialog::OnPaintAnchor(wxPaintEvent&)
{
    wxPaintDC dc(m_anchor);
    if (m_currentPage < 0 || !m_tabsShown || !m_pageArea)
        return;
    const SDrawingResources& res = GetDrawingResources();
    const wxRect area = m_pageArea->GetRect();
    for (const SPageFrameLine& line :
         GetPageFrameLines(STabRect{area.x, area.y, area.x + area.width, area.y + area.height}))
    {
        dc.SetPen(line.pen == SPageFrameLine::kHighlight ? res.highlight
                  : line.pen == SPageFrameLine::kShadow  ? res.shadow
                                                         : res.text);
        dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

bool CBaseDialog::OnPageChanging(int /*tab*/)
{
    if (m_currentPage >= 0 && m_currentPage < GetPageCount())
        if (CBaseDialog* page = m_pages[static_cast<size_t>(m_currentPage)]; page->GetHandle())
            page->Hide();
    return true;
}

void CBaseDialog::OnPageChanged(int tab, bool focus)
{
    ShowPage(tab, focus);
}

void CBaseDialog::SetModified(bool modified)
{
    if (modified)
        SetModified();
    else
        SetModifiedFlags(GetModifiedFlags() & ~2);
}

void CBaseDialog::OnCtrlChanged(int ctrlId, int code)
{
    CPTextDialog::OnCtrlChanged(ctrlId, code);
    if (m_parentDialog)
        m_parentDialog->SetModified();
}

void CBaseDialog::OnCtrlGotFocus(int ctrlId, int code)
{
    // The parent dialog remembers that the focus is inside one of its pages.
    if (IsChildPage() && m_parentDialog)
        m_parentDialog->SetLastFocusId(-2);
    CPTextDialog::OnCtrlGotFocus(ctrlId, code);
}

SDialogKeyContext CBaseDialog::MakeKeyContext(wxWindow* focus) const
{
    SDialogKeyContext context;
    context.pageFlags = m_pageFlags;
    context.focus = GetFocusKind(focus);
    if (context.focus == EFocusKind::kComboEdit)
        context.dropDownOpen = IsDropDownOpen(FocusedCombo(focus));
    context.gridTakesReturn = context.focus == EFocusKind::kGrid && GridTakesReturn(focus);
    for (CBaseDialog* page : m_pages)
        context.ownPageMnemonics.push_back(page->m_mnemonic);
    if (m_parentDialog)
        for (CBaseDialog* page : m_parentDialog->m_pages)
            context.parentPageMnemonics.push_back(page->m_mnemonic);
    std::vector<wxWindow*> stops;
    CollectTabStops(const_cast<CBaseDialog*>(this), stops);
    auto at = std::find(stops.begin(), stops.end(), focus);
    context.nextTabStopFollows = at != stops.end() && at + 1 != stops.end();
    return context;
}

void CBaseDialog::MoveFocus(bool forward)
{
    MoveFocusFrom(wxWindow::FindFocus(), forward);
}

void CBaseDialog::MoveFocusFrom(wxWindow* from, bool forward)
{
    // The dialog's own Tab order, wrapping around at its ends.
    std::vector<wxWindow*> stops;
    CollectTabStops(this, stops);
    if (stops.empty())
    {
        SetFocus();
        return;
    }
    auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end())
    {
        stops.front()->SetFocus();
        return;
    }
    const size_t index = static_cast<size_t>(at - stops.begin());
    const size_t count = stops.size();
    stops[forward ? (index + 1) % count : (index + count - 1) % count]->SetFocus();
}

bool CBaseDialog::PreTranslateKey(wxKeyEvent& event)
{
    SDialogKey key;
    if (!TranslateKey(event, key))
        return false;
    wxWindow* focus = KeyFocus();
    // Escape in a cell being edited cancels that edit first; the next one is
    // the dialog's (on a work page it would close the page over the cell).
    if (key.key == SDialogKey::kEscape && IsInOpenCellEditor(focus))
        return false;
    const SKeyDecision decision = RouteDialogKey(MakeKeyContext(focus), key);
    switch (decision.action)
    {
    case SKeyDecision::kCloseDropDown:
        if (wxWindow* combo = FocusedCombo(focus))
            CloseDropDown(combo);
        return true;
    case SKeyDecision::kSelectPage:
        SelectPage(decision.page, true);
        return true;
    case SKeyDecision::kSelectParentPage:
        if (m_parentDialog)
            m_parentDialog->SelectPage(decision.page, true);
        return true;
    case SKeyDecision::kInsertLineFeed:
        if (auto* text = dynamic_cast<wxTextCtrl*>(focus))
            text->WriteText("\n");
        return true;
    case SKeyDecision::kEnterOperation:
        OnEnterKey();
        return true;
    case SKeyDecision::kReturnAsTab:
        MoveFocusFrom(focus, !key.shift);
        return true;
    case SKeyDecision::kEditKeepsKey:
    case SKeyDecision::kListTakesKey:
        return false;
    case SKeyDecision::kDefault:
        break;
    }
    if (key.key == SDialogKey::kEscape)
    {
        if (IsChildPage())
            return false; // the parent dialog's Escape
        OnEscapeCommand();
        return true;
    }
    if (key.key == SDialogKey::kReturn && !IsChildPage() && !IsEmbedded())
    {
        // Return in a cell being edited ends that edit, not the dialog.
        const EFocusKind kind = GetFocusKind(focus);
        if (kind == EFocusKind::kMultiLineEdit || kind == EFocusKind::kPushButton || kind == EFocusKind::kGrid ||
            IsInOpenCellEditor(focus))
            return false;
        OnOK();
        return true;
    }
    return false;
}

void CBaseDialog::OnOK()
{
    if (IsChildPage())
        return;
    CPTextDialog::OnOK();
}

void CBaseDialog::OnCancel()
{
    if (IsChildPage())
    {
        if (m_parentDialog)
            m_parentDialog->OnEscapeCommand();
        return;
    }
    EndDialog(wxID_CANCEL);
}

void CBaseDialog::EndDialog(int code)
{
    if (IsChildPage() || IsEmbedded())
        return;
    CPTextDialog::EndDialog(code);
}

int CBaseDialog::GetHelpId() const
{
    return static_cast<int>(GetDialogHelpId(GetTemplateId(), false, 0));
}

// ---- CBaseDialog2 ----

CBaseDialog2::CBaseDialog2(int templateId)
    : CBaseDialog(templateId), m_checkTarget(this, [this](wxWindow* ctrl) { RevealCtrl(ctrl); })
{
    SetDialog(&m_checkTarget);
}

CErrorWarningHandler& CBaseDialog2::GetCheckHandler()
{
    if (m_host)
        return *m_host;
    return *this;
}

void CBaseDialog2::RevealCtrl(wxWindow* ctrl)
{
    for (wxWindow* window = ctrl; window && window != this; window = window->GetParent())
    {
        auto* page = dynamic_cast<CBaseDialog*>(window);
        CBaseDialog* parent = page ? page->GetParentDialog() : nullptr;
        if (!parent)
            continue;
        for (int i = 0; i < parent->GetPageCount(); ++i)
            if (parent->GetPage(i) == page && parent->GetCurrentPage() != i)
                parent->SelectPage(i, false);
    }
}

void CBaseDialog2::SetHost(CDialogView* view)
{
    m_host = view;
    SetPageFlags(GetPageFlags() | kPageEmbedded);
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->SetPageFlags(GetPage(i)->GetPageFlags() | kPageEmbedded);
}

bool CBaseDialog2::OnInitDialog()
{
    if (IsEmbedded())
        OnInitEmbedded();
    const bool done = CBaseDialog::OnInitDialog();
    m_changed = false;
    m_askBeforeCancel = false;
    // Now the page knows its host: a title given by the constructor names it.
    if (!m_titleBeforeCreate.empty())
        SetTitle(std::exchange(m_titleBeforeCreate, std::string()));
    if (wxWindow* header = FindWindow(kHeaderTextId))
    {
        m_headerText = header->GetLabel().utf8_string();
        // In the container the container takes the text as its caption.
        if (!(GetPageFlags() & kPageInContainer) || IsEmbedded())
            header->Hide();
    }
    return done;
}

void CBaseDialog2::SetTitle(const std::string& title)
{
    // Before Create there is neither a window nor a host to take the text.
    if (!GetHandle())
    {
        m_titleBeforeCreate = title;
        return;
    }
    const unsigned flags = GetPageFlags();
    if ((flags & kPageInContainer) && !(flags & kPageEmbedded))
        if (auto* container = dynamic_cast<wxDialog*>(GetParent()))
        {
            container->SetTitle(wxString::FromUTF8(title));
            return;
        }
    SetLabel(wxString::FromUTF8(title));
}

int CBaseDialog2::GetHelpId() const
{
    int focusedChild = 0;
    if (UsesControlHelp())
        for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            if (focus->GetParent() == this)
            {
                focusedChild = focus->GetId();
                break;
            }
    return static_cast<int>(GetDialogHelpId(GetTemplateId(), UsesControlHelp(), focusedChild));
}

int CBaseDialog2::CloseDialog(int code)
{
    if (m_host)
        return 0;
    const unsigned flags = GetPageFlags();
    const bool insideOther = (flags & kPageInContainer) && !(flags & kPageEmbedded);
    if (!insideOther)
    {
        if (m_focusParentOnClose && GetParent())
            GetParent()->CallAfter([parent = GetParent()] { parent->SetFocus(); });
        if (IsChildPage())
            return 1;
        CBaseDialog::EndDialog(code);
        return 1;
    }
    if (IsChildPage())
    {
        if (GetParentDialog())
            GetParentDialog()->EndDialog(code);
        return 1;
    }
    return CContainerPage::CloseDialog(code) ? 1 : 0;
}

void CBaseDialog2::EndDialog(int code)
{
    if (IsEmbedded())
        return;
    CloseDialog(code);
}

void CBaseDialog2::OnCancel()
{
    CAppMainFrame* frame = GetAppMainFrame();
    const bool barVisible = frame && frame->GetAuiManager().GetPane("NavigateBar").IsShown();
    switch (DecideCancel(GetPageFlags(), barVisible))
    {
    case ECancelAction::kFocusNavigateBar:
        frame->GetNavigateBar()->GetTree()->SetFocus();
        return;
    case ECancelAction::kNothing:
        return;
    case ECancelAction::kEscapeToParent:
        CBaseDialog::OnCancel();
        return;
    case ECancelAction::kEndDialog:
        EndDialog(wxID_CANCEL);
        return;
    }
}

void CBaseDialog2::OnEscapeCommand()
{
    auto* parent = dynamic_cast<CBaseDialog2*>(GetParentDialog());
    const bool parentIsHosted = parent && parent->GetHost();
    CDialogView* host = m_host ? m_host : (parent ? parent->GetHost() : nullptr);
    auto* record = dynamic_cast<CRecordNavigation*>(host);
    const bool pending = record && record->GetEditState().IsPending();
    if (DecideEscapeCommand(GetPageFlags(), parentIsHosted, pending) == EEscapeAction::kCloseHostFrame && host)
        CloseContainingWorkPage(host);
    else
        OnCancel();
}

void CBaseDialog2::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog::OnCtrlChanged(ctrlId, code);
    if (IsEmbedded() && m_host)
        m_host->OnPageShown(); // changed data: leaving the page is checked
    m_changed = true;
}

bool CBaseDialog2::OnCtrlMayInput(int /*ctrlId*/, int /*code*/)
{
    if (IsEmbedded())
        if (auto* record = dynamic_cast<CRecordNavigation*>(m_host))
            record->GetEditState().OnBeginEdit();
    return true;
}

// ---- CTamrellBaseDialog ----

bool CTamrellBaseDialog::IsChangeAllowed() const
{
    return !s_lock || !s_lock->IsLocked() || s_lock->WasUnlocked(m_isAnnualReport);
}

bool CTamrellBaseDialog::OnCtrlMayInput(int ctrlId, int code)
{
    if (s_lock && !s_lock->ConfirmUnlockForChange(m_isAnnualReport))
        return false;
    return CBaseDialog2::OnCtrlMayInput(ctrlId, code);
}

bool CloseContainingWorkPage(wxWindow* window)
{
    CDialogView* view = nullptr;
    for (wxWindow* w = window; w && !view; w = w->GetParent())
        view = dynamic_cast<CDialogView*>(w);
    if (!view)
        return false;
    auto* notebook = dynamic_cast<wxAuiNotebook*>(view->GetParent());
    if (!notebook)
        return false;
    if (auto* frame = dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(notebook));
        frame && notebook->GetPage(static_cast<size_t>(std::max(0, notebook->GetSelection()))) == view)
    {
        // The frame's own close command, with its save and leave checks.
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, WxCommandId(cmd::kCloseWindow)));
        return true;
    }
    notebook->CallAfter([notebook, view] {
        const int index = notebook->GetPageIndex(view);
        if (index != wxNOT_FOUND && view->CanLeavePage())
            notebook->DeletePage(static_cast<size_t>(index));
    });
    return true;
}

CErrorWarningHandler* FindContainingCheckHandler(wxWindow* window)
{
    for (wxWindow* w = window; w; w = w->GetParent())
    {
        if (auto* dialog = dynamic_cast<CBaseDialog2*>(w))
            return &dialog->GetCheckHandler();
        if (auto* view = dynamic_cast<CDialogView*>(w))
            return view;
        if (w->IsTopLevel())
            break;
    }
    return nullptr;
}
