// KeyboardContentLanguage.cpp — the keyboard content's language from what a request carries.
#include "KeyboardContentLanguage.h"

#include <algorithm>
#include <optional>

#include "ConsultantLanguage.h"

namespace LocalBackend {
namespace zv_keyboard_content_language {
namespace {

constexpr std::string_view kDefaultLanguage = "pt";

// Compares ASCII ranges, whatever the locale, so a digit, dot, slash or accented byte is refused
// and cannot reach a folder name.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "es-AR", "es_ar" or "es" as "es-ar" / "es"; nothing for what is no such tag.
std::optional<std::string> normalisedTag(std::string_view text) {
    // Length alone picks the form: an empty text, "spa" or "es-419" matches neither and yields
    // nothing.
    const bool primaryOnly = text.size() == 2;
    const bool withRegion = text.size() == 5 && (text[2] == '-' || text[2] == '_');
    if (!primaryOnly && !withRegion) return std::nullopt;
    std::string tag;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Either separator is written as '-', so "es_AR" and "es-ar" give one folder name.
        if (i == 2) {
            tag += '-';
            continue;
        }
        if (!isLetter(text[i])) return std::nullopt;
        tag += lower(text[i]);
    }
    return tag;
}

void add(std::vector<std::string>& folders, std::string folder) {
    // A repeated folder keeps its first, higher-priority place.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
}

void addTag(std::vector<std::string>& folders, const std::string& tag) {
    add(folders, tag);
    // Cutting at two relies on a normalised tag: "es-ar" adds "es-ar", then "es".
    if (tag.size() > 2) add(folders, tag.substr(0, 2));
}

}  // namespace
}  // namespace zv_keyboard_content_language

std::vector<std::string> keyboardContentFolders(std::string_view language, std::string_view country,
                                                std::string_view personaLanguage) {
    using namespace zv_keyboard_content_language;
    std::vector<std::string> folders;
    // The first source that tells a language ends the choice, even if its folders don't exist:
    // "fr-FR" with country "AR" gives "fr-fr", "fr", "pt".
    if (auto tag = normalisedTag(language)) {
        addTag(folders, *tag);
    } else if (auto spoken = LocalBackend::languageOfCountry(country)) {
        add(folders, std::string(*spoken));
    } else if (auto personaTag = normalisedTag(personaLanguage)) {
        addTag(folders, *personaTag);
    }
    // After "pt-br" and "pt" this adds nothing.
    add(folders, std::string(kDefaultLanguage));
    return folders;
}

}  // namespace LocalBackend
