// RunLoopTest.cpp — main-queue order, delays on the manual clock, timers, background queues.
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/Timer.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace run_loop_test {

using namespace sdk;

// Exercises the main queue, serial queues, timers and notifications, mostly without real waiting.
// Main-queue work runs only when a test drains it, and delayed work becomes due when a manual
// clock is advanced, so order and timing can be checked exactly. Where background threads take
// part, promises, condition variables or an empty sync() fix the order before results are read.
// Several tests also watch object lifetimes, to show when a queue, a block or its captures are let
// go.
TEST(MainQueue, RunsBlocksInOrderIncludingThosePostedWhileDraining) {
    std::vector<int> order;
    DispatchQueue::main().async([&] {
        order.push_back(1);
        // Posted while the drain is under way, this block goes behind the one already waiting,
        // which gives 1, 2, 3. The same drain must still pick it up.
        DispatchQueue::main().async([&] { order.push_back(3); });
    });
    DispatchQueue::main().async([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());  // nothing runs until the run loop drains
    test::drainMainQueue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, DelayedWorkWaitsForTheClock) {
    test::ScopedManualClock clock;
    std::vector<std::string> fired;
    // Posted first but due last: the order of firing follows the due time, not the order of
    // posting.
    DispatchQueue::main().asyncAfter(0.5, [&] { fired.push_back("half"); });
    DispatchQueue::main().asyncAfter(0.3, [&] { fired.push_back("fade"); });
    clock.advance(0.29);
    EXPECT_TRUE(fired.empty());
    // Brings the clock to 0.3, when only the shorter delay is due. The next step of 0.2 reaches
    // 0.5.
    clock.advance(0.01);
    EXPECT_EQ(fired, std::vector<std::string>{"fade"});
    clock.advance(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"fade", "half"}));
}

TEST(MainQueue, CancelledWorkItemDoesNotRun) {
    test::ScopedManualClock clock;
    int runs = 0;
    auto item = std::make_shared<DispatchWorkItem>([&] { ++runs; });
    DispatchQueue::main().asyncAfter(1.0, item);
    item->cancel();
    clock.advance(2.0);
    EXPECT_EQ(runs, 0);
}

TEST(MainQueue, ACancelledWorkItemDropsItsBlockAndWhatItCaptured) {
    test::ScopedManualClock clock;
    // An owner that keeps its item while the item's block keeps the owner: the cycle a
    // time-out makes with the work it guards.
    struct Owner {
        std::shared_ptr<DispatchWorkItem> item;
    };
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = owner;
    int runs = 0;
    // Closes the cycle: the owner holds the item, the item holds its block, and the block holds
    // the owner.
    owner->item = std::make_shared<DispatchWorkItem>([owner, &runs] { ++runs; });
    DispatchQueue::main().asyncAfter(1.0, owner->item);
    // A second reference to the item. Cancelling drops the block, which frees the owner and the
    // owner's own reference, and the checks after that still need the item.
    auto item = owner->item;
    owner.reset();
    // With the local pointer gone, only the block keeps the owner alive.
    EXPECT_FALSE(watch.expired());
    item->cancel();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(item->isCancelled());
    clock.advance(2.0);
    // Performing a cancelled item directly must do nothing either, not just reaching its due time.
    item->perform();
    EXPECT_EQ(runs, 0);

    // An item not cancelled runs each time it is performed.
    auto again = std::make_shared<DispatchWorkItem>([&runs] { ++runs; });
    again->perform();
    again->perform();
    EXPECT_EQ(runs, 2);
}

