#include "accounts/view/resultat_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/resultat_texts.h"

namespace
{
CKontostellningDlg* g_window = nullptr;

wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}
}

CKontostellningDlg::CKontostellningDlg(wxWindow* parent, CKontoHanterare& store, std::function<void()> bookResult)
    : wxDialog(parent, wxID_ANY, W("Visa resultat"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_store(store), m_bookResult(std::move(bookResult))
{
    auto* grid = new wxFlexGridSizer(2, 6, 10);
    const std::pair<int, const char*> rows[] = {
        {kIdObokat, "Obokat resultat:"}, {kIdBokat, "Bokat resultat:"}, {kIdKlass9, "Kontoklass 9:"}, {kIdFg, "Föregående år:"}};
    for (int i = 0; i < 4; ++i)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, W(rows[i].second)), 0, wxALIGN_CENTER_VERTICAL);
        m_fields[i] = new wxTextCtrl(this, rows[i].first, wxString(), wxDefaultPosition, wxSize(160, -1),
                                     wxTE_READONLY | wxTE_RIGHT);
        grid->Add(m_fields[i], 0);
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* boka = new wxButton(this, kIdBoka, W("Boka resultat"));
    boka->Enable(static_cast<bool>(m_bookResult));
    buttons->Add(boka, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("&Stäng")), 0);
    outer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
    SetSizerAndFit(outer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_bookResult)
            m_bookResult();
        Refresh4();
        // The booking's dialogs and the page it shows leave the main window
        // active; the window the user booked from takes the keys back, so
        // Esc closes it.
        CallAfter([this] {
            Raise();
            if (wxWindow* close = FindWindow(wxID_CANCEL))
                close->SetFocus();
        });
    }, kIdBoka);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (g_window == this)
            g_window = nullptr;
        Destroy();
    });
    m_store.InvalidateResultat();
    Refresh4();
}

CKontostellningDlg::~CKontostellningDlg()
{
    if (g_window == this)
        g_window = nullptr;
}

wxTextCtrl* CKontostellningDlg::GetField(int id) const
{
    for (wxTextCtrl* field : m_fields)
        if (field && field->GetId() == id)
            return field;
    return nullptr;
}

void CKontostellningDlg::Refresh4()
{
    const std::array<std::string, 4> texts = GetResultatTexts(m_store);
    for (int i = 0; i < 4; ++i)
        if (m_fields[i])
            m_fields[i]->ChangeValue(W(texts[static_cast<size_t>(i)]));
}

CKontostellningDlg* OpenResultWindow(wxWindow* parent, CKontoHanterare& store, std::function<void()> bookResult)
{
    if (g_window)
    {
        g_window->Raise();
        g_window->SetFocus();
        return g_window;
    }
    g_window = new CKontostellningDlg(parent, store, std::move(bookResult));
    g_window->Show();
    return g_window;
}

bool IsResultWindowOpen()
{
    return g_window != nullptr;
}

void CloseResultWindow()
{
    if (CKontostellningDlg* window = g_window)
    {
        g_window = nullptr;
        window->Destroy();
    }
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
                BookResult()(g_window ? static_cast<wxWindow*>(g_window) : parent);
        };
    return OpenResultWindow(parent, GetKontoHanterare(), std::move(book));
}
