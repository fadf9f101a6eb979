// ZVOrdersEditShortcutTest.cpp — an edited order opens the page of the profile's new-order
// shortcut: the shortcuts read from the document store and matched to the menu, or the built-in
// list when they cannot be read, which has no new-order entry of the menu.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "OrdersTestSupport.h"
#include "features/menu/ZVDocumentShortcuts.h"
#include "features/orders/ZVOrdersViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_orders_edit_shortcut_test {
namespace {

// A document store whose shortcut documents are the test's, or whose read of them fails.
class FakeDocuments final : public ZVDocumentStoreClientProtocol {
public:
    explicit FakeDocuments(std::optional<std::vector<ZVShortcutEntry>> entries) : entries_(std::move(entries)) {}
    sdk::docdb::CollectionReference usersCollection() const override { return sdk::docdb::Firestore::make()->collection("x"); }
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)> done) const override { done(std::nullopt); }
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)> done) const override { done(std::nullopt); }
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)> done) const override {
        done(std::nullopt);
    }
    void saveTermsAcceptance(std::int64_t) const override {}
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int, bool) const override {}
    void activatePushToken(const std::string&, std::int64_t) const override {}
    void deactivatePushToken(const std::string&, std::int64_t) const override {}
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> done) const override {
        ++reads;
        done(entries_);
    }
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>,
                            std::function<void(std::vector<ZVFilterDocument>)>) const override {}

    mutable int reads = 0;

private:
    std::optional<std::vector<ZVShortcutEntry>> entries_;
};

std::shared_ptr<ZVMenuItem> item(std::string id, ZVOptionType option, std::optional<std::string> url = std::nullopt,
                                 std::vector<std::shared_ptr<ZVMenuItem>> screens = {},
                                 std::vector<ZVRoleType> roles = {ZVRoleType::all}) {
    return std::make_shared<ZVMenuItem>(id, id, false, std::move(url), std::nullopt, 0, std::move(roles), std::move(screens),
                                        std::move(option));
}

ZVOptionType native(ZVNativeOption option) { return ZVOptionType::nativeOption(option); }

constexpr const char* kNewOrderPage = "https://pedidos.example/login?user={userID}";
constexpr const char* kCatalogPage = "https://pedidos.example/catalogo";

ZVOptionType newOrderWeb(const char* url) { return ZVOptionType::standardWebview(ZVStandardWebview::newOrder, url); }

// The orders screen on a window, over a menu and the document store of the case; her one order
// may be edited.
struct EditFixture {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<FakeDocuments> documents;
    int menuReads = 0;
    std::vector<std::optional<std::string>> signedTemplates;
    std::shared_ptr<ZVOrdersViewModel> model;
    std::shared_ptr<ZVOrdersViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();

    EditFixture(std::optional<std::vector<ZVShortcutEntry>> entries, ZVMenuTree menu)
        : documents(std::make_shared<FakeDocuments>(std::move(entries))) {
        ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
        auto sources = documentShortcuts::applicationSources(documents);
        sources.menu = [this, menu](auto done) {
            ++menuReads;
            done(menu);
        };
        sources.storedUser = [] { return std::optional<ZVUser>(); };
        sources.storedProfile = [] { return std::optional<ZVProfileType>(ZVProfileType::ZK); };
        ZVUser user = consultantWithOneBusinessModel();
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = orders;
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        deps.shortcutMenuItems = documentShortcuts::shortcutMenuItems(sources);
        // The session signs the entry's address: her code in place of its placeholder.
        deps.signedPage = [this](const std::optional<std::string>& url, std::function<void(std::optional<std::string>)> done) {
            signedTemplates.push_back(url);
            if (!url) return done(std::nullopt);
            std::string signedUrl = *url;
            if (auto at = signedUrl.find("{userID}"); at != std::string::npos) signedUrl.replace(at, 8, "1001");
            done(signedUrl);
        };
        model = ZVOrdersViewModel::make(user, deps);
        screen = std::make_shared<ZVOrdersViewController>(model);
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        screen->viewDidAppear(false);
        orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({statusRow("1", 8, "1")}));
        orders->ordersAnswers.back()(Result<std::vector<Order>>::success({listedOrder("1", 8)}));
        sdk::test::drainMainQueue();
    }
    ~EditFixture() {
        orders->clear();
        window->setRootViewController(nullptr);
    }

    std::shared_ptr<sdk::View> find(const std::string& id) { return sdk::finder::findByIdentifier(screen->view(), id); }

    // Her finger on the card's edit action, then on the confirmation's edit; the gateway takes it.
    void editTheOrder() {
        ASSERT_TRUE(sdk::finder::tap(find("orders.card.1.seeMore")));
        sdk::test::drainMainQueue();
        ASSERT_TRUE(sdk::finder::tap(find("orders.card.1.edit")));
        auto confirmation = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        ASSERT_TRUE(confirmation);
        ASSERT_TRUE(confirmation->tapAction(localized("order_alert-edit_edit-text")));
        sdk::test::drainMainQueue();
        ASSERT_EQ(orders->asked.back(), "EditOrder 1");
        orders->editAnswer(Result<bool>::success(true));
        sdk::test::drainMainQueue();
    }

    // The menu item the orders list kept for the new-order shortcut.
    const ZVMenuItem* keptItem() const {
        return model->shortCutOrderData ? static_cast<const ZVMenuItem*>(model->shortCutOrderData->item.get()) : nullptr;
    }
};

