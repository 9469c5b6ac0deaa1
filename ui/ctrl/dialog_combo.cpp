/*
 * Joins a text field and a drawn button into one combo whose drop-down is a list or, with a
 * calendar model, a month calendar. Keys, clicks and focus losses first reach a filter pushed in
 * front of the edit; an open drop-down is offered the keys, and the edit gets what is left. A
 * typed change runs through OnCtrlChanged to the drop-down, then the bound value, then the host.
 * One static pointer holds the open drop-down for all combos, so code that reads it must check
 * whose it is when that matters.
 */
#include "ui/ctrl/dialog_combo.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include "ui/ctrl/calendar_drop_rules.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/kalender_dialog.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/lib_settings.h"
#include "util/value/app_support.h"

// While this is set, DropDown opens no second one. It may belong to another combo, which
// HasOpenDropDown tells apart.
CPBaseComboDialog* CPDialogComboEdit::s_pDropDown = nullptr;
// While set, a drop-down that has just been shown is closed again at the end of DropDown.
bool CPDialogComboEdit::s_refreshing = false;

namespace
{
// The library's default columns: two untitled halves, resizable and sortable.
const CPColumnDef kDefaultColumns[] = {
    {COLALIGN_LEFT, 50, 1, 1, 0, "", "", 0},
    {COLALIGN_LEFT, 50, 1, 1, 0, "", "", 0},
    {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0},
};

EComboKey ToComboKey(int key)
{
    switch (key)
    {
    case WXK_TAB:
        return EComboKey::Tab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return EComboKey::Enter;
    case WXK_ESCAPE:
        return EComboKey::Escape;
    case WXK_LEFT:
        return EComboKey::Left;
    case WXK_RIGHT:
        return EComboKey::Right;
    case WXK_UP:
        return EComboKey::Up;
    case WXK_DOWN:
        return EComboKey::Down;
    case WXK_DELETE:
        return EComboKey::Delete;
    default:
        return EComboKey::Other;
    }
}

// The window itself counts as inside, and a null window is inside nothing.
bool IsInside(wxWindow* window, wxWindow* ancestor)
{
    for (wxWindow* w = window; w; w = w->GetParent())
        if (w == ancestor)
            return true;
    return false;
}

// Runs first for the combo's edit so that an open drop-down sees the keys
// before the edit does.
class CComboEditFilter : public wxEvtHandler
{
public:
    explicit CComboEditFilter(CPDialogComboEdit* edit) : m_edit(edit) {}
    CPDialogComboEdit* m_edit;
};
} // namespace

// ---- edit part ---------------------------------------------------------------------------

CPDialogComboEdit::~CPDialogComboEdit()
{
    if (s_pDropDown && s_pDropDown->GetEdit() == this)
        s_pDropDown->Abandon();
    // wxWidgets requires pushed handlers to be popped before their window is destroyed; true also
    // deletes the filter. The test covers an edit whose creation failed before the push.
    if (GetEventHandler() != this)
        PopEventHandler(true);
}

bool CPDialogComboEdit::CreateEdit(CPDialogCombo* combo, int editId, const wxRect& rect, bool date)
{
    m_combo = combo;
    dateMode = date;
    notTyping = true;
    comboRect = {};
    if (!CPEdit::CreateEdit(combo, editId, static_cast<unsigned>(date ? EDITKIND_DATE : EDITKIND_TEXT) | EDITSTYLE_EDITABLE,
                            rect.GetTopLeft(), rect.GetSize(), wxBORDER_NONE | wxTE_PROCESS_ENTER))
        return false;
    comboEdit = true;
    // A handler that returns without Skip swallows the event, while Skip lets it run on to the
    // edit. A swallowed key-down also produces no character event.
    auto* filter = new CComboEditFilter(this);
    filter->Bind(wxEVT_KEY_DOWN, &CPDialogComboEdit::OnKeyDownFirst, this);
    filter->Bind(wxEVT_CHAR, &CPDialogComboEdit::OnCharFirst, this);
    filter->Bind(wxEVT_KILL_FOCUS, &CPDialogComboEdit::OnKillFocusFirst, this);
    filter->Bind(wxEVT_LEFT_DOWN, &CPDialogComboEdit::OnLeftDownFirst, this);
    PushEventHandler(filter);
    if (date && combo->GetCalendar())
    {
        // The model writes to one combo at a time, so this one becomes its target before its date
        // is shown.
        combo->GetCalendar()->SetCombo(combo);
        SetTextQuiet(CalendarDateText(*combo->GetCalendar()));
    }
    return true;
}

