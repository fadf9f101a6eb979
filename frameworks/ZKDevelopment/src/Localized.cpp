// Localized.cpp — lookup in the framework bundle's "Localizable" table of the stored language.
#include "Localized.h"

#include <sdk/foundation/Bundle.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {

std::string_view textLanguage() {
    switch (storedCountry()) {
        case VizCommon::Country::brazil: return "pt-BR";
        case VizCommon::Country::malaysia: return "en";
        default: return "es";
    }
}

std::string localized(std::string_view key, std::string_view fallback) {
    const auto bundle = sdk::Bundle::forModule("ZKDevelopment");
    if (auto dir = bundle.path(std::string(textLanguage()), "lproj")) {
        if (auto language = sdk::Bundle::atPath(*dir)) {
            std::string text = language->localizedString(key, "");
            if (!text.empty() && text != key) return text;
        }
    }
    return std::string(fallback);
}

}  // namespace ZKDevelopment

namespace ZKDevelopment {

std::string fillPlaceholders(std::string format, const std::vector<std::string>& args) {
    std::size_t from = 0;
    for (const auto& a : args) {
        const auto at = format.find("%@", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, a);
        from = at + a.size();
    }
    return format;
}

std::string localizedFormat(std::string_view key, std::string_view fallback, const std::vector<std::string>& args) {
    return fillPlaceholders(localized(key, fallback), args);
}

std::string pointsText(long long points) {
    return std::to_string(points) + " " +
           (points == 1 ? localized("growthPath.points.singular", "punto")
                        : localized("growthPath.points.plural", "puntos"));
}

}  // namespace ZKDevelopment
