// PropertiesMapper.cpp — reads of the published properties and the stored shop identifier.
#include <Rovada/PropertiesMapper.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {
namespace {

// Whether every member of an object is a text.
bool holdsOnlyTexts(const nlohmann::json& group) {
    // An empty object passes. So do null, which has no members, and a bare string, which iterates
    // as itself; nestedText turns those two away with its own object check.
    for (const auto& member : group)
        if (!member.is_string()) return false;
    return true;
}

}  // namespace

std::optional<std::string> PropertiesMapper::nestedText(std::string_view outer, std::string_view inner) const {
    // Each level is checked for presence and type before it is read, so an unexpected shape gives
    // nullopt instead of an exception.
    if (!dictionary || !dictionary->is_object()) return std::nullopt;
    auto group = dictionary->find(std::string(outer));
    if (group == dictionary->end() || !group->is_object()) return std::nullopt;
    auto value = group->find(std::string(inner));
    if (value == group->end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// A member counts only as a map from text to text; otherwise nothing is read from it.
static bool textMapOnly(const std::optional<nlohmann::json>& dictionary, std::string_view member) {
    const std::string key(member);
    return dictionary && dictionary->is_object() && dictionary->contains(key) && holdsOnlyTexts(dictionary->at(key));
}

std::string PropertiesMapper::homeSharingMessage() const {
    // One wrong member voids the whole group: with {"a": "x", "b": 1} even a valid message is not
    // read, and the result is empty.
    if (!textMapOnly(dictionary, Keys::TEXTS)) return {};
    return nestedText(Keys::TEXTS, Keys::HOME_SHARING_MESSAGE).value_or("");
}
std::string PropertiesMapper::cartSharingMessage() const {
    if (!textMapOnly(dictionary, Keys::TEXTS)) return {};
    return nestedText(Keys::TEXTS, Keys::CART_SHARING_MESSAGE).value_or("");
}

std::optional<std::string> PropertiesMapper::shopId() const {
    // The identifier comes from the storage, not from the published dictionary, so it can be
    // present when the properties are not.
    if (!storage) return std::nullopt;
    return storage->getData<std::string>(shopIdKey);
}

std::string PropertiesMapper::zododNetworkHomeUrl() const {
    if (!textMapOnly(dictionary, Keys::LINKS)) return {};
    // A missing link or shop goes on as an empty text, and DigitalSpaceLink decides what the
    // result is.
    const auto link = nestedText(Keys::LINKS, Keys::ZODOD_NETWORK_HOME_URL).value_or("");
    return RovadaCore::DigitalSpaceLink::link(link, shopId().value_or(""));
}

bool PropertiesMapper::hasDigitalSpace() const {
    // Needs both a shop and a link. The shop is tested first, so no link is built without one.
    return !shopId().value_or("").empty() && !zododNetworkHomeUrl().empty();
}

std::optional<ShareableLink> PropertiesMapper::createYourPostLink() const {
    if (!dictionary || !dictionary->is_object()) return std::nullopt;
    auto value = dictionary->find(std::string(createYourPostLinkKey));
    if (value == dictionary->end() || !value->is_object()) return std::nullopt;
    auto link = value->find("link");
    // The link is required and the short link is not: a shortLink of the wrong type is dropped and
    // the link is still returned. Unlike the sharing messages, other members of any type do no
    // harm here.
    if (link == value->end() || !link->is_string()) return std::nullopt;
    ShareableLink result{link->get<std::string>(), std::nullopt};
    if (auto shortLink = value->find("shortLink"); shortLink != value->end() && shortLink->is_string()) {
        result.shortLink = shortLink->get<std::string>();
    }
    return result;
}

}  // namespace Rovada
