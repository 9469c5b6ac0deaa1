#include "ui/dialog/modal_container_dlg.h"

#include <wx/dataview.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/extended_dialog.h"

#include <gtk/gtk.h>

namespace
{
// The sizing border and maximize box asked for after the window was made:
// the toolkit tells the window manager a window's functions only as it
// makes it, so without this the manager keeps the window at one size.
void TellManagerSizable(GtkWidget* widget, gboolean minimizable)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window)
        return;
    const unsigned minimize = minimizable ? GDK_FUNC_MINIMIZE : 0;
    gdk_window_set_functions(window, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_RESIZE | GDK_FUNC_CLOSE |
                                                                 GDK_FUNC_MAXIMIZE | minimize));
    gdk_window_set_decorations(window,
                               static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_RESIZEH | GDK_DECOR_TITLE |
                                                            GDK_DECOR_MENU | GDK_DECOR_MAXIMIZE |
                                                            (minimizable ? GDK_DECOR_MINIMIZE : 0)));
}

void MakeSizable(wxTopLevelWindow& window)
{
    window.SetWindowStyleFlag(window.GetWindowStyleFlag() | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    GtkWidget* widget = window.GetHandle();
    if (!widget)
        return;
    gtk_window_set_resizable(GTK_WINDOW(widget), TRUE);
    const gboolean minimizable = (window.GetWindowStyleFlag() & wxMINIMIZE_BOX) != 0;
    // Each time the window is mapped: the toolkit sets the functions it was
    // made with again as it makes the window's display part.
    g_signal_connect_after(widget, "map",
                               G_CALLBACK(+[](GtkWidget* w, gpointer minimize) {
                                   TellManagerSizable(w, GPOINTER_TO_INT(minimize));
                               }),
                               GINT_TO_POINTER(minimizable));
}

// The grids, list views, data views and trees that show a page's rows; a
// list box (a short choice among a few lines) asks for no sizing border.
bool IsList(const wxWindow& window)
{
    return dynamic_cast<const wxGrid*>(&window) || dynamic_cast<const wxListCtrl*>(&window) ||
           dynamic_cast<const wxDataViewCtrl*>(&window) || dynamic_cast<const wxTreeCtrl*>(&window);
}

// Whether the window's sizer lets `item` grow with the window.
bool GrowsInSizer(const wxWindow& item)
{
    const wxWindow* parent = item.GetParent();
    wxSizer* sizer = parent ? parent->GetSizer() : nullptr;
    const wxSizerItem* place = sizer ? sizer->GetItem(const_cast<wxWindow*>(&item), true) : nullptr;
    return place && (place->GetProportion() > 0 || (place->GetFlag() & wxEXPAND));
}

bool HoldsList(const wxWindow& window)
{
    for (const wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel() && ((IsList(*child) && GrowsInSizer(*child)) || HoldsList(*child)))
            return true;
    return false;
}
} // namespace

bool CModalContainerDlg::HoldsGrowingList(const wxWindow& page)
{
    // A page laid out by a sizer, whose list grows with it: the user makes
    // the window larger to see more rows. A page placed by its template
    // keeps the template's border.
    return page.GetSizer() && HoldsList(page);
}

bool CContainerPage::CloseDialog(int code)
{
    auto* container = dynamic_cast<CModalContainerDlg*>(GetParent());
    if (!container || !container->IsModal())
        return false;
    container->EndModal(code);
    return true;
}

CModalContainerDlg::CModalContainerDlg(wxWindow* parent, const PageFactory& createPage, long style)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style)
{
    BindHandlers();
    Adopt(createPage ? createPage(this) : nullptr);
}

CModalContainerDlg::CModalContainerDlg(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style)
{
    BindHandlers();
}

void CModalContainerDlg::Adopt(CContainerPage* page)
{
    m_page = page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_page)
    {
        if (wxWindow* title = m_page->FindWindow(kTitleTextId))
        {
            SetTitle(title->GetLabel());
            title->Hide();
        }
        sizer->Add(m_page, 1, wxEXPAND);
    }
    const bool sizable = m_page && (m_page->WantsSizingBorder() || HoldsGrowingList(*m_page));
    if (sizable)
        MakeSizable(*this);
    SetSizerAndFit(sizer);
    if (sizable)
        SetMinSize(GetSize());
}

int CModalContainerDlg::ShowModal()
{
    if (auto* dialog = dynamic_cast<CPDialog2*>(m_page))
        dialog->FitToWorkArea();
    return wxDialog::ShowModal();
}

void CModalContainerDlg::SizeHostToPage(const SRect& content)
{
    // Before the page is adopted the container takes the page's size then.
    if (!m_page || content.Width() <= 0 || content.Height() <= 0)
        return;
    // Never smaller than the page was designed (its minimum size).
    wxSize client(content.Width(), content.Height());
    client.IncTo(m_page->GetMinSize());
    SetClientSize(client);
    Layout();
}

void CModalContainerDlg::FitHostToWorkArea(const SRect& workArea, bool& vBarFlag, bool& hBarFlag)
{
    if (!m_page)
        return;
    const wxRect now = GetRect();
    // The page's list takes what is left once the whole window, title bar
    // included, is inside the screen.
    const SRect fitted = FitRectIntoWorkArea(SRect::FromSize(now.x, now.y, now.width, now.height),
                                             WorkAreaForFrame(this, workArea), vBarFlag, hBarFlag);
    SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
}

void CModalContainerDlg::BindHandlers()
{
    Bind(wxEVT_CHAR_HOOK, &CModalContainerDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CModalContainerDlg::OnCloseWindow, this);
    // The cancel command of the page's buttons is the page's too.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (event.GetId() == wxID_CANCEL && m_page)
            m_page->OnPageCancel();
        else
            event.Skip();
    });
}

void CModalContainerDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && m_page)
    {
        m_page->OnPageCancel();
        return;
    }
    event.Skip();
}

void CModalContainerDlg::OnCloseWindow(wxCloseEvent& event)
{
    if (m_page && event.CanVeto())
    {
        m_page->OnPageCancel();
        if (IsModal())
            event.Veto();
        return;
    }
    event.Skip();
}
