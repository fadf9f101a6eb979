// KeyboardTest.cpp — the keyboard shown and hidden by text inputs and by the host, and what its
// notifications carry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Keyboard.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

namespace {

// A copy of what one notification carried, so the tests can check it after the notification is
// gone.
struct Posted {
    std::string name;
    sdk::Rect end;
    double duration = 0;
};

// Records every keyboard notification in the order posted. The tests read `posted` right after an
// action without running a queue, so they also require the notifications to be sent synchronously.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The keyboard is shared by the process, so each test starts by resetting it. This comes
        // before the observer is added, so nothing the reset might post ends up in `posted`.
        sdk::Keyboard::shared().resetForTesting();
        token_ = sdk::NotificationCenter::defaultCenter().addObserver("", nullptr, nullptr, [this](const sdk::Notification& n) {
            // The observer can hear other notifications too; only names that begin with this
            // prefix are recorded.
            if (n.name.find("UIKeyboard") != 0) return;
            Posted p;
            p.name = n.name;
            p.end = n.value<sdk::Rect>(std::string(sdk::Keyboard::frameEndUserInfoKey)).value_or(sdk::Rect{});
            // A missing duration is stored as -1, which no test expects, so it cannot pass for a
            // real duration of zero.
            p.duration = n.value<double>(std::string(sdk::Keyboard::animationDurationUserInfoKey)).value_or(-1);
            posted.push_back(p);
        });
    }
    void TearDown() override {
        // The observer's closure holds `this`, so it must be removed before the fixture is
        // destroyed. Taking it away before the reset also keeps the reset from being recorded.
        sdk::NotificationCenter::defaultCenter().removeObserver(token_);
        sdk::Keyboard::shared().resetForTesting();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : posted) out.push_back(p.name);
        return out;
    }

    std::vector<Posted> posted;
    sdk::NotificationCenter::ObserverToken token_;
};

const std::string kWillShow(sdk::Keyboard::willShowNotification);
const std::string kDidShow(sdk::Keyboard::didShowNotification);
const std::string kWillHide(sdk::Keyboard::willHideNotification);
const std::string kDidHide(sdk::Keyboard::didHideNotification);

TEST_F(KeyboardTest, AFieldThatStartsEditingBringsTheKeyboardUpFromTheBottomOfTheScreen) {
    auto field = std::make_shared<sdk::TextField>();
    field->keyboardType = sdk::KeyboardType::numberPad;
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(names(), (std::vector<std::string>{kWillShow, kDidShow}));
    const auto screen = sdk::Screen::main().bounds();
    // The keyboard spans the screen's width and rests on its bottom edge, so its top is the
    // screen's height less its own.
    const sdk::Rect expected{{0, screen.size.height - sdk::Keyboard::numberPadHeight},
                             {screen.size.width, sdk::Keyboard::numberPadHeight}};
    EXPECT_EQ(posted.front().end, expected);
    EXPECT_DOUBLE_EQ(posted.front().duration, sdk::Keyboard::animationDuration);
    EXPECT_TRUE(sdk::Keyboard::shared().isVisible());
    EXPECT_EQ(sdk::Keyboard::shared().frame(), expected);

    posted.clear();
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(names(), (std::vector<std::string>{kWillHide, kDidHide}));
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());
    // Once hidden, the keyboard reports an empty frame and not its last place on the screen.
    EXPECT_EQ(sdk::Keyboard::shared().frame(), sdk::Rect{});
}

