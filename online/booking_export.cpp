/*
 * Closes an export of booking orders and judges the version of the client-manager program.
 * FinishExport works on the closing only through IBookingExportClosing, so a failed hand-over
 * reaches nothing but Inform. The version check keeps no state.
 */
#include "online/booking_export.h"

#include <algorithm>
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
    // A read-only closing is not asked at all, and a No still leads to the message and the record
    // below.
    if (closing.IsWritable() && closing.AskYesNo(kTextMarkQuestion))
        closing.MarkExported();
    closing.Inform(kTextDone, programName, false);
    if (closing.IsWritable())
        closing.RecordExport();
}

bool IsClientManagerVersionAccepted(const std::string& version)
{
    // The major part before the first '.', the minor part after it up to
    // the first blank, each read as a whole number: "5.3" is minor 3, older
    // than "5.20".
    const auto number = [](const std::string& text, size_t from, size_t to, bool& digits) {
        long value = 0;
        digits = false;
        for (size_t i = from; i < to && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        {
            // Capped at each digit, so a long run of digits cannot overflow.
            value = std::min(value * 10 + (text[i] - '0'), 1000000L);
            digits = true;
        }
        return value;
    };
    const size_t dot = version.find('.');
    bool digits = false;
    const long major = number(version, 0, dot == std::string::npos ? version.size() : dot, digits);
    // "" and "v5.20" are refused here. A missing minor counts as 0: "5" fails, "6" passes.
    if (!digits)
        return false;
    long minor = 0;
    if (dot != std::string::npos)
    {
        const size_t blank = version.find(' ', dot + 1);
        minor = number(version, dot + 1, blank == std::string::npos ? version.size() : blank, digits);
    }
    return major > 5 || (major == 5 && minor >= 20);
}
} // namespace bookingexport
