/*
 * Lets a dialog control and a database record work on one date. Text from the control goes through
 * SetText into Parse, while other changes reach the control through OnChanged, which holds back as
 * long as m_updatingFromCtrl is set. Loading and storing need a record from GetRecord and answer
 * false without one.
 */
#include "util/value/date_bound.h"

#include "util/value/res_string.h"

namespace
{
// "Ogiltigt datum. Ange datum på formen ÅÅÅÅ-MM-DD."
constexpr int kInvalidDateMessageId = 738;
}

CDDate::CDDate(const CPDateEx& date)
{
    CopyWithFlags(date);
    OnChanged();
}

CDDate& CDDate::operator=(const CDDate& other)
{
    if (this != &other)
    {
        // The style is copied before SetDate, which ends in OnChanged: a control refreshed there
        // already gets its text in the new style.
        m_displayStyle = other.m_displayStyle;
        m_fallback = other.m_fallback;
        SetDate(other);
    }
    return *this;
}

void CDDate::OnChanged()
{
    if (!m_updatingFromCtrl)
        UpdateCtrl();
}

void CDDate::SetFallbackDate(const CPDate& date)
{
    m_fallback.SetFromDate(date);
}

void CDDate::SetDate(const CPDateEx& date)
{
    SetFromDate(date);
}

std::string CDDate::GetText(bool /*forDisplay*/) const
{
    return ToText(m_displayStyle, '-');
}

bool CDDate::SetText(std::string_view text)
{
    std::string typed(text);
    // The fallback is turned into text and takes the same Parse as typed input, so it too must lie
    // in the current range.
    if (typed.empty())
        m_fallback.FormatText(typed, m_displayStyle, '-');
    m_updatingFromCtrl = true;
    const bool ok = Parse(typed.c_str(), -1, kDateRangeCurrent);
    m_updatingFromCtrl = false;
    return ok;
}

std::string CDDate::GetInvalidValueMessage() const
{
    return LoadResString(kInvalidDateMessageId);
}

bool CDDate::LoadFromRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    return record != nullptr && record->ReadDateField(fieldName, *this);
}

bool CDDate::StoreToRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    return record != nullptr && record->WriteDateField(fieldName, *this);
}