TEST_F(KeyboardTest, MovingTheFocusBetweenFieldsKeepsTheKeyboardUpAndAnnouncesOnlyANewHeight) {
    auto root = std::make_shared<sdk::View>();
    auto code = std::make_shared<sdk::TextField>();
    code->keyboardType = sdk::KeyboardType::numberPad;
    auto sameKind = std::make_shared<sdk::TextField>();
    sameKind->keyboardType = sdk::KeyboardType::numberPad;
    auto letters = std::make_shared<sdk::TextField>();
    // A common parent lets endEditing on the root reach whichever field is being edited.
    for (const auto& f : {code, sameKind, letters}) root->addSubview(f);

    ASSERT_TRUE(code->becomeFirstResponder());
    posted.clear();
    ASSERT_TRUE(sameKind->becomeFirstResponder());
    // The keyboard is already up at this height, so moving to a field of the same kind posts
    // nothing, not even a hide and show pair.
    EXPECT_TRUE(posted.empty());
    ASSERT_TRUE(letters->becomeFirstResponder());
    // A different height is announced by another show, with no hide before it.
    ASSERT_EQ(names(), (std::vector<std::string>{kWillShow, kDidShow}));
    EXPECT_DOUBLE_EQ(posted.front().end.size.height, sdk::Keyboard::defaultHeight);

    posted.clear();
    EXPECT_TRUE(root->endEditing(true));
    EXPECT_EQ(names(), (std::vector<std::string>{kWillHide, kDidHide}));
}

TEST_F(KeyboardTest, AFieldRemovedWhileEditingTakesTheKeyboardWithIt) {
    auto root = std::make_shared<sdk::View>();
    auto field = std::make_shared<sdk::TextField>();
    root->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    posted.clear();
    // Nobody resigns the field here; leaving the view tree must end its editing and hide the
    // keyboard.
    field->removeFromSuperview();
    EXPECT_EQ(names(), (std::vector<std::string>{kWillHide, kDidHide}));
}

TEST_F(KeyboardTest, AKeyboardLeftByAFreedFieldIsBroughtUpAgainByTheNextOne) {
    {
        // The field is freed while still editing, without resigning.
        auto gone = std::make_shared<sdk::TextField>();
        ASSERT_TRUE(gone->becomeFirstResponder());
    }
    // Clearing here leaves open whether freeing the field posted anything. What counts is that the
    // next field announces the keyboard, even though its height is the same as before.
    posted.clear();
    auto field = std::make_shared<sdk::TextField>();
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(names(), (std::vector<std::string>{kWillShow, kDidShow}));
}

TEST_F(KeyboardTest, TheHostShowsAndHidesItWithTheDurationItGives) {
    auto& keyboard = sdk::Keyboard::shared();
    keyboard.hide();
    EXPECT_TRUE(posted.empty());  // nothing to hide
    keyboard.show(300, 0.4);
    keyboard.show(300, 0.4);      // already up at that height
    ASSERT_EQ(names(), (std::vector<std::string>{kWillShow, kDidShow}));
    EXPECT_DOUBLE_EQ(posted.front().duration, 0.4);
    EXPECT_DOUBLE_EQ(posted.front().end.size.height, 300);
    posted.clear();
    keyboard.hide(0.1);
    ASSERT_EQ(names(), (std::vector<std::string>{kWillHide, kDidHide}));
    EXPECT_DOUBLE_EQ(posted.front().duration, 0.1);
    // The end frame of a hide starts at the screen's height, so the keyboard comes to rest just
    // below the visible area.
    EXPECT_DOUBLE_EQ(posted.front().end.origin.y, sdk::Screen::main().bounds().size.height);
}

TEST_F(KeyboardTest, AFieldThatRefusesToEndEditingKeepsTheKeyboard) {
    // A delegate that refuses every request to end editing.
    struct Stubborn : sdk::TextFieldDelegate {
        bool textFieldShouldEndEditing(sdk::TextField&) override { return false; }
    };
    auto delegate = std::make_shared<Stubborn>();
    auto field = std::make_shared<sdk::TextField>();
    field->delegate = delegate;
    auto other = std::make_shared<sdk::TextField>();
    ASSERT_TRUE(field->becomeFirstResponder());
    posted.clear();
    // Taking the focus requires the first field to give it up, so its refusal makes this call fail
    // too, although the two fields share no parent.
    EXPECT_FALSE(other->becomeFirstResponder());
    EXPECT_FALSE(field->resignFirstResponder());
    // Neither refused attempt may announce a hide, or observers would move their content while the
    // keyboard is still up.
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(sdk::Keyboard::shared().isVisible());
}

}  // namespace
