#pragma once

#include <wx/frame.h>

// The program's top-level window. It stays a plain frame until the main
// frame with its menus, tool bar and navigation takes its place.
class CMainWindow : public wxFrame
{
public:
    CMainWindow();
};
