// IntegrationsTestSupport.h — what the integration tests set up: a main bundle of their own,
// remote values in memory, a stored consultant and stored country.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <VizCommon/VizConfigWrapper.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVUser.h"

namespace ZadovovTest {

// Points the main bundle at a fresh folder with this property list for the test's scope.
class ScopedInfo {
public:
    explicit ScopedInfo(const nlohmann::json& info = nlohmann::json::object()) : path_(sdk::test::makeTempDir("bundle")) {
        std::ofstream(std::filesystem::path(path_) / "Info.json") << info.dump();
        sdk::Bundle::setMainPathForTesting(path_);
    }
    ~ScopedInfo() { sdk::Bundle::setMainPathForTesting(""); }
    ScopedInfo(const ScopedInfo&) = delete;
    ScopedInfo& operator=(const ScopedInfo&) = delete;

private:
    std::string path_;
};

// Remote values (JSON texts by key) in the shared wrapper for the test's scope.
class RemoteValues final : public VizCommon::VizConfigProviderType {
public:
    std::string stringValue(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::string dataValue(const std::string& key) override { return stringValue(key); }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void setMinimumFetchInterval(std::optional<double>) override {}
    void fetch(VizCommon::VizConfigCompletion completion) override {
        ++fetches;
        if (completion) completion(std::nullopt);
    }
    std::map<std::string, std::string> values;
    int fetches = 0;
};

class ScopedRemoteValues {
public:
    ScopedRemoteValues() : provider(std::make_shared<RemoteValues>()) {
        auto wrapper = VizCommon::VizConfigWrapper::make();
        wrapper->setProvider(provider);
        VizCommon::VizConfigWrapper::setShared(std::move(wrapper));
    }
    ~ScopedRemoteValues() { VizCommon::VizConfigWrapper::setShared(VizCommon::VizConfigWrapper::make()); }
    std::string& operator[](const std::string& key) { return provider->values[key]; }
    std::shared_ptr<RemoteValues> provider;
};

inline void storeCountry(const std::string& text) { sdk::UserDefaults::standard().set(sdk::PropertyValue(text), "country"); }

// A consultant with a code, a cycle, the cycle's dates and one structure.
inline Zadovov::ZVUser consultant(std::int64_t code = 1234) {
    Zadovov::ZVUser user(code);
    user.name = "Ana Demo";
    user.mainEmail = "ana@demo.test";
    user.userProfileString = "ZK";
    user.roleName = "ZK";
    user.currentCycle = std::make_shared<Zadovov::ZVCycle>(Zadovov::ZVCycle::withNumber(202405));
    user.currentCycleGQL = std::make_shared<Zadovov::ZVUserCycle>();
    user.currentCycleGQL->cycleId = 202405;
    user.currentCycleGQL->dateStart = "2021-04-12T00:00:00Z";
    user.currentCycleGQL->dateEnd = "2021-05-03T10:00:00Z";
    Zadovov::ZVDolmModelCommercialStructure structure;
    structure.code = 77;
    structure.name = "Sector Norte";
    structure.level = Zadovov::ZVStructureLevel{"2", "Sector"};
    user.structures = std::vector<Zadovov::ZVDolmModelCommercialStructure>{structure};
    return user;
}

}  // namespace ZadovovTest
