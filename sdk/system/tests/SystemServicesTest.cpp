// SystemServicesTest.cpp — URL opening, the rating request, the device, the keyboard, haptics and the pasteboard.
#include <sdk/system/Device.h>
#include <sdk/system/Haptics.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Window.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/system/StoreReview.h>
#include <sdk/system/URLOpener.h>

#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

namespace system_services_test {

namespace {

// Exercises the small system services one by one, mostly by calling a shared object and then
// reading the log or state it keeps. Results that come through the main queue are waited for by
// running that queue, while notifications and recorded state are read directly. The keyboard tests
// share a fixture that turns on following of text input, so that focus changes alone raise, resize
// or hide the keyboard. Several expectations count from zero or from an empty log, so they depend
// on the services starting fresh.
TEST(URLOpener, OpensAddressesOfInstalledSchemesOnlyAndRecordsEveryOpen) {
    auto& opener = sdk::URLOpener::shared();
    // Installed with capitals but opened below as "whatsapp", so the match must ignore case.
    opener.installScheme("WhatsApp");
    struct Case {
        const char* url;
        bool opens;
    };
    // The phone, message, mail and settings schemes open without being installed, and whatsapp
    // opens because of the call above. The instagram scheme was not installed, and the text
    // without a colon has no scheme at all.
    const Case cases[] = {
        {"tel:+5491155550000", true}, {"sms:+5491155550000", true}, {"mailto:ayuda@zodod.example", true},
        {"whatsapp://send?phone=5491155550000", true}, {"instagram://user?username=zodod", false},
        {"no scheme here", false}, {"app-settings:", true},
    };
    std::vector<bool> results;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(opener.canOpenURL(c.url), c.opens);
        // The callback runs for refused addresses too, so the results line up with the cases by
        // index.
        opener.open(c.url, {}, [&](bool ok) { results.push_back(ok); });
    }
    sdk::test::runMainQueueUntil([&] { return results.size() == std::size(cases); });
    auto records = opener.openedURLs();
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(results[i], cases[i].opens) << cases[i].url;
        EXPECT_EQ(records[i].url, cases[i].url);
        EXPECT_EQ(records[i].succeeded, cases[i].opens);
    }
}

TEST(URLOpener, AClaimedSchemeGoesToItsHandler) {
    auto& opener = sdk::URLOpener::shared();
    std::vector<std::string> received;
    // Setting a handler is enough to make the scheme openable; it is not installed separately.
    opener.setHandler("ridururazovo", [&](const std::string& url) { received.push_back(url); });
    EXPECT_TRUE(opener.canOpenURL("ridururazovo://zv/mod/my_disclosure"));
    opener.open("ridururazovo://zv/mod/my_disclosure");
    sdk::test::runMainQueueUntil([&] { return received.size() == 1; });
    EXPECT_EQ(received[0], "ridururazovo://zv/mod/my_disclosure");
    opener.open("https://zodod.example", sdk::OpenURLOptions{true});
    // Read straight after open without running the queue, so the record must exist by the time
    // open returns.
    EXPECT_FALSE(opener.openedURLs().back().succeeded);  // no application claims universal links
}

TEST(StoreReviewController, RecordsEveryRequest) {
    // The manual clock stands still unless advanced, which lets the recorded request time be
    // compared for exact equality with now.
    sdk::test::ScopedManualClock clock;
    EXPECT_EQ(sdk::StoreReviewController::requestCount(), 0);
    sdk::StoreReviewController::requestReview();
    sdk::StoreReviewController::requestReview();
    EXPECT_EQ(sdk::StoreReviewController::requestCount(), 2);
    EXPECT_EQ(sdk::StoreReviewController::requests()[0], clock.clock().now());
}

TEST(Device, TheVendorIdentifierIsStableForAnInstallation) {
    auto& device = sdk::Device::current();
    auto id = device.identifierForVendor();
    EXPECT_EQ(id.size(), 36u);
    // In the 36-character UUID form, index 14 follows 8 digits, a hyphen, 4 digits and another
    // hyphen (8 + 1 + 4 + 1 = 14). That is the version digit, and 4 means a random UUID.
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(device.identifierForVendor(), id);
    // The identifier belongs to the data root, so pointing the variable at an empty directory acts
    // as a second installation. The variable is process-wide and has to be put back for the tests
    // that follow.
    auto other = sdk::test::makeTempDir("other-install");
    ::setenv("ZV_DATA_ROOT", other.c_str(), 1);
    EXPECT_NE(device.identifierForVendor(), id);
    ::setenv("ZV_DATA_ROOT", sdk::test::dataRoot().c_str(), 1);
    EXPECT_EQ(device.identifierForVendor(), id);  // read back from disk
}

