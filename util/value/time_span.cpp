/*
 * Keeps a start time, an end time and a number of hours in step when one of them changes.
 * CoupleTimeSpan is told which one changed and derives another from the two that are known. Times
 * become hours by way of an "H:MM" text that HoursText turns into a decimal number in the locale's
 * form, and hours become times through whole seconds added to or taken from the known time.
 */
#include "util/value/time_span.h"

#include "util/value/locale_settings.h"

namespace
{
// An empty string passes, so ":30" and "8:" are both accepted as hour texts.
bool IsDigits(const std::string& s)
{
    return s.find_first_not_of("0123456789") == std::string::npos;
}

// Reads a text in the locale's number form into two decimals and writes it
// back the same way ("#" when it does not read).
std::string NormaliseHours(const std::string& text)
{
    CNum2 number;
    number.Parse(text, kNumSepLocale, kNumSepNone);
    return number.FormatText(0, kNumSepLocale, kNumSepNone);
}

// Whole seconds of a length in hours; 0 without a value.
long long HoursToSeconds(const CNum2& hours)
{
    // Multiplied before dividing to keep the fraction: 1.5 hours is 1500000 in raw form and gives
    // 5400 seconds.
    return hours.IsValue() ? hours.GetRaw() * 3600 / CNum::kMillion : 0;
}

// The duration from start to end within a day, as the hours number.
void SetHoursFromSpan(const CPTimeEx& start, const CPTimeEx& end, CNum2& hours)
{
    // The later time goes first. 22:00 to 06:00 wraps to 8 hours.
    const int seconds = CPTime::SecondsBetween(end, start);
    // Both minute digits are written because HoursText fills a single digit from the right: "1:5"
    // would mean 1:50, not 1:05.
    const std::string text = std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60 / 10) +
                             std::to_string(seconds / 60 % 10);
    hours.Parse(HoursText(text), kNumSepLocale, kNumSepNone);
}

// Call only for a time with a value, since SetTime would make a valid time out of leftover fields.
void DropSeconds(CPTimeEx& time)
{
    time.SetTime(time.GetHour(), time.GetMinute(), 0);
}
}

std::string HoursText(const std::string& text)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return NormaliseHours(text);

    const std::string hourText = text.substr(0, colon);
    std::string minuteText = text.substr(colon + 1);
    // A sign is not a digit, so "-1:30" is refused. The limit of nine hour digits keeps the
    // conversion below within range.
    if (!IsDigits(hourText) || !IsDigits(minuteText) || hourText.size() > 9)
        return kInvalidValueText;
    minuteText.resize(2, '0'); // "1:3" is 1:30; extra digits are cut
    const int minutes = std::stoi(minuteText);
    // Hundredths of an hour, rounded half away from zero; 60 minutes or more
    // carry into the hours.
    const long long hundredths = (minutes * 100 * 2 + 60) / 120;
    // "1:75" gives 125 hundredths, so the hour becomes 2 and the fraction 25.
    const long long whole = (hourText.empty() ? 0 : std::stoll(hourText)) + hundredths / 100;
    const long long fraction = hundredths % 100;

    // The text is read back by the locale's rules, so it must carry the locale's decimal sign.
    std::string sign = GetLocaleSettings().decimalSign;
    if (sign.empty())
        sign.assign(1, ',');
    // The zero keeps 5 minutes, 8 hundredths, from reading as 80.
    const std::string decimal = std::to_string(whole) + sign + (fraction < 10 ? "0" : "") +
                                std::to_string(fraction);
    return NormaliseHours(decimal);
}

void CoupleTimeSpan(CPTimeEx& start, CPTimeEx& end, CNum2& hours, int changed)
{
    // Taken before the branches, which may overwrite the hours.
    const long long span = HoursToSeconds(hours);
    switch (changed)
    {
    case TIMESPAN_START_CHANGED:
        if (!start.HasValue())
        {
            start.SetEmpty();
            break;
        }
        DropSeconds(start);
        if (end.HasValue())
            SetHoursFromSpan(start, end, hours);
        else if (hours.IsValue())
        {
            // An end outside the day is not wrapped: 22:00 plus 3 hours is 90000 seconds, so the
            // hours are emptied and the end stays without a value.
            const long long to = start.GetSecondsOfDay() + span;
            if (to < 0 || to >= kSecondsPerDay)
                hours.SetEmpty();
            else
                end = start + span;
        }
        break;

    case TIMESPAN_END_CHANGED:
        if (!end.HasValue())
        {
            end.SetEmpty();
            break;
        }
        DropSeconds(end);
        if (start.HasValue())
            SetHoursFromSpan(start, end, hours);
        else if (hours.IsValue())
        {
            // The mirror case: 06:00 minus 8 hours is -7200, so the hours are emptied.
            const long long from = end.GetSecondsOfDay() - span;
            if (from < 0 || from >= kSecondsPerDay)
                hours.SetEmpty();
            else
                start = end - span;
        }
        break;

    case TIMESPAN_HOURS_CHANGED:
        // A known start wins, and an existing end is overwritten.
        if (start.HasValue())
            end = start + span;
        else if (end.HasValue())
            start = end - span;
        // The addition wraps at midnight, so a start after the end shows that the span left the
        // day. 22:00 plus 3 hours gives 01:00, and both times are emptied while the hours stay.
        if (start.IsValid() && end.IsValid() && start > end)
        {
            start.SetEmpty();
            end.SetEmpty();
        }
        break;

    default:
        break;
    }
}
