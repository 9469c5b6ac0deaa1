/*
 * Carries one-line text requests between processes over a Unix stream socket named by a file path.
 * Listen binds the path after probing it with a connection, and TakeRequests, called repeatedly by
 * the owner, drains the waiting connections one at a time. Send connects, writes a single line and
 * closes without waiting for an answer.
 */
#include "app/startup_instance.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr size_t kMaxRequest = 4096;

bool MakeAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with Linux's 108-byte sun_path, the longest path accepted
    // has 107 bytes.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

int ConnectTo(const std::string& path)
{
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads one request of a connected peer, waiting a short while for it.
std::string ReadRequest(int fd)
{
    std::string text;
    char buffer[512];
    // The limit is tested before each read, so text can pass it by one buffer less a byte: 4095 +
    // 512 = 4607.
    while (text.size() < kMaxRequest)
    {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 500) <= 0)
            break;
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        if (text.find('\n') != std::string::npos)
            break;
    }
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}
} // namespace

CInstanceChannel::~CInstanceChannel()
{
    Close();
}

bool CInstanceChannel::Listen(const std::string& socketPath)
{
    // Without this, listening again on the same path would find our own socket answering and fail.
    Close();
    sockaddr_un address;
    if (!MakeAddress(socketPath, address))
        return false;
    // Another instance still answering keeps its channel.
    const int other = ConnectTo(socketPath);
    if (other >= 0)
    {
        ::close(other);
        return false;
    }
    ::unlink(socketPath.c_str());
    // Non-blocking, so that accept4 in TakeRequests fails once no connection waits, which ends its
    // loop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // bind creates the socket file under this mask, so only the owner gets access; the mask is
    // process-wide and is put back at once.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, 4) != 0)
    {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = socketPath;
    return true;
}

std::vector<std::string> CInstanceChannel::TakeRequests()
{
    std::vector<std::string> requests;
    if (m_fd < 0)
        return requests;
    for (;;)
    {
        const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            break;
        std::string request = ReadRequest(peer);
        ::close(peer);
        // The probe in Listen connects and closes without sending, which arrives here as an empty
        // request.
        if (!request.empty())
            requests.push_back(std::move(request));
    }
    return requests;
}

void CInstanceChannel::Close()
{
    // A failed Listen leaves m_fd at -1, so the socket file of an instance that still answers is
    // not unlinked here.
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_path.c_str());
    m_path.clear();
}

bool CInstanceChannel::Send(const std::string& socketPath, const std::string& request)
{
    const int fd = ConnectTo(socketPath);
    if (fd < 0)
        return false;
    const std::string line = request + "\n";
    // MSG_NOSIGNAL turns a peer that has already closed into a false result instead of a SIGPIPE.
    const bool sent = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return sent;
}
