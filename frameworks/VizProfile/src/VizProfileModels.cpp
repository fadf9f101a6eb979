// VizProfileModels.cpp — the header's records and the decoding of the profile resource.
#include <VizProfile/VizProfileModels.h>

#include <array>

#include <sdk/foundation/JSON.h>

namespace VizProfile {

// Builds the header's records: it shortens the user name, maps button ids to their texts and back,
// and reads the profile answer from JSON. The answer is decoded from the outside in, with the
// level and the menu entries handled by their own from_json overloads.
std::string ProfileConfiguration::firstAndLastName(std::string_view name) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && name[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < name.size() && name[i] != ' ') ++i;
        // Trailing blanks leave an empty word, which is skipped. " Ana Maria Souza " yields three
        // words and ends as "Ana Souza"; a name of blanks only ends as an empty text.
        if (i > start) words.push_back(name.substr(start, i - start));
    }
    if (words.empty()) return {};
    if (words.size() == 1) return std::string(words.front());
    return std::string(words.front()) + " " + std::string(words.back());
}

// The title is copied into levelTitle before it is moved into originalLevelTitle. Members are
// initialised in declaration order, so swapping those two fields would leave levelTitle with a
// moved-from value.
ProfileConfiguration::ProfileConfiguration(const std::string& name, std::optional<std::string> level)
    : userName(firstAndLastName(name)), levelTitle(level), originalLevelTitle(std::move(level)) {}

namespace buttonId {
namespace {
constexpr std::array<std::pair<ButtonId, std::string_view>, 3> kIds{{{ButtonId::impersonate, "impersonate"},
                                                                     {ButtonId::changeImpersonation, "changeImpersonation"},
                                                                     {ButtonId::leaveImpersonation, "leaveImpersonation"}}};
}
std::string_view rawValue(ButtonId id) {
    for (const auto& [k, v] : kIds)
        if (k == id) return v;
    // Reached only for a value outside the table, so a new id needs its row there.
    return "impersonate";
}
std::optional<ButtonId> fromRawValue(std::string_view raw) {
    for (const auto& [k, v] : kIds)
        if (v == raw) return k;
    return std::nullopt;
}
}  // namespace buttonId

void from_json(const nlohmann::json& j, ButtonInfo& b) {
    sdk::json::require(j, "id", b.id);
    sdk::json::require(j, "label", b.label);
}
void from_json(const nlohmann::json& j, LevelResponse& l) { sdk::json::require(j, "color", l.color); }
void from_json(const nlohmann::json& j, VizProfileResponse& r) {
    sdk::json::require(j, "level", r.level);
    sdk::json::require(j, "menus", r.menus);
}

}  // namespace VizProfile
