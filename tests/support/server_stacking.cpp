/*
 * Asks the X server directly how a window of the program stands. StandingOnServer finds the
 * window's X id, climbs to the frame the manager put around it, and compares that frame's place
 * among the root's children with those of the program's other windows. It then reads the active
 * window, the keyboard focus, the frame's geometry, the work area and the size hints into one
 * SServerStanding. WaitForStandingOnServer repeats this until Holds() is true or the time is up,
 * and the Describe methods turn the result into text for a failure's message.
 */
#include "tests/support/server_stacking.h"

#include <chrono>
#include <map>
#include <sstream>
#include <vector>

#include <wx/nonownedwnd.h>
#include <wx/toplevel.h>

#include "tests/support/window_test.h"

// The display's own calls last: its names clash with the program's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace windowtest
{
namespace
{
// Null when GTK runs on another backend than X11, such as Wayland; the standing then keeps its
// defaults and Holds() is false.
Display* ServerDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_xdisplay(display) : nullptr;
}

// None until the widget is realized, as it has no window of its own before that.
Window ServerWindowOf(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdk && GDK_IS_X11_WINDOW(gdk) ? GDK_WINDOW_XID(gdk) : None;
}

// None for the root window, which has no parent, and when the query fails. This is what ends the
// climbs in FrameOnServer and IsInside.
Window ParentOnServer(Display* display, Window window)
{
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    // Xlib allocates the list of children even though only the parent is wanted, so it is freed
    // here.
    if (children)
        XFree(children);
    return parent;
}

// The child of the root that holds `window`: the manager's frame around it,
// or the window itself where it has none.
Window FrameOnServer(Display* display, Window window)
{
    const Window root = DefaultRootWindow(display);
    for (Window at = window; at != None;)
    {
        const Window parent = ParentOnServer(display, at);
        if (parent == root || parent == None)
            return at;
        at = parent;
    }
    return None;
}

// A window counts as inside itself. PointerRoot is a special focus value and no window id, so it
// must not be queried.
bool IsInside(Display* display, Window window, Window outer)
{
    for (Window at = window; at != None && at != PointerRoot; at = ParentOnServer(display, at))
        if (at == outer)
            return true;
    return false;
}

// The root's children, lowest first, each with its place.
std::map<Window, size_t> StackingOrder(Display* display)
{
    std::map<Window, size_t> order;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return order;
    // XQueryTree lists children from bottom to top, so a higher index means nearer to the viewer.
    for (unsigned i = 0; i < count; ++i)
        order[children[i]] = i;
    if (children)
        XFree(children);
    return order;
}

Window ActiveWindow(Display* display)
{
    const Atom atom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = None;
    // A missing property still returns Success, with no items, so the count and format are checked
    // too. Xlib hands out format 32 items as longs, whatever the size of a long, hence the cast to
    // unsigned long.
    if (XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1 && format == 32)
        active = static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
    if (data)
        XFree(data);
    return active;
}

// A property of CARDINALs on `window`: as many as asked, or none.
std::vector<long> Cardinals(Display* display, Window window, const char* name, long count)
{
    const Atom atom = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long got = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, atom, 0, count, False, XA_CARDINAL, &type, &format, &got, &after,
                           &data) == Success &&
        data && format == 32 && got == static_cast<unsigned long>(count))
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    if (data)
        XFree(data);
    return values;
}

// IsViewable needs every ancestor to be mapped as well, so a window inside an unmapped frame does
// not pass.
bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}
} // namespace

// Edges may touch: a frame 800 wide at x 0 fits an area 800 wide at x 0. A frame without size, as
// in a default standing, is not on screen.
bool SServerStanding::OnScreen() const
{
    return frameWidth > 0 && frameHeight > 0 && frameX >= areaX && frameY >= areaY &&
           frameX + frameWidth <= areaX + areaWidth && frameY + frameHeight <= areaY + areaHeight;
}

std::string SServerStanding::DescribeFrame() const
{
    std::ostringstream text;
    text << "framed at " << frameX << "," << frameY << " " << frameWidth << "x" << frameHeight << " on " << areaX
         << "," << areaY << " " << areaWidth << "x" << areaHeight << (resizable ? "" : ", not resizable");
    return text.str();
}

// Names just the conditions that failed, then the stacking, so a standing that holds gives the
// stacking alone.
std::string SServerStanding::Describe() const
{
    std::ostringstream text;
    text << (mapped ? "" : "not mapped, ") << (topmost ? "" : "not topmost, ")
         << (aboveParent ? "" : "below its parent, ") << (active ? "" : "not the active window, ")
         << (focused ? "" : "without the keyboard focus, ") << "the program's windows lowest first: " << stacking;
    return text.str();
}

