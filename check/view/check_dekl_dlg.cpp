/*
 * Shows the findings of a check run in a list with filters, advice, ready marks and a jump to the
 * place to correct. Refresh fills m_list through the caller's run callback, puts the stored marks
 * back and calls BuildListBox, which turns the model's rows into list rows. m_rows keeps the same
 * order as the control, so a selected index leads back to its finding. A change of filter or mark
 * goes to the model first and then through BuildListBox. The callbacks in the setup are optional.
 */
#include "check/view/check_dekl_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/imaglist.h>
#include <wx/textctrl.h>

#include "check/check_texts.h"
#include "check/ready_marks.h"
#include "closing/settings/app_settings.h"
#include "ui/ctrl/list_columns.h"
#include "ui/frame/program_icons.h"
#include "util/file/message_box.h"
#include "util/value/date.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
// Outlives the dialog: CanLeave writes it and the constructor reads it, so the next window opens
// with the same filter. It is not saved in the settings.
int g_lastFilter = 0;

constexpr const char kWarningSetting[] = "DeklKollWarning";
constexpr int kTemplateCheckTitleId = 29502;

// The columns of a list row; an empty row has one empty column.
std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> fields;
    SplitByChar(text, fields, '	', true);
    // BuildListBox reads the first field without a test, so the answer must not be empty.
    if (fields.empty())
        fields.emplace_back();
    return fields;
}

wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The row's picture in the list's images: a section heading has none.
int RowPicture(const CCheck& finding)
{
    // The numbers are positions in m_images and must follow the order in which CreateControls adds
    // the pictures. Ready is tested before the kind, so a marked warning shows the ready picture.
    if (finding.IsHeader())
        return -1;
    if (finding.m_ready)
        return 2;
    return finding.GetKind() == kCheckError ? 0 : 1;
}
} // namespace

// The base class is built before m_setup, so templateCheck is read before `setup` is moved from.
CCheckDeklDlg::CCheckDeklDlg(CSetup setup)
    : CTamrellBaseDialog(setup.templateCheck ? kTemplateCheckId : kTemplateId, false), m_setup(std::move(setup))
{
    m_model.m_showErrors = true;
    m_model.m_showWarnings = CAppSettings::Get().GetSettingInt(kWarningSetting, 1) != 0;
    m_model.m_filter = g_lastFilter;
}

CCheckDeklDlg::~CCheckDeklDlg() = default;

void CCheckDeklDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (m_setup.templateCheck)
    {
        // The window's title; the modal container shows it as its caption.
        auto* title = new wxStaticText(this, kHeaderTextId, Wx(LoadResString(kTemplateCheckTitleId)));
        title->Hide();
        top->Add(title, 0);
    }
    else
        SetPageCaption(nullptr, false, LoadResString(check_text::kPrintTitle));
    m_listCtrl = new wxListCtrl(this, kIdList, wxDefaultPosition, wxSize(640, 280), wxLC_REPORT | wxLC_SINGLE_SEL);
    const char* columns[] = {"Referens", "Typ", "Beskrivning", "Text"};
    const int widths[] = {190, 120, 280, 240};
    for (int i = 0; i < 4; ++i)
        m_listCtrl->InsertColumn(i, Wx(columns[i]), wxLIST_FORMAT_LEFT, widths[i]);
    // A row's picture says its kind: error, warning, or marked ready.
    const wxSize picture = FromDIP(wxSize(16, 16));
    m_images = std::make_unique<wxImageList>(picture.x, picture.y, true, 3);
    m_images->Add(FindingPicture(EFindingPicture::kError).GetBitmap(picture));
    m_images->Add(FindingPicture(EFindingPicture::kWarning).GetBitmap(picture));
    m_images->Add(OwnIcon("ready").GetBitmap(picture));
    // SetImageList leaves the ownership with the caller, so m_images must live for as long as the
    // list control uses it.
    m_listCtrl->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    KeepListColumnsFitted(*m_listCtrl);
    top->Add(m_listCtrl, 1, wxEXPAND | wxALL, 6);

    auto* filterRow = new wxBoxSizer(wxHORIZONTAL);
    filterRow->Add(new wxStaticText(this, wxID_ANY, Wx("Visa:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_filter = new wxChoice(this, kIdFilter);
    for (const char* item : {"Alla kontroller", "Endast aktiva", "Endast klarmarkerade"})
        m_filter->Append(Wx(item));
    filterRow->Add(m_filter, 0, wxRIGHT, 12);
    m_ready = new wxButton(this, kIdReady, Wx(LoadResString(check_text::kMarkReady)));
    filterRow->Add(m_ready, 0, wxRIGHT, 6);
    filterRow->AddStretchSpacer();
    m_goTo = new wxButton(this, kIdGoTo, Wx("Gå &till"));
    filterRow->Add(m_goTo, 0);
    top->Add(filterRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    top->Add(new wxStaticText(this, wxID_ANY, Wx("Åtgärdsförslag för markerad rad")), 0, wxLEFT | wxTOP, 6);
    m_advice = new wxTextCtrl(this, kIdAdvice, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                              wxTE_MULTILINE | wxTE_READONLY);
    top->Add(m_advice, 0, wxEXPAND | wxALL, 6);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* kinds = new wxStaticBoxSizer(wxHORIZONTAL, this, Wx("Visa typ"));
    m_errors = new wxCheckBox(kinds->GetStaticBox(), kIdErrors, Wx("F&el"));
    m_warnings = new wxCheckBox(kinds->GetStaticBox(), kIdWarnings, Wx("&Varningar"));
    kinds->Add(m_errors, 0, wxALL, 4);
    kinds->Add(m_warnings, 0, wxALL, 4);
    bottom->Add(kinds, 0, wxRIGHT, 6);
    bottom->Add(new wxButton(this, kIdSaveSettings, Wx("S&para inställningar")), 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    auto* print = new wxButton(this, kIdPrint, Wx("S&kriv ut ..."));
    print->Show(static_cast<bool>(m_setup.print));
    bottom->Add(print, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* ok = new wxButton(this, kIdOk, Wx("OK"));
    auto* cancel = new wxButton(this, kIdCancel, Wx("&Avbryt"));
    // Shown as a page, the dialog has neither OK nor Cancel. The go-to button is hidden for a
    // template check, where GoToFix returns at once.
    const bool buttons = m_setup.modal || m_setup.templateCheck;
    ok->Show(buttons);
    cancel->Show(buttons);
    m_goTo->Show(!m_setup.templateCheck);
    bottom->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    bottom->Add(cancel, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(bottom, 0, wxEXPAND | wxALL, 6);
    SetSizer(top);

    m_listCtrl->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateAdviceAndButtons(); });
    m_listCtrl->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateAdviceAndButtons(); });
    m_listCtrl->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { GoToFix(); });
    const auto kindsChanged = [this](wxCommandEvent&) {
        m_model.m_showErrors = m_errors->GetValue();
        m_model.m_showWarnings = m_warnings->GetValue();
        UpdateAdviceAndButtons();
        BuildListBox();
    };
    m_errors->Bind(wxEVT_CHECKBOX, kindsChanged);
    m_warnings->Bind(wxEVT_CHECKBOX, kindsChanged);
    m_filter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int selection = m_filter->GetSelection();
        // Choosing the same filter again skips the rebuild, which would clear the selection.
        if (selection == m_model.m_filter)
            return;
        // What the list shows is no change of the closing.
        m_model.m_filter = selection;
        BuildListBox();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleReady(); }, kIdReady);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToFix(); }, kIdGoTo);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CAppSettings::Get().WriteSettingInt(kWarningSetting, m_model.m_showWarnings ? 1 : 0);
    }, kIdSaveSettings);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_setup.print)
            m_setup.print(m_list);
    }, kIdPrint);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        StoreReadyMarks();
        EndDialog(wxID_OK);
    }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kIdCancel); }, kIdCancel);
}

bool CCheckDeklDlg::OnInitDialog()
{
    CTamrellBaseDialog::OnInitDialog();
    // The controls take their values from the model before the list is built. Setting them in code
    // sends no wx checkbox or choice events, so the handlers do not run here.
    m_errors->SetValue(m_model.m_showErrors);
    m_warnings->SetValue(m_model.m_showWarnings);
    m_filter->SetSelection(m_model.m_filter);
    m_advice->SetValue(Wx(LoadResString(check_text::kNoAdvice)));
    Refresh();
    return true;
}

void CCheckDeklDlg::Refresh()
{
    // The order matters: the checks add to the list, so the old findings must go first, and the
    // marks can be applied only when the new findings exist.
    m_list.Clear();
    if (m_setup.run)
        m_setup.run(m_list);
    if (m_setup.marks)
        m_setup.marks->ApplyTo(m_list);
    BuildListBox();
}

void CCheckDeklDlg::RefreshPage()
{
    // Refresh empties m_list, so marks made since the last run must be stored before it. With only
    // headers in the list, the stored marks are left as they are.
    if (m_setup.marks && !m_list.HasOnlyHeaders())
        StoreReadyMarks();
    Refresh();
}

