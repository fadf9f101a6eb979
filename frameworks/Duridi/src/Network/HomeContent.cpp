// HomeContent.cpp — bodies of the home requests and reading of their reply.
#include <Duridi/HomeContent.h>

#include <cctype>

#include <sdk/foundation/JSON.h>

namespace Duridi {

namespace {
// Builds the GraphQL request bodies for the home screen and converts the reply to and from JSON.
// Each body is JSON text put together by hand, so the quotes of a GraphQL string appear inside it
// as \" and caller text passes through Gateway::escapedStringLiteral first. The two requests share
// the selections below, so one reply type can decode what either brings back. The reader insists
// on magazines and shortcuts and treats the lists by brand as an extra.
constexpr const char* kMagazineSelection =
    "{ id cycle year fullCycle name viewUrl viewShopUrl downloadUrl coverUrl badge { text } }";
constexpr const char* kShortcutSelection =
    "shortcuts { nid title icon_name icon_link icon_help icon_enable icon_identifier field_brand field_language }";

// Works byte by byte. The cast to unsigned char matters because std::toupper is undefined for
// negative values, which a plain char can hold.
std::string upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// The brand goes in bare and in capitals, as an enum value, while shop and cycle are quoted
// strings. With no shop id the query still sends the argument, as an empty string.
std::string HomeContentRequest::query() const {
    const std::string brandName = upper(std::string(RovadaCore::brand::rawValue(brand)));
    const std::string shop = Gateway::escapedStringLiteral(shopId.value_or(""));
    const std::string cycleText = Gateway::escapedStringLiteral(cycle);
    std::string text = "{\"query\":\"query { magazines(brand: " + brandName + ", shopId: \\\"" + shop +
                       "\\\", userId: " + std::to_string(userId) + ", cycle: \\\"" + cycleText +
                       "\\\") { consultantMagazines " + kMagazineSelection + " userMagazines " + kMagazineSelection +
                       " } " + kShortcutSelection + " } \"}";
    return text;
}

// The cycle becomes text here because query() places it between quotes; the user id stays a number
// until then.
HoveraContentRequest::HoveraContentRequest(const DuridiConfiguration& configuration,
                                           std::optional<std::vector<std::string>> brands)
    : userId(configuration.userId), shopId(configuration.shopId), brands(std::move(brands)),
      cycle(std::to_string(configuration.cycle)) {}

std::string HoveraContentRequest::brandsList() const {
    const auto join = [](const std::vector<std::string>& names) {
        std::string joined;
        for (const auto& name : names) {
            // Written bare into the query: a name that is no plain name could change what it asks.
            if (!Gateway::isPlainName(name)) continue;
            // The comma depends on what was kept, not on the position, so a refused name leaves no
            // gap: if the second of three is refused, the result is "A,C".
            if (!joined.empty()) joined += ',';
            joined += name;
        }
        return upper(joined);
    };
    // The default brands step in for a missing list, an empty list, and a list whose names were
    // all refused.
    if (brands && !brands->empty()) {
        if (auto joined = join(*brands); !joined.empty()) return joined;
    }
    return join(defaultEnumBrands);
}

std::string HoveraContentRequest::query() const {
    const std::string shop = Gateway::escapedStringLiteral(shopId.value_or(""));
    const std::string cycleText = Gateway::escapedStringLiteral(cycle);
    const std::string user = std::to_string(userId);
    // Asks for two things in one query: magazines for the listed brands, and the consultant
    // magazines of ZODOD. User magazines are not requested here, which from_json accepts as an
    // absent list. GraphQL treats commas as white space, so the second argument list parses
    // without one before cycle.
    return "{\"query\":\"query { magazinesByBrand(brands: [" + brandsList() + "], shopId: \\\"" + shop +
           "\\\", userId: " + user + ", cycle: \\\"" + cycleText +
           "\\\") { brand configuration { color headerTitle linkMoreTitle } magazines " + kMagazineSelection +
           "} magazines(brand: ZODOD, shopId: \\\"" + shop + "\\\", userId: " + user + " cycle: \\\"" + cycleText +
           "\\\") { consultantMagazines " + kMagazineSelection + " } " + kShortcutSelection + " }\"}";
}

void from_json(const nlohmann::json& json, HomeContentResponse& out) {
    sdk::json::detail::checkObject(json);
    if (!json.contains("magazines")) {
        // Reported through the decoder like any missing member.
        std::optional<nlohmann::json> missing;
        sdk::json::require(json, "magazines", missing);
    }
    const auto& magazines = json.at("magazines");
    sdk::json::detail::checkObject(magazines);
    sdk::json::optional(magazines, "consultantMagazines", out.consultantMagazines);
    sdk::json::optional(magazines, "userMagazines", out.userMagazines);
    // Decoded into a plain vector first, so an empty list still ends up as a present value in out.
    std::vector<Shortcut> shortcuts;
    sdk::json::require(json, "shortcuts", shortcuts);
    out.shortcuts = std::move(shortcuts);
    // Cleared first so that a reused out cannot keep brands from an earlier reply. A value that is
    // no array, or that fails to decode, leaves the field empty without failing the rest.
    out.brandMagazines.reset();
    if (auto byBrand = json.find("magazinesByBrand"); byBrand != json.end() && byBrand->is_array()) {
        auto decoded = sdk::json::decode<std::vector<BrandMagazines>>(*byBrand);
        if (decoded) out.brandMagazines = std::move(decoded).value();
    }
}

void to_json(nlohmann::json& json, const HomeContentResponse& value) {
    json = nlohmann::json::object();
    // Written even when both lists are absent, because from_json requires the key. Absent lists
    // get no key at all rather than a null.
    auto magazines = nlohmann::json::object();
    if (value.consultantMagazines) magazines["consultantMagazines"] = *value.consultantMagazines;
    if (value.userMagazines) magazines["userMagazines"] = *value.userMagazines;
    json["magazines"] = std::move(magazines);
    if (value.shortcuts) json["shortcuts"] = *value.shortcuts;
    if (value.brandMagazines) json["magazinesByBrand"] = *value.brandMagazines;
}

}  // namespace Duridi
