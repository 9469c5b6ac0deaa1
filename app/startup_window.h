#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"

class CAppSettings;
class CProgramAppSupport;
class CMainFrame;
class wxSingleInstanceChecker;
class wxTimer;
class CInstanceChannel;

// The start of the program with its windows: services of the window layer,
// screen check, single instance, run mode, library switches, the main window
// and the closing named on the command line.
class CProgramStartup
{
public:
    // installWindowServices: connect message boxes, progress and file
    // choosers to windows (tests keep their own presenter).
    explicit CProgramStartup(bool installWindowServices = true);
    ~CProgramStartup();
    CProgramStartup(const CProgramStartup&) = delete;
    CProgramStartup& operator=(const CProgramStartup&) = delete;

    // Runs the start on the program's arguments (without the program name).
    // Returns the shown main window, or null when the start ends here. A
    // closing that cannot be opened has been reported; the window stays up
    // without a closing.
    CMainFrame* Run(const std::vector<std::string>& args);
    // The same on other settings than the program-wide ones; they must
    // outlive the program's use of them. They are the program's settings
    // (CAppSettings::Get) until this start is destroyed.
    CMainFrame* Run(const std::vector<std::string>& args, CAppSettings& settings);

    // Runs once the closing's sections are registered and before the main
    // window is made: the program registers its work areas here, so that no
    // area's start-up function finds the closing without its sections.
    void SetBeforeWindow(std::function<void()> beforeWindow) { m_beforeWindow = std::move(beforeWindow); }

    const CProgramStart& GetStart() const { return m_start; }
    // The result of opening the command line's closing (0: opened; -2: none asked).
    int GetOpenResult() const { return m_openResult; }
    // The command the start runs once the window is up (33150, the welcome
    // dialog, when no closing was named; 0 for none). Only the program's own
    // start (with the window services) runs it.
    int GetStartCommand() const { return m_startCommand; }

    // The page the program's window shows first: "Min sida" when its
    // address is set, else "Startsida".
    static int FirstPage(const CAppSettings& settings);

    // Releases the open closing (its lock) when the program ends.
    static void CloseOpenClosing();

private:
    bool CheckScreen() const;
    bool CheckSingleInstance(const std::vector<std::string>& args, CAppSettings& settings);
    // Answers later starts that ask this instance to show itself.
    void ListenForLaterStarts(CMainFrame* window);

    bool m_installWindowServices;
    CProgramStart m_start;
    std::unique_ptr<wxSingleInstanceChecker> m_instanceChecker;
    std::unique_ptr<CInstanceChannel> m_channel;
    std::unique_ptr<wxTimer> m_channelTimer;
    std::string m_channelPath;
    int m_openResult = -2;
    int m_startCommand = 0;
    std::function<void()> m_beforeWindow;
    CAppSettings* m_programSettings = nullptr; // installed by Run
    // The class library's view of the program, installed by Run.
    std::unique_ptr<CProgramAppSupport> m_appSupport;
};
