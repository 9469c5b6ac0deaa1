#pragma once

#include <memory>

class CPrintHandler;
class CRRFunkData;
class IChangeLock;

// The command that prints the income statement by function ("Funktions-
// indelad resultatrapport"); the print centre takes it over later.
inline constexpr int kCmdFunkIncomeStatement = 23350;

// Registers the commands of the report values with the work registry and
// installs their hooks (InstallValuesHooks).
void RegisterValuesWork();
// The program's report values: the statement by function's allocation keys,
// the heading marks of moved key ratios, the report fields' reload after a
// key-ratio computation, the zero text ("Nollsaldorepresentation") and short
// headings ("KortRRRubrik") settings, and the key ratios seeded after every
// read of the program's closing.
void InstallValuesHooks();

// A print job of the statement; the statement must outlive the job.
std::unique_ptr<CPrintHandler> MakeFunkPrintJob(CRRFunkData& statement);

// The lock question of the open closing, for the dialogs that change it
// (CTamrellBaseDialog::SetChangeLock).
IChangeLock& GetClosingChangeLock();
