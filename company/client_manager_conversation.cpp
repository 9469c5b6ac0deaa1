/*
 * Turns each call on the client-manager object into one line of text sent over a conversation, and
 * the answer line back into a code and values. ConnectConversationObject settles the service name
 * and hands out an object only once its connection stands, so the methods can count on an open
 * connection. They differ in method number, argument order and number of out values; Call does the
 * checking, sending and splitting for them. A negative code means failure and leaves the out
 * values unread.
 */
#include "company/client_manager_conversation.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/dde_transport.h"
#include "util/file/log_file.h"

namespace clientmanager
{
namespace
{
constexpr int kConnectTimeoutMs = 2000;
// The program may show a window of its own while it answers (the activity
// list, a new start-parameter file): it is given a minute.
constexpr int kAnswerTimeoutMs = 60000;

// A tab or line break inside an argument would move the fields after it.
bool IsPlainField(const std::string& text)
{
    for (const unsigned char c : text)
        if (c == '\t' || c == '\r' || c == '\n' || c == '\0')
            return false;
    return true;
}

// Cuts at most maxFields - 1 times, so the last field keeps its own tabs: "0\ta\tb" with maxFields
// 2 gives "0" and "a\tb". There is at least one field, even for an empty text, which lets Call
// read fields[0] without a check.
std::vector<std::string> SplitTabs(const std::string& text, size_t maxFields)
{
    std::vector<std::string> fields;
    size_t from = 0;
    while (fields.size() + 1 < maxFields)
    {
        const size_t tab = text.find('\t', from);
        if (tab == std::string::npos)
            break;
        fields.push_back(text.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(text.substr(from));
    return fields;
}

// The whole text must be one decimal number: "12x", "" and a number too large for a long are
// refused. `value` is written only on success.
bool ParseLong(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an old error would otherwise
    // make a good number look bad.
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    value = parsed;
    return true;
}

class CConversationObject : public IClientManagerObject
{
public:
    bool Connect(const std::string& service)
    {
        // The transport's error code stops here; the caller learns only whether the connection was
        // made.
        int error = 0;
        return m_connection.Connect(service, kConversationTopic, kConnectTimeoutMs, error);
    }

    long ReadStatus(const SClientManagerArgs& args, long& status) override
    {
        std::vector<std::string> out;
        const long code = Call(2, {args.database, args.customer, args.fiscalYear, args.programCode}, 1, out);
        // Call sizes `out` before anything can fail, so out[0] exists. The code is tested first to
        // let a failure code from the program through unchanged; a status that is no number turns
        // a success into kFail.
        if (code >= 0 && !ParseLong(out[0], status))
            return kFail;
        return code;
    }
    long WriteStatus(const SClientManagerArgs& args, long status) override
    {
        std::vector<std::string> out;
        // With no out values the whole answer must be the code: SplitTabs gets a limit of 1 and
        // does not cut, so "0\tx" fails to parse and comes back as kFail.
        return Call(3, {args.database, args.customer, args.fiscalYear, args.programCode, std::to_string(status), args.user},
                    0, out);
    }
    long ShowActivityList(const SClientManagerArgs& args) override
    {
        std::vector<std::string> out;
        return Call(4, {args.database, args.customer, args.fiscalYear, args.programCode, args.user}, 0, out);
    }
    long ReadStatusText(const SClientManagerArgs& args, std::string& status) override
    {
        std::vector<std::string> out;
        const long code = Call(8, {args.database, args.customer, args.fiscalYear, args.programCode}, 1, out);
        // The caller's text is replaced only on success and otherwise keeps what it held.
        if (code >= 0)
            status = out[0];
        return code;
    }
    long WriteStartParameters(const SClientManagerArgs& args, const std::string& dataFolder, long& result) override
    {
        std::vector<std::string> out;
        const long code = Call(9, {args.database, args.customer, args.programCode, dataFolder, args.user}, 1, out);
        if (code >= 0 && !ParseLong(out[0], result))
            return kFail;
        return code;
    }
    long AccountingDataReachable(const SClientManagerArgs& args, const std::string& program, long& first,
                                 long& second) override
    {
        std::vector<std::string> out;
        const long code = Call(10, {args.database, args.customer, args.programCode, program, args.user}, 2, out);
        // `first` may already be overwritten when `second` turns out not to be a number, so both
        // count only when the returned code is not negative.
        if (code >= 0 && (!ParseLong(out[0], first) || !ParseLong(out[1], second)))
            return kFail;
        return code;
    }

private:
    // One method: its result code, and `outCount` out values in `out` (the
    // last one takes the rest of the answer). A refused or broken call, an
    // argument that cannot be sent and an answer without its values all
    // come back as a failure.
    long Call(int method, const std::vector<std::string>& arguments, size_t outCount, std::vector<std::string>& out)
    {
        out.assign(outCount, std::string());
        std::string item = std::to_string(method);
        for (const std::string& argument : arguments)
        {
            // Checked before sending: one bad argument stops the whole call, and the program sees
            // nothing of it.
            if (!IsPlainField(argument))
                return kInvalidArg;
            // The tab goes before each argument, so method 2 with A, B, C and D becomes
            // "2\tA\tB\tC\tD", and an empty argument still holds its place.
            item += "\t" + argument;
        }
        std::string answer;
        const EDdeReply reply = m_connection.Request(item, kAnswerTimeoutMs, answer);
        if (reply != EDdeReply::Ack)
        {
            WriteAppLog("Klientprogrammet svarade inte på anrop " + std::to_string(method));
            return kFail;
        }
        // One field more than the out values, for the code in front.
        const std::vector<std::string> fields = SplitTabs(answer, outCount + 1);
        long code = kFail;
        if (!ParseLong(fields[0], code))
            return kFail;
        // Must come before the count of fields: a method that failed may answer with its code
        // alone, and that code is worth more to the caller than a general kFail.
        if (code < 0)
            return code;
        if (fields.size() < outCount + 1)
            return kFail;
        // Field 0 is the code, so out value i is field i + 1.
        for (size_t i = 0; i < outCount; ++i)
            out[i] = fields[i + 1];
        return code;
    }

    CDdeConnection m_connection;
};
} // namespace

std::unique_ptr<IClientManagerObject> ConnectConversationObject(const std::string& progId)
{
    const std::string service = progId.empty() ? std::string(kDefaultService) : progId;
    // A name with a slash gives null before any connection is tried.
    if (service.find('/') != std::string::npos)
        return nullptr;
    auto object = std::make_unique<CConversationObject>();
    if (!object->Connect(service))
        return nullptr;
    return object;
}
} // namespace clientmanager
