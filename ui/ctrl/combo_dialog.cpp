/*
 * Builds, fills and closes the window that drops down under a dialog combo. Show creates the page
 * with list, info text, new button and auto-drop box, places it, and lets the edit fill the list.
 * Choosing a row runs through TakeSelection, which writes text, value and key to the combo before
 * the host hears of it. Close ends in Accept or Cancel, and both finish with Finish, which hides
 * the window and leaves its deletion for later. The combo is reached through m_edit, which becomes
 * null once the drop-down is abandoned.
 */
#include "ui/ctrl/combo_dialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dc.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/drop_down_pointer.h"
#include "ui/ctrl/drop_down_rules.h"
#include "ui/ctrl/push_button.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/info_text_model.h"
#include "ui/text/text_ctrl.h"
#include "util/value/res_string.h"

namespace
{
// Probes the last pixel inside the combo: a right edge of 300 and a bottom of 70 give the point
// (299, 69). If that lies on no display, display 0 is used.
SRect WorkAreaNear(const SRect& combo)
{
    int index = wxDisplay::GetFromPoint(wxPoint(combo.right - 1, combo.bottom - 1));
    if (index == wxNOT_FOUND)
        index = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    return SRect::FromSize(area.x, area.y, area.width, area.height);
}

// The foldable areas SizeHostToPage looks at to see whether anything below the list is open.
constexpr int kAreaIds[] = {IDC_COMBODLG_INFO_AREA, IDC_COMBODLG_NEW_AREA, IDC_COMBODLG_AUTODROP_AREA};
} // namespace

// ---- base ----------------------------------------------------------------------------------

CPBaseComboDialog::CPBaseComboDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect)
    : wxPopupWindow(owner, wxBORDER_SIMPLE), m_edit(edit), m_comboRect(comboRect)
{
    HoldPointerWhileShown(this);
}

CPBaseComboDialog::~CPBaseComboDialog()
{
    // Finish has normally cleared this already. The test keeps a drop-down registered since then
    // from being forgotten.
    if (CPDialogComboEdit::s_pDropDown == this)
        CPDialogComboEdit::s_pDropDown = nullptr;
}

CPDialogCombo* CPBaseComboDialog::GetCombo() const
{
    return m_edit ? m_edit->GetCombo() : nullptr;
}

// The edit is dropped before Finish, so closing touches neither edit nor combo and sends the item
// source no message.
void CPBaseComboDialog::Abandon()
{
    m_edit = nullptr;
    Finish();
}

void CPBaseComboDialog::PlaceUnderCombo(const wxSize& size)
{
    const SRect work = WorkAreaNear(m_comboRect);
    SRect r = PlaceDropDown(m_comboRect, size.x, size.y, work);
    // A drop-down that would start left of the work area is moved to its left edge: with the area
    // at 0, a left of -40 becomes 0.
    if (r.left < work.left)
        r.MoveTo(work.left, r.top);
    SetSize(r.left, r.top, size.x, size.y);
}

void CPBaseComboDialog::Finish()
{
    // Host and item source calls can lead back here, so the flag is set before anything else and
    // the teardown runs once.
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_state.closing = true;
    if (CPDialogComboEdit::s_pDropDown == this)
        CPDialogComboEdit::s_pDropDown = nullptr;
    if (m_edit)
        m_edit->comboRect = {};
    if (CPDialogCombo* combo = GetCombo())
        if (CPComboDialogData* source = combo->GetItemSource())
            source->OnDropDownDestroyed();
    wxPopupWindow::Hide();
    // Closing often starts inside an event of one of our children.
    wxTheApp->ScheduleForDestruction(this);
}

// Does nothing without a combo or host, which is the case after Abandon.
void CPBaseComboDialog::NotifyHost(int code, bool inputDone)
{
    CPDialogCombo* combo = GetCombo();
    if (!combo)
        return;
    IControlHost* host = combo->GetHost();
    if (!host)
        return;
    host->OnCtrlChanged(combo->GetControlId(), code);
    // The host may have closed the drop-down during OnCtrlChanged; the end of input is then not
    // reported from here.
    if (inputDone && !m_destroyed)
        host->OnCtrlInputDone(combo->GetControlId(), code);
}

