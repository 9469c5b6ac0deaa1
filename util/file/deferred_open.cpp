/*
 * Opens paths through ShellOpenFile, at once or from a queue, and finds windows of other programs
 * by title. OpenWithShell is both entrance and worker: a deferred call queues the request and
 * triggers the poster, and ProcessDeferredOpens later hands each request back to it as an
 * immediate one. Queue and poster are shared by the whole process without a lock, so the calls
 * belong on one thread.
 */
#include "util/file/deferred_open.h"

#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/app_support.h"
#include "util/value/char_case.h"
#include "util/value/format.h"

#include <deque>

#include <unistd.h>

namespace
{
constexpr unsigned kTextCannotOpen = 847;

struct CRequest
{
    std::string path;
    bool showError;
};

// Built on first use, so it is ready even for a call made during static initialisation.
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
        // Queued before the poster runs, so that a poster which processes the queue straight away
        // finds the request. True then means queued, not opened.
        Pending().push_back({path, showError});
        Poster()();
        return true;
    }
    // Follows the ShellExecute convention: values up to 32 are errors.
    if (ShellOpenFile(path) > 32)
    {
        // A window that already shows the path (a folder's, say) comes forward.
        std::string shown = path;
        // Titles show folders without the final slash: "/data/bok/" is searched as "/data/bok".
        // The root "/" keeps its slash.
        if (shown.size() > 1 && shown.back() == '/')
            shown.pop_back();
        // An empty text is part of every title and would raise an unrelated window, so it is not
        // searched for.
        const std::optional<SDesktopWindow> window =
            shown.empty() ? std::nullopt : FindWindowWithTitle(shown, true);
        if (window)
        {
            AllowForegroundForProcess(nullptr);
            RaiseDesktopWindow(window->id);
        }
        return true;
    }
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
        // Taken off the queue before opening, because a message box shown meanwhile may run events
        // that add requests or call this function again. The loop also handles requests added that
        // way.
        const CRequest request = std::move(Pending().front());
        Pending().pop_front();
        // Passing false matters: with true the request would go back into the queue and the loop
        // would not end.
        OpenWithShell(false, request.path, request.showError);
    }
}

size_t GetPendingDeferredOpenCount()
{
    return Pending().size();
}

// Expects lower-case text. The name may stand anywhere in it, so "org.gnome.nautilus" matches too.
bool IsFileManagerClass(const std::string& lowerClass)
{
    // The desktop's folder windows, as their programs name their class.
    for (const char* name : {"nautilus", "nemo", "caja", "thunar", "pcmanfm", "dolphin", "spacefm"})
        if (lowerClass.find(name) != std::string::npos)
            return true;
    return false;
}

std::optional<SDesktopWindow> FindWindowWithTitle(const CTextOrId& title, bool includeExplorer)
{
    const std::vector<SDesktopWindow> windows = ListDesktopWindows();
    // Returns a copy, since the pointer leads into the local list.
    if (const SDesktopWindow* window = FindWindowWithTitleIn(windows, title, includeExplorer))
        return *window;
    return std::nullopt;
}

// The result points into `windows` and holds only while that vector lives unchanged. With several
// matches the list order decides.
const SDesktopWindow* FindWindowWithTitleIn(const std::vector<SDesktopWindow>& windows, const CTextOrId& title,
                                            bool includeExplorer)
{
    const std::string wanted = LowerText(title.Resolve());
    const CAppSupport* support = GetAppSupport();
    const std::string appTitle = LowerText(LoadResString(support ? support->GetAppTitleId() : CAppSupport::kAppTitleId));
    const long ownPid = static_cast<long>(getpid());
    for (const SDesktopWindow& window : windows)
    {
        // A pid of 0 counts as unknown; such a window is left to the class test below.
        if (window.title.empty() || (window.pid != 0 && window.pid == ownPid))
            continue;
        if (LowerText(window.title).find(wanted) == std::string::npos)
            continue;
        // The program's own windows are never found.
        const std::string lowerClass = LowerText(window.className);
        // An empty title would be found in every class name and exclude all windows, hence the
        // check.
        if (!appTitle.empty() && lowerClass.find(appTitle) != std::string::npos)
            continue;
        if (IsFileManagerClass(lowerClass) && !includeExplorer)
            continue;
        return &window;
    }
    return nullptr;
}

bool IsWindowOpen(const CTextOrId& title)
{
    return FindWindowWithTitle(title, false).has_value();
}

void AllowForegroundForProcess(const CTextOrId&)
{
}
