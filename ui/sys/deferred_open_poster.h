#pragma once

// Lets deferred opens run from the application's event queue (after the
// current event and any modal loop have returned to it).
void InstallDeferredOpenPoster();
