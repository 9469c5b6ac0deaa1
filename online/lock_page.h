#pragma once

#include <functional>
#include <string>

#include "closing/lock_stamps.h"

class CBokfData;

// The locks of the open closing and of its annual report, the stamps of who
// locked them, and the stamps of the exports that follow a finished closing,
// as the lock-and-export page (14003) handles them. No window code: the page
// binds its two check boxes to the closing's lock fields and calls OnChanged
// after each click.
namespace lockpage
{
constexpr int kPageId = 14003;
constexpr int kPageClosingCheck = 14002;

// Controls of the page.
constexpr int kCtrlLockClosing = 9573;
constexpr int kCtrlLockReport = 9574;
constexpr int kCtrlSieFile = 8084;
constexpr int kCtrlAccountingProgram = 8085;
constexpr int kCtrlOtherPrograms = 2738;
constexpr int kCtrlAuditFile = 1909;
constexpr int kCtrlSend = 8086;
constexpr int kCtrlCombinedExport = 1005;
constexpr int kCtrlStatusLink = 8089;
// Areas whose visibility the page decides.
constexpr int kAreaStatusLink = 8088;
constexpr int kAreaDigital = 8019;
constexpr int kAreaCombinedExport = 8083;

// Positions in CBokfData::m_stamps (closing/lock_stamps.h).
using namespace lockstamps;

// Commands the page's buttons run through the main frame.
constexpr int kCmdClosingTransactionsToSie = 33042;
constexpr int kCmdClosingTransactionsToProgram = 33041;
constexpr int kCmdSendClosing = 33084;
constexpr int kCmdShowActivity = 33088;

// Status 2 ("Färdigställd") in the client-manager program.
constexpr int kStatusFinished = 2;

// Stamps an export made now: the user at `stamp` and the date
// ("YYYY-MM-DD") after it, as the page shows them ("Exporterad av: %s %s");
// the closing changes. `stamp` is one of kStampOtherPrograms, kStampSieFile,
// kStampAccountingProgram, kStampAuditFile.
void RecordExportStamp(CBokfData& closing, int stamp, const std::string& user, const std::string& date);
} // namespace lockpage

// The finished status the client-manager program records for a closing.
struct SClosingStatusReport
{
    std::string companyId;
    std::string yearStart; // YYYY-MM-DD
    std::string yearEnd;
    std::string user;
    std::string activity; // the closing program's two-letter activity code
    int status = lockpage::kStatusFinished;
};

// What the page asks of the program around it.
struct SLockPageServices
{
    // The program option to run the closing check before locking.
    std::function<bool()> checkBeforeLock;
    // A silent closing check: its errors and warnings not marked ready.
    std::function<void(int& errors, int& warnings)> countFindings;
    std::function<void(int pageId)> showPage;
    std::function<void(int commandId)> runCommand;
    // Started by the client-manager program, and not in test mode.
    std::function<bool()> clientManagerMode;
    std::string clientManagerName;
    // The closing's setting to report its status to that program.
    std::function<bool()> statusReporting;
    // The company id of the start data and the activity code of a closing.
    std::string companyId;
    std::string activityCode;
    std::function<void(const SClosingStatusReport&)> reportStatus;
    // The user of the start data, and today as YYYY-MM-DD.
    std::function<std::string()> userName;
    std::function<std::string()> today;
};

// The texts beside the locks and the export buttons.
struct SLockPageTexts
{
    std::string closingLock; // 9575
    std::string reportLock;  // 9576
    // 9577 (other programs), 9578 (SIE file), 9579 (accounting program),
    // 9580 (audit file).
    std::string exports[4];
    std::string sent;    // 9581: always empty
    std::string digital; // 1140
};

class CLockPage
{
public:
    CLockPage(CBokfData& closing, SLockPageServices services);

    // Takes the two lock values as the page opens.
    void Open();
    // A lock check box changed; its new value is already in the closing's
    // field. Applies the change (asking what it must) and stamps it.
    void OnChanged(int ctrlId);
    SLockPageTexts GetTexts() const;
    // The lock check boxes follow the user's write access; the rest is enabled.
    bool IsControlEnabled(int ctrlId) const;
    bool IsAreaVisible(int areaId) const;
    // The page is left: true when a lock differs from the opening's, in
    // which case the closing is marked changed (and a locked annual report
    // locks the closing) and the frame should hear of the change.
    bool Leave();

    // Locks the closing: the closing check's question first, then the
    // client-manager status question, then the stamp. False when the user
    // went to the closing check instead.
    bool LockClosing();

    // "Låst av: %s %s" / "Exporterad av: %s %s" for one user and date pair,
    // empty unless both are set.
    static std::string StampText(const char* format, const std::string& user, const std::string& date);

private:
    CBokfData& m_closing;
    SLockPageServices m_services;
    int m_openedClosingLock = 0;
    int m_openedReportLock = 0;
};