TEST(Device, TheInterfaceTurnsOnlyToOrientationsTheApplicationAccepts) {
    auto& device = sdk::Device::current();
    EXPECT_EQ(device.systemName(), "iOS");
    EXPECT_EQ(device.userInterfaceIdiom(), sdk::UserInterfaceIdiom::phone);
    int changes = 0;
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Device::orientationDidChangeNotification), nullptr, nullptr, [&](const sdk::Notification&) { ++changes; });
    auto mask = sdk::InterfaceOrientationMask::portrait;
    // The provider captures mask by reference, so assigning mask later changes what the device is
    // told without setting a new provider.
    device.setSupportedOrientationsProvider([&] { return mask; });
    // The device itself turns, but the mask accepts portrait alone, so the interface stays where
    // it was.
    device.setOrientation(sdk::DeviceOrientation::landscapeLeft);
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::landscapeLeft);
    EXPECT_EQ(device.interfaceOrientation(), sdk::DeviceOrientation::portrait);
    mask = sdk::InterfaceOrientationMask::landscape;
    device.setOrientation(sdk::DeviceOrientation::landscapeRight);
    EXPECT_EQ(device.interfaceOrientation(), sdk::DeviceOrientation::landscapeRight);
    // Both turns of the device are announced, including the first, which the interface did not
    // follow.
    EXPECT_EQ(changes, 2);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
    // Four orientation bits are set and bit 0 is not used: 2 + 4 + 8 + 16 = 30.
    EXPECT_EQ(sdk::rawValue(sdk::InterfaceOrientationMask::all), 30u);
}

TEST(Keyboard, ShowAndHidePostTheirNotificationsWithTheEndFrame) {
    auto& center = sdk::NotificationCenter::defaultCenter();
    std::vector<std::string> names;
    std::vector<sdk::Rect> ends;
    // One callback serves both notifications and files them in posting order; a notification
    // without an end frame would leave ends shorter than names.
    auto observe = [&](std::string_view name) {
        return center.addObserver(std::string(name), nullptr, nullptr, [&](const sdk::Notification& n) {
            names.push_back(n.name);
            if (auto f = sdk::Keyboard::endFrame(n)) ends.push_back(*f);
        });
    };
    auto t1 = observe(sdk::Keyboard::willShowNotification);
    auto t2 = observe(sdk::Keyboard::willHideNotification);
    auto& keyboard = sdk::Keyboard::shared();
    keyboard.hide();  // not shown: nothing
    keyboard.show(300);
    EXPECT_TRUE(keyboard.isVisible());
    keyboard.hide();
    center.removeObserver(t1);
    center.removeObserver(t2);
    auto screen = sdk::Screen::main().bounds();
    EXPECT_EQ(names, (std::vector<std::string>{"KeyboardWillShowNotification", "KeyboardWillHideNotification"}));
    ASSERT_EQ(ends.size(), 2u);
    // The shown keyboard spans the screen's width and rests on its bottom edge, so its top is the
    // screen height less 300.
    EXPECT_EQ(ends[0], (sdk::Rect{0, screen.height() - 300, screen.width(), 300}));
    // Hiding ends with the frame's top at the bottom edge of the screen, which puts the keyboard
    // just out of view.
    EXPECT_EQ(ends[1].y(), screen.height());
}

// Records the keyboard's will-show and will-hide notifications with the end frame's height.
class KeyboardFollowing : public ::testing::Test {
protected:
    // Following is off outside this fixture, so it is switched on here before a test gives any
    // input the focus.
    void SetUp() override {
        sdk::Keyboard::followTextInput(true);
        auto& center = sdk::NotificationCenter::defaultCenter();
        for (auto name : {sdk::Keyboard::willShowNotification, sdk::Keyboard::willHideNotification}) {
            tokens.push_back(center.addObserver(std::string(name), nullptr, nullptr, [this](const sdk::Notification& n) {
                // Name and whole-number height are joined into one string, such as
                // "KeyboardWillShowNotification 291", so a test can compare order and size
                // together. The end frame is dereferenced unchecked, so both notifications have to
                // carry one.
                posted.push_back(n.name + " " + std::to_string(static_cast<int>(sdk::Keyboard::endFrame(n)->height())));
            }));
        }
    }
    // The observers go first because they capture this fixture and the hide that follows may still
    // post. Hiding and switching off then leave the shared keyboard down for the next test.
    void TearDown() override {
        for (const auto& t : tokens) sdk::NotificationCenter::defaultCenter().removeObserver(t);
        sdk::Keyboard::shared().hide();
        sdk::Keyboard::followTextInput(false);
    }
    std::vector<sdk::NotificationCenter::ObserverToken> tokens;
    std::vector<std::string> posted;
};

