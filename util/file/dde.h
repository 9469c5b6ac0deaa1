#pragma once

// The conversation with the accounting program: one conversation on its
// service "TRVXFnd" and a topic, commands with a time-out and retries, text
// items to request and poke. Every step is written to the program log so that
// a failed hand-over can be diagnosed afterwards. The transport is the local
// conversation of platform/dde_transport.h.

#include "platform/dde_transport.h"

#include <functional>
#include <string>

// The last-error value when the server stayed busy.
constexpr int kDdeBusyError = 0x4000;

class CPDDE
{
public:
    static constexpr const char* kService = "TRVXFnd";
    static constexpr int kMaxTries = 10;
    static constexpr int kRetryPauseMs = 500;
    static constexpr int kRequestTimeoutMs = 10000;

    CPDDE() = default;
    // busyMessageId: string-table text asked (Retry/Cancel) when the server is busy.
    explicit CPDDE(int busyMessageId) : m_busyMessageId(busyMessageId) {}
    ~CPDDE() { Disconnect(); }
    CPDDE(const CPDDE&) = delete;
    CPDDE& operator=(const CPDDE&) = delete;

    bool Init();
    bool Init(const std::string& topic);
    bool OpenConnection(const std::string& service, const std::string& topic);
    // True when the server acknowledged the command.
    bool Execute(const std::string& command, int timeoutMs);
    bool Request(const std::string& item, std::string& text);
    bool Poke(const std::string& item, const std::string& text, int timeoutMs);
    void Disconnect();
    bool IsConnected() const { return m_connection.IsConnected(); }

    int GetLastError() const { return m_lastError; }
    // The last error for the user, in Swedish; empty after success.
    std::string GetErrorText() const;

    int m_lastError = 0;
    int m_busyMessageId = 0;
    // Where the steps are logged (the program log) and how the pauses wait;
    // tests replace both.
    std::function<void(const std::string&)> m_log;
    std::function<void(int milliseconds)> m_sleep;

private:
    void Log(const std::string& line) const;
    void Pause() const;
    bool AskRetryWhenBusy() const;
    bool Reconnect();
    static int ErrorOf(EDdeReply reply, int timeoutError);

    bool m_initialised = false;
    std::string m_service;
    std::string m_topic;
    CDdeConnection m_connection;
};
