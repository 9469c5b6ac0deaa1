/*
 * Opens a second connection to the display and grabs the pointer through it, so the server counts
 * the grab as another client's until the destructor ungrabs and disconnects.
 */
#include "tests/support/pointer_held_elsewhere.h"

#include <X11/Xlib.h>

namespace testsupport
{
struct CPointerHeldElsewhere::CState
{
    Display* display = nullptr;
    bool held = false;
};

CPointerHeldElsewhere::CPointerHeldElsewhere() : m_state(std::make_unique<CState>())
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_state->display = display;
    // The synchronous pointer mode freezes pointer events, and nothing here releases them before
    // the ungrab.
    m_state->held = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask | ButtonReleaseMask,
                                 GrabModeSync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
    XSync(display, False);
}

CPointerHeldElsewhere::~CPointerHeldElsewhere()
{
    if (!m_state->display)
        return;
    XUngrabPointer(m_state->display, CurrentTime);
    XSync(m_state->display, False);
    XCloseDisplay(m_state->display);
}

bool CPointerHeldElsewhere::Held() const
{
    return m_state->held;
}
} // namespace testsupport
