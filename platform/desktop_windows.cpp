#include "platform/desktop_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace
{
// A property of the window as bytes; empty when it is not set.
std::string ReadTextProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data)
    {
        if (actualType == type && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

long ReadPid(Display* display, Window window, Atom property)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &actualType, &format, &count, &after,
                           &data) == Success &&
        data)
    {
        if (actualType == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

struct CAtoms
{
    Atom netName, utf8, netPid;
};

// The client window's facts; false when it has neither a title nor a class
// (a window manager's frame, say).
bool ReadWindow(Display* display, Window window, const CAtoms& atoms, SDesktopWindow& out)
{
    out = SDesktopWindow{};
    out.title = ReadTextProperty(display, window, atoms.netName, atoms.utf8);
    if (out.title.empty())
        out.title = ReadTextProperty(display, window, XA_WM_NAME, XA_STRING);
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint))
    {
        out.className = std::string(hint.res_name ? hint.res_name : "") + ' ' + (hint.res_class ? hint.res_class : "");
        if (hint.res_name)
            XFree(hint.res_name);
        if (hint.res_class)
            XFree(hint.res_class);
    }
    out.pid = ReadPid(display, window, atoms.netPid);
    out.id = window;
    return !out.title.empty() || !out.className.empty();
}

void Collect(Display* display, Window parent, int depth, const CAtoms& atoms, std::vector<SDesktopWindow>& windows)
{
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        SDesktopWindow window;
        if (ReadWindow(display, children[i], atoms, window))
            windows.push_back(std::move(window));
        else if (depth > 0)
            Collect(display, children[i], depth - 1, atoms, windows);
    }
    if (children)
        XFree(children);
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    // A window may go while it is read; it is simply not listed.
    return 0;
}

Display* OpenDisplay()
{
    const char* name = std::getenv("DISPLAY");
    return name && *name ? XOpenDisplay(name) : nullptr;
}
} // namespace

std::vector<SDesktopWindow> ListDesktopWindows()
{
    std::vector<SDesktopWindow> windows;
    Display* display = OpenDisplay();
    if (!display)
        return windows;
    const auto previous = XSetErrorHandler(IgnoreErrors);
    const CAtoms atoms{XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False),
                       XInternAtom(display, "_NET_WM_PID", False)};
    // Two levels below the root reach a client inside a frame and its
    // frame's own decoration window.
    Collect(display, DefaultRootWindow(display), 2, atoms, windows);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return windows;
}

bool RaiseDesktopWindow(unsigned long id)
{
    Display* display = OpenDisplay();
    if (!display)
        return false;
    const auto previous = XSetErrorHandler(IgnoreErrors);
    const Window window = static_cast<Window>(id);
    // The window manager's way (an application's request, source 1), then
    // the stacking order itself for a display without a window manager.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(display, window);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return true;
}
