// ZVLocalization.cpp — the per-country lookup over the main bundle's strings tables.
#include "platform/shell/ZVLocalization.h"

#include <VizCommon/Country.h>
#include <sdk/foundation/Bundle.h>

#include <vector>

namespace Zadovov {

namespace {

VizCommon::Country commonCountry(ZVCountryType country) {
    return VizCommon::country::fromRawValue(countryType::rawValue(country)).value_or(VizCommon::Country::none);
}

// The table's text, or nothing when the table lacks the key.
std::optional<std::string> lookup(const std::optional<sdk::Bundle>& bundle, std::string_view key, std::string_view table) {
    if (!bundle) return std::nullopt;
    // A sentinel that no table holds tells a missing entry from a text equal to the key.
    static constexpr std::string_view kMissing = "\x1f<missing>\x1f";
    auto text = bundle->localizedString(key, kMissing, table);
    if (text == kMissing) return std::nullopt;
    return text;
}

}  // namespace

std::string localized(std::string_view key, ZVCountryType country) {
    const auto main = sdk::Bundle::main();
    const auto code = countryType::code(country);
    if (!code.empty()) {
        auto folder = main.bundlePath() + "/" + std::string(kCountryTablesDirectory) + "/" + std::string(code) + ".lproj";
        if (auto text = lookup(sdk::Bundle::atPath(folder), key, code)) return *text;
    }
    if (auto language = VizCommon::country::language(commonCountry(country))) {
        if (auto text = lookup(sdk::Bundle::atPath(main.bundlePath() + "/" + std::string(*language) + ".lproj"), key, {}))
            return *text;
    }
    if (auto text = lookup(main, key, {})) return *text;
    return std::string(key);
}

std::string localizedForStoredCountry(std::string_view key) { return localized(key, countryType::current()); }

void applyApplicationLanguage(std::optional<VizCommon::Country> country) {
    sdk::Bundle::setPreferredLanguages({});  // the device's own, to start from
    const auto language = VizCommon::country::language(country.value_or(commonCountry(countryType::current())));
    if (!language) return;
    const auto device = sdk::Bundle::preferredLanguages();
    const auto base = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); };
    if (!device.empty() && base(device.front()) == base(*language)) return;
    std::vector<std::string> languages{std::string(*language)};
    for (const auto& tag : device)
        if (tag != *language) languages.push_back(tag);
    sdk::Bundle::setPreferredLanguages(std::move(languages));
}

}  // namespace Zadovov
