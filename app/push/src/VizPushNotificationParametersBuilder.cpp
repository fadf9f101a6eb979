// VizPushNotificationParametersBuilder.cpp — the contact attributes and the derived contact key.
#include <VizPushNotification/VizPushNotificationParametersBuilder.h>

namespace VizPushNotification {

using Builder = VizPushNotificationParametersBuilder;

// Gathers contact attributes as text in one map, where a later value for a key replaces the
// earlier one. The contact key is composed when it is set and does not follow later changes of
// country or user code. Empty values are kept as entries, and that is what lets a caller blank an
// attribute.
Builder& Builder::setApplicationId(const std::string& value) {
    attributes[std::string(applicationIdKey)] = value;
    return *this;
}
Builder& Builder::setApplicationCode(const std::string& value) {
    attributes[std::string(applicationCodeKey)] = value;
    return *this;
}
Builder& Builder::setUserCode(const std::string& value) {
    attributes[std::string(userCodeKey)] = value;
    return *this;
}
Builder& Builder::setUserEmail(const std::string& value) {
    attributes[std::string(userEmailKey)] = value;
    return *this;
}
Builder& Builder::setCountryId(const std::string& value) {
    attributes[std::string(countryIdKey)] = value;
    return *this;
}
Builder& Builder::setContactKey(const std::string& country, const std::string& userCode) {
    // "AR" and "12345" give "AR-12345"; the separate country and user entries are not touched.
    attributes[std::string(contactKeyKey)] = country + "-" + userCode;
    return *this;
}
Builder& Builder::setCustomAttributes(const std::map<std::string, std::string>& custom) {
    auto country = custom.find(std::string(countryIdKey));
    auto user = custom.find(std::string(userCodeKey));
    // Both parts must come from this map; a country or code stored earlier by a setter is not
    // consulted.
    if (country != custom.end() && user != custom.end()) {
        attributes[std::string(contactKeyKey)] = country->second + "-" + user->second;
    }
    // Keys are not limited to the named ones, and entries the given map does not mention stay.
    for (const auto& [key, value] : custom) attributes[key] = value;
    return *this;
}

}  // namespace VizPushNotification
