// VizPushNotificationParametersBuilder.h — composes the consultant's contact attributes for the
// marketing-push service.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace VizPushNotification {

class VizPushNotificationParametersBuilder {
public:
    static constexpr std::string_view applicationIdKey = "ID_APLICACAO";
    static constexpr std::string_view applicationCodeKey = "CD_APLICACAO";
    static constexpr std::string_view userCodeKey = "CD_PESSOA";
    static constexpr std::string_view userEmailKey = "Email";
    static constexpr std::string_view countryIdKey = "CD_PAIS";
    static constexpr std::string_view contactKeyKey = "CONTACT_KEY";

    virtual ~VizPushNotificationParametersBuilder() = default;

    // Each setter stores one entry (replacing an earlier value) and returns the builder.
    VizPushNotificationParametersBuilder& setApplicationId(const std::string& value);
    VizPushNotificationParametersBuilder& setApplicationCode(const std::string& value);
    VizPushNotificationParametersBuilder& setUserCode(const std::string& value);
    VizPushNotificationParametersBuilder& setUserEmail(const std::string& value);
    VizPushNotificationParametersBuilder& setCountryId(const std::string& value);
    // "CONTACT_KEY" = country + "-" + user code.
    VizPushNotificationParametersBuilder& setContactKey(const std::string& country, const std::string& userCode);
    // Derives "CONTACT_KEY" when the map holds both "CD_PAIS" and "CD_PESSOA", then copies every
    // entry (so a "CONTACT_KEY" of the map wins).
    VizPushNotificationParametersBuilder& setCustomAttributes(const std::map<std::string, std::string>& attributes);
    std::map<std::string, std::string> build() const { return attributes; }

    std::map<std::string, std::string> attributes;
};

}  // namespace VizPushNotification
