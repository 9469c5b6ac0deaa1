/*
 * Hosts one page dialog at a time between a painted header band and a footer band, and serves the
 * record commands of a work view. AttachDialog creates and places the dialog, makes the header
 * buttons on the first page and turns the leave check on; DetachDialog runs that check and retires
 * the window. Painting, sizing and the title box take their geometry from GetPlacement.
 * m_buttonTable and m_headerButtons are paired by index, which is how layout, lookup and clicks
 * match a window to its command. CDataDialogView binds its commands on the view's window and calls
 * SyncFromPage before it runs one.
 */
#include "ui/frame/dialog_page_view.h"

#include "ui/frame/command_binding.h"
#include "ui/frame/command_update_source.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/frame/base_dialog.h"
#include "ui/frame/bitmap_button.h"
#include "ui/frame/dialog_keys.h"
#include "ui/frame/drawing_resources.h"
#include "ui/frame/retire_window.h"
#include "ui/frame/frame_commands.h"
#include "ui/ctrl/app_view.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/push_button.h"
#include "util/file/message_box.h"

namespace
{
// The text of a table record that holds the header combo's place.
constexpr const char* kComboPlaceholder = "#";
// The combo sits this much lower than the button place it takes.
constexpr int kComboDrop = 2;

bool IsLibraryButtonCaption(const std::string& text)
{
    // With start position 0, rfind can match only at index 0, so this is a prefix test: "b_x"
    // passes, "ab_x" does not.
    return text.rfind("b_", 0) == 0 || text.rfind("s_", 0) == 0;
}
} // namespace

// The header combo's items come from the view.
class CDialogPageView::CHeaderComboItems : public CPComboDialogData
{
public:
    explicit CHeaderComboItems(CDialogPageView& view) : m_view(view) {}
    bool FillList(int, CPComboDialogList* list, const std::string& filter, bool) override
    {
        if (list)
            m_view.FillHeaderComboList(*list, filter);
        return true;
    }
    std::string GetColumnTitles() override { return m_view.GetHeaderComboColumns(); }

private:
    CDialogPageView& m_view;
};

CDialogPageView::CDialogPageView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CDialogView(parent, viewNumber, title), m_headerTitle(title)
{
    // wxAutoBufferedPaintDC requires this style; the background is then left to OnPaint, which has
    // to cover the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CDialogPageView::OnPaint, this);
    Bind(wxEVT_SIZE, &CDialogPageView::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CDialogPageView::OnSysColourChanged, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (m_dialog)
            m_dialog->SetFocus();
        event.Skip();
    });
}

// Child windows left to the wxWindow destructor would go only after the members, m_comboItems
// among them, hence the explicit Destroy.
CDialogPageView::~CDialogPageView()
{
    // The combo reads its items from m_comboItems: it goes first.
    if (m_headerCombo)
        m_headerCombo->Destroy();
}

