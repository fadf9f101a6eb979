// GraphQLMenuClient.cpp — "GetMenu" into menu items, the per-country cache in the object store
// and the repository over both.
#include "platform/graphql/clients/GraphQLMenuClient.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sdk/data/FetchRequest.h>
#include <sdk/data/ManagedObject.h>
#include <sdk/data/ManagedObjectContext.h>
#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/PersistentContainer.h>
#include <sdk/data/Predicate.h>

#include "platform/graphql/catalogue/MenuNotificationOperations.h"

namespace Zadovov {

using Json = nlohmann::json;

ZVMenuItemResponse ZVMenuItemResponse::logoutItem() {
    ZVMenuItemResponse item;
    item.id = "logout";
    item.title = "Salir";
    item.profileCodes = {"Todos"};
    return item;
}

ZVMenu ZVMenu::make(std::vector<ZVMenuItemResponse> items) {
    return ZVMenu{GraphQLTexts::storedCountry(), std::move(items)};
}

namespace {

ZVMenuItemResponse entry(const Json& element, const Json& parentList, bool topLevel) {
    ZVMenuItemResponse item;
    const auto id = answer::text(element, "id");
    item.id = id.value_or("");
    item.prismicId = answer::text(element, "pageId").value_or("");
    item.title = answer::text(element, "title").value_or("");
    item.profileCodes = {"Todos"};
    item.url = answer::text(element, "url");
    for (std::size_t i = 0; i < parentList.size(); ++i) {
        if (answer::text(parentList[i], "id") == id) {
            item.order = static_cast<int64_t>(i);
            break;
        }
    }
    if (topLevel) {
        if (const auto* sub = answer::list(element, "subMenu")) {
            for (const auto& child : *sub) item.screens.push_back(entry(child, *sub, false));
        }
    }
    return item;
}

}  // namespace

void GraphQLMenuClient::fetchMenu(const std::string& profile, const std::string& platform,
                                  std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) {
    // A transport failure is reported as the error it is, not as a menu of the sign-out entry
    // alone: the repository then keeps the menu it has, where a network blip would wipe it.
    client()->fetch(GetMenuQuery(profile, platform),
                    answerHandler<GetMenuQuery::Data, std::vector<ZVMenuItemResponse>>(
                        std::move(completion), GraphQLFailure{},
                        [](const Json& data) -> std::optional<std::vector<ZVMenuItemResponse>> {
                            const auto* menu = answer::list(data, "menu");
                            if (!menu) return std::nullopt;
                            std::vector<ZVMenuItemResponse> items;
                            for (const auto& element : *menu) items.push_back(entry(element, *menu, true));
                            return items;
                        }));
}

// The cache.

std::string_view DatabaseMenuRepository::modelJSON() {
    return R"({"name": "ZVDataModel", "entities": [
  {"name": "Menu", "attributes": [{"name": "country", "type": "string"}],
   "relationships": [{"name": "menuItems", "destination": "MenuItem", "toMany": true, "inverse": "menu", "deleteRule": "cascade"}]},
  {"name": "MenuItem", "attributes": [
     {"name": "id", "type": "string"}, {"name": "title", "type": "string"}, {"name": "url", "type": "string"},
     {"name": "isNew", "type": "boolean", "default": false}, {"name": "prismicId", "type": "string"},
     {"name": "order", "type": "double", "default": 0}, {"name": "type", "type": "string"},
     {"name": "infoPrismicPage", "type": "string"}, {"name": "optionType", "type": "string"}],
   "relationships": [
     {"name": "menu", "destination": "Menu", "inverse": "menuItems"},
     {"name": "parentItem", "destination": "MenuItem", "inverse": "screens"},
     {"name": "screens", "destination": "MenuItem", "toMany": true, "inverse": "parentItem", "deleteRule": "cascade"},
     {"name": "roles", "destination": "MenuItemRole", "toMany": true, "inverse": "item", "deleteRule": "cascade"}]},
  {"name": "MenuItemRole", "attributes": [{"name": "role", "type": "string"}],
   "relationships": [{"name": "item", "destination": "MenuItem", "inverse": "roles"}]}]})";
}

namespace {

std::shared_ptr<sdk::PersistentContainer> loadMenuStore(const std::shared_ptr<const sdk::ManagedObjectModel>& model,
                                                        const std::string& path, std::optional<sdk::Error>& failed) {
    auto container = sdk::PersistentContainer::make("Zadovov", model);
    sdk::PersistentStoreDescription description;
    description.path = path;
    container->persistentStoreDescriptions = {description};
    failed.reset();
    container->loadPersistentStores([&](const sdk::PersistentStoreDescription&, std::optional<sdk::Error> e) {
        if (e) failed = e;
    });
    return container;
}

// Moves an unreadable store file (with its journal files) out of the way, so a fresh one can
// take its place and the old one is still there to look at.
bool setAside(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    const std::string aside = path + std::string(DatabaseMenuRepository::unreadableSuffix);
    for (const char* extra : {"", "-wal", "-shm"}) {
        const std::string from = path + extra;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, aside + extra, ec);
        if (ec) return false;
    }
    return true;
}

}  // namespace

