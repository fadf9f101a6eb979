// Localized.cpp — lookup in the framework bundle's "Localizable" table of the stored language.
#include "Localized.h"

#include <map>
#include <mutex>
#include <optional>

#include <sdk/foundation/Bundle.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {

// Finds the framework's texts by key and fills in their values. textLanguage picks the folder,
// lookUpLocalized reads from it, and localized keeps each result in a process-wide map behind a
// mutex. localizedFormat goes past that map and reads the table each time.
std::string_view textLanguage() {
    switch (storedCountry()) {
        case VizCommon::Country::brazil: return "pt-BR";
        case VizCommon::Country::malaysia: return "en";
        default: return "es";
    }
}

std::string lookUpLocalized(std::string_view key, std::string_view fallback) {
    const auto bundle = sdk::Bundle::forModule("ZKDevelopment");
    std::optional<sdk::Bundle> language;
    if (auto dir = bundle.path(std::string(textLanguage()), "lproj")) language = sdk::Bundle::atPath(*dir);
    return (language ? *language : bundle).localizedString(key, fallback, sdk::Bundle::defaultTable);
}

namespace {
struct KeptTexts {
    std::mutex mutex;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
};
KeptTexts& keptTexts() {
    static KeptTexts kept;
    return kept;
}
}  // namespace

std::string localized(std::string_view key, std::string_view fallback) {
    auto& kept = keptTexts();
    {
        std::lock_guard lock(kept.mutex);
        if (auto it = kept.texts.find(key); it != kept.texts.end()) return it->second;
    }
    // Looked up without the lock, so two threads may both miss the same key. emplace keeps the
    // first text and both return it. A fallback is kept like any other text, so the first caller's
    // fallback stays in use.
    auto text = lookUpLocalized(key, fallback);
    std::lock_guard lock(kept.mutex);
    return kept.texts.emplace(std::string(key), std::move(text)).first->second;
}

void forgetLocalizedTextsForTesting() {
    auto& kept = keptTexts();
    std::lock_guard lock(kept.mutex);
    kept.texts.clear();
}

}  // namespace ZKDevelopment

namespace ZKDevelopment {

std::string fillPlaceholders(std::string format, const std::vector<std::string>& args) {
    std::size_t from = 0;
    for (const auto& a : args) {
        const auto at = format.find("%@", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, a);
        // Resumes after the inserted text, so a "%@" inside an argument is not filled again: "%@
        // de %@" with "%@" and "5" gives "%@ de 5".
        from = at + a.size();
    }
    return format;
}

std::string localizedFormat(std::string_view key, std::string_view fallback, const std::vector<std::string>& args) {
    return fillPlaceholders(lookUpLocalized(key, fallback), args);
}

std::string pointsText(long long points) {
    return std::to_string(points) + " " +
           (points == 1 ? localized("growthPath.points.singular", "punto")
                        : localized("growthPath.points.plural", "puntos"));
}

}  // namespace ZKDevelopment
