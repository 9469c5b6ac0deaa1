#pragma once

// Opening a path with its program, at once or deferred until the current
// message (and any modal loop) has returned to the event queue.
//
// Each deferred request carries its own path and show-error flag in a queue,
// so a second request before the first was handled opens both paths.
//
// Other programs' windows are found by title on the X display (none without
// one). Letting another process take the foreground has no counterpart on
// this desktop (the window manager decides): that function keeps its
// interface and does nothing; a window found is raised directly.

#include "platform/desktop_windows.h"
#include "util/value/text_or_id.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main window installs the poster: it schedules ProcessDeferredOpens()
// on its event queue. Without one a deferred request is carried out at once.
void SetDeferredOpenPoster(std::function<void()> poster);

// Deferred: queues the request and posts it (true). Immediate: opens the path
// (ShellOpenFile) and brings a window already showing it (its title holds the
// path, folder windows too) to the front; on failure shows "Det gick inte att
// öppna filen '...'" when asked and answers false.
bool OpenWithShell(bool deferred, const std::string& path, bool showError);

// Carries out every queued request in order; the poster's scheduled call.
void ProcessDeferredOpens();
size_t GetPendingDeferredOpenCount();

// The first top-level window of another program whose title holds `title`
// (both lower-cased), or none. The program's own windows (its process, or a
// class that holds its title) never count; the file manager's folder windows
// count only with includeExplorer.
std::optional<SDesktopWindow> FindWindowWithTitle(const CTextOrId& title, bool includeExplorer);
const SDesktopWindow* FindWindowWithTitleIn(const std::vector<SDesktopWindow>& windows, const CTextOrId& title,
                                            bool includeExplorer);
// FindWindowWithTitle without the folder windows.
bool IsWindowOpen(const CTextOrId& title);
// Whether a file manager shows the window of this class.
bool IsFileManagerClass(const std::string& lowerClass);
// Nothing to allow: the window manager gives the foreground.
void AllowForegroundForProcess(const CTextOrId& title);
