#include "ui/sys/window_presenter.h"

#include "ui/sys/message_box_dialog.h"

#include <wx/utils.h>

#include <map>

void CWindowMessagePresenter::Beep()
{
    wxBell();
}

namespace
{
std::map<int, std::function<int(CMessageBoxRequest&)>>& TemplateRunners()
{
    static std::map<int, std::function<int(CMessageBoxRequest&)>> runners;
    return runners;
}
} // namespace

void SetMessageBoxTemplateRunner(int templateId, std::function<int(CMessageBoxRequest&)> runner)
{
    if (runner)
        TemplateRunners()[templateId] = std::move(runner);
    else
        TemplateRunners().erase(templateId);
}

int CWindowMessagePresenter::ShowMessageBox(CMessageBoxRequest& request)
{
    const auto runner = TemplateRunners().find(request.templateId);
    if (runner != TemplateRunners().end())
        return runner->second(request);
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
