#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/startup_instance.h"

namespace fs = std::filesystem;

TEST(InstanceChannel, CarriesRequestsToTheRunningInstanceOnly)
{
    const fs::path folder = fs::temp_directory_path() / ("tamrell-channel-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "instance.sock").string();

    // Nobody listens yet.
    EXPECT_FALSE(CInstanceChannel::Send(path, CInstanceChannel::kShowRequest));

    {
        CInstanceChannel running;
        ASSERT_TRUE(running.Listen(path));
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0077, 0u); // only the user may connect

        // A second instance does not take over a channel that answers.
        CInstanceChannel second;
        EXPECT_FALSE(second.Listen(path));

        EXPECT_TRUE(running.TakeRequests().empty());
        ASSERT_TRUE(CInstanceChannel::Send(path, CInstanceChannel::kShowRequest));
        ASSERT_TRUE(CInstanceChannel::Send(path, "show"));
        const std::vector<std::string> requests = running.TakeRequests();
        EXPECT_EQ(requests, (std::vector<std::string>{"show", "show"}));
    }
    // Closing removes the socket, so a later start listens again.
    EXPECT_FALSE(fs::exists(path));

    // A socket file left by an instance that ended is replaced.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        ASSERT_TRUE(fs::exists(path));
    }
    CInstanceChannel stale;
    ASSERT_TRUE(stale.Listen(path));
    stale.Close();
    fs::remove_all(folder);
}