bool CPDialogComboEdit::HasOpenDropDown() const
{
    return s_pDropDown && s_pDropDown->GetEdit() == this;
}

// A drop-down of any combo counts, so the answer is no during the SetFocus call in DropDown.
bool CPDialogComboEdit::SelectsTextOnFocus() const
{
    return s_pDropDown == nullptr;
}

void CPDialogComboEdit::SetTextQuiet(const std::string& text)
{
    // The flag makes OnCtrlChanged return at once, so text set by the program neither opens a
    // drop-down nor goes on to the bound value or the host.
    changingText = true;
    SetText(text);
    changingText = false;
}

// Leaves mayInput to OnKeyDownFirst. In an empty text the caret is at the start and at the end at
// once, but nothing counts as selected, since allSelected needs at least one character.
SComboKeyState CPDialogComboEdit::KeyState()
{
    SComboKeyState s;
    s.dropDownOpen = HasOpenDropDown();
    s.readOnly = IsReadOnlyEdit();
    s.multiLine = m_combo && m_combo->IsMultiLine();
    s.dateMode = dateMode;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    const long last = GetLastPosition();
    s.caretAtStart = from == to && GetInsertionPoint() == 0;
    s.caretAtEnd = GetInsertionPoint() == last;
    s.allSelected = last > 0 && from == 0 && to == last;
    return s;
}

// Handles a key in stages. Ctrl combinations go straight to the edit, Alt with Up or Down toggles
// the drop-down, and an open drop-down of this edit gets the next chance. The rest is decided by
// DecideComboEditKey, whose result is a set of action bits carried out in the order below.
void CPDialogComboEdit::OnKeyDownFirst(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (!m_combo || event.ControlDown())
    {
        event.Skip();
        return;
    }
    if (event.AltDown() && (key == WXK_DOWN || key == WXK_UP))
    {
        if (!IsReadOnlyEdit() && AskMayInput(0))
        {
            if (HasOpenDropDown())
                s_pDropDown->Close(true, 0);
            else
                DropDown(m_combo->GetComboScreenRect());
        }
        else
            m_combo->OnCtrlRefused(GetId());
        return;
    }
    if (HasOpenDropDown() && s_pDropDown->OnEditKeyDown(key, event.ShiftDown(), event.ControlDown()))
        return;
    const EComboKey comboKey = ToComboKey(key);
    SComboKeyState state = KeyState();
    // Permission is asked for only with Up and Down, and a read-only edit counts as permitted
    // without asking.
    if (comboKey == EComboKey::Up || comboKey == EComboKey::Down)
        state.mayInput = state.readOnly || AskMayInput(0);
    const unsigned actions = DecideComboEditKey(comboKey, state);
    // The pointer is tested again at each step, because an earlier Close may already have cleared
    // it.
    if ((actions & COMBOKEY_CLOSE_ACCEPT) && s_pDropDown)
        s_pDropDown->Close(true, 0);
    if ((actions & COMBOKEY_CLOSE_CANCEL) && s_pDropDown)
        s_pDropDown->Close(false, 0);
    if (actions & COMBOKEY_SET_MODIFIED)
        m_combo->SetModifiedFlag(true);
    if (actions & COMBOKEY_ASK_COMBO)
    {
        // A true answer hands the key to the edit and drops the remaining actions.
        // CPDialogCombo::OnEditKey itself returns false, so the actions go on.
        if (m_combo->OnEditKey(key, event.ShiftDown()))
        {
            event.Skip();
            return;
        }
    }
    if (actions & COMBOKEY_TELL_COMBO)
        m_combo->OnEditKey(key, event.ShiftDown());
    if (actions & COMBOKEY_REFUSE)
    {
        m_combo->OnCtrlRefused(GetId());
        return;
    }
    if (actions & COMBOKEY_OPEN)
    {
        DropDown(m_combo->GetComboScreenRect());
        return;
    }
    if ((actions & COMBOKEY_PREVIOUS) && s_pDropDown)
    {
        s_pDropDown->SelectPrevious();
        return;
    }
    if ((actions & COMBOKEY_NEXT) && s_pDropDown)
    {
        s_pDropDown->SelectNext();
        return;
    }
    if (actions & COMBOKEY_AS_CHAR)
    {
        // Delete counts as typing: it may open or refill the list.
        notTyping = false;
        m_combo->typing = true;
        wxWeakRef<CPDialogComboEdit> self(this);
        // The edit changes its text only after this handler has returned, so both flags must last
        // until then and are reset from the event queue. The weak reference covers an edit
        // destroyed in between.
        CallAfter([self] {
            if (self)
            {
                self->notTyping = true;
                if (self->m_combo)
                    self->m_combo->typing = false;
            }
        });
        event.Skip();
        return;
    }
    // Without this bit the key ends here and the edit does not see it.
    if (actions & COMBOKEY_EDIT)
        event.Skip();
}

