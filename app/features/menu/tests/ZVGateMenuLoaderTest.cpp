// ZVGateMenuLoaderTest.cpp — the loading gate's menu step over the real repository and cache:
// a fetched menu is cached and lets the gate go on to the consultant, a failed one stops the
// gate with the repository's message and keeps the menu cached before.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/menu/ZVGateMenuLoader.h"
#include "features/menu/ZVMenuCache.h"

namespace Zadovov::zv_gate_menu_loader_test {
namespace {

// Replays the prepared answers in sequence and then repeats the last one. With two answers, the
// first call gets the first, and the second and later calls get the second. A test must set at
// least one before asking, as front() on an empty vector is undefined.
struct FakeService final : ZVMenuService {
    std::vector<Result<std::vector<ZVMenuItemResponse>>> answers;
    int asked = 0;
    void fetchMenu(std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) override {
        ++asked;
        // Taken as a copy, because the erase on the next line would leave a reference to the first
        // element pointing at something else.
        auto answer = answers.front();
        if (answers.size() > 1) answers.erase(answers.begin());
        completion(answer);
    }
};

// The gate's user query, which only records who was asked for.
struct AskedUsers final : ZVLoginUserLoading {
    std::vector<std::string> ids;
    // The completion is left uncalled, so the gate goes no further than asking for the user, which
    // is all these tests look at.
    void loadLoginUser(const std::string& userId, std::function<void(bool, std::optional<ZVLoadedUser>)>) override {
        ids.push_back(userId);
    }
};

ZVMenuItemResponse entry(std::string id, std::string title) {
    ZVMenuItemResponse item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.profileCodes = {"Todos"};
    return item;
}

// The loader, the repository and the SQLite store are the real ones; just the service at the far
// end is replaced. That way a test can check what was written to the cache as well as what was
// answered.
class ZVGateMenuLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stored country decides under which country the menu is kept, which is why the tests
        // read it back as Country::chile. The user name set next is the id the gate is expected to
        // ask for.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("CHILE")), "country");
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("9009")), "userName");
        // A new directory for each test means that no menu is left over from the one before.
        store = DatabaseMenuRepository::open(sdk::test::makeTempDir("gate-menu") + "/menu.sqlite");
        ASSERT_TRUE(store);
        service = std::make_shared<FakeService>();
        // The loader gets a factory, and each repository it makes shares this service and store.
        // Answers are therefore used up across calls: one taken by getMenu is gone when the gate
        // starts. Capturing this is sound because the fixture owns the loader.
        loader = std::make_shared<ZVGateMenuLoader>([this] { return std::make_shared<GraphQLMenuRepository>(service, store, storedForm); });
    }
    // The standard defaults are shared by the whole process, so values left here would reach other
    // tests.
    void TearDown() override {
        sdk::UserDefaults::standard().removeObject("country");
        sdk::UserDefaults::standard().removeObject("userName");
    }
    // What the gate's start did: the menu failure's message, or the ids the user query was asked for.
    std::pair<std::vector<std::string>, std::vector<std::string>> startGate() {
        auto users = std::make_shared<AskedUsers>();
        ZQLoadingConditionDependencies deps;
        deps.menuRepository = loader;
        deps.graphQLProtocol = users;
        auto model = std::make_shared<ZQLoadingConditionViewModel>(deps);
        std::vector<std::string> failures;
        // Captures a local by reference, which holds as long as the callback runs before this
        // function returns; the drain below is part of that.
        model->onMenuFailed = [&failures](const std::string& message) { failures.push_back(message); };
        model->start();
        // Runs the work waiting on the main queue, so that the two lists are read after the start
        // has had its effect.
        sdk::test::drainMainQueue();
        return {failures, users->ids};
    }
    std::shared_ptr<DatabaseMenuRepository> store;
    std::shared_ptr<FakeService> service;
    std::shared_ptr<ZVGateMenuLoader> loader;
};

TEST_F(ZVGateMenuLoaderTest, AFetchedMenuIsCachedAndTheGateGoesOnToTheConsultant) {
    service->answers = {Result<std::vector<ZVMenuItemResponse>>::success({entry("orders", "Pedidos"), entry("logout", "Salir")})};
    int calls = 0;
    // Starts with a text so that the later nullopt can come from nothing but the completion; an
    // optional that began empty would pass even if nobody answered.
    std::optional<std::string> failure = std::string("not answered");
    loader->getMenu([&](std::optional<std::string> message) {
        ++calls;
        failure = message;
    });
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failure, std::nullopt);
    const auto cached = store->menu(VizCommon::Country::chile);
    ASSERT_TRUE(cached);
    ASSERT_EQ(cached->menuItems.size(), 2u);
    EXPECT_EQ(cached->menuItems[0].title, "Pedidos");

    // Starts the gate over the same store. The service has a single answer, which it repeats, so
    // this second fetch succeeds as well.
    const auto [failures, asked] = startGate();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(asked, std::vector<std::string>{"9009"});
    // One request came from getMenu and one from the gate's start: the gate fetches again even
    // though a menu is already cached.
    EXPECT_EQ(service->asked, 2);
}

TEST_F(ZVGateMenuLoaderTest, AFailedMenuStopsTheGateWithTheRepositorysMessageAndKeepsTheCachedMenu) {
    // The first answer is used by the direct getMenu call, which fills the cache, and the error is
    // left for the gate.
    service->answers = {Result<std::vector<ZVMenuItemResponse>>::success({entry("orders", "Pedidos")}),
                        Result<std::vector<ZVMenuItemResponse>>::error("The request timed out.")};
    loader->getMenu([](std::optional<std::string>) {});
    sdk::test::drainMainQueue();

    const auto [failures, asked] = startGate();
    // The user sees the repository's own localized text, not the service's "The request timed
    // out.".
    EXPECT_EQ(failures, std::vector<std::string>{GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey)});
    EXPECT_TRUE(asked.empty());
    const auto cached = store->menu(VizCommon::Country::chile);
    ASSERT_TRUE(cached);
    // Still the one item from the first answer: the failed fetch neither cleared nor replaced it.
    ASSERT_EQ(cached->menuItems.size(), 1u);
    EXPECT_EQ(cached->menuItems[0].title, "Pedidos");
}

TEST_F(ZVGateMenuLoaderTest, WithoutARepositoryTheStepFailsOnceWithTheConnectionText) {
    // A loader of its own, whose factory gives a null pointer, in place of the fixture's loader.
    ZVGateMenuLoader none([] { return std::shared_ptr<MenuRepository>(); });
    std::vector<std::optional<std::string>> answers;
    none.getMenu([&answers](std::optional<std::string> message) { answers.push_back(message); });
    // Checked without draining the main queue, so this failure has to be answered within the call
    // itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey));
}

}  // namespace
}  // namespace Zadovov::zv_gate_menu_loader_test
