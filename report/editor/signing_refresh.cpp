/*
 * Asks the signing service for the state of a submission's signers and carries the validated
 * answers into the closing's records. RefreshSigningStatus runs RefreshSubmissionStatus for the
 * annual report and then for the minutes, and adds up the two results. A reply passes through
 * SplitReplyLines, ParseSignerStatusLine and IsValidSignerStatusLine before UpdateSignerStatus
 * gets a line, so text that fails the checks is counted but not stored. No state is kept here
 * between calls; it lives in the service and records objects the caller passes in.
 */
#include "report/editor/signing_refresh.h"

#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '@';
}

bool IsWord(const std::string& text)
{
    if (text.empty() || text.size() > 100)
        return false;
    for (char c : text)
    {
        if (!IsWordChar(c))
            return false;
    }
    return true;
}

// The length of the UTF-8 sequence that starts at `at`, 0 when it is not
// valid UTF-8 (overlong forms, surrogates and code points past U+10FFFF
// included) or is a control character of U+0080..U+009F.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and miss every
    // range below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // low and high bound the second byte, the one place where overlong forms, surrogates and too
    // large code points show. After 0xED, for example, 0x9F is the last one allowed, because ED A0
    // 80 would be the surrogate U+D800.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // Must come before byte(at + 1) is read: a sequence cut off by the end of the text is refused
    // here.
    if (length == 0 || at + length > text.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = at + 2; i < at + length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    if (lead == 0xC2 && byte(at + 1) <= 0x9F)
        return 0;
    return length;
}

// A signer is named by the e-mail address the invitation went to: letters
// of any script, digits and the signs of an address ("+", "'", ...), valid
// UTF-8 without blanks or control characters, at most an address's 254 bytes.
bool IsSignerId(const std::string& text)
{
    if (text.empty() || text.size() > 254)
        return false;
    // The step varies, 1 for ASCII and 2 to 4 for other characters, so the loop advances i itself.
    for (std::size_t i = 0; i < text.size();)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80)
        {
            if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == ',' || c == ';')
                return false;
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// Reads exactly `count` decimal digits; -1 when the text is too short or holds another character.
// Callers can leave -1 to their range checks, since it lies below any valid year, month or day.
int Digits(const std::string& text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Empty counts as valid because a signer may have no date yet in the reply. "2024-02-29" passes as
// 2024 is a leap year, while "1900-02-29" fails: 1900 divides by 100 but not by 400, so maxDay is
// 28.
bool IsValidDate(const std::string& text)
{
    if (text.empty())
        return true;
    // The length test comes first so that the fixed positions 4 and 7 exist when they are read.
    if (text.size() < 10 || text.size() > 40 || text[4] != '-' || text[7] != '-')
        return false;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int maxDay = month == 2 && !leap ? 28 : kDays[month - 1];
    if (day > maxDay)
        return false;
    if (text.size() == 10)
        return true;
    if (text[10] != ' ' && text[10] != 'T')
        return false;
    // The time part is held to a set of characters, which keeps other text out of the stored date;
    // its numbers are not checked.
    for (std::size_t i = 11; i < text.size(); ++i)
    {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || c == ':' || c == '.' || c == '+' || c == '-' || c == 'Z'))
            return false;
    }
    return true;
}

// Tab-separated field, counted from 0; empty when the line has too few tabs. "a TAB b" gives "a",
// "b" and then an empty field 2.
std::string Field(const std::string& line, int index)
{
    std::size_t start = 0;
    for (int i = 0; i < index; ++i)
    {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos)
            return std::string();
        start = tab + 1;
    }
    // For the last field find answers npos; the count is then still larger than what is left, and
    // substr stops at the end of the line.
    return line.substr(start, line.find('\t', start) - start);
}
} // namespace

// A closing line break yields a last empty line: "a CR LF b CR LF" gives "a", "b" and "". An empty
// reply gives one empty line, which ParseSignerStatusLine turns down.
std::vector<std::string> SplitReplyLines(const std::string& reply)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t lf = reply.find('\n', start);
        std::string line = reply.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

bool ParseSignerStatusLine(const std::vector<std::string>& lines, int index, CSignerStatusLine& out)
{
    // Reset first, so that a line from an earlier call cannot linger in `out` when the index is
    // refused.
    out = CSignerStatusLine();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return false;
    const std::string& line = lines[index];
    out.signerId = Field(line, 0);
    out.status = Field(line, 1);
    out.date = Field(line, 2);
    return !out.signerId.empty();
}

// A line without a date still validates, as the date may be empty; one without a status does not,
// because IsWord refuses empty text.
bool IsValidSignerStatusLine(const CSignerStatusLine& line)
{
    return IsSignerId(line.signerId) && IsWord(line.status) && IsValidDate(line.date);
}

CSigningRefreshResult RefreshSubmissionStatus(ISigningStatusService& service, ISigningRecords& records,
                                              bool annualReport, bool quiet)
{
    CSigningRefreshResult result;
    std::string reply;
    // Counted before the answer is known, so failed requests are included.
    result.requests = 1;
    const int code = service.RequestDocumentStatus(records.GetSubmissionId(annualReport), quiet, reply);
    if (code == SigningStatus::kUnknownSubmission)
    {
        records.ClearSubmission(annualReport);
        records.ResetSigning(annualReport);
        records.SetModified();
        result.cleared = true;
        return result;
    }
    // With the constants as they stand, 17 to 21 and 32 count as success; 23 and 29 end at the
    // return below.
    const bool ok = (code >= SigningStatus::kOkFirst && code <= SigningStatus::kOkLast) ||
                    code == SigningStatus::kOkOther;
    // A failed request's reply is the service's error, not a signer list:
    // nothing is read from it and nothing changes.
    if (!ok)
        return result;
    const std::vector<std::string> lines = SplitReplyLines(reply);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    {
        CSignerStatusLine line;
        if (!ParseSignerStatusLine(lines, i, line))
            continue;
        // A bad line is skipped and counted, and the lines after it are still read. Lines with an
        // empty id were passed over above and do not count as refused.
        if (!IsValidSignerStatusLine(line))
        {
            ++result.refused;
            continue;
        }
        if (records.UpdateSignerStatus(line.signerId, line.status, line.date, annualReport))
            ++result.updated;
    }
    if (result.updated > 0)
        records.SetModified();
    // Shown once after the loop, however many lines were refused.
    if (result.refused > 0 && !quiet)
        ShowWarningBox(LoadResString(26002));
    return result;
}

CSigningRefreshResult RefreshSigningStatus(ISigningStatusService& service, ISigningRecords& records, bool quiet)
{
    CSigningRefreshResult total;
    // Tested before the connection, so a user without an address does not get the connection
    // message.
    if (records.GetUserEmail().empty())
        return total;
    if (!service.IsConnected())
    {
        if (!quiet)
            ShowInfoBox(LoadResString(26001));
        return total;
    }
    // The annual report goes first. A failed or cleared submission does not keep the other one
    // from being asked for.
    for (bool annualReport : {true, false})
    {
        if (records.GetSubmissionId(annualReport).empty())
            continue;
        const CSigningRefreshResult one = RefreshSubmissionStatus(service, records, annualReport, quiet);
        total.requests += one.requests;
        total.updated += one.updated;
        total.refused += one.refused;
        total.cleared = total.cleared || one.cleared;
    }
    return total;
}