void CPDialogComboEdit::OnCharFirst(wxKeyEvent& event)
{
    const int ch = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey()) : event.GetKeyCode();
    if (HasOpenDropDown() && s_pDropDown->OnEditChar(ch))
        return;
    // These act as commands and not as text, so they end here; in a date the space does too.
    if ((dateMode && ch == ' ') || ch == WXK_RETURN || ch == WXK_TAB || ch == WXK_ESCAPE)
        return;
    // Backspace has the code 8 and fails the test for codes above 31, yet it changes the text, so
    // it is named separately.
    if (ch > 31 || ch == WXK_BACK)
    {
        notTyping = false;
        // Noted for the DropDown call in OnCtrlChanged, which passes no rectangle of its own.
        if (!HasOpenDropDown() && m_combo)
            comboRect = m_combo->GetComboScreenRect();
    }
    if (m_combo)
        m_combo->typing = true;
    wxWeakRef<CPDialogComboEdit> self(this);
    CallAfter([self] {
        if (self)
        {
            self->notTyping = true;
            if (self->m_combo)
                self->m_combo->typing = false;
        }
    });
    event.Skip();
}

void CPDialogComboEdit::OnLeftDownFirst(wxMouseEvent& event)
{
    event.Skip();
    if (m_combo && m_combo->openOnClick)
    {
        wxWeakRef<CPDialogComboEdit> self(this);
        // The skipped click reaches the edit only after this handler returns, so opening waits
        // until the edit has dealt with it.
        CallAfter([self] {
            if (self)
                self->DropDown(self->comboRect);
        });
    }
}

void CPDialogComboEdit::OnKillFocusFirst(wxFocusEvent& event)
{
    event.Skip();
    // Comes before the early returns, so a typed date reaches the calendar even when the focus
    // only moves into the drop-down. The text is then rewritten in the calendar's form; if the
    // calendar has no date to show, the text stays as typed.
    ApplyTypedDate();
    if (dateMode && m_combo && m_combo->GetCalendar())
    {
        const std::string shown = CalendarDateText(*m_combo->GetCalendar());
        if (!shown.empty() && shown != GetText())
            SetTextQuiet(shown);
    }
    // DropDown sets opening while it pulls the focus back to the edit, and that exchange does not
    // count as leaving the combo.
    if (opening || !m_combo)
        return;
    // This can be null, for example when another application takes the focus, and then counts as
    // leaving.
    wxWindow* next = event.GetWindow();
    const bool intoDropDown = s_pDropDown && next && IsInside(next, s_pDropDown);
    if (intoDropDown)
        return;
    // Leaving the combo closes its drop-down without taking anything.
    if (HasOpenDropDown() && !(next && IsInside(next, m_combo)))
        s_pDropDown->Close(false, 0);
    wxWeakRef<CPDialogCombo> combo(m_combo);
    // The host hears of it once the focus change is over. By then the combo may be gone, hence the
    // weak reference.
    CallAfter([combo] {
        if (!combo)
            return;
        if (IControlHost* host = combo->GetHost())
            host->OnCtrlInputDone(combo->GetControlId(), CTRLCODE_EDIT_KILLFOCUS);
        combo->Refresh();
    });
}