TEST_F(KeyboardFollowing, TextEntryBringsUpTheKeyboardOfItsKindAndTheLastOneToEndTakesItDown) {
    auto root = std::make_shared<sdk::View>();
    auto code = std::make_shared<sdk::TextField>();
    code->keyboardType = sdk::KeyboardType::numberPad;
    auto sameKind = std::make_shared<sdk::TextField>();
    // A different kind from numberPad but with keys of the same height, which is why moving to it
    // announces nothing.
    sameKind->keyboardType = sdk::KeyboardType::phonePad;
    auto letters = std::make_shared<sdk::TextView>();
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{code, sameKind, letters}) root->addSubview(v);

    EXPECT_TRUE(sdk::Keyboard::isFollowingTextInput());
    ASSERT_TRUE(code->becomeFirstResponder());
    ASSERT_TRUE(sameKind->becomeFirstResponder());  // same height: nothing new
    ASSERT_TRUE(letters->becomeFirstResponder());   // taller: announced, never hidden in between
    // Three focus changes give two announcements: 291 for the number keys, nothing for the phone
    // keys, 336 for the letters.
    EXPECT_EQ(posted, (std::vector<std::string>{"KeyboardWillShowNotification 291", "KeyboardWillShowNotification 336"}));
    // Called on the parent view, this finds the editing input among its subviews and ends it.
    EXPECT_TRUE(root->endEditing(true));
    EXPECT_EQ(posted.back(), "KeyboardWillHideNotification 336");
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());

    // An input taken off the screen while editing takes the keyboard with it.
    posted.clear();
    ASSERT_TRUE(code->becomeFirstResponder());
    // No resign call is made here; leaving the view tree must end the editing and bring the
    // keyboard down.
    code->removeFromSuperview();
    EXPECT_EQ(posted, (std::vector<std::string>{"KeyboardWillShowNotification 291", "KeyboardWillHideNotification 291"}));
}

// The keys shown are those of the input being edited, also when its keys are as high as the last.
TEST_F(KeyboardFollowing, TheKeyboardShowsTheKeysOfTheInputBeingEdited) {
    auto root = std::make_shared<sdk::View>();
    // What a step posts depends on the one before it, since the focus moves from field to field
    // with the keyboard staying up. An empty list means the height did not change, so the order of
    // the cases matters.
    struct Case {
        sdk::KeyboardType type;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {sdk::KeyboardType::numberPad, {"KeyboardWillShowNotification 291"}},
        {sdk::KeyboardType::phonePad, {}},
        {sdk::KeyboardType::emailAddress, {"KeyboardWillShowNotification 336"}},
        {sdk::KeyboardType::URL, {}},
        {sdk::KeyboardType::defaultType, {}},
    };
    std::vector<std::shared_ptr<sdk::TextField>> fields;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Cleared on each pass so that posted holds just what this focus change brought about.
        posted.clear();
        auto field = std::make_shared<sdk::TextField>();
        field->keyboardType = c.type;
        root->addSubview(field);
        fields.push_back(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_EQ(posted, c.posted);
        // Checked even where nothing was posted: going from numberPad to phonePad keeps 291 but
        // must still switch the keys.
        EXPECT_EQ(sdk::Keyboard::shared().keyboardType(), c.type);
    }
    EXPECT_TRUE(root->endEditing(true));

    // And its return key: a field's own kind, a search bar's search unless its field says another.
    auto sent = std::make_shared<sdk::TextField>();
    sent->returnKeyType = sdk::ReturnKeyType::send;
    auto search = std::make_shared<sdk::SearchBar>();
    auto notes = std::make_shared<sdk::TextView>();
    notes->returnKeyType = sdk::ReturnKeyType::done;
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{sent, search, notes}) root->addSubview(v);
    ASSERT_TRUE(sent->becomeFirstResponder());
    EXPECT_EQ(sdk::Keyboard::shared().returnKeyType(), sdk::ReturnKeyType::send);
    ASSERT_TRUE(search->becomeFirstResponder());
    EXPECT_EQ(sdk::Keyboard::shared().returnKeyType(), sdk::ReturnKeyType::search);
    // A search bar that has been given no keyboard type brings up the web search keys.
    EXPECT_EQ(sdk::Keyboard::shared().keyboardType(), sdk::KeyboardType::webSearch);
    ASSERT_TRUE(notes->becomeFirstResponder());
    EXPECT_EQ(sdk::Keyboard::shared().returnKeyType(), sdk::ReturnKeyType::done);
    ASSERT_TRUE(search->becomeFirstResponder());
    // The field inside the search bar is changed while it is being edited, so the test moves to
    // the notes and back to have the new return key read on a fresh focus.
    search->searchTextField()->returnKeyType = sdk::ReturnKeyType::go;
    ASSERT_TRUE(notes->becomeFirstResponder());
    ASSERT_TRUE(search->becomeFirstResponder());
    EXPECT_EQ(sdk::Keyboard::shared().returnKeyType(), sdk::ReturnKeyType::go);
    EXPECT_TRUE(root->endEditing(true));
}

