/*
 * Shows the pocket calculator as a modal page and carries its result back to the field or grid
 * cell that had the focus. RunCalculator builds the dialog inside a container, runs it and calls
 * Transfer only after an OK result. Buttons and keys that change the number go to the model, and
 * ShowModelState then copies the model's text to the display control, whose own text is never
 * taken as input. The window that takes the result is held by a weak reference, since it may be
 * destroyed meanwhile.
 */
#include "ui/frame/calculator_dlg.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ui/dialog/modal_container_dlg.h"
#include "util/value/locale_settings.h"
#include "util/value/res_string.h"

// Each dialog's model holds a reference to this value, so it must outlive them. While it is 0 the
// recall button is disabled.
double CCalculatorDlg::s_memory = 0;

namespace
{
struct SButtonDef
{
    int id;
    const char* label;
};

// Rows of the key pad as they appear.
const SButtonDef kRows[][5] = {
    {{calcid::kClear, "&C"}, {calcid::kClearEntry, "C&E"}, {calcid::kBackspace, "<-"}, {calcid::kSign, "±"},
     {calcid::kPercent, "%"}},
    {{calcid::kMemoryClear, "MC"}, {calcid::kDigit0 + 7, "7"}, {calcid::kDigit0 + 8, "8"},
     {calcid::kDigit0 + 9, "9"}, {calcid::kDivide, "/"}},
    {{calcid::kMemoryRecall, "M&R"}, {calcid::kDigit0 + 4, "4"}, {calcid::kDigit0 + 5, "5"},
     {calcid::kDigit0 + 6, "6"}, {calcid::kMultiply, "*"}},
    {{calcid::kMemoryStore, "M&S"}, {calcid::kDigit0 + 1, "1"}, {calcid::kDigit0 + 2, "2"},
     {calcid::kDigit0 + 3, "3"}, {calcid::kMinus, "-"}},
    {{calcid::kMemoryAdd, "&M+"}, {calcid::kDigit0 + 0, "0"}, {calcid::kDecimal, ","}, {calcid::kEquals, "="},
     {calcid::kPlus, "+"}},
};

// The focus may sit in a child of the grid, such as a cell editor, so the search climbs the
// parents. A null window gives nullptr.
wxGrid* FindGridOf(wxWindow* window)
{
    for (wxWindow* w = window; w; w = w->GetParent())
        if (auto* grid = dynamic_cast<wxGrid*>(w))
            return grid;
    return nullptr;
}
}

CCalculatorDlg::CCalculatorDlg() : CPDialog2(kTemplateId), m_model(s_memory)
{
    // Read here because Create later moves the focus to the display.
    m_focusAtOpen = wxWindow::FindFocus();
    s_open = true;
}

bool CCalculatorDlg::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
    // The order matters: TakeTarget may reopen the model with a start value and may relabel a
    // button, so the model is reset and the controls are made before it. ShowModelState then shows
    // the outcome.
    m_model.Open();
    CreateControls();
    TakeTarget(m_focusAtOpen.get());
    ShowModelState();
    const bool done = RunInitDialog();
    m_display->SetFocus();
    return done;
}

CCalculatorDlg::~CCalculatorDlg()
{
    // Also runs when Create failed and RunCalculator deletes the dialog, so a failed start does
    // not block the next one.
    s_open = false;
}

void CCalculatorDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, wxString::FromUTF8("Räknare"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_display = new wxTextCtrl(this, calcid::kDisplay, wxEmptyString, wxDefaultPosition, wxSize(220, -1),
                               wxTE_RIGHT | wxTE_PROCESS_ENTER);
    top->Add(m_display, 0, wxEXPAND | wxALL, 8);
    auto* pad = new wxGridSizer(5, 5, 4, 4);
    for (const auto& row : kRows)
        for (const SButtonDef& def : row)
        {
            std::string label = def.label;
            // The label follows the locale, and the model reads the same setting when the key is
            // pressed.
            if (def.id == calcid::kDecimal)
                label = GetLocaleSettings().decimalSign;
            auto* button = new wxButton(this, def.id, wxString::FromUTF8(label), wxDefaultPosition, wxSize(40, 30));
            m_buttons[def.id] = button;
            pad->Add(button, 0, wxEXPAND);
        }
    top->Add(pad, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    m_buttons[calcid::kTransfer] = new wxButton(this, calcid::kTransfer, wxString::FromUTF8("&Överför"));
    m_buttons[wxID_CANCEL] = new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Avbryt"));
    bottom->AddStretchSpacer();
    bottom->Add(m_buttons[calcid::kTransfer], 0, wxRIGHT, 4);
    bottom->Add(m_buttons[wxID_CANCEL], 0);
    top->Add(bottom, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    // Button events climb to the dialog, so one handler serves them all by id. Key events do not
    // climb, so they are bound on the display itself.
    Bind(wxEVT_BUTTON, &CCalculatorDlg::OnButton, this);
    m_display->Bind(wxEVT_CHAR, &CCalculatorDlg::OnDisplayChar, this);
    m_display->Bind(wxEVT_KEY_DOWN, &CCalculatorDlg::OnDisplayKeyDown, this);
}

void CCalculatorDlg::OnEnterKey()
{
    // After an operator the default is "=", and after "=" it is the transfer button. So 5 * 3
    // Enter shows 15, and a second Enter ends the dialog.
    Press(m_model.GetDefaultButton());
}

void CCalculatorDlg::OnCancelCommand()
{
    // With nothing to take the result the one button left is the close button.
    Press(m_target ? wxID_CANCEL : calcid::kTransfer);
}

void CCalculatorDlg::TakeTarget(wxWindow* focus)
{
    // A focus inside this dialog or on its own top-level window is no target.
    if (!focus || focus == this || IsDescendant(focus) || focus == wxGetTopLevelParent(this))
        focus = nullptr;
    bool readOnly = false;
    std::string text;
    // The grid is tried before the text control because a cell editor can itself be a wxTextCtrl.
    if (wxGrid* grid = FindGridOf(focus))
    {
        m_kind = kTargetGrid;
        m_target = grid;
        const int row = grid->GetGridCursorRow(), col = grid->GetGridCursorCol();
        if (row < 0 || col < 0)
            readOnly = true;
        else
        {
            readOnly = !grid->IsEditable() || grid->IsReadOnly(row, col);
            // The cell holds the edited text once its editor is committed.
            if (grid->IsCellEditControlShown())
                grid->SaveEditControlValue();
            text = grid->GetCellValue(row, col).utf8_string();
        }
    }
    else if (auto* edit = dynamic_cast<wxTextCtrl*>(focus))
    {
        m_kind = kTargetEdit;
        m_target = edit;
        readOnly = !edit->IsEditable();
        text = edit->GetValue().utf8_string();
    }
    if (m_kind != kTargetNone)
    {
        if (const auto start = CCalculatorModel::CleanStartValue(text))
            m_model.Open(*start);
        else
            m_target = nullptr;
    }
    // A read-only field still supplies the start value, but it takes no result back.
    if (readOnly)
        m_target = nullptr;
    if (!m_target)
    {
        m_kind = kTargetNone;
        m_buttons[calcid::kTransfer]->SetLabel(wxString::FromUTF8(LoadResString(1608)));
        m_buttons[wxID_CANCEL]->Hide();
        Layout();
    }
}

wxButton* CCalculatorDlg::GetButton(int id) const
{
    const auto it = m_buttons.find(id);
    // Looked up with find, so an unknown id adds no null entry to the map.
    return it == m_buttons.end() ? nullptr : it->second;
}

void CCalculatorDlg::ShowModelState()
{
    const wxString shown = wxString::FromUTF8(m_model.GetDisplay());
    if (m_display->GetValue() != shown)
        m_display->ChangeValue(shown);
    m_display->SetInsertionPointEnd();
    m_buttons[calcid::kMemoryRecall]->Enable(m_model.IsMemoryRecallEnabled());
    if (wxButton* def = GetButton(m_model.GetDefaultButton()))
        def->SetDefault();
    for (int beeps = m_model.TakeBeeps(); beeps > 0; --beeps)
        wxBell();
    // The dialog draws no flashes; taking them just empties the list.
    m_model.TakeFlashes();
}

void CCalculatorDlg::Press(int id)
{
    if (id == calcid::kTransfer)
    {
        // This only ends the dialog; RunCalculator does the writing after ShowModal returns.
        EndModal(wxID_OK);
        return;
    }
    if (id == wxID_CANCEL)
    {
        m_target = nullptr;
        EndModal(wxID_CANCEL);
        return;
    }
    m_model.PressButton(id);
    ShowModelState();
    m_display->SetFocus();
}

void CCalculatorDlg::Type(const std::string& text)
{
    // Each byte goes in as one character, so the text has to be ASCII.
    for (unsigned char c : text)
        m_model.TypeChar(c);
    ShowModelState();
}

void CCalculatorDlg::OnButton(wxCommandEvent& event)
{
    Press(event.GetId());
}

void CCalculatorDlg::OnDisplayChar(wxKeyEvent& event)
{
    const wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || event.ControlDown() || event.AltDown())
    {
        event.Skip();
        return;
    }
    if (ch == WXK_ESCAPE)
    {
        event.Skip();
        return;
    }
    if (ch == WXK_RETURN)
    {
        // Enter presses the default button.
        Press(m_model.GetDefaultButton());
        return;
    }
    // The event is not skipped: the control must not insert the character itself, as the model
    // decides what is shown.
    m_model.TypeChar(static_cast<char32_t>(ch));
    ShowModelState();
}

void CCalculatorDlg::OnDisplayKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    // The caret moves as usual, and the next digit is appended instead of starting a new number.
    case WXK_RIGHT: m_model.CursorKey(); break;
    case WXK_DELETE: return; // the display is edited through the calculator only
    default: break;
    }
    event.Skip();
}