ZVMenuTree menuWith(std::vector<std::shared_ptr<ZVMenuItem>> items) { return ZVMenuTree{ZVCountryType::argentina, std::move(items)}; }

// A shortcut read that fails gives the built-in list: its "Ordenes" entry is no menu entry (no
// identifier, no address), so the edited order ends in the order error alert over the list, the
// menu unread.
TEST(ZVOrdersEditShortcut, AFailedShortcutReadEndsTheEditInTheOrderErrorAlert) {
    EditFixture f(std::nullopt, menuWith({item("newOrder", newOrderWeb(kNewOrderPage))}));
    f.editTheOrder();
    EXPECT_EQ(f.documents->reads, 1);
    EXPECT_EQ(f.menuReads, 0);
    EXPECT_FALSE(f.model->shortCutOrderData);
    EXPECT_TRUE(f.signedTemplates.empty());
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), localized("order_alert-error-title"));
    EXPECT_EQ(alert->message, localized("order_alert-error-subtitle"));
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), localized("order_alert-edit_back-text"));
    EXPECT_FALSE(f.model->didEditOrder);
    // The list stays where it was, under the alert.
    EXPECT_EQ(f.navigation->topViewController(), f.screen);
    ASSERT_TRUE(alert->tapAction(localized("order_alert-edit_back-text")));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(f.screen->presentedViewController());
    EXPECT_TRUE(f.find("orders.card.1"));
}

// A shortcut read that succeeds: the new-order shortcut is the menu's own item, found at the top
// level or through one of its sub-items, and its page opens in the in-app browser over the list.
TEST(ZVOrdersEditShortcut, TheNewOrderShortcutsMenuItemOpensItsSignedPage) {
    struct Case {
        const char* name;
        std::vector<ZVShortcutEntry> entries;
        std::vector<std::shared_ptr<ZVMenuItem>> menu;
        std::optional<std::string> startingMenuId;
        std::vector<std::string> screens;
        const char* opened;
    };
    const std::vector<Case> cases = {
        {"top-level item",
         {{"profile", "Perfil", 1}, {"newOrder", "Nuevo pedido", 2}},
         {item("profile", native(ZVNativeOption::profile)), item("newOrder", newOrderWeb(kNewOrderPage), kNewOrderPage)},
         std::nullopt,
         {},
         "https://pedidos.example/login?user=1001"},
        {"sub-item of the new-order entry",
         {{"catalog", "Catálogo", 1}},
         {item("orders", native(ZVNativeOption::orders)),
          item("newOrder", newOrderWeb(kCatalogPage), kCatalogPage,
               {item("myOrders", native(ZVNativeOption::orders)), item("noRoles", native(ZVNativeOption::group), std::nullopt, {}, {}),
                item("catalog", native(ZVNativeOption::catalog))})},
         std::string("catalog"),
         {"catalog", "myOrders"},
         kCatalogPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f(c.entries, menuWith(c.menu));
        f.editTheOrder();
        EXPECT_EQ(f.menuReads, 1);
        const auto* kept = f.keptItem();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->id, "newOrder");
        EXPECT_EQ(kept->startingMenuId, c.startingMenuId);
        std::vector<std::string> screens;
        for (const auto& s : kept->screens) screens.push_back(s->id);
        EXPECT_EQ(screens, c.screens);
        ASSERT_EQ(f.signedTemplates.size(), 1u);
        EXPECT_EQ(f.signedTemplates[0], kept->url);
        auto safari = std::dynamic_pointer_cast<sdk::SafariViewController>(f.screen->presentedViewController());
        ASSERT_TRUE(safari);
        EXPECT_EQ(safari->url(), c.opened);
        EXPECT_TRUE(f.model->didEditOrder);
        EXPECT_EQ(f.navigation->topViewController(), f.screen);
        // The browser covers the window.
        f.window->layoutIfNeeded();
        EXPECT_EQ(safari->view()->frame(), f.window->bounds());
    }
}

// A new-order sub-item of another entry makes that entry the shortcut's menu item: no new-order
// entry is known, and the edit ends in the order error alert.
TEST(ZVOrdersEditShortcut, ANewOrderSubItemOfAnotherEntryIsNoNewOrderEntry) {
    EditFixture f(std::vector<ZVShortcutEntry>{{"newOrder", "Nuevo pedido", 1}},
                  menuWith({item("pedidos", ZVOptionType::unknown(), std::nullopt,
                                 {item("newOrder", newOrderWeb(kNewOrderPage), kNewOrderPage)})}));
    f.editTheOrder();
    EXPECT_EQ(f.menuReads, 1);
    EXPECT_FALSE(f.model->shortCutOrderData);
    EXPECT_TRUE(f.signedTemplates.empty());
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), localized("order_alert-error-title"));
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_edit_shortcut_test
