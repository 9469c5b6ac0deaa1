/*
 * Remembers one document's last submission for signing and checks the time text that goes with it.
 * SetSent fills the record after a send; Save and Load move its three strings through the
 * closing's cache file in the same fixed order. IsSigningTimeText guards the time on both the way
 * out and the way in.
 */
#include "closing/signing_submission.h"

#include <ctime>

#include "util/file/cache_file.h"
#include "util/value/char_case.h"
#include "util/value/date.h"

namespace
{
// The caller must make sure that at + count lies within the text; IsSigningTimeText does so by
// testing the length first.
bool Digits(const std::string& text, size_t at, size_t count, int& value)
{
    value = 0;
    for (size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

bool IsSigningTimeText(const std::string& t)
{
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != '.' || t[16] != '.')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(t, 0, 4, year) || !Digits(t, 5, 2, month) || !Digits(t, 8, 2, day) || !Digits(t, 11, 2, hour) ||
        !Digits(t, 14, 2, minute) || !Digits(t, 17, 2, second))
        return false;
    // A leap second such as "23.59.60" is refused.
    return CPDate::IsValidDate(year, month, day, kDateRangeFull) && hour < 24 && minute < 60 && second < 60;
}

std::string CurrentSigningTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters and a NUL.
    char buffer[24];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H.%M.%S", &local);
    return buffer;
}

void CSigningSubmission::Clear()
{
    m_documentId.clear();
    m_sentAt.clear();
    m_sentBy.clear();
}

bool CSigningSubmission::Save(CPCacheFile& file)
{
    return file.WriteString(m_documentId) && file.WriteString(IsSigningTimeText(m_sentAt) ? m_sentAt : std::string()) &&
           file.WriteString(m_sentBy);
}

bool CSigningSubmission::Load(CPCacheFile& file)
{
    // Cleared before reading, so a failed load leaves an empty record and not the previous one.
    Clear();
    std::string id = file.ReadString();
    std::string sentAt = file.ReadString();
    std::string sentBy = file.ReadString();
    if (!file.IsOk())
        return false;
    m_documentId = std::move(id);
    // A sent-at that is no time loses only the time, not the record.
    if (IsSigningTimeText(sentAt))
        m_sentAt = std::move(sentAt);
    m_sentBy = std::move(sentBy);
    return true;
}

bool CSigningSubmission::SetSent(const std::string& documentId, const std::string& user, const std::string& now)
{
    // A refused id leaves an earlier submission in place. `now` is not checked here; Save writes
    // an unusable time as empty.
    if (documentId.empty() || TextEqualsNoCase(documentId, "NoAccess"))
        return false;
    m_documentId = documentId;
    m_sentAt = now;
    m_sentBy = user;
    return true;
}