// ---- list ----------------------------------------------------------------------------------

CPComboDialogList::CPComboDialogList(wxWindow* parent, CPComboDialog* owner)
    : CPList(parent, IDC_COMBODLG_LIST), m_owner(owner)
{
    Bind(wxEVT_MOTION, &CPComboDialogList::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPComboDialogList::OnMouseLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CPComboDialogList::OnLeftDown, this);
    // Typing in the list does nothing; the combo's edit has the keyboard.
    Bind(wxEVT_CHAR, [](wxKeyEvent&) {});
}

int CPComboDialogList::AddItem(const std::string& text, const std::string& key)
{
    return AddStringWithData(text, key);
}

int CPComboDialogList::InsertItem(int index, const std::string& text, const std::string& key)
{
    return InsertStringWithData(index, text, key);
}

// A key that is not found returns a negative index and leaves the combo's key alone.
int CPComboDialogList::SelectByKey(const std::string& key)
{
    const int index = ComboListSelectByKey(*this, key);
    if (index >= 0)
        SetCurrentItem(index);
    return index;
}

// Hands the row's key to the combo at once, so clicking, stepping and selecting by key all keep
// the two in step. A negative index skips the scrolling.
void CPComboDialogList::SetCurrentItem(int index)
{
    SetCurSel(index);
    if (index >= 0)
        ScrollToRow(static_cast<size_t>(index));
    if (m_owner && m_owner->GetCombo())
        m_owner->GetCombo()->SetItemKey(GetItemKey(index));
}

// Underlines the row under the pointer. A selected row keeps its own text colour, so dark blue is
// not drawn on the selection.
void CPComboDialogList::DrawColumnText(wxDC& dc, int item, int column, const wxRect& rect, bool selected) const
{
    if (item == hotItem)
    {
        wxFont font = GetFont();
        font.SetUnderlined(true);
        dc.SetFont(font);
        if (!selected)
            dc.SetTextForeground(wxColour(0, 0, 128));
    }
    CPList::DrawColumnText(dc, item, column, rect, selected);
}

void CPComboDialogList::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    // While the left button is down the hot row stays frozen. Repainting only on a change avoids a
    // refresh for every mouse move.
    const int hit = event.LeftIsDown() ? hotItem : VirtualHitTest(event.GetY());
    if (hit != hotItem)
    {
        hotItem = hit;
        Refresh();
    }
}

void CPComboDialogList::OnMouseLeave(wxMouseEvent& event)
{
    event.Skip();
    if (hotItem != -1)
    {
        hotItem = -1;
        Refresh();
    }
}

// Takes the click without skipping the event, so the handling further down the chain does not run.
// A click below the rows or without an owner does nothing.
void CPComboDialogList::OnLeftDown(wxMouseEvent& event)
{
    const int hit = VirtualHitTest(event.GetY());
    if (hit < 0 || !m_owner)
        return;
    SetCurrentItem(hit);
    // One click chooses.
    wxWeakRef<CPComboDialogList> self(this);
    // Closing waits until this mouse event is over. By then the list may be gone or the drop-down
    // finished, so the weak reference and IsDestroyed are both checked first.
    CallAfter([self] {
        if (self && self->m_owner && !self->m_owner->IsDestroyed())
        {
            self->m_owner->State().active = false;
            self->m_owner->Close(true, 1);
        }
    });
}

// ---- item source ---------------------------------------------------------------------------

bool CPComboDialogData::Attach(CPDialogCombo* combo, wxWindow* parent, int ctrlId)
{
    return combo && combo->CreateAtCtrl(parent, ctrlId, this);
}

// ---- list drop-down ------------------------------------------------------------------------

CPComboDialog::CPComboDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect)
    : CPBaseComboDialog(owner, edit, comboRect)
{
}

