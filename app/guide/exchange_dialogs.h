#pragma once

#include <string>

#include "exchange/qmzexchange2.h"

// The exchange component's dialogs in this program: its progress dialog
// (template 202, caption from SetHeaderText), message boxes, questions and
// file choices on the program's own windows.
const QMZExchange2_Dialogs* ProgramExchangeDialogs();

// The component's library: the setting "ExchangeLibrary", else the one the
// build puts beside the program.
std::string ExchangeLibraryPath();

// Makes the exchange service the component over its library; a library that
// cannot be used leaves the service missing (text 26310 at its callers).
void InstallExchangeService();