void CCheckDeklDlg::BuildListBox()
{
    // m_building stops a nested rebuild if list events sent while the rows change lead back here.
    if (m_building || !m_listCtrl)
        return;
    m_building = true;
    m_listCtrl->DeleteAllItems();
    // Must be replaced together with the control's rows, as GetSelectedFinding uses the control's
    // index in it. The rebuild drops the selection; ToggleReady sets it again.
    m_rows = m_model.BuildRows();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const std::vector<std::string> fields = SplitTabs(m_rows[i].text);
        const long item = m_listCtrl->InsertItem(static_cast<long>(i), Wx(fields[0]), RowPicture(*m_rows[i].finding));
        // The first field went in with InsertItem. Fields past the fourth have no column and are
        // dropped.
        for (size_t column = 1; column < fields.size() && column < 4; ++column)
        {
            // The mark takes two bytes in UTF-8, so two are compared and cut: "Varning¤" shows as
            // "Varning (K)".
            std::string text = fields[column];
            // The kind column shows a ready finding's mark as "(K)".
            if (column == 1 && text.size() >= 2 && text.compare(text.size() - 2, 2, "¤") == 0)
                text = text.substr(0, text.size() - 2) + " (K)";
            m_listCtrl->SetItem(item, static_cast<long>(column), Wx(text));
        }
        // Grey sets ready rows apart where they stand among active ones; under the other filters
        // they keep the normal colour.
        if (m_model.m_filter == CCheckListModel::kShowAll && m_rows[i].finding->m_ready)
            m_listCtrl->SetItemTextColour(item, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    }
    FitListColumns(*m_listCtrl);
    m_building = false;
    UpdateAdviceAndButtons();
}

CCheck* CCheckDeklDlg::GetSelectedFinding() const
{
    if (!m_listCtrl)
        return nullptr;
    const long item = m_listCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item < 0 || static_cast<size_t>(item) >= m_rows.size())
        return nullptr;
    return m_rows[static_cast<size_t>(item)].finding;
}

void CCheckDeklDlg::SelectRow(int row)
{
    // The row can be gone after a rebuild: if the last of five rows (index 4) is filtered away,
    // four remain and nothing is selected. An index of -1 is skipped too.
    if (row >= 0 && row < m_listCtrl->GetItemCount())
        m_listCtrl->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    UpdateAdviceAndButtons();
}

void CCheckDeklDlg::UpdateAdviceAndButtons()
{
    // There is nothing to update until CreateControls has made the buttons. Without a selection a
    // null finding is passed on, so DescribeSelection must accept one.
    if (!m_ready)
        return;
    const SCheckSelectionState state = m_model.DescribeSelection(GetSelectedFinding());
    m_adviceText = state.advice;
    m_advice->SetValue(Wx(state.advice));
    m_ready->SetLabel(Wx(state.readyCaption));
    m_ready->Enable(state.readyEnabled);
    m_goTo->Enable(state.goToEnabled);
}

void CCheckDeklDlg::ToggleReady()
{
    CCheck* selected = GetSelectedFinding();
    const std::string signature = m_setup.signature ? m_setup.signature() : std::string();
    CPDateEx today;
    today.SetToday();
    // Read before BuildListBox deletes the rows, so that SelectRow can keep the place in the list.
    const long item = m_listCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    switch (m_model.ToggleReady(selected, IsChangeAllowed(), today, signature))
    {
    case EReadyToggle::kErrorRefused:
        PMessageBox(LoadResString(check_text::kCannotMarkError), "OK", MB_ICONWARNING);
        return;
    case EReadyToggle::kToggled:
        // The rebuild brings picture, colour and filtering up to date. `changed` is called last,
        // and only when a mark was really toggled.
        BuildListBox();
        SelectRow(static_cast<int>(item));
        if (m_setup.changed)
            m_setup.changed();
        return;
    default:
        return;
    }
}

void CCheckDeklDlg::GoToFix()
{
    CCheck* selected = GetSelectedFinding();
    // Activating a row in the list comes here without the button, so the conditions are tested
    // here and not left to the button's enabled state.
    if (m_setup.templateCheck || !selected || selected->IsHeader() || !m_setup.navigator)
        return;
    // A modal dialog ends with kIdGoTo before the navigator is used. `selected` is still needed
    // after that, so ending the dialog must not free the findings.
    if (m_setup.modal)
        EndDialog(kIdGoTo);
    selected->GoToFix(*m_setup.navigator);
}

void CCheckDeklDlg::StoreReadyMarks()
{
    if (m_setup.marks)
        m_setup.marks->StoreFrom(m_list);
}

bool CCheckDeklDlg::CanLeave()
{
    // Done before the early return, so the filter is remembered without ready marks too.
    g_lastFilter = m_model.m_filter;
    if (!m_setup.marks)
        return true;
    // With only headers there are no findings left to mark, so the old marks are cleared.
    // RefreshPage, in the same case, keeps them.
    if (m_list.HasOnlyHeaders())
        m_setup.marks->Clear();
    else
        StoreReadyMarks();
    return true;
}
