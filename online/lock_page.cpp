#include "online/lock_page.h"

#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextLockedBy = 28500;
constexpr int kTextExportedBy = 28501;
constexpr int kTextCheckQuestion = 28502;
constexpr int kButtonsCheckQuestion = 28503;
constexpr int kTextStatusQuestion = 28504;
constexpr int kButtonsStatusQuestion = 28505;

std::string Call(const std::function<std::string()>& source)
{
    return source ? source() : std::string();
}
} // namespace

CLockPage::CLockPage(CBokfData& closing, SLockPageServices services)
    : m_closing(closing), m_services(std::move(services))
{
}

void CLockPage::Open()
{
    m_openedClosingLock = m_closing.m_closingLocked.GetValue();
    m_openedReportLock = m_closing.m_reportLocked.GetValue();
}

namespace lockpage
{
void RecordExportStamp(CBokfData& closing, int stamp, const std::string& user, const std::string& date)
{
    closing.m_stamps[stamp] = user;
    closing.m_stamps[stamp + 1] = date;
    closing.SetModified(true);
}
} // namespace lockpage

std::string CLockPage::StampText(const char* format, const std::string& user, const std::string& date)
{
    if (user.empty() || date.empty())
        return std::string();
    return FormatArgs(format, user, date);
}

bool CLockPage::LockClosing()
{
    if (m_services.checkBeforeLock && m_services.checkBeforeLock() && m_services.countFindings)
    {
        int errors = 0;
        int warnings = 0;
        m_services.countFindings(errors, warnings);
        if (errors > 0 || warnings > 0)
        {
            const int answer = PMessageBoxQuestion(FormatResArgs(kTextCheckQuestion, errors, warnings),
                                                   LoadResString(kButtonsCheckQuestion), 1, 2);
            if (answer == 3)
            {
                m_closing.m_closingLocked = 0;
                if (m_services.showPage)
                    m_services.showPage(lockpage::kPageClosingCheck);
                return false;
            }
            if (answer != 1)
            {
                // "Nej" (or the box could not be shown): the closing stays open.
                m_closing.m_closingLocked = 0;
                return true;
            }
        }
    }
    if (m_services.clientManagerMode && m_services.clientManagerMode() && m_services.statusReporting &&
        m_services.statusReporting())
    {
        const int answer = PMessageBoxQuestion(FormatResArgs(kTextStatusQuestion, m_services.clientManagerName),
                                               LoadResString(kButtonsStatusQuestion), 1, 2);
        if (answer == 1 && m_services.reportStatus)
        {
            SClosingStatusReport report;
            report.companyId = m_services.companyId;
            report.yearStart = m_closing.m_yearStart[0].ToText(2, '-');
            report.yearEnd = m_closing.m_yearEnd[0].ToText(2, '-');
            report.user = Call(m_services.userName);
            report.activity = m_services.activityCode;
            m_services.reportStatus(report);
        }
        else if (answer == 3 && m_services.runCommand)
            m_services.runCommand(lockpage::kCmdShowActivity);
    }
    m_closing.m_stamps[lockpage::kStampClosing] = Call(m_services.userName);
    m_closing.m_stamps[lockpage::kStampClosing + 1] = Call(m_services.today);
    m_closing.SetModified(true);
    return true;
}

void CLockPage::OnChanged(int ctrlId)
{
    if (ctrlId == lockpage::kCtrlLockClosing)
    {
        if (m_closing.m_closingLocked.GetValue() == 0)
        {
            m_closing.m_reportLocked = 0;
            for (int i = lockpage::kStampClosing; i < lockpage::kStampReport + 2; ++i)
                m_closing.m_stamps[i] = "";
            // Marked at once: a save before the page is left keeps the unlock.
            m_closing.SetModified(true);
        }
        else
            LockClosing();
        return;
    }
    if (ctrlId != lockpage::kCtrlLockReport)
        return;
    if (m_closing.m_reportLocked.GetValue() == 0)
    {
        // The annual report alone is opened again; the closing stays locked.
        m_closing.SetModified(true);
        return;
    }
    if (m_closing.m_closingLocked.GetValue() == 0)
    {
        m_closing.m_closingLocked = 1;
        const bool goOn = LockClosing();
        if (m_closing.m_closingLocked.GetValue() == 0)
        {
            // The closing stayed open, so the annual report does too.
            m_closing.m_reportLocked = 0;
            return;
        }
        if (!goOn)
            return;
    }
    m_closing.m_stamps[lockpage::kStampReport] = Call(m_services.userName);
    m_closing.m_stamps[lockpage::kStampReport + 1] = Call(m_services.today);
    m_closing.SetModified(true);
}

SLockPageTexts CLockPage::GetTexts() const
{
    const std::string lockedBy = LoadResString(kTextLockedBy);
    const std::string exportedBy = LoadResString(kTextExportedBy);
    const auto stamp = [this](const std::string& format, int position) {
        return StampText(format.c_str(), m_closing.m_stamps[position].Text(),
                         m_closing.m_stamps[position + 1].Text());
    };
    SLockPageTexts texts;
    if (m_closing.m_closingLocked.GetValue() != 0)
        texts.closingLock = stamp(lockedBy, lockpage::kStampClosing);
    if (m_closing.m_reportLocked.GetValue() != 0)
        texts.reportLock = stamp(lockedBy, lockpage::kStampReport);
    const int exports[4] = {lockpage::kStampOtherPrograms, lockpage::kStampSieFile,
                            lockpage::kStampAccountingProgram, lockpage::kStampAuditFile};
    for (int i = 0; i < 4; ++i)
        texts.exports[i] = stamp(exportedBy, exports[i]);
    // The digital stamp needs only its user.
    const std::string& digitalUser = m_closing.m_stamps[lockpage::kStampDigital].Text();
    if (!digitalUser.empty())
        texts.digital = FormatArgs(exportedBy.c_str(), digitalUser,
                                   m_closing.m_stamps[lockpage::kStampDigital + 1].Text());
    return texts;
}

bool CLockPage::IsControlEnabled(int ctrlId) const
{
    if (ctrlId == lockpage::kCtrlLockClosing || ctrlId == lockpage::kCtrlLockReport)
        return m_closing.m_writeAccess;
    return true;
}

bool CLockPage::IsAreaVisible(int areaId) const
{
    if (areaId == lockpage::kAreaStatusLink)
        return m_services.clientManagerMode && m_services.clientManagerMode();
    return areaId != lockpage::kAreaDigital && areaId != lockpage::kAreaCombinedExport;
}

bool CLockPage::Leave()
{
    if (m_closing.m_closingLocked.GetValue() == m_openedClosingLock &&
        m_closing.m_reportLocked.GetValue() == m_openedReportLock)
        return false;
    m_closing.SetModified(true);
    if (m_closing.m_reportLocked.GetValue() != 0 && m_closing.m_closingLocked.GetValue() == 0)
        m_closing.m_closingLocked = 1;
    // Taken as the new opening values: a second leave has nothing to tell.
    Open();
    return true;
}
