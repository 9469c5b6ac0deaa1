#pragma once

#include <functional>

#include "util/file/message_box.h"

// The message presenter of a program with windows: boxes and the long-text
// dialog as wxWidgets dialogs. The program installs it at start-up unless it
// runs silently.
class CWindowMessagePresenter : public IMessagePresenter
{
public:
    void Beep() override;
    int ShowMessageBox(CMessageBoxRequest& request) override;
    int ShowTextDialog(const CTextDialogRequest& request) override;
};

// The window that shows the long-text requests (the print layer's long-text
// dialog, installed at start-up); without one a request shows nothing and answers IDCANCEL.
void SetTextDialogRunner(std::function<int(const CTextDialogRequest&)> runner);

// The window that shows the boxes of one template of the program's own (the
// restore question, say); the others show as the standard box.
void SetMessageBoxTemplateRunner(int templateId, std::function<int(CMessageBoxRequest&)> runner);

// Installs one process-wide window presenter (idempotent).
void InstallWindowMessagePresenter();