wxColour CDialogPageView::GetColor(int /*kind*/) const
{
    // The base gives every band the same colour; a view that wants them to differ overrides this.
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

SPlaceRect CDialogPageView::GetPlacement() const
{
    const wxSize size = GetClientSize();
    return GetDialogPlacement(size.x, size.y, GetFooterHeight());
}

wxRect CDialogPageView::GetTitleRect() const
{
    // With a client width of 800 and the page at y 60 this is x 0, y 4, width 796, height 55: the
    // last row is 58, just above the line OnPaint draws at 59.
    return wxRect(0, 4, GetClientSize().x - 4, GetPlacement().y - 1 - 4);
}

int CDialogPageView::GetTitleBoxLeft() const
{
    const wxFont font = CAppView::TitleFont();
    int width = 0, height = 0;
    GetTextExtent(wxString::FromUTF8(GetHeaderText()), &width, &height, nullptr, nullptr, &font);
    // GetRight is the last column inside the rectangle, so 1 is added to get the edge: for a
    // client width of 800, 795 + 1 = 796.
    return TitleBoxLeft(GetTitleRect().GetRight() + 1, width);
}

// Takes over the dialog: when the old page refuses to leave or Create fails, the new dialog is
// deleted, so the caller must not use the pointer after false. The old page goes before the new
// window is made, so a failed Create leaves the view without a page.
bool CDialogPageView::AttachDialog(CBaseDialog2* dialog, const NavigatePagePath& path)
{
    if (!dialog)
        return false;
    if (m_dialog && !DetachDialog())
    {
        delete dialog;
        return false;
    }
    dialog->SetHost(this);
    if (!dialog->Create(this))
    {
        delete dialog;
        return false;
    }
    m_dialog = dialog;
    SetDialog(dialog->GetCheckWindow());
    m_dialog->SetBackgroundColour(GetColor(kBandBody));
    m_dialog->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const SPlaceRect place = GetPlacement();
    // With an empty placement the dialog keeps its size for now; OnSize places it once the
    // rectangle has room.
    if (!place.IsEmpty())
        m_dialog->SetSize(place.x, place.y, place.width, place.height);
    m_dialog->Show();
    // Comes after m_dialog is set, because UpdateHeader decides on buttons and captions for the
    // page now shown.
    EnsureTableButtons();
    SetStoredPath(path);
    // Clears the flag that LeavePage sets when a leave passes, so the new page is asked again
    // before it is left.
    OnPageShown();
    Refresh();
    return true;
}

bool CDialogPageView::DetachDialog()
{
    if (!m_dialog)
        return true;
    // An active CSuppressLeaveCheck short-circuits the test, so CanLeavePage and its questions are
    // not run at all.
    if (!CSuppressLeaveCheck::IsActive() && !CanLeavePage())
        return false;
    ClearChecksOnly();
    SetDialog(nullptr);
    // The page may be left from one of its own handlers (a link, a button,
    // a key): it goes out of the view now and is deleted once that is done.
    CBaseDialog2* leaving = m_dialog;
    // Null before the window is handed over, so paint, size and focus handlers that run from here
    // on no longer touch the page.
    m_dialog = nullptr;
    RetireWindow(leaving);
    Refresh();
    return true;
}

ILeavePage* CDialogPageView::GetLeavePage()
{
    return m_dialog;
}

void CDialogPageView::SetHeaderTitle(const std::string& title)
{
    m_headerTitle = title;
    Refresh();
}

std::string CDialogPageView::GetHeaderText() const
{
    return ComposeHeaderTitle(m_headerTitle, m_dialog ? m_dialog->GetHeaderText() : std::string(),
                              IsHeaderDialogTextOnly());
}

void CDialogPageView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const SPlaceRect place = GetPlacement();
    if (!m_dialog || place.IsEmpty())
    {
        dc.SetBackground(wxBrush(GetColor(kBandBody)));
        dc.Clear();
        return;
    }
    // Header band: the header brush under the start-up's gradient, which
    // leaves the band's right end to the title box.
    const wxRect band(0, 0, size.x, place.y);
    dc.SetBrush(wxBrush(GetColor(kBandHeader)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(band);
    // The + 1 turns the last column and row inside the band into the edges just past it.
    CAppView::DrawHeaderGradient(dc, band.x, band.y, band.GetRight() + 1, band.GetBottom() + 1);
    dc.SetBrush(wxBrush(GetColor(kBandBody)));
    dc.DrawRectangle(place.x, place.y, place.width, place.height);
    dc.SetBrush(wxBrush(GetColor(kBandFooter)));
    // The footer gets what the page leaves: with a client height of 600 and a page at y 60, 500
    // high, it starts at 560 and is 40 high.
    dc.DrawRectangle(0, place.y + place.height, size.x, size.y - place.y - place.height);
    const SDrawingResources& res = GetDrawingResources();
    if (HasFooterLine())
    {
        dc.SetPen(res.shadow);
        dc.DrawLine(0, place.y + place.height, place.width, place.y + place.height);
    }
    // The title box at the band's right end and "Sök:" left of the header
    // combo, both kept in the band above the line over the page: a box
    // reaching further down would paint over the footer band, and its title,
    // centred in it, would sit behind the page.
    const wxRect title = GetTitleRect();
    dc.SetClippingRegion(wxRect(0, 0, size.x, place.y - 1));
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    CAppView::DrawHeaderTitle(dc, GetHeaderText(), title, title, this,
                              m_headerCombo ? m_headerCombo->GetId() : -1);
    // The clip covers rows 0 to place.y - 2, so it has to be lifted before the line at place.y - 1
    // can be drawn.
    dc.DestroyClippingRegion();
    dc.SetPen(res.shadow);
    dc.DrawLine(0, place.y - 1, place.width, place.y - 1);
}

void CDialogPageView::OnSize(wxSizeEvent& event)
{
    const SPlaceRect place = GetPlacement();
    if (m_dialog && !place.IsEmpty())
        m_dialog->SetSize(place.x, place.y, place.width, place.height);
    // Skipped until the first page has been attached. It runs before the layout, which depends on
    // which buttons are shown.
    if (m_tableButtonsMade)
        UpdateHeader();
    LayoutHeaderButtons();
    Refresh();
    event.Skip();
}

void CDialogPageView::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    RefreshSystemColors();
    // The colour was handed to the page as a fixed value in AttachDialog, so a changed system
    // colour has to be set again.
    if (m_dialog)
        m_dialog->SetBackgroundColour(GetColor(kBandBody));
    Refresh();
    event.Skip();
}

void CDialogPageView::CreateHeaderButtons(const std::vector<SHeaderButtonLayout>& table)
{
    m_buttonTable.clear();
    for (const SHeaderButtonLayout& record : table)
    {
        if (record.id == -1)
            break;
        m_buttonTable.push_back(record);
        wxWindow* button;
        // Only the first placeholder becomes the combo; once m_headerCombo is set, a later one
        // falls through to the button kinds below.
        if (record.text == kComboPlaceholder && !m_headerCombo)
        {
            m_comboItems = std::make_unique<CHeaderComboItems>(*this);
            auto* combo = new CPDialogCombo();
            if (!combo->CreateCombo(this, WxCommandId(record.id), wxPoint(0, kHeaderTopMargin + kComboDrop),
                                    wxSize(record.width, record.height), m_comboItems.get()))
            {
                delete combo;
                // The record was added before its window was tried. Left in, it would shift the
                // pairing: the next button would sit at this index and send this record's command.
                m_buttonTable.pop_back();
                continue;
            }
            m_headerCombo = combo;
            m_headerButtons.push_back(combo);
            continue;
        }
        // The caption picks the kind of button: a library prefix first, then a bitmap description
        // that parses, and a plain text button for the rest.
        if (IsLibraryButtonCaption(record.text))
        {
            auto* libraryButton = new CPButton(this, WxCommandId(record.id), record.text, wxDefaultPosition, wxDefaultSize,
                                               /*noFocus=*/true);
            libraryButton->flat = !record.noFlat;
            button = libraryButton;
        }
        else if (ParseBitmapButtonText(record.text))
            button = new CBitmapButton(this, WxCommandId(record.id), record.text);
        else
            button = new wxButton(this, WxCommandId(record.id), wxString::FromUTF8(record.text), wxDefaultPosition, wxDefaultSize,
                                  wxBU_EXACTFIT | (record.noFlat ? 0 : wxBORDER_NONE));
        // Header buttons are no tab stops.
        button->SetCanFocus(false);
        button->Bind(wxEVT_BUTTON, &CDialogPageView::OnHeaderButtonClick, this);
        const int command = record.id;
        // A hidden button is reported disabled whatever IsHeaderButtonEnabled says, which agrees
        // with ShowHeaderButton. The captured pointer stays valid because the handler is bound on
        // that same button.
        button->Bind(wxEVT_UPDATE_UI, [this, button, command](wxUpdateUIEvent& event) {
            event.Enable(button->IsShown() && IsHeaderButtonEnabled(command));
        });
        m_headerButtons.push_back(button);
    }
    LayoutHeaderButtons();
}

void CDialogPageView::LayoutHeaderButtons()
{
    // IsShown tells a window's own flag, not whether its parents are visible, so the layout also
    // works while the view itself is hidden.
    std::vector<bool> visible;
    for (wxWindow* button : m_headerButtons)
        visible.push_back(button->IsShown());
    const wxSize dpi = GetDPI();
    // The leading :: picks the free function; the bare name would find this member. A resolution
    // that is not positive counts as 96.
    const auto places = ::LayoutHeaderButtons(m_buttonTable, visible, kHeaderTopMargin, dpi.x > 0 ? dpi.x : 96,
                                            dpi.y > 0 ? dpi.y : 96);
    for (size_t i = 0; i < places.size() && i < m_headerButtons.size(); ++i)
        if (!places[i].IsEmpty())
        {
            // The places come without the drop, so it is added at each layout: a place at y 6 puts
            // the combo at 8.
            const int drop = m_headerButtons[i] == m_headerCombo ? kComboDrop : 0;
            m_headerButtons[i]->SetSize(places[i].x, places[i].y + drop, places[i].width, places[i].height);
        }
}

void CDialogPageView::EnsureTableButtons()
{
    if (m_tableButtonsMade)
    {
        UpdateHeader();
        LayoutHeaderButtons();
        return;
    }
    // Set before the table is looked at, so an empty table also counts as made and is not asked
    // for again.
    m_tableButtonsMade = true;
    const std::vector<SHeaderButtonLayout> table = GetHeaderButtonTable();
    if (table.empty())
        return;
    CreateHeaderButtons(table);
    const wxFont& font = GetDrawingResources().headerFont;
    for (wxWindow* button : m_headerButtons)
        if (font.IsOk())
            button->SetFont(font);
    UpdateHeader();
    // CreateHeaderButtons has laid the buttons out once already, but the font and UpdateHeader may
    // since have changed sizes, captions and visibility.
    LayoutHeaderButtons();
}

void CDialogPageView::ShowHeaderButton(int id, bool show)
{
    wxWindow* button = GetHeaderButton(id);
    // A button already in the wanted state just has its enabled flag brought into line, with no
    // focus change or repaint; an unknown id does nothing.
    if (!button || button->IsShown() == show)
    {
        if (button)
            button->Enable(show);
        return;
    }
    if (!show)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        // Walks up from the focused window, since the focus can be in a child of the header
        // control. This has to happen before hiding, or the focus would be left in a hidden
        // window.
        for (const wxWindow* w = focus; w; w = w->GetParent())
            if (w == button)
            {
                if (m_dialog)
                    m_dialog->SetFocus();
                break;
            }
    }
    button->Show(show);
    button->Enable(show);
    Refresh();
}

