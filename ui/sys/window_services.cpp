#include "ui/sys/window_services.h"

#include <wx/utils.h>

#include "ui/sys/deferred_open_poster.h"
#include "ui/sys/file_dialogs.h"
#include "ui/sys/progress_window.h"
#include "ui/sys/window_presenter.h"
#include "util/file/key_state.h"

void InstallWindowServices()
{
    InstallWindowMessagePresenter();
    InstallWindowProgressFactory();
    InstallWindowFileDialogPresenter();
    InstallDeferredOpenPoster();
    // The modifier state as the display server reports it now.
    SetShiftCtrlQuery([] { return wxGetKeyState(WXK_SHIFT) && wxGetKeyState(WXK_CONTROL); });
}