// Opens the calendar or the list and gives the focus back to the edit, so that typing goes on
// there. Nothing opens while any combo has a drop-down. An empty rectangle falls back to
// comboRect, which is itself filled from the combo's place on the screen when empty.
void CPDialogComboEdit::DropDown(SRect rect)
{
    if (!m_combo)
        return;
    m_combo->AdjustDropRect(rect);
    if (s_pDropDown)
        return;
    if (comboRect.IsEmpty())
        comboRect = m_combo->GetComboScreenRect();
    if (rect.IsEmpty())
        rect = comboRect;
    wxWindow* owner = wxGetTopLevelParent(m_combo);
    CPBaseComboDialog* dialog = nullptr;
    if (dateMode && m_combo->GetCalendar())
        dialog = new CPKalenderDialog(owner, this, rect, m_combo->GetCalendar());
    else
        dialog = new CPComboDialog(owner, this, rect);
    // Set before Show, so that code running while the window appears already finds the drop-down.
    s_pDropDown = dialog;
    dropPending = true;
    dialog->State().opening = true;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (!dialog->Show(rect))
    {
        dropPending = false;
        // If the pointer changed during Show, the dialog is no longer the current one and is left
        // alone here.
        if (s_pDropDown == dialog)
        {
            s_pDropDown = nullptr;
            dialog->Destroy();
        }
        return;
    }
    opening = true;
    // The modified flag and the text selection are saved around the focus change and put back
    // after it. Only a flag of exactly 1 comes back as modified.
    const int modified = m_combo->GetModifiedFlag();
    m_combo->SetModifiedFlag(false);
    if (wxWindow::FindFocus() != this)
        SetFocus();
    m_combo->SetModifiedFlag(modified == 1);
    dialog->State().opening = false;
    dropPending = false;
    SetSelection(from, to);
    // A pending close or a running refresh ends the drop-down here, once focus and selection are
    // restored, and nothing is taken from it.
    if (dialog->State().closePending || s_refreshing)
        dialog->Close(false, 0);
    else
        dialog->State().active = false;
    opening = false;
}

// Closes the drop-down of whichever combo has one, taking nothing, and tells whether there was
// one.
bool CPDialogComboEdit::CloseDropDown()
{
    if (!s_pDropDown)
        return false;
    s_pDropDown->Close(false, 0);
    return true;
}

void CPDialogComboEdit::CancelOpenDropDown()
{
    if (!s_pDropDown)
        return;
    s_pDropDown->State().active = false;
    s_pDropDown->Close(false, 0);
}

void CPDialogComboEdit::ShowDate()
{
    if (m_combo && m_combo->GetCalendar())
        SetTextQuiet(CalendarDateText(*m_combo->GetCalendar()));
}

// Brings the calendar in line with the typed text. Nothing happens when the text matches and at
// most one date is selected. With two dates selected, even a matching text reduces the selection
// to the typed date, and a text that is no date empties it.
void CPDialogComboEdit::ApplyTypedDate()
{
    if (!dateMode || !m_combo || !m_combo->GetCalendar())
        return;
    CPDateControlData& data = *m_combo->GetCalendar();
    if (!TypedDateMatchesCalendar(data, GetText()) || data.GetSelection().size() > 1)
    {
        CPDate typed(EDateInit::Unset);
        typed.Parse(GetText());
        data.ClearSelection();
        if (typed.HasValue())
        {
            // Selecting writes the date back into the combo: keep the text as typed.
            data.SetCombo(nullptr);
            data.Select(typed, false);
            data.SetCombo(m_combo);
        }
    }
}

std::string CPDialogComboEdit::FormatChosenText(const std::string& itemText)
{
    return m_combo ? m_combo->FormatItemText(m_combo->GetControlId(), itemText) : std::string();
}

void CPDialogComboEdit::RefillList(CPComboDialogList* list)
{
    if (!m_combo || !m_combo->GetParent() || !list)
        return;
    // The sort order is read before the fill and applied again after it, unless the list asks to
    // keep the order in which it was filled.
    int sortColumn = -1;
    bool descending = false;
    bool sorted = false;
    if (list->GetHeader())
    {
        sortColumn = list->GetSortColumn();
        sorted = sortColumn >= 0 && list->GetSortState(sortColumn, descending) != 0;
    }
    const std::string key = itemKey;
    // Cleared for the fill, which may set a new key. The old one returns only if the text is
    // unchanged, no row is selected and the list has rows.
    itemKey.clear();
    const std::string filter = GetText();
    m_combo->FillList(m_combo->GetControlId(), list, filter, notTyping);
    if (sorted && !list->keepFillOrder)
        list->SortByColumn(sortColumn, descending, false);
    if (GetText() == filter && list->GetCurSel() < 0 && list->GetCount() > 0)
        itemKey = key;
}

// ---- combo ---------------------------------------------------------------------------------

CPDialogCombo::CPDialogCombo() = default;

