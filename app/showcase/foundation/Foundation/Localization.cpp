// Localization.cpp — the text lookup in the session's language.
#include "Foundation/Localization.h"

#include <map>
#include <mutex>
#include <optional>

#include <VirazEdad/VizSessionManager.h>

#include "Foundation/ShowcaseBundle.h"

namespace VizShowcase {

namespace {

// The module's resources do not change while the application runs: each language's folder is
// looked for once, and each text of a language folder's tables is read once. Screens ask for
// their texts every time they are configured (a table's headers on every layout), and each look
// at the file system took longer than the rest of the lookup.
struct LanguageTexts {
    std::mutex mutex;
    std::map<std::string, std::optional<sdk::Bundle>, std::less<>> folders;  // by language
    std::map<std::string, std::string, std::less<>> texts;                   // by language, table and key
};

LanguageTexts& languageTexts() {
    // Never destroyed: a background queue may still look a text up while the process exits.
    static auto* texts = new LanguageTexts();
    return *texts;
}

}  // namespace

std::string localized(std::string_view key, std::string_view table, std::string_view language) {
    const auto& bundle = ShowcaseBundle::bundle();
    if (!language.empty()) {
        auto& cache = languageTexts();
        std::string textKey;
        textKey.reserve(language.size() + table.size() + key.size() + 2);
        textKey.append(language).push_back('\0');
        textKey.append(table).push_back('\0');
        textKey.append(key);
        std::optional<sdk::Bundle> folder;
        {
            std::lock_guard lock(cache.mutex);
            if (auto text = cache.texts.find(textKey); text != cache.texts.end()) return text->second;
            if (auto found = cache.folders.find(language); found != cache.folders.end()) {
                folder = found->second;
            } else {
                if (auto path = bundle.path(language, "lproj")) folder = sdk::Bundle::atPath(*path);
                cache.folders.emplace(std::string(language), folder);
            }
        }
        if (folder) {
            std::string text = folder->localizedString(key, "", table);
            std::lock_guard lock(cache.mutex);
            cache.texts.emplace(std::move(textKey), text);
            return text;
        }
    }
    // Without a folder of its own, the language the device prefers, which may change.
    return bundle.localizedString(key, {}, table);
}

std::string localizedShowcase(std::string_view key) {
    return localized(key, showcaseTable, VirazEdad::VizSessionManager::shared().getLanguage());
}

}  // namespace VizShowcase
