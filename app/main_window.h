#pragma once

#include <string>

#include "app/frame/app_main_frame.h"

// The program's main window: the application frame with the program's own
// title and the open closing shown in the status bar.
class CMainWindow : public CAppMainFrame
{
public:
    CMainWindow();

    // Shows the open closing ("<company> <year>"); empty when none is open.
    void ShowClosingCaption(const std::string& caption);
    std::string GetClosingCaption() const;

    // Opens the About box modally.
    void ShowAbout();
    // The delete dialog for the open closing's company (closingsMode) or
    // for the companies of the data folder.
    void ShowDeleteDialog(bool closingsMode);

    static constexpr int kClosingPane = 3;
    static constexpr int kCmdAbout = 57664;
    static constexpr int kCmdDeleteClosing = 33083;
    static constexpr int kCmdDeleteCompany = 33133;

private:
    void AddDeleteMenu();
};
