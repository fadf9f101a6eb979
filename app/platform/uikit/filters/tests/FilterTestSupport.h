// FilterTestSupport.h — a local back end over filter definitions of the tests' own for the filter
// tests, a request filter and a structure client that record what the filter view models do.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "../../tests/UIKitTestSupport.h"

namespace Zadovov::test {

// The filter definitions the tests read: a Chilean consultant's orders filters holding every case
// the readers tell apart (a filter left out by its name, one named alike with a blank, a kind its
// reader does not know, a number where a text belongs, a stored path, the late-order option, an
// option left out by its code and one with a numeric code and a code map, time options), so that
// no consultant of the bundled fixtures meets them.
inline constexpr const char* kFilterTestDocuments = R"({
  "countries/chile/profiles/ZK/screens/orders/filters/status": {"name": "Estado", "order": 1, "backendParameter": "status", "type": "multipleOption"},
  "countries/chile/profiles/ZK/screens/orders/filters/period": {"name": "Periodo", "order": 2, "backendParameter": "period", "sendUserCode": true, "type": "singleOption"},
  "countries/chile/profiles/ZK/screens/orders/filters/mine": {"name": "Mis pedidos", "order": 3, "type": "switchOption"},
  "countries/chile/profiles/ZK/screens/orders/filters/mineSpaced": {"name": "Mis pedidos ", "order": 4, "type": "switchOption", "code": "own"},
  "countries/chile/profiles/ZK/screens/orders/filters/kind": {"name": "Tipo", "order": 5, "type": "switch", "path": "stored-path", "backendParameter": 12},
  "countries/chile/profiles/ZK/screens/orders/filters/status/options/open": {"name": "Abierto", "order": 1, "code": "1"},
  "countries/chile/profiles/ZK/screens/orders/filters/status/options/closed": {"name": "Cerrado", "order": 2, "code": "2"},
  "countries/chile/profiles/ZK/screens/orders/filters/status/options/late": {"name": "", "order": 3, "code": "198"},
  "countries/chile/profiles/ZK/screens/orders/filters/status/options/hidden": {"name": "Interno", "order": 4, "code": "311"},
  "countries/chile/profiles/ZK/screens/orders/filters/status/options/numeric": {"name": "Numérico", "order": 5, "code": 311, "codes": {"a": "1", "b": "2"}},
  "countries/chile/profiles/ZK/screens/orders/filters/period/options/day": {"name": "Hoy", "order": 1, "code": "1", "time": "day"},
  "countries/chile/profiles/ZK/screens/orders/filters/period/options/week": {"name": "Semana", "order": 2, "code": "7", "time": "week"},
  "countries/chile/profiles/ZK/screens/orders/filters/period/options/month": {"name": "Mes", "order": 3, "code": "30", "time": "month"}
})";

// The local back end on 127.0.0.1 over a fixtures folder holding the documents above, and a
// database client over it. The stored country is Chile and the profile the consultant's.
class LocalDocumentDatabase {
public:
    LocalDocumentDatabase() : server_(config()) {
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
    static LocalBackend::LocalBackendConfig config() {
        LocalBackend::LocalBackendConfig config;
        config.fixturesRoot = sdk::test::makeTempDir("filter-documents");
        std::filesystem::create_directories(std::filesystem::path(config.fixturesRoot) / "docdb");
        std::ofstream(std::filesystem::path(config.fixturesRoot) / "docdb" / "documents.json") << kFilterTestDocuments;
        return config;
    }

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