static std::string menuFailureText(const std::string& transportText) {
    // A server that failed on its own side (status 500 and above) is told apart from a fetch that
    // did not get through; either way the consultant reads the country's text, not the transport's.
    static constexpr std::string_view statusWords = "HTTP status ";
    if (const auto at = transportText.find(statusWords); at != std::string::npos) {
        const int status = std::atoi(transportText.c_str() + at + statusWords.size());
        if (status >= 500 && status <= 599) return GraphQLTexts::localized(GraphQLMenuRepository::serverFailureErrorKey);
    }
    return GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey);
}

std::shared_ptr<DatabaseMenuRepository> DatabaseMenuRepository::open(const std::string& path, sdk::Error* error) {
    auto model = sdk::ManagedObjectModel::fromJSONText(modelJSON());
    if (!model) {
        if (error) *error = model.error();
        return nullptr;
    }
    std::optional<sdk::Error> failed;
    auto container = loadMenuStore(model.value(), path, failed);
    // The store is a cache of what the back end sends: one that cannot be opened is set aside and
    // a new one made in its place, so the menu can be kept offline again.
    if (failed && setAside(path)) {
        std::fprintf(stderr, "DatabaseMenuRepository: the menu store could not be opened (%s); it is kept as %s%s and a new one is made\n",
                     failed->localizedDescription.c_str(), path.c_str(), std::string(unreadableSuffix).c_str());
        container = loadMenuStore(model.value(), path, failed);
    }
    if (failed) {
        if (error) *error = *failed;
        return nullptr;
    }
    auto repository = std::make_shared<DatabaseMenuRepository>(container->viewContext());
    repository->container_ = container;
    // A menu kept by an earlier layout of the file has no option texts: read back, its entries
    // would open nothing, so it goes and the next answer keeps the menu again.
    sdk::FetchRequest earlier("MenuItem");
    earlier.predicate = sdk::Predicate("optionType == NIL");
    if (auto count = repository->context_->count(earlier); count && count.value() > 0) repository->deleteAll();
    return repository;
}

DatabaseMenuRepository::DatabaseMenuRepository(std::shared_ptr<sdk::ManagedObjectContext> context)
    : context_(std::move(context)) {}

bool DatabaseMenuRepository::offersMenuEntities(const sdk::ManagedObjectModel& model) {
    const auto menu = model.entity("Menu");
    const auto item = model.entity("MenuItem");
    const auto role = model.entity("MenuItemRole");
    if (!menu || !item || !role) return false;
    if (!menu->attribute("country") || !menu->relationship("menuItems")) return false;
    for (const char* key : {"id", "title", "url", "isNew", "prismicId", "order", "type", "infoPrismicPage", "optionType"}) {
        if (!item->attribute(key)) return false;
    }
    return item->relationship("roles") && item->relationship("screens") && role->attribute("role");
}

std::shared_ptr<DatabaseMenuRepository> DatabaseMenuRepository::overStore(std::shared_ptr<sdk::ManagedObjectContext> context) {
    if (!context || !context->persistentStoreCoordinator()) return nullptr;
    const auto& model = context->persistentStoreCoordinator()->managedObjectModel();
    if (!model || !offersMenuEntities(*model)) return nullptr;
    return std::make_shared<DatabaseMenuRepository>(std::move(context));
}

namespace {

using Object = std::shared_ptr<sdk::ManagedObject>;

// A stored item as its row holds it; the sets of its roles and children come in the store's order.
ZVStoredMenuItem readItem(const Object& object) {
    ZVStoredMenuItem item;
    item.id = object->value<std::string>("id");
    item.title = object->value<std::string>("title");
    item.url = object->value<std::string>("url");
    item.isNew = object->value<bool>("isNew").value_or(false);
    item.prismicId = object->value<std::string>("prismicId");
    item.order = object->value<double>("order").value_or(0);
    item.type = object->value<std::string>("type");
    item.infoPrismicPage = object->value<std::string>("infoPrismicPage");
    item.optionType = object->value<std::string>("optionType");
    for (const auto& role : object->objects("roles"))
        if (auto text = role->value<std::string>("role")) item.roles.push_back(std::move(*text));
    for (const auto& screen : object->objects("screens")) item.screens.push_back(readItem(screen));
    return item;
}

// A new row of the item, its roles and, depth first, its children.
Object insertItem(sdk::ManagedObjectContext& context, const ZVStoredMenuItem& item) {
    auto object = context.insertNewObject("MenuItem");
    object->setValue("id", item.id);
    object->setValue("title", item.title);
    object->setValue("url", item.url);
    object->setValue("isNew", item.isNew);
    object->setValue("prismicId", item.prismicId);
    object->setValue("order", item.order);
    object->setValue("type", item.type);
    for (const auto& code : item.roles) {
        auto role = context.insertNewObject("MenuItemRole");
        role->setValue("role", code);
        object->addObject("roles", role);
    }
    for (const auto& screen : item.screens) object->addObject("screens", insertItem(context, screen));
    object->setValue("infoPrismicPage", item.infoPrismicPage);
    object->setValue("optionType", item.optionType);
    return object;
}

sdk::FetchRequest menusOf(VizCommon::Country country) {
    sdk::FetchRequest request("Menu");
    request.predicate = sdk::Predicate("country == %@", {std::string(VizCommon::country::rawValue(country))});
    return request;
}

}  // namespace

