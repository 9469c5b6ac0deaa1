/*
 * Guards changes to the closing and its annual report with two lock flags and the read-only state,
 * and derives a few facts from the closing fields. IsLocked only reports the state, while
 * ConfirmUnlockForChange may ask the user, clear locks and mark the closing modified.
 */
#include "closing/base_bokf_data.h"

#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrUnlockReport = 23302;
constexpr int kStrUnlockClosing = 23303;
constexpr int kStrYesNo = 23304;

bool AskUnlock(int textId)
{
    // Any answer other than 1 counts as no, and the lock stays.
    return PMessageBoxQuestion(LoadResString(textId), LoadResString(kStrYesNo)) == 1;
}
} // namespace

bool CBaseBokfData::ConfirmUnlockForChange(int part)
{
    if (!m_writeAccess)
    {
        TellNotChangeable();
        return false;
    }
    // Only the report's own lock is tested for this part; a locked closing does not lead to a
    // question here.
    if (part == kPartAnnualReport && m_reportLocked.GetValue() != 0)
    {
        if (!AskUnlock(kStrUnlockReport))
            return false;
        SetModified(true);
        m_reportLocked = 0;
        RefreshStatus();
        return true;
    }
    if (part == kPartClosing && m_closingLocked.GetValue() != 0)
    {
        if (!AskUnlock(kStrUnlockClosing))
            return false;
        m_closingLocked = 0;
        m_reportLocked = 0;
        SetModified(true);
        RefreshStatus();
        return true;
    }
    // Reached when the part is not locked: no question is asked, but the closing is still marked
    // modified.
    SetModified(true);
    return true;
}

bool CBaseBokfData::IsLocked(int part) const
{
    if (!m_writeAccess)
        return true;
    // Any part other than kPartAnnualReport is judged by the closing's lock.
    return part == kPartAnnualReport ? m_reportLocked.GetValue() != 0 : m_closingLocked.GetValue() != 0;
}

std::string CBaseBokfData::GetChartTypeName() const
{
    switch (m_baseChartOfAccounts)
    {
    case 1: return "BAS96";
    case 2: return "EUBAS97";
    case 3: return "NE2007";
    default: return std::string();
    }
}

std::string CBaseBokfData::GetChartTypeNameForMapping() const
{
    switch (m_baseChartOfAccounts)
    {
    case 1: return "BAS95";
    case 2: return "EUBAS";
    case 3: return "NE2007";
    default: return std::string();
    }
}

int CBaseBokfData::DeclarationPeriod() const
{
    // A missing year end counts as December and gives period 4.
    const int month = m_yearEnd[0].HasValue() ? m_yearEnd[0].GetMonth() : 12;
    if (month <= 4)
        return 1;
    if (month <= 6)
        return 2;
    if (month <= 8)
        return 3;
    return 4;
}

bool CBaseBokfData::HasNoPreviousYear() const
{
    return !m_yearStart[1].HasValue() && !m_yearEnd[1].HasValue();
}

bool CBaseBokfData::HasVoucherData() const { return m_voucherCount && m_voucherCount() > 0; }

std::string CBaseBokfData::NormaliseLockFlags()
{
    std::string names;
    const auto check = [&](CDInt& flag, const char* name) {
        const int value = flag.GetValue();
        if (value == 0 || value == 1)
            return;
        // Any odd value, negative ones included, becomes 1. A closing flag of 5 and a report flag
        // of 2 return "bokslut (5), årsredovisning (2)".
        flag = 1;
        if (!names.empty())
            names += ", ";
        names += name + std::string(" (") + std::to_string(value) + ")";
    };
    check(m_closingLocked, "bokslut");
    check(m_reportLocked, "årsredovisning");
    return names;
}