TEST_F(KeyboardFollowing, AnInputThatRefusesToEndKeepsTheKeyboardAndOffStopsFollowing) {
    // Refuses to end editing, which blocks both resigning and handing the focus to another field.
    struct Stubborn : sdk::TextFieldDelegate {
        bool textFieldShouldEndEditing(sdk::TextField&) override { return false; }
    };
    auto delegate = std::make_shared<Stubborn>();
    auto field = std::make_shared<sdk::TextField>();
    field->delegate = delegate;
    auto other = std::make_shared<sdk::TextField>();
    ASSERT_TRUE(field->becomeFirstResponder());
    // The second field cannot take the focus while the first one will not give it up, so no
    // further keyboard notification is posted.
    EXPECT_FALSE(other->becomeFirstResponder());
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_EQ(posted, (std::vector<std::string>{"KeyboardWillShowNotification 336"}));
    EXPECT_TRUE(sdk::Keyboard::shared().isVisible());
    // Without its delegate the field has nobody to refuse for it, so resigning now succeeds and
    // takes the keyboard down.
    field->delegate.reset();
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());

    // From here on focus still moves, but the keyboard no longer reacts to it.
    sdk::Keyboard::followTextInput(false);
    posted.clear();
    ASSERT_TRUE(other->becomeFirstResponder());
    EXPECT_TRUE(posted.empty());
}

// A field whose input views stand in the keys' place brings the keyboard up at their height.
TEST_F(KeyboardFollowing, AFieldWithInputViewsRaisesTheKeyboardToTheirHeight) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    auto picked = std::make_shared<sdk::TextField>();
    picked->inputView = std::make_shared<sdk::View>(sdk::Rect(0, 0, 390, 200));
    // Given no frame, the accessory still counts for 44, so the keyboard rises to 200 + 44 = 244.
    picked->inputAccessoryView = std::make_shared<sdk::View>();
    auto typed = std::make_shared<sdk::TextField>();
    window->addSubview(picked);
    window->addSubview(typed);
    ASSERT_TRUE(picked->becomeFirstResponder());
    ASSERT_TRUE(typed->becomeFirstResponder());
    EXPECT_EQ(posted, (std::vector<std::string>{"KeyboardWillShowNotification 244", "KeyboardWillShowNotification 336"}));
    // The plain field brings no views of its own, so moving to it must clear away the host that
    // held the picker and its toolbar.
    EXPECT_FALSE(window->inputViewsHost());
}

// A toolbar over the keys raises the keyboard by the toolbar's height, as the phone reports it.
TEST_F(KeyboardFollowing, AnAccessoryAloneRaisesTheKeyboardByItsHeightOverTheKeys) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    auto amount = std::make_shared<sdk::TextField>();
    amount->keyboardType = sdk::KeyboardType::decimalPad;
    amount->inputAccessoryView = std::make_shared<sdk::View>();
    window->addSubview(amount);
    ASSERT_TRUE(amount->becomeFirstResponder());
    // The number keys' 291 and the 44 of an accessory without a frame add up to 335.
    EXPECT_EQ(posted, (std::vector<std::string>{"KeyboardWillShowNotification 335"}));
    // The host holds just the accessory, so its lower edge lies where the keys begin, the pad's
    // height above the window's bottom.
    EXPECT_EQ(window->inputViewsHost()->frame().maxY(), 844 - sdk::Keyboard::numberPadHeight);
}

