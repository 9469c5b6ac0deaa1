/*
 * Turns a message into an argument vector for the mail program, starts that program and waits a
 * limited time for it. SendMailWithDescriptor and SendMailTo build a MapiMessage from simpler
 * input and end in SendMail, which gets its arguments from BuildMailArguments. A process-wide flag
 * refuses a second send while one is running, and failures to start, to wait or to exit with 0 go
 * to the program log. Success means that the mail was handed over, not that it was sent.
 */
#include "util/file/mail.h"

#include "platform/spawn.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"

namespace
{
// The compose window may stay open; past this the hand-over counts as done.
constexpr unsigned kHandOverWaitMs = 30000;

// Read and set without a lock, so sends have to come from one thread; it then catches a send
// started from within another.
bool g_busy = false;

std::string& MailProgram()
{
    static std::string program = "xdg-email";
    return program;
}

// Clears the flag on each way out of SendMail, also when something throws.
struct CBusy
{
    CBusy() { g_busy = true; }
    ~CBusy() { g_busy = false; }
};

// The address to give the mail program: the address (its type prefix taken
// off) or else the name.
std::string AddressOf(const MapiRecipDesc& recipient)
{
    // "SMTP:ann" gives "ann". The cut is made at the first colon, also when the name stands in for
    // a missing address.
    std::string address = recipient.address.empty() ? recipient.name : recipient.address;
    const size_t colon = address.find(':');
    if (colon != std::string::npos)
        address = address.substr(colon + 1);
    return address;
}

// The pieces of a separated list, empty ones left out.
std::vector<std::string> Pieces(const std::string& list, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // A separator at the end leaves start equal to the size, where substr still is valid and gives
    // an empty piece, which is dropped: "a,,b," gives "a" and "b".
    while (start <= list.size())
    {
        const size_t end = list.find(separator, start);
        std::string piece = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}
}

void SetMailProgram(const std::string& program)
{
    MailProgram() = program.empty() ? std::string("xdg-email") : program;
}

// Cc and Bcc become options at once, while To addresses are gathered and put last as plain
// arguments. A class other than Cc or Bcc counts as To. Texts and paths stay separate arguments,
// so they need no shell quoting.
std::vector<std::string> BuildMailArguments(const MapiMessage& message)
{
    std::vector<std::string> args{"--utf8"};
    std::vector<std::string> to;
    for (const MapiRecipDesc& recipient : message.recips)
    {
        const std::string address = AddressOf(recipient);
        // An address that looks like an option would be read as one, and a
        // query part could add headers or attachments the caller never named.
        if (address.empty() || address[0] == '-' || address.find('?') != std::string::npos)
            continue;
        if (recipient.recipClass == MAPI_CC)
            args.insert(args.end(), {"--cc", address});
        else if (recipient.recipClass == MAPI_BCC)
            args.insert(args.end(), {"--bcc", address});
        else
            to.push_back(address);
    }
    if (!message.subject.empty())
        args.insert(args.end(), {"--subject", message.subject});
    if (!message.noteText.empty())
        args.insert(args.end(), {"--body", message.noteText});
    for (const MapiFileDesc& file : message.files)
        args.insert(args.end(), {"--attach", file.pathName});
    args.insert(args.end(), to.begin(), to.end());
    return args;
}

int SendMail(const MapiMessage& message)
{
    // Must come before the CBusy object, whose destructor would otherwise clear the flag of the
    // send still running.
    if (g_busy)
        return MAPI_E_TOO_MANY_SESSIONS;
    CBusy busy;

    std::vector<std::string> argv{MailProgram()};
    const std::vector<std::string> args = BuildMailArguments(message);
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = -1;
    if (!SpawnProgram(argv, {}, pid))
    {
        WriteAppLog("SendMail: Error starting " + MailProgram());
        return MAPI_E_FAILURE;
    }
    int exitCode = 0;
    switch (WaitForProgram(pid, kHandOverWaitMs, &exitCode))
    {
    case EWaitResult::Exited:
        if (exitCode == 0)
            return SUCCESS_SUCCESS;
        // The program started but refused the mail; its exit code is kept in the log, since the
        // caller gets the same code as for a failed start.
        WriteAppLog("SendMail: Error from " + MailProgram() + ": " + std::to_string(exitCode));
        return MAPI_E_FAILURE;
    case EWaitResult::TimedOut:
        // The program is still running, probably with its window open, so it is left alone and its
        // exit is collected later.
        ReapInBackground(pid);
        return SUCCESS_SUCCESS;
    default:
        WriteAppLog("SendMail: Error waiting for " + MailProgram());
        return MAPI_E_FAILURE;
    }
}

int SendMailWithDescriptor(const std::string& descriptor)
{
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> all;
        size_t start = 0;
        // Runs six times whatever the input holds, so the indexes 0 to 5 used below exist. Start
        // one past the size marks used-up input: "ann", three separators and "Hej" give "ann", two
        // empty fields, "Hej" and two more empty ones. Text after a sixth separator is ignored.
        for (int i = 0; i < 6; ++i)
        {
            const size_t end = start > descriptor.size() ? std::string::npos : descriptor.find('\x01', start);
            all.push_back(start > descriptor.size()
                              ? std::string()
                              : descriptor.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? descriptor.size() + 1 : end + 1;
        }
        return all;
    }();

    MapiMessage message;
    const int classes[3] = {MAPI_TO, MAPI_CC, MAPI_BCC};
    for (int i = 0; i < 3; ++i)
    {
        // The entry is stored as the name with an empty address; AddressOf then falls back on the
        // name.
        for (const std::string& name : Pieces(fields[static_cast<size_t>(i)], ','))
            message.recips.push_back({classes[i], name, {}});
    }
    message.subject = fields[3];
    message.noteText = fields[4];
    for (const std::string& path : Pieces(fields[5], '\x02'))
    {
        // The second test keeps folders out, whatever FileExists answers for them.
        if (FileExists(path) && !FolderExists(path))
            message.files.push_back({path});
    }
    return SendMail(message);
}

int SendMailTo(const std::string& address, const std::string& noteText)
{
    MapiMessage message;
    if (!address.empty())
    {
        // AddressOf takes the prefix off again, so "ann" reaches the mail program as "ann". An
        // empty address adds no recipient, and the window opens without one.
        const std::string typed = address.find(':') != std::string::npos ? address : "SMTP:" + address;
        message.recips.push_back({MAPI_TO, address, typed});
    }
    message.noteText = noteText;
    return SendMail(message);
}
