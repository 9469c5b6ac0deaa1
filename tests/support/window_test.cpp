/*
 * Drives the toolkit's event loop by hand, so that a test can wait for windows, read their pixels
 * and send them keys. ProcessEvents is the base of it all: WaitFor repeats it between looks at a
 * condition, and WaitFramed is a WaitFor on the window's size. Both picture functions take their
 * pixels from GrabWindow, which raises the window and lets events run before it reads. The caller
 * of GrabWindow owns the pixbuf and must release it.
 */
#include "tests/support/window_test.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <thread>

namespace windowtest
{
namespace
{
void RunPending()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop)
    {
        while (loop->Pending())
            loop->Dispatch();
    }
    if (wxTheApp)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}
}

void ProcessEvents(std::chrono::milliseconds atLeast)
{
    const auto end = std::chrono::steady_clock::now() + atLeast;
    // The body comes before the clock check, so even a zero duration gives one round of events.
    do
    {
        wxYield();
        RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        // The condition is looked at before the clock, so one that came true during the last round
        // still counts. One that holds from the start returns without running any events.
        if (std::chrono::steady_clock::now() >= end)
            return false;
        ProcessEvents(std::chrono::milliseconds(10));
    }
    return true;
}

void WaitFramed(wxWindow& window)
{
    wxSize last = window.GetClientSize();
    int steady = 0;
    WaitFor([&] {
        const wxSize now = window.GetClientSize();
        // A changed size or a hidden window starts the count again. Ten equal looks in a row are
        // needed, with at least 10 ms of events between them, so about 90 ms of rest. A window
        // that never settles is left after the time-out without a report.
        steady = window.IsShownOnScreen() && now == last ? steady + 1 : 0;
        last = now;
        return steady >= 10;
    }, std::chrono::milliseconds(2000));
}

namespace
{
// What the window shows on screen right now, read back from the X server
// through the top-level window that holds it; null on failure.
GdkPixbuf* GrabWindow(wxWindow* window)
{
    if (!window)
        return nullptr;
    window->Raise();
    window->Update();
    ProcessEvents(std::chrono::milliseconds(150));
    wxWindow* top = wxGetTopLevelParent(window);
    GtkWidget* widget = top ? static_cast<GtkWidget*>(top->GetHandle()) : nullptr;
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow)
        return nullptr;
    // Where the top-level's own window lies on the screen, as the server
    // tells it: under a window manager the toolkit's place of a top-level
    // window is that of the manager's frame around it.
    int originX = 0, originY = 0;
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    const wxRect rect = window == top ? wxRect(originX, originY, gdk_window_get_width(gdkWindow),
                                               gdk_window_get_height(gdkWindow))
                                      : window->GetScreenRect();
    if (rect.IsEmpty())
        return nullptr;
    // The source position counts from the top-level's own corner: with the origin at (100, 50), a
    // child at (130, 90) on screen is read from (30, 40).
    return gdk_pixbuf_get_from_window(gdkWindow, rect.GetX() - originX, rect.GetY() - originY, rect.GetWidth(),
                                      rect.GetHeight());
}
} // namespace

std::filesystem::path SaveScreenshot(wxWindow* window, const std::string& name)
{
    GdkPixbuf* pixbuf = GrabWindow(window);
    if (!pixbuf)
        return {};
    std::filesystem::path folder = TAMRELL_SCREENSHOT_DIR;
    // With an error code the call does not throw; a folder that could not be made shows as a
    // failed save below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path file = folder / (name + ".png");
    GError* error = nullptr;
    const bool saved = gdk_pixbuf_save(pixbuf, file.string().c_str(), "png", &error, nullptr);
    g_object_unref(pixbuf);
    if (error)
        g_error_free(error);
    if (!saved)
        return {};
    return file;
}

wxImage ScreenImage(wxWindow* window)
{
    GdkPixbuf* pixbuf = GrabWindow(window);
    if (!pixbuf)
        return {};
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Rows lie stride bytes apart, which can be more than width * channels; an alpha byte,
            // if there is one, is skipped.
            const guchar* p = pixels + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    return image;
}

void ShowAlone(wxWindow* child, wxFrame* frame)
{
    // The frame owns the sizer once it is set.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(child, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    WaitFramed(*frame);
}

std::vector<int> PressCtrlKeys(wxWindow* focus, const std::vector<int>& keys, const std::function<int()>& observe)
{
    std::vector<int> seen;
    wxUIActionSimulator sim;
    for (int key : keys)
    {
        // A simulated key goes to whatever holds the focus, so events run before the press to let
        // the focus arrive, and again after it so that observe sees the outcome.
        focus->SetFocus();
        ProcessEvents();
        sim.Char(key, wxMOD_CONTROL);
        ProcessEvents();
        seen.push_back(observe());
    }
    return seen;
}
}
