/*
 * Runs one conversation over CDdeConnection and turns each EDdeReply into a bool for the caller
 * and a code in m_lastError. OpenConnection stores service and topic, and Reconnect uses the
 * stored pair to bring back a lost conversation before each attempt of Execute, Request and Poke.
 * Execute and Poke share the same bounded retry loop, while Request repeats as long as the server
 * is busy and the user agrees. GetErrorText words the last error, so read it before the next call
 * overwrites it.
 */
#include "util/file/dde.h"

#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <chrono>
#include <thread>

namespace
{
constexpr int kConnectTimeoutMs = 5000;
constexpr int kAckResult = 0x8000;

// Serves the log line in Execute: Ack prints 32768, Busy 16384 and the rest 0. A time-out and a
// refusal look alike there; m_lastError tells them apart.
int ResultWord(EDdeReply reply)
{
    switch (reply)
    {
    case EDdeReply::Ack:
        return kAckResult;
    case EDdeReply::Busy:
        return kDdeBusyError;
    default:
        return 0;
    }
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
}

void CPDDE::Log(const std::string& line) const
{
    if (m_log)
        m_log(line);
    else
        WriteAppLog(line);
}

void CPDDE::Pause() const
{
    if (m_sleep)
        m_sleep(kRetryPauseMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryPauseMs));
}

// Without a message id the answer is no, so a busy server ends the caller's loop at its first busy
// reply.
bool CPDDE::AskRetryWhenBusy() const
{
    if (m_busyMessageId == 0)
        return false;
    return AskQuestionBox(LoadResString(m_busyMessageId), MB_RETRYCANCEL) == IDRETRY;
}

// The time-out code comes from the caller because commands, requests and pokes each have their
// own. Failed, which also stands for an unsuccessful Reconnect, ends in the default branch.
int CPDDE::ErrorOf(EDdeReply reply, int timeoutError)
{
    switch (reply)
    {
    case EDdeReply::Ack:
        return DMLERR_NO_ERROR;
    case EDdeReply::Busy:
        return kDdeBusyError;
    case EDdeReply::TimedOut:
        return timeoutError;
    case EDdeReply::NotProcessed:
        return DMLERR_NOTPROCESSED;
    default:
        return DMLERR_NO_CONV_ESTABLISHED;
    }
}

bool CPDDE::Init()
{
    m_lastError = 0;
    Log("CPDDE::Init()");
    // The local transport needs no library set-up; it cannot fail here.
    m_initialised = true;
    Log("CPDDE::Init(). DdeInitialize returned 0.");
    return true;
}

bool CPDDE::Init(const std::string& topic)
{
    return Init() && OpenConnection(kService, topic);
}

bool CPDDE::OpenConnection(const std::string& service, const std::string& topic)
{
    Log("CPDDE::OpenConnection. Service: " + Quoted(service) + ". Topic: " + Quoted(topic));
    m_lastError = 0;
    m_connection.Disconnect();
    if (service.empty() || service.find('/') != std::string::npos)
    {
        m_lastError = DMLERR_INVALIDPARAMETER;
        Log("CPDDE::OpenConnection. DdeCreateStringHandle (" + service + ") generated error code " +
            std::to_string(m_lastError));
        return false;
    }
    // Stored before the first attempt, so that Execute, Request and Poke can still connect later
    // through Reconnect when all tries here fail.
    m_service = service;
    m_topic = topic;
    for (int tryCount = 1; tryCount <= kMaxTries; ++tryCount)
    {
        // The pause lies between tries: ten tries wait nine times 500 ms, 4.5 s in all, on top of
        // the connect time-outs.
        if (tryCount > 1)
            Pause();
        Log("CPDDE::OpenConnection. DdeConnect trycount " + std::to_string(tryCount));
        int error = 0;
        if (m_connection.Connect(service, topic, kConnectTimeoutMs, error))
        {
            m_lastError = 0;
            break;
        }
        m_lastError = error;
        Log("CPDDE::OpenConnection. DdeConnect generated error code " + std::to_string(error));
        // A missing server may still be starting, so that error is retried; a different one ends
        // the loop at once.
        if (error != DMLERR_NO_CONV_ESTABLISHED)
            break;
    }
    return m_connection.IsConnected();
}