CPDialogCombo::~CPDialogCombo()
{
    if (m_edit && m_edit->HasOpenDropDown())
        CPDialogComboEdit::s_pDropDown->Abandon();
    // The model outlives this combo or belongs to someone else, so it is only told to forget the
    // combo; the item source is deleted when owned.
    if (m_calendar)
        m_calendar->RemoveHolder(this);
    if (ownsItemSource)
        delete m_itemSource;
}

// Puts the combo in the place of an existing child control, with its id, its rectangle and its
// position in the tab order.
bool CPDialogCombo::CreateAtCtrl(wxWindow* parent, int ctrlId, CPComboDialogData* itemSource)
{
    if (!parent || m_edit)
        return false;
    wxWindow* placeholder = parent->FindWindow(ctrlId);
    // FindWindow also searches deeper levels, but the rectangle is relative to the direct parent,
    // so only a direct child will do.
    if (!placeholder || placeholder->GetParent() != parent)
        return false;
    const wxRect rect = placeholder->GetRect();
    // Read before Destroy, because the placeholder cannot be asked for its neighbour afterwards.
    wxWindow* before = placeholder->GetPrevSibling();
    placeholder->Destroy();
    if (!CreateWindowAndEdit(parent, ctrlId, rect, itemSource, nullptr))
        return false;
    if (before)
        MoveAfterInTabOrder(before);
    return true;
}

// A calendar makes this a date combo, null makes it a list combo. A width or height of zero or
// less gets a default: with a character height of 16 the combo becomes 160 by 28. Once an edit
// exists, a second creation is refused.
bool CPDialogCombo::CreateCombo(wxWindow* parent, int ctrlId, const wxPoint& pos, const wxSize& size,
                                CPComboDialogData* itemSource, CPDateControlData* calendar)
{
    if (!parent || m_edit)
        return false;
    wxSize sz = size;
    if (sz.x <= 0)
        sz.x = 160;
    if (sz.y <= 0)
        sz.y = parent->GetCharHeight() + 12;
    return CreateWindowAndEdit(parent, ctrlId, wxRect(pos, sz), itemSource, calendar);
}

bool CPDialogCombo::CreateWindowAndEdit(wxWindow* parent, int ctrlId, const wxRect& rect,
                                        CPComboDialogData* itemSource, CPDateControlData* calendar)
{
    m_itemSource = itemSource;
    m_calendar = calendar;
    if (m_calendar)
        m_calendar->AddHolder(this);
    m_ctrlIdOwn = ctrlId;
    if (!wxWindow::Create(parent, ctrlId, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxTAB_TRAVERSAL))
        return false;
    // The buffered paint DC in OnPaint needs this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetDialog(parent, ctrlId);
    m_edit = new CPDialogComboEdit();
    // The edit gets a free id of its own, so that looking up ctrlId in the parent finds the combo
    // and not the edit.
    if (!m_edit->CreateEdit(this, FindFreeCtrlId(parent), EditRect(), calendar != nullptr))
        return false;
    Bind(wxEVT_PAINT, &CPDialogCombo::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPDialogCombo::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click and must work the button too.
    Bind(wxEVT_LEFT_DCLICK, &CPDialogCombo::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CPDialogCombo::OnMotion, this);
    Bind(wxEVT_SET_FOCUS, &CPDialogCombo::OnSetFocus, this);
    Bind(wxEVT_SIZE, &CPDialogCombo::OnSize, this);
    return true;
}

// Centres the edit vertically and leaves the button free on the right. With a client height of 28
// and a character height of 16, the edit is min(24, 22) = 22 high and starts at 3. The lower
// limits of 1 keep the rectangle valid in a tiny window.
wxRect CPDialogCombo::EditRect() const
{
    const wxSize client = GetClientSize();
    const int height = std::min(client.y - 4, GetCharHeight() + 6);
    return wxRect(2, std::max(1, (client.y - height) / 2), std::max(1, client.x - buttonWidth - 3), std::max(1, height));
}

void CPDialogCombo::LayoutEdit()
{
    if (m_edit)
        m_edit->SetSize(EditRect());
}

void CPDialogCombo::OnSize(wxSizeEvent& event)
{
    LayoutEdit();
    Refresh();
    event.Skip();
}

// Null when the parent does not implement the interface; the callers then go on to their next
// source or a default.
IComboHooks* CPDialogCombo::GetHooks() const
{
    return dynamic_cast<IComboHooks*>(GetParent());
}

int CPDialogCombo::GetTextColumn(int ctrlId)
{
    if (IComboHooks* hooks = GetHooks())
        return hooks->GetComboTextColumn(ctrlId);
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent()))
        return dialog->GetComboTextColumn(ctrlId);
    return 0;
}