bool CPComboDialog::MatchesFilter(const std::string& itemText, const std::string& filter)
{
    // The leading :: picks the free function; without it this method would call itself.
    return ::MatchesFilter(itemText, filter);
}

// ---- the drop-down's page ------------------------------------------------------------------

CPComboDialogPage::CPComboDialogPage(CPComboDialog* owner) : m_owner(owner)
{
    drawSizeGrip = false;
}

bool CPComboDialogPage::Create(wxWindow* host)
{
    // The drop-down opens and closes while the user types: it leaves the
    // program's wait cursor as it is (a dialog of its own would take it over).
    placementFlags = PLACEMENT_NAVIGATION;
    const bool made = CreateWindow(host);
    // The drop-down window hosts the page: it takes the page's size and keeps its own place.
    placementFlags = PLACEMENT_HOSTED_PAGE;
    return made;
}

// The controls of all three areas always exist; the combo's settings only decide which areas start
// open. Without a combo all stay folded.
bool CPComboDialogPage::IsAreaExpandedByDefault(int areaId)
{
    CPDialogCombo* combo = m_owner ? m_owner->GetCombo() : nullptr;
    if (combo == nullptr)
        return false;
    switch (areaId)
    {
    case IDC_COMBODLG_NEW_AREA:
        return combo->HasNewButton();
    case IDC_COMBODLG_INFO_AREA:
        return combo->HasInfoText();
    case IDC_COMBODLG_AUTODROP_AREA:
        return combo->HasAutoDropDownSetting();
    default:
        return false;
    }
}

// Uses the monitor the combo is on, the same one PlaceUnderCombo works with.
SRect CPComboDialogPage::GetWorkArea() const
{
    return m_owner ? WorkAreaNear(m_owner->GetComboRect()) : CPDialog2::GetWorkArea();
}

