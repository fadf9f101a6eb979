// DeeplinkTest.cpp — known paths by root, the pending link and its alert, and the sign-on
// callback check.
#include <gtest/gtest.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>

#include "ShellTestSupport.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/Deeplink.h"

namespace Zadovov::deeplink_test {
namespace {

// Checks what becomes of a link depending on the screen at the root, and which addresses count as
// the sign-on callback. A known link that arrives over the splash or the country selection is kept
// in the preferences under "deeplinkURL"; later, over the tab bar, showPendingAlert offers it, and
// the answer opens or discards it. All links made by one fixture share its preferences, factory
// and navigator, which is how a link kept by one Deeplink can be offered by another.
class MemoryPreferences final : public VizCommon::VizPersistenceManagerType {
public:
    std::optional<std::string> string(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) const override {
        if (value && value->string()) values[key] = *value->string();
        else values.erase(key);
        return true;
    }
    mutable std::map<std::string, std::string> values;
};

class RecordingNavigator final : public DeeplinkNavigatable {
public:
    void navigate(sdk::TabBarController&, const std::vector<sdk::URLQueryItem>& items) override { calls.push_back(items); }
    std::vector<std::vector<sdk::URLQueryItem>> calls;
};

class Factory final : public NavigatorFactory {
public:
    // Notes each request before deciding, so `modal` also holds those that were refused. Turning
    // `notebookAvailable` off refuses non-modal requests alone; a modal one still gets the
    // navigator.
    std::shared_ptr<DeeplinkNavigatable> make(bool isModal) override {
        modal.push_back(isModal);
        if (!isModal && !notebookAvailable) return nullptr;
        return navigator;
    }
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
    std::vector<bool> modal;
    bool notebookAvailable = true;
};

// Both a view controller and the country selection's interface, so the code under test can tell it
// from a plain controller at the root of a navigation controller.
class CountrySelection final : public sdk::ViewController, public ZVCountrySelectionScreen {};

struct DeeplinkFixture {
    std::shared_ptr<Factory> factory = std::make_shared<Factory>();
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<Deeplink> link(std::shared_ptr<sdk::ViewController> root) {
        return std::make_shared<Deeplink>(factory, std::move(root), prefs);
    }
};

TEST(Deeplink, AKnownLinkWhileTheSplashShowsIsKeptThenOfferedAndOpened) {
    DeeplinkFixture f;
    // This Deeplink is a temporary and gone after the statement, so the link has to survive in the
    // preferences and not in the object.
    f.link(std::make_shared<ZVSplashViewController>())->handle("ridururazovo://zv/mod/my_disclosure?x=1");
    EXPECT_EQ(f.prefs->values.at("deeplinkURL"), "ridururazovo://zv/mod/my_disclosure?x=1");
    EXPECT_TRUE(f.factory->navigator->calls.empty());

    auto tabs = std::make_shared<sdk::TabBarController>();
    auto home = f.link(tabs);
    auto alert = home->showPendingAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->actions().size(), 2u);
    // The second action opens the link and the first one discards it, as the next test shows.
    // Swapping them in the alert would break both tests.
    EXPECT_TRUE(alert->tapAction(alert->actions()[1]->title()));
    ASSERT_EQ(f.factory->navigator->calls.size(), 1u);
    EXPECT_EQ(f.factory->navigator->calls[0], (std::vector<sdk::URLQueryItem>{{"x", "1"}}));
    EXPECT_EQ(f.factory->modal.back(), true);
    // Opening uses the pending link up, so asking again gives no alert.
    EXPECT_FALSE(f.prefs->values.count("deeplinkURL"));
    EXPECT_FALSE(home->showPendingAlert());
}

TEST(Deeplink, DiscardingRemovesThePendingLink) {
    DeeplinkFixture f;
    f.prefs->values["deeplinkURL"] = "ridururazovo://zv/mod/notebook";
    auto home = f.link(std::make_shared<sdk::TabBarController>());
    auto alert = home->showPendingAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->tapAction(alert->actions()[0]->title()));
    EXPECT_FALSE(f.prefs->values.count("deeplinkURL"));
    EXPECT_TRUE(f.factory->navigator->calls.empty());
}

TEST(Deeplink, UnknownPathsOtherRootsAndMissingNavigatorsChangeNothing) {
    DeeplinkFixture f;
    auto tabs = std::make_shared<sdk::TabBarController>();
    // Paths are compared as they stand: a trailing slash or capitals make a known path unknown,
    // and text that is no address is ignored.
    for (const char* url : {"ridururazovo://zv/mod/my_disclosure/", "ridururazovo://zv/MOD/MY_DISCLOSURE", "::not a url", "x://y/other"}) {
        f.link(tabs)->handle(url);
    }
    EXPECT_TRUE(f.factory->navigator->calls.empty());
    // A navigation controller over an ordinary screen neither opens the link nor keeps it; with
    // the country selection inside, the same link is kept.
    f.link(std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>()))->handle("a://b/mod/my_disclosure");
    EXPECT_TRUE(f.prefs->values.empty());
    f.link(std::make_shared<sdk::NavigationController>(std::make_shared<CountrySelection>()))->handle("a://b/mod/my_disclosure");
    EXPECT_EQ(f.prefs->values.at("deeplinkURL"), "a://b/mod/my_disclosure");
    f.factory->notebookAvailable = false;
    // Drops the link kept just above, so the check below speaks for the notebook link alone. With
    // no navigator to open it, it is not kept even over the splash.
    f.prefs->values.clear();
    f.link(std::make_shared<ZVSplashViewController>())->handle("a://b/mod/notebook");
    EXPECT_TRUE(f.prefs->values.empty());
}

TEST(DeepLinkValidator, MatchesTheConfiguredCallbackExactly) {
    const std::string configured = "zadovov://sso/callback";
    struct Case {
        std::optional<std::string> url;
        bool expected;
    };
    // A query is ignored, so "?code=abc" still matches, but scheme, host and path must be equal.
    // "callbackx" and "callback/../x" both begin with the configured address, so a mere prefix
    // comparison would wrongly accept them.
    const std::vector<Case> cases{
        {std::nullopt, false},
        {"zadovov://sso/callback", true},
        {"zadovov://sso/callback?code=abc", true},
        {"zadovov://sso/callbackx", false},
        {"zadovov://evil/callback", false},
        {"other://sso/callback", false},
        {"https://sso/callback", false},
        {"zadovov://sso/callback/../x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DeepLinkValidator::isSSOCallbackURL(c.url, configured), c.expected) << c.url.value_or("<none>");
    EXPECT_FALSE(DeepLinkValidator::isSSOCallbackURL(std::string("zadovov://sso/callback"), ""));
    EXPECT_FALSE(DeepLinkValidator::isSSOCallbackURL(std::string("anything://x"), ""));
}

}  // namespace
}  // namespace Zadovov::deeplink_test
