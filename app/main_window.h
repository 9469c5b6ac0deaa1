#pragma once

#include <memory>
#include <string>

#include "app/frame/app_main_frame.h"

class CAutoSaveTimer;
namespace appsetup
{
struct SSetupValues;
}

// The program's main window: the application frame with the program's own
// title and the open closing shown in the status bar.
class CMainWindow : public CAppMainFrame
{
public:
    CMainWindow();
    ~CMainWindow() override;

    // Shows the open closing ("<company> <year>"); empty when none is open.
    void ShowClosingCaption(const std::string& caption);
    std::string GetClosingCaption() const;

    // Opens the About box modally.
    void ShowAbout();
    // The delete dialog for the open closing's company (closingsMode) or
    // for the companies of the data folder.
    void ShowDeleteDialog(bool closingsMode);

    // The settings command: the program settings dialog, and after OK its
    // values taken into the settings and the frame.
    void ShowSettingsDialog();
    void ApplySettingsDialog(const appsetup::SSetupValues& values);
    // Starts automatic saving by the setting "AutoSave" (at start-up).
    void StartAutoSave();
    CAutoSaveTimer& GetAutoSave() const { return *m_autoSave; }

    static constexpr int kClosingPane = 3;
    static constexpr int kCmdAbout = 57664;
    static constexpr int kCmdDeleteClosing = 33083;
    static constexpr int kCmdDeleteCompany = 33133;
    static constexpr int kCmdSettings = 33057;

private:
    void AddDeleteMenu();
    void AddSettingsMenu();

    std::unique_ptr<CAutoSaveTimer> m_autoSave;
};