void CDialogPageView::SetHeaderButtonCaption(int id, const std::string& caption)
{
    wxWindow* button = GetHeaderButton(id);
    // An unknown id gives null, and dynamic_cast of null is null, so neither branch runs; a header
    // control of another type is left as it is too.
    if (auto* libraryButton = dynamic_cast<CPButton*>(button))
        libraryButton->SetCaption(caption);
    else if (auto* plain = dynamic_cast<wxButton*>(button))
        plain->SetLabel(wxString::FromUTF8(caption));
}

void CDialogPageView::OnHeaderButtonClick(wxCommandEvent& event)
{
    // The command is taken from the table, not from the event's id, because the window id went
    // through WxCommandId.
    for (size_t i = 0; i < m_buttonTable.size() && i < m_headerButtons.size(); ++i)
        if (m_headerButtons[i] == event.GetEventObject())
        {
            OnHeaderButton(m_buttonTable[i].id);
            return;
        }
    event.Skip();
}

void CDialogPageView::OnHeaderButton(int id)
{
    const int wxId = WxCommandId(id);
    if (m_dialog && m_dialog->WantsCommand(id))
    {
        wxCommandEvent menu(wxEVT_MENU, wxId);
        menu.SetEventObject(m_dialog);
        // The menu event is tried first; if nobody handles it, the same command goes out as a
        // button press, so the page may bind it either way.
        if (!m_dialog->ProcessWindowEvent(menu))
        {
            wxCommandEvent button(wxEVT_BUTTON, wxId);
            button.SetEventObject(m_dialog);
            m_dialog->ProcessWindowEvent(button);
        }
        return;
    }
    if (wxWindow* top = wxGetTopLevelParent(this))
    {
        wxCommandEvent menu(wxEVT_MENU, wxId);
        menu.SetEventObject(top);
        top->GetEventHandler()->ProcessEvent(menu);
    }
}

