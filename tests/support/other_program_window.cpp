#include "tests/support/other_program_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport
{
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
    Window top = 0; // the list runs from the bottom up
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            top = children[i];
    }
    if (children)
        XFree(children);
    return top == m_state->window;
}
} // namespace testsupport
