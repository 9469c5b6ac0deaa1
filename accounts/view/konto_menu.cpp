#include "accounts/view/konto_menu.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "accounts/account_hooks.h"
#include "accounts/view/konto_dlg.h"
#include "closing/bokf_data.h"
#include "util/file/message_box.h"

namespace
{
CKontoDlg* g_page = nullptr;
}

CKontoDlg* OpenKontoplanPage(wxFrame& frame)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
    {
        PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                        std::string("OK"));
        return nullptr;
    }
    if (g_page)
    {
        g_page->Raise();
        return g_page;
    }
    CKontoHanterare& store = GetKontoHanterare();
    CKontoDlgSetup setup;
    setup.locked = closing.m_closingLocked.GetValue() != 0;
    setup.companyType = store.GetEnvironment().GetCompanyType();
    setup.mapping = store.GetEnvironment().GetMappingTable();
    setup.afterChange = [&closing] { closing.SetModified(true); };
    g_page = new CKontoDlg(&frame, store, setup);
    g_page->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        CKontoDlg* page = g_page;
        g_page = nullptr;
        if (page)
            page->Destroy();
        event.Skip(false);
    });
    g_page->Show();
    return g_page;
}

void AddKontoMenu(wxFrame& frame)
{
    wxMenuBar* bar = frame.GetMenuBar();
    if (!bar)
        return;
    auto* menu = new wxMenu;
    menu->Append(kWxIdKontoplanPage, wxString::FromUTF8("&Kontoplan och saldon..."));
    const int windowIndex = bar->FindMenu(wxString::FromUTF8("Fönster"));
    const wxString title = wxString::FromUTF8("Kon&ton");
    if (windowIndex == wxNOT_FOUND)
        bar->Append(menu, title);
    else
        bar->Insert(static_cast<size_t>(windowIndex), menu, title);
    frame.Bind(wxEVT_MENU, [&frame](wxCommandEvent&) { OpenKontoplanPage(frame); }, kWxIdKontoplanPage);
}
