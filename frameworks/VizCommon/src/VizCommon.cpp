// VizCommon.cpp — the selected country, the preferences back end and the per-country lookup.
#include <VizCommon/VizCommon.h>

#include <VizCommon/AssetsHelper.h>
#include <VizCommon/Localization.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

namespace VizCommon {

Country VizCommon::country() const {
    auto stored = persistenceManager_->string(std::string(countryKey)).value_or("");
    return country::fromRawValue(stored).value_or(Country::none);
}

void VizCommon::setCountry(Country c) {
    persistenceManager_->setValue(sdk::PropertyValue(std::string(country::rawValue(c))), std::string(countryKey));
}

std::shared_ptr<UserDefaultsPersistenceProvider> UserDefaultsPersistenceProvider::standard() {
    return std::make_shared<UserDefaultsPersistenceProvider>(sdk::UserDefaults::standard());
}

std::optional<std::string> UserDefaultsPersistenceProvider::string(const std::string& key) {
    return defaults_.string(key);
}

void UserDefaultsPersistenceProvider::setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) {
    defaults_.set(value, key);
}

bool UserDefaultsPersistenceProvider::synchronize() { return defaults_.synchronize(); }

// Resolved on each call: the bundle root is a setting.
sdk::Bundle AssetsHelper::bundle() { return sdk::Bundle::forModule("VizCommon"); }

std::optional<sdk::Image> AssetsHelper::image(const std::string& name) {
    const auto b = bundle();
    for (const char* type : {"png", "pdf", "svg", "imageset"}) {
        if (b.path(name, type, "Assets")) return sdk::Image::named(name);
        if (b.path(name, type)) return sdk::Image::named(name);
    }
    return std::nullopt;
}

Country selectedCountry() {
    VizCommon common(std::make_shared<VizPersistenceManager>(UserDefaultsPersistenceProvider::standard()));
    return common.country();
}

std::string localized(const std::string& key, Country c, const sdk::Bundle& bundle) {
    if (auto lang = country::language(c)) {
        if (auto dir = bundle.path(std::string(*lang), "lproj")) {
            if (auto languageBundle = sdk::Bundle::atPath(*dir)) {
                return languageBundle->localizedString(key, "");
            }
        }
    }
    // Fallback: the bundle's own localisation, chosen from the device's preferred languages. The
    // translators' note of this lookup is "Failed to translate by country."; the text never shows.
    return bundle.localizedString(key, "");
}

std::string localized(const std::string& key, const sdk::Bundle& bundle) {
    return localized(key, selectedCountry(), bundle);
}

std::string localizedWithFormat(const std::string& key, const std::vector<sdk::FormatArgument>& arguments,
                                const sdk::Bundle& bundle) {
    return sdk::formatString(localized(key, bundle), arguments);
}

}  // namespace VizCommon
