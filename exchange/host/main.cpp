// The test host as a program (see exchange_host.h).
#include <iostream>

#include "exchange/host/exchange_host.h"
#include "exchange/host/scripted_dialogs.h"

int main(int argc, char** argv)
{
    CScriptedDialogs dialogs;
    return RunExchangeHost(std::vector<std::string>(argv + 1, argv + argc), dialogs, std::cout);
}
