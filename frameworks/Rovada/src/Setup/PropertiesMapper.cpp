// PropertiesMapper.cpp — reads of the published properties and the stored shop identifier.
#include <Rovada/PropertiesMapper.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {
namespace {

// Whether every member of an object is a text.
bool holdsOnlyTexts(const nlohmann::json& group) {
    for (const auto& member : group)
        if (!member.is_string()) return false;
    return true;
}

}  // namespace

std::optional<std::string> PropertiesMapper::nestedText(std::string_view outer, std::string_view inner) const {
    if (!dictionary || !dictionary->is_object()) return std::nullopt;
    auto group = dictionary->find(std::string(outer));
    if (group == dictionary->end() || !group->is_object()) return std::nullopt;
    auto value = group->find(std::string(inner));
    if (value == group->end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// "texts" counts only as a map from text to text, as "links" does; otherwise there is no message.
static bool textsMapOnly(const std::optional<nlohmann::json>& dictionary) {
    return dictionary && dictionary->is_object() && dictionary->contains("texts") && holdsOnlyTexts(dictionary->at("texts"));
}

std::optional<std::string> PropertiesMapper::homeSharingMessage() const {
    if (!textsMapOnly(dictionary)) return std::nullopt;
    return nestedText("texts", "shareText");
}
std::optional<std::string> PropertiesMapper::cartSharingMessage() const {
    if (!textsMapOnly(dictionary)) return std::nullopt;
    return nestedText("texts", "checkoutText");
}

std::optional<std::string> PropertiesMapper::shopId() const {
    if (!storage) return std::nullopt;
    return storage->getData<std::string>(shopIdKey);
}

std::string PropertiesMapper::digitalSpaceHomeLink() const {
    // "links" counts only as a map from text to text; otherwise there is no link.
    const bool textMap = dictionary && dictionary->is_object() && dictionary->contains("links") &&
                         holdsOnlyTexts(dictionary->at("links"));
    const auto link = textMap ? nestedText("links", "redeZodod").value_or("") : std::string();
    return RovadaCore::DigitalSpaceLink::link(link, shopId().value_or(""));
}

bool PropertiesMapper::hasDigitalSpace() const {
    return !shopId().value_or("").empty() && !digitalSpaceHomeLink().empty();
}

std::optional<ShareableLink> PropertiesMapper::createYourPostLink() const {
    if (!dictionary || !dictionary->is_object()) return std::nullopt;
    auto value = dictionary->find(std::string(createYourPostLinkKey));
    if (value == dictionary->end() || !value->is_object()) return std::nullopt;
    auto link = value->find("link");
    if (link == value->end() || !link->is_string()) return std::nullopt;
    ShareableLink result{link->get<std::string>(), std::nullopt};
    if (auto shortLink = value->find("shortLink"); shortLink != value->end() && shortLink->is_string()) {
        result.shortLink = shortLink->get<std::string>();
    }
    return result;
}

}  // namespace Rovada