void CDialogPageView::ChooseHeaderComboText()
{
    if (!m_headerCombo || m_choosing)
        return;
    // Guards against re-entry: an input-done report that arrives during the choice, or while the
    // text is being emptied, returns at the test above.
    m_choosing = true;
    const std::string text = m_headerCombo->GetText();
    OnHeaderComboChoice(text);
    if (m_headerCombo)
        m_headerCombo->SetText(std::string());
    m_choosing = false;
}

void CDialogPageView::OnCtrlInputDone(int ctrlId, int)
{
    // An empty combo is no choice, so finishing input without text does nothing.
    if (m_headerCombo && ctrlId == m_headerCombo->GetId() && !m_headerCombo->GetText().empty())
        ChooseHeaderComboText();
}

wxWindow* CDialogPageView::GetHeaderButton(int id) const
{
    // Window ids stay below 0x8000: a command's button has its window id
    // (WxCommandId), the table keeps the command.
    for (size_t i = 0; i < m_buttonTable.size() && i < m_headerButtons.size(); ++i)
        if (m_buttonTable[i].id == id)
            return m_headerButtons[i];
    return nullptr;
}

// ---- CDataDialogView ----

CDataDialogView::CDataDialogView(CDialogPageView& view) : m_view(view)
{
    for (int command : {kCmdDelete, kCmdSave, kCmdUndo, kCmdFirst, kCmdPrevious, kCmdNext, kCmdLast, kCmdShowList,
                        kCmdShowList2})
    {
        // The handlers capture this and are not unbound here, so this object has to live as long
        // as the view dispatches events. A command that OnRecordCommand turns down is skipped on
        // to other handlers.
        BindCommandEvent(m_view, command, [this, command](wxCommandEvent& event) {
            SyncFromPage();
            if (!OnRecordCommand(command))
                event.Skip();
        });
        m_view.Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) {
            // A control of the page with the same id keeps its page's state.
            if (!IsCommandPlaceUpdate(event) && ComesFromInside(event, m_view.GetDialog()))
            {
                event.Skip();
                return;
            }
            // Tests first, previous, next and last as a numeric range, so these constants must
            // stay in that order with no other command between them.
            if (command >= kCmdFirst && command <= kCmdLast)
                event.Check(false);
            SyncFromPage();
            event.Enable(IsRecordCommandEnabled(command));
        }, WxCommandId(command));
    }
    // Ctrl+L is "Visa listan" wherever the focus is in the view.
    m_view.Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // The modifiers must equal Ctrl exactly; Ctrl+Shift+L is passed on.
        const bool ctrlL = event.GetKeyCode() == 'L' && event.GetModifiers() == wxMOD_CONTROL;
        if (!ctrlL)
        {
            event.Skip();
            return;
        }
        SyncFromPage();
        // There is no Skip from here on, so Ctrl+L is used up even while the command is disabled.
        if (IsRecordCommandEnabled(kCmdShowList))
            OnRecordCommand(kCmdShowList);
    });
}

