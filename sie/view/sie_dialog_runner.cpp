#include "sie/view/sie_dialog_runner.h"

namespace
{
CSieDialogRunner& Runner()
{
    static CSieDialogRunner runner;
    return runner;
}
} // namespace

int RunSieDialog(wxDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog.ShowModal();
}

void SetSieDialogRunner(CSieDialogRunner runner)
{
    Runner() = std::move(runner);
}

void FinishSieDialog(wxDialog& dialog, int code)
{
    if (dialog.IsModal())
        dialog.EndModal(code);
    else
    {
        dialog.SetReturnCode(code);
        dialog.Hide();
    }
}
