/*
 * Covers the life of a worker thread: starting it, waiting for its work with a time limit, reading
 * its results and letting it go. The object must be held by a shared pointer, because a running
 * worker keeps itself alive after its owner has dropped it. The last test applies the same kind of
 * time limit to a connection check.
 */
#include "ui/frame/worker_thread.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
class CSumThread : public CPThread
{
public:
    int result = 0;

protected:
    void Run() override
    {
        for (int i = 1; i <= 100; ++i)
            result += i;
    }
};

// Blocks in Run until released; records whether it saw the time-out mark.
class CSlowThread : public CPThread
{
public:
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The flag lives outside the thread object, so the test can read it after the object has been
    // destroyed.
    std::shared_ptr<std::atomic<bool>> sawTimedOut = std::make_shared<std::atomic<bool>>(false);

protected:
    void Run() override
    {
        released.wait();
        *sawTimedOut = IsTimedOut();
    }
};
}

TEST(WorkerThread, ResultsStayReadableUntilTheOwnerStopsIt)
{
    auto worker = std::make_shared<CSumThread>();
    ASSERT_TRUE(worker->Start());
    EXPECT_FALSE(worker->Start()); // one thread per object
    ASSERT_TRUE(WaitForWork(*worker, std::chrono::milliseconds(2000), std::chrono::milliseconds(5)));
    EXPECT_EQ(worker->result, 5050);
    EXPECT_FALSE(worker->IsEnded()); // parked until released
    worker->StopAndWait();
    EXPECT_TRUE(worker->IsEnded());
}

TEST(WorkerThread, AWorkerNotOwnedBySharedPointerDoesNotStart)
{
    CSumThread worker;
    // An object on the stack has no shared pointer the worker could hold on to, so Start refuses.
    EXPECT_FALSE(worker.Start());
    worker.StopAndWait(); // never started: returns at once
}

TEST(WorkerThread, TimeOutIsSeenByTheWorkerAndItOutlivesTheOwner)
{
    auto worker = std::make_shared<CSlowThread>();
    ASSERT_TRUE(worker->Start());
    // Run is blocked on the future, so the 120 ms pass; the wait then answers false and leaves the
    // time-out mark on the worker.
    EXPECT_FALSE(WaitForWork(*worker, std::chrono::milliseconds(120), std::chrono::milliseconds(10)));
    EXPECT_TRUE(worker->IsTimedOut());
    std::weak_ptr<CSlowThread> watch = worker;
    worker->Stop();
    // A copy of the shared future stays usable after the worker object is gone.
    auto released = worker->released;
    auto& promise = worker->release;
    auto saw = worker->sawTimedOut;
    worker.reset(); // the owner lets go; the worker keeps the object
    EXPECT_FALSE(watch.expired());
    promise.set_value();
    released.wait();
    // The worker ends and drops the last reference.
    for (int i = 0; i < 200 && !watch.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above gives the worker up to 200 times 5 ms, about a second, to finish.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(*saw);
}

TEST(WorkerThread, ConnectionTestAnswersItsResultOrFalseAfterTheTimeOut)
{
    EXPECT_TRUE(IsInternetAvailable([] { return true; }, std::chrono::milliseconds(2000)));
    EXPECT_FALSE(IsInternetAvailable([] { return false; }, std::chrono::milliseconds(2000)));
    // The check would answer true, but only after 400 ms; the limit is 100 ms, so the answer is
    // false.
    EXPECT_FALSE(IsInternetAvailable(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return true;
        },
        std::chrono::milliseconds(100)));
}
