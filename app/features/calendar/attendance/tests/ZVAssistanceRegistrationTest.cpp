// ZVAssistanceRegistrationTest.cpp — registering attendants: the scanning screen's camera,
// permission and code, the manual entry's lookups, and the result screens each answer opens.
#include <gtest/gtest.h>

#include <set>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "features/calendar/attendance/AssistanceProtocol.h"
#include "features/calendar/attendance/ZVAssistanceScenes.h"
#include "features/calendar/attendance/ZVAssistanceScannerViewController.h"
#include "features/calendar/attendance/ZVManualAssistanceViewController.h"
#include "features/calendar/attendance/ZVTrackingResultViewControllers.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "platform/shell/ZVLocalization.h"

namespace zv_assistance_registration_test {

using namespace Zadovov;

namespace {

// One loadAttendant() call as the fake received it, fields in argument order: workshop, attendant,
// source. The defaulted equality lets a test compare the whole list of calls at once, so a
// missing, extra or reordered call fails as well as a wrong value.
struct Registration {
    std::string id, userId, source;
    bool operator==(const Registration&) const = default;
};

// Answers inside the call itself, before it returns, so by the time a screen's request is back its
// completion has already run and what remains to wait for is navigation.
class FakeEvents final : public GraphQLEventsClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchEvents(const std::string&, std::function<void(Result<std::vector<ZVEvent>>)> completion) override {
        completion(Result<std::vector<ZVEvent>>::success({}));
    }
    // The detail screen that openScanner() puts under the scanner has an identifier and may ask
    // for its workshop; an error means no attendants come from here.
    void fetchEvent(const std::string&, std::function<void(Result<ZVEvent>)> completion) override {
        completion(Result<ZVEvent>::error("down"));
    }
    void loadAttendant(const std::string& id, const std::string& userId, const std::string& source,
                       std::function<void(Result<ZVLoadAttendants>)> completion) override {
        // Recorded before the completion runs, so the call is on record whatever screen the answer
        // opens.
        sent.push_back({id, userId, source});
        completion(answer);
    }
    // The flag tells whether the attendant was already registered: false leads to the success
    // screen. Tests that need another outcome replace this before the code is read.
    Result<ZVLoadAttendants> answer = Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", false});
    std::vector<Registration> sent;
};

// Knows the ids in `known` and fails for the others. `asked` keeps the text exactly as the lookup
// passed it, which is how a test sees that a typed "00123" is looked up as "123".
class FakeUsers final : public GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> completion) override {
        asked.push_back(id);
        // With `known` empty, as it is by default, each lookup fails, which is what sends the
        // manual entry on to the group lookup.
        if (known.count(id)) {
            User user;
            user.id = id;
            completion(Result<User>::success(user));
        } else {
            completion(Result<User>::error("not found"));
        }
    }
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)> c) override { c(Result<User>::error("unused")); }
    void fetchUserProfile(const std::string&, std::function<void(Result<UserForProfile>)> c) override { c(Result<UserForProfile>::error("unused")); }
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)> c) override { c(Result<CreditData>::error("unused")); }
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)> c) override { c(Result<Leader>::error("unused")); }
    std::set<std::string> known;
    std::vector<std::string> asked;
};

class FakeGroup final : public GraphQLGroupClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUsers(int64_t page, int64_t pageSize, int64_t userId, std::optional<std::string> document, std::optional<std::string>,
                    std::optional<std::string>, std::optional<std::string>, std::optional<std::vector<int64_t>> situations,
                    std::optional<std::vector<int64_t>>, std::optional<UserOriginEnum>,
                    std::optional<std::vector<std::optional<std::string>>>,
                    std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion) override {
        // Flattens the arguments a test cares about into page/pageSize/userId/document/number of
        // situations, for example "1/10/2002/99/0". The 99 used for an absent situations list
        // keeps it apart from an empty one, which reads 0; an absent document, though, reads the
        // same as an empty one.
        asked.push_back(std::to_string(page) + "/" + std::to_string(pageSize) + "/" + std::to_string(userId) + "/" + document.value_or("") +
                        "/" + std::to_string(situations ? situations->size() : 99));
        // No members is answered as an error, not as a successful empty list, so the manual
        // entry's failure path is what an empty group exercises.
        if (members.empty()) completion(Result<std::vector<GraphQLGroupMember>>::error("no users found with that ID"));
        else completion(Result<std::vector<GraphQLGroupMember>>::success(members));
    }
    std::vector<GraphQLGroupMember> members;
    std::vector<std::string> asked;
};

