#include "ui/sys/window_services.h"

#include "ui/sys/deferred_open_poster.h"
#include "ui/sys/file_dialogs.h"
#include "ui/sys/progress_window.h"
#include "ui/sys/window_presenter.h"

void InstallWindowServices()
{
    InstallWindowMessagePresenter();
    InstallWindowProgressFactory();
    InstallWindowFileDialogPresenter();
    InstallDeferredOpenPoster();
}
