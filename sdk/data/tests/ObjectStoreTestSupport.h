// ObjectStoreTestSupport.h — the model and helpers the object-store tests share.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sdk/data/PersistentContainer.h>
#include <sdk/testing/Testing.h>

namespace sdk::test {

// Received pushes and a cached menu tree, as the application keeps them.
inline constexpr std::string_view kTestModel = R"({
  "name": "TestModel",
  "entities": [
    { "name": "CDPush",
      "attributes": [
        { "name": "pushId", "type": "string" },
        { "name": "title", "type": "string" },
        { "name": "userCode", "type": "integer64" },
        { "name": "url", "type": "string" },
        { "name": "pushDate", "type": "date" },
        { "name": "body", "type": "string" },
        { "name": "status", "type": "integer16", "default": 0 },
        { "name": "type", "type": "string" },
        { "name": "read", "type": "boolean", "default": false } ] },
    { "name": "Menu",
      "attributes": [ { "name": "country", "type": "string" } ],
      "relationships": [
        { "name": "menuItems", "destination": "MenuItem", "toMany": true, "inverse": "menu", "deleteRule": "cascade" } ] },
    { "name": "MenuItem",
      "attributes": [
        { "name": "id", "type": "string" },
        { "name": "order", "type": "double" },
        { "name": "title", "type": "string" },
        { "name": "isNew", "type": "boolean" } ],
      "relationships": [
        { "name": "menu", "destination": "Menu", "inverse": "menuItems" },
        { "name": "roles", "destination": "MenuItemRole", "toMany": true, "inverse": "menuItem", "deleteRule": "cascade" },
        { "name": "screens", "destination": "MenuItem", "toMany": true, "deleteRule": "cascade" } ] },
    { "name": "MenuItemRole",
      "attributes": [ { "name": "role", "type": "string" } ],
      "relationships": [ { "name": "menuItem", "destination": "MenuItem", "inverse": "roles" } ] }
  ]
})";

// A text that does not parse is recorded as a test failure and comes back as null, so the calling
// test runs on with a null model. A fatal ASSERT cannot stand here, because gtest allows those
// only in functions that return void.
inline std::shared_ptr<const ManagedObjectModel> testModel(std::string_view text = kTestModel) {
    auto model = ManagedObjectModel::fromJSONText(text);
    EXPECT_TRUE(model.isSuccess()) << (model ? "" : model.error().localizedDescription);
    return model ? model.value() : nullptr;
}

// A container over the store file at `path` (default: the container's own place), loaded.
inline std::shared_ptr<PersistentContainer> openContainer(const std::string& path = {},
                                                          std::shared_ptr<const ManagedObjectModel> model = testModel()) {
    // The name also decides the default store file: "Test" becomes Test.sqlite, which the test of
    // the default place relies on.
    auto container = PersistentContainer::make("Test", std::move(model));
    // The path has to be set before loading, since the description says where the store is opened.
    // front() needs a description to be there already, so this counts on make() supplying one; an
    // empty path leaves its default alone.
    if (!path.empty()) container->persistentStoreDescriptions.front().path = path;
    std::optional<Error> failure;
    // The callback writes to a local that the next line reads, so the helper depends on it having
    // run before loadPersistentStores returns.
    container->loadPersistentStores([&](const PersistentStoreDescription&, std::optional<Error> e) { failure = e; });
    EXPECT_FALSE(failure.has_value()) << (failure ? failure->localizedDescription : "");
    return container;
}

// Only inserts the push: the caller has to save the context before the row reaches the file.
// Attributes not set here are left to the model, such as status with its default of 0.
inline std::shared_ptr<ManagedObject> insertPush(ManagedObjectContext& context, const std::string& id, const std::string& title,
                                                 double date, bool read = false) {
    auto push = context.insertNewObject("CDPush");
    push->setValue("pushId", id);
    push->setValue("title", title);
    push->setValue("pushDate", Date{date});
    push->setValue("read", read);
    return push;
}

}  // namespace sdk::test
