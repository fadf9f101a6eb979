// ZVAssistanceStackTest.cpp — the result screens' ways back to the scanner and on to the manual
// entry, and the success screen's code line.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "features/calendar/attendance/ZVAssistanceStack.h"
#include "features/calendar/attendance/ZVTrackingResultViewModels.h"
#include "platform/shell/ZVLocalization.h"

namespace zv_assistance_stack_test {

using namespace Zadovov;

namespace {

class Screen : public sdk::ViewController {
public:
    explicit Screen(std::string name) : name(std::move(name)) {}
    std::string name;
};
class ManualScreen : public Screen {
public:
    using Screen::Screen;
};

// The predicate handed to ZVAssistanceStack. The cast also gives null for a null controller, so
// that counts as not manual.
bool isManual(const std::shared_ptr<sdk::ViewController>& controller) {
    return std::dynamic_pointer_cast<ManualScreen>(controller) != nullptr;
}

// Controllers that are not a Screen are left out of the list, so a comparison shows the order of
// the test's own screens only.
std::vector<std::string> names(const std::shared_ptr<sdk::NavigationController>& navigation) {
    std::vector<std::string> out;
    for (const auto& controller : navigation->viewControllers())
        if (auto screen = std::dynamic_pointer_cast<Screen>(controller)) out.push_back(screen->name);
    return out;
}

// The list must hold at least one screen, because front() supplies the root. The whole stack is
// then set without animation, so a test starts from a settled state with the last screen on top.
std::shared_ptr<sdk::NavigationController> stackOf(std::vector<std::shared_ptr<Screen>> screens) {
    auto navigation = std::make_shared<sdk::NavigationController>(screens.front());
    navigation->loadViewIfNeeded();
    std::vector<std::shared_ptr<sdk::ViewController>> all(screens.begin(), screens.end());
    navigation->setViewControllers(all, false);
    return navigation;
}

// Runs the main queue until the transition has ended. It must come before the stack is read, so
// that the checks see the final state and not one halfway through.
void settle(const std::shared_ptr<sdk::NavigationController>& navigation) {
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
}

struct ReturnCase {
    const char* name;
    std::vector<std::shared_ptr<Screen>> stack;
    std::vector<std::string> after;
};

// In the third case the stack is scanner, manual, again, failure. Both manual entries and the
// result on top have to go, which leaves only scanner.
TEST(ZVAssistanceStackTest, ReturnToScannerTakesOutManualEntriesAndPops) {
    const std::vector<ReturnCase> cases = {
        {"scan, success", {std::make_shared<Screen>("entry"), std::make_shared<Screen>("scanner"), std::make_shared<Screen>("success")},
         {"entry", "scanner"}},
        {"scan, manual, duplicate",
         {std::make_shared<Screen>("entry"), std::make_shared<Screen>("scanner"), std::make_shared<ManualScreen>("manual"),
          std::make_shared<Screen>("duplicate")},
         {"entry", "scanner"}},
        {"two manual entries",
         {std::make_shared<Screen>("scanner"), std::make_shared<ManualScreen>("manual"), std::make_shared<ManualScreen>("again"),
          std::make_shared<Screen>("failure")},
         {"scanner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto navigation = stackOf(c.stack);
        ZVAssistanceStack::returnToScanner(navigation, isManual);
        settle(navigation);
        EXPECT_EQ(names(navigation), c.after);
    }
    ZVAssistanceStack::returnToScanner(nullptr, isManual);  // nothing to do, no crash
}

// With no manual entry on the stack the maker must run exactly once. The new screen takes the
// place of the failure, so going back from it leads to the scanner.
TEST(ZVAssistanceStackTest, ManualEntryFromTheScannersFailureGoesUnderIt) {
    auto navigation = stackOf({std::make_shared<Screen>("scanner"), std::make_shared<Screen>("failure")});
    int made = 0;
    EXPECT_TRUE(ZVAssistanceStack::openManualEntry(navigation, isManual, [&] {
        ++made;
        return std::make_shared<ManualScreen>("manual");
    }));
    settle(navigation);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(names(navigation), (std::vector<std::string>{"scanner", "manual"}));
}

// The entry already below the failure is reused. The maker must not run, and comparing pointers
// proves that it is the same object and not merely one with an equal name.
TEST(ZVAssistanceStackTest, ManualEntryFromItsOwnFailureShowsTheSameScreenAgain) {
    auto manual = std::make_shared<ManualScreen>("manual");
    auto navigation = stackOf({std::make_shared<Screen>("scanner"), manual, std::make_shared<Screen>("failure")});
    int made = 0;
    EXPECT_TRUE(ZVAssistanceStack::openManualEntry(navigation, isManual, [&] {
        ++made;
        return std::make_shared<ManualScreen>("other");
    }));
    settle(navigation);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(navigation->topViewController(), manual);
    EXPECT_EQ(names(navigation), (std::vector<std::string>{"scanner", "manual"}));
}

TEST(ZVAssistanceStackTest, ManualEntryWithoutNavigationOrScreenDoesNothing) {
    EXPECT_FALSE(ZVAssistanceStack::openManualEntry(nullptr, isManual, [] { return std::make_shared<ManualScreen>("m"); }));
    auto navigation = stackOf({std::make_shared<Screen>("scanner"), std::make_shared<Screen>("failure")});
    // A maker that gives no screen must leave the stack as it was: the failure stays on top and
    // the call reports false.
    EXPECT_FALSE(ZVAssistanceStack::openManualEntry(navigation, isManual, [] { return nullptr; }));
    settle(navigation);
    EXPECT_EQ(names(navigation), (std::vector<std::string>{"scanner", "failure"}));
}

TEST(ZVTrackingResultViewModelsTest, SuccessCodeLineIsTheKeysTextAndTheCode) {
    ZVTrackingSuccessViewModel model("Taller", "12345");
    // The expected label goes through the same lookup as the model's, so the check does not depend
    // on which country is stored.
    EXPECT_EQ(model.codeText(), localizedForStoredCountry(ZVTrackingSuccessViewModel::codeKey) + ": 12345");
    ZVTrackingFailureViewModel failure(std::nullopt, std::string("Taller"));
    EXPECT_FALSE(failure.eventId);
    EXPECT_EQ(failure.eventName, "Taller");
}

}  // namespace

}  // namespace zv_assistance_stack_test