// Needs m_edit, whose font and dialog units give all sizes; Show checks it beforehand. The order
// matters: list, header and the other controls first, then the sizer, the text areas and last the
// window size.
void CPComboDialog::Build()
{
    CPDialogCombo* combo = GetCombo();
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    SetBackgroundColour(background);
    m_page = new CPComboDialogPage(this);
    m_page->Create(this);
    m_page->SetBackgroundColour(background);
    auto du = [this](int x, int y) { return m_edit->ConvertDialogToPixels(wxSize(x, y)); };
    // Never narrower than the combo: if 224 units make 392 pixels and the combo is 450 wide, the
    // list gets 450.
    const int width = std::max(du(224, 0).x, m_comboRect.Width());
    const int listHeight = du(0, 82).y;
    m_list = new CPComboDialogList(m_page, this);
    m_list->SetListStyle(LISTSTYLE_NO_SEARCH | LISTSTYLE_GRID_LINES | LISTSTYLE_FLAT_HEADER);
    m_list->SetSize(0, 0, width, listHeight);

    const CPColumnDef* columns = combo ? combo->GetColumns() : nullptr;
    std::string titles;
    bool first = true;
    // Titles are joined with tabs, "Name" and "City" giving the two separated by one tab. If no
    // column has a title, the combo's own title string is used.
    for (const CPColumnDef* c = columns; c && c->alignment != COLALIGN_END; ++c, first = false)
    {
        const std::string title = c->title ? c->title : "";
        if (title.empty())
            continue;
        titles += (first ? "" : "\t") + title;
    }
    if (titles.empty() && combo)
        titles = combo->GetColumnTitles();
    if (columns)
    {
        // The header takes the list's top; the list keeps its height below it.
        m_list->SetSize(0, 0, width, listHeight + GetCharHeight() + 11);
        m_list->CreateHeader(columns, titles);
    }
    int sortColumn = -1;
    int descending = 0;
    // Only a combo without an item source asks its dialog for a sort column. The column is applied
    // only if the header exists and has it, so an outdated index is ignored.
    if (combo && !combo->GetItemSource())
        if (auto* dialog = dynamic_cast<CPDialog2*>(combo->GetParent()))
            if (dialog->GetComboSortColumn(combo->GetControlId(), sortColumn, descending) && sortColumn >= 0 &&
                m_list->GetHeader() && sortColumn < m_list->GetHeader()->GetColumnCount())
                m_list->SetSortColumn(sortColumn, descending != 0);

    // The list, then each of the other controls below the "#AREA" that folds it away.
    // The column header stands where it was made, above the list: the sizer
    // keeps its rows free, so the first item lies right under the header.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(m_list->GetPosition().y);
    m_list->SetMinSize(m_list->GetSize());
    sizer->Add(m_list, 0, wxBOTTOM, 2);
    const auto addArea = [this, sizer](int id) { sizer->Add(new wxStaticText(m_page, id, "#AREA"), 0, wxEXPAND); };
    // A control with its gap on the left and above and below it.
    const auto addContent = [sizer](wxWindow* ctrl, int left, int vertical) {
        ctrl->SetMinSize(ctrl->GetSize());
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(ctrl, 0, wxLEFT, left);
        sizer->Add(row, 0, wxTOP | wxBOTTOM, vertical);
    };
    addArea(IDC_COMBODLG_INFO_AREA);
    if (combo && combo->HasInfoText())
        CreateInfoText(combo->GetInfoText(), width - 2 * du(4, 0).x);
    // Without info text an empty static text takes the same id, so the area still has its control.
    wxWindow* info = m_info;
    if (info == nullptr)
        info = new wxStaticText(m_page, IDC_COMBODLG_INFO, wxString(), wxDefaultPosition,
                                wxSize(width - 2 * du(4, 0).x, du(0, 36).y));
    addContent(info, du(4, 0).x, du(0, 3).y);

    addArea(IDC_COMBODLG_NEW_AREA);
    std::string text = combo ? combo->GetNewButtonText() : std::string();
    if (text.empty())
        text = LoadResString(9032);
    wxSize size = du(56, 14);
    // A positive width from the combo replaces the default of 56 units; the height stays at 14
    // units.
    const CInt buttonWidth = combo ? combo->GetNewButtonWidth() : CInt();
    if (buttonWidth.HasValue() && buttonWidth.GetValue() > 0)
        size.x = buttonWidth.GetValue();
    m_newButton = new CPButton(m_page, IDC_COMBODLG_NEW, text, wxDefaultPosition, size, true);
    m_newButton->Bind(wxEVT_BUTTON, &CPComboDialog::OnNewButtonClicked, this);
    addContent(m_newButton, du(5, 0).x, du(0, 2).y);

    addArea(IDC_COMBODLG_AUTODROP_AREA);
    m_autoDrop = new wxCheckBox(m_page, IDC_COMBODLG_AUTODROP, wxString::FromUTF8(LoadResString(9066)));
    // The box is created even when the combo has no such setting, and then stays unchecked.
    if (combo && combo->HasAutoDropDownSetting())
        m_autoDrop->SetValue(combo->IsAutoDropDown());
    m_autoDrop->Bind(wxEVT_CHECKBOX, &CPComboDialog::OnAutoDropToggled, this);
    addContent(m_autoDrop, du(5, 0).x, du(0, 2).y);
    m_page->SetSizer(sizer);
    m_page->SetSize(0, 0, width, sizer->CalcMin().y);
    m_page->Layout();
    m_page->Bind(EVT_PLIST_SORT_REQUEST, &CPComboDialog::OnSortRequest, this);
    // Comes after every "#AREA" text and its control is on the page, and before the window is
    // sized, because folded areas change the height.
    dialog_texts::CreateTextAreas(*m_page);
    SizeHostToPage(SRect{});
}

