#include "online/login/connection_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using online::CConnectionCheck;

TEST(ConnectionCheckTest, AnswerOrNoAnswer)
{
    const struct
    {
        const char* answer;
        bool connected;
    } cases[] = {{"3.1", true}, {"", false}};
    for (const auto& c : cases)
    {
        CConnectionCheck check([&](const std::atomic<bool>&) { return std::string(c.answer); });
        ASSERT_TRUE(check.Start());
        EXPECT_EQ(check.IsConnected(5000ms), c.connected) << c.answer;
        EXPECT_FALSE(check.TimedOut());
        EXPECT_FALSE(check.IsRunning());
        EXPECT_EQ(check.IsConnected(5000ms), c.connected) << "no worker: the last result";
    }
    CConnectionCheck none(nullptr);
    EXPECT_FALSE(none.Start());
    EXPECT_FALSE(none.IsConnected(1000ms));
}

TEST(ConnectionCheckTest, TimeOutCancelsAndJoinsTheWorker)
{
    // The worker hangs until it is told to stop, as a request to a network
    // that never answers does.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    CConnectionCheck check([ended](const std::atomic<bool>& cancel) {
        while (!cancel.load())
            std::this_thread::sleep_for(5ms);
        ended->store(true);
        return std::string("3.1");
    });
    ASSERT_TRUE(check.Start());
    int pumped = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(check.IsConnected(450ms, [&] { ++pumped; }));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(check.TimedOut());
    EXPECT_TRUE(ended->load()) << "the worker ended before IsConnected returned";
    EXPECT_FALSE(check.IsRunning());
    EXPECT_GE(waited, 450ms);
    EXPECT_LT(waited, 1500ms);
    EXPECT_GE(pumped, 2); // polled every 200 ms

    // A time-out of 0 gives up after the first short pause.
    CConnectionCheck zero([](const std::atomic<bool>& cancel) {
        while (!cancel.load())
            std::this_thread::sleep_for(5ms);
        return std::string("3.1");
    });
    zero.Start();
    EXPECT_FALSE(zero.IsConnected(CConnectionCheck::TimeoutOfSetting(0)));
    EXPECT_EQ(CConnectionCheck::TimeoutOfSetting(5), 5000ms);
    EXPECT_EQ(CConnectionCheck::TimeoutOfSetting(-3), 0ms);
}

TEST(ConnectionCheckTest, DestroyingARunningCheckJoinsIt)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    {
        CConnectionCheck check([ended](const std::atomic<bool>& cancel) {
            while (!cancel.load())
                std::this_thread::sleep_for(5ms);
            ended->store(true);
            return std::string();
        });
        check.Start();
        EXPECT_TRUE(check.IsRunning());
    }
    EXPECT_TRUE(ended->load());
}
} // namespace
