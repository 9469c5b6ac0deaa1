#pragma once

#include <ostream>
#include <string>
#include <vector>

class CScriptedDialogs;

// The test host: loads the component's library into its own process and
// runs one command through its C interface with the scripted dialogs, which
// answer "Ja" to every question. Commands (paths absolute):
//   send-closing <lib> <dataDir> <orgNo> <closing> <file>   stand-alone layout
//   receive-closing <lib> <file> <dataDir>                  stand-alone layout
//   send-audit <lib> <customerNo> <orgNo> <fiscalYear> <companyFolder>
//   describe <lib> <auditFile>
//   receive-audit <lib> <auditFile> <dataDirSave>
// Prints what the component answered and every dialog; 0 on S_OK, 1 on
// E_ABORT, 2 when the library or the command could not be used.
int RunExchangeHost(const std::vector<std::string>& args, CScriptedDialogs& dialogs, std::ostream& out);