// The rectangle passed in is not used; the size comes from the page's sizer. Calls that come
// before Build has set that sizer do nothing.
void CPComboDialog::SizeHostToPage(const SRect&)
{
    if (m_page == nullptr || m_page->GetSizer() == nullptr || m_list == nullptr)
        return;
    // The page's controls as the open areas leave them; with none of them
    // the drop-down ends 2 pixels below the list.
    wxSize size = m_page->GetSizer()->CalcMin();
    size.x = std::max(size.x, m_list->GetSize().x);
    const bool anyShown = std::any_of(std::begin(kAreaIds), std::end(kAreaIds), [this](int id) {
        return dialog_texts::IsCtrlExpanded(*m_page, id);
    });
    // GetBottom is the last row inside the list, hence the 1: a list at y 20 with height 150 ends
    // at 169, and the window gets height 172.
    if (!anyShown)
        size.y = m_list->GetRect().GetBottom() + 1 + 2;
    m_page->SetSize(0, 0, size.x, size.y);
    m_page->Layout();
    SetClientSize(size);
}

// For the text "Foo" the reference is "[CSText Foo]" and the template text "#INFO[CSText Foo]".
// The height of 20 is only a start.
void CPComboDialog::CreateInfoText(const std::string& infoText, int width)
{
    // The info box names its section "CSText <text>" of the info-text
    // resource; without that section it shows the combo's text itself, not
    // the reference.
    const std::string reference = "[CSText " + infoText + "]";
    m_info = new CPText;
    m_info->CreateFromTemplate(m_page, IDC_COMBODLG_INFO, "#INFO" + reference, wxSize(width, 20));
    CInfoTextSupport::Attach(m_page, false);
    std::string section;
    if (!FindInfoSection(GetInfoSource(), reference, section))
        m_info->SetText(infoText);
    // Filled from its section and sized to the text.
    ApplyInfoText(*m_page, IDC_COMBODLG_INFO, false, GetInfoSource());
}

// Build comes first because placing needs the finished size, and the list is filled before the
// window appears. False is returned only when there is no edit.
bool CPComboDialog::Show(const SRect& comboRect)
{
    if (!m_edit)
        return false;
    m_comboRect = comboRect;
    Build();
    PlaceUnderCombo(GetSize());
    Fill();
    // The drop-down is built and filled but stays hidden when a close is already waiting or the
    // edit is refreshing; this still counts as success.
    if (m_state.closePending || CPDialogComboEdit::s_refreshing)
        return true;
    wxPopupWindow::Show(true);
    m_page->Refresh();
    return true;
}

// The edit decides which rows go into the list. The wait cursor lasts until the end of this
// method.
void CPComboDialog::Fill()
{
    if (!m_edit || !m_list)
        return;
    wxBusyCursor wait;
    m_edit->RefillList(m_list);
    m_list->Refresh();
}

void CPComboDialog::Step(bool previous)
{
    if (!m_list)
    {
        TakeSelection();
        return;
    }
    CPDialogCombo* combo = GetCombo();
    // The combo's startAtEnd is handed on to the choice of the next row. A negative result means
    // there is no row to go to, and the text stays as it is.
    const int next = StepComboListIndex(m_list->GetCurSel(), m_list->GetCount(), previous,
                                        combo && combo->startAtEnd);
    if (next < 0)
        return;
    m_list->SetCurrentItem(next);
    TakeSelection();
}

void CPComboDialog::SelectPrevious()
{
    Step(true);
}

void CPComboDialog::SelectNext()
{
    Step(false);
}

std::string CPComboDialog::GetSelectedKey()
{
    return m_list ? m_list->GetCurSelKey() : std::string();
}

