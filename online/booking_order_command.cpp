#include "online/booking_order_command.h"

namespace bookingorders
{
namespace
{
// The client-manager program must be recent enough and give access to the
// customer's accounting data. With Larnex Fendral linked an old or missing
// program is passed by; the check is then left out.
bool ClientManagerAllows(IBookingOrderSteps& steps, int program)
{
    if (!steps.ClientManagerMode())
        return true;
    if (!bookingexport::IsClientManagerVersionAccepted(steps.ClientManagerVersion()))
    {
        if (program == kProgramFendral)
            return true;
        steps.Warn(kTextVersionTooOld);
        return false;
    }
    if (!steps.ClientManagerGivesAccountingData())
    {
        steps.Warn(kTextNoAccountingData);
        return false;
    }
    return true;
}
} // namespace

std::string ProgramName(int program)
{
    if (program == kProgramFendral)
        return "Larnex Fendral";
    if (program == kProgramPyldra)
        return "Larnex Pyldra";
    return {};
}

void RunBookingOrderExport(IBookingOrderSteps& steps)
{
    if (steps.LinkedProgram() == 0 && !steps.ChooseProgram())
        return;
    const int program = steps.LinkedProgram();
    if (!ClientManagerAllows(steps, program))
        return;
    if (!steps.AllTransactionsBalance())
    {
        const int answer = steps.Ask(kTextUnbalanced, kButtonsUnbalanced);
        if (answer == 3)
            steps.ShowPage(kPageClosingCheck);
        if (answer != 1)
            return;
    }
    if (steps.IsTransactionEditPending())
        return;
    if (!steps.IsWritable() && steps.Ask(kTextReadOnly, kButtonsYesNo) != 1)
        return;
    if (!steps.HasTransactionsToExport())
    {
        steps.Warn(kTextNothingToExport);
        return;
    }
    const std::string path = steps.ExchangeFilePath();
    if (path.empty())
        return;
    if (!steps.WriteBookingOrders(path))
    {
        steps.RemoveExchangeFile(path);
        steps.Warn(kTextStopped);
        return;
    }
    bool handedOver = false;
    if (program == kProgramFendral)
    {
        bool manual = false;
        handedOver = steps.TransferToFendral(path, manual);
        // The user reads the file in by hand: it stays in the store folder.
        if (manual)
            return;
    }
    else if (program == kProgramPyldra)
    {
        handedOver = steps.ImportIntoPyldra(path);
    }
    else
    {
        steps.RemoveExchangeFile(path);
        steps.Warn(kTextProgramCannotImport);
        return;
    }
    steps.RemoveExchangeFile(path);
    bookingexport::FinishExport(handedOver, ProgramName(program), steps);
}
} // namespace bookingorders
