// Localization.cpp — per-country text lookup over the main bundle's tables.
#include "platform/uikit/Localization.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/foundation/UserDefaults.h>

namespace Zadovov {
namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

using CountryStringsTable = std::map<std::string, std::string>;

// The country tables read so far, by file, with the stamp of the file they were read from: a
// screen of many texts reads its table once, and a table that changes is read again.
struct CountryTablesRead {
    std::mutex mutex;
    std::map<std::string, std::pair<sdk::FileStamp, std::shared_ptr<const CountryStringsTable>>> byPath;
};

std::shared_ptr<const CountryStringsTable> countryTable(const std::string& path) {
    static auto* tables = new CountryTablesRead();  // lives until exit: texts are looked up from any thread
    const auto stamp = sdk::FileManager::stamp(path);
    {
        std::lock_guard lock(tables->mutex);
        if (auto it = tables->byPath.find(path); it != tables->byPath.end() && it->second.first == stamp)
            return it->second.second;
    }
    auto text = readFile(path);
    if (!text) return nullptr;
    auto parsed = sdk::parseStringsTable(*text);
    if (!parsed) return nullptr;
    auto table = std::make_shared<const CountryStringsTable>(std::move(*parsed));
    std::lock_guard lock(tables->mutex);
    tables->byPath[path] = {stamp, table};
    return table;
}

// Step 1: the country's own table "<code>.strings" among the main resources (top level, then
// the folder of the localisation in use).
std::optional<std::string> countryTableText(const sdk::Bundle& bundle, std::string_view code, std::string_view key) {
    auto path = bundle.path(code, "strings");
    if (!path) {
        const auto localizations = bundle.preferredLocalizations();
        if (!localizations.empty()) path = bundle.path(code, "strings", {}, localizations.front());
    }
    // Bundles that keep the country tables in their own folder: countries/<code>.lproj/<code>.strings.
    if (!path) path = bundle.path(code, "strings", "countries", code);
    if (!path) return std::nullopt;
    auto table = countryTable(*path);
    if (!table) return std::nullopt;
    auto it = table->find(std::string(key));
    if (it == table->end()) return std::nullopt;
    return it->second;
}

// The main table's text; a key it lacks is looked up in the areas' own tables of the same folder
// (the sign-in area keeps the account prompts' texts in its own), else the key itself.
std::string tableText(const sdk::Bundle& bundle, std::string_view key) {
    auto text = bundle.localizedString(key, "");
    if (text != key) return text;
    for (const auto& path : bundle.paths("strings")) {
        const auto table = std::filesystem::path(path).stem().string();
        if (table == "Localizable") continue;
        auto found = bundle.localizedString(key, "", table);
        if (found != key) return found;
    }
    return text;
}

}  // namespace

namespace zv_localization {
namespace {

// The text in upper (or lower) case when it is ASCII only; nothing otherwise.
std::optional<std::string> asciiCased(std::string_view text, bool upper) {
    std::string out(text);
    for (auto& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) return std::nullopt;
        if (upper && u >= 'a' && u <= 'z') c = static_cast<char>(u - 'a' + 'A');
        if (!upper && u >= 'A' && u <= 'Z') c = static_cast<char>(u - 'A' + 'a');
    }
    return out;
}

}  // namespace
}  // namespace zv_localization

ZVCountry currentCountry() {
    auto stored = sdk::UserDefaults::standard().string(kCountryPreferenceKey).value_or("");
    return VizCommon::country::fromRawValue(uppercased(stored)).value_or(ZVCountry::none);
}

std::string localized(std::string_view key, std::optional<ZVCountry> country) {
    const ZVCountry c = country.value_or(currentCountry());
    const auto bundle = sdk::Bundle::main();
    const auto code = VizCommon::country::abbreviation(c);
    if (!code.empty()) {
        if (auto text = countryTableText(bundle, code, key)) return *text;
    }
    if (auto language = VizCommon::country::language(c)) {
        if (auto folder = bundle.path(*language, "lproj")) {
            if (auto languageBundle = sdk::Bundle::atPath(*folder)) return tableText(*languageBundle, key);
        }
    }
    return tableText(bundle, key);
}

std::string contentLanguage(std::optional<ZVCountry> country) {
    const ZVCountry c = country.value_or(currentCountry());
    if (auto text = localized("language", c); !text.empty() && text != "language") return text;
    // Without a table that names it: Portuguese for Brazil, else Spanish of the country.
    if (c == ZVCountry::brazil) return "pt-br";
    const auto code = VizCommon::country::abbreviation(c);
    if (code.empty()) return "es-ar";
    return "es-" + zv_localization::asciiCased(code, false).value_or(std::string(code));
}

std::string uppercased(std::string_view text) {
    // Plain ASCII (a stored country, a code) changes case alike in every locale: no ICU needed.
    if (auto plain = zv_localization::asciiCased(text, true)) return *plain;
    auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    static const icu::Locale spanish("es");  // made once: texts are cased at every lookup of the country
    s.toUpper(spanish);
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::string lowercased(std::string_view text) {
    if (auto plain = zv_localization::asciiCased(text, false)) return *plain;
    auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    static const icu::Locale spanish("es");  // made once: texts are cased at every lookup of the country
    s.toLower(spanish);
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace Zadovov
