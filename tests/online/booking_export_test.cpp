/*
 * Checks, with a fake closing, what finishing a booking export does and which client manager
 * versions are accepted. The fake logs each question, message and write as FinishExport makes it,
 * so whole sequences are compared, order included. The version check needs no closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/booking_export.h"

namespace
{
class CFakeClosing : public IBookingExportClosing
{
public:
    bool writable = true;
    bool answer = true;
    std::vector<std::string> log;
    bool IsWritable() const override { return writable; }
    void MarkExported() override { log.push_back("mark"); }
    void RecordExport() override { log.push_back("record"); }
    bool AskYesNo(int) override
    {
        log.push_back("ask");
        return answer;
    }
    void Inform(int textId, const std::string&, bool failure) override
    {
        log.push_back((failure ? "fail " : "done ") + std::to_string(textId));
    }
};
} // namespace

// The export is recorded only when the hand-over succeeded.
TEST(BookingExport, FinishTable)
{
    // Answering no skips only the mark. A closing that is not writable is neither asked about,
    // marked nor recorded, yet success is still reported.
    const struct
    {
        bool handedOver, writable, answer;
        std::vector<std::string> log;
    } cases[] = {
        {true, true, true, {"ask", "mark", "done 23061", "record"}},
        {true, true, false, {"ask", "done 23061", "record"}},
        {true, false, true, {"done 23061"}},
        {false, true, true, {"fail 23062"}},
        {false, false, true, {"fail 23062"}},
    };
    for (const auto& c : cases)
    {
        CFakeClosing closing;
        closing.writable = c.writable;
        closing.answer = c.answer;
        bookingexport::FinishExport(c.handedOver, "Larnex Pyldra", closing);
        EXPECT_EQ(closing.log, c.log) << c.handedOver << c.writable << c.answer;
    }
}

TEST(BookingExport, ClientManagerVersions)
{
    // Parts compare as numbers: 5.3 is refused because 3 is below 20, while 5.200 passes. In "5.1
    // 9" the minor part is 1, not 19.
    const struct
    {
        const char* version;
        bool accepted;
    } cases[] = {{"5.19", false}, {"5.2", false}, {"5.20", true}, {"5.3", false}, {"6.0", true},
                 {"6", true},     {"4.99", false}, {"5", false}, {"", false},   {"x5.2", false},
                 {"5.21 build 7", true}, {"5.1 9", false}, {"5.200", true}};
    for (const auto& c : cases)
        EXPECT_EQ(bookingexport::IsClientManagerVersionAccepted(c.version), c.accepted) << c.version;
}