// What the keys cover of a window while the keyboard is up: its frame, less the input views the
// edited field shows over it (an accessory stands on the keys, an input view takes their place).
TEST_F(KeyboardFollowing, TheWindowsKeysAreTheKeyboardsFrameBelowTheInputViews) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    // The expected keys are the same with and without a toolbar, because the toolbar stands above
    // them and covers none. With an input view in their place there is no keys frame at all,
    // although the keyboard still counts as visible.
    struct Case {
        const char* name;
        bool accessory;
        bool inputView;
        std::optional<sdk::Rect> keys;
    };
    const Case cases[] = {
        {"the letters", false, false, sdk::Rect(0, 844 - sdk::Keyboard::defaultHeight, 390, sdk::Keyboard::defaultHeight)},
        {"under a toolbar", true, false, sdk::Rect(0, 844 - sdk::Keyboard::defaultHeight, 390, sdk::Keyboard::defaultHeight)},
        {"a picker in their place", true, true, std::nullopt},
    };
    // With no field being edited the window reports no keys, and each pass below returns to that
    // state.
    EXPECT_FALSE(window->keysFrame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = std::make_shared<sdk::TextField>();
        if (c.accessory) field->inputAccessoryView = std::make_shared<sdk::View>(sdk::Rect(0, 0, 390, 44));
        if (c.inputView) field->inputView = std::make_shared<sdk::View>(sdk::Rect(0, 0, 390, 200));
        window->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_TRUE(sdk::Keyboard::shared().isVisible());
        EXPECT_EQ(window->keysFrame(), c.keys);
        ASSERT_TRUE(field->resignFirstResponder());
        EXPECT_FALSE(window->keysFrame());
        // Takes the field out so the next case meets a window with no leftover inputs.
        field->removeFromSuperview();
    }
}

TEST(Haptics, EveryFeedbackIsRecorded) {
    sdk::ImpactFeedbackGenerator impact(sdk::ImpactFeedbackGenerator::Style::heavy);
    impact.prepare();
    // Asks for more than the full strength; the log below holds 1.0, so the intensity is capped.
    impact.impactOccurred(2.0);
    sdk::NotificationFeedbackGenerator().notificationOccurred(sdk::NotificationFeedbackGenerator::FeedbackType::success);
    sdk::SelectionFeedbackGenerator().selectionChanged();
    auto log = sdk::HapticFeedback::log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].style, sdk::ImpactFeedbackGenerator::Style::heavy);
    EXPECT_EQ(log[0].intensity, 1.0);
    EXPECT_EQ(log[1].feedbackType, sdk::NotificationFeedbackGenerator::FeedbackType::success);
    EXPECT_EQ(log[2].kind, sdk::HapticEvent::Kind::selection);
    // Preparing is counted apart and adds no entry, which is why the log above has three and not
    // four.
    EXPECT_EQ(sdk::HapticFeedback::prepareCount(), 1);
}

TEST(Pasteboard, WritesReplaceTheContentsAndAreRecorded) {
    auto& board = sdk::Pasteboard::general();
    EXPECT_FALSE(board.string());
    board.setString("https://wa.me/c/5491155550000");
    EXPECT_EQ(board.string(), "https://wa.me/c/5491155550000");
    EXPECT_TRUE(board.hasStrings());
    board.setData({0x47, 0x49, 0x46}, "com.compuserve.gif");
    // A write replaces what was there before, so storing data under another type also removes the
    // earlier string.
    EXPECT_FALSE(board.hasStrings());
    EXPECT_EQ(board.data("com.compuserve.gif"), (sdk::Data{0x47, 0x49, 0x46}));
    board.setImage(sdk::Image::named("frame"));
    EXPECT_EQ(board.image()->assetName, "frame");
    // The string, the data and the image make three changes, and the reads in between add none.
    EXPECT_EQ(board.changeCount(), 3);
    ASSERT_EQ(board.writes().size(), 3u);
    EXPECT_EQ(board.writes()[0].items.size(), 1u);
}

}  // namespace

}  // namespace system_services_test
