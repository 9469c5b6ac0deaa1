#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class wxFrame;
class wxImage;
class wxWindow;

namespace windowtest
{
// Lets the event loop run until idle, so that shown windows are mapped,
// laid out and painted before a test looks at them.
void ProcessEvents(std::chrono::milliseconds atLeast = std::chrono::milliseconds(50));

// Runs events until the condition holds or the time-out passes; returns the condition.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// Waits until a shown top-level window has been framed by the window
// manager: its size has stayed the same for a while (at most two seconds).
// A layout read before then is the one made for the size before the frame.
void WaitFramed(wxWindow& window);

// Saves what the window shows on screen (a top-level window without the
// window manager's frame around it), as
// <build>/screenshots/<name>.png and returns the file's path (empty on failure).
std::filesystem::path SaveScreenshot(wxWindow* window, const std::string& name);
// What the window shows on screen, as SaveScreenshot takes it, as an image (empty on failure).
wxImage ScreenImage(wxWindow* window);

// Lets `child`, made inside `frame`, fill the frame alone, shows the frame
// and waits until the window manager has framed it.
void ShowAlone(wxWindow* child, wxFrame* frame);

// Presses each key with Ctrl as the user does, the focus put on `focus`
// before every press, and answers what `observe` saw after each press.
std::vector<int> PressCtrlKeys(wxWindow* focus, const std::vector<int>& keys, const std::function<int()>& observe);
}
