#include "app/frame/dialog_page_view.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include "app/frame/base_dialog.h"
#include "app/frame/bitmap_button.h"
#include "app/frame/dialog_keys.h"
#include "app/frame/drawing_resources.h"
#include "app/frame/frame_commands.h"

CDialogPageView::CDialogPageView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CDialogView(parent, viewNumber, title), m_headerTitle(title)
{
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

CDialogPageView::~CDialogPageView() = default;

wxColour CDialogPageView::GetColor(int /*kind*/) const
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

SPlaceRect CDialogPageView::GetPlacement() const
{
    const wxSize size = GetClientSize();
    return GetDialogPlacement(size.x, size.y, GetFooterHeight());
}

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
    m_dialog->SetBackgroundColour(GetColor(kBandBody));
    m_dialog->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const SPlaceRect place = GetPlacement();
    if (!place.IsEmpty())
        m_dialog->SetSize(place.x, place.y, place.width, place.height);
    m_dialog->Show();
    SetStoredPath(path);
    OnPageShown();
    Refresh();
    return true;
}

bool CDialogPageView::DetachDialog()
{
    if (!m_dialog)
        return true;
    if (!CSuppressLeaveCheck::IsActive() && !CanLeavePage())
        return false;
    m_dialog->Destroy();
    m_dialog = nullptr;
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
    // Header band: a gradient from the header colour into the dialog face.
    const wxColour header = GetColor(kBandHeader);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.GradientFillLinear(wxRect(0, 0, size.x, place.y), face, header, wxEAST);
    const SDrawingResources& res = GetDrawingResources();
    dc.SetPen(res.shadow);
    dc.DrawLine(0, place.y - 1, place.width, place.y - 1);
    dc.SetBrush(wxBrush(GetColor(kBandBody)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(place.x, place.y, place.width, place.height);
    dc.SetBrush(wxBrush(GetColor(kBandFooter)));
    dc.DrawRectangle(0, place.y + place.height, size.x, size.y - place.y - place.height);
    if (HasFooterLine())
    {
        dc.SetPen(res.shadow);
        dc.DrawLine(0, place.y + place.height, place.width, place.y + place.height);
    }
    // Title right of the header buttons.
    int textLeft = std::max(8, GetHeaderTextMinLeft());
    for (wxWindow* button : m_headerButtons)
        if (button->IsShown())
            textLeft = std::max(textLeft, button->GetRect().GetRight() + 12);
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawLabel(wxString::FromUTF8(GetHeaderText()), wxRect(textLeft, 0, size.x - 4 - textLeft, place.y),
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void CDialogPageView::OnSize(wxSizeEvent& event)
{
    const SPlaceRect place = GetPlacement();
    if (m_dialog && !place.IsEmpty())
        m_dialog->SetSize(place.x, place.y, place.width, place.height);
    LayoutHeaderButtons();
    Refresh();
    event.Skip();
}

void CDialogPageView::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    RefreshSystemColors();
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
        if (ParseBitmapButtonText(record.text))
            button = new CBitmapButton(this, record.id, record.text);
        else
            button = new wxButton(this, record.id, wxString::FromUTF8(record.text), wxDefaultPosition, wxDefaultSize,
                                  wxBU_EXACTFIT | (record.noFlat ? 0 : wxBORDER_NONE));
        // Header buttons are no tab stops.
        button->SetCanFocus(false);
        m_headerButtons.push_back(button);
    }
    LayoutHeaderButtons();
}

void CDialogPageView::LayoutHeaderButtons()
{
    std::vector<bool> visible;
    for (wxWindow* button : m_headerButtons)
        visible.push_back(button->IsShown());
    const wxSize dpi = GetDPI();
    const auto places = ::LayoutHeaderButtons(m_buttonTable, visible, kHeaderTopMargin, dpi.x > 0 ? dpi.x : 96,
                                            dpi.y > 0 ? dpi.y : 96);
    for (size_t i = 0; i < places.size() && i < m_headerButtons.size(); ++i)
        if (!places[i].IsEmpty())
            m_headerButtons[i]->SetSize(places[i].x, places[i].y, places[i].width, places[i].height);
}

wxWindow* CDialogPageView::GetHeaderButton(int id) const
{
    for (wxWindow* button : m_headerButtons)
        if (button->GetId() == id)
            return button;
    return nullptr;
}

// ---- CDataDialogView ----

CDataDialogView::CDataDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CDialogPageView(parent, viewNumber, title)
{
    for (int command : {kCmdDelete, kCmdSave, kCmdUndo, kCmdFirst, kCmdPrevious, kCmdNext, kCmdLast, kCmdShowList,
                        kCmdShowList2})
    {
        Bind(wxEVT_MENU, &CDataDialogView::OnCommand, this, WxCommandId(command));
        Bind(wxEVT_UPDATE_UI, &CDataDialogView::OnUpdateCommand, this, WxCommandId(command));
    }
}

void CDataDialogView::OnCommand(wxCommandEvent& event)
{
    if (!OnRecordCommand(CommandFromWxId(event.GetId())))
        event.Skip();
}

void CDataDialogView::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int command = CommandFromWxId(event.GetId());
    if (command >= kCmdFirst && command <= kCmdLast)
        event.Check(false);
    event.Enable(IsRecordCommandEnabled(command));
}

bool CDataDialogView::CanLeavePage()
{
    if (IsAppActivating() || !GetEditState().IsPending())
        return true;
    const int answer = GetEditState().AskSaveChanges();
    if (answer == 2)
        return false;
    if (answer == 7)
        return true;
    return CDialogPageView::CanLeavePage();
}

int CDataDialogView::AskSaveQuestion(bool isNewRecord)
{
    const std::string question = isNewRecord ? GetSaveQuestionForNew() : GetSaveQuestionForChanged();
    const std::string buttons = GetSaveButtons();
    const auto field = [&buttons](int index) { return wxString::FromUTF8(GetCaptionField(buttons, index)); };
    const int defaultButton = GetSaveDefaultButton();
    const long defaultStyle = defaultButton == 3 ? wxCANCEL_DEFAULT : defaultButton == 2 ? wxNO_DEFAULT : 0;
    wxMessageDialog box(this, wxString::FromUTF8(question), wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                        wxYES_NO | wxCANCEL | wxICON_QUESTION | defaultStyle);
    box.SetYesNoCancelLabels(field(0), field(1), field(2));
    switch (box.ShowModal())
    {
    case wxID_YES:
        return 1;
    case wxID_NO:
        return 2;
    default:
        return 3;
    }
}
