// DeeplinkManagerTest.cpp — routing by path, opening at once and the pending-link rules.
#include <VirazEdad/DeeplinkManager.h>

#include <gtest/gtest.h>

#include <sdk/ui/ViewController.h>

namespace deeplink_manager_test {

using namespace VirazEdad;

namespace {

// Tests how deeplinks find their route by path, how they open at once and how pending ones wait
// for a later open. RecordingRoute keeps each opening with its source screen and parameters, and
// ChainingRoute registers a further link from inside open. Each test has its own DeeplinkManager,
// so neither routes nor pending links pass from one test to the next.
class RecordingRoute final : public DeeplinkRoute {
public:
    explicit RecordingRoute(std::string path) : path_(std::move(path)) {}
    std::string path() const override { return path_; }
    void open(const std::shared_ptr<sdk::ViewController>& from, const sdk::PropertyDictionary& parameters) override {
        opened.push_back({from, parameters});
    }
    struct Opening {
        std::shared_ptr<sdk::ViewController> from;
        sdk::PropertyDictionary parameters;
    };
    std::vector<Opening> opened;

private:
    std::string path_;
};

// The optional is dereferenced unchecked, so the text must be a URL that parses.
sdk::URL url(const char* text) { return *sdk::URL::fromString(text); }

TEST(DeeplinkManager, NoRouteKeepsNothingPending) {
    DeeplinkManager manager;
    // Registration is refused when no route matches, so a link that nothing could open is never
    // kept.
    EXPECT_FALSE(manager.registerPendingURL(url("ridururazovo://zv/mod/my_disclosure"), {}));
    EXPECT_FALSE(manager.hasPendingURL());
    EXPECT_FALSE(manager.openURL(url("ridururazovo://zv/mod/my_disclosure"), nullptr, {}));
}

TEST(DeeplinkManager, LinksWithTheSamePathReachTheSameRouteWithOnlyTheCallersParameters) {
    DeeplinkManager manager;
    auto route = std::make_shared<RecordingRoute>("/mod/my_disclosure");
    manager.registerRoute(route);
    auto screen = std::make_shared<sdk::ViewController>();
    // Scheme, host, query and fragment play no part in the match. A trailing slash is dropped and
    // %5F is decoded to an underscore, so these three links all lead to "/mod/my_disclosure".
    EXPECT_TRUE(manager.openURL(url("ridururazovo://zv/mod/my_disclosure?id=9"), screen, {{"source", "keyboard"}}));
    EXPECT_TRUE(manager.openURL(url("https://other.test/mod/my_disclosure/#top"), screen, {}));
    EXPECT_TRUE(manager.openURL(url("ridururazovo://zv/mod/my%5Fdisclosure"), screen, {}));
    ASSERT_EQ(route->opened.size(), 3u);
    EXPECT_EQ(route->opened[0].from, screen);
    // The id=9 from the query is not there: a route gets only the parameters that the caller
    // passed.
    EXPECT_EQ(route->opened[0].parameters, (sdk::PropertyDictionary{{"source", "keyboard"}}));
    EXPECT_TRUE(route->opened[1].parameters.empty());
    EXPECT_FALSE(manager.hasPendingURL());
}

TEST(DeeplinkManager, PendingLinksReplaceTheirParametersAndAllGoOnTheFirstOpen) {
    DeeplinkManager manager;
    auto notebook = std::make_shared<RecordingRoute>("/mod/notebook");
    auto disclosure = std::make_shared<RecordingRoute>("/mod/my_disclosure");
    manager.registerRoute(notebook);
    manager.registerRoute(disclosure);
    auto link = url("ridururazovo://zv/mod/notebook");
    EXPECT_TRUE(manager.registerPendingURL(link, {{"order", "1"}}));
    // The same URL again overwrites its entry, so order 2 replaces order 1 and the two links below
    // make two entries, not three.
    EXPECT_TRUE(manager.registerPendingURL(link, {{"order", "2"}}));
    EXPECT_TRUE(manager.registerPendingURL(url("ridururazovo://zv/mod/my_disclosure"), {}));
    EXPECT_EQ(manager.pendingURL().size(), 2u);
    EXPECT_EQ(manager.pendingURL().at(link), (sdk::PropertyDictionary{{"order", "2"}}));

    auto screen = std::make_shared<sdk::ViewController>();
    manager.openPendingURLIfAvailable(screen);
    // The sum is checked because the test leaves open which of the two links goes first; what
    // counts is that exactly one route opens.
    EXPECT_EQ(notebook->opened.size() + disclosure->opened.size(), 1u);
    // The link that was not opened is dropped too, so one call empties the whole set.
    EXPECT_FALSE(manager.hasPendingURL());
    manager.openPendingURLIfAvailable(screen);  // nothing left
    EXPECT_EQ(notebook->opened.size() + disclosure->opened.size(), 1u);
}

// A route that, while opening, registers the next link (a screen that hands a link on).
class ChainingRoute final : public DeeplinkRoute {
public:
    ChainingRoute(DeeplinkManager& manager, sdk::URL next) : manager_(manager), next_(std::move(next)) {}
    std::string path() const override { return "/mod/chain"; }
    void open(const std::shared_ptr<sdk::ViewController>&, const sdk::PropertyDictionary&) override {
        ++opened;
        // This runs while the manager is still inside openPendingURLIfAvailable. The manager is
        // held by reference and must be alive whenever the route opens.
        manager_.registerPendingURL(next_, {{"from", "chain"}});
    }
    int opened = 0;

private:
    DeeplinkManager& manager_;
    sdk::URL next_;
};

TEST(DeeplinkManager, ALinkRegisteredWhileARouteOpensStaysPending) {
    DeeplinkManager manager;
    auto notebook = std::make_shared<RecordingRoute>("/mod/notebook");
    auto chain = std::make_shared<ChainingRoute>(manager, url("ridururazovo://zv/mod/notebook"));
    manager.registerRoute(notebook);
    manager.registerRoute(chain);
    ASSERT_TRUE(manager.registerPendingURL(url("ridururazovo://zv/mod/chain"), {}));

    manager.openPendingURLIfAvailable(nullptr);
    EXPECT_EQ(chain->opened, 1);
    // The manager has to clear its pending links before it calls the route. Clearing afterwards
    // would also remove the link that the route has just registered.
    ASSERT_TRUE(manager.hasPendingURL());
    EXPECT_EQ(manager.pendingURL().begin()->first, url("ridururazovo://zv/mod/notebook"));

    manager.openPendingURLIfAvailable(nullptr);
    ASSERT_EQ(notebook->opened.size(), 1u);
    EXPECT_EQ(notebook->opened[0].parameters, (sdk::PropertyDictionary{{"from", "chain"}}));
    EXPECT_FALSE(manager.hasPendingURL());
}

TEST(DeeplinkManager, PathsCompareWithLetterCaseAndOpenURLLeavesPendingLinksAlone) {
    DeeplinkManager manager;
    manager.registerRoute(std::make_shared<RecordingRoute>("/mod/Notebook"));
    auto link = url("ridururazovo://zv/mod/notebook");
    // "/mod/Notebook" and "/mod/notebook" are different paths, so the link finds no route and is
    // not kept.
    EXPECT_FALSE(manager.registerPendingURL(link, {}));
    EXPECT_FALSE(manager.openURL(link, nullptr, {}));
    manager.openPendingURLIfAvailable(nullptr);

    auto route = std::make_shared<RecordingRoute>("/mod/notebook");
    manager.registerRoute(route);
    ASSERT_TRUE(manager.registerPendingURL(link, {{"k", "v"}}));
    // Opening directly passes its own empty parameters and does not use up the pending entry,
    // although the URL is the same. The entry opens later, as the second opening, with k=v.
    EXPECT_TRUE(manager.openURL(link, nullptr, {}));
    EXPECT_TRUE(manager.hasPendingURL());
    EXPECT_EQ(route->opened.size(), 1u);
    manager.openPendingURLIfAvailable(nullptr);
    ASSERT_EQ(route->opened.size(), 2u);
    EXPECT_EQ(route->opened[1].parameters, (sdk::PropertyDictionary{{"k", "v"}}));
}

TEST(DeeplinkManager, RoutingPathIsDecodedWithoutTrailingSlash) {
    EXPECT_EQ(DeeplinkManager::routingPath(url("ridururazovo://zv/mod/my_disclosure")), "/mod/my_disclosure");
    // The escape is decoded and the last slash removed, giving "/mod/a b".
    EXPECT_EQ(DeeplinkManager::routingPath(url("ridururazovo://zv/mod/a%20b/")), "/mod/a b");
    // For the root the slash is the whole path and stays.
    EXPECT_EQ(DeeplinkManager::routingPath(url("https://x.test/")), "/");
}

}  // namespace

}  // namespace deeplink_manager_test
