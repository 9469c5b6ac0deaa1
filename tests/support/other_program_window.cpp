#include "tests/support/other_program_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

namespace testsupport
{
namespace
{
// Whether `window` or a window below it, at most `depth` levels down, is a
// client the window manager manages.
bool HoldsClient(Display* display, Window window, Atom state, int depth)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                           &data) == Success &&
        type != None)
    {
        if (data)
            XFree(data);
        return true;
    }
    if (data)
        XFree(data);
    if (depth <= 0)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = HoldsClient(display, children[i], state, depth - 1);
    if (children)
        XFree(children);
    return found;
}
} // namespace

struct COtherProgramWindow::CState
{
    Display* display = nullptr;
    Window window = 0;
};

COtherProgramWindow::COtherProgramWindow(const std::string& title, const std::string& className)
    : m_state(std::make_unique<CState>())
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_state->display = display;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 40, 40, 300, 200, 0, 0, 0xFFFFFF);
    m_state->window = window;
    XStoreName(display, window, title.c_str());
    std::string name = className;
    XClassHint hint{};
    hint.res_name = name.data();
    hint.res_class = name.data();
    XSetClassHint(display, window, &hint);
    XMapWindow(display, window);
    XSync(display, False);
    // A window manager maps it in its own time: the window is on the
    // desktop once the server shows it.
    for (int tries = 0; tries < 400; ++tries)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            break;
        usleep(5000);
    }
}

COtherProgramWindow::~COtherProgramWindow()
{
    if (!m_state->display)
        return;
    XDestroyWindow(m_state->display, m_state->window);
    XCloseDisplay(m_state->display);
}

bool COtherProgramWindow::Made() const
{
    return m_state->display != nullptr;
}

bool COtherProgramWindow::OnTop() const
{
    Display* display = m_state->display;
    if (!display)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // A window manager keeps windows of its own mapped above the clients'
    // frames (its tiny check window, its pop-ups): only a window that is or
    // holds a client (the manager marks a client with WM_STATE) is one the
    // user sees; on a display without a manager every window counts.
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const bool managed = HoldsClient(display, DefaultRootWindow(display), state, 3);
    Window top = 0; // the list runs from the bottom up
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            (!managed || HoldsClient(display, children[i], state, 2)))
            top = children[i];
    }
    if (children)
        XFree(children);
    // Under a window manager the root's child is the manager's frame around
    // the window.
    for (Window at = m_state->window; at && at != root;)
    {
        if (at == top)
            return true;
        Window atRoot = 0, atParent = 0;
        Window* atChildren = nullptr;
        unsigned int atCount = 0;
        if (!XQueryTree(display, at, &atRoot, &atParent, &atChildren, &atCount))
            return false;
        if (atChildren)
            XFree(atChildren);
        at = atParent;
    }
    return false;
}
} // namespace testsupport