std::optional<ZVStoredMenu> DatabaseMenuRepository::menu(VizCommon::Country country) const {
    // A fetch that fails reads as no menu.
    auto rows = context_->fetch(menusOf(country));
    if (!rows || rows.value().empty()) return std::nullopt;
    const auto& row = rows.value().front();
    ZVStoredMenu menu{row->value<std::string>("country"), {}};
    for (const auto& item : row->objects("menuItems")) menu.menuItems.push_back(readItem(item));
    return menu;
}

bool DatabaseMenuRepository::replace(const ZVStoredMenu& menu) {
    // Every country's menu goes: the store holds only the menu of the last answer. When the old
    // rows cannot be read, none is removed and the new menu is still stored.
    if (auto rows = context_->fetch(sdk::FetchRequest("Menu"))) {
        for (const auto& row : rows.value()) context_->deleteObject(row);
    }
    auto row = context_->insertNewObject("Menu");
    row->setValue("country", menu.country);
    for (const auto& item : menu.menuItems) row->addObject("menuItems", insertItem(*context_, item));
    if (!context_->save()) {
        context_->rollback();
        return false;
    }
    return true;
}

void DatabaseMenuRepository::deleteAll() {
    auto rows = context_->fetch(sdk::FetchRequest("Menu"));
    if (!rows) return;
    for (const auto& row : rows.value()) context_->deleteObject(row);
    if (!context_->save()) context_->rollback();
}

bool DatabaseMenuRepository::hasMenu() const {
    auto count = context_->count(menusOf(GraphQLTexts::storedCountry()));
    return count && count.value() > 0;
}

// The repository.

GraphQLMenuRepository::GraphQLMenuRepository(std::shared_ptr<ZVMenuService> service,
                                             std::shared_ptr<ZVMenuStore> databaseMenuRepository, StoredForm storedForm)
    : service_(std::move(service)), databaseMenuRepository_(std::move(databaseMenuRepository)), storedForm_(std::move(storedForm)) {}

void GraphQLMenuRepository::getMenu(std::function<void(Result<ZVMenu>)> completion) {
    // Without a service there is nothing to fetch, but the caller still hears back once.
    if (!service_) {
        if (completion) completion(Result<ZVMenu>::error(GraphQLTexts::localized(fetchFailureErrorKey)));
        return;
    }
    std::weak_ptr<GraphQLMenuRepository> weak = weak_from_this();
    auto store = storedForm_ ? databaseMenuRepository_ : nullptr;
    service_->fetchMenu([weak, store, storedForm = storedForm_,
                         completion = std::move(completion)](Result<std::vector<ZVMenuItemResponse>> result) {
        auto self = weak.lock();
        if (const auto* items = result.successValue()) {
            ZVMenu menu = ZVMenu::make(*items);
            if (self && store) store->replace(storedForm(menu));
            if (completion) completion(Result<ZVMenu>::success(std::move(menu)));
            return;
        }
        // A failed fetch (a transport error included, which is an error, never an empty menu)
        // never takes away the menu the user had: a network blip would wipe her menu.
        if (self && store) {
            const ZVMenu fallback = ZVMenu::make({ZVMenuItemResponse::logoutItem()});
            if (!store->menu(fallback.countryType)) store->replace(storedForm(fallback));
        }
        // The failure is still answered: the post-login loading gate waits on this answer to show
        // its alert, and without it a failed menu load would leave her on the loading screen for good.
        if (completion) completion(Result<ZVMenu>::error(menuFailureText(*result.errorMessage())));
    });
}

bool GraphQLMenuRepository::hasMenu() {
    return databaseMenuRepository_ && databaseMenuRepository_->menu(GraphQLTexts::storedCountry()).has_value();
}

}  // namespace Zadovov
