#pragma once

#include "accounts/view/konto_dlg.h"

class wxFrame;
class wxWindow;

// The navigation pages of the chart ("Kontoplan och saldon") and of the
// account summary ("Kontosammanställning").
inline constexpr int kPageKontoplan = 11004;
inline constexpr int kPageKontoSamman = 12006;

// The program command that opens the chart-of-accounts page.
inline constexpr int kCmdKontoplanPage = 33301;

// The main frame's command "Kopplingstabell".
inline constexpr int kCmdKopplingstabell = 32853;

// The main frame's command "V&isa resultat".
inline constexpr int kCmdVisaResultat = 32867;

// Opens (or brings forward) the page; null when no closing is open.
CKontoDlg* OpenKontoplanPage(wxFrame& frame);
// The balance updates from an SIE file and from the accounting program.
inline constexpr int kCmdSaldoFromSie = 33040;
inline constexpr int kCmdSaldoFromProgram = 33039;
// Runs a program command: the work area's that registered it, else the
// main frame's.
void RunWorkCommand(int command, wxWindow* parent);
// "Uppdatera saldo": asks where the balances come from and runs that
// update; false when the user cancelled.
bool AskBalanceUpdate(wxWindow* parent);

// The chart page's ties to the program's open closing (its lock, the
// mapping table, the refreshes after a change); dialogs open on `parent`.
CKontoDlgSetup MakeKontoPageSetup(wxWindow* parent);
// The chart step of the new-closing guide ("Nytt Tamrell - Kontoplan"),
// run modally on the program's account store: wxID_OK after "Nästa >>",
// wxID_CANCEL after "<< Föregående".
int RunKontoGuideStep(wxWindow* parent, int companyType = 1);
// Runs the mapping dialog modally on the open closing; true after a save.
bool RunKopplingDlg(wxWindow* parent);
// "Kopplingstabell" of the start guide: the accounts of the closing being
// made, named by the guide's company and fiscal year (no closing exists
// yet), with no account created or changed there. True after a save.
bool RunKopplingGuideStep(wxWindow* parent, const struct CIktCompany& company);
// Writes the open closing's mapping as the common mapping table of its
// company and year when there is no such file yet; true when written.
bool SaveMissingCommonMappingTable();
