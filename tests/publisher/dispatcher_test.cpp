/*
 * Checks how work handed over from other threads runs in the main thread's frames, and how a
 * thread that waits for a result gets a value, an exception or its release at quit. The main
 * thread has to keep calling Step while a worker waits.
 */
#include "publisher/publisher_test.h"
#include "publisher/sdk/threading/qk_thread_service.h"

namespace game {
namespace {

using MainThreadDispatcher = PublisherTest;
using Dispatcher = QKMainThreadDispatcher;

TEST_F(MainThreadDispatcher, RunsAnotherThreadsActionsInOrderInTheNextFrame) {
    Dispatcher::Initialize();
    std::vector<int> ran;
    std::thread([&] {
        Dispatcher::Post([&] { ran.push_back(1); });
        Dispatcher::Post([] { throw std::runtime_error("the second fails"); });
        Dispatcher::Post([&] {
            ran.push_back(3);
            // Posted while the frame's actions are running, so it waits for the next Step: 4 is
            // missing from the first check.
            std::thread([&] { Dispatcher::Post([&] { ran.push_back(4); }); }).join();
        });
    }).join();
    // Posted last but expected first: the main thread's own action does not queue behind those of
    // the worker.
    Dispatcher::Post([&] { ran.push_back(0); });
    Step();
    EXPECT_THAT(ran, ElementsAre(0, 1, 3));
    Step();
    EXPECT_THAT(ran, ElementsAre(0, 1, 3, 4));
}

TEST_F(MainThreadDispatcher, SendBringsBackTheResultOrTheFailure) {
    Launch();
    auto worker = std::async(std::launch::async, [] {
        const auto failing = []() -> int { throw std::range_error("no"); };
        EXPECT_TRUE(Dispatcher::Send(&Dispatcher::IsMainThread));
        EXPECT_THROW(Dispatcher::Send(failing), std::range_error);
        EXPECT_EQ(QKThreadService::RunOnMainThreadWithResult(failing), 0);
    });
    while (worker.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) Step();
    Step();
    // Two actions failed but one event is expected: Send hands the exception to its caller, while
    // RunOnMainThreadWithResult turns it into 0.
    EXPECT_THAT(TakeEvents("qk_vireo_exception"), SizeIs(1));
}

TEST_F(MainThreadDispatcher, ReleasesAWaitingThreadAtQuit) {
    Dispatcher::Initialize();
    auto worker = std::async(std::launch::async, [] { return Dispatcher::Send([] { return 1; }); });
    // No Step runs here, so the worker must still be blocked when Restart comes.
    EXPECT_EQ(worker.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    Restart();
    EXPECT_THROW(worker.get(), std::logic_error);
}

}  // namespace
}  // namespace game
