/*
 * Closes off an export of booking orders with the user's messages and the closing's marks, and
 * judges whether a version text reaches 5.20; the two functions share no state.
 */
#include "app/lifecycle/booking_export.h"

#include <cctype>

namespace bookingexport
{
namespace
{
constexpr int kTextMarkQuestion = 23060;
constexpr int kTextDone = 23061;
constexpr int kTextFailed = 23062;
} // namespace

void FinishExport(bool handedOver, const std::string& programName, IBookingExportClosing& closing)
{
    if (!handedOver)
    {
        closing.Inform(kTextFailed, programName, true);
        return;
    }
    if (closing.IsWritable() && closing.AskYesNo(kTextMarkQuestion))
        closing.MarkExported();
    closing.Inform(kTextDone, programName, false);
    // The record does not depend on the answer about marking: a "no" still records the export,
    // while a closing that is not writable gets the messages alone.
    if (closing.IsWritable())
        closing.RecordExport();
}

bool IsClientManagerVersionAccepted(const std::string& version)
{
    // Major and minor as whole numbers; the minor counts in hundredths
    // when it has one digit ("5.2" is 5.20).
    size_t i = 0;
    int major = 0;
    bool digits = false;
    while (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])))
    {
        major = major * 10 + (version[i++] - '0');
        digits = true;
        // Stops a long run of digits before the int can overflow; a number this large is above 5
        // whatever follows.
        if (major > 100000)
            return true;
    }
    if (!digits)
        return false;
    int minor = 0;
    int minorDigits = 0;
    if (i < version.size() && version[i] == '.')
    {
        ++i;
        // Digits past the second are ignored: "5.205" gives 20 and is accepted, "5.19" gives 19
        // and is refused.
        while (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])) && minorDigits < 2)
        {
            minor = minor * 10 + (version[i++] - '0');
            ++minorDigits;
        }
        if (minorDigits == 1)
            minor *= 10;
    }
    return major > 5 || (major == 5 && minor >= 20);
}
} // namespace bookingexport
