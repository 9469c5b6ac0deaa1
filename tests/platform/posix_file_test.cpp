#include "platform/posix_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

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
TEST(PosixFileTest, AnOperationStopCountsEveryOperationAndStopsThere)
{
    struct CCase
    {
        bool stopThere;
        bool expected[5]; // whether calls 1-5 fail, with the stop at call 3
    };
    const CCase cases[] = {
        {true, {false, false, true, true, true}},
        {false, {false, false, true, false, false}},
    };
    const posix::EFileOp ops[] = {posix::EFileOp::Write, posix::EFileOp::Exchange, posix::EFileOp::Fsync,
                                  posix::EFileOp::Rename, posix::EFileOp::Link};
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.stopThere);
        posix::CScopedOperationStop stop(3, test.stopThere);
        for (int i = 0; i < 5; ++i)
        {
            errno = 0;
            EXPECT_EQ(posix::InjectedFault(ops[i]), test.expected[i]) << i;
            if (test.expected[i])
            {
                EXPECT_EQ(errno, EIO);
            }
        }
        EXPECT_EQ(stop.Calls(), 5);
        EXPECT_TRUE(stop.Reached());
    }
    EXPECT_FALSE(posix::InjectedFault(posix::EFileOp::Write)); // gone with its scope
}

// The syncs of several files run side by side, yet each counts as one sync
// in the order given: a stop or a fault meets the same descriptor however
// the threads run, and a failed one fails the whole call with its error.
TEST(PosixFileTest, FsyncAllCountsEachDescriptorInOrder)
{
    char name[] = "/tmp/posix-fsync-all-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string root = name;
    std::vector<int> fds;
    for (int i = 0; i < 4; ++i)
    {
        const int fd = posix::Open(root + "/f" + std::to_string(i), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(posix::WriteAll(fd, "data", 4));
        fds.push_back(fd);
    }
    EXPECT_TRUE(posix::FsyncAll(fds));
    EXPECT_TRUE(posix::FsyncAll({}));
    {
        posix::CScopedOperationLog log;
        posix::CScopedFileFault fault(posix::EFileOp::Fsync, ENOSPC, 2);
        errno = 0;
        EXPECT_FALSE(posix::FsyncAll(fds));
        EXPECT_EQ(errno, ENOSPC);
        ASSERT_EQ(log.Operations().size(), fds.size());
        for (size_t i = 0; i < fds.size(); ++i)
        {
            EXPECT_EQ(log.Operations()[i].op, posix::EFileOp::Fsync);
            EXPECT_EQ(log.Operations()[i].path, root + "/f" + std::to_string(i));
        }
    }
    {
        posix::CScopedOperationStop stop(3);
        EXPECT_FALSE(posix::FsyncAll(fds));
        EXPECT_EQ(stop.Calls(), 4);
    }
    // A descriptor the system refuses fails the call with the system's error.
    std::vector<int> withClosed = fds;
    withClosed.push_back(1000000);
    errno = 0;
    EXPECT_FALSE(posix::FsyncAll(withClosed));
    EXPECT_EQ(errno, EBADF);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(posix::Close(fds[static_cast<size_t>(i)]));
        EXPECT_TRUE(posix::Unlink(root + "/f" + std::to_string(i)));
    }
    EXPECT_TRUE(posix::RemoveFolder(root));
}

TEST(PosixFileTest, EarlySyncsAreNotCountedAndTellOfAFailure)
{
    char name[] = "/tmp/posix-early-sync-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string root = name;
    for (int i = 0; i < 3; ++i)
    {
        const int fd = posix::Open(root + "/f" + std::to_string(i), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(posix::WriteAll(fd, "data", 4));
        ASSERT_TRUE(posix::Close(fd));
    }
    posix::CEarlySync early;
    EXPECT_TRUE(early.Wait()); // nothing started
    {
        // Running beside a test's count of operations, they change none of it.
        posix::CScopedOperationLog log;
        posix::CScopedFileFault fault(posix::EFileOp::Fsync, EIO, 0, true);
        for (int i = 0; i < 3; ++i)
            early.Start(root + "/f" + std::to_string(i));
        EXPECT_TRUE(early.Wait());
        EXPECT_TRUE(log.Operations().empty());
    }
    // A file that cannot be synced fails the wait with its error, whatever
    // comes after it; the next wait starts afresh.
    early.Start(root + "/f0");
    early.Start(root + "/missing");
    early.Start(root + "/f1");
    errno = 0;
    EXPECT_FALSE(early.Wait());
    EXPECT_EQ(errno, ENOENT);
    early.Start(root + "/f2");
    EXPECT_TRUE(early.Wait());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(posix::Unlink(root + "/f" + std::to_string(i)));
    EXPECT_TRUE(posix::RemoveFolder(root));
}

TEST(PosixFileTest, ExchangeSwapsTwoFoldersAndLinksShareTheFile)
{
    char name[] = "/tmp/posix-exchange-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string root = name;
    const std::string first = root + "/a";
    const std::string second = root + "/b";
    ASSERT_TRUE(posix::MakeFolder(first));
    ASSERT_TRUE(posix::MakeFolder(second));
    const int fd = posix::Open(first + "/f", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(posix::WriteAll(fd, "x", 1));
    ASSERT_TRUE(posix::Close(fd));
    ASSERT_TRUE(posix::Link(first + "/f", second + "/g"));
    ASSERT_TRUE(posix::Exchange(first, second));
    // The names stay, the folders changed places.
    EXPECT_EQ(access((first + "/g").c_str(), F_OK), 0);
    EXPECT_EQ(access((second + "/f").c_str(), F_OK), 0);
    EXPECT_NE(access((first + "/f").c_str(), F_OK), 0);
    EXPECT_TRUE(posix::SyncFolder(root));
    {
        posix::CScopedFileFault refused(posix::EFileOp::Exchange, EINVAL);
        EXPECT_FALSE(posix::Exchange(first, second));
        EXPECT_EQ(errno, EINVAL);
    }
    // Exchanging with a path that does not exist is refused, nothing moves.
    EXPECT_FALSE(posix::Exchange(first, root + "/c"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(posix::Unlink(first + "/g"));
    EXPECT_TRUE(posix::Unlink(second + "/f"));
    EXPECT_TRUE(posix::RemoveFolder(first));
    EXPECT_TRUE(posix::RemoveFolder(second));
    EXPECT_FALSE(posix::RemoveFolder(second));
    EXPECT_TRUE(posix::RemoveFolder(root));
}
} // namespace

