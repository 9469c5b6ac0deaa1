#pragma once

#include <functional>
#include <string>

#include "export/automation/automation_lock.h"
#include "export/automation/automation_xml.h"

// What the automation object needs of the program around it.
struct CAutomationEnvironment
{
    // The program's file version.
    std::string version;
    // Every folder a request names must lie inside this one (after its
    // links and ".." are resolved).
    std::string dataRoot;
    // The folder listed when a request names none.
    std::string defaultDataFolder;
    // The fiscal-year start, end and interim end (YYYY-MM-DD, empty when not
    // known) of a closing folder; false when it cannot be read.
    std::function<bool(const std::string& closingFolder, std::string& start, std::string& end,
                       std::string& interimEnd)>
        readYears;
    // Runs one export of a request that has passed the checks; its answer
    // body and false with a Swedish reason on failure.
    std::function<bool(const CAutomationRequest& request, const std::string& closingFolder, std::string& body,
                       std::string& error)>
        runExport;
};

// The automation object: its three methods, each answering one text in the
// automation dialect. Errors are answered with Status "FEL" and a reason;
// nothing is ever asked. The caller checks who calls; the lock admits one
// object of this user at a time.
class CAutomationApplication
{
public:
    CAutomationApplication(CAutomationEnvironment environment, CAutomationLock& lock);

    std::string GetTamrellVersion();
    std::string GetTamrellInfo(const std::string& request);
    std::string DoTamrellExport(const std::string& request);

    // The answer of an object that cannot take the lock.
    std::string LockAnswer() const;
    // A refusal with the reason, before any request is read.
    std::string RefusedAnswer(const std::string& reason) const { return Fail(reason); }
    bool HoldsLock() const { return m_lock.IsHeld(); }
    // The caller left: the lock is free again.
    void Release() { m_lock.Release(); }

private:
    std::string Fail(const std::string& errorText) const;
    // The request's folder made absolute and checked: empty (with `error`)
    // when it lies outside the data root or does not exist.
    std::string CheckedFolder(const std::string& path, std::string& error) const;

    CAutomationEnvironment m_env;
    CAutomationLock& m_lock;
};

// A customer number as a folder name: letters, digits, '-' and '_' only.
bool IsPlainCustomerNumber(const std::string& text);
