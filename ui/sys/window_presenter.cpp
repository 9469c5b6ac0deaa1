#include "ui/sys/window_presenter.h"

#include "ui/sys/message_box_dialog.h"

#include <wx/utils.h>

void CWindowMessagePresenter::Beep()
{
    wxBell();
}

int CWindowMessagePresenter::ShowMessageBox(CMessageBoxRequest& request)
{
    return RunMessageBoxDialog(request);
}

namespace
{
std::function<int(const CTextDialogRequest&)>& TextDialogRunner()
{
    static std::function<int(const CTextDialogRequest&)> runner;
    return runner;
}
} // namespace

void SetTextDialogRunner(std::function<int(const CTextDialogRequest&)> runner)
{
    TextDialogRunner() = std::move(runner);
}

int CWindowMessagePresenter::ShowTextDialog(const CTextDialogRequest& request)
{
    return TextDialogRunner() ? TextDialogRunner()(request) : IDCANCEL;
}

void InstallWindowMessagePresenter()
{
    static CWindowMessagePresenter presenter;
    SetMessagePresenter(&presenter);
}