// An empty m_service means there is nothing to return to. The connect error is dropped here;
// callers report the failure as Failed.
bool CPDDE::Reconnect()
{
    if (m_connection.IsConnected())
        return true;
    if (m_service.empty())
        return false;
    int error = 0;
    return m_connection.Connect(m_service, m_topic, kConnectTimeoutMs, error);
}

bool CPDDE::Execute(const std::string& command, int timeoutMs)
{
    EDdeReply reply = EDdeReply::Failed;
    for (int tryCount = 1; tryCount <= kMaxTries; ++tryCount)
    {
        Log("DDE-command: " + Quoted(command) + ". Time out: " + std::to_string(timeoutMs) +
            ". Trycount: " + std::to_string(tryCount) + ".");
        // A failed reconnect uses up one try like any other failure.
        reply = Reconnect() ? m_connection.Execute(command, timeoutMs) : EDdeReply::Failed;
        Log("DDE-command result: " + std::to_string(ResultWord(reply)) + ".");
        if (reply == EDdeReply::Ack)
            break;
        // Cancel leaves Busy as the final reply. Retry still counts towards kMaxTries, and
        // time-outs and refusals are repeated without asking, so the same command can be sent up
        // to ten times.
        if (reply == EDdeReply::Busy && !AskRetryWhenBusy())
            break;
        if (tryCount < kMaxTries)
            Pause();
    }
    // The reply of the last attempt decides; earlier failures leave no trace in m_lastError.
    m_lastError = ErrorOf(reply, DMLERR_EXECACKTIMEOUT);
    return reply == EDdeReply::Ack;
}

// There is no try limit and no pause here: the question box paces the loop, and a reply other than
// Busy ends it.
bool CPDDE::Request(const std::string& item, std::string& text)
{
    text.clear();
    EDdeReply reply;
    do
    {
        reply = Reconnect() ? m_connection.Request(item, kRequestTimeoutMs, text) : EDdeReply::Failed;
    } while (reply == EDdeReply::Busy && AskRetryWhenBusy());
    m_lastError = ErrorOf(reply, DMLERR_DATAACKTIMEOUT);
    // Drops whatever a failed attempt left behind, so text holds data only together with a true
    // result.
    if (reply != EDdeReply::Ack)
        text.clear();
    return reply == EDdeReply::Ack;
}

// Retries like Execute, but writes no log lines of its own.
bool CPDDE::Poke(const std::string& item, const std::string& text, int timeoutMs)
{
    EDdeReply reply = EDdeReply::Failed;
    for (int tryCount = 1; tryCount <= kMaxTries; ++tryCount)
    {
        reply = Reconnect() ? m_connection.Poke(item, text, timeoutMs) : EDdeReply::Failed;
        if (reply == EDdeReply::Ack)
            break;
        if (reply == EDdeReply::Busy && !AskRetryWhenBusy())
            break;
        if (tryCount < kMaxTries)
            Pause();
    }
    m_lastError = ErrorOf(reply, DMLERR_POKEACKTIMEOUT);
    return reply == EDdeReply::Ack;
}

void CPDDE::Disconnect()
{
    m_connection.Disconnect();
    // Forgetting the service keeps Reconnect from reviving a conversation that was closed on
    // purpose. m_lastError stays, so GetErrorText still works afterwards.
    m_service.clear();
    m_topic.clear();
    m_initialised = false;
}

std::string CPDDE::GetErrorText() const
{
    switch (m_lastError)
    {
    case DMLERR_NO_ERROR:
        return {};
    case DMLERR_NO_CONV_ESTABLISHED:
        return "Det gick inte att få kontakt med bokföringsprogrammet. Kontrollera att det är startat och "
               "försök igen.";
    case kDdeBusyError:
        return "Bokföringsprogrammet är upptaget. Försök igen om en stund.";
    case DMLERR_EXECACKTIMEOUT:
    case DMLERR_DATAACKTIMEOUT:
    case DMLERR_POKEACKTIMEOUT:
        return "Bokföringsprogrammet svarade inte i tid.";
    case DMLERR_NOTPROCESSED:
        return "Bokföringsprogrammet kunde inte utföra begäran.";
    // Reached for example by DMLERR_INVALIDPARAMETER, which OpenConnection sets for a refused
    // service name.
    default:
        return "Kommunikationen med bokföringsprogrammet misslyckades (felkod " + std::to_string(m_lastError) + ").";
    }
}