// The item source comes first, then the parent's hooks, then a CPDialog2 parent. With none of them
// the columns are joined into one text.
std::string CPDialogCombo::FormatItemText(int ctrlId, const std::string& itemText)
{
    if (m_itemSource)
        return m_itemSource->GetEditText(itemText);
    if (IComboHooks* hooks = GetHooks())
        return hooks->FormatComboItemText(ctrlId, itemText);
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent()))
        return dialog->FormatComboItemText(ctrlId, itemText);
    return JoinItemColumns(itemText);
}

void CPDialogCombo::FillList(int ctrlId, CPComboDialogList* list, const std::string& filter, bool notTyping)
{
    // An item source that returns false leaves the filling to the parent's hooks.
    if (m_itemSource && m_itemSource->FillList(ctrlId, list, filter, notTyping))
        return;
    if (IComboHooks* hooks = GetHooks())
        hooks->FillComboList(ctrlId, list, filter, notTyping);
}

std::string CPDialogCombo::GetColumnTitles()
{
    if (m_itemSource)
    {
        std::string titles = m_itemSource->GetColumnTitles();
        // Empty titles do not end the search, so the parent can still supply them.
        if (!titles.empty())
            return titles;
    }
    if (IComboHooks* hooks = GetHooks())
        return hooks->GetComboColumnTitles(m_ctrlIdOwn);
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent()))
        return dialog->GetComboColumnTitles(m_ctrlIdOwn);
    return {};
}

const CPColumnDef* CPDialogCombo::GetColumns()
{
    const CPColumnDef* columns = m_itemSource ? m_itemSource->GetColumns() : nullptr;
    if (!columns)
        if (IComboHooks* hooks = GetHooks())
            columns = hooks->GetComboColumns(m_ctrlIdOwn);
    // The result is never null: the default table serves when neither the item source nor the
    // hooks name any columns.
    return columns ? columns : kDefaultColumns;
}

// Acts on the drop-down of any combo, not just on this one's own.
void CPDialogCombo::CancelDropDown()
{
    if (m_edit && CPDialogComboEdit::s_pDropDown)
    {
        CPDialogComboEdit::s_pDropDown->State().active = false;
        CPDialogComboEdit::s_pDropDown->Close(false, 1);
    }
}

bool CPDialogCombo::CloseDropDown()
{
    return m_edit && m_edit->CloseDropDown();
}

std::string CPDialogCombo::GetText() const
{
    return m_edit ? m_edit->GetText() : std::string();
}

std::string CPDialogCombo::GetItemKey() const
{
    return m_edit ? m_edit->itemKey : std::string();
}

void CPDialogCombo::SetText(const std::string& text)
{
    if (m_edit)
        m_edit->SetTextQuiet(text);
}

void CPDialogCombo::SetItemKey(const std::string& key)
{
    if (m_edit)
        m_edit->itemKey = key;
}

void CPDialogCombo::UpdateFromDate()
{
    if (m_edit)
        m_edit->ShowDate();
}

// Tab and Enter move to the next control, with Shift to the previous one, and Escape acts as the
// parent's Cancel button. Both are queued, because this runs inside the edit's key handler and the
// combo could be destroyed in answer.
bool CPDialogCombo::OnEditKey(int key, bool shift)
{
    wxWeakRef<CPDialogCombo> self(this);
    if (key == WXK_TAB || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        CallAfter([self, shift] {
            if (self)
                self->Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        });
    }
    else if (key == WXK_ESCAPE && GetParent())
    {
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(this);
        wxPostEvent(GetParent(), cancel);
    }
    return false;
}

void CPDialogCombo::OnNewButton()
{
    if (IComboHooks* hooks = GetHooks())
        hooks->OnComboNewButton(m_ctrlIdOwn);
    else if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent()))
        dialog->OnComboNewButton(m_ctrlIdOwn);
}

void CPDialogCombo::SetAutoDropDownSetting(bool* flag)
{
    // Stays in force when the application support is not of the extended kind and so offers no
    // such setting.
    int forced = CAutoDropDownSetting::kNotForced;
    if (auto* support = dynamic_cast<CAppSupportEx*>(GetAppSupport()))
        forced = support->GetSettingInt("ForceAutoDropDownSetting", CAutoDropDownSetting::kNotForced);
    m_autoDropDown.Attach(flag, forced);
}

