// RouterTest.cpp — the registry's keys, replacement and removal, and the typed resolvers.
#include <VirazEdad/Router.h>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace router_test {

using namespace VirazEdad;
using VirazEdadTest::ScopedLogCapture;

namespace {

// Ignores the view controller and keeps the flag alone, so a test can pass a null controller. The
// flag starts false, so only a call with true can turn it on.
class WebCart final : public CartRouterDelegate {
public:
    void startAt(ViewControllerPtr, bool shouldSync) override { lastSync = shouldSync; }
    bool lastSync = false;
};

// Can be held as an AnyObjectPtr like a real router, yet has no CartRouterDelegate base, so a cast
// to that type yields null.
class NotARouter final : public AnyObject {};

// Every test leaves the shared registry as it found it.
class RouterTest : public ::testing::Test {
protected:
    // Runs even when a fatal assertion ends the test early. Several factories capture locals of
    // the test body by reference, so one left in the shared map would refer to dead variables when
    // a later test resolves it.
    void TearDown() override { Router::shared().routerMap.clear(); }
};

TEST_F(RouterTest, FreshRegistryAnswersNothingButLogsEveryResolversLine) {
    ScopedLogCapture capture;
    auto& router = Router::shared();
    EXPECT_EQ(router.cards(), nullptr);
    EXPECT_EQ(router.cart(), nullptr);
    EXPECT_EQ(router.checkout(), nullptr);
    EXPECT_EQ(router.csat(), nullptr);
    EXPECT_EQ(router.guidance(), nullptr);
    EXPECT_EQ(router.home(), nullptr);
    EXPECT_EQ(router.menu(), nullptr);
    EXPECT_EQ(router.notification(), nullptr);
    EXPECT_EQ(router.onboarding(), nullptr);
    EXPECT_EQ(router.showcase(), nullptr);
    EXPECT_EQ(router.terms(), nullptr);
    std::vector<std::string> messages;
    // The text up to and including the first "] - " is cut, four characters for the separator
    // itself, so the comparison does not depend on the varying start of a log line.
    for (const auto& line : capture.output().texts()) messages.push_back(line.substr(line.find("] - ") + 4));
    // The order follows the calls above, one line for each, which shows that a resolver logs even
    // when it returns null.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Cards router resolved", "Cart router resolved", "Checkout router resolved",
                            "CSAT router resolved", "Guidance router resolved", "Home router resolved",
                            "Menu AppZK router resolved", "Notification AppZK router resolved",
                            "Onboarding router resolved", "Showcase router resolved", "Terms router resolved"}));
}

TEST_F(RouterTest, EachResolutionRunsTheFactoryAgain) {
    auto& router = Router::shared();
    int made = 0;
    // The object is wrapped as AnyObjectPtr because std::any remembers the exact type put in: a
    // shared_ptr to WebCart would be a different content type and an any_cast to AnyObjectPtr
    // would not match it.
    router.registerType<CartRouterDelegate>([&]() -> std::any {
        ++made;
        return AnyObjectPtr(std::make_shared<WebCart>());
    });
    EXPECT_EQ(router.routerMap.count("CartRouterDelegate"), 1u);
    auto first = router.cart();
    auto second = router.cart();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both pointers are still held here, so two distinct objects cannot share an address by reuse
    // of freed memory.
    EXPECT_NE(first, second);
    // Two resolutions give two runs; registering the factory and counting the key ran it zero
    // times.
    EXPECT_EQ(made, 2);
    first->startAt(nullptr, true);
    EXPECT_TRUE(std::dynamic_pointer_cast<WebCart>(first)->lastSync);
}

TEST_F(RouterTest, ALaterFactoryReplacesTheEarlierAndUnregisterRemovesIt) {
    auto& router = Router::shared();
    auto firstCart = std::make_shared<WebCart>();
    auto secondCart = std::make_shared<WebCart>();
    router.registerType<CartRouterDelegate>([&]() -> std::any { return AnyObjectPtr(firstCart); });
    router.registerType<CartRouterDelegate>([&]() -> std::any { return AnyObjectPtr(secondCart); });
    // Both registrations use the same key, so the second overwrites the first and the map still
    // holds a single entry.
    EXPECT_EQ(router.cart(), secondCart);
    router.unregisterType<CartRouterDelegate>();
    EXPECT_EQ(router.cart(), nullptr);
    router.unregisterType<TermsRouterDelegate>();  // never registered: nothing changes
    EXPECT_TRUE(router.routerMap.empty());
}

TEST_F(RouterTest, AnObjectThatDoesNotConformResolvesButTheTypedResolverAnswersNothing) {
    auto& router = Router::shared();
    auto other = std::make_shared<NotARouter>();
    router.registerType<CartRouterDelegate>([&]() -> std::any { return AnyObjectPtr(other); });
    EXPECT_EQ(router.cart(), nullptr);
    // The untyped resolver hands back whatever the factory made, without checking conformance;
    // only the typed one turns the mismatch into null.
    auto resolved = router.resolveType<CartRouterDelegate>();
    ASSERT_TRUE(resolved.has_value());
    EXPECT_EQ(std::any_cast<AnyObjectPtr>(resolved), other);
}

TEST_F(RouterTest, FactoriesOfAnotherShapeOrThatMakeNothingAnswerNothing) {
    auto& router = Router::shared();
    // Writes to the map directly, past registerType, to plant a value that cannot be called.
    // Resolution has to check the stored type before calling it.
    router.routerMap["CartRouterDelegate"] = std::string("not a factory");
    EXPECT_FALSE(router.resolveType<CartRouterDelegate>().has_value());
    EXPECT_EQ(router.cart(), nullptr);
    router.registerType<CartRouterDelegate>([]() -> std::any { return {}; });
    EXPECT_EQ(router.cart(), nullptr);
    // Unlike the empty result above, this one holds a value, but an int is not an object pointer,
    // so the resolver still ends in null.
    router.registerType<CartRouterDelegate>([]() -> std::any { return 42; });
    EXPECT_EQ(router.cart(), nullptr);
}

TEST_F(RouterTest, ObjectRuntimeFormSharesTheKeysOfTheTypedForm) {
    auto& router = Router::shared();
    auto cart = std::make_shared<WebCart>();
    // The text key must equal the unqualified type name for the typed resolver to find this entry.
    router.registerObject("CartRouterDelegate", [&] { return AnyObjectPtr(cart); });
    EXPECT_EQ(router.cart(), cart);
    EXPECT_EQ(router.resolveObject("CartRouterDelegate"), cart);
    // A registered factory that returns a null pointer and a key never registered, as further
    // down, look the same to the caller.
    router.registerObject("HomeRouterDelegate", [] { return AnyObjectPtr(); });
    EXPECT_EQ(router.resolveObject("HomeRouterDelegate"), nullptr);
    router.unregisterObject("CartRouterDelegate");
    EXPECT_EQ(router.cart(), nullptr);
    EXPECT_EQ(router.resolveObject("Unknown"), nullptr);
}

TEST(TypeName, PlainNamesWithoutScopesOrArguments) {
    EXPECT_EQ(unqualifiedTypeName<CartRouterDelegate>(), "CartRouterDelegate");
    EXPECT_EQ(unqualifiedTypeName<Router>(), "Router");
    // The template arguments go as well as the std scope, so vectors of different elements would
    // share one name and so one key.
    EXPECT_EQ(unqualifiedTypeName<std::vector<int>>(), "vector");
}

}  // namespace

}  // namespace router_test
