// ZizoPushNotification.cpp — archiving and restoring the branded push record.
#include <VirazEdad/ZizoPushNotification.h>

namespace VirazEdad {
// Builds the push record from its field values or from a keyed archive, and writes it back to an
// archive. The decoding constructor and encode share one set of key constants, so a key changed on
// one side alone loses that field on the round trip.
ZizoPushNotification::ZizoPushNotification(std::string pushId, std::string user, std::string title,
                                           sdk::PropertyDictionary body, std::string url, sdk::Date date,
                                           std::string status, bool read, std::string type)
    : pushId(std::move(pushId)), user(std::move(user)), title(std::move(title)), body(std::move(body)),
      url(std::move(url)), date(date), status(std::move(status)), read(read), type(std::move(type)) {}

ZizoPushNotification::ZizoPushNotification(const KeyedArchive& coder)
    : pushId(coder.decodeString(pushIdKey)), user(coder.decodeString(userKey)), title(coder.decodeString(titleKey)) {
    // A missing body, or one that is not a dictionary, leaves the member as default initialisation
    // made it; the rest is still decoded.
    const auto* bodyValue = coder.decodeObject(std::string(bodyKey));
    if (const auto* dictionary = bodyValue ? bodyValue->dictionary() : nullptr) body = *dictionary;
    url = coder.decodeString(urlKey);
    const auto* dateValue = coder.decodeObject(std::string(dateKey));
    // The kind is checked first, so a value of another type under dateKey counts as no date.
    auto stored = dateValue && dateValue->kind() == sdk::PropertyValue::Kind::date ? dateValue->date() : std::nullopt;
    // Without a stored date the record takes the time of decoding, so decoding that archive again
    // can give another date.
    date = stored ? *stored : sdk::Date::now();
    status = coder.decodeString(statusKey);
    read = coder.decodeBool(std::string(readKey));
    type = coder.decodeString(typeKey);
}

void ZizoPushNotification::encode(KeyedArchive& coder) const {
    coder.encode(pushId, std::string(pushIdKey));
    coder.encode(user, std::string(userKey));
    coder.encode(title, std::string(titleKey));
    coder.encode(body, std::string(bodyKey));
    coder.encode(url, std::string(urlKey));
    coder.encode(date, std::string(dateKey));
    coder.encode(status, std::string(statusKey));
    coder.encodeBool(read, std::string(readKey));
    coder.encode(type, std::string(typeKey));
}

}  // namespace VirazEdad
