// UserData.cpp — the consultant's code, digital-space link and stored environment record.
#include <Rovada/UserData.h>

#include <charconv>

#include <sdk/foundation/JSON.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Reads the consultant's code, shop and share link from RovadaServices and converts the stored
// environment record to and from JSON. The code is kept as text and parsed on each userId() call,
// which answers 0 when the text does not parse.
std::optional<std::int64_t> parseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        start = 1;
    }
    // A sign alone is not a number. The sign is taken off first because std::from_chars does not
    // accept a leading plus; "+42" gives 42.
    if (start == text.size()) return std::nullopt;
    std::int64_t value = 0;
    auto digits = text.substr(start);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be used up: "12a" stops at the letter and gives nullopt, as do digits
    // too large for 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::int64_t UserDataProviding::userId() const { return parseDecimal(RovadaServices::userID.get()).value_or(0); }

ShareableLink UserDataProviding::homeDigitalSpaceLink() const {
    auto stored = RovadaServices::properties().createYourPostLink();
    if (!stored) return ShareableLink{"", std::nullopt};
    // The full link stands in when there is no short one, so a stored post link comes back with
    // both fields filled.
    return ShareableLink{stored->link, stored->shortLink ? stored->shortLink : std::optional<std::string>(stored->link)};
}

bool UserInformationProvider::hasDigitalSpace() const {
    auto shop = RovadaServices::properties().shopId();
    return shop && !shop->empty();
}

void from_json(const nlohmann::json& json, UserEnvironment& out) {
    sdk::json::require(json, "zkIDKey", out.zkID);
    std::string language;
    sdk::json::require(json, "languageKey", language);
    auto parsed = RovadaCore::language::fromRawValue(language);
    if (!parsed) {
        // fail() must not return, because parsed is dereferenced right after this block. out.zkID
        // has already been written at this point.
        sdk::json::detail::fail(sdk::DecodingError::Kind::valueNotFound, {"languageKey"}, "Invalid data");
    }
    out.language = *parsed;
}

void to_json(nlohmann::json& json, const UserEnvironment& value) {
    json = nlohmann::json{{"zkIDKey", value.zkID}, {"languageKey", std::string(RovadaCore::language::rawValue(value.language))}};
}

bool UserDefaultsKeyPathStorage::boolForKey(const StorageKeyConvertible& key) const {
    return defaults_->boolean(key.asStorageKey());
}

void UserDefaultsKeyPathStorage::set(bool value, const StorageKeyConvertible& key) {
    defaults_->set(sdk::PropertyValue(value), key.asStorageKey());
}

}  // namespace Rovada
