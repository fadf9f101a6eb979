// Localization.cpp — the text lookup in the session's language.
#include "Foundation/Localization.h"

#include <VirazEdad/VizSessionManager.h>

#include "Foundation/ShowcaseBundle.h"

namespace VizShowcase {

std::string localized(std::string_view key, std::string_view table, std::string_view language) {
    const auto& bundle = ShowcaseBundle::bundle();
    if (!language.empty()) {
        if (auto path = bundle.path(language, "lproj")) {
            if (auto languageBundle = sdk::Bundle::atPath(*path)) return languageBundle->localizedString(key, "", table);
        }
    }
    return bundle.localizedString(key, {}, table);
}

std::string localizedShowcase(std::string_view key) {
    return localized(key, showcaseTable, VirazEdad::VizSessionManager::shared().getLanguage());
}

}  // namespace VizShowcase
