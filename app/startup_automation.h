#pragma once

#include <string>

struct CCommandLine;
class CAppSettings;
class CMainFrame;

namespace startup
{
// -RegServer / -UnregServer: writes or removes the session bus's service
// file for this program. True when the command line asked for either (the
// start then ends).
bool HandleRegistration(const CCommandLine& line);
// The same without windows (a start before the toolkit): false with the
// reason.
bool ApplyRegistration(const CCommandLine& line, std::string& error);
// A normal start keeps the service file current: written when it is missing
// or starts another program.
void EnsureAutomationRegistration();
// Automation mode: the automation object is served on the session bus, the
// window stays hidden, nothing is asked (a box that would ask is answered
// with its escape button and the call answers "FEL"), and the program ends
// when the last caller has left the bus. False when the bus cannot be had.
bool StartAutomationServer(CMainFrame& window, CAppSettings& settings);
} // namespace startup
