/*
 * Holds one process-wide runner that, once set, takes over from ShowModal, and ends dialogs
 * whether they run modally or are merely shown.
 */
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

void FinishSieDialog(CBaseDialog& dialog, int code)
{
    if (dialog.IsChildPage() || dialog.IsEmbedded())
        return;
    auto* container = dynamic_cast<wxDialog*>(dialog.GetParent());
    // Read before EndDialog, so the test sees the container's state from before the call; a modal
    // container gets nothing further here.
    const bool shownOnly = container && !container->IsModal();
    dialog.EndDialog(code);
    if (shownOnly)
    {
        container->SetReturnCode(code);
        container->Hide();
    }
}
