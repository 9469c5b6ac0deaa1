#include "ui/sys/window_presenter.h"

#include "ui/sys/message_box_dialog.h"
#include "ui/sys/text_dialog.h"

#include <wx/utils.h>

void CWindowMessagePresenter::Beep()
{
    wxBell();
}

int CWindowMessagePresenter::ShowMessageBox(CMessageBoxRequest& request)
{
    return RunMessageBoxDialog(request);
}

int CWindowMessagePresenter::ShowTextDialog(const CTextDialogRequest& request)
{
    return RunTextDialog(request);
}

void InstallWindowMessagePresenter()
{
    static CWindowMessagePresenter presenter;
    SetMessagePresenter(&presenter);
}
