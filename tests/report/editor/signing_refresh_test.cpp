/*
 * Runs RefreshSigningStatus against two in-memory fakes and checks what it changes in the records,
 * what it counts in its result and which message boxes it shows. The fake service hands back a
 * preset code and a tab-separated reply with one signer per line; the lines the refresh accepts
 * reach the fake records, whose members the tests then read. The last argument of the refresh
 * decides whether boxes may appear, so tests that pass false put a CScriptedPresenter in place
 * first. The rules for single lines are also tested directly, without the fakes.
 */
#include "report/editor/signing_refresh.h"

#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Each request gets the same code and reply, whichever id is asked for, so a test sets both before
// the refresh. The ids are kept in call order.
class CFakeService : public ISigningStatusService
{
public:
    bool IsConnected() override { return connected; }
    int RequestDocumentStatus(const std::string& id, bool, std::string& reply) override
    {
        asked.push_back(id);
        // The parameter hides the member of the same name; without this-> the parameter would be
        // assigned to itself and the caller would get no reply.
        reply = this->reply;
        return code;
    }
    bool connected = true;
    int code = 20;
    std::string reply;
    std::vector<std::string> asked;
};

class CFakeRecords : public ISigningRecords
{
public:
    std::string GetUserEmail() const override { return email; }
    std::string GetSubmissionId(bool annualReport) const override { return annualReport ? arId : minutesId; }
    // The conditional yields the chosen string itself, not a copy, so clear() empties the member.
    void ClearSubmission(bool annualReport) override { (annualReport ? arId : minutesId).clear(); }
    // One letter is added per reset: "A" means exactly one reset, of the annual report, and none
    // of the minutes.
    void ResetSigning(bool annualReport) override { resets += annualReport ? "A" : "M"; }
    bool UpdateSignerStatus(const std::string& id, const std::string& status, const std::string& date,
                            bool) override
    {
        // Without this check operator[] below would create the unknown id and the refresh would be
        // told that it was updated.
        if (!members.count(id))
            return false;
        members[id] = status + "/" + date;
        return true;
    }
    void SetModified() override { ++modified; }

    std::string email = "a@b.se";
    std::string arId = "AR1";
    // Empty by default, so that a refresh has just the annual report to ask about until a test
    // sets this too.
    std::string minutesId;
    std::string resets;
    int modified = 0;
    std::map<std::string, std::string> members = {{"m1", ""}, {"m2", ""}};
};
} // namespace

TEST(SigningRefresh, StatusCodes)
{
    // Of these codes 26 alone drops the submission: its id is emptied and its signing reset. 20,
    // 21, 17 and 32 mark the records once because the signer line is applied.
    const struct
    {
        int code;
        bool cleared;
        int modified;
    } cases[] = {{20, false, 1}, {21, false, 1}, {17, false, 1}, {32, false, 1},
                 {23, false, 0}, {29, false, 0}, {26, true, 1},
                 // Failed requests: their reply is no signer list and is not read.
                 {22, false, 0}, {24, false, 0}, {33, false, 0}};
    for (const auto& c : cases)
    {
        CFakeService service;
        service.code = c.code;
        // A valid line for a known member, so where modified stays 0 the code is the cause and not
        // the reply.
        service.reply = "m1\tWaitingForSend\t2025-03-01";
        CFakeRecords records;
        const CSigningRefreshResult result = RefreshSigningStatus(service, records, true);
        EXPECT_EQ(result.cleared, c.cleared) << c.code;
        EXPECT_EQ(records.arId.empty(), c.cleared) << c.code;
        EXPECT_EQ(records.resets, c.cleared ? "A" : "") << c.code;
        EXPECT_EQ(records.modified, c.modified) << c.code;
    }
}

TEST(SigningRefresh, RepliesAreValidatedAndOnlyRealChangesMark)
{
    CFakeService service;
    // Only the first line is stored. The blank line, the line without an id and the unknown signer
    // are passed over without being counted as refused; 30 February is what makes refused 1.
    service.reply = "m1\tWaitingForSend\t2025-03-01\r\n"
                    "\r\n"
                    "\tNew\t2025-03-02\r\n"
                    "m2\tNew\t2025-02-30\r\n"
                    "nobody\tNew\t2025-03-02";
    CFakeRecords records;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const CSigningRefreshResult result = RefreshSigningStatus(service, records, false);
    EXPECT_EQ(result.updated, 1);
    EXPECT_EQ(result.refused, 1); // the impossible date
    EXPECT_EQ(records.members["m1"], "WaitingForSend/2025-03-01");
    EXPECT_EQ(records.members["m2"], "");
    EXPECT_EQ(records.modified, 1);
    // The refused line leads to one box for the whole refresh.
    EXPECT_EQ(presenter.boxes.size(), 1u);

    // Fresh records, since the ones above are already marked once and could not show that an
    // unknown signer alone marks nothing.
    CFakeRecords unknownOnly;
    service.reply = "nobody\tNew\t2025-03-02";
    RefreshSigningStatus(service, unknownOnly, true);
    EXPECT_EQ(unknownOnly.modified, 0);
}

