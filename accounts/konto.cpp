/*
 * Stores, loads and compares single accounts, and holds the rules for account numbers and tax-form
 * codes. Write and Read must keep the same field order, because the values are read back by
 * position alone; a change in one needs the matching change in the other. The free functions work
 * on plain numbers and touch no account, and ConvertOldSruCode expects a period code of the form
 * GetDeclarationPeriodCode builds.
 */
#include "accounts/konto.h"

#include <cstdlib>
#include <string>

#include "util/file/cache_file.h"

bool CKonto::Write(CPCacheFile& file) const
{
    file.WriteInt(m_nummer);
    file.WriteString(m_namn);
    file.WriteInt(m_baskonto);
    file.WriteInt(m_faltkod1);
    file.WriteInt(m_faltkod2);
    file.WriteNumber(m_bokfSaldo);
    file.WriteNumber(m_budget);
    file.WriteNumber(m_fgSaldo);
    file.WriteString(m_bilaga);
    file.WriteBool(m_ingarBrRr);
    file.WriteInt(m_status);
    file.WriteInt(m_baskontoKredit);
    file.WriteInt(m_faltkod1Kredit);
    return file.WriteInt(m_faltkod2Kredit);
}

void CKonto::Read(CPCacheFile& file, int fileVersion)
{
    m_nummer = file.ReadInt();
    m_namn = file.ReadString();
    m_baskonto = file.ReadInt();
    m_faltkod1 = file.ReadInt();
    m_faltkod2 = file.ReadInt();
    file.ReadNumber(m_bokfSaldo);
    // Older records hold three more amounts between the book balance and the budget. They have to
    // be read although they are dropped, or the fields after them would be taken from the wrong
    // position.
    if (fileVersion < 80)
    {
        CNum2E discarded;
        for (int i = 0; i < 3; ++i)
            file.ReadNumber(discarded);
    }
    file.ReadNumber(m_budget);
    file.ReadNumber(m_fgSaldo);
    m_bilaga = file.ReadString();
    m_ingarBrRr = file.ReadBool() == 1;
    m_status = file.ReadInt();
    m_baskontoKredit = file.ReadInt();
    m_faltkod1Kredit = file.ReadInt();
    m_faltkod2Kredit = file.ReadInt();
}

bool CKonto::operator==(const CKonto& o) const
{
    // The state is compared besides the raw value, so an empty amount and a zero can count as
    // different.
    const auto same = [](const CNum& a, const CNum& b) {
        return a.GetState() == b.GetState() && a.GetRaw() == b.GetRaw();
    };
    return m_nummer == o.m_nummer && m_namn == o.m_namn && m_baskonto == o.m_baskonto &&
           m_faltkod1 == o.m_faltkod1 && m_faltkod2 == o.m_faltkod2 && same(m_bokfSaldo, o.m_bokfSaldo) &&
           same(m_budget, o.m_budget) && same(m_fgSaldo, o.m_fgSaldo) && m_bilaga == o.m_bilaga &&
           m_ingarBrRr == o.m_ingarBrRr && m_status == o.m_status && m_baskontoKredit == o.m_baskontoKredit &&
           m_faltkod1Kredit == o.m_faltkod1Kredit && m_faltkod2Kredit == o.m_faltkod2Kredit;
}

int GetMainAccountNumber(int number)
{
    // The first four digits of the decimal text.
    while (number > 9999)
        number /= 10;
    return number;
}

bool SplitSruCodes(int value, int& first, int& second)
{
    first = 0;
    second = 0;
    if (value < 100000)
        return false;
    const std::string text = std::to_string(value);
    // 72647353 gives 7264 and 7353.
    first = std::atoi(text.substr(0, 4).c_str());
    second = std::atoi(text.substr(text.size() - 4).c_str());
    return true;
}

int GetDeclarationPeriodCode(int year, int month)
{
    if (year <= 0 || month < 1 || month > 12)
        return 0;
    // September 2017 gives 2017 x 10 + 4 = 20174. The period is one digit, so a later period
    // always has the larger code.
    const int period = month <= 4 ? 1 : month <= 6 ? 2 : month <= 8 ? 3 : 4;
    return year * 10 + period;
}

int ConvertOldSruCode(int number, int code, int periodCode, int companyType)
{
    // An unset date has period code 0, which falls below the limit and leaves the code unchanged.
    if (periodCode < 20174)
        return code;
    if (companyType == 3)
    {
        // The account number must match exactly: 1685 is converted, 16850 is not.
        if (number == 1685 && code == 7264)
            return 7234;
    }
    else if (companyType == 1)
    {
        if (number == 2371 && code == 7353)
            return 7354;
        if ((number == 2473 || number == 2873) && code == 7367)
            return 7369;
        if ((number == 8123 || number == 8133) && code == 7415)
            return 7423;
    }
    return code;
}
