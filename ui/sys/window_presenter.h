#pragma once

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

// Installs one process-wide window presenter (idempotent).
void InstallWindowMessagePresenter();