TEST(SigningRefresh, OnlySubmissionsWithAnIdAreAskedAndNoConnectionIsReported)
{
    CFakeService service;
    CFakeRecords records;
    records.arId.clear();
    records.minutesId = "MIN7";
    EXPECT_EQ(RefreshSigningStatus(service, records, true).requests, 1);
    EXPECT_EQ(service.asked, std::vector<std::string>{"MIN7"});

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    service.connected = false;
    RefreshSigningStatus(service, records, true);
    EXPECT_TRUE(presenter.boxes.empty());
    RefreshSigningStatus(service, records, false);
    // Stops the test here if there is no box, as boxes[0] is read next.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Uppdatering av status misslyckades. Kontrollera att du är ansluten till internet.");

    // Without a user e-mail the refresh ends silently even though the service is still
    // disconnected: the count stays at the one box from the call before.
    records.email.clear();
    RefreshSigningStatus(service, records, false);
    EXPECT_EQ(presenter.boxes.size(), 1u);
}

TEST(SigningRefresh, LineParsingAndDates)
{
    const std::vector<std::string> lines = {"id1\tNew\t2024-02-29 10:15", "id2", ""};
    CSignerStatusLine line;
    ASSERT_TRUE(ParseSignerStatusLine(lines, 0, line));
    EXPECT_EQ(line.status, "New");
    EXPECT_TRUE(IsValidSignerStatusLine(line));
    // The same line object is parsed into again, so the empty status also shows that "New" from
    // the first line is not left behind.
    ASSERT_TRUE(ParseSignerStatusLine(lines, 1, line));
    EXPECT_EQ(line.status, "");
    // Index 2 is an empty line, 3 is past the end and -1 before the start; all of them are refused
    // rather than read.
    EXPECT_FALSE(ParseSignerStatusLine(lines, 2, line));
    EXPECT_FALSE(ParseSignerStatusLine(lines, 3, line));
    EXPECT_FALSE(ParseSignerStatusLine(lines, -1, line));
    // An empty date is allowed. A date must exist in the calendar (2024 is a leap year, 2023 is
    // not), and a time may follow it, but not a stray letter.
    const struct
    {
        const char* date;
        bool valid;
    } dates[] = {{"", true}, {"2023-02-29", false}, {"2024-02-29", true}, {"2024-13-01", false},
                 {"igår", false}, {"2024-06-01T12:00:00Z", true}, {"2024-06-01x", false}};
    for (const auto& d : dates)
        EXPECT_EQ(IsValidSignerStatusLine({"m1", "New", d.date}), d.valid) << d.date;
}

// Signers are named by their e-mail addresses: "+" and letters outside ASCII
// are part of real addresses; blanks, control characters and broken UTF-8
// are not. Statuses stay plain words.
TEST(SigningRefresh, SignerIdsAreEmailAddressesOfAnyScript)
{
    // The "\xC3\xA5" "berg" literal is split because a hex escape takes every hex digit after it,
    // and "be" would be read as part of the character. The length limit counts bytes:
    // "@exempel.se" is 11, so 243 letters give 254, which passes, and 244 give 255, which does
    // not.
    const struct
    {
        std::string id;
        bool valid;
    } ids[] = {
        {"m1", true},
        {"anna+kvitto@exempel.se", true},
        {"o'brien@exempel.se", true},
        {"\xC3\xB6rjan.\xC3\xA5" "berg@f\xC3\xB6retag.se", true}, // örjan.åberg@företag.se
        {"\xE7\x8E\x8B@\xE4\xBE\x8B\xE5\xAD\x90.cn", true},        // CJK letters
        {"anna kvitto@exempel.se", false},
        {"anna\x01@exempel.se", false},
        {"anna\x7F@exempel.se", false},
        {"\"anna\"@exempel.se", false},
        {"anna\xC3@exempel.se", false},       // cut sequence
        {"\xC0\xAF@exempel.se", false},       // overlong "/"
        {"\xED\xA0\x80@exempel.se", false},   // surrogate
        {"\xF4\x90\x80\x80@exempel.se", false}, // past U+10FFFF
        {"\xC2\x85@exempel.se", false},       // control character U+0085
        {std::string(244, 'a') + "@exempel.se", false}, // 255 bytes
        {std::string(243, 'a') + "@exempel.se", true},  // 254 bytes
    };
    for (const auto& c : ids)
        EXPECT_EQ(IsValidSignerStatusLine({c.id, "Signed", "2025-03-01"}), c.valid) << c.id;
    // The id is one accepted above and an empty date is valid, so it is the status that fails in
    // both lines.
    EXPECT_FALSE(IsValidSignerStatusLine({"anna+kvitto@exempel.se", "Signed+", ""}));
    EXPECT_FALSE(IsValidSignerStatusLine({"anna+kvitto@exempel.se", "Sign\xC3\xA9", ""}));

    // A refresh stores the status of such a signer.
    CFakeService service;
    // The second line ends in a tab with no date after it, which is stored as "New/".
    service.reply = "anna+kvitto@exempel.se\tSigned\t2025-03-01\r\n"
                    "\xC3\xB6rjan@f\xC3\xB6retag.se\tNew\t";
    CFakeRecords records;
    records.members = {{"anna+kvitto@exempel.se", ""}, {"\xC3\xB6rjan@f\xC3\xB6retag.se", ""}};
    const CSigningRefreshResult result = RefreshSigningStatus(service, records, true);
    EXPECT_EQ(result.updated, 2);
    EXPECT_EQ(records.members["anna+kvitto@exempel.se"], "Signed/2025-03-01");
    EXPECT_EQ(records.members["\xC3\xB6rjan@f\xC3\xB6retag.se"], "New/");
}
