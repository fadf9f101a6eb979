// ToggleSettings.cpp — answers over the host's remote configuration, off when anything is missing.
#include <RovadaCore/ToggleSettings.h>

#include <sdk/foundation/JSONCoder.h>

namespace RovadaCore {
namespace {

// Answers toggle questions in two ways: a plain flag or value is asked of the remote configuration
// by its key, while a brand flag is looked up in a JSON document that is itself one remote value.
// That document is decoded anew for each brand question into one optional dictionary per brand. A
// section that is absent or null just stays empty, but a section or entry of the wrong type fails
// the whole decode, which turns the flags of every brand off.
void readToggles(const nlohmann::json& json, std::string_view key, std::optional<BrandToggleSettings::Toggles>& out) {
    out.reset();
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_object()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {std::string(key)},
                                "Expected to decode a dictionary of texts but found another value instead.");
    }
    // Filled aside and moved out last, so a wrong entry halfway leaves out empty instead of half
    // read.
    BrandToggleSettings::Toggles toggles;
    for (const auto& [name, value] : it->items()) {
        if (!value.is_string()) {
            sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {std::string(key), name},
                                    "Expected to decode a text but found another value instead.");
        }
        toggles.emplace(name, value.get<std::string>());
    }
    out = std::move(toggles);
}

// An absent dictionary writes no key, while an empty one writes an empty object, so the two stay
// distinct when read back.
void writeToggles(nlohmann::json& json, std::string_view key, const std::optional<BrandToggleSettings::Toggles>& value) {
    if (value) json[std::string(key)] = *value;
}

}  // namespace

// The keys are the raw values of four brands and must match those in to_json. The other two brands
// have no section.
void from_json(const nlohmann::json& json, BrandToggleSettings& out) {
    sdk::json::detail::checkObject(json);
    readToggles(json, "ZODOD", out.zodod);
    readToggles(json, "VIVOZI", out.vivozi);
    readToggles(json, "HOME", out.home);
    readToggles(json, "CONSULTANT", out.consultant);
}

void to_json(nlohmann::json& json, const BrandToggleSettings& value) {
    json = nlohmann::json::object();
    writeToggles(json, "ZODOD", value.zodod);
    writeToggles(json, "VIVOZI", value.vivozi);
    writeToggles(json, "HOME", value.home);
    writeToggles(json, "CONSULTANT", value.consultant);
}

bool ToggleSettings::isEnable(FeatureToggle::Flag flag) const { return isEnable(ToggleKey(flag)); }

bool ToggleSettings::isEnable(const RovadaCoreToggles& toggle) const {
    if (!remoteConfig_) return false;
    return remoteConfig_->getToogle(toggle.rawValue()).value_or(false);
}

std::string ToggleSettings::remoteValue(FeatureToggle::RemoteValue key) const { return remoteValue(ToggleKey(key)); }

std::string ToggleSettings::remoteValue(const RovadaCoreToggles& key) const {
    if (!remoteConfig_) return {};
    return remoteConfig_->getValue(key.rawValue()).value_or(std::string());
}

// The text must be a brand's exact raw value: "HOME" is looked up, "home" answers false.
bool ToggleSettings::isEnable(FeatureToggle::Brand::Flag flag, std::string_view brandText) const {
    auto brand = brand::fromRawValue(brandText);
    if (!brand) return false;
    return isEnable(ToggleKey(flag), *brand);
}

bool ToggleSettings::isEnable(const RovadaCoreToggles& toggle, Brand brand) const {
    const std::string document = remoteValue(FeatureToggle::RemoteValue::rovadaToggles);
    // Without a configuration or a value the document is empty. Empty text is not JSON, so the
    // decode yields nothing and the answer is false.
    auto settings = sdk::JSONDecoder().decode<BrandToggleSettings>(sdk::Data(document.begin(), document.end()));
    if (!settings) return false;
    // Points into settings, so it may be used only while settings is alive.
    const std::optional<BrandToggleSettings::Toggles>* toggles = nullptr;
    switch (brand) {
        case Brand::zodod: toggles = &settings.value().zodod; break;
        case Brand::vivozi: toggles = &settings.value().vivozi; break;
        case Brand::home: toggles = &settings.value().home; break;
        case Brand::consultant: toggles = &settings.value().consultant; break;
        case Brand::varavo:
        case Brand::global: return false;
    }
    if (!toggles || !*toggles) return false;
    auto entry = (*toggles)->find(toggle.rawValue());
    // The entries are texts, and only the exact "true" switches a flag on; "True" and "1" count as
    // off.
    return entry != (*toggles)->end() && entry->second == "true";
}

void ToggleSettings::fetch(std::function<void()> completion) {
    if (!remoteConfig_) return;
    remoteConfig_->fetch([completion = std::move(completion)] {
        // Calling an empty std::function throws, hence the check.
        if (completion) completion();
    });
}

}  // namespace RovadaCore