void CCalculatorDlg::Transfer()
{
    if (!m_target)
        return;
    const wxString text = wxString::FromUTF8(m_model.GetDisplay().substr(0, 49));
    if (m_kind == kTargetEdit)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(m_target.get());
        if (edit && edit->IsEditable())
        {
            // SetValue clears the modified flag, so MarkDirty has to come after it.
            edit->SetValue(text);
            edit->MarkDirty();
        }
    }
    else if (m_kind == kTargetGrid)
    {
        auto* grid = dynamic_cast<wxGrid*>(m_target.get());
        const int row = grid ? grid->GetGridCursorRow() : -1, col = grid ? grid->GetGridCursorCol() : -1;
        if (grid && row >= 0 && col >= 0 && grid->IsEditable() && !grid->IsReadOnly(row, col))
        {
            // Closed first, or the open editor could later write its old text over the result.
            if (grid->IsCellEditControlShown())
                grid->DisableCellEditControl();
            grid->SetCellValue(row, col, text);
        }
    }
}

int RunCalculator(wxWindow* parent)
{
    if (CCalculatorDlg::IsOpen())
        return 0;
    CCalculatorDlg* dialog = nullptr;
    CModalContainerDlg container(parent, [&dialog](wxWindow* host) -> CContainerPage* {
        dialog = new CCalculatorDlg();
        if (dialog->Create(host))
            return dialog;
        delete dialog;
        dialog = nullptr;
        return nullptr;
    });
    // Relies on the container running the callback inside its constructor.
    if (!dialog)
        return 0;
    container.CentreOnParent();
    const int result = container.ShowModal();
    // Closing without a target also ends with OK; Transfer then returns at once.
    if (result == wxID_OK)
        dialog->Transfer();
    return result;
}
