/*
 * Checks the repeating delete key on a manual clock, and the action that carries its deletions to
 * the text field. A touch-down deletes one character at once and starts a repeat whose range grows
 * from character to word to sentence; a touch-up, a cancel, a lost deleter or a freed key ends it.
 * Hold bundles clock, deleter and key, and its clock is moved by hand, so the counts are exact.
 */
#include <RovadaKeyboard/HeldDeleteKey.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

namespace RovadaKeyboard::held_delete_key_test {
namespace {

class RecordingDeleter final : public HomeContainerDeleting {
public:
    std::vector<DeleteBackwardRange> ranges;
    void delete_(DeleteBackwardRange range) override { ranges.push_back(range); }
    std::size_t count(DeleteBackwardRange range) const { return std::count(ranges.begin(), ranges.end(), range); }
};

class CountingDevice final : public Device {
public:
    int clicks = 0;
    void playInputClick() override { ++clicks; }
};

struct Hold {
    // The clock is declared first, so it is in place before the key is made and outlives it.
    sdk::test::ScopedManualClock clock;
    std::shared_ptr<RecordingDeleter> deleter = std::make_shared<RecordingDeleter>();
    std::shared_ptr<HeldDeleteKey> key = HeldDeleteKey::make(deleter);
    // Advances in steps of the repeat interval, as the run loop would see it.
    void hold(double seconds) {
        // The small slack absorbs rounding: ten additions of 0.2 give slightly less than 2.0, and
        // without it hold(2) would take an eleventh step.
        for (double t = 0; t + 1e-9 < seconds; t += HeldDeleteKey::repeatInterval) clock.advance(HeldDeleteKey::repeatInterval);
    }
};

TEST(HeldDeleteKey, ShortTapDeletesOneCharacterAndLeavesNoTimer) {
    Hold h;
    h.key->touchDown();
    h.key->touchUp();
    EXPECT_FALSE(h.key->isHeld());
    h.hold(2);
    // Two more seconds pass after the release, so a timer left running would add further entries.
    EXPECT_EQ(h.deleter->ranges, std::vector<DeleteBackwardRange>{DeleteBackwardRange::char_});
}

TEST(HeldDeleteKey, RangeGrowsWithTheHold) {
    struct Case { double seconds; std::size_t chars, words, sentences; };
    // Touch down deletes one; ticks at 0.2 s steps; a tick at exactly 3 s deletes a word, at 6 s a sentence.
    for (const Case& c : {Case{2.0, 11, 0, 0}, Case{4.0, 15, 6, 0}, Case{7.0, 15, 15, 6}}) {
        SCOPED_TRACE(c.seconds);
        Hold h;
        h.key->touchDown();
        h.hold(c.seconds);
        h.key->touchUp();
        h.hold(1);
        EXPECT_EQ(h.deleter->count(DeleteBackwardRange::char_), c.chars);
        EXPECT_EQ(h.deleter->count(DeleteBackwardRange::word), c.words);
        EXPECT_EQ(h.deleter->count(DeleteBackwardRange::sentence), c.sentences);
    }
}

TEST(HeldDeleteKey, CancelledTouchStopsTheRepeatAndANewTouchStopsTheOldTimer) {
    Hold h;
    h.key->touchDown();
    h.hold(1);
    h.key->touchCancel();
    auto afterCancel = h.deleter->ranges.size();
    h.hold(1);
    EXPECT_EQ(h.deleter->ranges.size(), afterCancel);

    // Two touch-downs without a touch up: only one repeat runs.
    h.key->touchDown();
    h.key->touchDown();
    // Clearing here leaves out the immediate deletions of both touches, so one second counts ticks
    // alone: 5 for one timer, 10 if the first were still running.
    h.deleter->ranges.clear();
    h.hold(1);
    EXPECT_EQ(h.deleter->ranges.size(), 5u);
    h.key->touchUp();
}

TEST(HeldDeleteKey, TicksAfterTheScreenWentAwayDoNothing) {
    Hold h;
    h.key->touchDown();
    std::weak_ptr<RecordingDeleter> weak = h.deleter;
    auto ranges = h.deleter->ranges;
    h.deleter.reset();
    // The key must not keep its deleter alive; the next tick finds it gone and ends the hold.
    EXPECT_TRUE(weak.expired());
    h.hold(1);
    EXPECT_FALSE(h.key->isHeld());

    // The key itself freed while held: its timer goes with it.
    auto deleter = std::make_shared<RecordingDeleter>();
    auto key = HeldDeleteKey::make(deleter);
    key->touchDown();
    key.reset();
    h.hold(1);
    // The single entry comes from the touch-down itself.
    EXPECT_EQ(deleter->ranges.size(), 1u);
}

TEST(HomeContainerDeleteAction, DeletesThroughTheProxyAndAlwaysClicks) {
    auto host = std::make_shared<sdk::TextDocumentModel>("Hello world");
    auto device = std::make_shared<CountingDevice>();
    HomeContainerDeleteAction action(std::make_shared<TextDocumentProxyMiddleware>(host), device);
    action.delete_(DeleteBackwardRange::word);
    // Deleting a word also takes the space before it.
    EXPECT_EQ(host->text(), "Hello");
    EXPECT_EQ(device->clicks, 1);

    HomeContainerDeleteAction withoutProxy(nullptr, device);
    withoutProxy.delete_(DeleteBackwardRange::char_);
    // Without a proxy nothing can be deleted, but the click still sounds.
    EXPECT_EQ(device->clicks, 2);
}

}  // namespace
}  // namespace RovadaKeyboard::held_delete_key_test