// Fills in the id alone, the field the manual entry registers once a document is found in the
// group.
GraphQLGroupMember member(std::string id) {
    GraphQLGroupMember m;
    m.id = std::move(id);
    return m;
}

class Base : public sdk::ViewController {};

// The clients and the stored user code are reached through replaceable functions, so the screens
// under test build themselves as usual and still talk to the fakes held here.
class AssistanceRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The four functions outlive a single test. They are saved before being replaced and put
        // back in TearDown(); otherwise a later test would call lambdas whose captured fixture is
        // gone.
        savedEvents_ = attendanceEventsClient();
        savedUsers_ = attendanceUserClient();
        savedGroup_ = attendanceGroupClient();
        savedCode_ = ZVUnderstoodViewController::storedUserCode();
        // The lambda reads the member at each call, so every screen a test opens shares one fake,
        // and its records add up until the test clears them.
        attendanceEventsClient() = [this] { return events; };
        attendanceUserClient() = [this] { return users; };
        attendanceGroupClient() = [this] { return group; };
        // The signed-in consultant's code: it comes back as the manual entry's currentUserCode and
        // as the third part of the group lookup, "1/10/2002/...".
        ZVUnderstoodViewController::storedUserCode() = [] { return std::optional<std::int64_t>(2002); };
        registerAssistanceScenes();
        sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
        // The country decides whether the manual entry tries the group: with "PERU" it does not. A
        // test that sets another country needs no cleanup of its own, as TearDown() removes the
        // key.
        sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    }
    void TearDown() override {
        attendanceEventsClient() = savedEvents_;
        attendanceUserClient() = savedUsers_;
        attendanceGroupClient() = savedGroup_;
        ZVUnderstoodViewController::storedUserCode() = savedCode_;
        // Single tests change the authorization, the access answer and the camera's availability.
        // SetUp() sets the authorization again but not the other two, so this reset, which also
        // runs after a failed assertion, keeps them from reaching the next test.
        sdk::AVCaptureDevice::reset();
        sdk::UserDefaults::standard().removeObject("country");
    }

    // Waits for the push or pop to end, then runs what its end has queued. Needs `navigation`, so
    // it can be called once openScanner() has created it.
    void settle() {
        sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
        sdk::test::drainMainQueue();
    }

    // The workshop detail's way in: the scanning screen for workshop "w1", "Taller".
    std::shared_ptr<ZVAssistanceScannerViewController> openScanner() {
        auto base = std::make_shared<Base>();
        // Each call builds a new stack and window, so a test can open the scanner several times,
        // as the table-driven ones do, without screens left over from the round before.
        navigation = std::make_shared<sdk::NavigationController>(base);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        auto detail = std::make_shared<ZVWorkshopDetailViewController>();
        detail->baseViewModel = std::make_shared<ZVWorkshopDetailViewModel>("w1", "Taller", nullptr);
        ZVWorkshopDetailViewController::scannerOpener()(*detail, "w1", "Taller");  // no navigation: nothing
        navigation->pushViewController(detail, false);
        settle();
        // Goes through the detail's own action, so the workshop's id and title travel from its
        // view model to the scanner as they do in use.
        detail->openScanner();
        settle();
        auto scanner = std::dynamic_pointer_cast<ZVAssistanceScannerViewController>(navigation->topViewController());
        // A fatal ASSERT cannot be used in a function that returns a value, so a wrong screen is
        // reported here and a null pointer returned; callers that dereference it check first.
        EXPECT_TRUE(scanner);
        return scanner;
    }

    // Plays a whole scan: the text becomes a QR picture, the picture a camera frame, and the frame
    // goes to the sessions that are running. A scanner whose session is stopped gets nothing. The
    // ASSERT inside leaves this helper, not the test that called it.
    void show(const std::string& text) {
        auto code = sdk::CodeGenerator::qrCode(text, sdk::QRCorrectionLevel::M, 8);
        ASSERT_TRUE(code);
        sdk::AVCaptureSession::deliverFrameToRunningSessions(sdk::cameraFrame(*code, 960, 540));
        settle();
    }

    // Null when the screen on top is of another type, so a call both fetches a screen and checks
    // which one is showing.
    template <class T>
    std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(navigation->topViewController());
    }

    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<FakeGroup> group = std::make_shared<FakeGroup>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;

