#include "platform/dde_transport.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// A frame larger than this is taken as a broken peer, not read.
constexpr uint32_t kMaxFrame = 16u << 20;

std::string& SocketFolderOverride()
{
    static std::string folder;
    return folder;
}

using Clock = std::chrono::steady_clock;

int Remaining(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// 1: ready, 0: timed out, -1: error.
int WaitFor(int socket, short events, Clock::time_point end)
{
    while (true)
    {
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, Remaining(end));
        if (ready > 0)
            return (entry.revents & (POLLERR | POLLNVAL)) ? -1 : 1;
        if (ready == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

// 1: done, 0: timed out, -1: broken.
int SendAll(int socket, const char* data, size_t size, Clock::time_point end)
{
    while (size > 0)
    {
        const int ready = WaitFor(socket, POLLOUT, end);
        if (ready <= 0)
            return ready;
        const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
        if (sent < 0)
        {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return 1;
}

int ReceiveAll(int socket, char* data, size_t size, Clock::time_point end)
{
    while (size > 0)
    {
        const int ready = WaitFor(socket, POLLIN, end);
        if (ready <= 0)
            return ready;
        const ssize_t got = recv(socket, data, size, 0);
        if (got == 0)
            return -1; // the peer closed
        if (got < 0)
        {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        data += got;
        size -= static_cast<size_t>(got);
    }
    return 1;
}

int SendFrame(int socket, char kind, const std::string& payload, Clock::time_point end)
{
    char header[5];
    header[0] = kind;
    const uint32_t length = static_cast<uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        header[1 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    const int sent = SendAll(socket, header, sizeof header, end);
    return sent <= 0 ? sent : SendAll(socket, payload.data(), payload.size(), end);
}

int ReceiveFrame(int socket, char& kind, std::string& payload, Clock::time_point end)
{
    unsigned char header[5];
    const int got = ReceiveAll(socket, reinterpret_cast<char*>(header), sizeof header, end);
    if (got <= 0)
        return got;
    kind = static_cast<char>(header[0]);
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(header[1 + i]) << (8 * i);
    if (length > kMaxFrame)
        return -1;
    payload.assign(length, '\0');
    return ReceiveAll(socket, payload.data(), length, end);
}

Clock::time_point Deadline(int timeoutMs)
{
    return Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
}

bool MakeAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// A folder of ours that no one else can enter (so no one else can stand in
// for a service there).
bool IsPrivateFolder(const std::string& folder)
{
    struct stat info{};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

bool EnsurePrivateFolder(const std::string& folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info{};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}
}

std::string GetDdeSocketFolder()
{
    if (!SocketFolderOverride().empty())
        return SocketFolderOverride();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return std::string(runtime) + "/tamrell-dde";
    return "/tmp/tamrell-dde-" + std::to_string(geteuid());
}

void SetDdeSocketFolder(const std::string& folder)
{
    SocketFolderOverride() = folder;
}

std::string GetDdeSocketPath(const std::string& service)
{
    return GetDdeSocketFolder() + "/" + service;
}

// ---- Client ---------------------------------------------------------------

CDdeConnection::~CDdeConnection()
{
    Disconnect();
}

bool CDdeConnection::Connect(const std::string& service, const std::string& topic, int timeoutMs, int& error)
{
    Disconnect();
    error = DMLERR_NO_CONV_ESTABLISHED;
    if (service.empty() || service.find('/') != std::string::npos)
    {
        error = DMLERR_INVALIDPARAMETER;
        return false;
    }
    sockaddr_un address;
    if (!IsPrivateFolder(GetDdeSocketFolder()) || !MakeAddress(GetDdeSocketPath(service), address))
        return false;
    const int sock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
    {
        error = DMLERR_SYS_ERROR;
        return false;
    }
    if (connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        close(sock);
        return false;
    }
    m_socket = sock;
    std::string reply;
    if (Transact('C', topic, timeoutMs, &reply) != EDdeReply::Ack)
    {
        Disconnect();
        return false;
    }
    error = DMLERR_NO_ERROR;
    return true;
}

EDdeReply CDdeConnection::Transact(char kind, const std::string& payload, int timeoutMs, std::string* reply)
{
    if (m_socket < 0)
        return EDdeReply::Failed;
    const auto end = Deadline(timeoutMs);
    int result = SendFrame(m_socket, kind, payload, end);
    if (result == 0)
        return EDdeReply::TimedOut;
    if (result < 0)
    {
        Disconnect();
        return EDdeReply::Failed;
    }
    char answer = 0;
    std::string data;
    result = ReceiveFrame(m_socket, answer, data, end);
    if (result == 0)
    {
        // A late answer would be read as the next one's: this conversation is over.
        Disconnect();
        return EDdeReply::TimedOut;
    }
    if (result < 0)
    {
        Disconnect();
        return EDdeReply::Failed;
    }
    switch (answer)
    {
    case 'A':
        if (reply)
            *reply = std::move(data);
        return EDdeReply::Ack;
    case 'B':
        return EDdeReply::Busy;
    default:
        return EDdeReply::NotProcessed;
    }
}

EDdeReply CDdeConnection::Execute(const std::string& command, int timeoutMs)
{
    return Transact('X', command, timeoutMs, nullptr);
}

EDdeReply CDdeConnection::Request(const std::string& item, int timeoutMs, std::string& text)
{
    text.clear();
    return Transact('R', item, timeoutMs, &text);
}

EDdeReply CDdeConnection::Poke(const std::string& item, const std::string& text, int timeoutMs)
{
    std::string payload = item;
    payload += '\0';
    payload += text;
    return Transact('P', payload, timeoutMs, nullptr);
}

void CDdeConnection::Disconnect()
{
    if (m_socket >= 0)
    {
        close(m_socket);
        m_socket = -1;
    }
}

// ---- Server ---------------------------------------------------------------

CDdeServer::~CDdeServer()
{
    Stop();
}

bool CDdeServer::Start(const std::string& service, CHandlers handlers)
{
    Stop();
    if (service.empty() || service.find('/') != std::string::npos || !EnsurePrivateFolder(GetDdeSocketFolder()))
        return false;
    m_path = GetDdeSocketPath(service);
    sockaddr_un address;
    if (!MakeAddress(m_path, address))
        return false;

    // A socket left by a server that ended without cleaning up answers
    // nobody: it may go. One that answers belongs to a running server.
    const int sock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    if (connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    {
        close(sock);
        return false;
    }
    close(sock);
    unlink(m_path.c_str());

    m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int pipeEnds[2];
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 || pipe2(pipeEnds, O_CLOEXEC) != 0)
    {
        if (m_listener >= 0)
            close(m_listener);
        m_listener = -1;
        return false;
    }
    m_wakeRead = pipeEnds[0];
    m_wakeWrite = pipeEnds[1];
    m_handlers = std::move(handlers);
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void CDdeServer::Stop()
{
    if (m_thread.joinable())
    {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = write(m_wakeWrite, &wake, 1);
        m_thread.join();
    }
    for (int* fd : {&m_listener, &m_wakeRead, &m_wakeWrite})
    {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    if (!m_path.empty())
        unlink(m_path.c_str());
    m_path.clear();
}

void CDdeServer::Serve()
{
    while (true)
    {
        pollfd entries[2] = {{m_listener, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (poll(entries, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        if (entries[1].revents)
            return;
        if (entries[0].revents & POLLIN)
        {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
            {
                Converse(client);
                close(client);
            }
        }
    }
}

void CDdeServer::Converse(int client)
{
    std::string topic;
    bool connected = false;
    while (true)
    {
        // The conversation ends when the client goes or the server stops.
        pollfd entries[2] = {{client, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (poll(entries, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        if (entries[1].revents)
            return;
        char kind = 0;
        std::string payload;
        if (ReceiveFrame(client, kind, payload, Deadline(10000)) <= 0)
            return;

        EDdeReply reply = EDdeReply::NotProcessed;
        std::string data;
        if (kind == 'C')
        {
            connected = !m_handlers.connect || m_handlers.connect(payload);
            topic = payload;
            reply = connected ? EDdeReply::Ack : EDdeReply::NotProcessed;
        }
        else if (connected && kind == 'X' && m_handlers.execute)
        {
            reply = m_handlers.execute(topic, payload);
        }
        else if (connected && kind == 'R' && m_handlers.request)
        {
            reply = m_handlers.request(topic, payload, data);
        }
        else if (connected && kind == 'P' && m_handlers.poke)
        {
            const size_t nul = payload.find('\0');
            const std::string item = payload.substr(0, nul);
            const std::string text = nul == std::string::npos ? std::string() : payload.substr(nul + 1);
            reply = m_handlers.poke(topic, item, text);
        }
        if (reply == EDdeReply::TimedOut)
            continue; // a handler that lets the client wait: no answer
        const char answer = reply == EDdeReply::Ack ? 'A' : reply == EDdeReply::Busy ? 'B' : 'N';
        if (SendFrame(client, answer, reply == EDdeReply::Ack ? data : std::string(), Deadline(10000)) <= 0)
            return;
        if (kind == 'C' && !connected)
            return;
    }
}
