/*
 * Gives the first output of the X display a mode made for the test, and puts the former mode and
 * screen size back when the object goes. The constructor notes the old values in SState before it
 * changes anything, and the destructor works from them. Both end by waiting until wxWidgets
 * reports the expected width, so code that follows sees the new geometry.
 */
#include "tests/app/small_screen.h"

#include <cstring>
#include <string>

#include <wx/display.h>

#include "tests/support/window_test.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

// Defined here so that the header needs no Xlib or Xrandr include, whose macros would reach
// everything that includes it.
struct CSmallScreen::SState
{
    Display* display = nullptr;
    Window root = 0;
    XRRScreenResources* resources = nullptr;
    RRMode mode = 0;
    RRMode oldMode = 0;
    Rotation rotation = RR_Rotate_0;
    int width = 0, height = 0, widthMm = 0, heightMm = 0;
    bool made = false;
};

CSmallScreen::CSmallScreen(int width, int height) : m_state(std::make_unique<SState>())
{
    SState& s = *m_state;
    s.display = XOpenDisplay(nullptr);
    if (!s.display)
        return;
    s.root = DefaultRootWindow(s.display);
    const int screen = DefaultScreen(s.display);
    s.width = DisplayWidth(s.display, screen);
    s.height = DisplayHeight(s.display, screen);
    s.widthMm = DisplayWidthMM(s.display, screen);
    s.heightMm = DisplayHeightMM(s.display, screen);
    s.resources = XRRGetScreenResources(s.display, s.root);
    // Leaves `made` false, so the destructor restores nothing and only frees what was opened.
    if (!s.resources || s.resources->ncrtc < 1 || s.resources->noutput < 1)
        return;
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(s.display, s.resources, s.resources->crtcs[0]);
    s.oldMode = crtc->mode;
    s.rotation = crtc->rotation;
    XRRFreeCrtcInfo(crtc);
    XRRModeInfo mode;
    std::memset(&mode, 0, sizeof mode);
    std::string name = std::to_string(width) + "x" + std::to_string(height) + "-test";
    mode.width = static_cast<unsigned>(width);
    mode.height = static_cast<unsigned>(height);
    // 60 frames a second with the blanking of the common modes.
    mode.hTotal = static_cast<unsigned>(width * 4 / 3);
    mode.vTotal = static_cast<unsigned>(height + 28);
    // The refresh rate is dotClock / (hTotal * vTotal). For 800 x 600 the totals are 1066 and 628,
    // which gives a clock of 40,166,880 Hz.
    mode.dotClock = 60ul * mode.hTotal * mode.vTotal;
    mode.name = name.data();
    mode.nameLength = static_cast<unsigned>(name.size());
    s.mode = XRRCreateMode(s.display, s.root, &mode);
    XRRAddOutputMode(s.display, s.resources->outputs[0], s.mode);
    XRRSetCrtcConfig(s.display, s.resources, s.resources->crtcs[0], CurrentTime, 0, 0, s.mode, s.rotation,
                     s.resources->outputs, 1);
    // About 100 pixels an inch, as the common screens of that size.
    XRRSetScreenSize(s.display, s.root, width, height, width / 4, height / 4);
    XSync(s.display, False);
    s.made = true;
    windowtest::WaitFor([width] { return wxDisplay(0u).GetGeometry().GetWidth() == width; });
}

CSmallScreen::~CSmallScreen()
{
    SState& s = *m_state;
    if (s.made)
    {
        // The screen gets its old size before the CRTC gets its old mode, the reverse of the
        // constructor, because RandR refuses a CRTC that reaches outside the screen.
        XRRSetScreenSize(s.display, s.root, s.width, s.height, s.widthMm, s.heightMm);
        XRRSetCrtcConfig(s.display, s.resources, s.resources->crtcs[0], CurrentTime, 0, 0, s.oldMode, s.rotation,
                         s.resources->outputs, 1);
        // A mode can be destroyed only when no output lists it, and leave the output only when no
        // CRTC shows it.
        XRRDeleteOutputMode(s.display, s.resources->outputs[0], s.mode);
        XRRDestroyMode(s.display, s.mode);
        XSync(s.display, False);
        const int width = s.width;
        windowtest::WaitFor([width] { return wxDisplay(0u).GetGeometry().GetWidth() == width; });
    }
    if (s.resources)
        XRRFreeScreenResources(s.resources);
    if (s.display)
        XCloseDisplay(s.display);
}

bool CSmallScreen::Made() const
{
    return m_state->made;
}
