#pragma once

// Opening a path with its program, at once or deferred until the current
// message (and any modal loop) has returned to the event queue.
//
// Each deferred request carries its own path and show-error flag in a queue,
// so a second request before the first was handled opens both paths.
//
// Finding other programs' windows by title and handing them the foreground
// have no counterpart on the Linux desktop (the window manager decides);
// those functions keep their interface, find nothing and do nothing.

#include "util/value/text_or_id.h"

#include <cstddef>
#include <functional>
#include <string>

// The main window installs the poster: it schedules ProcessDeferredOpens()
// on its event queue. Without one a deferred request is carried out at once.
void SetDeferredOpenPoster(std::function<void()> poster);

// Deferred: queues the request and posts it (true). Immediate: opens the path
// (ShellOpenFile); on failure shows "Det gick inte att öppna filen '...'"
// when asked and answers false.
bool OpenWithShell(bool deferred, const std::string& path, bool showError);

// Carries out every queued request in order; the poster's scheduled call.
void ProcessDeferredOpens();
size_t GetPendingDeferredOpenCount();

// Always false: other programs' windows cannot be searched on this desktop.
bool FindWindowWithTitle(const CTextOrId& title, bool includeExplorer);
bool IsWindowOpen(const CTextOrId& title);
// Nothing to allow: the window manager gives the foreground.
void AllowForegroundForProcess(const CTextOrId& title);
