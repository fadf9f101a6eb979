// VizMenuConfig.h — the menu's environment, brands, application variants and configuration.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <VizProfile/VizProfileConfig.h>

namespace VizMenu {

// Which back end the menu calls; a mock names its own address and key. The menu and its
// profile header always call the same one.
using Environment = VizProfile::Environment;

// The application's property-list value "ENVIRONMENT" read the same way by every framework:
// "QA" development, "HML" homologation, "PRD" production, "MOCKS" the local back end at
// `mockURL` with an empty key. Anything else (missing included) selects development in a
// development build and production otherwise.
Environment environmentFromProperty(const std::optional<std::string>& value, bool developmentBuild,
                                    const std::string& mockURL);

class VizMenuConfig {
public:
    static VizMenuConfig& shared();
    virtual ~VizMenuConfig() = default;

    virtual Environment environment() const { return environment_; }
    virtual void setEnvironment(Environment environment) { environment_ = std::move(environment); }
    // Stores the environment and hands the same one to the profile header.
    virtual void configure(Environment environment);

private:
    VizMenuConfig() = default;
    Environment environment_ = Environment::prd();
};

enum class Brand { vivozi, zodod, varavo, maelis };
namespace brand {
std::string_view rawValue(Brand b);
std::optional<Brand> fromRawValue(std::string_view raw);
// Lower-cases the text and looks it up; any other text gives zodod.
Brand fromBrand(std::string_view text);
}  // namespace brand

// The application variant that hosts the menu.
enum class MenuType { appZk, zadovov };

// Replaces every key by its lower-cased form; of keys that differ only in case one value stays.
template <class V>
void lowercaseKeys(std::map<std::string, V>& dictionary) {
    std::map<std::string, V> out;
    for (auto& [key, value] : dictionary) {
        std::string lower = key;
        for (auto& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        out.insert_or_assign(std::move(lower), std::move(value));
    }
    dictionary = std::move(out);
}

}  // namespace VizMenu
