#pragma once

#include <string>
#include <vector>

// The local channel between a running instance and a later start of the
// program: a Unix socket in the user's settings folder (mode 0600 through
// the folder and the socket itself), one line per request. A later start
// whose user declines a second instance asks the running one to show itself
// ("show").
class CInstanceChannel
{
public:
    static constexpr const char* kShowRequest = "show";

    CInstanceChannel() = default;
    ~CInstanceChannel();
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // Starts listening on `socketPath`; a socket left by an instance that
    // has ended is replaced, one that still answers is not. False when the
    // channel could not be opened.
    bool Listen(const std::string& socketPath);
    bool IsListening() const { return m_fd >= 0; }
    // The requests that arrived since the last call; never blocks.
    std::vector<std::string> TakeRequests();
    void Close();

    // Sends one request to the instance listening on `socketPath`; false
    // when none answers.
    static bool Send(const std::string& socketPath, const std::string& request);

private:
    int m_fd = -1;
    std::string m_path;
};