TEST(DispatchQueue, AnIdleSerialQueueRunsWorkAtOnceOnTheCallersThreadAndKeepsOrder) {
    auto queue = DispatchQueue::make("test.inline");
    // isCurrent() must be true inside the block although it runs on the caller's thread, and false
    // again once the call returns.
    std::function<void()> first = [&] { EXPECT_TRUE(queue->isCurrent()); };
    EXPECT_TRUE(queue->runNowIfIdle(first));
    EXPECT_FALSE(queue->isCurrent());

    // While a block runs on the queue's thread, nothing runs elsewhere; work queued behind an
    // inline block waits for it.
    std::mutex m;
    std::condition_variable cv;
    bool blocking = true, started = false;
    std::vector<std::string> order;
    queue->async([&] {
        std::unique_lock lock(m);
        started = true;
        cv.notify_all();
        // Waiting releases the mutex, so the test can take it to see started and later to clear
        // blocking.
        cv.wait(lock, [&] { return !blocking; });
        order.push_back("queued first");
    });
    {
        std::unique_lock lock(m);
        // Makes certain that the block is running, and not just queued, when the refusal is
        // tested.
        cv.wait(lock, [&] { return started; });
    }
    std::function<void()> refused = [&] { order.push_back("refused"); };
    EXPECT_FALSE(queue->runNowIfIdle(refused));
    EXPECT_TRUE(refused);  // left to the caller
    {
        std::lock_guard lock(m);
        blocking = false;
    }
    cv.notify_all();
    // On a serial queue sync() returns after the blocks queued before it, so order can be read
    // here without the lock.
    queue->sync([] {});
    EXPECT_EQ(order, (std::vector<std::string>{"queued first"}));

    // Work queued while an inline block runs waits for it (a fresh queue is idle for certain).
    auto fresh = DispatchQueue::make("test.inline.fresh");
    std::function<void()> inlineBlock = [&] {
        // The inline block occupies the queue, so this one waits and "inline" is recorded first.
        fresh->async([&] { order.push_back("queued during inline"); });
        std::function<void()> nested = [] {};
        EXPECT_FALSE(fresh->runNowIfIdle(nested));  // one block at a time
        order.push_back("inline");
    };
    EXPECT_TRUE(fresh->runNowIfIdle(inlineBlock));
    fresh->sync([] {});
    EXPECT_EQ(order, (std::vector<std::string>{"queued first", "inline", "queued during inline"}));

    // The main queue and concurrent queues never run work this way.
    std::function<void()> none = [] {};
    EXPECT_FALSE(DispatchQueue::main().runNowIfIdle(none));
    EXPECT_FALSE(DispatchQueue::global().runNowIfIdle(none));
    EXPECT_FALSE(DispatchQueue::make("test.concurrent", DispatchQueue::Attributes::concurrent)->runNowIfIdle(none));
}

TEST(DispatchQueue, ABlockRunNowMayReleaseItsQueue) {
    // The block holds the queue's last reference and drops it while it runs.
    auto queue = DispatchQueue::make("test.released");
    std::weak_ptr<DispatchQueue> watch = queue;
    // The shared pointer is moved into the block below, which leaves a plain pointer as the way to
    // make the call.
    DispatchQueue* raw = queue.get();
    // The lambda is mutable because reset() changes its captured pointer. That drops the last
    // outside reference in the middle of runNowIfIdle(), so the queue must last until that call
    // has finished with it.
    std::function<void()> release = [holder = std::move(queue)]() mutable { holder.reset(); };
    EXPECT_TRUE(raw->runNowIfIdle(release));
    EXPECT_TRUE(watch.expired());
}

TEST(MainQueue, BackgroundWorkHandsBackToTheMainThread) {
    // Atomic because a background thread writes it. The other flag is written and read on the main
    // thread alone.
    std::atomic<bool> ranOffMain{false};
    bool deliveredOnMain = false;
    auto queue = DispatchQueue::make("test.serial");
    queue->async([&] {
        ranOffMain = !DispatchQueue::isMainThread();
        DispatchQueue::main().async([&] { deliveredOnMain = DispatchQueue::isMainThread(); });
    });
    test::runMainQueueUntil([&] { return deliveredOnMain; });
    EXPECT_TRUE(ranOffMain);
}

TEST(BackgroundWork, AnEndingProcessWaitsForQueuedBlocksAndGivesUpOnOneThatDoesNotEnd) {
    std::promise<void> release;
    // A shared future can be copied into the block, whereas a plain one can only be moved, and a
    // std::function needs a copyable callable.
    auto released = release.get_future().share();
    std::atomic<int> ran{0};
    auto queue = DispatchQueue::make("test.background-work");
    queue->async([released, &ran] {
        released.wait();
        ran.fetch_add(1);
    });
    queue->async([&ran] { ran.fetch_add(1); });
    EXPECT_FALSE(RunLoop::waitForBackgroundWork(0.05)) << "a block still waits, another is queued behind it";
    EXPECT_EQ(ran.load(), 0);
    release.set_value();
    // Ten seconds is an upper limit: the wait ends as soon as both blocks have run.
    EXPECT_TRUE(RunLoop::waitForBackgroundWork(10));
    EXPECT_EQ(ran.load(), 2) << "both blocks ran before the wait ended";
    EXPECT_TRUE(RunLoop::waitForBackgroundWork(0)) << "nothing left: no wait";
}