private:
    std::function<std::shared_ptr<GraphQLEventsClientProtocol>()> savedEvents_;
    std::function<std::shared_ptr<GraphQLUserClientProtocol>()> savedUsers_;
    std::function<std::shared_ptr<GraphQLGroupClientProtocol>()> savedGroup_;
    std::function<std::optional<std::int64_t>()> savedCode_;
};

TEST_F(AssistanceRegistrationTest, AScannedCodeIsRegisteredWithTheQRSourceAndTheSuccessScreenShowsIt) {
    auto scanner = openScanner();
    // Checked from the outside in, since the session is absent on a device without a camera.
    ASSERT_TRUE(scanner && scanner->scanner() && scanner->scanner()->captureSession());
    EXPECT_TRUE(scanner->scanner()->captureSession()->isRunning());
    EXPECT_EQ(scanner->title(), "Taller");
    show("12345");
    // The third field is the raw value of TypeAssistance::scannerQR. Comparing the whole list also
    // shows that one scan made exactly one registration.
    EXPECT_EQ(events->sent, (std::vector<Registration>{{"w1", "12345", "1"}}));
    // The session stops once a code is read, so further frames cannot register the same person
    // again behind the result screen.
    EXPECT_FALSE(scanner->scanner()->captureSession()->isRunning());
    auto success = top<ZVTrackingSuccessViewController>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->codeLabel.lock()->text(), localizedForStoredCountry("assistance-success.code") + ": 12345");
    EXPECT_EQ(success->title(), "Taller");
    // Continue: back on the scanner, whose camera runs again.
    success->trackAssistanceButton.lock()->sendActions(sdk::ControlEvent::touchUpInside);
    settle();
    // Compares pointers: the scanner that was there before has come back, not a new one pushed on
    // top.
    EXPECT_EQ(top<ZVAssistanceScannerViewController>(), scanner);
    EXPECT_TRUE(scanner->scanner()->captureSession()->isRunning());
}

// A QR code may hold any text: an emoji is sent as the camera read it, and, as nobody has that
// code (an answer without the flag), the failure screen shows.
TEST_F(AssistanceRegistrationTest, AScannedCodeOfAnyTextIsSentAsReadAndNobodysCodeFails) {
    events->answer = Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", std::nullopt});
    auto scanner = openScanner();
    ASSERT_TRUE(scanner);
    show("\xf0\x9f\x92\x84");
    // The picture's four UTF-8 bytes arrive unchanged: nothing between the camera and the request
    // demands digits or re-encodes the text.
    EXPECT_EQ(events->sent, (std::vector<Registration>{{"w1", "\xf0\x9f\x92\x84", "1"}}));
    EXPECT_TRUE(top<ZVTrackingFailureViewController>());
}