SRect CPDialogCombo::GetComboScreenRect() const
{
    const wxRect r = wxWindow::GetScreenRect();
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

// Reduces the edit's state to two values; an unknown state is reported as invalid.
int CPDialogCombo::GetCtrlState()
{
    const int state = m_edit ? m_edit->GetCtrlState() : 0;
    return state == CTRLSTATE_INVALID || state == CTRLSTATE_UNKNOWN ? CTRLSTATE_INVALID : CTRLSTATE_VALID;
}

void CPDialogCombo::UpdateCtrlFromValue()
{
    if (!GetConnector())
        return;
    // Set quietly, so the text does not travel back to the value it came from. ApplyTypedDate then
    // moves the calendar's selection to the new date.
    SetText(GetConnector()->GetText(true));
    if (m_calendar && m_edit)
        m_edit->ApplyTypedDate();
}

void CPDialogCombo::UpdateValueFromCtrl()
{
    if (GetConnector())
        PassTextToValue(GetText());
}

// Questions from the edit go to the host under the combo's id, because the edit's own id was
// picked from the free ones. Without a host, input is allowed.
bool CPDialogCombo::OnCtrlMayInput(int, int)
{
    IControlHost* host = GetHost();
    return !host || host->OnCtrlMayInput(m_ctrlIdOwn, 0);
}

void CPDialogCombo::OnCtrlRefused(int)
{
    if (IControlHost* host = GetHost())
        host->OnCtrlRefused(m_ctrlIdOwn);
}

bool CPDialogCombo::OnCtrlMayType(int, char32_t ch)
{
    IControlHost* host = GetHost();
    return host && host->OnCtrlMayType(m_ctrlIdOwn, ch);
}

void CPDialogCombo::OnCtrlChanged(int, int code)
{
    if (!m_edit || m_edit->changingText)
        return;
    if (code == CTRLCODE_EDIT_CHANGE && !IsMultiLine())
    {
        // An open list of this combo is refilled for the new text. A new one opens only if no
        // combo has one open and this is no date combo; a combo without an automatic setting opens
        // it as if the setting were on.
        if (m_edit->HasOpenDropDown())
            CPDialogComboEdit::s_pDropDown->Fill();
        else if (!CPDialogComboEdit::s_pDropDown && !m_edit->dateMode)
        {
            if (!HasAutoDropDownSetting() || IsAutoDropDown())
                m_edit->DropDown();
        }
    }
    // The value is updated before the host is told, so a host that reads the value finds the new
    // text.
    UpdateValueFromCtrl();
    if (IControlHost* host = GetHost())
        host->OnCtrlChanged(m_ctrlIdOwn, 0);
}

void CPDialogCombo::OnCtrlGotFocus(int, int)
{
    if (IControlHost* host = GetHost())
        host->OnCtrlGotFocus(m_ctrlIdOwn, 0);
    Refresh();
}

// The model writes its date through this. The text is shown either way; false only says that no
// bound value took it.
bool CPDialogCombo::SetCalendarConnectorText(const std::string& text)
{
    SetText(text);
    if (!GetConnector())
        return false;
    GetConnector()->SetText(text);
    return true;
}

void CPDialogCombo::SetFocusToCombo(bool onlyIfVisible)
{
    if (m_edit && (!onlyIfVisible || IsShownOnScreen()))
        m_edit->SetFocus();
}

bool CPDialogCombo::Enable(bool enable)
{
    const bool changed = wxWindow::Enable(enable);
    // Read-only follows the enabled state, so enabling the combo also lifts a read-only state set
    // earlier.
    if (m_edit)
        m_edit->SetReadOnly(!enable);
    Refresh();
    return changed;
}

void CPDialogCombo::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    // The combo window takes no typing itself, so it hands the focus on to its edit.
    if (m_edit && wxWindow::FindFocus() != m_edit)
        m_edit->SetFocus();
}

