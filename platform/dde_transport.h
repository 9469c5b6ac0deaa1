#pragma once

// A local conversation between two programs of the same user: one program
// serves a named service, the other connects on a topic, sends commands
// (execute), asks for text items (request) and sets them (poke). It runs over
// a Unix-domain socket in the user's runtime folder, named after the service.
//
// Every message is a frame: one byte kind, a 32-bit little-endian length and
// that many bytes.
//   client -> server: 'C' topic | 'X' command | 'R' item | 'P' item NUL text
//   server -> client: 'A' acknowledged (a request's text follows) |
//                     'B' busy | 'N' not processed

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Error codes in the client's last-error field.
constexpr int DMLERR_NO_ERROR = 0;
constexpr int DMLERR_BUSY = 0x4001;
constexpr int DMLERR_DATAACKTIMEOUT = 0x4002;
constexpr int DMLERR_EXECACKTIMEOUT = 0x4005;
constexpr int DMLERR_INVALIDPARAMETER = 0x4006;
constexpr int DMLERR_NOTPROCESSED = 0x4009;
constexpr int DMLERR_NO_CONV_ESTABLISHED = 0x400A;
constexpr int DMLERR_POKEACKTIMEOUT = 0x400B;
constexpr int DMLERR_SYS_ERROR = 0x400F;

enum class EDdeReply
{
    Ack,
    Busy,
    NotProcessed,
    TimedOut,
    Failed, // the conversation broke
};

// The folder of the service sockets: $XDG_RUNTIME_DIR/tamrell-dde, else a
// private folder in /tmp. Tests point it elsewhere.
std::string GetDdeSocketFolder();
void SetDdeSocketFolder(const std::string& folder);
std::string GetDdeSocketPath(const std::string& service);

// The client end of one conversation.
class CDdeConnection
{
public:
    CDdeConnection() = default;
    ~CDdeConnection();
    CDdeConnection(const CDdeConnection&) = delete;
    CDdeConnection& operator=(const CDdeConnection&) = delete;

    // False with DMLERR_NO_CONV_ESTABLISHED when no server answers or it
    // refuses the topic.
    bool Connect(const std::string& service, const std::string& topic, int timeoutMs, int& error);
    EDdeReply Execute(const std::string& command, int timeoutMs);
    EDdeReply Request(const std::string& item, int timeoutMs, std::string& text);
    EDdeReply Poke(const std::string& item, const std::string& text, int timeoutMs);
    void Disconnect();
    bool IsConnected() const { return m_socket >= 0; }

private:
    EDdeReply Transact(char kind, const std::string& payload, int timeoutMs, std::string* reply);

    int m_socket = -1;
};

// The server end: answers conversations on a service from its own thread.
class CDdeServer
{
public:
    struct CHandlers
    {
        std::function<bool(const std::string& topic)> connect;        // accept the topic?
        std::function<EDdeReply(const std::string& topic, const std::string& command)> execute;
        std::function<EDdeReply(const std::string& topic, const std::string& item, std::string& text)> request;
        std::function<EDdeReply(const std::string& topic, const std::string& item, const std::string& text)> poke;
    };

    CDdeServer() = default;
    ~CDdeServer();
    CDdeServer(const CDdeServer&) = delete;
    CDdeServer& operator=(const CDdeServer&) = delete;

    // Starts serving; false when the socket cannot be made (another server
    // of the service runs, or the folder is not ours).
    bool Start(const std::string& service, CHandlers handlers);
    void Stop();

private:
    void Serve();
    void Converse(int client);

    CHandlers m_handlers;
    std::string m_path;
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;
};
