// FilterTestSupport.h — the bundled local back end for the filter tests, a request filter and a
// structure client that record what the filter view models do.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>

#include "LocalBackend.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "../../tests/UIKitTestSupport.h"

namespace Zadovov::test {

// The local back end on 127.0.0.1 with its fixtures, and a database client over it. The stored
// country is Chile and the profile the consultant's.
class LocalDocumentDatabase {
public:
    LocalDocumentDatabase() : server_(LocalBackend::LocalBackendConfig::defaults()) {
        std::string error;
        started_ = server_.start(error);
        EXPECT_TRUE(started_) << error;
        database = sdk::docdb::Firestore::make(server_.baseURL());
        client = std::make_shared<ZVFilterDocumentDatabaseClient>(database);
        storeCountry("CHILE");
        sdk::UserDefaults::standard().set(sdk::PropertyValue("zk"), "profile");
    }
    std::shared_ptr<sdk::docdb::Firestore> database;
    std::shared_ptr<ZVFilterDocumentDatabaseClient> client;

private:
    ScopedTextBundle bundle_;
    LocalBackend::Server server_;
    bool started_ = false;
};

class FakeRequestFilter final : public ZVRequestFilterType {
public:
    explicit FakeRequestFilter(std::optional<ZVFilterScreen> screen) : screen_(screen) {}
    std::vector<std::shared_ptr<ZVFilter>> applied;
    std::vector<StructureFilter> structures;
    std::vector<std::shared_ptr<ZVFilter>> filters() const override { return applied; }
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> f) override { applied = std::move(f); }
    std::optional<ZVFilterScreen> filterScreen() const override { return screen_; }
    std::vector<StructureFilter> structurefilter() const override { return structures; }
    void setStructurefilter(std::vector<StructureFilter> s) override { structures = std::move(s); }

private:
    std::optional<ZVFilterScreen> screen_;
};

class FakeStructureClient final : public ZVStructureFiltersSource {
public:
    std::optional<std::vector<StructureFilter>> answer;  // nothing: a failure
    std::vector<std::string> parentIds;
    void fetchStructures(const std::string& parentId, Completion completion) override {
        parentIds.push_back(parentId);
        auto a = answer;
        sdk::DispatchQueue::main().async([a, completion] {
            if (a) {
                completion(sdk::Result<std::vector<StructureFilter>, std::string>::success(*a));
            } else {
                completion(sdk::Result<std::vector<StructureFilter>, std::string>::fail("timeout"));
            }
        });
    }
};

class FakeUser final : public ZVFilterUserType {
public:
    std::int64_t code = 5001;
    std::int64_t getCommercialCodeFromParent() const override { return code; }
};

}  // namespace Zadovov::test
