// PropertiesMapper.h — the framework's stored properties: the dictionary the home publishes when
// its content has loaded (texts, links, the consultant's shareable link) read together with the
// stored shop identifier; and the share flow's own dictionary.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <Rovada/ShareableLink.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/DigitalSpaceLink.h>
#include <RovadaCore/ToggleSettings.h>

namespace Rovada {


class PropertiesMapperProtocol {
public:
    // The mapper's named texts: members of the home configuration and the cache key of the shop id.
    struct Keys {
        static constexpr std::string_view LINKS = "links";
        static constexpr std::string_view TEXTS = "texts";
        static constexpr std::string_view LOCAL_SHOP_ID = "md_shopID";
        static constexpr std::string_view HOME_SHARING_MESSAGE = "shareText";
        static constexpr std::string_view ZODOD_NETWORK_HOME_URL = "redeZodod";
        static constexpr std::string_view CART_SHARING_MESSAGE = "checkoutText";
        static constexpr std::string_view ID = "id";
        static constexpr std::string_view CREATE_YOUR_POST_LINK = "createYourPostLink";
    };
    static constexpr std::string_view shopIdKey = Keys::LOCAL_SHOP_ID;
    static constexpr std::string_view createYourPostLinkKey = Keys::CREATE_YOUR_POST_LINK;
    static constexpr std::string_view consultantPlaceholder = RovadaCore::DigitalSpaceLink::placeholder;

    virtual ~PropertiesMapperProtocol() = default;
    // "shareText" inside "texts"; the empty text when either is missing.
    virtual std::string homeSharingMessage() const = 0;
    // "checkoutText" inside "texts"; the empty text when either is missing.
    virtual std::string cartSharingMessage() const = 0;
    // "redeZodod" inside "links" with every placeholder replaced by the stored shop id, encoded;
    // the empty text when either is missing.
    virtual std::string zododNetworkHomeUrl() const = 0;
    // Both the shop id and the digital-space address are non-empty.
    virtual bool hasDigitalSpace() const = 0;
    // The text stored under "md_shopID"; nothing when none is stored.
    virtual std::optional<std::string> shopId() const = 0;
    // The link stored under "createYourPostLink" when it reads as one.
    virtual std::optional<ShareableLink> createYourPostLink() const = 0;
};

struct PropertiesMapper final : PropertiesMapperProtocol {
    PropertiesMapper(std::optional<nlohmann::json> dictionary, std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles,
                     std::shared_ptr<RovadaCore::CacheStorageProtocol> storage)
        : dictionary(std::move(dictionary)), toggles(std::move(toggles)), storage(std::move(storage)) {}

    // A JSON object, or nothing.
    std::optional<nlohmann::json> dictionary;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles;
    std::shared_ptr<RovadaCore::CacheStorageProtocol> storage;

    std::string homeSharingMessage() const override;
    std::string cartSharingMessage() const override;
    std::string zododNetworkHomeUrl() const override;
    bool hasDigitalSpace() const override;
    std::optional<std::string> shopId() const override;
    std::optional<ShareableLink> createYourPostLink() const override;

    // The text at dictionary[outer][inner], when both are present and it is a text.
    std::optional<std::string> nestedText(std::string_view outer, std::string_view inner) const;
};

class SharePropertiesMapperProtocol {
public:
    virtual ~SharePropertiesMapperProtocol() = default;
};

struct SharePropertiesMapper final : SharePropertiesMapperProtocol {
    explicit SharePropertiesMapper(nlohmann::json dictionary = nlohmann::json::object())
        : dictionary(std::move(dictionary)) {}
    nlohmann::json dictionary;
};

}  // namespace Rovada
