#include "platform/posix_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace
{
TEST(PosixFileTest, InjectedFaultsCountCalls)
{
    {
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EXDEV, 2);
        EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Rename));
        EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Write)); // other calls do not count
        EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Rename));
        errno = 0;
        EXPECT_TRUE(posix::InjectedFault(posix::EFileOp::Rename));
        EXPECT_EQ(errno, EXDEV);
        EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Rename)); // once only
    }
    {
        posix::CScopedFileFault fault(posix::EFileOp::Close, EIO, 0, true);
        EXPECT_TRUE(posix::InjectedFault(posix::EFileOp::Close));
        EXPECT_TRUE(posix::InjectedFault(posix::EFileOp::Close));
    }
    EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Close)); // gone with its scope
}

TEST(PosixFileTest, WriteAndReadWholeBuffers)
{
    char name[] = "/tmp/posix-file-test-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const std::string data(100000, 'z');
    EXPECT_TRUE(posix::WriteAll(fd, data.data(), data.size()));
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    std::string back(200000, '\0');
    EXPECT_EQ(posix::ReadFull(fd, back.data(), back.size()), 100000);
    {
        posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC);
        EXPECT_FALSE(posix::WriteAll(fd, "x", 1));
        EXPECT_EQ(errno, ENOSPC);
    }
    {
        // A failed close still releases the descriptor.
        posix::CScopedFileFault fault(posix::EFileOp::Close, EIO);
        EXPECT_FALSE(posix::Close(fd));
    }
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    unlink(name);
}
} // namespace
