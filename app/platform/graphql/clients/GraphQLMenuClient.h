// GraphQLMenuClient.h — the application menu for a profile, and the menu source of the screens:
// the menu fetched through the service, cached per country in the object store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizCommon/Country.h>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace sdk {
class PersistentContainer;
class ManagedObjectContext;
class ManagedObjectModel;
}  // namespace sdk

namespace Zadovov {

struct ZVMenuItemResponse {
    std::string id;
    bool isHidden = false;
    bool isNew = false;
    std::string prismicId;
    std::string title;
    std::vector<std::string> profileCodes;
    std::optional<std::string> url;
    int64_t order = 0;
    std::vector<ZVMenuItemResponse> screens;
    std::optional<std::string> infoPrismicPage;
    bool operator==(const ZVMenuItemResponse&) const = default;

    // The fixed entry that signs the user out.
    static ZVMenuItemResponse logoutItem();
};

struct ZVMenu {
    VizCommon::Country countryType = VizCommon::Country::none;
    std::vector<ZVMenuItemResponse> menuItems;
    bool operator==(const ZVMenu&) const = default;
    // The menu of the stored country.
    static ZVMenu make(std::vector<ZVMenuItemResponse> items);
};

class GraphQLMenuProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchMenu(const std::string& profile, const std::string& platform,
                           std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) = 0;
};

class GraphQLMenuClient final : public GraphQLClientBase, public GraphQLMenuProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // A transport failure is reported as the error it is (the caller keeps what it has).
    void fetchMenu(const std::string& profile, const std::string& platform,
                   std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) override;
};

// One built menu item as the cache keeps it ("MenuItem"): its texts, its type ("button" or
// "separator"), the text of the option it opens, the raw values of its roles ("MenuItemRole"),
// and its children. What the store leaves unset reads back as nothing (a text) or empty.
struct ZVStoredMenuItem {
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> url;
    bool isNew = false;
    std::optional<std::string> prismicId;
    double order = 0;
    std::optional<std::string> type;
    std::vector<std::string> roles;
    std::vector<ZVStoredMenuItem> screens;
    std::optional<std::string> infoPrismicPage;
    std::optional<std::string> optionType;
    bool operator==(const ZVStoredMenuItem&) const = default;
};

// A built menu as the cache keeps it ("Menu"): the raw value of its country (nothing for a menu
// without one) and its top-level items. The store keeps no order of items or roles: readers
// restore the items' order from `order`.
struct ZVStoredMenu {
    std::optional<std::string> country;
    std::vector<ZVStoredMenuItem> menuItems;
    bool operator==(const ZVStoredMenu&) const = default;
};

// The menu cache: the menu of the last answer, of the country stored at that moment.
class ZVMenuStore {
public:
    virtual ~ZVMenuStore() = default;
    // The kept menu whose country is the raw value of `country`.
    virtual std::optional<ZVStoredMenu> menu(VizCommon::Country country) const = 0;
    // Deletes every kept menu, of every country, and keeps `menu`; false when the store could not
    // be written (the earlier menu then stays).
    virtual bool replace(const ZVStoredMenu& menu) = 0;
    virtual void deleteAll() = 0;
};

// The cache in the application's object store: entities "Menu", "MenuItem", "MenuItemRole".
class DatabaseMenuRepository final : public ZVMenuStore {
public:
    // The model of the three entities, as the store file describes them.
    static std::string_view modelJSON();
    // Over a store file of its own at `path`.
    // A store file that cannot be opened is renamed with this suffix and a new store made.
    static constexpr std::string_view unreadableSuffix = ".unreadable";
    static std::shared_ptr<DatabaseMenuRepository> open(const std::string& path, sdk::Error* error = nullptr);
    // Over the application's object store: its main context, when the store's model offers the
    // menu entities with everything the cache keeps (a menu's country and items; an item's
    // texts, order, type, option text, flag, roles and screens; a role's "role"). Nothing when
    // the model lacks any of them.
    static std::shared_ptr<DatabaseMenuRepository> overStore(std::shared_ptr<sdk::ManagedObjectContext> context);
    explicit DatabaseMenuRepository(std::shared_ptr<sdk::ManagedObjectContext> context);

    // Whether a model offers the menu entities with everything the cache keeps.
    static bool offersMenuEntities(const sdk::ManagedObjectModel& model);

    std::optional<ZVStoredMenu> menu(VizCommon::Country country) const override;
    bool replace(const ZVStoredMenu& menu) override;
    void deleteAll() override;
    // Whether a menu is cached for the stored country.
    bool hasMenu() const;

private:
    std::shared_ptr<sdk::PersistentContainer> container_;
    std::shared_ptr<sdk::ManagedObjectContext> context_;
};

class MenuRepository {
public:
    virtual ~MenuRepository() = default;
    virtual void getMenu(std::function<void(Result<ZVMenu>)> completion) = 0;
    virtual bool hasMenu() = 0;
};

// What the repository asks for the menu items of the signed-in user (the service client of
// the REST area); without a signed-in user it answers nothing.
class ZVMenuService {
public:
    virtual ~ZVMenuService() = default;
    virtual void fetchMenu(std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) = 0;
};

class GraphQLMenuRepository final : public MenuRepository, public std::enable_shared_from_this<GraphQLMenuRepository> {
public:
    // The failure texts: a server that failed on its own side, any other failed fetch.
    static constexpr std::string_view serverFailureErrorKey = "error_unknown";
    static constexpr std::string_view fetchFailureErrorKey = "login_conection_error.description";

    // How a fetched menu is kept: the menu built from it, in the cache's form (the menu area's
    // builder). Without one nothing is kept.
    using StoredForm = std::function<ZVStoredMenu(const ZVMenu&)>;
    GraphQLMenuRepository(std::shared_ptr<ZVMenuService> service, std::shared_ptr<ZVMenuStore> databaseMenuRepository,
                          StoredForm storedForm);
    // A fetched menu replaces every cached one; a failed fetch keeps the cached
    // menu (the logout-only menu only when none is cached) and reports the error in the
    // country's words.
    void getMenu(std::function<void(Result<ZVMenu>)> completion) override;
    bool hasMenu() override;

private:
    std::shared_ptr<ZVMenuService> service_;
    std::shared_ptr<ZVMenuStore> databaseMenuRepository_;
    StoredForm storedForm_;
};

}  // namespace Zadovov
