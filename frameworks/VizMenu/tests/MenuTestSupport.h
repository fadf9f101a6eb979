// MenuTestSupport.h — a remote configuration with fixed values, a recording menu delegate, and
// entries to build replies from.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <VizCommon/VizConfigWrapper.h>
#include <VizMenu/VizMenu.h>

namespace MenuTest {

struct FixedConfig final : VizCommon::VizConfigWrapperType {
    std::map<std::string, nlohmann::json> values;
    std::string stringValue(const std::string&, const std::string& d) override { return d; }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void fetch(std::optional<double>, VizCommon::VizConfigCompletion) override {}

protected:
    bool isOnRaw(const std::string&, bool d) override { return d; }
    std::optional<nlohmann::json> decodedJSON(const std::string& key) override {
        auto it = values.find(key);
        // A missing key gives nothing, whereas a key stored as JSON null still gives a value.
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

struct RecordingMenuDelegate final : VizMenu::VizMenuDelegate {
    std::set<std::string> allow;
    std::set<std::string> deny;
    // One entry per call, so a load with no items is recorded as an empty list and differs from no
    // load.
    std::vector<std::vector<VizMenu::VizMenuInfo>> loaded;
    std::vector<VizMenu::VizMenuInfo> selected;
    std::set<std::string> equalFromFilter() const override { return allow; }
    std::set<std::string> differentFromFilter() const override { return deny; }
    void menuDidLoad(const std::vector<VizMenu::VizMenuInfo>& items) override { loaded.push_back(items); }
    void menuDidSelect(const VizMenu::VizMenuInfo& item) override { selected.push_back(item); }
};

// Params default to one entry; pass {} explicitly for an item without any.
inline VizMenu::VizMenuItem item(std::string id, VizMenu::VizMenuItemType type = VizMenu::VizMenuItemType::default_,
                                 std::map<std::string, std::string> params = {{"k", "v"}},
                                 std::vector<VizMenu::VizMenuItem> subItems = {}) {
    VizMenu::VizMenuItem i;
    i.id = id;
    i.label = "Label " + id;
    i.iconId = "outlined-action-request";
    i.type = type;
    i.params = std::move(params);
    i.subItems = std::move(subItems);
    return i;
}

// Keeps order and duplicates.
inline std::vector<std::string> ids(const std::vector<VizMenu::VizMenuInfo>& infos) {
    std::vector<std::string> out;
    for (const auto& i : infos) out.push_back(i.id);
    return out;
}

}  // namespace MenuTest