void CDataDialogView::BindViewCommand(int id)
{
    BindCommand(m_view, id, [this, id] {
        SyncFromPage();
        RunViewCommand(id);
    });
    m_view.Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& event) {
        // The view answers for command places and for controls outside the page; a page control
        // with the same id is left to the page's own handlers.
        if (IsCommandPlaceUpdate(event) || !ComesFromInside(event, m_view.GetDialog()))
            event.Enable(IsViewCommandEnabled(id));
        else
            event.Skip();
    }, WxCommandId(id));
}

bool CDataDialogView::CanLeaveDataPage(const std::function<bool()>& pageCheck)
{
    SyncFromPage();
    // Neither the save question nor pageCheck runs in this case.
    if (IsAppActivating())
        return true;
    // The save question first ("Avbryt" stays); a record saved or undone
    // leaves the page check nothing of its own to ask.
    if (GetEditState().IsPending() && !CanLeaveRecord())
        return false;
    // Calling an empty std::function would throw, so a missing check counts as permission to
    // leave.
    return pageCheck ? pageCheck() : true;
}

int CDataDialogView::AskSaveQuestion(bool isNewRecord)
{
    const std::string question = isNewRecord ? GetSaveQuestionForNew() : GetSaveQuestionForChanged();
    const int defaultButton = GetSaveDefaultButton();
    // Escape answers as the default button does ("Avbryt": stay).
    const int answer = PMessageBox(question, GetSaveButtons(), MB_ICONQUESTION, defaultButton, defaultButton);
    // Any answer other than 1 or 2 is folded into 3: a 0, for instance, comes back as 3.
    return answer == 1 || answer == 2 ? answer : 3;
}

bool CDataDialogView::ConfirmDelete()
{
    // Buttons count from 1, so 1 is "Ja"; both the default and Escape give 2, and nothing but an
    // explicit "Ja" confirms.
    return PMessageBox("Ska aktuell post tas bort?", "&Ja;&Nej", MB_ICONQUESTION, 2, 2) == 1;
}
