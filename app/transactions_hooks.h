#pragma once

#include "transactions/view/proc_dlg.h"

// Registers the settings dialogs of the closing transactions and analyses
// (the rates dialog and the report font) on the program settings dialog.
void RegisterTransactionsHooks();

// The setting that names the HTTPS address of the rates file; empty (the
// default) leaves the download off.
inline constexpr char kRatesAddressKey[] = "LarnexRatesAddress";

// The rates dialog's files and its reload: the rates file of the program's
// rates store (its shared source), read back into that store after a save.
CProcDlgSetup MakeRatesDialogSetup();
