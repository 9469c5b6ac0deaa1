#include "tests/support/window_test.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/window.h>

#include <thread>

namespace windowtest
{
namespace
{
void RunPending()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop)
    {
        while (loop->Pending())
            loop->Dispatch();
    }
    if (wxTheApp)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}
}

void ProcessEvents(std::chrono::milliseconds atLeast)
{
    const auto end = std::chrono::steady_clock::now() + atLeast;
    do
    {
        wxYield();
        RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        ProcessEvents(std::chrono::milliseconds(10));
    }
    return true;
}

std::filesystem::path SaveScreenshot(wxWindow* window, const std::string& name)
{
    if (!window)
        return {};
    window->Raise();
    window->Update();
    ProcessEvents(std::chrono::milliseconds(150));

    const wxRect rect = window->GetScreenRect();
    if (rect.IsEmpty())
        return {};

    wxScreenDC screen;
    wxBitmap bitmap(rect.GetWidth(), rect.GetHeight());
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }

    std::filesystem::path folder = TAMRELL_SCREENSHOT_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path file = folder / (name + ".png");
    if (!bitmap.ConvertToImage().SaveFile(file.string(), wxBITMAP_TYPE_PNG))
        return {};
    return file;
}
}