TEST(SerialQueue, WorkQueuedBehindTheBlockThatDropsTheLastReferenceStillRuns) {
    auto ran = std::make_shared<std::atomic<bool>>(false);
    std::promise<bool> destroyed;  // set when the second block is destroyed: whether it ran first
    auto result = destroyed.get_future();
    // A shared_ptr calls its deleter even when it holds null, so this one reports the moment its
    // last reference goes.
    std::shared_ptr<void> witness(nullptr, [ran, &destroyed](void*) { destroyed.set_value(ran->load()); });
    std::promise<void> release;
    auto released = release.get_future().share();

    auto queue = DispatchQueue::make("test.last-reference");
    // The first block holds the last reference once the test lets go of the queue.
    queue->async([holder = queue, released] { released.wait(); });
    // The witness is moved in so that the test keeps no reference. The deleter can then run only
    // once the queue is done with this block.
    queue->async([ran, witness = std::move(witness)] { ran->store(true); });
    queue.reset();
    release.set_value();
    // Blocks until the second block is destroyed. A block dropped without running would give
    // false.
    EXPECT_TRUE(result.get());
}

TEST(Timer, RepeatsUntilInvalidated) {
    test::ScopedManualClock clock;
    int fires = 0;
    auto timer = Timer::scheduledTimer(1.0, true, [&](Timer& t) {
        // Invalidated from inside its own callback on the third firing.
        if (++fires == 3) t.invalidate();
    });
    // One step covers ten intervals, so the timer must catch up one firing at a time and stop
    // after the third.
    clock.advance(10.0);
    EXPECT_EQ(fires, 3);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, OneShotFiresOnce) {
    test::ScopedManualClock clock;
    int fires = 0;
    auto timer = Timer::scheduledTimer(0.5, false, [&](Timer&) { ++fires; });
    clock.advance(0.5);
    clock.advance(5);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST(Singleton, FunctionLocalStaticIsBuiltOnceUnderConcurrentFirstUse) {
    struct Counted {
        static std::atomic<int>& built() {
            static std::atomic<int> n{0};
            return n;
        }
        Counted() { ++built(); }
        static Counted& shared() {
            // The language builds a function-local static once, and makes other threads that
            // arrive meanwhile wait for it.
            static Counted c;
            return c;
        }
    };
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own slot and the vector does not move
    // under them.
    std::vector<Counted*> seen(16);
    for (int i = 0; i < 16; ++i) threads.emplace_back([&, i] { seen[i] = &Counted::shared(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::built().load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST(NotificationCenter, DeliversByNameAndSenderAndStopsAfterRemoval) {
    NotificationCenter center;
    int a = 0, b = 0;
    int senderA = 0, senderB = 0;
    std::optional<std::string> got;
    // Limited to one sender, while the owner's observer below names none and hears every sender.
    auto token = center.addObserver("userDidLogin", &senderA, nullptr, [&](const Notification& n) {
        ++a;
        got = n.value<std::string>("user");
    });
    int owner = 0;
    center.addObserver(&owner, "userDidLogin", [&](const Notification&) { ++b; });
    // Of the three posts, the first reaches both observers, the second only the one without a
    // sender, and the third neither, since its name differs. That gives a = 1 and b = 2.
    center.post("userDidLogin", &senderA, {{"user", std::string("ana")}});
    center.post("userDidLogin", &senderB);
    center.post("userDidLogout", &senderA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(got, "ana");
    center.removeObserver(token);
    center.removeObserver(&owner);
    center.post("userDidLogin", &senderA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST(NotificationCenter, QueueObserverRunsOnThatQueue) {
    NotificationCenter center;
    bool onMain = false;
    center.addObserver("CallbackNotification", nullptr, &DispatchQueue::main(),
                       [&](const Notification&) { onMain = DispatchQueue::isMainThread(); });
    // The post has returned once the thread is joined, but the main queue has not been drained
    // yet, so the flag must still be false.
    std::thread([&] { center.post("CallbackNotification"); }).join();
    EXPECT_FALSE(onMain);
    test::runMainQueueUntil([&] { return onMain; });
}

TEST(SerialQueue, DelayedWorkOfAReleasedQueueIsDroppedAndLaterWorkStillRuns) {
    test::ScopedManualClock clock;
    std::atomic<int> ran{0};
    {
        auto queue = DispatchQueue::make("test.released");
        queue->asyncAfter(1.0, [&] { ++ran; });
    }  // released before its delayed work is due
    // Due at the same moment as the dropped work and run after it was queued, this block shows
    // that the clock's later work is not lost with the released queue.
    auto live = DispatchQueue::make("test.live");
    std::atomic<bool> liveRan{false};
    live->asyncAfter(1.0, [&] { liveRan = true; });
    clock.advance(2.0);
    test::runMainQueueUntil([&] { return liveRan.load(); });
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace run_loop_test