// From the scanner, a flag of false means success and true means duplicate, while a missing flag
// counts as a failure just like an error. The manual entry treats the missing flag differently and
// stays where it is.
TEST_F(AssistanceRegistrationTest, EachAnswerOpensItsResultScreen) {
    struct Case {
        const char* name;
        Result<ZVLoadAttendants> answer;
        const char* screen;
    };
    const std::vector<Case> cases = {
        {"not yet registered", Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", false}), "success"},
        {"already registered", Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", true}), "duplicate"},
        {"no flag", Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", std::nullopt}), "failure"},
        {"error", Result<ZVLoadAttendants>::error("down"), "failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events->answer = c.answer;
        auto scanner = openScanner();
        show("777");
        // Turns the screen on top into a word so that a mismatch prints both names; "none" stands
        // for any other screen, such as the scanner itself.
        const std::string shown = top<ZVTrackingSuccessViewController>()     ? "success"
                                  : top<ZVTrackingDuplicateViewController>() ? "duplicate"
                                  : top<ZVTrackingFailureViewController>()   ? "failure"
                                                                             : "none";
        EXPECT_EQ(shown, c.screen);
        // The loading view must be out of the scanner's views after each answer, errors included,
        // or it would still cover the scanner on the way back.
        EXPECT_FALSE(scanner->loadingView()->superview());
    }
}

TEST_F(AssistanceRegistrationTest, AFaceFirstInTheFrameIsNoCode) {
    auto scanner = openScanner();
    auto code = sdk::CodeGenerator::qrCode("12345", sdk::QRCorrectionLevel::M, 8);
    // This frame does hold a readable code, but a face is reported with it and the code is
    // ignored. The next frame has a face and no code, and nothing is sent for it either.
    sdk::AVCaptureSession::deliverFrameToRunningSessions(sdk::cameraFrame(*code, 960, 540), {sdk::Rect(0, 0, 50, 50)});
    sdk::AVCaptureSession::deliverFrameToRunningSessions(sdk::cameraFrame(sdk::Image{}, 960, 540), {sdk::Rect(0, 0, 50, 50)});
    settle();
    EXPECT_TRUE(events->sent.empty());
    EXPECT_EQ(top<ZVAssistanceScannerViewController>(), scanner);
}

TEST_F(AssistanceRegistrationTest, LeavingStopsTheCameraAndARefusedAccessAsksEveryTime) {
    auto scanner = openScanner();
    navigation->popViewController(false);
    settle();
    // The test's own pointer keeps the popped scanner alive, so its session can still be looked
    // at.
    EXPECT_FALSE(scanner->scanner()->captureSession()->isRunning());
    // Both are set before the second scanner opens, because access is checked as that screen comes
    // up.
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::denied);
    sdk::AVCaptureDevice::setAccessAnswer(sdk::AVMediaType::video, false);
    auto again = openScanner();
    // The alert is not part of the push that settle() waits for, so the wait is for the presented
    // controller itself.
    sdk::test::runMainQueueUntil([&] { return again->presentedViewController() != nullptr; });
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(again->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, localizedForStoredCountry("scanner.permits"));
    EXPECT_FALSE(again->scanner()->captureSession()->isRunning());
}

TEST_F(AssistanceRegistrationTest, WithoutACameraThereIsNoSessionAndTheManualEntryStillOpens) {
    // Must come before openScanner(), since the session is set up while the screen opens.
    sdk::AVCaptureDevice::setDeviceAvailable(sdk::AVMediaType::video, false);
    auto scanner = openScanner();
    // The scanner object exists even without a camera; its session and preview layer are what is
    // null, so code using them has to check.
    EXPECT_FALSE(scanner->scanner()->captureSession());
    EXPECT_FALSE(scanner->scanner()->previewLayer());
    scanner->manualCodeButton.lock()->sendActions(sdk::ControlEvent::touchUpInside);
    settle();
    auto manual = top<ZVManualAssistanceViewController>();
    ASSERT_TRUE(manual);
    // The manual entry gets the workshop handed on by the scanner, and the consultant's code from
    // the stored user code.
    EXPECT_EQ(manual->manualViewModel()->eventParam.id, std::optional<std::string>("w1"));
    EXPECT_EQ(manual->manualViewModel()->currentUserCode, std::optional<std::int64_t>(2002));
}


// The typed text is looked up as a consultant's code first. If nobody has it and the country is
// not Peru, it is tried as a document within the consultant's group, and the first member found is
// registered. When both come to nothing, no registration is sent and the failure screen shows.
TEST_F(AssistanceRegistrationTest, ManualEntryLooksTheTextUpAsAConsultantThenAsADocumentOfTheGroup) {
    struct Case {
        const char* name;
        std::string country;
        std::string typed;
        std::set<std::string> knownUsers;
        std::vector<GraphQLGroupMember> members;
        std::vector<std::string> lookedUp;
        std::vector<Registration> sent;
        const char* screen;
        std::string shownCode;
    };
    // The consultant lookup gets the text as a number: "00123" is asked as "123", "+77" as "77"
    // and "ab" as "0". The registration of a consultant still carries the text as typed, "00123".
    // For document 30111222 the group answers 4004 and 5005; 4004 is registered and shown, not the
    // document.
    const std::vector<Case> cases = {
        {"a consultant's code with leading zeros", "ARGENTINA", "00123", {"123"}, {}, {"123"}, {{"w1", "00123", "8"}}, "success", "00123"},
        {"a document of the group", "ARGENTINA", "30111222", {}, {member("4004"), member("5005")}, {"30111222"}, {{"w1", "4004", "8"}}, "success", "4004"},
        {"a document in Peru", "PERU", "30111222", {}, {member("4004")}, {"30111222"}, {}, "failure", ""},
        {"nobody", "ARGENTINA", "99", {}, {}, {"99"}, {}, "failure", ""},
        {"not a number", "CHILE", "ab", {}, {}, {"0"}, {}, "failure", ""},
        {"a number with its plus sign", "CHILE", "+77", {}, {}, {"77"}, {}, "failure", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::UserDefaults::standard().set(c.country, "country");
        users->known = c.knownUsers;
        // One set of fakes serves all the cases, so the records are emptied before each; the
        // comparisons below are of whole lists and would otherwise include earlier cases.
        users->asked.clear();
        group->members = c.members;
        group->asked.clear();
        events->sent.clear();
        auto scanner = openScanner();
        scanner->openManualEntry();
        settle();
        auto manual = top<ZVManualAssistanceViewController>();
        ASSERT_TRUE(manual);
        manual->codeTextField.lock()->setText(c.typed);
        // Called directly rather than through the button, so the cases do not depend on whether
        // the button is enabled for the text.
        manual->trackAssistance();
        settle();
        EXPECT_EQ(users->asked, c.lookedUp);
        EXPECT_EQ(events->sent, c.sent);
        // The group is expected to be asked once when no consultant is known. It gets the text as
        // typed, so "+77" gives "1/10/2002/+77/0" although the consultant lookup asked for "77".
        // The final 0 is an empty situations list, not an absent one.
        if (c.country != "PERU" && c.knownUsers.empty()) {
            EXPECT_EQ(group->asked, std::vector<std::string>{"1/10/2002/" + c.typed + "/0"});
        }
        // The fake group does have a member for this case, so the failure screen comes from the
        // lookup being skipped, not from an empty group.
        if (c.country == "PERU") {
            EXPECT_TRUE(group->asked.empty());
        }
        if (std::string(c.screen) == "success") {
            auto success = top<ZVTrackingSuccessViewController>();
            ASSERT_TRUE(success);
            // The success screen shows the code that was registered: the member's for a document,
            // the typed text for a consultant.
            EXPECT_EQ(success->successViewModel()->userCode, c.shownCode);
        } else {
            EXPECT_TRUE(top<ZVTrackingFailureViewController>());
        }
    }
}

// Unlike a scan, where a missing flag opens the failure screen, the manual entry keeps showing.
// The request is over all the same: the loading view is gone and the button is left disabled.
TEST_F(AssistanceRegistrationTest, ManualEntryOpensNothingForAnAnswerWithoutTheFlag) {
    users->known = {"1001"};
    events->answer = Result<ZVLoadAttendants>::success(ZVLoadAttendants{"?", std::nullopt});
    auto scanner = openScanner();
    scanner->openManualEntry();
    settle();
    auto manual = top<ZVManualAssistanceViewController>();
    manual->codeTextField.lock()->setText("1001");
    manual->trackAssistanceButton.lock()->sendActions(sdk::ControlEvent::touchUpInside);
    settle();
    EXPECT_EQ(top<ZVManualAssistanceViewController>(), manual);
    EXPECT_FALSE(manual->loadingView()->superview());
    EXPECT_FALSE(manual->trackAssistanceButton.lock()->isEnabled());
}

TEST_F(AssistanceRegistrationTest, TheTrackButtonLooksEnabledFromTwoCharacters) {
    auto scanner = openScanner();
    scanner->openManualEntry();
    settle();
    auto manual = top<ZVManualAssistanceViewController>();
    auto button = manual->trackAssistanceButton.lock();
    // Sets the look and the enabled state together, so the two colours below follow the flag
    // passed in, not the text in the field.
    manual->updateTrackButton(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), std::optional<sdk::Color>(sdk::Color::white(1)));
    manual->updateTrackButton(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), std::optional<sdk::Color>(sdk::Color::hex("#f4ab34")));
    auto field = manual->codeTextField.lock();
    // The field asks this condition whether its text is long enough; the limit lies between one
    // character and two.
    ASSERT_TRUE(field->validNumberCondition);
    EXPECT_FALSE(field->validNumberCondition("1"));
    EXPECT_TRUE(field->validNumberCondition("12"));
    // Typed, one accented letter is one character: the button stays off until a second.
    ASSERT_TRUE(sdk::finder::type(field, "ñ"));
    settle();
    // In UTF-8 "ñ" takes two bytes, so a count of bytes would already have reached the limit. The
    // button was enabled a moment ago by updateTrackButton(true), so being off here also shows
    // that typing updates it.
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(sdk::finder::type(field, "a"));
    settle();
    EXPECT_TRUE(button->isEnabled());
}

// While the code is typed, the keys come up and the two buttons stand above them, each as far over
// them as over the screen's bottom; once the keys go, they stand over the bottom again.
TEST_F(AssistanceRegistrationTest, TheButtonsStandAboveTheKeysWhileTheCodeIsTyped) {
    auto scanner = openScanner();
    scanner->openManualEntry();
    settle();
    auto manual = top<ZVManualAssistanceViewController>();
    ASSERT_TRUE(manual);
    auto track = manual->trackAssistanceButton.lock();
    auto scan = manual->scanAgainButton.lock();
    auto root = manual->view();
    window->layoutIfNeeded();
    // Window coordinates, because the buttons have to be compared with the keyboard's frame and
    // not with their own superview.
    auto onScreen = [](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), nullptr); };
    // The bottom edge less the safe area's inset, which is where the buttons' distances are
    // measured from while no keys show.
    const double safeBottom = onScreen(root).maxY() - root->safeAreaInsets().bottom;
    const sdk::Rect trackResting = onScreen(track), scanResting = onScreen(scan);
    // The scan button ends 24 points above the safe bottom and the track button 84, so their lower
    // edges are 60 apart. With the keys up the same two distances count from the top of the keys.
    EXPECT_EQ(scanResting.maxY(), safeBottom - 24);
    EXPECT_EQ(trackResting.maxY(), safeBottom - 84);

    manual->codeTextField.lock()->becomeFirstResponder();
    sdk::Keyboard::shared().show(sdk::Keyboard::numberPadHeight);
    // The buttons move through layout, so their frames are read after it has run; before that they
    // would still be the old ones.
    window->layoutIfNeeded();
    const double keysTop = sdk::Keyboard::shared().frame().minY();
    // Guards the test itself: if the keys ended below the buttons, nothing would have to move and
    // the checks after it would prove little.
    EXPECT_LT(keysTop, trackResting.maxY()) << "the keys would cover the buttons";
    EXPECT_EQ(onScreen(scan).maxY(), keysTop - 24);
    EXPECT_EQ(onScreen(track).maxY(), keysTop - 84);

    sdk::Keyboard::shared().hide();
    window->layoutIfNeeded();
    // Exact equality with the frames taken before the keys came up: no offset may remain after
    // hiding, or it would grow with each use.
    EXPECT_EQ(onScreen(track), trackResting);
    EXPECT_EQ(onScreen(scan), scanResting);
}