// Puts the current row into the combo without closing the drop-down, so stepping with the keys
// shows each row in the edit. With no row selected only the hot mark is removed.
void CPComboDialog::TakeSelection()
{
    // Shared by all drop-downs: a host that reacts to the change by selecting again does not start
    // a second round.
    static bool taking = false;
    if (taking || !m_list || !m_edit)
        return;
    CPDialogCombo* combo = GetCombo();
    if (!combo)
        return;
    taking = true;
    m_list->hotItem = -1;
    m_list->Refresh();
    const int index = m_list->GetCurSel();
    if (index >= 0)
    {
        const std::string item = m_list->GetItemText(index);
        const int column = combo->GetTextColumn(combo->GetControlId());
        // With a column of -1 the edit formats the whole row; otherwise the text is taken by
        // column and no formatting is asked for.
        const std::string text =
            ChosenItemText(item, column, column == -1 ? m_edit->FormatChosenText(item) : std::string());
        m_edit->SetTextQuiet(text);
        m_edit->SetInsertionPointEnd();
        combo->UpdateValueFromCtrl();
        combo->SetModifiedFlag(true);
        combo->SetItemKey(m_list->GetItemKey(index));
        // Marks the host call as coming from a chosen item. The flag can be reset afterwards even
        // if the host closed the drop-down, since Finish only schedules the deletion.
        m_state.takingItem = true;
        NotifyHost(CTRLCODE_EDIT_CHANGE, true);
        m_state.takingItem = false;
    }
    taking = false;
}

bool CPComboDialog::Close(bool accept, int how)
{
    static bool closing = false;
    // Any decision other than Close leaves the drop-down open and returns false. The static flag
    // turns away a second close started by a host call within the first.
    if (m_state.RequestClose() != CDropDownCloseState::EDecision::Close || closing)
        return false;
    closing = true;
    if (m_edit)
        m_edit->comboRect = {};
    if (accept)
        Accept(how);
    else
        Cancel();
    closing = false;
    return true;
}

// With a row selected the host hears of the edit change first and of the closing second. Without
// one the text is left alone and only the combo is told.
void CPComboDialog::Accept(int how)
{
    if (m_list && m_list->GetCurSel() >= 0)
    {
        TakeSelection();
        NotifyHost(CTRLCODE_DROPDOWN_CLOSED, true);
    }
    if (CPDialogCombo* combo = GetCombo())
        combo->OnDropDownClosed(how);
    // Last, because NotifyHost no longer reports the end of input once the drop-down counts as
    // destroyed.
    Finish();
}

void CPComboDialog::Cancel()
{
    static bool cancelling = false;
    if (cancelling)
        return;
    cancelling = true;
    CPDialogCombo* combo = GetCombo();
    if (combo)
    {
        // Typed text that matches no item keeps no stale key.
        if (!combo->GetItemSource() && (!m_list || m_list->GetCurSel() < 0))
            combo->SetItemKey(std::string());
        // The closing is reported in every case, but the end of input is held back while the user
        // types in a combo that asks for a quiet cancel.
        NotifyHost(CTRLCODE_DROPDOWN_CLOSED, !(combo->typing && combo->quietCancelWhileTyping));
        combo->OnDropDownClosed(1);
    }
    Finish();
    cancelling = false;
}

// Sorts the rows on show, then tells the dialog, the same one Build asks for the sort column.
void CPComboDialog::OnSortRequest(wxCommandEvent& event)
{
    if (!m_list)
        return;
    const int column = event.GetInt();
    const bool descending = event.GetExtraLong() != 0;
    m_list->SortByColumn(column, descending);
    CPDialogCombo* combo = GetCombo();
    if (combo)
        if (auto* dialog = dynamic_cast<CPDialog2*>(combo->GetParent()))
            dialog->OnComboSortChanged(combo->GetControlId(), column, descending ? 1 : 0);
}

void CPComboDialog::OnNewButtonClicked(wxCommandEvent&)
{
    // Fetched before closing, since the edit link may be cut on the way. The combo's action then
    // starts after the close attempt, whatever its result.
    CPDialogCombo* combo = GetCombo();
    m_state.active = false;
    Close(false, 0);
    if (combo)
        combo->OnNewButton();
}

// Without the setting the box changes nothing in the combo.
void CPComboDialog::OnAutoDropToggled(wxCommandEvent&)
{
    if (CPDialogCombo* combo = GetCombo())
        if (combo->HasAutoDropDownSetting())
            combo->SetAutoDropDown(m_autoDrop->GetValue());
}
