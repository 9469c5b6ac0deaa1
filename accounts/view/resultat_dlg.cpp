#include "accounts/view/resultat_dlg.h"

#include <array>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/resultat_texts.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
CKontostellningDlg* g_window = nullptr;
// The amounts are shown, not typed.
constexpr unsigned kAmountStyle = EDITSTYLE_READONLY | static_cast<unsigned>(EDITKIND_TEXT);

wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}
}

CKontostellningDlg::CKontostellningDlg(CKontoHanterare& store, std::function<void()> bookResult)
    : CBaseDialog(kTemplateId), m_store(store), m_bookResult(std::move(bookResult))
{
}

void CKontostellningDlg::CreateControls()
{
    auto* grid = new wxFlexGridSizer(2, 6, 10);
    // Static ids of the template; the last two labels have none.
    const struct
    {
        int labelId, fieldId;
        const char* text;
    } rows[] = {{2667, kIdObokat, "Obokat resultat:"},
                {2668, kIdBokat, "Bokat resultat:"},
                {wxID_ANY, kIdKlass9, "Kontoklass 9:"},
                {wxID_ANY, kIdFg, "Föregående år:"}};
    for (int i = 0; i < 4; ++i)
    {
        grid->Add(new wxStaticText(this, rows[i].labelId, W(rows[i].text)), 0, wxALIGN_CENTER_VERTICAL);
        auto* field = new CPEdit();
        field->alignment = 2; // amounts stand to the right
        field->CreateEdit(this, rows[i].fieldId, kAmountStyle, wxDefaultPosition, wxSize(FromDIP(160), -1),
                          wxTE_READONLY | wxTE_RIGHT);
        m_fields[i] = field;
        grid->Add(field, 0);
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Visa resultat")), 0);
    outer->Add(grid, 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* boka = new wxButton(this, kIdBoka, W("Boka resultat"));
    boka->Enable(static_cast<bool>(m_bookResult));
    buttons->Add(boka, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("&Stäng")), 0);
    outer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_bookResult)
            m_bookResult();
        Refresh4();
        // The booking's dialogs and the page it shows leave the main window
        // active; the window the user booked from takes the keys back, so
        // Esc closes it.
        CallAfter([this] {
            GetParent()->Raise();
            if (wxWindow* close = FindWindow(wxID_CANCEL))
                close->SetFocus();
        });
    }, kIdBoka);
}

bool CKontostellningDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    m_store.InvalidateResultat();
    Refresh4();
    return done;
}

CKontostellningDlg::~CKontostellningDlg()
{
    if (g_window == this)
        g_window = nullptr;
}

bool CKontostellningDlg::Destroy()
{
    if (g_window == this)
        g_window = nullptr;
    if (auto* container = dynamic_cast<CModalContainerDlg*>(GetParent()))
        return container->Destroy();
    return CBaseDialog::Destroy();
}

void CKontostellningDlg::EndDialog(int /*code*/)
{
    Destroy();
}

wxTextCtrl* CKontostellningDlg::GetField(int id) const
{
    for (CPEdit* field : m_fields)
        if (field && field->GetId() == id)
            return field;
    return nullptr;
}

void CKontostellningDlg::Refresh4()
{
    const std::array<std::string, 4> texts = GetResultatTexts(m_store);
    for (int i = 0; i < 4; ++i)
        if (m_fields[i])
            m_fields[i]->SetCtrlText(texts[static_cast<size_t>(i)]);
}

CKontostellningDlg* OpenResultWindow(wxWindow* parent, CKontoHanterare& store, std::function<void()> bookResult)
{
    if (g_window)
    {
        g_window->GetParent()->Raise();
        g_window->SetFocus();
        return g_window;
    }
    // The container is shown without being modal: the program goes on beside it.
    CKontostellningDlg* made = nullptr;
    std::unique_ptr<CModalContainerDlg> container = CreatePageInModalContainer(
        parent, [&] { return new CKontostellningDlg(store, std::move(bookResult)); }, made);
    if (!container)
        return nullptr;
    g_window = made;
    // The window destroys itself when it closes.
    container.release()->Show();
    return g_window;
}

bool IsResultWindowOpen()
{
    return g_window != nullptr;
}

void CloseResultWindow()
{
    if (CKontostellningDlg* window = g_window)
        window->Destroy();
}

void RefreshKontostellningDlg()
{
    if (g_window)
        g_window->Refresh4();
}

namespace
{
BookResultHandler& BookResult()
{
    static BookResultHandler handler;
    return handler;
}
}

void SetBookResultHandler(BookResultHandler handler)
{
    BookResult() = std::move(handler);
}

CKontostellningDlg* OpenProgramResultWindow(wxWindow* parent)
{
    std::function<void()> book;
    // The booking's dialogs belong to the result window: when they close,
    // the window the user booked from is active again.
    if (BookResult())
        book = [parent] {
            if (BookResult())
                BookResult()(g_window ? wxGetTopLevelParent(g_window) : parent);
        };
    return OpenResultWindow(parent, GetKontoHanterare(), std::move(book));
}
