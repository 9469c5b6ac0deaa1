#pragma once

#include <functional>
#include <memory>
#include <string>

class CAutomationApplication;

// The automation server on the D-Bus session bus: the name
// "TRVXTamrell.Application" with one object of three methods (string in,
// string out). Calls arrive on the default GLib main context, which is the
// windows' main loop in the program. Only callers of this user are served;
// the first caller holds the automation lock from before its first method
// runs until it leaves the bus, and any other caller meanwhile gets the lock
// answer. One method runs at a time: a call that arrives while one runs (an
// export's progress window lets the main loop run) waits for its end. A
// holder that leaves while its call runs frees the lock as that call ends.
class CAutomationBus
{
public:
    static constexpr const char* kBusName = "TRVXTamrell.Application";
    static constexpr const char* kObjectPath = "/TRVXTamrell/Application";
    static constexpr const char* kInterface = "TRVXTamrell.Application";

    // `lastCallerLeft` runs when every caller that called has left the bus
    // and none has come for a moment; a caller that comes meanwhile calls it
    // off. The holder's export folders go as soon as it leaves the bus (or,
    // when its call still runs, as soon as that call is over).
    CAutomationBus(CAutomationApplication& application, std::function<void()> lastCallerLeft);
    ~CAutomationBus();
    CAutomationBus(const CAutomationBus&) = delete;
    CAutomationBus& operator=(const CAutomationBus&) = delete;

    // Connects to the session bus (or `address`), registers the object and
    // asks for the name; false with the reason when that fails.
    bool Start(std::string& error, const std::string& address = std::string());
    // Whether the name is ours (after the bus answered).
    bool OwnsName() const;
    // Gives the name up before the server ends. Calls that reached the
    // server before are still answered while the main loop runs; later
    // callers go to a new server.
    void ReleaseName();

    struct CState;

private:
    std::unique_ptr<CState> m_state;
};

// The D-Bus service file that lets the session bus start the program for a
// caller: "<data home>/dbus-1/services/TRVXTamrell.Application.service".
std::string AutomationServiceFilePath();
// Writes it for `program` (started with -Automation); false with the reason.
bool WriteAutomationServiceFile(const std::string& program, std::string& error);
bool RemoveAutomationServiceFile(std::string& error);
// Whether the file is there and starts `program`.
bool AutomationServiceFileNames(const std::string& program);
