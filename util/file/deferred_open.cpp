#include "util/file/deferred_open.h"

#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/format.h"

#include <deque>

namespace
{
constexpr unsigned kTextCannotOpen = 847;

struct CRequest
{
    std::string path;
    bool showError;
};

std::deque<CRequest>& Pending()
{
    static std::deque<CRequest> pending;
    return pending;
}

std::function<void()>& Poster()
{
    static std::function<void()> poster;
    return poster;
}
}

void SetDeferredOpenPoster(std::function<void()> poster)
{
    Poster() = std::move(poster);
}

bool OpenWithShell(bool deferred, const std::string& path, bool showError)
{
    if (deferred && Poster())
    {
        Pending().push_back({path, showError});
        Poster()();
        return true;
    }
    if (ShellOpenFile(path) > 32)
        return true;
    if (showError)
    {
        ShowWarningBox(FormatResArgs(kTextCannotOpen, path));
    }
    return false;
}

void ProcessDeferredOpens()
{
    while (!Pending().empty())
    {
        const CRequest request = std::move(Pending().front());
        Pending().pop_front();
        OpenWithShell(false, request.path, request.showError);
    }
}

size_t GetPendingDeferredOpenCount()
{
    return Pending().size();
}

bool FindWindowWithTitle(const CTextOrId&, bool)
{
    return false;
}

bool IsWindowOpen(const CTextOrId& title)
{
    return FindWindowWithTitle(title, false);
}

void AllowForegroundForProcess(const CTextOrId&)
{
}