SServerStanding StandingOnServer(wxWindow& window)
{
    SServerStanding standing;
    Display* display = ServerDisplay();
    const Window own = ServerWindowOf(window);
    if (!display || own == None)
        return standing;
    // Sends the requests still buffered on this connection and waits until the server has handled
    // them, so the queries below see their effect.
    XSync(display, False);
    const Window frame = FrameOnServer(display, own);
    standing.mapped = Viewable(display, own) && Viewable(display, frame);
    // One snapshot serves all the comparisons below, so the places belong to the same moment.
    const std::map<Window, size_t> order = StackingOrder(display);
    const auto place = [&](Window w) {
        const auto found = order.find(w);
        return found == order.end() ? size_t{0} : found->second;
    };
    const size_t ownPlace = place(frame);
    standing.topmost = true;
    // Keyed by place, so the names come out lowest first; a multimap keeps windows that share a
    // place.
    std::multimap<size_t, std::string> listed;
    for (wxWindow* other : wxTopLevelWindows)
    {
        const Window xid = other->IsShown() ? ServerWindowOf(*other) : None;
        if (xid == None || !Viewable(display, xid))
            continue;
        const Window otherFrame = FrameOnServer(display, xid);
        listed.emplace(place(otherFrame), "\"" + other->GetLabel().utf8_string() + "\"");
        // Just the program's own windows are compared: a window of another program above this one
        // leaves topmost true.
        if (other != &window && place(otherFrame) > ownPlace)
            standing.topmost = false;
    }
    for (const auto& [at, name] : listed)
        standing.stacking += (standing.stacking.empty() ? "" : ", ") + name;
    standing.aboveParent = true;
    // Stays true when the parent is hidden or has no window on the server, since there is nothing
    // to stand above.
    if (wxWindow* parent = window.GetParent() ? wxGetTopLevelParent(window.GetParent()) : nullptr)
        if (const Window parentOwn = parent->IsShown() ? ServerWindowOf(*parent) : None; parentOwn != None)
            standing.aboveParent = place(FrameOnServer(display, parentOwn)) < ownPlace;
    standing.active = ActiveWindow(display) == own;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus often lies in a child window of the top-level one, so the climb goes from the
    // focus up to `own`.
    standing.focused = focus != None && focus != PointerRoot && IsInside(display, focus, own);

    // The frame: the window's place on the root, widened by the extents the
    // manager names (left, right, top, bottom).
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, own, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, own, &attributes);
    std::vector<long> extents = Cardinals(display, own, "_NET_FRAME_EXTENTS", 4);
    if (extents.empty())
        extents.assign(4, 0);
    // For example, a client area of 400x300 at 105,130 with extents 5, 5, 30, 5 gives a frame of
    // 410x335 at 100,100.
    standing.frameX = x - static_cast<int>(extents[0]);
    standing.frameY = y - static_cast<int>(extents[2]);
    standing.frameWidth = attributes.width + static_cast<int>(extents[0] + extents[1]);
    standing.frameHeight = attributes.height + static_cast<int>(extents[2] + extents[3]);
    const std::vector<long> area = Cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", 4);
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    // Where the manager names no work area, the whole root window stands in for it.
    standing.areaX = area.empty() ? 0 : static_cast<int>(area[0]);
    standing.areaY = area.empty() ? 0 : static_cast<int>(area[1]);
    standing.areaWidth = area.empty() ? root.width : static_cast<int>(area[2]);
    standing.areaHeight = area.empty() ? root.height : static_cast<int>(area[3]);
    XSizeHints hints{};
    long supplied = 0;
    const bool hinted = XGetWMNormalHints(display, own, &hints, &supplied) != 0;
    // The size is fixed only if both limits are given and equal in both directions: a minimum of
    // 400x300 with a maximum of 400x600 still counts as resizable.
    standing.resizable = !hinted || !(hints.flags & PMinSize) || !(hints.flags & PMaxSize) ||
                         hints.min_width != hints.max_width || hints.min_height != hints.max_height;
    return standing;
}

SServerStanding WaitForStandingOnServer(wxWindow& window)
{
    SServerStanding standing;
    // Each try overwrites the standing, so after a timeout the caller gets the last reading and
    // can describe what was still wrong.
    WaitFor([&] {
        standing = StandingOnServer(window);
        return standing.Holds();
    }, std::chrono::milliseconds(3000));
    return standing;
}
} // namespace windowtest
