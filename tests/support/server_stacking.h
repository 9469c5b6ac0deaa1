#pragma once

#include <string>

class wxWindow;

namespace windowtest
{
// What the X server and its window manager say of a top-level window, not
// what the toolkit believes: where the window's frame stands in the
// server's stacking order, and whether the manager names it the active
// window and the server's keyboard focus lies in it.
struct SServerStanding
{
    bool mapped = false;
    // Its frame stands above the frame of every other mapped window of the program.
    bool topmost = false;
    // Its frame stands above its parent's frame (true when it has no parent).
    bool aboveParent = false;
    // _NET_ACTIVE_WINDOW names it.
    bool active = false;
    // The server's input focus is the window or one inside it.
    bool focused = false;
    // The program's mapped windows, lowest first, for a failure's message.
    std::string stacking;
    // The window with the manager's frame around it, on the root window,
    // and the work area of the screen (the root less the manager's panels).
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    // The size hints let the user change its size.
    bool resizable = false;

    // The frame lies wholly within the work area.
    bool OnScreen() const;
    std::string DescribeFrame() const;

    bool Holds() const { return mapped && topmost && aboveParent && active && focused; }
    std::string Describe() const;
};

// The standing of `window` (a shown top-level window of the program) as
// the server tells it now.
SServerStanding StandingOnServer(wxWindow& window);

// Waits until the manager has raised and focused `window`, at most a few
// seconds (it maps and focuses in its own time), and answers its standing.
SServerStanding WaitForStandingOnServer(wxWindow& window);
} // namespace windowtest
