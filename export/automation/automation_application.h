#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/automation/automation_lock.h"
#include "export/automation/automation_xml.h"

// How reading a listed closing's fiscal years went.
enum class EYearsRead
{
    kRead,
    kUnreadable, // in use by someone else, damaged, or otherwise not read
    kOtherMode,  // saved by the client-manager program, listed as stand-alone
};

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
    // known) of a closing folder, or why they cannot be read. A client
    // request (one with a customer number) opens it as the client-manager
    // program's closing.
    std::function<EYearsRead(const std::string& closingFolder, bool clientRequest, std::string& start,
                             std::string& end, std::string& interimEnd)>
        readYears;
    // Runs one export kind ("XML", "SIE", ...; `kind` as the request wrote
    // it) of the closing into `exportFolder`, a new folder of this caller's;
    // the file written, or false with a Swedish reason.
    std::function<bool(const std::string& kind, const CAutomationRequest& request, const std::string& closingFolder,
                       const std::string& exportFolder, std::string& path, std::string& error)>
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
    // The caller left: the lock is free again and the export folders made
    // for it are removed.
    void Release();
    ~CAutomationApplication();

private:
    std::string Fail(const std::string& errorText) const;
    static std::string OutsideText(const std::string& path);
    // The request's folder made absolute and checked: empty (with `error`)
    // when it lies outside the data root or does not exist.
    std::string CheckedFolder(const std::string& path, std::string& error) const;

    // A new folder of the user's own (mode 0700, unpredictable name) for one
    // export; empty when none could be made.
    std::string MakeExportFolder();

    CAutomationEnvironment m_env;
    CAutomationLock& m_lock;
    std::vector<std::string> m_exportFolders;
};

// The company form a client-manager request's "CompanyType" names ("AB" 1,
// "Stiftelse" 2, "HB" 3, "Enskild" 4, in any letter case); -1 for any other
// text.
int AutomationCompanyForm(const std::string& companyType);

// A customer number as a folder name: letters, digits, '-' and '_' only.
bool IsPlainCustomerNumber(const std::string& text);