void CPDialogCombo::OnButtonClick(const wxPoint& point)
{
    if (!m_edit)
        return;
    const wxSize client = GetClientSize();
    // Left of the button lies only the margin around the edit, where a click just focuses the
    // edit.
    if (point.x < client.x - buttonWidth)
    {
        m_edit->SetFocus();
        return;
    }
    if (wxWindow::FindFocus() != m_edit)
        m_edit->SetFocus();
    IControlHost* host = GetHost();
    // The host is asked even when the click would only close an open drop-down.
    if (!host || host->OnCtrlMayInput(m_ctrlIdOwn, 0))
    {
        // The button closes whatever drop-down is open, without taking anything.
        if (CPDialogComboEdit::s_pDropDown)
            CPDialogComboEdit::s_pDropDown->Close(false, 1);
        else
            m_edit->DropDown(GetComboScreenRect());
    }
    else if (host)
        host->OnCtrlRefused(m_ctrlIdOwn);
}

void CPDialogCombo::OnLeftDown(wxMouseEvent& event)
{
    OnButtonClick(event.GetPosition());
}

void CPDialogCombo::OnMotion(wxMouseEvent& event)
{
    const int buttonLeft = GetClientSize().x - buttonWidth + (IsFlat() ? 5 : 0);
    // The null cursor brings back the default outside the button. In the flat style the hand
    // starts 5 pixels further right.
    SetCursor(event.GetX() >= buttonLeft ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    event.Skip();
}

void CPDialogCombo::DrawGlyph(wxDC& dc, const wxRect& area)
{
    // A list page or a calendar page, greyed when disabled.
    const bool enabled = IsEnabled();
    const wxColour ink = enabled ? wxColour(0, 0, 0) : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    const int w = 12;
    const int h = 13;
    // Centres a page of 12 by 13 pixels: in an area 20 wide it starts 4 pixels in.
    const int x = area.x + (area.width - w) / 2;
    const int y = area.y + (area.height - h) / 2;
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(enabled ? wxColour(255, 255, 255) : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(x, y, w, h);
    if (m_calendar)
    {
        dc.SetBrush(wxBrush(enabled ? wxColour(192, 0, 0) : ink));
        dc.DrawRectangle(x, y, w, 3);
        // Nine dots stand for the days, at 2, 5 and 8 across and 5, 8 and 11 down, which keeps
        // them below the header strip of 3 pixels.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                dc.DrawPoint(x + 2 + col * 3, y + 5 + row * 3);
    }
    else
    {
        for (int line = 0; line < 4; ++line)
            dc.DrawLine(x + 2, y + 3 + line * 3, x + w - 2, y + 3 + line * 3);
    }
}

void CPDialogCombo::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    dc.SetBackground(wxBrush(IsEnabled() ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW) : face));
    dc.Clear();
    wxWindow* focus = wxWindow::FindFocus();
    // The focus usually sits in the edit, so the frame counts as focused then too.
    const bool focused = focus == this || focus == m_edit;
    const int l = client.x - buttonWidth + (IsFlat() ? 4 : 2);
    const int t = 0;
    const int r = client.x;
    const int b = client.y;
    // The flat style skips the frame and the raised button, leaving the background and the glyph.
    if (!IsFlat())
    {
        dc.SetPen(wxPen(focused ? dark : shadow));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, client.x, client.y);
        if (IsEnabled())
        {
            auto line = [&dc](const wxColour& c, int x1, int y1, int x2, int y2) {
                dc.SetPen(wxPen(c));
                dc.DrawLine(x1, y1, x2, y2);
            };
            // Left and top edges are drawn first, then bottom and right ones. The focus picks
            // stronger shades for the lower right edges, which makes the button stand out.
            line(focused ? wxColour(212, 208, 200) : light, l, t + 1, l, b - 1);
            line(focused ? wxColour(212, 208, 200) : light, l, t + 1, r - 1, t + 1);
            line(focused ? light : face, l + 1, t + 2, l + 1, b - 2);
            line(focused ? light : face, l + 1, t + 2, r - 2, t + 2);
            line(focused ? shadow : face, l + 1, b - 3, r - 2, b - 3);
            line(focused ? shadow : face, r - 3, b - 3, r - 3, t + 1);
            line(focused ? dark : shadow, r - 2, t + 1, r - 2, b - 1);
            line(focused ? dark : shadow, r - 2, b - 2, l - 1, b - 2);
        }
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(face));
        // The limits at 0 keep the size from going negative in a very small window: a height of 4
        // would give 4 - 5 = -1.
        dc.DrawRectangle(l + 2, t + 3, std::max(0, r - 3 - (l + 2)), std::max(0, b - 5 - t));
    }
    DrawGlyph(dc, wxRect(l, t, r - l, b - t));
}
