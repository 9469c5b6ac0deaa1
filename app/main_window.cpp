#include "app/main_window.h"

CMainWindow::CMainWindow()
    : wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(1024, 720))
{
}
