#pragma once

// A main frame for window tests: its settings file in a fresh folder of its
// own, shown with navigation entries, closed and the folder removed after
// the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "tests/support/window_test.h"

namespace frametest
{
// The start page and the basic-data page under "Start".
inline const std::vector<SNavigateEntry> kStartAndBasicData = {
    {10000, "Startsida", 0},
    {11000, "Start", 0},
    {11002, "Grunduppgifter", 11000},
};

template <class Frame = CAppMainFrame>
class CFrameTest : public ::testing::Test
{
protected:
    // The frame, with "TAMRELL.INI" in the fresh folder "<folder>-<process id>"
    // of the temp folder: test runs of other builds at the same time use
    // the same folder names and must not remove or write each other's files.
    Frame* MakeFrame(const std::string& folder)
    {
        dir = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ini = (dir / "TAMRELL.INI").string();
        frame = new Frame("Tamrell", ini.c_str());
        return frame;
    }
    void ShowFrame(const std::vector<SNavigateEntry>& entries, int width, int height)
    {
        frame->SetNavigateEntries(entries);
        frame->SetSize(width, height);
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    }
    void TearDown() override
    {
        if (frame && GetAppMainFrame() == frame)
        {
            frame->Close(true);
            windowtest::ProcessEvents();
        }
        std::filesystem::remove_all(dir);
    }

    // Sends a command to the frame, as its menu, key or tool bar does.
    void Send(int command)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // The enabled state the frame gives a command's menu item or tool.
    bool IsEnabled(int command)
    {
        wxUpdateUIEvent event(WxCommandId(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }

    std::filesystem::path dir;
    std::string ini;
    Frame* frame = nullptr;
};
} // namespace frametest
