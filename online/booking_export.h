#pragma once

#include <string>

// The end of an export of booking orders to the accounting program.
class IBookingExportClosing
{
public:
    virtual ~IBookingExportClosing() = default;
    virtual bool IsWritable() const = 0;
    // Marks every transaction to be booked as exported today.
    virtual void MarkExported() = 0;
    // Today's date and the user as the closing's last export; the closing changed.
    virtual void RecordExport() = 0;
    virtual bool AskYesNo(int textId) = 0;
    virtual void Inform(int textId, const std::string& program, bool failure) = 0;
};

namespace bookingexport
{
// After the hand-over: on success the question about marking (writable
// closings only), the message and the export record; a failed hand-over
// only says so: nothing is recorded and the closing does not change.
void FinishExport(bool handedOver, const std::string& programName, IBookingExportClosing& closing);

// Whether the client-manager program's version text is 5.20 or later: the
// parts are whole numbers ("5.19" and "5.2" are older, "5.20" and "6.0" not).
bool IsClientManagerVersionAccepted(const std::string& version);
} // namespace bookingexport