TEST_F(AssistanceRegistrationTest, FromAScanFailureTypingTheCodePutsTheManualEntryUnderTheFailure) {
    events->answer = Result<ZVLoadAttendants>::error("down");
    auto scanner = openScanner();
    show("777");
    auto failure = top<ZVTrackingFailureViewController>();
    ASSERT_TRUE(failure);
    // The failure screen gives way to the manual entry instead of staying under it, so the stack
    // ends in scanner, manual entry.
    failure->manualCodeButton.lock()->sendActions(sdk::ControlEvent::touchUpInside);
    settle();
    auto manual = top<ZVManualAssistanceViewController>();
    ASSERT_TRUE(manual);
    const auto& stack = navigation->viewControllers();
    // Keeps size() - 2 from wrapping around, as the size is unsigned.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], scanner);
    // Back from the manual entry's own failure, the same manual entry shows with its text.
    manual->codeTextField.lock()->setText("99");
    // No consultant and no group member is known at this point, so "99" ends in the manual entry's
    // own failure screen.
    manual->trackAssistance();
    settle();
    auto second = top<ZVTrackingFailureViewController>();
    ASSERT_TRUE(second);
    second->onManualCodePressed();
    settle();
    // The same object as before, which is why the typed "99" is still in its field and can be
    // corrected.
    EXPECT_EQ(top<ZVManualAssistanceViewController>(), manual);
    EXPECT_EQ(manual->codeTextField.lock()->text(), "99");
    EXPECT_TRUE(manual->trackAssistanceButton.lock()->isEnabled());
    // Scan again from a duplicate reached through the manual entry: the manual entry goes.
    users->known = {"1001"};
    // Being known, "1001" now gets as far as the registration, and the flag of true turns its
    // answer into a duplicate.
    events->answer = Result<ZVLoadAttendants>::success(ZVLoadAttendants{"OK", true});
    manual->codeTextField.lock()->setText("1001");
    manual->trackAssistance();
    settle();
    auto duplicate = top<ZVTrackingDuplicateViewController>();
    ASSERT_TRUE(duplicate);
    // Goes back past the manual entry to the scanner that opened the chain, so scanning again does
    // not pile up screens.
    duplicate->onScanAgainPressed();
    settle();
    EXPECT_EQ(top<ZVAssistanceScannerViewController>(), scanner);
}

// These texts are the third argument of loadAttendant(): the scan tests expect "1" and the manual
// ones "8". Changing one changes what is sent.
TEST(TypeAssistanceTest, SourcesAreTheGatewaysTexts) {
    EXPECT_EQ(rawValue(TypeAssistance::scannerQR), "1");
    EXPECT_EQ(rawValue(TypeAssistance::scannerDNI), "6");
    EXPECT_EQ(rawValue(TypeAssistance::manual), "8");
    EXPECT_EQ(typeAssistanceFromRawValue("8"), TypeAssistance::manual);
    // A text that belongs to no source gives an empty result rather than a default one, so callers
    // have to check it.
    EXPECT_FALSE(typeAssistanceFromRawValue("2"));
}

}  // namespace

}  // namespace zv_assistance_registration_test
